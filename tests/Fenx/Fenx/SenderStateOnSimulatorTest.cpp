// What a sender of the Z family keeps of its own, set through the widgets a
// user presses on the road of a user with hardware: a simulated sender with
// its cards found at its address (in this process, on loopback). Each
// result is checked in what the simulator keeps and in the program after a
// fresh detection; once more on a network that loses 1 % of the answers and
// delays 20 %, where each step ends in its success over the right kept
// state or in a failure the user is told.
#include "WholeJob.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>

#include "BlendlineGlobal.h"
#include "Devlogic.h"
#include "BlendlineViewArea.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageToolBarDlg.h"
#include "FeedstageTreeWidget.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "IFeedstageLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "RuntimeData.h"
#include "SetWndSizeDlg.h"
#include "VideoRecallPresetDlg.h"
#include "VideoSavePresetDlg.h"

namespace {

using namespace wholeprogram;
using feedstage::g_pModuleDataFeedstage;

// The ports of the family's own sender type, three cards on each.
constexpr unsigned kPorts = 4;
constexpr unsigned kCards = 3;
// Small cards: the coefficients go to each page by page.
const QSize kCardSize(64, 32);
// A user told of a failure tries again; so many times at most.
constexpr int kTries = 3;

// A layer's x, y, width and height as the sender keeps them: little-endian
// words from byte 6 of its 16.
std::string LayerPlace(const QRect& r) {
    std::string out;
    for (int v : {r.x(), r.y(), r.width(), r.height()}) out += {char(v & 0xFF), char(v >> 8)};
    return out;
}

// Picks the entry `text` of the next menu that pops up, as a user's Return
// on the highlighted entry does.
class CMenuPick {
public:
    explicit CMenuPick(const QString& text) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            m_timer.stop();
            for (QAction* a : menu->actions())
                if (a->text() == text && a->isEnabled()) {
                    m_picked = true;
                    menu->setActiveAction(a);
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(menu, &press);
                    return;
                }
            menu->close();
        });
        m_timer.start();
    }
    bool Picked() const { return m_picked; }

private:
    QTimer m_timer;
    bool m_picked = false;
};

class SenderStateOnSimulator : public SimulatorJob, public ::testing::WithParamInterface<bool> {
protected:
    // The family of the simulated sender.
    virtual char Model() const { return 'Z'; }
    void SetUp() override {
        StartOn(Model(), kPorts, kCards, 0, kCardSize);
        if (IsSkipped() || HasFatalFailure()) return;
        m_host->OpenStartProject();
        ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
        m_messages.Take();
        if (Faulty()) m_sim->SetFaults(LostLateAndDuplicated());
    }
    void TearDown() override {
        if (m_window) {
            for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
            // The faulty network did lose or delay answers of the steps.
            if (Faulty()) {
                EXPECT_GT(m_sim->FaultyAnswers(), 0u);
            }
        }
        SimulatorJob::TearDown();
    }
    bool Faulty() const { return GetParam(); }
    // Runs `step` until it ends in success, as a user told of a failure
    // tries again; false when every try failed.
    bool Tried(const std::function<bool()>& step) {
        for (int i = 0; i < (Faulty() ? kTries : 1); ++i)
            if (step()) return true;
        return false;
    }
    // The device page's detection pressed again, again while it tells of
    // a failure; true when one went well.
    bool Redetect() {
        return Tried([&] {
            DetectOnDevicePage(m_host);
            const QStringList said = m_messages.Take();
            EXPECT_TRUE(said.isEmpty() || Faulty()) << said.join(" | ").toStdString();
            return said.isEmpty();
        });
    }
    // The menu bar's entry of the menu area.
    QStringList FromMenuBar(const char* entry, StandardButton answer) {
        QAction* a = MenuBarEntry(m_host, Tr("QMenuArea", entry));
        if (!a) return {QString("no entry ") + entry};
        m_messages.answer = answer;
        a->trigger();
        Settle();
        m_messages.answer = CMB_Ok;
        return m_messages.Take();
    }

