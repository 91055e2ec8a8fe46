/*
 * Edits a table of 14 rows by 3 values held in the selected CSender: row 0 white, row 1 black,
 * rows 2 to 13 the twelve colour sectors. Edits go through Store into that table, and LiveSend
 * then passes the whole table to the device without saving it. SetControlStatus runs the other
 * way, from the table to the widgets, with m_bRefreshing set so that the widgets' signals send
 * nothing. Widgets count in tenths, the table in whole units. DoColorCubeSave does the sending for
 * live edits and saves alike, with one branch for Processor V and one for other devices.
 */
#include "ColorCube.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "ColorCubeFile.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "CoordSystemWidget.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomLineEdit.h"
#include "CustomSwitchButton.h"
#include "FeedstageDefine.h"
#include "GradingTargetMenu.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "SliderModule.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Sector i lives in table row i + 2, after white and black; with three values a row that makes 14
// * 3 = 42 values.
constexpr int kSectors = 12;
// Nonzero, so a caller that tests the result for 0 sees a failure when there is nothing to send
// through.
constexpr uint32_t kNoSender = 0x80000008;
// These are parts of the image paths built in GetButtunStyle. Qt resource paths are
// case-sensitive, so the spelling, including the small "red", has to match the resource names.
const char* const kSectorNames[kSectors] = {"red",   "Orange",    "Yellow",  "Lime",
                                            "Green", "Turquoise", "Cyan",    "Cobalt",
                                            "Blue",  "Violet",    "Magenta", "Crimson"};
// The macro only marks the texts for translation under the CColorCube context; tr() in InitControl
// does the lookup.
const char* const kSectorTips[kSectors] = {
    QT_TRANSLATE_NOOP("CColorCube", "红色"), QT_TRANSLATE_NOOP("CColorCube", "橙色"),
    QT_TRANSLATE_NOOP("CColorCube", "黄色"), QT_TRANSLATE_NOOP("CColorCube", "柠青"),
    QT_TRANSLATE_NOOP("CColorCube", "绿色"), QT_TRANSLATE_NOOP("CColorCube", "绿松"),
    QT_TRANSLATE_NOOP("CColorCube", "青色"), QT_TRANSLATE_NOOP("CColorCube", "钴蓝"),
    QT_TRANSLATE_NOOP("CColorCube", "蓝色"), QT_TRANSLATE_NOOP("CColorCube", "紫色"),
    QT_TRANSLATE_NOOP("CColorCube", "品红"), QT_TRANSLATE_NOOP("CColorCube", "绯红")};
