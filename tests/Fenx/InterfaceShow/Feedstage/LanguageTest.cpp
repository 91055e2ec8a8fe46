// The video-source page in English: no Chinese left on the page, its tool
// bar's menus, the dialogs its buttons and tree open and their messages, and
// nothing cut off; without the translation the Chinese texts stay as they are.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>

#include "BalancedSetDlg.h"
#include "EdidConfig.h"
#include "EdidDetailDlg.h"
#include "EdidSetListDlg.h"
#include "Feedstage.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageScaleDlg.h"
#include "FeedstageSidePanelDlg.h"
#include "FeedstageTreeDlg.h"
#include "FeedstageTreeWidget.h"
#include "FeedstageToolBarDlg.h"
#include "GlobalTipsInfo.h"
#include "HotBackupDlg.h"
#include "HotBackupDlgUlvestra.h"
#include "InterfaceTexts.h"
#include "OtherVSyncSettingDlg.h"
#include "OutputSetDlg.h"
#include "OutputSplitDlg.h"
#include "PanelTestEnv.h"
#include "ST2110Dlg.h"
#include "SettingCutDlg.h"
#include "VSyncSettingDlg.h"
#include "VideoMosaicDlg.h"
#include "VideoMosaicLorvenneProDlg.h"
#include "VideoOutSetCanvasSetDlg.h"
#include "WndSizeDlg.h"

using fenxtest::Describe;
using fenxtest::SShownText;

namespace {

// The size of the label or button showing `text` under `root`.
QSize SizeOf(const QWidget* root, const QString& text) {
    // Compares the whole text, including trailing spaces, and takes the first match. Without a
    // match the size is invalid, so a comparison with a real size fails rather than passes.
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const auto* l = qobject_cast<const QLabel*>(w);
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        if ((l && l->text() == text) || (b && b->text() == text)) return w->size();
    }
    return QSize();
}

// Keeps the entries that still contain Chinese characters; the menu's object name serves as their
// location in the report. A null menu is given an empty name.
std::vector<SShownText> MenuChinese(const QMenu* menu) {
    std::vector<SShownText> out;
    for (const SShownText& t : fenxtest::MenuTexts(menu, menu ? menu->objectName() : QString()))
        if (fenxtest::HasCjk(t.text)) out.push_back(t);
    return out;
}

}  // namespace

class FeedstageLanguageTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Type 16 is drawn as HDMI and type 48 as DP further down, so both inputs have a matching
        // cell in the side panel.
        panelLogic.inputs = {Input(16), Input(48)};
        // Two windows, the first selected, and every group of the side panel.
        panelLogic.layers[0] = {DeviceLayer(0, 0, 800, 600), DeviceLayer(800, 0, 800, 600, 48)};
        Layer(0, 0, QRect(0, 0, 800, 600));
        Layer(0, 1, QRect(800, 0, 800, 600), 48);
        data->SetCurSelectLayer(0, 0);
        SVSSidePanelInfo& i = panelLogic.panel;
        // One row with two cells, HDMI1 and DP1, both online.
        i.bSingleBoard = true;
        i.nRowCount = 1;
        i.nSignalCount = 2;
        i.nCellCount = 2;
        const ESPSigSelDrawType types[] = {eSpDraw_HDMI, eSpDraw_DP};
        for (int c = 0; c < 2; ++c) {
            i.drawType[0][c] = types[c];
            i.signalPos[0][c].sourceType = c ? 48 : 16;
            i.signalText[0][c] = c ? "DP1" : "HDMI1";
            i.signalOnline[0][c] = true;
        }
        // Switches on each optional group, because a hidden group would escape the search for
        // Chinese or cut texts.
        i.bShowVSyncLock = i.bShowInnerVSyncRate = i.bShowFadeTime = i.bShowFade = true;
        i.bShowFadeToBlack = i.bShowOpacity = i.bShowDirectOutput = true;
        // Keeps the text for the later check and answers No, so the question is read but not
        // agreed to.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_No);
        });
        // Each dialog the page runs is shown at its own size and read.
        feedstage::SetDialogRunner([this](QDialog* d) {
            Read(d, d->metaObject()->className());
            return int(QDialog::Rejected);
        });
    }
    // The page is destroyed first, while the fakes it works with are still in place.
    void TearDown() override {
        page.reset();
        PanelTest::TearDown();
    }
    void BuildPage() {
        IFenxLabel* face = nullptr;
        ASSERT_TRUE(Feedstage_Init(&host, &face));
        // The fixture takes ownership of the page that Feedstage_Init returns through the
        // interface pointer.
        page.reset(dynamic_cast<CFeedstage*>(face));
        ASSERT_NE(page, nullptr);
        // Assigned after the initialisation and before the first refresh, so that the page fills
        // itself from the panel fakes.
        feedstage::g_pFeedstageLogic = &panelLogic;
        feedstage::g_pSenderLogic = &panelSender;
        // A fixed size keeps the findings about cut texts from depending on a default window size.
        page->resize(1600, 900);
        page->InterShowWindow(true);
        page->RefreshWindow(0xFFFFFFFF, false, false);
        // Lets pending layout and paint events run, so the widgets have their final geometry
        // before they are read.
        QCoreApplication::processEvents();
    }
    // Shows `w` (a dialog the page opened or one built here) and keeps what a
    // user could read on it that is Chinese or cut off.
    void Read(QWidget* w, const QString& name) {
        shown << name;
        w->show();
        QCoreApplication::processEvents();
        for (const SShownText& t : fenxtest::ChineseTexts(w))
            chinese.push_back({name + ": " + t.where, t.text});
        for (const SShownText& t : fenxtest::CutTexts(w))
            cut.push_back({name + ": " + t.where, t.text});
        w->hide();
    }
    // The page is already visible, so it is read in place, without being shown or hidden and
    // without an entry in the list of dialogs.
    void ReadPage(const QString& name) {
        for (const SShownText& t : fenxtest::ChineseTexts(page.get()))
            chinese.push_back({name + ": " + t.where, t.text});
        for (const SShownText& t : fenxtest::CutTexts(page.get()))
            cut.push_back({name + ": " + t.where, t.text});
    }

    std::unique_ptr<CFeedstage> page;
    // Counts the context menus run, so that a menu which fails to open is noticed.
    int menus = 0;
    // Class names for dialogs the page runs itself, given names for those built in the test.
    QStringList shown;
    // Findings are collected over the whole test and checked at the end, so one run reports them
    // all.
    std::vector<SShownText> chinese, cut;
};

