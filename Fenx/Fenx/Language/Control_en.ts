<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>C3DLUT</name>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>子板:</source>
        <translation>Sub-board:</translation>
    </message>
    <message>
        <source>信号:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>应用于当前主控的所有信号</source>
        <translation>Apply to all signals of the current sender</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>载入LUT</source>
        <translation>Load LUT</translation>
    </message>
    <message>
        <source>载入文件</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>全部信号</source>
        <translation>All signals</translation>
    </message>
    <message>
        <source>浏览文件失败。</source>
        <translation>The file could not be browsed.</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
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
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>导入cube文件</source>
        <translation>Import cube file</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>C3DWidget</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>左眼</source>
        <translation>Left eye</translation>
    </message>
    <message>
        <source>右眼</source>
        <translation>Right eye</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>画面%1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>先左眼</source>
        <translation>Left eye first</translation>
    </message>
    <message>
        <source>先右眼</source>
        <translation>Right eye first</translation>
    </message>
    <message>
        <source>右眼信号位于右半边</source>
        <translation>Right-eye signal in the right half</translation>
    </message>
    <message>
        <source>右眼信号位于下半边</source>
        <translation>Right-eye signal in the lower half</translation>
    </message>
    <message>
        <source>右眼信号位于指定位置</source>
        <translation>Right-eye signal at a given position</translation>
    </message>
    <message>
        <source>信号延迟</source>
        <translation>Signal delay</translation>
    </message>
    <message>
        <source>超过%1个输出窗口，不支持3D功能开启。</source>
        <translation>3D cannot be turned on with more than %1 output windows.</translation>
    </message>
    <message>
        <source>当前主控窗口数量为0，无法进行3D功能设置。</source>
        <translation>The current sender has no windows: 3D cannot be set.</translation>
    </message>
    <message>
        <source>超过%1个输出窗口，不支持3D功能设置。</source>
        <translation>3D cannot be set with more than %1 output windows.</translation>
    </message>
    <message>
        <source>画布的面积不能大于%1。</source>
        <translation>The canvas area cannot be larger than %1.</translation>
    </message>
    <message>
        <source>无信号</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>设备不报告3D放置方式和垂直偏移，显示的是工程中保存的值。</source>
        <translation>The device does not report where the right-eye signal is placed nor its vertical offset; the values saved in the project are shown.</translation>
    </message>
</context>
<context>
    <name>CAdvColorAdjWidget</name>
    <message>
        <source>精确颜色管理</source>
        <translation>Exact colour management</translation>
    </message>
    <message>
        <source>颜色魔方</source>
        <translation>Colour cube</translation>
    </message>
    <message>
        <source>颜色曲线</source>
        <translation>Colour curves</translation>
    </message>
    <message>
        <source>高级颜色设置</source>
        <translation>Advanced colour settings</translation>
    </message>
