<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CBlockImportExportDlg</name>
    <message>
        <source>校正系数路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分块设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入编辑信息...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出编辑信息...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在表格中输入对应的文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件类型选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分块导入校正系数--屏幕大小：%1x%2,分块大小：%3x%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分块导出校正系数--屏幕大小：%1x%2,分块大小：%3x%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前是色度校正模式，请选择正确的文件类型。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前是亮度校正模式，请选择正确的文件类型。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该目录下没有文件，请重新选择。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该目录下文件类型不一致，请重新选择。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕宽度不一致，不能导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕高度不一致，不能导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入配置文件...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否要清除表格内的所有编辑信息？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CByPointEditViewDlg</name>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（Shift+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CByReveiverEditViewDlg</name>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存到接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从接收卡回读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存到模组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从模组回读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按箱体导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空回读标志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按箱体导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按模块导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常规校正系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant校正系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色空间校正系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（Shift+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按模块导入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalibrationSiderPanelDlg</name>
    <message>
        <source>不启用校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用亮度校正(来自接收卡)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用亮度校正(来自模组)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用色度校正(来自接收卡)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用色度校正(来自模组)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动电脑模拟校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用低灰校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存校正系数到模组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存校正系数到接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存低灰校正系数到模组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存低灰校正系数到接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从模组回读校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从接收卡回读校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从模组回读低灰校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从接收卡回读低灰校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中系数修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存和回读</source>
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
        <source>系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>微调</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为 0.85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为 0.80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为 0.75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置为 0.70</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalibrationToolBarDlg</name>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入（Command+I）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出（Command+E）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按接收卡编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐点编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区域选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区域复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制（Command+C）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴到区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴到（Command+V）...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新校正数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放（Command+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡启用了色度校正，切换后校正状态不一致。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收卡启用了亮度校正，切换后校正状态不一致。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕显示未开启，请开启（校正设置中启用电脑模拟校正或手动打开“显示屏幕”）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (演示)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalibrationTreeView</name>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加主控组</source>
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
        <source>获取屏幕信息</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorGamutAdjustDlg</name>
    <message>
        <source>色度计测量...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用到校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际色域三角形超出原始色域三角形，无法计算调整系数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r分量过大。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g分量过大。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b分量过大。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProcessorLayoutViewDlg</name>
    <message>
        <source>滑动（Shift+鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滑动（鼠标滚轮）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegionSelectDlg</name>
    <message>
        <source>屏幕大小: %1 x %2</source>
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
        <source>存在输出口锁定，是否要覆盖锁定输出口？</source>
        <translation>Some output ports are locked. Overwrite the locked output ports?</translation>
    </message>
    <message>
        <source>常规校正系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant校正系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色空间校正系数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入到指定位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按箱体导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分块导入...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部导出...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出区域...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按箱体导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分块导出...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
