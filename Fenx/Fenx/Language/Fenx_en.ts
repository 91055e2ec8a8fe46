<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CFenx</name>
    <message>
        <source>有工程已修改，是否全部保存？</source>
        <translation>Some projects have been modified. Save them all?</translation>
    </message>
    <message>
        <source>正在保存工程...</source>
        <translation>Saving the project...</translation>
    </message>
</context>
<context>
    <name>CGlobalTipsInfo</name>
    <message>
        <source>光纤收发器模式已开启，无法进行其他操作。</source>
        <translation>Fibre transceiver mode is on; no other operation is possible.</translation>
    </message>
    <message>
        <source>视频处理器模式</source>
        <translation>Video processor mode</translation>
    </message>
    <message>
        <source>Bypass模式</source>
        <translation>Bypass mode</translation>
    </message>
</context>
<context>
    <name>CManagerLedSetting</name>
    <message>
        <source>正在检测主控...</source>
        <translation>Detecting senders...</translation>
    </message>
    <message>
        <source>有主控的IP地址重复，请修改后重新检测。</source>
        <translation>Some senders have the same IP address. Change them and detect again.</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>演示工程</source>
        <translation>Demo project</translation>
    </message>
    <message>
        <source>演示设备</source>
        <translation>Demo device</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>工程文件(*.prj)</source>
        <translation>Project files (*.prj)</translation>
    </message>
    <message>
        <source>正在打开工程...</source>
        <translation>Opening the project...</translation>
    </message>
    <message>
        <source>打开工程失败。</source>
        <translation>The project could not be opened.</translation>
    </message>
    <message>
        <source>该工程需要%1或更高版本的软件打开。</source>
        <translation>This project needs version %1 or later of the software.</translation>
    </message>
    <message>
        <source>正在保存工程...</source>
        <translation>Saving the project...</translation>
    </message>
    <message>
        <source>保存工程失败。</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <source>工程另存为</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>工程已修改，是否保存？</source>
        <translation>The project has been modified. Save it?</translation>
    </message>
    <message>
        <source>没有检测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>没有可以保存工程的在线主控。</source>
        <translation>No online sender can keep a project.</translation>
    </message>
    <message>
        <source>正在从主控读取工程...</source>
        <translation>Reading the project from the sender...</translation>
    </message>
    <message>
        <source>从主控%1读取工程失败：%2</source>
        <translation>The project could not be read from sender %1: %2</translation>
    </message>
    <message>
        <source>主控%1内保存的工程无法打开。</source>
        <translation>The project kept in sender %1 cannot be opened.</translation>
    </message>
    <message>
        <source>主控%1的工程</source>
        <translation>Project of sender %1</translation>
    </message>
    <message>
        <source>正在保存工程到主控...</source>
        <translation>Saving the project to the senders...</translation>
    </message>
    <message>
        <source>主控%1内保存有工程文件，是否需要覆盖？</source>
        <translation>Sender %1 already keeps a project file. Overwrite it?</translation>
    </message>
    <message>
        <source>主控%1：%2</source>
        <translation>Sender %1: %2</translation>
    </message>
    <message>
        <source>保存工程到主控失败：
%1</source>
        <translation>The project could not be saved to the senders:
%1</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>主控参数文件(*.scp)</source>
        <translation>Sender parameter files (*.scp)</translation>
    </message>
    <message>
        <source>处理器参数文件(*.vp)</source>
        <translation>Processor parameter files (*.vp)</translation>
    </message>
    <message>
        <source>导入失败，该文件不是主控参数文件。</source>
        <translation>Import failed: the file is not a sender parameter file.</translation>
    </message>
    <message>
        <source>导入失败，该文件不是处理器参数文件。</source>
        <translation>Import failed: the file is not a processor parameter file.</translation>
    </message>
    <message>
        <source>正在导入参数...</source>
        <translation>Importing the parameters...</translation>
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
        <source>正在导出参数...</source>
        <translation>Exporting the parameters...</translation>
    </message>
    <message>
        <source>导出失败，无法写入文件。</source>
        <translation>Export failed: the file cannot be written.</translation>
    </message>
    <message>
        <source>重新启动程序后，所有页面都使用新的界面语言。</source>
        <translation>Every page shows the new interface language once the program is started again.</translation>
    </message>
