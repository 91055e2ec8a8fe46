/*
 * Edits one local record of a frame sequence and sends each edit to the selected senders.
 * RefreshWindow fills m_record from the first selected sender and SetControlStatus shows it; after
 * that, each handler writes its change into m_record and calls a DoSend method, which builds its
 * message from the record. The record therefore has to be updated before the send. m_bShowing
 * keeps values that are merely being displayed from being sent back.
 */
#include "FrameRemmaping.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVector>
#include <cstring>

#include "ControlGlobal.h"
#include "CustomColorDialog.h"
#include "CustomFont.h"
#include "CustomImageButton.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Clears a plain record including its padding. T must be trivially copyable, as memset runs no
// constructors; since the parameter is a reference, sizeof gives the size of the record and not of
// a pointer.
template <typename T>
void Zero(T& record) {
    std::memset(static_cast<void*>(&record), 0, sizeof record);
}
}  // namespace

// The record has no initializer, so it is zeroed before anything can read it. The signals are
// connected last, so that setting the ranges in InitControlStyle cannot trigger a send.
CFrameRemmaping::CFrameRemmaping(QWidget* parent)
    : CBaseWidget(QString(), tr("场景融合"), parent, false) {
    Zero(m_record);
    for (QColor& c : m_frameColours) c = Qt::black;
    InitControl();
    InitControlStyle();
    SetControlRect();
    SetConnection();
}

void CFrameRemmaping::InitControl() {
    QWidget* area = GetContent();
    m_pSwitch = new CCustomSwitchButton(area);
    m_pOnLabel = new QLabel(tr("开启"), area);
    m_pCount = new CCustomSpinBox(0, area);
    m_pCountLabel = new QLabel(tr("倍频"), area);
    m_pReset = new CCustomImageButton("ToolBar/Reset", area, false, true, true, true);
    m_pSave = new QPushButton(tr("保存"), area);
    m_pWarning = new QLabel(tr("警告：场景融合用于生成强闪内容，可能导致不适"), area);
    // All ten rows are created once and later only shown or hidden, so a frame's index is also its
    // position in every widget list.
    for (int i = 0; i < 10; ++i) {
        m_numbers << new QLabel(QString::number(i + 1), area);
        auto* video = new QRadioButton(tr("视频源"), area);
        auto* colour = new QRadioButton(tr("颜色"), area);
        // Radio buttons under one parent exclude each other by default. A group per row limits
        // this to the two modes of one frame.
        auto* group = new QButtonGroup(this);
        group->addButton(video);
        group->addButton(colour);
        video->setChecked(true);
        m_videos << video;
        m_colours << colour;
        m_xLabels << new QLabel("X", area);
        m_yLabels << new QLabel("Y", area);
        m_xBoxes << new CCustomSpinBox(0, area);
        m_yBoxes << new CCustomSpinBox(0, area);
        auto* button = new QPushButton(area);
        button->setStyleSheet(GetColorBtnStyle(Qt::black, i));
        // The row starts in video mode, where the colour button is not shown.
        button->hide();
        m_colourButtons << button;
    }
}

void CFrameRemmaping::InitControlStyle() {
    setFixedSize(540, 610);
    // The box holds the number of frames, while the record's frameCount holds one less.
    m_pCount->SetMinMax(2, 10);
    m_pReset->setFixedSize(25, 25);
    m_pWarning->setMinimumWidth(410);
    m_pWarning->setWordWrap(true);
    m_pWarning->setStyleSheet("QLabel{color:rgb(255,170,0);}");
    for (int i = 0; i < 10; ++i) {
        m_xBoxes[i]->SetMinMax(-32768, 32768);
        m_yBoxes[i]->SetMinMax(-16384, 16384);
        m_colourButtons[i]->setFixedSize(60, 22);
    }
    // The library's dark styles, so that each frame's mode can be seen.
    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    for (QRadioButton* r : m_videos + m_colours) r->setStyleSheet(radio);
    m_pSave->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pSave->setFixedSize(80, 26);
}