TEST_F(FeedstageLanguageTest, EnglishPageMenusAndDialogsShowNoChineseAndNothingCut) {
    // Installed before the page is built, because translated texts are looked up when the widgets
    // are given them.
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    panelSender.v = true;  // the scene-preset menu and dialogs of the V sets
    BuildPage();
    ReadPage("page");

    // The tool bar's drop-down menus.
    CFeedstageToolBarDlg* bar = page->ToolBar();
    bar->OpenAddlayerMenu();
    bar->OpenSpiltLineMenu();
    bar->OpenSignalBackupMenu();
    bar->OpenPresetMenu();
    for (const QMenu* m : {bar->AddLayerMenu(), bar->SplitLineMenu(), bar->SignalBackupMenu(),
                           bar->PresetMenu(), bar->ZoomMenu()})
        for (const SShownText& t : MenuChinese(m)) chinese.push_back(t);

    // The context menus of the tree's nodes, the canvas, a window and a guide.
    feedstage::SetMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
        ++menus;
        for (const SShownText& t : MenuChinese(menu)) chinese.push_back(t);
        return nullptr;
    });
    CFeedstageTreeWidget* tree = page->TreePane()->Tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // The event needs a point inside the viewport, which an item scrolled out of view would
        // not give.
        tree->scrollToItem(*it);
        const QPoint at = tree->visualItemRect(*it).center();
        // Item rectangles are in viewport coordinates, so the event is sent to the viewport and
        // its global position is mapped from there.
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &e);
    }
    CFeedstageLayerView* canvas = page->MainView()->LayerView();
    canvas->OpenBackgroundMenu();
    // Stops the test here if the window is missing, since its item is passed on in the next line.
    ASSERT_NE(canvas->FindLayerItem(0), nullptr);
    canvas->OpenLayerMenu(canvas->FindLayerItem(0));
    // The guide at 540 is put into the device, the page's data and the ruler before the menu for
    // guide 0 is requested.
    DeviceLines({540}, {});
    data->UpdateSenderLayerInfos(0);
    page->MainView()->VertScale()->SetSplitLinePos({540});
    emit page->MainView()->VertScale()->OpenSplitLineRightMenu(QPoint(0, 0), true, 0);
    // 4 + 1 + 1 + 1 = 7. A smaller count would mean that a menu was never read, which the search
    // for Chinese alone could not show.
    EXPECT_EQ(menus, 7) << "four nodes of the tree, the canvas, the window and the guide";

    // The dialogs the tool bar opens, through its buttons and menus.
    for (int i : {6, 8}) QTest::mouseClick(bar->Button(i), Qt::LeftButton);
    bar->ActionSlots(3);
    bar->SplitlineLayoutSet();
    bar->ChangeSelectedSplitlinePos();
    bar->SaveScene();
    bar->SceneManage();
    // The sender stops being one of the V sets, so saving and recalling now lead to the preset
    // dialogs instead of the scene ones.
    panelSender.v = false;
    bar->SaveToPreset(0);
    bar->ReCallPreset();
    bar->DeleteAllSplitline();  // asks first

    // The dialogs of the tree's menu and of the dialogs above, by model.
    SSignalPosInfo input = Input(37, 3);
    SBoardNetworkCommunicationInfo network{};
    SEdidData edid{};
    CEdidConfig store(3, 1, false);
    QSize size(1920, 1080);
    // Functions instead of finished dialogs, so each one is created when its turn comes and the
    // next starts after it is gone.
    const std::vector<std::pair<QString, std::function<QWidget*()>>> dialogs = {
        {"crop", [&] { return new CSettingCutDlg(0, input, page.get()); }},
        {"EDID list", [&] { return new CEdidSetListDlg(3, 1, false, page.get()); }},
        {"EDID output list", [&] { return new CEdidSetListDlg(3, 1, true, page.get()); }},
        {"EDID detail", [&] { return new CEdidDetailDlg(edid, &store, true, page.get()); }},
        {"equalisation", [&] { return new CBalancedSetDlg(3, 1, page.get()); }},
        {"network info", [&] { return new CST2110Dlg(&network, page.get()); }},
        {"mosaic", [&] { return new CVideoMosaicDlg(page.get()); }},
        {"mosaic pro", [&] { return new CVideoMosaicLorvenneProDlg(page.get()); }},
        {"signal sync", [&] { return new CVSyncSettingDlg(page.get()); }},
        {"other signal sync", [&] { return new COtherVSyncSettingDlg(page.get()); }},
        {"HDMI output", [&] { return new COutputSetDlg(page.get()); }},
        {"hot backup", [&] { return new CHotBackupDlg(page.get()); }},
        {"source backup", [&] { return new CHotBackupDlgUlvestra(page.get()); }},
        {"output split", [&] { return new COutputSplitDlg(2, 2, page.get()); }},
        {"canvas", [&] { return new CVideoOutSetCanvasSetDlg(page.get()); }},
        {"window size", [&] { return new CWndSizeDlg(&size, page.get()); }},
    };
    for (const auto& d : dialogs) {
        // Deleted at the end of each pass, which also takes the dialog out of the page's children
        // before the page is read again.
        std::unique_ptr<QWidget> w(d.second());
        Read(w.get(), d.first);
    }

    // A dialog that never opened would have no findings and pass unnoticed, so each expected class
    // has to be among those shown.
    for (const char* d : {"CSetWndSizeDlg", "CSetTableauDlg", "CVideoOutSetDlg",
                          "CSplitLinePresetLayoutDlg", "CSplitLineChangePosition", "CSceneSaveDlg",
                          "CPresetSceneManagerDlg", "CVideoSavePresetDlg", "CVideoRecallPresetDlg"})
        EXPECT_TRUE(shown.contains(d)) << d << " was not opened";
    // Makes sure that at least one question was asked before the texts are searched.
    EXPECT_FALSE(boxes.isEmpty());
    for (const QString& b : boxes)
        if (fenxtest::HasCjk(b)) chinese.push_back({"message box", b});

    // The tips bar over a sender in fibre mode.
    panelSender.fibre = {0};
    page->RefreshWindow(0x800, false, false);
    QCoreApplication::processEvents();
    // Reading the page proves something about the bar only while it is visible.
    ASSERT_FALSE(page->TipsBar()->isHidden());
    ReadPage("tips bar");
    // Removed again, so the preset pages below are read without fibre mode.
    panelSender.fibre.clear();

    // The preset page of the all-senders node.
    Select(EnAllProcessorNode);
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QCoreApplication::processEvents();
    ReadPage("preset page");
    panelSender.v = true;
    page->RefreshWindow(0xFFFFFFFF, false, false);
    QCoreApplication::processEvents();
    ReadPage("scene preset page");

    // Describe() lists each text with its place, so a failure names the widget to correct.
    EXPECT_TRUE(chinese.empty()) << Describe(chinese);
    EXPECT_TRUE(cut.empty()) << Describe(cut);
    page->InterShowWindow(false);
}

