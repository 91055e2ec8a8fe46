// The cabinet types that ship, as a new user meets them: the first-start
// script run into a fresh home, the program started, one of the types
// placed on the demo sender's first port from the layout tree's menu, and
// its parameters saved to the demo cards, which keep them. Once more on a
// simulated sender of each family found at its address: the parameters in
// its cards' flash, the connection saved to them and read back.
#include "WholeJob.h"

#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "HWParamRcvGeneral.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "ConnectionSidePanelDlg.h"
#include "ConnectionViewDlg.h"
#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "ReceiverLogic.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SaveRcvParameterDlg.h"
#include "SimulatedSender.h"
#include "Statusboard.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"
#include "TilesViewArea.h"

namespace {

using namespace wholeprogram;

constexpr int kDemoModel = 21;
const char* const kType = "P3 indoor 64x64 1-32 scan";

// The first-start script's types with their cabinet sizes in pixels.
const std::map<QString, QSize> kShipped = {
    {"P2.5 indoor 128x64 1-32 scan", {256, 192}},
    {"P3 indoor 64x64 1-32 scan", {192, 192}},
    {"P4 indoor 64x32 1-16 scan", {256, 128}},
    {"P10 outdoor 32x16 1-4 scan", {96, 96}},
};

// What each type's module is: its size, its scan, the driver chip and the
// cabinet it fills, as the type's name and the module's data sheet say.
struct SModule {
    int width, height, scan, chip, cabinetWidth, cabinetHeight;
};
const std::map<QString, SModule> kModules = {
    {"P2.5 indoor 128x64 1-32 scan", {128, 64, 32, 162, 256, 192}},
    {"P3 indoor 64x64 1-32 scan", {64, 64, 32, 162, 192, 192}},
    {"P4 indoor 64x32 1-16 scan", {64, 32, 16, 0, 256, 128}},
    {"P10 outdoor 32x16 1-4 scan", {32, 16, 4, 0, 96, 96}},
};

// What python3, reading the parameter image of `path` from the format's
// byte layout ("file": a parameter file; "flash": a card's main parameter
// sector), finds wrong against the module: every block, and the pixel
// order entry by entry, pixel i at scan line i / c, position i mod c, with
// c the module's pixels over its scan count. Empty when nothing.
QString FaultsByPython(const QString& mode, const QString& path, const SModule& m) {
    QProcess p;
    p.start("python3", {FENX_SOURCE_DIR "/tests/Fenx/Fenx/read_card_parameters.py", mode, path,
                        QString::number(m.width), QString::number(m.height),
                        QString::number(m.scan), QString::number(m.chip),
                        QString::number(m.cabinetWidth), QString::number(m.cabinetHeight)});
    if (!p.waitForStarted(20000)) return "python3 missing";
    if (!p.waitForFinished(120000)) return "python3 did not finish";
    const QString said =
        QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return said.isEmpty() ? QString("python3 failed") : said;
    return said;
}

// Bytes into a file of the folder; its path.
QString Written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QString();
    return f.fileName();
}