</context>
<context>
    <name>CAdvanceWidget</name>
    <message>
        <source>存在重复的IP地址</source>
        <translation>Duplicated IP addresses</translation>
    </message>
    <message>
        <source>探测到不同类型主控的接收卡。</source>
        <translation>Receiving cards of different sender types were detected.</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>5G输出口配置</source>
        <translation>5G output port layout</translation>
    </message>
    <message>
        <source>不拆分</source>
        <translation>No split</translation>
    </message>
    <message>
        <source>拆分5个</source>
        <translation>Split into 5</translation>
    </message>
    <message>
        <source>拆分7个</source>
        <translation>Split into 7</translation>
    </message>
    <message>
        <source>低延迟使能</source>
        <translation>Low delay</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>低亮高灰</source>
        <translation>Low brightness, high grey</translation>
    </message>
    <message>
        <source>低延迟</source>
        <translation>Low delay</translation>
    </message>
    <message>
        <source>零帧延迟</source>
        <translation>Zero-frame delay</translation>
    </message>
    <message>
        <source>Gostravin继电器开关</source>
        <translation>Gostravin relay switch</translation>
    </message>
    <message>
        <source>光纤输出</source>
        <translation>Fibre output</translation>
    </message>
    <message>
        <source>同步信号</source>
        <translation>Sync signal</translation>
    </message>
    <message>
        <source>信号异常时关闭输出</source>
        <translation>Turn off output on signal fault</translation>
    </message>
    <message>
        <source>有限转完全</source>
        <translation>Limited to full range</translation>
    </message>
    <message>
        <source>音频设置...</source>
        <translation>Audio settings...</translation>
    </message>
    <message>
        <source>EDID设置...</source>
        <translation>EDID settings...</translation>
    </message>
    <message>
        <source>网络包长...</source>
        <translation>Network packet length...</translation>
    </message>
    <message>
        <source>设置IP地址...</source>
        <translation>Set IP address...</translation>
    </message>
    <message>
        <source>VSync延迟设置...</source>
        <translation>VSync delay settings...</translation>
    </message>
    <message>
        <source>显示屏颜色和亮度...</source>
        <translation>Screen colour and brightness...</translation>
    </message>
    <message>
        <source>色彩空间设置...</source>
        <translation>Colour space settings...</translation>
    </message>
    <message>
        <source>倍频...</source>
        <translation>Frame rate multiplier...</translation>
    </message>
    <message>
        <source>虚拟像素...</source>
        <translation>Virtual pixels...</translation>
    </message>
    <message>
        <source>图像动态调整...</source>
        <translation>Dynamic picture adjustment...</translation>
    </message>
    <message>
        <source>恢复出厂设置...</source>
        <translation>Restore factory settings...</translation>
    </message>
    <message>
        <source>主控工作模式...</source>
        <translation>Sender work mode...</translation>
    </message>
    <message>
        <source>光口2工作模式...</source>
        <translation>Fibre port 2 work mode...</translation>
    </message>
    <message>
        <source>光口3、4工作模式...</source>
        <translation>Fibre ports 3 and 4 work mode...</translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>当前选择的主控不在线。</source>
        <translation>The selected sender is not online.</translation>
    </message>
    <message>
        <source>设备将恢复出厂设置，是否继续？</source>
        <translation>The device will restore factory settings. Continue?</translation>
    </message>
    <message>
        <source>恢复出厂设置成功。</source>
        <translation>Factory settings restored.</translation>
    </message>
    <message>
        <source>不存在主控。</source>
        <translation>There is no sender.</translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
        <translation>This function does not support the current sender type.</translation>
    </message>
    <message>
        <source>未发现支持视频环出的光口。</source>
        <translation>No fibre port that supports video loop-out was found.</translation>
    </message>
    <message>
        <source>恢复出厂设置失败。</source>
        <translation>Restoring factory settings failed.</translation>
    </message>
</context>
<context>
    <name>CArtNetWidget</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>端口地址</source>
        <translation>Port address</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>子网</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>数据包</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>测试模式</source>
        <translation>Test pattern</translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
        <translation>This function does not support the current sender type.</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CColorAdjWidget</name>
    <message>
        <source>颜色调节</source>
        <translation>Colour adjustment</translation>
    </message>
    <message>
        <source>按色温调节</source>
        <translation>Adjust by colour temperature</translation>
    </message>
    <message>
        <source>预置%1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>保存到预置</source>
        <translation>Save to preset</translation>
    </message>
</context>
<context>
    <name>CColorAndBrightDlg</name>
    <message>
        <source>显示屏颜色和亮度</source>
        <translation>Screen colour and brightness</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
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
        <source>保存</source>
        <translation>Save</translation>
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
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>亮度不能小于0</source>
        <translation>The brightness cannot be less than 0</translation>
    </message>
    <message>
        <source>亮度不能大于9999</source>
        <translation>The brightness cannot be more than 9999</translation>
    </message>
    <message>
        <source>x值需大于0，且小于等于1</source>
        <translation>x must be more than 0 and at most 1</translation>
    </message>
    <message>
        <source>y值需大于0，且小于等于1</source>
        <translation>y must be more than 0 and at most 1</translation>
    </message>
    <message>
        <source>x+y值需大于0，且小于等于1</source>
        <translation>x+y must be more than 0 and at most 1</translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>导入显示屏颜色与亮度系数</source>
        <translation>Import screen colour and brightness coefficients</translation>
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
        <source>导出显示屏颜色与亮度系数</source>
        <translation>Export screen colour and brightness coefficients</translation>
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
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
</context>
<context>
    <name>CColorCube</name>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>柠青</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>绿松</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>钴蓝</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>绯红</source>
        <translation>Crimson</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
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
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>子板:</source>
        <translation>Sub-board:</translation>
    </message>
    <message>
        <source>信号:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>应用于当前主控的所有信号</source>
        <translation>Apply to all signals of the current sender</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存到当前主控</source>
        <translation>Save to the current sender</translation>
    </message>
    <message>
        <source>保存到所有主控的所有信号</source>
        <translation>Save to all signals of all senders</translation>
    </message>
    <message>
        <source>全部信号</source>
        <translation>All signals</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>导出颜色魔方</source>
        <translation>Export colour cube</translation>
    </message>
    <message>
        <source>导入颜色魔方文件</source>
        <translation>Import colour cube file</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
