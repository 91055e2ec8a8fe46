/*
 * Shows and edits the 3D settings of the selected sender: the switch, the right-eye signals, the
 * right eye's placement and a signal delay. RefreshWindow has the logic update the project,
 * SetControlStatus loads the controls from there, and UpdateScreenControl decides what is visible
 * and whether the layer count forbids 3D. In the other direction an edit ends in Deal3DSave, which
 * gathers the page into one structure for the sender logic. Both directions share m_right, the
 * chosen right-eye signals. Loading runs with signals blocked, or it would save half-filled
 * settings.
 */
#include "3DWidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <list>

#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "FeedstageDefine.h"
#include "FeedstagePositions.h"
#include "GradingTargetMenu.h"
#include "HwSenderInfo.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// One tick is 8 ns, so 125 make a microsecond. The starting delay of 7 ms and 768 us is 875000 +
// 96000 = 971000 ticks.
constexpr int kTicksPerMs = 125000;
constexpr int kTicksPerUs = 125;
constexpr int kBuffer = 256;  // input type lists hold one byte per code

// Brings a project signal into the form that m_right and the sender logic use. PosOfMark leads on
// from there to the position type that the comparisons below take.
sVideoMark Mark(const SLayerSignal& s) {
    sVideoMark m;
    m.slotNum = s.slotNumber;
    m.boardType = s.boardType;
    m.boardIndex = s.boardIndex;
    m.sourceType = s.sourceType;
    m.sourceIndex = s.sourceIndex;
    m.sourecTypeIndex = s.sourceTypeIndex;
    return m;
}

bool Same(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex &&
           a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex;
}

// Serves RefBtnMenu for a new layer that takes over the left eye's signal; the board type does not
// count in that match.
bool SameNoBoardType(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNum == b.slotNum && a.boardIndex == b.boardIndex && a.sourceType == b.sourceType &&
           a.sourceIndex == b.sourceIndex;
}

// A cheap first test by type; Is4K still has to ask for the signal's rate.
bool Can4K(int type) {
    return type == 32 || type == 33;
}

// One such left-eye source is enough for SetControlStatus to lock the page and for
// UpdateScreenControl to hide the signal rows.
bool AnyLeft37(const Sender3D& r) {
    for (const SLayerSignal& s : r.left)
        if (s.sourceType == 37) return true;
    return false;
}

int ModelType(int index) {
    return g_pSenderLogic ? int(g_pSenderLogic->GetSenderTypeValue(index)) : 0;
}

bool IsZaberdinFamily(int t) {
    return (t >= 26 && t <= 29) || t == 37;
}
}  // namespace

// The order of the steps matters. InitNum4KSignal refreshes the page before SetConnection, so
// nothing it sets is saved. SetBtnMenu then replaces the menus which that refresh made.
// SetConnection comes last because it hooks the menu each box has at that moment; a menu replaced
// later would no longer report its choices.
C3DWidget::C3DWidget(QWidget* parent) : CBaseWidget(QString(), tr("3D"), parent, true) {
    const int first = CModuleDataControl::m_pInstance
                          ? CModuleDataControl::m_pInstance->GetSelFirstOnScIndex()
                          : -1;
    m_nIndex = first < 0 ? 0 : first;
    if (ModelType(m_nIndex) == 0x20009) ReadNewLayers();
    setFixedSize(740, 320);
    InitControl();
    InitValue();
    InitStyle();
    SetControlRect();
    InitNum4KSignal();
    for (int k = 0; k < 4; ++k) SetBtnMenu(m_rightBoxes[k], k);
    SetConnection();
}

// Null when there is no project, so callers test the result before use.
CSender* C3DWidget::ProjectSender() const {
    return g_pProjectData ? g_pProjectData->GetSender(m_nIndex) : nullptr;
}

// Holds the flags of the first four layers; flags beyond the layer count keep their old value.
void C3DWidget::ReadNewLayers() {
    if (!g_pFeedstageLogic) return;
    const int layers = g_pFeedstageLogic->GetLayerCount(m_nIndex);
    for (int l = 0; l < layers && l < 4; ++l)
        m_newLayer[l] = g_pFeedstageLogic->GetIsNewLayer(m_nIndex, l);
}

