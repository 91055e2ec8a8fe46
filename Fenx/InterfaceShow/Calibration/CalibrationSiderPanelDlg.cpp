/*
 * Builds the scrolling side column of the calibration page and turns its buttons, menus and boxes
 * into calls on the calibration logic and refreshes of the host. The controls sit in lists
 * addressed by index, and the same indices run through creation, styling, connection, layout and
 * handling, so a change of order touches all of them. Menu actions pass through DealAction, which
 * sends settings to SettingChange and the rest to the coefficient transfers. Correction state,
 * coefficient source, low-grey state and chosen port and card are kept as members, from which
 * ApplyControlStatus sets what is shown and enabled. A file-level record carries the last reading
 * from one panel to the next.
 */
#include "CalibrationSiderPanelDlg.h"

#include "ColorGamutAdjustDlg.h"

#include "ByPointEditPreviewDlg.h"
#include "ByReceiverEditPreviewDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CalibrationGlobal.h"
#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomScrollArea.h"
#include "CustomSpinBox.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataCalibration.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;

void Refresh(uint32_t mask, bool relayed) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

// Without runtime data the panel counts as a single-processor view.
bool Multi() {
    return g_pRuntimeData && g_pRuntimeData->GetCalibrationSubDlg() != enSingleProcessorView;
}

bool ScreenKnown() {
    return g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo();
}

// Falls back to 1 without module data, the mode that shows the receiver preview; 0 shows the point
// preview.
int EditMode() {
    return CModuleDataCalibration::m_instance ? CModuleDataCalibration::m_instance->m_nEditMode : 1;
}

bool Demo() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

// A fixed width that still holds the control's text in the current
// language (the style sheet's font applied first).
void FixWidthForText(QWidget* w, int width) {
    w->setFixedWidth(FitWidth(w, width));
}

// No receiver logic counts as no cards, so a result above zero also proves that g_pReceiverLogic
// is set.
int RcvCount(int sender, int port) {
    return g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(sender, port) : 0;
}

// The order is a contract: the position is the action's index in m_actions, DealAction splits the
// range after 6 and after 10, and both menu builders name entries by number. The macro only marks
// the texts for translation; GetActionText translates at each call, so a panel built after a
// language switch gets the new language.
const char* const kActionTexts[CCalibrationSiderPanelDlg::ActionCount] = {
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "不启用校正"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "启用亮度校正(来自接收卡)"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "启用亮度校正(来自模组)"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "启用色度校正(来自接收卡)"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "启用色度校正(来自模组)"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "启动电脑模拟校正"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "启用低灰校正"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "保存校正系数到模组"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "保存校正系数到接收卡"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "保存低灰校正系数到模组"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "保存低灰校正系数到接收卡"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "从模组回读校正系数"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "从接收卡回读校正系数"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "从模组回读低灰校正系数"),
    QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "从接收卡回读低灰校正系数"),
};

}  // namespace

QString CCalibrationSiderPanelDlg::GetActionText(int index) {
    return index >= 0 && index < ActionCount ? tr(kActionTexts[index]) : QString();
}

// Texts 1 to 6 name the settings of actions 0 to 5.
QString CCalibrationSiderPanelDlg::GetStatusText(int index) {
    // Indices 0 and 7 have texts of their own. Those between are one above their action, so 4
    // gives the text of action 3; anything else gives an empty string.
    if (index == 0) return tr("未知");
    if (index == 7) return tr("校正状态不一致");
    return index > 0 && index < 7 ? GetActionText(index - 1) : QString();
}

// What the last panel knew of its working sender's reading, for a panel
// built again after a language switch: without it the new panel takes the
// project's sender for a new one and marks the screen information, shared
// by every page, as not read.
struct SKeptReading {
    // Compared with the project's current sender; a reading taken from another sender is not used.
    QUuid workingId;
    bool hasWorking = false;
    // -1 is unknown, 0 no correction, 1 brightness and 2 chroma, as ApplyControlStatus maps them
    // to texts.
    int correctState = -1;
    // 2 means low-grey correction is on; the label, the check mark and the toggle in SettingChange
    // all test for it.
    int lowGrey = 0;
    bool fromModule = false;
    // When false, RebuildSettingsMenu treats the current setting as undetermined.
    bool allAgree = true;
};
// Written by the destructor and read by the constructor, so the old panel has to be gone before
// its successor is built; otherwise the new one finds an older reading.
static SKeptReading s_kept;

CCalibrationSiderPanelDlg::CCalibrationSiderPanelDlg(QWidget* parent) : QWidget(parent) {
    const CSender* current = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    // The kept reading is taken over only while the screen information still counts as read and
    // the current sender is the one it came from. Otherwise the members keep their initial values.
    if (g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo() && s_kept.hasWorking && current &&
        current->GetId() == s_kept.workingId) {
        m_workingId = s_kept.workingId;
        m_bHasWorking = true;
        m_nCorrectState = s_kept.correctState;
        m_nLowGrey = s_kept.lowGrey;
        m_bFromModule = s_kept.fromModule;
        m_bAllAgree = s_kept.allAgree;
    }
    // InitControl comes first because the next three index into the lists it fills, and InitStyle
    // comes before SetControlRect because text widths depend on the styled font.
    InitControl();
    InitStyle();
    SetConnection();
    SetControlRect();
    ResetBtnPopMenu();
    FineTunnPopMenu();
    // Asked last, so the logic's present low-grey state replaces the kept one.
    if (g_pCaliBlendlineLogic) m_nLowGrey = g_pCaliBlendlineLogic->GetLowBrightCaliStatus();
}

