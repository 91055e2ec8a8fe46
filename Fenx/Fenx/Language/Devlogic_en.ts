<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CDataRefreshMailLog</name>
    <message>
        <source>未连接
</source>
        <translation>Not connected
</translation>
    </message>
    <message>
        <source>存在误码
</source>
        <translation>Bit errors
</translation>
    </message>
    <message>
        <source>温度超标
</source>
        <translation>Temperature too high
</translation>
    </message>
    <message>
        <source>湿度超标
</source>
        <translation>Humidity too high
</translation>
    </message>
    <message>
        <source>排线监测存在异常
</source>
        <translation>Ribbon cable fault
</translation>
    </message>
    <message>
        <source>烟雾警告
</source>
        <translation>Smoke warning
</translation>
    </message>
    <message>
        <source>箱体门已打开
</source>
        <translation>Cabinet door open
</translation>
    </message>
    <message>
        <source>电源1异常
</source>
        <translation>Power supply 1 fault
</translation>
    </message>
    <message>
        <source>电源2异常
</source>
        <translation>Power supply 2 fault
</translation>
    </message>
    <message>
        <source>电源3异常
</source>
        <translation>Power supply 3 fault
</translation>
    </message>
    <message>
        <source>电源4异常
</source>
        <translation>Power supply 4 fault
</translation>
    </message>
    <message>
        <source>电源5异常</source>
        <translation>Power supply 5 fault</translation>
    </message>
    <message>
        <source>外部电压1异常
</source>
        <translation>External voltage 1 fault
</translation>
    </message>
    <message>
        <source>外部电压2异常
</source>
        <translation>External voltage 2 fault
</translation>
    </message>
    <message>
        <source>外部电压3异常
</source>
        <translation>External voltage 3 fault
</translation>
    </message>
    <message>
        <source>接收卡电压异常
</source>
        <translation>Receiving card voltage fault
</translation>
    </message>
    <message>
        <source>备份输出口与接收卡断开连接</source>
        <translation>Backup output port disconnected from the receiving cards</translation>
    </message>
    <message>
        <source>主输出口与接收卡断开连接</source>
        <translation>Main output port disconnected from the receiving cards</translation>
    </message>
    <message>
        <source>接收卡%1-%2断开连接</source>
        <translation>Receiving cards %1-%2 disconnected</translation>
    </message>
    <message>
        <source>所有接收卡断开连接</source>
        <translation>All receiving cards disconnected</translation>
    </message>
    <message>
        <source>主输出口与接收卡断开连接，接收卡%1-%2断开连接</source>
        <translation>Main output port disconnected from the receiving cards, receiving cards %1-%2 disconnected</translation>
    </message>
    <message>
        <source>备份输出口与接收卡断开连接，接收卡%1-%2断开连接</source>
        <translation>Backup output port disconnected from the receiving cards, receiving cards %1-%2 disconnected</translation>
    </message>
    <message>
        <source>接收卡%1-%2，%3-%4断开连接</source>
        <translation>Receiving cards %1-%2, %3-%4 disconnected</translation>
    </message>
    <message>
        <source>主控%1</source>
        <translation>Sender %1</translation>
    </message>
    <message>
        <source>信号%1未连接</source>
        <translation>Signal %1 not connected</translation>
    </message>
    <message>
        <source>信号%1的格式与设置不匹配
</source>
        <translation>The format of signal %1 does not match the setting
</translation>
    </message>
    <message>
        <source>控制区域被冻结
</source>
        <translation>Control area frozen
</translation>
    </message>
    <message>
        <source>控制区域被置黑
</source>
        <translation>Control area blacked out
</translation>
    </message>
    <message>
        <source>控制区域亮度为0
</source>
        <translation>Control area brightness is 0
</translation>
    </message>
    <message>
        <source>	主控异常
</source>
        <translation>	Sender faults
</translation>
    </message>
    <message>
        <source>主输出口%1,备输出口%2:</source>
        <translation>Main output port %1, backup output port %2:</translation>
    </message>
    <message>
        <source>主主控%1</source>
        <translation>Main sender %1</translation>
    </message>
    <message>
        <source>备主控%1</source>
        <translation>Backup sender %1</translation>
    </message>
    <message>
        <source>输出口%1:</source>
        <translation>Output port %1:</translation>
    </message>
    <message>
        <source>主输出口%1,</source>
        <translation>Main output port %1,</translation>
    </message>
    <message>
        <source>备输出口%1:</source>
        <translation>Backup output port %1:</translation>
    </message>
    <message>
        <source>	环路备份异常
