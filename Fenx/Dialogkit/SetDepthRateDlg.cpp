#include "SetDepthRateDlg.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "DialogFeedstage.h"
#include "DialogkitGlobal.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;

namespace {

constexpr uint32_t kAbrevane = 38;  // offers no 50 Hz
const uint32_t kNo12Bit[] = {0x20017, 0x20013, 0x2001C};

int CurrentSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
}

bool Online() {
    return g_pSenderLogic && g_pSenderLogic->IsSenderOnline(CurrentSender());
}

uint32_t TypeValue() {
    return g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(CurrentSender()) : 0;
}

// The first limit named by the flags; empty when none is.
QString LimitText(unsigned flags, uint32_t type) {
    const bool small = type == 16 || type == 24 || type == 31 || type == 63;
    if (flags & 0x800)
        return small ? CSetDepthRateDlg::tr("输出视频区域不能超过260万像素。")
                     : CSetDepthRateDlg::tr("输出视频区域不能超过888万像素。");
    if (flags & 0x1000) return CSetDepthRateDlg::tr("DVI1~4的点数和不能超过888万。");
    if (flags & 0x2000) return CSetDepthRateDlg::tr("DVI5~8的点数和不能超过888万。");
    if (flags & 0x8000000) return CSetDepthRateDlg::tr("输出口带载面积不能超过655360。");
    if (flags & 0x10000000)
        return small ? CSetDepthRateDlg::tr("EDID的输出面积不能超过260W。")
                     : CSetDepthRateDlg::tr("EDID的输出面积不能超过888W。");
    return QString();
}

}  // namespace

CSetDepthRateDlg::CSetDepthRateDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("帧率和色深设置"));
    setFixedSize(348, 100);
    InitControl();
    InitStyle();
    InitMenus();
    SetControlRect();
}

void CSetDepthRateDlg::InitControl() {
    m_pGridPanel = new CCustomLabel(this);
    m_pButtonPanel = new CCustomLabel(this);
    m_pRateLabel = new QLabel(tr("支持的最大帧率"), m_pGridPanel);
    m_pRate = new CCustomComboBox(m_pGridPanel);
    m_pDepthLabel = new QLabel(tr("输出色深"), m_pGridPanel);
    m_pDepth = new CCustomComboBox(m_pGridPanel);
    m_pOk = new QPushButton(tr("确定"), m_pButtonPanel);
    m_pCancel = new QPushButton(tr("取消"), m_pButtonPanel);
    m_pWarning = new CCustomLabel(this);
    m_pWarning->hide();
    const CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    m_pRate->setText(QString("%1Hz").arg(sender ? sender->GetSignalFreq() : 60));
    m_pDepth->setText(QString("%1bit").arg(sender ? sender->GetColorDepth() : 8));
    connect(m_pOk, &QPushButton::clicked, this, [this]() { ButtonClicked(2); });
    connect(m_pCancel, &QPushButton::clicked, this, [this]() { ButtonClicked(3); });
}

void CSetDepthRateDlg::InitStyle() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pRateLabel->setStyleSheet(label);
    m_pDepthLabel->setStyleSheet(label);
    m_pRateLabel->setAlignment(Qt::AlignCenter);
    m_pDepthLabel->setAlignment(Qt::AlignCenter);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pOk->setStyleSheet(button);
    m_pCancel->setStyleSheet(button);
    m_pWarning->setStyleSheet(g_labelWarnStyle);
    for (QWidget* w : {static_cast<QWidget*>(m_pRate), static_cast<QWidget*>(m_pDepth),
                       static_cast<QWidget*>(m_pOk), static_cast<QWidget*>(m_pCancel)})
        w->setFixedHeight(26);
}

void CSetDepthRateDlg::InitMenus() {
    const int sender = CurrentSender();
    const bool online = Online();
    const uint32_t type = TypeValue();
    const bool videoBit = online && g_pSenderLogic->IsVideoBitSupport(sender);
    const bool bits1012 = online && g_pSenderLogic->IsSupport10BitAnd12Bit(sender);
    m_pRateMenu = new QMenu(this);
    m_pDepthMenu = new QMenu(this);
    if (!online || type != kAbrevane) m_pRateMenu->addAction("50Hz");
    for (const char* rate : {"60Hz", "120Hz", "240Hz"}) m_pRateMenu->addAction(rate);
    m_pDepthMenu->addAction("8bit");
    if (!online || videoBit || bits1012) m_pDepthMenu->addAction("10bit");
    if (!online || (bits1012 && std::find(std::begin(kNo12Bit), std::end(kNo12Bit), type) ==
                                    std::end(kNo12Bit)))
        m_pDepthMenu->addAction("12bit");
    // A device that takes no more than 8 bit is shown 8 bit; the project
    // changes only on OK, so Cancel keeps the depth set before.
    if (online && !videoBit && !bits1012) m_pDepth->setText("8bit");
    for (QMenu* menu : {m_pRateMenu, m_pDepthMenu}) {
        menu->setFixedWidth(152);
        menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
        connect(menu, &QMenu::triggered, this, &CSetDepthRateDlg::ComboBoxSelect);
    }
    m_pRate->setMenu(m_pRateMenu);
    m_pDepth->setMenu(m_pDepthMenu);
}