// Without the translation the page shows its Chinese source texts unchanged.
TEST_F(FeedstageLanguageTest, ChinesePageKeepsItsTexts) {
    BuildPage();
    QStringList texts;
    // The same search that finds mistakes in the English test serves here to prove that the source
    // texts are present.
    for (const SShownText& t : fenxtest::ChineseTexts(page.get())) texts << t.text;
    for (const char* t : {"增加窗口", "删除所有窗口", "输出口设置", "信号选择"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    CFeedstageToolBarDlg* bar = page->ToolBar();
    bar->OpenSignalBackupMenu();
    EXPECT_EQ(bar->SignalBackupMenu()->actions().value(0)->text(),
              QString::fromUtf8("窗口信号失效，对应窗口输出黑屏"));
    QTest::mouseClick(bar->Button(6), Qt::LeftButton);
    // Button 6 opens exactly this dialog, so the texts collected below come from it alone.
    ASSERT_EQ(shown, QStringList{"CSetTableauDlg"});
    QStringList dialog;
    // BuildPage() itself collects nothing; the entries were added by Read() while the dialog was
    // shown.
    for (const SShownText& t : chinese) dialog << t.text;
    EXPECT_TRUE(dialog.contains(QString::fromUtf8("画面调整"))) << Describe(chinese);

    // Controls that widen for a longer text keep their sizes for the Chinese.
    const CFeedstageSidePanelDlg* panel = page->SidePanel();
    // The trailing space is part of the source text; without it SizeOf() would find no label.
    EXPECT_EQ(SizeOf(panel, QString::fromUtf8("锁相源 ")), QSize(90, 26));
    EXPECT_EQ(SizeOf(panel, QString::fromUtf8("内部VSync帧率 ")), QSize(90, 26));
    EXPECT_EQ(SizeOf(panel, QString::fromUtf8("直通输出")), QSize(80, 26));
    // Built directly and never shown, so the button's size is the one the dialog gives it when
    // constructed.
    CHotBackupDlg backup;
    EXPECT_EQ(SizeOf(&backup, QString::fromUtf8("恢复默认")), QSize(100, 28));
    CBalancedSetDlg balance(3, 1);
    EXPECT_EQ(balance.BalanceBox()->width(), 150);
    page->InterShowWindow(false);
}

// The signal grid of a sender with a main board and sub-boards, in English:
// the row labels and the last column's labels fit their cells.
TEST_F(FeedstageLanguageTest, EnglishSignalGridOfBoardsCutsNoLabel) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    // Looks the labels up in the context of the signal grid, so the expected titles follow the
    // translation and need no change when its wording does.
    auto tr = [](const char* source) {
        return QCoreApplication::translate("CFeedstageSignalShow", source);
    };
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bSingleBoard = false;
    i.bSubBoardNames = true;
    i.nRowCount = 3;
    // Three rows of six columns make 18 cells; without the title and the tail column, four per row
    // remain, which makes 12.
    i.nSignalCount = 12;
    i.nCellCount = 18;
    const QString titles[] = {tr("主板"), tr("子板%1").arg(1), tr("子板%1").arg(2)};
    const QString tails[] = {"SDI", "HDMI", tr("未连接")};
    // Column 0 holds the board's title and column 5 its tail label. The four between start empty,
    // so cells left over from the fixture's single row don't remain.
    for (int r = 0; r < 3; ++r) {
        i.drawType[r][0] = eSpDraw_Label;
        i.signalText[r][0] = titles[r];
        for (int c = 1; c <= 4; ++c) i.drawType[r][c] = eSpDraw_Empty;
        i.drawType[r][5] = eSpDraw_TailLabel;
        i.signalText[r][5] = tails[r];
    }
    // Fills columns 2 and 3 of the first two rows: SDI1 and SDI2 on the main board, HDMI1 and DP1
    // on the first sub-board. The second sub-board stays empty and carries the tail for not
    // connected.
    for (int c : {2, 3}) {
        i.drawType[0][c] = eSpDraw_SDI;
        i.signalPos[0][c].sourceType = c == 2 ? 0x20 : 0x21;
        i.signalText[0][c] = c == 2 ? "SDI1" : "SDI2";
        i.drawType[1][c] = c == 2 ? eSpDraw_HDMI : eSpDraw_DP;
        i.signalPos[1][c].sourceType = c == 2 ? 16 : 48;
        i.signalText[1][c] = c == 2 ? "HDMI1" : "DP1";
    }
    // Called after the panel is described, since the page reads the description during its first
    // refresh.
    BuildPage();
    const CFeedstageSidePanelDlg* panel = page->SidePanel();
    QStringList labels;
    for (const QLabel* l : panel->findChildren<QLabel*>())
        if (l->isVisible()) labels << l->text();
    // The titles must be visible first; otherwise a grid that was not drawn would pass the checks
    // for fit.
    for (const QString& t : titles) EXPECT_TRUE(labels.contains(t)) << t.toStdString();
    // Three kinds of misfit are joined into one report: widgets reaching beyond their parents, cut
    // texts and clipped texts.
    std::vector<SShownText> problems = fenxtest::OutsideParents(panel);
    for (const SShownText& t : fenxtest::CutTexts(panel)) problems.push_back(t);
    for (const SShownText& t : fenxtest::ClippedTexts(panel)) problems.push_back(t);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    page->InterShowWindow(false);
}