</source>
        <translation>	Loop backup faults
</translation>
    </message>
    <message>
        <source>	接收卡异常
</source>
        <translation>	Receiving card faults
</translation>
    </message>
    <message>
        <source>[异常通知]</source>
        <translation>[Fault notice]</translation>
    </message>
    <message>
        <source>[状态通知]</source>
        <translation>[Status notice]</translation>
    </message>
    <message>
        <source>屏幕已经恢复正常</source>
        <translation>The screen is back to normal</translation>
    </message>
    <message>
        <source>您的屏幕已经恢复正常。</source>
        <translation>Your screen is back to normal.</translation>
    </message>
    <message>
        <source>Fenx屏幕监控</source>
        <translation>Fenx screen monitoring</translation>
    </message>
    <message>
        <source>屏幕状态提醒</source>
        <translation>Screen status reminder</translation>
    </message>
    <message>
        <source>%1,输出口%2,接收卡%3</source>
        <translation>%1, output port %2, receiving card %3</translation>
    </message>
    <message>
        <source>无法连接到邮件服务器%1。</source>
        <translation>Could not connect to the mail server %1.</translation>
    </message>
    <message>
        <source>邮件服务器拒绝了邮件（应答%1）。</source>
        <translation>The mail server refused the mail (reply %1).</translation>
    </message>
    <message>
        <source>邮件服务器拒绝了邮件。</source>
        <translation>The mail server refused the mail.</translation>
    </message>
    <message>
        <source>邮件服务器不接受发送方的邮箱地址或密码。</source>
        <translation>The mail server did not accept the sender&apos;s mail address or password.</translation>
    </message>
    <message>
        <source>无法与邮件服务器建立加密连接。</source>
        <translation>Could not set up an encrypted connection to the mail server.</translation>
    </message>
    <message>
        <source>邮件服务器的证书不可信。</source>
        <translation>The mail server&apos;s certificate is not trusted.</translation>
    </message>
    <message>
        <source>邮件服务器没有及时应答。</source>
        <translation>The mail server did not answer in time.</translation>
    </message>
    <message>
        <source>邮件服务器断开了连接。</source>
        <translation>The mail server closed the connection.</translation>
    </message>
    <message>
        <source>邮件服务器的应答无法识别。</source>
        <translation>The mail server&apos;s reply could not be read.</translation>
    </message>
    <message>
        <source>邮件地址或名称中含有不能发送的字符。</source>
        <translation>A mail address or name holds characters that cannot be sent.</translation>
    </message>
    <message>
        <source>程序关闭，发送已中止。</source>
        <translation>The program closed; sending was stopped.</translation>
    </message>
    <message>
        <source>恢复通知邮件未能发送：%1</source>
        <translation>The recovery mail could not be sent: %1</translation>
    </message>
    <message>
        <source>报警邮件未能发送：%1</source>
        <translation>The alarm mail could not be sent: %1</translation>
    </message>
    <message>
        <source>恢复通知邮件未能发送到%1：%2</source>
        <translation>The recovery mail could not be sent to %1: %2</translation>
    </message>
    <message>
        <source>报警邮件未能发送到%1：%2</source>
        <translation>The alarm mail could not be sent to %1: %2</translation>
    </message>
</context>
<context>
    <name>CDataRefreshRcvShow</name>
    <message>
        <source>有烟雾</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>风扇1已启动</source>
        <translation>Fan 1 running</translation>
    </message>
    <message>
        <source>风扇1未启动</source>
        <translation>Fan 1 stopped</translation>
    </message>
    <message>
        <source>
转速%1转/分</source>
        <translation>
