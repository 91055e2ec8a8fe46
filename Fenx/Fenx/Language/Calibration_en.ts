<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBlockImportExportDlg</name>
    <message>
        <source>校正系数路径</source>
        <translation>Calibration coefficient path</translation>
    </message>
    <message>
        <source>分块设置...</source>
        <translation>Block settings...</translation>
    </message>
    <message>
        <source>导入系数...</source>
        <translation>Import coefficients...</translation>
    </message>
    <message>
        <source>导入编辑信息...</source>
        <translation>Import table...</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>导出编辑信息...</source>
        <translation>Export table...</translation>
    </message>
    <message>
        <source>请在表格中输入对应的文件名</source>
        <translation>Type the file name of each block in the table</translation>
    </message>
    <message>
        <source>文件类型选择</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>导出系数...</source>
        <translation>Export coefficients...</translation>
    </message>
    <message>
        <source>分块导入校正系数--屏幕大小：%1x%2,分块大小：%3x%4</source>
        <translation>Import calibration coefficients by block -- screen size: %1x%2, block size: %3x%4</translation>
    </message>
    <message>
        <source>分块导出校正系数--屏幕大小：%1x%2,分块大小：%3x%4</source>
        <translation>Export calibration coefficients by block -- screen size: %1x%2, block size: %3x%4</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>当前是色度校正模式，请选择正确的文件类型。</source>
        <translation>Chroma calibration is on. Choose a chroma file type.</translation>
    </message>
    <message>
        <source>当前是亮度校正模式，请选择正确的文件类型。</source>
        <translation>Brightness calibration is on. Choose a brightness file type.</translation>
    </message>
    <message>
        <source>该目录下没有文件，请重新选择。</source>
        <translation>The folder holds no files. Choose another folder.</translation>
    </message>
    <message>
        <source>该目录下文件类型不一致，请重新选择。</source>
        <translation>The files in the folder are of different types. Choose another folder.</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>屏幕宽度不一致，不能导入。</source>
        <translation>The screen width differs; the table cannot be imported.</translation>
    </message>
    <message>
        <source>屏幕高度不一致，不能导入。</source>
        <translation>The screen height differs; the table cannot be imported.</translation>
    </message>
    <message>
        <source>导入配置文件...</source>
        <translation>Importing the table...</translation>
    </message>
    <message>
        <source>是否要清除表格内的所有编辑信息？</source>
        <translation>Clear everything typed in the table?</translation>
    </message>
    <message>
        <source>无法读取该文件。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
    <message>
        <source>该文件中没有分块的宽度和高度。</source>
        <translation>The file gives no block width and height.</translation>
    </message>
    <message>
        <source>该文件不是分块配置文件。</source>
        <translation>The file is not a block configuration file.</translation>
    </message>
