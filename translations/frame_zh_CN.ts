<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>messages</name>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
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
</TS>
