<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CPrintDlg</name>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>No printer is available</translation>
    </message>
</context>
<context>
    <name>CPrintToolBar</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>保存为图片...</source>
        <translation>Save as picture...</translation>
    </message>
    <message>
        <source>水印设置...</source>
        <translation>Watermark settings...</translation>
    </message>
    <message>
        <source>编辑表头...</source>
        <translation>Edit table header...</translation>
    </message>
    <message>
        <source>显示画布区域</source>
        <translation>Show canvas area</translation>
    </message>
    <message>
        <source>启用装订</source>
        <translation>Stapling margin</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Back view</translation>
    </message>
</context>
<context>
    <name>CPrintView</name>
    <message>
        <source>设计</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>审计</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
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
        <source>带载点数</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>————背视图</source>
        <translation>————Back view</translation>
    </message>
    <message>
        <source>以下图片未能保存：
%1</source>
        <translation>These pictures could not be saved:
%1</translation>
    </message>
</context>
<context>
    <name>CPrinterSelectionDlg</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>CSetTableHeaderDlg</name>
    <message>
        <source>编辑表头</source>
        <translation>Edit table header</translation>
    </message>
    <message>
        <source>主控名称</source>
        <translation>Sender name</translation>
    </message>
    <message>
        <source>设计</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>审计</source>
        <translation>Audit</translation>
    </message>
</context>
<context>
    <name>CSetWaterMarkDlg</name>
    <message>
        <source>水印设置</source>
        <translation>Watermark settings</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>初始化打印设备...</source>
        <translation>Initialising the print device...</translation>
    </message>
</context>
</TS>
