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
</context>
</TS>
