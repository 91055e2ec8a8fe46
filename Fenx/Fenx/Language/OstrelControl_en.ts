<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CCustomSpinBox</name>
    <message>
        <source>可输入%1到%2。</source>
        <translation>Enter a value from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CGlobalTipsInfo</name>
    <message>
        <source>光纤收发器模式已开启，无法进行其他操作。</source>
        <translation>Fibre transceiver mode is on; no other operation is possible.</translation>
    </message>
    <message>
        <source>视频处理器模式</source>
        <translation>Video processor mode</translation>
    </message>
    <message>
        <source>Bypass模式</source>
        <translation>Bypass mode</translation>
    </message>
</context>
<context>
    <name>CProcessorTreeToolBar</name>
    <message>
        <source>添加1个主控</source>
        <translation>Add 1 sender</translation>
    </message>
    <message>
        <source>添加2个主控</source>
        <translation>Add 2 senders</translation>
    </message>
    <message>
        <source>自定义添加</source>
        <translation>Add a custom number</translation>
    </message>
    <message>
        <source>添加分组</source>
        <translation>Add a group</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>正在检测...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>检测主控</source>
        <translation>Detect senders</translation>
    </message>
</context>
<context>
    <name>CProcessorTreeWidget</name>
    <message>
        <source>所有主控</source>
        <translation>All senders</translation>
    </message>
    <message>
        <source>所有主控(%1)</source>
        <translation>All senders (%1)</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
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
        <source>Fenx</source>
        <translation>Fenx</translation>
    </message>
</context>
</TS>
