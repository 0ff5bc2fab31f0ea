<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
</TS>
