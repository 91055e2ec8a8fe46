<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CCustomCalendar</name>
    <message>
        <source>周日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sat</translation>
    </message>
</context>
<context>
    <name>CMailReceiverListView</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>邮箱地址</source>
        <translation>Mail address</translation>
    </message>
</context>
<context>
    <name>CMailReceiverSetDlg</name>
    <message>
        <source>增加收件人</source>
        <translation>Add recipient</translation>
    </message>
    <message>
        <source>修改收件人</source>
        <translation>Edit recipient</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>邮箱地址</source>
        <translation>Mail address</translation>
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
        <source>邮箱地址不合法，请重新输入。</source>
        <translation>The mail address is not valid; enter it again.</translation>
    </message>
    <message>
        <source>已存在重复的邮箱地址。</source>
        <translation>This mail address is already in the list.</translation>
    </message>
    <message>
        <source>名称不能包含“,”或“;”，请重新输入。</source>
        <translation>The name cannot contain “,” or “;”; enter it again.</translation>
    </message>
</context>
<context>
    <name>CMailSenderSetDlg</name>
    <message>
        <source>发送方邮件设置</source>
        <translation>Sender mail settings</translation>
    </message>
    <message>
        <source>邮箱地址</source>
        <translation>Mail address</translation>
    </message>
    <message>
        <source>邮箱密码</source>
        <translation>Mail password</translation>
    </message>
    <message>
        <source>SMTP服务器</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>SSL加密</source>
        <translation>SSL encryption</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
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
        <source>邮箱地址输入不合法。
</source>
        <translation>The mail address is not valid.
</translation>
    </message>
    <message>
        <source>邮箱SSL端口号不合法。
</source>
        <translation>The SSL port number is not valid.
</translation>
    </message>
    <message>
        <source>请重新输入。</source>
        <translation>Enter it again.</translation>
    </message>
</context>
<context>
    <name>CModuleDataMonitoring</name>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
