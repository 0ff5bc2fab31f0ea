<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</TS>
