// The main window and its host in this process (offscreen): start-up order,
// page creation on first show, refresh routing, the project commands and
// the single-instance check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTimer>

#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DemoProjectConfigDlg.h"
#include "Fenx.h"
#include "FenxData.h"
#include "ConnectionViewDlg.h"
#include "CustomComboBox.h"
#include "CustomRectItem.h"
#include "ISenderLogic.h"
#include "ICaliBlendlineLogic.h"
#include "Blendline.h"
#include "BaseWidget.h"
#include "Control.h"
#include "ControlTreeView.h"
#include "MainView.h"
#include "BlendlineTreeDlg.h"
#include "Layout.h"
#include "PrintDlg.h"
#include "PrintView.h"
#include "QuillmereGlobal.h"
#include "ToolBarDlg.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "ShortCutkeyOPLayout.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomLoadpercent.h"
#include "CustomMessageBox.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "ManagerLedSetting.h"
#include "ProcessorTreeView.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "ProjectData.h"
#include "ProjectManagement.h"
#include "Tile.h"
#include "QMenuArea.h"
#include "QStatusArea.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "TilesViewArea.h"
#include "SingleInstance.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "StartPage.h"
#include "Statusboard.h"
#include "DeviceSimulator.h"
#include "NullSenderLogic.h"
#include "ShellGlobal.h"
#include "SettingDlg.h"
#include "PortCapacityDlg.h"
#include <QSpinBox>
#include "ScreenPreview.h"
#include <QSignalSpy>
#include "HotkeyDlg.h"
#include "HotkeyEdit.h"
#include "IPListSetDlg.h"
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QMenuBar>
#include "ConfigData.h"
#include "ConstantData.h"
#include "Monitor/MonitorData.h"
#include "AutoDetectThread.h"
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <map>
#include "ProjectTransfer.h"
#include "HwCommonDef.h"
#include "InterfaceTexts.h"
#include "TestEnv.h"
#include "Huecraft.h"
#include "HuecraftView.h"
#include "HuecraftViewDlg.h"
#include "SidePanelHuecraftDlg.h"
#include "Monitoring.h"
#include "MonitoringGlobal.h"
#include "IMonitorClock.h"
#include "IMonitorLogic.h"
#include "MonitorLogic.h"
#include "SafeTemporary.h"
#include "MonitorToolBarDlg.h"
#include "QueryLogDlg.h"
#include "CustomCalendar.h"
#include "CustomLabel.h"
#include <QDate>
#include "CustomSwitchButton.h"
#include <QProgressDialog>
#include <QTest>
#include <sched.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Texts are shown in the interface language the settings name.
QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// A page module that records what the host asks of it.
class CFakePage : public QWidget, public IFenxLabel {
public:
    explicit CFakePage(QWidget* parent) : QWidget(parent) {}
    void MoveWindow(QRect& rect) override { setGeometry(rect); }
    void RefreshWindow(uint32_t mask, bool, bool) override {
        masks.push_back(mask);
        if (onRefresh) onRefresh();
    }
    void InterShowWindow(bool show) override {
        setVisible(show);
        shown = show;
    }
    std::vector<uint32_t> masks;
    std::function<void()> onRefresh;
    bool shown = false;
};

// A cabinet at r on a port of the sender, owned by the port's tile set.
CTile* AddCabinet(CSender* s, int port, QRect r) {
    auto* t = new CTile;
    t->SetSenderId(s->GetId());
    t->SetPortIndex(port);
    t->SetX(r.x());
    t->SetY(r.y());
    t->SetWidth(r.width());
    t->SetHeight(r.height());
    s->GetPort(port)->m_portProject.GetTileSet()->AddTile(t);
    return t;
}

struct SHook {
    explicit SHook(StandardButton answer) {
        CCustomMessageBox::SetShowHook([this, answer](CCustomMessageBox* box) {
            texts << box->Text();
            box->Answer(answer);
        });
    }
    ~SHook() { CCustomMessageBox::SetShowHook(nullptr); }
    QStringList texts;
};

// Runs the host's new-demo-project command, answering its model dialog
// with the model at a menu position (-1 cancels).
bool NewDemoProject(CManagerLedSetting* host, int model) {
    auto* poll = new QTimer;
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, [poll, model, &tries] {
        auto* dlg = qobject_cast<CDemoProjectConfigDlg*>(QApplication::activeModalWidget());
        if (!dlg && ++tries < 500) return;
        poll->stop();
        poll->deleteLater();
        if (!dlg) return;
        if (model < 0) {
            dlg->ControlClicked(2, 0);
            return;
        }
        dlg->ControlClicked(0, model);
        dlg->ControlClicked(1, 0);
    });
    poll->start(10);
    return host->DemoProjectNew();
}

struct SLogicSwap {
    explicit SLogicSwap(ISenderLogic* logic) : saved(fenx::g_pSenderLogic) {
        fenx::g_pSenderLogic = logic;
    }
    ~SLogicSwap() { fenx::g_pSenderLogic = saved; }
    ISenderLogic* saved;
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<CFenx>();
        m_host = m_window->GetHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(NewDemoProject(m_host, 0));
    }
    CProcessorTreeWidget* Tree() const {
        auto* page = dynamic_cast<CStartPage*>(m_host->GetPage(enProjectSelectDlg));
        return page ? page->GetTreeView()->GetTreeWidget() : nullptr;
    }
    // Registers a fake module for a page and counts the entry calls.
    void AddFakePage(EInterfaceDlg page) {
        m_host->SetPageEntry(page, [this, page](IQuarvelindLabel* host, IFenxLabel** out) {
            ++m_entryCalls[page];
            if (!m_fakes[page]) m_fakes[page] = new CFakePage(host->GetParentWnd());
            *out = m_fakes[page];
            return true;
        });
    }
    // Writes the feature switches into the program's settings file and
    // reads it again, as a start with that file would.
    void SwitchPages(const std::string& entries) {
        const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
        ASSERT_TRUE(fenxtest::WriteFile(ini.toStdString(), "[Config]\n" + entries));
        ASSERT_TRUE(GetConfigData()->Load_UI(ini));
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    }
    static constexpr const char* kAllPagesOn =
        "SupportCalibration=1\nShowCalibration=1\nSupportNormalBlendline=1\n"
        "ShowNormalBlendline=1\nSupportGamutAdjustment=1\nShowGamutAdjustment=1\n"
        "SupportMonitor=1\nShowMonitor=1\n";
    std::unique_ptr<CFenx> m_window;
    CManagerLedSetting* m_host = nullptr;
    CFakePage* m_fakes[enInterfaceCount] = {};
    int m_entryCalls[enInterfaceCount] = {};
};

TEST_F(MainWindow, StartsOnTheStartPageWithTheDemoSenderInTheTree) {
    EXPECT_EQ(m_host->GetCurrentPage(), enProjectSelectDlg);
    ASSERT_NE(GetProjectData(), nullptr);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    CProcessorTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    CProcessorTreeWidgetItem* root = tree->GetRootNode();
    ASSERT_EQ(root->childCount(), 1);
    auto* sender = static_cast<CProcessorTreeWidgetItem*>(root->child(0));
    // Demo model 21 is the "Gestrin" sender; it is the current, selected one.
    EXPECT_EQ(sender->text(0), QString("Gestrin"));
    EXPECT_EQ(sender->GetNodeType(), EnProcessorNode);
    EXPECT_TRUE(sender->isSelected());
    EXPECT_EQ(root->text(0), Tr("CProcessorTreeWidget", "所有主控(%1)").arg(1));
    EXPECT_TRUE(
        m_host->GetStatusArea()->GetText().contains(Tr("QStatusArea", "主控数量：%1").arg(1)));
    EXPECT_FALSE(m_host->IsProjectModified());
    // A page outside the page list cannot be shown.
    EXPECT_FALSE(m_host->SwitchInterfaceType(enInterfaceCount));
    EXPECT_EQ(m_host->GetCurrentPage(), enProjectSelectDlg);
}

// Without hardware the user picks another demo model and sees its sender.
TEST_F(MainWindow, DemoProjectDialogSwitchesTheDemoModel) {
    ASSERT_TRUE(NewDemoProject(m_host, 3));
    EXPECT_EQ(GetProjectData()->GetDemoSenderType(), 17);
    CProcessorTreeWidgetItem* root = Tree()->GetRootNode();
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), QString("Verrandel"));
    // Cancelled: the project stays as it is.
    EXPECT_FALSE(NewDemoProject(m_host, -1));
    EXPECT_EQ(GetProjectData()->GetDemoSenderType(), 17);
    EXPECT_EQ(Tree()->GetRootNode()->child(0)->text(0), QString("Verrandel"));
}

TEST_F(MainWindow, NewProjectShowsNoCurrentSender) {
    const QString named = Tr("QStatusArea", "当前主控：%1").arg("Gestrin");
    EXPECT_TRUE(m_host->GetStatusArea()->GetText().contains(named))
        << m_host->GetStatusArea()->GetText().toStdString();
    ASSERT_TRUE(m_host->ProjectNew());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    const QString text = m_host->GetStatusArea()->GetText();
    EXPECT_TRUE(text.contains(Tr("QStatusArea", "主控数量：%1").arg(0))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(Tr("QStatusArea", "当前主控：%1").arg("-"))) << text.toStdString();
}

// The layout page from the program in demo mode: the demo sender with its
// ports in the tree; a click on a port makes it the current port.
TEST_F(MainWindow, LayoutPageShowsTheDemoSenderWithItsPorts) {
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isHidden());
    CLayoutTreeWidget* tree = page->GetLayoutTreeDlg()->GetTreeWidget();
    CProcessorTreeWidgetItem* sender = tree->SenderItem(0);
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->text(0), QString("Gestrin"));
    CSender* s = GetProjectData()->GetSender(0);
    ASSERT_EQ(s->GetPortCount(), 6) << "demo model 21 drives six ports";
    ASSERT_EQ(sender->childCount(), 6);
    EXPECT_EQ(sender->child(5)->text(0), Tr("CLayoutTreeWidget", "输出口 %1").arg(6));

    m_window->resize(1600, 900);
    m_window->show();
    tree->expandItem(sender);
    CProcessorTreeWidgetItem* port = tree->PortItem(0, 3);
    ASSERT_NE(port, nullptr);
    tree->scrollToItem(port);
    const QRect r = tree->visualItemRect(port);
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_TRUE(port->isSelected());
    EXPECT_EQ(GetProjectData()->GetCurSenderIndex(), 0);
    EXPECT_EQ(GetProjectData()->GetCurPortIndex(), 3);
}

// The soft-edge page from the program in demo mode: the tree lists the demo
// sender, and a grab shows the tool bar's pane beside the tree.
TEST_F(MainWindow, BlendlinePageOpensInDemoMode) {
    SwitchPages(kAllPagesOn);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
    auto* page = dynamic_cast<CBlendline*>(m_host->GetPage(enBlendlineDlg));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isHidden());
    m_window->resize(1600, 900);
    m_window->show();
    QCoreApplication::processEvents();
    CProcessorTreeWidget* tree = page->GetTreeDlg()->GetTreeWidget();
    bool found = false;
    for (CProcessorTreeWidgetItem* item : tree->AllNodes())
        if (item->GetNodeType() == EnProcessorNode && item->GetNodeName() == "Gestrin")
            found = true;
    EXPECT_TRUE(found);
    const QImage grab = page->grab().toImage();
    QWidget* bar = page->GetContainer();
    ASSERT_GT(bar->width(), 100);
    const QPoint inBar = bar->mapTo(page, QPoint(bar->width() - 60, 18));
    EXPECT_EQ(grab.pixelColor(inBar), QColor(40, 40, 40));
    EXPECT_GT(page->GetTreeDlg()->width(), 0);
}

// The control page from the program in demo mode: the tree lists the demo
// sender as the selection, and the general panels stand as rounded
// (40, 40, 40) tiles in the main view.
TEST_F(MainWindow, ControlPageOpensInDemoMode) {
    ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
    auto* page = dynamic_cast<CControl*>(m_host->GetPage(enSenderControlDlg));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isHidden());
    m_window->resize(1600, 900);
    m_window->show();
    QCoreApplication::processEvents();
    CProcessorTreeWidget* tree = page->GetTreeView()->GetTreeWidget();
    bool found = false;
    for (CProcessorTreeWidgetItem* item : tree->AllNodes())
        if (item->GetNodeType() == EnProcessorNode && item->GetNodeName() == "Gestrin")
            found = item->isSelected();
    EXPECT_TRUE(found);
    CMainView* view = page->GetMainView();
    CBaseWidget* first = nullptr;
    for (int id = 0; id < 6 && !first; ++id)
        if (view->GetWidgetByID(id) && !view->GetWidgetByID(id)->isHidden())
            first = view->GetWidgetByID(id);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(350, 250));
    const QImage grab = page->grab().toImage();
    const QPoint middle = first->mapTo(page, QPoint(175, 150));
    EXPECT_EQ(grab.pixelColor(middle), QColor(40, 40, 40));
    const QPoint corner = first->mapTo(page, QPoint(1, 1));
    EXPECT_EQ(grab.pixelColor(corner), QColor(18, 18, 18));
}

// In demo mode a block of a library type dragged up and to the right onto
// the demo sender's port is numbered from the press, bottom row first; undo
// and redo take it away and bring it back.
TEST_F(MainWindow, ADemoBlockDraggedFromTheLibraryIsNumberedAndUndone) {
    CSender* s = GetProjectData()->GetSender(0);
    auto* product = new CProduct;
    SMD5 type;
    std::memset(type.Md5, 'd', 32);
    product->SetMd5(type);
    product->SetMenuID(77);
    const QString file = CProductDirectorySet::GetRootDir() + "DemoCabinet.rcvp";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("demo");
    }
    product->SetParamPath(file);
    product->SetPixelWidth(128);
    product->SetPixelHeight(128);
    GetRuntimeData()->GetProductDirectorySet()->GetProductDirectory()->AddProduct(product);

    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    m_window->resize(1600, 900);
    m_window->show();
    page->GetLayoutTreeDlg()->GetTreeWidget()->setCurrentItem(
        page->GetLayoutTreeDlg()->GetTreeWidget()->PortItem(0, 1));
    ASSERT_EQ(GetProjectData()->GetCurPortIndex(), 1);
    GetRuntimeData()->GetUndoRedoInfo()->SenderUndoRedoInit(s);

    layout::SetMenuRunner([](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == "DemoCabinet") return a;
        return nullptr;
    });
    CModuleOperation::m_pInstance->GetShortCutkeyOP()->ToolBarOperation(eTbo_AddCabinet, 5, 5, -1);
    layout::SetMenuRunner(nullptr);
    ASSERT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);

    CTilesViewArea* view = page->GetConnectionViewDlg()->GetViewArea();
    QWidget* vp = view->viewport();
    // At scale 1 a view pixel is a canvas pixel: the block lands exactly.
    QApplication::processEvents();
    page->GetConnectionViewDlg()->SetScale(1.0f);
    const QPoint press = view->mapFromScene(QPointF(600, 400));
    const QPoint to = view->mapFromScene(QPointF(800, 330));
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, press);
    QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);

    // Three columns and two rows; the first cabinet at the press, the
    // bottom row rightwards, then the top row back.
    const QList<QPoint> order = {{600, 400}, {728, 400}, {856, 400},
                                 {856, 272}, {728, 272}, {600, 272}};
    auto check = [&] {
        CTileSet* tiles = s->GetPort(1)->m_portProject.GetTileSet();
        ASSERT_EQ(tiles->GetCount(), 6);
        for (int k = 0; k < 6; ++k) {
            CTile* t = tiles->GetTileByConnection(k);
            ASSERT_NE(t, nullptr) << k;
            EXPECT_EQ(t->GetPosition(), order[k]) << k;
            EXPECT_EQ(t->GetType(), type);
        }
    };
    check();
    EXPECT_EQ(view->CabinetItems().size(), 6) << "the canvas shows the new block";
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);

    CShortCutkeyOPLayout* op = CModuleOperation::m_pInstance->GetShortCutkeyOP();
    op->ToolBarOperation(eTbo_Undo, -1, -1, -1);
    EXPECT_EQ(s->GetPort(1)->m_portProject.GetTileSet()->GetCount(), 0);
    op->ToolBarOperation(eTbo_Redo, -1, -1, -1);
    check();
}

// The page's main road in demo mode: read the connections back, number a
// port, save it and see "保存成功。", with nothing sent to any device.
TEST_F(MainWindow, DemoReadBackNumberAndSave) {
    CSender* s = GetProjectData()->GetSender(0);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    m_window->resize(1600, 900);
    m_window->show();
    page->GetLayoutTreeDlg()->GetTreeWidget()->setCurrentItem(
        page->GetLayoutTreeDlg()->GetTreeWidget()->PortItem(0, 1));
    ASSERT_EQ(GetProjectData()->GetCurPortIndex(), 1);
    SHook hook(CMB_Ok);
    CConnectionSidePanelDlg* panel = page->GetConnectionSidePanelDlg();
    panel->ActionSlots(0, 0);
    EXPECT_EQ(hook.texts, QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")});
    EXPECT_TRUE(panel->ReadBackButton()->isEnabled());
    hook.texts.clear();

    // The port as read back (four cabinets of its own when it held none),
    // its chain cleared and numbered again with the first pattern.
    CTileSet* tiles = s->GetPort(1)->m_portProject.GetTileSet();
    for (int i = 0; tiles->GetCount() == 0 && i < 4; ++i)
        AddCabinet(s, 1, QRect(i * 64, 0, 64, 64));
    tiles->ClearConnectIndex();
    tiles->SelectAll(enLayoutDesignDlg);
    ASSERT_FALSE(tiles->HasNumberedTiles());
    panel->ActionSlots(2, 0);
    CTileSet numbered;
    tiles->GetTileSetNumberedNormalization(numbered);
    EXPECT_EQ(numbered.GetCount(), tiles->GetCount());
    EXPECT_GT(numbered.GetCount(), 0);
    panel->ActionSlots(29, 0);
    EXPECT_EQ(hook.texts, QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});

    // The demo sender keeps its name through the read back and the save
    // (once both turned it into "Processor"): in the tree, the status bar
    // and the saved project.
    CLayoutTreeWidget* tree = page->GetLayoutTreeDlg()->GetTreeWidget();
    ASSERT_NE(tree->SenderItem(0), nullptr);
    EXPECT_EQ(tree->SenderItem(0)->text(0), QString("Gestrin"));
    const QString status = m_host->GetStatusArea()->GetText();
    EXPECT_TRUE(status.contains(Tr("QStatusArea", "当前主控：%1").arg("Gestrin")))
        << status.toStdString();
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/demo-saved.prj";
    ASSERT_TRUE(m_host->ProjectSave(path));
    ASSERT_TRUE(m_host->ProjectClose(false));
    ASSERT_TRUE(m_host->ProjectOpen(path, false, false, -1));
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetSenderName(), QString("Gestrin"));
}

