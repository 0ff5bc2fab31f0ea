<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CatalogueList</name>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ChooserScreen</name>
    <message>
        <source>Weight calculation</source>
        <translation>重量计算</translation>
    </message>
    <message>
        <source>Volume calculation</source>
        <translation>体积计算</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
</context>
<context>
    <name>ConcentrationReport</name>
    <message>
        <source>Inputted formula</source>
        <translation>您所输入的配方</translation>
    </message>
    <message>
        <source>Adjusted formula</source>
        <translation>微调系统修正后的配方</translation>
    </message>
    <message>
        <source>Maximum limits of color concentration</source>
        <translation>最大极限色浓度配方</translation>
    </message>
    <message>
        <source>Formula with desired color concentration</source>
        <translation>新色浓度配方</translation>
    </message>
    <message>
        <source>Maximum limits of matting agent concentration</source>
        <translation>最大极限消光粉浓度配方</translation>
    </message>
    <message>
        <source>Formula with desired matting agent concentration</source>
        <translation>新消光粉浓度配方</translation>
    </message>
    <message>
        <source>Maximum limits of filler concentration</source>
        <translation>最大极限填充粉浓度配方</translation>
    </message>
    <message>
        <source>Formula with desired filler concentration</source>
        <translation>新填充粉浓度配方</translation>
    </message>
    <message>
        <source>Maximum limits of aluminum concentration</source>
        <translation>最大极限银浓度配方</translation>
    </message>
    <message>
        <source>Formula with desired aluminum concentration</source>
        <translation>新银浓度配方</translation>
    </message>
    <message>
        <source>Maximum limits of pearl concentration</source>
        <translation>最大极限珍珠浓度配方</translation>
    </message>
    <message>
        <source>Formula with desired pearl concentration</source>
        <translation>新珍珠浓度配方</translation>
    </message>
    <message>
        <source>Maximum limits of aluminum plus pearl concentration</source>
        <translation>最大极限银+珍珠浓度配方</translation>
    </message>
    <message>
        <source>Formula with desired aluminum plus pearl concentration</source>
        <translation>新银+珍珠浓度配方</translation>
    </message>