</context>
<context>
    <name>CColorCubeFile</name>
    <message>
        <source>该文件不是颜色魔方文件。</source>
        <translation>The file is not a colour cube file.</translation>
    </message>
    <message>
        <source>无法读取该文件。</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>CColorCurve</name>
    <message>
        <source>链接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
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
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>子板:</source>
        <translation>Sub-board:</translation>
    </message>
    <message>
        <source>信号:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>应用于当前主控的所有信号</source>
        <translation>Apply to all signals of the current sender</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>全部信号</source>
        <translation>All signals</translation>
    </message>
    <message>
        <source>取消链接</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>导出颜色曲线</source>
        <translation>Export colour curves</translation>
    </message>
    <message>
        <source>导入颜色曲线文件</source>
        <translation>Import colour curve file</translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CColorCurveFile</name>
    <message>
        <source>该文件不是颜色曲线文件。</source>
        <translation>The file is not a colour curve file.</translation>
    </message>
    <message>
        <source>一条曲线的点多于%1个。</source>
        <translation>A curve has more than %1 points.</translation>
    </message>
    <message>
        <source>无法读取该文件。</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>CColorSpaceDlg</name>
    <message>
        <source>色彩空间设置</source>
        <translation>Colour space settings</translation>
    </message>
    <message>
        <source>保持不变</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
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
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>不是所有LED显示屏都能达到选中色域。</source>
        <translation>Not every LED screen can reach the selected gamut.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不能切换颜色空间，因为显示屏颜色和亮度信息未知。</source>
        <translation>The colour space cannot be changed: the screen colour and brightness are unknown.</translation>
    </message>
    <message>
        <source>参数不合法，X值需要大于0且小于1。</source>
        <translation>Invalid value: X must be more than 0 and less than 1.</translation>
    </message>
    <message>
        <source>参数不合法，Y值需要大于0且小于1。</source>
        <translation>Invalid value: Y must be more than 0 and less than 1.</translation>
    </message>
    <message>
        <source>参数不合法，X+Y值需要大于0且小于1。</source>
        <translation>Invalid value: X+Y must be more than 0 and less than 1.</translation>
    </message>
    <message>
        <source>导入色彩空间系数</source>
        <translation>Import colour space coefficients</translation>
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
        <source>导出色彩空间系数</source>
        <translation>Export colour space coefficients</translation>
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
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
</context>
<context>
    <name>CControl</name>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CControlToolBar</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>高级颜色设置</source>
        <translation>Advanced colour settings</translation>
    </message>
    <message>
        <source>场景融合</source>
        <translation>Scene blend</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation> (demo)</translation>
    </message>
