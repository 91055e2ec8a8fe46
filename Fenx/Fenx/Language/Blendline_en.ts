<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBlendline</name>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlendlineTreeDlg</name>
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
        <source>获取屏幕信息</source>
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
        <source>没有探测到主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlendlineViewArea</name>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（shift+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中箱体边缘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置所有缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportExportPrcSelectDlg</name>
    <message>
        <source>选择导入主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择导出主控</source>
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
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控不在线，不能导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择主控。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSidePanelAdvanceBlendlineDlg</name>
    <message>
        <source>获取屏幕信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单层修缝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多层修缝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修缝模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修缝</source>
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
        <source>修改设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修缝设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调节亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不启用校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度校正（来自模组）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度校正（来自接收卡）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度校正（来自模组）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度校正（来自接收卡）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正状态不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>层级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择层级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中箱体边缘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置所有缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到指定的主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到主控%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1的环路备份出现异常，请修复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前选择的主控中没有探测到接收卡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该功能不支持当前类型的主控。</source>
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
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中的主控不在线，不能保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换校正状态失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置后数据将不可恢复，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSidePanelBlendline</name>
    <message>
        <source>输出口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSidePanelNormalBlendlineDlg</name>
    <message>
        <source>校正设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调节亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取屏幕信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修缝模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低灰校正</source>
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
        <source>修改设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为0.85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为0.80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为0.75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为0.70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置选中缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置所有缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从接收卡回读校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从接收卡回读低灰校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从模组回读校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从模组回读低灰校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存校正系数到接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存低灰校正系数到接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存校正系数到模组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存低灰校正系数到模组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不启用校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度校正（来自模组）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度校正（来自接收卡）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度校正（来自模组）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度校正（来自接收卡）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正状态不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用亮度校正（来自接收卡）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用色度校正（来自接收卡）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用亮度校正（来自模组）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用色度校正（来自模组）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁止修改模组校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用低灰校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭“禁止修改模组校正系数”后，保存系数时可能会更改模组中的校正系数，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换校正状态失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正系数将会保存到接收卡，并更改校正系数来源为“接收卡”。是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否将校正系数保存到模组？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先关闭画面调整。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控没有连接箱体。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认开启了校正。</source>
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
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置后数据将不可恢复，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1的环路备份出现异常，请修复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>探测中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到指定的主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控类型不匹配，获取屏幕信息失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前选择的主控中没有探测到接收卡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到当前选择主控。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有探测到主控%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1中没有探测到接收卡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控%1的连接关系不一致，请到布局页面回读或保存连接关系。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBarBlendline</name>
    <message>
        <source>导入（Ctrl+I）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出（Ctrl+E）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择缝隙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择箱体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节选（Ctrl+P）</source>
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
        <source>缩放（Ctrl+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
