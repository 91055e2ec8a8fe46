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
    <message>
        <source>工程“%1”未保存：%2</source>
        <translation>The project &quot;%1&quot; was not saved: %2</translation>
    </message>
    <message>
        <source>有工程未能保存，程序没有关闭。
%1</source>
        <translation>Some projects could not be saved; the program stays open.
%1</translation>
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
        <source>没有检测到主控。</source>
        <translation>No sender was detected.</translation>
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
        <source>检测到主控，是否关闭演示工程并使用检测到的主控？</source>
        <translation>A sender was detected. Close the demo project and use the detected sender?</translation>
    </message>
    <message>
        <source>演示主控不保存工程。</source>
        <translation>Demo senders keep no project.</translation>
    </message>
    <message>
        <source>工程文件“%1”是只读的，未保存。请另存为其他文件，或先取消它的只读属性。</source>
        <translation>The project file &quot;%1&quot; is read-only and was not saved. Save the project as another file, or make the file writable first.</translation>
    </message>
    <message>
        <source>打开工程失败。%1</source>
        <translation>The project could not be opened. %1</translation>
    </message>
    <message>
        <source>主控%1内保存的工程无法打开。%2</source>
        <translation>The project kept in sender %1 cannot be opened. %2</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
    <message>
        <source>工程中保存的报警邮件密码无法在本机读取，请在监控设置中重新输入密码。</source>
        <translation>The alarm mail password saved in the project cannot be read on this computer. Enter the password again in the monitoring settings.</translation>
    </message>
    <message>
        <source>设置文件“%1”第%2行的节名缺少“]”，已忽略这一行的错误，其他设置照常读取。</source>
        <translation>Line %2 of the settings file &quot;%1&quot; is a section header without its &quot;]&quot;; the error in that line was ignored and the other settings were read.</translation>
    </message>
    <message>
        <source>设置文件“%1”有格式错误，已忽略，其他设置照常读取。</source>
        <translation>The settings file &quot;%1&quot; has a format error; it was ignored and the other settings were read.</translation>
    </message>
    <message>
        <source>此页面已锁定，不能更改。可在“设置”中解除锁定。</source>
        <translation>This page is locked and cannot be changed. Unlock it in Settings.</translation>
    </message>
    <message>
        <source>导入失败，没有在线的主控。</source>
        <translation>Import failed: no sender is online.</translation>
    </message>
    <message>
        <source>导出失败，没有在线的主控。</source>
        <translation>Export failed: no sender is online.</translation>
    </message>
    <message>
        <source>导入失败，主控%1的型号未知，请检测主控后再导入。</source>
        <translation>Import failed: the model of sender %1 is not known. Detect the senders, then import again.</translation>
    </message>
    <message>
        <source>导出失败，主控%1的型号未知，请检测主控后再导出。</source>
        <translation>Export failed: the model of sender %1 is not known. Detect the senders, then export again.</translation>
    </message>
    <message>
        <source>校正页或融合页有尚未保存到接收卡的修改，是否保存？</source>
        <translation>The calibration page or the soft-edge page has changes not yet saved to the receiving cards. Save them?</translation>
    </message>
    <message>
        <source>监控运行中，此页面已锁定，不能更改。停止监控后可在“设置”中解除锁定。</source>
        <translation>Monitoring is running: this page is locked and cannot be changed. Stop monitoring, then unlock it in Settings.</translation>
    </message>
    <message>
        <source>监控运行中，此页面已锁定，不能更改。在“监控”页面点击“停止监控”即可解除锁定。</source>
        <translation>Monitoring is running: this page is locked and cannot be changed. Click &quot;Stop monitoring&quot; on the Monitoring page to unlock it.</translation>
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
<context>
    <name>CScreenPreview</name>
    <message>
        <source>屏幕输出预览</source>
        <translation>Screen output preview</translation>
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
        <source>热键...</source>
        <translation>Hot keys...</translation>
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
        <source>IP列表...</source>
        <translation>IP list...</translation>
    </message>
    <message>
        <source>设置文件“%1”是只读的，设置未保存。请先取消它的只读属性。</source>
        <translation>The settings file &quot;%1&quot; is read-only and the settings were not saved. Make the file writable first.</translation>
    </message>
    <message>
        <source>回读箱体参数</source>
        <translation>Read back cabinet parameters</translation>
    </message>
    <message>
        <source>保存箱体参数</source>
        <translation>Save cabinet parameters</translation>
    </message>
    <message>
        <source>网络主控</source>
        <translation>Network senders</translation>
    </message>
    <message>
        <source>演示模式</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>监控运行时锁定所有页面，这里的锁定在监控停止后生效。</source>
        <translation>Monitoring locks every page; the locks set here apply when it stops.</translation>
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
    <message>
        <source>最近的工程</source>
        <translation>Recent projects</translation>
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
        <source>保存成功。</source>
        <translation>Saved.</translation>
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
        <source>从主控读取工程</source>
        <translation>Load project from sender</translation>
    </message>
    <message>
        <source>保存工程到主控</source>
        <translation>Save project to senders</translation>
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
        <source>设置...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>屏幕输出预览</source>
        <translation>Screen output preview</translation>
    </message>
    <message>
        <source>网口带载计算...</source>
        <translation>Port capacity...</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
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
        <source>Fenx %1
LED显示屏配置软件</source>
        <translation>Fenx %1
LED display configuration software</translation>
    </message>
    <message>
        <source>Fenx - %1 (演示模式)</source>
        <translation>Fenx - %1 (demo mode)</translation>
    </message>
    <message>
        <source>Fenx - %1</source>
        <translation>Fenx - %1</translation>
    </message>
    <message>
        <source>最近的工程</source>
        <translation>Recent projects</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>程序已经在运行。</source>
        <translation>The program is already running.</translation>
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
        <translation>Not connected</translation>
    </message>
    <message>
        <source>主控数量：%1</source>
        <translation>Senders: %1</translation>
    </message>
    <message>
        <source>在线主控：%1</source>
        <translation>Online senders: %1</translation>
    </message>
    <message>
        <source>当前主控：%1</source>
        <translation>Current sender: %1</translation>
    </message>
    <message>
        <source>设备：%1（主控已重新连接）</source>
        <translation>Device: %1 (the sender is back)</translation>
    </message>
</context>
</TS>
