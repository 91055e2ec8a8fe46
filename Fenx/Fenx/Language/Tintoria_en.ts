<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CChromaMeasureDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在进行红色的第%1次测量，共%2次</source>
        <translation>Measuring red: %1 of %2</translation>
    </message>
    <message>
        <source>正在进行绿色的第%1次测量，共%2次</source>
        <translation>Measuring green: %1 of %2</translation>
    </message>
    <message>
        <source>正在进行蓝色的第%1次测量，共%2次</source>
        <translation>Measuring blue: %1 of %2</translation>
    </message>
    <message>
        <source>正在进行白色的第%1次测量，共%2次</source>
        <translation>Measuring white: %1 of %2</translation>
    </message>
    <message>
        <source>色度计连接失败。</source>
        <translation>The colorimeter could not be connected.</translation>
    </message>
    <message>
        <source>测量过程发生错误。</source>
        <translation>An error occurred during the measurement.</translation>
    </message>
    <message>
        <source>测量成功。</source>
        <translation>Measured.</translation>
    </message>
    <message>
        <source>正在停止，请稍等。</source>
        <translation>Stopping, please wait.</translation>
    </message>
    <message>
        <source>当前支持的设备类型：柯尼卡美能达CS-2000，Photo Research PR-655。</source>
        <translation>Supported devices: Konica Minolta CS-2000, Photo Research PR-655.</translation>
    </message>
</context>
</TS>
