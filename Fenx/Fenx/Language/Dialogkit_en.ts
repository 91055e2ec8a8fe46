<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBackgroundImageDlg</name>
    <message>
        <source>背景图片设置</source>
        <translation>Background image settings</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>选取图片...</source>
        <translation>Choose image...</translation>
    </message>
    <message>
        <source>契合度</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>CChromaticityDlgWnd</name>
    <message>
        <source>屏幕颜色空间（校正后）</source>
        <translation>Screen colour space (calibrated)</translation>
    </message>
    <message>
        <source>输出色彩空间</source>
        <translation>Output colour space</translation>
    </message>
    <message>
        <source>输出颜色空间</source>
        <translation>Output colour space</translation>
    </message>
    <message>
        <source>被覆盖</source>
        <translation>Covered</translation>
    </message>
</context>
<context>
    <name>CCustomAddProcessorDlg</name>
    <message>
        <source>自定义添加主控</source>
        <translation>Add custom senders</translation>
    </message>
    <message>
        <source>主控数量</source>
        <translation>Number of senders</translation>
    </message>
    <message>
        <source>输出口数量</source>
        <translation>Number of output ports</translation>
    </message>
    <message>
        <source>起始IP地址</source>
        <translation>Start IP address</translation>
    </message>
</context>
<context>
    <name>CDemoProjectConfigDlg</name>
    <message>
        <source>演示工程配置</source>
        <translation>Demo project configuration</translation>
    </message>
    <message>
        <source>主控类型</source>
        <translation>Sender type</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CEdidSetDlg</name>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>色深</source>
        <translation>Colour depth</translation>
    </message>
    <message>
        <source>颜色格式</source>
        <translation>Colour format</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>连接电脑</source>
        <translation>Connect to computer</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>自定义：%1×%2</source>
        <translation>Custom: %1×%2</translation>
    </message>
    <message>
        <source>已使用DisplayID 1.3扩展块</source>
        <translation>DisplayID 1.3 extension block used</translation>
    </message>
    <message>
        <source>发送中...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>%1 - EDID设置</source>
        <translation>%1 - EDID settings</translation>
    </message>
    <message>
        <source>%1 (电脑)</source>
        <translation>%1 (Computer)</translation>
    </message>
    <message>
        <source>%1(电脑)</source>
        <translation>%1 (Computer)</translation>
    </message>
</context>
<context>
    <name>CResetCoefDlg</name>
    <message>
        <source>重置校正系数</source>
        <translation>Reset calibration coefficients</translation>
    </message>
    <message>
        <source>重置修缝系数</source>
        <translation>Reset seam coefficients</translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation>Calibration coefficients</translation>
    </message>
    <message>
        <source>修缝系数</source>
        <translation>Seam coefficients</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSetCanvasDlg</name>
    <message>
        <source>画布大小设置</source>
        <translation>Canvas size</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>自定义(%1×%2)</source>
        <translation>Custom (%1×%2)</translation>
    </message>
    <message>
        <source>画布的宽或高不能小于%1。</source>
        <translation>The canvas width or height cannot be less than %1.</translation>
    </message>
    <message>
        <source>画布的宽不能大于%1。</source>
        <translation>The canvas width cannot be greater than %1.</translation>
    </message>
    <message>
        <source>画布的高不能大于%1。</source>
        <translation>The canvas height cannot be greater than %1.</translation>
    </message>
    <message>
        <source>画布的面积不能大于%1。</source>
        <translation>The canvas area cannot be larger than %1.</translation>
    </message>
</context>
<context>
    <name>CSetDepthRateDlg</name>
    <message>
        <source>输出视频区域不能超过260万像素。</source>
        <translation>The output video area cannot exceed 2.6 million pixels.</translation>
    </message>
    <message>
        <source>输出视频区域不能超过888万像素。</source>
        <translation>The output video area cannot exceed 8.88 million pixels.</translation>
    </message>
    <message>
        <source>DVI1~4的点数和不能超过888万。</source>
        <translation>The pixels of DVI1~4 together cannot exceed 8.88 million.</translation>
    </message>
    <message>
        <source>DVI5~8的点数和不能超过888万。</source>
        <translation>The pixels of DVI5~8 together cannot exceed 8.88 million.</translation>
    </message>
    <message>
        <source>输出口带载面积不能超过655360。</source>
        <translation>The output port load area cannot exceed 655360.</translation>
    </message>
    <message>
        <source>EDID的输出面积不能超过260W。</source>
        <translation>The EDID output area cannot exceed 2.6 million pixels.</translation>
    </message>
    <message>
        <source>EDID的输出面积不能超过888W。</source>
        <translation>The EDID output area cannot exceed 8.88 million pixels.</translation>
    </message>
    <message>
        <source>帧率和色深设置</source>
        <translation>Frame rate and colour depth</translation>
    </message>
    <message>
        <source>支持的最大帧率</source>
        <translation>Maximum frame rate</translation>
    </message>
    <message>
        <source>输出色深</source>
        <translation>Output colour depth</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>工程设置支持的最大帧率(%1Hz)小于实际输入的最大帧率(%2Hz)，是否继续？</source>
        <translation>The maximum frame rate of the project (%1Hz) is lower than the maximum frame rate of the input (%2Hz). Continue?</translation>
    </message>
</context>
<context>
    <name>CSetIPOfflineDlg</name>
    <message>
        <source>批量添加IP</source>
        <translation>Add IP addresses</translation>
    </message>
    <message>
        <source>设置IP地址</source>
        <translation>Set IP address</translation>
    </message>
    <message>
        <source>修改IP地址</source>
        <translation>Change IP address</translation>
    </message>
    <message>
        <source>添加数量</source>
        <translation>Number to add</translation>
    </message>
    <message>
        <source>起始IP地址</source>
        <translation>Start IP address</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>IP名称</source>
        <translation>IP name</translation>
    </message>
    <message>
        <source>主控 %1</source>
        <translation>Sender %1</translation>
    </message>
    <message>
        <source>存在重复的IP地址。</source>
        <translation>Some IP addresses are repeated.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>IPAddressCheck</name>
    <message>
        <source>IP地址已被使用。</source>
        <translation>The IP address is already in use.</translation>
    </message>
    <message>
        <source>IP地址不能以0开头。</source>
        <translation>The IP address cannot start with 0.</translation>
    </message>
    <message>
        <source>IP地址与默认网关相同。</source>
        <translation>The IP address is the same as the default gateway.</translation>
    </message>
    <message>
        <source>IP地址是广播地址。</source>
        <translation>The IP address is a broadcast address.</translation>
    </message>
    <message>
        <source>IP地址不合理。</source>
        <translation>The IP address is not valid.</translation>
    </message>
    <message>
        <source>输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续？</source>
        <translation>The IP address entered is the same as this computer&apos;s. Detecting the network connection will fail. Continue?</translation>
    </message>
    <message>
        <source>IP名称不能包含逗号、括号或换行。</source>
        <translation>The IP name cannot contain commas, brackets or line breaks.</translation>
    </message>
</context>
</TS>