    // The video-source page of the sender; its canvas.
    CFeedstageLayerView* VideoSourcePage() {
        if (!m_host->SwitchInterfaceType(enFeedstageDlg)) return nullptr;
        Settle();
        auto* main = m_window->findChild<CFeedstageMainViewDlg*>();
        return main ? main->LayerView() : nullptr;
    }
    // The first input of the page's tree dragged onto the canvas, as a user
    // adds a window; false when the tree has no input.
    bool DragFirstInputOntoCanvas() {
        CFeedstageLayerView* view = VideoSourcePage();
        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
        if (!tree || !view) return false;
        tree->expandAll();
        Settle();
        // Found afresh each time: a press may rebuild the tree.
        const auto firstInput = [&]() -> CProcessorTreeWidgetItem* {
            for (CProcessorTreeWidgetItem* i : tree->AllNodes())
                if (i->GetNodeType() == EnSignalNode) return i;
            return nullptr;
        };
        if (!firstInput()) return false;
        tree->scrollToItem(firstInput());
        Settle();
        QWidget* port = tree->viewport();
        const QPoint canvas = view->viewport()->mapToGlobal(QPoint(20, 20));
        const auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
            QMouseEvent e(type, port->mapFromGlobal(global), global, button, buttons,
                          Qt::NoModifier);
            QApplication::sendEvent(port, &e);
            Settle();
        };
        QTest::mouseClick(port, Qt::LeftButton, {}, tree->visualItemRect(firstInput()).center());
        Settle();
        if (!firstInput()) return false;
        const QPoint at = port->mapToGlobal(tree->visualItemRect(firstInput()).center());
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, at + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, canvas, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, canvas, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    int Sender() const { return GetProjectData()->GetCurSenderIndex(); }
    // The sender's first layer as it keeps it: x, y, width, height.
    std::string KeptPlace() const { return m_sim->Layer(0).substr(6, 8); }
    // Waits until the sender keeps the first layer at `r` (its send runs
    // on a thread of its own); false when it never does.
    bool Keeps(const QRect& r) {
        return QTest::qWaitFor([&] { return KeptPlace() == LayerPlace(r); }, 15000);
    }
    // The first layer as the page shows it after a fresh detection; none
    // when every detection tried was told to have failed.
    std::optional<QRect> ShownAfterDetection() {
        if (!Redetect()) return std::nullopt;
        if (!VideoSourcePage()) return QRect();
        if (g_pModuleDataFeedstage->GetLocalLayerCount(Sender()) < 1) return QRect();
        return g_pModuleDataFeedstage->GetLocalLayerInfo(Sender(), 0).Rect();
    }
    // A window added from the first input; its place, empty when the
    // sender never kept one.
    QRect AddWindow() {
        if (!DragFirstInputOntoCanvas()) return {};
        if (g_pModuleDataFeedstage->GetLocalLayerCount(Sender()) != 1) return {};
        const QRect shown = g_pModuleDataFeedstage->GetLocalLayerInfo(Sender(), 0).Rect();
        return Keeps(shown) ? shown : QRect();
    }
    // The window's menu entry "Set window size..." and its boxes given the
    // place; what was said meanwhile.
    QStringList PlaceWindow(const QRect& r) {
        // The page may rebuild its canvas after a step (found afresh each
        // time); the window comes back with it.
        CFeedstageLayerView* view = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                view = VideoSourcePage();
                return view && !view->LayerItems().isEmpty();
            },
            20000);
        if (!shown) {
            ADD_FAILURE() << "no window on the canvas: the page holds "
                          << g_pModuleDataFeedstage->GetLocalLayerCount(Sender())
                          << ", the device record "
                          << feedstage::g_pFeedstageLogic->GetLayerCount(Sender())
                          << ", the sender keeps "
                          << QByteArray::fromStdString(m_sim->Layer(0)).toHex().toStdString();
            return {"no window on the canvas"};
        }
        const QPoint centre =
            view->mapFromScene(view->LayerItems().first()->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        Settle();
        CMenuPick pick(Tr("CFeedstageLayerView", "设置窗口大小..."));
        int dialogs = 0;
        fenxtest::WhileModal(
            [&] { QTest::mouseClick(view->viewport(), Qt::RightButton, {}, centre); },
            [&](QWidget* w) {
                auto* dlg = qobject_cast<CSetWndSizeDlg*>(w);
                if (!dlg) return;
                ++dialogs;
                dlg->Box(CSetWndSizeDlg::enWidth)->setValue(r.width());
                dlg->Box(CSetWndSizeDlg::enHeight)->setValue(r.height());
                dlg->Box(CSetWndSizeDlg::enX)->setValue(r.x());
                dlg->Box(CSetWndSizeDlg::enY)->setValue(r.y());
                Settle();
            });
        Settle();
        EXPECT_TRUE(pick.Picked());
        EXPECT_EQ(dialogs, 1);
        return m_messages.Take();
    }

    // The tool bar's preset menu (filled as it fills itself before it
    // shows), its entry `entry` (of the submenu when `slot` >= 0), `inside`
    // seeing the windows it opens; false when the menu lacked it.
    bool FromPresetMenu(const char* entry, int slot, const std::function<void(QWidget*)>& inside) {
        if (!VideoSourcePage()) return false;
        auto* bar = m_window->findChild<CFeedstageToolBarDlg*>();
        if (!bar) return false;
        bar->OpenPresetMenu();
        QPointer<QAction> chosen;
        for (QAction* a : bar->PresetMenu()->actions())
            if (a->text() == Tr("CFeedstageToolBarDlg", entry))
                chosen = slot < 0 ? a : a->menu() ? a->menu()->actions().value(slot) : nullptr;
        if (!chosen) return false;
        fenxtest::WhileModal(
            [&] {
                if (chosen) chosen->trigger();
            },
            inside);
        Settle();
        return true;
    }
    // "Save as preset > slot" with the name, confirmed; what was said.
    QStringList SavePreset(int slot, const QString& name) {
        int dialogs = 0;
        const bool found = FromPresetMenu("保存为预置", slot, [&](QWidget* w) {
            auto* dlg = qobject_cast<CVideoSavePresetDlg*>(w);
            if (!dlg) return;
            ++dialogs;
            dlg->NameEdit()->setText(name);
            dlg->OkButton()->click();
        });
        EXPECT_TRUE(found);
        EXPECT_EQ(dialogs, 1);
        return m_messages.Take();
    }
    // "Load preset": the names the dialog offers, the one named pressed;
    // what was said.
    QStringList RecallPreset(const QString& name, QStringList* offered) {
        int dialogs = 0;
        const bool found = FromPresetMenu("加载预置参数", -1, [&](QWidget* w) {
            auto* dlg = qobject_cast<CVideoRecallPresetDlg*>(w);
            if (!dlg) return;
            ++dialogs;
            QPushButton* press = nullptr;
            for (QPushButton* b : dlg->Buttons()) {
                *offered << b->toolTip();
                if (b->toolTip().contains(name) && !press) press = b;
            }
            if (press) press->click();
            Settle();
        });
        EXPECT_TRUE(found);
        EXPECT_EQ(dialogs, 1);
        return m_messages.Take();
    }
    // The seam page with the sender chosen in its tree.
    void OpenSeamPage() {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        ChooseSenderInTrees(m_window.get());
    }
    QAbstractButton* Button(const QString& text) const {
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && (b->text() == text || b->toolTip() == text))
                return b;
        return nullptr;
    }
    QAction* Entry(const QString& text) const {
        for (QMenu* menu : m_window->findChildren<QMenu*>())
            if (QAction* a = MenuEntryAnywhere(menu, text)) return a;
        return nullptr;
    }
    // The entry of the seam page's menus triggered (answered `answer`);
    // what was said.
    QStringList FromSeamPage(const char* entry, StandardButton answer = CMB_Ok) {
        QAction* a = Entry(Tr("CSidePanelNormalBlendlineDlg", entry));
        if (!a) return {QString("no entry ") + entry};
        m_messages.answer = answer;
        a->trigger();
        Settle();
        m_messages.answer = CMB_Ok;
        return m_messages.Take();
    }

    // The seam page's "Get screen information" pressed until it went well;
    // false when every try failed.
    bool ScreenInfo() {
        return Tried([&] {
            QAbstractButton* read = Button(Tr("CSidePanelNormalBlendlineDlg", "获取屏幕信息"));
            if (!read) return false;
            read->click();
            Settle();
            const QStringList said = m_messages.Take();
            EXPECT_TRUE(said.isEmpty() || Faulty()) << said.join(" | ").toStdString();
            if (!said.isEmpty() || !GetRuntimeData()->IsGotScreenInfo()) return false;
            // Each card of a port answers the read in a datagram of its own
            // and the last one closes the answer, with no count: a card's
            // datagram lost, or come after the closing one, leaves the port
            // a card short, which no program can tell from a card fewer.
            // The page shows the cards found; a user short of one reads
            // the screen again.
            int found = 0;
            for (unsigned p = 0; p < kPorts; ++p)
                found += blendline::g_pReceiverLogic->GetRcvCount(Sender(), int(p));
            if (found == int(kPorts * kCards)) return true;
            EXPECT_TRUE(Faulty()) << found << " cards found";
            return false;
        });
    }

    // Coefficients of 0.85 saved to the cards from the seam page, kept by
    // each card, and read back after a fresh detection.
    void CoefficientsKeptAndReadBack() {
        ASSERT_NO_FATAL_FAILURE(OpenSeamPage());
        const char* ctx = "CSidePanelNormalBlendlineDlg";
        if (!ScreenInfo()) return;
        EXPECT_EQ(Tiles()->GetCount(), int(kCards));
        EXPECT_EQ(FromSeamPage("重置为0.85"), QStringList());
        const bool saved = Tried([&] {
            return EndsInSuccess(FromSeamPage("保存校正系数到接收卡"), Tr(ctx, "保存成功。"),
                                 Faulty());
        });
        if (!saved) return;
        const size_t pixels = size_t(kCardSize.width()) * size_t(kCardSize.height());
        for (unsigned p = 0; p < kPorts; ++p)
            for (unsigned c = 0; c < kCards; ++c) {
                const std::string kept =
                    m_sim->CardCoefficients(p, c, fenxtest::CSimCard::kBright8, pixels * 4);
                ASSERT_EQ(kept.size(), pixels * 4);
                size_t wrong = 0;
                for (size_t i = 0; i < pixels; ++i)
                    wrong += kept.compare(i * 4, 3, "\xD9\xD9\xD9") != 0;
                EXPECT_EQ(wrong, 0u) << "port " << p << " card " << c;
            }

        ASSERT_NE(blendline::g_pCaliBlendlineLogic, nullptr);
        const CTile* first = Tiles()->GetTileByConnection(0);
        ASSERT_NE(first, nullptr);
        const QPoint at = first->GetPosition() + QPoint(5, 7);
        EXPECT_EQ(FromSeamPage("重置为0.70"), QStringList());
        EXPECT_NEAR(blendline::g_pCaliBlendlineLogic->GetValue(at.x(), at.y(), 0), 0.70, 1e-3);
        if (!Redetect()) return;
        ASSERT_NO_FATAL_FAILURE(OpenSeamPage());
        if (!ScreenInfo()) return;
        const bool read = Tried([&] {
            const QStringList said = FromSeamPage("从接收卡回读校正系数");
            EXPECT_TRUE(said.isEmpty() || Faulty()) << said.join(" | ").toStdString();
            return said.isEmpty();
        });
        if (!read) return;
        for (int component = 0; component < 3; ++component)
            EXPECT_NEAR(blendline::g_pCaliBlendlineLogic->GetValue(at.x(), at.y(), component),
                        217.0 * 257 / 65535, 1e-3)
                << component;
    }

    SMessages m_messages;
};

