<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AmtFile</name>
    <message>
        <source>该文件不是调整值文件。</source>
        <translation>The file is not an adjustment value file.</translation>
    </message>
    <message>
        <source>无法读取该文件。</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>CXmlDocumentReader</name>
    <message>
        <source>元素嵌套超过%1层。</source>
        <translation>The elements are nested deeper than %1 levels.</translation>
    </message>
</context>
</TS>
