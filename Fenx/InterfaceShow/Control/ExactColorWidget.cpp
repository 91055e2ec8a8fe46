/*
 * Shows and edits a sender's colour gamuts on three tabs: before calibration, after calibration,
 * and output space. UpdateGamutData copies the sender's values into the page's own sets,
 * SetAccColorMngControlStatus sets up the controls for the current tab, and RefreshCIEWnd redraws
 * the two chart groups. The tabs share one set of radio buttons, one table and one row of
 * selection boxes, so captions, visibility and enabled states are set again at each tab change.
 * The mode and flags are read from the sender logic each time instead of from the radio buttons.
 */
#include "ExactColorWidget.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"
#include "ConfigData.h"
#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"
#include "SendCardTypeDefine.h"

using namespace control;

namespace {
const int kLedGroup = 0x300;
const int kOutputGroup = 0x200;
// Only marked for translation here; tr() looks it up when the note is shown, under the same
// context name.
const char* const kWhiteNote = QT_TRANSLATE_NOOP(
    "CExactColorWidget", "注意：显示屏校正后的白色亮度大于校正前，请检查测量数据。");

// Fills in the look shared by both chart groups, with all four points shown. Points, visibility
// and the edit flags are left to the caller.
SChromaGroupInfo Group(const QString& name, uint8_t r, uint8_t g, uint8_t b, float width) {
    SChromaGroupInfo info;
    info.strNote = name;
    info.cRed = r, info.cGreen = g, info.cBlue = b;
    info.bCustomColor = true;
    info.nPenStyle = int(Qt::SolidLine);
    info.fLineWidth = width;
    info.bShowRed = info.bShowGreen = info.bShowBlue = info.bShowWhite = true;
    info.bRGBMode = true;
    return info;
}

// Copies points 0 to 3, red, green, blue and white. Just x and y go to the chart; the luminance is
// not drawn.
void SetPoints(SChromaGroupInfo& info, const CLxy& lxy) {
    for (int i = 0; i < 4; ++i)
        info.SetPoint(i, CPointEx<float>(lxy.GetLxy(i).m_coord.m_x, lxy.GetLxy(i).m_coord.m_y));
}

void SetPoints(SChromaGroupInfo& info, const CColorSpace& space) {
    for (int i = 0; i < 4; ++i) {
        float x = 0, y = 0;
        space.GetCoordinate(i, x, y);
        info.SetPoint(i, CPointEx<float>(x, y));
    }
}
}  // namespace

// The order matters: styles, connections and layout all use controls made in InitControl, and
// SetConnection also looks up a menu made there.
CExactColorWidget::CExactColorWidget(QWidget* parent)
    : CBaseWidget(QString(), tr("精确颜色管理"), parent, true) {
    setFixedSize(960, 650);
    setBackGroundColor(QColor(33, 34, 35), 0, QRect());
    InitVariables();
    InitControl();
    InitControlStyle();
    SetConnection();
    SetControlLayout();
}

CExactColorWidget::~CExactColorWidget() {
    // Created without a parent, so unlike the child widgets it has to be deleted by hand.
    delete m_pInterp;
}

void CExactColorWidget::InitVariables() {
    m_nTab = 0;
    m_nBeforeFlag = 0;
    m_nAfterFlag = 0;
    m_nOutputChoice = 0;
    m_nLastStandard = 0;
}