// The project stored in the sender: "Project > Save project to sender"
// keeps the open project's file in the sender's flash; the cabinets taken
// off, "Project > Read project from sender" opens it again, also after a
// fresh detection.
TEST_P(SenderStateOnSimulator, ProjectStoredInTheSenderLoadsBack) {
    ASSERT_NO_FATAL_FAILURE(DrawCabinets());
    const QList<QRect> drawn = Cabinets();
    CProduct* product =
        GetRuntimeData()->GetProductDirectorySet()->FindProductFromFileName(kCabinet);
    ASSERT_NE(product, nullptr);
    const QString typePath = product->GetParamPath();
    m_messages.Take();

    // Stored: python's zipfile reads the cabinets drawn from what the
    // sender keeps. A sender found holding one already is overwritten.
    const QString kept = m_dir.filePath("kept.prj");
    const auto keptTiles = [&]() -> QStringList {
        std::string file;
        if (!m_sim->SenderProject(&file)) return {"nothing kept"};
        QFile f(kept);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(file.data(), qint64(file.size())) != qint64(file.size()))
            return {"not written"};
        f.close();
        const QString read = ReadProjectFile(kept, typePath);
        return Lines(read, "tile") << Line(read, "md5");
    };
    const bool stored = Tried([&] {
        return EndsInSuccess(FromMenuBar("保存工程到主控", CMB_Yes), Tr("QMenuArea", "保存成功。"),
                             Faulty());
    });
    if (!stored) return;
    {
        const QStringList tiles = keptTiles();
        ASSERT_FALSE(tiles.isEmpty());
        EXPECT_EQ(tiles.mid(0, tiles.size() - 1), TileLines(drawn, tiles.last()))
            << tiles.join('|').toStdString();
    }

    // Read back over a project without cabinets (not saved: no), after a
    // fresh detection: the cabinets where they were drawn.
    Tiles()->DeleteAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    ASSERT_EQ(Tiles()->GetCount(), 0);
    if (!Redetect()) return;
    const bool loaded = Tried([&] {
        // The open project, changed, is not saved first.
        QStringList said = FromMenuBar("从主控读取工程", CMB_No);
        said.removeAll(Tr("CManagerLedSetting", "工程已修改，是否保存？"));
        if (said.isEmpty()) return true;
        EXPECT_TRUE(Faulty()) << said.join(" | ").toStdString();
        return false;
    });
    if (!loaded) return;
    EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    EXPECT_EQ(Cabinets(), drawn);
}

