<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBalancedSetDlg</name>
    <message>
        <source>均衡设置</source>
        <translation>Equalisation settings</translation>
    </message>
    <message>
        <source>均衡值</source>
        <translation>Equalisation value</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CCustomLayerItem</name>
    <message>
        <source>窗口%1
位置:(%2,%3)
大小:(%4,%5)</source>
        <translation>Window %1
Position: (%2,%3)
Size: (%4,%5)</translation>
    </message>
    <message>
        <source>%1(已开启低延迟)</source>
        <translation>%1 (low delay on)</translation>
    </message>
</context>
<context>
    <name>CEdidDetailDlg</name>
    <message>
        <source>添加信号格式</source>
        <translation>Add signal format</translation>
    </message>
    <message>
        <source>编辑信号格式</source>
        <translation>Edit signal format</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>负(-)</source>
        <translation>Negative (-)</translation>
    </message>
    <message>
        <source>正(+)</source>
        <translation>Positive (+)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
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
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>色深</source>
        <translation>Colour depth</translation>
    </message>
    <message>
        <source>颜色格式</source>
        <translation>Colour format</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>前沿</source>
        <translation>Front porch</translation>
    </message>
    <message>
        <source>同步宽度</source>
        <translation>Sync width</translation>
    </message>
    <message>
        <source>同步极性</source>
        <translation>Sync polarity</translation>
    </message>
    <message>
        <source>后沿</source>
        <translation>Back porch</translation>
    </message>
    <message>
        <source>总像素</source>
        <translation>Total pixels</translation>
    </message>
    <message>
        <source>像素时钟</source>
        <translation>Pixel clock</translation>
    </message>
    <message>
        <source>内置信号格式不能修改，未作任何改动。</source>
        <translation>A built-in signal format cannot be changed; nothing was changed.</translation>
    </message>
    <message>
        <source>信号格式文件保存失败。</source>
        <translation>The signal format file could not be saved.</translation>
    </message>
    <message>
        <source>非法水平消隐，水平前沿、水平宽度、水平后沿三者之和不可大于4095。</source>
        <translation>Invalid horizontal blanking: the horizontal front porch, sync width and back porch together cannot exceed 4095.</translation>
    </message>
    <message>
        <source>非法垂直消隐，垂直前沿、垂直宽度、垂直后沿三者之和不可大于4095。</source>
        <translation>Invalid vertical blanking: the vertical front porch, sync width and back porch together cannot exceed 4095.</translation>
    </message>
    <message>
        <source>非法时序, 像素时钟不能超过%1MHz。</source>
        <translation>Invalid timing: the pixel clock cannot exceed %1 MHz.</translation>
    </message>
</context>
<context>
    <name>CEdidSetListDlg</name>
    <message>
        <source>设置中...</source>
        <translation>Applying settings...</translation>
    </message>
    <message>
        <source>输出信号格式</source>
        <translation>Output signal format</translation>
    </message>
    <message>
        <source>当前信号格式</source>
        <translation>Current signal format</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source> 信号格式列表</source>
        <translation> Signal format list</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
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
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>色深</source>
        <translation>Colour depth</translation>
    </message>
    <message>
        <source>颜色格式</source>
        <translation>Colour format</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>前沿</source>
        <translation>Front porch</translation>
    </message>
    <message>
        <source>同步宽度</source>
        <translation>Sync width</translation>
    </message>
    <message>
        <source>同步极性</source>
        <translation>Sync polarity</translation>
    </message>
    <message>
        <source>后沿</source>
        <translation>Back porch</translation>
    </message>
    <message>
        <source>总像素</source>
        <translation>Total pixels</translation>
    </message>
    <message>
        <source>像素时钟</source>
        <translation>Pixel clock</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>正(+)</source>
        <translation>Positive (+)</translation>
    </message>
    <message>
        <source>负(-)</source>
        <translation>Negative (-)</translation>
    </message>
    <message>
        <source>信号格式文件保存失败。</source>
        <translation>The signal format file could not be saved.</translation>
    </message>
    <message>
        <source>设置信号格式失败（0x%1）。</source>
        <translation>Setting the signal format failed (0x%1).</translation>
    </message>
    <message>
        <source>信号格式文件读取失败。%1</source>
        <translation>The signal format file could not be read. %1</translation>
    </message>
