/*
 * Lets the user choose size, frame rate, colour depth and timing standard for one input of the
 * current sender and sends them as its EDID. The constructor turns the sender's limits and present
 * EDID into menu indexes and builds the controls. From then on a choice changes one member and
 * calls RefreshWindow, which redraws the texts, checks the size against the limits and fits the
 * window height. OK turns the indexes back into an SHwEdidInfo, sends it through the dialog's face
 * and detects the sender again behind a progress bar.
 */
#include "EdidSetDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "CustomSpinBox.h"
#include "DialogFeedstage.h"
#include "DialogkitGlobal.h"
#include "EDIDRaw.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderEdidLimit.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;

namespace {

// A rate is kept as a whole number plus a flag for its 1000/1001 variant, so 59.94 is 60 with
// fractional set.
struct SRate {
    const char* text;
    unsigned char rate;
    bool fractional;
};
// The position in this table is the rate index used throughout: by the constructor's switch, the
// shown list in InitMenus, GetMaxAreaByRate and the rates in RefreshErrorInfo. Inserting or moving
// a row means changing all of them.
const SRate kRates[11] = {{"23.976", 24, true}, {"24", 24, false},  {"25", 25, false},
                          {"29.97", 30, true},  {"30", 30, false},  {"50", 50, false},
                          {"59.94", 60, true},  {"60", 60, false},  {"120", 120, false},
                          {"144", 144, false},  {"240", 240, false}};
// Depth and format share one flags byte: 0x24 is 10 bit (0x04) with YCBCR 4:4:4 (0x20). The
// positions match m_depthNames and m_formatNames.
const unsigned char kDepthBits[3] = {0x02, 0x04, 0x08};
const unsigned char kFormatBits[4] = {0x10, 0x20, 0x40, 0x80};
constexpr int kVboInput = 132;

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// One waiter serves all dialogs; as a local static it is built on first use.
CEdidSetDlg::StepWaiter& Waiter() {
    static CEdidSetDlg::StepWaiter waiter;
    return waiter;
}

// An installed waiter replaces the real delay. Otherwise a nested event loop runs for the given
// time, so the window keeps painting and slots can be called while the caller is waiting.
void Wait(int ms) {
    if (Waiter()) {
        Waiter()(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// This is the whole virtual desktop, not one screen: two 1920 × 1080 screens side by side give
// 3840 × 1080. Without a screen the invalid QSize matches no real size.
QSize DesktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize();
}

}  // namespace

void CEdidSetDlg::SetStepWaiter(StepWaiter waiter) {
    Waiter() = std::move(waiter);
}

CEdidSetDlg::CEdidSetDlg(QWidget* parent, int inputCode, bool tMode)
    : CCustomDialog(parent), m_nInputCode(inputCode), m_bTMode(tMode) {
    m_depthNames = QStringList({"8 bit", "10 bit", "12 bit"});
    m_formatNames = QStringList({"RGB", "YCBCR 4:4:4", "YCBCR 4:2:2", "YCBCR 4:4:0"});
    m_standardNames = QStringList({"CVT_RB", "CVT"});
    const int sender = CurrentSender();
    m_nModel = g_pSenderLogic ? static_cast<int>(g_pSenderLogic->GetSenderTypeValue(sender)) : 0;
    // Owned by the dialog and freed in the destructor. It has to be filled before the index search
    // and the menus below, which read its size list.
    m_pLimits = new CSenderEdidLimitData;
    IDialogFeedstage* face = GetDialogFeedstage();
    face->GetEdidLimitInfo(sender, inputCode, m_pLimits);
    SSignalPosInfo pos;
    pos.sourceType = inputCode;
    setWindowTitle(tr("%1 - EDID设置").arg(face->GetInputSignalTypeString(sender, pos, false)));
    SHwEdidInfo info;
    if (face->GetInputSignalEDIDInfo(sender, pos, info)) {
        m_nWidth = info.width;
        m_nHeight = info.height;
        m_nRate = static_cast<unsigned char>(info.refreshRate);
        m_bFractional = info.fractional != 0;
        m_nColorFlags = info.colorFlags;
        m_nStandard = info.standard;
        m_bConnectPC = info.connectPC != 0;
    } else {
        // Without a present EDID the size, rate and standard keep their initial values, and the
        // depth starts at 8 bit.
        m_nColorFlags = 0x02;
    }
    const int found = m_pLimits->sizeList.indexOf(QSize(m_nWidth, m_nHeight));
    // Index 0 stands for a custom size, so list entry i is index i + 1. Input 132 has no custom
    // entry in its menu, so a size that is not in the list selects index 4, the fourth list entry,
    // instead of 0.
    m_nResolutionIndex = found >= 0 ? found + 1 : (inputCode == kVboInput ? 4 : 0);
    // The fractional flag counts only for 24, 30 and 60: 30 with the flag gives 3 (29.97), without
    // it 4. A rate outside the table falls back to 7, which is 60.
    switch (m_nRate) {
        case 24:
            m_nRateIndex = m_bFractional ? 0 : 1;
            break;
        case 25:
            m_nRateIndex = 2;
            break;
        case 30:
            m_nRateIndex = m_bFractional ? 3 : 4;
            break;
        case 50:
            m_nRateIndex = 5;
            break;
        case 60:
            m_nRateIndex = m_bFractional ? 6 : 7;
            break;
        case 120:
            m_nRateIndex = 8;
            break;
        case 144:
            m_nRateIndex = 9;
            break;
        case 240:
            m_nRateIndex = 10;
            break;
        default:
            m_nRateIndex = 7;
            break;
    }
    GetIndexByColorDepth(m_nColorFlags, m_nDepthIndex);
    GetIndexByColorFormat(m_nColorFlags, m_nFormatIndex);
    // The order matters: the menus attach to the combo boxes made by InitControl, and
    // RefreshWindow walks the menus.
    InitControl();
    InitMenus();
    RefreshWindow();
}

CEdidSetDlg::~CEdidSetDlg() {
    delete m_pLimits;
}

int CEdidSetDlg::CurrentSender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
}

// Valid indexes run from 0 to the list size inclusive. With three listed sizes, 3 gives the last
// one, 4 is refused, and 0 gives the custom size held in the members.
bool CEdidSetDlg::GetResolutionByIndex(int index, QSize& size) const {
    if (index < 0 || index > m_pLimits->sizeList.size()) return false;
    size = index == 0 ? QSize(m_nWidth, m_nHeight) : m_pLimits->sizeList[index - 1];
    return true;
}

// A size that is not listed returns false but still sets index 0, the custom entry.
bool CEdidSetDlg::GetIndexByResolution(QSize size, int& index) const {
    const int found = m_pLimits->sizeList.indexOf(size);
    index = found >= 0 ? found + 1 : 0;
    return found >= 0;
}

// Both results are written even on failure, so the caller never reads unset values.
bool CEdidSetDlg::GetFrameRateByIndex(int index, unsigned char& rate, bool& fractional) {
    if (index < 0 || index > 10) {
        rate = 0;
        fractional = false;
        return false;
    }
    rate = kRates[index].rate;
    fractional = kRates[index].fractional;
    return true;
}

// Rate and flag must both match, so 25 with fractional set finds nothing. On failure the index
// stays as the caller left it.
bool CEdidSetDlg::GetIndexByFrameRate(unsigned char rate, bool fractional, int& index) {
    for (int i = 0; i < 11; ++i) {
        if (kRates[i].rate == rate && kRates[i].fractional == fractional) {
            index = i;
            return true;
        }
    }
    return false;
}

// Replaces the depth bits and keeps the rest of the byte: 0x22 with index 1 becomes 0x20 and then
// 0x24. A bad index leaves the flags alone.
bool CEdidSetDlg::GetColorDepthByIndex(int index, unsigned char& flags) {
    if (index < 0 || index > 2) return false;
    flags = static_cast<unsigned char>((flags & ~0x0E) | kDepthBits[index]);
    return true;
}

// The counterpart for the upper four bits: 0x24 with index 0 becomes 0x04 and then 0x14, so the
// depth survives.
bool CEdidSetDlg::GetColorFormatByIndex(int index, unsigned char& flags) {
    if (index < 0 || index > 3) return false;
    flags = static_cast<unsigned char>((flags & ~0xF0) | kFormatBits[index]);
    return true;
}

// The lowest depth bit that is set wins, so 0x0C gives index 1 (10 bit). With none set the index
// is 0, which is why this cannot fail.
bool CEdidSetDlg::GetIndexByColorDepth(unsigned char flags, int& index) {
    index = 0;
    for (int i = 0; i < 3; ++i)
        if (flags & kDepthBits[i]) {
            index = i;
            break;
        }
    return true;
}

bool CEdidSetDlg::GetIndexByColorFormat(unsigned char flags, int& index) {
    index = 0;
    for (int i = 0; i < 4; ++i)
        if (flags & kFormatBits[i]) {
            index = i;
            break;
        }
    return true;
}

// These HDMI models offer the check box. The ones in IsSenderConnectPC have the flag set on
// sending without being asked; no model is in both lists.
bool CEdidSetDlg::IsShowConnectPC() const {
    return IsHdmi() && In(m_nModel, {19, 20, 24, 30, 34, 42, 43});
}

bool CEdidSetDlg::IsSenderConnectPC() const {
    return IsHdmi() && In(m_nModel, {17, 26, 27, 28, 29, 36, 37});
}

// The largest pixel count per frame at the chosen rate. maxPixelCount is taken as the limit at 60
// Hz and scaled by 60 / rate: 2304000 becomes 5760000 at 24 Hz and 2764800 at 50 Hz.
int CEdidSetDlg::GetMaxAreaByRate() const {
    const int a = m_pLimits->maxPixelCount;
    switch (m_nRateIndex) {
        case 0:
            return static_cast<int>(a * 2.5 / 1000 * 1001);
        case 1:
            return static_cast<int>(a * 2.5);
        case 2:
            return static_cast<int>(a * 2.4);
        case 3:
            // Dividing before multiplying keeps the product within int: 2304000 / 500 * 1001 is
            // 4612608, while 2304000 * 1001 alone would already overflow. The 59.94 case does the
            // same.
            return (a / 500) * 1001;
        case 4:
            return a * 2;
        case 5:
            return static_cast<int>(a * 1.2);
        case 6:
            return (a / 1000) * 1001;
        case 7:
            return a;
        case 8:
            return a / 2;
        default:
            // Reached for 144 and 240, where the limit is this fixed area whatever maxPixelCount
            // says.
            return 2304000;
    }
}

// Builds all rows once, including those that a given sender never shows; RefreshWindow hides them
// later. The widgets are children of the dialog, so Qt deletes them with it.
void CEdidSetDlg::InitControl() {
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(30, 15, 30, 10);
    m_pGrid->setHorizontalSpacing(0);
    const int stretch[4] = {3, 2, 1, 2};
    for (int c = 0; c < 4; ++c) m_pGrid->setColumnStretch(c, stretch[c]);
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto label = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setStyleSheet(labelStyle);
        return l;
    };
    auto combo = [&]() {
        auto* c = new CCustomComboBox(this);
        c->setFixedHeight(26);
        return c;
    };
    m_pResolution = combo();
    m_pGrid->addWidget(m_pResolution, 0, 0, 1, 4);
    m_pCustomLabel = label(tr("分辨率"));
    m_pWidthBox = new CCustomSpinBox(0, this);
    m_pHeightBox = new CCustomSpinBox(0, this);
    // These are wide outer ranges; the model's own maximum is applied by ClampBox when the text
    // changes.
    m_pWidthBox->SetMinMax(1, 32768);
    m_pHeightBox->SetMinMax(1, 16384);
    m_pWidthBox->setFixedHeight(26);
    m_pHeightBox->setFixedHeight(26);
    m_pWidthBox->setValue(m_nWidth);
    m_pHeightBox->setValue(m_nHeight);
    m_pTimes = label("×");
    m_pGrid->addWidget(m_pCustomLabel, 1, 0);
    m_pGrid->addWidget(m_pWidthBox, 1, 1);
    m_pGrid->addWidget(m_pTimes, 1, 2, Qt::AlignCenter);
    m_pGrid->addWidget(m_pHeightBox, 1, 3);
    m_pRateLabel = label(tr("帧率"));
    m_pRate = combo();
    m_pDepthLabel = label(tr("色深"));
    m_pDepth = combo();
    m_pFormatLabel = label(tr("颜色格式"));
    m_pFormat = combo();
    m_pStandardLabel = label(tr("标准"));
    m_pStandard = combo();
    // Rows 2 to 5 take the four label and combo pairs; row 1 holds the custom size, and rows 6 to
    // 8 the check box, the message and the buttons.
    int row = 2;
    for (auto pair :
         {std::make_pair(m_pRateLabel, m_pRate), std::make_pair(m_pDepthLabel, m_pDepth),
          std::make_pair(m_pFormatLabel, m_pFormat),
          std::make_pair(m_pStandardLabel, m_pStandard)}) {
        m_pGrid->addWidget(pair.first, row, 0);
        m_pGrid->addWidget(pair.second, row, 1, 1, 3);
        ++row;
    }
    m_pConnect = new QCheckBox(tr("连接电脑"), this);
    m_pConnect->setFixedSize(86, 26);
    m_pConnect->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pGrid->addWidget(m_pConnect, 6, 0, 1, 4);
    m_pMessage = new CCustomLabel(this);
    m_pMessage->setFixedSize(240, 52);
    m_pMessage->setWordWrap(true);
    m_pMessage->setStyleSheet(g_labelWarnStyle);
    m_pGrid->addWidget(m_pMessage, 7, 0, 1, 4);
    m_pOk = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(86, 26);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    m_pGrid->addWidget(m_pOk, 8, 0);
    m_pGrid->addWidget(m_pCancel, 8, 2, 1, 2);
    connect(m_pOk, &QPushButton::clicked, this, &CEdidSetDlg::OnOKPushButtonClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &CEdidSetDlg::OnCancelPushButtonClicked);
    // Connected after the starting values were set, because the slots call RefreshWindow, which
    // needs menus that do not exist yet at this point.
    connect(m_pWidthBox, &QDoubleSpinBox::textChanged, this,
            &CEdidSetDlg::OnWidthSpinBoxValueChanged);
    connect(m_pHeightBox, &QDoubleSpinBox::textChanged, this,
            &CEdidSetDlg::OnHeightSpinBoxValueChanged);
    // The member is the truth and the box follows it in RefreshConnectPC. Since clicked is not
    // emitted by setChecked, that refresh does not come back here.
    connect(m_pConnect, &QCheckBox::clicked, this, [this]() {
        m_bConnectPC = !m_bConnectPC;
        RefreshWindow();
    });
}

