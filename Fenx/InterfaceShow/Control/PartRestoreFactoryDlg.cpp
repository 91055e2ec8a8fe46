#include "PartRestoreFactoryDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVector>
#include <memory>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomProgressbar.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
constexpr uint32_t kNoSender = 0xE0831222;
constexpr uint32_t kNotSupported = 0x80000008;

void SetStopAutoDetect(bool on) {
    if (g_pRuntimeData) g_pRuntimeData->SetStopAutoDetect(on);
}
}  // namespace

CPartRestoreFactoryDlg::CPartRestoreFactoryDlg(QWidget* parent) : CCustomDialog(parent) {
    m_info = SRestoreFactoryInfo();
    InitControl();
    InitControlConnect();
}

void CPartRestoreFactoryDlg::InitControl() {
    setWindowTitle(tr("恢复出厂设置"));
    setFixedSize(300, 200);
    m_pKeepIP = new QCheckBox(tr("保留IP地址"), this);
    m_pKeepPorts = new QCheckBox(tr("保留网口控制区域和连接关系"), this);
    m_pRestore = new QPushButton(tr("恢复"), this);
    m_pCancel = new QPushButton(tr("取消"), this);

    const QString box = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    int boxWidth = 0;
    for (QCheckBox* b : {m_pKeepIP, m_pKeepPorts}) {
        b->setStyleSheet(box);
        b->setChecked(false);
        boxWidth = FitWidth(b, boxWidth);
    }
    // Wider than 300 only where a choice's text needs it.
    setFixedSize(qMax(300, boxWidth + 52), 200);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {m_pRestore, m_pCancel}) {
        b->setFixedSize(88, 28);
        b->setStyleSheet(button);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pRestore);
    buttons->addWidget(m_pCancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(26, 20, 26, 20);
    main->setSpacing(14);
    main->addWidget(m_pKeepIP);
    main->addWidget(m_pKeepPorts);
    main->addStretch();
    main->addLayout(buttons);
}

void CPartRestoreFactoryDlg::InitControlConnect() {
    connect(m_pKeepIP, &QCheckBox::clicked, this,
            [this](bool on) { m_info.flags[0] = on ? 1 : 0; });
    connect(m_pKeepPorts, &QCheckBox::clicked, this,
            [this](bool on) { m_info.flags[1] = on ? 1 : 0; });
    connect(m_pRestore, &QPushButton::clicked, this, [this] {
        DoReFactory();
        accept();
    });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void CPartRestoreFactoryDlg::done(int result) {
    SetStopAutoDetect(false);
    CCustomDialog::done(result);
}

void CPartRestoreFactoryDlg::DoReFactory() {
    QVector<int> list;
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    const int count = data ? data->GetSendTargets(list) : 0;
    SetStopAutoDetect(true);
    if (!g_pSenderLogic) {
        SetStopAutoDetect(false);
        return;
    }

    auto progress = std::make_unique<CCustomProgressbar>(nullptr);
    progress->setLabelText(tr("恢复出厂设置..."));
    progress->GetProgressWatcher()->pOwner = this;
    const uint32_t result = g_pSenderLogic->RestoreFactory(count < 0 ? nullptr : list.data(), count,
                                                           m_info, progress.get());
    progress->End();
    progress.reset();
    SetStopAutoDetect(false);

    if (result == 0)
        Inform(this, tr("恢复出厂设置成功。"));
    else if (result == kNoSender)
        Inform(this, tr("不存在主控。"));
    else if (result == kNotSupported)
        Inform(this, tr("该功能不支持当前类型的主控。"));
    else  // results are told in words, never as codes
        Inform(this, tr("恢复出厂设置失败。"));
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, true, false);
}