CCalibrationSiderPanelDlg::~CCalibrationSiderPanelDlg() {
    s_kept = {m_workingId, m_bHasWorking, m_nCorrectState, m_nLowGrey, m_bFromModule, m_bAllAgree};
    // Takes the content widget and the controls on it along while this class's members still
    // exist; left to the QWidget destructor, they would go after those members.
    delete m_pScroll;
    m_pScroll = nullptr;
}

void CCalibrationSiderPanelDlg::InitControl() {
    for (int i = 0; i < ActionCount; ++i) {
        auto* a = new QAction(GetActionText(i), this);
        a->setToolTip(a->text());
        m_actions << a;
    }
    m_pScroll = new CCustomScrollArea(this);
    m_pContent = new QWidget(m_pScroll);
    m_pRcvPreview = new CByReceiverEditPreviewDlg(false, m_pContent);
    m_pPointPreview = new CByPointEditPreviewDlg(m_pContent);
    // Stays hidden until ApplyControlStatus or RefreshWindow finds edit mode 0.
    m_pPointPreview->hide();
    static const char* const kTitles[GroupCount] = {
        "",
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "校正设置"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "模块大小"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "选中系数修改"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "保存和回读"),
        ""};
    for (int i = 0; i < GroupCount; ++i) {
        auto* g = new CCustomGroupBox(m_pContent);
        if (*kTitles[i]) g->SetText(tr(kTitles[i]));
        m_groups << g;
    }
    m_groups[0]->setFixedHeight(37);
    static const char* const kLabels[8] = {
        "",
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "低灰校正"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "宽"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "高"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "系数"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "微调"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "输出口"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "接收卡"),
    };
    // Entry i is the group that holds label i, so label 7 lies in group 4. The tables for combo
    // boxes, spin boxes, tool buttons and image buttons work alike, and SetControlRect has to lay
    // each control out in the same group.
    static const int kLabelGroup[8] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 8; ++i) {
        auto* l = new CCustomLabel(m_groups[kLabelGroup[i]]->GetMainView());
        if (*kLabels[i]) l->setText(tr(kLabels[i]));
        l->setFixedHeight(24);
        m_labels << l;
    }
    m_labels[0]->setText(GetStatusText(0));
    m_labels[0]->setFixedWidth(190);
    // The status line elides at the right rather than clipping.
    m_labels[0]->setMaximumWidth(190);
    m_labels[1]->setFixedWidth(190);
    m_labels[2]->setFixedWidth(25);
    m_labels[3]->setFixedWidth(25);
    m_labels[4]->setMaximumWidth(50);
    m_labels[7]->setFixedWidth(60);
    static const int kComboGroup[4] = {3, 4, 4, 1};
    for (int i = 0; i < 4; ++i) {
        auto* c = new CCustomComboBox(m_groups[kComboGroup[i]]->GetMainView());
        c->setFixedHeight(24);
        m_combos << c;
    }
    m_combos[0]->setFixedWidth(65);
    m_combos[1]->setFixedWidth(120);
    m_combos[2]->setFixedWidth(120);
    m_combos[3]->setText(tr("修改设置"));
    m_combos[1]->setText(tr("全部"));
    m_combos[2]->setText(tr("全部卡"));
    static const int kSpinGroup[3] = {2, 2, 3};
    for (int i = 0; i < 3; ++i) {
        auto* s = new CCustomSpinBox(i == 2 ? 3 : 0, m_groups[kSpinGroup[i]]->GetMainView());
        s->setFixedSize(i == 2 ? 70 : 60, 24);
        m_spins << s;
    }
    // Boxes 0 and 1 hold the module width and height; box 2 holds the coefficient, from 0 to 1 in
    // steps of 0.001.
    m_spins[0]->SetMinMax(8, 1024);
    m_spins[1]->SetMinMax(8, 1024);
    m_spins[2]->SetMinMax(0, 1);
    m_spins[2]->setSingleStep(0.001);
    static const int kToolGroup[3] = {3, 4, 4};
    static const char* const kToolTexts[3] = {
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "重置"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "保存"),
        QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "回读")};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QToolButton(m_groups[kToolGroup[i]]->GetMainView());
        t->setText(tr(kToolTexts[i]));
        t->setFixedHeight(24);
        m_toolButtons << t;
    }
    m_toolButtons[0]->setFixedWidth(65);
    static const int kImageGroup[4] = {0, 5, 3, 3};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(m_groups[kImageGroup[i]]->GetMainView());
        b->setFixedHeight(24);
        m_imageButtons << b;
    }
    m_imageButtons[0]->setText(tr("获取屏幕信息"));
    m_imageButtons[1]->setText(tr("色域调整..."));
    m_imageButtons[1]->setFixedWidth(190);
    m_imageButtons[2]->setFixedWidth(29);
    m_imageButtons[3]->setFixedWidth(29);
    m_pCheck = new QCheckBox(tr("显示模块"), m_groups[2]->GetMainView());
    m_pCheck->setFixedHeight(24);
    m_pSaveAction = new QAction(tr("保存"), this);
    m_pReadAction = new QAction(tr("回读"), this);
}