</context>
<context>
    <name>CControlTreeView</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>开启3D</source>
        <translation>Turn on 3D</translation>
    </message>
    <message>
        <source>整屏快速恢复出厂设置...</source>
        <translation>Quick restore factory settings of the whole screen...</translation>
    </message>
    <message>
        <source>设置IP地址</source>
        <translation>Set IP address</translation>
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
        <source>主控参数导入...</source>
        <translation>Import sender settings...</translation>
    </message>
    <message>
        <source>主控参数导出...</source>
        <translation>Export sender settings...</translation>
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
        <source>不能将主控全部删除。</source>
        <translation>Not all senders can be deleted.</translation>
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
        <source>探测中...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>没有探测到接收卡，是否继续？</source>
        <translation>No receiving card was detected. Continue?</translation>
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
    <name>CCustomBrightDlg</name>
    <message>
        <source>自定义亮度</source>
        <translation>Custom brightness</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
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
<context>
    <name>CExactColorWidget</name>
    <message>
        <source>注意：显示屏校正后的白色亮度大于校正前，请检查测量数据。</source>
        <translation>Note: the screen&apos;s white brightness after calibration is higher than before; check the measured data.</translation>
    </message>
    <message>
        <source>精确颜色管理</source>
        <translation>Exact colour management</translation>
    </message>
    <message>
        <source>校正前</source>
        <translation>Before calibration</translation>
    </message>
    <message>
        <source>校正后</source>
        <translation>After calibration</translation>
    </message>
    <message>
        <source>输出色彩空间</source>
        <translation>Output colour space</translation>
    </message>
    <message>
        <source>校正前屏幕颜色和亮度</source>
        <translation>Screen colour and brightness before calibration</translation>
    </message>
    <message>
        <source>色彩空间</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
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
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>色度计测量...</source>
        <translation>Colorimeter measurement...</translation>
    </message>
    <message>
        <source>(接收卡颜色调整不生效)</source>
        <translation>(receiving card colour adjustment has no effect)</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>保持不变</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>选择标准</source>
        <translation>Select standard</translation>
    </message>
    <message>
        <source>注意：显示HDR视频时不依赖上述设定，主控自动选择输出色域。</source>
        <translation>Note: HDR video does not use these settings; the sender picks the output gamut itself.</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>快速选择</source>
        <translation>Quick select</translation>
    </message>
    <message>
        <source>校正后屏幕颜色和亮度</source>
        <translation>Screen colour and brightness after calibration</translation>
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
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CFeedstageWidget</name>
    <message>
        <source>视频源</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>EDID设置...</source>
        <translation>EDID settings...</translation>
    </message>
    <message>
        <source>当前选择的主控不在线。</source>
        <translation>The selected sender is not online.</translation>
    </message>
</context>
<context>
    <name>CFiberWorkModeDlg</name>
    <message>
        <source>光口2工作模式</source>
        <translation>Fibre port 2 work mode</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>Copy mode</translation>
    </message>
    <message>
        <source>备份模式</source>
        <translation>Backup mode</translation>
    </message>
    <message>
        <source>环出模式</source>
        <translation>Loop-out mode</translation>
    </message>
    <message>
        <source>视频源1</source>
        <translation>Video source 1</translation>
    </message>
    <message>
        <source>视频源2</source>
        <translation>Video source 2</translation>
    </message>
    <message>
        <source>最多支持1个4Kx1K@60Hz或2个2Kx1K@60Hz的视频源</source>
        <translation>At most one 4Kx1K@60Hz or two 2Kx1K@60Hz video sources</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CFiberWorkModeLorvenneProDlg</name>
    <message>
        <source>光口3、4工作模式</source>
        <translation>Fibre ports 3 and 4 work mode</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>Copy mode</translation>
    </message>
    <message>
        <source>备份模式</source>
        <translation>Backup mode</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CFrameRemmaping</name>
    <message>
        <source>场景融合</source>
        <translation>Scene blend</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>倍频</source>
        <translation>Frame rate multiplier</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>警告：场景融合用于生成强闪内容，可能导致不适</source>
        <translation>Warning: scene blend makes strongly flashing content and may cause discomfort</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>偏移/颜色</source>
        <translation>Offset/colour</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>启用场景融合(倍频自动关闭)</source>
        <translation>Turn on scene blend (the frame rate multiplier turns off)</translation>
    </message>
