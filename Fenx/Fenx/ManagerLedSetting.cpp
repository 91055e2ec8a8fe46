#include "ManagerLedSetting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <vector>

#include "DemoProjectConfigDlg.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DemoProjectConfigDlg.h"
#include "DemoSenderData.h"
#include "Fenx.h"
#include "Huecraft.h"
#include "IMonitorLogic.h"
#include "Layout.h"
#include "Calibration.h"
#include "Monitoring.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "ProjectManagement.h"
#include "ProjectUndoRedo.h"
#include "QMenuArea.h"
#include "QStatusArea.h"
#include "RuntimeData.h"
#include "SenderLogicDefine.h"
#include "ShellGlobal.h"
#include "StartPage.h"
#include "Statusboard.h"
#include "Blendline.h"
#include "Feedstage.h"
#include "Control.h"

using namespace fenx;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
// Model of the demo device set a new demo project imitates.
constexpr int kDefaultDemoSenderType = 21;

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}
}  // namespace

CManagerLedSetting::CManagerLedSetting(CFenx* mainWindow) : m_pMainWindow(mainWindow) {
    m_entries[enProjectSelectDlg] = &StartPage_Init;
    m_entries[enLayoutDesignDlg] = &Layout_Init;
    m_entries[enDeviceInfoDlg] = &Statusboard_Init;
    m_entries[enColorBrightDlg] = &Huecraft_Init;
    m_entries[enCalibrationDlg] = &Calibration_Init;
    m_entries[enMonitorDlg] = &Monitoring_Init;
    m_entries[enBlendlineDlg] = &Blendline_Init;
    m_entries[enFeedstageDlg] = &Feedstage_Init;
    m_entries[enSenderControlDlg] = &Control_Init;
}

CManagerLedSetting::~CManagerLedSetting() {
    // Page modules in this order, then the status and title areas.
    static const EInterfaceDlg kOrder[] = {
        enMonitorDlg,     enColorBrightDlg,  enBlendlineDlg,
        enCalibrationDlg, enLayoutDesignDlg, enSenderControlDlg,
        enFeedstageDlg,   enDeviceInfoDlg,   enProjectSelectDlg,
    };
    for (EInterfaceDlg page : kOrder) {
        delete dynamic_cast<QWidget*>(m_pages[page]);
        m_pages[page] = nullptr;
    }
    delete m_pStatusArea;
    m_pStatusArea = nullptr;
    delete m_pMenuArea;
    m_pMenuArea = nullptr;
}

void CManagerLedSetting::SetPageEntry(EInterfaceDlg page, PageEntry entry) {
    if (page >= 0 && page < enInterfaceCount) m_entries[page] = std::move(entry);
}

void CManagerLedSetting::CreateChild(uint32_t childBits) {
    if ((childBits & CHILD_TITLE_MENU) && !m_pMenuArea) {
        m_pMenuArea = new QMenuArea(this, m_pMainWindow);
        if (g_pMonitorLogic) g_pMonitorLogic->BindRefresh(m_pMenuArea);
    }
    if ((childBits & CHILD_STATUS_AREA) && !m_pStatusArea)
        m_pStatusArea = new QStatusArea(m_pMainWindow);
    if (childBits & CHILD_START_PAGE) CreatePage(enProjectSelectDlg);
}

bool CManagerLedSetting::IsPageAvailable(EInterfaceDlg page) const {
    return page >= 0 && page < enInterfaceCount && (m_pages[page] || m_entries[page]);
}

IFenxLabel* CManagerLedSetting::GetPage(EInterfaceDlg page) const {
    return page >= 0 && page < enInterfaceCount ? m_pages[page] : nullptr;
}

bool CManagerLedSetting::CreatePage(EInterfaceDlg page) {
    if (page < 0 || page >= enInterfaceCount) return false;
    if (m_pages[page]) return true;
    if (!m_entries[page]) return false;
    IFenxLabel* face = nullptr;
    if (!m_entries[page](this, &face) || !face) return false;
    m_pages[page] = face;
    face->InterShowWindow(false);
    return true;
}