void CEdidSetDlg::InitMenus() {
    const QString menuStyle = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    m_pResolutionMenu = new QMenu(this);
    // The index travels in the action's data, so the listed sizes keep i + 1 whether or not the
    // custom entry exists.
    if (m_nInputCode != kVboInput) m_pResolutionMenu->addAction(tr("自定义"))->setData(0);
    const QSize desktop = DesktopSize();
    for (int i = 0; i < m_pLimits->sizeList.size(); ++i) {
        const QSize s = m_pLimits->sizeList[i];
        const QString text = QString("%1 × %2").arg(s.width()).arg(s.height());
        m_pResolutionMenu->addAction(s == desktop ? tr("%1 (电脑)").arg(text) : text)
            ->setData(i + 1);
    }
    for (QAction* a : m_pResolutionMenu->actions()) a->setCheckable(true);
    m_pResolutionMenu->setStyleSheet(menuStyle);
    m_pResolution->setMenu(m_pResolutionMenu);
    connect(m_pResolutionMenu, &QMenu::triggered, this,
            [this](QAction* a) { OnResolutionComboBoxSelect(a->data().toInt()); });

    const bool hdmi = IsHdmi();
    const bool fractional30 =
        In(m_nModel, {50, 51, 53, 59, 61, 62, 63, 65, 66, 69}) || (hdmi && m_nModel == 73);
    // For a sender that IsSenderZ accepts, input codes 1 to 4 and HDMI open the 120 Hz entry even
    // if its model is not in the list below.
    const bool zInput = g_pSenderLogic && g_pSenderLogic->IsSenderZ() &&
                        ((m_nInputCode >= 1 && m_nInputCode <= 4) || hdmi);
    // One flag per row of kRates, in the same order. T mode removes everything above 50; input 132
    // loses the plain 30 and 50; 144 and 240 are offered by model 68 alone.
    const bool shown[11] = {
        In(m_nModel, {51, 53, 61, 62, 63, 65, 66, 69}) || (hdmi && m_nModel == 73),
        In(m_nModel, {51, 53, 61, 62, 63, 65, 66, 69}) || (hdmi && m_nModel == 73),
        In(m_nModel, {53, 62}) || (hdmi && m_nModel == 73),
        fractional30,
        m_nInputCode != kVboInput,
        m_nInputCode != kVboInput,
        !m_bTMode && fractional30,
        !m_bTMode,
        !m_bTMode && (zInput || In(m_nModel, {17, 27, 28, 35, 36, 44, 46, 50, 51, 53, 59, 61, 62,
                                              63, 65, 66, 68, 69})),
        !m_bTMode && m_nModel == 68,
        !m_bTMode && m_nModel == 68};
    m_pRateMenu = new QMenu(this);
    for (int i = 0; i < 11; ++i)
        if (shown[i]) {
            QAction* a = m_pRateMenu->addAction(kRates[i].text);
            // Hidden rates shift the menu positions, so the table index is stored: when 30 is the
            // first entry its data is still 4.
            a->setData(i);
            a->setCheckable(true);
        }
    m_pRateMenu->setStyleSheet(menuStyle);
    m_pRate->setMenu(m_pRateMenu);
    connect(m_pRateMenu, &QMenu::triggered, this, &CEdidSetDlg::OnRateComboBoxSelect);

    // These entries carry no data, so their order has to match m_depthNames and kDepthBits; the 12
    // bit entry may be missing only because it comes last.
    auto* depthMenu = new QMenu(this);
    depthMenu->addAction("8bit");
    const int sender = CurrentSender();
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(sender)) {
        const bool videoBit = g_pSenderLogic->IsVideoBitSupport(sender);
        const bool bits = g_pSenderLogic->IsSupport10BitAnd12Bit(sender);
        // An online sender gets 10 bit if either query says so. 12 bit needs the second query,
        // model 73, or model 17 on HDMI.
        if (videoBit || bits) {
            depthMenu->addAction("10bit");
            if (bits || m_nModel == 73 || (m_nModel == 17 && hdmi)) depthMenu->addAction("12bit");
        } else if (CSender* current =
                       g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr) {
            // With 8 bit as the only choice, opening the dialog already sets the project's current
            // sender to that depth.
            current->SetColorDepth(8);
        }
    } else {
        // An offline sender cannot be asked, so all depths are offered.
        depthMenu->addAction("10bit");
        depthMenu->addAction("12bit");
    }
    m_pDepth->SetMenu(depthMenu, false, true, true);
    connect(m_pDepth, &CCustomComboBox::Activated, this, &CEdidSetDlg::OnColorDepthComboBoxSelect);

    auto* formatMenu = new QMenu(this);
    for (const QString& name : m_formatNames) formatMenu->addAction(name);
    m_pFormat->SetMenu(formatMenu, false, true, true);
    connect(m_pFormat, &CCustomComboBox::Activated, this,
            &CEdidSetDlg::OnColorFormatComboBoxSelect);
    auto* standardMenu = new QMenu(this);
    for (const QString& name : m_standardNames) standardMenu->addAction(name);
    m_pStandard->SetMenu(standardMenu, false, true, true);
    connect(m_pStandard, &CCustomComboBox::Activated, this,
            &CEdidSetDlg::OnTimingStandardComboBoxSelect);
}

