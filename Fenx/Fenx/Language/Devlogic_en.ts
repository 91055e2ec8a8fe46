<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CDataRefreshMailLog</name>
    <message>
        <source>未连接
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在误码
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度超标
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湿度超标
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排线监测存在异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>烟雾警告
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体门已打开
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源1异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源2异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源3异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源4异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源5异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压1异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压2异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压3异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡电压异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份输出口与接收卡断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主输出口与接收卡断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡%1-%2断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有接收卡断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主输出口与接收卡断开连接，接收卡%1-%2断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份输出口与接收卡断开连接，接收卡%1-%2断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡%1-%2，%3-%4断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号%1未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号%1的格式与设置不匹配
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制区域被冻结
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制区域被置黑
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制区域亮度为0
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	主控异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主输出口%1,备输出口%2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主主控%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备主控%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主输出口%1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备输出口%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,输出口%2,接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	环路备份异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	接收卡异常
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[异常通知]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[状态通知]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕已经恢复正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮件未发送：邮件服务器的证书不可信。</source>
        <translation>Mail not sent: the mail server&apos;s certificate is not trusted.</translation>
    </message>
    <message>
        <source>您的屏幕已经恢复正常。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenx屏幕监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕状态提醒</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataRefreshRcvShow</name>
    <message>
        <source>有烟雾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇1已启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇1未启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
转速%1转/分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇2已启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇2未启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体门已打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体门已关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网线正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>误码率%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源1异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源2异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源3异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源4异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源5异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源1正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源2正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源3正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源4正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源5正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压1:%1V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压2:%1V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压3:%1V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡电压:%1V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排线正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排线异常:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitorMainLogic</name>
    <message>
        <source>[状态通知]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新一轮监控启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本轮监控结束</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipDataSender</name>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度超标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湿度超标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排线异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>烟雾警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体门已打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网线存在误码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源1异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源2异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源3异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源4异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源5异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压1异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压2异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压3异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡电压异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号%1未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号%1的格式与设置不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制区域被冻结</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制区域被置黑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制区域亮度为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光口%1存在异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际连接箱体环路正常，与工程数据存在不一致现象，报警情况有可能不准确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口%1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在误码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>重置后数据将不可恢复，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先开启修缝。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1开启了%2设置，请先关闭%3设置。</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有连接接收卡!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1台主控的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高不能小于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽高乘积不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽必须是偶数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高必须是偶数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面积大于1920x1080时，宽度应为8的倍数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法时序, 像素时钟不能超过600MHz。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已使用DisplayID 1.3扩展块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB设备</source>
        <translation>USB device</translation>
    </message>
</context>
</TS>