// The layout page locked: "Read back connection" shows its disabled face
// (48, 48, 48), as the save button does, and reads nothing back. After a new
// project (no sender) the side panel no longer shows the closed project's
// port load and cabinets.
TEST_F(MainWindow, LayoutSidePanelFollowsTheLockAndANewProject) {
    CSender* s = GetProjectData()->GetSender(0);
    CTileSet* tiles = s->GetPort(0)->m_portProject.GetTileSet();
    for (int i = tiles->GetCount(); i < 4; ++i) AddCabinet(s, 0, QRect(i * 256, 0, 256, 256));
    tiles->SelectAll(enLayoutDesignDlg);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    m_window->resize(1600, 900);
    m_window->show();
    page->GetLayoutTreeDlg()->GetTreeWidget()->setCurrentItem(
        page->GetLayoutTreeDlg()->GetTreeWidget()->PortItem(0, 0));
    CConnectionSidePanelDlg* panel = page->GetConnectionSidePanelDlg();
    QToolButton* readBack = panel->ReadBackButton();
    struct SUnlock {
        ~SUnlock() { GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false); }
    } unlock;
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    auto face = [readBack] {
        const QImage grab = readBack->grab().toImage();
        return grab.pixelColor(4, grab.height() / 2);
    };
    EXPECT_FALSE(readBack->isEnabled());
    EXPECT_FALSE(readBack->defaultAction()->isEnabled());
    EXPECT_EQ(face(), QColor(48, 48, 48));
    {
        SHook hook(CMB_Ok);
        QTest::mouseClick(readBack, Qt::LeftButton, {}, QPoint(4, readBack->height() / 2));
        panel->ActionSlots(0, 0);
        EXPECT_TRUE(hook.texts.isEmpty()) << hook.texts.join('|').toStdString();
        EXPECT_FALSE(readBack->isEnabled()) << "a read back ran and enabled it again";
    }
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    EXPECT_TRUE(readBack->isEnabled());
    EXPECT_GT(panel->LoadView()->GetValue(0), 0) << "the four cabinets load the first port";

    {
        SHook discard(CMB_No);
        ASSERT_TRUE(m_host->ProjectNew());
    }
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    for (int i = 0; i < panel->LoadView()->GetPortCount(); ++i)
        EXPECT_EQ(panel->LoadView()->GetValue(i), 0) << i;
    EXPECT_EQ(panel->CountField()->text(), QString("0"));
    EXPECT_EQ(panel->WidthField()->text(), QString("0"));
    EXPECT_FALSE(readBack->isEnabled()) << "no sender to read back from";
}

// Cabinets on a demo sender's port show on the canvas, and the size warning
// follows the demo sender's load limits.
TEST_F(MainWindow, LayoutCanvasShowsTheDemoSendersCabinets) {
    CSender* s = GetProjectData()->GetSender(0);
    for (int i = 0; i < 3; ++i) AddCabinet(s, 1, QRect(i * 128, 0, 128, 128));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    page->GetLayoutTreeDlg()->GetTreeWidget()->setCurrentItem(
        page->GetLayoutTreeDlg()->GetTreeWidget()->PortItem(0, 1));
    CTilesViewArea* view = page->GetConnectionViewDlg()->GetViewArea();
    EXPECT_EQ(view->CabinetItems().size(), 3);
    EXPECT_FALSE(view->IsCanvasTooLarge());

    SSenderLoadParameter limits;
    GetHwSenderLogic()->GetSenderLoadParameter(0, limits);
    ASSERT_GT(limits.loadWidth, 0);
    ASSERT_LT(limits.loadWidth, 32768) << "a wider canvas can be set";
    s->SetCanvasSize(QSize(limits.loadWidth + 1, 64));
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    EXPECT_TRUE(view->IsCanvasTooLarge()) << "the demo sender's load width " << limits.loadWidth;
    s->SetCanvasSize(QSize(limits.loadWidth, 64));
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    EXPECT_FALSE(view->IsCanvasTooLarge());
}

// The language switch builds the pages again: the layout canvas comes back
// drawn at the zoom its tool bar's box shows.
TEST_F(MainWindow, LayoutCanvasKeepsItsZoomThroughALanguageSwitch) {
    CConfigData* config = GetConfigData();
    struct SRestore {
        CManagerLedSetting* host;
        ELanguageType language;
        ~SRestore() {
            if (GetConfigData()->GetLanguageType() == language) return;
            GetConfigData()->SetLanguage(language);
            host->ApplyLanguage(language);
        }
    } restore{m_host, config->GetLanguageType()};
    m_window->resize(1600, 900);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    // The page's first layouts fit the canvas; the engineer zooms after.
    QApplication::processEvents();
    page->GetConnectionViewDlg()->SetScale(0.34f);
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    QApplication::processEvents();
    const ELanguageType other =
        config->GetLanguageType() == enLanguageEnglish ? enLanguageChinese : enLanguageEnglish;
    config->SetLanguage(other);
    m_host->ApplyLanguage(other);
    QApplication::processEvents();
    page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_host->GetCurrentPage(), enLayoutDesignDlg);
    EXPECT_EQ(page->GetToolBarDlg()->ZoomBox()->text(), "34%");
    const QTransform t = page->GetConnectionViewDlg()->GetViewArea()->transform();
    EXPECT_NEAR(t.m11(), 0.34, 1e-6);
    EXPECT_NEAR(t.m22(), 0.34, 1e-6);
}

// Without devices the program opens the demo project on the device page,
// whose tree lists the demo sender as its current row.
TEST_F(MainWindow, StartProjectOpensOnTheDevicePageWithTheDemoSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The start-up discovery broadcasts: in turn with the other tests that do.
    fenxtest::CBroadcastLock turn;
    m_host->OpenStartProject();
    EXPECT_EQ(m_host->GetCurrentPage(), enDeviceInfoDlg);
    auto* page = dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible() || !m_window->isVisible());
    CSenderDataModel* model = page->Tree()->Model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), GetProjectData()->GetShowSenderName(0, true));
    EXPECT_EQ(page->Tree()->currentIndex(), model->index(0, 0));
    // Demo mode offers only the detection of all devices.
    EXPECT_FALSE(page->SendersOnlyAction()->isVisible());
}

TEST_F(MainWindow, PageIsMadeOnFirstShowAndRefreshedInFullWhenShown) {
    AddFakePage(enDeviceInfoDlg);
    EXPECT_EQ(m_entryCalls[enDeviceInfoDlg], 0);
    EXPECT_EQ(m_fakes[enDeviceInfoDlg], nullptr);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    CFakePage* page = m_fakes[enDeviceInfoDlg];
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), m_host->GetParentWnd());
    EXPECT_TRUE(page->shown);
    EXPECT_EQ(page->geometry(), m_host->GetParentWnd()->rect());
    ASSERT_EQ(page->masks, std::vector<uint32_t>{REFRESH_ALL});

    // Away and back: the module is not made again, and refreshed in full.
    ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
    EXPECT_FALSE(page->shown);
    m_host->RefreshWindow(REFRESH_MAIN_VIEW, false, false, false);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    EXPECT_EQ(m_entryCalls[enDeviceInfoDlg], 1);
    // The hidden page got nothing of the refresh meant for the start page.
    EXPECT_EQ(page->masks, (std::vector<uint32_t>{REFRESH_ALL, REFRESH_ALL}));
}

TEST_F(MainWindow, RefreshGoesToTheCurrentPageAndDropsRelayedCallsWhileRunning) {
    AddFakePage(enDeviceInfoDlg);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    CFakePage* page = m_fakes[enDeviceInfoDlg];
    page->masks.clear();
    bool relayedResult = true;
    bool plainResult = false;
    int calls = 0;
    page->onRefresh = [&] {
        if (++calls > 1) return;
        relayedResult = m_host->RefreshWindow(REFRESH_SIDE_PANEL, false, true, false);
        plainResult = m_host->RefreshWindow(REFRESH_TOOL_BAR, false, false, false);
    };
    EXPECT_TRUE(m_host->RefreshWindow(0x5800, false, false, false));
    EXPECT_FALSE(relayedResult);
    EXPECT_TRUE(plainResult);
    // The plain request made during the refresh follows as its own round.
    EXPECT_EQ(page->masks, (std::vector<uint32_t>{0x5800, REFRESH_TOOL_BAR}));
    // Outside a refresh a relayed call goes through.
    page->onRefresh = nullptr;
    EXPECT_TRUE(m_host->RefreshWindow(0x1800, false, true, false));
    EXPECT_EQ(page->masks.back(), 0x1800u);
}

// The next page: the pages the settings switch on, in page order, the
// video-source page only when the first online sender offers it, and the
// device-information page after the last one and from the start page.
TEST_F(MainWindow, SwitchToNextGoesThroughTheAllowedPagesAndWrapsToDeviceInformation) {
    class CSenderPagesLogic : public CNullSenderLogic {
    public:
        bool IsSenderOnline(int index) override { return index >= firstOnline; }
        bool IsSupportShowFeedstage(int index) override { return index == offering; }
        int firstOnline = 0, offering = 0;
    } logic;
    for (int p = 0; p < enProjectSelectDlg; ++p) AddFakePage(EInterfaceDlg(p));
    // The demo project has one sender; two more make a first online one
    // other than the first.
    ASSERT_TRUE(GetProjectData()->NewSender());
    ASSERT_TRUE(GetProjectData()->NewSender());
    const std::vector<EInterfaceDlg> all = {enFeedstageDlg,   enSenderControlDlg, enLayoutDesignDlg,
                                            enCalibrationDlg, enBlendlineDlg,     enColorBrightDlg,
                                            enMonitorDlg,     enDeviceInfoDlg};
    const std::vector<EInterfaceDlg> fixedOnly = {enFeedstageDlg, enSenderControlDlg,
                                                  enLayoutDesignDlg, enDeviceInfoDlg};
    struct SCase {
        const char* name;
        std::string switches;
        bool noFile;
        int firstOnline, offering;  // first online sender, the one offering video sources
        std::vector<EInterfaceDlg> order;
    };
    const std::vector<SCase> cases = {
        {"all switched on", kAllPagesOn, false, 0, 0, all},
        {"no settings file", "", true, 0, 0, fixedOnly},
        {"shown but not supported", "ShowCalibration=1\nShowNormalBlendline=1\nShowMonitor=1\n",
         false, 0, 0, fixedOnly},
        {"monitoring and the advanced soft edge",
         "SupportMonitor=1\nShowMonitor=1\nSupportBlendline=1\nShowBlendline=1\n",
         false,
         0,
         0,
         {enFeedstageDlg, enSenderControlDlg, enLayoutDesignDlg, enBlendlineDlg, enMonitorDlg,
          enDeviceInfoDlg}},
        {"first online sender without video sources",
         kAllPagesOn,
         false,
         0,
         1,
         {enSenderControlDlg, enLayoutDesignDlg, enCalibrationDlg, enBlendlineDlg, enColorBrightDlg,
          enMonitorDlg, enDeviceInfoDlg}},
        {"the first online sender decides, not the first", kAllPagesOn, false, 1, 1, all},
        {"no sender online", "", true, 3, 1, fixedOnly},
    };
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 3);
    SLogicSwap swap(&logic);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
        if (c.noFile) {
            QFile::remove(ini);
            GetConfigData()->Load_UI(ini);
        } else {
            SwitchPages(c.switches);
        }
        logic.firstOnline = c.firstOnline;
        logic.offering = c.offering;
        ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
        std::vector<EInterfaceDlg> seen;
        for (size_t k = 0; k < c.order.size(); ++k) {
            EXPECT_TRUE(m_host->DoSwitchInterface());
            seen.push_back(m_host->GetCurrentPage());
        }
        EXPECT_EQ(seen, c.order);
        // From the start page too.
        ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
        EXPECT_TRUE(m_host->DoSwitchInterface());
        EXPECT_EQ(m_host->GetCurrentPage(), enDeviceInfoDlg);
    }
    // A page module is made on its first show only.
    EXPECT_EQ(m_entryCalls[enLayoutDesignDlg], 1);
}

// The optional pages and their buttons follow the settings file: without
// one (the program's own default) the calibration, soft-edge,
// colour-adjustment and monitoring buttons are hidden and those pages
// refused; a page switched off while it shows gives way.
TEST_F(MainWindow, FeatureSwitchesChooseThePageButtons) {
    const EInterfaceDlg optional[] = {enCalibrationDlg, enBlendlineDlg, enColorBrightDlg,
                                      enMonitorDlg};
    for (int p = 0; p < enProjectSelectDlg; ++p) AddFakePage(EInterfaceDlg(p));
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    QMenuArea* menu = m_host->GetMenuArea();
    for (int p = 0; p < enInterfaceCount; ++p) {
        const auto page = EInterfaceDlg(p);
        const bool shown =
            std::find(std::begin(optional), std::end(optional), page) == std::end(optional);
        EXPECT_EQ(menu->GetPageButton(page)->isHidden(), !shown) << p;
        if (shown) continue;
        EXPECT_FALSE(m_host->SwitchInterfaceType(page)) << p;
        EXPECT_EQ(m_entryCalls[page], 0) << p;
    }
    SwitchPages(kAllPagesOn);
    for (EInterfaceDlg page : optional) {
        EXPECT_FALSE(menu->GetPageButton(page)->isHidden()) << page;
        EXPECT_TRUE(menu->GetPageButton(page)->isEnabled()) << page;
    }
    // The button opens its page now.
    menu->GetPageButton(enMonitorDlg)->click();
    EXPECT_EQ(m_host->GetCurrentPage(), enMonitorDlg);
    // ShowMonitor=0 in the file hides it again, and the shown page leaves.
    SwitchPages("SupportMonitor=1\nShowMonitor=0\n");
    EXPECT_TRUE(menu->GetPageButton(enMonitorDlg)->isHidden());
    CConfigData* config = GetConfigData();
    SwitchPages(kAllPagesOn);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
    CManagerLedSetting::SetDialogRunner([](QDialog* d) {
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        for (QCheckBox* box : dlg->GetPageSwitches()) box->setChecked(false);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(m_host->ShowSettings());
    CManagerLedSetting::SetDialogRunner(nullptr);
    EXPECT_FALSE(config->IsShowMonitor());
    EXPECT_TRUE(menu->GetPageButton(enMonitorDlg)->isHidden());
    EXPECT_EQ(m_host->GetCurrentPage(), enDeviceInfoDlg);
    // Rotation mode hides them for its run.
    SwitchPages(kAllPagesOn);
    config->SetEnableRotate(true);
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    for (EInterfaceDlg page : optional) EXPECT_TRUE(menu->GetPageButton(page)->isHidden()) << page;
    config->SetEnableRotate(false);
}

// The settings dialog had no switch for base-parameter reading and saving,
// network senders and demo mode: only the file changed them. Each supported
// one is offered with its enable switch and stored on OK.
TEST_F(MainWindow, SettingsDialogSwitchesTheSupportedFeatures) {
    struct SRestore {
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
            QFile::remove(ini);
            GetConfigData()->Load_UI(ini);
        }
    } restore;
    const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
    CConfigData* config = GetConfigData();
    QStringList offered;
    QList<bool> checked;
    // The runner reads what is offered and turns every switch over.
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        offered.clear();
        checked.clear();
        for (QCheckBox* box : dlg->GetFeatureSwitches()) {
            offered << box->text();
            checked << box->isChecked();
            box->setChecked(!box->isChecked());
        }
        return int(QDialog::Accepted);
    });
    const QString read = Tr("CSettingDlg", "回读箱体参数"),
                  save = Tr("CSettingDlg", "保存箱体参数"), net = Tr("CSettingDlg", "网络主控"),
                  demo = Tr("CSettingDlg", "演示模式");

    // Saving and network senders supported; reading not, demo not.
    SwitchPages("SupportBaseParam=0\nSupportNetworkSender=1\n");
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_EQ(offered, QStringList({save, net}));
    EXPECT_EQ(checked, QList<bool>({true, false})) << "saving enabled while its entry is missing";
    EXPECT_FALSE(config->IsEnableBaseParamSave());
    EXPECT_TRUE(config->IsEnableNetworkSender());
    const std::string file = fenxtest::ReadFile(ini.toStdString());
    EXPECT_NE(file.find("EnableBaseParamSave=0\n"), std::string::npos) << file;
    EXPECT_NE(file.find("EnableNetworkSender=1\n"), std::string::npos) << file;

    // All four: demo mode lasts for the run, its entry is not written.
    SwitchPages("SupportNetworkSender=1\nEnableNetworkSender=1\nSupportDemo=1\n");
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_EQ(offered, QStringList({read, save, net, demo}));
    EXPECT_EQ(checked, QList<bool>({true, true, true, false}));
    EXPECT_FALSE(config->IsEnableBaseParamRead());
    EXPECT_FALSE(config->IsEnableNetworkSender());
    EXPECT_TRUE(config->IsEnableDemo());
    EXPECT_EQ(fenxtest::ReadFile(ini.toStdString()).find("EnableDemo"), std::string::npos);

    // None supported: nothing offered.
    SwitchPages("SupportBaseParam=0\nSupportBaseParamSave=0\n");
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_TRUE(offered.isEmpty());
}

// A bad line in the settings file is named once at the start, with the file.
TEST_F(MainWindow, TheStartNamesTheSettingsFilesBadLineOnce) {
    const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
    struct SRestore {
        QString ini;
        ~SRestore() {
            QFile::remove(ini);
            GetConfigData()->Load_UI(ini);
        }
    } restore{ini};
    ASSERT_TRUE(fenxtest::WriteFile(ini.toStdString(),
                                    "[Config]\nSupportMonitor=1\nShowMonitor=1\n[Notes\n"));
    ASSERT_TRUE(GetConfigData()->Load_UI(ini));
    EXPECT_TRUE(GetConfigData()->IsShowMonitor());
    const QString told =
        Tr("CManagerLedSetting",
           "设置文件“%1”第%2行的节名缺少“]”，已忽略这一行的错误，其他设置照常读取。")
            .arg(QDir::toNativeSeparators(ini))
            .arg(4);
    {
        SHook hook(CMB_Ok);
        m_host->OpenStartProject();
        EXPECT_EQ(hook.texts.count(told), 1) << hook.texts.join('|').toStdString();
    }
    SHook hook(CMB_Ok);
    m_host->OpenStartProject();
    EXPECT_FALSE(hook.texts.contains(told));
}

// The settings file the start script installs (the suite's): the pages the
// suite supports show at the first start, calibration stays away, and the
// settings dialog still switches them off.
TEST_F(MainWindow, TheSuitesSettingsFileShowsItsPagesAtTheFirstStart) {
    const std::string suite =
        fenxtest::ReadFile(fenxtest::SourceDir() + "/scripts/SystemConfigUI.ini");
    ASSERT_EQ(suite.rfind("[Config]\n", 0), 0u) << suite;
    SwitchPages(suite.substr(std::strlen("[Config]\n")));
    struct SRestore {
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
            QFile::remove(ini);
            GetConfigData()->Load_UI(ini);
        }
    } restore;
    QMenuArea* menu = m_host->GetMenuArea();
    for (EInterfaceDlg page : {enBlendlineDlg, enColorBrightDlg, enMonitorDlg})
        EXPECT_FALSE(menu->GetPageButton(page)->isHidden()) << page;
    EXPECT_TRUE(menu->GetPageButton(enCalibrationDlg)->isHidden());
    CManagerLedSetting::SetDialogRunner([](QDialog* d) {
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        EXPECT_EQ(dlg->GetPageSwitches().size(), 4) << "both soft edges, colour and monitoring";
        for (QCheckBox* box : dlg->GetPageSwitches()) box->setChecked(false);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(m_host->ShowSettings());
    for (EInterfaceDlg page : {enBlendlineDlg, enColorBrightDlg, enMonitorDlg})
        EXPECT_TRUE(menu->GetPageButton(page)->isHidden()) << page;
}

TEST_F(MainWindow, MonitoringRoundRefreshesOnlyTheTitleBarOnTheMonitoringPage) {
    SwitchPages(kAllPagesOn);
    AddFakePage(enMonitorDlg);
    AddFakePage(enDeviceInfoDlg);
    QMenuArea* title = m_host->GetMenuArea();
    ASSERT_NE(title, nullptr);
    IMonitorRefreshWnd* face = title;
    EXPECT_EQ(face->GetWnd(), static_cast<QWidget*>(title));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
    m_fakes[enMonitorDlg]->masks.clear();
    title->MonitorRefreshWnd();
    EXPECT_EQ(m_fakes[enMonitorDlg]->masks, std::vector<uint32_t>{REFRESH_TITLE_BAR});
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    m_fakes[enDeviceInfoDlg]->masks.clear();
    title->MonitorRefreshWnd();
    EXPECT_EQ(m_fakes[enDeviceInfoDlg]->masks, std::vector<uint32_t>{REFRESH_ALL});
}

// A project opened under another user lost its alarm-mail password without
// a word: the open says, once, that it must be typed again.
TEST_F(MainWindow, AnOpenSaysOnceThatAMailPasswordMustBeTypedAgain) {
    CMonitorInterfaceData settings;
    settings.GetMailSetting()->senderPassword = "s3cret-Pass";
    GetMonitorData()->SetInterfaceData(settings);
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/mail.prj";
    ASSERT_TRUE(m_host->ProjectSave(path));
    const QString told = Tr("CManagerLedSetting",
                            "工程中保存的报警邮件密码无法在本机读取，请在监控设置中重新输入密码。");
    {
        SHook hook(CMB_Ok);
        ASSERT_TRUE(m_host->ProjectOpen(path, false, false, -1));
        EXPECT_FALSE(hook.texts.contains(told)) << "its own key opens it";
    }
    const QString key = CConstantData::GetSysConfigDir() + "ProjectSecret.key";
    ASSERT_TRUE(QFile::remove(key));  // another user's key
    {
        SHook hook(CMB_Ok);
        ASSERT_TRUE(m_host->ProjectOpen(path, false, false, -1));
        EXPECT_EQ(hook.texts.count(told), 1);
    }
    SHook hook(CMB_Ok);
    EXPECT_TRUE(m_host->ProjectSave(path));
    EXPECT_TRUE(hook.texts.isEmpty());
}

TEST_F(MainWindow, SavedProjectOpensAgainAndCloseAsksOnlyWhenModified) {
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/demo.prj";
    ASSERT_TRUE(m_host->ProjectSave(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(m_host->GetProjectPath(), path);
    {
        SHook hook(CMB_Cancel);
        EXPECT_TRUE(m_host->ProjectClose(true));
        EXPECT_TRUE(hook.texts.isEmpty());
    }
    ASSERT_TRUE(GetProjectData()->NewSender());
    EXPECT_TRUE(m_host->IsProjectModified());
    {
        SHook hook(CMB_Cancel);
        EXPECT_FALSE(m_host->ProjectClose(true));
        EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "工程已修改，是否保存？")});
    }
    EXPECT_TRUE(m_host->ProjectClose(false));
    {
        SHook hook(CMB_No);
        ASSERT_TRUE(m_host->ProjectOpen(path, false, false, -1));
        EXPECT_EQ(hook.texts.size(), 1);
    }
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
    EXPECT_EQ(Tree()->GetRootNode()->childCount(), 1);
    EXPECT_FALSE(m_host->IsProjectModified());
}

