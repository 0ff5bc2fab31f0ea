<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EntryModel</name>
    <message>
        <location filename="../src/gui/formula/EntryModel.cpp" line="76"/>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/EntryModel.cpp" line="78"/>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/EntryModel.cpp" line="80"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>FormulaPicker</name>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="21"/>
        <source>Product management</source>
        <translation>产品管理</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="52"/>
        <source>Product Name</source>
        <translation>品名</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="62"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="81"/>
        <source>Load</source>
        <translation>汇入</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="86"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="106"/>
        <source>Is it okay to delete this data?</source>
        <translation>确定要删除此笔数据?</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="110"/>
        <source>The formula could not be deleted: </source>
        <translation>无法删除配方: </translation>
    </message>
    <message>
        <location filename="../src/gui/formula/FormulaPicker.cpp" line="112"/>
        <source>note</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>InputScreen</name>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="56"/>
        <source>INPUT DATA</source>
        <translation>配方输入</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="78"/>
        <source>Resin</source>
        <translation>树脂</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="85"/>
        <source>Category</source>
        <comment>material</comment>
        <translation>原料类别</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="102"/>
        <source>Material</source>
        <translation>原料</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="112"/>
        <source>Category</source>
        <comment>paint</comment>
        <translation>成漆类别</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="132"/>
        <source>Paint</source>
        <translation>成漆</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="150"/>
        <source>Total</source>
        <translation>配方输入预览</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="171"/>
        <source>Default</source>
        <translation>自动计算</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="171"/>
        <source>Custom</source>
        <translation>数量选择</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="194"/>
        <source>Product Name</source>
        <translation>配方名称</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="212"/>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="213"/>
        <source>Load</source>
        <translation>载入配方</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="214"/>
        <source>Clear</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="215"/>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="216"/>
        <source>Concentration</source>
        <translation>浓度修正</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="217"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="304"/>
        <location filename="../src/gui/formula/InputScreen.cpp" line="320"/>
        <location filename="../src/gui/formula/InputScreen.cpp" line="364"/>
        <location filename="../src/gui/formula/InputScreen.cpp" line="371"/>
        <location filename="../src/gui/formula/InputScreen.cpp" line="376"/>
        <location filename="../src/gui/formula/InputScreen.cpp" line="392"/>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="320"/>
        <source>No recipe entered and can not be calculated</source>
        <translation>没输入配方,无法计算</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="362"/>
        <source>The saved formulas are in use by another program (or unreadable): Save and Load are not available now.</source>
        <translation>配方存档正被另一个程序使用(或无法读取): 暂时无法存档或载入配方。</translation>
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
        <location filename="../src/gui/formula/InputScreen.cpp" line="371"/>
        <source>Please input product name !</source>
        <translation>请输入配方名称</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="376"/>
        <source>No quantity entered: nothing was saved !</source>
        <translation>没有输入数量: 未存档</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="391"/>
        <source>The formula could not be saved: </source>
        <translation>无法存档配方: </translation>
    </message>
    <message>
        <source>The calculation failed; the formula was saved.</source>
        <translation>计算失败，配方已储存。</translation>
    </message>
    <message>
        <location filename="../src/gui/formula/InputScreen.cpp" line="395"/>
        <source>Save Successfully !</source>
        <translation>储存成功</translation>
    </message>
</context>
</TS>