</context>
<context>
    <name>CProcessorTreeToolBar</name>
    <message>
        <source>添加1个主控</source>
        <translation>Add 1 sender</translation>
    </message>
    <message>
        <source>添加2个主控</source>
        <translation>Add 2 senders</translation>
    </message>
    <message>
        <source>自定义添加</source>
        <translation>Add a custom number</translation>
    </message>
    <message>
        <source>添加分组</source>
        <translation>Add a group</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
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
        <source>正在检测...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>检测主控</source>
        <translation>Detect senders</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
</context>
<context>
    <name>CProcessorTreeWidget</name>
    <message>
        <source>所有主控</source>
        <translation>All senders</translation>
    </message>
</context>
<context>
    <name>CStartPage</name>
    <message>
        <source>欢迎使用 Fenx</source>
        <translation>Welcome to Fenx</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>演示工程</source>
        <translation>Demo project</translation>
    </message>
    <message>
        <source>当前工程：%1</source>
        <translation>Current project: %1</translation>
    </message>
</context>
<context>
    <name>QMenuArea</name>
    <message>
        <source>设备信息</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>主控控制</source>
        <translation>Sender control</translation>
    </message>
    <message>
        <source>布局设计</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>逐点校正</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>软件融合</source>
        <translation>Soft edge</translation>
    </message>
    <message>
        <source>色彩调节</source>
        <translation>Colour adjustment</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>新建演示工程</source>
        <translation>New demo project</translation>
    </message>
    <message>
        <source>打开工程...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>工程另存为...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>关闭工程</source>
        <translation>Close project</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fenx</source>
        <translation>Fenx</translation>
    </message>
    <message>
        <source>(演示模式)</source>
        <translation>(demo mode)</translation>
    </message>
    <message>
        <source>Fenx %1
LED显示屏配置软件</source>
        <translation>Fenx %1
LED display configuration software</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>从主控读取工程</source>
        <translation>Load project from sender</translation>
    </message>
    <message>
        <source>保存工程到主控</source>
        <translation>Save project to senders</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>屏幕输出预览</source>
        <translation>Screen output preview</translation>
    </message>
    <message>
        <source>网口带载计算...</source>
        <translation>Port capacity...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>没有可用的打印机</source>
        <translation>No printer is available.</translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>程序已经在运行。</source>
        <translation>The program is already running.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fenx</source>
        <translation>Fenx</translation>
    </message>
    <message>
        <source>主控 %1</source>
        <translation>Sender %1</translation>
    </message>
    <message>
        <source>,输出口 %1 </source>
        <translation>, output port %1 </translation>
    </message>
    <message>
        <source>选取</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>无信号</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Blank</translation>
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
        <source>USB设备</source>
        <translation>USB device</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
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
        <translation>Receiving cards of different main controller types were detected.</translation>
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
</context>
<context>
    <name>QStatusArea</name>
    <message>
        <source>演示模式</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>主控数量：%1</source>
        <translation>Senders: %1</translation>
    </message>
    <message>
        <source>当前主控：%1</source>
        <translation>Current sender: %1</translation>
    </message>
    <message>
        <source>在线主控：%1</source>
        <translation>Online senders: %1</translation>
    </message>
</context>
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
        <translation>Get the IPs of online main controllers</translation>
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
        <translation>Import succeeded.</translation>
    </message>
    <message>
        <source>没有添加有效的IP地址。</source>
        <translation>No valid IP address was added.</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Export succeeded.</translation>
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
        <translation>Reset cable state: all main controllers</translation>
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
        <translation>Main controllers only</translation>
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
        <translation>Export succeeded.</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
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
        <translation>Custom add...</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen information</translation>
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
        <source>主控组</source>
        <translation>Sender group </translation>
    </message>
    <message>
        <source>不能将主控全部删除。</source>
        <translation>Not all senders can be deleted.</translation>
    </message>
    <message>
        <source>主控</source>
        <translation>Sender </translation>
    </message>
    <message>
        <source>存在备份关系，请取消备份后再删除。</source>
        <translation> have a backup relation; cancel the backup before deleting.</translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation>Delete the selected sender group? Its senders are not deleted.</translation>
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
        <translation>Move the view</translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation> (demo)</translation>
    </message>
