/*
 * Sets the work mode of an optical port and, for loop-out mode, the two video sources it carries.
 * The constructor reads the device state, builds the controls, connects them and only then shows
 * the state, because SetStatus needs the filled menus. Choices made in the dialog are kept in
 * m_nMode, m_select1 and m_select2, and nothing is written to the sender until OnOk. The offered
 * signals are collected once, so the menus and m_offered keep the same order while the dialog is
 * open.
 */
#include "FiberWorkModeDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Both the id of the third radio button and the mode value sent to the sender; the source boxes
// are usable in this mode only.
constexpr int kLoopOut = 2;
constexpr int kMosaicInput = 37;

int Current() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
}

// Compares the five fields that identify an input, to find a signal reported by the device among
// the offered ones.
bool Same(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex &&
           a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex;
}
}  // namespace

CFiberWorkModeDlg::CFiberWorkModeDlg(int opticalPort, QWidget* parent)
    : CCustomDialog(parent), m_nOpticalPort(opticalPort) {
    setWindowTitle(tr("光口2工作模式"));
    // The loop state is read again so that the dialog shows the device's.
    if (g_pSenderLogic)
        DetectSpecialBesideBar(g_pSenderLogic, Current(), enPrcVPortGroupOther, -1, this);
    InitControl();
    SetLayout();
    SetConnection();
    SetStatus();
}

void CFiberWorkModeDlg::InitControl() {
    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);

    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The macro only marks the texts for translation; tr looks them up when the buttons are made.
    // The position in the array is the mode number.
    const char* modes[] = {QT_TRANSLATE_NOOP("CFiberWorkModeDlg", "复制模式"),
                           QT_TRANSLATE_NOOP("CFiberWorkModeDlg", "备份模式"),
                           QT_TRANSLATE_NOOP("CFiberWorkModeDlg", "环出模式")};
    for (int mode = 0; mode < 3; ++mode) {
        auto* r = new QRadioButton(tr(modes[mode]), this);
        r->setStyleSheet(radio);
        m_pModeGroup->addButton(r, mode);
        m_radios.insert(mode, r);
    }
    for (int which = 1; which <= 2; ++which) {
        auto* l = new QLabel(which == 1 ? tr("视频源1") : tr("视频源2"), this);
        l->setStyleSheet(label);
        m_labels.insert(which, l);
        auto* box = new CCustomComboBox(this);
        box->setFixedWidth(200);
        m_boxes.insert(which, box);
    }
    auto* tip = new QPushButton(this);
    tip->setIcon(QIcon(":/MainMenuSettingDlg/tips.svg"));
    tip->setToolTip(tr("最多支持1个4Kx1K@60Hz或2个2Kx1K@60Hz的视频源"));
    tip->setFlat(true);
    tip->setEnabled(false);
    m_tips.insert(0, tip);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pOk->setFixedSize(88, 28);
    m_pOk->setStyleSheet(button);

    // Both menus offer the same inputs; entry k + 1 is offered signal k.
    QMap<int, QMenu*> menus;
    for (int which = 1; which <= 2; ++which) {
        QMenu* menu = new QMenu(m_boxes[which]);
        QAction* none = menu->addAction("N/A");
        // The empty position stands for no source, the same value TakeSignal stores for an unused
        // place.
        connect(none, &QAction::triggered, this, [this, which] { SetSelect(which, {}); });
        menus.insert(which, menu);
    }
    const int k0 = Current();
    const int count = g_pFeedstageLogic ? g_pFeedstageLogic->GetAccessibleInputSignalCount(k0) : 0;
    for (int k = 0; k < count; ++k) {
        const SSignalPosInfo pos = g_pFeedstageLogic->GetAccessibleInputSignalType(k0, k);
        // Skipped signals take no place in the menus or in m_offered. If signal 1 of 0 to 2 is
        // skipped, signal 2 is m_offered[1] and menu entry 2, while m_entries still files it under
        // its own number 2.
        if (pos.sourceType == kMosaicInput) continue;
        QString text = g_pFeedstageLogic->GetInputSignalTypeString(k0, pos, true);
        const QString format = g_pFeedstageLogic->GetInputSignalFormatString(k0, pos, false);
        if (!format.isEmpty()) text += "(" + format + ")";
        for (int which = 1; which <= 2; ++which) {
            QAction* a = menus[which]->addAction(text);
            // The position is captured by value because the loop variable is gone by the time the
            // entry is triggered.
            connect(a, &QAction::triggered, this, [this, which, pos] { SetSelect(which, pos); });
            m_entries[which].insert(k, a);
        }
        m_offered << pos;
    }
    for (int which = 1; which <= 2; ++which) {
        m_boxes[which]->SetMenu(menus[which], true, true, true);
        // Both boxes start disabled; ModeChosen enables them once loop-out is the mode.
        m_boxes[which]->setEnabled(false);
    }
}