// A page whose save of the changes not yet sent records the call and, when
// it succeeds, takes the marks off as the pages' own saves do.
class CUnsentPage : public CFakePage {
public:
    using CFakePage::CFakePage;
    bool SaveUnsentChanges() override {
        ++saves;
        if (!succeeds) return false;
        GetHwCaliBlendlineLogic()->SetDataModified(false);
        GetHwCaliBlendlineLogic()->ClearModifiedRcv(0xFFFFFFFFu);
        return true;
    }
    int saves = 0;
    bool succeeds = true;
};

// Coefficients changed on the calibration page (a card marked) and seams
// on the soft-edge page (the data marked) are asked about on Quit, New and
// Several stored projects with changes, Yes to saving them all on close,
// into a folder that cannot be made (its parent is a plain file, which stops
// root too): each project is named with why, and the window stays open.
TEST_F(MainWindow, SavingAllOnCloseStaysOpenWhenAProjectIsNotSaved) {
    CProjectManagement* stored = GetProjectManagement();
    for (const char* name : {"Hall", "Stage"}) {
        CProjectData d;
        d.SetID(QUuid::createUuid());
        d.SetDeviceSetName(name);
        stored->AddProject(&d);
    }
    stored->SetNeedSave(true);
    const QString home = QString::fromStdString(fenxtest::HomeDir());
    ASSERT_TRUE(fenxtest::WriteFile((home + "/plain").toStdString(), "x"));
    QString folder = home + "/plain/projects";
    // The folder is asked before any progress exists: one made earlier shows
    // after its minimum duration over the chooser and blocks it.
    QStringList progressAtPick;
    CProjectManagement::SetFolderPicker([&] {
        for (QProgressDialog* p : m_window->findChildren<QProgressDialog*>())
            progressAtPick << p->labelText();
        return folder;
    });
    const QString asked = Tr("CFenx", "有工程已修改，是否全部保存？");
    const QString why = Tr("QObject", "文件夹“%1”不存在。").arg(folder);
    const QString line = Tr("CFenx", "工程“%1”未保存：%2");
    {
        SHook hook(CMB_Yes);
        EXPECT_FALSE(m_window->close());
        EXPECT_EQ(
            hook.texts,
            QStringList({asked, Tr("CFenx", "有工程未能保存，程序没有关闭。\n%1")
                                    .arg(line.arg("Hall", why) + "\n" + line.arg("Stage", why))}));
    }
    EXPECT_TRUE(stored->GetNeedSave());
    // Into a folder that takes them, the window closes.
    folder = home + "/projects";
    QDir().mkpath(folder);
    {
        SHook hook(CMB_Yes);
        EXPECT_TRUE(m_window->close());
        EXPECT_EQ(hook.texts, QStringList{asked});
    }
    EXPECT_TRUE(QFileInfo(folder + "/Hall.prj").isFile());
    EXPECT_TRUE(QFileInfo(folder + "/Stage.prj").isFile());
    EXPECT_EQ(progressAtPick, QStringList());
    CProjectManagement::SetFolderPicker(nullptr);
    stored->SetNeedSave(false);
    stored->ClearProject();
}

// Open, the project itself saved: cancel keeps the window and the marks,
// no drops them and goes on, yes has the pages send them (each page's save
// is asked) and goes on only when they went.
TEST_F(MainWindow, QuitNewAndOpenAskAboutChangesNotSentToTheCards) {
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/unsent.prj";
    SwitchPages(kAllPagesOn);
    CUnsentPage* pages[2] = {};
    const EInterfaceDlg kinds[2] = {enBlendlineDlg, enCalibrationDlg};
    for (int i = 0; i < 2; ++i) {
        const EInterfaceDlg kind = kinds[i];
        CUnsentPage** slot = &pages[i];
        m_host->SetPageEntry(kind, [slot](IQuarvelindLabel* host, IFenxLabel** out) {
            if (!*slot) *slot = new CUnsentPage(host->GetParentWnd());
            *out = *slot;
            return true;
        });
        ASSERT_TRUE(m_host->SwitchInterfaceType(kind));
        ASSERT_NE(pages[i], nullptr);
    }
    ICaliBlendlineLogic* cali = GetHwCaliBlendlineLogic();
    const QStringList asked = {
        Tr("CManagerLedSetting", "校正页或融合页有尚未保存到接收卡的修改，是否保存？")};
    struct SChange {
        const char* name;
        std::function<void()> make;
        std::function<bool()> held;
    };
    const SChange changes[] = {
        {"seam", [cali] { cali->SetDataModified(true); },
         [cali] { return cali->IsDataModified(); }},
        {"calibration card", [cali] { cali->AddModifiedRcv(0x00010002u); },
         [cali] { return cali->GetModifiedRcvCount() == 1; }},
    };
    for (const SChange& c : changes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_host->ProjectSave(path));
        ASSERT_FALSE(m_host->IsProjectModified());
        c.make();
        {
            SHook hook(CMB_Cancel);
            EXPECT_FALSE(m_window->close());
            EXPECT_FALSE(m_host->ProjectNew());
            EXPECT_FALSE(m_host->ProjectOpen(path, false, false, -1));
            EXPECT_EQ(hook.texts, asked + asked + asked);
        }
        EXPECT_TRUE(c.held()) << "cancel keeps the change";
        EXPECT_EQ(pages[0]->saves + pages[1]->saves, 0);

        // Yes with a save that fails (the page says so): the program stays.
        pages[0]->succeeds = false;
        {
            SHook hook(CMB_Yes);
            EXPECT_FALSE(m_host->ProjectNew());
            EXPECT_EQ(hook.texts, asked);
        }
        EXPECT_TRUE(c.held());
        pages[0]->succeeds = true;
        pages[0]->saves = pages[1]->saves = 0;
        // Yes: both pages send what they hold, then the open goes on.
        {
            SHook hook(CMB_Yes);
            EXPECT_TRUE(m_host->ProjectOpen(path, false, false, -1));
            EXPECT_EQ(hook.texts, asked);
        }
        EXPECT_EQ(pages[0]->saves, 1);
        EXPECT_EQ(pages[1]->saves, 1);
        EXPECT_FALSE(c.held());
        pages[0]->saves = pages[1]->saves = 0;

        // No: dropped, and New goes on without another question.
        c.make();
        {
            SHook hook(CMB_No);
            EXPECT_TRUE(m_host->ProjectNew());
            EXPECT_EQ(hook.texts, asked);
        }
        EXPECT_FALSE(c.held());
        EXPECT_EQ(pages[0]->saves + pages[1]->saves, 0);
        ASSERT_TRUE(NewDemoProject(m_host, 0));
    }
    QFile::remove(path);
}

// Every project opened or saved is listed in the project menu and on the
// start page, newest first, kept in the settings file, and opens from there.
TEST_F(MainWindow, OpenedAndSavedProjectsAreListedAndOpenFromTheMenuAndTheStartPage) {
    const QString home = QString::fromStdString(fenxtest::HomeDir());
    const QString first = home + "/first.prj", second = home + "/second.prj";
    ASSERT_TRUE(m_host->ProjectSave(first));
    ASSERT_TRUE(m_host->ProjectSave(second));
    ASSERT_TRUE(m_host->ProjectOpen(first, false, false, -1));
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);

    QMenu* recent = m_host->GetMenuArea()->GetRecentMenu();
    ASSERT_NE(recent, nullptr);
    recent->popup(QPoint());  // rebuilt as it opens
    QStringList menuNames, menuPaths;
    for (QAction* a : recent->actions()) {
        menuNames << a->text();
        menuPaths << a->data().toString();
    }
    recent->close();
    EXPECT_EQ(menuNames, QStringList({"first.prj", "second.prj"}));
    EXPECT_EQ(menuPaths, QStringList({first, second}));

    auto* page = dynamic_cast<CStartPage*>(m_host->GetPage(enProjectSelectDlg));
    ASSERT_NE(page, nullptr);
    QStringList pageNames;
    for (QPushButton* b : page->GetRecentButtons())
        if (!b->isHidden()) pageNames << b->text();
    EXPECT_EQ(pageNames, QStringList({"first.prj", "second.prj"}));

    // Both saves reached the settings file.
    QFile xml(CConstantData::GetSysConfigDir() + "SystemConfig.xml");
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(xml.readAll());
    EXPECT_TRUE(text.contains(first)) << text.toStdString();
    EXPECT_TRUE(text.contains(second)) << text.toStdString();

    page->GetRecentButtons().at(1)->click();
    EXPECT_EQ(m_host->GetProjectPath(), second);
    recent->popup(QPoint());
    ASSERT_EQ(recent->actions().size(), 2);
    recent->actions().at(1)->trigger();
    recent->close();
    EXPECT_EQ(m_host->GetProjectPath(), first);

    // A listed file that is gone is no longer offered.
    ASSERT_TRUE(QFile::remove(second));
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    pageNames.clear();
    for (QPushButton* b : page->GetRecentButtons())
        if (!b->isHidden()) pageNames << b->text();
    EXPECT_EQ(pageNames, QStringList({"first.prj"}));
}

// An open builds the layout canvas under its bar a port at a time, with the
// event loop running between ports (here every port is a step): the window
// paints a canvas that fills while the detection waits, and the open returns
// with every cabinet shown and the detection free again.
TEST_F(MainWindow, AnOpenBuildsTheCanvasInStepsUnderItsBar) {
    CSender* s = GetProjectData()->GetSender(0);
    ASSERT_GE(s->GetPortCount(), 4);
    for (int port = 0; port < 4; ++port)
        for (int i = 0; i < 5; ++i) AddCabinet(s, port, QRect(i * 128, port * 128, 128, 128));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    m_window->resize(1600, 900);
    m_window->show();
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/steps.prj";
    ASSERT_TRUE(m_host->ProjectSave(path));
    // Shown without cabinets, so that a look while the file is read sees none.
    for (int port = 0; port < 4; ++port) s->GetPort(port)->m_portProject.ClearAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    CTilesViewArea* view = page->GetConnectionViewDlg()->GetViewArea();
    ASSERT_EQ(view->CabinetItems().size(), 0);

    struct SSteps {
        int before = CTilesViewArea::s_buildStepMs;
        SSteps() { CTilesViewArea::s_buildStepMs = 0; }
        ~SSteps() { CTilesViewArea::s_buildStepMs = before; }
    } steps;
    int partial = 0;
    bool detectionFree = false;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const int shown = view->CabinetItems().size();
        if (shown == 0 || shown == 20) return;
        ++partial;
        if (!GetRuntimeData()->GetStopAutoDetect()) detectionFree = true;
    });
    look.start();
    bool opened = false;
    {
        SHook hook(CMB_No);
        opened = m_host->ProjectOpen(path, false, false, -1);
    }
    look.stop();
    ASSERT_TRUE(opened);
    EXPECT_GT(partial, 0) << "the event loop ran while the canvas filled";
    EXPECT_FALSE(detectionFree);
    EXPECT_EQ(view->CabinetItems().size(), 20);
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    EXPECT_FALSE(GetRuntimeData()->GetCanvasBuildInSteps());
}

TEST_F(MainWindow, BrokenProjectFileIsRefusedAndTheOpenProjectStays) {
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/broken.prj";
    ASSERT_TRUE(fenxtest::WriteFile(path.toStdString(), "PK\x03\x04 not a zip"));
    SHook hook(CMB_Ok);
    EXPECT_FALSE(m_host->ProjectOpen(path, false, false, -1));
    EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "打开工程失败。%1")
                                          .arg(Tr("QObject", "工程压缩包无法解开。"))});
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
    EXPECT_TRUE(m_host->GetProjectPath().isEmpty());
}

// The reader's reason, with its line, is the user's: a name in GBK bytes
// under a UTF-8 declaration (line 11 by Python's decoder), and one start tag
// of 80,000 attributes, refused in the scan with the bar shown from the
// start.
TEST_F(MainWindow, TheReasonAFileIsRefusedIsShown) {
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    const QString gbk = QString::fromStdString(fenxtest::SourceDir()) +
                        "/tests/fuzz/corpus/ProjectXml/gbk_bytes_utf8_declared.prj";
    std::string many = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LedSetting><S";
    for (int i = 0; i < 80000; ++i)
        many += " a" + QByteArray::number(i, 16).toStdString() + "=\"\"";
    many += "/></LedSetting>";
    const QString attributes = dir + "/attributes.prj";
    ASSERT_TRUE(fenxtest::WriteFile(attributes.toStdString(), many));
    const QString line = Tr("CXmlDocumentReader", "第%1行：%2");
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {gbk, line.arg("11", Tr("CXmlDocumentReader", "文件中有不属于其声明编码的文字。"))},
        {attributes, line.arg("1", Tr("CXmlDocumentReader", "一个元素的属性多于%1个。").arg(1024))},
    };
    for (const auto& c : cases) {
        QList<int> shown;
        CCustomProgressbar::SetCreateHook([&shown](CCustomProgressbar* bar) {
            QObject::connect(bar->findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                             [&shown](int v) { shown << v; });
        });
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ProjectOpen(c.path, false, false, -1));
        CCustomProgressbar::SetCreateHook(nullptr);
        EXPECT_EQ(hook.texts,
                  QStringList{Tr("CManagerLedSetting", "打开工程失败。%1").arg(c.reason)});
        EXPECT_FALSE(shown.isEmpty()) << "the bar showed before the refusal";
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        EXPECT_TRUE(m_host->GetProjectPath().isEmpty());
    }
}

// Another kind of document under the project's name, bare or as the
// archive's "project/new.prj" (packed by python3's zipfile): refused, and the
// open project keeps its senders and its file.
TEST_F(MainWindow, ANonProjectDocumentIsRefusedAndTheOpenProjectStays) {
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    const QString kept = dir + "/kept.prj";
    ASSERT_TRUE(m_host->ProjectSave(kept));
    const std::string other = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Other/>\n";
    const QString bare = dir + "/other.prj";
    ASSERT_TRUE(fenxtest::WriteFile(bare.toStdString(), other));
    const QString zipped = dir + "/other-archive.prj";
    ASSERT_TRUE(fenxtest::WriteFile((dir + "/other.xml").toStdString(), other));
    ASSERT_EQ(
        fenxtest::RunCommand("python3 -c \"import zipfile,sys; "
                             "zipfile.ZipFile(sys.argv[1],'w').write(sys.argv[2],"
                             "'project/new.prj')\" '" +
                             zipped.toStdString() + "' '" + dir.toStdString() + "/other.xml'"),
        0);
    for (const QString& path : {bare, zipped}) {
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ProjectOpen(path, false, false, -1)) << path.toStdString();
        EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "打开工程失败。%1")
                                              .arg(Tr("QObject", "该文件不是工程文件。"))});
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetSenderName(), QString("Gestrin"));
        EXPECT_EQ(m_host->GetProjectPath(), kept);
        EXPECT_EQ(GetProjectData()->GetCurProjectName(), QString("kept"));
    }
}

// Answers the host's file choosers with a fixed path and records what they
// were asked.
struct SChooser {
    explicit SChooser(QString answer) {
        CManagerLedSetting::SetFileDialogRunner([this, answer](QWidget*, bool save, const QString&,
                                                               const QString& dir,
                                                               const QString& filter) {
            saves << save;
            dirs << dir;
            filters << filter;
            return answer;
        });
    }
    ~SChooser() { CManagerLedSetting::SetFileDialogRunner(nullptr); }
    QList<bool> saves;
    QStringList dirs;
    QStringList filters;
};

std::string RootOf(const QString& path) {
    std::string out;
    fenxtest::RunCommand(
        "python3 -c \"import sys,xml.etree.ElementTree as E; r=E.parse(sys.argv[1])"
        ".getroot(); print(r.tag, r.get('ProcessorCount') or "
        "r.findtext('ProcessorCount'), len([c for c in r if "
        "c.tag.startswith('Processor_')]))\" '" +
            path.toStdString() + "'",
        &out);
    return out;
}