</context>
<context>
    <name>ConcentrationScreen</name>
    <message>
        <source>Report</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Warring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The enter value should be greater than 0!</source>
        <translation>输入值应大于0!</translation>
    </message>
    <message>
        <source>The concentration inputted is</source>
        <comment>colour</comment>
        <translation>你输入的色浓度值</translation>
    </message>
    <message>
        <source>The concentration inputted is</source>
        <comment>matting agent</comment>
        <translation>你输入的消光粉浓度</translation>
    </message>
    <message>
        <source>The concentration inputted is</source>
        <comment>filler</comment>
        <translation>你输入的填充粉浓度</translation>
    </message>
    <message>
        <source>The concentration inputted is</source>
        <comment>aluminium</comment>
        <translation>你输入的银浓度</translation>
    </message>
    <message>
        <source>The concentration inputted is</source>
        <comment>pearl</comment>
        <translation>你输入的珍珠浓度</translation>
    </message>
    <message>
        <source>The concentration inputted is</source>
        <comment>aluminium plus pearl</comment>
        <translation>你输入的銀+珍珠浓度</translation>
    </message>
    <message>
        <source>greater than LCC </source>
        <translation>不可以超过最大极限色浓度 </translation>
    </message>
    <message>
        <source>greater than LMAC </source>
        <translation>不可以超过最大极限消光粉浓度 </translation>
    </message>
    <message>
        <source>greater than LFC </source>
        <translation>不可以超过最大极限填充粉浓度 </translation>
    </message>
    <message>
        <source>greater than LALC </source>
        <translation>不可以超过最大极限银浓度 </translation>
    </message>
    <message>
        <source>greater than LPRC </source>
        <translation>不可以超过最大极限珍珠浓度 </translation>
    </message>
    <message>
        <source>greater than LAPC </source>
        <translation>不可以超过最大极限銀+珍珠浓度 </translation>
    </message>
    <message>
        <source>No coefficient value from the server for %1: no resin amount can be computed for a desired concentration.</source>
        <translation>服务器未返回系数 %1 的值:无法为所需浓度计算树脂用量。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>当量验算</translation>
    </message>
    <message>
        <source>OCC</source>
        <translation>原色浓度</translation>
    </message>
    <message>
        <source>LCC</source>
        <translation>最大极限色浓度</translation>
    </message>
    <message>
        <source>NCC</source>
        <translation>新色浓度</translation>
    </message>
    <message>
        <source>OMAC</source>
        <translation>原消光粉浓度</translation>
    </message>
    <message>
        <source>LMAC</source>
        <translation>最大极限消光粉浓度</translation>
    </message>
    <message>
        <source>NMAC</source>
        <translation>新消光粉浓度</translation>
    </message>
    <message>
        <source>OFC</source>
        <translation>原填充粉浓度</translation>
    </message>
    <message>
        <source>LFC</source>
        <translation>最大极限填充粉浓度</translation>
    </message>
    <message>
        <source>NFC</source>
        <translation>新填充粉浓度</translation>
    </message>
    <message>
        <source>OALC</source>
        <translation>原银浓度</translation>
    </message>
    <message>
        <source>LALC</source>
        <translation>最大极限银浓度</translation>
    </message>
    <message>
        <source>NALC</source>
        <translation>新银浓度</translation>
    </message>
    <message>
        <source>OPRC</source>
        <translation>原珍珠浓度</translation>
    </message>
    <message>
        <source>LPRC</source>
        <translation>最大极限珍珠浓度</translation>
    </message>
    <message>
        <source>NPRC</source>
        <translation>新珍珠浓度</translation>
    </message>
    <message>
        <source>OAPC</source>
        <translation>原银+珍珠浓度</translation>
    </message>
    <message>
        <source>LAPC</source>
        <translation>最大极限银+珍珠浓度</translation>
    </message>
    <message>
        <source>NAPC</source>
        <translation>新银+珍珠浓度</translation>
    </message>
</context>
<context>
    <name>Density09Screen</name>
    <message>
        <source>Concentration</source>
        <translation>浓度修正</translation>
    </message>
    <message>
        <source>The concentration correction of line 09 is not part of this program: nothing is computed or changed here.</source>
        <translation>09 产品线的浓度修正不属于本程序：此处不作任何计算，也不改变任何数据。</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>产品线</translation>
    </message>
    <message>
        <source>Series code</source>
        <translation>系列编号</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>色漆类型</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>配方名称</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>Enq21</name>
    <message>
        <source>Not computable: X is 0</source>
        <translation>无法计算:X 为 0</translation>
    </message>
    <message>
        <source>Not computable: the mixing ratio is 0</source>
        <translation>无法计算:混合比为 0</translation>
    </message>
</context>
<context>
    <name>EntryModel</name>
    <message>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>EquivalentCheck</name>
    <message>
        <source>Not computable: the adjusted formula is empty (total 0)</source>
        <translation>无法计算:调整后配方为空(合计为 0)</translation>
    </message>
    <message>
        <source>Not computable: the curing agent dosage is 0</source>
        <translation>无法计算:硬化剂使用量为 0</translation>
    </message>
    <message>
        <source>Not computable: the EP paint : curing agent ratio of the series is 0</source>
        <translation>无法计算:系列的 EP 色漆:硬化剂比值为 0</translation>
    </message>
    <message>
        <source>X = ? (Not computable: the NCO content of the curing agent is 0)</source>
        <translation>X = ?(无法计算:硬化剂的 NCO 含量为 0)</translation>
    </message>
    <message>
        <source>Not computable: the NCO content of the curing agent is 0</source>
        <translation>无法计算:硬化剂的 NCO 含量为 0</translation>
    </message>
    <message>
        <source>Not computable: X is 0</source>
        <translation>无法计算:X 为 0</translation>
    </message>
    <message>
        <source>Not computable: the PU paint : curing agent ratio of the series is 0</source>
        <translation>无法计算:系列的 PU 色漆:硬化剂比值为 0</translation>
    </message>
    <message>
        <source>The Curing agent dosage of %1</source>
        <translation>%1 的硬化剂使用量</translation>
    </message>
    <message>
        <source>EP paint:EP Curing agent=</source>
        <translation>EP 色漆:EP 硬化剂=</translation>
    </message>
