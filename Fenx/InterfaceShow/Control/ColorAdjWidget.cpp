/*
 * Edits one white balance through two groups of controls, gains and temperature, with the mode box
 * choosing between them. An edit travels from slider or box through SignalSendData to SendData,
 * which writes to the selected processor input if there is one and otherwise to the selected
 * senders. RefreshWindow carries values the other way, and m_bRefreshing keeps the two directions
 * from feeding each other. ProcessorV changes the row order, the visible groups and the
 * temperature that is sent, so it is asked anew each time.
 */
#include "ColorAdjWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "RenameDlg.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
constexpr int kDefaultTemp = 6500;

CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

// Without sender logic the answer is false, and the panel falls back to showing one group at a
// time.
bool ProcessorV() {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}

// The white stop at 0.56 sits where 6500 falls in the slider's range: (6500 - 2000) / (10000 -
// 2000) = 0.5625, the fraction paintEvent uses for the middle tick.
const char kTempSliderStyle[] =
    "QSlider::groove:horizontal{height:6px; border-radius:3px; background:qlineargradient("
    "x1:0, y1:0, x2:1, y2:0, stop:0 rgb(255,190,50), stop:0.56 white, stop:1 "
    "rgb(190,204,255));}"
    "QSlider::handle:horizontal{width:14px; height:14px; margin:-4px 0; border-radius:7px; "
    "background:white;}"
    "QSlider::handle:horizontal:pressed{width:10px; height:10px; margin:-4px 0; "
    "border-radius:7px; background:rgb(255,190,50); border:2px solid white;}"
    "QSlider::groove:horizontal:disabled{background:rgb(90,90,90);}"
    "QSlider::handle:horizontal:disabled{background:rgb(120,120,120);}";
}  // namespace

CColorAdjWidget::CColorAdjWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/color.svg", tr("颜色调节"), parent, false) {
    // The order matters: the later steps use the widgets made here, and SetConnection wires the
    // actions that SetMenu creates. Connecting last also means the initial values send nothing.
    InitControl();
    InitStyle();
    SetControlRect();
    SetMenu();
    SetConnection();
}

void CColorAdjWidget::InitControl() {
    QWidget* content = GetContent();
    m_pMode = new QCheckBox(tr("按色温调节"), content);
    // Index 0 is red, 1 green and 2 blue in both colour lists; styles, sending and refreshing all
    // rely on that order. The presets merely share the loop.
    for (int c = 0; c < 3; ++c) {
        auto* slider = new QSlider(Qt::Horizontal, content);
        slider->setRange(0, 255);
        slider->setFixedHeight(25);
        m_rgbSliders << slider;
        auto* box = new CCustomSpinBox(0, content);
        box->SetMinMax(0, 255);
        box->setFixedSize(60, 24);
        m_rgbBoxes << box;
        auto* preset = new QPushButton(tr("预置%1").arg(c + 1), content);
        preset->setFixedHeight(26);
        m_presetButtons << preset;
    }
    m_pMenuButton = new QPushButton(content);
    m_pMenuButton->setFixedSize(26, 26);
    m_pTempSlider = new QSlider(Qt::Horizontal, content);
    m_pTempSlider->setObjectName("tempSlider");
    m_pTempSlider->setRange(2000, 10000);
    m_pTempSlider->setSingleStep(100);
    m_pTempSlider->setValue(kDefaultTemp);
    m_pTempSlider->setFixedHeight(25);
    m_pTempBox = new CCustomSpinBox(0, content);
    m_pTempBox->SetMinMax(2000, 10000);
    m_pTempBox->setSingleStep(100);
    m_pTempBox->setValue(kDefaultTemp);
    m_pTempBox->setFixedSize(60, 24);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    // These texts repeat the slider's two ends and kDefaultTemp, so they must change together with
    // them. The ticks and labels get their positions in paintEvent.
    for (const char* text : {"2000", "6500", "10000"}) {
        auto* tick = new QFrame(content);
        tick->setFrameStyle(5);
        tick->setStyleSheet(
            "QFrame{border-left:1px solid rgb(200,200,200); "
            "border-right:1px solid rgb(200,200,200);}");
        m_ticks << tick;
        auto* l = new CCustomLabel(text, content);
        l->setStyleSheet(label);
        m_tickLabels << l;
    }
    m_pDefault = new QPushButton(tr("默认"), content);
    ShowGroups(true, true, false);
}

