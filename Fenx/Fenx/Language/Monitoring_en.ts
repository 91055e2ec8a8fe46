<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CCustomCalendar</name>
    <message>
        <source>周日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周六</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailReceiverListView</name>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱地址</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailReceiverSetDlg</name>
    <message>
        <source>增加收件人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改收件人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱地址不合法，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已存在重复的邮箱地址。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailSenderSetDlg</name>
    <message>
        <source>发送方邮件设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱地址输入不合法。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱SSL端口号不合法。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitorSettingDlg</name>
    <message>
        <source>通用设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮件设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频信号监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频信号不匹配时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕冻结监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕冻结时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕黑屏监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕黑屏时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕亮度为0监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕亮度为0时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度超过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湿度监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湿度超过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网线误码监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网线误码报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风扇状态可查看</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源1监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源1异常时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源2监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源2异常时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源3监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源3异常时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源4监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源4异常时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源5监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电源5异常时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压1监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压1正常范围：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压2监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压2正常范围：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压3监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外部电压3正常范围：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡电压监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡电压正常范围：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用邮件报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异常恢复通知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送方邮件设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送测试邮件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitorSidePanelDlg</name>
    <message>
        <source>检测到外部电压1不在正常范围%1-%2V时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到外部电压2不在正常范围%1-%2V时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到外部电压3不在正常范围%1-%2V时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到接收卡电压不在正常范围%1-%2V时报警</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitorToolBarDlg</name>
    <message>
        <source>监控设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>监控日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitorTreeDlg</name>
    <message>
        <source>添加1台主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加2台主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义添加...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加主控组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅主输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅备输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMonitoring</name>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQueryLogDlg</name>
    <message>
        <source>监控日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
