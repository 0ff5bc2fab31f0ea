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
</TS>
