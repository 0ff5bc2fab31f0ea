<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EquivalentCheck</name>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="32"/>
        <source>Not computable: the adjusted formula is empty (total 0)</source>
        <translation>无法计算:调整后配方为空(合计为 0)</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="49"/>
        <source>Not computable: the curing agent dosage is 0</source>
        <translation>无法计算:硬化剂使用量为 0</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="58"/>
        <source>Not computable: the EP paint : curing agent ratio of the series is 0</source>
        <translation>无法计算:系列的 EP 色漆:硬化剂比值为 0</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="108"/>
        <source>X = ? (Not computable: the NCO content of the curing agent is 0)</source>
        <translation>X = ?(无法计算:硬化剂的 NCO 含量为 0)</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="112"/>
        <source>Not computable: the NCO content of the curing agent is 0</source>
        <translation>无法计算:硬化剂的 NCO 含量为 0</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="122"/>
        <source>Not computable: X is 0</source>
        <translation>无法计算:X 为 0</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="124"/>
        <source>Not computable: the PU paint : curing agent ratio of the series is 0</source>
        <translation>无法计算:系列的 PU 色漆:硬化剂比值为 0</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="146"/>
        <source>The Curing agent dosage of %1</source>
        <translation>%1 的硬化剂使用量</translation>
    </message>
    <message>
        <location filename="../src/core/formula/EquivalentCheck.cpp" line="163"/>
        <source>EP paint:EP Curing agent=</source>
        <translation>EP 色漆:EP 硬化剂=</translation>
    </message>
</context>
<context>
    <name>ReportDesigner</name>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="24"/>
        <source>Report designer</source>
        <translation>报表设计器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="39"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="41"/>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="43"/>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="45"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="94"/>
        <source>Not a layout: %1</source>
        <translation>不是报表格式:%1</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="102"/>
        <source>Pages: %1</source>
        <translation>页数:%1</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="109"/>
        <source>Open layout</source>
        <translation>打开报表格式</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="109"/>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="123"/>
        <source>Layouts (*.json)</source>
        <translation>报表格式 (*.json)</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="114"/>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="123"/>
        <source>Save layout</source>
        <translation>保存报表格式</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="129"/>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportDesigner.cpp" line="132"/>
        <source>Saved as %1</source>
        <translation>已保存为 %1</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <location filename="../src/gui/report/ReportOutput.cpp" line="43"/>
        <source>Export PDF...</source>
        <translation>导出 PDF...</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportOutput.cpp" line="47"/>
        <location filename="../src/gui/report/ReportOutput.cpp" line="53"/>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportOutput.cpp" line="49"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/gui/report/ReportOutput.cpp" line="52"/>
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
        <location filename="../src/gui/formula/ReportScreen.cpp" line="29"/>
        <source>Adjusted Formula</source>
        <translation>调整配方</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/ReportScreen.cpp" line="31"/>
        <source>Equivalent</source>
        <translation>当量验算</translation>
    </message>
    <message>
        <source>Equivalent check</source>
        <translation>当量验算</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/ReportScreen.cpp" line="44"/>
        <source>Report</source>
        <translation>列印</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/ReportScreen.cpp" line="46"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
</TS>
