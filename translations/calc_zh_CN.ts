<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</TS>
