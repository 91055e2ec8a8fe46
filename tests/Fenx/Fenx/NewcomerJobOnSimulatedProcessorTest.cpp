// The processor steps of the newcomer's job on the road a user with
// hardware takes: the program started with the detection set to the
// address of a simulated video processor (in this process, on loopback),
// then each step through the widgets a user presses. Each result is checked
// in what the simulated processor keeps and, after a fresh detection, in
// what the pages show. Once more on a network that loses
// 1 % of the answers and delays and repeats 20 %: each step ends in
// its success over the right kept state, or in a failure the user is told.
#include "WholeJob.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

#include "CustomLayerItem.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageToolBarDlg.h"
#include "FeedstageTreeWidget.h"
#include "IFeedstageLogic.h"
#include "ModuleDataFeedstage.h"
#include "PresetPanelDlg.h"
#include "PresetViewDlg.h"
#include "ProcessorTreeWidgetItem.h"
#include "SceneSaveDlg.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SetWndSizeDlg.h"
#include "CustomComboBox.h"
#include "SetDepthRateDlg.h"
#include "Statusboard.h"

namespace {

using namespace wholeprogram;
using feedstage::g_pModuleDataFeedstage;
using fenxtest::CSimVideoProcessor;

// A user told of a failure tries again; so many times at most.
constexpr int kTries = 3;

class NewcomerJobOnSimulatedProcessor : public SimulatorJob,
                                        public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // No cards: the processor's steps need none, and each detection
        // is the quicker for it.
        StartOn('V', 1, 0);
        if (IsSkipped() || HasFatalFailure()) return;
    }
    bool Faulty() const { return GetParam(); }
    // Runs `step` until it ends in success, as a user told of a failure
    // tries again; false when every try failed.
    bool Tried(const std::function<bool()>& step) {
        for (int i = 0; i < (Faulty() ? kTries : 1); ++i)
            if (step()) return true;
        return false;
    }
    const CSimVideoProcessor& Processor() const { return *m_sim->Processor(); }
    int Sender() const { return GetProjectData()->GetCurSenderIndex(); }

    // A fresh detection from the device page, on a clean network; false,
    // with the failure noted, when it failed. On the faulty network the
    // pages are looked at once, at the end: a detection after late answers
    // takes long.
    bool Redetect(SMessages& messages) {
        m_sim->Mend();
        const bool done = DetectOnDevicePage(m_host) != nullptr;
        EXPECT_TRUE(done);
        EXPECT_EQ(messages.Take(), QStringList());
        return done;
    }
    bool FreshAfterStep(SMessages& messages) { return !Faulty() && Redetect(messages); }
    // The windows the video-source page shows for the processor, as
    // rectangles.
    QList<QRect> ShownLayers() {
        QList<QRect> out;
        if (!ShowCanvas()) return out;
        const int s = Sender();
        for (int i = 0; i < g_pModuleDataFeedstage->GetLocalLayerCount(s); ++i)
            out << g_pModuleDataFeedstage->GetLocalLayerInfo(s, i).Rect();
        return out;
    }
    static QList<QRect> Rects(const std::vector<CSimVideoProcessor::SLayer>& layers) {
        QList<QRect> out;
        for (const auto& l : layers) out << QRect(l.x, l.y, l.width, l.height);
        return out;
    }

    // The video-source page with the processor's canvas, as a press on the
    // processor's node in the tree shows it (the node of all processors
    // shows the preset page in its place).
    bool ShowCanvas() {
        if (!m_host->SwitchInterfaceType(enFeedstageDlg)) return false;
        Settle();
        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
        if (!tree || tree->topLevelItemCount() == 0) return false;
        QTreeWidgetItem* all = tree->topLevelItem(0);
        tree->expandItem(all);
        Settle();
        if (all->childCount() == 0) return false;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(all->child(0)).center());
        Settle();
        auto* main = m_window->findChild<CFeedstageMainViewDlg*>();
        return main && main->LayerView()->isVisible();
    }
    // The entry of the video-source tool bar's preset menu, filled as the
    // menu fills itself before it shows; null when missing or disabled.
    QAction* PresetMenuEntry(const char* text) {
        if (!m_host->SwitchInterfaceType(enFeedstageDlg)) return nullptr;
        Settle();
        auto* bar = m_window->findChild<CFeedstageToolBarDlg*>();
        if (!bar) return nullptr;
        bar->OpenPresetMenu();
        for (QAction* a : bar->PresetMenu()->actions())
            if (a->text() == Tr("CFeedstageToolBarDlg", text) && a->isEnabled()) return a;
        return nullptr;
    }
    // The preset panel, shown by a press on the tree's node of all
    // processors; null when missing.
    CPresetPanelDlg* PresetPanel() {
        if (!m_host->SwitchInterfaceType(enFeedstageDlg)) return nullptr;
        Settle();
        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
        if (!tree || tree->topLevelItemCount() == 0) return nullptr;
        QTreeWidgetItem* all = tree->topLevelItem(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(all).center());
        Settle();
        auto* page = m_window->findChild<CPresetViewDlg*>();
        return page && page->isVisible() ? page->Panel() : nullptr;
    }
    // The name the preset panel's button of the scene shows (in full, as
    // its tip).
    QString ShownSceneName(int scene) {
        CPresetPanelDlg* panel = PresetPanel();
        if (!panel || !panel->SceneButton(scene)) return "no preset panel";
        return panel->SceneButton(scene)->toolTip();
    }
};