void CManagerLedSetting::ShowCurrentInterface() {
    IFenxLabel* page = GetPage(m_curPage);
    if (!page) return;
    MovePages();
    page->InterShowWindow(true);
}

void CManagerLedSetting::MovePages() {
    IFenxLabel* page = GetPage(m_curPage);
    QWidget* area = GetParentWnd();
    if (!page || !area) return;
    QRect rect = area->rect();
    page->MoveWindow(rect);
}

bool CManagerLedSetting::DoSwitchInterface() {
    const int start = m_curPage >= 0 && m_curPage < enInterfaceCount ? m_curPage : -1;
    for (int i = start + 1; i < enInterfaceCount; ++i) {
        const auto page = static_cast<EInterfaceDlg>(i);
        if (IsPageAvailable(page)) return SwitchInterfaceType(page);
    }
    return SwitchInterfaceType(enDeviceInfoDlg);
}

bool CManagerLedSetting::SwitchInterfaceType(EInterfaceDlg page) {
    if (!CreatePage(page)) return false;
    if (page == m_curPage) {
        ShowCurrentInterface();
        return true;
    }
    if (IFenxLabel* old = GetPage(m_curPage)) old->InterShowWindow(false);
    m_curPage = page;
    if (g_pRuntimeData) g_pRuntimeData->SetCurInterfaceDlg(page);
    ShowCurrentInterface();
    // A page is refreshed in full whenever it comes into view.
    RefreshWindow(REFRESH_ALL, false, false, false);
    return true;
}

// Bits asked for while a refresh runs are handled by the same run, in a
// further round; relayed requests are dropped then.
bool CManagerLedSetting::RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed,
                                       bool layoutRefresh) {
    if (relayed && m_bRefreshing) return false;
    m_pendingMask |= mask;
    if (m_bRefreshing) return true;
    m_bRefreshing = true;
    while (m_pendingMask) {
        const uint32_t bits = m_pendingMask;
        m_pendingMask = 0;
        if ((bits & REFRESH_TITLE_BAR) && m_pMenuArea) m_pMenuArea->RefreshWindow();
        if ((bits & REFRESH_STATUS_BAR) && m_pStatusArea) m_pStatusArea->RefreshWindow();
        if (IFenxLabel* page = GetPage(m_curPage))
            page->RefreshWindow(bits, sidePanelPartial, layoutRefresh);
    }
    m_bRefreshing = false;
    return true;
}

QWidget* CManagerLedSetting::GetParentWnd() {
    return m_pMainWindow ? m_pMainWindow->GetPageArea() : nullptr;
}

bool CManagerLedSetting::OnSetCursor(bool busy) {
    if (busy) {
        ++m_nBusy;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_nBusy > 0) {
        --m_nBusy;
        QApplication::restoreOverrideCursor();
    }
    return true;
}

bool CManagerLedSetting::IsProjectModified() const {
    CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    return (undo && undo->IsModidfied()) ||
           (g_pProjectManagement && g_pProjectManagement->GetNeedSave());
}

void CManagerLedSetting::MarkProjectSaved() {
    if (CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr)
        undo->SetAsSaveStep();
    if (g_pProjectManagement) g_pProjectManagement->SetNeedSave(false);
}

// Every sender starts a fresh undo history; the pages show the new project.
void CManagerLedSetting::AfterProjectChange() {
    if (g_pProjectData && g_pProjectData->GetSenderCount() > 0 &&
        g_pProjectData->GetCurSenderIndex() < 0)
        g_pProjectData->SetCurrentSender(0);
    if (CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr)
        undo->Init();
    RefreshWindow(REFRESH_ALL, false, false, false);
}