void CCalibrationSiderPanelDlg::InitStyle() {
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setStyleSheet("QScrollArea{background:transparent;}");
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScroll->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pScroll->setWidgetResizable(true);
    // With horizontal scrolling off, whatever exceeds the content's fixed width of 230 pixels
    // cannot be reached, so the rows have to fit into it.
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column is dark grey; the controls on it keep a transparent ground.
    m_pContent->setFixedWidth(230);
    m_pContent->setObjectName("SidePanelContent");
    m_pContent->setStyleSheet(
        "QWidget{background:transparent;}QWidget#SidePanelContent{background:rgb(42, 42, 42);}");
    const QString tool = GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12);
    for (QToolButton* t : m_toolButtons) t->setStyleSheet(tool);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l : m_labels) l->setStyleSheet(label);
    m_pCheck->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : m_imageButtons) b->setStyleSheet(button);
    // The signs are pictures: a text "+" in 29 pixels less the padding shows
    // nothing.
    static const char* const kImages[2] = {"CommonButton/Add", "CommonButton/Sub"};
    // Image button 2 gets the plus sign and button 3 the minus, matching the false and true that
    // DealButton passes for them.
    for (int i = 0; i < 2; ++i)
        m_imageButtons[2 + i]->setStyleSheet(
            button + "QPushButton{padding:2px;image:url(:/" + kImages[i] +
            "/Normal.svg);}QPushButton:disabled{image:url(:/" + kImages[i] + "/Disable.svg);}");
    // 210 is the content's 230 pixels less the margin of 10 that SetControlRect leaves on each
    // side.
    m_imageButtons[0]->setText(
        ElideText(tr("获取屏幕信息"), 210, m_imageButtons[0], Qt::ElideRight));
}

void CCalibrationSiderPanelDlg::SetConnection() {
    for (int i = 0; i < ActionCount; ++i)
        connect(m_actions[i], &QAction::triggered, this, [this, i] { DealAction(i); });
    for (int i = 0; i < 4; ++i)
        connect(m_imageButtons[i], &QPushButton::clicked, this, [this, i] { DealButton(i); });
    // Built at the press, so module availability, chroma state and check marks are those of that
    // moment and not of the last refresh.
    connect(m_combos[3], &QPushButton::pressed, this,
            &CCalibrationSiderPanelDlg::RebuildSettingsMenu);
    connect(m_pCheck, &QCheckBox::stateChanged, this,
            [this](int k) { ModuleDisplay(k == Qt::Checked); });
    for (int i = 0; i < 3; ++i) {
        // One edit can arrive through both connections below, so DealLineEdits may be called more
        // than once for the same text. Nothing is passed on while m_bUpdating is set.
        const auto typed = [this, i] {
            if (!m_bUpdating) DealLineEdits(i);
        };
        connect(m_spins[i], &QDoubleSpinBox::textChanged, this, typed);
        // The box stays silent when the typed text keeps its value; its
        // editor still tells, so a retyped value is applied too.
        if (QLineEdit* editor = m_spins[i]->findChild<QLineEdit*>())
            connect(editor, &QLineEdit::textChanged, this, typed);
    }
    // Evaluated at the click: the main part of the button works on the modules only if they are
    // the present source and the logic reports them valid, and on the receiving cards otherwise.
    // The second argument is false because low-grey coefficients are reached through the menu
    // alone.
    connect(m_pSaveAction, &QAction::triggered, this, [this] {
        DealButtonSendCoef(
            m_bFromModule && g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsMoudleValid(),
            false);
    });
    connect(m_pReadAction, &QAction::triggered, this, [this] {
        DealButtonReadCoef(
            m_bFromModule && g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsMoudleValid(),
            false);
    });
    // From here on a click on either button triggers its action, and enabling or disabling is done
    // on the action.
    m_toolButtons[1]->setDefaultAction(m_pSaveAction);
    m_toolButtons[2]->setDefaultAction(m_pReadAction);
}

void CCalibrationSiderPanelDlg::SetControlRect() {
    // Widens the fixed widths set in InitControl where the translated text needs more; this relies
    // on the style sheets being in place.
    FixWidthForText(m_labels[2], 25);
    FixWidthForText(m_labels[3], 25);
    FixWidthForText(m_labels[7], 60);
    FixWidthForText(m_toolButtons[0], 65);
    auto* content = new QVBoxLayout(m_pContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_pRcvPreview);
    content->addWidget(m_pPointPreview);
    auto* groups = new QVBoxLayout;
    groups->setContentsMargins(10, 0, 10, 5);
    for (CCustomGroupBox* g : m_groups) groups->addWidget(g);
    content->addLayout(groups);
    content->addStretch();
    auto rows = [](CCustomGroupBox* g) {
        auto* v = new QVBoxLayout(g->GetMainView());
        v->setContentsMargins(0, 0, 0, 0);
        return v;
    };
    // The stretch at the end keeps the items together at the left instead of spreading them over
    // the row.
    auto row = [](QVBoxLayout* v, std::initializer_list<QWidget*> items, int spacing) {
        auto* h = new QHBoxLayout;
        h->setSpacing(spacing);
        for (QWidget* w : items) h->addWidget(w);
        h->addStretch();
        v->addLayout(h);
    };
    QVBoxLayout* g0 = rows(m_groups[0]);
    g0->addWidget(m_imageButtons[0]);
    QVBoxLayout* g1 = rows(m_groups[1]);
    row(g1, {m_labels[0]}, 10);
    row(g1, {m_labels[1]}, 10);
    row(g1, {m_combos[3]}, 10);
    QVBoxLayout* g2 = rows(m_groups[2]);
    row(g2, {m_pCheck}, 10);
    // Narrower gaps keep the row inside the panel's fixed width.
    row(g2, {m_labels[2], m_spins[0], m_labels[3], m_spins[1]}, 6);
    QVBoxLayout* g3 = rows(m_groups[3]);
    row(g3, {m_labels[4], m_spins[2], m_toolButtons[0]}, 10);
    row(g3, {m_labels[5], m_combos[0], m_imageButtons[2], m_imageButtons[3]}, 5);
    QVBoxLayout* g4 = rows(m_groups[4]);
    row(g4, {m_labels[6], m_combos[1]}, 10);
    row(g4, {m_labels[7], m_combos[2]}, 10);
    row(g4, {m_toolButtons[1], m_toolButtons[2]}, 5);
    QVBoxLayout* g5 = rows(m_groups[5]);
    g5->addWidget(m_imageButtons[1]);
    // The content has its layout by now, as Qt asks of a widget handed to a scroll area; the area
    // owns it from here.
    m_pScroll->setWidget(m_pContent);
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_pScroll);
}

void CCalibrationSiderPanelDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScroll->setGeometry(rect());
}

int CCalibrationSiderPanelDlg::AskForLockPort() {
    // The text belongs to the translation context "QObject", so tr() of this class would look it
    // up in the wrong place. The result is the value of the button pressed.
    return CCustomMessageBox::question(
        this, QCoreApplication::translate("QObject", "存在输出口锁定，是否要覆盖锁定输出口？"),
        CMB_YesNo, static_cast<StandardButton>(8));
}

void CCalibrationSiderPanelDlg::GetScreenInfoSlot() {
    // Emitting the signal directly runs the handler even while the button is disabled, which
    // click() would not do. DealButton still ignores it while m_bUpdating is set.
    emit m_imageButtons[0]->clicked();
}

void CCalibrationSiderPanelDlg::DealButton(int index) {
    if (m_bUpdating) return;
    switch (index) {
        case 0:
            if (Multi()) {
                DoGetMultiScreenInfo();
            } else {
                DoGetScreenInfo();
            }
            // Enabled again whatever the reading did to the controls, so that it can be repeated.
            m_imageButtons[0]->setEnabled(true);
            break;
        case 2:
            DoCoefReduceMagnify(false);
            break;
        case 3:
            DoCoefReduceMagnify(true);
            break;
        case 1: {
            CColorGamutAdjustDlg dlg(this);
            dlg.exec();
            break;
        }
        default:
            break;
    }
}

// Actions 0 to 6 are settings, 7 to 10 save and 11 to 14 read back. The first flag of a transfer
// means modules rather than receiving cards, the second low-grey coefficients: 9 saves with true
// and true, 12 reads with false and false.
void CCalibrationSiderPanelDlg::DealAction(int i) {
    if (m_bUpdating) return;
    if (i <= 6) {
        SettingChange(i);
        RebuildSaveReadMenus();
        return;
    }
    // While a transfer runs, further buttons, menu actions, typed values and the module check box
    // are ignored. It has to be cleared on every way out, or the panel stays deaf.
    m_bUpdating = true;
    if (i <= 10) {
        DealButtonSendCoef(i == 7 || i == 9, i == 9 || i == 10);
    } else {
        DealButtonReadCoef(i == 11 || i == 13, i == 13 || i == 14);
    }
    m_bUpdating = false;
}

// The sender is kept by id and looked up at each call, since its index can change with the
// project's list. Null means that none is set or that it has left the project, so callers have to
// test.
CSender* CCalibrationSiderPanelDlg::Working() const {
    if (!g_pProjectData || !m_bHasWorking) return nullptr;
    const int i = g_pProjectData->GetScIndexByID(m_workingId);
    return i >= 0 ? g_pProjectData->GetSender(i) : nullptr;
}

void CCalibrationSiderPanelDlg::SimulationRefresh(int s) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr;
    if (!sender || !g_pCaliBlendlineLogic) return;
    const QSize off = CRuntimeData::PageOffset(g_pRuntimeData, enCalibrationDlg, sender);
    // The second point is the bottom right corner and not a size, so the rectangle shrinks as the
    // sender's offset on the page grows. It is set before the refresh goes out, so that the redraw
    // works with the new area.
    g_pCaliBlendlineLogic->SetSimulateRect(QRect(
        QPoint(off.width(), off.height()),
        QPoint(g_pCaliBlendlineLogic->GetScrnWidth(), g_pCaliBlendlineLogic->GetScreenHeight())));
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    Refresh(0x80001, false);
}

// Takes action indices 0 to 6. Low-grey correction (6) is a toggle of its own and returns early; 0
// to 5 exclude one another and set correction state, coefficient source and computer simulation
// together.
void CCalibrationSiderPanelDlg::SettingChange(int t) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pProjectData) return;
    const int s = GetWorkingSenderIndex();
    if (t == 6) {
        // Anything but 2 counts as off, so the toggle then switches on. The state is read back
        // afterwards, since the logic may not have taken the request.
        const bool on = m_nLowGrey != 2;
        cali->SetLowBrightCaliStatus(on, on);
        m_nLowGrey = cali->GetLowBrightCaliStatus();
        // Low-grey correction and computer simulation do not run together here: toggling the
        // first, in either direction, ends the second.
        if (cali->IsEnablePCSimulate()) {
            cali->SetEanblePCSimulate(false);
            if (!g_pProjectData->GetSender(s)) return;
            SimulationRefresh(s);
        }
        RefreshWindow(0);
        RebuildSettingsMenu();
        RebuildSaveReadMenus();
        RebuildPortMenu();
        RebuildCardMenu();
        return;
    }
    // On this kind of sender, simulation is refused while picture adjustment is enabled; the
    // return comes before any state has changed.
    if (t == 5 && g_pSenderLogic && g_pSenderLogic->IsSenderZ()) {
        SHwPictureAdjust adjust;
        g_pSenderLogic->GetPictureAdjustParam(s, adjust);
        if (adjust.bEnable) {
            CCustomMessageBox::information(this, tr("请先关闭画面调整。"), CMB_Ok, CMB_Ok,
                                           kNoAutoClose);
            return;
        }
    }
    // Read before anything changes, because the comparison further down needs the earlier state.
    const bool simulating = cali->IsEnablePCSimulate();
    // Settings 1 and 2 are brightness (1), 3 and 4 chroma (2), 0 and 5 no correction (0). The even
    // ones, 2 and 4, take their coefficients from the modules, so setting 4 gives state 2 with
    // modules true.
    const int a = (t == 1 || t == 2) ? 1 : ((t == 3 || t == 4) ? 2 : 0);
    cali->ClearCopiedCoef();
    const bool modules = t == 2 || t == 4;
    // Also true when going from a module setting to 0 or 5, which count as not from modules. It is
    // fixed before UpdateCorrectStatus runs, so the refresh below still knows of the change.
    const bool sourceChanged = modules != m_bFromModule;
    if (a != m_nCorrectState || sourceChanged)
        UpdateCorrectStatus(static_cast<unsigned char>(a), modules);
    if (t == 5) {
        cali->NormalBlendlineFlagAdd(1);
        if (cali->GetScreenShowType() == 0) cali->SetScreenShowType(4);
        cali->SetShowScreen(true);
        cali->NormalBlendlineFlagAdd(2);
        Refresh(0x81001, true);
    }
    m_nCorrectState = a;
    cali->SetHwChromaIndex(a);
    if (sourceChanged) Refresh(0x1000, false);
    cali->SetCorrectCoefPtr(s);
    // Simulation is switched only when it differs from the request: choosing 5 again, or going
    // from 1 to 3 without simulation, leaves it alone.
    if (simulating != (t == 5)) {
        cali->SetEanblePCSimulate(t == 5);
        if (!g_pProjectData->GetSender(s)) return;
        SimulationRefresh(s);
    }
    m_nSettingIndex = t;
    // Derives m_nSettingIndex anew from correction state, source and simulation, so those three
    // have to be final by now.
    ApplyControlStatus();
}