Speed %1 rpm</translation>
    </message>
    <message>
        <source>风扇2已启动</source>
        <translation>Fan 2 running</translation>
    </message>
    <message>
        <source>风扇2未启动</source>
        <translation>Fan 2 stopped</translation>
    </message>
    <message>
        <source>箱体门已打开</source>
        <translation>Cabinet door open</translation>
    </message>
    <message>
        <source>箱体门已关闭</source>
        <translation>Cabinet door closed</translation>
    </message>
    <message>
        <source>网线正常</source>
        <translation>Network cable normal</translation>
    </message>
    <message>
        <source>误码率%1</source>
        <translation>Bit error rate %1</translation>
    </message>
    <message>
        <source>电源1异常</source>
        <translation>Power supply 1 fault</translation>
    </message>
    <message>
        <source>电源2异常</source>
        <translation>Power supply 2 fault</translation>
    </message>
    <message>
        <source>电源3异常</source>
        <translation>Power supply 3 fault</translation>
    </message>
    <message>
        <source>电源4异常</source>
        <translation>Power supply 4 fault</translation>
    </message>
    <message>
        <source>电源5异常</source>
        <translation>Power supply 5 fault</translation>
    </message>
    <message>
        <source>电源1正常</source>
        <translation>Power supply 1 normal</translation>
    </message>
    <message>
        <source>电源2正常</source>
        <translation>Power supply 2 normal</translation>
    </message>
    <message>
        <source>电源3正常</source>
        <translation>Power supply 3 normal</translation>
    </message>
    <message>
        <source>电源4正常</source>
        <translation>Power supply 4 normal</translation>
    </message>
    <message>
        <source>电源5正常</source>
        <translation>Power supply 5 normal</translation>
    </message>
    <message>
        <source>外部电压1:%1V</source>
        <translation>External voltage 1: %1V</translation>
    </message>
    <message>
        <source>外部电压2:%1V</source>
        <translation>External voltage 2: %1V</translation>
    </message>
    <message>
        <source>外部电压3:%1V</source>
        <translation>External voltage 3: %1V</translation>
    </message>
    <message>
        <source>接收卡电压:%1V</source>
        <translation>Receiving card voltage: %1V</translation>
    </message>
    <message>
        <source>排线正常</source>
        <translation>Ribbon cable normal</translation>
    </message>
    <message>
        <source>排线异常:
</source>
        <translation>Ribbon cable fault:
</translation>
    </message>
</context>
<context>
    <name>CFeedstageSignalShow</name>
    <message>
        <source>子板</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>主板</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>子板1</source>
        <translation>Sub 1</translation>
    </message>
    <message>
        <source>子板2</source>
        <translation>Sub 2</translation>
    </message>
    <message>
        <source>子板%1</source>
        <translation>Sub %1</translation>
    </message>
</context>
<context>
    <name>CMonitorMainLogic</name>
    <message>
        <source>[状态通知]</source>
        <translation>[Status notice]</translation>
    </message>
    <message>
        <source>新一轮监控启动</source>
        <translation>A new round of monitoring started</translation>
    </message>
    <message>
        <source>本轮监控结束</source>
        <translation>This round of monitoring ended</translation>
    </message>
    <message>
        <source>正在停止监控，请稍等。</source>
        <translation>Stopping monitoring, please wait.</translation>
    </message>
</context>
<context>
    <name>CPageDetect</name>
    <message>
        <source>正在检测主控...</source>
        <translation>Detecting senders...</translation>
    </message>
    <message>
        <source>工程的主控（%1）不在线，工程没有换到其他设备上；要换设备，请在设备集中选择。</source>
        <translation>The project&apos;s sender (%1) is offline, and the project was not moved to another device; to move it, choose the device in the device set box.</translation>
    </message>
    <message>
        <source>工程的主控（%1）不在线，工程没有换到其他设备上。要改用在线的设备，请新建工程；要找回工程的主控，请在“IP列表管理...”中核对它的地址，或等待它重新连接。</source>
        <translation>The project&apos;s sender (%1) is offline, and the project was not moved to another device. To use the device online, create a new project; to find the project&apos;s sender, check its address in &quot;IP list management...&quot;, or wait until it reconnects.</translation>
    </message>
    <message>
        <source>工程的主控（%1）不在线，工程没有换到其他设备上。要改用在线的设备，请新建工程，或等待工程的主控重新连接。</source>
        <translation>The project&apos;s sender (%1) is offline, and the project was not moved to another device. To use the device online, create a new project, or wait until the project&apos;s sender reconnects.</translation>
    </message>
