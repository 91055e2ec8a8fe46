/*
 * Connects the page's controls with the sender's record and the device. The switch, link and
 * import handlers take the selected slot and source from m_pTargets and write to CSender; sending
 * goes through DoSaveCurve or straight through the view's SaveColorCurveParam. SetControlStatus
 * runs the other way and sets the controls from the record. The link button's toggled signal
 * brings clicks and changes made in code alike into DealColorBtns(0), which keeps buttons, record
 * and view in step. InitControl must run before SetControlRect and SetConnection, which use the
 * widgets it makes.
 */
#include "ColorCurve.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstring>
#include <memory>

#include "ColorCurveFile.h"
#include "ColorCurveView.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "CustomSwitchButton.h"
#include "GradingTargetMenu.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {}  // namespace

CColorCurve::CColorCurve(QWidget* parent) : CBaseWidget(parent) {
    setMinimumHeight(650);
    setFixedWidth(960);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setBackGroundColor(QColor(33, 34, 35), 0, QRect());
    InitControl();
    SetControlRect();
    SetConnection();
}

CSender* CColorCurve::Sender() const {
    return m_pTargets->Sender();
}

bool CColorCurve::IsProcessorV() const {
    // Without the sender logic this is false, and the page then shows itself as for a plain
    // sender.
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}

void CColorCurve::Selected(int& slot, int& source, int& type) const {
    m_pTargets->SelectedTarget(slot, source, type);
}

void CColorCurve::InitControl() {
    QWidget* area = GetContent();
    auto image = [area](const char* set, const QString& tip, bool checkable) {
        auto* b = new CCustomImageButton(set, area, checkable, true, true, true);
        b->setFixedSize(25, 25);
        b->setToolTip(tip);
        return b;
    };
    m_pFrame = new CCustomLabel(area);
    m_pFrame->setFixedSize(912, 520);
    m_pFrame->setStyleSheet(
        "QLabel{background:#18191B; border:1px solid black; border-radius:6px;}");
    m_pView = new CColorCurveView(m_pFrame);
    // The width is the frame's 912 less the margin of 1 on each side set in SetControlRect, so
    // change them together. The height leaves 520 - 2 - 440 = 78 for the row of buttons below.
    m_pView->setFixedSize(910, 440);
    m_pLinkBtn = image("Control/ColorCurve/LockBtn", tr("链接"), true);
    // The list position is the curve number used by the button group, the view and the record: 0
    // for Y, 1 for R, 2 for G and 3 for B. Reordering the buttons would make them select the wrong
    // curves.
    m_curveButtons << image("Control/ColorCurve/Y", tr("亮度"), true)
                   << image("Control/ColorCurve/R", tr("红"), true)
                   << image("Control/ColorCurve/G", tr("绿"), true)
                   << image("Control/ColorCurve/B", tr("蓝"), true);
    // The image helper parents to the content area; these buttons lie inside the frame, whose
    // layout places them.
    for (CCustomImageButton* b : m_curveButtons) b->setParent(m_pFrame);
    m_pLinkBtn->setParent(m_pFrame);
    m_pCurveResetBtn = image("ToolBar/Reset", tr("重置"), false);
    m_pCurveResetBtn->setParent(m_pFrame);
    m_pCurveGroup = new QButtonGroup(this);
    m_pCurveGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) m_pCurveGroup->addButton(m_curveButtons[i], i);
    m_curveButtons[0]->setChecked(true);
    m_pExportBtn = image("ToolBar/Export", tr("导出"), false);
    m_pImportBtn = image("ToolBar/Import", tr("导入"), false);
    m_pResetBtn = image("ToolBar/Reset", tr("重置"), false);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pBoardLabel = new CCustomLabel(tr("子板:"), area);
    m_pSourceLabel = new CCustomLabel(tr("信号:"), area);
    m_pInputLabel = new CCustomLabel(area);
    for (CCustomLabel* l : {m_pBoardLabel, m_pSourceLabel, m_pInputLabel}) l->setStyleSheet(label);
    m_pBoardCombo = new CCustomComboBox(area);
    m_pSourceCombo = new CCustomComboBox(area);
    m_pBoardCombo->setFixedSize(100, 25);
    m_pSourceCombo->setFixedSize(100, 25);
    m_pSwitch = new CCustomSwitchButton(area);
    m_pAllSignal = new QCheckBox(tr("应用于当前主控的所有信号"), area);
    m_pAllSignal->setFixedHeight(25);
    m_pAllSignal->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pSaveBtn = new QPushButton(tr("保存"), area);
    m_pSaveBtn->setFixedSize(140, 25);
    m_pSaveBtn->setStyleSheet(GetFontStyleSheet(g_pushButtonNoArrow, "QPushButton", 12));
    // Comes after the combo boxes because it is handed both of them.
    m_pTargets = new CGradingTargetMenu(CGradingTargetMenu::enColorCurvePage, m_pBoardCombo,
                                        m_pSourceCombo, this);
    // The menu calls back into the page through these two: the first sets the controls from the
    // record again, the second sends the curves without asking the device to keep them.
    m_pTargets->statusRefresh = [this] { SetControlStatus(); };
    m_pTargets->afterProcessorBoard = [this] { DoSaveCurve(false, false); };
}