class ShippedCabinetTypes : public WholeProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunFirstStartSettings());
        WholeProgram::SetUp();
        if (HasFatalFailure()) return;
        layout::SetFileRunners(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); },
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    }
    void TearDown() override {
        layout::SetMenuRunner(nullptr);
        layout::SetFileRunners(nullptr, nullptr);
        WholeProgram::TearDown();
    }
    CLayout* Page() const { return dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg)); }
    CLayoutTreeWidget* Tree() const { return Page()->GetLayoutTreeDlg()->GetTreeWidget(); }
    CTilesViewArea* Canvas() const { return Page()->GetConnectionViewDlg()->GetViewArea(); }
    CTileSet* Tiles() const {
        return GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    }
    // A right click on the first port's tree item, its menu answered with
    // the entry of `path`; false when the menu lacked it.
    bool ChooseFromPortMenu(const QStringList& path, const std::function<void(QWidget*)>& seen) {
        bool found = false;
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* a = found ? nullptr : MenuPathEntry(menu, path);
            found = found || a;
            return a;
        });
        fenxtest::WhileModal(
            [&] {
                CProcessorTreeWidgetItem* item = Tree()->PortItem(0, 0);
                ASSERT_NE(item, nullptr);
                for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
                RightClickTreeItem(Tree(), item);
            },
            seen);
        layout::SetMenuRunner(nullptr);
        return found;
    }
    // The type chosen from the first port's "Add cabinet" menu, dragged out
    // on the canvas.
    void PlaceCabinets() {
        ASSERT_TRUE(
            ChooseFromPortMenu({Tr("CLayoutTreeWidget", "添加箱体"), kType}, [](QWidget*) {}));
        ASSERT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
        DragOnCanvas(Canvas(), QPointF(100, 400), QPointF(450, 450));
        Settle();
    }
    // "Save cabinet parameters" from the port's menu with the type of
    // `product` and a gamma of 2.5; what the program said.
    QStringList SaveParameters(CProduct* product) {
        QStringList said;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            said << box->Text();
            box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
        });
        bool saved = false;
        EXPECT_TRUE(ChooseFromPortMenu(
            {Tr("CLayoutTreeWidget", "箱体参数"), Tr("CLayoutTreeWidget", "保存箱体参数") + "..."},
            [&](QWidget* w) { SaveParametersOfType(w, product->GetMd5(), 2.5, saved); }));
        CCustomMessageBox::SetShowHook(nullptr);
        EXPECT_TRUE(saved) << "no save button";
        return said;
    }
};

TEST_F(ShippedCabinetTypes, ArePlacedAndTheirParametersReachTheDemoCards) {
    // The library lists the four types after the first start.
    CProductDirectorySet* library = GetRuntimeData()->GetProductDirectorySet();
    QStringList names;
    library->GetAllProductName(names, nullptr);
    names.sort();
    QStringList expected;
    for (const auto& [name, size] : kShipped) expected << name + ".rcvp";
    expected.sort();
    EXPECT_EQ(names, expected);

    // Each installed file describes its module: every block in place and
    // the pixel order of its own module and scan.
    for (const auto& [name, module] : kModules) {
        CProduct* listed = library->FindProductFromFileName(name);
        ASSERT_NE(listed, nullptr) << name.toStdString();
        EXPECT_EQ(FaultsByPython("file", listed->GetParamPath(), module).toStdString(), "")
            << name.toStdString();
    }

    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);

    // "Add cabinet" offers each type; one is dragged out on the canvas.
    ASSERT_NO_FATAL_FAILURE(PlaceCabinets());

    // Each listed type's file gives its size to the receiver logic's reader;
    // the placed one's size is in the library now.
    for (const auto& [name, size] : kShipped) {
        CProduct* listed = library->FindProductFromFileName(name);
        ASSERT_NE(listed, nullptr) << name.toStdString();
        int w = 0, h = 0;
        EXPECT_EQ(g_pReceiverLogic->GetTileSizeFromRcvParamFile(listed->GetParamPath(), w, h),
                  RC_OK);
        EXPECT_EQ(QSize(w, h), size) << name.toStdString();
    }
    CProduct* product = library->FindProductFromFileName(kType);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(QSize(product->GetPixelWidth(), product->GetPixelHeight()), QSize(192, 192));
    CTileSet* tiles = Tiles();
    ASSERT_GT(tiles->GetCount(), 1);
    for (int i = 0; i < tiles->GetCount(); ++i) {
        const CTile* t = tiles->GetTile(i);
        EXPECT_TRUE(t->GetType() == product->GetMd5()) << i;
        EXPECT_EQ(QSize(t->GetWidth(), t->GetHeight()), QSize(192, 192)) << i;
        ASSERT_TRUE(t->HasSetConnectIndex()) << i;
    }

    // "Save cabinet parameters" with the type chosen and a gamma of 2.5.
    EXPECT_EQ(SaveParameters(product), QStringList{Tr("CSaveRcvParameterDlg", "保存成功。")});

    // Each demo card behind a placed cabinet keeps the type's parameters
    // with the gamma chosen.
    for (int i = 0; i < tiles->GetCount(); ++i) {
        const int card = tiles->GetTile(i)->GetConnectionIndex();
        SCOPED_TRACE(card);
        const SRcvCardRecord* record = g_pDemoReceiverData->GetCardRecord(0, 0, card);
        ASSERT_NE(record, nullptr);
        ASSERT_FALSE(record->basicParams.isEmpty());
        CHWParamRcvGeneral g;
        ASSERT_EQ(g.LoadFromBuffer(reinterpret_cast<const uint8_t*>(record->basicParams.data()),
                                   uint32_t(record->basicParams.size()), true),
                  RC_OK);
        EXPECT_EQ(g.GetMaxWidth(), 192);
        EXPECT_EQ(g.GetMaxHeight(), 192);
        EXPECT_EQ(g.m_moduleWidth, 64);
        EXPECT_EQ(g.m_scanMode, 32);
        EXPECT_EQ(g.m_chipType, 162);
        EXPECT_FLOAT_EQ(g.m_gamma, 2.5f);
    }
    // The image the first card keeps, as python3 reads it.
    const SRcvCardRecord* record =
        g_pDemoReceiverData->GetCardRecord(0, 0, tiles->GetTile(0)->GetConnectionIndex());
    ASSERT_NE(record, nullptr);
    QTemporaryDir dir;
    const QString kept = Written(dir, "card.rcvp", record->basicParams);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(FaultsByPython("file", kept, kModules.at(kType)).toStdString(), "");
}

}  // namespace