</context>
<context>
    <name>CByPointEditViewDlg</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>滑动（Shift+鼠标滚轮）</source>
        <translation>Scroll (Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation>Scroll (mouse wheel)</translation>
    </message>
</context>
<context>
    <name>CByReveiverEditViewDlg</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>保存到接收卡</source>
        <translation>Save to receiving cards</translation>
    </message>
    <message>
        <source>从接收卡回读</source>
        <translation>Read back from receiving cards</translation>
    </message>
    <message>
        <source>保存到模组</source>
        <translation>Save to modules</translation>
    </message>
    <message>
        <source>从模组回读</source>
        <translation>Read back from modules</translation>
    </message>
    <message>
        <source>按箱体导入</source>
        <translation>Import by cabinet</translation>
    </message>
    <message>
        <source>清空回读标志</source>
        <translation>Clear read-back marks</translation>
    </message>
    <message>
        <source>按箱体导出...</source>
        <translation>Export by cabinet...</translation>
    </message>
    <message>
        <source>按模块导出...</source>
        <translation>Export by module...</translation>
    </message>
    <message>
        <source>常规校正系数...</source>
        <translation>Standard calibration coefficients...</translation>
    </message>
    <message>
        <source>Radiant校正系数...</source>
        <translation>Radiant calibration coefficients...</translation>
    </message>
    <message>
        <source>颜色空间校正系数...</source>
        <translation>Colour space calibration coefficients...</translation>
    </message>
    <message>
        <source>滑动（Shift+鼠标滚轮）</source>
        <translation>Scroll (Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation>Scroll (mouse wheel)</translation>
    </message>
    <message>
        <source>按模块导入</source>
        <translation>Import by module</translation>
    </message>
</context>
<context>
    <name>CCalibration</name>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CCalibrationSiderPanelDlg</name>
    <message>
        <source>演示模式下不可用。</source>
        <translation>Not available in demo mode.</translation>
    </message>
    <message>
        <source>不启用校正</source>
        <translation>Calibration off</translation>
    </message>
    <message>
        <source>启用亮度校正(来自接收卡)</source>
        <translation>Brightness (from cards)</translation>
    </message>
    <message>
        <source>启用亮度校正(来自模组)</source>
        <translation>Brightness (from modules)</translation>
    </message>
    <message>
        <source>启用色度校正(来自接收卡)</source>
        <translation>Chroma (from cards)</translation>
    </message>
    <message>
        <source>启用色度校正(来自模组)</source>
        <translation>Chroma (from modules)</translation>
    </message>
    <message>
        <source>启动电脑模拟校正</source>
        <translation>Computer-simulated calibration</translation>
    </message>
    <message>
        <source>启用低灰校正</source>
        <translation>Low-grey calibration on</translation>
    </message>
    <message>
        <source>保存校正系数到模组</source>
        <translation>Save calibration coefficients to modules</translation>
    </message>
    <message>
        <source>保存校正系数到接收卡</source>
        <translation>Save calibration coefficients to receiving cards</translation>
    </message>
    <message>
        <source>保存低灰校正系数到模组</source>
        <translation>Save low-grey calibration coefficients to modules</translation>
    </message>
    <message>
        <source>保存低灰校正系数到接收卡</source>
        <translation>Save low-grey calibration coefficients to receiving cards</translation>
    </message>
    <message>
        <source>从模组回读校正系数</source>
        <translation>Read back calibration coefficients from modules</translation>
    </message>
    <message>
        <source>从接收卡回读校正系数</source>
        <translation>Read back calibration coefficients from receiving cards</translation>
    </message>
    <message>
        <source>从模组回读低灰校正系数</source>
        <translation>Read back low-grey calibration coefficients from modules</translation>
    </message>
    <message>
        <source>从接收卡回读低灰校正系数</source>
        <translation>Read back low-grey calibration coefficients from receiving cards</translation>
    </message>
    <message>
        <source>校正设置</source>
        <translation>Calibration settings</translation>
    </message>
    <message>
        <source>模块大小</source>
        <translation>Module size</translation>
    </message>
    <message>
        <source>选中系数修改</source>
        <translation>Change selected coefficients</translation>
    </message>
    <message>
        <source>保存和回读</source>
        <translation>Save and read back</translation>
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
        <source>系数</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>微调</source>
        <translation>Fine-tune</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>回读</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>重置为 1.00</source>
        <translation>Reset to 1.00</translation>
    </message>
    <message>
        <source>重置为 0.85</source>
        <translation>Reset to 0.85</translation>
    </message>
    <message>
        <source>重置为 0.80</source>
        <translation>Reset to 0.80</translation>
    </message>
    <message>
        <source>重置为 0.75</source>
        <translation>Reset to 0.75</translation>
    </message>
    <message>
        <source>重置为 0.70</source>
        <translation>Reset to 0.70</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>校正状态不一致</source>
        <translation>Calibration states differ</translation>
    </message>
    <message>
        <source>修改设置</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>全部卡</source>
        <translation>All cards</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen info</translation>
    </message>
    <message>
        <source>色域调整...</source>
        <translation>Gamut adjustment...</translation>
    </message>
    <message>
        <source>显示模块</source>
        <translation>Show modules</translation>
    </message>
    <message>
        <source>请先关闭画面调整。</source>
        <translation>Turn off picture adjustment first.</translation>
    </message>
    <message>
        <source>输出口 %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>第%1张接收卡</source>
        <translation>Receiving card %1</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>是否需要重置全部的校正系数？</source>
        <translation>Reset all calibration coefficients?</translation>
    </message>
    <message>
        <source>没有探测到接收卡。</source>
        <translation>No receiving card was detected.</translation>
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
        <source>当前校正系数来源于模组，请修改校正设置。</source>
        <translation>The calibration coefficients come from the modules. Change the calibration setting.</translation>
    </message>
    <message>
        <source>接收卡启用了亮度校正，是否进入亮度校正？</source>
        <translation>The receiving cards have brightness calibration on. Switch to brightness calibration?</translation>
    </message>
    <message>
        <source>接收卡启用了色度校正，是否进入色度校正？</source>
        <translation>The receiving cards have chroma calibration on. Switch to chroma calibration?</translation>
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
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>输出口%1未连接接收卡，无法保存。</source>
        <translation>Output port %1 has no receiving card; nothing can be saved.</translation>
    </message>
    <message>
        <source>没有与所选接收卡对应的箱体，未保存任何校正系数。</source>
        <translation>No cabinet matches the chosen receiving cards; no calibration coefficients were saved.</translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>输出口%1未连接接收卡，无法回读。</source>
        <translation>Output port %1 has no receiving card; nothing can be read back.</translation>
    </message>
    <message>
        <source>回读中...</source>
        <translation>Reading back...</translation>
    </message>
    <message>
        <source>回读失败, 没有连接接收卡。</source>
        <translation>Read-back failed: no receiving card connected.</translation>
    </message>
    <message>
        <source>回读失败，接收卡带载过大。</source>
        <translation>Read-back failed: the receiving card load is too large.</translation>
    </message>
    <message>
        <source>回读成功。</source>
        <translation>Read-back done.</translation>
    </message>
    <message>
        <source>回读失败！</source>
        <translation>Read-back failed!</translation>
    </message>
    <message>
        <source>
输出口: %1, 接收卡: %2</source>
        <translation>
Output port: %1, receiving card: %2</translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation>Read-back failed.</translation>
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
        <source>未能读取主控%1的全部信息，请重新探测。</source>
        <translation>Not all the information of sender %1 could be read; detect again.</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
    <message>
        <source>获取屏幕信息失败（错误码0x%1）。</source>
        <translation>Getting the screen info failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>主控%1的接收卡没有全部探测到，校正系数没有保存。</source>
        <translation>Not all receiving cards of sender %1 were detected; the calibration coefficients were not saved.</translation>
    </message>
    <message>
        <source>主控%1不在线，校正系数没有保存。</source>
        <translation>Sender %1 is offline; the calibration coefficients were not saved.</translation>
    </message>
    <message>
        <source>主控%1的校正系数保存失败（错误码0x%2）。</source>
        <translation>Saving the calibration coefficients to sender %1 failed (error code 0x%2).</translation>
    </message>
</context>
<context>
    <name>CCalibrationToolBarDlg</name>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入（Command+I）</source>
        <translation>Import (Command+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出（Command+E）</source>
        <translation>Export (Command+E)</translation>
    </message>
    <message>
        <source>按接收卡编辑</source>
        <translation>Edit by receiving card</translation>
    </message>
    <message>
        <source>逐点编辑</source>
        <translation>Edit by point</translation>
    </message>
    <message>
        <source>区域选择</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>区域复制</source>
        <translation>Copy area</translation>
    </message>
    <message>
        <source>复制（Command+C）</source>
        <translation>Copy (Command+C)</translation>
    </message>
    <message>
        <source>粘贴到区域</source>
        <translation>Paste to area</translation>
    </message>
    <message>
        <source>粘贴到（Command+V）...</source>
        <translation>Paste to (Command+V)...</translation>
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
        <source>更新校正数据</source>
        <translation>Update calibration data</translation>
    </message>
    <message>
        <source>正常操作</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>视图移动</source>
        <translation>Move view</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>色度</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>缩放（Command+鼠标滚轮）</source>
        <translation>Zoom (Command+mouse wheel)</translation>
    </message>
    <message>
        <source>接收卡启用了色度校正，切换后校正状态不一致。</source>
        <translation>The receiving cards have chroma calibration on; after the switch the calibration states differ.</translation>
    </message>
    <message>
        <source>接收卡启用了亮度校正，切换后校正状态不一致。</source>
        <translation>The receiving cards have brightness calibration on; after the switch the calibration states differ.</translation>
    </message>
    <message>
        <source>屏幕显示未开启，请开启（校正设置中启用电脑模拟校正或手动打开“显示屏幕”）。</source>
        <translation>The screen display is off. Turn it on (choose computer-simulated calibration in the calibration settings, or turn on “Show screen”).</translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation> (demo)</translation>
    </message>
</context>
<context>
    <name>CCalibrationTreeView</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>添加主控组</source>
        <translation>Add sender group</translation>
    </message>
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
        <source>不能将主控全部删除。</source>
        <translation>Not all senders can be deleted.</translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation>Delete the selected sender group (its senders are kept)?</translation>
    </message>
    <message>
        <source>主控%1存在备份关系，请取消备份后再删除。</source>
        <translation>A backup is set up for sender %1. Remove the backup before deleting.</translation>
    </message>
    <message>
        <source>主控组%1</source>
        <translation>Sender group %1</translation>
    </message>
</context>
<context>
    <name>CColorGamutAdjustDlg</name>
    <message>
        <source>色度计测量...</source>
        <translation>Colorimeter measurement...</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>应用到校正系数</source>
        <translation>Apply to calibration coefficients</translation>
    </message>
    <message>
        <source>实际色域三角形超出原始色域三角形，无法计算调整系数。</source>
        <translation>The actual gamut triangle lies outside the original gamut triangle; the adjustment coefficients cannot be computed.</translation>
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
        <source>色域调整</source>
        <translation>Gamut adjustment</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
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
        <translation>Original</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>实际色域</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>同原始色</source>
        <translation>As original</translation>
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
        <source>色域调整将应用于全部校正系数且无法撤回，是否继续？</source>
        <translation>The gamut adjustment is applied to all calibration coefficients and cannot be undone. Continue?</translation>
    </message>
    <message>
        <source>导出系数</source>
        <translation>Export coefficients</translation>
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
        <source>设置中...</source>
        <translation>Applying settings...</translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
</context>
<context>
    <name>CImportExportManage</name>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>请选择正确的文件格式。</source>
        <translation>Choose a file of the right format.</translation>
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
        <source>导入文件校正系数宽高与接收卡宽高不一致，不能导入。</source>
        <translation>The width and height of the file&apos;s coefficients differ from the receiving card&apos;s; the file cannot be imported.</translation>
    </message>
    <message>
        <source>导入文件校正系数宽高与模块宽高不一致，不能导入。</source>
        <translation>The width and height of the file&apos;s coefficients differ from the module&apos;s; the file cannot be imported.</translation>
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
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>没有探测到选择的主控。</source>
        <translation>The selected sender was not detected.</translation>
    </message>
    <message>
        <source>没有探测到接收卡，不能导入。</source>
        <translation>No receiving card detected; nothing can be imported.</translation>
    </message>
    <message>
        <source>存在同名文件夹%1 是否覆盖</source>
        <translation>A folder named %1 exists. Overwrite it?</translation>
    </message>
    <message>
        <source>没有找到可用的校正系数文件。</source>
        <translation>No usable calibration coefficient file found.</translation>
    </message>
    <message>
        <source>校正系数文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。</source>
        <translation>The calibration coefficients file &quot;%1&quot; is read-only and was not exported. Export to another file, or make the file writable first.</translation>
    </message>
    <message>
        <source>接收卡%1导入失败，其余接收卡导入成功。</source>
        <translation>Import failed for receiving cards %1; the other receiving cards were imported.</translation>
    </message>
</context>
<context>
    <name>CModuleDataCalibration</name>
    <message>
        <source>%1(输出口%2)</source>
        <translation>%1 (output port %2)</translation>
    </message>
</context>
<context>
    <name>CProcessorLayoutViewDlg</name>
    <message>
        <source>滑动（Shift+鼠标滚轮）</source>
        <translation>Scroll (Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation>Scroll (mouse wheel)</translation>
    </message>
</context>
<context>
    <name>CRegionSelectDlg</name>
    <message>
        <source>屏幕大小: %1 x %2</source>
        <translation>Screen size: %1 x %2</translation>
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
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>分块设置</source>
        <translation>Block settings</translation>
    </message>
    <message>
        <source>区域信息</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>起点位置</source>
        <translation>Start point</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>常规校正系数...</source>
        <translation>Standard calibration coefficients...</translation>
    </message>
    <message>
        <source>Radiant校正系数...</source>
        <translation>Radiant calibration coefficients...</translation>
    </message>
    <message>
        <source>颜色空间校正系数...</source>
        <translation>Colour space calibration coefficients...</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入到指定位置</source>
        <translation>Import to a position</translation>
    </message>
    <message>
        <source>按箱体导入</source>
        <translation>Import by cabinet</translation>
    </message>
    <message>
        <source>分块导入...</source>
        <translation>Import by block...</translation>
    </message>
    <message>
        <source>全部导出...</source>
        <translation>Export all...</translation>
    </message>
    <message>
        <source>导出区域...</source>
        <translation>Export area...</translation>
    </message>
    <message>
        <source>按箱体导出</source>
        <translation>Export by cabinet</translation>
    </message>
    <message>
        <source>分块导出...</source>
        <translation>Export by block...</translation>
    </message>
</context>
</TS>
