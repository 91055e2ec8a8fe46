#include "Fenx.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTranslator>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "ISenderLogic.h"
#include "ManagerLedSetting.h"
#include "Dialogkit.h"
#include "ProjectManagement.h"
#include "ProjectUndoRedo.h"
#include "QMenuArea.h"
#include "QStatusArea.h"
#include "RuntimeData.h"
#include "ShellGlobal.h"

namespace fenx {
CProjectData* g_pProjectData = nullptr;
CProjectManagement* g_pProjectManagement = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;
}  // namespace fenx

using namespace fenx;

CFenx::CFenx(QWidget* parent) : QWidget(parent) {
    setObjectName("Fenx");
    qApp->setStyleSheet(LoadStyleSheets());
    m_pHost = new CManagerLedSetting(this);
    InitGlobalData();
    m_pHost->CreateChild(CHILD_TITLE_MENU | CHILD_STATUS_AREA | CHILD_START_PAGE);
    InitLayout();
    m_pHost->SwitchInterfaceType(enProjectSelectDlg);
}

CFenx::~CFenx() {
    ReleaseGlobalData();
}

QString CFenx::LoadStyleSheets() {
    QString all;
    const QStringList names = QDir(":/").entryList({"*.qss"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(":/" + name);
        if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll()) + "\n";
    }
    return all;
}

// Our texts and Qt's own (file choosers, standard buttons) for the
// language, both from "Language/" beside the program. Chinese is the source
// language of our texts; every other language reads the English file until
// it has its own.
bool CFenx::InstallTranslator(int language) {
    static QTranslator* s_pTranslator = nullptr;
    static QTranslator* s_pQtTranslator = nullptr;
    for (QTranslator** t : {&s_pTranslator, &s_pQtTranslator}) {
        if (!*t) continue;
        QCoreApplication::removeTranslator(*t);
        delete *t;
        *t = nullptr;
    }
    const QString dir = QCoreApplication::applicationDirPath() + "/Language";
    const bool chinese = language == enLanguageChinese || language == enLanguageChineseBig5;
    auto* qt = new QTranslator;
    if (qt->load(chinese ? "qtbase_zh_CN" : "qtbase_en", dir)) {
        QCoreApplication::installTranslator(qt);
        s_pQtTranslator = qt;
    } else {
        delete qt;
    }
    if (chinese) return true;
    auto* translator = new QTranslator;
    if (!translator->load("Fenx_en", dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    s_pTranslator = translator;
    return true;
}

// The data library, the logic library and the shared dialogs in this
// order; then the getters, the detect strategy and the language.
void CFenx::InitGlobalData() {
    QuarvelindData_Init();
    Devlogic_Init();
    DialogkitInit(m_pHost);
    g_pProjectData = GetProjectData();
    g_pProjectManagement = GetProjectManagement();
    g_pConstantData = GetConstantData();
    g_pConfigData = GetConfigData();
    g_pRuntimeData = GetRuntimeData();
    g_pMonitorData = GetMonitorData();
    g_pSenderLogic = GetHwSenderLogic();
    g_pReceiverLogic = GetHwReceiverLogic();
    g_pFeedstageLogic = GetHwFeedstageLogic();
    g_pCaliBlendlineLogic = GetHwCaliBlendlineLogic();
    g_pAdvancedBlendlineLogic = GetHwAdvancedBlendlineLogic();
    g_pColorBrightLogic = GetHwColorBrightLogic();
    g_pMonitorLogic = GetHwMonitorLogic();
    if (g_pRuntimeData)
        g_pRuntimeData->SetProjectReleased([host = m_pHost] { host->ApplyHeldChanges(); });
    if (g_pSenderLogic && g_pConfigData) {
        const EnHwDetectStrategy strategy = g_pConfigData->GetDetectStrategy();
        g_pSenderLogic->SetCurDetectStrategy(strategy);
        if (strategy == enDsSpecifyIPAddr) {
            unsigned words[kMaxSpecifiedIPWords] = {};
            const int count = g_pConfigData->GetSpecifiedIPDWORD(words);
            g_pSenderLogic->SetSpecifyIPtoDetect(words, count);
        }
    }
    const int language = g_pConfigData ? int(g_pConfigData->GetLanguageType()) : 2052;
    SetLanguageType(language);
    InstallTranslator(language);
}

void CFenx::InitLayout() {
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pPageArea = new QWidget(this);
    m_pPageArea->setObjectName("PageArea");
    m_pPageArea->installEventFilter(this);
    layout->addWidget(m_pHost->GetMenuArea());
    layout->addWidget(m_pPageArea, 1);
    layout->addWidget(m_pHost->GetStatusArea());
    // Pages made before the page area existed move into it.
    for (int p = 0; p < enInterfaceCount; ++p)
        if (auto* page = dynamic_cast<QWidget*>(m_pHost->GetPage(EInterfaceDlg(p))))
            page->setParent(m_pPageArea);
}

bool CFenx::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pPageArea && event->type() == QEvent::Resize) m_pHost->MovePages();
    return QWidget::eventFilter(watched, event);
}