void CExactColorWidget::InitControl() {
    m_pInterp = new CChromaGamutInterpolation;
    QWidget* content = GetContent();
    m_pChart = new CChromaticityDlgWnd(content);
    m_pChart->setFixedSize(450, 500);
    m_pChart->SetSize(450, 500);
    m_pChart->SetWndData(4, 450, 500);
    m_pChart->SetGridLineAlpha(26);
    m_pChart->SetBackgroundColor(QColor(24, 25, 27));

    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    const char* tabs[3] = {QT_TRANSLATE_NOOP("CExactColorWidget", "校正前"),
                           QT_TRANSLATE_NOOP("CExactColorWidget", "校正后"),
                           QT_TRANSLATE_NOOP("CExactColorWidget", "输出色彩空间")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(tr(tabs[i]), content);
        b->setCheckable(true);
        b->setFixedSize(120, 24);
        // The button id is the tab number that DealPushBtnClicked stores in m_nTab: 0 before, 1
        // after, 2 output space.
        m_pTabGroup->addButton(b, i);
        m_tabs << b;
    }
    m_tabs[0]->setChecked(true);

    m_pFrame = new CCustomLabel(content);
    m_pFrame->setFixedHeight(475);
    m_pHeader = new CCustomLabel(tr("校正前屏幕颜色和亮度"), m_pFrame);
    m_pRadioGroup = new QButtonGroup(this);
    m_pRadioGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(m_pFrame);
        r->setFixedWidth(150);
        // Ids keep their role on every tab: 0 unknown or unchanged, 1 values from the table, 2 a
        // choice from the boxes. The captions are set per tab in SetAccColorMngControlStatus.
        m_pRadioGroup->addButton(r, i);
        m_radios << r;
    }
    // Holds the selection boxes so that they can be hidden or disabled in one call.
    m_pSelRow = new QWidget(m_pFrame);
    m_pSpaceLabel = new CCustomLabel(tr("色彩空间"), m_pSelRow);
    m_pSpaceBox = new CCustomComboBox(m_pSelRow);
    m_pSpaceBox->setFixedSize(110, 24);
    m_pLumLabel = new CCustomLabel(tr("亮度"), m_pSelRow);
    m_pLumBox = new CCustomComboBox(m_pSelRow);
    m_pLumBox->setFixedSize(110, 24);
    m_pNitLabel = new CCustomLabel("nit", m_pSelRow);

    m_pTable =
        new CCustomTableView({tr("颜色"), tr("亮度"), "x", "y"},
                             {tr("红"), tr("绿"), tr("蓝"), tr("白")}, m_tableSize, m_pFrame);
    m_pTable->setFixedHeight(150);
    const char* actions[4] = {QT_TRANSLATE_NOOP("CExactColorWidget", "导入..."),
                              QT_TRANSLATE_NOOP("CExactColorWidget", "导出..."),
                              QT_TRANSLATE_NOOP("CExactColorWidget", "保存"),
                              QT_TRANSLATE_NOOP("CExactColorWidget", "色度计测量...")};
    // The index is also the argument of DealSaveImportExportCM: 0 import, 1 export, 2 save, 3
    // measure.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(tr(actions[i]), m_pFrame);
        b->setFixedSize(i == 3 ? 170 : 80, 24);
        m_actions << b;
    }
    m_pNote = new CCustomLabel(m_pFrame);
    m_pNote->setWordWrap(true);
    // A child of the page and not of the content widget, so no layout places it; paintEvent does.
    m_pRcvNote = new CCustomLabel(tr("(接收卡颜色调整不生效)"), this);
    m_pRcvNote->setFixedSize(600, 20);

    InitTableView();
    InitHorseshoeWnd();
    // Must run before SetConnection, which finds this menu by its object name.
    SetColorSpaceModeMenu(m_pSpaceBox);
    SetLuminanceMenu(m_pLumBox);
}

void CExactColorWidget::InitControlStyle() {
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : m_tabs) b->setStyleSheet(button);
    for (QPushButton* b : m_actions) b->setStyleSheet(button);
    // Fitted after the style sheets are set, because those can change the font and with it the
    // width of the text.
    for (QPushButton* b : m_tabs) b->setFixedWidth(FitWidth(b, 120));
    for (int i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setFixedWidth(FitWidth(m_actions[i], i == 3 ? 170 : 80));
    for (QRadioButton* r : m_radios)
        r->setStyleSheet(GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12));
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l : {m_pHeader, m_pSpaceLabel, m_pLumLabel, m_pNitLabel})
        l->setStyleSheet(label);
    const QString warn = GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12);
    m_pNote->setStyleSheet(warn);
    m_pRcvNote->setStyleSheet(warn);
    // The frame is a label itself, so this rule also reaches the labels inside it. Their own style
    // sheets, set above, take precedence and keep them free of the border.
    m_pFrame->setStyleSheet(
        "QLabel{background:transparent; border:1px solid #0b0b0b; border-radius:6px;}");
}