void CFiberWorkModeDlg::SetLayout() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(26, 26, 26, 26);
    main->setSpacing(14);
    main->addWidget(m_radios[0]);
    main->addWidget(m_radios[1]);
    auto* loop = new QHBoxLayout;
    loop->setContentsMargins(0, 0, 0, 0);
    loop->setSpacing(14);
    loop->addWidget(m_radios[kLoopOut]);
    loop->addWidget(m_tips[0]);
    loop->addStretch();
    main->addLayout(loop);
    for (int which = 1; which <= 2; ++which) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(10, 0, 0, 0);
        row->setSpacing(14);
        row->addWidget(m_labels[which]);
        row->addWidget(m_boxes[which]);
        main->addLayout(row);
    }
    main->addWidget(m_pOk, 0, Qt::AlignRight);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void CFiberWorkModeDlg::SetConnection() {
    for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it) {
        const int mode = it.key();
        connect(it.value(), &QRadioButton::toggled, this, [this, mode](bool on) {
            // A change of mode toggles two buttons, the one left and the one chosen; only the
            // latter may set the mode.
            if (on) ModeChosen(mode);
        });
    }
    connect(m_pOk, &QPushButton::clicked, this, &CFiberWorkModeDlg::OnOk);
}

void CFiberWorkModeDlg::ModeChosen(int mode) {
    m_nMode = mode;
    for (CCustomComboBox* box : qAsConst(m_boxes)) box->setEnabled(mode == kLoopOut);
}

void CFiberWorkModeDlg::SetSelect(int which, const SSignalPosInfo& pos) {
    (which == 1 ? m_select1 : m_select2) = pos;
}

// Shows a signal read from the device in one box and records it as the selection. Source type 0
// means no source and selects entry 0. A signal that is not among the offered ones changes neither
// the box nor the selection.
void CFiberWorkModeDlg::TakeSignal(int which, const SSignalPosInfo& pos) {
    CCustomComboBox* box = m_boxes[which];
    if (pos.sourceType == 0) {
        box->SetCurrentIndex(0, false);
        SetSelect(which, {});
        return;
    }
    for (int i = 0; i < m_offered.size(); ++i) {
        if (!Same(m_offered[i], pos)) continue;
        // Entry 0 is N/A, so m_offered[0] is shown by entry 1. The selection is stored directly in
        // the next step and does not depend on the menu action firing.
        box->SetCurrentIndex(i + 1, false);
        SetSelect(which, m_offered[i]);
        return;
    }
}

void CFiberWorkModeDlg::SetStatus() {
    // The device's state is shown with the controls' signals blocked and
    // their effects applied here, so that opening can never write.
    const int k = Current();
    m_nMode = g_pSenderLogic ? g_pSenderLogic->GetFiberMode(unsigned(k)) : 0;
    // A mode without a button gives null here, so no button is checked and the boxes stay
    // disabled.
    if (QRadioButton* r = m_radios.value(m_nMode)) {
        const QSignalBlocker block(r);
        r->setChecked(true);
        // The blocked toggled signal would have made this call, so it is made by hand to enable or
        // disable the boxes.
        ModeChosen(m_nMode);
    }
    std::vector<SSignalPosInfo> loop;
    if (g_pFeedstageLogic)
        if (g_pFeedstageLogic->GetFiberVideoLoopSelectSignals(k, m_nOpticalPort, loop) != 0)
            loop.clear();
    // There are only two boxes; a longer list cannot be shown and leaves both as they were built.
    // A shorter one is filled up with empty positions.
    if (loop.size() > 2) return;
    TakeSignal(1, loop.size() > 0 ? loop[0] : SSignalPosInfo());
    TakeSignal(2, loop.size() > 1 ? loop[1] : SSignalPosInfo());
}

// Writes the mode first, then for loop-out the enable and the sources, and asks the sender to save
// last so that the save follows all of these writes. The other modes leave the loop settings
// untouched.
void CFiberWorkModeDlg::OnOk() {
    const int k = Current();
    if (g_pSenderLogic) g_pSenderLogic->SetFiberMode(k, uint8_t(m_nMode));
    if (m_nMode == kLoopOut && g_pFeedstageLogic) {
        g_pFeedstageLogic->SetFiberVideoLoopEnable(k, m_nOpticalPort, true);
        // Both places are sent even if one is empty, so a source chosen only in the second box
        // stays second.
        std::vector<SSignalPosInfo> both{m_select1, m_select2};
        g_pFeedstageLogic->SetFiberVideoLoopSelectSignals(k, m_nOpticalPort, both);
    }
    if (g_pSenderLogic) g_pSenderLogic->SaveParamToSender(k);
    accept();
}
