<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CControl</name>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CControlToolBar</name>
    <message>
        <source>常规</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级颜色设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景融合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CControlTreeView</name>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整屏快速恢复出厂设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加主控组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加1台主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加2台主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义添加...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控参数导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控参数导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有主控参数导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有主控参数导出...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPicAdjustWidget</name>
    <message>
        <source>色调</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度补偿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对比度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSliderModule</name>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTestModelWidget</name>
    <message>
        <source>正常显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平移动竖条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直移动横条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直移动左斜条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直移动右斜条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下移白方格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>渐变红</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>渐变绿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>渐变蓝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>渐变白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
