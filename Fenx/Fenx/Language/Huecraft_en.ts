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
    <message>
        <source>r分量过大。</source>
        <translation>The r component is too large.</translation>
    </message>
    <message>
        <source>g分量过大。</source>
        <translation>The g component is too large.</translation>
    </message>
    <message>
        <source>b分量过大。</source>
        <translation>The b component is too large.</translation>
    </message>
    <message>
        <source>实际色域三角形超出原始色域三角形，无法计算调整系数。</source>
        <translation>The actual gamut triangle lies outside the original gamut triangle; the adjustment coefficients cannot be computed.</translation>
    </message>
    <message>
        <source>白点色温超限！</source>
        <translation>White point colour temperature out of range!</translation>
    </message>
    <message>
        <source>白点色温：%1</source>
        <translation>White point colour temperature: %1</translation>
    </message>
    <message>
        <source>目标色域占比：%1%</source>
        <translation>Target gamut share: %1%</translation>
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
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>高级调整</source>
        <translation>Advanced adjustment</translation>
    </message>
    <message>
        <source>白点色温：6500</source>
        <translation>White point colour temperature: 6500</translation>
    </message>
    <message>
        <source>目标色域占比：100%</source>
        <translation>Target gamut share: 100%</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Original gamut</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Target gamut</translation>
    </message>
    <message>
        <source>实际色域</source>
        <translation>Actual gamut</translation>
    </message>
    <message>
        <source>同原始色</source>
        <translation>As original</translation>
    </message>
    <message>
        <source>保存到当前选择</source>
        <translation>Save to current selection</translation>
    </message>
    <message>
        <source>保存到所有</source>
        <translation>Save to all</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>请输入合法系数。</source>
        <translation>Enter valid coefficients.</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>导入成功。</source>
        <translation>Imported.</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CBatchAdjustmentDlg</name>
    <message>
        <source>多批次调整</source>
        <translation>Multi-batch adjustment</translation>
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
    <message>
        <source>批次%1</source>
        <translation>Batch %1</translation>
    </message>
    <message>
        <source>自动计算</source>
        <translation>Calculate automatically</translation>
    </message>
    <message>
        <source>保存到接收卡</source>
        <translation>Save to receiving cards</translation>
    </message>
    <message>
        <source>批次色域</source>
        <translation>Batch gamut</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Target gamut</translation>
    </message>
    <message>
        <source>应用失败，重新设定目标色域。</source>
        <translation>Apply failed; set the target gamut again.</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>没有可保存的接收卡。</source>
        <translation>There are no receiving cards to save to.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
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
        <translation>Exported.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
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
        <translation>Add custom...</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen info</translation>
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
        <source>不能将主控全部删除。</source>
        <translation>Not all senders can be deleted.</translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation>Delete the selected sender group (its senders are kept)?</translation>
    </message>
    <message>
        <source>主控组%1</source>
        <translation>Sender group %1</translation>
    </message>
    <message>
        <source>主控%1存在备份关系，请取消备份后再删除。</source>
        <translation>A backup is set up for sender %1. Remove the backup before deleting.</translation>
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
    <message>
        <source>原始颜色和亮度</source>
        <translation>Original colour and luminance</translation>
    </message>
    <message>
        <source>原始值%1</source>
        <translation>Original value %1</translation>
    </message>
    <message>
        <source>保存到当前选择</source>
        <translation>Save to current selection</translation>
    </message>
    <message>
        <source>保存到所有</source>
        <translation>Save to all</translation>
    </message>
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
        <source>导出成功。</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>存在不合理参数。</source>
        <translation>Some parameters are invalid.</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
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
        <translation>Adjust</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen info</translation>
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
    <message>
        <source>启用调整</source>
        <translation>Enable adjustment</translation>
    </message>
    <message>
        <source>原始颜色和亮度...</source>
        <translation>Original values...</translation>
    </message>
    <message>
        <source>重置选择箱体</source>
        <translation>Reset selected cabinets</translation>
    </message>
    <message>
        <source>重置所有箱体</source>
        <translation>Reset all cabinets</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>请先选择箱体</source>
        <translation>Select cabinets first</translation>
    </message>
    <message>
        <source>选择的箱体非同一批次</source>
        <translation>The selected cabinets are not of one batch</translation>
    </message>
    <message>
        <source>箱体未启用调整</source>
        <translation>Adjustment is not enabled on the cabinets</translation>
    </message>
    <message>
        <source>部分箱体未启用调整</source>
        <translation>Adjustment is not enabled on some cabinets</translation>
    </message>
    <message>
        <source>选择的箱体中只有一个批次信息</source>
        <translation>The selected cabinets hold only one batch</translation>
    </message>
    <message>
        <source>设置为“原始值%1”</source>
        <translation>Set to “Original value %1”</translation>
    </message>
    <message>
        <source>确认重置调整系数吗？</source>
        <translation>Reset the adjustment coefficients?</translation>
    </message>
    <message>
        <source>重置成功。</source>
        <translation>Reset done.</translation>
    </message>
    <message>
        <source>重置失败。</source>
        <translation>Reset failed.</translation>
    </message>
    <message>
        <source>启用调整...</source>
        <translation>Enabling adjustment...</translation>
    </message>
    <message>
        <source>关闭调整...</source>
        <translation>Disabling adjustment...</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>主控（%1）的精确颜色管理已开启，接收卡颜色调整不生效。</source>
        <translation>Exact colour management is on for sender (%1); the receiving cards&apos; colour adjustment has no effect.</translation>
    </message>
    <message>
        <source>当前选择的主控中没有探测到接收卡。</source>
        <translation>No receiving card was detected on the selected sender.</translation>
    </message>
    <message>
        <source>没有探测到指定的主控。</source>
        <translation>The chosen sender was not detected.</translation>
    </message>
    <message>
        <source>请选择主控。</source>
        <translation>Select a sender.</translation>
    </message>
    <message>
        <source>回读...</source>
        <translation>Reading back...</translation>
    </message>
    <message>
        <source>没有探测到主控%1。</source>
        <translation>Sender %1 was not detected.</translation>
    </message>
    <message>
        <source>%1的环路备份出现异常，请修复。</source>
        <translation>The loop backup of %1 is faulty. Repair it.</translation>
    </message>
    <message>
        <source>箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。</source>
        <translation>The numbers of cabinets and receiving cards differ. Read back or design the connection again on the layout page.</translation>
    </message>
    <message>
        <source>连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation>The connection differs. Read back or save the connection on the layout page.</translation>
    </message>
    <message>
        <source>%1(输出口%2)</source>
        <translation>%1 (output port %2)</translation>
    </message>
    <message>
        <source>请先点击“获取屏幕信息”，再启用调整。</source>
        <translation>Click &quot;Get screen info&quot; first, then enable the adjustment.</translation>
    </message>
    <message>
        <source>请先在视图中选择要调整的箱体（Ctrl+A 全选），再启用调整。</source>
        <translation>Select the cabinets to adjust in the view first (Ctrl+A selects all), then enable the adjustment.</translation>
    </message>
    <message>
        <source>选择的箱体中有接收卡不支持色域调整，请只选择支持的箱体。</source>
        <translation>Some receiving cards of the selected cabinets do not support gamut adjustment; select only cabinets that support it.</translation>
    </message>
    <message>
        <source>未能读取主控%1的全部信息，请重新探测。</source>
        <translation>Not all the information of sender %1 could be read; detect again.</translation>
    </message>
    <message>
        <source>主控%1有接收卡没有启用调整（错误码0x%2）。</source>
        <translation>Adjustment was not enabled on some receiving cards of sender %1 (error code 0x%2).</translation>
    </message>
    <message>
        <source>主控%1有接收卡没有关闭调整（错误码0x%2）。</source>
        <translation>Adjustment was not disabled on some receiving cards of sender %1 (error code 0x%2).</translation>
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
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>简单调整</source>
        <translation>Simple adjustment</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Screen display</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>保存到当前选择</source>
        <translation>Save to current selection</translation>
    </message>
    <message>
        <source>保存到所有</source>
        <translation>Save to all</translation>
    </message>
    <message>
        <source>保存到接收卡</source>
        <translation>Save to receiving cards</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>回读...</source>
        <translation>Reading back...</translation>
    </message>
    <message>
        <source>恢复数据...</source>
        <translation>Restoring data...</translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation>Read-back failed.</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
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
        <translation>Move view</translation>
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