void CFenx::closeEvent(QCloseEvent* event) {
    // Changes not yet sent to the cards are asked about before the projects.
    if (m_pHost && !m_pHost->AskUnsentChanges()) {
        event->ignore();
        return;
    }
    const bool changed = m_pHost && m_pHost->IsProjectModified();
    if (g_pProjectManagement && g_pProjectManagement->GetProjectCount() > 1 && changed) {
        const StandardButton answer = CCustomMessageBox::question(
            this, tr("有工程已修改，是否全部保存？"), CMB_YesNoCancel, CMB_Cancel);
        if (answer == CMB_Cancel) {
            event->ignore();
            return;
        }
        if (answer == CMB_Yes) {
            // The folder first: a progress made before it shows after its
            // minimum duration over the chooser and blocks it.
            const QString folder = CProjectManagement::PickSaveFolder();
            if (folder.isEmpty()) {
                event->ignore();
                return;
            }
            QProgressDialog progress(tr("正在保存工程..."), QString(), 0, 100, this);
            progress.setWindowModality(Qt::ApplicationModal);
            if (!g_pProjectManagement->SaveMutiProject(&progress, folder)) {
                // A project that could not be saved keeps the program open:
                // closing would lose its changes.
                QStringList lines;
                for (const CProjectManagement::SSaveFailure& f :
                     g_pProjectManagement->GetSaveFailures())
                    lines << tr("工程“%1”未保存：%2").arg(f.name, f.reason);
                if (!lines.isEmpty())
                    CCustomMessageBox::information(
                        this, tr("有工程未能保存，程序没有关闭。\n%1").arg(lines.join("\n")),
                        CMB_Ok, CMB_Ok, 0x7FFFFFFF);  // stays until read
                event->ignore();
                return;
            }
        }
        event->accept();
        return;
    }
    if (!m_pHost->ProjectClose(true)) {
        event->ignore();
        return;
    }
    event->accept();
}

void CFenx::ReleaseGlobalData() {
    if (m_bReleased) return;
    m_bReleased = true;
    // The detection thread uses the logic library: it goes first.
    if (m_pHost) m_pHost->StopAutoDetect();
    if (g_pRuntimeData) g_pRuntimeData->SetProjectReleased(nullptr);
    Devlogic_Release();
    // The pages go while the data they show lives: closing a page lays out
    // its views, which read the runtime data.
    delete m_pHost;
    m_pHost = nullptr;
    QuarvelindData_Release();
    g_pProjectData = nullptr;
    g_pProjectManagement = nullptr;
    g_pConstantData = nullptr;
    g_pConfigData = nullptr;
    g_pRuntimeData = nullptr;
    g_pMonitorData = nullptr;
    g_pSenderLogic = nullptr;
    g_pReceiverLogic = nullptr;
    g_pFeedstageLogic = nullptr;
    g_pCaliBlendlineLogic = nullptr;
    g_pAdvancedBlendlineLogic = nullptr;
    g_pColorBrightLogic = nullptr;
    g_pMonitorLogic = nullptr;
}