// A window added from an input and given its place in "Set window size..."
// of its menu: the sender keeps the layer there, and a fresh detection
// shows it there.
TEST_P(SenderStateOnSimulator, LayerPlacedOnTheVideoSourcePageIsKept) {
    const QRect added = AddWindow();
    ASSERT_FALSE(added.isEmpty()) << "the sender never kept the window added";
    const QRect placed(200, 100, 1280, 720);
    bool kept = false;
    for (int i = 0; i < (Faulty() ? kTries : 1) && !kept; ++i) {
        EXPECT_EQ(PlaceWindow(placed), QStringList());
        kept = Keeps(placed);
    }
    EXPECT_TRUE(kept) << "the sender keeps "
                      << QByteArray::fromStdString(KeptPlace()).toHex().toStdString();
    // The source and its full alpha (a float of 1.0) as the drop gave them.
    EXPECT_EQ(m_sim->Layer(0).substr(1, 4), std::string("\x00\x00\x80\x3f", 4));
    if (const std::optional<QRect> shown = ShownAfterDetection()) {
        EXPECT_EQ(*shown, kept ? placed : added);
    }
}

// A preset saved from the tool bar's menu with the window where it stands:
// the sender keeps it saved under its name (47 bytes, zero-filled); the
// window moved after, the preset recalled from "Load preset" puts it back
// in the sender, and a fresh detection shows it back and offers the preset
// by its name.
TEST_P(SenderStateOnSimulator, PresetSavedFromThePageIsKeptAndRecalled) {
    const QRect added = AddWindow();
    ASSERT_FALSE(added.isEmpty()) << "the sender never kept the window added";
    constexpr int kSlot = 2;
    const QString name = "Evening show";
    const bool saved = Tried([&] {
        return EndsInSuccess(SavePreset(kSlot, name), Tr("CVideoSavePresetDlg", "保存成功。"),
                             Faulty());
    });
    if (!saved) return;
    // On a network that delays answers the program may take an earlier
    // request's late answer for the save's and tell it saved before the
    // sender has read the save: the sender keeps it once it has.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_sim->PresetsSaved() == 1u << kSlot; }, 10000))
        << m_sim->PresetsSaved();
    EXPECT_EQ(m_sim->Preset(kSlot).substr(0, 47), name.toStdString() + std::string(35, '\0'));

    // Moved after the save; told nothing when it went well.
    const QRect moved(300, 200, 640, 360);
    bool kept = false;
    for (int i = 0; i < (Faulty() ? kTries : 1) && !kept; ++i) {
        EXPECT_EQ(PlaceWindow(moved), QStringList());
        kept = Keeps(moved);
    }
    ASSERT_TRUE(kept);

    const bool recalled = Tried([&] {
        QStringList offered;
        const QStringList said = RecallPreset(name, &offered);
        EXPECT_EQ(offered.filter(name).size(), 1) << offered.join('|').toStdString();
        if (!said.isEmpty()) {
            EXPECT_TRUE(Faulty()) << said.join(" | ").toStdString();
            return false;
        }
        return true;
    });
    if (!recalled) return;
    EXPECT_TRUE(Keeps(added)) << "the sender keeps "
                              << QByteArray::fromStdString(KeptPlace()).toHex().toStdString();
    const std::optional<QRect> shown = ShownAfterDetection();
    if (!shown) return;
    EXPECT_EQ(*shown, added);
    QStringList offered;
    // The preset menu after the detection offers it by its name (a
    // recall of it changes nothing now).
    RecallPreset("none such", &offered);
    EXPECT_EQ(offered.filter(name).size(), 1) << offered.join('|').toStdString();
}