</context>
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
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation>Get screen information</translation>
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
</context>
<context>
    <name>CAdvanceWidget</name>
    <message>
        <source>存在重复的IP地址</source>
        <translation>Duplicated IP addresses</translation>
    </message>
    <message>
        <source>探测到不同类型主控的接收卡。</source>
        <translation>Receiving cards of different main controller types were detected.</translation>
    </message>
</context>
<context>
    <name>CTileTypeManageDlg</name>
    <message>
        <source>重命名失败。</source>
        <translation>The name could not be changed.</translation>
    </message>
</context>
<context>
    <name>CFeedstageTreeWidget</name>
    <message>
        <source>当前主控不在线。</source>
        <translation>The current sender is not online.</translation>
    </message>
</context>
<context>
    <name>CDataRefreshMailLog</name>
    <message>
        <source>邮件未发送：邮件服务器的证书不可信。</source>
        <translation>Mail not sent: the mail server's certificate is not trusted.</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>页面锁定</source>
        <translation>Page locks</translation>
    </message>
    <message>
        <source>页面显示</source>
        <translation>Pages shown</translation>
    </message>
    <message>
        <source>高级软件融合</source>
        <translation>Advanced soft edge</translation>
    </message>
    <message>
        <source>软件融合</source>
        <translation>Soft edge</translation>
    </message>
    <message>
        <source>色彩调节</source>
        <translation>Colour adjustment</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>没有可选的页面。</source>
        <translation>No optional page is installed.</translation>
    </message>
    <message>
        <source>探测策略</source>
        <translation>Detection strategy</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>优先USB</source>
        <translation>USB first</translation>
    </message>
    <message>
        <source>USB和网络</source>
        <translation>USB and network</translation>
    </message>
    <message>
        <source>指定IP地址</source>
        <translation>Specified IP addresses</translation>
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
        <source>热键...</source>
        <translation>Hot keys...</translation>
    </message>
</context>
<context>
    <name>CHotkeyDlg</name>
    <message>
        <source>增加1</source>
        <translation>Add 1</translation>
    </message>
    <message>
        <source>减少1</source>
        <translation>Subtract 1</translation>
    </message>
    <message>
        <source>增加0.4</source>
        <translation>Add 0.4</translation>
    </message>
    <message>
        <source>减少0.4</source>
        <translation>Subtract 0.4</translation>
    </message>
    <message>
        <source>切换到上方</source>
        <translation>Switch up</translation>
    </message>
    <message>
        <source>切换到下方</source>
        <translation>Switch down</translation>
    </message>
    <message>
        <source>切换到左方</source>
        <translation>Switch left</translation>
    </message>
    <message>
        <source>切换到右方</source>
        <translation>Switch right</translation>
    </message>
    <message>
        <source>亮度增加</source>
        <translation>Brightness up</translation>
    </message>
    <message>
        <source>亮度减少</source>
        <translation>Brightness down</translation>
    </message>
    <message>
        <source>增加5</source>
        <translation>Add 5</translation>
    </message>
    <message>
        <source>减少5</source>
        <translation>Subtract 5</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Hot keys</translation>
    </message>
    <message>
        <source>软件融合</source>
        <translation>Soft edge</translation>
    </message>
    <message>
        <source>逐点校正</source>
        <translation>Calibration</translation>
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
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>热键%1已被使用。</source>
        <translation>The hot key %1 is already in use.</translation>
    </message>
</context>
<context>
    <name>CScreenPreview</name>
    <message>
        <source>屏幕输出预览</source>
        <translation>Screen output preview</translation>
    </message>
</context>
<context>
    <name>CPortCapacityDlg</name>
    <message>
        <source>网口带载计算</source>
        <translation>Port capacity</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>颜色深度</source>
        <translation>Colour depth</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>网口带载：%1%</source>
        <translation>Port load: %1%</translation>
    </message>
    <message>
        <source>此宽度下一个网口最多带载%1行。</source>
        <translation>At this width one port carries at most %1 rows.</translation>
    </message>
</context>
</TS>