</context>
<context>
    <name>CFreezeBlackWidget</name>
    <message>
        <source>冻结&amp;黑屏</source>
        <translation>Freeze &amp; black screen</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>低延迟</source>
        <translation>Low delay</translation>
    </message>
    <message>
        <source>有限转完全</source>
        <translation>Limited to full range</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CHDRWidget</name>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>强制为HDR10(Rec.2020)</source>
        <translation>Force HDR10 (Rec.2020)</translation>
    </message>
    <message>
        <source>强制为HLG(Rec.2020)</source>
        <translation>Force HLG (Rec.2020)</translation>
    </message>
    <message>
        <source>转换到DCI-P3</source>
        <translation>Convert to DCI-P3</translation>
    </message>
    <message>
        <source>转换到Rec.709</source>
        <translation>Convert to Rec.709</translation>
    </message>
    <message>
        <source>转换到显示屏颜色</source>
        <translation>Convert to screen colour</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>视频颜色转换</source>
        <translation>Video colour conversion</translation>
    </message>
    <message>
        <source>显示HDR时，需启用精确颜色管理功能。</source>
        <translation>HDR needs exact colour management turned on.</translation>
    </message>
    <message>
        <source>请确保显示屏校正前后的颜色和亮度正确（精确颜色管理界面查看）。</source>
        <translation>Make sure the screen colour and brightness before and after calibration are right (see exact colour management).</translation>
    </message>
    <message>
        <source>HDR动态校正</source>
        <translation>HDR dynamic calibration</translation>
    </message>
</context>
<context>
    <name>CInputAudioDlg</name>
    <message>
        <source>音频设置</source>
        <translation>Audio settings</translation>
    </message>
    <message>
        <source>输入音频</source>
        <translation>Input audio</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Auto select</translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation>Audio input</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
</context>
<context>
    <name>CLightAdjWidget</name>
    <message>
        <source>亮度调节</source>
        <translation>Brightness adjustment</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>输出口亮度调节...</source>
        <translation>Output port brightness adjustment...</translation>
    </message>
    <message>
        <source>将%1转换为%2%</source>
        <translation>Convert %1 to %2%</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
    <message>
        <source>主控%1没有应答，亮度发送失败。</source>
        <translation>Sender %1 did not answer; sending the brightness failed.</translation>
    </message>
    <message>
        <source>主控%1亮度发送失败（错误码0x%2）。</source>
        <translation>Sending the brightness to sender %1 failed (error code 0x%2).</translation>
    </message>
</context>
<context>
    <name>COperationModeDlg</name>
    <message>
        <source>主控工作模式</source>
        <translation>Sender work mode</translation>
    </message>
    <message>
        <source>视频处理器模式</source>
        <translation>Video processor mode</translation>
    </message>
    <message>
        <source>ByPass模式</source>
        <translation>ByPass mode</translation>
    </message>
    <message>
        <source>光纤收发器模式</source>
        <translation>Fibre transceiver mode</translation>
    </message>
    <message>
        <source>Bypass模式开启后，部分功能不可用</source>
        <translation>Some functions are not available in Bypass mode</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CPartRestoreFactoryDlg</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>保留IP地址</source>
        <translation>Keep IP address</translation>
    </message>
    <message>
        <source>保留网口控制区域和连接关系</source>
        <translation>Keep port control areas and connections</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复出厂设置...</source>
        <translation>Restore factory settings...</translation>
    </message>
    <message>
        <source>恢复出厂设置成功。</source>
        <translation>Factory settings restored.</translation>
    </message>
    <message>
        <source>不存在主控。</source>
        <translation>There is no sender.</translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
        <translation>This function does not support the current sender type.</translation>
    </message>
    <message>
        <source>恢复出厂设置失败。</source>
        <translation>Restoring factory settings failed.</translation>
    </message>
</context>
<context>
    <name>CPeakBrightnessDlg</name>
    <message>
        <source>图像动态调整</source>
        <translation>Dynamic picture adjustment</translation>
    </message>
    <message>
        <source>动态峰值</source>
        <translation>Dynamic peak</translation>
    </message>
    <message>
        <source>动态对比度</source>
        <translation>Dynamic contrast</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CPicAdjustWidget</name>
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
        <source>画面调整</source>
        <translation>Picture adjustment</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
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
    <name>CPortBrightenessAdjDlg</name>
    <message>
        <source>输出口亮度调节</source>
        <translation>Output port brightness adjustment</translation>
    </message>
    <message>
        <source>启用输出口亮度调节</source>
        <translation>Enable output port brightness adjustment</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Set...</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>主控:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <source>重命名...</source>
        <translation>Rename...</translation>
    </message>