// Calibration coefficients from the seam page of a project without
// cabinets: "Get screen information" reads the connection back from the
// cards, every coefficient is reset to 0.85 and "Save calibration
// coefficients to the cards" writes them. Each card keeps them in its
// 8-bit brightness form, four bytes a pixel: near(0.85 x 65535 / 257) =
// 217 for blue, green and red. Reset to 1.00 on the page and read back from
// the cards after a fresh detection, the page holds 217 x 257 / 65535 again.
TEST_P(SenderStateOnSimulator, CoefficientsSavedToTheCardsAreKeptAndReadBack) {
    CoefficientsKeptAndReadBack();
}

// The same on a sender of the S family and on the video processor, whose
// cards take the coefficients through the sender's card frames.
class SeamOnSFamily : public SenderStateOnSimulator {
protected:
    char Model() const override { return 'S'; }
};
class SeamOnProcessor : public SenderStateOnSimulator {
protected:
    char Model() const override { return 'V'; }
};
TEST_P(SeamOnSFamily, CoefficientsSavedToTheCardsAreKeptAndReadBack) {
    CoefficientsKeptAndReadBack();
}
TEST_P(SeamOnProcessor, CoefficientsSavedToTheCardsAreKeptAndReadBack) {
    CoefficientsKeptAndReadBack();
}