void C3DWidget::InitControl() {
    QWidget* c = GetContent();
    m_pLeftHeader = new CCustomLabel(tr("左眼"), c);
    m_pRightHeader = new CCustomLabel(tr("右眼"), c);
    m_pXLabel = new CCustomLabel(tr("X"), c);
    m_pYLabel = new CCustomLabel(tr("Y"), c);
    m_pX = new CCustomSpinBox(0, c);
    m_pY = new CCustomSpinBox(0, c);
    // The warning belongs to the page itself and not to its content: no layout places it,
    // resizeEvent does.
    m_pWarning = new CCustomLabel(QString(), this);
    for (int k = 0; k < 4; ++k) {
        m_pictures << new CCustomLabel(tr("画面%1").arg(k + 1), c);
        m_leftBoxes << new CCustomComboBox(c);
        m_rightBoxes << new CCustomComboBox(c);
    }
    m_pLine = new QFrame(c);
    m_pLine->setFrameShape(QFrame::VLine);
    m_pLeftFirst = new QRadioButton(tr("先左眼"), c);
    m_pRightFirst = new QRadioButton(tr("先右眼"), c);
    // Radio buttons with one parent exclude each other. The two groups keep the eye order and the
    // placement apart, so that a choice in one does not clear the other.
    m_pOrder = new QButtonGroup(this);
    m_pOrder->addButton(m_pLeftFirst);
    m_pOrder->addButton(m_pRightFirst);
    m_pPlacement = new QButtonGroup(this);
    // tr() gets a variable below, which the translation tools cannot read, so the macro marks the
    // texts for them.
    for (const char* text : {QT_TRANSLATE_NOOP("C3DWidget", "右眼信号位于右半边"),
                             QT_TRANSLATE_NOOP("C3DWidget", "右眼信号位于下半边"),
                             QT_TRANSLATE_NOOP("C3DWidget", "右眼信号位于指定位置")}) {
        auto* radio = new QRadioButton(tr(text), c);
        m_placements << radio;
        m_pPlacement->addButton(radio);
    }
    m_pDelayLabel = new CCustomLabel(tr("信号延迟"), c);
    for (int k = 0; k < 3; ++k) {
        m_sliders << new QSlider(Qt::Horizontal, c);
        m_delayBoxes << new CCustomSpinBox(0, c);
    }
}

void C3DWidget::InitValue() {
    m_pX->SetMinMax(0, 32767);
    m_pY->SetMinMax(0, 16384);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pXLabel, m_pYLabel, m_pX, m_pY}) w->hide();
    for (QRadioButton* r : m_placements) r->hide();
    m_pWarning->hide();
    // The left boxes just display. SetCtlEnabled leaves them out, so they stay disabled when the
    // rest of the page is enabled.
    for (CCustomComboBox* box : m_leftBoxes) box->setEnabled(false);
    // The three delay parts keep the order ms, us, ns in each list. 992 is the last multiple of 8
    // below a microsecond, which is 124 ticks.
    const int max[3] = {60, 999, 992};
    const int start[3] = {7, 768, 0};
    const char* suffix[3] = {"ms", "us", "ns"};
    for (int k = 0; k < 3; ++k) {
        m_sliders[k]->setRange(0, max[k]);
        m_delayBoxes[k]->SetMinMax(0, max[k]);
        m_delayBoxes[k]->setSuffix(suffix[k]);
        m_sliders[k]->setValue(start[k]);
        m_delayBoxes[k]->setValue(start[k]);
    }
    m_sliders[2]->setSingleStep(8);
    m_sliders[2]->setPageStep(8);
    m_delayBoxes[2]->setSingleStep(8);
    m_pLeftFirst->setChecked(true);
}

void C3DWidget::InitStyle() {
    m_pWarning->setStyleSheet(g_labelWarnStyle);
    // The library's radios, whose state shows on the dark panel.
    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    for (QRadioButton* r : m_placements + QList<QRadioButton*>{m_pLeftFirst, m_pRightFirst})
        r->setStyleSheet(radio);
}

// The left grid has the headers in row 0, the pictures in rows 1 to 4, the placements in 5 to 7
// and X and Y in row 8. Row 9 is empty and takes the spare height, which keeps the others at the
// top.
void C3DWidget::SetControlRect() {
    auto* row = new QHBoxLayout(GetContent());
    auto* grid = new QGridLayout;
    grid->addWidget(m_pLeftHeader, 0, 1);
    grid->addWidget(m_pRightHeader, 0, 2);
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(m_pictures[k], k + 1, 0);
        grid->addWidget(m_leftBoxes[k], k + 1, 1);
        grid->addWidget(m_rightBoxes[k], k + 1, 2);
    }
    for (int k = 0; k < 3; ++k) grid->addWidget(m_placements[k], 5 + k, 0, 1, 3);
    auto* xy = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pXLabel, m_pX, m_pYLabel, m_pY})
        xy->addWidget(w);
    grid->addLayout(xy, 8, 0, 1, 3);
    grid->setRowStretch(9, 1);
    row->addLayout(grid);
    row->addWidget(m_pLine);
    auto* right = new QVBoxLayout;
    auto* order = new QHBoxLayout;
    order->addWidget(m_pLeftFirst);
    order->addWidget(m_pRightFirst);
    right->addLayout(order);
    right->addWidget(m_pDelayLabel);
    for (int k = 0; k < 3; ++k) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(m_sliders[k]);
        pair->addWidget(m_delayBoxes[k]);
        right->addLayout(pair);
    }
    right->addStretch();
    row->addLayout(right);
}

