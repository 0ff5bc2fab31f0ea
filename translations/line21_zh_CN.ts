<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChooserScreen</name>
    <message>
        <location filename="../src/gui/line21/ChooserScreen.cpp" line="38"/>
        <source>Weight calculation</source>
        <translation>重量计算</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/ChooserScreen.cpp" line="40"/>
        <source>Volume calculation</source>
        <translation>体积计算</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/ChooserScreen.cpp" line="52"/>
        <location filename="../src/gui/line21/ChooserScreen.cpp" line="110"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/ChooserScreen.cpp" line="54"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/ChooserScreen.cpp" line="110"/>
        <source>Report</source>
        <translation>報表</translation>
    </message>
</context>
<context>
    <name>MixGravityScreen</name>
    <message>
        <location filename="../src/gui/line21/MixGravityScreen.cpp" line="34"/>
        <source>PU paint SG</source>
        <translation>混合原料(PU色漆)比重</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixGravityScreen.cpp" line="34"/>
        <source>PU curing agent SG</source>
        <translation>混合PU固化剂比重</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixGravityScreen.cpp" line="35"/>
        <source>SG of suggested thinner for PU paint</source>
        <translation>涂料稀释剂比重</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixGravityScreen.cpp" line="36"/>
        <source>SG of suggested thinner for PU curing agent</source>
        <translation>固化剂稀释剂比重</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixGravityScreen.cpp" line="49"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixGravityScreen.cpp" line="51"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>MixThinnerScreen</name>
    <message>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="93"/>
        <source>Original Volume Ratio</source>
        <translation>原体积比</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="94"/>
        <source>New Volume Ratio</source>
        <translation>新体积比</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="95"/>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="105"/>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="106"/>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="107"/>
        <source>Readjust SG</source>
        <translation>比重修改</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/MixThinnerScreen.cpp" line="108"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>VolumeScreen</name>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="62"/>
        <source>Inputted formula</source>
        <translation>输入的配方</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="63"/>
        <source>Adjusted formula</source>
        <translation>系统修正后配方</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="64"/>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="65"/>
        <source>OH Value</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="69"/>
        <source>Total:</source>
        <translation>数量总计</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="115"/>
        <source>Volume Ratio</source>
        <translation>体积比</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="117"/>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="131"/>
        <source>Material No.</source>
        <translation>原料编号</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="131"/>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <location filename="../src/gui/line21/VolumeScreen.cpp" line="131"/>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>volume</name>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="143"/>
        <source>Weight Ratio of PU paint to PU curing agent</source>
        <translation>PU色漆 : 硬化剂之重量比</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="144"/>
        <source>Volume Ratio of PU paint to PU curing agent</source>
        <translation>PU色漆 : 硬化剂之体积比</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="151"/>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="320"/>
        <source>All feilds must be filled</source>
        <comment>P</comment>
        <translation>请输入混合原料(PU色漆 )比重</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="314"/>
        <source>All feilds must be filled</source>
        <comment>H</comment>
        <translation>请输入混合PU固化剂比重</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="316"/>
        <source>All feilds must be filled</source>
        <comment>S</comment>
        <translation>请输入涂料稀释剂比重</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="318"/>
        <source>All feilds must be filled</source>
        <comment>Ha</comment>
        <translation>请输入固化剂稀释剂比重</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="325"/>
        <source>Using the weight ratio %1:1 of PU paint to PU curing agent to calculate the volume ratio ,please input the SG(Specific Gravity) of PU paint,PU curing agent and Suggested thinner.</source>
        <translation>依据PU色漆:PU固化剂之重量比为%1:1的情况下,转换成体积比,必须输入PU色漆比重、PU固化剂比重及稀释剂比重</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="438"/>
        <source>Accuracy verified.</source>
        <translation>验算合格</translation>
    </message>
    <message>
        <location filename="../src/core/line21/VolumeRatio.cpp" line="438"/>
        <source>Error in equivalent balance</source>
        <translation>验算不合格</translation>
    </message>
    <message>
        <location filename="../src/core/line21/FormulaSeries.cpp" line="36"/>
        <source>PU paint</source>
        <translation>PU色漆</translation>
    </message>
    <message>
        <location filename="../src/core/line21/Balance.cpp" line="30"/>
        <source>The minimum integer ratio of </source>
        <translation>最小重量整数比  </translation>
    </message>
    <message>
        <location filename="../src/core/line21/Balance.cpp" line="36"/>
        <source>Equivalent balance</source>
        <translation>当量验算合格</translation>
    </message>
    <message>
        <location filename="../src/core/line21/Balance.cpp" line="37"/>
        <source>Equivalent not balance</source>
        <translation>当量验算不合格</translation>
    </message>
    <message>
        <location filename="../src/core/line21/Balance.cpp" line="41"/>
        <source>NOTE:The color will remain the same while the revised toner concentration is lower.</source>
        <translation>注意：修正后的配方颜色较输入的配方浅，但色相相同</translation>
    </message>
</context>
</TS>