// The calibration switched on from the seam page's menu ("Enable
// brightness calibration (from the receiving card)"): each card keeps the
// status 0x77 at EEPROM address 64 and, reloaded, reports it as its
// calibration type, which the page's check after the switch reads back in
// a detection, and the page shows after a fresh one. Switched off
// ("Calibration off"), the status is 0.
TEST_P(SenderStateOnSimulator, CalibrationSwitchedOnTheSeamPageIsKeptByTheCards) {
    ASSERT_NO_FATAL_FAILURE(OpenSeamPage());
    if (!ScreenInfo()) return;
    const char* ctx = "CSidePanelNormalBlendlineDlg";
    const auto switched = [&](const char* entry) {
        return Tried(
            [&] { return EndsInSuccess(FromSeamPage(entry), Tr(ctx, "设置成功。"), Faulty()); });
    };
    const auto kept = [&](uint8_t status) {
        for (unsigned p = 0; p < kPorts; ++p)
            for (unsigned c = 0; c < kCards; ++c)
                EXPECT_EQ(uint8_t(m_sim->CardEeprom(p, c, 64, 1).at(0)), status)
                    << "port " << p << " card " << c;
    };
    if (!switched("启用亮度校正（来自接收卡）")) return;
    kept(0x77);
    // After a fresh detection the page reads the state from the cards.
    const auto shown = [&](const char* state) {
        for (QLabel* l : m_window->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == Tr(ctx, state)) return true;
        return false;
    };
    if (!Redetect()) return;
    ASSERT_NO_FATAL_FAILURE(OpenSeamPage());
    if (!ScreenInfo()) return;
    EXPECT_TRUE(shown("亮度校正（来自接收卡）"));
    if (!switched("不启用校正")) return;
    kept(0);
}