void C3DWidget::resizeEvent(QResizeEvent* event) {
    CBaseWidget::resizeEvent(event);
    m_pWarning->setGeometry(10, height() - 30, width() - 20, 30);
}

void C3DWidget::SetConnection() {
    // The two radios are exclusive, so a change of order toggles this one in either direction. One
    // connection sees both and saves once.
    connect(m_pRightFirst, &QRadioButton::toggled, this, [this] { Deal3DSave(); });
    for (int k = 0; k < 3; ++k) {
        QSlider* slider = m_sliders[k];
        CCustomSpinBox* box = m_delayBoxes[k];
        const bool ns = k == 2;
        connect(slider, &QSlider::valueChanged, this, [this, box, ns](int v) {
            {
                // Without the blocker the box would answer by setting the slider again, and one
                // change would save more than once.
                const QSignalBlocker block(box);
                // Nanoseconds go down to a whole tick: 13 becomes 8. The slider may stay at 13,
                // since Deal3DSave reads the box.
                box->setValue(ns ? v / 8 * 8 : v);
            }
            Deal3DSave();
        });
        connect(box, &QDoubleSpinBox::textChanged, this, [this, slider, box] {
            {
                const QSignalBlocker block(slider);
                slider->setValue(int(box->value()));
            }
            Deal3DSave();
        });
        connect(slider, &QSlider::sliderReleased, this, [this] { Deal3DSave(); });
    }
    connect(m_pX, &QDoubleSpinBox::textChanged, this, [this] { Deal3DSave(); });
    connect(m_pY, &QDoubleSpinBox::textChanged, this, [this] { Deal3DSave(); });
    connect(this, &CBaseWidget::ButtonChecked, this, [this] { Deal3DEnable(); });
    for (int k = 0; k < 4; ++k) {
        CCustomComboBox* box = m_rightBoxes[k];
        auto hook = [this, box, k] {
            if (QMenu* menu = box->menu())
                connect(
                    menu, &QMenu::triggered, this,
                    [this, k](QAction* a) {
                        // The choice has to be in m_right before the save, which takes the signals
                        // from there.
                        DealRightEyeCombox(k, a);
                        Deal3DSave();
                    },
                    Qt::UniqueConnection);
        };
        hook();
    }
    // clicked comes from the user and not from setChecked(), so loading a placement does not save
    // it. X and Y are open for the third placement alone, the one at a given position.
    for (int k = 0; k < 3; ++k)
        connect(m_placements[k], &QRadioButton::clicked, this, [this, k] {
            for (QWidget* w : std::initializer_list<QWidget*>{m_pXLabel, m_pYLabel, m_pX, m_pY})
                w->setEnabled(k == 2);
            Deal3DSave();
        });
}

void C3DWidget::RefreshWindow() {
    // Comes first because both calls at the end read the project.
    if (g_pSenderLogic) g_pSenderLogic->UpDateDataSenderToProject();
    const int first = CModuleDataControl::m_pInstance
                          ? CModuleDataControl::m_pInstance->GetSelFirstOnScIndex()
                          : -1;
    m_nIndex = first < 0 ? 0 : first;
    // Has to run before UpdateScreenControl, which compares the box texts set here.
    SetControlStatus();
    UpdateScreenControl();
}

