<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CXmlDocumentReader</name>
    <message>
        <source>元素嵌套超过%1层。</source>
        <translation>The elements are nested deeper than %1 levels.</translation>
    </message>
</context>
</TS>