void CFrameRemmaping::SetControlRect() {
    auto* box = new QVBoxLayout(GetContent());
    auto* top = new QHBoxLayout;
    top->addWidget(m_pSwitch);
    top->addWidget(m_pOnLabel);
    top->addSpacing(20);
    top->addWidget(m_pCount);
    top->addWidget(m_pCountLabel);
    top->addStretch();
    top->addWidget(m_pReset);
    box->addLayout(top);
    auto* panel = new QFrame(GetContent());
    panel->setObjectName("framePanel");
    panel->setStyleSheet("QFrame#framePanel{border:1px solid rgb(70,70,70);}");
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(tr("序号"), panel), 0, 0);
    grid->addWidget(new QLabel(tr("方式"), panel), 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("偏移/颜色"), panel), 0, 3, 1, 5);
    for (int i = 0; i < 10; ++i) {
        grid->addWidget(m_numbers[i], i + 1, 0);
        grid->addWidget(m_videos[i], i + 1, 1);
        grid->addWidget(m_colours[i], i + 1, 2);
        grid->addWidget(m_xLabels[i], i + 1, 3);
        grid->addWidget(m_xBoxes[i], i + 1, 4);
        grid->addWidget(m_yLabels[i], i + 1, 5);
        grid->addWidget(m_yBoxes[i], i + 1, 6);
        grid->addWidget(m_colourButtons[i], i + 1, 7);
    }
    // The rows of a short sequence stay at the top, under their header.
    grid->setRowStretch(11, 1);
    box->addWidget(panel, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pWarning);
    bottom->addStretch();
    bottom->addWidget(m_pSave);
    box->addLayout(bottom);
}

void CFrameRemmaping::SetConnection() {
    // DealMultiFrepEdit stores the new count in the record, and the send then reads it from there,
    // so the two calls cannot be swapped.
    connect(m_pCount, &QDoubleSpinBox::textChanged, this, [this] {
        if (m_bShowing) return;
        DealMultiFrepEdit(int(m_pCount->value()));
        DoSendFRPPFrameCount();
    });
    connect(m_pSwitch, &CCustomSwitchButton::checked, this, [this] {
        // isOpen is taken as the state before the click, so its opposite is the wanted one;
        // setOpen shows it at the end.
        const bool on = !m_pSwitch->isOpen();
        // When fusion is being switched on, a set frequency flag is cleared and sent first, and
        // only then does the frame flag follow. Switching fusion off leaves the frequency flag
        // alone.
        if (m_record.frequencyFlag && on) {
            m_record.frequencyFlag = 0;
            DoTurnOffOnFRPP(false);
        }
        m_record.frameFlag = on ? 1 : 0;
        DoTurnOffOnFRPP(true);
        m_pSwitch->setOpen(on, true);
    });
    connect(m_pSave, &QPushButton::clicked, this, [this] {
        if (!g_pSenderLogic) return;
        QVector<int> list;
        const int count = Targets(list);
        // A return value of 0 counts as success, and only then is the message shown.
        if (g_pSenderLogic->SetSaveFrequencyFrameInfo(count < 0 ? nullptr : list.data(), count) ==
            0)
            Inform(this, tr("保存成功。"));
    });
    connect(m_pReset, &QToolButton::clicked, this, [this] {
        // Offsets and colours of all ten frames go back to zero, including rows that are hidden
        // now. The modes, the frame count and the on/off flag are kept. The record is changed and
        // sent first, then SetControlStatus redraws the page from it.
        for (int i = 0; i < 10; ++i) {
            SHwFrameEntry& e = m_record.frames[i];
            e.number = uint8_t(i);
            e.pureColor[0] = e.pureColor[1] = e.pureColor[2] = 0;
            e.feedstage[0] = e.feedstage[1] = 0;
            DoSendFRPPOffsetXY(i);
            DoSendFRPPColor(i);
        }
        SetControlStatus();
    });
    for (int i = 0; i < 10; ++i) {
        // clicked is emitted for user clicks but not for setChecked, so showing a mode in
        // SetControlStatus does not reach this handler and needs no m_bShowing test.
        connect(m_videos[i], &QRadioButton::clicked, this, [this, i](bool checked) {
            if (!checked) return;
            // The DoSend methods address a frame by the record's number and not by the row. It is
            // set before each send, because a freshly zeroed record would give 0 for every row.
            m_record.frames[i].number = uint8_t(i);
            m_record.frames[i].setting = 0;
            DoSendFRPPFrameSet(i);
            ShowFrameMode(i);
        });
        connect(m_colours[i], &QRadioButton::clicked, this, [this, i](bool checked) {
            if (!checked) return;
            m_record.frames[i].number = uint8_t(i);
            m_record.frames[i].setting = 1;
            DoSendFRPPFrameSet(i);
            ShowFrameMode(i);
        });
        connect(m_colourButtons[i], &QPushButton::clicked, this, [this, i] { PickColour(i); });
        auto offset = [this, i](int axis) {
            if (m_bShowing) return;
            CCustomSpinBox* box = axis == 0 ? m_xBoxes[i] : m_yBoxes[i];
            m_record.frames[i].number = uint8_t(i);
            // Negative offsets are kept as two's complement in the unsigned field: -5 is stored as
            // 0xFFFFFFFB, and the int32_t cast in SetControlStatus turns it back into -5.
            m_record.frames[i].feedstage[axis] = uint32_t(int32_t(box->value()));
            DoSendFRPPOffsetXY(i);
        };
        // The lambda is captured by value because the local one ends with this pass of the loop.
        connect(m_xBoxes[i], &QDoubleSpinBox::textChanged, this, [offset] { offset(0); });
        connect(m_yBoxes[i], &QDoubleSpinBox::textChanged, this, [offset] { offset(1); });
    }
}