void C3DWidget::SetControlStatus() {
    // The blockers last until the function returns. Without them each setValue() or setChecked()
    // below could run Deal3DSave while other controls still show old values. A list builds each
    // blocker in place and does not move it afterwards.
    std::list<QSignalBlocker> blocks;
    for (QObject* o : std::initializer_list<QObject*>{m_pX, m_pY, m_pLeftFirst, m_pRightFirst})
        blocks.emplace_back((o));
    for (int k = 0; k < 3; ++k) {
        blocks.emplace_back((m_sliders[k]));
        blocks.emplace_back((m_delayBoxes[k]));
    }
    for (int k = 0; k < 3; ++k) blocks.emplace_back((m_placements[k]));
    const bool locked = IsPageLocked();
    // After an error UpdateScreenControl has disabled the controls, and they must not be opened
    // again here.
    if (!m_bError) {
        SetBtnEnable(!locked);
        SetCtlEnabled(!locked, false);
    }
    // A Z sender reports neither the placement nor a vertical offset: what
    // is shown is the project's.
    const QString kept = g_pSenderLogic && g_pSenderLogic->IsSenderZ()
                             ? tr("设备不报告3D放置方式和垂直偏移，显示的是工程中保存的值。")
                             : QString();
    m_pYLabel->setToolTip(kept);
    for (QRadioButton* b : m_placements) b->setToolTip(kept);
    CSender* s = ProjectSender();
    if (!s) return;
    Sender3D r;
    s->Get3D(r);
    // The page is locked together with its switch, and nothing further is loaded, so the controls
    // keep what they showed.
    if (AnyLeft37(r)) {
        SetCtlEnabled(false, true);
        return;
    }
    // Provisional: RefBtnMenu below clears a picture whose signal is not on offer.
    for (int k = 0; k < 4; ++k) m_right[k] = Mark(r.right[k]);
    setBtnOpen(s->Get3DEnable());
    if (!m_bError) SetCtlEnabled(s->Get3DEnable() && !locked, false);
    for (int k = 0; k < 4; ++k)
        m_leftBoxes[k]->setText(g_pFeedstageLogic ? g_pFeedstageLogic->GetInputSignalTypeString(
                                                        m_nIndex, PosOfMark(Mark(r.left[k])), false)
                                                  : QString());
    if (ModelType(m_nIndex) == 0x20009) ReadNewLayers();
    for (int k = 0; k < 4; ++k) RefBtnMenu(m_rightBoxes[k], k, true);
    // A mode other than 0, 1 and 255 leaves the placement as it was.
    if (r.mode == 0) m_placements[0]->setChecked(true);
    if (r.mode == 1) m_placements[1]->setChecked(true);
    if (r.mode == 255) m_placements[2]->setChecked(true);
    m_pX->setValue(r.rightOffsetH);
    m_pY->setValue(r.rightOffsetV);
    (r.bRightFirst ? m_pLeftFirst : m_pRightFirst)->setChecked(true);
    // Splits the ticks into the three boxes. 971003 / 125000 gives 7 ms, the rest of 96003 / 125
    // gives 768 us, and 971003 % 125 = 3 gives 3 x 8 = 24 ns. A millisecond part above 60 is shown
    // as 60.
    const unsigned d = unsigned(r.delayTime);
    m_delayBoxes[0]->setValue(qMin(d / kTicksPerMs, 60u));
    m_delayBoxes[2]->setValue((d % kTicksPerUs) * 8);
    m_delayBoxes[1]->setValue((d % kTicksPerMs) / kTicksPerUs);
    // The blockers also silence the link between boxes and sliders, so the sliders have to be set
    // by hand.
    for (int k = 0; k < 3; ++k) m_sliders[k]->setValue(int(m_delayBoxes[k]->value()));
}

void C3DWidget::UpdateScreenControl() {
    bool on = false;
    if (g_pSenderLogic && g_pProjectData) {
        SHwSender3D info;
        on = g_pSenderLogic->GetSender3DInfo(g_pProjectData->GetCurSenderIndex(), info) &&
             info.bEnable3D;
    }
    const int m = g_pFeedstageLogic ? g_pFeedstageLogic->GetMaxLayerCount(m_nIndex) : 0;
    // The maximum counts whole when 3D is reported on and halved when it is off: 8 gives 8 or 4.
    // The page has four rows, so more than that makes no difference to it.
    m_nPictures = on ? m : m / 2;
    const int layers = g_pFeedstageLogic ? g_pFeedstageLogic->GetLayerCount(m_nIndex) : 0;
    m_bError = false;
    const QString error = GetErrorText();
    if (!error.isEmpty()) {
        m_bError = true;
        m_pWarning->setText(error);
        SetCtlEnabled(false, true);
    }
    m_pWarning->setVisible(m_bError);
    // Without a selected sender the rows and the placement stay as they are; the warning above is
    // already up to date.
    if (!CModuleDataControl::m_pInstance ||
        CModuleDataControl::m_pInstance->GetSelFirstOnScIndex() < 0)
        return;
    Sender3D r;
    if (CSender* s = ProjectSender()) s->Get3D(r);
    const int t = ModelType(m_nIndex);
    const bool lorvenne = t == 50 || t == 59;
    const bool has37 = AnyLeft37(r);
    // These two models lose the headers as well; a left-eye source of type 37 hides the rows but
    // leaves the headers.
    if (lorvenne) {
        SetSignalCtlInvisible();
        m_pLeftHeader->hide();
        m_pRightHeader->hide();
    } else if (has37) {
        SetSignalCtlInvisible();
    } else {
        const int rows = qMin(m_nPictures, layers);
        for (int k = 0; k < 4; ++k) {
            m_pictures[k]->setVisible(k < rows);
            m_leftBoxes[k]->setVisible(k < rows);
            m_rightBoxes[k]->setVisible(k < rows);
        }
    }
    bool placement = false;
    // The placement is asked for when there is a single layer and both eyes show the same input:
    // the right eye's picture is then a part of that same signal. The two models above show no
    // boxes to compare, so one layer is enough for them.
    if (layers == 1) {
        if (lorvenne)
            placement = true;
        else if (!has37)
            placement = !m_leftBoxes[0]->text().isEmpty() &&
                        m_leftBoxes[0]->text() == m_rightBoxes[0]->text();
    }
    for (QRadioButton* radio : m_placements) radio->setVisible(placement);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pXLabel, m_pYLabel, m_pX, m_pY})
        w->setVisible(placement);
}