QStringList CEdidSetDlg::RateMenuTexts() const {
    QStringList out;
    for (QAction* a : m_pRateMenu->actions()) out << a->text();
    return out;
}

// The label can still hold an old text while its row is hidden; that counts as no message.
QString CEdidSetDlg::GetMessageText() const {
    return m_bMessageRow ? m_pMessage->text() : QString();
}

// An index past the list changes nothing, neither the texts nor the row flags.
void CEdidSetDlg::RefreshResolution() {
    const int n = m_pLimits->sizeList.size();
    if (m_nResolutionIndex < 0 || m_nResolutionIndex > n) return;
    if (m_nResolutionIndex >= 1) {
        const QSize s = m_pLimits->sizeList[m_nResolutionIndex - 1];
        const QString size = QString("%1×%2").arg(s.width()).arg(s.height());
        m_pResolution->setText(s == DesktopSize() ? tr("%1(电脑)").arg(size) : size);
        // Provisional: RefreshErrorInfo runs later in the same RefreshWindow and sets both the
        // button and the message row according to the limits.
        m_pOk->setEnabled(true);
        m_bMessageRow = false;
    } else {
        m_pResolution->setText(tr("自定义：%1×%2").arg(m_nWidth).arg(m_nHeight));
    }
    for (QAction* a : m_pResolutionMenu->actions())
        a->setChecked(a->data().toInt() == m_nResolutionIndex);
    m_bCustomRow = m_nResolutionIndex == 0;
}

