/*
 * Builds a small dialog that edits one QColor, the m_portColor of the current port, in two halves:
 * red, green and blue through SetColour, alpha through the slider and spin box. The widget signals
 * lead to ActionSlots, whose number says which control fired. The port is not cached: CurPort
 * looks it up again on each action, so later edits follow a change of the current port. After a
 * write the main view is refreshed, then the tree node updated.
 */
#include "PortCabinetColorDlg.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ConstantData.h"
#include "CustomColorDialog.h"
#include "CustomFont.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace layout;

namespace {
// In percent; PortAlphaFromTransparency turns it into an alpha of 204.
constexpr int kDefaultTransparency = 20;

const char* const kGroupStyle =
    "QLabel{background:transparent;border:1px solid rgb(68,68,68);color:white;}";
const char* const kButtonStyle =
    "QPushButton{background-color:rgba(67,67,67,255);color:white;border-radius:4px;"
    "border:1px solid rgb(30,30,30);background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
    "stop:0 rgba(80,80,80,255),stop:1 rgba(40,40,40,255));}"
    "QPushButton:pressed{background:rgb(32,64,128);}"
    "QPushButton:hover{background:rgb(70,90,120);}"
    "QPushButton:disabled{color:grey;}";
const char* const kSliderStyle =
    "QSlider::groove:horizontal{height:6px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,"
    "stop:0 black,stop:0.6 rgb(128,128,128),stop:1 white);}"
    "QSlider::handle:horizontal{width:10px;margin:-5px 0;background:rgb(200,200,200);}";

void RelayMainView() {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
}

void UpdateTreeNode(int port) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (data && data->GetTreeDlg()) data->GetTreeDlg()->UpdateNode(2, port);
}

int CurPortIndex() {
    const CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    return s ? s->GetRecentPortIndex() : -1;
}

// The label serves as a titled frame: its text sits top left, and the layouts put inside it start
// 25 pixels down to leave that caption free.
QLabel* GroupLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFixedHeight(70);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(GetFontStyleSheet(kGroupStyle, "QLabel", 12));
    return label;
}

QPushButton* Button(const QString& text, int width, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setStyleSheet(GetFontStyleSheet(kButtonStyle, "QPushButton", 12));
    // A longer translation widens the button rather than being cut; the
    // style's font is not applied before the button is shown.
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    b->setFixedSize(qMax(width, QFontMetrics(font).horizontalAdvance(text) + 16), 26);
    return b;
}
}  // namespace

// Alpha runs the other way from transparency: 255 gives 0 percent, 0 gives 100, and 204 is 80
// percent opaque, so 20. Several alphas share a percentage, since 256 values map onto 101: 203
// also gives 20.
int PortTransparencyFromAlpha(int alpha) {
    return 100 - int(std::lround(float(alpha) * 100.0f / 255.0f));
}

// A percent step is 2.55 alpha units, so the rounding here never shifts the percentage read back:
// 50 gives 127.5, rounded to 128, and PortTransparencyFromAlpha(128) is 50 again.
int PortAlphaFromTransparency(int transparency) {
    return int(std::lround((25500.0f - float(transparency) * 255.0f) / 100.0f));
}

// The slot test keeps the -1 that CurPortIndex gives without a project or sender, and an index
// past the slots, away from GetPort. Callers must expect null.
CPort* CPortCabinetColorDlg::CurPort() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    const int port = CurPortIndex();
    return s && port >= 0 && port < SENDER_PORT_SLOTS ? s->GetPort(port) : nullptr;
}