// A seam changed on the page and not yet saved to the cards, then
// "Project > New project": the question comes first; cancel keeps the
// change and the cards as they were, yes saves it to the cards as the
// page's own save does (they keep the changed coefficients) and the new
// project follows.
class UnsentChanges : public SenderStateOnSimulator {};
TEST_P(UnsentChanges, IsAskedAboutAndSavedToTheCardsOnNew) {
    ASSERT_NO_FATAL_FAILURE(OpenSeamPage());
    ASSERT_TRUE(ScreenInfo());
    const char* ctx = "CSidePanelNormalBlendlineDlg";
    EXPECT_EQ(FromSeamPage("启用亮度校正（来自接收卡）", CMB_Yes),
              QStringList{Tr(ctx, "设置成功。")});
    EXPECT_EQ(FromSeamPage("重置为0.85"), QStringList());
    ASSERT_EQ(FromSeamPage("保存校正系数到接收卡"), QStringList{Tr(ctx, "保存成功。")});
    // Each card keeps 217 (0.85) for blue, green and red at every pixel;
    // the pixels that hold anything else, per card of the first port.
    const size_t pixels = size_t(kCardSize.width()) * size_t(kCardSize.height());
    const auto changed = [&] {
        std::vector<size_t> out;
        for (unsigned c = 0; c < kCards; ++c) {
            const std::string kept =
                m_sim->CardCoefficients(0, c, fenxtest::CSimCard::kBright8, pixels * 4);
            size_t n = kept.size() == pixels * 4 ? 0 : pixels;
            for (size_t i = 0; kept.size() == pixels * 4 && i < pixels; ++i)
                n += kept.compare(i * 4, 3, "\xD9\xD9\xD9") != 0;
            out.push_back(n);
        }
        return out;
    };
    const std::vector<size_t> none(kCards, 0);
    ASSERT_EQ(changed(), none);

    // The seam between the first two cards raised by 1 % in seam mode.
    QAbstractButton* seamMode = Button(Tr(ctx, "修缝模式"));
    ASSERT_NE(seamMode, nullptr);
    seamMode->click();
    Settle();
    const CTile* first = Tiles()->GetTileByConnection(0);
    const CTile* second = Tiles()->GetTileByConnection(1);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->GetPosition().x(), first->GetPosition().x() + first->GetWidth());
    const QPointF seamAt(second->GetPosition().x(), first->GetPosition().y() + 16);
    auto* canvas = m_window->findChild<CBlendlineViewArea*>();
    ASSERT_NE(canvas, nullptr);
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas->mapFromScene(seamAt));
    Settle();
    ASSERT_NE(blendline::g_pCaliBlendlineLogic->CurLineGetLine(), nullptr) << "no seam picked";
    QAbstractButton* plus = Button("+1%");
    ASSERT_NE(plus, nullptr);
    plus->click();
    Settle();
    ASSERT_TRUE(blendline::g_pCaliBlendlineLogic->IsDataModified());
    m_messages.Take();
    // The project itself saved: only the seam change is asked about.
    m_answer = m_dir.filePath("unsent.prj");
    ASSERT_TRUE(m_host->ProjectSave(m_answer));
    const QStringList asked = {
        Tr("CManagerLedSetting", "校正页或融合页有尚未保存到接收卡的修改，是否保存？")};

    EXPECT_EQ(FromMenuBar("新建工程", CMB_Cancel), asked);
    EXPECT_TRUE(blendline::g_pCaliBlendlineLogic->IsDataModified());
    EXPECT_EQ(changed(), none) << "nothing was sent";
    EXPECT_EQ(m_host->GetProjectPath(), m_answer) << "the project stays open";

    EXPECT_EQ(FromMenuBar("新建工程", CMB_Yes), asked + QStringList{Tr(ctx, "保存成功。")});
    EXPECT_FALSE(blendline::g_pCaliBlendlineLogic->IsDataModified());
    const std::vector<size_t> after = changed();
    EXPECT_GT(after[0] + after[1], 0u) << "the seam change is not in the cards";
    EXPECT_TRUE(m_host->GetProjectPath().isEmpty()) << "the new project followed";
}
// The same on the calibration page: every coefficient reset to 0.85 there
// ("Reset > Reset to 0.85"), not yet saved. On Exit, cancel keeps the
// window, the change and the cards as they were; yes on New saves it to
// every card, as the page's save does.
TEST_P(UnsentChanges, CalibrationCoefficientsAreAskedAboutAndSavedOnNew) {
    // The page switched on, as the settings do for a suite that has it.
    SwitchPages(kAllPagesOn);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enCalibrationDlg));
    Settle();
    ChooseSenderInTrees(m_window.get());
    const char* ctx = "CCalibrationSiderPanelDlg";
    QAbstractButton* read = Button(Tr(ctx, "获取屏幕信息"));
    ASSERT_NE(read, nullptr);
    read->click();
    Settle();
    ASSERT_EQ(m_messages.Take(), QStringList());
    ASSERT_TRUE(GetRuntimeData()->IsGotScreenInfo());
    const size_t pixels = size_t(kCardSize.width()) * size_t(kCardSize.height());
    // The cards that keep 217 (0.85) for blue, green and red at every pixel.
    const auto at085 = [&] {
        int n = 0;
        for (unsigned p = 0; p < kPorts; ++p)
            for (unsigned c = 0; c < kCards; ++c) {
                const std::string kept =
                    m_sim->CardCoefficients(p, c, fenxtest::CSimCard::kBright8, pixels * 4);
                bool all = kept.size() == pixels * 4;
                for (size_t i = 0; all && i < pixels; ++i)
                    all = kept.compare(i * 4, 3, "\xD9\xD9\xD9") == 0;
                n += all;
            }
        return n;
    };
    ASSERT_EQ(at085(), 0);
    QAction* reset = Entry(Tr(ctx, "重置为 0.85"));
    ASSERT_NE(reset, nullptr);
    reset->trigger();
    Settle();
    ASSERT_EQ(m_messages.Take(), QStringList{Tr(ctx, "是否需要重置全部的校正系数？")});
    ASSERT_GT(GetHwCaliBlendlineLogic()->GetModifiedRcvCount(), 0);
    m_answer = m_dir.filePath("unsent.prj");
    ASSERT_TRUE(m_host->ProjectSave(m_answer));
    const QStringList asked = {
        Tr("CManagerLedSetting", "校正页或融合页有尚未保存到接收卡的修改，是否保存？")};

    m_messages.answer = CMB_Cancel;
    EXPECT_FALSE(m_window->close());
    m_messages.answer = CMB_Ok;
    EXPECT_EQ(m_messages.Take(), asked);
    EXPECT_GT(GetHwCaliBlendlineLogic()->GetModifiedRcvCount(), 0);
    EXPECT_EQ(at085(), 0) << "nothing was sent";

    EXPECT_EQ(FromMenuBar("新建工程", CMB_Yes), asked + QStringList{Tr(ctx, "保存成功。")});
    EXPECT_EQ(GetHwCaliBlendlineLogic()->GetModifiedRcvCount(), 0);
    EXPECT_EQ(at085(), int(kPorts * kCards));
    EXPECT_TRUE(m_host->GetProjectPath().isEmpty()) << "the new project followed";
}
// The coefficients saved from the seam page to a sender that goes silent
// after the second card write, its link left open (Z) or its port gone
// quiet (S): every page still goes out without an error, as the cards
// answer none. The page names the sender whose save could not be
// confirmed instead of calling it saved.
class SilentDuringTheSave : public SenderStateOnSimulator {
protected:
    void CoefficientsNotCalledSaved() {
        ASSERT_NO_FATAL_FAILURE(OpenSeamPage());
        ASSERT_TRUE(ScreenInfo());
        const char* ctx = "CSidePanelNormalBlendlineDlg";
        EXPECT_EQ(FromSeamPage("重置为0.85"), QStringList());
        m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAfterCardWrite, 2);
        EXPECT_EQ(FromSeamPage("保存校正系数到接收卡"),
                  QStringList{Tr(ctx, "写入后主控%1没有应答，无法确认已保存。").arg(1)});
        EXPECT_TRUE(m_sim->IsSilent());
    }
};
class SSilentDuringTheSave : public SilentDuringTheSave {
protected:
    char Model() const override { return 'S'; }
};
TEST_P(SilentDuringTheSave, CoefficientsSavedAreNotCalledSaved) {
    CoefficientsNotCalledSaved();
}
TEST_P(SSilentDuringTheSave, CoefficientsSavedAreNotCalledSaved) {
    CoefficientsNotCalledSaved();
}
INSTANTIATE_TEST_SUITE_P(Networks, SilentDuringTheSave, ::testing::Values(false),
                         [](const ::testing::TestParamInfo<bool>&) {
                             return std::string("Sound");
                         });
