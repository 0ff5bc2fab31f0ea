<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <comment>P</comment>
        <translation>请输入混合原料(PU色漆 )比重</translation>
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
</context>
</TS>
