<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CCabinetInfoDlg</name>
    <message>
        <source>箱体信息</source>
        <translation>Cabinet info</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>多种类型 (</source>
        <translation>Multiple types (</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>工作电压</source>
        <translation>Working voltage</translation>
    </message>
    <message>
        <source>总功耗</source>
        <translation>Total power</translation>
    </message>
    <message>
        <source>总重量</source>
        <translation>Total weight</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CChangeTileTypeDlg</name>
    <message>
        <source>更改箱体类型</source>
        <translation>Change cabinet type</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Cabinet info</translation>
    </message>
    <message>
        <source>箱体尺寸: %1 × %2</source>
        <translation>Cabinet size: %1 × %2</translation>
    </message>
    <message>
        <source>类型选择</source>
        <translation>Choose type</translation>
    </message>
    <message>
        <source>请选择类型</source>
        <translation>Select a type</translation>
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
        <source>型号管理...</source>
        <translation>Model library...</translation>
    </message>
    <message>
        <source>类型尺寸: %1 × %2</source>
        <translation>Type size: %1 × %2</translation>
    </message>
    <message>
        <source>请选择类型。</source>
        <translation>Select a type.</translation>
    </message>
    <message>
        <source>箱体尺寸和选择的类型尺寸不一致，是否修改箱体尺寸？</source>
        <translation>The cabinet size differs from the size of the selected type. Change the cabinet size?</translation>
    </message>
</context>
<context>
    <name>CConnectionSidePanelDlg</name>
    <message>
        <source>回读连接关系</source>
        <translation>Read back connection</translation>
    </message>
    <message>
        <source>当前主控箱体</source>
        <translation>Cabinets of current sender</translation>
    </message>
    <message>
        <source>所有箱体</source>
        <translation>All cabinets</translation>
    </message>
    <message>
        <source>布线拓扑</source>
        <translation>Route topology</translation>
    </message>
    <message>
        <source>OSD(标序)</source>
        <translation>OSD (numbering)</translation>
    </message>
    <message>
        <source>实时连接关系</source>
        <translation>Live connection</translation>
    </message>
    <message>
        <source>选择信息</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>选择的箱体数量</source>
        <translation>Selected cabinets</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Cols</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rows</translation>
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
        <source>箱体尺寸</source>
        <translation>Cabinet size</translation>
    </message>
    <message>
        <source>旋转中心和角度</source>
        <translation>Rotation centre and angle</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>连接关系</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>来自主控</source>
        <translation>From sender</translation>
    </message>
    <message>
        <source>保存连接关系</source>
        <translation>Save connection</translation>
    </message>
    <message>
        <source>当前主控和箱体</source>
        <translation>Current sender and cabinets</translation>
    </message>
    <message>
        <source>所有主控和箱体</source>
        <translation>All senders and cabinets</translation>
    </message>
    <message>
        <source>输出口带载(%)</source>
        <translation>Port load (%)</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>源主控</source>
        <translation>Source sender</translation>
    </message>
    <message>
        <source>保存所有主控</source>
        <translation>Save all senders</translation>
    </message>
    <message>
        <source>源输出口</source>
        <translation>Source port</translation>
    </message>
    <message>
        <source>保存当前主控</source>
        <translation>Save current sender</translation>
    </message>
    <message>
        <source>当前主控不支持回读连接关系，是否需要从主控回读工程文件？</source>
        <translation>The current sender cannot read back its connection. Read back the project file from the sender?</translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>回读...</source>
        <translation>Reading back...</translation>
    </message>
    <message>
        <source>没有探测到当前主控。</source>
        <translation>The current sender was not detected.</translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation>No sender was detected.</translation>
    </message>
    <message>
        <source>没有探测到接收卡。</source>
        <translation>No receiving card was detected.</translation>
    </message>
    <message>
        <source>主控%1中没有探测到接收卡。</source>
        <translation>No receiving card was detected on sender %1.</translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation>Read-back failed.</translation>
    </message>
    <message>
        <source>主控%1画布大小超出合理范围，不能保存。</source>
        <translation>The canvas size of sender %1 is out of range and cannot be saved.</translation>
    </message>
    <message>
        <source>主控%1工程设置支持的最大帧率(%2)小于实际输入的最大帧率(%3)，不能保存。</source>
        <translation>The highest frame rate of the project settings of sender %1 (%2) is lower than the highest input frame rate (%3): cannot save.</translation>
    </message>
    <message>
        <source>请先设置主控%1，输出口%2的连接关系。</source>
        <translation>Set the connection of sender %1, output port %2 first.</translation>
    </message>
    <message>
        <source>请先设置输出口%1的连接关系。</source>
        <translation>Set the connection of output port %1 first.</translation>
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
        <source>主控%1，输出口%2在当前宽度下高度超限。</source>
        <translation>Sender %1, output port %2: the height is too large for the current width.</translation>
    </message>
    <message>
        <source>当前主控的输出口%1在当前宽度下高度超限。</source>
        <translation>Output port %1 of the current sender: the height is too large for the current width.</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>不支持不同类型的主控级联。</source>
        <translation>Cascading senders of different types is not supported.</translation>
    </message>
    <message>
        <source>发送失败。</source>
        <translation>Send failed.</translation>
    </message>
    <message>
        <source>以下输出口探测到的接收卡数量与工程不符：</source>
        <translation>The receiving cards detected on these output ports differ from the project:</translation>
    </message>
    <message>
        <source>主控%1，输出口%2：探测到%3张，工程中%4张</source>
        <translation>Sender %1, output port %2: %3 detected, %4 in the project</translation>
    </message>
    <message>
        <source>另有%1个输出口。</source>
        <translation>And %1 more output ports.</translation>
    </message>
    <message>
        <source>以下接收卡没有保存连接关系：</source>
        <translation>These receiving cards did not save the connection:</translation>
    </message>
    <message>
        <source>主控%1，输出口%2，接收卡%3</source>
        <translation>Sender %1, output port %2, receiving card %3</translation>
    </message>
    <message>
        <source>另有%1张接收卡。</source>
        <translation>And %1 more receiving cards.</translation>
    </message>
    <message>
        <source>是否重新保存？</source>
        <translation>Save again?</translation>
    </message>
    <message>
        <source>未能读取主控%1的全部信息，请重新探测。</source>
        <translation>Not all the information of sender %1 could be read; detect again.</translation>
    </message>
    <message>
        <source>主控%1不在线，连接关系没有保存。</source>
        <translation>Sender %1 is offline; the connection was not saved.</translation>
    </message>
    <message>
        <source>回读成功。</source>
        <translation>Read-back done.</translation>
    </message>
    <message>
        <source>发送成功。</source>
        <translation>Sent.</translation>
    </message>
    <message>
        <source>主控%1没有应答，以下接收卡没有保存连接关系：</source>
        <translation>Sender %1 did not answer; these receiving cards did not save the connection:</translation>
    </message>
    <message>
        <source>单输出口的箱体不能超过1024个。</source>
        <translation>One output port cannot have more than 1024 cabinets.</translation>
    </message>
    <message>
        <source>输入的%1个箱体已减为%2个。</source>
        <translation>The block of %1 cabinets typed was cut to %2.</translation>
    </message>
    <message>
        <source>主控%1画布大小超出合理范围：3D开启时带载宽度和面积减半，不能保存。</source>
        <translation>The canvas size of sender %1 is out of range and cannot be saved: with 3D on, the load width and area are halved.</translation>
    </message>
    <message>
        <source>旋转表无法发送到主控，连接未保存，关闭旋转后即可保存连接。</source>
        <translation>The rotation tables cannot be sent to the sender, so the connection was not saved; switch rotation off to save the connection.</translation>
    </message>
</context>
<context>
    <name>CConnectionViewDlg</name>
    <message>
        <source>回到原点</source>
        <translation>Back to origin</translation>
    </message>
</context>
<context>
    <name>CGammaAdjDlg</name>
    <message>
        <source>添加控制点</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>删除控制点</source>
        <translation>Delete point</translation>
    </message>
    <message>
        <source>前1/4图像</source>
        <translation>First quarter</translation>
    </message>
    <message>
        <source>当前坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>按灰度显示</source>
        <translation>Show grey levels</translation>
    </message>
    <message>
        <source>重置曲线</source>
        <translation>Reset curve</translation>
    </message>
    <message>
        <source>初始值</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>RGB曲线Y值超出范围（0~1）。</source>
        <translation>A Y value of the RGB curve is out of range (0 to 1).</translation>
    </message>
    <message>
        <source>R曲线Y值超出范围（0~1）。</source>
        <translation>A Y value of the R curve is out of range (0 to 1).</translation>
    </message>
    <message>
        <source>G曲线Y值超出范围（0~1）。</source>
        <translation>A Y value of the G curve is out of range (0 to 1).</translation>
    </message>
    <message>
        <source>B曲线Y值超出范围（0~1）。</source>
        <translation>A Y value of the B curve is out of range (0 to 1).</translation>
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
        <source>Gamma调整(%1)</source>
        <translation>Gamma adjustment (%1)</translation>
    </message>
    <message>
        <source>接收卡参数文件“%1”是只读的，未保存。请另存为其他文件，或先取消它的只读属性。</source>
        <translation>The receiving card parameter file &quot;%1&quot; is read-only and was not saved. Save as another file, or make the file writable first.</translation>
    </message>
</context>
<context>
    <name>CGammaCurveWnd</name>
    <message>
        <source>标准Gamma参照线</source>
        <translation>Standard gamma line</translation>
    </message>
</context>
<context>
    <name>CGammaValueDlg</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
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
    <name>CLayout</name>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
</context>
<context>
    <name>CLayoutTreeWidget</name>
    <message>
        <source>设置成功。</source>
        <translation>Setting done.</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>输出口 %1</source>
        <translation>Output port %1</translation>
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
        <source>没有探测到箱体。</source>
        <translation>No cabinet was detected.</translation>
    </message>
    <message>
        <source>请先设置连接关系。</source>
        <translation>Set the connection first.</translation>
    </message>
    <message>
        <source>自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数 &gt; 更改箱体类型...），或先在“型号管理”中导入箱体参数。</source>
        <translation>The basic parameters of a custom cabinet cannot be saved. Choose a cabinet type for the cabinets (right-click a cabinet: Cabinet parameters &gt; Change cabinet type...), or first import cabinet parameters in the Model library.</translation>
    </message>
    <message>
        <source>没有探测到当前主控。</source>
        <translation>The current sender was not detected.</translation>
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
        <source>箱体参数</source>
        <translation>Cabinet parameters</translation>
    </message>
    <message>
        <source>标注自定义箱体</source>
        <translation>Mark custom cabinets</translation>
    </message>
    <message>
        <source>保存箱体参数</source>
        <translation>Save cabinet parameters</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>LED指示灯</source>
        <translation>LED indicator</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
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
        <source>按主控导入箱体布局</source>
        <translation>Import cabinet layout by sender</translation>
    </message>
    <message>
        <source>按主控导出箱体布局</source>
        <translation>Export cabinet layout by sender</translation>
    </message>
    <message>
        <source>箱体信息...</source>
        <translation>Cabinet info...</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Add cabinet</translation>
    </message>
    <message>
        <source>自定义 ( %1 x %2)</source>
        <translation>Custom ( %1 x %2)</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>按输出口导入箱体布局</source>
        <translation>Import cabinet layout by output port</translation>
    </message>
    <message>
        <source>按输出口导出箱体布局</source>
        <translation>Export cabinet layout by output port</translation>
    </message>
    <message>
        <source>箱体填充色</source>
        <translation>Cabinet fill colour</translation>
    </message>
    <message>
        <source>当前输出口...</source>
        <translation>Current output port...</translation>
    </message>
    <message>
        <source>所有输出口使用默认</source>
        <translation>Default for all output ports</translation>
    </message>
    <message>
        <source>指示灯设置仍在进行，请稍后再试。</source>
        <translation>The indicators are still being set: try again later.</translation>
    </message>
    <message>
        <source>指示灯设置尚未完成，完成后将显示结果。</source>
        <translation>The indicators are not set yet: the result follows when done.</translation>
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
    <name>CModuleDataLayout</name>
    <message>
        <source>请重新发送连接关系。</source>
        <translation>Send the connection again.</translation>
    </message>
    <message>
        <source>输出口%1的备份口，请重新发送连接关系。</source>
        <translation>The backup port of output port %1: send the connection again.</translation>
    </message>
    <message>
        <source>输出口%1的备份口</source>
        <translation>The backup port of output port %1</translation>
    </message>
    <message>
        <source>%1的备份主控，请重新发送连接关系。</source>
        <translation>The backup sender of %1: send the connection again.</translation>
    </message>
    <message>
        <source>%1的备份主控</source>
        <translation>The backup sender of %1</translation>
    </message>
</context>
<context>
    <name>CMultiRcvCabinetSetDlg</name>
    <message>
        <source>一箱多卡型号编辑向导1/3</source>
        <translation>Multi-card cabinet model wizard 1/3</translation>
    </message>
    <message>
        <source>接收卡信息</source>
        <translation>Receiving card info</translation>
    </message>
    <message>
        <source>屏幕参数</source>
        <translation>Screen parameters</translation>
    </message>
    <message>
        <source>请选择型号</source>
        <translation>Select a model</translation>
    </message>
    <message>
        <source>接收卡数量</source>
        <translation>Receiving cards</translation>
    </message>
    <message>
        <source>布线拓扑</source>
        <translation>Route topology</translation>
    </message>
    <message>
        <source>固定方向</source>
        <translation>Fixed direction</translation>
    </message>
    <message>
        <source>箱体基本信息</source>
        <translation>Basic cabinet info</translation>
    </message>
    <message>
        <source>型号命名</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>重量(Kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>功耗(W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>工作电压(V)</source>
        <translation>Working voltage (V)</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>一箱多卡型号编辑向导3/3</source>
        <translation>Multi-card cabinet model wizard 3/3</translation>
    </message>
    <message>
        <source>非单箱体参数文件。</source>
        <translation>Not a single-cabinet parameter file.</translation>
    </message>
    <message>
        <source>相同的参数文件已存在，是否使用该参数文件？</source>
        <translation>The same parameter file exists already. Use that parameter file?</translation>
    </message>
    <message>
        <source>相同的文件名已经存在，是否使用新的文件替换旧的文件？</source>
        <translation>A file of the same name exists already. Replace the old file with the new one?</translation>
    </message>
    <message>
        <source>此产品类型正在被使用，不能替换。</source>
        <translation>This cabinet type is in use and cannot be replaced.</translation>
    </message>
    <message>
        <source>未找到单箱体参数文件，无法生成。</source>
        <translation>The single-cabinet parameter file was not found: cannot create.</translation>
    </message>
    <message>
        <source>与现有文件重名，无法生成。</source>
        <translation>A file of that name exists: cannot create.</translation>
    </message>
    <message>
        <source>一箱多卡文件生成失败。</source>
        <translation>The multi-card cabinet file could not be created.</translation>
    </message>
    <message>
        <source>请选择参数文件。</source>
        <translation>Select a parameter file.</translation>
    </message>
    <message>
        <source>请完成一箱多卡布线。</source>
        <translation>Finish the route of the multi-card cabinet.</translation>
    </message>
    <message>
        <source>类型名为空。</source>
        <translation>The type name is empty.</translation>
    </message>
    <message>
        <source>存在重复的一箱多卡文件命名。</source>
        <translation>A multi-card cabinet file of that name exists.</translation>
    </message>
    <message>
        <source>电压下限大于电压上限。</source>
        <translation>The lowest voltage is above the highest voltage.</translation>
    </message>
    <message>
        <source>存在重复的一箱多卡型号。</source>
        <translation>That multi-card cabinet model exists already.</translation>
    </message>
    <message>
        <source>是否用新的参数文件代替旧参数文件?</source>
        <translation>Replace the old parameter file with the new one?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>一箱多卡型号编辑向导2/3</source>
        <translation>Multi-card cabinet model wizard 2/3</translation>
    </message>
    <message>
        <source>布线拓扑(左键设置，右键取消)</source>
        <translation>Route topology (left: set, right: clear)</translation>
    </message>
    <message>
        <source>先右后下的S型曲线</source>
        <translation>S curve, right then down</translation>
    </message>
    <message>
        <source>先左后下的S型曲线</source>
        <translation>S curve, left then down</translation>
    </message>
    <message>
        <source>先下后右的S型曲线</source>
        <translation>S curve, down then right</translation>
    </message>
    <message>
        <source>先上后右的S型曲线</source>
        <translation>S curve, up then right</translation>
    </message>
</context>
<context>
    <name>CNetPortAreaDlg</name>
    <message>
        <source>输出口控制区域</source>
        <translation>Output port area</translation>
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
        <source>输出口</source>
        <translation>Output port</translation>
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
        <source>当输出口控制区域宽超过%1时，低延迟不起效果。</source>
        <translation>Low delay has no effect when the control area of an output port is wider than %1.</translation>
    </message>
    <message>
        <source>已启用3D，每个输出口最大带载为640x512。</source>
        <translation>3D is on: each output port carries at most 640x512.</translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation>Setting failed.</translation>
    </message>
    <message>
        <source>数据已修改，是否保存？</source>
        <translation>The data has changed. Save it?</translation>
    </message>
</context>
<context>
    <name>CPortCabinetColorDlg</name>
    <message>
        <source>箱体填充色</source>
        <translation>Cabinet fill colour</translation>
    </message>
    <message>
        <source> 颜色</source>
        <translation> Colour</translation>
    </message>
    <message>
        <source>选取</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source> 透明度</source>
        <translation> Opacity</translation>
    </message>
    <message>
        <source>应用到所有输出口</source>
        <translation>Apply to all output ports</translation>
    </message>
</context>
<context>
    <name>CSaveRcvParameterDlg</name>
    <message>
        <source>保存箱体参数</source>
        <translation>Save cabinet parameters</translation>
    </message>
    <message>
        <source>产品型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>当前型号使用了自定义伽马表，不能设置伽马值。</source>
        <translation>The current model uses a custom gamma table: the gamma value cannot be set.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>该主控下所有输出口连接的箱体型号是否一致？</source>
        <translation>Do all output ports of this sender carry cabinets of the same model?</translation>
    </message>
    <message>
        <source>所有主控下所有输出口连接的箱体型号是否一致？</source>
        <translation>Do all output ports of all senders carry cabinets of the same model?</translation>
    </message>
    <message>
        <source>无法保存，请确保需要保存的接收卡都连接在主输出口下。</source>
        <translation>Cannot save: make sure every receiving card to save is on a main output port.</translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>工程数据与连接关系不一致，无法保存箱体参数。</source>
        <translation>The project data does not match the connection: the cabinet parameters cannot be saved.</translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>写入后主控%1没有应答，无法确认已保存。</source>
        <translation>Sender %1 did not answer after the writes; the save could not be confirmed.</translation>
    </message>
</context>
<context>
    <name>CSenderBackUpTableView</name>
    <message>
        <source>输出口 %1</source>
        <translation>Output port %1</translation>
    </message>
    <message>
        <source>主</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>备</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>CSenderBackUpView</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>自动填充</source>
        <translation>Auto fill</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>请锁定备份视图后将需要设置主备关系的主控拖入表格内相应位置(支持表格内拖动与交换)</source>
        <translation>Lock the backup view, then drag each sender into its main or backup cell of the table (cells can be dragged and swapped)</translation>
    </message>
</context>
<context>
    <name>CSenderTypeView</name>
    <message>
        <source>总共: %1   在线: %2  离线:  %3</source>
        <translation>Total: %1   online: %2  offline:  %3</translation>
    </message>
    <message>
        <source>工程中没有主控。请在“设备信息”页面探测设备。</source>
        <translation>The project has no sender. Detect the devices on the &quot;Device info&quot; page.</translation>
    </message>
</context>
<context>
    <name>CSenderViewSidePanelDlg</name>
    <message>
        <source>主控信息</source>
        <translation>Sender info</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>主控区域</source>
        <translation>Sender area</translation>
    </message>
    <message>
        <source>请选择主控！</source>
        <translation>Select a sender!</translation>
    </message>
    <message>
        <source>概览视图</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>备份视图</source>
        <translation>Backup view</translation>
    </message>
    <message>
        <source>布局视图</source>
        <translation>Layout view</translation>
    </message>
</context>
<context>
    <name>CSetTileWHDlg</name>
    <message>
        <source>自定义箱体信息</source>
        <translation>Custom cabinet info</translation>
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
<context>
    <name>CShortCutkeyOPLayout</name>
    <message>
        <source>已使用型号</source>
        <translation>Models in use</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>箱体宽或高应该在1-1024之间，该型号宽高为(%1x%2)，不能添加。</source>
        <translation>Cabinet width and height must be from 1 to 1024; this model is (%1x%2) and cannot be added.</translation>
    </message>
    <message>
        <source>回读参数...</source>
        <translation>Read back parameters...</translation>
    </message>
    <message>
        <source>回读成功。</source>
        <translation>Read-back done.</translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation>Read-back failed.</translation>
    </message>
    <message>
        <source>输出口%1已锁定，不能撤销。</source>
        <translation>Output port %1 is locked: cannot undo.</translation>
    </message>
    <message>
        <source>备份输出口不允许添加箱体。</source>
        <translation>Cabinets cannot be added to a backup output port.</translation>
    </message>
    <message>
        <source>单输出口的箱体不能超过1024个。</source>
        <translation>One output port cannot have more than 1024 cabinets.</translation>
    </message>
    <message>
        <source>当前输出口的产品类型必须相同。</source>
        <translation>The cabinets of the current output port must be of one type.</translation>
    </message>
    <message>
        <source>是否要清除整个输出口的连接关系？</source>
        <translation>Clear the connection of the whole output port?</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>布局文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。</source>
        <translation>The layout file &quot;%1&quot; is read-only and was not exported. Export to another file, or make the file writable first.</translation>
    </message>
    <message>
        <source>接收卡参数文件“%1”是只读的，未回读。请回读到其他文件，或先取消它的只读属性。</source>
        <translation>The receiving card parameter file &quot;%1&quot; is read-only and the parameters were not read back into it. Read back into another file, or make the file writable first.</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>导入失败。%1</source>
        <translation>Import failed. %1</translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>导入成功。</source>
        <translation>Imported.</translation>
    </message>
</context>
<context>
    <name>CTileTypeManageDlg</name>
    <message>
        <source>型号管理</source>
        <translation>Model library</translation>
    </message>
    <message>
        <source>所有型号</source>
        <translation>All models</translation>
    </message>
    <message>
        <source>新建型号组</source>
        <translation>New model group</translation>
    </message>
    <message>
        <source>产品类型正在被使用，不能编辑。</source>
        <translation>The cabinet type is in use and cannot be edited.</translation>
    </message>
    <message>
        <source>按组导入箱体参数</source>
        <translation>Import cabinet parameters by group</translation>
    </message>
    <message>
        <source>导入单个箱体参数</source>
        <translation>Import cabinet parameters</translation>
    </message>
    <message>
        <source>Gamma调整</source>
        <translation>Gamma adjustment</translation>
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
        <source>一箱多卡型号编辑</source>
        <translation>Edit multi-card cabinet model</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>该产品类型正在被使用。</source>
        <translation>This cabinet type is in use.</translation>
    </message>
    <message>
        <source>同名文件夹存在。</source>
        <translation>A folder of that name exists.</translation>
    </message>
    <message>
        <source>同名文件存在。</source>
        <translation>A file of that name exists.</translation>
    </message>
    <message>
        <source>重命名失败。</source>
        <translation>The name could not be changed.</translation>
    </message>
    <message>
        <source>此产品类型正在被使用，不能删除。</source>
        <translation>This cabinet type is in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>Delete failed.</translation>
    </message>
    <message>
        <source>产品类型(%1)正在被使用，不能删除。</source>
        <translation>Cabinet types (%1) are in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>确定删除所有型号？</source>
        <translation>Delete all models?</translation>
    </message>
    <message>
        <source>确定删除型号组(%1)？</source>
        <translation>Delete model group (%1)?</translation>
    </message>
    <message>
        <source>确定删除型号(%1)？</source>
        <translation>Delete model (%1)?</translation>
    </message>
    <message>
        <source>导入...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>文件夹中不存在型号文件。</source>
        <translation>The folder holds no model file.</translation>
    </message>
    <message>
        <source>该型号组内的所有型号已经添加。</source>
        <translation>All models of this group are added already.</translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation>Import failed.</translation>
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
        <source>当前路径下已存在该文件夹，是否覆盖？</source>
        <translation>The folder exists at that path already. Overwrite it?</translation>
    </message>
    <message>
        <source>新建型号组（Command+N）</source>
        <translation>New model group (Command+N)</translation>
    </message>
    <message>
        <source>按组导入箱体参数（Command+I）</source>
        <translation>Import cabinet parameters by group (Command+I)</translation>
    </message>
    <message>
        <source>导入单个箱体参数（Command+A）</source>
        <translation>Import cabinet parameters (Command+A)</translation>
    </message>
    <message>
        <source>新建一箱多卡箱体型号</source>
        <translation>New multi-card cabinet model</translation>
    </message>
    <message>
        <source>重命名（Fn+F2）</source>
        <translation>Rename (Fn+F2)</translation>
    </message>
    <message>
        <source>删除（Fn+Delete）</source>
        <translation>Delete (Fn+Delete)</translation>
    </message>
    <message>
        <source>清除所有</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>同层目录下存在同名文件(%1)。</source>
        <translation>Files of the same name exist in that folder (%1).</translation>
    </message>
    <message>
        <source>部分产品型号已经存在：(%1)。</source>
        <translation>Some models exist already: (%1).</translation>
    </message>
    <message>
        <source>增加产品型号失败。(%1)</source>
        <translation>Models could not be added. (%1)</translation>
    </message>
    <message>
        <source>存在重名的类型:%1</source>
        <translation>Types of the same name exist: %1</translation>
    </message>
    <message>
        <source>重复的类型:%1</source>
        <translation>Repeated types: %1</translation>
    </message>
    <message>
        <source>导出失败。(%1)</source>
        <translation>Export failed. (%1)</translation>
    </message>
    <message>
        <source>接收卡参数文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。</source>
        <translation>The receiving card parameter file &quot;%1&quot; is read-only and was not exported. Export to another file, or make the file writable first.</translation>
    </message>
    <message>
        <source>这些文件不是可读的箱体参数文件，未导入：(%1)。</source>
        <translation>These files are not readable cabinet parameter files and were not imported: (%1).</translation>
    </message>
    <message>
        <source>覆盖“%1”会删除型号库的文件，未导出。请选择型号库之外的位置。</source>
        <translation>Overwriting &quot;%1&quot; would delete files of the model library; nothing was exported. Choose a place outside the model library.</translation>
    </message>
    <message>
        <source>不能把型号组“%1”导出到它自己的文件夹中，未导出。请选择其他文件夹。</source>
        <translation>The model group &quot;%1&quot; cannot be exported into its own folder; nothing was exported. Choose another folder.</translation>
    </message>
</context>
<context>
    <name>CTilesViewArea</name>
    <message>
        <source>画布大小超出合理范围，请修改。</source>
        <translation>The canvas size is out of range. Please change it.</translation>
    </message>
    <message>
        <source>请先设置连接关系。</source>
        <translation>Set the connection first.</translation>
    </message>
    <message>
        <source>自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数 &gt; 更改箱体类型...），或先在“型号管理”中导入箱体参数。</source>
        <translation>The basic parameters of a custom cabinet cannot be saved. Choose a cabinet type for the cabinets (right-click a cabinet: Cabinet parameters &gt; Change cabinet type...), or first import cabinet parameters in the Model library.</translation>
    </message>
    <message>
        <source>没有探测到当前主控。</source>
        <translation>The current sender was not detected.</translation>
    </message>
    <message>
        <source>产品型号文件损坏。</source>
        <translation>The model file is damaged.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>清除连接关系</source>
        <translation>Clear connection</translation>
    </message>
    <message>
        <source>帧率和色深设置</source>
        <translation>Frame rate and colour depth</translation>
    </message>
    <message>
        <source>画布大小设置...(关闭冻结)</source>
        <translation>Canvas size... (unfreezes)</translation>
    </message>
    <message>
        <source>画布大小设置...</source>
        <translation>Canvas size...</translation>
    </message>
    <message>
        <source>背景图片设置</source>
        <translation>Background image settings</translation>
    </message>
    <message>
        <source>建组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>拆组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>删除箱体</source>
        <translation>Delete cabinets</translation>
    </message>
    <message>
        <source>箱体填充色</source>
        <translation>Cabinet fill colour</translation>
    </message>
    <message>
        <source>当前输出口...</source>
        <translation>Current output port...</translation>
    </message>
    <message>
        <source>所有输出口使用默认</source>
        <translation>Default for all output ports</translation>
    </message>
    <message>
        <source>箱体参数</source>
        <translation>Cabinet parameters</translation>
    </message>
    <message>
        <source>标注自定义箱体</source>
        <translation>Mark custom cabinets</translation>
    </message>
    <message>
        <source>选择相同类型箱体</source>
        <translation>Select cabinets of same type</translation>
    </message>
    <message>
        <source>更改箱体类型</source>
        <translation>Change cabinet type</translation>
    </message>
    <message>
        <source>保存箱体参数...</source>
        <translation>Save cabinet parameters...</translation>
    </message>
    <message>
        <source>导出箱体参数...</source>
        <translation>Export cabinet parameters...</translation>
    </message>
    <message>
        <source>回读箱体参数...</source>
        <translation>Read back cabinet parameters...</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Cabinet info</translation>
    </message>
    <message>
        <source>导出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>水平方向接收卡数量无法合并到指定类型的一箱多卡类型。</source>
        <translation>The receiving cards across cannot be merged into the chosen multi-card cabinet type.</translation>
    </message>
    <message>
        <source>垂直方向接收卡数量无法合并到指定类型的一箱多卡类型。</source>
        <translation>The receiving cards down cannot be merged into the chosen multi-card cabinet type.</translation>
    </message>
    <message>
        <source>单输出口的箱体不能超过1024个。</source>
        <translation>One output port cannot have more than 1024 cabinets.</translation>
    </message>
    <message>
        <source>拖出的%1个箱体已减为%2个。</source>
        <translation>The block of %1 cabinets drawn was cut to %2.</translation>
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
    <name>CToolBarDlg</name>
    <message>
        <source>型号管理</source>
        <translation>Model library</translation>
    </message>
    <message>
        <source>打印（Command+P）</source>
        <translation>Print (Command+P)</translation>
    </message>
    <message>
        <source>撤销（Command+Z）</source>
        <translation>Undo (Command+Z)</translation>
    </message>
    <message>
        <source>恢复（Command+Shift+Z）</source>
        <translation>Redo (Command+Shift+Z)</translation>
    </message>
    <message>
        <source>剪切（Command+X）</source>
        <translation>Cut (Command+X)</translation>
    </message>
    <message>
        <source>复制（Command+C）</source>
        <translation>Copy (Command+C)</translation>
    </message>
    <message>
        <source>粘贴（Command+V）</source>
        <translation>Paste (Command+V)</translation>
    </message>
    <message>
        <source>删除（Fn+Delete）</source>
        <translation>Delete (Fn+Delete)</translation>
    </message>
    <message>
        <source>清除连接关系</source>
        <translation>Clear connection</translation>
    </message>
    <message>
        <source>建组（Command+G）</source>
        <translation>Group (Command+G)</translation>
    </message>
    <message>
        <source>拆组（Command+Shift+G）</source>
        <translation>Ungroup (Command+Shift+G)</translation>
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
        <source>手动布线</source>
        <translation>Manual route</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>首尾交换</source>
        <translation>Swap ends</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Add cabinet</translation>
    </message>
    <message>
        <source>快速连接</source>
        <translation>Quick connection</translation>
    </message>
    <message>
        <source>改变箱体数量</source>
        <translation>Change cabinet count</translation>
    </message>
    <message>
        <source>改变箱体形状</source>
        <translation>Change cabinet shape</translation>
    </message>
    <message>
        <source>改变箱体尺寸</source>
        <translation>Change cabinet size</translation>
    </message>
    <message>
        <source>改变箱体类型</source>
        <translation>Change cabinet type</translation>
    </message>
    <message>
        <source>箱体移动</source>
        <translation>Move cabinets</translation>
    </message>
    <message>
        <source>备份输出口</source>
        <translation>Backup output port</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>建组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>拆组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导入主控连接关系</source>
        <translation>Import sender connection</translation>
    </message>
    <message>
        <source>导入输出口连接关系</source>
        <translation>Import output port connection</translation>
    </message>
    <message>
        <source>回读</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>标定（无边框）</source>
        <translation>Mark (no border)</translation>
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
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>输出口 %1: </source>
        <translation>Output port %1: </translation>
    </message>
    <message>
        <source>输出口%1已锁定，不能撤销。</source>
        <translation>Output port %1 is locked: cannot undo.</translation>
    </message>
    <message>
        <source>输出口%1已锁定，不能恢复。</source>
        <translation>Output port %1 is locked: cannot redo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>初始化打印设备超时。</source>
        <translation>The printer did not start in time.</translation>
    </message>
    <message>
        <source>从其它主控导入箱体布局</source>
        <translation>Import cabinet layout from other sender</translation>
    </message>
    <message>
        <source>箱体锁定</source>
        <translation>Cabinet lock</translation>
    </message>
    <message>
        <source>输出口解锁</source>
        <translation>Unlock output port</translation>
    </message>
    <message>
        <source>输出口锁定</source>
        <translation>Lock output port</translation>
    </message>
    <message>
        <source>主控锁定</source>
        <translation>Lock sender</translation>
    </message>
    <message>
        <source>主控解锁</source>
        <translation>Unlock sender</translation>
    </message>
    <message>
        <source>所有主控锁定</source>
        <translation>Lock all senders</translation>
    </message>
    <message>
        <source>所有主控解锁</source>
        <translation>Unlock all senders</translation>
    </message>
    <message>
        <source>输出口数量设置</source>
        <translation>Output port count</translation>
    </message>
    <message>
        <source>目标主控%1，备口%2：已连接接收卡</source>
        <translation>Target sender %1, backup port %2: receiving cards connected</translation>
    </message>
    <message>
        <source>当前主控%1，主口%2：已连接接收卡</source>
        <translation>Current sender %1, main port %2: receiving cards connected</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>主控备份</source>
        <translation>Sender backup</translation>
    </message>
    <message>
        <source>主控 %1</source>
        <translation>Sender %1</translation>
    </message>
    <message>
        <source>输出口备份</source>
        <translation>Output port backup</translation>
    </message>
    <message>
        <source>输出口 %1</source>
        <translation>Output port %1</translation>
    </message>
    <message>
        <source>输出口%1没有硬件备份位，不能设为备份口。</source>
        <translation>Output port %1 has no hardware backup slot and cannot be a backup port.</translation>
    </message>
    <message>
        <source>输出口%1及以后的输出口没有硬件备份位，不能设为备份口。</source>
        <translation>Output port %1 and the ports after it have no hardware backup slot and cannot be backup ports.</translation>
    </message>
    <message>
        <source>表格内填充的主备关系不合理，请检查。</source>
        <translation>The main and backup pairs in the table are not valid: check them.</translation>
    </message>
    <message>
        <source>表格内填充的主备关系未应用，是否需要应用？</source>
        <translation>The main and backup pairs in the table are not applied. Apply them?</translation>
    </message>
    <message>
        <source>%1,无法建立备份关系。</source>
        <translation>%1; the backup cannot be set up.</translation>
    </message>
    <message>
        <source>主控%1有自己的箱体，设为备份主控后这些箱体将被删除，且不能撤销。是否继续？</source>
        <translation>Sender %1 has cabinets of its own: as a backup sender it loses them, and this cannot be undone. Continue?</translation>
    </message>
</context>
</TS>