void CEdidSetDlg::RefreshFrameRate() {
    m_pRate->setText(m_nRateIndex >= 0 && m_nRateIndex <= 10 ? kRates[m_nRateIndex].text : "0");
    for (QAction* a : m_pRateMenu->actions()) a->setChecked(a->data().toInt() == m_nRateIndex);
    m_bRateRow = true;
}

void CEdidSetDlg::RefreshColorDepth() {
    // QStringList::value gives an empty text for an index outside the list, so an odd value does
    // not read past the end.
    m_pDepth->setText(m_depthNames.value(m_nDepthIndex));
    m_pDepth->SetItemChecked(m_nDepthIndex);
}

void CEdidSetDlg::RefreshColorFormat() {
    m_pFormat->setText(m_formatNames.value(m_nFormatIndex));
    m_pFormat->SetItemChecked(m_nFormatIndex);
}

// The row depends on the model, but the value is refreshed even while hidden, as sending to the
// newer kind of sender includes it.
void CEdidSetDlg::RefreshEdidStandard() {
    m_bStandardRow =
        In(m_nModel, {16, 17, 19, 20, 23, 24, 26, 27, 28, 29, 30, 31, 34, 35, 36, 39, 40, 41,
                      42, 43, 44, 46, 49, 50, 51, 53, 59, 61, 62, 63, 65, 66, 68, 69, 73});
    m_pStandard->SetItemChecked(m_nStandard);
    m_pStandard->setText(m_standardNames.value(m_nStandard));
}