void CColorAdjWidget::InitStyle() {
    m_pMode->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    const QString sliders[3] = {g_redSliderStyle, g_greenSliderStyle, g_blueSliderStyle};
    for (int c = 0; c < 3; ++c) m_rgbSliders[c]->setStyleSheet(sliders[c]);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : m_presetButtons) b->setStyleSheet(button);
    m_pDefault->setStyleSheet(button);
    m_pMenuButton->setStyleSheet(button +
                                 "QPushButton::menu-indicator{subcontrol-position:center;}");
    m_pTempSlider->setStyleSheet(kTempSliderStyle);
}

// Rebuilds the rows from scratch and can be called repeatedly; RefreshWindow does so to follow a
// change of ProcessorV.
void CColorAdjWidget::SetControlRect() {
    QWidget* content = GetContent();
    // Qt refuses a second layout on a widget, so the old one has to go first. Deleting it takes
    // the nested rows along but leaves the controls, which belong to the content widget.
    delete content->layout();
    const bool v = ProcessorV();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, v ? 50 : 0);
    column->setSpacing(v ? 7 : 10);
    auto* mode = new QHBoxLayout;
    mode->setContentsMargins(0, 0, 0, 0);
    mode->addWidget(m_pMode);
    mode->addStretch();
    auto* presets = new QHBoxLayout;
    presets->setContentsMargins(0, 0, 0, 0);
    presets->setSpacing(4);
    for (QPushButton* b : m_presetButtons) presets->addWidget(b);
    presets->addWidget(m_pMenuButton);
    QList<QHBoxLayout*> colours;
    for (int c = 0; c < 3; ++c) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(m_rgbSliders[c]);
        row->addSpacing(10);
        row->addWidget(m_rgbBoxes[c]);
        colours << row;
    }
    auto* temp = new QHBoxLayout;
    temp->setObjectName("tempLayout");
    temp->setContentsMargins(0, 0, 0, 0);
    temp->setSpacing(10);
    temp->addWidget(m_pTempSlider);
    temp->addWidget(m_pTempBox);
    // The mode row joins the column exactly once: at the top normally, below the colour rows for
    // ProcessorV.
    if (!v) column->addLayout(mode);
    column->addLayout(presets);
    for (QHBoxLayout* row : colours) column->addLayout(row);
    if (v) column->addLayout(mode);
    column->addLayout(temp);
    // The stretch pushes all rows up, so spare height collects below the temperature row, where
    // paintEvent puts the ticks, labels and default button that are in no layout.
    column->addStretch();
}

// Meant to run once, after InitControl: it reads the preset buttons' texts and appends to the
// action lists, whose indices must match the presets.
void CColorAdjWidget::SetMenu() {
    m_pMenu = new QMenu(m_pMenuButton);
    m_pMenu->setMinimumWidth(120);
    const QString style = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    m_pMenu->setStyleSheet(style);
    QMenu* rename = m_pMenu->addMenu(tr("重命名"));
    QMenu* save = m_pMenu->addMenu(tr("保存到预置"));
    for (QMenu* sub : {rename, save}) {
        sub->setMinimumWidth(70);
        sub->setStyleSheet(style);
    }
    for (int i = 0; i < 3; ++i) {
        m_renameActions << rename->addAction(m_presetButtons[i]->text());
        m_saveActions << save->addAction(m_presetButtons[i]->text());
    }
    m_pMenuButton->setMenu(m_pMenu);
}

