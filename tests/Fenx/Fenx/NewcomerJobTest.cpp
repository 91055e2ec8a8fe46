// A newcomer's first whole job in demo mode, from the first start, for a
// sending card and the video processor in both languages: each step pressed
// through the widgets a user presses, each result checked behind the screen
// (the demo devices' records, the project and exported files read back with
// the project's readers and with python3, the values after reopening). Then
// the job on a wall of two ports, the first away from the canvas origin and
// the second beside it, on two sending-card models.
#include "WholeJob.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTreeWidget>

#include "ChangeTileTypeDlg.h"
#include "ConnectionSidePanelDlg.h"
#include "ConnectionViewDlg.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "ControlTreeView.h"
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "ControlToolBar.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageTreeWidget.h"
#include "HWParamRcvGeneral.h"
#include "HWParamReceiver.h"
#include "IFeedstageLogic.h"
#include "LightAdjWidget.h"
#include "ColorAdjWidget.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "BlendlineGlobal.h"
#include "BlendlineViewArea.h"
#include "CalibrationSiderPanelDlg.h"
#include "ModuleDataCalibration.h"
#include "ICaliBlendlineLogic.h"
#include "HuecraftView.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "ModuleDataFeedstage.h"
#include "Monitoring.h"
#include "MonitorToolBarDlg.h"
#include "IMonitorLogic.h"
#include "MonitoringGlobal.h"
#include "Port.h"
#include "PrintDlg.h"
#include "PrintView.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProductDirectorySet.h"
#include "QuillmereGlobal.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SaveRcvParameterDlg.h"
#include "SenderViewSidePanelDlg.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"
#include "TilesViewArea.h"
#include "ToolBarDlg.h"
#include "ToolBarHuecraft.h"

namespace {

using namespace wholeprogram;

// The two models the job is done on: the demo dialog's row, the model
// number and the port count the demo record gives, and whether it is the
// video processor.
struct SJob {
    const char* name;
    int row;
    int model;
    int ports;
    bool processor;
    ELanguageType language;
    // The top of the first port's block, where a job places it.
    int y0 = 0;
};

const SJob kJobs[] = {
    {"GestrinChinese", 0, 21, 6, false, enLanguageChinese},
    {"GestrinEnglish", 0, 21, 6, false, enLanguageEnglish},
    {"YarrowinChinese", 5, 0x20002, 16, true, enLanguageChinese},
    {"YarrowinEnglish", 5, 0x20002, 16, true, enLanguageEnglish},
};

void PrintTo(const SJob& job, std::ostream* os) {
    *os << job.name;
}

class NewcomerJob : public WholeJob, public ::testing::WithParamInterface<SJob> {
protected:
    void SetUp() override {
        WholeJob::SetUp();
        if (HasFatalFailure()) return;
        Language(GetParam().language);
        m_window->resize(kSizes[1]);
        m_window->show();
        Settle();
    }
    void TearDown() override {
        quillmere::SetDialogRunner(nullptr);
        blendline::SetFileDialogRunner(nullptr);
        WholeJob::TearDown();
    }

    // Project > New demo project, the model's row chosen in its dialog.
    void NewDemoProjectFromTheMenu() {
        QAction* entry = MenuBarEntry(m_host, Tr("QMenuArea", "新建演示工程"));
        ASSERT_NE(entry, nullptr);
        const int row = GetParam().row;
        int dialogs = 0;
        fenxtest::WhileModal([&] { entry->trigger(); },
                             [&](QWidget* w) {
                                 auto* dlg = qobject_cast<CDemoProjectConfigDlg*>(w);
                                 if (!dlg) return;
                                 ++dialogs;
                                 dlg->ControlClicked(0, row);
                                 dlg->ControlClicked(1, 0);
                             });
        Settle();
        EXPECT_EQ(dialogs, 1);
    }

    // The demo cards of the port as the demo device keeps them.
    static QList<QRect> DemoCards(int port = 0) {
        QList<QRect> out;
        for (int r = 0; g_pDemoReceiverData && r < g_pDemoReceiverData->GetRcvCount(0, port); ++r)
            if (const SRcvCardInfo* c = g_pDemoReceiverData->GetReceiverInfo(0, port, r))
                out << QRect(c->areaLeft, c->areaTop, c->areaWidth, c->areaHeight);
        return out;
    }