void CColorCurve::SetControlRect() {
    auto* outer = new QVBoxLayout(GetContent());
    outer->setContentsMargins(25, 20, 25, 5);
    outer->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(5);
    top->addWidget(m_pBoardLabel);
    top->addWidget(m_pBoardCombo);
    top->addSpacing(10);
    top->addWidget(m_pSourceLabel);
    top->addWidget(m_pSourceCombo);
    top->addSpacing(10);
    top->addWidget(m_pExportBtn);
    top->addWidget(m_pImportBtn);
    top->addWidget(m_pResetBtn);
    top->addStretch();
    top->addWidget(m_pSwitch);
    top->addWidget(m_pInputLabel);
    outer->addLayout(top);
    outer->addSpacing(4);
    auto* frame = new QVBoxLayout(m_pFrame);
    frame->setContentsMargins(1, 1, 1, 1);
    frame->addWidget(m_pView);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pLinkBtn);
    for (CCustomImageButton* b : m_curveButtons) row->addWidget(b);
    row->addWidget(m_pCurveResetBtn);
    row->addStretch();
    frame->addLayout(row);
    frame->addStretch();
    outer->addWidget(m_pFrame);
    outer->addSpacing(20);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pAllSignal);
    bottom->addWidget(m_pSaveBtn);
    outer->addLayout(bottom);
    outer->addStretch();
}

void CColorCurve::SetConnection() {
    connect(m_pSwitch, &CCustomSwitchButton::checked, this, [this](bool) {
        CSender* s = Sender();
        if (!s) return;
        int slot = 0;
        int source = 0;
        int type = 0;
        Selected(slot, source, type);
        // The new state is the opposite of the one shown, and the signal's argument is ignored. It
        // has to reach the record first, because SetControlStatus and DoSaveCurve both read it
        // from there; otherwise the switch would jump back and the old state would be sent.
        const bool on = !m_pSwitch->isOpen();
        s->SetColorCurveEnable(on, slot, source);
        m_pSwitch->setOpen(on, true);
        SetControlStatus();
        DoSaveCurve(false, false);
    });
    connect(m_pAllSignal, &QCheckBox::toggled, this, [this](bool on) {
        CSender* s = Sender();
        if (!s) return;
        // Stored before the sends, since they take the flag from the record.
        s->SetColorCurveIsAllSignal(on);
        m_pView->SetToAllSignals(on);
        m_pView->SaveColorCurveParam(nullptr, false, s->GetColorCurveIsAllSignal(), false);
        int slot = 0;
        int source = 0;
        int type = 0;
        Selected(slot, source, type);
        s->SetColorCurveLock(m_pLinkBtn->isChecked(), slot, source);
        DoSaveCurve(false, false);
    });
    // Uses toggled, so that setChecked from DealColorBtns and SetControlStatus runs the same link
    // handling as a click.
    connect(m_pLinkBtn, &QToolButton::toggled, this, [this] { DealColorBtns(0); });
    // The curve buttons use clicked, so checking one in code does not come back here. The number
    // passed is the curve plus 1, as 0 means the link button: R is curve 1 and passes 2.
    for (int i = 0; i < 4; ++i)
        connect(m_curveButtons[i], &QToolButton::clicked, this,
                [this, i] { DealColorBtns(i + 1); });
    connect(m_pCurveResetBtn, &QToolButton::clicked, this, [this] { DealColorBtns(5); });
    connect(m_pExportBtn, &QToolButton::clicked, this, [this] { DealToolBtns(0); });
    connect(m_pImportBtn, &QToolButton::clicked, this, [this] { DealToolBtns(1); });
    connect(m_pResetBtn, &QToolButton::clicked, this, [this] { DealToolBtns(2); });
    connect(m_pSaveBtn, &QPushButton::clicked, this, [this] {
        if (Sender()) DoSaveCurve(true, false);
    });
    connect(m_pView, &CColorCurveView::SelectedLineChanged, this, [this](int curve) {
        // A curve number outside the list gives null and is ignored.
        if (CCustomImageButton* b = m_curveButtons.value(curve)) b->setChecked(true);
    });
}