</context>
<context>
    <name>CMonitorSettingDlg</name>
    <message>
        <source>通用设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>主控设置</source>
        <translation>Senders</translation>
    </message>
    <message>
        <source>接收设置</source>
        <translation>Receiving cards</translation>
    </message>
    <message>
        <source>邮件设置</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>视频信号监控</source>
        <translation>Video signal monitoring</translation>
    </message>
    <message>
        <source>视频信号不匹配时报警</source>
        <translation>Alarm when the video signal does not match</translation>
    </message>
    <message>
        <source>屏幕冻结监控</source>
        <translation>Frozen screen monitoring</translation>
    </message>
    <message>
        <source>屏幕冻结时报警</source>
        <translation>Alarm when the screen freezes</translation>
    </message>
    <message>
        <source>屏幕黑屏监控</source>
        <translation>Black screen monitoring</translation>
    </message>
    <message>
        <source>屏幕黑屏时报警</source>
        <translation>Alarm when the screen goes black</translation>
    </message>
    <message>
        <source>屏幕亮度为0监控</source>
        <translation>Zero brightness monitoring</translation>
    </message>
    <message>
        <source>屏幕亮度为0时报警</source>
        <translation>Alarm when the screen brightness is 0</translation>
    </message>
    <message>
        <source>温度监控</source>
        <translation>Temperature monitoring</translation>
    </message>
    <message>
        <source>温度超过</source>
        <translation>Temperature above</translation>
    </message>
    <message>
        <source>湿度监控</source>
        <translation>Humidity monitoring</translation>
    </message>
    <message>
        <source>湿度超过</source>
        <translation>Humidity above</translation>
    </message>
    <message>
        <source>网线误码监控</source>
        <translation>Cable error monitoring</translation>
    </message>
    <message>
        <source>网线误码报警</source>
        <translation>Alarm on cable errors</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Fan monitoring</translation>
    </message>
    <message>
        <source>风扇状态可查看</source>
        <translation>Fan state can be viewed</translation>
    </message>
    <message>
        <source>电源1监控</source>
        <translation>Power supply 1 monitoring</translation>
    </message>
    <message>
        <source>电源1异常时报警</source>
        <translation>Alarm on power supply 1 faults</translation>
    </message>
    <message>
        <source>电源2监控</source>
        <translation>Power supply 2 monitoring</translation>
    </message>
    <message>
        <source>电源2异常时报警</source>
        <translation>Alarm on power supply 2 faults</translation>
    </message>
    <message>
        <source>电源3监控</source>
        <translation>Power supply 3 monitoring</translation>
    </message>
    <message>
        <source>电源3异常时报警</source>
        <translation>Alarm on power supply 3 faults</translation>
    </message>
    <message>
        <source>电源4监控</source>
        <translation>Power supply 4 monitoring</translation>
    </message>
    <message>
        <source>电源4异常时报警</source>
        <translation>Alarm on power supply 4 faults</translation>
    </message>
    <message>
        <source>电源5监控</source>
        <translation>Power supply 5 monitoring</translation>
    </message>
    <message>
        <source>电源5异常时报警</source>
        <translation>Alarm on power supply 5 faults</translation>
    </message>
    <message>
        <source>外部电压1监控</source>
        <translation>External voltage 1 monitoring</translation>
    </message>
    <message>
        <source>外部电压1正常范围：</source>
        <translation>External voltage 1:</translation>
    </message>
    <message>
        <source>外部电压2监控</source>
        <translation>External voltage 2 monitoring</translation>
    </message>
    <message>
        <source>外部电压2正常范围：</source>
        <translation>External voltage 2:</translation>
    </message>
    <message>
        <source>外部电压3监控</source>
        <translation>External voltage 3 monitoring</translation>
    </message>
    <message>
        <source>外部电压3正常范围：</source>
        <translation>External voltage 3:</translation>
    </message>
    <message>
        <source>接收卡电压监控</source>
        <translation>Receiving card voltage monitoring</translation>
    </message>
    <message>
        <source>接收卡电压正常范围：</source>
        <translation>Receiving card voltage:</translation>
    </message>
    <message>
        <source>启用邮件报警</source>
        <translation>Enable mail alarms</translation>
    </message>
    <message>
        <source>异常恢复通知</source>
        <translation>Notify when a fault clears</translation>
    </message>
    <message>
        <source>增加...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>发送方邮件设置...</source>
        <translation>Sender mail settings...</translation>
    </message>
    <message>
        <source>发送测试邮件</source>
        <translation>Send test mail</translation>
    </message>
    <message>
        <source>监控设置</source>
        <translation>Monitoring settings</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>刷新间隔</source>
        <translation>Refresh interval</translation>
    </message>
    <message>
        <source>(10秒-120秒)</source>
        <translation>(10 s-120 s)</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Power supply monitoring</translation>
    </message>
    <message>
        <source>电压监控</source>
        <translation>Voltage monitoring</translation>
    </message>
    <message>
        <source>连续出现</source>
        <translation>Send a mail after</translation>
    </message>
    <message>
        <source>次异常后发送邮件</source>
        <translation>faults in a row</translation>
    </message>
    <message>
        <source>目标邮箱</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>这是一封测试邮件。</source>
        <translation>This is a test mail.</translation>
    </message>
    <message>
        <source>邮件发送成功</source>
        <translation>Mail sent</translation>
    </message>
    <message>
        <source>正在发送测试邮件……</source>
        <translation>Sending the test mail…</translation>
    </message>
    <message>
        <source>邮件发送失败：%1</source>
        <translation>Mail sending failed: %1</translation>
    </message>
    <message>
        <source>接收地址：%1，邮件发送失败：%2</source>
        <translation>Recipients: %1. The mail could not be sent: %2</translation>
    </message>
</context>
<context>
    <name>CMonitorSidePanelDlg</name>
    <message>
        <source>检测到外部电压1不在正常范围%1-%2V时报警</source>
        <translation>Alarm when external voltage 1 is outside the normal range %1-%2V</translation>
    </message>
    <message>
        <source>检测到外部电压2不在正常范围%1-%2V时报警</source>
        <translation>Alarm when external voltage 2 is outside the normal range %1-%2V</translation>
    </message>
    <message>
        <source>检测到外部电压3不在正常范围%1-%2V时报警</source>
        <translation>Alarm when external voltage 3 is outside the normal range %1-%2V</translation>
    </message>
    <message>
        <source>检测到接收卡电压不在正常范围%1-%2V时报警</source>
        <translation>Alarm when the receiving card voltage is outside the normal range %1-%2V</translation>
    </message>
    <message>
        <source>主控</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>视频源监控</source>
        <translation>Video source monitoring</translation>
    </message>
    <message>
        <source>网线误码监控</source>
        <translation>Cable error monitoring</translation>
    </message>
    <message>
        <source>查看所有报警信息</source>
        <translation>View all alarms</translation>
    </message>
    <message>
        <source>检测到温度大于 %1 ℉ 时报警</source>
        <translation>Alarm when the temperature is above %1 ℉</translation>
    </message>
    <message>
        <source>检测到温度大于 %1 ℃ 时报警</source>
        <translation>Alarm when the temperature is above %1 ℃</translation>
    </message>
    <message>
        <source>检测到湿度大于 %1% 时报警</source>
        <translation>Alarm when the humidity is above %1%</translation>
    </message>
    <message>
        <source>烟雾监控</source>
        <translation>Smoke monitoring</translation>
    </message>
    <message>
        <source>风扇状态</source>
        <translation>Fan state</translation>
    </message>
    <message>
        <source>箱体门监控</source>
        <translation>Cabinet door monitoring</translation>
    </message>
    <message>
        <source>排线异常时报警</source>
        <translation>Alarm on ribbon cable faults</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Power supply monitoring</translation>
    </message>
    <message>
        <source>电压监控:</source>
        <translation>Voltage monitoring:</translation>
    </message>