void CExactColorWidget::InitTableView() {
    // The first rectangle covers columns 1 to 3 of rows 1 to 4. The second is the luminance column
    // alone and overlaps it, so the order of the two calls matters.
    m_pTable->SetDataFormat(QRect(1, 1, 3, 4), 4, 0, 1, 0.0001);
    m_pTable->SetDataFormat(QRect(1, 1, 1, 4), 0, 1, 9999, 1);
}

void CExactColorWidget::SetColorSpaceModeMenu(CCustomComboBox* box) {
    auto* menu = new QMenu(box);
    menu->setObjectName("ColorSpaceMenu");
    const char* names[8] = {"sRGB",    "Adobe RGB", "PAL",      "NTSC",
                            "Rec.601", "Rec.709",   "Rec.2020", "DCI-P3"};
    for (int i = 0; i < 8; ++i) {
        QAction* a = menu->addAction(names[i]);
        // Entry numbers start at 0 while the sender's standard modes start at 1: entry 6,
        // Rec.2020, is mode 7. Reordering the names would break this link.
        a->setData(i);
        a->setCheckable(true);
    }
    box->SetMenu(menu, true, true, true);
}

void CExactColorWidget::SetLuminanceMenu(CCustomComboBox* box) {
    auto* menu = new QMenu(box);
    menu->setObjectName("LuminanceMenu");
    // The data of an entry is its luminance in nit; -1 marks the entry for a custom value, which
    // gets a text instead of a number.
    const int values[6] = {300, 500, 750, 1000, 2000, -1};
    for (int v : values) {
        QAction* a = menu->addAction(v < 0 ? tr("自定义...") : QString::number(v));
        a->setData(v);
    }
    box->SetMenu(menu, false, false, false);
}

void CExactColorWidget::SetConnection() {
    connect(this, &CBaseWidget::ButtonChecked, this, &CExactColorWidget::DealAccColorEnable);
    connect(m_pTable, &CCustomTableView::EditEnding, this,
            &CExactColorWidget::AccColorMngModifyKillFocus);
    connect(m_pChart, &CChromaticityDlgWnd::OnPositionChangeSignal, this,
            &CExactColorWidget::OnChangeWndPosition);
    // idClicked reports user clicks only. The setChecked calls of a status refresh therefore do
    // not come back into these handlers.
    connect(m_pTabGroup, &QButtonGroup::idClicked, this, &CExactColorWidget::DealPushBtnClicked);
    connect(m_pRadioGroup, &QButtonGroup::idClicked, this, &CExactColorWidget::DealRadioBtnClicked);
    connect(m_pSpaceBox->findChild<QMenu*>("ColorSpaceMenu"), &QMenu::triggered, this,
            &CExactColorWidget::DealColorSpaceEdit);
    connect(m_pLumBox, &CCustomComboBox::Activated, this, &CExactColorWidget::DealBrightnessEdit);
    // The index is captured by value, so each button keeps its own number after the loop ends.
    for (int i = 0; i < 4; ++i)
        connect(m_actions[i], &QPushButton::clicked, this,
                [this, i] { DealSaveImportExportCM(i); });
}

void CExactColorWidget::SetControlLayout() {
    auto* outer = new QVBoxLayout(GetContent());
    outer->setContentsMargins(10, 0, 10, 10);
    outer->addSpacing(20);
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(m_pChart, 3);
    auto* right = new QVBoxLayout;
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(4);
    for (QPushButton* b : m_tabs) tabs->addWidget(b);
    tabs->addStretch();
    right->addLayout(tabs);
    right->addWidget(m_pFrame);
    right->addStretch();
    row->addLayout(right, 2);
    outer->addLayout(row);

    auto* sel = new QHBoxLayout(m_pSelRow);
    sel->setContentsMargins(20, 0, 0, 0);
    sel->addWidget(m_pSpaceLabel);
    sel->addWidget(m_pSpaceBox);
    sel->addSpacing(10);
    sel->addWidget(m_pLumLabel);
    sel->addWidget(m_pLumBox);
    sel->addWidget(m_pNitLabel);
    sel->addStretch();

    auto* frame = new QVBoxLayout(m_pFrame);
    frame->setContentsMargins(10, 10, 10, 10);
    frame->setSpacing(15);
    frame->addWidget(m_pHeader);
    // Placed by meaning and not by id: radio 2 stands right above the boxes it governs, radio 1
    // right above the table.
    frame->addWidget(m_radios[0]);
    frame->addWidget(m_radios[2]);
    frame->addWidget(m_pSelRow);
    frame->addWidget(m_radios[1]);
    frame->addWidget(m_pTable);
    auto* measure = new QHBoxLayout;
    measure->addStretch();
    measure->addWidget(m_actions[3]);
    frame->addLayout(measure);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) buttons->addWidget(m_actions[i]);
    frame->addLayout(buttons);
    frame->addWidget(m_pNote);
    frame->addStretch();
}