// An empty text means that 3D is allowed. UpdateScreenControl locks the page on any other text,
// and Deal3DEnable refuses to switch on.
QString C3DWidget::GetErrorText() {
    if (!g_pFeedstageLogic) return {};
    const int t = ModelType(m_nIndex);
    const bool newBoard = g_pFeedstageLogic->IsNewMainBoard(m_nIndex);
    const int layers = g_pFeedstageLogic->GetLayerCount(m_nIndex);
    // Returns before the input count and the test for zero layers, so this branch gives no error
    // when there is no layer at all.
    if (IsZaberdinFamily(t) && !newBoard)
        return layers >= 2 ? tr("超过%1个输出窗口，不支持3D功能开启。").arg(1) : QString();
    int w = g_pFeedstageLogic->GetAccessibleInputSignalCount(m_nIndex);
    if (IsZaberdinFamily(t) || t == 35 || t == 44 || t == 46 || t == 56 || t == 68)
        g_pFeedstageLogic->GetInputNumberBySendCardType(m_nIndex, w, true);
    // Each window takes two inputs, one per eye, with at most four windows: 2 inputs allow 1, 6
    // allow 3, and 8 or more allow 4.
    w = w > 8 ? 4 : w / 2;
    if (t == 0x20017 || t == 0x2001C) w = 1;
    if (layers == 0) return tr("当前主控窗口数量为0，无法进行3D功能设置。");
    if (layers > w) return tr("超过%1个输出窗口，不支持3D功能设置。").arg(w);
    return {};
}

void C3DWidget::SetCtlEnabled(bool enable, bool withSwitch) {
    m_pLeftFirst->setEnabled(enable);
    m_pRightFirst->setEnabled(enable);
    for (int k = 0; k < 3; ++k) {
        m_sliders[k]->setEnabled(enable);
        m_delayBoxes[k]->setEnabled(enable);
        m_placements[k]->setEnabled(enable);
    }
    // An enabled page is not enough for X and Y; the third placement must be chosen too.
    const bool xy = enable && m_placements[2]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pXLabel, m_pYLabel, m_pX, m_pY})
        w->setEnabled(xy);
    for (CCustomComboBox* box : m_rightBoxes) box->setEnabled(enable);
    // With withSwitch false the switch is left alone, so that the user can still turn 3D on while
    // the settings are greyed out.
    if (withSwitch) SetBtnEnable(enable);
}

void C3DWidget::SetSignalCtlInvisible() {
    for (int k = 0; k < 4; ++k) {
        m_pictures[k]->hide();
        m_leftBoxes[k]->hide();
        m_rightBoxes[k]->hide();
    }
}

void C3DWidget::Deal3DEnable() {
    // The switch does not move by itself: a click on an off switch asks for on.
    const bool turningOn = !isBtnOpen();
    // Switching off skips the checks, so 3D can be left even when the layers no longer allow it.
    if (turningOn) {
        const QString error = GetErrorText();
        if (!error.isEmpty()) {
            Inform(this, error);
            return;
        }
        if (g_pSenderLogic) {
            SSenderLoadParameter load;
            g_pSenderLogic->GetSenderLoadParameter(
                ModelType(m_nIndex), true, g_pSenderLogic->IsTModeEnable(m_nIndex),
                g_pSenderLogic->GetOutputColorDepth(m_nIndex), load);
            qint64 area = 0;
            // The cast comes before the multiplication, because an int product would overflow at
            // 65536 by 32768.
            if (CSender* s = ProjectSender())
                area = qint64(s->GetCanvasSize().width()) * s->GetCanvasSize().height();
            SHwSenderLayer layer;
            // In this one case the layer's area replaces that of the canvas. The last condition
            // fills layer, so the size is read after a successful call.
            if (ModelType(m_nIndex) == 0x20017 && g_pSenderLogic->IsSenderByPass(m_nIndex) &&
                g_pFeedstageLogic && g_pFeedstageLogic->GetLayerCount(m_nIndex) == 1 &&
                g_pFeedstageLogic->GetLayerInfo(m_nIndex, 0, layer))
                area = qint64(layer.width) * layer.height;
            if (area > load.loadArea) {
                Inform(this, tr("画布的面积不能大于%1。").arg(load.loadArea));
                return;
            }
        }
    }
    // Has to come before Deal3DSave, which reads the switch for bEnable3D.
    setBtnOpen(turningOn);
    if (CSender* s = ProjectSender()) {
        s->Set3DEnable(turningOn);
        SetCtlEnabled(turningOn, false);
        Deal3DSave();
    }
}