// The sender and processor parameter commands of the tree menus: a chooser
// of the file kind, the file written or read through the data library, and
// a message for a refused file.
TEST_F(MainWindow, ParameterFilesAreExportedAndImportedThroughTheChooser) {
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    CSender* s = GetProjectData()->GetSender(0);
    const int cls = s->GetDeviceClass();
    ASSERT_TRUE(cls == enHwSenderZ || cls == enHwProcessorV) << cls;
    struct SCase {
        int deviceClass;
        const char* file;
        const char* filter;
        const char* root;
    };
    const SCase cases[] = {
        {enHwSenderZ, "/params", "主控参数文件(*.scp)", "SenderParams 1 1\n"},
        {enHwProcessorV, "/params", "处理器参数文件(*.vp)", "DeviceParams 1 1\n"},
    };
    for (const SCase& c : cases) {
        const QString suffix = c.deviceClass == enHwSenderZ ? ".scp" : ".vp";
        const QString filter = Tr("CManagerLedSetting", c.filter);
        {
            SChooser chooser(dir + c.file);  // the suffix is added
            SHook hook(CMB_Ok);
            ASSERT_TRUE(m_host->ExportProcessorParam(QUuid(), c.deviceClass))
                << suffix.toStdString();
            EXPECT_EQ(chooser.saves, QList<bool>{true});
            EXPECT_EQ(chooser.filters, QStringList{filter});
            EXPECT_TRUE(hook.texts.isEmpty()) << "success is told by the caller";
            EXPECT_EQ(RootOf(dir + c.file + suffix), c.root);
        }
        {
            SChooser chooser(dir + c.file + suffix);
            SHook hook(CMB_Ok);
            EXPECT_TRUE(m_host->ImportProcessorParam(s->GetId(), c.deviceClass));
            EXPECT_EQ(chooser.saves, QList<bool>{false});
            EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "导入成功。")});
        }
    }
    // Another document, an unreadable file, a cancelled chooser, a folder
    // that cannot be written.
    const std::string other = "<?xml version=\"1.0\"?>\n<Other/>\n";
    ASSERT_TRUE(fenxtest::WriteFile((dir + "/other.scp").toStdString(), other));
    ASSERT_TRUE(fenxtest::WriteFile((dir + "/other.vp").toStdString(), other));
    ASSERT_TRUE(
        fenxtest::WriteFile((dir + "/empty.scp").toStdString(),
                            "<?xml version=\"1.0\"?>\n<SenderParams ProcessorCount=\"0\"/>"));
    struct SRefused {
        int deviceClass;
        QString file;
        QString text;
    };
    const QString notSender = Tr("CManagerLedSetting", "导入失败，该文件不是主控参数文件。");
    const QString notProcessor = Tr("CManagerLedSetting", "导入失败，该文件不是处理器参数文件。");
    // A file the reader refuses: its reason, with the line.
    ASSERT_TRUE(fenxtest::WriteFile((dir + "/gbk.vp").toStdString(),
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<DeviceParams>\n<Name>\xD6\xD0</Name></DeviceParams>"));
    const QString badText =
        Tr("CManagerLedSetting", "导入失败。%1")
            .arg(Tr("CXmlDocumentReader", "第%1行：%2")
                     .arg("3", Tr("CXmlDocumentReader", "文件中有不属于其声明编码的文字。")));
    const SRefused refused[] = {
        {enHwSenderZ, dir + "/other.scp", notSender},
        {enHwSenderZ, dir + "/empty.scp", notSender},
        {enHwSenderZ, dir + "/missing.scp", notSender},
        {enHwProcessorV, dir + "/other.vp", notProcessor},
        {enHwProcessorV, dir + "/gbk.vp", badText},
        {enHwSenderZ, QString(), QString()},
    };
    for (const SRefused& r : refused) {
        SChooser chooser(r.file);
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ImportProcessorParam(QUuid(), r.deviceClass)) << r.file.toStdString();
        EXPECT_EQ(hook.texts, r.text.isEmpty() ? QStringList() : QStringList{r.text});
    }
    {
        SChooser chooser("/proc/none/params.scp");
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ExportProcessorParam(QUuid(), enHwSenderZ));
        EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "导出失败，无法写入文件。")});
    }
    {
        // A sender of another family has no parameter file: no chooser.
        SChooser chooser(dir + "/params.scp");
        EXPECT_FALSE(m_host->ImportProcessorParam(QUuid(), 1));
        EXPECT_FALSE(m_host->ExportProcessorParam(QUuid(), 1));
        EXPECT_TRUE(chooser.saves.isEmpty());
    }
}

// The export proposes "new" of the kind in the data folder; a sender file
// that holds none of the senders its count names (no count, none, only
// another number, a number written otherwise) is refused as an empty one
// is, and the project stays as it was.
TEST_F(MainWindow, ParameterExportProposesNewInTheDataFolderAndAnEmptySenderFileIsRefused) {
    for (const auto& [deviceClass, name] :
         {std::pair<int, const char*>{enHwSenderZ, "/new.scp"}, {enHwProcessorV, "/new.vp"}}) {
        SChooser chooser{QString()};
        EXPECT_FALSE(m_host->ExportProcessorParam(QUuid(), deviceClass));
        EXPECT_EQ(chooser.dirs, QStringList{CConstantData::GetDataDir() + name});
    }
    const char* hollow[] = {
        "<SenderParams CheckValue=\"1\" ProcessorCount=\"1\"/>",
        "<SenderParams/>",
        "<SenderParams CheckValue=\"1\" ProcessorCount=\"1\"><Processor_2/></SenderParams>",
        "<SenderParams ProcessorCount=\"2\"><Processor_0/><Processor_01/></SenderParams>",
        "<SenderParams><Processor_1/></SenderParams>",
        "<SenderParams CheckValue=\"0\"/>",
    };
    const QString file = QString::fromStdString(fenxtest::HomeDir()) + "/none.scp";
    for (const char* root : hollow) {
        ASSERT_TRUE(fenxtest::WriteFile(
            file.toStdString(),
            std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + root + "\n"));
        SChooser chooser(file);
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ImportProcessorParam(QUuid(), enHwSenderZ)) << root;
        EXPECT_EQ(hook.texts,
                  QStringList{Tr("CManagerLedSetting", "导入失败，该文件不是主控参数文件。")})
            << root;
        EXPECT_FALSE(m_host->IsProjectModified()) << root;
    }
}

// Runs a python3 script with the arguments; what it prints.
std::string RunPython(const std::string& script, const QStringList& args) {
    const QString py = QString::fromStdString(fenxtest::HomeDir()) + "/check.py";
    fenxtest::WriteFile(py.toStdString(), script);
    std::string command = "python3 '" + py.toStdString() + "'";
    for (const QString& a : args) command += " '" + a.toStdString() + "'";
    std::string out;
    if (fenxtest::RunCommand(command, &out) != 0) out += "(python3 failed)";
    return out;
}

// python3's reading of a sender parameter file: per sender element its model
// and class, then each section with the values the demo device gives it
// (layer windows, crops, signal formats, Art-Net, 3D, HDR, picture,
// brightness, port groups).
std::string SenderFileByPython(const QString& path) {
    const char* script =
        "import sys,xml.etree.ElementTree as E\n"
        "r=E.parse(sys.argv[1]).getroot()\n"
        "for p in r:\n"
        " t=lambda q:p.findtext(q)\n"
        " n=lambda q:len(p.findall(q))\n"
        " print(p.tag,'model',t('SenderType'),'class',t('DeviceClass'))\n"
        " print('layers',n('OutputParam/*[sourceType]'),t('OutputParam/Layer1/InputNum'),"
        "t('OutputParam/Layer1/Width'),t('OutputParam/Layer1/Height'))\n"
        " print('crops',n('CropParam/*[InputNum]'),'edid',n('EdidParam/*'),"
        "'artnet',t('ArtNetParam/Bright/BrightChannel'),t('ArtNetParam/ColorTemperature/"
        "ColorTempMax'))\n"
        " print('3d',t('Set3DParam/Set3DDelayTime'),'hdr',n('OtherParam/HDRSet/*'),"
        "'picture',t('PictureParam/Saturation'),t('PictureParam/Contrast'))\n"
        " print('bright',t('BrightParam/SCBright'),n('BrightParam/PortBright/*'),"
        "'groups',t('PortGroupParam/ValidPortCount'))\n";
    return RunPython(script, {path});
}

// A sender file exported at once after a new demo project or after an open
// holds the demo device the project's sender was filled from, as the demo
// models give it (Oskarel PRO: model 46, the HDMI window, seven crops, five
// signal formats, Art-Net, 3D delay 971000, picture, 16 ports in 8 groups;
// Gestrin: model 21, six ports and none of those features), and the
// project's reader takes it back. A project change used to leave the sender
// unfilled until some page detected: model 0, no layer.
TEST_F(MainWindow, ASenderFileExportedAtOnceAfterANewDemoProjectOrAnOpenHoldsTheDevice) {
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    const struct {
        int menu;
        std::string python;
    } models[] = {
        {1,
         "Processor_1 model 46 class 2\nlayers 1 16 1920 1080\n"
         "crops 7 edid 5 artnet 1 10000\n3d 971000 hdr 38 picture 1 1\nbright 1 16 groups 8\n"},
        {0,
         "Processor_1 model 21 class 2\nlayers 1 16 1920 1080\n"
         "crops 0 edid 0 artnet None None\n3d None hdr 0 picture None None\n"
         "bright 1 6 groups None\n"},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.menu);
        {
            SHook hook(CMB_No);  // the import before changed the project
            ASSERT_TRUE(NewDemoProject(m_host, m.menu));
        }
        const QString project = dir + QString("/saved%1.prj").arg(m.menu);
        for (bool opened : {false, true}) {
            SCOPED_TRACE(opened ? "after the open" : "after the new demo project");
            if (opened) {
                ASSERT_TRUE(m_host->ProjectSave(project));
                SHook hook(CMB_No);
                ASSERT_TRUE(m_host->ProjectOpen(project, false, false, -1));
            }
            const QString file = dir + QString("/sender%1%2.scp").arg(m.menu).arg(opened);
            {
                SChooser chooser(file);
                SHook hook(CMB_Ok);
                ASSERT_TRUE(m_host->ExportProcessorParam(QUuid(), enHwSenderZ));
                EXPECT_TRUE(hook.texts.isEmpty());
            }
            EXPECT_EQ(SenderFileByPython(file), m.python);
            // The project's reader: the window and the groups come back into
            // a sender that lost them.
            CSender* s = GetProjectData()->GetSender(0);
            std::vector<SLayerWndParam> none(LAYER_WND_COUNT);
            s->SetLayerInfo(none.data());
            {
                SChooser chooser(file);
                SHook hook(CMB_Ok);
                ASSERT_TRUE(m_host->ImportProcessorParam(s->GetId(), enHwSenderZ));
                EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "导入成功。")});
            }
            std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
            s->GetLayerInfo(layers.data());
            EXPECT_EQ(layers[0].rect, QRect(0, 0, 1920, 1080));
            EXPECT_EQ(layers[0].sourceType, 16);
            if (m.menu == 1) {
                SPortGroupParam groups;
                s->GetPortGroupInfo(groups);
                EXPECT_EQ(groups.validCount, 8);
            }
        }
    }
}

// A parameter file of a sender whose model no device has told (an open
// project without its device) would hold model 0, and would take a file of
// any model: both are refused with the reason, before any chooser.
TEST_F(MainWindow, AParameterFileOfASenderWithoutItsModelIsRefused) {
    struct COnline : CNullSenderLogic {
        bool IsSenderOnline(int index) override { return index == online; }
        int online = 0;
    } logic;
    SLogicSwap swap(&logic);
    GetProjectData()->SetDemoModeEnable(false);
    GetProjectData()->GetSender(0)->SetProcessorType(0);
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    for (int online : {0, -1}) {
        logic.online = online;
        for (int kind : {int(enHwSenderZ), int(enHwProcessorV)}) {
            for (bool import : {false, true}) {
                SChooser chooser(dir + "/unknown.scp");
                SHook hook(CMB_Ok);
                EXPECT_FALSE(import ? m_host->ImportProcessorParam(QUuid(), kind)
                                    : m_host->ExportProcessorParam(QUuid(), kind));
                EXPECT_TRUE(chooser.saves.isEmpty());
                const char* text = online < 0 ? (import ? "导入失败，没有在线的主控。"
                                                        : "导出失败，没有在线的主控。")
                                   : import ? "导入失败，主控%1的型号未知，请检测主控后再导入。"
                                            : "导出失败，主控%1的型号未知，请检测主控后再导出。";
                QString expected = Tr("CManagerLedSetting", text);
                if (online >= 0) expected = expected.arg(1);
                EXPECT_EQ(hook.texts, QStringList{expected}) << online << kind << import;
            }
        }
    }
    // A sender the project does not have, beside one whose model is known.
    logic.online = 0;
    GetProjectData()->GetSender(0)->SetProcessorType(21);
    for (bool import : {false, true}) {
        SChooser chooser(dir + "/unknown.scp");
        SHook hook(CMB_Ok);
        EXPECT_FALSE(import ? m_host->ImportProcessorParam(QUuid::createUuid(), enHwSenderZ)
                            : m_host->ExportProcessorParam(QUuid::createUuid(), enHwSenderZ));
        EXPECT_EQ(hook.texts,
                  QStringList{Tr("CManagerLedSetting", import ? "导入失败，没有在线的主控。"
                                                              : "导出失败，没有在线的主控。")});
    }
    EXPECT_FALSE(QFile::exists(dir + "/unknown.scp"));
}

// A demo device keeps what was written to it for the run, as a real one
// does: the open of a saved demo project finds the brightness, the window
// and the cards written after the save, and the project shows them (the open
// used to load the demo model afresh). Another model starts as the model
// gives it, and so does the first one when it comes back.
TEST_F(MainWindow, TheDemoDevicesKeepWhatWasWrittenThroughAnOpenUntilTheModelChanges) {
    ASSERT_TRUE(NewDemoProject(m_host, 1));  // Oskarel PRO: 16 ports of 8 cards
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/kept.prj";
    ASSERT_TRUE(m_host->ProjectSave(path));
    ASSERT_EQ(fenx::g_pSenderLogic->SetBrightness(nullptr, -1, 40, false), 0u);
    g_pDemoSenderData->GetNewSenderInfo()->layers[0].layerWidth = 960;
    // A connection saved without port 1's cards.
    g_pDemoReceiverData->DeleteReceiverInfo(0, 1);
    ASSERT_EQ(g_pDemoReceiverData->GetRcvCount(0, -1), 15 * 8);
    {
        SHook hook(CMB_No);
        ASSERT_TRUE(m_host->ProjectOpen(path, false, false, -1));
    }
    EXPECT_EQ(fenx::g_pSenderLogic->GetSenderBrightness(0), 40);
    EXPECT_EQ(g_pDemoReceiverData->GetRcvCount(0, 1), 0);
    EXPECT_EQ(g_pDemoReceiverData->GetRcvCount(0, -1), 15 * 8);
    CSender* s = GetProjectData()->GetSender(0);
    EXPECT_EQ(s->GetBrightness(), 40);
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    s->GetLayerInfo(layers.data());
    EXPECT_EQ(layers[0].rect.width(), 960);

    const struct {
        int menu;
        int cards;
    } fresh[] = {{0, 6 * 5}, {1, 16 * 8}};
    for (const auto& f : fresh) {
        ASSERT_TRUE(NewDemoProject(m_host, f.menu));
        EXPECT_EQ(fenx::g_pSenderLogic->GetSenderBrightness(0), 100) << f.menu;
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetBrightness(), 100) << f.menu;
        EXPECT_EQ(g_pDemoReceiverData->GetRcvCount(0, -1), f.cards) << f.menu;
    }
}

// An imported sender setting reaches the demo device as it reaches a real
// one: the next detection reads the file's 75 % back from it, where it used
// to put the demo device's 100 % back into the project.
TEST_F(MainWindow, AnImportedSenderSettingReachesTheDemoDeviceAndStaysAfterADetection) {
    ASSERT_TRUE(NewDemoProject(m_host, 1));
    const QString file = QString::fromStdString(fenxtest::HomeDir()) + "/bright.scp";
    {
        SChooser chooser(file);
        ASSERT_TRUE(m_host->ExportProcessorParam(QUuid(), enHwSenderZ));
    }
    ASSERT_EQ(RunPython("import sys,xml.etree.ElementTree as E\n"
                        "t=E.parse(sys.argv[1])\n"
                        "t.find('Processor_1/BrightParam/SCBright').text='0.75'\n"
                        "t.write(sys.argv[1],encoding='UTF-8',xml_declaration=True)\n",
                        {file}),
              "");
    {
        SChooser chooser(file);
        SHook hook(CMB_Ok);
        ASSERT_TRUE(m_host->ImportProcessorParam(QUuid(), enHwSenderZ));
        EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "导入成功。")});
    }
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetBrightness(), 75);
    EXPECT_EQ(fenx::g_pSenderLogic->GetSenderBrightness(0), 75);
    ASSERT_EQ(fenx::g_pSenderLogic->DetectAllSender(nullptr, false), 0u);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetBrightness(), 75);
}

// A project's port count after the open is the device's (the Gestrin demo
// sender's 6, whatever count the file gives; the open used to keep the
// file's 4 until some page detected); a count no sender has opens too, the
// file's ports read into the new sender's slots.
TEST_F(MainWindow, APortCountReadFromAProjectIsTheDevices) {
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    const QString saved = dir + "/ports.prj";
    ASSERT_TRUE(m_host->ProjectSave(saved));
    for (const char* count : {"4", "999", "7", "six"}) {
        SCOPED_TRACE(count);
        const QString edited = dir + "/ports-" + count + ".prj";
        ASSERT_EQ(RunPython("import sys,zipfile,re\n"
                            "d=zipfile.ZipFile(sys.argv[1]).read('project/new.prj').decode()\n"
                            "d,n=re.subn(r'PortCount=\"6\"','PortCount=\"'+sys.argv[3]+'\"',d)\n"
                            "assert n==1\n"
                            "open(sys.argv[2],'w',encoding='utf-8').write(d)\n",
                            {saved, edited, count}),
                  "");
        SHook hook(CMB_Ok);
        EXPECT_TRUE(m_host->ProjectOpen(edited, false, false, -1));
        EXPECT_TRUE(hook.texts.isEmpty()) << hook.texts.join('\n').toStdString();
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 6);
        ASSERT_TRUE(m_host->ProjectOpen(saved, false, false, -1));
    }
}

// A sender layout file read into a sender whose device told its model: the
// sender keeps the device's port count, shown and saved (a 6-port file used
// to leave a 20-port sender with 6 ports until the next detection); a file
// with cabinets past the device's ports is refused with the reason. A sender
// without a device takes the file's count.
TEST_F(MainWindow, ASenderLayoutImportKeepsTheDevicesPortCount) {
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    CSender* s = GetProjectData()->GetSender(0);  // Gestrin, 6 ports
    AddCabinet(s, 0, QRect(0, 0, 128, 128));
    const QString six = dir + "/six.sprj";
    ASSERT_TRUE(GetProjectData()->ExportSender(six, s->GetId()));

    ASSERT_TRUE(NewDemoProject(m_host, 4));  // Verrandel PRO, 20 ports
    s = GetProjectData()->GetSender(0);
    ASSERT_EQ(s->GetPortCount(), 20);
    QString reason;
    ASSERT_EQ(GetProjectData()->ImportSender(six, s->GetId(), false, false, &reason), 1);
    EXPECT_EQ(s->GetPortCount(), 20);
    EXPECT_EQ(s->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 1);
    const QString project = dir + "/twenty.prj";
    ASSERT_TRUE(m_host->ProjectSave(project));
    std::string counts;
    // Read as text: the test's cabinets have no type, whose bytes no XML
    // reader takes.
    counts = RunPython(
        "import sys,zipfile,re\n"
        "d=zipfile.ZipFile(sys.argv[1]).read('project/new.prj').decode('latin-1')\n"
        "print(re.findall(r'PortCount=\"([^\"]*)\"',d))\n",
        {project});
    EXPECT_EQ(counts, "['20']\n");

    AddCabinet(s, 10, QRect(0, 0, 128, 128));
    const QString twenty = dir + "/twenty.sprj";
    ASSERT_TRUE(GetProjectData()->ExportSender(twenty, s->GetId()));
    ASSERT_TRUE(NewDemoProject(m_host, 0));
    s = GetProjectData()->GetSender(0);
    AddCabinet(s, 2, QRect(0, 0, 64, 64));
    EXPECT_EQ(GetProjectData()->ImportSender(twenty, s->GetId(), false, false, &reason), 0);
    EXPECT_EQ(reason,
              Tr("QObject", "该文件的输出口%1有箱体，而主控只有%2个输出口。").arg(11).arg(6));
    EXPECT_EQ(s->GetPortCount(), 6);
    EXPECT_EQ(s->GetPort(2)->m_portProject.GetTileSet()->GetCount(), 1) << "left as it was";

    s->SetProcessorType(0);
    ASSERT_EQ(GetProjectData()->ImportSender(twenty, s->GetId(), false, false, &reason), 1);
    EXPECT_EQ(s->GetPortCount(), 20);
    EXPECT_EQ(s->GetPort(10)->m_portProject.GetTileSet()->GetCount(), 1);
}