// One colour per sector, about 30 degrees of hue apart, with red repeated as the 13th entry so
// that the hue ramp closes on itself.
const QColor kColours[13] = {{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                             {0, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
                             {0, 0, 255}, {128, 0, 255}, {255, 0, 255}, {255, 0, 128},
                             {255, 0, 0}};

QString Rgb(const QColor& c) {
    return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Writes the low byte first whatever the byte order of the machine: -5 is 0xFFFB and is stored as
// FB FF.
void PutLe16(uint8_t* at, int16_t v) {
    const uint16_t u = uint16_t(v);
    at[0] = uint8_t(u & 0xFF);
    at[1] = uint8_t(u >> 8);
}
}  // namespace

// The order matters. Styles and layout need the controls, and InitControlStyle also gives the
// sliders their starting positions, which must happen before SetConnection or those moves would be
// stored and sent as edits.
CColorCube::CColorCube(QWidget* parent) : CBaseWidget(parent) {
    setMinimumSize(960, 650);
    setBackGroundColor(QColor(33, 34, 35), 0, QRect());
    InitControl();
    InitControlStyle();
    SetControlRect();
    SetConnection();
    SetSaveBtnMenu();
}

// The buttons are also children of the frame label. Deleting them here, before the base class
// deletes its children, is sound because a deleted QObject removes itself from its parent.
CColorCube::~CColorCube() {
    qDeleteAll(m_sectorButtons);
    m_sectorButtons.clear();
}

// Turns a value into signed tenths: 12.34 gives 123 and -180 gives -1800. NaN becomes 0. The clamp
// comes before the cast because converting an out-of-range double to int16_t is undefined; 4000
// would scale to 40000 and is sent as 32767.
int16_t CColorCube::ToWire(float value) {
    if (std::isnan(value)) return 0;
    const double scaled = std::round(double(value) * 10.0);
    return int16_t(qBound(-32768.0, scaled, 32767.0));
}

CSender* CColorCube::Sender() const {
    return m_pTargets->Sender();
}

// Also false while there is no sender logic, so callers then take the path for other devices.
bool CColorCube::IsProcessorV() const {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}

// Gives the pair that addresses one table in the sender. Both are 0 without a sender, which looks
// like a valid address, so callers have to test Sender() themselves.
void CColorCube::Slot(int& slot, int& source) const {
    slot = 0;
    source = 0;
    CSender* s = Sender();
    if (!s) return;
    slot = s->GetSelSubBoardIndex();
    int type = 0;
    s->GetSelFeedstageIndex(source, type);
}

void CColorCube::InitControl() {
    QWidget* area = GetContent();
    m_pFrameLabel = new CCustomLabel(area);
    m_pSectorGroup = new QButtonGroup(this);
    m_pSectorGroup->setExclusive(true);
    for (int i = 0; i < kSectors; ++i) {
        auto* b = new QPushButton(m_pFrameLabel);
        b->setCheckable(true);
        b->setFixedSize(46, 46);
        b->setToolTip(tr(kSectorTips[i]));
        // The button's id in the group is the sector index, which OnSector receives unchanged.
        m_pSectorGroup->addButton(b, i);
        m_sectorButtons << b;
    }
    // Done before the signals are connected, so this does not call OnSector.
    m_sectorButtons[0]->setChecked(true);
    m_pWhite = new CSliderModule(3, tr("白色"), {"R", "G", "B"}, true, area);
    m_pBlack = new CSliderModule(3, tr("黑色"), {"R", "G", "B"}, true, area);
    m_pHSV =
        new CSliderModule(3, "HSV", {tr("色调"), tr("饱和度"), tr("亮度")}, false, m_pFrameLabel);
    m_coords << new CCoordSystemWidget(tr("色调"), "(°)", area)
             << new CCoordSystemWidget(tr("饱和度"), "(%)", area)
             << new CCoordSystemWidget(tr("亮度"), "(%)", area);
    for (CCoordSystemWidget* c : m_coords) c->setFixedSize(570, 105);
    m_pSwitch = new CCustomSwitchButton(area);
    m_pSignalLabel = new CCustomLabel(area);
    m_pBoardLabel = new CCustomLabel(tr("子板:"), area);
    m_pSourceLabel = new CCustomLabel(tr("信号:"), area);
    m_pBoardCombo = new CCustomComboBox(area);
    m_pSourceCombo = new CCustomComboBox(area);
    m_pBoardCombo->setFixedSize(100, 25);
    m_pSourceCombo->setFixedSize(100, 25);
    m_pExportBtn = new CCustomImageButton("ToolBar/Export", area, false, true, true, true);
    m_pImportBtn = new CCustomImageButton("ToolBar/Import", area, false, true, true, true);
    m_pResetBtn = new CCustomImageButton("ToolBar/Reset", area, false, true, true, true);
    m_pExportBtn->setToolTip(tr("导出"));
    m_pImportBtn->setToolTip(tr("导入"));
    m_pResetBtn->setToolTip(tr("重置"));
    for (CCustomImageButton* b : {m_pExportBtn, m_pImportBtn, m_pResetBtn}) b->setFixedSize(25, 25);
    m_pAllSignal = new QCheckBox(tr("应用于当前主控的所有信号"), area);
    m_pSaveBtn = new QToolButton(area);
    m_pSaveBtn->setFixedSize(140, 25);
    // The target menu works on the two combo boxes, so it is created after them. Through
    // statusRefresh it can ask for a page refresh at any later time, even from within
    // SetControlStatus.
    m_pTargets = new CGradingTargetMenu(CGradingTargetMenu::enColorCubePage, m_pBoardCombo,
                                        m_pSourceCombo, this);
    m_pTargets->statusRefresh = [this] { SetControlStatus(); };
}

void CColorCube::InitControlStyle() {
    // Hue is in degrees and its sliders run to 180.0 either way, so its plot needs this range.
    m_coords[0]->m_nRange = 180;
    m_pFrameLabel->setStyleSheet(
        "QLabel{background:#18191b; border-radius:0px; border-top:2px solid "
        "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #212223, stop:1 #000000); "
        "border-left:2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #212223, stop:1 "
        "#000000); border-right:2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#525252, stop:0.5 #212223, stop:1 #191919); border-bottom:2px solid "
        "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #525252, stop:0.5 #212223, stop:1 "
        "#191919);}");
    m_pFrameLabel->setFixedSize(m_pHSV->width() + 20, 525);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l : {m_pBoardLabel, m_pSourceLabel, m_pSignalLabel}) l->setStyleSheet(label);
    m_pAllSignal->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pAllSignal->setFixedHeight(25);
    m_pSaveBtn->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
    for (int i = 0; i < kSectors; ++i) m_sectorButtons[i]->setStyleSheet(GetButtunStyle(i));
    UpdateSliderModule();
    InitSliderEditValue();
}

// Sliders and edits count in tenths: 1800 is 180.0 degrees of hue, 1000 is 100.0 percent. The
// white and black modules share the range of -1000 to 1000 on all three channels.
void CColorCube::InitSliderEditValue() {
    static const char* const postfix[3] = {"°", "%", "%"};
    for (int k = 0; k < 3; ++k) {
        const int bound = k == 0 ? 1800 : 1000;
        CCustomLineEdit* e = m_pHSV->m_editList[k];
        e->SetPostFix(QString::fromUtf8(postfix[k]));
        e->setStepValue(-1, -bound, bound, 10);
        e->setNumber(0, false);
        QSlider* s = m_pHSV->m_sliderList[k];
        s->setRange(-bound, bound);
        s->setValue(bound);
        for (CSliderModule* m : {m_pWhite, m_pBlack}) {
            m->m_editList[k]->setStepValue(-1, -1000, 1000, 10);
            m->m_editList[k]->setNumber(0, false);
            m->m_sliderList[k]->setRange(-1000, 1000);
            m->m_sliderList[k]->setValue(1000);
        }
    }
}

// Builds the gradient stops for one HSV slider of the current sector. On the vertical groove, stop
// 0 is the top end.
QString CColorCube::UpdateSliderLinearGradient(int channel) const {
    const int s = m_nCurSector;
    const QColor& own = kColours[s];
    if (channel == 0) {
        QString stops;
        // The ramp starts in the middle so that the sector's own colour lies at the slider's zero,
        // then walks towards stop 0 and wraps round to stop 1. For red (s = 0), i = 0 sits at
        // 6/12, orange at 5/12, cyan at 0, cobalt at 12/12, and the closing red at 7/12.
        int position = 6;
        for (int i = 0; i <= 12; ++i) {
            if (i) stops += ", ";
            stops += QString("stop:%1 %2").arg(position / 12.0).arg(Rgb(kColours[(i + s) % 13]));
            position = position == 0 ? 12 : position - 1;
        }
        return stops;
    }
    if (channel == 1) return "stop:1 rgb(200,200,200), stop:0 " + Rgb(own);
    return "stop:1 rgb(20,20,20), stop:0 rgb(255,255,255)";
}

// The HSV gradients depend on m_nCurSector, so this has to run again after each change of sector.
// The white and black styles depend on the channel alone.
void CColorCube::UpdateSliderModule() {
    for (int k = 0; k < 3; ++k) {
        const QString stops = UpdateSliderLinearGradient(k);
        m_pHSV->m_sliderList[k]->setStyleSheet(GetHSVSliderStyle(stops));
        m_pHSV->SetLabel(k, GetLabelStyle(stops), true);
        m_pWhite->m_sliderList[k]->setStyleSheet(GetRGBSliderStyle(k));
        m_pBlack->m_sliderList[k]->setStyleSheet(GetRGBSliderStyle(k));
    }
}

// The double modulo brings any number into 0 to 11, negative ones too: -1 becomes 11 and 12
// becomes 0.
QString CColorCube::GetButtunStyle(int sector) {
    const QString base =
        QString(":/Control/ColorCube/ColorButton/") + kSectorNames[((sector % 12) + 12) % 12];
    return "QPushButton{background:transparent; border:0px; margin:0px; padding:0px;image:url(" +
           base + "_Normal.svg);}QPushButton:checked, QPushButton:pressed{image:url(" + base +
           "_Down.svg);}QPushButton:hover:!checked:!pressed{image:url(" + base + "_Hover.svg);}";
}

QString CColorCube::GetHSVSliderStyle(const QString& stops) {
    return "QSlider::groove:vertical{width:27px; border:0px; border-radius:2px; "
           "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, " +
           stops +
           ");}QSlider::handle:vertical{height:8px; margin:0px -4px; background:#e0e0e0; "
           "border-radius:2px;}QSlider::add-page:vertical, QSlider::sub-page:vertical"
           "{background:transparent;}";
}

QString CColorCube::GetLabelStyle(const QString& stops) {
    return "QLabel{border:0px; background:qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + ");}";
}