TEST_P(NewcomerJobOnSimulatedProcessor, TheProcessorStepsThroughThePagesWidgets) {
    SMessages messages;

    // 1. Detection: the start takes what answers and leaves demo mode; the
    // device page's detection shows the processor with its model.
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated processor was not found";
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    CStatusboard* devices = DetectOnDevicePage(m_host);
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(messages.Take(), QStringList());
    ASSERT_EQ(devices->Tree()->Model()->rowCount(), 1);
    EXPECT_EQ(devices->Tree()->Model()->index(0, 2).data().toString(), "Yarrowin 1.02");
    const std::vector<CSimVideoProcessor::SLayer> kept = Processor().Layers(0);
    EXPECT_EQ(ShownLayers(), Rects(kept));
    if (Faulty()) m_sim->SetFaults(LostLateAndDuplicated());

    // 2. A window added: the first input of the video-source tree dragged
    // onto the canvas. The processor keeps a layer more, with the page's
    // window and the input dragged as its source.
    {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
        Settle();
        const int s = Sender();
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
        ASSERT_NE(firstInput(), nullptr);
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
        const QPoint start = port->mapToGlobal(tree->visualItemRect(firstInput()).center());
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, start + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, canvas, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, canvas, Qt::LeftButton, Qt::NoButton);
        ASSERT_EQ(g_pModuleDataFeedstage->GetLocalLayerCount(s), int(kept.size()) + 1)
            << "no window was dropped";
        const SLocalLayerInfo shown =
            g_pModuleDataFeedstage->GetLocalLayerInfo(s, int(kept.size()));
        // The send thread hands the window over in the background.
        const auto reached = [&] {
            const auto l = Processor().Layers(0);
            return l.size() == kept.size() + 1 && Rects(l).last() == shown.Rect();
        };
        if (!QTest::qWaitFor(reached, 20000)) {
            // Sent in the background: a failure lost on the way is told.
            EXPECT_TRUE(Faulty()) << Rects(Processor().Layers(0)).size();
            EXPECT_FALSE(messages.Take().isEmpty())
                << "the processor lacks the window and nothing was told";
            return;
        }
        const std::vector<CSimVideoProcessor::SLayer> now = Processor().Layers(0);
        ASSERT_EQ(now.size(), kept.size() + 1) << messages.texts.join('|').toStdString();
        EXPECT_EQ(Rects(now).last(), shown.Rect());
        const auto& board = CSimVideoProcessor::InputBoards().front();
        EXPECT_EQ(now.back().slot, board.slot);
        EXPECT_EQ(now.back().sourceType, board.sourceTypes.front());
        EXPECT_EQ(now.back().sourceIndex, 0);
        messages.Take();
        if (FreshAfterStep(messages)) {
            EXPECT_EQ(ShownLayers(), Rects(Processor().Layers(0)));
        }
    }

    const std::vector<CSimVideoProcessor::SLayer> added = Processor().Layers(0);

    // 3. A preset scene saved from the tool bar's preset menu ("Save preset
    // scene"), named in its dialog: the processor keeps it under the
    // number the dialog offered, with the name and the layers it holds.
    const QString sceneName = "Newcomer scene";
    int number = -1;
    const bool sceneSaved = Tried([&] {
        int dialogs = 0;
        feedstage::SetDialogRunner([&](QDialog* d) {
            auto* dlg = qobject_cast<CSceneSaveDlg*>(d);
            if (!dlg) return int(QDialog::Rejected);
            ++dialogs;
            number = dlg->Selected();
            dlg->NameEdit()->setText(sceneName);
            dlg->ConfirmButton()->click();
            return dlg->result();
        });
        QAction* entry = PresetMenuEntry("预置场景保存");
        EXPECT_NE(entry, nullptr);
        if (entry) entry->trigger();
        Settle();
        feedstage::SetDialogRunner(nullptr);
        EXPECT_EQ(dialogs, 1);
        const QStringList said = messages.Take();
        if (said.isEmpty()) return true;
        EXPECT_TRUE(Faulty()) << said.join(" | ").toStdString();
        EXPECT_TRUE(said.contains(Tr("CSceneSaveDlg", "保存失败！")))
            << said.join('|').toStdString();
        return false;
    });
    if (sceneSaved) {
        ASSERT_GE(number, 0);
        const CSimVideoProcessor::SScene scene = Processor().Scene(0, uint16_t(number));
        EXPECT_TRUE(scene.valid) << number;
        EXPECT_EQ(scene.name, sceneName.toStdString());
        EXPECT_EQ(Rects(scene.layers), Rects(added));
        // Shown with its number before it.
        if (FreshAfterStep(messages)) {
            EXPECT_EQ(ShownSceneName(number).toStdString(),
                      QString("%1.%2").arg(number + 1).arg(sceneName).toStdString());
        }
    }

    // 4. The window added moved and resized: its menu on the canvas, "Set
    // window size...", the position and size typed into the dialog's boxes.
    // The processor's layer takes the window the page shows.
    const QRect typed(256, 128, 1280, 720);
    {
        ASSERT_TRUE(ShowCanvas());
        const int s = Sender();
        const int index = int(added.size()) - 1;
        auto* view = m_window->findChild<CFeedstageMainViewDlg*>()->LayerView();
        CCustomLayerItem* item = nullptr;
        for (CCustomLayerItem* i : view->LayerItems())
            if (i->data(3).toInt() == index) item = i;
        ASSERT_NE(item, nullptr) << "the page shows " << view->LayerItems().size()
                                 << " windows, the processor keeps "
                                 << Processor().Layers(0).size();
        // A point of the window below the others.
        const QRectF r = item->sceneBoundingRect();
        const QPoint at = view->mapFromScene(QPointF(r.center().x(), r.top() + r.height() * 0.9));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        Settle();
        ASSERT_EQ(g_pModuleDataFeedstage->GetCurSelectLayer(s), index);
        int dialogs = 0;
        feedstage::SetDialogRunner([&](QDialog* d) {
            auto* dlg = qobject_cast<CSetWndSizeDlg*>(d);
            if (!dlg) return int(QDialog::Rejected);
            ++dialogs;
            dlg->KeepRatioBox()->setChecked(false);
            const auto type = [](CCustomSpinBox* box, int value) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString::number(value));
                QTest::keyClick(box, Qt::Key_Return);
                Settle();
            };
            type(dlg->Box(CSetWndSizeDlg::enWidth), typed.width());
            type(dlg->Box(CSetWndSizeDlg::enHeight), typed.height());
            type(dlg->Box(CSetWndSizeDlg::enX), typed.x());
            type(dlg->Box(CSetWndSizeDlg::enY), typed.y());
            return int(QDialog::Accepted);
        });
        bool picked = false;
        QString offered;
        feedstage::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* a = MenuPathEntry(menu, {Tr("CFeedstageLayerView", "设置窗口大小...")});
            if (!a) offered = MenuTexts(menu);
            picked = a != nullptr;
            return a;
        });
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
        Settle();
        feedstage::SetMenuRunner(nullptr);
        feedstage::SetDialogRunner(nullptr);
        ASSERT_TRUE(picked) << offered.toStdString();
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(g_pModuleDataFeedstage->GetLocalLayerInfo(s, index).Rect(), typed);
        const auto reached = [&] {
            const auto l = Processor().Layers(0);
            return int(l.size()) == index + 1 && Rects(l).last() == typed;
        };
        const bool kept = QTest::qWaitFor(reached, 20000);
        const QStringList said = messages.Take();
        // The page sends in the background: a lost answer is told, or the
        // processor holds the window.
        if (!kept) {
            EXPECT_TRUE(Faulty()) << Rects(Processor().Layers(0)).size();
            EXPECT_FALSE(said.isEmpty()) << "the processor lacks the window and nothing was told";
        }
        if (FreshAfterStep(messages)) {
            EXPECT_EQ(ShownLayers(), Rects(Processor().Layers(0)));
        }
    }

    // 5. The scene saved recalled from the preset panel: its button, then
    // "Load". The processor's layers are the scene's again, and so are the
    // page's windows.
    if (sceneSaved) {
        const bool recalled = Tried([&] {
            CPresetPanelDlg* panel = PresetPanel();
            EXPECT_NE(panel, nullptr);
            if (!panel) return false;
            QTest::mouseClick(panel->SceneButton(number), Qt::LeftButton);
            Settle();
            EXPECT_TRUE(panel->LoadButton()->isEnabled()) << [&] {
                // What the panel's load depends on, to tell which was off.
                SVSceneCycleInfo cycle = {};
                feedstage::g_pFeedstageLogic->GetSceneCycleInfo(Sender(), cycle);
                return QString("scene %1 selected %2, its button on %3, valid %4, cycle %5")
                    .arg(number)
                    .arg(panel->SelectedScene())
                    .arg(panel->SceneButton(number)->isEnabled())
                    .arg(feedstage::g_pFeedstageLogic->IsPresetValid(
                        Sender(), CPresetPanelDlg::SceneIndexToID(Sender(), number)))
                    .arg(cycle.bCycleOn)
                    .toStdString();
            }();
            QTest::mouseClick(panel->LoadButton(), Qt::LeftButton);
            const bool back = QTest::qWaitFor(
                [&] { return Rects(Processor().Layers(0)) == Rects(added); }, 20000);
            Settle();
            const QStringList said = messages.Take();
            if (back && said.isEmpty()) return true;
            EXPECT_TRUE(Faulty()) << said.join('|').toStdString();
            EXPECT_FALSE(said.isEmpty()) << "the recall failed and nothing was told";
            return false;
        });
        if (recalled && FreshAfterStep(messages)) {
            EXPECT_EQ(ShownLayers(), Rects(added));
        }
    }

    // 6. Project > "Save project to the sender": the processor keeps the
    // open project's file in the area its basic information names (python's
    // zipfile and XML parser read its one sender of the project's class);
    // "Read project from the sender" opens it, named after the processor.
    {
        const auto fromMenuBar = [&](const char* entry, StandardButton answer) {
            QAction* a = MenuBarEntry(m_host, Tr("QMenuArea", entry));
            if (!a) return QStringList{QString("no entry ") + entry};
            messages.answer = answer;
            a->trigger();
            Settle();
            messages.answer = CMB_Ok;
            return messages.Take();
        };
        const int deviceClass = GetProjectData()->GetSender(0)->GetDeviceClass();
        const bool stored = Tried([&] {
            return EndsInSuccess(fromMenuBar("保存工程到主控", CMB_Yes),
                                 Tr("QMenuArea", "保存成功。"), Faulty());
        });
        if (stored) {
            std::string file;
            ASSERT_TRUE(Processor().Project(&file)) << "the processor keeps no project";
            const QString kept = m_dir.filePath("kept.prj");
            QFile f(kept);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(file.data(), qint64(file.size())), qint64(file.size()));
            f.close();
            const QString read = Python(
                "import sys,zipfile,xml.etree.ElementTree as E\n"
                "z=zipfile.ZipFile(sys.argv[1])\n"
                "names=[n for n in z.namelist() if n.endswith('.prj')]\n"
                "r=E.fromstring(z.read(names[0]).replace(b'\\x00', b'').replace(b'\\x01', b''))\n"
                "s=[e for e in r.iter() if e.tag.startswith('Sender_')]\n"
                "print('senders', len(s), s[0].get('DeviceClass'))\n",
                {kept});
            EXPECT_EQ(Line(read, "senders"), QString("1 %1").arg(deviceClass))
                << read.toStdString();

            const bool loaded = Tried([&] {
                QStringList said = fromMenuBar("从主控读取工程", CMB_No);
                said.removeAll(Tr("CManagerLedSetting", "工程已修改，是否保存？"));
                if (said.isEmpty()) return true;
                EXPECT_TRUE(Faulty()) << said.join(" | ").toStdString();
                return false;
            });
            if (loaded) {
                EXPECT_EQ(GetProjectData()->GetCurProjectName(),
                          Tr("CManagerLedSetting", "主控%1的工程").arg(1));
                EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());
                EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
            }
        }
    }

    // 6. The frame rate and colour depth dialog from the canvas's menu: the
    // processor reports no 10- or 12-bit support, so the dialog shows 8 bit,
    // but the project's 10 bit stays through Cancel; OK writes 8.
    if (!Faulty()) {
        ASSERT_TRUE(ShowCanvas());
        CSender* current = GetProjectData()->GetCurrentSender();
        ASSERT_NE(current, nullptr);
        current->SetColorDepth(10);
        auto* view = m_window->findChild<CFeedstageMainViewDlg*>()->LayerView();
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(ok ? "OK" : "Cancel");
            QString shown;
            int dialogs = 0;
            feedstage::SetDialogRunner([&](QDialog* d) {
                auto* dlg = qobject_cast<CSetDepthRateDlg*>(d);
                if (!dlg) return int(QDialog::Rejected);
                ++dialogs;
                shown = dlg->findChildren<CCustomComboBox*>()[1]->text();
                const QString button =
                    ok ? Tr("CSetDepthRateDlg", "确定") : Tr("CSetDepthRateDlg", "取消");
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->text() == button) b->click();
                return dlg->result();
            });
            bool picked = false;
            feedstage::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
                QAction* a = MenuPathEntry(menu, {Tr("CFeedstageLayerView", "帧率和色深设置...")});
                picked = a != nullptr;
                return a;
            });
            messages.answer = CMB_Yes;
            view->OpenBackgroundMenu();
            Settle();
            messages.answer = CMB_Ok;
            feedstage::SetMenuRunner(nullptr);
            feedstage::SetDialogRunner(nullptr);
            ASSERT_TRUE(picked);
            EXPECT_EQ(dialogs, 1);
            EXPECT_EQ(shown, "8bit");
            EXPECT_EQ(current->GetColorDepth(), ok ? 8 : 10);
            messages.Take();
        }
    }

    // On the faulty network, a fresh detection at the end: the page shows
    // the windows the processor holds, and the scene saved under its name.
    if (Faulty() && Redetect(messages)) {
        EXPECT_EQ(ShownLayers(), Rects(Processor().Layers(0)));
        if (sceneSaved) {
            EXPECT_EQ(ShownSceneName(number).toStdString(),
                      QString("%1.%2").arg(number + 1).arg(sceneName).toStdString());
        }
    }

    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
    if (Faulty()) {
        EXPECT_GT(m_sim->FaultyAnswers(), 0u);
    }
}

const auto kNetworkName = [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "LostLateAndDuplicated" : "Clean");
};
// On the faulty network each detection the steps start (the program's own
// after a scene is saved or recalled) waits out the answers given up on:
// the faulty case takes several minutes.
INSTANTIATE_TEST_SUITE_P(Network, NewcomerJobOnSimulatedProcessor, ::testing::Bool(), kNetworkName);

}  // namespace