    std::string At() const { return GetParam().name; }
};

TEST_P(NewcomerJob, TheWholeJobThroughThePagesWidgets) {
    const SJob& job = GetParam();
    SMessages messages;

    // 1. Project > New demo project with the model.
    NewDemoProjectFromTheMenu();
    ASSERT_TRUE(GetProjectData()->GetDemoModeEnable());
    ASSERT_EQ(GetProjectData()->GetDemoSenderType(), job.model);
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    ASSERT_NE(g_pDemoSenderData, nullptr);
    EXPECT_EQ(g_pDemoSenderData->GetSenderTypeValue(0), uint32_t(job.model));
    messages.Take();

    // 2. The cabinet-type library the first start installed lists the type.
    CProductDirectorySet* library = GetRuntimeData()->GetProductDirectorySet();
    CProduct* product = library->FindProductFromFileName(kCabinet);
    ASSERT_NE(product, nullptr) << "the first start installed no " << kCabinet;

    // 3. Draw: the port's menu "Add cabinets" with the type, then a drag on
    // the canvas that places and routes a block of them.
    ASSERT_NO_FATAL_FAILURE(DrawCabinets()) << At();
    const QList<QRect> drawn = Cabinets();
    // The type placed has its size in the library now.
    EXPECT_EQ(QSize(product->GetPixelWidth(), product->GetPixelHeight()), kCabinetSize);
    // An open reads the library anew: the type is kept by its digest.
    const SMD5 cabinetType = product->GetMd5();
    const QString typePath = product->GetParamPath();
    messages.Take();

    // 4. Save the connection: the demo cards are the drawn cabinets.
    CConnectionSidePanelDlg* panel = LayoutPage()->GetConnectionSidePanelDlg();
    ASSERT_TRUE(panel->SaveButton()->isEnabled());
    QTest::mouseClick(panel->SaveButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(messages.Take(), QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")}) << At();
    // The cards keep their areas within the port's picture: the drawn
    // block moved to the origin.
    const QList<QRect> placed = AtOrigin(drawn);
    EXPECT_EQ(DemoCards(), placed) << At();

    // The demo device keeps the port's area as the block's bound.
    EXPECT_EQ(g_pDemoSenderData->GetPortArea(0, 0), Bound(drawn)) << At();

    // 5. Read it back: the same cabinets, in the same order, where they were
    // drawn.
    ASSERT_TRUE(panel->ReadBackButton()->isEnabled());
    QTest::mouseClick(panel->ReadBackButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Cabinets(), drawn) << At() << " " << messages.texts.join('|').toStdString();
    messages.Take();

    // 6. Choose the cabinet type (the cabinets read back are custom ones)
    // and send its parameters, each from the selected cabinets' menu.
    {
        EXPECT_EQ(ChangeTypeAndSaveParameters(messages, 2.6),
                  QStringList{Tr("CSaveRcvParameterDlg", "保存成功。")})
            << At();
        // Every cabinet carries the type sent, and every demo card behind one
        // keeps the type's parameters with the gamma chosen.
        ASSERT_EQ(Tiles()->GetCount(), placed.size());
        for (int i = 0; i < Tiles()->GetCount(); ++i) {
            const CTile* tile = Tiles()->GetTile(i);
            EXPECT_TRUE(tile->GetType() == cabinetType) << At() << " cabinet " << i;
            EXPECT_EQ(QSize(tile->GetWidth(), tile->GetHeight()), kCabinetSize) << i;
            const SRcvCardRecord* record =
                g_pDemoReceiverData->GetCardRecord(0, 0, tile->GetConnectionIndex());
            ASSERT_NE(record, nullptr) << At() << " card " << i;
            CHWParamRcvGeneral g;
            ASSERT_EQ(g.LoadFromBuffer(reinterpret_cast<const uint8_t*>(record->basicParams.data()),
                                       uint32_t(record->basicParams.size()), true),
                      RC_OK)
                << At() << " card " << i << " holds " << record->basicParams.size() << " bytes";
            EXPECT_EQ(QSize(g.GetMaxWidth(), g.GetMaxHeight()), kCabinetSize) << i;
            EXPECT_EQ(g.m_moduleWidth, 64) << i;
            EXPECT_EQ(g.m_scanMode, 32) << i;
            EXPECT_EQ(g.m_chipType, 162) << i;
            EXPECT_FLOAT_EQ(g.m_gamma, 2.6f) << i;
        }
    }

    // 7. Add a layer: an input of the video-source tree dragged onto the
    // canvas; the demo device's record takes the window (the logic counts
    // the record's windows).
    int layers = -1;
    {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
        Settle();
        const int s = GetProjectData()->GetCurSenderIndex();
        IFeedstageLogic* logic = feedstage::g_pFeedstageLogic;
        ASSERT_NE(logic, nullptr);
        const int before = logic->GetLayerCount(s);
        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
        auto* main = m_window->findChild<CFeedstageMainViewDlg*>();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(main, nullptr);
        tree->expandAll();
        Settle();
        const auto firstInput = [&]() -> CProcessorTreeWidgetItem* {
            for (CProcessorTreeWidgetItem* i : tree->AllNodes())
                if (i->GetNodeType() == EnSignalNode) return i;
            return nullptr;
        };
        ASSERT_NE(firstInput(), nullptr) << At();
        tree->scrollToItem(firstInput());
        Settle();
        QWidget* port = tree->viewport();
        const QPoint canvas = main->LayerView()->viewport()->mapToGlobal(QPoint(20, 20));
        const auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
            QMouseEvent e(type, port->mapFromGlobal(global), global, button, buttons,
                          Qt::NoModifier);
            QApplication::sendEvent(port, &e);
            Settle();
        };
        QTest::mouseClick(port, Qt::LeftButton, {}, tree->visualItemRect(firstInput()).center());
        Settle();
        ASSERT_NE(firstInput(), nullptr);
        const QPoint start = port->mapToGlobal(tree->visualItemRect(firstInput()).center());
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, start + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, canvas, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, canvas, Qt::LeftButton, Qt::NoButton);
        // A model whose layer slots are all taken (the Gestrin's one) keeps
        // its count.
        const int expected = qMin(before + 1, logic->GetMaxLayerCount(s));
        EXPECT_TRUE(QTest::qWaitFor([&] { return logic->GetLayerCount(s) == expected; }, 20000))
            << At() << " layers " << logic->GetLayerCount(s) << " before " << before << " most "
            << logic->GetMaxLayerCount(s);
        layers = logic->GetLayerCount(s);
        messages.Take();
    }

    // 8. Brightness and colour on the control page's first tab, typed into
    // their boxes.
    {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
        Settle();
        auto* bar = m_window->findChild<CControlToolBar*>();
        ASSERT_NE(bar, nullptr);
        bar->GetTabButton(0)->click();
        SlideToTab(bar);
        // The sender's node chosen in the page's tree: the values are the
        // sender's, not an input's.
        auto* view = m_window->findChild<CControlTreeView*>();
        ASSERT_NE(view, nullptr);
        CProcessorTreeWidget* tree = view->GetTreeWidget();
        ClickFirstSenderNode(tree);
        auto* light = m_window->findChild<CLightAdjWidget*>();
        auto* colour = m_window->findChild<CColorAdjWidget*>();
        ASSERT_NE(light, nullptr);
        ASSERT_NE(colour, nullptr);
        const auto type = [](CCustomSpinBox* box, const QString& value) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, value);
            QTest::keyClick(box, Qt::Key_Return);
            Settle();
        };
        type(light->GetValueBox(), "50");
        EXPECT_EQ(g_pDemoSenderData->GetSenderBrightness(0), 50) << At();
        type(colour->GetColourBox(0), "200");
        SHwColorTemp temp;
        ASSERT_TRUE(g_pDemoSenderData->GetSenderColorTemp(0, temp));
        EXPECT_EQ(int(temp.gainR), 200) << At();
        // The project keeps what the device took.
        const CSender* sender = GetProjectData()->GetSender(0);
        EXPECT_EQ(sender->GetBrightness(), 50) << At();
        EXPECT_EQ(sender->GetCurColorRGB().red(), 200) << At();
        messages.Take();
    }

    // 9. The sender's or processor's parameter file exported from the
    // control page's tree menu, read back by python's XML parser: the model
    // and every section its writer always writes, with the values set.
    const QString params = m_dir.filePath(job.processor ? "params.vp" : "params.scp");
    QString exported;
    {
        m_answer = params;
        ASSERT_NO_FATAL_FAILURE(FromSenderMenu("主控参数导出..."));
        EXPECT_EQ(messages.Take(), QStringList{Tr("CControlTreeView", "导出成功。")}) << At();
        exported = ReadParameterFile(params);
        const QMap<QString, QString> v = Values(exported);
        const std::string all = exported.toStdString();
        EXPECT_EQ(Line(exported, "root"), job.processor ? "DeviceParams 1 1" : "SenderParams 1 1")
            << all;
        EXPECT_EQ(v.value("SenderType"), QString::number(job.model)) << all;
        EXPECT_EQ(v.value("DeviceClass"), job.processor ? "4" : "2") << all;
        const QStringList sections = Line(exported, "sections").split(' ');
        const QStringList always =
            job.processor ? QStringList{"DeviceGuid",
                                        "NetIP",
                                        "SenderType",
                                        "DeviceClass",
                                        "basicInfoParamsXmlRoot",
                                        "OutputParamsXmlRoot",
                                        "groupParamRoot",
                                        "inputParamXmlRoot",
                                        "DeviceSetParamsXmlRoot",
                                        "OtherParam"}
                          : QStringList{"SenderType", "DeviceClass", "NetIP",      "OutputParam",
                                        "EdidParam",  "OtherParam",  "BrightParam"};
        for (const QString& section : always)
            EXPECT_TRUE(sections.contains(section)) << At() << " lacks " << section.toStdString();
        if (job.processor) {
            // The screen group's brightness in 1/100 %, its red gain as a
            // byte, and a window record for each layer (sizes in octal).
            const QString group = "groupParamRoot/groupParamRootBase1/";
            EXPECT_EQ(v.value(group + "outputBrightColorParmXmlRoot1/outputBrightColorBright"),
                      "5000")
                << all;
            EXPECT_EQ(v.value(group + "outputBrightColorParmXmlRoot1/outputBrightColorRed"), "200")
                << all;
            int windows = 0;
            for (auto it = v.begin(); it != v.end(); ++it)
                if (it.key().startsWith(group + "outputLayerParamRoot1/") &&
                    it.key().endsWith("/outputLayerWidth") && it.value().toInt(nullptr, 8) > 0)
                    ++windows;
            EXPECT_EQ(windows, layers) << all;
        } else {
            EXPECT_EQ(v.value("BrightParam/SCBright").toDouble(), 0.5) << all;
            EXPECT_EQ(v.value("BrightParam/curColorRGB_R"), "200") << all;
            int ports = 0;
            while (v.contains(QString("BrightParam/PortBright/Port%1").arg(ports))) ++ports;
            EXPECT_EQ(ports, job.ports) << all;
        }
    }

    // 10. Project > Save as...: the file read back by python's zipfile and
    // XML parser: the model, the ports, the cabinets where they were drawn
    // with the type's digest, and the type's file named.
    const QString project = m_dir.filePath(QString(job.name) + ".prj");
    {
        const QStringList said = SaveProjectAs(messages, project);
        ASSERT_TRUE(QFileInfo::exists(project)) << said.join('|').toStdString();
        const QString read = ReadProjectFile(project, typePath);
        const std::string all = read.toStdString();
        const QString md5 = Line(read, "md5");
        EXPECT_EQ(md5.size(), 32) << all;
        EXPECT_EQ(Line(read, "root"), "LedSetting") << all;
        EXPECT_EQ(Line(read, "senders"), "1") << all;
        EXPECT_EQ(Line(read, "model"), QString::number(job.model)) << all;
        EXPECT_EQ(Line(read, "class"), job.processor ? "4" : "2") << all;
        EXPECT_EQ(Line(read, "ports"), QString("%1 %1").arg(job.ports)) << all;
        EXPECT_EQ(Lines(read, "tile"), TileLines(drawn, md5)) << all;
        EXPECT_EQ(Lines(read, "typefile"), QStringList{md5 + " " + kCabinet}) << all;
        // The gamma chosen in the save dialog is kept for the type.
        const QStringList gammas = Lines(read, "gamma");
        ASSERT_EQ(gammas.size(), 1) << all;
        EXPECT_EQ(gammas[0].section(' ', 0, 0), md5) << all;
        EXPECT_NEAR(gammas[0].section(' ', 1, 1).toDouble(), 2.6, 1e-4) << all;
        messages.Take();
    }

    // 11. Project > Open project...: the project as saved, the demo device
    // as written.
    {
        const QStringList said = OpenProject(messages, project);
        EXPECT_EQ(m_host->GetProjectPath(), project) << said.join('|').toStdString();
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        EXPECT_EQ(Cabinets(), drawn) << At();
        for (int i = 0; i < Tiles()->GetCount(); ++i)
            EXPECT_TRUE(Tiles()->GetTile(i)->GetType() == cabinetType)
                << At() << " " << i << " "
                << QString(Tiles()->GetTile(i)->GetType().ToString().toLatin1().toHex())
                       .toStdString();
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), job.ports) << At();
        float gamma = 0;
        EXPECT_EQ(GetProjectData()->GetRcvParamGamma(cabinetType, &gamma), 0u) << At();
        EXPECT_NEAR(gamma, 2.6f, 1e-4f) << At();
        {
            EXPECT_EQ(DemoCards(), placed) << At();
            EXPECT_EQ(g_pDemoSenderData->GetSenderBrightness(0), 50) << At();
            EXPECT_EQ(feedstage::g_pFeedstageLogic->GetLayerCount(0), layers) << At();
        }
    }

    // 12. The parameter file exported again after the open holds what the
    // first one held; the first one imported gives the sender its values.
    {
        const QString again = m_dir.filePath(job.processor ? "again.vp" : "again.scp");
        m_answer = again;
        ASSERT_NO_FATAL_FAILURE(FromSenderMenu("主控参数导出..."));
        EXPECT_EQ(messages.Take(), QStringList{Tr("CControlTreeView", "导出成功。")}) << At();
        {
            const QString read = ReadParameterFile(again);
            EXPECT_EQ(Line(read, "sections"), Line(exported, "sections")) << read.toStdString();
            QMap<QString, QString> before = Values(exported), after = Values(read);
            // The processor's id is the project's, made anew by nothing.
            EXPECT_EQ(after, before) << read.toStdString();
        }
        // Today the import refuses the file as a different model's: the
        // sender opened holds model 0.
        m_answer = params;
        ASSERT_NO_FATAL_FAILURE(FromSenderMenu("主控参数导入..."));
        const QStringList said = messages.Take();
        {
            EXPECT_EQ(said, QStringList{Tr("CManagerLedSetting", "导入成功。")}) << At();
            const CSender* sender = GetProjectData()->GetSender(0);
            EXPECT_EQ(sender->GetDeviceClass(), job.processor ? int(enHwProcessorV) : 2) << At();
            if (!job.processor) {
                EXPECT_EQ(sender->GetBrightness(), 50) << At();
                EXPECT_EQ(sender->GetCurColorRGB().red(), 200) << At();
            }
        }
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), job.ports) << At();
    }

    // 13. Monitoring started and stopped from its tool bar: the day's record.
    {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
        Settle();
        auto* page = dynamic_cast<CMonitoring*>(m_host->GetPage(enMonitorDlg));
        ASSERT_NE(page, nullptr);
        const QString record = CConstantData::GetMonitoringRecordPath() + "cpf_" +
                               QDate::currentDate().toString("yyyy-MM-dd") + ".txt";
        QFile::remove(record);
        messages.answer = CMB_Yes;
        ASSERT_NE(g_pMonitorLogic, nullptr);
        CMonitorToolBarDlg* tools = page->GetToolBarDlg();
        tools->GetButton(1)->click();
        EXPECT_TRUE(QTest::qWaitFor([] { return g_pMonitorLogic->IsMonitoring(); }, 20000)) << At();
        EXPECT_TRUE(QTest::qWaitFor([&] { return tools->GetButton(2)->isEnabled(); }, 20000));
        tools->GetButton(2)->click();
        EXPECT_TRUE(QTest::qWaitFor([] { return !g_pMonitorLogic->IsMonitoring(); }, 20000))
            << At() << " " << messages.texts.join('|').toStdString();
        EXPECT_TRUE(QFileInfo::exists(record)) << record.toStdString();
        // The round's start and end noted in the job's language, the sender
        // named.
        QFile log(record);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << record.toStdString();
        const QString noted = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(noted.contains(Tr("CMonitorMainLogic", "新一轮监控启动")))
            << noted.toStdString();
        EXPECT_TRUE(noted.contains(Tr("CMonitorMainLogic", "本轮监控结束"))) << noted.toStdString();
        // The cards hold the connection saved before the open, so the round
        // finds no fault to note for the sender.
        EXPECT_FALSE(noted.contains(job.processor ? "(Yarrowin)" : "(Gestrin)"))
            << noted.toStdString();
        messages.answer = CMB_Ok;
    }

    // 14. A seam changed on the soft-edge page and saved to the cards: the
    // screen read, a correction switched on, the seams reset to a factor
    // (the read-back is the hardware's; in demo mode this fills the editor),
    // seam mode, the seam beside the first card picked on the canvas, "+1%",
    // then "Save coefficients > to the receiving cards".
    {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        const char* ctx = "CSidePanelNormalBlendlineDlg";
        // The sender's node chosen in the page's tree.
        ChooseSenderInTrees(m_window.get());
        ASSERT_EQ(GetRuntimeData()->GetBlendlineSubDlg(), enSingleProcessorView) << At();
        const auto button = [&](const QString& text) -> QAbstractButton* {
            for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && (b->text() == text || b->toolTip() == text))
                    return b;
            return nullptr;
        };
        const auto entry = [&](const QString& text) -> QAction* {
            for (QMenu* menu : m_window->findChildren<QMenu*>())
                if (QAction* a = MenuEntryAnywhere(menu, text)) return a;
            return nullptr;
        };
        QAbstractButton* read = button(Tr(ctx, "获取屏幕信息"));
        ASSERT_NE(read, nullptr) << At();
        read->click();
        Settle();
        EXPECT_EQ(messages.Take(), QStringList()) << At();
        ASSERT_TRUE(GetRuntimeData()->IsGotScreenInfo()) << At();
        // "Change settings > Brightness correction (from the cards)".
        QAction* on = entry(Tr(ctx, "启用亮度校正（来自接收卡）"));
        ASSERT_NE(on, nullptr) << At();
        messages.answer = CMB_Yes;
        on->trigger();
        Settle();
        messages.answer = CMB_Ok;
        messages.Take();
        QAction* reset = entry(Tr(ctx, "重置为0.85"));
        ASSERT_NE(reset, nullptr) << At();
        reset->trigger();
        Settle();
        EXPECT_EQ(messages.Take(), QStringList()) << At();
        QAbstractButton* seamMode = button(Tr(ctx, "修缝模式"));
        ASSERT_NE(seamMode, nullptr) << At() << ": no seam mode after the reset";
        seamMode->click();
        Settle();
        ASSERT_NE(g_pDemoReceiverData, nullptr);
        const SRcvCardInfo* card = g_pDemoReceiverData->GetReceiverInfo(0, 0, 0);
        ASSERT_NE(card, nullptr);
        const QRect area(card->areaLeft, card->areaTop, card->areaWidth, card->areaHeight);
        // The seam along the card's side that borders another card, on the
        // canvas: the cards lie within the port's area.
        QPoint seamAt(-1, -1);
        for (const QRect& r : DemoCards()) {
            if (r != area && r.left() == area.right() + 1 && r.top() == area.top())
                seamAt = QPoint(r.left(), area.center().y());
            else if (seamAt.x() < 0 && r != area && r.top() == area.bottom() + 1 &&
                     r.left() == area.left())
                seamAt = QPoint(area.center().x(), r.top());
        }
        ASSERT_NE(seamAt, QPoint(-1, -1)) << At();
        seamAt += g_pDemoSenderData->GetPortArea(0, 0).topLeft();
        // The page's coefficients exported from its tool bar, read back.
        QString target;
        blendline::SetFileDialogRunner([&](QWidget*, bool, const QString&, const QString&,
                                           const QString& filter, QString* selected) {
            if (selected) *selected = filter;
            return target;
        });
        const QString kind = blendline::g_pCaliBlendlineLogic->GetChroma() ? "9wCoef" : "3wCoef";
        const auto exportTo = [&](const QString& name) {
            target = m_dir.filePath(name + "." + kind);
            QAbstractButton* b = button(Tr("CToolBarBlendline", "导出（Ctrl+E）"));
            if (!b) return QByteArray();
            b->click();
            Settle();
            EXPECT_EQ(messages.Take(), QStringList{Tr("CImportExportManage", "导出成功。")})
                << At() << " " << name.toStdString();
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray reset85 = exportTo("reset");
        ASSERT_FALSE(reset85.isEmpty()) << At() << ": no export";
        auto* canvas = m_window->findChild<CBlendlineViewArea*>();
        ASSERT_NE(canvas, nullptr);
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(QPointF(seamAt)));
        Settle();
        ASSERT_NE(blendline::g_pCaliBlendlineLogic, nullptr);
        ASSERT_NE(blendline::g_pCaliBlendlineLogic->CurLineGetLine(), nullptr)
            << At() << " no seam picked at " << seamAt.x() << "," << seamAt.y();
        QAbstractButton* plus = button("+1%");
        ASSERT_NE(plus, nullptr) << At();
        plus->click();
        Settle();
        EXPECT_EQ(messages.Take(), QStringList()) << At();
        QAction* save = entry(Tr(ctx, "保存校正系数到接收卡"));
        ASSERT_NE(save, nullptr) << At();
        save->trigger();
        Settle();
        EXPECT_EQ(messages.Take(), QStringList{Tr(ctx, "保存成功。")}) << At();
        EXPECT_FALSE(blendline::g_pCaliBlendlineLogic->IsDataModified()) << At();
        // What was saved holds the seam change: the export differs from the
        // one made before it.
        const QByteArray saved = exportTo("saved");
        EXPECT_NE(saved, reset85) << At() << ": the seam change is not in what was saved";
    }

    // 15. Print preview from the layout page's tool bar, printed into a PDF:
    // a page for each sender chosen.
    {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
        const QString pdf = m_dir.filePath("layout.pdf");
        int selected = -1;
        quillmere::SetDialogRunner([&](QDialog* dialog) {
            auto* print = qobject_cast<CPrintDlg*>(dialog);
            if (!print) return int(QDialog::Rejected);
            selected = print->GetView()->GetSelProcessor().size();
            print->GetPrinter()->setOutputFileName(pdf);
            print->GetView()->print();
            return int(QDialog::Accepted);
        });
        QAbstractButton* printButton = nullptr;
        for (QAbstractButton* b : LayoutPage()->GetToolBarDlg()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->toolTip() == Tr("CToolBarDlg", "打印（Command+P）"))
                printButton = b;
        ASSERT_NE(printButton, nullptr) << At();
        printButton->click();
        quillmere::SetDialogRunner(nullptr);
        ASSERT_GE(selected, 1) << At();
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForStarted(10000)) << "pdfinfo is missing (poppler-utils)";
        info.waitForFinished(60000);
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(selected))))
            << out.toStdString();
        // The first port's row: 3 cabinets at the port's area, where they
        // were drawn (the table of 16 ports has no room for the position),
        // 3 x 192 by 192 pixels, 576 x 192 = 110592 pixels.
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        ASSERT_TRUE(text.waitForStarted(10000)) << "pdftotext is missing (poppler-utils)";
        text.waitForFinished(60000);
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(page.contains(job.processor ? "Yarrowin" : "Gestrin")) << page.toStdString();
        const QRect bound = Bound(drawn);
        EXPECT_TRUE(page.contains(
            QRegularExpression(QString("\\b1\\s+3\\s+(%1\\s+%2\\s+)?576\\s+192\\s+110592\\b")
                                   .arg(bound.x())
                                   .arg(bound.y()))))
            << page.toStdString();
    }

    // 16. A new demo project of the model again, its sender's file exported
    // at once: the demo device's model and the sections of the first export.
    {
        // The import and the seam work are unsaved: the program asks first,
        // and the user does not keep them.
        messages.Take();
        messages.answer = CMB_No;
        NewDemoProjectFromTheMenu();
        messages.answer = CMB_Ok;
        EXPECT_EQ(messages.Take(), QStringList{Tr("CManagerLedSetting", "工程已修改，是否保存？")})
            << At();
        const QString first = m_dir.filePath(job.processor ? "first.vp" : "first.scp");
        m_answer = first;
        ASSERT_NO_FATAL_FAILURE(FromSenderMenu("主控参数导出..."));
        EXPECT_EQ(messages.Take(), QStringList{Tr("CControlTreeView", "导出成功。")}) << At();
        const QString read = ReadParameterFile(first);
        const QMap<QString, QString> v = Values(read);
        EXPECT_EQ(Line(read, "root"), job.processor ? "DeviceParams 1 1" : "SenderParams 1 1")
            << read.toStdString();
        EXPECT_EQ(v.value("SenderType"), QString::number(job.model)) << read.toStdString();
        EXPECT_EQ(v.value("DeviceClass"), job.processor ? "4" : "2") << read.toStdString();
        EXPECT_EQ(Line(read, "sections"), Line(exported, "sections")) << read.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DemoModels, NewcomerJob, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<SJob>& info) {
                             return std::string(info.param.name);
                         });