// Channels 0, 1 and 2 are red, green and blue. The groove runs from near black through half to
// full intensity of that one channel.
QString CColorCube::GetRGBSliderStyle(int channel) {
    QColor half(0, 0, 0);
    QColor full(0, 0, 0);
    if (channel == 0) half.setRed(128), full.setRed(255);
    if (channel == 1) half.setGreen(128), full.setGreen(255);
    if (channel == 2) half.setBlue(128), full.setBlue(255);
    return "QSlider::groove:horizontal{height:4px; border-radius:2px; "
           "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(20,20,20), stop:0.5 " +
           Rgb(half) + ", stop:1 " + Rgb(full) +
           ");}QSlider::sub-page:horizontal{border-radius:2px; background:qlineargradient(x1:0, "
           "y1:0, x2:1, y2:0, stop:0 rgb(20,20,20), stop:1 " +
           Rgb(full) +
           ");}QSlider::handle:horizontal{width:10px; margin:-4px 0px; background:#e0e0e0; "
           "border-radius:5px;}";
}

// Orientation 2 is vertical and anything else horizontal, in line with the values of
// Qt::Orientation. The line is two pixels thick, a black edge beside a lighter one, which makes it
// look engraved.
QFrame* CColorCube::GetOneLine(int orientation, int length) {
    auto* line = new QFrame(GetContent());
    if (orientation == 2) {
        line->setFrameShape(QFrame::VLine);
        line->setFixedSize(2, length);
        line->setStyleSheet(
            "QFrame{background:transparent; border:0px; border-right:1px solid "
            "#3B3B3B; border-left:1px solid black;}");
    } else {
        line->setFrameShape(QFrame::HLine);
        line->setFixedSize(length, 2);
        line->setStyleSheet(
            "QFrame{background:transparent; border:0px; border-bottom:1px solid "
            "#3B3B3B; border-top:1px solid black;}");
    }
    return line;
}