void CEdidSetDlg::RefreshConnectPC() {
    m_bConnectRow = IsShowConnectPC();
    m_pConnect->setChecked(m_bConnectPC);
}

// The refresh steps set the row flags first, then visibility and height follow from them.
// RefreshErrorInfo has to come after RefreshResolution, whose message flag and button state it
// overrides.
void CEdidSetDlg::RefreshWindow() {
    RefreshResolution();
    RefreshFrameRate();
    RefreshColorDepth();
    RefreshColorFormat();
    RefreshEdidStandard();
    RefreshConnectPC();
    RefreshErrorInfo();

    m_pCustomLabel->setVisible(m_bCustomRow);
    m_pWidthBox->setVisible(m_bCustomRow);
    m_pTimes->setVisible(m_bCustomRow);
    m_pHeightBox->setVisible(m_bCustomRow);
    m_pRateLabel->setVisible(m_bRateRow);
    m_pRate->setVisible(m_bRateRow);
    m_pFormatLabel->setVisible(false);  // the format row is never offered
    m_pFormat->setVisible(false);
    m_pStandardLabel->setVisible(m_bStandardRow);
    m_pStandard->setVisible(m_bStandardRow);
    m_pConnect->setVisible(m_bConnectRow);
    m_pMessage->setVisible(m_bMessageRow);
    const bool kylin = QSysInfo::productType() == "kylin" && QSysInfo::productVersion() == "4.0.2";
    // Three rows are always counted: resolution, depth and buttons. A custom size with rate and
    // standard shown, no message and no check box gives 4 + 1 + 1 = 6 rows, so 32 * 6 + 39 = 231
    // pixels. Kylin 4.0.2 keeps the room of the custom row at all times.
    const int rows = (m_bCustomRow || kylin ? 4 : 3) + m_bRateRow + m_bMessageRow + m_bStandardRow +
                     m_bConnectRow;
    if (height() != 32 * rows + 39) setFixedSize(300, 32 * rows + 39);
}