// Sends the whole page each time, so it does not matter which control called it. The signals come
// from m_right, the rest from the controls themselves.
void C3DWidget::Deal3DSave() {
    if (!g_pSenderLogic) return;
    SHwSender3D r;
    r.bEnable3D = isBtnOpen();
    r.bRightFirst = m_pRightFirst->isChecked();
    // The reverse of the split in SetControlStatus: 7 ms, 768 us and 24 ns give 875000 + 96000 + 3
    // = 971003. Nanoseconds between two ticks are cut, so 15 counts as 1 tick. The largest delay,
    // 7624999 ticks, fits an int.
    r.delayTime = uint32_t(int(m_delayBoxes[0]->value()) * kTicksPerMs +
                           int(m_delayBoxes[1]->value()) * kTicksPerUs +
                           int(int(m_delayBoxes[2]->value()) * 0.125));
    r.mode = m_placements[1]->isChecked() ? 1 : m_placements[2]->isChecked() ? 255 : 0;
    r.xOffset = uint16_t(m_pX->value());
    r.yOffset = uint16_t(m_pY->value());
    // Eight marks go out although the page has four boxes; the other four are sent as they stand
    // in m_right.
    for (int k = 0; k < 8; ++k) r.rightEyeInputNumber[k] = m_right[k];
    g_pSenderLogic->SetSender3DInfo(m_nIndex, r, true);
}

// Also false when the logic has no information on the signal, so an unknown input does not count
// as 4K.
bool C3DWidget::Is4K(int slot, int index, int type) {
    if (!g_pFeedstageLogic || !Can4K(type)) return false;
    SInputVideoSignalInfo info;
    if (!g_pFeedstageLogic->GetInputVideoSignalInfo(m_nIndex, slot, index, &info)) return false;
    return (type == 33 && info.interfaceRate == 1) || (type == 32 && info.interfaceRate == 600);
}

bool C3DWidget::Is4K(const sVideoMark& input) {
    return Is4K(input.slotNum, input.sourceIndex, input.sourceType);
}

void C3DWidget::InitNum4KSignal() {
    // Brings the project up to date before its left-eye signals are counted.
    RefreshWindow();
    CSender* s = ProjectSender();
    if (s && g_pFeedstageLogic && g_pProjectData) {
        Sender3D r;
        s->Get3D(r);
        const int current = g_pProjectData->GetCurSenderIndex();
        for (const SLayerSignal& l : r.left) {
            if (!Can4K(l.sourceType)) continue;
            SInputVideoSignalInfo info;
            if (g_pFeedstageLogic->GetInputVideoSignalInfo(current, l.slotNumber, l.sourceIndex,
                                                           &info) &&
                ((l.sourceType == 33 && info.interfaceRate == 1) ||
                 (l.sourceType == 32 && info.interfaceRate == 600)))
                ++m_nLeft4K;
        }
    }
    m_nSum4K = m_nLeft4K + m_nRight4K;
}

// Counts from zero each time, so changes need not be reported to it. Right-eye marks beyond the
// layer count are left out.
void C3DWidget::UpdateNum4KiSignal() {
    m_nLeft4K = 0;
    m_nRight4K = 0;
    if (CSender* s = ProjectSender()) {
        Sender3D r;
        s->Get3D(r);
        for (const SLayerSignal& l : r.left)
            if (Is4K(l.slotNumber, l.sourceIndex, l.sourceType)) ++m_nLeft4K;
    }
    const int layers = g_pFeedstageLogic ? g_pFeedstageLogic->GetLayerCount(m_nIndex) : 0;
    for (int k = 0; k < layers && k < 8; ++k)
        if (Is4K(m_right[k])) ++m_nRight4K;
    m_nSum4K = m_nLeft4K + m_nRight4K;
}

// True when the picture may not take a 4K input: three or more are in use, or two of which this
// picture holds none on its right eye. With one on the left and one in right picture 0, picture 0
// may swap its own for another, while picture 1 is refused.
bool C3DWidget::IsHas4KSignal(int picture, int) {
    UpdateNum4KiSignal();
    const bool holds = picture >= 0 && picture < 8 && Is4K(m_right[picture]);
    return m_nSum4K >= 3 || (m_nSum4K == 2 && !holds);
}