</context>
<context>
    <name>CTipDataSender</name>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>温度超标</source>
        <translation>Temperature too high</translation>
    </message>
    <message>
        <source>湿度超标</source>
        <translation>Humidity too high</translation>
    </message>
    <message>
        <source>排线异常</source>
        <translation>Ribbon cable fault</translation>
    </message>
    <message>
        <source>烟雾警告</source>
        <translation>Smoke warning</translation>
    </message>
    <message>
        <source>箱体门已打开</source>
        <translation>Cabinet door open</translation>
    </message>
    <message>
        <source>网线存在误码</source>
        <translation>Network cable bit errors</translation>
    </message>
    <message>
        <source>电源1异常</source>
        <translation>Power supply 1 fault</translation>
    </message>
    <message>
        <source>电源2异常</source>
        <translation>Power supply 2 fault</translation>
    </message>
    <message>
        <source>电源3异常</source>
        <translation>Power supply 3 fault</translation>
    </message>
    <message>
        <source>电源4异常</source>
        <translation>Power supply 4 fault</translation>
    </message>
    <message>
        <source>电源5异常</source>
        <translation>Power supply 5 fault</translation>
    </message>
    <message>
        <source>外部电压1异常</source>
        <translation>External voltage 1 fault</translation>
    </message>
    <message>
        <source>外部电压2异常</source>
        <translation>External voltage 2 fault</translation>
    </message>
    <message>
        <source>外部电压3异常</source>
        <translation>External voltage 3 fault</translation>
    </message>
    <message>
        <source>接收卡电压异常</source>
        <translation>Receiving card voltage fault</translation>
    </message>
    <message>
        <source>信号%1未连接</source>
        <translation>Signal %1 not connected</translation>
    </message>
    <message>
        <source>信号%1的格式与设置不匹配</source>
        <translation>The format of signal %1 does not match the setting</translation>
    </message>
    <message>
        <source>控制区域被冻结</source>
        <translation>Control area frozen</translation>
    </message>
    <message>
        <source>控制区域被置黑</source>
        <translation>Control area blacked out</translation>
    </message>
    <message>
        <source>控制区域亮度为0</source>
        <translation>Control area brightness is 0</translation>
    </message>
    <message>
        <source>光口%1存在异常</source>
        <translation>Fibre port %1 has a fault</translation>
    </message>
    <message>
        <source>实际连接箱体环路正常，与工程数据存在不一致现象，报警情况有可能不准确</source>
        <translation>The cabinet loop is connected normally but does not match the project data; the warnings may be inaccurate</translation>
    </message>
    <message>
        <source>输出口%1: </source>
        <translation>Output port %1: </translation>
    </message>
    <message>
        <source>存在误码</source>
        <translation>Bit errors</translation>
    </message>
    <message>
        <source>接收卡%1:%2</source>
        <translation>Receiving cards %1: %2</translation>
    </message>
    <message>
        <source>接收卡%1:未连接</source>
        <translation>Receiving cards %1: Not connected</translation>
    </message>