void CExactColorWidget::paintEvent(QPaintEvent* event) {
    CBaseWidget::paintEvent(event);
    // Keeps the note at the top left corner, outside the layouts.
    m_pRcvNote->move(10, 10);
}

void CExactColorWidget::RefreshWindow() {
    if (!g_pSenderLogic) return;
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    // Without module data, or with a negative index, the page falls back to sender 0.
    m_nSender = data ? data->GetSelFirstOnScIndex() : 0;
    if (m_nSender < 0) m_nSender = 0;
    UpdateGamutData();
    SetAccColorMngControlStatus();
    // The entry the status refresh has just checked from the sender: one read
    // before it would draw the previous refresh's standard on the chart.
    int standard = 0;
    if (QMenu* menu = m_pSpaceBox->findChild<QMenu*>("ColorSpaceMenu")) {
        for (QAction* a : menu->actions()) {
            if (a->isChecked()) {
                standard = a->data().toInt();
                break;
            }
        }
    }
    // The tab number serves as the target: 1 fills m_quick and 2 fills m_standard, as the callers
    // in InitHorseshoeWnd rely on.
    CacleStandardColorGamutRGBW(m_nTab, standard);
    // The before and after tabs show the output group too: it follows the
    // sender's standard mode, not the one computed when the page was built.
    if (m_nTab != 2) {
        const int mode = g_pSenderLogic->GetColorSpaceMode(m_nSender);
        // Modes 1 to 8 are the standards, so mode 3 becomes entry 2, PAL. Modes 0 (unchanged) and
        // 15 (custom) have no entry and are left out.
        if (mode >= 1 && mode <= 8) CacleStandardColorGamutRGBW(2, mode - 1);
    }
    RefreshCIEWnd();
}

// Replaces the page's own copies with the sender's values; edits not yet sent to the sender are
// lost here.
void CExactColorWidget::UpdateGamutData() {
    if (!g_pSenderLogic) return;
    for (int i = 0; i < 4; ++i) {
        SHwLXY rec;
        g_pSenderLogic->GetCaliPreRGBWLxy(m_nSender, i, &rec);
        m_before.SetLxy(i, rec.lumi, rec.x, rec.y);
    }
    for (int i = 0; i < 4; ++i) {
        SHwLXY rec;
        g_pSenderLogic->GetAfterCaliRGBWLxy(m_nSender, i, &rec);
        m_after.SetLxy(i, rec.lumi, rec.x, rec.y);
    }
    float values[8] = {};
    g_pSenderLogic->GetHDRColorSpaceCustomData(m_nSender, values);
    // The eight values are x and y pairs in point order, so white, point 3, comes from values[6]
    // and values[7].
    for (int i = 0; i < 4; ++i) m_custom.SetCoordinate(i, values[2 * i], values[2 * i + 1]);
    // A set that fails the check is replaced as a whole by the defaults, which is why this runs
    // after all four points are read.
    if (!CheckColorGamutIsLegal(&m_before)) m_before.SetDefault();
    if (!CheckColorGamutIsLegal(&m_after)) m_after.SetDefault();
}

void CExactColorWidget::SetAllEnable(bool enable) {
    QWidget* toggle = GetSwitch();
    for (QWidget* w : findChildren<QWidget*>()) {
        // The switch is skipped so that a user can turn the page on again. All other descendants
        // get the same state, so finer enabling has to follow this call.
        if (w == toggle) continue;
        w->setEnabled(enable);
    }
}