// The job on a wall of two ports, the first away from the canvas origin,
// the second beside it, on a model whose demo ports have fixed areas
// elsewhere (the Gestrin's side by side from the origin, 320 wide; the
// Verrandel PRO's ten per row, 384 wide).
const SJob kWallJobs[] = {
    {"GestrinChinese", 0, 21, 6, false, enLanguageChinese},
    {"VerrandelPROEnglish", 4, 35, 10, false, enLanguageEnglish},
};

class NewcomerJobOnTwoPorts : public NewcomerJob {
protected:
    // Draw, save the connection: the demo device keeps each port's area as
    // its block's bound, its cards within it from the area's corner.
    void DrawAndSave(SMessages& messages) {
        ASSERT_NO_FATAL_FAILURE(SwitchCalibrationOn());
        NewDemoProjectFromTheMenu();
        ASSERT_TRUE(GetProjectData()->GetDemoModeEnable());
        ASSERT_EQ(GetProjectData()->GetDemoSenderType(), GetParam().model);
        messages.Take();
        ASSERT_NO_FATAL_FAILURE(DrawWall(QPointF(100, 400), m_first, m_second));
        messages.Take();
        ASSERT_EQ(PressOnSidePanel(messages, true),
                  QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
        EXPECT_EQ(DemoCards(0), AtOrigin(m_first));
        EXPECT_EQ(DemoCards(1), AtOrigin(m_second));
        EXPECT_EQ(g_pDemoSenderData->GetPortArea(0, 0), Bound(m_first));
        EXPECT_EQ(g_pDemoSenderData->GetPortArea(0, 1), Bound(m_second));
    }
    // The seam between the second port's first two cabinets, on the canvas.
    QPoint SecondPortSeam() const { return QPoint(m_second[1].left(), m_second[0].center().y()); }
    void UnsentSeamChange(SMessages& messages);
    QList<QRect> m_first, m_second;
};

TEST_P(NewcomerJobOnTwoPorts, SavedReadBackAndEveryPageReadsTheSameScreen) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(DrawAndSave(messages)) << At();

