<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBlendline</name>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CBlendlineTreeDlg</name>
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
        <source>没有探测到主控</source>
        <translation>No sender detected</translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
        <translation>This function does not support the current sender type.</translation>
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
    <name>CBlendlineViewArea</name>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation>Scroll (mouse wheel)</translation>
    </message>
    <message>
        <source>滑动（shift+鼠标滚轮）</source>
        <translation>Scroll (Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>选择缝隙</source>
        <translation>Select seams</translation>
    </message>
    <message>
        <source>选择箱体</source>
        <translation>Select cabinets</translation>
    </message>
    <message>
        <source>重置选中箱体</source>
        <translation>Reset selected cabinets</translation>
    </message>
    <message>
        <source>重置选中箱体边缘</source>
        <translation>Reset edges of selected cabinets</translation>
    </message>
    <message>
        <source>重置所有缝隙</source>
        <translation>Reset all seams</translation>
    </message>
    <message>
        <source>节选</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
</context>
<context>
    <name>CImportExportManage</name>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>请选择正确的文件格式。</source>
        <translation>Choose a file of the right format.</translation>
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
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导入中...</source>
        <translation>Importing...</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>导入成功。</source>
        <translation>Imported.</translation>
    </message>
    <message>
        <source>导出成功。尚未“保存系数”的修缝调整不在文件中。</source>
        <translation>Exported. Seam adjustments not yet saved with &quot;Save coefficients&quot; are not in the file.</translation>
    </message>
</context>
<context>
    <name>CImportExportPrcSelectDlg</name>
    <message>
        <source>选择导入主控</source>
        <translation>Choose senders to import</translation>
    </message>
    <message>
        <source>选择导出主控</source>
        <translation>Choose senders to export</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>主控不在线，不能导入。</source>
        <translation>The sender is offline; nothing can be imported.</translation>
    </message>
    <message>
        <source>请选择主控。</source>
        <translation>Select a sender.</translation>
    </message>
</context>
<context>
    <name>CModuleOperationBlendline</name>
    <message>
        <source>接收卡(主控%1，输出口%2，第%3张)可能不支持修缝，是否继续？</source>
        <translation>The receiving card (sender %1, output port %2, card %3) may not support seam adjustment. Continue?</translation>
    </message>
    <message>
        <source>主控%1</source>
        <translation>Sender %1</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>导出中...</source>
        <translation>Exporting...</translation>
    </message>
    <message>
        <source>导出失败，请确认主控%1是否有连接接收卡。</source>
        <translation>Export failed. Check that sender %1 has receiving cards connected.</translation>
    </message>
    <message>
        <source>主控%1的区域过大，不能导出。</source>
        <translation>The area of sender %1 is too large to export.</translation>
    </message>
    <message>
        <source>请先开启修缝。</source>
        <translation>Turn on seam adjustment first.</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导入成功。</source>
        <translation>Imported.</translation>
    </message>
    <message>
        <source>无效文件。</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>不支持不同类型的主控级联。</source>
        <translation>Cascading senders of different types is not supported.</translation>
    </message>
    <message>
        <source>文件没有主控数据。</source>
        <translation>The file holds no sender data.</translation>
    </message>
    <message>
        <source>导入失败，请确认主控%1是否有连接接收卡。</source>
        <translation>Import failed. Check that sender %1 has receiving cards connected.</translation>
    </message>
    <message>
        <source>导入中...</source>
        <translation>Importing...</translation>
    </message>
    <message>
        <source>导出成功。尚未“保存系数”的修缝调整不在文件中。</source>
        <translation>Exported. Seam adjustments not yet saved with &quot;Save coefficients&quot; are not in the file.</translation>
    </message>
</context>
<context>
    <name>CSidePanelAdvanceBlendlineDlg</name>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen info</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>单层修缝</source>
        <translation>Single-layer seam adjustment</translation>
    </message>
    <message>
        <source>多层修缝</source>
        <translation>Multi-layer seam adjustment</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>修缝模式</source>
        <translation>Seam</translation>
    </message>
    <message>
        <source>保存系数</source>
        <translation>Save coefficients</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>修缝</source>
        <translation>Seams</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>修改设置</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>显示模块</source>
        <translation>Show modules</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>校正设置</source>
        <translation>Calibration settings</translation>
    </message>
    <message>
        <source>箱体状态</source>
        <translation>Cabinet state</translation>
    </message>
    <message>
        <source>修缝设置</source>
        <translation>Seam settings</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>调节亮度</source>
        <translation>Adjust brightness</translation>
    </message>
    <message>
        <source>模块大小</source>
        <translation>Module size</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>不启用校正</source>
        <translation>Calibration off</translation>
    </message>
    <message>
        <source>亮度校正（来自模组）</source>
        <translation>Brightness (modules)</translation>
    </message>
    <message>
        <source>亮度校正（来自接收卡）</source>
        <translation>Brightness (receiving cards)</translation>
    </message>
    <message>
        <source>色度校正（来自模组）</source>
        <translation>Chroma (modules)</translation>
    </message>
    <message>
        <source>色度校正（来自接收卡）</source>
        <translation>Chroma (receiving cards)</translation>
    </message>
    <message>
        <source>校正状态不一致</source>
        <translation>Calibration states differ</translation>
    </message>
    <message>
        <source>请选择层级</source>
        <translation>Choose a level</translation>
    </message>
    <message>
        <source>重置选中缝隙</source>
        <translation>Reset selected seams</translation>
    </message>
    <message>
        <source>重置选中箱体边缘</source>
        <translation>Reset edges of selected cabinets</translation>
    </message>
    <message>
        <source>重置选中箱体</source>
        <translation>Reset selected cabinets</translation>
    </message>
    <message>
        <source>重置所有缝隙</source>
        <translation>Reset all seams</translation>
    </message>
    <message>
        <source>请选择主控。</source>
        <translation>Select a sender.</translation>
    </message>
    <message>
        <source>没有探测到指定的主控。</source>
        <translation>The chosen sender was not detected.</translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>没有探测到主控%1。</source>
        <translation>Sender %1 was not detected.</translation>
    </message>
    <message>
        <source>箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。</source>
        <translation>The numbers of cabinets and receiving cards differ. Read back or design the connection again on the layout page.</translation>
    </message>
    <message>
        <source>%1的环路备份出现异常，请修复。</source>
        <translation>The loop backup of %1 is faulty. Repair it.</translation>
    </message>
    <message>
        <source>连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation>The connection differs. Read back or save the connection on the layout page.</translation>
    </message>
    <message>
        <source>当前选择的主控中没有探测到接收卡。</source>
        <translation>No receiving card was detected on the selected sender.</translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
        <translation>This function does not support the current sender type.</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>没有探测到接收卡。</source>
        <translation>No receiving card was detected.</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>选中的主控不在线，不能保存。</source>
        <translation>The selected sender is offline; nothing can be saved.</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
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
        <source>设置中...</source>
        <translation>Applying settings...</translation>
    </message>
    <message>
        <source>切换校正状态失败。</source>
        <translation>Switching the calibration state failed.</translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
    <message>
        <source>重置后数据将不可恢复，是否继续？</source>
        <translation>The data cannot be restored after a reset. Continue?</translation>
    </message>
    <message>
        <source>启用亮度校正（来自接收卡）</source>
        <translation>Brightness calibration on (from receiving cards)</translation>
    </message>
    <message>
        <source>启用色度校正（来自接收卡）</source>
        <translation>Chroma calibration on (from receiving cards)</translation>
    </message>
    <message>
        <source>启用亮度校正（来自模组）</source>
        <translation>Brightness calibration on (from modules)</translation>
    </message>
    <message>
        <source>启用色度校正（来自模组）</source>
        <translation>Chroma calibration on (from modules)</translation>
    </message>
    <message>
        <source>层级%1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>CSidePanelBlendline</name>
    <message>
        <source>输出口</source>
        <translation>Output port</translation>
    </message>
</context>
<context>
    <name>CSidePanelNormalBlendlineDlg</name>
    <message>
        <source>校正设置</source>
        <translation>Calibration settings</translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation>Calibration coefficients</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>调节亮度</source>
        <translation>Adjust brightness</translation>
    </message>
    <message>
        <source>模块大小</source>
        <translation>Module size</translation>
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
        <source>获取屏幕信息失败（错误码0x%1）。</source>
        <translation>Getting the screen info failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>修缝模式</source>
        <translation>Seam</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>低灰校正</source>
        <translation>Low-grey calibration</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>修改设置</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>回读</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>保存系数</source>
        <translation>Save coefficients</translation>
    </message>
    <message>
        <source>重置为</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>重置为0.85</source>
        <translation>Reset to 0.85</translation>
    </message>
    <message>
        <source>重置为0.80</source>
        <translation>Reset to 0.80</translation>
    </message>
    <message>
        <source>重置为0.75</source>
        <translation>Reset to 0.75</translation>
    </message>
    <message>
        <source>重置为0.70</source>
        <translation>Reset to 0.70</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>显示模块</source>
        <translation>Show modules</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>重置选中箱体</source>
        <translation>Reset selected cabinets</translation>
    </message>
    <message>
        <source>重置选中缝隙</source>
        <translation>Reset selected seams</translation>
    </message>
    <message>
        <source>重置所有缝隙</source>
        <translation>Reset all seams</translation>
    </message>
    <message>
        <source>从接收卡回读校正系数</source>
        <translation>Read back calibration coefficients from receiving cards</translation>
    </message>
    <message>
        <source>从接收卡回读低灰校正系数</source>
        <translation>Read back low-grey calibration coefficients from receiving cards</translation>
    </message>
    <message>
        <source>从模组回读校正系数</source>
        <translation>Read back calibration coefficients from modules</translation>
    </message>
    <message>
        <source>从模组回读低灰校正系数</source>
        <translation>Read back low-grey calibration coefficients from modules</translation>
    </message>
    <message>
        <source>保存校正系数到接收卡</source>
        <translation>Save calibration coefficients to receiving cards</translation>
    </message>
    <message>
        <source>保存低灰校正系数到接收卡</source>
        <translation>Save low-grey calibration coefficients to receiving cards</translation>
    </message>
    <message>
        <source>保存校正系数到模组</source>
        <translation>Save calibration coefficients to modules</translation>
    </message>
    <message>
        <source>保存低灰校正系数到模组</source>
        <translation>Save low-grey calibration coefficients to modules</translation>
    </message>
    <message>
        <source>不启用校正</source>
        <translation>Calibration off</translation>
    </message>
    <message>
        <source>亮度校正（来自模组）</source>
        <translation>Brightness (modules)</translation>
    </message>
    <message>
        <source>亮度校正（来自接收卡）</source>
        <translation>Brightness (receiving cards)</translation>
    </message>
    <message>
        <source>色度校正（来自模组）</source>
        <translation>Chroma (modules)</translation>
    </message>
    <message>
        <source>色度校正（来自接收卡）</source>
        <translation>Chroma (receiving cards)</translation>
    </message>
    <message>
        <source>校正状态不一致</source>
        <translation>Calibration states differ</translation>
    </message>
    <message>
        <source>启用亮度校正（来自接收卡）</source>
        <translation>Brightness calibration on (from receiving cards)</translation>
    </message>
    <message>
        <source>启用色度校正（来自接收卡）</source>
        <translation>Chroma calibration on (from receiving cards)</translation>
    </message>
    <message>
        <source>启用亮度校正（来自模组）</source>
        <translation>Brightness calibration on (from modules)</translation>
    </message>
    <message>
        <source>启用色度校正（来自模组）</source>
        <translation>Chroma calibration on (from modules)</translation>
    </message>
    <message>
        <source>禁止修改模组校正系数</source>
        <translation>Protect module calibration coefficients</translation>
    </message>
    <message>
        <source>启用低灰校正</source>
        <translation>Low-grey calibration on</translation>
    </message>
    <message>
        <source>关闭“禁止修改模组校正系数”后，保存系数时可能会更改模组中的校正系数，是否继续？</source>
        <translation>With &quot;Protect module calibration coefficients&quot; off, saving coefficients may change the calibration coefficients in the modules. Continue?</translation>
    </message>
    <message>
        <source>切换校正状态失败。</source>
        <translation>Switching the calibration state failed.</translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation>Read-back failed.</translation>
    </message>
    <message>
        <source>校正系数将会保存到接收卡，并更改校正系数来源为“接收卡”。是否继续？</source>
        <translation>The calibration coefficients will be saved to the receiving cards and their source set to &quot;Receiving card&quot;. Continue?</translation>
    </message>
    <message>
        <source>是否将校正系数保存到模组？</source>
        <translation>Save the calibration coefficients to the modules?</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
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
        <source>请先关闭画面调整。</source>
        <translation>Turn off picture adjustment first.</translation>
    </message>
    <message>
        <source>当前主控没有连接箱体。</source>
        <translation>The current sender has no cabinets connected.</translation>
    </message>
    <message>
        <source>请确认开启了校正。</source>
        <translation>Make sure calibration is on.</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>没有探测到接收卡。</source>
        <translation>No receiving card was detected.</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>重置后数据将不可恢复，是否继续？</source>
        <translation>The data cannot be restored after a reset. Continue?</translation>
    </message>
    <message>
        <source>箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。</source>
        <translation>The numbers of cabinets and receiving cards differ. Read back or design the connection again on the layout page.</translation>
    </message>
    <message>
        <source>%1的环路备份出现异常，请修复。</source>
        <translation>The loop backup of %1 is faulty. Repair it.</translation>
    </message>
    <message>
        <source>连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation>The connection differs. Read back or save the connection on the layout page.</translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>没有探测到指定的主控。</source>
        <translation>The chosen sender was not detected.</translation>
    </message>
    <message>
        <source>当前选择的主控中没有探测到接收卡。</source>
        <translation>No receiving card was detected on the selected sender.</translation>
    </message>
    <message>
        <source>没有探测到当前选择主控。</source>
        <translation>The selected sender was not detected.</translation>
    </message>
    <message>
        <source>没有探测到主控%1。</source>
        <translation>Sender %1 was not detected.</translation>
    </message>
    <message>
        <source>主控%1中没有探测到接收卡。</source>
        <translation>No receiving card was detected on sender %1.</translation>
    </message>
    <message>
        <source>主控%1的连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation>The connection of sender %1 differs. Read back or save the connection on the layout page.</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Applying settings...</translation>
    </message>
    <message>
        <source>未能读取主控%1的全部信息，请重新探测。</source>
        <translation>Not all the information of sender %1 could be read; detect again.</translation>
    </message>
    <message>
        <source>请先点击“获取屏幕信息”。</source>
        <translation>Click &quot;Get screen info&quot; first.</translation>
    </message>
    <message>
        <source>演示模式下请先用“重置为”重置校正系数，再进入修缝模式。</source>
        <translation>In demo mode, first reset the calibration coefficients with &quot;Reset&quot;, then enter seam adjustment with &quot;Seam&quot;.</translation>
    </message>
    <message>
        <source>请先回读校正系数，或用“重置为”重置校正系数，再进入修缝模式。</source>
        <translation>First read back the calibration coefficients or reset them with &quot;Reset&quot;, then enter seam adjustment with &quot;Seam&quot;.</translation>
    </message>
    <message>
        <source>请先进入修缝模式，并在视图中点击要调整的缝隙。</source>
        <translation>First enter seam adjustment with &quot;Seam&quot;, then click the seam to adjust in the view.</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>CToolBarBlendline</name>
    <message>
        <source>导入（Ctrl+I）</source>
        <translation>Import (Ctrl+I)</translation>
    </message>
    <message>
        <source>导出（Ctrl+E）</source>
        <translation>Export (Ctrl+E)</translation>
    </message>
    <message>
        <source>选择缝隙</source>
        <translation>Select seams</translation>
    </message>
    <message>
        <source>选择箱体</source>
        <translation>Select cabinets</translation>
    </message>
    <message>
        <source>节选（Ctrl+P）</source>
        <translation>Section (Ctrl+P)</translation>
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
        <source>缩放（Ctrl+鼠标滚轮）</source>
        <translation>Zoom (Ctrl+mouse wheel)</translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation> (demo)</translation>
    </message>
</context>
</TS>