// A sender logic whose one sender keeps a project: what it reads back and
// what it is given are the test's.
class CStoringSenderLogic : public CNullSenderLogic {
public:
    bool IsSenderOnline(int index) override { return index == 0; }
    bool IsSupportSaveProject(int index) override { return index == 0; }
    uint32_t ReadbackProjectFromCardToFile(int index, QString* path) override {
        reads << index;
        const QString file = QString::fromStdString(fenxtest::HomeDir()) + "/SaveProject_0.zip";
        if (path) *path = file;
        if (readResult == 0) QFile::copy(stored, file);
        return readResult;
    }
    uint32_t WriteProjectFromFileToCard(int index, QString path, SProgressWatcherEx2*) override {
        writes << index;
        written = fenxtest::ReadFile(path.toStdString());
        return writeResult;
    }
    QString stored;
    uint32_t readResult = 0xE083101B;
    uint32_t writeResult = 0;
    QList<int> reads, writes;
    std::string written;
};

// Storing the project in the senders: the overwrite question for a sender
// that holds one, the packed project to every sender that keeps one, and a
// result per sender.
TEST_F(MainWindow, ProjectIsStoredInTheSendersAfterTheOverwriteQuestion) {
    CStoringSenderLogic logic;
    SLogicSwap swap(&logic);
    GetProjectData()->SetDemoModeEnable(false);
    bool declined = true;
    {
        SHook hook(CMB_Ok);
        EXPECT_TRUE(m_host->ProjectSaveToCard(&declined, nullptr));
        EXPECT_FALSE(declined);
        EXPECT_TRUE(hook.texts.isEmpty());
        EXPECT_EQ(logic.writes, QList<int>{0});
        EXPECT_EQ(logic.written.substr(0, 4), std::string("PK\x03\x04", 4));
    }
    logic.stored = QString::fromStdString(fenxtest::HomeDir()) + "/stored.prj";
    ASSERT_TRUE(GetProjectData()->SaveProjectToFile(logic.stored, nullptr));
    logic.readResult = 0;
    logic.writes.clear();
    const QString ask = Tr("CManagerLedSetting", "主控%1内保存有工程文件，是否需要覆盖？").arg(1);
    {
        SHook hook(CMB_No);
        EXPECT_FALSE(m_host->ProjectSaveToCard(&declined, nullptr));
        EXPECT_TRUE(declined);
        EXPECT_EQ(hook.texts, QStringList{ask});
        EXPECT_TRUE(logic.writes.isEmpty());
    }
    logic.writeResult = 0xE083101B;
    {
        SHook hook(CMB_Yes);
        EXPECT_FALSE(m_host->ProjectSaveToCard(&declined, nullptr));
        EXPECT_FALSE(declined);
        ASSERT_EQ(hook.texts.size(), 2);
        EXPECT_EQ(hook.texts[0], ask);
        EXPECT_TRUE(hook.texts[1].contains(Tr("CManagerLedSetting", "主控%1：%2")
                                               .arg(1)
                                               .arg(CProjectTransfer::ErrorText(0xE083101B))))
            << hook.texts[1].toStdString();
    }
}

// Loading the project a sender keeps: it replaces the open one; a failed
// read says why and keeps the open project.
TEST_F(MainWindow, ProjectStoredInASenderIsLoaded) {
    CStoringSenderLogic logic;
    logic.stored = QString::fromStdString(fenxtest::HomeDir()) + "/stored2.prj";
    // Live senders: a demo project's senders keep none.
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(GetProjectData()->NewSender());
    GetProjectData()->GetSender(1)->SetSenderName("second");
    ASSERT_TRUE(GetProjectData()->SaveProjectToFile(logic.stored, nullptr));
    {
        SHook discard(CMB_No);
        ASSERT_TRUE(NewDemoProject(m_host, 0));
    }
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    GetProjectData()->SetDemoModeEnable(false);
    SLogicSwap swap(&logic);
    {
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ProjectLoadFromCard(0));
        ASSERT_EQ(hook.texts.size(), 1);
        EXPECT_TRUE(hook.texts[0].contains(CProjectTransfer::ErrorText(0xE083101B)));
        EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
    }
    logic.readResult = 0;
    {
        SHook hook(CMB_Ok);
        ASSERT_TRUE(m_host->ProjectOpen(QString(), true, false, 0));
        EXPECT_TRUE(hook.texts.isEmpty());
    }
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetSenderName(), QString("second"));
    EXPECT_EQ(GetProjectData()->GetCurProjectName(),
              Tr("CManagerLedSetting", "主控%1的工程").arg(1));
    EXPECT_TRUE(m_host->GetProjectPath().isEmpty());
    EXPECT_FALSE(m_host->IsProjectModified());
    {
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ProjectLoadFromCard(1)) << "the second sender keeps no project";
        EXPECT_EQ(hook.texts,
                  QStringList{Tr("CManagerLedSetting", "没有可以保存工程的在线主控。")});
    }
}

// In demo mode the status bar counts the demo sender online; loading its
// project and storing one in it say that it keeps none, and change nothing.
TEST_F(MainWindow, DemoSendersSayTheyKeepNoProject) {
    ASSERT_TRUE(
        m_host->GetStatusArea()->GetText().contains(Tr("QStatusArea", "在线主控：%1").arg(1)))
        << m_host->GetStatusArea()->GetText().toStdString();
    const QStringList said{Tr("CManagerLedSetting", "演示主控不保存工程。")};
    {
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ProjectLoadFromCard(-1));
        EXPECT_EQ(hook.texts, said);
    }
    {
        SHook hook(CMB_Ok);
        bool exists = true;
        EXPECT_FALSE(m_host->ProjectSaveToCard(&exists, nullptr));
        EXPECT_FALSE(exists);
        EXPECT_EQ(hook.texts, said);
    }
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
}

// A sender logic whose one device set comes and goes at the test's word;
// it counts the discovery rounds and the detections asked of it.
class CComingSenderLogic : public CNullSenderLogic {
public:
    uint32_t DeviceSetDiscovery(ICustomProgressbar*, unsigned int* ips, int& count) override {
        ++discoveries;
        count = duplicates;
        if (duplicates > 0 && ips) ips[0] = 0x7F000002;
        return 0;
    }
    int GetDeviceSetInfos(SHwDeviceSetInfo* out) override { return Sets(out); }
    int GetFoundDeviceSetInfos(SHwDeviceSetInfo* out) override { return Sets(out); }
    int Sets(SHwDeviceSetInfo* out) {
        // Whatever thread asks, the demo flag it finds is kept.
        if (GetProjectData()->GetDemoModeEnable())
            ++demoSeen;
        else
            ++realSeen;
        if (!present) return 0;
        if (out) {
            out[0].id = QUuid("{6d1f3c52-9a41-4c8e-a0b7-3e2f1d5c7a90}");
            out[0].ipAddr = 0x7F000002;
            out[0].count = 1;
        }
        return 1;
    }
    uint32_t SetCurDeviceSet(QUuid) override { return 0; }
    bool IsSenderOnline(int) override { return present; }
    uint32_t DetectOneSender(int index) override {
        oneDetects << index;
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar*, bool) override {
        oneDetects << -1;
        return 0;
    }
    void UpDateDataSenderToProject() override {
        if (GetProjectData()->GetSenderCount() == 0) GetProjectData()->NewSender();
    }
    void DeleteAllSenderInfo() override { ++deletes; }
    std::atomic<bool> present{false};
    std::atomic<int> discoveries{0};
    std::atomic<int> demoSeen{0}, realSeen{0};
    int duplicates = 0;
    QList<int> oneDetects;
    int deletes = 0;
};

// The detection thread's clock: each step is one interval. Advance lets
// the thread through its waits one at a time and returns once it waits
// again, so the rounds in between are over.
struct SDetectClock {
    QSemaphore steps;
    std::atomic<int> waits{0};     // waits begun
    std::atomic<int> consumed{0};  // steps taken
    int released = 0;
    std::atomic<int> elapsedMs{0};
    std::atomic<bool> stopping{false};
    std::function<bool(int)> Waiter() {
        return [this](int ms) {
            ++waits;
            while (!steps.tryAcquire(1, 5))
                if (stopping) return false;
            ++consumed;
            elapsedMs += ms;
            return !stopping.load();
        };
    }
    bool WaitFor(const std::function<bool()>& done) {
        // Not a timing: the thread is waited for, the limit only ends a hang.
        for (int i = 0; i < 20000 && !done(); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        QCoreApplication::processEvents();
        return done();
    }
    // Lets the thread run the rounds due within ms of its clock.
    bool Advance(int ms) {
        const int target = elapsedMs + ms;
        while (elapsedMs + CAutoDetectThread::kIntervalMs <= target) {
            ++released;
            steps.release();
            if (!WaitFor([&] { return consumed == released && waits > released; })) return false;
        }
        return true;
    }
    // The host's detection thread on this clock, stopped when it goes.
    struct SRunning {
        SDetectClock& clock;
        CManagerLedSetting* host;
        SRunning(SDetectClock& c, CManagerLedSetting* h) : clock(c), host(h) {
            host->StartAutoDetect(clock.Waiter());
        }
        ~SRunning() {
            clock.stopping = true;
            host->StopAutoDetect();
        }
    };
};

// A sender on the loopback network as the discovery tests have it: the probe
// EB 00 00 FF 01 55 EE CC padded to 256 bytes, an answer EA with byte 4 01,
// and the S detection AA 44 answered by AA and the type at 0x51.
struct SLoopbackSender {
    const std::string probe = fenxtest::Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0');
    const std::string detect = fenxtest::Hex("AA 44") + std::string(260, '\0');
    std::string answer = std::string(64, '\0');
    std::string reply = std::string(512, '\0');
    fenxtest::CDeviceSimulator sim{"127.0.42.7", 9099, 0};
    SLoopbackSender() {
        answer[0] = char(0xEA);
        answer[4] = 0x01;
        reply[0] = char(0xAA);
        reply[1] = 0x01;
        reply[0x50] = 0x33;
        reply[0x51] = 0x2A;
        sim.ListenBroadcast();
    }
    // The probes heard so far.
    int Probes() {
        int n = 0;
        for (const auto& r : sim.Received()) n += r.broadcast && r.bytes == probe;
        return n;
    }
};

// The automatic detection: a round every two seconds of its clock, none
// while paused, the one-off detections asked for drained once each, a
// sender plugged in and lost seen in the project, tree and status bar.
TEST_F(MainWindow, AutomaticDetectionRoundsFindSendersComingAndGoing) {
    CComingSenderLogic logic;
    SLogicSwap swap(&logic);
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(m_host->ProjectNew());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    ASSERT_NE(m_host->GetAutoDetect(), nullptr);

    ASSERT_TRUE(clock.Advance(6500));
    EXPECT_EQ(logic.discoveries, 3) << "rounds at 2, 4 and 6 s";
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 0);

    const QString online1 = Tr("QStatusArea", "在线主控：%1").arg(1);
    const QString online0 = Tr("QStatusArea", "在线主控：%1").arg(0);
    logic.present = true;
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return GetProjectData()->GetSenderCount() == 1; }));
    EXPECT_TRUE(m_host->GetStatusArea()->GetText().contains(online1))
        << m_host->GetStatusArea()->GetText().toStdString();
    EXPECT_EQ(Tree()->GetRootNode()->childCount(), 1);

    logic.present = false;
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return logic.deletes == 1; }));
    EXPECT_TRUE(m_host->GetStatusArea()->GetText().contains(online0))
        << m_host->GetStatusArea()->GetText().toStdString();
    EXPECT_EQ(logic.discoveries, 5);

    // Paused: no round, the requests wait.
    logic.oneDetects.clear();
    GetRuntimeData()->SetStopAutoDetect(true);
    GetRuntimeData()->AddNeedOneDetectIdx(1, false);
    GetRuntimeData()->AddNeedOneDetectIdx(0, false);
    GetRuntimeData()->AddNeedOneDetectIdx(1, false);
    ASSERT_TRUE(clock.Advance(4000));
    EXPECT_EQ(logic.discoveries, 5);
    EXPECT_TRUE(logic.oneDetects.isEmpty());
    EXPECT_TRUE(GetRuntimeData()->IsNeedOneDetect());
    GetRuntimeData()->SetStopAutoDetect(false);
    // Each index once, in the order asked.
    GetProjectData()->NewSender();
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return !logic.oneDetects.isEmpty(); }));
    EXPECT_EQ(logic.oneDetects, (QList<int>{1, 0}));
    EXPECT_FALSE(GetRuntimeData()->IsNeedOneDetect());
    EXPECT_EQ(logic.discoveries, 6);
    // All senders stand for every request before them.
    logic.oneDetects.clear();
    GetRuntimeData()->AddNeedOneDetectIdx(0, true);
    GetRuntimeData()->AddNeedOneDetectIdx(-1, false);
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return !logic.oneDetects.isEmpty(); }));
    EXPECT_EQ(logic.oneDetects, QList<int>{-1});
    EXPECT_FALSE(GetRuntimeData()->IsAfterOneDetectNeedRefresh());
}

// A sender logic whose one-off detection waits on the network until the
// window has run what the test queues; each step notes its thread.
class CWaitingDetectLogic : public CComingSenderLogic {
public:
    SDetectRead DetectOneSenderRead(int) override {
        readThread = QThread::currentThread();
        heldInRead = GetRuntimeData()->IsProjectHeld();
        // Run by the window's event loop while this waits: the window answers.
        QMetaObject::invokeMethod(
            qApp, [this] { onWindow(); }, Qt::QueuedConnection);
        // The limit only ends a hang (a read run on the GUI thread).
        release.tryAcquire(1, 20000);
        SDetectRead read;
        read.result = 0x1234;
        return read;
    }
    uint32_t DetectOneSenderApply(int index, const SDetectRead& read) override {
        applyThread = QThread::currentThread();
        appliedRead = read.result;
        heldInApply = GetRuntimeData()->IsProjectHeld();
        GetProjectData()->GetSender(index)->SetPortCount(12);
        return 0;
    }
    SDetectRead DetectAllSenderRead(bool) override { return DetectOneSenderRead(-1); }
    uint32_t DetectAllSenderApply(const SDetectRead& read, bool) override {
        applyThread = QThread::currentThread();
        appliedRead = read.result;
        heldInApply = GetRuntimeData()->IsProjectHeld();
        return 0;
    }
    std::function<void()> onWindow;
    QSemaphore release;
    QThread* readThread = nullptr;
    QThread* applyThread = nullptr;
    uint32_t appliedRead = 0;
    bool heldInRead = false;
    bool heldInApply = true;
};

// A one-off detection asks the devices on a worker: the window keeps
// running queued calls meanwhile, the project is held and unchanged, and
// what was read reaches the project on the GUI thread afterwards.
TEST_F(MainWindow, AOneOffDetectionWaitsOnTheNetworkBesideTheWindow) {
    CWaitingDetectLogic logic;
    SLogicSwap swap(&logic);
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(m_host->ProjectNew());
    GetProjectData()->NewSender();
    GetProjectData()->GetSender(0)->SetPortCount(4);
    bool onGuiThread = false;
    bool heldMeanwhile = false;
    int portsMeanwhile = -1;
    logic.onWindow = [&] {
        onGuiThread = QThread::currentThread() == qApp->thread();
        heldMeanwhile = GetRuntimeData()->IsProjectHeld();
        portsMeanwhile = GetProjectData()->GetSender(0)->GetPortCount();
        logic.release.release();
    };
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    GetRuntimeData()->AddNeedOneDetectIdx(0, false);
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return logic.applyThread != nullptr; }));

    EXPECT_TRUE(onGuiThread) << "the window ran the queued call during the wait";
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_EQ(portsMeanwhile, 4) << "the project holds still during the wait";
    EXPECT_TRUE(logic.heldInRead);
    EXPECT_NE(logic.readThread, qApp->thread()) << "the network step runs on a worker";
    EXPECT_EQ(logic.applyThread, qApp->thread());
    EXPECT_FALSE(logic.heldInApply);
    EXPECT_EQ(logic.appliedRead, 0x1234u) << "the apply step takes what was read";
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 12);
    EXPECT_FALSE(GetRuntimeData()->IsProjectHeld());
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
}

// A sender plugged in is read the same way: on a worker, the window
// running meanwhile with the project held, taken into it on the GUI thread.
TEST_F(MainWindow, ADeviceChangeDetectsItsSendersBesideTheWindow) {
    CWaitingDetectLogic logic;
    SLogicSwap swap(&logic);
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(m_host->ProjectNew());
    bool onGuiThread = false;
    bool heldMeanwhile = false;
    logic.onWindow = [&] {
        onGuiThread = QThread::currentThread() == qApp->thread();
        heldMeanwhile = GetRuntimeData()->IsProjectHeld();
        logic.release.release();
    };
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    logic.present = true;
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return logic.applyThread != nullptr; }));

    EXPECT_TRUE(onGuiThread) << "the window ran the queued call during the wait";
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_NE(logic.readThread, qApp->thread()) << "the network step runs on a worker";
    EXPECT_EQ(logic.applyThread, qApp->thread());
    EXPECT_FALSE(logic.heldInApply);
    EXPECT_EQ(logic.appliedRead, 0x1234u) << "the apply step takes what was read";
    EXPECT_FALSE(GetRuntimeData()->IsProjectHeld());
}

// The same rounds with the program's own logic and a simulated sender on
// the loopback network (its bytes as in the discovery tests: the probe EB 00
// 00 FF 01 55 EE CC padded to 256 bytes, an answer EA with byte 4 01, and
// the S detection AA 44 answered by AA and the type at 0x51): every round's
// probe reaches it; a sender that answers joins the project and the next
// round that hears nothing sees it gone.
TEST_F(MainWindow, AutomaticDetectionFindsASimulatedSenderComingAndGoing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CBroadcastLock turn;
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(m_host->ProjectNew());
    SLoopbackSender sender;
    auto& sim = sender.sim;
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    ASSERT_TRUE(clock.Advance(6500));
    EXPECT_EQ(m_host->GetAutoDetect()->GetDiscoveryRounds(), 3);
    EXPECT_GE(sender.Probes(), 3);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 0);

    sim.ExpectBroadcast(sender.probe, {sender.answer});
    for (int i = 0; i < 4; ++i) sim.ExpectUdp(sender.detect, {sender.reply});
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return GetProjectData()->GetSenderCount() == 1; }))
        << "the sender never joined the project";
    const QString online1 = Tr("QStatusArea", "在线主控：%1").arg(1);
    EXPECT_TRUE(m_host->GetStatusArea()->GetText().contains(online1))
        << m_host->GetStatusArea()->GetText().toStdString();
    ASSERT_TRUE(clock.Advance(2000));
    const QString online0 = Tr("QStatusArea", "在线主控：%1").arg(0);
    ASSERT_TRUE(clock.WaitFor([&] { return m_host->GetStatusArea()->GetText().contains(online0); }))
        << m_host->GetStatusArea()->GetText().toStdString();
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1) << "a lost sender stays in the project";
}