void CExactColorWidget::SetAccColorMngControlStatus() {
    if (!g_pSenderLogic) return;
    const bool locked = IsPageLocked();
    SetBtnEnable(!locked);
    m_pChart->show();
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(m_nSender) : nullptr;
    const bool enabled = sender && sender->IsExactColorEnable();
    setBtnOpen(enabled);
    const bool on = !locked && enabled;
    SetAllEnable(on);
    // Set again because SetAllEnable has just gone through the child widgets; the switch must stay
    // usable while the function is off but the page is not locked.
    SetBtnEnable(!locked);
    m_tabs[0]->setVisible(sender && sender->IsHDRDynamicCali());
    m_pRcvNote->setVisible(enabled && g_pConfigData && g_pConfigData->IsShowColorBright());
    // isHidden tells whether the tab itself was hidden. isVisible would also be false while the
    // whole page is not on screen, and would then leave the first tab without cause.
    if (m_tabs[0]->isHidden() && m_nTab == 0) m_nTab = 1;
    m_tabs[m_nTab]->setChecked(true);
    for (int i = 0; i < 3; ++i) m_actions[i]->setVisible(true);
    m_actions[3]->hide();

    if (m_nTab == 2) {
        m_radios[0]->setText(tr("保持不变"));
        m_radios[1]->setText(tr("自定义"));
        m_radios[2]->setText(tr("选择标准"));
        m_radios[2]->show();
        m_pSelRow->show();
        m_pSpaceLabel->hide();
        m_pLumBox->hide();
        m_pLumLabel->hide();
        m_pNitLabel->hide();
        m_pSpaceBox->show();
        m_pHeader->hide();
        m_pNote->setText(tr("注意：显示HDR视频时不依赖上述设定，主控自动选择输出色域。"));
        m_pNote->setVisible(g_pSenderLogic->GetSenderTypeValue(m_nSender) !=
                            SEND_CARD_TYPE_OskarelPRO);
        // All four rows can be edited here, but only x and y, as an output space has no luminance.
        m_pTable->SetCanEditRange(1, 4, 2, 3);
        const int mode = g_pSenderLogic->GetColorSpaceMode(m_nSender);
        if (mode >= 1 && mode <= 8) m_pSpaceBox->SetCurrentIndex(mode - 1, false);
        // Mode 0 selects radio 0, mode 15 radio 1, and any other mode radio 2. Mode 7, for
        // example, gives radio 2 with box entry 6.
        m_nOutputChoice = mode == 0 ? 0 : mode == 15 ? 1 : 2;
        m_radios[m_nOutputChoice]->setChecked(true);
        m_pSelRow->setEnabled(on && mode != 0 && mode != 15);
        SetAccColorMngFormStatus(mode == 15);
        for (QPushButton* b : m_actions) b->setEnabled(on && m_nOutputChoice == 1);
    } else if (m_nTab == 1) {
        m_radios[2]->show();
        m_pSelRow->show();
        for (QWidget* w : QList<QWidget*>{m_pSpaceLabel, m_pSpaceBox, m_pLumLabel, m_pLumBox,
                                          m_pNitLabel, m_pHeader})
            w->show();
        m_radios[0]->setText(tr("未知"));
        m_radios[1]->setText(tr("测量值"));
        m_radios[2]->setText(tr("快速选择"));
        m_pHeader->setText(tr("校正后屏幕颜色和亮度"));
        m_pNote->setText(tr(kWhiteNote));
        // Row 4, white, stays read-only here, unlike on the output tab: for a measured set white
        // is worked out from the three primaries.
        m_pTable->SetCanEditRange(1, 3, 1, 3);
        QString unused;
        // The sender keeps its own code for the colour space, which has to be turned into a menu
        // entry first. The text that comes back with it is not needed.
        m_pSpaceBox->SetCurrentIndex(
            GetHdrTransModeIndex(g_pSenderLogic->GetHDRColorTranslate(m_nSender), unused), false);
        // Written as text because a custom luminance need not match a menu entry.
        m_pLumBox->setText(QString::number(g_pSenderLogic->GetHDRSrceenBright(m_nSender)));
        const int flag = g_pSenderLogic->GetRGBWKnownFlagAfterCali(m_nSender);
        // A flag outside 0 to 2 leaves the radio buttons as they are, but the raw value is still
        // stored below.
        if (flag >= 0 && flag < 3) m_radios[flag]->setChecked(true);
        m_nAfterFlag = flag;
        for (QPushButton* b : m_actions) b->setEnabled(on && flag == 1);
        SetAccColorMngFormStatus(flag == 1);
        m_pSelRow->setEnabled(on && flag == 2);
        CheckWhiteBright();
    } else {
        // This tab offers no quick selection, so only radios 0 and 1 remain and valid flags are 0
        // and 1.
        m_radios[2]->hide();
        m_pSelRow->hide();
        for (QWidget* w :
             QList<QWidget*>{m_pSpaceLabel, m_pSpaceBox, m_pLumLabel, m_pLumBox, m_pNitLabel})
            w->hide();
        m_pHeader->hide();
        m_radios[0]->setText(tr("未知"));
        m_radios[1]->setText(tr("测量值"));
        m_pNote->setText(tr(kWhiteNote));
        m_pTable->SetCanEditRange(1, 3, 1, 3);
        const int flag = g_pSenderLogic->GetCalibrationPreKnowFlag(m_nSender);
        if (flag >= 0 && flag < 2) m_radios[flag]->setChecked(true);
        m_nBeforeFlag = flag;
        for (QPushButton* b : m_actions) b->setEnabled(on && flag == 1);
        SetAccColorMngFormStatus(flag == 1);
        CheckWhiteBright();
    }
    // Every path ends with a chart update, so callers that only change the tab or the switch need
    // not do it themselves.
    RefreshCIEWnd();
}