CPortCabinetColorDlg::CPortCabinetColorDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("箱体填充色"));
    setFixedSize(340, 205);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 10, 20, 10);
    main->setSpacing(10);

    QLabel* colourGroup = GroupLabel(tr(" 颜色"), this);
    auto* colourRow = new QHBoxLayout(colourGroup);
    colourRow->setContentsMargins(10, 25, 10, 10);
    colourRow->setSpacing(10);
    auto* pick = new QLabel(tr("选取"), colourGroup);
    // A style sheet also reaches child widgets, so the frame's QLabel rule would draw a border
    // round this label too if it had no sheet of its own.
    pick->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pColor = new QToolButton(colourGroup);
    m_pColor->setFixedSize(26, 26);
    m_pDefaultColour = Button(tr("默认"), 60, colourGroup);
    colourRow->addWidget(pick);
    colourRow->addWidget(m_pColor);
    colourRow->addWidget(m_pDefaultColour);
    colourRow->addStretch();
    main->addWidget(colourGroup);

    QLabel* alphaGroup = GroupLabel(tr(" 透明度"), this);
    auto* alphaRow = new QHBoxLayout(alphaGroup);
    alphaRow->setContentsMargins(10, 25, 10, 10);
    alphaRow->setSpacing(10);
    m_pSlider = new QSlider(Qt::Horizontal, alphaGroup);
    m_pSlider->setRange(0, 100);
    m_pSlider->setFixedHeight(25);
    m_pSlider->setStyleSheet(kSliderStyle);
    m_pSpin = new QDoubleSpinBox(alphaGroup);
    m_pSpin->setRange(0, 100);
    m_pSpin->setDecimals(0);
    m_pSpin->setSuffix("%");
    m_pSpin->setFixedSize(55, 26);
    m_pSpin->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    m_pDefaultAlpha = Button(tr("默认"), 60, alphaGroup);
    alphaRow->addWidget(m_pSlider);
    alphaRow->addWidget(m_pSpin);
    alphaRow->addWidget(m_pDefaultAlpha);
    main->addWidget(alphaGroup);

    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    m_pApplyAll = Button(tr("应用到所有输出口"), 130, this);
    applyRow->addWidget(m_pApplyAll);
    main->addLayout(applyRow);

    // The values are set before the signals are connected; otherwise opening the dialog would run
    // ActionSlots and write the rounded alpha back, for example 204 for a port that had 203.
    // Without a current port both controls stay at 0.
    if (const CPort* port = CurPort()) {
        const int t = PortTransparencyFromAlpha(port->m_portColor.alpha());
        m_pSlider->setValue(t);
        m_pSpin->setValue(t);
    }
    UpdateColorShow();
    connect(m_pColor, &QToolButton::clicked, this, [this] { ActionSlots(0); });
    connect(m_pDefaultColour, &QPushButton::clicked, this, [this] { ActionSlots(1); });
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { ActionSlots(2); });
    connect(m_pSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { ActionSlots(3); });
    connect(m_pDefaultAlpha, &QPushButton::clicked, this, [this] { ActionSlots(4); });
    connect(m_pApplyAll, &QPushButton::clicked, this, [this] { ActionSlots(5); });
}

void CPortCabinetColorDlg::UpdateColorShow() {
    const CPort* port = CurPort();
    const QColor c = port ? port->m_portColor : QColor(Qt::black);
    m_pColor->setStyleSheet(
        "QToolButton{background-color:" +
        // rgb: Qt's style sheets refuse rgba without its alpha, which would
        // leave the swatch unpainted.
        QString("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()) +
        ";border-radius:4px;border:2px groove rgb(180,180,180);border-style:outset;}"
        "QToolButton:hover{border-radius:4px;border:2px groove white;border-style:outset;}");
}

// Red, green and blue change; the port's alpha stays.
void CPortCabinetColorDlg::SetColour(const QColor& colour) {
    CPort* port = CurPort();
    if (!port) return;
    QColor c = colour;
    // A QColor from the picker or the defaults carries an alpha of its own, which would otherwise
    // overwrite the transparency.
    c.setAlpha(port->m_portColor.alpha());
    port->SetPortColor(c);
    UpdateColorShow();
    RelayMainView();
    UpdateTreeNode(CurPortIndex());
}

void CPortCabinetColorDlg::ActionSlots(int type) {
    CPort* port = CurPort();
    if (!port) return;
    switch (type) {
        case 0: {
            CCustomColorDialog picker(port->m_portColor, this);
            picker.setOption(QColorDialog::DontUseNativeDialog, true);
            picker.exec();
            // A cancelled picker is back on its starting colour.
            SetColour(picker.currentColor());
            break;
        }
        case 1:
            SetColour(CConstantData::GetColorByPort(CurPortIndex()));
            break;
        case 2:
            // Moving the slider writes nothing itself: the spin box changes, its signal runs case
            // 3, and that one stores the alpha.
            m_pSpin->setValue(m_pSlider->value());
            break;
        case 3: {
            const int t = int(m_pSpin->value());
            // Brings the slider along when the spin box was edited. This re-enters case 2, which
            // sets the spin box to the value it already has; Qt then emits no signal and the loop
            // ends.
            m_pSlider->setValue(t);
            QColor c = port->m_portColor;
            c.setAlpha(PortAlphaFromTransparency(t));
            port->SetPortColor(c);
            RelayMainView();
            UpdateTreeNode(CurPortIndex());
            break;
        }
        case 4:
            // Coming from 50, this line alone runs cases 2 and 3 and stores alpha 204; the spin
            // box call then finds 20 already set. If both show 20 beforehand, no signal fires and
            // the port is not written.
            m_pSlider->setValue(kDefaultTransparency);
            m_pSpin->setValue(kDefaultTransparency);
            break;
        case 5: {
            CSender* s = g_pProjectData->GetCurrentSender();
            // A copy, since the loop also reaches the current port. It carries the alpha as well,
            // so colour and transparency both go to every slot that holds a port.
            const QColor c = port->m_portColor;
            for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
                if (CPort* p = s->GetPort(i)) p->SetPortColor(c);
            RelayMainView();
            UpdateTreeNode(-1);
            break;
        }
        default:
            break;
    }
}