</context>
<context>
    <name>CQuickRestoreFactoryDlg</name>
    <message>
        <source>整屏快速恢复出厂设置</source>
        <translation>Quick restore factory settings of the whole screen</translation>
    </message>
    <message>
        <source>主控</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>所有主控恢复出厂设置</source>
        <translation>Restore factory settings of all senders</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>重置所有缝隙数据(高级修缝)</source>
        <translation>Reset all seam data (advanced seam adjustment)</translation>
    </message>
    <message>
        <source>重置箱体边缘缝数据(高级修缝)</source>
        <translation>Reset cabinet edge seam data (advanced seam adjustment)</translation>
    </message>
    <message>
        <source>重置调整数据并关闭调整(颜色调整)</source>
        <translation>Reset adjustment data and turn adjustment off (colour adjustment)</translation>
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
        <source>设置中...</source>
        <translation>Applying settings...</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>设备将进行快速恢复出厂设置（包括主控IP重置），是否继续？</source>
        <translation>The device will quickly restore factory settings (the sender IP is reset too). Continue?</translation>
    </message>
    <message>
        <source>设备将进行快速恢复出厂设置，是否继续？</source>
        <translation>The device will quickly restore factory settings. Continue?</translation>
    </message>
    <message>
        <source>高级修缝系数重置失败。</source>
        <translation>Resetting the advanced seam adjustment coefficients failed.</translation>
    </message>
    <message>
        <source>颜色亮度调整重置失败。</source>
        <translation>Resetting the colour and brightness adjustment failed.</translation>
    </message>
    <message>
        <source>所有主控恢复出厂设置失败。</source>
        <translation>Restoring factory settings of all senders failed.</translation>
    </message>
    <message>
        <source>快速恢复出厂设置成功。</source>
        <translation>Factory settings quickly restored.</translation>
    </message>
    <message>
        <source>重置高级修缝所有缝隙失败。</source>
        <translation>Resetting all seams of the advanced seam adjustment failed.</translation>
    </message>
    <message>
        <source>重置高级修缝箱体缝隙失败。</source>
        <translation>Resetting the cabinet seams of the advanced seam adjustment failed.</translation>
    </message>
    <message>
        <source>重置颜色调整失败。</source>
        <translation>Resetting the colour adjustment failed.</translation>
    </message>
    <message>
        <source>颜色调整关闭调整状态失败。</source>
        <translation>Turning off the colour adjustment failed.</translation>
    </message>
</context>
<context>
    <name>CRenameDlg</name>
    <message>
        <source>确定</source>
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
</context>
<context>
    <name>CSelectPortDlg</name>
    <message>
        <source>设置输出口</source>
        <translation>Set output ports</translation>
    </message>
    <message>
        <source>输出口%1</source>
        <translation>Output port %1</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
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
        <source>组名： %1</source>
        <translation>Group name: %1</translation>
    </message>
</context>
<context>
    <name>CSetNetPacketLenDlg</name>
    <message>
        <source>网络包长(MTU)</source>
        <translation>Network packet length (MTU)</translation>
    </message>
    <message>
        <source>标准帧(可以通过交换机)</source>
        <translation>Standard frame (passes switches)</translation>
    </message>
    <message>
        <source>长帧(输出口带载过大)</source>
        <translation>Long frame (output port load too large)</translation>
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
        <source>不支持不同类型的主控级联。</source>
        <translation>Cascading senders of different types is not supported.</translation>
    </message>