void CColorCube::SetControlRect() {
    setFixedWidth(960);
    setMinimumHeight(650);
    auto* outer = new QVBoxLayout(GetContent());
    outer->setContentsMargins(25, 20, 25, 5);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pBoardLabel);
    top->addWidget(m_pBoardCombo);
    top->addWidget(m_pSourceLabel);
    top->addWidget(m_pSourceCombo);
    top->addWidget(m_pExportBtn);
    top->addWidget(m_pImportBtn);
    top->addWidget(m_pResetBtn);
    top->addStretch();
    top->addWidget(m_pSwitch);
    top->addWidget(m_pSignalLabel);
    outer->addLayout(top);

    auto* frame = new QVBoxLayout(m_pFrameLabel);
    frame->addWidget(m_pHSV, 0, Qt::AlignHCenter);
    frame->addSpacing(30);
    auto* grid = new QGridLayout;
    grid->setSpacing(25);
    // Three rows of four buttons: sector 5 goes to row 1, column 1.
    for (int i = 0; i < kSectors; ++i) grid->addWidget(m_sectorButtons[i], i / 4, i % 4);
    frame->addLayout(grid);
    frame->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_pFrameLabel);
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    for (CCoordSystemWidget* c : m_coords) right->addWidget(c);
    auto* rgb = new QHBoxLayout;
    rgb->addWidget(m_pWhite);
    rgb->addWidget(m_pBlack);
    right->addLayout(rgb);
    right->addWidget(GetOneLine(1, 550));
    right->addStretch();
    middle->addLayout(right);
    outer->addLayout(middle);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pAllSignal);
    bottom->addWidget(m_pSaveBtn);
    outer->addLayout(bottom);
}