void CColorAdjWidget::SetConnection() {
    // Edits leave through this one connection, so blocking the panel's signals silences them. A
    // gain edit sends temperature 0, except with ProcessorV, where the slider's value goes along
    // each time.
    connect(this, &CColorAdjWidget::SignalSendData, this,
            [this](bool useTemp, bool save, bool reset) {
                const int temp = ProcessorV() || useTemp ? m_pTempSlider->value() : 0;
                SendData(temp, m_rgbSliders[0]->value(), m_rgbSliders[1]->value(),
                         m_rgbSliders[2]->value(), save, reset);
            });
    // Ties a slider and a spin box to one value. Each writes to the other with signals blocked;
    // otherwise the change would echo back and be sent twice.
    auto pair = [this](QSlider* slider, CCustomSpinBox* box, bool useTemp) {
        connect(slider, &QSlider::valueChanged, this, [this, box, useTemp](int v) {
            if (m_bRefreshing) return;
            const bool blocked = box->blockSignals(true);
            box->setValue(v);
            box->blockSignals(blocked);
            emit SignalSendData(useTemp, false, false);
        });
        // Reacts to the text, so typing sends at each change, with save false.
        connect(box, &QDoubleSpinBox::textChanged, this, [this, slider, box, useTemp] {
            if (m_bRefreshing) return;
            const bool blocked = slider->blockSignals(true);
            slider->setValue(int(box->value()));
            slider->blockSignals(blocked);
            emit SignalSendData(useTemp, false, false);
        });
        // Dragging sends a stream of values without saving; letting go sends the final one again
        // with save set. Finishing an edit in the box does the same.
        connect(slider, &QSlider::sliderReleased, this, [this, useTemp] {
            if (!m_bRefreshing) emit SignalSendData(useTemp, true, false);
        });
        connect(box, &QDoubleSpinBox::editingFinished, this, [this, useTemp] {
            if (!m_bRefreshing) emit SignalSendData(useTemp, true, false);
        });
    };
    for (int c = 0; c < 3; ++c) pair(m_rgbSliders[c], m_rgbBoxes[c], false);
    pair(m_pTempSlider, m_pTempBox, true);
    connect(m_pMode, &QCheckBox::clicked, this, &CColorAdjWidget::ModeClicked);
    connect(m_pDefault, &QPushButton::clicked, this, &CColorAdjWidget::DefaultClicked);
    for (int i = 0; i < 3; ++i) {
        // Moving the sliders does the sending, once per channel that really changes and with save
        // false. Going from 255, 255, 255 to 255, 200, 180 sends 255, 200, 255 first and then 255,
        // 200, 180.
        connect(m_presetButtons[i], &QPushButton::clicked, this, [this, i] {
            if (m_bRefreshing) return;
            const QColor c = m_presets[i];
            m_rgbSliders[0]->setValue(c.red());
            m_rgbSliders[1]->setValue(c.green());
            m_rgbSliders[2]->setValue(c.blue());
        });
        connect(m_renameActions[i], &QAction::triggered, this, [this, i] { RenamePreset(i); });
        // Stores the gains in the widget's own list; nothing is sent.
        connect(m_saveActions[i], &QAction::triggered, this, [this, i] {
            m_presets[i] = QColor(m_rgbSliders[0]->value(), m_rgbSliders[1]->value(),
                                  m_rgbSliders[2]->value());
        });
    }
}

// A partially checked box, meaning senders that disagree, counts as on.
bool CColorAdjWidget::ModeOn() const {
    return m_pMode->checkState() != Qt::Unchecked;
}

void CColorAdjWidget::ShowGroups(bool rgb, bool presets, bool temperature) {
    for (int c = 0; c < 3; ++c) {
        m_rgbSliders[c]->setVisible(rgb);
        m_rgbBoxes[c]->setVisible(rgb);
        m_presetButtons[c]->setVisible(presets);
    }
    m_pMenuButton->setVisible(presets);
    m_pTempSlider->setVisible(temperature);
    m_pTempBox->setVisible(temperature);
    for (QFrame* f : m_ticks) f->setVisible(temperature);
    for (CCustomLabel* l : m_tickLabels) l->setVisible(temperature);
    m_pDefault->setVisible(temperature);
}

// Does nothing during a refresh or while the panel's signals are blocked, so the direct call in
// DefaultClicked obeys the same rules as the signal.
void CColorAdjWidget::SendData(int temperature, int red, int green, int blue, bool save,
                               bool resetTemp) {
    if (m_bRefreshing || signalsBlocked() || !g_pRuntimeData) return;
    const bool input = g_pRuntimeData->GetSelInputIndex() >= 0;
    // For senders, mode off means temperature 0 even if the slider's 6500 was passed in. An input
    // receives the temperature unchanged, with the mode as a separate argument.
    if (!ModeOn() && !input) temperature = 0;
    // A gain above 255 turns the whole colour into an invalid QColor.
    const QColor colour =
        red > 255 || green > 255 || blue > 255 ? QColor() : QColor(red, green, blue);
    // A selected input takes precedence: the method returns here and the senders are left alone,
    // even when there is no feedstage logic to call.
    if (input) {
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        if (g_pFeedstageLogic)
            g_pFeedstageLogic->SetInputColorTempRGB(g_pRuntimeData->GetSelNodeScIndex(), in.slotNum,
                                                    in.sourceIndex, in.sourceType, temperature,
                                                    ModeOn(), colour, save);
        return;
    }
    if (!Data()->HasSelSenderOnline() || !g_pSenderLogic) return;
    QVector<int> targets;
    const int count = Data()->GetSendTargets(targets);
    // A negative count is passed on with a null list instead of the vector's data.
    int* list = count < 0 ? nullptr : targets.data();
    // The flag is inverted, 0 for temperature mode and 1 for gains, and goes out ahead of the
    // values.
    if (Data()->IsSupportColorTempFLag())
        g_pSenderLogic->SetColorTempFlag(list, count, ModeOn() ? 0 : 1, save);
    g_pSenderLogic->SetColorTempRGB(list, count, temperature, colour, save, resetTemp);
    // After a send to a mixed selection the senders are compared again, so the box can leave its
    // partial state once they agree.
    if (m_pMode->checkState() == Qt::PartiallyChecked) RefreshWindow();
}