int CManagerLedSetting::DetectDevices(QWidget* parent) {
    if (!g_pSenderLogic || !g_pProjectData) return 0;
    OnSetCursor(true);
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(tr("正在检测主控..."));
    bar.SetValue(1);
    unsigned int duplicates[256] = {};
    int duplicateCount = 0;
    g_pSenderLogic->DeviceSetDiscovery(&bar, duplicates, duplicateCount);
    const int sets = g_pSenderLogic->GetDeviceSetInfos(nullptr);
    if (sets > 0) {
        std::vector<SHwDeviceSetInfo> infos(size_t(sets) + 1);
        const int got = g_pSenderLogic->GetDeviceSetInfos(infos.data());
        if (got > 0 && g_pSenderLogic->SetCurDeviceSet(infos[0].id) == 0) {
            g_pProjectData->SetDemoModeEnable(false);
            g_pSenderLogic->DetectAllSender(&bar, true);
            g_pSenderLogic->UpdateSetSenderInfo(true);
            g_pSenderLogic->UpDateDataSenderToProject();
        }
    }
    bar.End();
    OnSetCursor(false);
    if (duplicateCount > 0) Inform(parent, tr("有主控的IP地址重复，请修改后重新检测。"));
    return sets;
}

// The program opens on the device-information page, where the user sees
// what was found (or the demo sender).
void CManagerLedSetting::OpenStartProject() {
    if (!g_pProjectData) return;
    if (DetectDevices(nullptr) > 0) {
        g_pProjectData->SetCurProjectName(tr("新建工程"));
        AfterProjectChange();
        MarkProjectSaved();
    } else if (ProjectClose(true)) {
        StartDemoProject(kDefaultDemoSenderType);
    }
    SwitchInterfaceType(enDeviceInfoDlg);
}

bool CManagerLedSetting::ProjectNew() {
    if (!g_pProjectData || !ProjectClose(true)) return false;
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const int demoType = g_pProjectData->GetDemoSenderType();
    g_pProjectData->SetToDefault();
    g_pProjectData->SetDemoModeEnable(demo);
    g_pProjectData->SetDemoSenderType(demoType);
    g_pProjectData->SetCurProjectName(tr("新建工程"));
    m_projectPath.clear();
    if (!demo && g_pSenderLogic && g_pSenderLogic->GetDeviceSetInfos(nullptr) > 0) {
        g_pSenderLogic->UpdateSetSenderInfo(true);
        g_pSenderLogic->UpDateDataSenderToProject();
    }
    AfterProjectChange();
    MarkProjectSaved();
    return true;
}

// The user's command: the demo project dialog picks the model first.
bool CManagerLedSetting::DemoProjectNew() {
    if (!g_pProjectData || !ProjectClose(true)) return false;
    CDemoProjectConfigDlg dialog(GetParentWnd());
    if (dialog.exec() != 1) return false;
    return StartDemoProject(g_pProjectData->GetDemoSenderType());
}

// A new project on the built-in demo device set: one sender of the demo model.
bool CManagerLedSetting::StartDemoProject(int demoType) {
    if (!g_pProjectData) return false;
    g_pProjectData->SetToDefault();
    g_pProjectData->SetID(QUuid::createUuid());
    g_pProjectData->SetDemoModeEnable(true);
    g_pProjectData->SetDemoSenderType(demoType);
    g_pProjectData->SetCurProjectName(tr("演示工程"));
    g_pProjectData->SetDeviceSetName(tr("演示设备"));
    m_projectPath.clear();
    if (g_pSenderLogic) g_pSenderLogic->InitDemoData();
    if (g_pProjectData->NewSender()) {
        CSender* sender = g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1);
        const uint32_t type = uint32_t(g_pProjectData->GetDemoSenderType());
        CDemoSenderData demo;
        sender->SetDeviceClass(demo.GetSenderClass());
        sender->SetProcessorType(int(type));
        if (g_pSenderLogic) {
            sender->SetSenderName(g_pSenderLogic->GetSenderTypeNameEx(type, false));
            // The demo model's ports, not the 160 slots a new sender starts with.
            sender->SetPortCount(
                g_pSenderLogic->GetPortCount(g_pProjectData->GetSenderCount() - 1));
        }
    }
    AfterProjectChange();
    MarkProjectSaved();
    return true;
}