// Started without devices, the program runs the demo project; the rounds
// go on looking (the probe as above), and a sender that answers later is
// offered in its place: taken, the project is the sender's.
TEST_F(MainWindow, ASenderPluggedInAfterADemoStartIsFoundAndOffered) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CBroadcastLock turn;
    ASSERT_TRUE(GetProjectData()->GetDemoModeEnable());
    SLoopbackSender sender;
    auto& sim = sender.sim;
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    SHook hook(CMB_Yes);
    ASSERT_TRUE(clock.Advance(6500));
    EXPECT_EQ(m_host->GetAutoDetect()->GetDiscoveryRounds(), 3);
    EXPECT_GE(sender.Probes(), 3) << "the demo project stops no round";
    EXPECT_TRUE(hook.texts.isEmpty()) << "nothing answered yet";
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());

    // The round's discovery and the one after the answer.
    for (int i = 0; i < 2; ++i) sim.ExpectBroadcast(sender.probe, {sender.answer});
    for (int i = 0; i < 4; ++i) sim.ExpectUdp(sender.detect, {sender.reply});
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return !GetProjectData()->GetDemoModeEnable(); }))
        << "the sender was never offered";
    EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting",
                                         "检测到主控，是否关闭演示工程并使用检测到的主控？")});
    ASSERT_TRUE(clock.WaitFor([&] { return GetProjectData()->GetSenderCount() == 1; }));
    EXPECT_TRUE(
        m_host->GetStatusArea()->GetText().contains(Tr("QStatusArea", "在线主控：%1").arg(1)))
        << m_host->GetStatusArea()->GetText().toStdString();
    // The names the program gave follow each language switch, in the
    // title and the status bar.
    const ELanguageType before = GetConfigData()->GetLanguageType();
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish, enLanguageChinese}) {
        GetConfigData()->SetLanguage(language);
        m_host->ApplyLanguage(language);
        const bool english = language == enLanguageEnglish;
        const QString status = m_host->GetStatusArea()->GetText();
        EXPECT_EQ(fenxtest::HasCjk(status), !english) << status.toStdString();
        EXPECT_EQ(fenxtest::HasCjk(GetProjectData()->GetCurProjectName()), !english);
        EXPECT_TRUE(m_window->windowTitle().contains(english ? QString("New project")
                                                             : QStringLiteral("新建工程")))
            << m_window->windowTitle().toStdString();
        EXPECT_TRUE(
            status.contains(english ? QString("Network-USB(") : QStringLiteral("网络-USB(")))
            << status.toStdString();
    }
    GetConfigData()->SetLanguage(before);
    m_host->ApplyLanguage(before);
}

// A locked page says on it that it is locked (it showed grey controls
// only), in both languages, inside the page area; an unlocked one does not.
TEST_F(MainWindow, ALockedPageSaysItIsLocked) {
    CConfigData* config = GetConfigData();
    struct SRestore {
        CConfigData* config;
        CManagerLedSetting* host;
        ELanguageType language;
        ~SRestore() {
            config->SetInterfaceReadOnly(enLayoutDesignDlg, false);
            config->SetLanguage(language);
            host->ApplyLanguage(language);
        }
    } restore{config, m_host, config->GetLanguageType()};
    m_window->resize(1600, 900);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    QCoreApplication::processEvents();
    EXPECT_TRUE(!m_host->GetLockNote() || !m_host->GetLockNote()->isVisible());
    config->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        config->SetLanguage(language);
        m_host->ApplyLanguage(language);
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
        QCoreApplication::processEvents();
        QLabel* note = m_host->GetLockNote();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(),
                  QCoreApplication::translate("CManagerLedSetting",
                                              "此页面已锁定，不能更改。可在“设置”中解除锁定。"));
        EXPECT_EQ(fenxtest::HasCjk(note->text()), language == enLanguageChinese);
        EXPECT_TRUE(note->parentWidget()->rect().contains(note->geometry()));
        EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text()));
    }
    // Another page, not locked, shows no note; back on the locked one it shows.
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    EXPECT_FALSE(m_host->GetLockNote()->isVisible());
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    EXPECT_TRUE(m_host->GetLockNote()->isVisible());
    config->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    EXPECT_FALSE(m_host->GetLockNote()->isVisible());
}

// The screen preview first opens centred on the main window (it opened at
// the screen's corner, over the menu bar), and later where it was left.
TEST_F(MainWindow, TheScreenPreviewOpensOverTheMainWindowsMiddle) {
    m_window->setGeometry(200, 150, 1400, 800);
    m_window->show();
    QCoreApplication::processEvents();
    m_host->ShowScreenPreview();
    QCoreApplication::processEvents();
    CScreenPreview* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<CScreenPreview*>(w); p && p->isVisible()) preview = p;
    ASSERT_NE(preview, nullptr);
    const QPoint offset = preview->geometry().center() - m_window->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 40) << offset.x() << "," << offset.y();
    EXPECT_TRUE(m_window->geometry().contains(preview->geometry()));
    preview->hide();
    preview->move(300, 250);
    m_host->ShowScreenPreview();
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->pos(), QPoint(300, 250));
    preview->hide();
}

// A screen preview left open takes a new language with the other windows.
TEST_F(MainWindow, AnOpenScreenPreviewTakesTheNewLanguage) {
    const ELanguageType before = GetConfigData()->GetLanguageType();
    auto title = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CScreenPreview*>(w) && w->isVisible()) return w->windowTitle();
        return QString();
    };
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish, enLanguageChinese}) {
        GetConfigData()->SetLanguage(language);
        m_host->ApplyLanguage(language);
        m_host->ShowScreenPreview();
        QCoreApplication::processEvents();
        EXPECT_EQ(title(), language == enLanguageEnglish ? QString("Screen output preview")
                                                         : QStringLiteral("屏幕输出预览"));
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CScreenPreview*>(w)) w->hide();
    GetConfigData()->SetLanguage(before);
    m_host->ApplyLanguage(before);
}

// Declined, the offer is not made again for the same devices, and the demo
// project stays; a set that goes and comes back is offered anew.
TEST_F(MainWindow, ADeclinedSenderIsNotOfferedAgainUntilItComesBack) {
    CComingSenderLogic logic;
    SLogicSwap swap(&logic);
    logic.present = true;
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    SHook hook(CMB_No);
    ASSERT_TRUE(clock.Advance(6500));
    EXPECT_EQ(logic.discoveries, 3);
    EXPECT_EQ(hook.texts.size(), 1);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
    logic.present = false;
    ASSERT_TRUE(clock.Advance(2000));
    logic.present = true;
    ASSERT_TRUE(clock.Advance(2000));
    EXPECT_EQ(hook.texts.size(), 2);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
}

// A device change that renames the first sender, halves its ports and
// takes its cabinets away, as the detection's update of the project can.
class CChangingSenderLogic : public CComingSenderLogic {
public:
    void UpDateDataSenderToProject() override {
        CComingSenderLogic::UpDateDataSenderToProject();
        if (!change) return;
        if (beforeChange) beforeChange();
        ++changes;
        CSender* s = GetProjectData()->GetSender(0);
        s->SetSenderName("Renamed");
        s->ClearAllTiles();
        s->SetPortCount(2);
    }
    bool change = false;
    int changes = 0;
    std::function<void()> beforeChange;
};

// Bytes of a file, empty when it cannot be read.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device change queued while a save writes on its worker waits: the file
// is the project as it was when the save began (the same bytes as a save
// before the change), and the change applies once the save is over.
TEST_F(MainWindow, ADeviceChangeQueuedDuringASaveWaitsForIt) {
    CChangingSenderLogic logic;
    SLogicSwap swap(&logic);
    logic.present = true;
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(m_host->ProjectNew());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    CSender* s = GetProjectData()->GetSender(0);
    s->SetSenderName("Original");
    s->SetPortCount(4);
    for (int port = 0; port < 4; ++port)
        for (int i = 0; i < 400; ++i) AddCabinet(s, port, QRect(i * 64, port * 64, 64, 64));
    const QString dir = QString::fromStdString(fenxtest::HomeDir());
    ASSERT_TRUE(m_host->ProjectSave(dir + "/before.prj"));
    const QByteArray before = FileBytes(dir + "/before.prj");
    ASSERT_FALSE(before.isEmpty());

    SDetectClock clock;  // never advanced: the thread only carries the signal
    SDetectClock::SRunning running(clock, m_host);
    logic.change = true;
    bool queued = false;
    bool changedWhileHeld = false;
    QTimer inject;
    inject.setInterval(0);
    QObject::connect(&inject, &QTimer::timeout, [&] {
        if (!GetRuntimeData()->IsProjectHeld()) return;
        if (!queued) {
            queued = true;
            emit m_host->GetAutoDetect()->DevicesChanged(1);
        } else if (logic.changes > 0 || s->GetSenderName() != "Original") {
            changedWhileHeld = true;
        }
    });
    inject.start();
    // The worker may end before the event loop turns; a save that saw no
    // change queued is the state at its start all the same, and is tried again.
    for (int attempt = 0; attempt < 50 && !queued; ++attempt) {
        ASSERT_TRUE(m_host->ProjectSave(dir + "/during.prj"));
        EXPECT_EQ(FileBytes(dir + "/during.prj"), before) << "attempt " << attempt;
    }
    inject.stop();
    ASSERT_TRUE(queued) << "no save ran long enough for the event loop to turn";
    EXPECT_FALSE(changedWhileHeld);
    ASSERT_TRUE(clock.WaitFor([&] { return logic.changes == 1; })) << "the change never applied";
    EXPECT_EQ(s->GetSenderName(), "Renamed");
    EXPECT_EQ(s->GetPortCount(), 2);
    EXPECT_FALSE(GetRuntimeData()->IsProjectHeld());
}

// Cabinets taken away by a device change queued while an open builds the
// canvas in steps: the build ends with the cabinets it began with, and the
// change applies after it, emptying the canvas.
TEST_F(MainWindow, CabinetsRemovedByAQueuedChangeDuringTheSteppedBuildGoAfterIt) {
    CChangingSenderLogic logic;
    SLogicSwap swap(&logic);
    logic.present = true;
    GetProjectData()->SetDemoModeEnable(false);
    ASSERT_TRUE(m_host->ProjectNew());
    CSender* s = GetProjectData()->GetSender(0);
    s->SetPortCount(4);
    for (int port = 0; port < 4; ++port)
        for (int i = 0; i < 5; ++i) AddCabinet(s, port, QRect(i * 128, port * 128, 128, 128));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    m_window->resize(1600, 900);
    m_window->show();
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/held.prj";
    ASSERT_TRUE(m_host->ProjectSave(path));
    s->ClearAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    CTilesViewArea* view = page->GetConnectionViewDlg()->GetViewArea();
    ASSERT_EQ(view->CabinetItems().size(), 0);

    struct SSteps {
        int before = CTilesViewArea::s_buildStepMs;
        SSteps() { CTilesViewArea::s_buildStepMs = 0; }
        ~SSteps() { CTilesViewArea::s_buildStepMs = before; }
    } steps;
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    // The open reads the devices once as they are; the change comes later.
    int shownAtChange = -1;
    bool heldAtChange = true;
    logic.beforeChange = [&] {
        shownAtChange = view->CabinetItems().size();
        heldAtChange = GetRuntimeData()->IsProjectHeld();
    };
    bool queued = false;
    int stepsAfter = 0;
    QTimer inject;
    inject.setInterval(0);
    QObject::connect(&inject, &QTimer::timeout, [&] {
        const int shown = view->CabinetItems().size();
        if (shown == 0 || shown == 20) return;
        if (!queued) {
            queued = true;
            logic.change = true;
            emit m_host->GetAutoDetect()->DevicesChanged(1);
        } else {
            ++stepsAfter;
        }
    });
    inject.start();
    bool opened = false;
    {
        SHook hook(CMB_No);
        opened = m_host->ProjectOpen(path, false, false, -1);
    }
    inject.stop();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(queued) << "the canvas was never seen part built";
    EXPECT_GT(stepsAfter, 0) << "the build went on after the change was queued";
    ASSERT_TRUE(clock.WaitFor([&] { return logic.changes == 1; })) << "the change never applied";
    EXPECT_FALSE(heldAtChange);
    EXPECT_EQ(shownAtChange, 20) << "the build ended with the cabinets it began with";
    s = GetProjectData()->GetSender(0);
    EXPECT_EQ(s->GetPortCount(), 2);
    EXPECT_EQ(view->CabinetItems().size(), 0);
}

// A one-off detection asked for just before a save began waits through it
// for the rounds to ask it again.
TEST_F(MainWindow, AOneOffDetectionQueuedDuringASaveIsAskedAgainAfterIt) {
    CComingSenderLogic logic;
    SLogicSwap swap(&logic);
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    GetRuntimeData()->HoldProject();
    emit m_host->GetAutoDetect()->OneDetectRequested({0});
    QCoreApplication::processEvents();
    GetRuntimeData()->ReleaseProject();
    EXPECT_TRUE(logic.oneDetects.isEmpty());
    ASSERT_TRUE(GetRuntimeData()->IsNeedOneDetect());
    ASSERT_TRUE(clock.Advance(2000));
    ASSERT_TRUE(clock.WaitFor([&] { return !logic.oneDetects.isEmpty(); }));
    EXPECT_EQ(logic.oneDetects, QList<int>{0});
}

// The demo project's rounds find what answered without turning the demo
// flag off to look: every query of the device sets, on either thread,
// finds the flag on; the offer is made once and, declined, not again.
TEST_F(MainWindow, DemoDetectionRoundsLeaveTheDemoFlagAlone) {
    CComingSenderLogic logic;
    SLogicSwap swap(&logic);
    logic.present = true;
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    SHook hook(CMB_No);
    ASSERT_TRUE(clock.Advance(6500));
    EXPECT_EQ(logic.discoveries, 3);
    EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting",
                                         "检测到主控，是否关闭演示工程并使用检测到的主控？")});
    EXPECT_GE(logic.demoSeen, 3);
    EXPECT_EQ(logic.realSeen, 0);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
}

// Monitoring started and stopped from the tool bar 200 times in demo mode
// beside the detection thread's rounds, whose sender is offered once and
// declined: a round and a host refresh come in the pauses of every start
// and of the closing steps (the wait seam), at other steps each time.
TEST_F(MainWindow, MonitoringStartsAndStopsBesideDemoDetectionRounds) {
    SwitchPages(kAllPagesOn);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
    auto* page = dynamic_cast<CMonitoring*>(m_host->GetPage(enMonitorDlg));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(monitoring::g_pMonitorLogic, nullptr);
    CMonitorToolBarDlg* bar = page->GetToolBarDlg();
    // The program's monitoring on a clock whose pauses (the settle after
    // the first detection) pass at once; its waits are woken by a stop.
    struct SQuickClock : IMonitorClock {
        int64_t NowMs() override { return IMonitorClock::System().NowMs() + skipped; }
        bool Wait(QWaitCondition& c, QMutex& m, int64_t ms) override {
            // The settle passes at once, as if its time had gone by.
            if (ms == 2000) {
                skipped += ms;
                return false;
            }
            return IMonitorClock::System().Wait(c, m, ms);
        }
        std::atomic<int64_t> skipped{0};
    } quick;
    CMonitorLogic monitor(nullptr, &quick);
    monitor.BindRefresh(page);
    IMonitorLogic* const savedMonitor = monitoring::g_pMonitorLogic;
    monitoring::g_pMonitorLogic = &monitor;
    CComingSenderLogic logic;
    SLogicSwap swap(&logic);
    logic.present = true;
    SDetectClock clock;
    SDetectClock::SRunning running(clock, m_host);
    QStringList offers;
    const QString offer =
        Tr("CManagerLedSetting", "检测到主控，是否关闭演示工程并使用检测到的主控？");
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        // A disabled port's question goes on with the start.
        if (box->Text() == offer) offers << box->Text();
        box->Answer(box->Text() == offer ? CMB_No : CMB_Yes);
    });
    int cycle = 0;
    int pause = 0;
    bool advanced = true;
    monitoring::SetWaitFn([&](int) {
        ++pause;
        if (pause == 1 + cycle % 100) advanced = clock.Advance(2000) && advanced;
        if (pause == 1 + (cycle * 7) % 100) m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    });
    // The disk's flushes are no part of what is looked at here.
    const safetemp::SyncFunction flush = safetemp::Sync();
    safetemp::Sync() = [](int) { return 0; };
    struct SRestore {
        safetemp::SyncFunction flush;
        IMonitorLogic* monitor;
        ~SRestore() {
            monitoring::g_pMonitorLogic = monitor;
            safetemp::Sync() = flush;
            monitoring::SetWaitFn(nullptr);
            CCustomMessageBox::SetShowHook(nullptr);
        }
    } restore{flush, savedMonitor};
    const int kCycles = 200;
    int started = 0;
    for (cycle = 0; cycle < kCycles; ++cycle) {
        pause = 0;
        bar->ActionSlots(1);
        started += monitor.IsMonitoring();
        bar->ActionSlots(2);
        ASSERT_FALSE(monitor.IsMonitoring()) << cycle;
    }
    EXPECT_TRUE(advanced);
    EXPECT_EQ(started, kCycles);
    EXPECT_EQ(logic.discoveries, kCycles);
    EXPECT_EQ(offers.size(), 1);
    EXPECT_EQ(logic.realSeen, 0);
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
}

// A page lock changed in the settings dialog while monitoring runs: the
// dialog shows the user's own locks, not monitoring's, and says that these
// take effect when monitoring stops; what the user set then holds, and the
// file has it at once. It used to show every page locked and the stop put
// the old locks back.
TEST_F(MainWindow, APageLockChangedWhileMonitoringHoldsAfterTheStop) {
    CConfigData* config = GetConfigData();
    const QString xml = CConstantData::GetSysConfigDir() + "SystemConfig.xml";
    struct SRestore {
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            for (int p = 0; p < enProjectSelectDlg; ++p)
                GetConfigData()->SetInterfaceReadOnly(EInterfaceDlg(p), false);
        }
    } restore;
    config->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    CMonitorLogic monitor;
    ASSERT_TRUE(monitor.MonitorStart());
    ASSERT_TRUE(config->IsInterfaceLocked(enSenderControlDlg));
    const QString note = Tr("CSettingDlg", "监控运行时锁定所有页面，这里的锁定在监控停止后生效。");
    QString shown;
    bool layoutShown = false, controlShown = true;
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        shown = dlg->GetMonitoringLocksNote() ? dlg->GetMonitoringLocksNote()->text() : QString();
        layoutShown = dlg->GetLock(enLayoutDesignDlg)->isChecked();
        controlShown = dlg->GetLock(enSenderControlDlg)->isChecked();
        dlg->GetLock(enLayoutDesignDlg)->setChecked(false);
        dlg->GetLock(enSenderControlDlg)->setChecked(true);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_EQ(shown, note);
    EXPECT_TRUE(layoutShown);
    EXPECT_FALSE(controlShown);
    // Monitoring still locks every page.
    EXPECT_TRUE(config->IsInterfaceLocked(enLayoutDesignDlg));
    EXPECT_TRUE(config->IsInterfaceLocked(enDeviceInfoDlg));
    const auto inFile = [&xml] {
        std::string out;
        fenxtest::RunCommand(
            "xmllint --xpath 'concat(//ReadOnlyModeState/Design, "
            "//ReadOnlyModeState/Control)' '" +
                xml.toStdString() + "'",
            &out);
        return out.substr(0, out.find('\n'));
    };
    EXPECT_EQ(inFile(), "01");
    ASSERT_TRUE(monitor.MonitorStop());
    QList<int> locked;
    for (int p = 0; p <= enProjectSelectDlg; ++p)
        if (config->IsInterfaceLocked(EInterfaceDlg(p))) locked << p;
    EXPECT_EQ(locked, QList<int>{enSenderControlDlg});
    EXPECT_EQ(inFile(), "01");
    // Out of monitoring the dialog shows the locks as they are, with no note.
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        shown = dlg->GetMonitoringLocksNote() ? "note" : "";
        controlShown = dlg->GetLock(enSenderControlDlg)->isChecked();
        return int(QDialog::Rejected);
    });
    m_host->ShowSettings();
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(controlShown);
}

// A sender logic whose device sets change between a count and a fill: a
// discovery swapped them in between. A buffer sized by the count would be
// written past; the list is taken in one call.
class CSwappingSetsLogic : public CNullSenderLogic {
public:
    int GetDeviceSetInfos(SHwDeviceSetInfo* out) override { return Sets(out); }
    int GetFoundDeviceSetInfos(SHwDeviceSetInfo* out) override { return Sets(out); }
    int Sets(SHwDeviceSetInfo* out) {
        if (!out) {
            ++countsAsked;
            return 1;
        }
        for (int i = 0; i < 3; ++i) {
            out[i].id = QUuid(0x6d1f3c52u + unsigned(i), 0x9a41, 0x4c8e, 0xa0, 0xb7, 0x3e, 0x2f,
                              0x1d, 0x5c, 0x7a, 0x90);
            out[i].ipAddr = 0x7F000002u + unsigned(i);
            out[i].count = 1;
        }
        return 3;
    }
    uint32_t SetCurDeviceSet(QUuid id) override {
        chosen = id;
        return 0;
    }
    std::atomic<int> countsAsked{0};
    QUuid chosen;
};