// Drops the rectangle, tile and module selections before the views refresh, since a selection made
// in one mode has no counterpart in the other.
void CCalibrationSiderPanelDlg::ModuleDisplay(bool checked) {
    if (m_bUpdating || !g_pCaliBlendlineLogic) return;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // A default QRect has width and height 0, which UpdateCoefEditValue reads as no selection.
    QRect empty;
    cali->SetRectSel(empty);
    cali->CancelAllSel(true);
    cali->ClearCopiedCoef();
    cali->SetModuleMode(checked);
    if (g_pRuntimeData) g_pRuntimeData->CancelAllSelectForBlendline(enCalibrationDlg);
    if (checked) {
        cali->SetSelType(1);
    } else {
        cali->CancelAllModuleSel();
        cali->SetSelType(0);
    }
    Refresh(0x4000, true);
    ApplyControlStatus();
}

void CCalibrationSiderPanelDlg::EnableRelated(bool b) {
    // Without a working sender the index stays at -1, and the count is asked for that.
    const bool cards = [&] {
        if (!g_pProjectData) return false;
        CSender* w = Working();
        const int i = w ? g_pProjectData->GetScIndexByID(w->GetId()) : -1;
        return RcvCount(i, m_nSelPort) > 0;
    }();
    m_toolButtons[0]->setEnabled(b);
    m_imageButtons[3]->setEnabled(b);
    m_pCheck->setEnabled(b);
    m_combos[2]->setEnabled(b);
    m_imageButtons[1]->setEnabled(b);
    m_imageButtons[2]->setEnabled(b);
    m_imageButtons[3]->setEnabled(b);
    m_combos[1]->setEnabled(b);
    // Overrides the plain value set above: a card can be chosen only if the selected port has any.
    m_combos[2]->setEnabled(b && cards);
    m_combos[3]->setEnabled(b);
    m_combos[0]->setEnabled(b);
    m_pSaveAction->setEnabled(b);
    EnableReadBack(b);
}

// The buttons follow their actions: any change of an action (a new text)
// sets its button's state from it, so the state lives on the action.
void CCalibrationSiderPanelDlg::EnableReadBack(bool b) {
    // In demo mode reading back stays off whatever b says, and the tool tip gives the reason.
    m_pReadAction->setEnabled(b && !Demo());
    m_pReadAction->setToolTip(Demo() ? tr("演示模式下不可用。") : m_pReadAction->text());
}