namespace {

// The same first start with a simulated sender found at the detection's
// one address in place of the demo set.
class ShippedCabinetTypesOnASimulatedSender : public ShippedCabinetTypes,
                                              public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        // One card behind each cabinet placed.
        m_sim = StartedSender(GetParam(), 2, 3);
        ASSERT_NE(m_sim, nullptr);
        ShippedCabinetTypes::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_sim->Options().ip)));
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    }
    void TearDown() override {
        if (m_window) ShippedCabinetTypes::TearDown();
        if (m_sim) m_sim->Stop();
        RestoreDetection();
    }
    // Clicks a button and answers what the program says; its texts.
    static QStringList Press(QAbstractButton* button) {
        QStringList said;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            said << box->Text();
            box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
        });
        button->click();
        Settle();
        CCustomMessageBox::SetShowHook(nullptr);
        return said;
    }
    void Job(bool faulty);
    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
};

// The job on the simulated sender: found at the start, its cards detected
// on the device page, then (on a network that loses 1 % of the answers and
// delays 20 % when `faulty`) the type placed and its parameters saved, the
// connection saved and read back. Each step ends with its right result in
// the simulator's kept state, or with a failure the user is told.
void ShippedCabinetTypesOnASimulatedSender::Job(bool faulty) {
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    m_window->resize(kSizes[0]);
    m_window->show();
    // The cards as the device page's detection finds them.
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);
    if (faulty) m_sim->SetFaults(LostLateAndDuplicated());
    auto success = [&](const QStringList& said, const QString& done) {
        return EndsInSuccess(said, done, faulty);
    };

    ASSERT_NO_FATAL_FAILURE(PlaceCabinets());
    CProduct* product = GetRuntimeData()->GetProductDirectorySet()->FindProductFromFileName(kType);
    ASSERT_NE(product, nullptr);
    CTileSet* tiles = Tiles();
    ASSERT_GT(tiles->GetCount(), 1);
    std::map<int, QRect> placed;
    for (int i = 0; i < tiles->GetCount(); ++i) {
        ASSERT_TRUE(tiles->GetTile(i)->HasSetConnectIndex()) << i;
        placed[tiles->GetTile(i)->GetConnectionIndex()] = tiles->GetTile(i)->GetBound();
    }

    // Each card behind a cabinet keeps the type in its flash: sector 7
    // begins with bytes 4 on of the basic pack, the gamma code
    // (2 × 16 + 5) | 0x80, modules of 64 × 64 at 4 and 5, 32 scans at 7.
    if (success(SaveParameters(product), Tr("CSaveRcvParameterDlg", "保存成功。"))) {
        for (const auto& [card, rect] : placed) {
            SCOPED_TRACE(card);
            const std::string page = m_sim->CardFlash(0, unsigned(card), 7 << 8, 256);
            EXPECT_EQ(uint8_t(page[0]), 0xA5);
            EXPECT_EQ(uint8_t(page[4]), 64);
            EXPECT_EQ(uint8_t(page[5]), 64);
            EXPECT_EQ(uint8_t(page[7]), 32);
            // The whole sector as python3 reads it: the pixel order the
            // card drives and the parameter image behind it.
            const std::string sector = m_sim->CardFlash(0, unsigned(card), 7 << 8, 65536);
            QTemporaryDir dir;
            const QString kept = Written(dir, "sector7.bin", QByteArray::fromStdString(sector));
            ASSERT_FALSE(kept.isEmpty());
            EXPECT_EQ(FaultsByPython("flash", kept, kModules.at(kType)).toStdString(), "");
        }
    }

    // The connection saved to the cards: each card behind a cabinet keeps
    // the image in sector 29 after its mark 11 22 33 44 55 66. Then the
    // cabinets are taken off the project and read back from the cards.
    CConnectionSidePanelDlg* panel = Page()->GetConnectionSidePanelDlg();
    ASSERT_NE(panel, nullptr);
    // A connection not saved is not read back.
    if (success(Press(panel->SaveButton()), Tr("CConnectionSidePanelDlg", "保存成功。"))) {
        for (const auto& [card, rect] : placed)
            EXPECT_EQ(m_sim->CardFlash(0, unsigned(card), 29 << 8, 6), "\x11\x22\x33\x44\x55\x66")
                << card;
        Tiles()->DeleteAllTiles();
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
        Settle();
        ASSERT_EQ(Tiles()->GetCount(), 0);
        const QStringList said = Press(panel->ReadBackButton());
        if (said == QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")}) {
            std::map<int, QRect> back;
            for (int i = 0; i < Tiles()->GetCount(); ++i)
                back[Tiles()->GetTile(i)->GetConnectionIndex()] = Tiles()->GetTile(i)->GetBound();
            EXPECT_EQ(back, placed);
        } else {
            EXPECT_TRUE(faulty) << said.join(" | ").toStdString();
        }
    }
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
    if (faulty) {
        EXPECT_GT(m_sim->FaultyAnswers(), 0u);
    }
}