void CSetDepthRateDlg::SetControlRect() {
    // The layouts are made once; running the step again only places the
    // panels.
    if (!m_pGridPanel->layout()) {
        auto* grid = new QGridLayout(m_pGridPanel);
        grid->setContentsMargins(10, 10, 10, 10);
        grid->setSpacing(10);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        grid->addWidget(m_pRateLabel, 0, 0, Qt::AlignCenter);
        grid->addWidget(m_pRate, 0, 1);
        grid->addWidget(m_pDepthLabel, 1, 0, Qt::AlignCenter);
        grid->addWidget(m_pDepth, 1, 1);
    }
    if (!m_pButtonPanel->layout()) {
        auto* buttons = new QHBoxLayout(m_pButtonPanel);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(0);
        buttons->addStretch(1);
        buttons->addWidget(m_pOk, 2);
        buttons->addStretch(2);
        buttons->addWidget(m_pCancel, 2);
        buttons->addStretch(1);
    }
    // Panels placed by hand: the warning layout moves them.
    setFixedSize(348, 130);
    m_pGridPanel->setGeometry(5, 5, 338, 75);
    m_pButtonPanel->setGeometry(5, 80, 338, 40);
}

void CSetDepthRateDlg::ComboBoxSelect(QAction* action) {
    if (action == nullptr) return;
    const QString text = action->text();
    if (text == "50Hz" || text == "60Hz" || text == "120Hz" || text == "240Hz")
        m_pRate->setText(text);
    else if (text == "8bit" || text == "10bit" || text == "12bit")
        m_pDepth->setText(text);
    unsigned flags = 0;
    if (m_pRate->text() == "50Hz" ||
        !GetDialogFeedstage()->IsMustBeTmodeByOutput(CurrentSender(), flags)) {
        // A rate the outputs allow ends a warning an earlier choice gave.
        if (!m_pWarning->isHidden()) ChangeWndSize(false);
        return;
    }
    const QString limit = LimitText(flags, TypeValue());
    if (!limit.isEmpty()) m_strError = limit;
    EnterWarning();
}

void CSetDepthRateDlg::EnterWarning() {
    SetControlRect();
    m_pWarning->setText(m_strError);
    m_pButtonPanel->move(5, 100);
    setFixedSize(348, 175);
    m_pOk->setEnabled(false);
    m_pWarning->show();
    m_pWarning->setGeometry(20, 108, 308, 20);
    m_pButtonPanel->move(5, 130);
}

void CSetDepthRateDlg::ChangeWndSize(bool warning) {
    if (warning) {
        EnterWarning();
        return;
    }
    m_pButtonPanel->move(5, 80);
    setFixedSize(348, 155);
    m_pOk->setEnabled(true);
    m_pWarning->hide();
    SetControlRect();
    m_strError.clear();
}

void CSetDepthRateDlg::ButtonClicked(int id) {
    if (id == 3) {
        done(2);
        return;
    }
    if (id != 2) return;
    const QString rate = m_pRate->text();
    for (int r : {50, 60, 120, 240})
        if (rate == QString("%1Hz").arg(r)) m_nFrameRate = r;
    const QString depth = m_pDepth->text();
    for (int d : {8, 10, 12})
        if (depth == QString("%1bit").arg(d)) m_nColorDepth = d;
    const int sender = CurrentSender();
    if (Online()) {
        const float input = GetDialogFeedstage()->GetAllInputMaxRate(sender);
        if (input > 0 && input > m_nFrameRate) {
            const QString question =
                tr("工程设置支持的最大帧率(%1Hz)小于实际输入的最大帧率(%2Hz)，是否继续？")
                    .arg(m_nFrameRate)
                    .arg(input, 0, 'f', 2);
            if (CCustomMessageBox::question(this, question, CMB_YesNo, CMB_Cancel) != CMB_Yes)
                return;
        }
        g_pSenderLogic->SetTestModeFrame(sender, m_nFrameRate == 50, false);
    }
    SaveData();
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xC00, false, true, false);
    done(1);
}

void CSetDepthRateDlg::SaveData() {
    const int sender = CurrentSender();
    if (Online()) {
        const uint8_t code = m_nColorDepth == 12 ? 2 : m_nColorDepth == 10 ? 1 : 0;
        if (g_pSenderLogic->GetOutputColorDepth(sender) != code)
            g_pSenderLogic->SetOutputColorDepth(sender, code, true);
    }
    if (CSender* current = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr) {
        current->SetColorDepth(m_nColorDepth);
        current->SetSignalFreq(m_nFrameRate);
    }
}
