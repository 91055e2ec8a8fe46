/*
 * Reads the balance of one input from the current sender, shows it in a spin box, and sends each
 * change straight back. Processors and Z senders use different calls and structures, so
 * InitControlValue and OnValueChanged both branch on the kind of sender. m_nBalance holds the last
 * value read or sent, and OnValueChanged compares against it to tell a user's step from the
 * initial fill. The signals are connected before that fill, so m_nBalance has to be set before the
 * spin box is.
 */
#include "BalancedSetDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "InputVideoColourTools.h"
#include "PageDetect.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"
#include "ProjectData.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Gives -1 when there is no project data; the callers pass that on unchecked.
int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
bool IsProcessor() {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}
bool IsZ() {
    return g_pSenderLogic && g_pSenderLogic->IsSenderZ();
}
}  // namespace

// The second argument is stored twice because its meaning depends on the sender: the processor
// branches use it as the source index, the Z branches as the signal type. The fixed size has to be
// set before InitControl, which works out the spin box width from width().
CBalancedSetDlg::CBalancedSetDlg(int slot, int sourceIndex, QWidget* parent)
    : CCustomDialog(parent, false),
      m_nSlot(slot),
      m_nSourceIndex(sourceIndex),
      m_nSignalType(sourceIndex) {
    setWindowTitle(tr("均衡设置"));
    setFixedSize(320, 110);
    InitControl();
    InitControlConnect();
    InitControlValue();
}

void CBalancedSetDlg::InitControl() {
    m_pLabel = new CCustomLabel(tr("均衡值"), this);
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pLabel->setFixedHeight(30);
    m_pBalance = new QSpinBox(this);
    m_pBalance->setStyleSheet(GetFontStyleSheet(g_spinBoxStyle, "QSpinBox", 12));
    m_pBalance->setRange(0, 15);
    m_pBalance->setFixedHeight(30);
    // The spin box is 150 wide unless the label's text needs the room (the
    // row has the width less the margins and the spacing).
    m_pLabel->setMinimumWidth(FitWidth(m_pLabel, 0));
    // With a width of 320 the row has 320 - 80 - 40 = 200 for label and box. A label of 50 or less
    // leaves the box its full 150, one of 80 cuts it to 120, and qMax keeps the width at 1 or
    // more.
    const int room = width() - 2 * 40 - 40 - m_pLabel->minimumWidth();
    m_pBalance->setFixedWidth(qMax(1, qMin(width() - 170, room)));
    m_pSave = new QPushButton(tr("保存"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pSave, m_pCancel}) {
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        b->setFixedSize(90, 26);
        // Hidden widgets take no room in a Qt layout, so the button row does not squeeze the
        // balance row in the fixed height of 110.
        b->hide();
    }
    auto* top = new QHBoxLayout;
    top->setSpacing(40);
    top->addWidget(m_pLabel, 1);
    top->addWidget(m_pBalance);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(40);
    buttons->addStretch();
    buttons->addWidget(m_pSave);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(40, 20, 40, 20);
    all->setSpacing(10);
    all->addLayout(top);
    all->addLayout(buttons);
}

void CBalancedSetDlg::InitControlConnect() {
    connect(m_pBalance, qOverload<int>(&QSpinBox::valueChanged), this,
            &CBalancedSetDlg::OnValueChanged);
    connect(m_pSave, &QPushButton::clicked, this, &CBalancedSetDlg::OnSave);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// If no logic object is there, the sender is of neither kind, or the read fails, m_nBalance stays
// at its default of 0 and the box shows 0.
void CBalancedSetDlg::InitControlValue() {
    const int s = CurSender();
    if (g_pFeedstageLogic && IsProcessor()) {
        if (g_pSenderLogic) DetectSpecialBesideBar(g_pSenderLogic, s, enPrcVInputVideo, -1, this);
        SInputVideoBalancedInfo info{};
        if (g_pFeedstageLogic->GetInputVideoBalancedInfo(s, m_nSlot, m_nSourceIndex, &info))
            m_nBalance = int(info.balanceValue1);
    } else if (g_pFeedstageLogic && IsZ()) {
        SInputVideoBalancedParam param{};
        if (g_pFeedstageLogic->GetInputVideoBalancedParam(s, -2, m_nSignalType, &param))
            m_nBalance = param.balanceValue;
    }
    // The box clamps a device value outside 0..15; that clamp must not be sent.
    m_nBalance = qBound(0, m_nBalance, 15);
    // setValue emits valueChanged when the box changes, but m_nBalance already holds the same
    // number, so OnValueChanged returns at once. A device value of 20, for example, shows as 15
    // and nothing is sent.
    m_pBalance->setValue(m_nBalance);
}

// A spin box reports each keystroke by default, so typing 12 into an emptied box can send 1 first
// and then 12.
void CBalancedSetDlg::OnValueChanged(int value) {
    if (value == m_nBalance) return;
    m_nBalance = value;
    const int s = CurSender();
    if (g_pFeedstageLogic && IsProcessor()) {
        SVSetInputVideoBalanced set;
        set.slotNum = m_nSlot;
        set.videoIndex = m_nSourceIndex;
        set.bst = value;
        set.de = 3;
        set.vod = 3;
        g_pFeedstageLogic->SetInputVideoBalancedInfo(s, &set);
    } else if (g_pFeedstageLogic && IsZ()) {
        SZVideoBalanceSetting set;
        // Only the low byte of the signal type fits here; 0x123 would go out as 0x23.
        set.data[0] = uint8_t(m_nSignalType & 0xFF);
        set.data[1] = uint8_t(value);
        set.data[2] = 3;
        set.data[3] = 3;
        g_pFeedstageLogic->SetInputVideoBalancedSetting(s, set);
    }
    if (g_pSenderLogic) g_pSenderLogic->SaveParamToSender(s);
}

void CBalancedSetDlg::OnSave() {
    if (g_pSenderLogic) g_pSenderLogic->SaveParamToSender(CurSender());
    // Closes with result 1, which is QDialog::Accepted, while the cancel button's reject gives 0.
    done(1);
}
