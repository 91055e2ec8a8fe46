<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CCabinetInfoDlg</name>
    <message>
        <source>箱体信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多种类型 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总功耗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangeTileTypeDlg</name>
    <message>
        <source>更改箱体类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体尺寸: %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择类型</source>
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
        <source>型号管理...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型尺寸: %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择类型。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体尺寸和选择的类型尺寸不一致，是否修改箱体尺寸？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConnectionSidePanelDlg</name>
    <message>
        <source>回读连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>布线拓扑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD(标序)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择的箱体数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转中心和角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>来自主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控和箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有主控和箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口带载(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存所有主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>源输出口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存当前主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控不支持回读连接关系，是否需要从主控回读工程文件？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到当前主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到接收卡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1中没有探测到接收卡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1画布大小超出合理范围，不能保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1工程设置支持的最大帧率(%2)小于实际输入的最大帧率(%3)，不能保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先设置主控%1，输出口%2的连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先设置输出口%1的连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1，输出口%2在当前宽度下高度超限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控的输出口%1在当前宽度下高度超限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持不同类型的主控级联。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送失败。</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>CConnectionViewDlg</name>
    <message>
        <source>回到原点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGammaAdjDlg</name>
    <message>
        <source>Gamma调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加控制点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除控制点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前1/4图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前坐标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按灰度显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB曲线Y值超出范围（0~1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R曲线Y值超出范围（0~1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G曲线Y值超出范围（0~1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B曲线Y值超出范围（0~1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGammaCurveWnd</name>
    <message>
        <source>标准Gamma参照线</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGammaValueDlg</name>
    <message>
        <source>自定义</source>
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
</context>
<context>
    <name>CLayout</name>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLayoutTreeWidget</name>
    <message>
        <source>设置成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能将主控全部删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在备份关系，请取消备份后再删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到箱体。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先设置连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义箱体不可以保存基本参数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到当前主控。</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>箱体参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标注自定义箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存箱体参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED指示灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加主控组</source>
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
    <message>
        <source>按主控导入箱体布局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按主控导出箱体布局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体信息...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义 ( %1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按输出口导入箱体布局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按输出口导出箱体布局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体填充色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前输出口...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有输出口使用默认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMultiRcvCabinetSetDlg</name>
    <message>
        <source>一箱多卡型号编辑向导1/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>布线拓扑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量(Kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功耗(W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一箱多卡型号编辑向导3/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非单箱体参数文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相同的参数文件已存在，是否使用该参数文件？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相同的文件名已经存在，是否使用新的文件替换旧的文件？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此产品类型正在被使用，不能替换。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到单箱体参数文件，无法生成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与现有文件重名，无法生成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一箱多卡文件生成失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择参数文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请完成一箱多卡布线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型名为空。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在重复的一箱多卡文件命名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压下限大于电压上限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在重复的一箱多卡型号。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否用新的参数文件代替旧参数文件?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一箱多卡型号编辑向导2/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>布线拓扑(左键设置，右键取消)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetPortAreaDlg</name>
    <message>
        <source>输出口控制区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当输出口控制区域宽超过%1时，低延迟不起效果。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已启用3D，每个输出口最大带载为640x512。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据已修改，是否保存？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPortCabinetColorDlg</name>
    <message>
        <source>箱体填充色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用到所有输出口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSaveRcvParameterDlg</name>
    <message>
        <source>保存箱体参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>伽马</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前型号使用了自定义伽马表，不能设置伽马值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该主控下所有输出口连接的箱体型号是否一致？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有主控下所有输出口连接的箱体型号是否一致？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存，请确保需要保存的接收卡都连接在主输出口下。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工程数据与连接关系不一致，无法保存箱体参数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSenderBackUpTableView</name>
    <message>
        <source>输出口 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSenderBackUpView</name>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动填充</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请锁定备份视图后将需要设置主备关系的主控拖入表格内相应位置(支持表格内拖动与交换)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSenderTypeView</name>
    <message>
        <source>总共: %1   在线: %2  离线:  %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSenderViewSidePanelDlg</name>
    <message>
        <source>主控信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择主控！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetTileWHDlg</name>
    <message>
        <source>自定义箱体信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高</source>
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
</context>
<context>
    <name>CTileTypeManageDlg</name>
    <message>
        <source>型号管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建型号组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品类型正在被使用，不能编辑。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按组导入箱体参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入单个箱体参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma调整</source>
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
    <message>
        <source>一箱多卡型号编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该产品类型正在被使用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同名文件夹存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同名文件存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名失败。</source>
        <translation>The name could not be changed.</translation>
    </message>
    <message>
        <source>此产品类型正在被使用，不能删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品类型(%1)正在被使用，不能删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除所有型号？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除型号组(%1)？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除型号(%1)？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同层目录下存在同名文件(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部分产品型号已经存在：(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加产品型号失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹中不存在型号文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该型号组内的所有型号已经添加。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在重名的类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复的类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前路径下已存在该文件夹，是否覆盖？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTilesViewArea</name>
    <message>
        <source>画布大小超出合理范围，请修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先设置连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义箱体不可以保存基本参数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到当前主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品型号文件损坏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率和色深设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布大小设置...(关闭冻结)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布大小设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景图片设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拆组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体填充色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前输出口...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有输出口使用默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标注自定义箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择相同类型箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改箱体类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存箱体参数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出箱体参数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读箱体参数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平方向接收卡数量无法合并到指定类型的一箱多卡类型。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直方向接收卡数量无法合并到指定类型的一箱多卡类型。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBarDlg</name>
    <message>
        <source>型号管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印（Command+P）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销（Command+Z）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复（Command+Shift+Z）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切（Command+X）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制（Command+C）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴（Command+V）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除（Fn+Delete）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建组（Command+G）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拆组（Command+Shift+G）</source>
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
        <source>手动布线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首尾交换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改变箱体数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改变箱体形状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改变箱体尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改变箱体类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份输出口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拆组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入主控连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入输出口连接关系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标定（无边框）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>初始化打印设备超时。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