bool CManagerLedSetting::ProjectOpen(const QString& path, bool fromCard, bool fromSender,
                                     int senderIndex) {
    if (fromCard || fromSender) return ProjectLoadFromCard(senderIndex);
    if (!g_pProjectData) return false;
    QString file = path;
    if (file.isEmpty()) {
        file = QFileDialog::getOpenFileName(GetParentWnd(), tr("打开工程"),
                                            CConstantData::GetDataDir(), tr("工程文件(*.prj)"));
        if (file.isEmpty()) return false;
    }
    if (!ProjectClose(true)) return false;
    QString minimumVersion;
    CCustomProgressbar bar(GetParentWnd(), false);
    bar.setLabelText(tr("正在打开工程..."));
    const bool ok = g_pProjectData->LoadProjectFromFile(QFile::encodeName(file).constData(),
                                                        minimumVersion, &bar);
    bar.End();
    if (!ok) {
        Inform(GetParentWnd(), minimumVersion.isEmpty()
                                   ? tr("打开工程失败。")
                                   : tr("该工程需要%1或更高版本的软件打开。").arg(minimumVersion));
        return false;
    }
    m_projectPath = file;
    g_pProjectData->SetCurProjectName(QFileInfo(file).completeBaseName());
    if (g_pProjectData->GetDemoModeEnable() && g_pSenderLogic) g_pSenderLogic->InitDemoData();
    AfterProjectChange();
    MarkProjectSaved();
    return true;
}

bool CManagerLedSetting::ProjectSave(const QString& path) {
    if (!g_pProjectData) return false;
    const QString file = path.isEmpty() ? m_projectPath : path;
    if (file.isEmpty()) return ProjectSaveAs();
    CCustomProgressbar bar(GetParentWnd(), false);
    bar.setLabelText(tr("正在保存工程..."));
    const bool ok = g_pProjectData->SaveProjectToFile(file, &bar);
    bar.End();
    if (!ok) {
        Inform(GetParentWnd(), tr("保存工程失败。"));
        return false;
    }
    m_projectPath = file;
    g_pProjectData->SetCurProjectName(QFileInfo(file).completeBaseName());
    MarkProjectSaved();
    RefreshWindow(REFRESH_TITLE_BAR | REFRESH_STATUS_BAR, false, false, false);
    return true;
}

bool CManagerLedSetting::ProjectSaveAs() {
    const QString start = m_projectPath.isEmpty() ? CConstantData::GetDataDir() : m_projectPath;
    QString file = QFileDialog::getSaveFileName(GetParentWnd(), tr("工程另存为"), start,
                                                tr("工程文件(*.prj)"));
    if (file.isEmpty()) return false;
    if (!file.endsWith(".prj", Qt::CaseInsensitive)) file += ".prj";
    return ProjectSave(file);
}

bool CManagerLedSetting::ProjectClose(bool save) {
    if (!save || !IsProjectModified()) return true;
    const StandardButton answer = CCustomMessageBox::question(
        GetParentWnd(), tr("工程已修改，是否保存？"), CMB_YesNoCancel, CMB_Cancel);
    if (answer == CMB_Yes) return ProjectSave(QString());
    return answer == CMB_No;
}

// Reading and writing the project stored in the senders, and the sender and
// processor parameter files, need logic-layer operations this build lacks.
bool CManagerLedSetting::ProjectLoadFromCard(int) {
    return false;
}

bool CManagerLedSetting::ProjectSaveToCard(bool*, QWidget*) {
    return false;
}

bool CManagerLedSetting::ImportProcessorParam(const QUuid&, int) {
    return false;
}

bool CManagerLedSetting::ExportProcessorParam(const QUuid&, int) {
    return false;
}

// The colour-adjustment module answers these; without it nothing is done.
bool CManagerLedSetting::DoImportLXY(QMenu* menu, CLxy* lxy) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    return page && page->DoImportLXY(menu, lxy);
}

bool CManagerLedSetting::DoImportColorSpace(QMenu* menu, CColorSpace* space) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    return page && page->DoImportColorSpace(menu, space);
}

void CManagerLedSetting::DoImportCoef(QMenu* menu, float* values) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    if (page) page->DoImportCoef(menu, values);
}

bool CManagerLedSetting::DoExportLXY(QWidget* parent, CLxy* lxy, QString file, bool withoutWhite,
                                     bool preset) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    return page && page->DoExportLXY(parent, lxy, file, withoutWhite, preset);
}
