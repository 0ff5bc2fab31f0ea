<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Enq21</name>
    <message>
        <location filename="../src/core/line21/Enq21.cpp" line="50"/>
        <source>Not computable: X is 0</source>
        <translation>无法计算:X 为 0</translation>
    </message>
    <message>
        <location filename="../src/core/line21/Enq21.cpp" line="52"/>
        <source>Not computable: the mixing ratio is 0</source>
        <translation>无法计算:混合比为 0</translation>
    </message>
</context>
</TS>