INSTANTIATE_TEST_SUITE_P(Networks, SSilentDuringTheSave, ::testing::Values(false),
                         [](const ::testing::TestParamInfo<bool>&) {
                             return std::string("Sound");
                         });

INSTANTIATE_TEST_SUITE_P(Networks, UnsentChanges, ::testing::Values(false),
                         [](const ::testing::TestParamInfo<bool>&) {
                             return std::string("Sound");
                         });

const auto kNetworkName = [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "LostLateAndDuplicated" : "Sound");
};
INSTANTIATE_TEST_SUITE_P(Networks, SenderStateOnSimulator, ::testing::Values(false, true),
                         kNetworkName);
INSTANTIATE_TEST_SUITE_P(Networks, SeamOnSFamily, ::testing::Values(false, true), kNetworkName);
INSTANTIATE_TEST_SUITE_P(Networks, SeamOnProcessor, ::testing::Values(false), kNetworkName);
// On the faulty network it takes 4 to 8 minutes, under the sanitizers
// longer than a case may take: there by hand, with
// --gtest_also_run_disabled_tests.
#ifdef FENX_SANITIZED
INSTANTIATE_TEST_SUITE_P(DISABLED_ProcessorCardsOnAFaultyNetwork, SeamOnProcessor,
                         ::testing::Values(true), kNetworkName);
#else
INSTANTIATE_TEST_SUITE_P(ProcessorCardsOnAFaultyNetwork, SeamOnProcessor, ::testing::Values(true),
                         kNetworkName);
#endif

}  // namespace