// SetControlStatus comes last because it reads the sender and the selected input from m_pTargets,
// which the calls before it bring up to date.
void CColorCurve::RefreshWindow() {
    m_pTargets->RefreshSenderIndex();
    m_pTargets->UpdateBoarderMenu();
    m_pTargets->UpdateSourceMenu();
    SetControlStatus();
}

// Shows the record's state for the selected input. Without a sender it leaves the controls as they
// are.
void CColorCurve::SetControlStatus() {
    CSender* s = Sender();
    if (!s) return;
    m_pTargets->CheckStoredTarget();
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    if (IsProcessorV() && g_pFeedstageLogic) {
        m_pInputLabel->setText(g_pFeedstageLogic->GetProcessorInputTypeName(
            m_pTargets->SenderIndex(), slot, source, type, true, true));
    } else {
        m_pInputLabel->setText(tr("全部信号"));
    }
    m_pView->RefreshWindow();
    // There are two levels of enabling. A locked page disables everything set here; a curve that
    // is switched off disables only the editor, its buttons and the file and reset buttons, so the
    // switch, the target boxes and the save still work.
    const bool editable = !IsPageLocked();
    const bool on = s->GetColorCurveEnable(slot, source);
    m_pSwitch->setOpen(on, true);
    m_pSwitch->setEnable(editable);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pBoardCombo, m_pSourceCombo, m_pBoardLabel,
                                         m_pSourceLabel, m_pInputLabel, m_pAllSignal, m_pSaveBtn})
        w->setEnabled(editable);
    const bool v = IsProcessorV();
    m_pSourceCombo->setVisible(v);
    m_pSourceLabel->setVisible(v);
    const bool e = on && editable;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pExportBtn, m_pImportBtn, m_pResetBtn,
                                                      m_pLinkBtn, m_pCurveResetBtn, m_pView})
        w->setEnabled(e);
    for (CCustomImageButton* b : m_curveButtons) b->setEnabled(e);
    {
        // Without the blocker a mere refresh that changes the box would run its toggled handler,
        // which writes the record and sends to the device.
        const QSignalBlocker block(m_pAllSignal);
        m_pAllSignal->setChecked(s->GetColorCurveIsAllSignal());
    }
    m_pView->SetToAllSignals(s->GetColorCurveIsAllSignal());
    if (CCustomImageButton* b = m_curveButtons.value(m_pView->CurSelectCurve()))
        b->setChecked(true);
    // This uses the state before the record's value is applied. If setChecked below changes it,
    // DealColorBtns(0) sets the tip again; if not, the tip is already right.
    m_pLinkBtn->setToolTip(m_pLinkBtn->isChecked() ? tr("取消链接") : tr("链接"));
    // A change of the link state runs the link handling through toggled.
    m_pLinkBtn->setChecked(s->GetColorCurveLock(slot, source));
}