TEST_F(MainWindow, TheDeviceSetsAreReadInOneCall) {
    CSwappingSetsLogic logic;
    const QString signature = CAutoDetectThread::DeviceSignature(&logic);
    EXPECT_EQ(signature.count(';'), 3) << signature.toStdString();
    EXPECT_EQ(CAutoDetectThread::FoundDeviceSignature(&logic), signature);
    SLogicSwap swap(&logic);
    SHook hook(CMB_Ok);
    EXPECT_EQ(m_host->DetectDevices(nullptr), 3);
    EXPECT_EQ(logic.chosen,
              QUuid(0x6d1f3c52u, 0x9a41, 0x4c8e, 0xa0, 0xb7, 0x3e, 0x2f, 0x1d, 0x5c, 0x7a, 0x90));
    EXPECT_EQ(logic.countsAsked, 0) << "a count asked before the fill";
}

TEST_F(MainWindow, DetectionThreadIsStoppedAndJoinedAtShutdown) {
    m_host->StartAutoDetect();
    CAutoDetectThread* thread = m_host->GetAutoDetect();
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(thread->isRunning());
    bool gone = false;
    QObject::connect(thread, &QObject::destroyed, [&] { gone = true; });
    m_window->ReleaseGlobalData();
    EXPECT_TRUE(gone) << "the thread went before the libraries";
}

// The start page's detection says what it found: one duplicate address,
// nothing at all, or (at start, without a parent) nothing.
TEST_F(MainWindow, DetectionSaysWhenNothingAnswersOrAnAddressIsTwice) {
    CComingSenderLogic logic;
    SLogicSwap swap(&logic);
    struct SCase {
        int duplicates;
        bool withParent;
        bool demo;
        QStringList texts;
    };
    // In demo mode the demo set answers the user's command instead.
    const SCase cases[] = {
        {1, true, true, {Tr("CManagerLedSetting", "有主控的IP地址重复，请修改后重新检测。")}},
        {0, true, false, {Tr("CManagerLedSetting", "没有检测到主控。")}},
        {0, true, true, {}},
        {0, false, false, {}},
    };
    for (const SCase& c : cases) {
        logic.duplicates = c.duplicates;
        GetProjectData()->SetDemoModeEnable(c.demo);
        const int realSeen = logic.realSeen;
        SHook hook(CMB_Ok);
        EXPECT_EQ(m_host->DetectDevices(c.withParent ? m_window.get() : nullptr), 0);
        EXPECT_EQ(hook.texts, c.texts) << c.duplicates << c.demo;
        EXPECT_EQ(GetProjectData()->GetDemoModeEnable(), c.demo) << "the project stays";
        if (c.demo) {
            EXPECT_EQ(logic.realSeen, realSeen) << "the demo flag was put aside to look";
        }
    }
}

// The detection command waits on the network beside its bar: the search
// and the detection's read run on a worker while the window runs its
// queued calls, and what was read reaches the project on the GUI thread.
TEST_F(MainWindow, TheDetectionCommandSearchesAndReadsBesideTheWindow) {
    class CBesideLogic : public CComingSenderLogic {
    public:
        uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* ips,
                                    int& count) override {
            searchThread = QThread::currentThread();
            searchWindowRan = WindowRuns();
            return CComingSenderLogic::DeviceSetDiscovery(bar, ips, count);
        }
        SDetectRead DetectAllSenderRead(bool clear) override {
            readThread = QThread::currentThread();
            readWindowRan = WindowRuns();
            readClear = clear;
            SDetectRead read;
            read.result = 0x4321;
            return read;
        }
        uint32_t DetectAllSenderApply(const SDetectRead& read, bool) override {
            applyThread = QThread::currentThread();
            applied = read.result;
            return 0;
        }
        static bool WindowRuns() {
            if (QThread::currentThread() == qApp->thread()) return false;
            auto ran = std::make_shared<QSemaphore>();
            QMetaObject::invokeMethod(
                qApp, [ran] { ran->release(); }, Qt::QueuedConnection);
            // The limit only ends a hang.
            return ran->tryAcquire(1, 20000);
        }
        QThread* searchThread = nullptr;
        QThread* readThread = nullptr;
        QThread* applyThread = nullptr;
        bool searchWindowRan = false;
        bool readWindowRan = false;
        bool readClear = false;
        uint32_t applied = 0;
    } logic;
    SLogicSwap swap(&logic);
    logic.present = true;
    SHook hook(CMB_Ok);
    EXPECT_EQ(m_host->DetectDevices(nullptr), 1);
    EXPECT_NE(logic.searchThread, qApp->thread()) << "the search runs on a worker";
    EXPECT_TRUE(logic.searchWindowRan);
    EXPECT_NE(logic.readThread, nullptr);
    EXPECT_NE(logic.readThread, qApp->thread()) << "the detection reads on a worker";
    EXPECT_TRUE(logic.readWindowRan);
    EXPECT_TRUE(logic.readClear);
    EXPECT_EQ(logic.applyThread, qApp->thread());
    EXPECT_EQ(logic.applied, 0x4321u);
    EXPECT_FALSE(GetRuntimeData()->IsProjectHeld());
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
}

// Rotation mode is set from the current sender's kind when a project is
// made or opened, and only where the installation supports rotation.
TEST_F(MainWindow, RotationModeFollowsTheCurrentSendersKind) {
    class CRotatingLogic : public CNullSenderLogic {
    public:
        bool IsSupportRotate(int index) override { return rotates && index == 0; }
        bool rotates = true;
    } logic;
    CConfigData* config = GetConfigData();
    const QString ini = QString::fromStdString(fenxtest::HomeDir()) + "/rotate-ui.ini";
    ASSERT_TRUE(fenxtest::WriteFile(ini.toStdString(), "[Config]\nSupportRotate=1\n"));
    struct SRestore {
        CConfigData* config;
        ~SRestore() {
            config->Load_UI(CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini");
            config->SetEnableRotate(false);
        }
    } restore{config};
    ASSERT_TRUE(config->Load_UI(ini));
    const QString saved = QString::fromStdString(fenxtest::HomeDir()) + "/saved-rotate.prj";
    ASSERT_TRUE(m_host->ProjectSave(saved));
    {
        SLogicSwap swap(&logic);
        ASSERT_TRUE(m_host->StartDemoProject(21));
        EXPECT_TRUE(config->IsEnableRotate());
        logic.rotates = false;
        ASSERT_TRUE(m_host->ProjectOpen(saved, false, false, -1));
        EXPECT_FALSE(config->IsEnableRotate());
        logic.rotates = true;
        ASSERT_TRUE(m_host->ProjectOpen(saved, false, false, -1));
        EXPECT_TRUE(config->IsEnableRotate());
        // Without support for rotation it stays off.
        ASSERT_TRUE(fenxtest::WriteFile(ini.toStdString(), "[Config]\nSupportRotate=0\n"));
        ASSERT_TRUE(config->Load_UI(ini));
        ASSERT_TRUE(m_host->StartDemoProject(21));
        EXPECT_FALSE(config->IsEnableRotate());
    }
}

// The settings dialog from the help menu: page locks, the optional pages
// the installation supports, the detection strategy; stored only on OK.
TEST_F(MainWindow, SettingsDialogStoresLocksPagesAndStrategyOnOk) {
    CConfigData* config = GetConfigData();
    const QString ini = QString::fromStdString(fenxtest::HomeDir()) + "/settings-ui.ini";
    ASSERT_TRUE(
        fenxtest::WriteFile(ini.toStdString(), "[Config]\nSupportMonitor=1\nShowMonitor=1\n"));
    struct SRestore {
        CConfigData* config;
        ~SRestore() {
            config->Load_UI(CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini");
            config->SetInterfaceReadOnly(enLayoutDesignDlg, false);
            config->SetDetectStrategy(enDsUSBFirst);
            CManagerLedSetting::SetDialogRunner(nullptr);
        }
    } restore{config};
    ASSERT_TRUE(config->Load_UI(ini));
    ASSERT_TRUE(config->IsShowMonitor());
    config->SetDetectStrategy(enDsUSBFirst);
    int runs = 0;
    auto edit = [&](QDialog* d, int answer) {
        ++runs;
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        dlg->GetLock(enLayoutDesignDlg)->setChecked(true);
        // Only the monitoring page is supported here.
        EXPECT_EQ(dlg->GetPageSwitches().size(), 1);
        if (!dlg->GetPageSwitches().isEmpty()) {
            EXPECT_TRUE(dlg->GetPageSwitches()[0]->isChecked());
            dlg->GetPageSwitches()[0]->setChecked(false);
        }
        dlg->GetStrategy()->setCurrentIndex(1);
        return answer;
    };
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) { return edit(d, QDialog::Rejected); });
    EXPECT_FALSE(m_host->ShowSettings());
    EXPECT_FALSE(config->IsInterfaceLocked(enLayoutDesignDlg));
    EXPECT_TRUE(config->IsShowMonitor());
    EXPECT_EQ(config->GetDetectStrategy(), enDsUSBFirst);
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) { return edit(d, QDialog::Accepted); });
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(config->IsInterfaceLocked(enLayoutDesignDlg));
    EXPECT_FALSE(config->IsShowMonitor());
    EXPECT_EQ(config->GetDetectStrategy(), enDsUSBandNet);
    // The menu entry opens it.
    int opened = 0;
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        opened += qobject_cast<CSettingDlg*>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    QMenu* help = m_host->GetMenuArea()->GetMenuBar()->actions().at(1)->menu();
    ASSERT_NE(help, nullptr);
    help->actions().at(0)->trigger();
    EXPECT_EQ(opened, 1);
}

// The specified-address strategy's list from the settings dialog: its
// button opens the IP list only with that strategy chosen, a changed list is
// written to "SpecifiedIPs.txt" (address and name, one a line) and the next
// detection asks that address.
TEST_F(MainWindow, SettingsDialogEditsTheSpecifiedAddressesThatDetectionAsks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CConfigData* config = GetConfigData();
    struct SRestore {
        CConfigData* config;
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            config->DeleteAllSpecifiedIPs();
            config->SpecifiedIPsSave();
            config->SetDetectStrategy(enDsUSBFirst);
        }
    } restore{config};
    config->SetDetectStrategy(enDsUSBFirst);
    ASSERT_TRUE(config->AddSpecifiedIP("127.0.42.8", "old"));
    int lists = 0;
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        if (auto* settings = qobject_cast<CSettingDlg*>(d)) {
            EXPECT_FALSE(settings->GetIPList()->isEnabled()) << "another strategy is chosen";
            settings->GetStrategy()->setCurrentIndex(
                settings->GetStrategy()->findData(int(enDsSpecifyIPAddr)));
            EXPECT_TRUE(settings->GetIPList()->isEnabled());
            settings->GetIPList()->click();
            return int(QDialog::Accepted);
        }
        auto* list = qobject_cast<CIPListSetDlg*>(d);
        if (!list) return int(QDialog::Rejected);
        ++lists;
        // The list works on the settings although the device page was never
        // entered.
        list->DeleteIPAddress(1);
        QStringList left;
        EXPECT_TRUE(GetConfigData()->GetSpecifiedIPs(left).isEmpty());
        // What the list's add command stores.
        EXPECT_TRUE(GetConfigData()->AddSpecifiedIP("127.0.42.9", "wall"));
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(config->GetDetectStrategy(), enDsSpecifyIPAddr);
    EXPECT_EQ(
        fenxtest::ReadFile((CConstantData::GetSysConfigDir() + "SpecifiedIPs.txt").toStdString()),
        "127.0.42.9,wall\n");

    fenxtest::CDeviceSimulator sim("127.0.42.9", 9099, 0);
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    SHook hook(CMB_Ok);
    m_host->DetectDevices(nullptr);
    EXPECT_FALSE(sim.Received().empty()) << "the listed address was not asked";
}

// The hot keys from the settings dialog: a key typed into an entry's field
// is packed (B is 66, Ctrl adds 65536) and stored on OK; a key given twice
// in one mode is refused with a message; a mode goes back to its defaults.
TEST_F(MainWindow, HotkeyDialogEditsAndStoresTheKeys) {
    CConfigData* config = GetConfigData();
    HotKeys saved[HOTKEY_COUNT];
    ASSERT_TRUE(config->GetHotkey(saved, HOTKEY_COUNT));
    struct SRestore {
        CConfigData* config;
        HotKeys* keys;
        ~SRestore() {
            config->SetHotkey(keys, HOTKEY_COUNT);
            CManagerLedSetting::SetDialogRunner(nullptr);
        }
    } restore{config, saved};
    ASSERT_EQ(saved[0].hotKeyValues, 107) << "the default of the first seam entry";
    int hotkeyRuns = 0;
    QStringList texts;
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        if (auto* settings = qobject_cast<CSettingDlg*>(d)) {
            settings->GetHotkeys()->click();
            return int(QDialog::Rejected);
        }
        auto* keys = qobject_cast<CHotkeyDlg*>(d);
        if (!keys) return int(QDialog::Rejected);
        ++hotkeyRuns;
        keys->show();
        QTest::keyClick(keys->GetKeyEdit(2), Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(keys->GetKeyEdit(2)->GetValue(), 66 + 65536);
        EXPECT_EQ(keys->GetKeyEdit(2)->text(), QString("CTRL+B"));
        // Shift alone waits for its key.
        QTest::keyClick(keys->GetKeyEdit(12), Qt::Key_Shift);
        EXPECT_EQ(keys->GetKeyEdit(12)->GetValue(), saved[12].hotKeyValues);
        // The seam's "+" once more, for another seam operation: refused.
        QTest::keyClick(keys->GetKeyEdit(3), Qt::Key_Plus);
        SHook hook(CMB_Ok);
        EXPECT_FALSE(keys->Apply());
        texts = hook.texts;
        keys->GetEnable(3)->setChecked(false);
        EXPECT_TRUE(keys->Apply());
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(m_host->ShowSettings());
    EXPECT_EQ(hotkeyRuns, 1);
    EXPECT_EQ(texts, QStringList{Tr("CHotkeyDlg", "热键%1已被使用。").arg("+")});
    HotKeys found;
    ASSERT_TRUE(config->GetHotkey(66 + 65536, &found, STM_SEAM));
    EXPECT_EQ(found.operation, 2);
    EXPECT_FALSE(config->GetHotkey(66 + 65536, &found, STM_CALI));
    HotKeys now[HOTKEY_COUNT];
    ASSERT_TRUE(config->GetHotkey(now, HOTKEY_COUNT));
    EXPECT_FALSE(now[3].bEnable);

    CHotkeyDlg dialog;
    dialog.ResetMode(STM_SEAM);
    EXPECT_EQ(dialog.GetCopy()[2].hotKeyValues, 65);
    EXPECT_EQ(dialog.GetKeyEdit(2)->text(), QString("A"));
    EXPECT_TRUE(dialog.GetEnable(3)->isChecked());
}

// A key typed into the entry just before the one that has it ("D" on "Add
// 0.4" beside "Subtract 0.4"; "LEFT" in the calibration mode) is refused.
TEST_F(MainWindow, HotkeyDialogRefusesTheKeyOfTheNextEntry) {
    struct SCase {
        int entry;
        Qt::Key key;
        const char* text;
    };
    const SCase cases[] = {{2, Qt::Key_D, "D"}, {15, Qt::Key_Left, "LEFT"}};
    for (const SCase& c : cases) {
        CHotkeyDlg dialog;
        dialog.ResetMode(STM_SEAM);
        dialog.ResetMode(STM_CALI);
        dialog.show();
        QTest::keyClick(dialog.GetKeyEdit(c.entry), c.key);
        ASSERT_EQ(dialog.GetCopy()[c.entry].hotKeyValues,
                  dialog.GetCopy()[c.entry + 1].hotKeyValues)
            << c.text;
        SHook hook(CMB_Ok);
        EXPECT_FALSE(dialog.Apply()) << c.text;
        EXPECT_EQ(hook.texts, QStringList{Tr("CHotkeyDlg", "热键%1已被使用。").arg(c.text)});
    }
}

// The screen-output preview from the view menu: the current sender's
// cabinets in their ports' colours over black, on the canvas scaled into the
// window (400 x 200 into 400 x 200: one to one); the refresh bit 0x80000
// draws it anew.
TEST_F(MainWindow, ScreenPreviewDrawsTheCabinetsAndFollowsTheRefreshBit) {
    CSender* s = GetProjectData()->GetSender(0);
    s->SetCanvasSize(QSize(400, 200));
    auto add = [&](int port, QRect r) { AddCabinet(s, port, r); };
    add(1, QRect(0, 0, 100, 100));
    add(2, QRect(200, 100, 100, 100));
    s->GetPort(1)->SetPortColor(QColor(200, 0, 0));
    s->GetPort(2)->SetPortColor(QColor(0, 0, 200));
    QMenu* view = m_host->GetMenuArea()->GetMenuBar()->actions().at(2)->menu();
    ASSERT_NE(view, nullptr);
    view->actions().at(0)->trigger();
    CScreenPreview* preview = m_host->GetScreenPreview();
    ASSERT_NE(preview, nullptr);
    preview->resize(400, 200);
    QSignalSpy drawn(preview, &CScreenPreview::Drawn);
    m_host->RefreshWindow(REFRESH_OUTPUT_PREVIEW, false, false, false);
    ASSERT_TRUE(drawn.wait(20000) || !drawn.isEmpty());
    // A draw asked for while another ran follows it: wait for the last.
    while (drawn.wait(200)) {
    }
    QImage image = preview->grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(250, 150), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(150, 50), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(99, 99), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(0, 0, 0));
    s->GetPort(2)->SetPortColor(QColor(0, 150, 0));
    drawn.clear();
    m_host->RefreshWindow(REFRESH_OUTPUT_PREVIEW, false, false, false);
    ASSERT_TRUE(drawn.wait(20000) || !drawn.isEmpty());
    EXPECT_EQ(preview->grab().toImage().pixelColor(250, 150), QColor(0, 150, 0));
    // Hidden, it is not drawn.
    preview->hide();
    drawn.clear();
    m_host->RefreshWindow(REFRESH_OUTPUT_PREVIEW, false, false, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawn.isEmpty());
}

// The port capacity calculation from the view menu, for a sender of 1 Gbit/s
// ports without big packets, at the settings' 99 % of a port. Worked by hand
// from the port-load rule: at 1280 wide, 60 Hz, 8 bits a row costs
// (497 * 3 + 51) * 2 + (286 * 3 + 51) + 16 = 4009 bytes; the port carries
// min(1280 * 512 / 1280, 0.99e9 / 60 / 8 / 4009 = 514.47) = 512 rows, so
// 512 rows load it 100 %, 513 rows 101 % (rounded up).
TEST_F(MainWindow, PortCapacityOfTheCurrentSender) {
    class CPortLogic : public CNullSenderLogic {
    public:
        int GetPortCount(int) override { return 4; }
        float OutputPortSpeedValue(int) override { return 1.0f; }
    } logic;
    SLogicSwap swap(&logic);
    ASSERT_EQ(GetConfigData()->GetNetPortPercent(), 99);
    int runs = 0;
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        auto* dlg = qobject_cast<CPortCapacityDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        ++runs;
        dlg->GetFrameRate()->setValue(60);
        dlg->GetDepth()->setCurrentIndex(0);
        dlg->GetWidth()->setValue(1280);
        dlg->GetHeight()->setValue(512);
        EXPECT_EQ(dlg->GetLoad(), 100);
        EXPECT_EQ(dlg->GetMaxRows(), 512);
        dlg->GetHeight()->setValue(513);
        EXPECT_EQ(dlg->GetLoad(), 101);
        EXPECT_EQ(dlg->GetResultText(),
                  Tr("CPortCapacityDlg", "网口带载：%1%").arg(101) + "\n" +
                      Tr("CPortCapacityDlg", "此宽度下一个网口最多带载%1行。").arg(512));
        // At 120 Hz the frame half: 256 rows.
        dlg->GetFrameRate()->setValue(120);
        EXPECT_EQ(dlg->GetMaxRows(), 256);
        return int(QDialog::Accepted);
    });
    QMenu* view = m_host->GetMenuArea()->GetMenuBar()->actions().at(2)->menu();
    ASSERT_NE(view, nullptr);
    view->actions().at(1)->trigger();
    CManagerLedSetting::SetDialogRunner(nullptr);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindow, SaveToAFolderThatCannotBeWrittenFailsWithAMessage) {
    SHook hook(CMB_Ok);
    EXPECT_FALSE(m_host->ProjectSave("/proc/none/demo.prj"));
    EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting", "保存工程失败。")});
    EXPECT_TRUE(m_host->GetProjectPath().isEmpty());
}

