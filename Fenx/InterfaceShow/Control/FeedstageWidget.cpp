/*
 * Lets the user choose the video source of the selected senders and open the EDID dialog for the
 * first one online. The button ids 0, 1 and 2 are the values sent as video output, and
 * RefreshWindow reads the same numbers back from the project data to check the right button.
 * Selection and permissions come from the shared module data on each call, so the panel keeps no
 * copy of them. The EDID dialog runs through a replaceable function.
 */
#include "FeedstageWidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "EdidSetDlg.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

// Input codes handed to the EDID dialog, a different numbering from the button ids.
constexpr int kHdmi = 16;
constexpr int kDvi = 1;

const char kButtonStyle[] =
    "QPushButton{color:white; border-radius:4px; border:1px solid rgb(30,30,30); "
    "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(126,126,126,255), "
    "stop:0.1 rgba(65,65,65,255), stop:0.9 rgba(50,50,50,255), stop:1 rgba(40,40,40,255));}"
    "QPushButton:hover{background:qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgb(126,126,126), stop:0.5 rgb(100,100,100), stop:1 rgb(67,67,67));}"
    "QPushButton:pressed{color:white; background:qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgb(166,166,166), stop:1 rgb(67,67,67));}"
    "QPushButton::menu-indicator{subcontrol-position:right center; right:5px; bottom:5px;}"
    "QPushButton:disabled{color:rgb(150,150,150); background:rgb(100,100,100); "
    "border-radius:12px; border:2px solid rgb(120,120,120);}";

int RunEdidDialog(QWidget* parent, int inputCode, bool& success) {
    CEdidSetDlg dialog(parent, inputCode, false);
    const int result = dialog.exec();
    // Asked while the dialog still exists; it is destroyed on return, so the answer leaves through
    // the reference.
    success = dialog.IsSetSuccessed();
    return result;
}

// The static starts with the default runner, so the EDID button works without SetEdidRunner having
// been called.
CFeedstageWidget::EdidRunner& Runner() {
    static CFeedstageWidget::EdidRunner runner = RunEdidDialog;
    return runner;
}
}  // namespace

void CFeedstageWidget::SetEdidRunner(EdidRunner runner) {
    // An empty function restores the default, so the stored runner can be called without a test.
    Runner() = runner ? std::move(runner) : EdidRunner(RunEdidDialog);
}

CFeedstageWidget::CFeedstageWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/other.svg", tr("视频源"), parent, false),
      m_buttonStyle(kButtonStyle) {
    // The layout and the connections use the widgets made by InitControl, so it must run first.
    InitControl();
    SetControlRect();
    SetConnection();
}

void CFeedstageWidget::InitControl() {
    QWidget* content = GetContent();
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pAuto = new QRadioButton(tr("自动"), content);
    m_pHdmi = new QRadioButton("HDMI", content);
    m_pDvi = new QRadioButton("DVI", content);
    // These ids are the values sent by OnRadioBtnChecked; renumbering them would change what the
    // senders receive.
    m_pGroup->addButton(m_pAuto, 0);
    m_pGroup->addButton(m_pHdmi, 1);
    m_pGroup->addButton(m_pDvi, 2);
    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    for (QRadioButton* b : {m_pAuto, m_pHdmi, m_pDvi}) {
        b->setFixedHeight(24);
        b->setStyleSheet(radio);
    }
    m_pEdid = new QPushButton(tr("EDID设置..."), content);
    m_pEdid->setFixedHeight(24);
    m_pEdid->setStyleSheet(GetFontStyleSheet(m_buttonStyle, "QPushButton", 12));
}

void CFeedstageWidget::SetControlRect() {
    auto* column = new QVBoxLayout(GetContent());
    column->setContentsMargins(0, 30, 0, 0);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(20);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_pAuto, 0, 0);
    grid->addWidget(m_pHdmi, 1, 0);
    grid->addWidget(m_pDvi, 2, 0);
    grid->addWidget(m_pEdid, 0, 1);
    column->addLayout(grid);
    column->addStretch();
}

void CFeedstageWidget::SetConnection() {
    // idClicked is emitted for user clicks and not for setChecked, so RefreshWindow can check a
    // button without sending anything.
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CFeedstageWidget::OnRadioBtnChecked);
    connect(m_pEdid, &QPushButton::clicked, this, &CFeedstageWidget::OnEDIDBtnClicked);
}

QRadioButton* CFeedstageWidget::GetSourceButton(int id) const {
    return qobject_cast<QRadioButton*>(m_pGroup->button(id));
}

void CFeedstageWidget::OnRadioBtnChecked(int nID) {
    if (!g_pSenderLogic) return;
    QList<int> list;
    Data()->GetSelSenderArray(list);
    int indexes[255];
    // The array holds 255 indexes; further selected senders are left out so that it is not
    // overrun.
    const int count = qMin(list.size(), 255);
    for (int i = 0; i < count; ++i) indexes[i] = list[i];
    // With the node for all processors selected, a null list and a count of -1 replace the single
    // indexes.
    if (g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType == EnAllProcessorNode)
        g_pSenderLogic->SetVideoOutput(nullptr, -1, nID, true);
    else
        g_pSenderLogic->SetVideoOutput(indexes, count, nID, true);
}

void CFeedstageWidget::OnEDIDBtnClicked() {
    const int first = Data()->GetSelFirstOnScIndex();
    if (first < 0) {
        CCustomMessageBox::information(this, tr("当前选择的主控不在线。"), CMB_Ok, CMB_Ok,
                                       2147483647);
        return;
    }
    int code = -1;
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetSenderVideoSignalSize(first, code);
    // The detected code is replaced by the chosen source only when there was one: with HDMI
    // checked a detected 1 becomes 16, automatic keeps the 1, and -1 stays -1.
    if (code != -1) {
        if (m_pHdmi->isChecked())
            code = kHdmi;
        else if (m_pDvi->isChecked())
            code = kDvi;
    }
    bool success = false;
    // 1 is QDialog::Accepted; a cancelled dialog refreshes nothing.
    if (Runner()(this, code, success) != 1) return;
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x5800, false, true, false);
    if (!success && g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, true, this);
}

void CFeedstageWidget::RefreshWindow() {
    const bool editable = Data()->IsEditable();
    // Runs over nested children too, and must come before the offline case below, which switches
    // the radio buttons off again.
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(editable);
    setVisible(Data()->IsShowFeedstageWidget());
    m_pEdid->setVisible(Data()->IsShowEdidSetButton());
    const int first = Data()->GetSelFirstOnScIndex();
    if (first < 0) {
        for (QRadioButton* b : {m_pAuto, m_pHdmi, m_pDvi}) b->setEnabled(false);
        return;
    }
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(first) : nullptr;
    // A missing sender counts as 0 and, like every value other than 1 and 2, shows automatic.
    const int video = s ? s->GetVideoSetInfo() : 0;
    if (video == 2)
        m_pDvi->setChecked(true);
    else if (video == 1)
        m_pHdmi->setChecked(true);
    else
        m_pAuto->setChecked(true);
}
