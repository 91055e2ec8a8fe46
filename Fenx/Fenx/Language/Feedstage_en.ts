<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBalancedSetDlg</name>
    <message>
        <source>均衡设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>均衡值</source>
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
</context>
<context>
    <name>CEdidDetailDlg</name>
    <message>
        <source>添加信号格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑信号格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>负(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正(+)</source>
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
        <source>名称</source>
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
        <source>帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前沿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步极性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后沿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像素时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内置信号格式不能修改，未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号格式文件保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法水平消隐，水平前沿、水平宽度、水平后沿三者之和不可大于4095。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法垂直消隐，垂直前沿、垂直宽度、垂直后沿三者之和不可大于4095。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法时序, 像素时钟不能超过%1MHz。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEdidSetListDlg</name>
    <message>
        <source>设置中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出信号格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前信号格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 信号格式列表</source>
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
        <source>名称</source>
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
        <source>帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前沿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步极性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后沿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像素时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正(+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>负(-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号格式文件保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置信号格式失败（0x%1）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedstage</name>
    <message>
        <source>保存失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedstageLayerView</name>
    <message>
        <source>切换信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（shift+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景轮巡中，暂不支持图层操作，可在&quot;预置场景管理&quot;界面关闭轮巡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布大小超出合理范围，请修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无输出窗口，请为画布添加输出窗口。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单张板卡信号图层总面积大于10485760。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率和色深设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布大小设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布大小设置...(关闭冻结)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景图片设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置顶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置底</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解除锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁定位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置窗口大小...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频源总像素点数超过6553600，请调整视频源分辨率后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前画布修改会使窗口大小修改，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedstageMainViewDlg</name>
    <message>
        <source>修改选中参考线位置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除选中参考线</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedstageSidePanelDlg</name>
    <message>
        <source>展开侧面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收缩侧面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频同步锁相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁相源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内部VSync帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>淡入淡出时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>渐黑时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子画面不透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有选择窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动锁相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前锁相源：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不锁相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直通输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直通输出开启了低延迟，请注意输出口带载。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主画面</source>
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
        <source>保持宽高比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度不能小于64！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度不能小于64！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败，信号大小不能超过画布范围。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败，子窗口%1的大小不能超过画布范围。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedstageToolBarDlg</name>
    <message>
        <source>缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除（Fn+Delete）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放（Command+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否删除所有窗口?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频源总像素点数超过6553600，请调整视频源分辨率后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参考线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加水平参考线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加垂直参考线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用参考线布局...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改选中参考线位置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除选中参考线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除所有参考线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否删除所有参考线？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为预置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载预置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景管理(关闭同时加载预置开启)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除窗口（Fn+Delete）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除所有窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置窗口大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号失效时输出选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口设置</source>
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
        <source>窗口信号失效，对应窗口输出黑屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任意窗口信号失效，设备不输出图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有窗口信号失效，设备不输出图像</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedstageTreeWidget</name>
    <message>
        <source>视频源总像素点数超过6553600，请调整视频源分辨率后重试。</source>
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
        <source>添加主控组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有主控参数导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有主控参数导出...</source>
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
        <source>信号同步...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控参数导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控参数导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI输出模式...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频源备份...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热备份设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>均衡设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有限转完全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示网络讯息...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拼接方式...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控不在线。</source>
        <translation>The current sender is not online.</translation>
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
        <source>主控%1存在备份关系，请取消备份后再删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定要删除选择的主控组吗（不会删除该组下的主控）？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出成功。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHotBackupDlg</name>
    <message>
        <source>热备份设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHotBackupDlgUlvestra</name>
    <message>
        <source>视频源备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主视频源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备视频源</source>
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
    <name>COtherVSyncSettingDlg</name>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步信号选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自生成信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>详细设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生效信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在低延迟信号，系统自动设置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生效帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际锁相源：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COutputSetDlg</name>
    <message>
        <source>HDMI输出模式...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布尺寸已变更为%1x%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新率</source>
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
        <source>预监</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存中...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COutputSplitDlg</name>
    <message>
        <source>输出分割</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列</source>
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
        <source>行列乘积大于最大值32，请重新设置。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPresetPanelDlg</name>
    <message>
        <source>预置场景管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载预置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同时加载预置(不同主控加载自身对应序号的预置参数)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主控 %1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPresetSceneManagerDlg</name>
    <message>
        <source>预置场景管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>场景轮巡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮巡间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载预置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮巡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先停止轮巡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否删除预置场景%1？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否删除所有预置场景？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控不存在。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CST2110Dlg</name>
    <message>
        <source>网络讯息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RJ45信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFP状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP(2059)状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络协议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(正在使用)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSceneSaveDlg</name>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置颜色亮度相关参数</source>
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
        <source>预置场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景编号已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此序号已保存预置场景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景名称不能为空。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否覆盖预置场景？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetTableauDlg</name>
    <message>
        <source>画面调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色调</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度补偿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对比度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入数字只能是0.25的倍数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetWndSizeDlg</name>
    <message>
        <source>窗口%1: %2</source>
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
        <source>保持宽高比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败，信号大小不能超过画布范围。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败，子窗口%1的大小不能超过画布范围。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettingCutLayerView</name>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（shift+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettingCutSidePanelDlg</name>
    <message>
        <source>裁剪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每路输入宽高</source>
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
        <source>裁剪信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度必须为偶数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度必须为偶数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪区域超出限制！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每路输入宽度不能小于32！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每路输入高度不能小于32！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪宽度不能小于64！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪高度不能小于64！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSplitLineChangePosition</name>
    <message>
        <source>重设参考线位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考线%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSplitLinePresetLayoutDlg</name>
    <message>
        <source>常用参考线布局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行 x 列</source>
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
</context>
<context>
    <name>CVSyncSettingDlg</name>
    <message>
        <source>信号同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内部VSync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存在低延迟信号，系统自动设置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生效帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前锁相源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前VSync帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置失败。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoMosaicDlg</name>
    <message>
        <source>拼接方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前主控不在线。</source>
        <translation type="unfinished">The current sender is not online.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拼接样式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号源</source>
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
        <source>单信号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总宽高：%1x%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaic信息保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoMosaicLorvenneProDlg</name>
    <message>
        <source>拼接方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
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
        <source>帧率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像素时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像素时钟需要&lt;=300MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 个输入已设置新格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaic信息和EDID保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaic信息保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDID保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoOutSetCanvasSetDlg</name>
    <message>
        <source>修改画布</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按箱体自动计算</source>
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
        <source>尺寸：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列</source>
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
        <source>画布：%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败，画布的宽不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败，画布的高不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败，画布宽高乘积不能大于%1。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoOutSetDlg</name>
    <message>
        <source>输出设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出格式（所有输出口）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出分割</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 自定义...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1行 x %2列 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按分割修改画布</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未使用输出口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可拖拽未使用输出口到左侧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中区域起点位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前信号类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画布：%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口%1等超出画布，请修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口%1超出画布，请修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口%1等超出带载，请修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口%1超出带载，请修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中的主控不在线，不能保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否删除所有输出口？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出格式已修改，软件将自动修改输出口大小。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败，画布的宽应小于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败，画布宽高乘积应小于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败，画布的高应小于%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1行 x %2列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据已修改，是否保存？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复（Ctrl+Y）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除选中（Del）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底部对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左侧对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右侧对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平排列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直排列</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoRecallPresetDlg</name>
    <message>
        <source>加载预置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不存在预置项。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoSavePresetDlg</name>
    <message>
        <source>预置场景保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为预置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置颜色和亮度相关参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此序号已保存预置场景</source>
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
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置场景%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预置名不能为空。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否覆盖预置场景？</source>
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
</context>
<context>
    <name>CWndSizeDlg</name>
    <message>
        <source>分辨率设置</source>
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
    <name>QObject</name>
    <message>
        <source>(已开启低延迟)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口%1
位置:(%2,%3)
大小:(%4,%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