TEST_P(ShippedCabinetTypesOnASimulatedSender, ArePlacedAndTheirParametersReachItsCards) {
    Job(false);
}

// "Save connection" while the sender answers at the click and is silent
// from the save's own detection on (its link left open): the save says the
// sender is offline, once, and writes no card.
TEST_P(ShippedCabinetTypesOnASimulatedSender, ConnectionSaveToASenderGoneSilentWritesNoCard) {
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceCabinets());
    CConnectionSidePanelDlg* panel = Page()->GetConnectionSidePanelDlg();
    ASSERT_NE(panel, nullptr);
    const auto cards = [this] {
        std::string kept;
        for (unsigned c = 0; c < 3; ++c)
            kept += m_sim->CardFlash(0, c, 0, 64 << 16) + m_sim->CardEeprom(0, c, 0, 512);
        return kept;
    };
    const std::string before = cards();
    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAtSenderDetection, 1);
    EXPECT_EQ(
        Press(panel->SaveButton()),
        QStringList{Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)});
    EXPECT_TRUE(m_sim->IsSilent()) << "the save asked the sender nothing";
    EXPECT_TRUE(cards() == before) << "a card was written";
}

// The parameters saved to a sender that goes silent after the second card
// write, its link left open: the writes have no reply, so each still goes
// out without an error; the page names the sender whose save could not be
// confirmed instead of calling it saved.
TEST_P(ShippedCabinetTypesOnASimulatedSender, ParametersSavedToASenderGoneSilentAreNotCalledSaved) {
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceCabinets());
    CProduct* product = GetRuntimeData()->GetProductDirectorySet()->FindProductFromFileName(kType);
    ASSERT_NE(product, nullptr);
    m_sim->FallSilent(fenxtest::CSimulatedSender::ESilentAt::kAfterCardWrite, 2);
    EXPECT_EQ(
        SaveParameters(product),
        QStringList{Tr("CSaveRcvParameterDlg", "写入后主控%1没有应答，无法确认已保存。").arg(1)});
    EXPECT_TRUE(m_sim->IsSilent());
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

TEST_P(ShippedCabinetTypesOnASimulatedSender,
       LostLateAndDuplicatedAnswersEndInTheRightResultOrAFailureTold) {
    Job(true);
}

INSTANTIATE_TEST_SUITE_P(Families, ShippedCabinetTypesOnASimulatedSender,
                         ::testing::Values('Z', 'S'), [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

}  // namespace