// Connected to clicked, which setChecked does not emit, so a refresh never lands here.
void CColorAdjWidget::ModeClicked(bool checked) {
    if (m_bRefreshing) return;
    if (!ProcessorV()) ShowGroups(!checked, !checked, checked);
    m_pTempSlider->setEnabled(checked);
    m_pTempBox->setEnabled(checked);
    const bool blocked = m_pMode->blockSignals(true);
    // Ends the mixed state, so further clicks toggle between on and off. The box must be settled
    // before the signal, because SendData reads the mode from it.
    m_pMode->setTristate(false);
    m_pMode->setChecked(checked);
    m_pMode->blockSignals(blocked);
    // The one place that asks for resetTemp; a mode change is also saved at once.
    emit SignalSendData(checked, true, true);
    RefreshWindow();
}

void CColorAdjWidget::DefaultClicked() {
    if (m_bRefreshing) return;
    // The handlers send these changes unsaved. The direct call below adds the saved send, which is
    // also needed when the slider already stands at 6500 and emits nothing.
    m_pTempSlider->setValue(kDefaultTemp);
    if (ProcessorV())
        for (QSlider* s : m_rgbSliders) s->setValue(255);
    SendData(m_pTempSlider->value(), m_rgbSliders[0]->value(), m_rgbSliders[1]->value(),
             m_rgbSliders[2]->value(), true, false);
}

void CColorAdjWidget::RenamePreset(int i) {
    if (m_bRefreshing) return;
    CRenameDlg dialog(this, tr("保存到预置"), 48);
    dialog.setAttach(tr("预置%1").arg(i + 1));
    // The action holds the full name, whereas the button's text may have been shortened.
    // Cancelling, or accepting an empty name, leaves everything as it was.
    dialog.setEditString(m_renameActions[i]->text());
    if (RunDialog(&dialog) != QDialog::Accepted) return;
    const QString name = dialog.getEditString();
    if (name.isEmpty()) return;
    m_renameActions[i]->setText(name);
    m_saveActions[i]->setText(name);
    QPushButton* b = m_presetButtons[i];
    b->setText(ElideText(name, b->width() - 9, b, Qt::ElideRight));
}