    // Each page's "Get screen information" right after the save finds the
    // connection the project holds, and leaves the cabinets where drawn.
    const struct {
        EInterfaceDlg page;
        const char* context;
    } pages[] = {{enBlendlineDlg, "CSidePanelNormalBlendlineDlg"},
                 {enColorBrightDlg, "CSidePanelHuecraftDlg"},
                 {enCalibrationDlg, "CCalibrationSiderPanelDlg"}};
    for (const auto& p : pages) {
        EXPECT_EQ(ScreenInformation(messages, p.page, p.context).join(" | ").toStdString(), "")
            << At() << " " << p.context;
        EXPECT_EQ(Cabinets(0), m_first) << At() << " " << p.context;
        EXPECT_EQ(Cabinets(1), m_second) << At() << " " << p.context;
    }

    // Read back on the layout page: every cabinet where it was drawn.
    EXPECT_EQ(PressOnSidePanel(messages, false),
              QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")})
        << At();
    EXPECT_EQ(Cabinets(0), m_first) << At();
    EXPECT_EQ(Cabinets(1), m_second) << At();

    // A seam of the second port changed and saved to the demo cards: what
    // was saved holds the change. Read back once more, every cabinet stays
    // where drawn and the soft-edge page finds the same screen.
    EXPECT_EQ(ScreenInformation(messages, enBlendlineDlg, "CSidePanelNormalBlendlineDlg")
                  .join(" | ")
                  .toStdString(),
              "")
        << At();
    const SSeamWork seam = SeamChangedAndSaved(messages, SecondPortSeam(), m_dir.path());
    ASSERT_FALSE(seam.reset.isEmpty()) << At();
    EXPECT_NE(seam.saved, seam.reset) << At() << ": the seam change is not in what was saved";
    // Read back from the demo cards, the page holds what it saved: the
    // export the same file, every coefficient the same.
    EXPECT_EQ(seam.readBack, seam.saved) << At() << ": the read-back is not what was saved";
    QPoint worst;
    EXPECT_EQ(LargestDifference(seam.readBackValues, seam.savedValues, seam.width, &worst), 0.0f)
        << At() << " at " << worst.x() << "," << worst.y();
    EXPECT_EQ(PressOnSidePanel(messages, false),
              QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")})
        << At();
    EXPECT_EQ(Cabinets(0), m_first) << At();
    EXPECT_EQ(Cabinets(1), m_second) << At();
    EXPECT_EQ(ScreenInformation(messages, enBlendlineDlg, "CSidePanelNormalBlendlineDlg")
                  .join(" | ")
                  .toStdString(),
              "")
        << At();
}

// Blocks of 2 x 3 cabinets of the shipped P10 type (96 x 96) on the
// Gestrin: the first port's at the canvas corner or 400 pixels below it, the
// second port's beside the corner block, at (192, 0). The drag of 100 x 200
// scene pixels gives (100 + 2 * 96 - 48) / 96 = 2 columns and (200 + 2 * 96
// - 48) / 96 = 3 rows.
class NewcomerJobOnTwoGestrinPorts : public NewcomerJob {};

TEST_P(NewcomerJobOnTwoGestrinPorts, EveryCabinetIsReadBackWhereDrawnAndEveryPageAgrees) {
    SMessages messages;
    const int y0 = GetParam().y0;
    ASSERT_NO_FATAL_FAILURE(SwitchCalibrationOn());
    NewDemoProjectFromTheMenu();
    ASSERT_EQ(GetProjectData()->GetDemoSenderType(), 21);
    const char* p10 = "P10 outdoor 32x16 1-4 scan";
    ASSERT_NO_FATAL_FAILURE(DrawBlock(0, p10, QPointF(0, y0), QPointF(100, 200)));
    ASSERT_NO_FATAL_FAILURE(DrawBlock(1, p10, QPointF(192, 0), QPointF(100, 200)));
    const QList<QRect> first = Cabinets(0), second = Cabinets(1);
    // Routed row by row, each row turning back.
    const auto block = [](int x, int y) {
        return QList<QRect>{{x, y, 96, 96},      {x + 96, y, 96, 96},  {x + 96, y + 96, 96, 96},
                            {x, y + 96, 96, 96}, {x, y + 192, 96, 96}, {x + 96, y + 192, 96, 96}};
    };
    ASSERT_EQ(first, block(0, y0));
    ASSERT_EQ(second, block(192, 0));
    messages.Take();
    ASSERT_EQ(PressOnSidePanel(messages, true),
              QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    const struct {
        EInterfaceDlg page;
        const char* context;
    } pages[] = {{enBlendlineDlg, "CSidePanelNormalBlendlineDlg"},
                 {enColorBrightDlg, "CSidePanelHuecraftDlg"},
                 {enCalibrationDlg, "CCalibrationSiderPanelDlg"}};
    for (const auto& p : pages)
        EXPECT_EQ(ScreenInformation(messages, p.page, p.context).join(" | ").toStdString(), "")
            << At() << " " << p.context;
    for (int p = 0; p < 2; ++p) Tiles(p)->DeleteAllTiles();
    EXPECT_EQ(PressOnSidePanel(messages, false),
              QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")})
        << At();
    EXPECT_EQ(Cabinets(0), first) << At();
    EXPECT_EQ(Cabinets(1), second) << At();
}

const SJob kGestrinWalls[] = {
    {"AtTheCorner", 0, 21, 6, false, enLanguageChinese, 0},
    {"BelowTheCorner", 0, 21, 6, false, enLanguageEnglish, 400},
};
INSTANTIATE_TEST_SUITE_P(DemoModels, NewcomerJobOnTwoGestrinPorts,
                         ::testing::ValuesIn(kGestrinWalls),
                         [](const ::testing::TestParamInfo<SJob>& info) {
                             return std::string(info.param.name);
                         });

// The wall saved, the project saved too, and a seam changed on the
// soft-edge page but not sent: the change is all that is unsent.
void NewcomerJobOnTwoPorts::UnsentSeamChange(SMessages& messages) {
    ASSERT_NO_FATAL_FAILURE(DrawAndSave(messages)) << At();
    // The project saved: only the seam change is unsent.
    const QString project = m_dir.filePath("wall.prj");
    const QStringList saved = SaveProjectAs(messages, project);
    ASSERT_TRUE(QFileInfo::exists(project)) << saved.join('|').toStdString();
    EXPECT_EQ(ScreenInformation(messages, enBlendlineDlg, "CSidePanelNormalBlendlineDlg")
                  .join(" | ")
                  .toStdString(),
              "")
        << At();
    SeamChangedAndSaved(messages, SecondPortSeam(), m_dir.path(), false);
    ASSERT_TRUE(blendline::g_pCaliBlendlineLogic->IsDataModified()) << At();
}

// Exit with the unsent seam change asks first; the user cancels, and the
// window and the change stay.
TEST_P(NewcomerJobOnTwoPorts, AnUnsentSeamChangeIsAskedAboutOnExit) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(UnsentSeamChange(messages));
    QAction* exit = MenuBarEntry(m_host, Tr("QMenuArea", "退出"));
    ASSERT_NE(exit, nullptr);
    messages.Take();
    messages.answer = CMB_Cancel;
    exit->trigger();
    Settle();
    messages.answer = CMB_Ok;
    EXPECT_FALSE(messages.Take().isEmpty()) << At() << ": the unsent change is not asked about";
    EXPECT_TRUE(m_window->isVisible()) << At();
    EXPECT_TRUE(blendline::g_pCaliBlendlineLogic->IsDataModified()) << At();
}

// A coefficient typed on the calibration page for the whole screen (by
// point, all selected) and saved there: "Saved.", and nothing is left to
// ask about on New demo project (nor on Exit, which asks the same).
TEST_P(NewcomerJobOnTwoPorts, ACoefficientSavedOnTheCalibrationPageIsNotAskedAboutAgain) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(DrawAndSave(messages)) << At();
    const QString project = m_dir.filePath("wall.prj");
    SaveProjectAs(messages, project);
    ASSERT_TRUE(QFileInfo::exists(project)) << At();
    const char* ctx = "CCalibrationSiderPanelDlg";
    ASSERT_EQ(ScreenInformation(messages, enCalibrationDlg, ctx).join(" | ").toStdString(), "")
        << At();
    auto* panel = m_window->findChild<CCalibrationSiderPanelDlg*>();
    ASSERT_NE(panel, nullptr);
    ICaliBlendlineLogic* cali = GetHwCaliBlendlineLogic();
    ASSERT_NE(cali, nullptr);
    ASSERT_NE(CModuleDataCalibration::m_instance, nullptr);
    const int editMode = CModuleDataCalibration::m_instance->m_nEditMode;
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    QRect all(0, 0, cali->GetWidth(), cali->GetHeight());
    cali->SetRectSel(all);
    panel->GetSpin(2)->setValue(0.9);
    Settle();
    CModuleDataCalibration::m_instance->m_nEditMode = editMode;
    ASSERT_TRUE(cali->IsDataModified()) << At() << ": the typed coefficient was not taken";
    QAbstractButton* save = OnButton(Tr(ctx, "保存"));
    ASSERT_NE(save, nullptr);
    messages.Take();
    save->click();
    Settle();
    EXPECT_EQ(messages.Take(), QStringList{Tr(ctx, "保存成功。")}) << At();
    EXPECT_FALSE(cali->IsDataModified()) << At();
    EXPECT_EQ(cali->GetModifiedRcvCount(), 0) << At();

    // New demo project asks nothing; a question would be cancelled here.
    messages.answer = CMB_Cancel;
    NewDemoProjectFromTheMenu();
    messages.answer = CMB_Ok;
    EXPECT_EQ(messages.Take(), QStringList()) << At();
    EXPECT_NE(m_host->GetProjectPath(), project) << At() << ": the new project did not follow";
}

// The sender's Offset X typed on the layout page's view of every sender
// stays through a look at the calibration and the soft-edge page (each
// draws its one sender at the origin): the layout page shows it, the save
// writes it and the project opened again holds it.
TEST_P(NewcomerJobOnTwoPorts, ATypedOffsetStaysThroughTheCalibrationAndSoftEdgePages) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(DrawAndSave(messages)) << At();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    QTreeWidgetItem* root = LayoutTree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    QTest::mouseClick(LayoutTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      LayoutTree()->visualItemRect(root).center());
    Settle();
    CSenderViewSidePanelDlg* panel = LayoutPage()->GetSenderViewSidePanelDlg();
    ASSERT_NE(panel, nullptr);
    panel->DoRadioBtn(2);
    Settle();
    CCustomSpinBox* box = panel->GetOffsetEdit(false);
    ASSERT_TRUE(box->isVisible()) << At();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "700");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    CSender* sender = GetProjectData()->GetSender(0);
    ASSERT_EQ(sender->GetOffset().width(), 700) << At();

