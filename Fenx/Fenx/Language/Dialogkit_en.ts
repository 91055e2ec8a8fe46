<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBackgroundImageDlg</name>
    <message>
        <source>背景图片设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选取图片...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>契合度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>透明度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChromaticityDlgWnd</name>
    <message>
        <source>屏幕颜色空间（校正后）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出色彩空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出颜色空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>被覆盖</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomAddProcessorDlg</name>
    <message>
        <source>自定义添加主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始IP地址</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDemoProjectConfigDlg</name>
    <message>
        <source>演示工程配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEdidSetDlg</name>
    <message>
        <source>EDID设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接电脑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电脑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义：%1×%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已使用DisplayID 1.3扩展块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CResetCoefDlg</name>
    <message>
        <source>重置校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置修缝系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修缝系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetCanvasDlg</name>
    <message>
        <source>画布大小设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义(%1×%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布的宽或高不能小于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布的宽不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布的高不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布的面积不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetDepthRateDlg</name>
    <message>
        <source>输出视频区域不能超过260万像素。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出视频区域不能超过888万像素。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVI1~4的点数和不能超过888万。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVI5~8的点数和不能超过888万。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口带载面积不能超过655360。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDID的输出面积不能超过260W。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDID的输出面积不能超过888W。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率和色深设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支持的最大帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出色深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工程设置支持的最大帧率(%1Hz)小于实际输入的最大帧率(%2Hz)，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetIPOfflineDlg</name>
    <message>
        <source>批量添加IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在重复的IP地址。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