void CExactColorWidget::SetAccColorMngFormStatus(bool filled) {
    // The caller's flag alone is not enough: the switch must be on and the page unlocked. Set the
    // switch state before calling this.
    m_pTable->setEnabled(filled && isBtnOpen() && !IsPageLocked());
    m_pTable->setColumnHidden(1, m_nTab == 2);
    QStandardItemModel* model = m_pTable->GetModel();
    // Writes to existing items only; a cell without an item is skipped.
    auto put = [model](int r, int c, const QString& text) {
        if (QStandardItem* item = model->item(r, c)) item->setText(text);
    };
    if (!filled) {
        // Dashes replace old numbers, so that a disabled table does not show values that are not
        // in use.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c) put(r, c, "-");
        return;
    }
    if (m_nTab == 0 || m_nTab == 1) {
        m_pTable->SetCanEditRange(1, 3, 1, 3);
        const CLxy& set = m_nTab == 0 ? m_before : m_after;
        for (int r = 1; r <= 4; ++r) {
            const SLxy& c = set.GetLxy(r - 1);
            // Luminance is rounded to whole nit, so 812.6 appears as 813, while x and y keep four
            // decimals. The stored set keeps its full precision.
            put(r, 1, QString::number(double(c.m_lumi), 'f', 0));
            put(r, 2, QString::number(double(c.m_coord.m_x), 'f', 4));
            put(r, 3, QString::number(double(c.m_coord.m_y), 'f', 4));
        }
    } else {
        // Column 1 is not written, since it is hidden on this tab.
        for (int r = 1; r <= 4; ++r) {
            float x = 0, y = 0;
            m_custom.GetCoordinate(r - 1, x, y);
            put(r, 2, QString::number(double(x), 'f', 4));
            put(r, 3, QString::number(double(y), 'f', 4));
        }
    }
}

// Draws both groups from the sender's flag and mode whatever tab is open. With flag 1 the LED
// group shows the measured set, with flag 2 the quick selection; otherwise it is hidden.
void CExactColorWidget::RefreshCIEWnd() {
    if (!g_pSenderLogic) return;
    const int flag = g_pSenderLogic->GetRGBWKnownFlagAfterCali(m_nSender);
    RefreshChromaticityWnd(flag == 1 ? m_after : m_quick, flag == 1 || flag == 2);
    const int mode = g_pSenderLogic->GetColorSpaceMode(m_nSender);
    if (mode == 15)
        RefreshChromaticityWnd(m_custom, true, true);
    else
        RefreshChromaticityWnd(m_standard, false, mode != 0);
}

void CExactColorWidget::RefreshChromaticityWnd(CLxy& lxy, bool visible) {
    SChromaGroupInfo* info = m_pChart ? m_pChart->GetChromaGroupByIndex(kLedGroup) : nullptr;
    if (!info) return;
    // Works on the caller's set, not on a copy, so the white point in m_after or m_quick itself is
    // updated.
    lxy.CalWhiteLxy();
    SetPoints(*info, lxy);
    // The LED gamut is only displayed; its points cannot be dragged.
    info->bRedEditable = info->bGreenEditable = info->bBlueEditable = info->bWhiteEditable = false;
    info->cRed = 255, info->cGreen = 0, info->cBlue = 0;
    info->bVisible = visible;
    m_pChart->update();
    CheckWhiteBright();
}