void CEdidSetDlg::RefreshErrorInfo() {
    int width = m_nWidth, height = m_nHeight;
    if (m_nResolutionIndex != 0) {
        QSize s;
        if (!GetResolutionByIndex(m_nResolutionIndex, s))
            return;  // no size named: the message stays as it is
        width = s.width();
        height = s.height();
    } else {
        // For a custom size the boxes are read directly instead of the members.
        width = static_cast<int>(m_pWidthBox->value());
        height = static_cast<int>(m_pHeightBox->value());
    }
    QString message;
    IDialogFeedstage* face = GetDialogFeedstage();
    // The same limit argument has two meanings: with the DisplayID extension it is the pixel clock
    // of the chosen timing in MHz, cut to a whole number, otherwise the largest area at that rate.
    if (m_pLimits->bDisplayIdExt) {
        const float rates[6] = {29.97f, 30.0f, 50.0f, 59.94f, 60.0f, 120.0f};
        // The table covers indexes 3 to 8, so index 5 reads rates[2], 50 Hz. Other indexes pass a
        // rate of 0.
        const float rate = m_nRateIndex >= 3 && m_nRateIndex <= 8 ? rates[m_nRateIndex - 3] : 0.0f;
        CEDIDRaw raw;
        const int clock = static_cast<int>(
            raw.CalReslutionPixelFreq(width, height, rate, m_nStandard) / 1000000.0f);
        face->GetVideoEdidErrorInfo(width, height, clock, message);
    } else {
        face->GetVideoEdidErrorInfo(width, height, GetMaxAreaByRate(), message);
    }
    m_pMessage->setText(message);
    m_bMessageRow = !message.isEmpty();
    // This one text is a notice, not an error, so OK stays enabled. It is recognised by its
    // wording: the logic's message and this string have to stay identical, translation included.
    m_pOk->setEnabled(message.isEmpty() || message == tr("已使用DisplayID 1.3扩展块"));
}