// Changes only the sender's stored table, in whole units. Nothing reaches the device until
// LiveSend, so a caller can store many values and send once. Without a sender the value is
// dropped.
void CColorCube::Store(int row, int column, float value) {
    CSender* s = Sender();
    if (!s) return;
    int slot = 0;
    int source = 0;
    Slot(slot, source);
    s->SetColorCubeParam(row, column, value, slot, source);
}

// Sends the complete table, not just the changed value, to the current sender without saving it
// there.
void CColorCube::LiveSend() {
    DoColorCubeSave(false, false);
}

// m_nCurSector is set first because the gradients and the edit and slider handlers take their row
// from it. Were it set later, a signal raised on the way would write into the row of the previous
// sector.
void CColorCube::OnSector(int i) {
    m_nCurSector = i;
    UpdateSliderModule();
    for (CCoordSystemWidget* c : m_coords) c->SetCheckedID(i);
    CSender* s = Sender();
    int slot = 0;
    int source = 0;
    Slot(slot, source);
    for (int k = 0; k < 3; ++k) {
        const float v = s ? s->GetColorCubeParam(i + 2, k, slot, source) : 0.f;
        // With true the number is in whole units, as the table holds it. The slider handlers pass
        // false with a count in tenths.
        m_pHSV->m_editList[k]->setNumber(double(v), true);
    }
}

void CColorCube::SetConnection() {
    connect(m_pSectorGroup, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        // The group signals both the button that goes off and the one that comes on; only the
        // latter selects a sector.
        if (on) OnSector(i);
    });
    for (int k = 0; k < 3; ++k) {
        CCoordSystemWidget* coord = m_coords[k];
        QSlider* slider = m_pHSV->m_sliderList[k];
        CCustomLineEdit* edit = m_pHSV->m_editList[k];
        connect(coord, &CCoordSystemWidget::ItemChange, this, [this](int id) {
            // OnSector calls SetCheckedID on the plots, which may signal back here; this test ends
            // the loop. For a real change, checking the button runs OnSector through the group.
            if (id == m_nCurSector) return;
            m_nCurSector = id;
            m_sectorButtons[id]->setChecked(true);
        });
        // The plot stores nothing itself. It moves the slider, whose handler below stores and
        // sends; 12.5 becomes slider position 125.
        connect(coord, &CCoordSystemWidget::SignalValueChange, this,
                [slider](int, float value) { slider->setValue(int(value * 10)); });
        connect(slider, &QSlider::valueChanged, this, [this, k, coord, edit](int n) {
            if (!Sender()) return;
            Store(m_nCurSector + 2, k, n / 10.f);
            LiveSend();
            coord->UpdateValue(m_nCurSector, n / 10.f, false);
            // Without the block the edit could report the new number and its handler would store
            // and send the same value a second time.
            const QSignalBlocker block(edit);
            edit->setNumber(n, false);
        });
        connect(edit, &CCustomLineEdit::valueIntChange, this, [this, k, coord, slider](int n) {
            if (!Sender()) return;
            Store(m_nCurSector + 2, k, n / 10.f);
            LiveSend();
            {
                // Blocked for the same reason in the other direction. The inner scope ends the
                // block before the plot is updated.
                const QSignalBlocker block(slider);
                slider->setValue(n);
            }
            coord->UpdateValue(m_nCurSector, n / 10.f, false);
        });
        // Row 0 is white and row 1 black, as in the table.
        for (int row = 0; row < 2; ++row) {
            CSliderModule* m = row == 0 ? m_pWhite : m_pBlack;
            QSlider* rs = m->m_sliderList[k];
            CCustomLineEdit* re = m->m_editList[k];
            connect(rs, &QSlider::valueChanged, this, [this, row, k, re](int n) {
                if (!Sender()) return;
                Store(row, k, n / 10.f);
                LiveSend();
                re->setNumber(n, false);
            });
            // Here the edit only moves the slider, and the slider's handler does the storing. No
            // blocker is needed: when that handler writes the number back, the slider already has
            // that value, and QSlider signals only real changes.
            connect(re, &CCustomLineEdit::valueIntChange, rs, &QSlider::setValue);
        }
    }
    connect(m_pSwitch, &CCustomSwitchButton::checked, this, [this](bool) {
        CSender* s = Sender();
        if (!s) return;
        int slot = 0;
        int source = 0;
        Slot(slot, source);
        // The stored flag is the reverse of isOpen(); SetControlStatus then sets the switch from
        // the stored flag and enables or greys the page to match.
        s->SetColorCubeEnable(!m_pSwitch->isOpen(), slot, source);
        SetControlStatus();
        LiveSend();
    });
    // Uses clicked, which Qt raises for user action and not for setChecked, so the refresh in
    // SetControlStatus does not come back here as an edit.
    connect(m_pAllSignal, &QCheckBox::clicked, this, [this](bool on) {
        CSender* s = Sender();
        if (!s) return;
        s->SetColorCubeIsAllSignal(on);
        LiveSend();
    });
    connect(m_pResetBtn, &QToolButton::clicked, this, [this] {
        if (!Sender()) return;
        // Clears the twelve sectors, then white and black. The on/off flag and the all-signals
        // choice stay as they are. All 42 values are stored first and sent once at the end.
        for (int row = 2; row < 14; ++row)
            for (int k = 0; k < 3; ++k) Store(row, k, 0);
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 3; ++k) Store(row, k, 0);
        SetControlStatus();
        LiveSend();
    });
    connect(m_pExportBtn, &QToolButton::clicked, this, [this] { DoColorCubeFileExport(); });
    connect(m_pImportBtn, &QToolButton::clicked, this, [this] { DoColorCubeFileImport(); });
}