void CExactColorWidget::RefreshChromaticityWnd(CColorSpace& space, bool adjustable, bool visible) {
    SChromaGroupInfo* info = m_pChart ? m_pChart->GetChromaGroupByIndex(kOutputGroup) : nullptr;
    if (!info) return;
    SetPoints(*info, space);
    info->cRed = 0, info->cGreen = 0, info->cBlue = 255;
    // Dragging needs three things together: a custom space, the output tab and the switch turned
    // on.
    const bool edit = adjustable && m_nTab == 2 && isBtnOpen();
    info->bRedEditable = info->bGreenEditable = info->bBlueEditable = info->bWhiteEditable = edit;
    info->bVisible = visible;
    m_pChart->update();
    CheckWhiteBright();
}

// Creates both chart groups with their first contents. It runs while the page is being built, so
// the sender logic may still be absent; flag and mode then count as 0.
void CExactColorWidget::InitHorseshoeWnd() {
    if (!m_pChart) return;
    m_pChart->show();
    m_pChart->SetWndType(4);
    m_pChart->m_fLegendScale = 1.0f;
    UpdateGamutData();
    const int flag = g_pSenderLogic ? g_pSenderLogic->GetRGBWKnownFlagAfterCali(m_nSender) : 0;
    // A copy, so working out its white point below does not alter the stored set.
    CLxy led;
    bool ledVisible = true;
    if (flag == 2) {
        QString unused;
        CacleStandardColorGamutRGBW(
            1, GetHdrTransModeIndex(g_pSenderLogic->GetHDRColorTranslate(m_nSender), unused));
        led = m_quick;
    } else if (flag == 1) {
        led = m_after;
    } else {
        // With an unknown gamut the group is still filled with defaults and added, but hidden.
        m_quick.SetDefault();
        led = m_quick;
        ledVisible = false;
    }
    led.CalWhiteLxy();
    SChromaGroupInfo ledGroup = Group("LEDColorSpace", 255, 0, 0, 1.0f);
    SetPoints(ledGroup, led);
    ledGroup.bVisible = ledVisible;
    m_pChart->AddChromaGroupByIndex(kLedGroup, ledGroup);

    const int mode = g_pSenderLogic ? g_pSenderLogic->GetColorSpaceMode(m_nSender) : 0;
    SChromaGroupInfo outGroup = Group("OutputColorSpace", 0, 0, 255, 2.0f);
    if (mode == 15) {
        SetPoints(outGroup, m_custom);
    } else if (mode != 0) {
        // Must come before m_standard is used, as this call fills it.
        CacleStandardColorGamutRGBW(2, mode - 1);
        SetPoints(outGroup, m_standard);
    } else {
        // Mode 0 has no space to draw, so the custom points stand in while the group is hidden.
        SetPoints(outGroup, m_custom);
        outGroup.bVisible = false;
    }
    outGroup.bRedEditable = outGroup.bGreenEditable = outGroup.bBlueEditable =
        outGroup.bWhiteEditable = true;
    // Added in every mode, because later refreshes look the group up by id and return without
    // drawing when it is not there.
    m_pChart->AddChromaGroupByIndex(kOutputGroup, outGroup);
}

void CExactColorWidget::DealPushBtnClicked(int id) {
    // Clicking the current tab again does nothing. A real change redraws from the stored sets
    // without rereading them from the sender.
    if (id == m_nTab) return;
    m_nTab = id;
    SetAccColorMngControlStatus();
}

void CExactColorWidget::DealAccColorEnable() {
    if (!g_pSenderLogic) return;
    // Sends the opposite of the switch's present state: open sends 0, closed sends 1. The refresh
    // that follows sets the switch from the sender's project data, not from this request.
    g_pSenderLogic->SetEnableExactColorManage(m_nSender, isBtnOpen() ? 0 : 1, true);
    SetAccColorMngControlStatus();
}