// Brings visibility, texts and enabled states in line with the members and the logic. The order
// counts: groups first, then single controls, then the exceptions at the end, since later calls
// override earlier ones.
void CCalibrationSiderPanelDlg::ApplyControlStatus() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const bool multi = Multi();
    const bool known = ScreenKnown();
    const int mode = EditMode();
    for (int i = 0; i < GroupCount; ++i) {
        // The multi-processor view shows only groups 0 and 1. The single view shows all but the
        // module size group outside edit mode 1 and the gamut group without chroma.
        bool visible = i <= 1;
        if (!multi) visible = i == 2 ? mode == 1 : (i == 5 ? cali->GetChroma() : true);
        // isVisibleTo ignores whether the panel itself is on screen; isVisible would report every
        // group of a hidden panel as hidden.
        if (m_groups[i]->isVisibleTo(this) != visible) m_groups[i]->setVisible(visible);
    }
    m_pRcvPreview->setVisible(!multi && mode == 1);
    m_pPointPreview->setVisible(!multi && mode == 0);

    // Stays 7, the inconsistent state, for any value outside -1 to 2. In the other cases the text
    // is one above the setting index: state 1 from modules gives text 3 and setting 2.
    int text = 7;
    const bool simulate = cali->IsEnablePCSimulate();
    switch (m_nCorrectState) {
        case 0:
            text = simulate ? 6 : 1;
            m_nSettingIndex = simulate ? 5 : 0;
            break;
        case 1:
            text = m_bFromModule ? 3 : 2;
            m_nSettingIndex = m_bFromModule ? 2 : 1;
            break;
        case 2:
            text = m_bFromModule ? 5 : 4;
            m_nSettingIndex = m_bFromModule ? 4 : 3;
            break;
        case -1:
            text = 0;
            m_nSettingIndex = -1;
            break;
        default:
            m_nSettingIndex = -1;
            break;
    }
    m_labels[0]->setText(GetStatusText(text));
    m_labels[1]->setVisible(cali->IsSupportLowBrightCali() && !cali->GetChroma() &&
                            m_nLowGrey == 2);
    // The status turns to the warning style when the correction in use does not match the kind the
    // logic reports, chroma without chroma data or brightness with it, and when the states are
    // inconsistent.
    const bool warn = (m_nCorrectState == 2 && !cali->GetChroma()) ||
                      (m_nCorrectState == 1 && cali->GetChroma()) || text == 7;
    m_labels[0]->setStyleSheet(
        GetFontStyleSheet(warn ? g_labelWarnStyle : g_labelNoFrameStyle, "QLabel", 12));

    const bool k = RcvCount(-1, -1) > 0 || multi;
    // With no cards left, the old port and card choice would point at nothing, so both return to
    // "all".
    if (!k) {
        m_nSelPort = -1;
        m_nSelCard = -1;
    }
    int working = -1;
    if (CSender* w = Working()) working = g_pProjectData->GetScIndexByID(w->GetId());
    m_groups[1]->setEnabled(k && known);
    m_combos[1]->setEnabled(known);
    m_groups[4]->setEnabled(k && known);
    m_combos[2]->setEnabled(m_nSelPort >= 0 && known && RcvCount(working, m_nSelPort) > 0);
    m_groups[5]->setEnabled(known);
    m_groups[2]->setEnabled(known);
    m_groups[3]->setEnabled(k && known);
    m_combos[0]->setEnabled(k && known);
    // After the group's own setEnabled, because this call switches the size row separately.
    if (m_groups[2]->isVisibleTo(this)) UpdateModuleControls();
    RefreshControl();
    // Works once: invalid data closes the controls in this pass, and resetting the flag lets the
    // next pass open them again.
    if (!cali->IsCalibrationDataValid()) {
        EnableRelated(false);
        cali->SetCalibrationDataValid(true);
    }
    if (!known) {
        m_combos[1]->setText(tr("全部"));
        m_combos[2]->setText(tr("全部卡"));
    }
    // Comes after EnableRelated(false), so coefficients can still be read back when invalid data
    // has closed the other controls.
    EnableReadBack(k && known);
    m_imageButtons[0]->setEnabled(true);
}

void CCalibrationSiderPanelDlg::UpdateModuleControls() {
    if (Multi() || !g_pCaliBlendlineLogic) return;
    const QSize size = g_pCaliBlendlineLogic->GetModuleSize(nullptr);
    for (int i = 0; i < 2; ++i) {
        // Signals are held back so that writing the size is not taken for typing, and the former
        // blocking state is put back afterwards.
        const bool was = m_spins[i]->blockSignals(true);
        m_spins[i]->setValue(i == 0 ? size.width() : size.height());
        m_spins[i]->blockSignals(was);
    }
    const bool modules = g_pCaliBlendlineLogic->IsModuleMode();
    // An unblocked change would run ModuleDisplay, which cancels the selection and comes back here
    // through ApplyControlStatus.
    const bool was = m_pCheck->blockSignals(true);
    m_pCheck->setChecked(modules);
    m_pCheck->blockSignals(was);
    // The size is typed only in module mode and only when the modules do not
    // report it; the check box sits in the same group but must stay usable,
    // so the group stays on (once the screen is read) and its size row is
    // switched instead.
    const bool typed = modules && !g_pCaliBlendlineLogic->IsMoudleValid();
    m_groups[2]->setEnabled(ScreenKnown());
    for (QWidget* w : {static_cast<QWidget*>(m_labels[2]), static_cast<QWidget*>(m_spins[0]),
                       static_cast<QWidget*>(m_labels[3]), static_cast<QWidget*>(m_spins[1])})
        w->setEnabled(typed);
    m_pCheck->setEnabled(true);
}

// Shows the coefficient at one reference point: the top left of the selected rectangle, else of
// the chosen tiles, else in module mode of the listed modules. Topmost wins, then leftmost: tiles
// at (128,0), (0,64) and (64,0) give (64,0). With no selection the box is emptied. False means
// that nothing was touched.
bool CCalibrationSiderPanelDlg::UpdateCoefEditValue() {
    if (Multi() || !g_pCaliBlendlineLogic || !g_pProjectData) return false;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // Raised while the panel writes the box itself, because setValue and clear also reach
    // DealLineEdits through the text connections; it has to be back at 0 before returning.
    m_nCoefGuard = 2;
    QPoint pt(-1, -1);
    const QRect sel = cali->GetRectSel();
    if (sel.left() >= 0 && sel.top() >= 0 && sel.width() > 0 && sel.height() > 0) {
        pt = sel.topLeft();
    } else if (!cali->IsModuleMode()) {
        CSender* s = g_pProjectData->GetCurrentSender();
        CTileSet all, chosen;
        if (s) s->GetTileSet(all);
        all.GetSelTileSet(chosen, enCalibrationDlg);
        for (int i = 0; i < chosen.GetCount(); ++i) {
            const CTile* t = chosen.GetTile(i);
            if (pt.y() < 0 || t->GetY() < pt.y() || (t->GetY() == pt.y() && t->GetX() < pt.x()))
                pt = QPoint(t->GetX(), t->GetY());
        }
    } else if (QList<QRect>* rects = cali->GetModuleRectArray()) {
        for (const QRect& r : *rects) {
            // A negative y marks that no rectangle has been taken yet, so the first one is
            // accepted whatever its place.
            if (pt.y() < 0 || r.top() < pt.y() || (r.top() == pt.y() && r.left() < pt.x()))
                pt = r.topLeft();
        }
    }
    if (pt.x() < 0 || pt.y() < 0) {
        m_spins[2]->clear();
    } else {
        m_spins[2]->setValue(cali->GetValue(pt.x(), pt.y(), -1));
    }
    m_nCoefGuard = 0;
    return true;
}