void CColorCube::SetSaveBtnMenu() {
    auto* save = new QAction(tr("保存"), this);
    m_pSaveBtn->setPopupMode(QToolButton::MenuButtonPopup);
    m_pSaveBtn->setDefaultAction(save);
    m_pSaveMenu = new QMenu(this);
    m_pSaveMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pSaveMenu->setMinimumWidth(m_pSaveBtn->width());
    QAction* current = m_pSaveMenu->addAction(tr("保存到当前主控"));
    QAction* all = m_pSaveMenu->addAction(tr("保存到所有主控的所有信号"));
    m_pSaveBtn->setMenu(m_pSaveMenu);
    // The button itself and the first menu entry do the same: save to the current sender. Only the
    // last entry sets allSenders.
    connect(save, &QAction::triggered, this, [this] { DoColorCubeSave(true, false); });
    connect(current, &QAction::triggered, this, [this] { DoColorCubeSave(true, false); });
    connect(all, &QAction::triggered, this, [this] { DoColorCubeSave(true, true); });
}

void CColorCube::UpdateBoarderMenu() {
    m_pTargets->UpdateBoarderMenu();
}

void CColorCube::UpdateSourceMenu() {
    m_pTargets->UpdateSourceMenu();
}

QString CColorCube::GetSubBoardName(int boardType, int index) const {
    return m_pTargets->GetSubBoardName(boardType, index);
}

// The sender index and the menus come first, so that SetControlStatus reads the table of the
// target that is now selected.
void CColorCube::RefreshWindow() {
    m_pTargets->RefreshSenderIndex();
    UpdateBoarderMenu();
    UpdateSourceMenu();
    SetControlStatus();
}