    for (const EInterfaceDlg page : {enCalibrationDlg, enBlendlineDlg}) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(page)) << At() << " " << page;
        Settle();
        ChooseSenderInTree();
        EXPECT_EQ(sender->GetOffset().width(), 700) << At() << " page " << page;
    }
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    EXPECT_EQ(int(panel->GetOffsetEdit(false)->value()), 700) << At();

    const QString path = m_dir.filePath("offset.prj");
    EXPECT_EQ(SaveProjectAs(messages, path), QStringList()) << At();
    const QString read = Python(
        "import sys,zipfile,xml.etree.ElementTree as E\n"
        "z=zipfile.ZipFile(sys.argv[1])\n"
        "n=[n for n in z.namelist() if n.endswith('.prj')][0]\n"
        "r=E.fromstring(z.read(n).replace(b'\\x00', b'').replace(b'\\x01', b''))\n"
        "s=[e for e in r.iter() if e.tag.startswith('Sender_')]\n"
        "print('offset', s[0].get('XOffset'))\n",
        {path});
    EXPECT_EQ(Line(read, "offset"), "700") << At() << " " << read.toStdString();
    EXPECT_EQ(OpenProject(messages, path), QStringList()) << At();
    ASSERT_GT(GetProjectData()->GetSenderCount(), 0);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetOffset().width(), 700) << At();
}