// Fills the list with the senders an edit goes to and returns the count. Without a data instance
// the list is empty and the count 0. The count may be negative, and callers then pass a null list
// together with that count.
int CFrameRemmaping::Targets(QVector<int>& list) const {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    list.clear();
    return data ? data->GetSendTargets(list) : 0;
}

void CFrameRemmaping::RefreshFRPPData() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    m_nIndex = data ? data->GetSelFirstOnScIndex() : 0;
    // With no sender selected, index 0 is read.
    if (m_nIndex < 0) m_nIndex = 0;
    // Zeroed first, so that values of the sender shown before do not remain when nothing is read.
    Zero(m_record);
    if (g_pSenderLogic) g_pSenderLogic->GetFrequencyFrameInfo(m_nIndex, &m_record);
    // The smallest sequence has 2 frames, stored as 1, so a stored 0 is raised to match the count
    // box's minimum.
    if (m_record.frameCount == 0) m_record.frameCount = 1;
}

void CFrameRemmaping::RefreshWindow() {
    RefreshFRPPData();
    SetControlStatus();
}

void CFrameRemmaping::SetControlStatus() {
    const bool locked = IsPageLocked();
    // findChildren also returns nested widgets, so the rows inside the panel are covered.
    for (QWidget* w : GetContent()->findChildren<QWidget*>()) w->setEnabled(!locked);
    m_pSwitch->setEnable(!locked);
    // Shown without sending: the boxes act on every text change, and the
    // first sender's values would otherwise go to every target.
    m_bShowing = true;
    m_pSwitch->setOpen(m_record.frameFlag != 0, true);
    m_pCount->setValue(m_record.frameCount + 1);
    for (int i = 0; i < 10; ++i) {
        const SHwFrameEntry& e = m_record.frames[i];
        // Colour components have 12 bits and are divided by 16 for the screen: 4080 becomes 255.
        // If one component is 4096 or more, the whole colour is shown as fully transparent.
        const bool valid = e.pureColor[0] < 4096 && e.pureColor[1] < 4096 && e.pureColor[2] < 4096;
        const QColor colour =
            valid ? QColor(e.pureColor[0] / 16, e.pureColor[1] / 16, e.pureColor[2] / 16)
                  : QColor(0, 0, 0, 0);
        m_colourButtons[i]->setStyleSheet(GetColorBtnStyle(colour, i));
        m_xBoxes[i]->setValue(int32_t(e.feedstage[0]));
        m_yBoxes[i]->setValue(int32_t(e.feedstage[1]));
        // A setting other than 0 or 1 leaves the row's radio buttons as they were.
        if (e.setting == 0) m_videos[i]->setChecked(true);
        if (e.setting == 1) m_colours[i]->setChecked(true);
    }
    m_bShowing = false;
    // The count handler returned early while m_bShowing was set, so the rows are brought in line
    // with the count here. This sends nothing.
    DealMultiFrepEdit(int(m_pCount->value()));
}

// Shows the offset boxes or the colour button, whichever the frame's mode uses. It makes widgets
// visible, so it must only be called for rows inside the current count.
void CFrameRemmaping::ShowFrameMode(int frame) {
    const bool video = m_videos[frame]->isChecked();
    m_xLabels[frame]->setVisible(video);
    m_xBoxes[frame]->setVisible(video);
    m_yLabels[frame]->setVisible(video);
    m_yBoxes[frame]->setVisible(video);
    m_colourButtons[frame]->setVisible(m_colours[frame]->isChecked());
}

// Shows the first count rows, hides the others and stores the count in the record. A count of 3
// shows rows 0 to 2 and stores 2. Sending is left to the caller.
void CFrameRemmaping::DealMultiFrepEdit(int count) {
    for (int i = 0; i < 10; ++i) {
        const bool shown = i < count;
        m_numbers[i]->setVisible(shown);
        m_videos[i]->setVisible(shown);
        m_colours[i]->setVisible(shown);
        if (shown) {
            ShowFrameMode(i);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{
                     m_xLabels[i], m_xBoxes[i], m_yLabels[i], m_yBoxes[i], m_colourButtons[i]})
                w->hide();
        }
    }
    if (count < 2) count = 2;
    m_record.frameCount = uint8_t(count - 1);
}