// Brings the page in line with the sender's table. While m_bRefreshing is set, DoColorCubeSave
// returns at once, so handlers set off by the updates below cannot send. They can still call
// Store, since the flag does not stop that.
void CColorCube::SetControlStatus() {
    m_bRefreshing = true;
    const bool locked = IsPageLocked();
    CSender* s = Sender();
    if (!s) return;
    m_pTargets->CheckStoredTarget();
    // The check may have refreshed the page through the menus.
    m_bRefreshing = true;
    int slot = 0;
    int source = 0;
    Slot(slot, source);
    const bool enable = s->GetColorCubeEnable(slot, source);
    m_pSwitch->setOpen(enable, true);
    m_pSwitch->setEnable(!locked);
    // Editing needs the cube switched on and the page unlocked. The switch and the target
    // selectors depend on the lock alone, or a cube that is off could never be switched on.
    const bool e = enable && !locked;
    for (QPushButton* b : m_sectorButtons) b->setEnabled(e);
    for (CCoordSystemWidget* c : m_coords) c->setEnabled(e);
    for (CSliderModule* m : {m_pWhite, m_pBlack, m_pHSV}) m->setEnabled(e);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pExportBtn, m_pImportBtn, m_pResetBtn,
                                                      m_pAllSignal, m_pSaveBtn})
        w->setEnabled(e);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pBoardCombo, m_pSourceCombo, m_pBoardLabel,
                                                      m_pSourceLabel, m_pSignalLabel})
        w->setEnabled(!locked);
    // The choice of signal exists for Processor V only; elsewhere the label says that all signals
    // are meant.
    const bool v = IsProcessorV();
    m_pSourceCombo->setVisible(v);
    m_pSourceLabel->setVisible(v);
    if (v && g_pFeedstageLogic) {
        int index = 0;
        int type = 0;
        s->GetSelFeedstageIndex(index, type);
        m_pSignalLabel->setText(g_pFeedstageLogic->GetProcessorInputTypeName(
            m_pTargets->SenderIndex(), slot, index, type, true, true));
    } else {
        m_pSignalLabel->setText(tr("全部信号"));
    }
    // Each plot shows one component for all twelve sectors, so plot k takes column k of rows 2 to
    // 13.
    for (int i = 0; i < kSectors; ++i)
        for (int k = 0; k < 3; ++k)
            m_coords[k]->UpdateValue(i, s->GetColorCubeParam(i + 2, k, slot, source), true);
    for (int k = 0; k < 3; ++k) {
        m_pWhite->m_editList[k]->setNumber(double(s->GetColorCubeParam(0, k, slot, source)), true);
        m_pBlack->m_editList[k]->setNumber(double(s->GetColorCubeParam(1, k, slot, source)), true);
    }
    m_pAllSignal->setChecked(s->GetColorCubeIsAllSignal());
    // Cleared last; from here on edits are sent again.
    m_bRefreshing = false;
}

// Sends the table and, with save set, has the device keep it and reports the outcome. Returns 0 on
// success. A call during a refresh also returns 0, though nothing is sent, and live calls never
// show a message.
uint32_t CColorCube::DoColorCubeSave(bool save, bool allSenders) {
    if (m_bRefreshing) return 0;
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) {
        if (save) Inform(this, tr("保存失败"));
        return kNoSender;
    }
    int slot = 0;
    int source = 0;
    Slot(slot, source);
    // An index of -1 addresses all senders at once. Writing to all senders also implies all of
    // their signals, whatever the sender's own setting says.
    const int t = allSenders ? -1 : m_pTargets->SenderIndex();
    const bool toAll = s->GetColorCubeIsAllSignal() || allSenders;
    uint32_t result = 0;
    if (IsProcessorV()) {
        S14WayColorOnOff onOff;
        onOff.slotNum = slot;
        onOff.videoIndex = source;
        onOff.enable = s->GetColorCubeEnable(slot, source) ? 1 : 0;
        onOff.toAllSignal = toAll;
        S14WayColorParam param;
        param.slotNum = slot;
        param.videoIndex = source;
        param.toAllSignal = toAll;
        for (int i = 0; i < 42; ++i)
            param.values[i] = uint16_t(ToWire(s->GetColorCubeParam(i / 3, i % 3, slot, source)));
        // Processor V takes its data through the feedstage logic, so without that the send counts
        // as failed. The copying below can use the pointer untested because a result of 0 implies
        // it exists.
        result = g_pFeedstageLogic ? 0u : kNoSender;
        if (g_pFeedstageLogic) {
            g_pFeedstageLogic->SetInputVideo14WayOnOff(t, &onOff);
            result = g_pFeedstageLogic->SetInputVideo14WayParam(t, &param, save);
        }
        // The device now holds these values for every signal, so the project's own tables are
        // brought level, but only after an accepted send. Without allSenders the loop passes over
        // all senders except the current one.
        if (result == 0 && toAll) {
            SInputVideoColorCubeParam record;
            s->GetColorCubeParam(record, slot, source);
            for (int j = 0; j < g_pProjectData->GetSenderCount(); ++j) {
                CSender* other = g_pProjectData->GetSender(j);
                if (!other || (!allSenders && other != s)) continue;
                std::vector<SSignalPosInfo> inputs;
                g_pFeedstageLogic->GetProcessorInputNumberList(j, inputs);
                for (const SSignalPosInfo& in : inputs) {
                    if (!CGradingTargetMenu::IsListedProcessorBoard(in.boardType)) continue;
                    // A fresh copy for each input, in which only the address changes; the values
                    // stay those of the selected source.
                    SInputVideoColorCubeParam copy = record;
                    copy.pos.slotNumber = in.slotNum;
                    copy.pos.sourceIndex = in.sourceIndex;
                    other->SetColorCubeParam(copy);
                }
            }
        }
    } else {
        SHWColorCube cube;
        cube.enable = s->GetColorCubeEnable(slot, source) ? 1 : 0;
        cube.reserved0 = 1;
        // 255 addresses all sub-boards, any other number a single one.
        cube.selector = uint8_t(toAll ? 255 : slot);
        // The fixed 250 is the 16-bit word after the board byte's padding.
        cube.reserved1[1] = 250;
        for (int i = 0; i < 42; ++i)
            PutLe16(cube.data + 2 * i, ToWire(s->GetColorCubeParam(i / 3, i % 3, slot, source)));
        result = g_pSenderLogic->SetSenderColorCubeInfo(t, cube);
        if (result == 0 && toAll) {
            // Read out before the loop, because the current sender is among those written to and
            // its table must not change while it serves as the source.
            float values[42];
            for (int i = 0; i < 42; ++i)
                values[i] = s->GetColorCubeParam(i / 3, i % 3, slot, source);
            const bool enable = s->GetColorCubeEnable(slot, source);
            for (int j = 0; j < g_pProjectData->GetSenderCount(); ++j) {
                CSender* other = g_pProjectData->GetSender(j);
                if (!other || (!allSenders && other != s)) continue;
                if (allSenders) other->SetColorCubeEnable(enable, 0, 0);
                const int boards = g_pSenderLogic->GetSubBoardCount(j);
                for (int b = 0; b < boards; ++b) {
                    const int type = g_pSenderLogic->GetSubBoardType(j, b);
                    // Boards that the target menu does not list get no values.
                    if (!CGradingTargetMenu::IsListedZBoard(type)) continue;
                    for (int i = 0; i < 42; ++i)
                        other->SetColorCubeParam(i / 3, i % 3, values[i], type, 0);
                }
            }
        }
    }
    // On Processor V the save flag already went out with the parameters, so only the other devices
    // need the separate save call.
    if (save) {
        // A refused send is a failed save, whatever keeping the old values answers.
        if (!IsProcessorV() && result == 0) result = g_pSenderLogic->SaveParamToSender(t);
        Inform(this, result == 0 ? tr("保存成功") : tr("保存失败"));
    }
    return result;
}

