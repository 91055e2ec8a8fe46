/*
 * Shows one of two sets of check boxes: freeze and blackout for the selected senders, or low
 * latency and range for a selected input. RefreshWindow decides which set applies, reads the
 * current states and greys out what cannot be changed. Clicks are sent straight to the sender or
 * feedstage logic with the targets looked up at that moment. m_bRefreshing makes the click
 * handlers return while a refresh is running.
 */
#include "FreezeBlackWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

// A switch shows the state its click leaves; the mixed state counts as on.
bool On(QCheckBox* box) {
    return box->checkState() != Qt::Unchecked;
}

// Shows a common state as a plain two-state box and differing states as partially checked. A click
// on a partially checked box moves it to checked, so senders that differ are all switched on
// first; the next click unchecks it and switches them off.
void ShowState(QCheckBox* box, bool first, bool agree) {
    if (agree) {
        box->setTristate(false);
        box->setChecked(first);
    } else {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    }
}
}  // namespace

// Starts in sender mode, so the two input boxes stay hidden until a refresh finds a selected
// input.
CFreezeBlackWidget::CFreezeBlackWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/other.svg", tr("冻结&黑屏"), parent, false) {
    InitControl();
    SetControlRect();
    SetConnection();
    UpdateCtlVisible(false);
}

void CFreezeBlackWidget::InitControl() {
    const QString style = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    m_pFreeze = new QCheckBox(tr("冻结"), GetContent());
    m_pBlackout = new QCheckBox(tr("黑屏"), GetContent());
    m_pLowLatency = new QCheckBox(tr("低延迟"), GetContent());
    m_pRange = new QCheckBox(tr("有限转完全"), GetContent());
    for (QCheckBox* box : {m_pFreeze, m_pBlackout, m_pLowLatency, m_pRange})
        box->setStyleSheet(style);
}

void CFreezeBlackWidget::SetControlRect() {
    auto* column = new QVBoxLayout(GetContent());
    column->setSpacing(20);
    column->setContentsMargins(0, 30, 0, 0);
    for (QCheckBox* box : {m_pFreeze, m_pBlackout, m_pLowLatency, m_pRange}) column->addWidget(box);
    column->addStretch();
}

void CFreezeBlackWidget::SetConnection() {
    // Both sender switches share this handler and differ only in the call they make. clicked is
    // not emitted by setChecked, so showing a state sends nothing.
    auto toSenders = [this](QCheckBox* box, bool freeze) {
        connect(box, &QCheckBox::clicked, this, [this, box, freeze] {
            if (m_bRefreshing || !g_pSenderLogic) return;
            QVector<int> targets;
            const int count = Data()->GetSendTargets(targets);
            // A negative count is passed on with a null list.
            int* list = count < 0 ? nullptr : targets.data();
            if (freeze)
                g_pSenderLogic->SetScreenFreeze(list, count, On(box));
            else
                g_pSenderLogic->SetScreenBlackOut(list, count, On(box));
            HostRefresh(0x400);
        });
    };
    toSenders(m_pFreeze, true);
    toSenders(m_pBlackout, false);
    connect(m_pLowLatency, &QCheckBox::clicked, this, [this] {
        if (m_bRefreshing || !g_pFeedstageLogic || !g_pRuntimeData || !g_pProjectData) return;
        // The selected input is read at click time, so the change goes to the input selected now
        // and not to the one of the last refresh.
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        g_pFeedstageLogic->SetInputLowDelay(g_pProjectData->GetCurSenderIndex(), in.slotNum,
                                            in.sourceIndex, in.sourceType, On(m_pLowLatency));
    });
    connect(m_pRange, &QCheckBox::clicked, this, [this] {
        if (m_bRefreshing || !g_pFeedstageLogic || !g_pRuntimeData) return;
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        g_pFeedstageLogic->SetInputRange(g_pRuntimeData->GetCurSelectNode().nodeSenderIndex,
                                         in.slotNum, in.sourceIndex, in.sourceType, On(m_pRange));
    });
}