// A null action or negative data keeps the rate, but the window is refreshed all the same.
void CEdidSetDlg::OnRateComboBoxSelect(QAction* action) {
    if (action && action->data().toInt() >= 0) m_nRateIndex = action->data().toInt();
    RefreshWindow();
}

void CEdidSetDlg::OnResolutionComboBoxSelect(int index) {
    // The list size itself is allowed, because 0 is the custom entry and the listed sizes start at
    // 1.
    if (index < 0 || index > m_pLimits->sizeList.size()) return;
    m_nResolutionIndex = index;
    RefreshWindow();
}

void CEdidSetDlg::OnColorDepthComboBoxSelect(int index) {
    if (index < 0 || index >= m_depthNames.size()) return;
    m_nDepthIndex = index;
    RefreshWindow();
}

// The format row is hidden, so in normal use the index stays what the present EDID gave; sending
// still writes it into the colour flags.
void CEdidSetDlg::OnColorFormatComboBoxSelect(int index) {
    if (index < 0 || index >= m_formatNames.size()) return;
    m_nFormatIndex = index;
    RefreshWindow();
}

void CEdidSetDlg::OnTimingStandardComboBoxSelect(int index) {
    if (index < 0 || index >= m_standardNames.size()) return;
    m_nStandard = static_cast<unsigned char>(index);
    RefreshWindow();
}

// A typed size above the model's maximum falls back to it; below 0 to 0.
int CEdidSetDlg::ClampBox(CCustomSpinBox* box, int max) {
    const int value = std::clamp(static_cast<int>(box->value()), 0, max);
    // setValue emits textChanged, which would enter the size slots again; the flag makes them
    // return at once. With a maximum of 4096, a typed 5000 is put back as 4096 and the slot runs
    // its refresh once.
    m_bUpdating = true;
    if (value != static_cast<int>(box->value())) box->setValue(value);
    m_bUpdating = false;
    return value;
}

void CEdidSetDlg::OnWidthSpinBoxValueChanged() {
    if (m_bUpdating) return;
    // A maximum of 0 means that the model names none, so the outer range of the box applies.
    m_nWidth = ClampBox(m_pWidthBox, m_pLimits->maxWidth > 0 ? m_pLimits->maxWidth : 32768);
    RefreshWindow();
}

void CEdidSetDlg::OnHeightSpinBoxValueChanged() {
    if (m_bUpdating) return;
    m_nHeight = ClampBox(m_pHeightBox, m_pLimits->maxHeight > 0 ? m_pLimits->maxHeight : 16384);
    RefreshWindow();
}

void CEdidSetDlg::OnCancelPushButtonClicked() {
    done(0);
}

// Waits 97 steps (3 to 99), then runs the callback with the bar still open: 10 ms steps take about
// 1 s, 120 ms about 12 s and 200 ms about 19 s. The call blocks until then, so the callback may
// capture the caller's locals by reference.
void CEdidSetDlg::RunProgress(int stepMs, const std::function<void(CCustomProgressbar&)>& after) {
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("发送中..."));
    bar.SetValue(2);
    for (int value = 3; value <= 99; ++value) {
        Wait(stepMs);
        bar.SetValue(value);
    }
    if (after) after(bar);
    bar.End();
}

