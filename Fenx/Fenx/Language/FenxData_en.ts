<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CXmlDocumentReader</name>
    <message>
        <source>文件大于%1字节。</source>
        <translation>The file is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>元素嵌套超过%1层。</source>
        <translation>The elements are nested deeper than %1 levels.</translation>
    </message>
    <message>
        <source>文件含有文档类型声明。</source>
        <translation>The file holds a document type declaration.</translation>
    </message>
    <message>
        <source>文件的元素、属性和文本多于%1个。</source>
        <translation>The file holds more than %1 elements, attributes and texts.</translation>
    </message>
    <message>
        <source>文件中有不属于其声明编码的文字。</source>
        <translation>The file holds text that is not in the encoding it declares.</translation>
    </message>
    <message>
        <source>值或起始标签长于%1个字符。</source>
        <translation>A value or start tag is longer than %1 characters.</translation>
    </message>
    <message>
        <source>无法读取文件。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>一个元素的属性多于%1个。</source>
        <translation>An element has more than %1 attributes.</translation>
    </message>
    <message>
        <source>文件以UTF-32编码写成，无法读取。</source>
        <translation>The file is written in UTF-32, which cannot be read.</translation>
    </message>
    <message>
        <source>文件的XML声明没有结束。</source>
        <translation>The XML declaration of the file does not end.</translation>
    </message>
    <message>
        <source>文件的XML声明格式错误。</source>
        <translation>The XML declaration of the file is malformed.</translation>
    </message>
    <message>
        <source>文件的编码“%1”无法读取。</source>
        <translation>The encoding &quot;%1&quot; of the file cannot be read.</translation>
    </message>
    <message>
        <source>文件声明为“%1”编码，但以UTF-16写成。</source>
        <translation>The file is declared as &quot;%1&quot; but written in UTF-16.</translation>
    </message>
    <message>
        <source>文件声明为“%1”编码，但并非以该编码写成。</source>
        <translation>The file is declared as &quot;%1&quot; but not written in it.</translation>
    </message>
    <message>
        <source>文件声明为“%1”编码，但以带标记的UTF-8写成。</source>
        <translation>The file is declared as &quot;%1&quot; but written in UTF-8 with its mark.</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>文件的段、部分和子部分多于%1个。</source>
        <translation>The file holds more than %1 sections, parts and sub-parts.</translation>
    </message>
    <message>
        <source>文件不完整。</source>
        <translation>The file is incomplete.</translation>
    </message>
    <message>
        <source>文件没有根元素。</source>
        <translation>The file has no root element.</translation>
    </message>
</context>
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
    <message>
        <source>无法读取该文件。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>该文件不是工程文件。</source>
        <translation>The file is not a project file.</translation>
    </message>
    <message>
        <source>工程压缩包无法解开。</source>
        <translation>The project archive cannot be unpacked.</translation>
    </message>
    <message>
        <source>工程压缩包中没有工程文档。</source>
        <translation>The project archive holds no project document.</translation>
    </message>
    <message>
        <source>该文件不是输出口布局文件。</source>
        <translation>The file is not an output port layout file.</translation>
    </message>
    <message>
        <source>该文件不是主控布局文件。</source>
        <translation>The file is not a sender layout file.</translation>
    </message>
    <message>
        <source>名称“%1”含有无法保存的字符，未保存。请修改该名称。</source>
        <translation>The name &quot;%1&quot; holds a character that cannot be saved; nothing was saved. Please change the name.</translation>
    </message>
    <message>
        <source>文档有%1字节，多于能再次打开的%2字节，未保存。</source>
        <translation>The document has %1 bytes, more than the %2 bytes that can be opened again; nothing was saved.</translation>
    </message>
    <message>
        <source>一个输出口的布局有%1字节，多于能再次打开的%2字节，未保存。</source>
        <translation>The layout of one output port has %1 bytes, more than the %2 bytes that can be opened again; nothing was saved.</translation>
    </message>
    <message>
        <source>箱体的值%1=“%2”无效。</source>
        <translation>The cabinet value %1=&quot;%2&quot; is not valid.</translation>
    </message>
    <message>
        <source>主控的值%1=“%2”无效。</source>
        <translation>The sender value %1=&quot;%2&quot; is not valid.</translation>
    </message>
    <message>
        <source>该文件的输出口%1有箱体，而主控只有%2个输出口。</source>
        <translation>Port %1 of the file holds cabinets, but the sender has only %2 ports.</translation>
    </message>
    <message>
        <source>文件夹“%1”不存在。</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>文件“%1”是只读的。</source>
        <translation>The file &quot;%1&quot; is read-only.</translation>
    </message>
    <message>
        <source>不能在文件夹“%1”中写入文件。</source>
        <translation>Files cannot be written in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>写入文件“%1”失败。</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>工程不能保存在程序的临时文件夹“%1”中，请选择其他位置。</source>
        <translation>A project cannot be saved in the program's temporary folder &quot;%1&quot;. Choose another place.</translation>
    </message>
    <message>
        <source>工程文件在程序的临时文件夹“%1”中，打开它会删除它。请先把它复制到其他位置。</source>
        <translation>The project file is in the program's temporary folder &quot;%1&quot;, and opening it would delete it. Copy it to another place first.</translation>
    </message>
    <message>
        <source>箱体数TileCount=“%1”无效。</source>
        <translation>The cabinet count TileCount=&quot;%1&quot; is not valid.</translation>
    </message>
</context>
</TS>