</context>
<context>
    <name>CVideoLayerLimit</name>
    <message>
        <source>无信号</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>同步信号</source>
        <translation>Sync signal</translation>
    </message>
    <message>
        <source>内部媒体</source>
        <translation>Internal media</translation>
    </message>
    <message>
        <source>内部VSync</source>
        <translation>Internal VSync</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>重置后数据将不可恢复，是否继续？</source>
        <translation>The data cannot be restored after a reset. Continue?</translation>
    </message>
    <message>
        <source>请先开启修缝。</source>
        <translation>Turn on seam adjustment first.</translation>
    </message>
    <message>
        <source>%1开启了%2设置，请先关闭%3设置。</source>
        <translation>%1 has the %2 setting on. Turn off the %3 setting first.</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>无信号</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>没有探测到主控！</source>
        <translation>No sender was detected!</translation>
    </message>
    <message>
        <source>没有连接接收卡!</source>
        <translation>No receiving card is connected!</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>主控没有保存工程的区域。</source>
        <translation>The sender has no area to keep a project.</translation>
    </message>
    <message>
        <source>工程文件太大，主控保存工程的区域放不下。</source>
        <translation>The project file is larger than the area the sender keeps projects in.</translation>
    </message>
    <message>
        <source>临时文件夹不可用。</source>
        <translation>The temporary folder cannot be used.</translation>
    </message>
    <message>
        <source>无法读取工程文件。</source>
        <translation>The project file cannot be read.</translation>
    </message>
    <message>
        <source>工程传输失败（错误码0x%1）。</source>
        <translation>The project transfer failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>未找到当前箱体参数匹配的芯片库，无法保存。</source>
        <translation>No chip library matches the current cabinet parameters. They cannot be saved.</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>未命名预置</source>
        <translation>Unnamed preset</translation>
    </message>
    <message>
        <source>空</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>宽不能小于%1。</source>
        <translation>The width cannot be less than %1.</translation>
    </message>
    <message>
        <source>高不能小于%1。</source>
        <translation>The height cannot be less than %1.</translation>
    </message>
    <message>
        <source>宽高乘积不能大于%1。</source>
        <translation>Width times height cannot be greater than %1.</translation>
    </message>
    <message>
        <source>宽必须是偶数！</source>
        <translation>The width must be even!</translation>
    </message>
    <message>
        <source>高必须是偶数！</source>
        <translation>The height must be even!</translation>
    </message>
    <message>
        <source>面积大于1920x1080时，宽度应为8的倍数。</source>
        <translation>When the area is larger than 1920x1080, the width must be a multiple of 8.</translation>
    </message>
    <message>
        <source>非法时序, 像素时钟不能超过600MHz。</source>
        <translation>Invalid timing: the pixel clock cannot exceed 600MHz.</translation>
    </message>
    <message>
        <source>已使用DisplayID 1.3扩展块</source>
        <translation>DisplayID 1.3 extension block used</translation>
    </message>
    <message>
        <source>USB设备</source>
        <translation>USB device</translation>
    </message>
    <message>
        <source>导入失败。1、请确认接收卡是否支持修缝；2、检查设备是否连接正常！</source>
        <translation>Import failed. 1. Make sure the receiving cards support seam adjustment; 2. Check that the device is connected properly!</translation>
    </message>
    <message>
        <source>导出失败！1、请确认接收卡是否支持修缝；2、检查设备是否连接正常！</source>
        <translation>Export failed! 1. Make sure the receiving cards support seam adjustment; 2. Check that the device is connected properly!</translation>
    </message>
    <message>
        <source>文件没有主控%1的数据！</source>
        <translation>The file has no data for sender %1!</translation>
    </message>
    <message>
        <source>主控%1的数据不匹配！</source>
        <translation>The data of sender %1 does not match!</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>继续吗？</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>当前接收卡带载过大，色度校正最大支持接收卡带载%1。</source>
        <translation>The receiving card load is too large. Chroma calibration supports a receiving card load of at most %1.</translation>
    </message>
    <message>
        <source>当前接收卡带载过大，亮度校正最大支持接收卡带载%1。</source>
        <translation>The receiving card load is too large. Brightness calibration supports a receiving card load of at most %1.</translation>
    </message>
    <message>
        <source>不需要重新设置标序。</source>
        <translation>The numbering does not need to be set again.</translation>
    </message>
    <message>
        <source>没有探测到接收卡。</source>
        <translation>No receiving card was detected.</translation>
    </message>
    <message>
        <source>标序失败。</source>
        <translation>Numbering failed.</translation>
    </message>
    <message>
        <source>没有连接接收卡。</source>
        <translation>No receiving card is connected.</translation>
    </message>
    <message>
        <source>当连接关系来自主控时，单输出口接收卡数量不能超过%1。</source>
        <translation>When the connection comes from the sender, one output port cannot have more than %1 receiving cards.</translation>
    </message>
    <message>
        <source>单输出口的箱体不能超过1024个。</source>
        <translation>One output port cannot have more than 1024 cabinets.</translation>
    </message>
    <message>
        <source>主控%1的输出口%2所接的接收卡超过一个输出口可带的%3张，未能完整读取，该输出口不显示接收卡。</source>
        <translation>Output port %2 of sender %1 has more receiving cards than the %3 one port can hold; it could not be read whole, and no receiving card is shown on it.</translation>
    </message>
    <message>
        <source>没有探测到指定的主控。</source>
        <translation>The chosen sender was not detected.</translation>
    </message>
    <message>
        <source>已开启零帧延迟。输出口(%1)宽度不能超过512，请重新设置。</source>
        <translation>Zero frame delay is on. The width of output port (%1) cannot exceed 512. Set it again.</translation>
    </message>
    <message>
        <source>当单输出口控制区域宽度超过%1时，低延迟不起效果。</source>
        <translation>Low delay has no effect when the control area of one output port is wider than %1.</translation>
    </message>
    <message>
        <source>请先设置连接关系。</source>
        <translation>Set the connection first.</translation>
    </message>
    <message>
        <source>请先添加箱体。</source>
        <translation>Add cabinets first.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>以下输出口没有连接接收卡：</source>
        <translation>No receiving card is connected to these output ports:</translation>
    </message>
    <message>
        <source>以下输出口在当前宽度下高度超限:</source>
        <translation>The height of these output ports is over the limit at the current width:</translation>
    </message>
    <message>
        <source>是否继续？</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>网络-USB(%1(%2.%3.%4.%5))</source>
        <translation>Network-USB(%1(%2.%3.%4.%5))</translation>
    </message>
    <message>
        <source>网络-USB:%1(%2.%3.%4.%5)</source>
        <translation>Network-USB: %1(%2.%3.%4.%5)</translation>
    </message>
    <message>
        <source>星型网络(%1)</source>
        <translation>Star network(%1)</translation>
    </message>
    <message>
        <source>星型网络:%1</source>
        <translation>Star network: %1</translation>
    </message>
    <message>
        <source>主控%1网口%2</source>
        <translation>[sender %1 port %2]</translation>
    </message>
    <message>
        <source>以下主控的控制区域超出画布区域：%1。</source>
        <translation>The control areas of these senders are outside the canvas: %1.</translation>
    </message>
    <message>
        <source>以下主控的接收卡数量超出%1张：%2。</source>
        <translation>These senders have more than %1 receiving cards: %2.</translation>
    </message>
    <message>
        <source>以下网口的低延迟可能不起作用（单网口控制区域的宽度超过%1）：%2。</source>
        <translation>Low delay may not work on these ports (the control area of one port is wider than %1): %2.</translation>
    </message>
    <message>
        <source>以下网口的控制面积超出带载：%1。</source>
        <translation>The control areas of these ports exceed the port load: %1.</translation>
    </message>
    <message>
        <source>以下网口的接收卡数量不正确：%1。</source>
        <translation>These ports have a wrong number of receiving cards: %1.</translation>
    </message>
    <message>
        <source>第%1台主控的输出口%2：没有连接接收卡，继续吗？</source>
        <translation>Sender %1, output port %2: no receiving card is connected. Continue?</translation>
    </message>
    <message>
        <source>第%1台主控的输出口%2：在当前宽度下高度超限！</source>
        <translation>Sender %1, output port %2: the height is over the limit at the current width!</translation>
    </message>
    <message>
        <source>主控%1：输出口%2</source>
        <translation>Sender %1: output port %2</translation>
    </message>
    <message>
        <source>第%1台主控超出画布区域，继续吗？</source>
        <translation>These senders are outside the canvas: %1. Continue?</translation>
    </message>
    <message>
        <source>带固定备份输出口的主控，连接关系最多可保存%1张接收卡（每张接收卡在备份输出口上另占一条记录），当前有%2张。连接关系未保存。</source>
        <translation>On a sender with fixed backup ports a connection can hold at most %1 receiving cards (each receiving card takes a second record on its backup port); this one has %2. The connection was not saved.</translation>
    </message>
    <message>
        <source>连接关系最多可保存%1张接收卡，当前有%2张。连接关系未保存。</source>
        <translation>A connection can hold at most %1 receiving cards; this one has %2. The connection was not saved.</translation>
    </message>
    <message>
        <source>带固定备份输出口的主控，连接关系的数据不能超过65535字节，按当前的主控和输出口最多可保存%1张接收卡（每张接收卡在备份输出口上另占一条记录），当前有%2张。连接关系未保存。</source>
        <translation>On a sender with fixed backup ports the connection data cannot pass 65,535 bytes: with these senders and output ports a connection can hold at most %1 receiving cards (each receiving card takes a second record on its backup port); this one has %2. The connection was not saved.</translation>
    </message>
    <message>
        <source>连接关系的数据不能超过65535字节，按当前的主控和输出口最多可保存%1张接收卡，当前有%2张。连接关系未保存。</source>
        <translation>The connection data cannot pass 65,535 bytes: with these senders and output ports a connection can hold at most %1 receiving cards; this one has %2. The connection was not saved.</translation>
    </message>
</context>
</TS>