// Besides building the style it remembers the colour for the frame, which PickColour later uses as
// its starting colour. A frame outside 0 to 9 yields the style only.
QString CFrameRemmaping::GetColorBtnStyle(QColor colour, int frame) {
    if (frame >= 0 && frame < 10) m_frameColours[frame] = colour;
    return QString("QPushButton{background-color:rgba(%1,%2,%3,%4); border:1px solid black;}")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

void CFrameRemmaping::PickColour(int frame) {
    CCustomColorDialog dialog(m_frameColours[frame], this);
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    RunDialog(&dialog);
    const QColor colour = dialog.currentColor();
    m_colourButtons[frame]->setStyleSheet(GetColorBtnStyle(colour, frame));
    SHwFrameEntry& e = m_record.frames[frame];
    e.number = uint8_t(frame);
    // 8-bit components are scaled to 12 bits: 255 becomes 4080, which stays below the limit of
    // 4096 that SetControlStatus checks.
    e.pureColor[0] = uint16_t(colour.red() * 16);
    e.pureColor[1] = uint16_t(colour.green() * 16);
    e.pureColor[2] = uint16_t(colour.blue() * 16);
    DoSendFRPPColor(frame);
}

void CFrameRemmaping::DoSendFRPPFrameCount() {
    if (!g_pSenderLogic) return;
    QVector<int> list;
    const int count = Targets(list);
    SHwFrameCount c;
    c.value = m_record.frameCount;
    g_pSenderLogic->SetFrameCount(count < 0 ? nullptr : list.data(), count, &c);
}

// Sends both axes together, even when only one box changed; the other value comes from the record.
void CFrameRemmaping::DoSendFRPPOffsetXY(int frame) {
    if (!g_pSenderLogic || frame < 0 || frame >= 10) return;
    QVector<int> list;
    const int count = Targets(list);
    SHwFrameFeedstage f;
    Zero(f);
    f.index = m_record.frames[frame].number;
    f.position[0] = m_record.frames[frame].feedstage[0];
    f.position[1] = m_record.frames[frame].feedstage[1];
    g_pSenderLogic->SetFrameFeedstage(count < 0 ? nullptr : list.data(), count, &f);
}

void CFrameRemmaping::DoSendFRPPColor(int frame) {
    if (!g_pSenderLogic || frame < 0 || frame >= 10) return;
    QVector<int> list;
    const int count = Targets(list);
    SHwFramePureColor c;
    Zero(c);
    c.index = m_record.frames[frame].number;
    for (int k = 0; k < 3; ++k) c.color[k] = m_record.frames[frame].pureColor[k];
    g_pSenderLogic->SetFramePureColor(count < 0 ? nullptr : list.data(), count, &c);
}

// Sends only the frame's mode; its offset and colour have messages of their own.
void CFrameRemmaping::DoSendFRPPFrameSet(int frame) {
    if (!g_pSenderLogic || frame < 0 || frame >= 10) return;
    QVector<int> list;
    const int count = Targets(list);
    SHwFrameSetting s;
    Zero(s);
    s.index = m_record.frames[frame].number;
    s.setting = m_record.frames[frame].setting;
    g_pSenderLogic->SetFrameSetting(count < 0 ? nullptr : list.data(), count, &s);
}

// The argument selects which flag is sent, not its value: true sends the frame flag, false the
// frequency flag. The value comes from the record, so callers set it there first.
void CFrameRemmaping::DoTurnOffOnFRPP(bool frameFlag) {
    if (!g_pSenderLogic) return;
    QVector<int> list;
    const int count = Targets(list);
    int* targets = count < 0 ? nullptr : list.data();
    if (frameFlag) {
        SHwFrameFlag f;
        f.value = m_record.frameFlag;
        g_pSenderLogic->SetFrameFlag(targets, count, &f);
        return;
    }
    SHwFrequencyFlag f;
    f.value = m_record.frequencyFlag;
    const uint32_t r = g_pSenderLogic->SetFrequencyFlag(targets, count, &f, true);
    // The call returns only after this pause, so in the switch handler the frame flag goes out
    // after it.
    Pause(500);
    if (r == 0) Inform(this, tr("启用场景融合(倍频自动关闭)"));
}