void CColorCurve::DealColorBtns(int n) {
    if (n >= 1 && n <= 4) {
        // A click on the current curve has nothing to do unless the curves are linked; then it
        // must go on, because it also ends the link.
        if (m_pView->CurSelectCurve() == n - 1 && !m_pLinkBtn->isChecked()) return;
        // The curve is selected before the link is released, because setChecked runs
        // DealColorBtns(0) at once and that checks the button of the view's current curve. With
        // linked curves a click on G passes 3, selects curve 2, and leaves G as the one checked
        // button.
        m_pView->SetCurSelectCurve(n - 1);
        if (m_pLinkBtn->isChecked()) m_pLinkBtn->setChecked(false);
        return;
    }
    if (n == 5) {
        m_pView->ResetColorCurve(false);
        return;
    }
    if (n != 0) return;
    const bool linked = m_pLinkBtn->isChecked();
    if (linked) {
        m_pLinkBtn->setToolTip(tr("取消链接"));
        // An exclusive group keeps a single button checked, so it must be released before all four
        // are checked to show the link.
        m_pCurveGroup->setExclusive(false);
        for (CCustomImageButton* b : m_curveButtons) {
            const QSignalBlocker block(b);
            b->setChecked(true);
        }
    } else {
        m_pLinkBtn->setToolTip(tr("链接"));
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker block(m_curveButtons[i]);
            m_curveButtons[i]->setChecked(i == m_pView->CurSelectCurve());
        }
        // Restored only after the loop, because Qt does not let the checked button of an exclusive
        // group be unchecked.
        m_pCurveGroup->setExclusive(true);
    }
    // The link state is stored per slot and source. The view is told even when there is no sender.
    if (CSender* s = Sender()) {
        int slot = 0;
        int source = 0;
        int type = 0;
        Selected(slot, source, type);
        s->SetColorCurveLock(linked, slot, source);
    }
    m_pView->SetLocked(linked);
}

void CColorCurve::DealToolBtns(int n) {
    if (n == 0) {
        DoExportCurve();
    } else if (n == 1) {
        CSender* s = Sender();
        if (DoImportCurve() && s) {
            int slot = 0;
            int source = 0;
            int type = 0;
            Selected(slot, source, type);
            // The link is stored as off after an import. SetControlStatus below then brings that
            // to the button, and a change there reaches the view through toggled.
            s->SetColorCurveLock(false, slot, source);
        }
        SetControlStatus();
        // The sender is asked for again, so the send uses the one selected after the refresh. The
        // view has been refreshed by then and sends after that.
        if ((s = Sender()))
            m_pView->SaveColorCurveParam(nullptr, false, s->GetColorCurveIsAllSignal(), false);
    } else if (n == 2) {
        m_pView->ResetColorCurve(true);
    }
}

void CColorCurve::DoExportCurve() {
    CSender* s = Sender();
    if (!s) return;
    const QString path =
        RunFileDialog(this, true, tr("导出颜色曲线"), CConstantData::GetSysConfigDir() + "new.cld",
                      "Parameter(*.cld)");
    // An empty path means the dialog was cancelled, which is no failure and gives no message.
    if (path.isEmpty()) return;
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    SColorCurveFileData data;
    data.open = s->GetColorCurveEnable(slot, source);
    data.curves = 4;
    // The points come from the sender's record, not from the view. The loop must match
    // data.curves, which tells the reader how many curves there are.
    for (int c = 0; c < 4; ++c) s->GetColorCurveAdjPoint(c, data.points[c], slot, source);
    if (!CColorCurveFile::Save(path, data)) Inform(this, tr("导出失败。"));
}

// Changes only the record; the caller refreshes and sends. False covers no sender, a cancelled
// dialog and a refused file, and in each case the record is untouched because the file is loaded
// completely before the first write.
bool CColorCurve::DoImportCurve() {
    CSender* s = Sender();
    if (!s) return false;
    const QString path = RunFileDialog(this, false, tr("导入颜色曲线文件"), QString(), "*.cld");
    if (path.isEmpty()) return false;
    SColorCurveFileData data;
    QString reason;
    if (!CColorCurveFile::Load(path, data, &reason)) {
        Inform(this, tr("导入失败。%1").arg(reason));
        return false;
    }
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    s->SetColorCurveEnable(data.open, slot, source);
    // Curves from data.curves upwards keep their stored points.
    for (int c = 0; c < data.curves; ++c) s->SetColorCurveAdjPoint(c, data.points[c], slot, source);
    return true;
}