// Exports what the sender's table holds for the selected target, not what the widgets show, so the
// values are not cut to tenths by the page.
void CColorCube::DoColorCubeFileExport() {
    CSender* s = Sender();
    if (!s) return;
    int slot = 0;
    int source = 0;
    Slot(slot, source);
    const QString path =
        RunFileDialog(this, true, tr("导出颜色魔方"), CConstantData::GetSysConfigDir() + "new.ccd",
                      "Parameter(*.ccd)");
    if (path.isEmpty()) return;
    SColorCubeFileData data;
    data.open = s->GetColorCubeEnable(slot, source);
    for (int row = 0; row < CColorCubeFile::kRows; ++row)
        for (int k = 0; k < 3; ++k)
            data.values[row][k] = s->GetColorCubeParam(row, k, slot, source);
    CColorCubeFile::Save(path, data);
}

// The file is read completely into data before the sender is touched, so a refused file changes
// nothing and the reason is shown.
void CColorCube::DoColorCubeFileImport() {
    CSender* s = Sender();
    if (!s) return;
    int slot = 0;
    int source = 0;
    Slot(slot, source);
    const QString path = RunFileDialog(this, false, tr("导入颜色魔方文件"), QString(), "*.ccd");
    if (path.isEmpty()) return;
    SColorCubeFileData data;
    QString reason;
    if (!CColorCubeFile::Load(path, data, &reason)) {
        Inform(this, tr("导入失败。%1").arg(reason));
        return;
    }
    // The imported on/off flag and values replace those of the selected target, then the page is
    // refreshed and the table sent live. The device is not told to keep them until the user saves.
    s->SetColorCubeEnable(data.open, slot, source);
    for (int row = 0; row < CColorCubeFile::kRows; ++row)
        for (int k = 0; k < 3; ++k) s->SetColorCubeParam(row, k, data.values[row][k], slot, source);
    SetControlStatus();
    LiveSend();
}