// The mask is ignored, so a call with 0 refreshes as much as any other.
void CCalibrationSiderPanelDlg::RefreshWindow(unsigned int) {
    const bool locked = g_pConfigData && g_pConfigData->IsInterfaceLocked(enCalibrationDlg);
    // Unlocking turns every group on first and leaves it to ApplyControlStatus to turn some off
    // again; in the other order its decisions would be lost. A locked panel gets no further update
    // of its controls.
    for (CCustomGroupBox* g : m_groups) g->setEnabled(!locked);
    if (!locked) {
        GetWorkingSenderIndex();
        ApplyControlStatus();
    }
    // Runs for a locked panel too, where ApplyControlStatus has not shown the preview.
    if (!Multi()) {
        QWidget* preview = EditMode() == 1 ? static_cast<QWidget*>(m_pRcvPreview)
                                           : static_cast<QWidget*>(m_pPointPreview);
        if (preview->isHidden()) preview->show();
    }
}

void CCalibrationSiderPanelDlg::RefreshControl() {
    const bool known = ScreenKnown();
    if (known) {
        UpdateCoefEditValue();
    } else {
        m_nCoefGuard = 2;
        m_spins[2]->clear();
        m_nCoefGuard = 0;
    }
    // Judged by the text just written: an empty box means that there is no selection to edit, so
    // this has to follow the update.
    m_spins[2]->setEnabled(!m_spins[2]->text().isEmpty() && known);
}

void CCalibrationSiderPanelDlg::RefreshPreView() {
    // isVisible is also false while the whole panel is hidden, so neither preview is redrawn then.
    if (m_pRcvPreview->isVisible()) m_pRcvPreview->RefreshWindow(0xFFFFFFFF);
    if (m_pPointPreview->isVisible()) m_pPointPreview->RefreshWindow();
}

// Without senders or cards the previous menu is left as it was.
void CCalibrationSiderPanelDlg::RebuildSettingsMenu() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pSenderLogic || g_pSenderLogic->GetSenderCount() < 1 || RcvCount(-1, -1) < 1)
        return;
    if (!m_pSettingsMenu) m_pSettingsMenu = new QMenu(this);
    // The actions belong to the panel and not to the menu, so clear() takes them out without
    // deleting them.
    m_pSettingsMenu->clear();
    // Numbers the setting in use as the status texts do, with 7 and 8 for state 3 and 0 for
    // unknown or disagreeing senders. Below it keeps a module entry on offer while the modules are
    // the source, even if no valid module is found.
    int d = 0;
    if (m_bAllAgree) {
        switch (m_nCorrectState) {
            case 0:
                d = cali->IsEnablePCSimulate() ? 6 : 1;
                break;
            case 1:
                d = m_bFromModule ? 3 : 2;
                break;
            case 2:
                d = m_bFromModule ? 5 : 4;
                break;
            case 3:
                d = m_bFromModule ? 8 : 7;
                break;
            default:
                break;
        }
    }
    bool hasModules = false;
    QList<int> senders;
    if (CModuleDataCalibration::m_instance)
        CModuleDataCalibration::m_instance->GetSelSenderArray(senders);
    // One selected sender with a valid module is enough to offer the module entries.
    for (int s : senders)
        hasModules = hasModules || (g_pReceiverLogic && g_pReceiverLogic->FindValidModule(s, -1));
    const bool single = !Multi();
    m_pSettingsMenu->addAction(m_actions[0]);
    if (d == 7 || d == 8) {
        m_pSettingsMenu->addAction(m_actions[3]);
        if ((hasModules || d == 8) && single) {
            m_pSettingsMenu->addAction(m_actions[2]);
            m_pSettingsMenu->addAction(m_actions[4]);
        }
    } else if (!cali->GetChroma()) {
        m_pSettingsMenu->addAction(m_actions[1]);
        if ((hasModules || d == 3) && single) m_pSettingsMenu->addAction(m_actions[2]);
    } else {
        m_pSettingsMenu->addAction(m_actions[3]);
        if ((hasModules || d == 5) && single) m_pSettingsMenu->addAction(m_actions[4]);
    }
    if (single) m_pSettingsMenu->addAction(m_actions[5]);
    // The actions keep their check marks between menus, so all are cleared before the current one
    // is marked; a setting index of -1 leaves none marked.
    for (QAction* a : m_pSettingsMenu->actions()) {
        a->setCheckable(true);
        a->setChecked(false);
    }
    if (m_nSettingIndex >= 0 && m_nSettingIndex < 6) m_actions[m_nSettingIndex]->setChecked(true);
    // Added after the loop above because its mark is independent: low-grey correction can be
    // ticked beside one of the other settings.
    if (single && !cali->GetChroma() && cali->IsSupportLowBrightCali()) {
        m_pSettingsMenu->addSeparator();
        m_pSettingsMenu->addAction(m_actions[6]);
        m_actions[6]->setCheckable(true);
        m_actions[6]->setChecked(m_nLowGrey == 2);
    }
    m_combos[3]->SetMenu(m_pSettingsMenu, false, true, true);
    m_combos[3]->SetMenuBtnShow(false);
}