bool CFreezeBlackWidget::IsShowInputRange() {
    return Data()->IsShowInputRange();
}

// Chooses the boxes for the mode. In input mode each box depends on its own support check, and the
// whole widget is hidden if neither applies.
void CFreezeBlackWidget::UpdateCtlVisible(bool inputMode) {
    m_pFreeze->setVisible(!inputMode);
    m_pBlackout->setVisible(!inputMode);
    bool lowLatency = false;
    if (inputMode && g_pSenderLogic && g_pProjectData) {
        const int current = g_pProjectData->GetCurSenderIndex();
        switch (g_pSenderLogic->GetSenderTypeValue(current)) {
            // For these sender types the low latency box stays hidden, without asking
            // IsSupportSignalLowDelay.
            case 0x20009:
            case 0x2000A:
            case 0x20013:
            case 0x20017:
            case 0x2001C:
                break;
            default:
                lowLatency = g_pSenderLogic->IsSupportSignalLowDelay(current);
        }
    }
    m_pLowLatency->setVisible(lowLatency);
    const bool range = inputMode && IsShowInputRange();
    m_pRange->setVisible(range);
    if (inputMode && !lowLatency && !range) hide();
}

void CFreezeBlackWidget::RefreshWindow() {
    QList<int> list;
    int online = 0;
    const int first = Data()->GetSelFirstOnScIndex(list, online);
    // Input mode needs at least one online sender as well as a selected input; otherwise the
    // sender switches are shown.
    const bool input = online > 0 && g_pRuntimeData && g_pRuntimeData->GetSelInputIndex() >= 0;
    SetWidgetText(input ? tr("其他") : tr("冻结&黑屏"));
    if (!Data()->IsShowFreezeBlackWidget()) {
        hide();
        return;
    }
    // This has to come before UpdateCtlVisible, which may hide the widget again when the input
    // offers neither box.
    show();
    m_bRefreshing = true;
    UpdateCtlVisible(input);
    const bool editable = Data()->IsEditable();
    // Sets a common base for all children; the branches below then restrict it further.
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(editable);
    if (input) {
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        // Disabling the widget itself also disables its children, whatever their own state, so
        // nothing can be clicked for this source type.
        setEnabled(in.sourceType != 37);
        if (g_pFeedstageLogic) {
            const int k = g_pRuntimeData->GetSelNodeScIndex();
            m_pLowLatency->setChecked(
                g_pFeedstageLogic->GetInputLowDelay(k, in.slotNum, in.sourceIndex, in.sourceType));
            m_pRange->setChecked(
                g_pFeedstageLogic->GetInputRange(k, in.slotNum, in.sourceIndex, in.sourceType));
        }
    } else {
        // Undoes a disable left by an earlier refresh, from an input of type 37 or a missing
        // sender.
        setEnabled(true);
        // The first selected sender is the reference the others are compared with. Without it
        // there is no state to show, and everything is disabled.
        CSender* f = first >= 0 && g_pProjectData ? g_pProjectData->GetSender(first) : nullptr;
        if (!f) {
            m_pFreeze->setEnabled(false);
            m_pBlackout->setEnabled(false);
            setEnabled(false);
        } else {
            // Still nothing to click on a locked page.
            m_pFreeze->setEnabled(editable);
            m_pBlackout->setEnabled(editable);
            bool freezeAgree = true;
            bool blackAgree = true;
            for (int index : list) {
                CSender* s = g_pProjectData->GetSender(index);
                // Offline senders do not count towards the comparison. If the reference is frozen
                // and another online sender is not, freezeAgree becomes false and the box is shown
                // partially checked; blackout is judged separately.
                if (!s || !g_pSenderLogic->IsSenderOnline(index)) continue;
                freezeAgree = freezeAgree && s->IsFreezed() == f->IsFreezed();
                blackAgree = blackAgree && s->IsBlackout() == f->IsBlackout();
            }
            ShowState(m_pFreeze, f->IsFreezed(), freezeAgree);
            ShowState(m_pBlackout, f->IsBlackout(), blackAgree);
        }
    }
    m_bRefreshing = false;
}