</context>
<context>
    <name>EquivalentWindow</name>
    <message>
        <source>Equivalent</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Equivalent check</source>
        <translation>当量验算</translation>
    </message>
</context>
<context>
    <name>FormulaPicker</name>
    <message>
        <source>Product management</source>
        <translation>产品管理</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>汇入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Is it okay to delete this data?</source>
        <translation>确定要删除此笔数据?</translation>
    </message>
    <message>
        <source>The formula could not be deleted: </source>
        <translation>无法删除配方: </translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>InputScreen</name>
    <message>
        <source>INPUT DATA</source>
        <translation>配方输入</translation>
    </message>
    <message>
        <source>Resin</source>
        <translation>树脂</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>material</comment>
        <translation>原料类别</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>原料</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>paint</comment>
        <translation>成漆类别</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>成漆</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>配方输入预览</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>自动计算</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>数量选择</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>配方名称</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入配方</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>浓度修正</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>No recipe entered and can not be calculated</source>
        <translation>没输入配方,无法计算</translation>
    </message>
    <message>
        <source>The saved formulas are in use by another program (or unreadable): Save and Load are not available now.</source>
        <translation>配方存档正被另一个程序使用(或无法读取): 暂时无法存档或载入配方。</translation>
    </message>
    <message>
        <source>Please input product name !</source>
        <translation>请输入配方名称</translation>
    </message>
    <message>
        <source>No quantity entered: nothing was saved !</source>
        <translation>没有输入数量: 未存档</translation>
    </message>
    <message>
        <source>The formula could not be saved: </source>
        <translation>无法存档配方: </translation>
    </message>
    <message>
        <source>Save Successfully !</source>
        <translation>储存成功</translation>
    </message>
    <message>
        <source>The file %1 is not this program&apos;s store of saved formulas; it was left as it is. Save and Load are not available now.</source>
        <translation>文件 %1 不是本程序的配方存档, 未作任何改动。暂时无法存档或载入配方。</translation>
    </message>
    <message>
        <source>The saved formula %1 holds a quantity for %2 that is not a number within the quantity&apos;s range: it was not loaded.</source>
        <translation>配方存档 %1 中 %2 的用量不是有效范围内的数字: 未载入该配方。</translation>
    </message>
    <message>
        <source>The calculation failed; the formula was saved.</source>
        <translation>计算失败，配方已储存。</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Quillore Software</source>
        <translation>Quillore 涂料技术软件</translation>
    </message>
    <message>
        <source>Materials management</source>
        <translation>原料编辑</translation>
    </message>
    <message>
        <source>Paint management</source>
        <translation>成漆编辑</translation>
    </message>
    <message>
        <source>Input Data</source>
        <translation>配方输入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialog</name>
    <message>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A value is not a number.</source>
        <translation>数值无效。</translation>
    </message>
    <message>
        <source>A text holds a NUL character, which cannot be stored.</source>
        <translation>文字中含有无法存档的 NUL 字符。</translation>
    </message>
    <message>
        <source>A text is longer than the server can hold.</source>
        <translation>文字长度超过服务器可存放的长度。</translation>
    </message>
    <message>
        <source>This item is no longer on the server.</source>
        <translation>服务器上已无此笔资料。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未存档任何资料。</translation>
    </message>
    <message>
        <source>This Material No. stands more than once in this category.</source>
        <translation>此类别中此编号不止一笔。</translation>
    </message>