</context>
<context>
    <name>CMonitorToolBarDlg</name>
    <message>
        <source>监控设置</source>
        <translation>Monitoring settings</translation>
    </message>
    <message>
        <source>启动监控</source>
        <translation>Start monitoring</translation>
    </message>
    <message>
        <source>停止监控</source>
        <translation>Stop monitoring</translation>
    </message>
    <message>
        <source>监控日志</source>
        <translation>Monitoring log</translation>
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
        <source>适应窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>有主控开启了光纤收发器模式，无法启动监控</source>
        <translation>A sender is in fibre transceiver mode; monitoring cannot start</translation>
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
        <source>检测到主控的输出口被禁用，将影响到监控功能，是否继续？</source>
        <translation>Output ports of a sender are disabled, which affects monitoring. Continue?</translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>工程中没有主控，没有可监控的设备。请先在“设备信息”页面探测设备。</source>
        <translation>The project has no sender, so there is nothing to monitor. Detect the devices on the &quot;Device info&quot; page first.</translation>
    </message>
    <message>
        <source>工程中没有箱体，监控只能查看主控，不能查看接收卡。请先在“布局”页面放置箱体并保存连接关系。是否仍然启动监控？</source>
        <translation>The project has no cabinet: monitoring can watch the senders only, not the receiving cards. Place the cabinets on the &quot;Layout&quot; page and save the connection first. Start monitoring anyway?</translation>
    </message>
</context>
<context>
    <name>CMonitorTreeDlg</name>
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
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>仅主输出</source>
        <translation>Main output only</translation>
    </message>
    <message>
        <source>仅备输出</source>
        <translation>Backup output only</translation>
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
        <source>主备输出选项</source>
        <translation>Main and backup output</translation>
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
    <name>CMonitoring</name>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>点击关闭此提示。</source>
        <translation>Click to close this notice.</translation>
    </message>
</context>
<context>
    <name>CQueryLogDlg</name>
    <message>
        <source>监控日志</source>
        <translation>Monitoring log</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法打开监控日志，没有程序可以打开此文件。文件位于“%1”。</source>
        <translation>The monitoring log could not be opened: no program here opens this file. The file is at "%1".</translation>
    </message>
</context>
<context>
    <name>CReceiverWidget</name>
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
    <name>CSenderWidget</name>
    <message>
        <source>主光口%1</source>
        <translation>Main fibre port %1</translation>
    </message>
    <message>
        <source>光口%1</source>
        <translation>Fibre port %1</translation>
    </message>
    <message>
        <source>备光口%1</source>
        <translation>Backup fibre port %1</translation>
    </message>
</context>
<context>
    <name>CSignalChartLabel</name>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>期望格式</source>
        <translation>Expected format</translation>
    </message>
    <message>
        <source>实际输入格式</source>
        <translation>Actual input format</translation>
    </message>
</context>
<context>
    <name>CSignalChartSelectLabel</name>
    <message>
        <source>信号</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>信号监控</source>
        <translation>Signal monitoring</translation>
    </message>
    <message>
        <source>输入格式监控</source>
        <translation>Input format monitoring</translation>
    </message>
    <message>
        <source>期望格式</source>
        <translation>Expected format</translation>
    </message>
</context>
<context>
    <name>CSignalSetDlg</name>
    <message>
        <source>格式编辑</source>
        <translation>Edit format</translation>
    </message>
    <message>
        <source>来自输入</source>
        <translation>From input</translation>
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
        <source>无信号</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
</context>
<context>
    <name>CSignalWidget</name>
    <message>
        <source>该主控暂未设置信号监控项，请点击左侧按钮设置。</source>
        <translation>No signal monitoring is set for this sender; set it with the button on the left.</translation>
    </message>
    <message>
        <source>该主控未连接，无法显示信号监控项。</source>
        <translation>This sender is not connected; its signal monitoring cannot be shown.</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Settings...</translation>
    </message>
</context>
<context>
    <name>CVideoInputSetDlg</name>
    <message>
        <source>视频信号监控设置</source>
        <translation>Video signal monitoring settings</translation>
    </message>
    <message>
        <source>应用到所有主控</source>
        <translation>Apply to all senders</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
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