// After three language switches every page still holds what it read: the
// colour-adjustment page draws at the zoom its box names, the soft-edge page
// keeps its screen, its tools and the unsent change.
TEST_P(NewcomerJobOnTwoPorts, EveryPageKeepsWhatItReadAfterThreeLanguageSwitches) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(UnsentSeamChange(messages));
    // The colour-adjustment page read too: it draws at the zoom its box
    // names.
    EXPECT_EQ(ScreenInformation(messages, enColorBrightDlg, "CSidePanelHuecraftDlg")
                  .join(" | ")
                  .toStdString(),
              "")
        << At();
    const auto zoomDrawn = [&](const char* when) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
        Settle();
        auto* view = m_window->findChild<CHuecraftView*>();
        auto* tools = m_window->findChild<CToolBarHuecraft*>();
        ASSERT_TRUE(view && tools);
        const QString zoom = tools->GetZoomCombo()->text();
        ASSERT_TRUE(zoom.endsWith('%')) << zoom.toStdString();
        EXPECT_NEAR(view->transform().m11() * 100, zoom.chopped(1).toDouble(), 1.0)
            << At() << " " << when << ": the box says " << zoom.toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(zoomDrawn("before the switches"));

    // Three switches, each made on the layout page: the job's language, the
    // other, the job's again, the other.
    const ELanguageType other =
        GetParam().language == enLanguageChinese ? enLanguageEnglish : enLanguageChinese;
    for (ELanguageType language : {other, GetParam().language, other}) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
        Language(language);
        Settle();
        ASSERT_NO_FATAL_FAILURE(zoomDrawn("after a switch"));
    }
    ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
    Settle();
    EXPECT_TRUE(GetRuntimeData()->IsGotScreenInfo()) << At();
    EXPECT_TRUE(blendline::g_pCaliBlendlineLogic->IsDataModified()) << At();
    const char* ctx = "CSidePanelNormalBlendlineDlg";
    for (const char* text : {"修改设置", "重置为", "修缝模式"}) {
        bool on = false;
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->text() == Tr(ctx, text)) on = true;
        EXPECT_TRUE(on) << At() << " " << text << " is off after the switches";
    }
}

INSTANTIATE_TEST_SUITE_P(DemoModels, NewcomerJobOnTwoPorts, ::testing::ValuesIn(kWallJobs),
                         [](const ::testing::TestParamInfo<SJob>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
