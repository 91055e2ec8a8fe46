<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>主控 %1</source>
        <translation>Sender %1</translation>
    </message>
    <message>
        <source>,输出口 %1 </source>
        <translation>, output port %1 </translation>
    </message>
    <message>
        <source>选取</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>选择主控为备份主控，请先取消备份。</source>
        <translation>The selected sender is a backup sender. Cancel the backup first.</translation>
    </message>
    <message>
        <source>您确定要删除选择的主控吗？</source>
        <translation>Are you sure you want to delete the selected sender?</translation>
    </message>
    <message>
        <source>选择的主控存在备份主控，请先取消备份。</source>
        <translation>The selected sender has a backup sender. Cancel the backup first.</translation>
    </message>
    <message>
        <source>主控存在输出口被锁住，您确定要删除选择的主控吗？</source>
        <translation>The sender has locked output ports. Are you sure you want to delete the selected sender?</translation>
    </message>
    <message>
        <source>不可导入，无法匹配对应IP的主控参数。</source>
        <translation>Cannot import: no sender parameters match the IP address.</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>导入失败，无法导入不同类型主控的参数。</source>
        <translation>Import failed: parameters of a different sender type cannot be imported.</translation>
    </message>
    <message>
        <source>主控%1未找到对应IP的主控参数。</source>
        <translation>No sender parameters with a matching IP address were found for sender %1.</translation>
    </message>
</context>
</TS>