</context>
<context>
    <name>MaterialDialog</name>
    <message>
        <source>Field of raw materials</source>
        <translation>原料参数设定</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>原料类别</translation>
    </message>
    <message>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
    <message>
        <source>ALSP Value</source>
        <translation>ALSP 值</translation>
    </message>
    <message>
        <source>PRSP Value</source>
        <translation>PRSP 值</translation>
    </message>
    <message>
        <source>MA Value</source>
        <translation>MA 值</translation>
    </message>
    <message>
        <source>F Value</source>
        <translation>F 值</translation>
    </message>
    <message>
        <source>RE</source>
        <translation>RE 值</translation>
    </message>
    <message>
        <source>RESC</source>
        <translation>RESC 值</translation>
    </message>
    <message>
        <source>OHvalue</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>EEW</source>
        <translation>EEW 值</translation>
    </message>
</context>
<context>
    <name>MaterialList</name>
    <message>
        <source>Materials management</source>
        <translation>原料编辑</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>原料类别</translation>
    </message>
    <message>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
    <message>
        <source>ALSP</source>
        <translation>ALSP 值</translation>
    </message>
    <message>
        <source>PRSP</source>
        <translation>PRSP 值</translation>
    </message>
    <message>
        <source>MA Value</source>
        <translation>MA 值</translation>
    </message>
    <message>
        <source>F Value</source>
        <translation>F 值</translation>
    </message>
    <message>
        <source>RE</source>
        <translation>RE 值</translation>
    </message>
    <message>
        <source>RESC</source>
        <translation>RESC 值</translation>
    </message>
    <message>
        <source>OH value</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>EEW</source>
        <translation>EEW 值</translation>
    </message>
</context>
<context>
    <name>MixGravityScreen</name>
    <message>
        <source>PU paint SG</source>
        <translation>混合原料(PU色漆)比重</translation>
    </message>
    <message>
        <source>PU curing agent SG</source>
        <translation>混合PU固化剂比重</translation>
    </message>
    <message>
        <source>SG of suggested thinner for PU paint</source>
        <translation>涂料稀释剂比重</translation>
    </message>
    <message>
        <source>SG of suggested thinner for PU curing agent</source>
        <translation>固化剂稀释剂比重</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>MixThinnerScreen</name>
    <message>
        <source>Original Volume Ratio</source>
        <translation>原体积比</translation>
    </message>
    <message>
        <source>New Volume Ratio</source>
        <translation>新体积比</translation>
    </message>
    <message>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Readjust SG</source>
        <translation>比重修改</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Volume ratio and thinner</source>
        <translation>体积比与稀释剂</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>&quot;%1&quot; is not taken as a number.</source>
        <translation>“%1”不是可接受的数字。</translation>
    </message>
    <message>
        <source>Type it with one decimal point, such as 1.5 or 1,5.</source>
        <translation>请只用一个小数点输入，例如 1.5 或 1,5。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PaintDialog</name>
    <message>
        <source>Material No.</source>
        <translation>成漆编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>成漆名称</translation>
    </message>
    <message>
        <source>CSP  Value</source>
        <translation>CSP 值</translation>
    </message>
    <message>
        <source>ALSP Value</source>
        <translation>ALSP 值</translation>
    </message>
    <message>
        <source>PRSP Value</source>
        <translation>PRSP 值</translation>
    </message>
    <message>
        <source>MASP Value</source>
        <translation>MASP 值</translation>
    </message>
    <message>
        <source>FSP Value</source>
        <translation>FSP 值</translation>
    </message>
    <message>
        <source>RESC</source>
        <translation>RESC 值</translation>
    </message>
    <message>
        <source>OHvalue</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>PAHD</source>
        <translation>PAHD 值</translation>
    </message>
    <message>
        <source> PAHD value should be greater than 0</source>
        <translation> PAHD不可小于0</translation>
    </message>
    <message>
        <source>PAHD value of %1 should be less than %2</source>
        <translation>%1的PAHD不可超过%2</translation>
    </message>