// Replaces both menus outright, so it must not run while one of them is handling a click.
// DealAction calls it for the settings only, whose actions sit in another menu.
void CCalibrationSiderPanelDlg::RebuildSaveReadMenus() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const bool low = cali->IsSupportLowBrightCali() && !cali->GetChroma();
    const bool modules = cali->IsMoudleValid();
    auto build = [&](QMenu*& menu, QToolButton* button, int card, int cardLow, int module,
                     int moduleLow) {
        delete menu;
        menu = new QMenu(this);
        // The source in use comes first. With cards as the source, the modules get one entry and
        // no low-grey one; with modules as the source but none valid, only the card entries
        // remain.
        if (!m_bFromModule) {
            menu->addAction(m_actions[card]);
            if (low) menu->addAction(m_actions[cardLow]);
            if (modules) {
                menu->addSeparator();
                menu->addAction(m_actions[module]);
            }
        } else {
            if (modules) {
                menu->addAction(m_actions[module]);
                if (low) menu->addAction(m_actions[moduleLow]);
                menu->addSeparator();
            }
            menu->addAction(m_actions[card]);
            if (low) menu->addAction(m_actions[cardLow]);
        }
        int entries = 0;
        for (QAction* a : menu->actions()) entries += a->isSeparator() ? 0 : 1;
        // A single entry would repeat the button itself, so menu and arrow go. That is the case
        // with cards as the source, no low-grey support and no valid modules.
        if (entries < 2) {
            button->setMenu(nullptr);
            button->setStyleSheet(GetFontStyleSheet(g_comboxNoArrowStyle, "QToolButton", 12));
            delete menu;
            menu = nullptr;
        } else {
            menu->setMinimumWidth(button->width());
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
            button->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
        }
    };
    // The arguments follow card, card low-grey, module, module low-grey, which is not the
    // numerical order of the actions.
    build(m_pSaveMenu, m_toolButtons[1], 8, 10, 7, 9);
    build(m_pReadMenu, m_toolButtons[2], 12, 14, 11, 13);
}

void CCalibrationSiderPanelDlg::RebuildPortMenu() {
    if (!g_pSenderLogic || !g_pProjectData || g_pProjectData->GetSenderCount() <= 0) return;
    const int s = GetWorkingSenderIndex();
    // An offline sender leaves the last port menu in place.
    if (s < 0 || !g_pSenderLogic->IsSenderOnline(s)) return;
    // Connected once with the menu: a lambda cannot be a unique connection.
    if (!m_pPortMenu) {
        m_pPortMenu = new QMenu(this);
        connect(m_pPortMenu, &QMenu::triggered, this,
                [this](QAction* a) { PortChoice(a->data().toInt()); });
    }
    m_pPortMenu->clear();
    // The data is the port counted from 0, with -1 for all, while the text counts from 1.
    m_pPortMenu->addAction(tr("全部"))->setData(-1);
    for (int p = 0; p < g_pSenderLogic->GetPortCount(s); ++p)
        m_pPortMenu->addAction(tr("输出口 %1").arg(p + 1))->setData(p);
    m_combos[1]->SetMenu(m_pPortMenu, true, false, false);
    const QList<QAction*> actions = m_pPortMenu->actions();
    // "All" takes position 0, so port p stands at p + 1: m_nSelPort 2 picks the fourth entry,
    // which reads as output port 3.
    const int current = m_nSelPort + 1;
    if (current >= 0 && current < actions.size()) m_combos[1]->setText(actions[current]->text());
}

void CCalibrationSiderPanelDlg::PortChoice(int p) {
    const int s = GetWorkingSenderIndex();
    if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(s)) return;
    // A card choice holds within one port only, so another port resets it to "all cards".
    if (p != m_nSelPort || RcvCount(s, p) < 0) {
        m_nSelCard = -1;
        m_combos[2]->setText(tr("全部卡"));
    }
    m_nSelPort = p;
    // Comes before RebuildCardMenu, which switches the box off again if the port has no cards.
    m_combos[2]->setEnabled(p >= 0);
    RebuildCardMenu();
}

void CCalibrationSiderPanelDlg::RebuildCardMenu() {
    if (!g_pSenderLogic || !g_pProjectData || g_pProjectData->GetSenderCount() < 1) return;
    const int s = GetWorkingSenderIndex();
    const int n = RcvCount(s, m_nSelPort);
    if (s < 0 || !g_pSenderLogic->IsSenderOnline(s) || n < 1) {
        m_combos[2]->setEnabled(false);
        return;
    }
    QVector<int> ports(n, 0), cards(n, 0);
    // The first elements carry the wanted port, and -1 for the card, into the call below.
    ports[0] = m_nSelPort;
    cards[0] = -1;
    // g_pReceiverLogic needs no test here: without it RcvCount gives 0 and the method has already
    // returned.
    if (!g_pReceiverLogic->GetRcvInfoArray(s, ports.data(), cards.data(), n)) {
        m_nSelCard = -1;
        return;
    }
    // Kept as a member because the menu's handler is connected once and looks the chosen position
    // up here later; it has to match the entries built below.
    m_cardArray = cards;
    if (!m_pCardMenu) {
        m_pCardMenu = new QMenu(this);
        connect(m_pCardMenu, &QMenu::triggered, this, [this](QAction* a) {
            const int i = a->data().toInt();
            // The -1 of the "all cards" entry fails the range test and so becomes a choice of -1.
            m_nSelCard = i >= 0 && i < m_cardArray.size() ? m_cardArray[i] : -1;
        });
    }
    m_pCardMenu->clear();
    m_pCardMenu->addAction(tr("全部卡"))->setData(-1);
    for (int i = 0; i < n; ++i) m_pCardMenu->addAction(tr("第%1张接收卡").arg(i + 1))->setData(i);
    m_combos[2]->SetMenu(m_pCardMenu, true, false, false);
    m_combos[2]->setEnabled(m_nSelPort >= 0);
    if (m_nSelCard >= 0 && m_nSelCard < n)
        m_combos[2]->setText(m_pCardMenu->actions().value(m_nSelCard + 1)->text());
}