// With save false this only sends the current state, with no bar and no message, so a failed send
// goes unreported. With save true it also asks the device to keep the state and tells the user the
// result.
void CColorCurve::DoSaveCurve(bool save, bool allSenders) {
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) return;
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    const int index = m_pTargets->SenderIndex();
    // For all senders, -1 takes the place of the index in the processor sends and in
    // SaveParamToSender. It also implies all signals, whatever the sender's own flag says.
    const int target = allSenders ? -1 : index;
    const bool all = s->GetColorCurveIsAllSignal() || allSenders;
    const bool processor = IsProcessorV();
    std::unique_ptr<CCustomProgressbar> bar;
    // A send the device refused makes the save a failed one.
    uint32_t failed = 0;
    // Keeps the first code that is not 0 while the later sends still run: results 0, 5, 0, 7 leave
    // 5.
    auto note = [&failed](uint32_t r) {
        if (!failed) failed = r;
    };
    if (save) {
        bar = std::make_unique<CCustomProgressbar>(this);
        bar->setLabelText(tr("保存中..."));
        bar->SetRange(0, 100);
        if (processor && g_pFeedstageLogic)
            note(g_pFeedstageLogic->SetInputVideoColorCurveClear(target, slot, source, all));
        // Ten steps of 200 ms, from 0 to 18, make a wait of about two seconds before the curves
        // are sent. The rest of the bar, 20 to 100, is for the view, which is given the bar below.
        for (int v = 0; v < 20; v += 2) {
            bar->SetValue(v);
            Pause(200);
        }
        bar->SetRange(20, 100);
    }
    const bool on = s->GetColorCurveEnable(slot, source);
    if (processor) {
        if (g_pFeedstageLogic) {
            SColorCurveOnOff onOff;
            onOff.slotNum = slot;
            onOff.videoIndex = source;
            // The field called unread carries the input type from Selected.
            onOff.unread = type;
            onOff.enable = on ? 1 : 0;
            onOff.toAllSignal = all;
            note(g_pFeedstageLogic->SetInputVideoColorCurveOnOff(target, &onOff));
            SColorCurveDepth depth;
            depth.slotNum = slot;
            depth.videoIndex = source;
            depth.depth = uint8_t(s->GetColorDepth());
            depth.toAllSignal = all;
            const uint32_t r = g_pFeedstageLogic->SetInputVideoColorCurveDepth(target, &depth);
            note(r);
            // The send covered all signals, so the record follows for each input on a board the
            // menu lists. Otherwise selecting another input would show its old switch state. This
            // runs only when the depth send returned 0.
            if (r == 0 && s->GetColorCurveIsAllSignal()) {
                std::vector<SSignalPosInfo> inputs;
                g_pFeedstageLogic->GetProcessorInputNumberList(index, inputs);
                for (const SSignalPosInfo& in : inputs)
                    if (CGradingTargetMenu::IsListedProcessorBoard(in.boardType))
                        s->SetColorCurveEnable(on, in.slotNum, in.sourceIndex);
            }
        }
    } else {
        // A plain sender has one switch and one depth, so no slot or source is passed.
        note(g_pSenderLogic->SetSenderColorCurveEnable(index, on ? 1 : 0));
        note(g_pSenderLogic->SetSenderColorCurveBitWidth(index, uint8_t(s->GetColorDepth())));
    }
    // The bar is null when nothing is saved.
    note(m_pView->SaveColorCurveParam(bar.get(), save, m_pAllSignal->isChecked(), allSenders));
    uint32_t result = failed;
    // The device is asked to keep the state only if no send failed; otherwise the first failure
    // code becomes the result and the save is reported as failed.
    if (save && !failed) result = g_pSenderLogic->SaveParamToSender(target);
    if (bar) bar->End();
    if (save) Inform(this, result == 0 ? tr("保存成功") : tr("保存失败"));
}