</context>
<context>
    <name>PaintList</name>
    <message>
        <source>Paint management</source>
        <translation>成漆编辑</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>成漆类别</translation>
    </message>
    <message>
        <source>Material No.</source>
        <translation>成漆编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>成漆名称</translation>
    </message>
    <message>
        <source>CSP</source>
        <translation>CSP 值</translation>
    </message>
    <message>
        <source>ALSP</source>
        <translation>ALSP 值</translation>
    </message>
    <message>
        <source>PRSP</source>
        <translation>PRSP 值</translation>
    </message>
    <message>
        <source>MASP</source>
        <translation>MASP 值</translation>
    </message>
    <message>
        <source>FSP</source>
        <translation>FSP 值</translation>
    </message>
    <message>
        <source>RESC</source>
        <translation>RESC 值</translation>
    </message>
    <message>
        <source>OHvalue</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>EEW</source>
        <translation>EEW 值</translation>
    </message>
</context>
<context>
    <name>PriceForm</name>
    <message>
        <source>Price setup</source>
        <translation>单价设定</translation>
    </message>
    <message>
        <source>Unit Price(currency/KG)</source>
        <translation>单价(currency/KG)</translation>
    </message>
    <message>
        <source>Unit Price(currenct/KG)</source>
        <translation>单价(currency/KG)</translation>
    </message>
    <message>
        <source>Resin</source>
        <translation>树脂</translation>
    </message>
    <message>
        <source>Special solvents</source>
        <translation>溶剂</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>原料</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>原料类别</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>with the leading blank of its Chinese caption</comment>
        <translation> 成漆</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>成漆</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>A unit price must be a number.</source>
        <translation>单价必须是有效数值。</translation>
    </message>
    <message>
        <source>The rows of %1 hold different prices.</source>
        <translation>%1的各笔资料单价不同。</translation>
    </message>
    <message>
        <source>Set every one of them to %1?</source>
        <translation>全部设定为%1吗？</translation>
    </message>
    <message>
        <source>This item is no longer on the server.</source>
        <translation>服务器上已无此笔资料。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未存档任何资料。</translation>
    </message>
</context>
<context>
    <name>ReportDesigner</name>
    <message>
        <source>Report designer</source>
        <translation>报表设计器</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Not a layout: %1</source>
        <translation>不是报表格式:%1</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>页数:%1</translation>
    </message>
    <message>
        <source>Open layout</source>
        <translation>打开报表格式</translation>
    </message>
    <message>
        <source>Layouts (*.json)</source>
        <translation>报表格式 (*.json)</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>保存报表格式</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Export PDF...</source>
        <translation>导出 PDF...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Concentration report</source>
        <translation>浓度修正报表</translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Adjusted Formula</source>
        <translation>调整配方</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>当量验算</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Equivalent check</source>
        <translation>当量验算</translation>
    </message>
</context>
<context>
    <name>VolumeScreen</name>
    <message>
        <source>Inputted formula</source>
        <translation>输入的配方</translation>
    </message>
    <message>
        <source>Adjusted formula</source>
        <translation>系统修正后配方</translation>
    </message>
    <message>
        <source>OH Value</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>数量总计</translation>
    </message>
    <message>
        <source>Volume Ratio</source>
        <translation>体积比</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>No series is chosen: the formula was not adjusted.</source>
        <translation>未选择系列,配方未修正。</translation>
    </message>
    <message>
        <source>The server procedure %1 failed: the formula was not adjusted.</source>
        <translation>服务器程序 %1 执行失败,配方未修正。</translation>
    </message>
    <message>
        <source>The server procedure %1 returned no coefficients for series %2: the formula was not adjusted.</source>
        <translation>服务器程序 %1 没有返回系列 %2 的系数,配方未修正。</translation>
    </message>
    <message>
        <source>The coefficients of series %1 from %2 lack a value for %3: the formula was not adjusted.</source>
        <translation>系列 %1 的系数(来自 %2)缺少 %3 的值,配方未修正。</translation>
    </message>
    <message>
        <source>The server left no result for line %1, series %2: the formula was not adjusted.</source>
        <translation>服务器没有留下产品线 %1、系列 %2 的计算结果,配方未修正。</translation>
    </message>
    <message>
        <source>The server&apos;s result could not be read: the formula was not adjusted.</source>
        <translation>无法读取服务器的计算结果,配方未修正。</translation>
    </message>
    <message>
        <source>The calculation gave a value that is not a number: the formula was not adjusted.</source>
        <translation>计算得出无效数值,配方未修正。</translation>
    </message>
    <message>
        <source>A stored value of %1 is not a number.</source>
        <translation>%1 的存档数值中有无效数值。</translation>
    </message>
    <message>
        <source>resin %1</source>
        <translation>树脂 %1</translation>
    </message>
    <message>
        <source>special solvent %1</source>
        <translation>溶剂 %1</translation>
    </message>
    <message>
        <source>paint %1</source>
        <translation>成漆 %1</translation>
    </message>
    <message>
        <source>raw material %1</source>
        <translation>原料 %1</translation>
    </message>
    <message>
        <source>series %1</source>
        <translation>系列 %1</translation>
    </message>
    <message>
        <source>The adjusted formula adds up to %1, so it cannot be scaled to the batch size: it is shown unscaled.</source>
        <translation>修正后配方合计为 %1,无法按批量换算,显示的是未换算的配方。</translation>
    </message>