void CColorAdjWidget::RefreshWindow() {
    // Shared by all instances: set once gains have been loaded from a sender.
    static bool bInit = false;
    if (!Data()->IsShowColorAdjWidget()) {
        hide();
        return;
    }
    show();
    const bool editable = Data()->IsEditable();
    // Must be set before the first value is written; otherwise the handlers would send the values
    // just read straight back. Both exits below have to clear it.
    m_bRefreshing = true;
    // Reaches every descendant, so the temperature controls are narrowed again further down, once
    // the mode is known.
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(editable);
    const bool v = ProcessorV();
    auto showValue = [](QSlider* slider, CCustomSpinBox* box, int value) {
        slider->setValue(value);
        box->setValue(value);
    };
    if (g_pRuntimeData && g_pRuntimeData->GetSelInputIndex() >= 0) {
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        SHwColorTemp temp;
        if (g_pFeedstageLogic && g_pProjectData)
            g_pFeedstageLogic->GetInputColorTemp(g_pProjectData->GetCurSenderIndex(), in.slotNum,
                                                 in.sourceIndex, in.sourceType, temp);
        m_pMode->setTristate(false);
        m_pMode->setChecked(temp.bEnable != 0);
        showValue(m_rgbSliders[0], m_rgbBoxes[0], temp.gainR);
        showValue(m_rgbSliders[1], m_rgbBoxes[1], temp.gainG);
        showValue(m_rgbSliders[2], m_rgbBoxes[2], temp.gainB);
        // A stored temperature of 0 shows as 2000, the slider's minimum.
        showValue(m_pTempSlider, m_pTempBox, qMax(2000, int(temp.colorTemp)));
    } else {
        QList<int> list;
        int online = 0;
        const int first = Data()->GetSelFirstOnScIndex(list, online);
        CSender* s = first >= 0 && g_pProjectData ? g_pProjectData->GetSender(first) : nullptr;
        // With no sender to read, the panel shows temperature mode at 6500 and returns without
        // rebuilding the layout.
        if (!s) {
            m_pMode->setTristate(false);
            m_pMode->setChecked(true);
            showValue(m_pTempSlider, m_pTempBox, kDefaultTemp);
            m_pTempSlider->setEnabled(editable);
            m_pTempBox->setEnabled(editable);
            ShowGroups(false, false, true);
            m_bRefreshing = false;
            return;
        }
        // Each online sender in the selection is compared with the first one; offline ones have no
        // say.
        bool agree = true;
        for (int index : list) {
            CSender* other = g_pProjectData->GetSender(index);
            if (other && g_pSenderLogic->IsSenderOnline(index) &&
                other->IsAdjByColorTemp() != s->IsAdjByColorTemp())
                agree = false;
        }
        if (agree) {
            m_pMode->setTristate(false);
            m_pMode->setChecked(s->IsAdjByColorTemp());
        } else {
            m_pMode->setCheckState(Qt::PartiallyChecked);
        }
        const int t = s->GetColorTempValue();
        // With gains in use and temperature 0, the slider keeps its last position instead of
        // dropping to 2000.
        if (t > 0 || ModeOn() || v) showValue(m_pTempSlider, m_pTempBox, qMax(2000, t));
        // In temperature mode the hidden gain sliders keep their earlier values after the first
        // load. Unticking the mode box sends those values, so overwriting them here would change
        // what the user returns to.
        const bool skipGains = t > 0 && ModeOn() && !v && bInit;
        if (!skipGains) {
            bInit = true;
            const QColor c = s->GetCurColorRGB();
            showValue(m_rgbSliders[0], m_rgbBoxes[0], c.red());
            showValue(m_rgbSliders[1], m_rgbBoxes[1], c.green());
            showValue(m_rgbSliders[2], m_rgbBoxes[2], c.blue());
        }
    }
    const Qt::CheckState state = m_pMode->checkState();
    // ProcessorV keeps the gains in view and hides just the temperature when senders disagree;
    // otherwise a mixed selection hides both groups, leaving the mode box.
    if (v)
        ShowGroups(true, false, state != Qt::PartiallyChecked);
    else if (state == Qt::Unchecked)
        ShowGroups(true, true, false);
    else if (state == Qt::Checked)
        ShowGroups(false, false, true);
    else
        ShowGroups(false, false, false);
    m_pTempSlider->setEnabled(editable && ModeOn());
    m_pTempBox->setEnabled(editable && ModeOn());
    m_bRefreshing = false;
    SetControlRect();
}

bool CColorAdjWidget::event(QEvent* e) {
    return CBaseWidget::event(e);
}

// The ticks and their labels follow the temperature slider wherever the
// layout put it.
void CColorAdjWidget::paintEvent(QPaintEvent* e) {
    CBaseWidget::paintEvent(e);
    if (m_pTempSlider->isHidden()) return;
    // Slider, ticks, labels and button share the content widget as parent, so their coordinates
    // can be mixed freely.
    const QRect slider = m_pTempSlider->geometry();
    const int length = ProcessorV() ? 11 : 15;
    // The inset is about half the handle's width, since its centre cannot reach the slider's ends.
    // A slider from x = 0 to 211 gives ticks at 6, 6 + int(0.5625 * 199) = 117 and 205.
    const int left = slider.left() + 6;
    const int right = slider.right() - 6;
    const int xs[3] = {left, left + int(0.5625 * (right - left)), right};
    for (int k = 0; k < 3; ++k) {
        const QRect tick(xs[k], slider.bottom() + 1, 1, length);
        // Moving a child while painting can trigger another paint; the comparison lets that settle
        // once everything is in place.
        if (m_ticks[k]->geometry() != tick) m_ticks[k]->setGeometry(tick);
        // Centred below its tick, but kept inside the panel: the slider
        // starts at the panel's edge, so "2000" centred there would stick out.
        const QSize hint = m_tickLabels[k]->sizeHint();
        const int room = m_tickLabels[k]->parentWidget()->width() - hint.width();
        // A label 28 wide under a tick at 6 would start at -8 and is held at 0. The inner qMax
        // keeps the upper bound from falling below 0 when the label is wider than its parent.
        const QRect label(qBound(0, xs[k] - hint.width() / 2, qMax(0, room)), tick.bottom() + 2,
                          hint.width(), hint.height());
        if (m_tickLabels[k]->geometry() != label) m_tickLabels[k]->setGeometry(label);
    }
    // Comes after the loop because the button hangs below the middle label's new position.
    const QRect mid = m_tickLabels[1]->geometry();
    const QSize size = m_pDefault->sizeHint();
    const QRect button(mid.center().x() - size.width() / 2, mid.bottom() + 4, size.width(),
                       size.height());
    if (m_pDefault->geometry() != button) m_pDefault->setGeometry(button);
}