namespace {

// The sender detected anew beside the bar: the window answers while the
// sender is asked, and the project takes the answer on this thread.
bool DetectBeside(int sender, QWidget* parent, CCustomProgressbar& bar) {
    // A single page is requested, so entry 0 is its result, and 0 means it was detected. Both
    // callers make sure that g_pSenderLogic is set.
    return DetectBesideBar(g_pSenderLogic, {SPageDetect::One(sender)}, parent, &bar)[0] == 0;
}

}  // namespace

void CEdidSetDlg::OnOKPushButtonClicked() {
    // The size must not change while the event loop runs during sending. Every early return below
    // that keeps the dialog open goes through reopen to unlock the boxes.
    m_pWidthBox->setEnabled(false);
    m_pHeightBox->setEnabled(false);
    auto reopen = [this]() {
        m_pWidthBox->setEnabled(true);
        m_pHeightBox->setEnabled(true);
    };
    QSize size;
    if (m_nResolutionIndex >= 1) {
        if (!GetResolutionByIndex(m_nResolutionIndex, size)) return reopen();
    } else if (m_nResolutionIndex == 0) {
        size =
            QSize(static_cast<int>(m_pWidthBox->value()), static_cast<int>(m_pHeightBox->value()));
    } else {
        return reopen();
    }
    unsigned char rate = 0;
    bool fractional = false;
    if (!GetFrameRateByIndex(m_nRateIndex, rate, fractional)) return reopen();
    const int sender = CurrentSender();
    const bool demo = g_pProjectData && g_pProjectData->GetDemoModeEnable();
    IDialogFeedstage* face = GetDialogFeedstage();
    SHwEdidInfo info;
    info.refreshRate = rate;
    // The boxes end at 32768 and 16384, so a custom size fits into 16 bits.
    info.width = static_cast<uint16_t>(size.width());
    info.height = static_cast<uint16_t>(size.height());
    // A send that fails says so and still ends accepted: the dialog reached
    // the logic, and callers read IsSetSuccessed (false) to refresh and
    // detect again.
    auto failed = [this]() {
        CCustomMessageBox::information(this, tr("保存失败。"), CMB_Ok, CMB_Ok, 0x7FFFFFFF);
        done(1);
    };
    // Senders of this kind take the full record. The others, handled further down, get just size
    // and whole rate, so 59.94 goes out as 60 and the remaining fields keep their defaults.
    if (g_pSenderLogic && g_pSenderLogic->IsSenderZ()) {
        if (m_nDepthIndex > 2 || m_nFormatIndex > 3) return reopen();
        // Starting from the flags that were read keeps bit 0x01, which neither the depth nor the
        // format mask covers.
        unsigned char flags = m_nColorFlags;
        GetColorDepthByIndex(m_nDepthIndex, flags);
        GetColorFormatByIndex(m_nFormatIndex, flags);
        info.fractional = fractional ? 1 : 0;
        info.colorFlags = flags;
        info.standard = m_nStandard;
        // The box may be hidden and still checked from the present EDID, in which case the flag is
        // sent on.
        info.connectPC = (m_pConnect->isChecked() || IsSenderConnectPC()) ? 1 : 0;
        if (face->SetEdidInfo(sender, m_nInputCode, info) != 0) return failed();
        // Demo mode has no device to wait for; models 21 and 54 get the longest wait before they
        // are detected again.
        const int step = demo ? 10 : (m_nModel == 21 || m_nModel == 54 ? 200 : 120);
        bool detected = false;
        RunProgress(step,
                    [&](CCustomProgressbar& bar) { detected = DetectBeside(sender, this, bar); });
        // The crops are checked against what the sender now reports; a
        // sender that did not answer keeps them.
        if (detected) face->SetNewSenderCutToValid(sender, false);
        done(1);
        return;
    }
    // Sent before the bar starts, and the result is judged after it: on failure the bar still runs
    // to its end, the detection is skipped, and the message follows.
    const uint32_t result = face->SetEdidInfo(sender, m_nInputCode, info);
    RunProgress(demo ? 10 : 120, [&](CCustomProgressbar& bar) {
        if (result != 0 || !g_pSenderLogic) return;
        DetectBeside(sender, this, bar);
        // Runs whether or not the detection succeeded, comparing against the size that was sent;
        // the answer lands in m_bSuccess, which callers read after the dialog closes.
        face->CheckSuccessOldSenderSetEdid(sender, size.width(), size.height(), m_bSuccess);
    });
    if (result != 0) return failed();
    done(1);
}
