<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CIPListSetDlg</name>
    <message>
        <source>添加新IP地址</source>
        <translation>Add a new IP address</translation>
    </message>
    <message>
        <source>修改选中IP地址</source>
        <translation>Modify the chosen IP address</translation>
    </message>
    <message>
        <source>删除IP地址</source>
        <translation>Delete IP addresses</translation>
    </message>
    <message>
        <source>导入IP列表</source>
        <translation>Import IP list</translation>
    </message>
    <message>
        <source>导出IP列表</source>
        <translation>Export IP list</translation>
    </message>
    <message>
        <source>获取在线主控IP</source>
        <translation>Get the IPs of online senders</translation>
    </message>
    <message>
        <source>添加1个IP...</source>
        <translation>Add one IP...</translation>
    </message>
    <message>
        <source>批量添加IP...</source>
        <translation>Add IPs in batch...</translation>
    </message>
    <message>
        <source>删除指定IP地址</source>
        <translation>Delete the chosen IP addresses</translation>
    </message>
    <message>
        <source>删除所有IP地址</source>
        <translation>Delete all IP addresses</translation>
    </message>
    <message>
        <source>IP列表管理</source>
        <translation>IP list management</translation>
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
        <source>没有添加有效的IP地址。</source>
        <translation>No valid IP address was added.</translation>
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
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CReceiverHeaderSection</name>
    <message>
        <source>显示所有</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>仅显示不合格</source>
        <translation>Show only failed</translation>
    </message>
</context>
<context>
    <name>CReceiverListModel</name>
    <message>
        <source>正常   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>不合格   </source>
        <translation>Failed   </translation>
    </message>
</context>
<context>
    <name>CReceiverListView</name>
    <message>
        <source>输出口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>网线</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>工作时间</source>
        <translation>Running time</translation>
    </message>
    <message>
        <source>重置网线状态：所有主控</source>
        <translation>Reset cable state: all senders</translation>
    </message>
    <message>
        <source>重置网线状态：所有输出口</source>
        <translation>Reset cable state: all output ports</translation>
    </message>
    <message>
        <source>重置网线状态：输出口%1~%2</source>
        <translation>Reset cable state: ports %1~%2</translation>
    </message>
    <message>
        <source>输出口%1</source>
        <translation>Port %1</translation>
    </message>
</context>
<context>
    <name>CSenderInfoTreeView</name>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>状态/数量</source>
        <translation>State/Count</translation>
    </message>
    <message>
        <source>光纤收发器模式</source>
        <translation>Fibre transceiver mode</translation>
    </message>
    <message>
        <source>检测到不同类型的输出子板</source>
        <translation>Output boards of different types detected</translation>
    </message>
    <message>
        <source>输出口(%1-%2)</source>
        <translation>Ports (%1-%2)</translation>
    </message>
    <message>
        <source>光口 %1 (%2-%3)</source>
        <translation>Fibre %1 (%2-%3)</translation>
    </message>
    <message>
        <source>光口%1(复制模式)</source>
        <translation>Fibre %1 (copy mode)</translation>
    </message>
    <message>
        <source>输出口 (%1-%2) | 光口%3（备份模式）</source>
        <translation>Ports (%1-%2) | fibre %3 (backup mode)</translation>
    </message>
    <message>
        <source>光口 (主 %1 | 备 %2) (%3-%4)</source>
        <translation>Fibre (main %1 | backup %2) (%3-%4)</translation>
    </message>
    <message>
        <source>输出口 %1</source>
        <translation>Port %1</translation>
    </message>
</context>
<context>
    <name>CStatusboard</name>
    <message>
        <source>探测设备</source>
        <translation>Detect devices</translation>
    </message>
    <message>
        <source>所有设备</source>
        <translation>All devices</translation>
    </message>
    <message>
        <source>仅主控</source>
        <translation>Senders only</translation>
    </message>
    <message>
        <source>设备集</source>
        <translation>Device set</translation>
    </message>
    <message>
        <source>IP列表管理...</source>
        <translation>IP list management...</translation>
    </message>
    <message>
        <source>没有检测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>探测主控失败（错误码0x%1）。</source>
        <translation>Detecting the senders failed (error code 0x%1).</translation>
    </message>
    <message>
        <source>未能读取主控%1的全部信息，请重新探测。</source>
        <translation>Not all the information of sender %1 could be read; detect again.</translation>
    </message>
    <message>
        <source>%1的主控将接管%2的箱体，是否继续？</source>
        <translation>The sender of %1 will take over the cabinets of %2. Continue?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IP地址数量超过255，存在部分未被添加。</source>
        <translation>More than 255 IP addresses; some were not added.</translation>
    </message>
    <message>
        <source>存在重复的IP地址</source>
        <translation>Duplicated IP addresses</translation>
    </message>
    <message>
        <source>探测到不同类型主控的接收卡。</source>
        <translation>Receiving cards of different sender types were detected.</translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation>Detecting...</translation>
    </message>
</context>
</TS>