</context>
<context>
    <name>CSettingIPAddrDlg</name>
    <message>
        <source>设置IP地址</source>
        <translation>Set IP address</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Obtain IP automatically</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Default gateway</translation>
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
        <source>只有通过路由器才能自动获取IP, 是否继续设置为自动获取？</source>
        <translation>An IP can be obtained automatically only through a router. Obtain it automatically anyway?</translation>
    </message>
    <message>
        <source>请输入合法的子网掩码。</source>
        <translation>Enter a valid subnet mask.</translation>
    </message>
    <message>
        <source>输入的IP地址不合法，请输入合法的IP地址。</source>
        <translation>The IP address is not valid. Enter a valid IP address.</translation>
    </message>
    <message>
        <source>输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续?</source>
        <translation>The IP address is the same as this computer&apos;s IP address, so network detection will fail. Continue?</translation>
    </message>
    <message>
        <source>IP地址不能以0开头。</source>
        <translation>The IP address cannot start with 0.</translation>
    </message>
    <message>
        <source>主控的IP地址已被使用。</source>
        <translation>The sender&apos;s IP address is already in use.</translation>
    </message>
    <message>
        <source>设置的IP已存在。</source>
        <translation>The IP address is already set.</translation>
    </message>
    <message>
        <source>找不到主控。</source>
        <translation>The sender was not found.</translation>
    </message>
    <message>
        <source>设置IP地址失败。</source>
        <translation>Setting the IP address failed.</translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
</context>
<context>
    <name>CSliderModule</name>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CTestModelWidget</name>
    <message>
        <source>正常显示</source>
        <translation>Normal display</translation>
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
        <source>水平移动竖条</source>
        <translation>Vertical bars moving horizontally</translation>
    </message>
    <message>
        <source>垂直移动横条</source>
        <translation>Horizontal bars moving vertically</translation>
    </message>
    <message>
        <source>垂直移动左斜条</source>
        <translation>Left diagonals moving vertically</translation>
    </message>
    <message>
        <source>垂直移动右斜条</source>
        <translation>Right diagonals moving vertically</translation>
    </message>
    <message>
        <source>下移白方格</source>
        <translation>White squares moving down</translation>
    </message>
    <message>
        <source>渐变红</source>
        <translation>Red gradient</translation>
    </message>
    <message>
        <source>渐变绿</source>
        <translation>Green gradient</translation>
    </message>
    <message>
        <source>渐变蓝</source>
        <translation>Blue gradient</translation>
    </message>
    <message>
        <source>渐变白</source>
        <translation>White gradient</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>测试模式</source>
        <translation>Test pattern</translation>
    </message>
</context>
<context>
    <name>CTipWidget</name>
    <message>
        <source>低延迟生效条件</source>
        <translation>Low delay applies when</translation>
    </message>
    <message>
        <source>单窗口</source>
        <translation>Single window</translation>
    </message>
    <message>
        <source>不开启裁剪/缩放</source>
        <translation>No cropping or scaling</translation>
    </message>
    <message>
        <source>输出口控制区域的宽不超过%1</source>
        <translation>The control area of an output port is at most %1 wide</translation>
    </message>
</context>
<context>
    <name>CVSyncDelayDlg</name>
    <message>
        <source>VSync延迟设置</source>
        <translation>VSync delay settings</translation>
    </message>
    <message>
        <source>VSync延迟</source>
        <translation>VSync delay</translation>
    </message>
</context>
<context>
    <name>CVSyncMultiFreqDlg</name>
    <message>
        <source>倍频</source>
        <translation>Frame rate multiplier</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>自动倍频</source>
        <translation>Auto multiplier</translation>
    </message>
    <message>
        <source>指定倍频</source>
        <translation>Given multiplier</translation>
    </message>
    <message>
        <source>指定帧率</source>
        <translation>Given frame rate</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>启动倍频(场景融合自动关闭)。</source>
        <translation>Turn on the frame rate multiplier (scene blend turns off).</translation>
    </message>
</context>
<context>
    <name>CVirtualPixDlg</name>
    <message>
        <source>虚拟像素</source>
        <translation>Virtual pixels</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>虚拟状态</source>
        <translation>Virtual state</translation>
    </message>
    <message>
        <source>走线方式</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Up-down</translation>
    </message>
    <message>
        <source>不偏移</source>
        <translation>No offset</translation>
    </message>
    <message>
        <source>向上偏移</source>
        <translation>Offset up</translation>
    </message>
    <message>
        <source>向左偏移</source>
        <translation>Offset left</translation>
    </message>
    <message>
        <source>设备不报告虚拟像素偏移，显示的是工程中保存的值。</source>
        <translation>The device does not report the offsets of the virtual pixels; the value saved in the project is shown.</translation>
    </message>
</context>
</TS>