</context>
<context>
    <name>CFeedstage</name>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CFeedstageLayerView</name>
    <message>
        <source>切换信号</source>
        <translation>Switch signal</translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation>Scroll (mouse wheel)</translation>
    </message>
    <message>
        <source>滑动（shift+鼠标滚轮）</source>
        <translation>Scroll (Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>预置场景轮巡中，暂不支持图层操作，可在&quot;预置场景管理&quot;界面关闭轮巡</source>
        <translation>Preset scenes are cycling; layers cannot be changed now. Stop the cycle in &quot;Preset scene manager&quot;.</translation>
    </message>
    <message>
        <source>画布大小超出合理范围，请修改。</source>
        <translation>The canvas size is out of range. Please change it.</translation>
    </message>
    <message>
        <source>无输出窗口，请为画布添加输出窗口。</source>
        <translation>There is no output window. Please add an output window to the canvas.</translation>
    </message>
    <message>
        <source>单张板卡信号图层总面积大于10485760。</source>
        <translation>The total area of the signal layers of one card is larger than 10485760.</translation>
    </message>
    <message>
        <source>帧率和色深设置...</source>
        <translation>Frame rate and colour depth...</translation>
    </message>
    <message>
        <source>输出设置...</source>
        <translation>Output settings...</translation>
    </message>
    <message>
        <source>画布大小设置...</source>
        <translation>Canvas size...</translation>
    </message>
    <message>
        <source>画布大小设置...(关闭冻结)</source>
        <translation>Canvas size... (unfreezes)</translation>
    </message>
    <message>
        <source>背景图片设置...</source>
        <translation>Background image...</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>锁定位置</source>
        <translation>Lock position</translation>
    </message>
    <message>
        <source>设置窗口大小...</source>
        <translation>Set window size...</translation>
    </message>
    <message>
        <source>视频源总像素点数超过6553600，请调整视频源分辨率后重试。</source>
        <translation>The video sources have more than 6553600 pixels in all. Please lower their resolution and try again.</translation>
    </message>
    <message>
        <source>当前画布修改会使窗口大小修改，是否继续？</source>
        <translation>Changing the canvas changes the window sizes. Continue?</translation>
    </message>
    <message>
        <source>画布大小超出合理范围：3D开启时带载宽度和面积减半，请修改画布或关闭3D。</source>
        <translation>The canvas size is out of range: with 3D on, the load width and area are halved, so change the canvas or switch 3D off.</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
    <message>
        <source>主控%1画布大小设置失败。</source>
        <translation>Setting the canvas size of sender %1 failed.</translation>
    </message>
</context>
<context>
    <name>CFeedstageMainViewDlg</name>
    <message>
        <source>修改选中参考线位置...</source>
        <translation>Move selected guide...</translation>
    </message>
    <message>
        <source>删除选中参考线</source>
        <translation>Delete selected guide</translation>
    </message>
</context>
<context>
    <name>CFeedstageSidePanelDlg</name>
    <message>
        <source>展开侧面板</source>
        <translation>Expand side panel</translation>
    </message>
    <message>
        <source>收缩侧面板</source>
        <translation>Collapse side panel</translation>
    </message>
    <message>
        <source>信号选择</source>
        <translation>Signal selection</translation>
    </message>
    <message>
        <source>视频同步锁相</source>
        <translation>Video genlock</translation>
    </message>
    <message>
        <source>锁相源</source>
        <translation>Genlock source</translation>
    </message>
    <message>
        <source>内部VSync帧率</source>
        <translation>Internal VSync</translation>
    </message>
    <message>
        <source>淡入淡出时间</source>
        <translation>Fade time</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>渐黑时长</source>
        <translation>Fade to black</translation>
    </message>
    <message>
        <source>子画面不透明度</source>
        <translation>Sub-picture opacity</translation>
    </message>
    <message>
        <source>没有选择窗口</source>
        <translation>No window selected</translation>
    </message>
    <message>
        <source>自动锁相</source>
        <translation>Auto genlock</translation>
    </message>
    <message>
        <source>不锁相</source>
        <translation>No genlock</translation>
    </message>
    <message>
        <source>同步信号</source>
        <translation>Sync signal</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>直通输出</source>
        <translation>Pass-through output</translation>
    </message>
    <message>
        <source>直通输出开启了低延迟，请注意输出口带载。</source>
        <translation>Pass-through output turns on low delay; mind the port load.</translation>
    </message>
    <message>
        <source>发送中...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>主画面</source>
        <translation>Main picture</translation>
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
        <source>保持宽高比</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>窗口%1: %2</source>
        <translation>Window %1: %2</translation>
    </message>
    <message>
        <source>宽度不能小于64！</source>
        <translation>The width cannot be less than 64.</translation>
    </message>
    <message>
        <source>高度不能小于64！</source>
        <translation>The height cannot be less than 64.</translation>
    </message>
    <message>
        <source>设置失败，信号大小不能超过画布范围。</source>
        <translation>Setting failed: the signal cannot be larger than the canvas.</translation>
    </message>
    <message>
        <source>设置失败，子窗口%1的大小不能超过画布范围。</source>
        <translation>Setting failed: sub-window %1 cannot be larger than the canvas.</translation>
    </message>
    <message>
        <source>当前锁相源：%1</source>
        <translation>Current source: %1</translation>
    </message>
    <message>
        <source>设备不报告内部VSync帧率，显示的是工程中保存的值。</source>
        <translation>The device does not report the internal VSync rate; the value saved in the project is shown.</translation>
    </message>
</context>
<context>
    <name>CFeedstageToolBarDlg</name>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>删除（Fn+Delete）</source>
        <translation>Delete (Fn+Delete)</translation>
    </message>
    <message>
        <source>缩放（Command+鼠标滚轮）</source>
        <translation>Zoom (Command+mouse wheel)</translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation> (demo)</translation>
    </message>
    <message>
        <source>是否删除所有窗口?</source>
        <translation>Delete all windows?</translation>
    </message>
    <message>
        <source>视频源总像素点数超过6553600，请调整视频源分辨率后重试。</source>
        <translation>The video sources have more than 6553600 pixels in all. Please lower their resolution and try again.</translation>
    </message>
    <message>
        <source>显示参考线</source>
        <translation>Show guides</translation>
    </message>
    <message>
        <source>增加水平参考线</source>
        <translation>Add horizontal guide</translation>
    </message>
    <message>
        <source>增加垂直参考线</source>
        <translation>Add vertical guide</translation>
    </message>
    <message>
        <source>常用参考线布局...</source>
        <translation>Guide layouts...</translation>
    </message>
    <message>
        <source>修改选中参考线位置...</source>
        <translation>Move selected guide...</translation>
    </message>
    <message>
        <source>删除选中参考线</source>
        <translation>Delete selected guide</translation>
    </message>
    <message>
        <source>删除所有参考线</source>
        <translation>Delete all guides</translation>
    </message>
    <message>
        <source>是否删除所有参考线？</source>
        <translation>Delete all guides?</translation>
    </message>
    <message>
        <source>保存为预置</source>
        <translation>Save as preset</translation>
    </message>
    <message>
        <source>加载预置参数</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>预置场景保存</source>
        <translation>Save preset scene</translation>
    </message>
    <message>
        <source>预置场景管理(关闭同时加载预置开启)</source>
        <translation>Preset scene manager (turn off &quot;Load presets together&quot; first)</translation>
    </message>
    <message>
        <source>预置场景管理</source>
        <translation>Preset scene manager</translation>
    </message>
    <message>
        <source>增加窗口</source>
        <translation>Add window</translation>
    </message>
    <message>
        <source>删除窗口（Fn+Delete）</source>
        <translation>Delete window (Fn+Delete)</translation>
    </message>
    <message>
        <source>删除所有窗口</source>
        <translation>Delete all windows</translation>
    </message>
    <message>
        <source>设置窗口大小</source>
        <translation>Set window size</translation>
    </message>
    <message>
        <source>参考线</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>信号失效时输出选择</source>
        <translation>Output on signal loss</translation>
    </message>
    <message>
        <source>画面调整</source>
        <translation>Picture adjustment</translation>
    </message>
    <message>
        <source>预置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>输出口设置</source>
        <translation>Output port settings</translation>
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
        <source>窗口信号失效，对应窗口输出黑屏</source>
        <translation>When a window loses its signal, that window shows black</translation>
    </message>
    <message>
        <source>任意窗口信号失效，设备不输出图像</source>
        <translation>When any window loses its signal, the device outputs no picture</translation>
    </message>
    <message>
        <source>所有窗口信号失效，设备不输出图像</source>
        <translation>When all windows lose their signal, the device outputs no picture</translation>
    </message>
</context>
<context>
    <name>CFeedstageTreeWidget</name>
    <message>
        <source>视频源总像素点数超过6553600，请调整视频源分辨率后重试。</source>
        <translation>The video sources have more than 6553600 pixels in all. Please lower their resolution and try again.</translation>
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
        <source>添加主控组</source>
        <translation>Add sender group</translation>
    </message>
    <message>
        <source>所有主控参数导入...</source>
        <translation>Import all sender settings...</translation>
    </message>
    <message>
        <source>所有主控参数导出...</source>
        <translation>Export all sender settings...</translation>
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
        <source>信号同步...</source>
        <translation>Signal sync...</translation>
    </message>
    <message>
        <source>主控参数导入...</source>
        <translation>Import sender settings...</translation>
    </message>
    <message>
        <source>主控参数导出...</source>
        <translation>Export sender settings...</translation>
    </message>
    <message>
        <source>HDMI输出模式...</source>
        <translation>HDMI output mode...</translation>
    </message>
    <message>
        <source>视频源备份...</source>
        <translation>Video source backup...</translation>
    </message>
    <message>
        <source>热备份设置...</source>
        <translation>Hot backup settings...</translation>
    </message>
    <message>
        <source>裁剪...</source>
        <translation>Crop...</translation>
    </message>
    <message>
        <source>均衡设置...</source>
        <translation>Equalisation settings...</translation>
    </message>
    <message>
        <source>有限转完全</source>
        <translation>Limited to full range</translation>
    </message>
    <message>
        <source>显示网络讯息...</source>
        <translation>Show network info...</translation>
    </message>
    <message>
        <source>拼接方式...</source>
        <translation>Mosaic mode...</translation>
    </message>
    <message>
        <source>当前主控不在线。</source>
        <translation>The current sender is not online.</translation>
    </message>
    <message>
        <source>不能将主控全部删除。</source>
        <translation>Not all senders can be deleted.</translation>
    </message>
    <message>
        <source>主控%1存在备份关系，请取消备份后再删除。</source>
        <translation>A backup is set up for sender %1. Remove the backup before deleting.</translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation>Delete the selected sender group (its senders are kept)?</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>主控组%1</source>
        <translation>Sender group %1</translation>
    </message>
</context>
<context>
    <name>CHotBackupDlg</name>
    <message>
        <source>热备份设置...</source>
        <translation>Hot backup settings...</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
</context>
<context>
    <name>CHotBackupDlgUlvestra</name>
    <message>
        <source>视频源备份</source>
        <translation>Video source backup</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>主视频源</source>
        <translation>Main video source</translation>
    </message>
    <message>
        <source>备视频源</source>
        <translation>Backup video source</translation>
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
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
</context>
<context>
    <name>COtherVSyncSettingDlg</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>信号同步</source>
        <translation>Signal sync</translation>
    </message>
    <message>
        <source>同步信号选择</source>
        <translation>Sync signal selection</translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation>Input signal</translation>
    </message>
    <message>
        <source>自生成信号</source>
        <translation>Internal signal</translation>
    </message>
    <message>
        <source>详细设置</source>
        <translation>Detailed settings</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>生效信号</source>
        <translation>Active signal</translation>
    </message>
    <message>
        <source>存在低延迟信号，系统自动设置。</source>
        <translation>A low-delay signal is present; the system sets this itself.</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>生效帧率</source>
        <translation>Active frame rate</translation>
    </message>
    <message>
        <source>设置帧率</source>
        <translation>Set frame rate</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>实际锁相源：%1</source>
        <translation>Actual genlock source: %1</translation>
    </message>
</context>
<context>
    <name>COutputSetDlg</name>
    <message>
        <source>HDMI输出模式...</source>
        <translation>HDMI output mode...</translation>
    </message>
    <message>
        <source>画布尺寸已变更为%1x%2。</source>
        <translation>The canvas size was changed to %1x%2.</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>视频输出</source>
        <translation>Video output</translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>COutputSplitDlg</name>
    <message>
        <source>输出分割</source>
        <translation>Output split</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columns</translation>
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
        <source>行列乘积大于最大值32，请重新设置。</source>
        <translation>Rows times columns is larger than 32. Please set them again.</translation>
    </message>
</context>
<context>
    <name>CPresetLoad</name>
    <message>
        <source>加载预置...</source>
        <translation>Loading preset...</translation>
    </message>
</context>
<context>
    <name>CPresetPanelDlg</name>
    <message>
        <source>预置场景管理</source>
        <translation>Preset scene manager</translation>
    </message>
    <message>
        <source>加载预置</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>同时加载预置(不同主控加载自身对应序号的预置参数)</source>
        <translation>Load presets together (each sender loads its own preset of that number)</translation>
    </message>
    <message>
        <source>预置场景 %1</source>
        <translation>Preset scene %1</translation>
    </message>
    <message>
        <source>主控 %1：</source>
        <translation>Sender %1:</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>空</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>加载预置失败（错误码0x%1）。</source>
        <translation>Loading the preset failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>加载预置...</source>
        <translation>Loading preset...</translation>
    </message>
</context>
<context>
    <name>CPresetSceneManagerDlg</name>
    <message>
        <source>预置场景管理</source>
        <translation>Preset scene manager</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>场景轮巡</source>
        <translation>Scene cycle</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>轮巡间隔</source>
        <translation>Cycle interval</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>加载预置</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>轮巡</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>请先停止轮巡。</source>
        <translation>Please stop the cycle first.</translation>
    </message>
    <message>
        <source>加载成功。</source>
        <translation>Loaded.</translation>
    </message>
    <message>
        <source>是否删除预置场景%1？</source>
        <translation>Delete preset scene %1?</translation>
    </message>
    <message>
        <source>是否删除所有预置场景？</source>
        <translation>Delete all preset scenes?</translation>
    </message>
    <message>
        <source>当前主控不存在。</source>
        <translation>The current sender does not exist.</translation>
    </message>
    <message>
        <source>加载预置失败（错误码0x%1）。</source>
        <translation>Loading the preset failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>CST2110Dlg</name>
    <message>
        <source>网络讯息</source>
        <translation>Network info</translation>
    </message>
    <message>
        <source>RJ45信息</source>
        <translation>RJ45 info</translation>
    </message>
    <message>
        <source>SFP状态</source>
        <translation>SFP status</translation>
    </message>
    <message>
        <source>PTP(2059)状态</source>
        <translation>PTP (2059) status</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>网络协议</source>
        <translation>Network protocol</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>同步状态</source>
        <translation>Sync status</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>音频流</source>
        <translation>Audio stream</translation>
    </message>
    <message>
        <source>视频流</source>
        <translation>Video stream</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>已同步</source>
        <translation>Synced</translation>
    </message>
    <message>
        <source>未同步</source>
        <translation>Not synced</translation>
    </message>
    <message>
        <source>音频流、视频流</source>
        <translation>Audio stream, video stream</translation>
    </message>
    <message>
        <source>%1(正在使用)</source>
        <translation>%1 (in use)</translation>
    </message>
    <message>
        <source>网络讯息(无效)</source>
        <translation>Network info (invalid)</translation>
    </message>
    <message>
        <source>视频流 IP : %1</source>
        <translation>Video stream IP: %1</translation>
    </message>
</context>
<context>
    <name>CSceneSaveDlg</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>预置颜色亮度相关参数</source>
        <translation>Include colour and brightness settings</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>预置场景</source>
        <translation>Preset scene</translation>
    </message>
    <message>
        <source>预置场景编号已满</source>
        <translation>All preset scene numbers are in use</translation>
    </message>
    <message>
        <source>此序号已保存预置场景</source>
        <translation>A preset scene is saved under this number</translation>
    </message>
    <message>
        <source>预置场景名称不能为空。</source>
        <translation>The preset scene name cannot be empty.</translation>
    </message>
    <message>
        <source>是否覆盖预置场景？</source>
        <translation>Overwrite the preset scene?</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>预置场景%1</source>
        <translation>Preset scene %1</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>CSetTableauDlg</name>
    <message>
        <source>画面调整</source>
        <translation>Picture adjustment</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>亮度补偿</source>
        <translation>Brightness compensation</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>输入数字只能是0.25的倍数</source>
        <translation>The number must be a multiple of 0.25</translation>
    </message>
</context>
<context>
    <name>CSetWndSizeDlg</name>
    <message>
        <source>窗口%1: %2</source>
        <translation>Window %1: %2</translation>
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
        <source>保持宽高比</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>设置失败，信号大小不能超过画布范围。</source>
        <translation>Setting failed: the signal cannot be larger than the canvas.</translation>
    </message>
    <message>
        <source>设置失败，子窗口%1的大小不能超过画布范围。</source>
        <translation>Setting failed: sub-window %1 cannot be larger than the canvas.</translation>
    </message>
</context>
<context>
    <name>CSettingCutLayerView</name>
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
    <name>CSettingCutSidePanelDlg</name>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>每路输入宽高</source>
        <translation>Size of each input</translation>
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
        <source>裁剪信息</source>
        <translation>Crop area</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>宽度必须为偶数</source>
        <translation>The width must be even</translation>
    </message>
    <message>
        <source>高度必须为偶数</source>
        <translation>The height must be even</translation>
    </message>
    <message>
        <source>裁剪区域超出限制！</source>
        <translation>The crop area is out of range.</translation>
    </message>
    <message>
        <source>每路输入宽度不能小于32！</source>
        <translation>The width of each input cannot be less than 32.</translation>
    </message>
    <message>
        <source>每路输入高度不能小于32！</source>
        <translation>The height of each input cannot be less than 32.</translation>
    </message>
    <message>
        <source>裁剪宽度不能小于64！</source>
        <translation>The crop width cannot be less than 64.</translation>
    </message>
    <message>
        <source>裁剪高度不能小于64！</source>
        <translation>The crop height cannot be less than 64.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSplitLineChangePosition</name>
    <message>
        <source>重设参考线位置</source>
        <translation>Move guide</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>水平参考线%1</source>
        <translation>Horizontal guide %1</translation>
    </message>
    <message>
        <source>垂直参考线%1</source>
        <translation>Vertical guide %1</translation>
    </message>
</context>
<context>
    <name>CSplitLinePresetLayoutDlg</name>
    <message>
        <source>常用参考线布局</source>
        <translation>Guide layouts</translation>
    </message>
    <message>
        <source>窗口数量</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>行 x 列</source>
        <translation>Rows x columns</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CVSyncSettingDlg</name>
    <message>
        <source>信号同步</source>
        <translation>Signal sync</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation>Input signal</translation>
    </message>
    <message>
        <source>内部VSync</source>
        <translation>Internal VSync</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>信号选择</source>
        <translation>Signal selection</translation>
    </message>
    <message>
        <source>存在低延迟信号，系统自动设置。</source>
        <translation>A low-delay signal is present; the system sets this itself.</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>生效帧率</source>
        <translation>Active frame rate</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>当前锁相源 :</source>
        <translation>Current genlock source:</translation>
    </message>
    <message>
        <source>当前VSync帧率 :</source>
        <translation>Current VSync frame rate:</translation>
    </message>
</context>
<context>
    <name>CVideoMosaicDlg</name>
    <message>
        <source>拼接方式</source>
        <translation>Mosaic mode</translation>
    </message>
    <message>
        <source>当前主控不在线。</source>
        <translation>The current sender is not online.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>拼接样式</source>
        <translation>Mosaic layout</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Signal source</translation>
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
        <source>单信号</source>
        <translation>Single signal</translation>
    </message>
    <message>
        <source>总宽高：%1x%2</source>
        <translation>Total size: %1x%2</translation>
    </message>
    <message>
        <source>Mosaic信息保存失败</source>
        <translation>The mosaic could not be saved</translation>
    </message>
</context>
<context>
    <name>CVideoMosaicLorvenneProDlg</name>
    <message>
        <source>拼接方式</source>
        <translation>Mosaic mode</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Dual link</source>
        <translation>Dual link</translation>
    </message>
    <message>
        <source>Single link</source>
        <translation>Single link</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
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
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Bit depth</translation>
    </message>
    <message>
        <source>像素时钟</source>
        <translation>Pixel clock</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>像素时钟需要&lt;=300MHz</source>
        <translation>The pixel clock must be &lt;= 300 MHz</translation>
    </message>
    <message>
        <source>Mosaic信息和EDID保存失败</source>
        <translation>The mosaic and the EDID could not be saved</translation>
    </message>
    <message>
        <source>Mosaic信息保存失败</source>
        <translation>The mosaic could not be saved</translation>
    </message>
    <message>
        <source>EDID保存失败</source>
        <translation>The EDID could not be saved</translation>
    </message>
</context>
<context>
    <name>CVideoOutSetCanvasSetDlg</name>
    <message>
        <source>修改画布</source>
        <translation>Change canvas</translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation>Enter by hand</translation>
    </message>
    <message>
        <source>按箱体自动计算</source>
        <translation>From the cabinets</translation>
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
        <source>尺寸：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columns</translation>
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
        <source>画布：%1 x %2</source>
        <translation>Canvas: %1 x %2</translation>
    </message>
    <message>
        <source>修改失败，画布的宽不能大于%1。</source>
        <translation>Change failed: the canvas width cannot be larger than %1.</translation>
    </message>
    <message>
        <source>修改失败，画布的高不能大于%1。</source>
        <translation>Change failed: the canvas height cannot be larger than %1.</translation>
    </message>
    <message>
        <source>修改失败，画布宽高乘积不能大于%1。</source>
        <translation>Change failed: the canvas width times height cannot be larger than %1.</translation>
    </message>
</context>
<context>
    <name>CVideoOutSetDlg</name>
    <message>
        <source>输出设置</source>
        <translation>Output settings</translation>
    </message>
    <message>
        <source>修改...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>输出格式（所有输出口）</source>
        <translation>Output format (all output ports)</translation>
    </message>
    <message>
        <source>编辑...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>输出分割</source>
        <translation>Output split</translation>
    </message>
    <message>
        <source> 自定义...</source>
        <translation> Custom...</translation>
    </message>
    <message>
        <source> %1行 x %2列 </source>
        <translation> %1 rows x %2 columns </translation>
    </message>
    <message>
        <source>按分割修改画布</source>
        <translation>Fit canvas to split</translation>
    </message>
    <message>
        <source>未使用输出口</source>
        <translation>Unused output ports</translation>
    </message>
    <message>
        <source>可拖拽未使用输出口到左侧</source>
        <translation>Drag unused output ports to the left</translation>
    </message>
    <message>
        <source>选中区域起点位置</source>
        <translation>Start of selected area</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>当前信号类型</source>
        <translation>Current signal type</translation>
    </message>
    <message>
        <source>画布：%1 x %2</source>
        <translation>Canvas: %1 x %2</translation>
    </message>
    <message>
        <source>输出口%1等超出画布，请修改。</source>
        <translation>Output port %1 and others are outside the canvas. Please change them.</translation>
    </message>
    <message>
        <source>输出口%1超出画布，请修改。</source>
        <translation>Output port %1 is outside the canvas. Please change it.</translation>
    </message>
    <message>
        <source>输出口%1等超出带载，请修改。</source>
        <translation>Output port %1 and others exceed the port load. Please change them.</translation>
    </message>
    <message>
        <source>输出口%1超出带载，请修改。</source>
        <translation>Output port %1 exceeds the port load. Please change it.</translation>
    </message>
    <message>
        <source>选中的主控不在线，不能保存！</source>
        <translation>The selected sender is not online; cannot save.</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>发送中...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>是否删除所有输出口？</source>
        <translation>Delete all output ports?</translation>
    </message>
    <message>
        <source>输出格式已修改，软件将自动修改输出口大小。</source>
        <translation>The output format was changed; the output port sizes will be changed to match.</translation>
    </message>
    <message>
        <source>修改失败，画布的宽应小于%1。</source>
        <translation>Change failed: the canvas width must be less than %1.</translation>
    </message>
    <message>
        <source>修改失败，画布宽高乘积应小于%1。</source>
        <translation>Change failed: the canvas width times height must be less than %1.</translation>
    </message>
    <message>
        <source>修改失败，画布的高应小于%1。</source>
        <translation>Change failed: the canvas height must be less than %1.</translation>
    </message>
    <message>
        <source>%1行 x %2列</source>
        <translation>%1 rows x %2 columns</translation>
    </message>
    <message>
        <source>数据已修改，是否保存？</source>
        <translation>The data has changed. Save it?</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复（Ctrl+Y）</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <source>删除选中（Del）</source>
        <translation>Delete selected (Del)</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>底部对齐</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>左侧对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>右侧对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>水平排列</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>垂直排列</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>CVideoRecallPresetDlg</name>
    <message>
        <source>加载预置参数</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>不存在预置项。</source>
        <translation>There are no presets.</translation>
    </message>
    <message>
        <source>加载预置失败（错误码0x%1）。</source>
        <translation>Loading the preset failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>当前主控不在线。</source>
        <translation>The current sender is not online.</translation>
    </message>
    <message>
        <source>未能读取当前主控的预置项，请重新探测。</source>
        <translation>The presets of the current sender could not be read; detect again.</translation>
    </message>
</context>
<context>
    <name>CVideoSavePresetDlg</name>
    <message>
        <source>预置场景保存</source>
        <translation>Save preset scene</translation>
    </message>
    <message>
        <source>保存为预置</source>
        <translation>Save as preset</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>预置颜色和亮度相关参数</source>
        <translation>Include colour and brightness settings</translation>
    </message>
    <message>
        <source>此序号已保存预置场景</source>
        <translation>A preset scene is saved under this number</translation>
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
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>预置场景%1</source>
        <translation>Preset scene %1</translation>
    </message>
    <message>
        <source>预置名不能为空。</source>
        <translation>The preset name cannot be empty.</translation>
    </message>
    <message>
        <source>是否覆盖预置场景？</source>
        <translation>Overwrite the preset scene?</translation>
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
        <source>预置%1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>CWndSizeDlg</name>
    <message>
        <source>分辨率设置</source>
        <translation>Resolution</translation>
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
</context>
</TS>