// A project file the user made read-only is refused with a message that
// names it (the linked file when saved through a link) and stays as it was.
TEST_F(MainWindow, SaveOverAReadOnlyFileIsRefusedWithAMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("shared"));
    const QString real = dir.filePath("shared/show.prj");
    const QString link = dir.filePath("show.prj");
    ASSERT_TRUE(fenxtest::WriteFile(real.toStdString(), "previous"));
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(real, link));
    for (const QString& path : {real, link}) {
        SHook hook(CMB_Ok);
        EXPECT_FALSE(m_host->ProjectSave(path));
        EXPECT_EQ(hook.texts, QStringList{Tr("CManagerLedSetting",
                                             "工程文件“%1”是只读的，未保存。请另存为其他"
                                             "文件，或先取消它的只读属性。")
                                              .arg(real)});
        EXPECT_EQ(fenxtest::ReadFile(real.toStdString()), "previous");
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(m_host->GetProjectPath().isEmpty());
    chmod(QFile::encodeName(real).constData(), 0644);
}

// A settings file the user made read-only keeps what it held; the settings
// dialog's OK says so once, naming the file, and later saves do not repeat it
// until the file was writable again.
TEST_F(MainWindow, AReadOnlySettingsFileIsSaidOnce) {
    CConfigData* config = GetConfigData();
    const QString xml = CConstantData::GetSysConfigDir() + "SystemConfig.xml";
    ASSERT_TRUE(config->Save());
    const std::string before = fenxtest::ReadFile(xml.toStdString());
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(chmod(QFile::encodeName(xml).constData(), 0444), 0);
    struct SRestore {
        QString xml;
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            chmod(QFile::encodeName(xml).constData(), 0644);
            GetConfigData()->SetInterfaceReadOnly(EInterfaceDlg(0), false);
        }
    } restore{xml};
    CManagerLedSetting::SetDialogRunner([](QDialog* d) {
        auto* dlg = qobject_cast<CSettingDlg*>(d);
        if (!dlg) return int(QDialog::Rejected);
        QCheckBox* lock = dlg->GetLock(EInterfaceDlg(0));
        lock->setChecked(!lock->isChecked());
        return int(QDialog::Accepted);
    });
    const QString text =
        Tr("CSettingDlg", "设置文件“%1”是只读的，设置未保存。请先取消它的只读属性。");
    {
        SHook hook(CMB_Ok);
        EXPECT_TRUE(m_host->ShowSettings());
        EXPECT_EQ(hook.texts, QStringList{text.arg(xml)});
        hook.texts.clear();
        EXPECT_TRUE(m_host->ShowSettings());
        EXPECT_TRUE(hook.texts.isEmpty());
    }
    EXPECT_EQ(fenxtest::ReadFile(xml.toStdString()), before);
    // Writable again, then read-only once more: said again.
    ASSERT_EQ(chmod(QFile::encodeName(xml).constData(), 0644), 0);
    ASSERT_TRUE(config->Save());
    ASSERT_EQ(chmod(QFile::encodeName(xml).constData(), 0444), 0);
    SHook hook(CMB_Ok);
    EXPECT_TRUE(m_host->ShowSettings());
    EXPECT_EQ(hook.texts, QStringList{text.arg(xml)});
}

TEST_F(MainWindow, ShutdownReleasesTheLibrariesAndTheHost) {
    m_window->ReleaseGlobalData();
    EXPECT_EQ(GetProjectData(), nullptr);
    EXPECT_EQ(m_window->GetHost(), nullptr);
    m_window->ReleaseGlobalData();  // a second call does nothing
}

// The language picked in the settings dialog applies to the title bar and
// every page at once: in English no page shows a Chinese text that is not
// data and no text is cut off; back in Chinese every page shows the Chinese
// texts it showed before.
TEST_F(MainWindow, LanguageSwitchAppliesToEveryPageAndChineseComesBackUnchanged) {
    CConfigData* config = GetConfigData();
    struct SRestore {
        CManagerLedSetting* host;
        ELanguageType language;
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            if (GetConfigData()->GetLanguageType() != language) {
                GetConfigData()->SetLanguage(language);
                host->ApplyLanguage(language);
            }
        }
    } restore{m_host, config->GetLanguageType()};
    auto pickLanguage = [&](int language) {
        CManagerLedSetting::SetDialogRunner([language](QDialog* d) {
            auto* dlg = qobject_cast<CSettingDlg*>(d);
            if (!dlg) return int(QDialog::Rejected);
            dlg->GetLanguage()->setCurrentIndex(dlg->GetLanguage()->findData(language));
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(m_host->ShowSettings());
        CManagerLedSetting::SetDialogRunner(nullptr);
        EXPECT_EQ(int(config->GetLanguageType()), language);
    };
    pickLanguage(enLanguageChinese);
    SwitchPages(kAllPagesOn);
    m_window->resize(1600, 900);
    m_window->show();
    const EInterfaceDlg pages[] = {enProjectSelectDlg, enDeviceInfoDlg,    enLayoutDesignDlg,
                                   enFeedstageDlg,     enSenderControlDlg, enCalibrationDlg,
                                   enBlendlineDlg,     enColorBrightDlg,   enMonitorDlg};
    auto textsOf = [&](EInterfaceDlg page) {
        EXPECT_TRUE(m_host->SwitchInterfaceType(page)) << page;
        QApplication::processEvents();
        QStringList texts;
        for (const auto& t : fenxtest::ChineseTexts(m_window.get()))
            texts << t.where + ": " + t.text;
        texts.sort();
        return texts;
    };
    std::map<int, QStringList> chinese;
    for (EInterfaceDlg page : pages) chinese[page] = textsOf(page);
    pickLanguage(enLanguageEnglish);
    // The demo sender's and group's names are data.
    const QStringList data = {QStringLiteral("模拟分组")};
    for (EInterfaceDlg page : pages) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(page)) << page;
        QApplication::processEvents();
        const auto left = fenxtest::ChineseTexts(m_window.get(), data);
        EXPECT_TRUE(left.empty()) << "page " << page << ":\n" << fenxtest::Describe(left);
        const auto cut = fenxtest::CutTexts(m_window.get());
        EXPECT_TRUE(cut.empty()) << "page " << page << ":\n" << fenxtest::Describe(cut);
    }
    pickLanguage(enLanguageChinese);
    for (EInterfaceDlg page : pages) {
        const QStringList now = textsOf(page);
        QStringList differ;
        for (const QString& t : now)
            if (!chinese[page].contains(t)) differ << "now:    " + t;
        for (const QString& t : chinese[page])
            if (!now.contains(t)) differ << "before: " + t;
        EXPECT_TRUE(differ.isEmpty()) << "page " << page << ":\n"
                                      << differ.join('\n').toStdString();
    }
}

// The shell's own windows in English: the menus, the settings and hot-key
// dialogs, the port capacity, the screen preview, the demo-project dialog and
// the about box show no Chinese text and cut none.
TEST_F(MainWindow, ShellWindowsInEnglishShowNoChineseAndCutNoText) {
    CConfigData* config = GetConfigData();
    const ELanguageType before = config->GetLanguageType();
    config->SetLanguage(enLanguageEnglish);
    m_host->ApplyLanguage(enLanguageEnglish);
    struct SRestore {
        CManagerLedSetting* host;
        ELanguageType language;
        ~SRestore() {
            CManagerLedSetting::SetDialogRunner(nullptr);
            CCustomMessageBox::SetShowHook(nullptr);
            GetConfigData()->SetLanguage(language);
            host->ApplyLanguage(language);
        }
    } restore{m_host, before};
    m_window->resize(1600, 900);
    m_window->show();
    QStringList problems;
    auto check = [&](const QString& what, QWidget* w) {
        QApplication::processEvents();
        // Each language is offered by its own name.
        for (const auto& t : fenxtest::ChineseTexts(w, {QStringLiteral("中文")}))
            problems << what + " Chinese: " + t.where + ": " + t.text;
        for (const auto& t : fenxtest::CutTexts(w))
            problems << what + " cut: " + t.where + ": " + t.text;
    };
    check("main window", m_window.get());
    QStringList opened;
    CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        d->show();
        check(d->metaObject()->className(), d);
        if (auto* settings = qobject_cast<CSettingDlg*>(d)) settings->GetHotkeys()->click();
        d->hide();
        return int(QDialog::Rejected);
    });
    m_host->ShowSettings();
    m_host->ShowPortCapacity();
    EXPECT_EQ(opened, QStringList({"CSettingDlg", "CHotkeyDlg", "CPortCapacityDlg"}));
    m_host->ShowScreenPreview();
    int previews = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CScreenPreview*>(w) && w->isVisible()) {
            ++previews;
            check("CScreenPreview", w);
            w->hide();
        }
    EXPECT_GT(previews, 0) << "the screen preview was not seen";
    int boxes = 0;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        ++boxes;
        check("about box", box);
        box->Answer(CMB_Ok);
    });
    QMenu* help = m_host->GetMenuArea()->GetMenuBar()->actions().at(1)->menu();
    ASSERT_NE(help, nullptr);
    help->actions().last()->trigger();
    EXPECT_EQ(boxes, 1);
    EXPECT_GT(fenxtest::WhileModal([&] { m_host->DemoProjectNew(); },
                                   [&](QWidget* w) { check(w->metaObject()->className(), w); }),
              0)
        << "the new project's question was not seen";
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(MainWindowStyle, EveryStyleSheetOfTheResourceRootIsJoined) {
    const QString all = CFenx::LoadStyleSheets();
    QString expected;
    for (const QString& name : QDir(":/").entryList({"*.qss"}, QDir::Files, QDir::Name)) {
        QFile f(":/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        expected += QString::fromUtf8(f.readAll()) + "\n";
    }
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(all, expected);
    EXPECT_TRUE(all.contains("QWidget#Fenx"));
}

// Printing the demo project from the layout page's print action into a PDF
// file: one page per sender that the print tree selected.
TEST_F(MainWindow, LayoutPagePrintsTheDemoProjectIntoAPdf) {
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    ASSERT_NE(page, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("demo.pdf");
    int selected = -1;
    quillmere::SetDialogRunner([&](QDialog* dialog) {
        auto* print = qobject_cast<CPrintDlg*>(dialog);
        if (!print) return int(QDialog::Rejected);
        selected = print->GetView()->GetSelProcessor().size();
        print->GetPrinter()->setOutputFileName(pdf);
        print->GetView()->print();
        return int(QDialog::Accepted);
    });
    page->GetToolBarDlg()->DoPrint();
    quillmere::SetDialogRunner(nullptr);
    ASSERT_GE(selected, 1);
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForStarted(10000)) << "pdfinfo is missing (poppler-utils)";
    info.waitForFinished(60000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(selected))))
        << out.toStdString();
}

// A run killed while it held the segment leaves it behind; once its key file
// is gone (a temp cleaner), the next run's key file can get the old file's
// number and with it the leftover's key. Such a leftover is no other instance.
// The colour-adjustment page in demo mode as a new user meets it: a click on
// the switch that is off says what to do first, before and after the screen
// information; with the cabinets selected it moves and the simple
// adjustment follows it.
TEST_F(MainWindow, ColourAdjustmentSwitchSaysWhatToDoFirstAndMovesWithCabinets) {
    SwitchPages(kAllPagesOn);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
    auto* page = dynamic_cast<CHuecraft*>(m_host->GetPage(enColorBrightDlg));
    ASSERT_NE(page, nullptr);
    m_window->resize(1600, 900);
    m_window->show();
    QCoreApplication::processEvents();
    CSidePanelHuecraftDlg* panel = page->GetSidePanel();
    CCustomSwitchButton* sw = panel->GetSwitch();
    SHook hook(CMB_Ok);
    const auto click = [&] {
        hook.texts.clear();
        QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCoreApplication::processEvents();
    };
    const char* ctx = "CSidePanelHuecraftDlg";
    click();
    EXPECT_EQ(hook.texts, QStringList{Tr(ctx, "请先点击“获取屏幕信息”，再启用调整。")});

    hook.texts.clear();
    panel->GetPushButton(0)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(hook.texts, QStringList{}) << "the demo sender's cabinets agree";
    ASSERT_TRUE(GetRuntimeData()->IsGotScreenInfo());
    click();
    EXPECT_EQ(hook.texts,
              QStringList{Tr(ctx, "请先在视图中选择要调整的箱体（Ctrl+A 全选），再启用调整。")});
    EXPECT_FALSE(sw->isOpen());

    QTest::keyClick(page->GetViewDlg()->GetView(), Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(sw->isEnabled());
    // The demo's cards carry their adjustment on (with the identity), so
    // the switch shows it on once they are selected; it moves both ways.
    EXPECT_TRUE(sw->isOpen());
    EXPECT_TRUE(panel->GetPushButton(1)->isEnabled()) << "the simple adjustment";
    click();
    EXPECT_EQ(hook.texts, QStringList{});
    EXPECT_FALSE(sw->isOpen());
    EXPECT_FALSE(panel->GetPushButton(1)->isEnabled());
    click();
    EXPECT_EQ(hook.texts, QStringList{});
    EXPECT_TRUE(sw->isOpen());
    EXPECT_TRUE(panel->GetPushButton(1)->isEnabled()) << "the simple adjustment";
}

// Monitoring started and stopped from the tool bar in demo mode writes the
// day's record, and the log dialog opens on that day with Open enabled.
TEST_F(MainWindow, MonitoringInDemoModeWritesTheDaysRecordThatTheLogDialogShows) {
    SwitchPages(kAllPagesOn);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
    auto* page = dynamic_cast<CMonitoring*>(m_host->GetPage(enMonitorDlg));
    ASSERT_NE(page, nullptr);
    const QDate today = QDate::currentDate();
    const QString record =
        CConstantData::GetMonitoringRecordPath() + "cpf_" + today.toString("yyyy-MM-dd") + ".txt";
    QFile::remove(record);
    struct SLog {
        QString date;
        bool open = false, dayEnabled = false;
    } seen;
    monitoring::SetLogDlgRunner([&seen, &today](QWidget* parent) {
        CQueryLogDlg dialog(parent);
        seen.date = dialog.GetCalendar()->GetDateLabel()->text();
        seen.open = dialog.GetOpenButton()->isEnabled();
        for (int i = 0; i < CCustomCalendar::kDayButtons; ++i) {
            QPushButton* b = dialog.GetCalendar()->GetDayButton(i);
            if (!b->isHidden() && b->text() == QString::number(today.day()))
                seen.dayEnabled = b->isEnabled() && b->isChecked();
        }
    });
    struct SRestore {
        ~SRestore() { monitoring::SetLogDlgRunner(nullptr); }
    } restore;
    SHook hook(CMB_Yes);
    page->GetToolBarDlg()->ActionSlots(1);
    page->GetToolBarDlg()->ActionSlots(2);
    ASSERT_TRUE(QFile::exists(record));
    page->GetToolBarDlg()->ActionSlots(3);
    EXPECT_EQ(seen.date, today.toString("yyyy-MM-dd"));
    EXPECT_TRUE(seen.open);
    EXPECT_TRUE(seen.dayEnabled);
}

TEST(SingleInstance, ALeftoverUnderTheNumberOfAGoneKeyFileIsNoOtherInstance) {
    const QString key =
        "FenxLeft" + QString::number(qHash(QString::fromStdString(fenxtest::HomeDir())));
    const QByteArray path = QFile::encodeName(QSharedMemory(key).nativeKey());
    int collisions = 0;
    for (int round = 0; round < 20 && collisions < 3; ++round) {
        // The killed run: it takes the segment and ends without detaching.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CSingleInstance crashed(key);
            ::_exit(crashed.IsAnotherRunning() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        struct stat before {};
        ASSERT_EQ(::stat(path.constData(), &before), 0);
        const int leftover = ::shmget(::ftok(path.constData(), 'Q'), 0, 0);
        ASSERT_GE(leftover, 0);
        ASSERT_EQ(::unlink(path.constData()), 0);
        {
            CSingleInstance next(key);
            EXPECT_FALSE(next.IsAnotherRunning()) << "round " << round;
            struct stat after {};
            if (::stat(path.constData(), &after) == 0 && after.st_ino == before.st_ino)
                ++collisions;
        }
        ::shmctl(leftover, IPC_RMID, nullptr);
    }
    if (collisions == 0) GTEST_SKIP() << "no key file got an old file's number again";
}

// Leftovers under every number near the ones new files get: each cleared
// leftover's file goes with it and the next key file meets another one, so
// the start takes several attempts; one that finally creates the segment is
// no other instance.
TEST(SingleInstance, AStartThatCreatesTheSegmentAfterTakenKeysRuns) {
    // A namespace of its own, so that the leftovers meet no other run.
    if (::unshare(CLONE_NEWIPC) != 0) GTEST_SKIP() << "no IPC namespace of our own";
    const QString key = "FenxBand";
    const QByteArray probe = QFile::encodeName(QDir::tempPath() + "/fenx-probe");
    {
        QFile f(QString::fromLocal8Bit(probe));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct stat st {};
    ASSERT_EQ(::stat(probe.constData(), &st), 0);
    ASSERT_EQ(::unlink(probe.constData()), 0);
    std::vector<int> leftovers;
    for (int d = -200; d < 1800; ++d) {
        const key_t k = key_t((uint32_t('Q') << 24) | ((uint32_t(st.st_dev) & 0xFF) << 16) |
                              (uint32_t(st.st_ino + d) & 0xFFFF));
        const int id = ::shmget(k, 1, IPC_CREAT | IPC_EXCL | 0600);
        if (id >= 0) leftovers.push_back(id);
    }
    ASSERT_GT(leftovers.size(), 1000u);
    {
        CSingleInstance start(key);
        EXPECT_FALSE(start.IsAnotherRunning());
        CSingleInstance second(key);
        EXPECT_TRUE(second.IsAnotherRunning()) << "the first start holds the segment";
    }
    for (int id : leftovers) ::shmctl(id, IPC_RMID, nullptr);
}

TEST(SingleInstance, SecondHolderSeesTheFirstUntilItGoes) {
    // A key the system already files a segment under (its key files reuse
    // the numbers of deleted ones) is passed over: the case needs one nobody
    // holds.
    const QString base =
        "FenxTest" + QString::number(qHash(QString::fromStdString(fenxtest::HomeDir())));
    QString key;
    std::unique_ptr<CSingleInstance> first;
    for (int n = 0; n < 8 && !first; ++n) {
        key = base + "-" + QString::number(n);
        auto candidate = std::make_unique<CSingleInstance>(key);
        if (!candidate->IsAnotherRunning()) first = std::move(candidate);
    }
    ASSERT_TRUE(first) << "no free key";
    CSingleInstance second(key);
    EXPECT_TRUE(second.IsAnotherRunning());
    first.reset();
    CSingleInstance third(key);
    EXPECT_FALSE(third.IsAnotherRunning());
}

}  // namespace