// The array valid must have room for kBuffer codes. The first v entries of the result come from
// it, which IsNeedChangRightEyeInput relies on. The picture's own choice is left out, so that it
// does not block itself.
QList<int> C3DWidget::UsedTypes(int picture, unsigned char* valid, int& v) {
    v = g_pFeedstageLogic ? g_pFeedstageLogic->GetValidSignalLayerCount(m_nIndex, valid) : 0;
    v = qBound(0, v, kBuffer);
    QList<int> used;
    for (int i = 0; i < v; ++i) used << valid[i];
    // Hidden boxes do not count. isVisible() is also false while the page itself is not on screen,
    // as during construction.
    for (int j = 0; j < 4; ++j)
        if (j != picture && m_rightBoxes[j]->isVisible()) used << m_right[j].sourceType;
    return used;
}

QList<SSignalPosInfo> C3DWidget::Candidates(int picture) {
    QList<SSignalPosInfo> out;
    if (!g_pFeedstageLogic || !g_pSenderLogic) return out;
    // This list gives full positions. The way below yields type codes alone, and the other fields
    // of each position keep their defaults.
    if (g_pSenderLogic->IsProcessorV()) {
        std::vector<SSignalPosInfo> list;
        g_pFeedstageLogic->GetProcessorInputNumberList(m_nIndex, list);
        for (const SSignalPosInfo& p : list)
            if (!Can4K(p.sourceType) || !IsHas4KSignal(picture)) out << p;
        return out;
    }
    unsigned char valid[kBuffer] = {};
    int v = 0;
    const QList<int> used = UsedTypes(picture, valid, v);
    unsigned char codes[kBuffer] = {};
    int n = 0;
    // With a single valid signal all inputs are offered; otherwise the list depends on the types
    // already in use.
    if (v == 1) {
        g_pFeedstageLogic->GetInputNumberListForAll(m_nIndex, codes, n);
    } else {
        unsigned char in[kBuffer] = {};
        int len = qMin(used.size(), kBuffer);
        for (int i = 0; i < len; ++i) in[i] = uchar(used[i]);
        g_pFeedstageLogic->GetSwitchInputListBySubBoardInfo(m_nIndex, in, len, codes, n, false,
                                                            true);
    }
    // The count indexes codes below, so it is held to the size of that array.
    n = qBound(0, n, kBuffer);
    for (int i = 0; i < n; ++i) {
        if (Can4K(codes[i]) && IsHas4KSignal(picture)) continue;
        SSignalPosInfo p;
        p.sourceType = codes[i];
        out << p;
    }
    return out;
}

// Tells whether picture k has to give up its signal. It looks for a sub-board that carries the
// signal and checks whether the other uses already take up that board. A hidden picture is left
// alone, and a picture without a signal counts as needing a change unless its layer is new.
bool C3DWidget::IsNeedChangRightEyeInput(int k) {
    if (!m_rightBoxes[k]->isVisible()) return false;
    if (m_right[k].sourceType == 0 && !m_newLayer[k]) return true;
    if (!g_pSenderLogic) return false;
    unsigned char valid[kBuffer] = {};
    int v = 0;
    const QList<int> used = UsedTypes(k, valid, v);
    const int s = m_right[k].sourceType;
    const int boards = g_pSenderLogic->GetSubBoardCount(m_nIndex);
    for (int b = 0; b < boards; ++b) {
        unsigned char codes[kBuffer] = {};
        const int c = g_pSenderLogic->GetSubBoardSignal(m_nIndex, b, codes);
        // The board has one signal, which is also the first in use. Both eyes may share it when it
        // is the sole valid signal, with v at 1; otherwise the picture has to change.
        if (c == 1 && s == codes[0] && !used.isEmpty() && codes[0] == used[0]) return v != 1;
        if (c <= 0) continue;
        bool on = false;
        for (int i = 0; i < c; ++i) on = on || codes[i] == s;
        if (!on) continue;
        // Counts how often the others use this board's codes. A board with two different codes is
        // full at two uses, be it one of each or the same one twice.
        int u = 0;
        for (int e : used)
            for (int i = 0; i < c; ++i) u += e == codes[i];
        if (u >= c) return true;
    }
    return false;
}