</context>
<context>
    <name>localTables</name>
    <message>
        <source>The workstation&apos;s table %1 is missing.</source>
        <translation>工作站的本地表 %1 不存在。</translation>
    </message>
    <message>
        <source>The workstation&apos;s table %1 cannot be read.</source>
        <translation>无法读取工作站的本地表 %1。</translation>
    </message>
    <message>
        <source>Its material categories stay empty until it is mended.</source>
        <translation>在修复之前, 其中的原料类别将为空。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>serverErrors</name>
    <message>
        <source>The connection to the database server was lost.</source>
        <translation>与数据库服务器的连接已中断。</translation>
    </message>
    <message>
        <source>Exit the program and log in again. Saved formulas are kept.</source>
        <translation>请退出程序并重新登录。已存档的配方不会丢失。</translation>
    </message>
    <message>
        <source>The database server could not carry out a request.</source>
        <translation>数据库服务器无法执行请求。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未在限定时间内回应。</translation>
    </message>
    <message>
        <source>Waiting for the database server...</source>
        <translation>正在等待数据库服务器...</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>停止等待</translation>
    </message>
</context>
<context>
    <name>volume</name>
    <message>
        <source>Weight Ratio of PU paint to PU curing agent</source>
        <translation>PU色漆 : 硬化剂之重量比</translation>
    </message>
    <message>
        <source>Volume Ratio of PU paint to PU curing agent</source>
        <translation>PU色漆 : 硬化剂之体积比</translation>
    </message>
    <message>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>H</comment>
        <translation>请输入混合PU固化剂比重</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>S</comment>
        <translation>请输入涂料稀释剂比重</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>Ha</comment>
        <translation>请输入固化剂稀释剂比重</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>P</comment>
        <translation>请输入混合原料(PU色漆 )比重</translation>
    </message>
    <message>
        <source>Using the weight ratio %1:1 of PU paint to PU curing agent to calculate the volume ratio ,please input the SG(Specific Gravity) of PU paint,PU curing agent and Suggested thinner.</source>
        <translation>依据PU色漆:PU固化剂之重量比为%1:1的情况下,转换成体积比,必须输入PU色漆比重、PU固化剂比重及稀释剂比重</translation>
    </message>
    <message>
        <source>Accuracy verified.</source>
        <translation>验算合格</translation>
    </message>
    <message>
        <source>Error in equivalent balance</source>
        <translation>验算不合格</translation>
    </message>
    <message>
        <source>PU paint</source>
        <translation>PU色漆</translation>
    </message>
    <message>
        <source>The minimum integer ratio of </source>
        <translation>最小重量整数比  </translation>
    </message>
    <message>
        <source>Equivalent balance</source>
        <translation>当量验算合格</translation>
    </message>
    <message>
        <source>Equivalent not balance</source>
        <translation>当量验算不合格</translation>
    </message>
    <message>
        <source>NOTE:The color will remain the same while the revised toner concentration is lower.</source>
        <translation>注意：修正后的配方颜色较输入的配方浅，但色相相同</translation>
    </message>
</context>
</TS>
