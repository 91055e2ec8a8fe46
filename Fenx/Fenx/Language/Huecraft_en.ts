<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CAdvanceAdjustmentDlg</name>
    <message>
        <source>红/绿/蓝</source>
        <translation>Red/green/blue</translation>
    </message>
    <message>
        <source>青/品红/黄</source>
        <translation>Cyan/magenta/yellow</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>回读</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Exported.</translation>
    </message>
</context>
<context>
    <name>CHuecraft</name>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Export succeeded.</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>CHuecraftTreeDlg</name>
    <message>
        <source>添加1台主控</source>
        <translation>Add 1 sender</translation>
    </message>
    <message>
        <source>添加2台主控</source>
        <translation>Add 2 senders</translation>
    </message>
    <message>
        <source>自定义添加...</source>
        <translation>Custom add...</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen information</translation>
    </message>
    <message>
        <source>添加主控组</source>
        <translation>Add sender group</translation>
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
        <source>主控组</source>
        <translation>Sender group </translation>
    </message>
    <message>
        <source>不能将主控全部删除。</source>
        <translation>Not all senders can be deleted.</translation>
    </message>
    <message>
        <source>主控</source>
        <translation>Sender </translation>
    </message>
    <message>
        <source>存在备份关系，请取消备份后再删除。</source>
        <translation> have a backup relation; cancel the backup before deleting.</translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation>Delete the selected sender group? Its senders are not deleted.</translation>
    </message>
</context>
<context>
    <name>CHuecraftView</name>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation>Scroll (mouse wheel)</translation>
    </message>
    <message>
        <source>滑动（shift+鼠标滚轮）</source>
        <translation>Scroll (Shift+mouse wheel)</translation>
    </message>
</context>
<context>
    <name>COriginalValueDlg</name>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>设置默认值</source>
        <translation>Set defaults</translation>
    </message>
    <message>
        <source>保存为预置</source>
        <translation>Save as preset</translation>
    </message>
    <message>
        <source>加载预置</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>保存到接收卡</source>
        <translation>Save to receiving cards</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>CSidePanelHuecraftDlg</name>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Screen display</translation>
    </message>
    <message>
        <source>原始颜色和亮度</source>
        <translation>Original colour and luminance</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen information</translation>
    </message>
    <message>
        <source>简单调整...</source>
        <translation>Simple adjustment...</translation>
    </message>
    <message>
        <source>高级调整...</source>
        <translation>Advanced adjustment...</translation>
    </message>
    <message>
        <source>多批次调整...</source>
        <translation>Multi-batch adjustment...</translation>
    </message>
    <message>
        <source>选择同批次</source>
        <translation>Select same batch</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>已知</source>
        <translation>Known</translation>
    </message>
</context>
<context>
    <name>CSimpleAdjustmentDlg</name>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>回读</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CToolBarHuecraft</name>
    <message>
        <source>缩放（Command+鼠标滚轮）</source>
        <translation>Zoom (Command+mouse wheel)</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>视图移动</source>
        <translation>Move the view</translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation> (demo)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
</context>
</TS>