void C3DWidget::SetBtnMenu(CCustomComboBox* box, int k) {
    delete box->menu();
    auto* menu = new QMenu(this);
    menu->addAction(tr("无信号"))->setData(QVariant::fromValue(SSignalPosInfo()));
    const QList<SSignalPosInfo> candidates = Candidates(k);
    for (const SSignalPosInfo& p : candidates)
        menu->addAction(g_pFeedstageLogic->GetInputSignalTypeString(m_nIndex, p, false))
            ->setData(QVariant::fromValue(p));
    box->SetMenu(menu, true, true, true);
    CSender* s = ProjectSender();
    if (!s) return;
    Sender3D r;
    s->Get3D(r);
    int chosen = 0;
    if (IsNeedChangRightEyeInput(k)) {
        m_right[k].sourceType = 0;
    } else {
        // A new layer on this model starts its right eye with the left eye's signal.
        const bool useLeft = m_newLayer[k] && ModelType(m_nIndex) == 0x20009;
        const sVideoMark ref = useLeft ? Mark(r.left[k]) : Mark(r.right[k]);
        // Entry 0 is "no signal", so candidate i sits at i + 1, and 0 can stand for no match.
        for (int i = 0; i < candidates.size() && !chosen; ++i)
            if (Same(candidates[i], PosOfMark(ref))) chosen = i + 1;
        if (chosen)
            m_right[k] = ref;
        else
            m_right[k].sourceType = 0;
    }
    box->SetCurrentIndex(chosen, true);
}

// Refills the menu in place, so that the connection made in SetConnection stays. With fromProject
// the choice is loaded from the project into m_right; without it the page's own choice is the
// reference, since the project may not have it yet.
void C3DWidget::RefBtnMenu(CCustomComboBox* box, int k, bool fromProject) {
    QMenu* menu = box->menu();
    if (!menu) {
        menu = new QMenu(this);
        box->setMenu(menu);
    }
    menu->clear();
    QAction* none = menu->addAction(tr("无信号"));
    none->setData(QVariant::fromValue(SSignalPosInfo()));
    none->setCheckable(true);
    QList<QPair<SSignalPosInfo, QAction*>> entries;
    for (const SSignalPosInfo& p : Candidates(k)) {
        if (p.sourceType == 37) continue;
        QAction* a =
            menu->addAction(g_pFeedstageLogic->GetInputSignalTypeString(m_nIndex, p, false));
        a->setData(QVariant::fromValue(p));
        a->setCheckable(true);
        entries << qMakePair(p, a);
    }
    CSender* s = ProjectSender();
    if (!s) return;
    auto showNone = [&] {
        none->setChecked(true);
        box->setText(none->text());
    };
    // A signal that cannot stay is dropped whether the reference is the project or the page.
    if (IsNeedChangRightEyeInput(k)) {
        showNone();
        m_right[k].sourceType = 0;
        return;
    }
    Sender3D r;
    s->Get3D(r);
    const bool useLeft = m_newLayer[k] && ModelType(m_nIndex) == 0x20009;
    const sVideoMark ref = !fromProject ? m_right[k] : useLeft ? Mark(r.left[k]) : Mark(r.right[k]);
    QAction* chosen = nullptr;
    for (const auto& e : entries) {
        if (useLeft ? SameNoBoardType(e.first, PosOfMark(ref)) : Same(e.first, PosOfMark(ref))) {
            chosen = e.second;
            break;
        }
    }
    if (chosen) {
        chosen->setChecked(true);
        box->setText(chosen->text());
        if (fromProject) m_right[k] = ref;
    } else {
        showNone();
        if (fromProject) m_right[k] = sVideoMark();
    }
}

void C3DWidget::DealRightEyeCombox(int k, QAction* entry) {
    SSignalPosInfo p;
    // The "no signal" entry holds a default position, the same as p without any data, so both end
    // the same way.
    if (entry && entry->data().canConvert<SSignalPosInfo>())
        p = entry->data().value<SSignalPosInfo>();
    m_right[k].slotNum = p.slotNum;
    m_right[k].boardType = p.boardType;
    m_right[k].boardIndex = p.boardIndex;
    m_right[k].sourceType = p.sourceType;
    m_right[k].sourceIndex = p.sourceIndex;
    if (!g_pFeedstageLogic) return;
    // The user has now chosen, so later refreshes must stop taking the left eye's signal for this
    // picture.
    g_pFeedstageLogic->SetIsNewLayer(m_nIndex, k, false);
    if (k < 4) m_newLayer[k] = false;
    // With one layer the choice can change whether both eyes show the same input, and so the
    // placement. With several it changes what the other pictures may still use, so their menus are
    // rebuilt. They keep m_right as reference, because Deal3DSave runs after this.
    if (g_pFeedstageLogic->GetLayerCount(m_nIndex) == 1) {
        UpdateScreenControl();
    } else {
        for (int j = 0; j < 4; ++j) RefBtnMenu(m_rightBoxes[j], j, false);
    }
}
