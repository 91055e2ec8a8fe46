// The connection side panel: its look, the load histogram per port count,
// refreshes that start no edit, the checks before a save with their texts,
// the cabinet-size edit, the backup section,
// the save's progress spans, the rotated save and reading back.
#include <atomic>
#include <cstring>
#include <vector>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomLoadpercent.h"
#include "CustomProgressbar.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "MD5.h"
#include "NullFeedstageLogic.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "ProgressWatcher.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

class CPanelSenderLogic : public CFakeSenderLogic {
public:
    int detected = 1;
    bool saveProject = false;
    QList<int> rotateCounts;
    int GetSenderCount() override { return detected; }
    // Whether each detection's network read, and its apply (the whole
    // detection of this fake), ran on the GUI thread.
    QList<bool> readOnGui;
    QList<bool> detectOnGui;
    SDetectRead DetectOneSenderRead(int) override {
        readOnGui << (QThread::currentThread() == qApp->thread());
        return SDetectRead();
    }
    SDetectRead DetectAllSenderRead(bool) override {
        readOnGui << (QThread::currentThread() == qApp->thread());
        return SDetectRead();
    }
    uint32_t DetectOneSender(int i) override {
        calls << QString("DetectOneSender(%1)").arg(i);
        detectOnGui << (QThread::currentThread() == qApp->thread());
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar* bar, bool clear) override {
        detectOnGui << (QThread::currentThread() == qApp->thread());
        return CFakeSenderLogic::DetectAllSender(bar, clear);
    }
    bool IsSupportSaveProject(int) override { return saveProject; }
    bool sendRcvLayout = false;
    bool IsSupportSendRcvLayOut(int) override { return sendRcvLayout; }
    bool IsConnectionFromSender(int) override { return true; }
    uint32_t SetSenderPortBackup(int i, bool on, uint8_t* mask, bool fromProject,
                                 bool doubled) override {
        calls << QString("SetSenderPortBackup(%1,%2,%3,%4,%5)")
                     .arg(i)
                     .arg(on)
                     .arg(QString(QByteArray(reinterpret_cast<char*>(mask), 10).toHex()))
                     .arg(fromProject)
                     .arg(doubled);
        return 0;
    }
    struct SRotateSend {
        int port;
        bool last;
        std::vector<SHwParamRotate> records;
    };
    QList<SRotateSend> rotateSends;
    uint32_t SetConnectFromSender(int index, bool fromSender, bool save) override {
        calls << QString("SetConnectFromSender(%1,%2,%3)").arg(index).arg(fromSender).arg(save);
        return 0;
    }
    uint32_t rotateResult = 0;
    uint32_t SetRotateParam(int, int port, bool last, SHwParamRotate* records, int count) override {
        rotateCounts << count;
        rotateSends << SRotateSend{port, last,
                                   std::vector<SHwParamRotate>(records, records + count)};
        return rotateResult;
    }
};

class CPanelReceiverLogic : public CToolBarReceiverLogic {
public:
    uint32_t saveResult = 0;
    uint32_t readResult = 0;
    QStringList spans;
    static QString SpanOf(ICustomProgressbar* bar) {
        SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
        return w ? QString("%1-%2").arg(w->rangeBegin).arg(w->rangeEnd) : QString("none");
    }
    uint32_t detectResult = 0;
    uint32_t DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) override {
        calls << QString("DetectPortReceiver(%1,%2)").arg(sender).arg(port);
        spans << SpanOf(bar) + QString("@%1").arg(bar ? bar->GetValue() : -1);
        Device(bar);
        return detectResult;
    }
    // What the logic itself tells in each next save (none when empty), as
    // the real one does from its worker: a message, or a question.
    QStringList saveSays;
    uint32_t SavePortConnection(int sender, int port, ICustomProgressbar* bar, bool) override {
        calls << QString("SavePortConnection(%1,%2)").arg(sender).arg(port);
        spans << SpanOf(bar);
        Device(bar);
        const QString says = saveSays.isEmpty() ? QString() : saveSays.takeFirst();
        if (says.endsWith('?'))
            CCustomMessageBox::question(nullptr, says, CMB_YesNo, CMB_Cancel);
        else if (!says.isEmpty())
            CCustomMessageBox::information(nullptr, says, CMB_Ok, CMB_Ok);
        if (saveResults.isEmpty()) {
            unsaved.clear();
            return saveResult;
        }
        const auto next = saveResults.takeFirst();
        unsaved = next.second;
        return next.first;
    }
    // Answers of the next saves, each with the cards (sender, port, card)
    // it leaves differing; saveResult and no card once they are used up.
    QList<QPair<uint32_t, QList<QVector<int>>>> saveResults;
    QList<QVector<int>> unsaved;
    int GetUnsavedRcvCount() override { return unsaved.size(); }
    bool GetUnsavedRcv(int n, int& s, int& p, int& r) override {
        if (n < 0 || n >= unsaved.size()) return false;
        s = unsaved[n][0];
        p = unsaved[n][1];
        r = unsaved[n][2];
        return true;
    }
    // (sender, port, found, expected) of the last detection.
    QList<QVector<int>> mismatches;
    int GetDetectMismatchCount() override { return mismatches.size(); }
    bool GetDetectMismatch(int n, int& s, int& p, int& found, int& expected) override {
        if (n < 0 || n >= mismatches.size()) return false;
        s = mismatches[n][0];
        p = mismatches[n][1];
        found = mismatches[n][2];
        expected = mismatches[n][3];
        return true;
    }
    // What a real device's wait does here: where it runs, a step of the bar
    // and a question asked by the logic itself, and a wait until the GUI
    // thread's event loop turned.
    std::function<void(ICustomProgressbar*)> device;
    QList<bool> onGui;
    void Device(ICustomProgressbar* bar) {
        onGui << (QThread::currentThread() == qApp->thread());
        if (device) device(bar);
    }
    std::function<void()> onReadback;
    // Who the read back would ask about locked ports.
    IAskRet* asker = nullptr;
    uint32_t ReadbackConnection(int sender, int port, IAskRet* ask) override {
        calls << QString("ReadbackConnection(%1,%2)").arg(sender).arg(port);
        asker = ask;
        if (onReadback) onReadback();
        return readResult;
    }
    int endPort = 0;
    int GetEndPortIndexWithRcv(int) override { return endPort; }
    // The sender each real-time switch was for, and the answer the OSD
    // numbering gives.
    QList<int> realTimeSenders;
    bool RealConnectionEnable(bool on) override {
        realTimeSenders << (layout::g_pProjectData
                                ? layout::g_pProjectData->GetCurSenderIndexForRtCnnt()
                                : -2);
        return CToolBarReceiverLogic::RealConnectionEnable(on);
    }
    bool sortResult = true;
    bool EepromSortEnable(int sender, int port, bool on, QWidget* w) override {
        CToolBarReceiverLogic::EepromSortEnable(sender, port, on, w);
        return sortResult;
    }
};

class CPanelFeedstage : public CNullFeedstageLogic {
public:
    float rate = 0;
    QSize layer;
    float GetAllInputMaxRate(int) override { return rate; }
    int GetLayerCount(int) override { return layer.isValid() ? 1 : 0; }
    bool GetLayerInfo(int, int, SHwSenderLayer& out) override {
        out.width = uint16_t(layer.width());
        out.height = uint16_t(layer.height());
        return layer.isValid();
    }
};

class CPanelHost : public CRecordingHost {
public:
    int projectSaves = 0;
    bool ProjectSaveToCard(bool* declined, QWidget*) override {
        ++projectSaves;
        if (declined) *declined = false;
        return true;
    }
};

class SidePanel : public CToolBarFixture {
protected:
    void SetUp() override {
        CToolBarFixture::SetUp();
        layout::g_pSenderLogic = &panelSender;
        layout::g_pFeedstageLogic = &feed;
        layout::g_pIQuarvelindLabel = &panelHost;
        panelHost.parent = parent.get();
    }
    void TearDown() override {
        layout::g_pFeedstageLogic = nullptr;
        CToolBarFixture::TearDown();
    }
    CSender* OpenPanel(int ports = 4) {
        CSender* s = AddSender(ports);
        panelSender.At(0).ports = ports;
        s->SetRecentPortIndex(0);
        IFenxLabel* face = nullptr;
        EXPECT_TRUE(Layout_Init(&panelHost, &face));
        page = dynamic_cast<CLayout*>(face);
        layout::g_pSenderLogic = &panelSender;
        layout::g_pReceiverLogic = &prcv;
        layout::g_pMonitorLogic = &monitor;
        layout::g_pFeedstageLogic = &feed;
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        SelectPort(0, 0);
        History()->SenderUndoRedoInit(s);
        return s;
    }
    CConnectionSidePanelDlg* Panel() { return page->GetConnectionSidePanelDlg(); }
    bool Saved() const { return prcv.calls.filter("SavePortConnection").size() > 0; }

    CPanelSenderLogic panelSender;
    CPanelReceiverLogic prcv;
    CPanelFeedstage feed;
    CPanelHost panelHost;
};

TEST_F(SidePanel, LooksAndTheLoadHistogramPerPortCount) {
    OpenPanel();
    Panel()->RefreshWindow(false);
    EXPECT_EQ(Panel()->Content()->palette().color(QPalette::Window), QColor(42, 42, 42));
    const QImage grab = Panel()->grab().toImage();
    EXPECT_EQ(grab.pixelColor(3, Panel()->height() / 2), QColor(42, 42, 42));
    EXPECT_EQ(Panel()->ReadBackButton()->text(), Tr("CConnectionSidePanelDlg", "回读连接关系"));
    EXPECT_EQ(Panel()->SaveButton()->text(), Tr("CConnectionSidePanelDlg", "保存连接关系"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Panel()->TopologyButton(i)->size(), QSize(24, 24));

    struct SCase {
        int ports, layout, shown;
    };
    const SCase cases[] = {{2, 1, 2},   {4, 0, 4},   {6, 3, 6},   {8, 5, 8},
                           {10, 6, 10}, {12, 7, 12}, {14, 0, 4},  {16, 2, 16},
                           {18, 0, 4},  {20, 8, 20}, {24, 9, 24}, {3, 0, 4}};
    for (const SCase& c : cases) {
        int layout = -1, shown = -1;
        CConnectionSidePanelDlg::PercentLayout(c.ports, layout, shown);
        EXPECT_EQ(layout, c.layout) << c.ports;
        EXPECT_EQ(shown, c.shown) << c.ports;
    }
    SenderAt(0)->SetPortCount(24);
    panelSender.At(0).ports = 24;
    Panel()->RefreshWindow(false);
    EXPECT_EQ(Panel()->LoadView()->GetPortCount(), 24);
    EXPECT_EQ(Panel()->LoadView()->GetLayoutIndex(), 9);
}

// Before any sender is current the panel shows the start values of its
// fields: a 256 x 256 selection, 256 x 256 cabinets, source 1.
TEST_F(SidePanel, AFreshPanelShowsItsStartValues) {
    IFenxLabel* face = nullptr;
    ASSERT_TRUE(Layout_Init(&panelHost, &face));
    page = dynamic_cast<CLayout*>(face);
    ASSERT_NE(page, nullptr);
    CConnectionSidePanelDlg* p = Panel();
    EXPECT_EQ(p->WidthField()->text(), "256");
    EXPECT_EQ(p->HeightField()->text(), "256");
    EXPECT_TRUE(p->WidthField()->isReadOnly());
    EXPECT_TRUE(p->WidthField()->styleSheet().endsWith("QLineEdit{color:gray;}"));
    EXPECT_TRUE(p->HeightField()->styleSheet().endsWith("QLineEdit{color:gray;}"));
    EXPECT_EQ(p->SourceField()->text(), "1");
    struct SBox {
        CCustomSpinBox* box;
        double min, max, value;
    } boxes[] = {{p->TileWidthBox(), 8, 1024, 256}, {p->TileHeightBox(), 8, 1024, 256},
                 {p->ColumnsBox(), 0, 1024, 0},     {p->RowsBox(), 0, 1024, 0},
                 {p->XBox(), 0, 32768, 0},          {p->YBox(), 0, 16384, 0},
                 {p->AngleBox(), 0, 360, 0}};
    for (const SBox& b : boxes) {
        SCOPED_TRACE(b.max);
        EXPECT_EQ(b.box->GetMin(), b.min);
        EXPECT_EQ(b.box->GetMax(), b.max);
        EXPECT_EQ(b.box->value(), b.value);
    }
    EXPECT_EQ(p->AngleBox()->decimals(), 1);
    EXPECT_EQ(p->AngleBox()->suffix(), "°");
    EXPECT_EQ(p->AngleBox()->size(), QSize(60, 24));
    EXPECT_EQ(p->CountField()->size(), QSize(60, 24));
}

// The save button shows its real state: the face of an enabled button
// (56, 56, 56) and of a disabled one (48, 48, 48) while the page is locked.
// Once the frame's style stood in for it: enabled looked disabled, locked
// looked enabled.
TEST_F(SidePanel, TheSaveButtonShowsItsState) {
    OpenPanel();
    Panel()->RefreshWindow(false);
    QToolButton* save = Panel()->SaveButton();
    auto face = [save] {
        const QImage grab = save->grab().toImage();
        return grab.pixelColor(4, grab.height() / 2);
    };
    ASSERT_TRUE(save->isEnabled());
    EXPECT_EQ(face(), QColor(56, 56, 56));

    const QString xml = dir.filePath("locked.xml");
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedControlConfig><Config>"
        "<ReadOnlyModeState><Design>1</Design></ReadOnlyModeState></Config>"
        "</LedControlConfig>\n");
    f.close();
    GetConfigData()->Load(xml);
    ASSERT_TRUE(GetConfigData()->IsInterfaceLocked(enLayoutDesignDlg));
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(face(), QColor(48, 48, 48));
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(4, save->height() / 2));
    EXPECT_FALSE(Saved());
}

TEST_F(SidePanel, ARefreshStartsNoEditAndAPartialOneOnlyMovesXY) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 128, 64, 64, 64, true);
    Panel()->RefreshWindow(false);
    EXPECT_EQ(Panel()->EditCount(), 0) << "values written by the refresh are no edits";
    EXPECT_EQ(Panel()->XBox()->value(), 128);
    EXPECT_EQ(Panel()->YBox()->value(), 64);
    EXPECT_EQ(Panel()->WidthField()->text(), "64");

    AddTile(s, 0, 192, 64, 64, 64, true);
    Tiles(s, 0).GetTile(0)->SetX(100);
    Panel()->RefreshWindow(true);
    EXPECT_EQ(Panel()->XBox()->value(), 100);
    EXPECT_EQ(Panel()->WidthField()->text(), "64") << "a partial refresh leaves the size";
    EXPECT_EQ(Panel()->EditCount(), 0);

    Panel()->XBox()->setValue(300);
    EXPECT_EQ(Panel()->EditCount(), 1) << "a user's change is an edit";
}

// A locked page is read-only: its X and Y fields, like the canvas, leave
// the cabinets where they are.
TEST_F(SidePanel, ALockedPageMovesNoCabinetFromItsFields) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 128, 64, 64, 64, true);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    ASSERT_TRUE(GetConfigData()->IsInterfaceLocked(enLayoutDesignDlg));
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->XBox()->isEnabled());
    EXPECT_FALSE(Panel()->YBox()->isEnabled());
    Panel()->XBox()->setValue(300);
    Panel()->YBox()->setValue(200);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetX(), 128);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetY(), 64);
    EXPECT_EQ(Panel()->EditCount(), 0);
}

// The real-time switch turned on opens the connection of every sender (no
// current sender for the call) and comes back to the current sender and
// port; the OSD switch follows only an accepted numbering; the
// from-sender switch is handed to the sender, flipped.
TEST_F(SidePanel, TheSwitchesOfThePanel) {
    CSender* s = OpenPanel();
    s->SetRecentPortIndex(2);
    GetConfigData()->SetSendAfterMofify(false);
    Panel()->ActionSlots(12);
    EXPECT_TRUE(GetConfigData()->IsSendAfterMofifyEnable());
    EXPECT_TRUE(Panel()->RealTimeSwitch()->isOpen());
    EXPECT_EQ(prcv.realTimeSenders, QList<int>{-1});
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    EXPECT_EQ(s->GetRecentPortIndex(), 2);
    Panel()->ActionSlots(12);
    EXPECT_FALSE(GetConfigData()->IsSendAfterMofifyEnable());
    EXPECT_EQ(prcv.realTimeSenders.size(), 1) << "turning it off opens nothing";

    GetRuntimeData()->SetEepromSort(0, 2, false);
    prcv.sortResult = false;
    Panel()->ActionSlots(11);
    EXPECT_TRUE(prcv.calls.contains("EepromSortEnable(0,2,1)"));
    EXPECT_FALSE(Panel()->OsdSwitch()->isOpen()) << "a refused numbering leaves it off";
    prcv.sortResult = true;
    Panel()->ActionSlots(11);
    EXPECT_TRUE(Panel()->OsdSwitch()->isOpen());

    const bool from = Panel()->FromSenderSwitch()->isOpen();
    panelSender.calls.clear();
    Panel()->ActionSlots(28);
    EXPECT_EQ(panelSender.calls.filter("SetConnectFromSender"),
              QStringList{QString("SetConnectFromSender(0,%1,1)").arg(!from)});
    EXPECT_EQ(Panel()->FromSenderSwitch()->isOpen(), !from);
}

// Each topology button numbers in its own pattern, a serpentine from its
// corner: on a 2 x 2 block the chain order of the top-left, top-right,
// bottom-left and bottom-right cabinets.
TEST_F(SidePanel, EachTopologyButtonNumbersInItsPattern) {
    CSender* s = OpenPanel();
    CTile* block[] = {AddTile(s, 0, 0, 0, 64, 64, true), AddTile(s, 0, 64, 0, 64, 64, true),
                      AddTile(s, 0, 0, 64, 64, 64, true), AddTile(s, 0, 64, 64, 64, 64, true)};
    Panel()->RefreshWindow(false);
    const QVector<int> orders[8] = {{0, 1, 3, 2}, {1, 0, 2, 3}, {2, 3, 1, 0}, {3, 2, 0, 1},
                                    {0, 3, 1, 2}, {3, 0, 2, 1}, {2, 1, 3, 0}, {1, 2, 0, 3}};
    for (int b = 0; b < 8; ++b) {
        ASSERT_TRUE(Panel()->TopologyButton(b)->isEnabled()) << b;
        Panel()->TopologyButton(b)->click();
        QVector<int> got;
        for (CTile* t : block) got << t->GetConnectionIndex();
        EXPECT_EQ(got, orders[b]) << "button " << b;
    }
}

// A topology button numbers each port holding selected cabinets; the cards
// hear of it once, in one undo step. Button 1 runs from the top-right
// corner leftwards: the right cabinet of each row is first.
TEST_F(SidePanel, ATopologyButtonNumbersEveryPortOfTheSelectionInOneStep) {
    CSender* s = OpenPanel();
    CTile* left0 = AddTile(s, 0, 0, 0, 64, 64, true);
    CTile* right0 = AddTile(s, 0, 64, 0, 64, 64, true);
    CTile* left2 = AddTile(s, 2, 0, 128, 64, 64, true);
    CTile* right2 = AddTile(s, 2, 64, 128, 64, 64, true);
    Panel()->RefreshWindow(false);
    ASSERT_TRUE(Panel()->TopologyButton(1)->isEnabled());
    const int steps = History()->GetCanUndoStep();
    prcv.calls.clear();
    panelHost.refreshes.clear();
    Panel()->TopologyButton(1)->click();
    EXPECT_EQ(right0->GetConnectionIndex(), 0);
    EXPECT_EQ(left0->GetConnectionIndex(), 1);
    EXPECT_EQ(right2->GetConnectionIndex(), 0);
    EXPECT_EQ(left2->GetConnectionIndex(), 1);
    // Each port's cabinets are in their new order.
    EXPECT_EQ(Tiles(s, 0).GetTile(0), right0);
    EXPECT_EQ(Tiles(s, 2).GetTile(0), right2);
    EXPECT_EQ(prcv.calls.filter("RealConnectionEnable"), QStringList{"RealConnectionEnable(1)"});
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_EQ(History()->GetUndoStepType(steps + 1),
              CSenderRecordItem::Operation_Type_Connection_Auto);
    EXPECT_EQ(panelHost.Masks(), QList<uint32_t>{0x4000});

    // Nothing selected: no step, no refresh, nothing sent.
    // A hidden port numbers nothing: nothing to send, the step all the same.
    s->GetPort(2)->m_bVisible = false;
    Tiles(s, 0).UnSelectAll(kPage);
    prcv.calls.clear();
    Panel()->ActionSlots(2, 0);
    EXPECT_EQ(right2->GetConnectionIndex(), 0);
    EXPECT_TRUE(prcv.calls.filter("RealConnectionEnable").isEmpty());
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 2);
    s->GetPort(2)->m_bVisible = true;

    Tiles(s, 2).UnSelectAll(kPage);
    prcv.calls.clear();
    panelHost.refreshes.clear();
    Panel()->ActionSlots(2, 0);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 2);
    EXPECT_TRUE(panelHost.refreshes.isEmpty());
    EXPECT_TRUE(prcv.calls.filter("RealConnectionEnable").isEmpty());
}

// What the selection lets the panel edit: numbering and rotation need a
// selection, rotation an unlocked port, the cabinet size custom cabinets;
// with rotation on, one selected cabinet shows no count.
TEST_F(SidePanel, WhatTheSelectionLetsThePanelEdit) {
    CSender* s = OpenPanel();
    CTile* a = AddTile(s, 0, 0, 0, 64, 64);
    CTile* b = AddTile(s, 0, 64, 0, 64, 64);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->TopologyButton(0)->isEnabled());
    EXPECT_FALSE(Panel()->AngleBox()->isEnabled());
    EXPECT_FALSE(Panel()->WidthField()->isEnabled()) << "no selection, no width";
    a->SetSelected(true, kPage, -1);
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->WidthField()->isEnabled());
    EXPECT_TRUE(Panel()->TopologyButton(0)->isEnabled());
    EXPECT_TRUE(Panel()->AngleBox()->isEnabled());
    EXPECT_FALSE(Panel()->TileWidthBox()->isEnabled()) << "a library type keeps its size";
    a->SetType(MD5_CUSTOM);
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->TileWidthBox()->isEnabled());
    EXPECT_EQ(Panel()->TileWidthBox()->minimum(), 8);
    s->GetPort(0)->SetFlagLock(true);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->AngleBox()->isEnabled()) << "a locked port";
    s->GetPort(0)->SetFlagLock(false);

    GetConfigData()->SetEnableRotate(true);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->TileWidthBox()->isEnabled()) << "rotation keeps a custom size";
    EXPECT_FALSE(Panel()->CountField()->isVisibleTo(Panel()));
    EXPECT_FALSE(Panel()->ColumnsBox()->isVisibleTo(Panel()));
    b->SetSelected(true, kPage, -1);
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->CountField()->isVisibleTo(Panel()));
    EXPECT_EQ(Panel()->CountField()->text(), "2");
    GetConfigData()->SetEnableRotate(false);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->CountField()->isVisibleTo(Panel()));
    EXPECT_TRUE(Panel()->ColumnsBox()->isVisibleTo(Panel()));
    EXPECT_EQ(Panel()->ColumnsBox()->value(), 2);
    EXPECT_TRUE(Panel()->AngleBox()->isEnabled());
    AddTile(s, 2, 0, 128, 64, 64, true);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->AngleBox()->isEnabled()) << "a selection over two ports";
}

// The OSD switch serves a port of an online sender chosen in the tree.
// Leaving it for the sender's node releases the numbering and numbers the
// stored port again when it was on; not while monitoring runs, and an
// offline sender has nothing to release.
TEST_F(SidePanel, TheOsdSwitchFollowsTheTreesNode) {
    OpenPanel();
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->OsdSwitch()->isEnabled());
    GetRuntimeData()->SetEepromSort(0, 2, true);
    SNodeSelect node;
    node.nodeType = EnProcessorNode;
    node.nodeSenderIndex = 0;
    node.nodePortIndex = -1;
    GetRuntimeData()->SetCurSelectNode(node);
    const struct {
        const char* name;
        PrcTreeNodeType node;
        bool monitoring, online;
        QStringList calls;
    } cases[] = {
        {"sender node",
         EnProcessorNode,
         false,
         true,
         {"EepromSortRelease", "EepromSortEnable(0,2,1)"}},
        {"monitoring", EnProcessorNode, true, true, {}},
        {"offline", EnProcessorNode, false, false, {"EepromSortEnable(0,2,1)"}},
        {"port of an offline sender", EnPortNode, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node.nodeType = c.node;
        node.nodePortIndex = c.node == EnPortNode ? 0 : -1;
        GetRuntimeData()->SetCurSelectNode(node);
        monitor.monitoring = c.monitoring;
        panelSender.At(0).online = c.online;
        prcv.calls.clear();
        Panel()->RefreshWindow(false);
        EXPECT_FALSE(Panel()->OsdSwitch()->isEnabled());
        EXPECT_EQ(prcv.calls.filter("EepromSort"), c.calls);
        EXPECT_TRUE(Panel()->OsdSwitch()->isOpen());
    }
    monitor.monitoring = false;
}

// What the panel offers by the senders found: reading back all cabinets
// needs two online senders and no rotation, saving all senders two found
// ones; the from-sender switch and the settings button show only for an
// online sender, the switch only where the sender keeps the connection.
TEST_F(SidePanel, EntriesAndSwitchesShownByTheSendersFound) {
    OpenPanel();
    AddSender(4);
    QAction* readAll = Panel()->ReadBackButton()->menu()->actions().value(1);
    QAction* saveAll = Panel()->SaveButton()->menu()->actions().value(1);
    ASSERT_TRUE(readAll && saveAll);
    QToolButton* settings = nullptr;
    for (QToolButton* b : Panel()->findChildren<QToolButton*>())
        if (b->styleSheet().contains("Setting/Normal.svg")) settings = b;
    ASSERT_NE(settings, nullptr);
    QWidget* fromSender = Panel()->FromSenderSwitch();
    struct SCase {
        const char* name;
        int detected;
        bool secondOnline, currentOnline, rotate, rcvLayout;
        bool readAll, saveAll, fromSender, settings;
        int frame;
    };
    const SCase cases[] = {
        {"one sender", 1, true, true, false, false, false, false, false, true, 65},
        {"two online", 2, true, true, false, true, true, true, true, true, 85},
        {"second offline", 2, false, true, false, true, false, true, true, true, 85},
        {"rotation on", 2, true, true, true, false, false, true, false, true, 65},
        {"current offline", 2, true, false, false, true, false, true, false, false, 65},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        panelSender.detected = c.detected;
        panelSender.At(1).online = c.secondOnline;
        panelSender.At(0).online = c.currentOnline;
        panelSender.sendRcvLayout = c.rcvLayout;
        GetConfigData()->SetEnableRotate(c.rotate);
        Panel()->RefreshWindow(false);
        EXPECT_EQ(readAll->isVisible(), c.readAll);
        EXPECT_EQ(saveAll->isVisible(), c.saveAll);
        EXPECT_EQ(fromSender->isVisibleTo(Panel()), c.fromSender);
        EXPECT_EQ(settings->isVisibleTo(Panel()), c.settings);
        EXPECT_EQ(fromSender->parentWidget()->height(), c.frame);
    }
    GetConfigData()->SetEnableRotate(false);
}

// The rotation frame shows in rotation mode only, the centre never below 0
// and an angle of 360 or more as 0.
TEST_F(SidePanel, TheRotationFrameInRotationModeWithItsBounds) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 256, 256, 64, 64, true);
    QWidget* frame = Panel()->AngleBox()->parentWidget();
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(frame->isVisibleTo(Panel()));
    GetRuntimeData()->SetSpecialOpType(eSot_Rotate);
    CTileSet selected;
    Tiles(s, 0).GetSelTileSet(selected, kPage);
    const struct {
        double x, y, angle;
        double shownX, shownY, shownAngle;
    } cases[] = {{-5, 30.5, 45, 0, 30.5, 45}, {12.5, -1, 400, 12.5, 0, 0}, {3, 4, 360, 3, 4, 0}};
    for (const auto& c : cases) {
        SRotateParam param;
        GetRuntimeData()->GetRotateParam(&selected, param);
        param.m_Center = CPointD(c.x, c.y);
        param.m_Angle = c.angle;
        GetRuntimeData()->SetCurRotateParam(&param, selected, 0);
        Panel()->RefreshWindow(false);
        EXPECT_TRUE(frame->isVisibleTo(Panel()));
        const QList<CCustomSpinBox*> boxes = frame->findChildren<CCustomSpinBox*>();
        ASSERT_EQ(boxes.size(), 3);
        EXPECT_DOUBLE_EQ(boxes[0]->value(), c.shownX) << c.angle;
        EXPECT_DOUBLE_EQ(boxes[1]->value(), c.shownY) << c.angle;
        EXPECT_DOUBLE_EQ(Panel()->AngleBox()->value(), c.shownAngle) << c.angle;
    }
    EXPECT_EQ(Panel()->EditCount(), 0);
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
}

// A refresh of a project without senders, so without a current port,
// leaves the panel working: the next one shows the selection and the fields
// take edits again.
TEST_F(SidePanel, ARefreshWithoutACurrentPortLeavesThePanelWorking) {
    OpenPanel();
    Project().DeleteAllSender();
    Panel()->RefreshWindow(false);
    EXPECT_EQ(Panel()->CountField()->text(), "0");
    CSender* s = AddSender(4);
    AddTile(s, 0, 128, 64, 64, 64, true);
    SelectPort(0, 0);
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->ReadBackButton()->isEnabled());
    EXPECT_TRUE(Panel()->XBox()->isEnabled());
    EXPECT_EQ(Panel()->XBox()->value(), 128);
    EXPECT_EQ(Panel()->WidthField()->text(), "64");
    Panel()->XBox()->setValue(300);
    EXPECT_EQ(Panel()->EditCount(), 1);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetX(), 300);
}

// While a block of 3 x 2 cabinets of 64 x 32 is dragged in, the panel shows
// its count and size, 192 x 64, and the X and Y fields take no edit.
TEST_F(SidePanel, ABlockBeingDraggedInShowsItsCountAndSize) {
    OpenPanel();
    SMD5 type;
    std::memset(type.Md5, 'q', 32);
    ASSERT_TRUE(GetRuntimeData()->SetAddTileDrageValid(true, type, QSize(64, 32)));
    GetRuntimeData()->SetAddTileDrageDown(true, QPoint(100, 50));
    GetRuntimeData()->SetAddTileDrageDownMove(QPoint(100 + 2 * 64 + 10, 50 + 32 + 10), 1.0f);
    SMD5 t;
    QSize size, count;
    QPoint press, current;
    BYTE connection = 0;
    ASSERT_TRUE(GetRuntimeData()->GetAddTileDrageInfo(t, size, press, current, count, connection));
    ASSERT_EQ(count, QSize(3, 2));
    Panel()->RefreshWindow(false);
    EXPECT_EQ(Panel()->CountField()->text(), "6");
    EXPECT_EQ(Panel()->WidthField()->text(), "192");
    EXPECT_EQ(Panel()->HeightField()->text(), "64");
    EXPECT_EQ(Panel()->XBox()->value(), 100);
    EXPECT_EQ(Panel()->YBox()->value(), 50);
    EXPECT_FALSE(Panel()->XBox()->isEnabled());
    GetRuntimeData()->SetAddTileDrageValid(false, MD5_NULL, QSize());
}

// Each failing check shows its text and nothing is saved.
TEST_F(SidePanel, SaveRefusalsEachWithItsText) {
    CSender* s = OpenPanel();
    struct SCase {
        const char* name;
        std::function<void()> setup;
        QString text;
    };
    const SCase cases[] = {
        {"no sender", [&] { panelSender.detected = 0; },
         Tr("CConnectionSidePanelDlg", "没有探测到主控。")},
        // A bypassing Yallorin's one layer stands for its canvas.
        {"canvas too wide",
         [&] {
             panelSender.At(0).type = 0x20017;
             panelSender.At(0).bypass = true;
             feed.layer = QSize(32769, 1);
         },
         Tr("CConnectionSidePanelDlg", "主控%1画布大小超出合理范围，不能保存。").arg(1)},
        // 3D halves the load: the refusal says so.
        {"canvas too wide with 3D on",
         [&] {
             panelSender.At(0).type = 0x20017;
             panelSender.At(0).bypass = true;
             panelSender.At(0).enable3D = true;
             feed.layer = QSize(32769, 1);
         },
         Tr("CConnectionSidePanelDlg",
            "主控%1画布大小超出合理范围：3D开启时带载宽度和面积减半，不能保存。")
             .arg(1)},
        {"frame rate",
         [&] {
             s->SetSignalFreq(60);
             feed.rate = 119.881f;
         },
         Tr("CConnectionSidePanelDlg",
            "主控%1工程设置支持的最大帧率(%2)小于实际输入的最大帧率(%3)，不能保存。")
             .arg(1)
             .arg(60)
             .arg("119.88")},
        {"unnumbered port", [&] { AddTile(s, 2, 0, 0, 64, 64); },
         Tr("CConnectionSidePanelDlg", "请先设置输出口%1的连接关系。").arg(3)},
        {"load above 100", [&] { Data().GetPortStateTable()[LAYOUT_LOAD_TABLE_OFFSET + 1] = 150; },
         Tr("CConnectionSidePanelDlg", "当前主控的输出口%1在当前宽度下高度超限。").arg(2)},
    };
    for (const SCase& c : cases) {
        shown.clear();
        prcv.calls.clear();
        panelSender.detected = 1;
        s->SetCanvasSize(QSize(32768, 16384));  // exactly the default area passes
        feed.rate = 0;
        feed.layer = QSize();
        panelSender.At(0).type = 0;
        panelSender.At(0).bypass = false;
        panelSender.At(0).enable3D = false;
        Tiles(s, 2).DeleteAllTiles();
        std::memset(Data().GetPortStateTable() + LAYOUT_LOAD_TABLE_OFFSET, 0, LAYOUT_PORT_SLOTS);
        c.setup();
        Panel()->SaveConnection(1);
        EXPECT_EQ(shown, QStringList{c.text}) << c.name;
        EXPECT_FALSE(Saved()) << c.name;
    }
    // The page's port table outlives the test in a whole run.
    std::memset(Data().GetPortStateTable() + LAYOUT_LOAD_TABLE_OFFSET, 0, LAYOUT_PORT_SLOTS);
}

TEST_F(SidePanel, ASaveShowsSuccessAfterItsSpansOnlyWhenTheLogicSucceeded) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    Panel()->SaveConnection(1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(prcv.spans, (QStringList{"5-30@5", "30-98"}));
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
}

// Every end of a save is said once: what the card logic tells itself (a
// refusal, its question answered no) stands alone, and a failure it leaves
// untold is said by the panel, also after a question answered yes.
TEST_F(SidePanel, EveryEndOfASaveIsSaidOnce) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    const QString saved = Tr("CConnectionSidePanelDlg", "保存成功。");
    const QString failed = Tr("CConnectionSidePanelDlg", "保存失败。");
    const QString refusal = "logic: no receiving card connected.";
    const QString question = "logic: port 1 has no receiving card; go on?";
    const struct {
        const char* name;
        uint32_t result;
        QString logicSays;
        QStringList shown;
    } cases[] = {
        {"saved", 0, {}, {saved}},
        {"mixed cascade",
         0xE083122A,
         {},
         {Tr("CConnectionSidePanelDlg", "不支持不同类型的主控级联。")}},
        {"refused and told by the logic", 0x80000008, refusal, {refusal}},
        {"declined in the logic's question", 0xE0831221, question, {question}},
        {"declined over height", 0xE083121E, question, {question}},
        {"declined past the canvas", 0xE0831236, question, {question}},
        // The backup-port save asks, then fails in its hand-over untold.
        {"failed untold after the logic's question", 0x80000008, question, {question, failed}},
        {"refused untold", 0x80000008, {}, {failed}},
        {"engine interfaces missing", 0xE0830001, {}, {failed}},
        {"hand-over refused", 0xE083123B, {}, {failed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        prcv.saveResult = c.result;
        prcv.saveSays = c.logicSays.isEmpty() ? QStringList() : QStringList{c.logicSays};
        answers = {CMB_No};
        Panel()->SaveConnection(1);
        EXPECT_EQ(shown, c.shown);
    }
    answers.clear();
}

// A detection inside the save that failed, its counts named, and then a
// save that failed untold: both said. Cards named, saved again on yes, and
// that save failing untold: said too.
TEST_F(SidePanel, AFailedSaveAfterAFailedDetectionOrASaveAgainIsSaid) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    AddTile(s, 0, 64, 0, 64, 64, false, 1);
    const QString failed = Tr("CConnectionSidePanelDlg", "保存失败。");
    prcv.detectResult = 0xE083121F;
    prcv.mismatches = {{0, 0, 0, 2}};
    prcv.saveResult = 0x80000008;
    Panel()->SaveConnection(1);
    prcv.mismatches.clear();
    prcv.detectResult = 0;
    EXPECT_EQ(
        shown,
        (QStringList{
            QStringList{Tr("CConnectionSidePanelDlg", "以下输出口探测到的接收卡数量与工程不符："),
                        Tr("CConnectionSidePanelDlg", "主控%1，输出口%2：探测到%3张，工程中%4张")
                            .arg(1)
                            .arg(1)
                            .arg(0)
                            .arg(2)}
                .join('\n'),
            failed}));

    const QString again =
        QStringList{
            Tr("CConnectionSidePanelDlg", "以下接收卡没有保存连接关系："),
            Tr("CConnectionSidePanelDlg", "主控%1，输出口%2，接收卡%3").arg(1).arg(1).arg(2),
            Tr("CConnectionSidePanelDlg", "是否重新保存？")}
            .join('\n');
    const struct {
        const char* name;
        uint32_t second;
        QStringList logicSays;
        QStringList shown;
    } cases[] = {
        {"the second save fails untold", 0x80000008, {}, {again, failed}},
        {"the second save's failure told by the logic",
         0x80000008,
         {QString(), "logic: save failed."},
         {again, "logic: save failed."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        prcv.saveResults = {{0xE0830037u, {{0, 0, 1}}}, {c.second, {}}};
        prcv.saveSays = c.logicSays;
        answers = {CMB_Yes};
        prcv.calls.clear();
        Panel()->SaveConnection(1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(prcv.calls.filter("SavePortConnection").size(), 2);
    }
}

// Cards that did not hold the saved connection are named and, on yes,
// saved again; once the page said nothing of them.
TEST_F(SidePanel, CardsThatDidNotHoldTheConnectionAreNamedAndSavedAgainOnYes) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    const QString question =
        QStringList{
            Tr("CConnectionSidePanelDlg", "以下接收卡没有保存连接关系："),
            Tr("CConnectionSidePanelDlg", "主控%1，输出口%2，接收卡%3").arg(1).arg(1).arg(2),
            Tr("CConnectionSidePanelDlg", "主控%1，输出口%2，接收卡%3").arg(1).arg(3).arg(1),
            Tr("CConnectionSidePanelDlg", "是否重新保存？")}
            .join('\n');
    const QString saved = Tr("CConnectionSidePanelDlg", "保存成功。");
    struct SCase {
        const char* name;
        StandardButton answer;
        int saves;
        QStringList shown;
    };
    const SCase cases[] = {
        {"yes saves again", CMB_Yes, 2, {question, saved}},
        {"no leaves it", CMB_No, 1, {question}},
    };
    for (const SCase& c : cases) {
        shown.clear();
        prcv.calls.clear();
        prcv.saveResults = {{0xE0830037u, {{0, 0, 1}, {0, 2, 0}}}};
        answers = {c.answer};
        Panel()->SaveConnection(1);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(prcv.calls.filter("SavePortConnection"),
                  QStringList(QVector<QString>(c.saves, "SavePortConnection(0,-1)").toList()))
            << c.name;
    }
    // More cards than a message lists are counted.
    shown.clear();
    QList<QVector<int>> many;
    for (int k = 0; k < 11; ++k) many << QVector<int>{0, 0, k};
    prcv.saveResults = {{0xE0830037u, many}};
    answers = {CMB_No};
    Panel()->SaveConnection(1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].count('\n'), 1 + 8 + 1);
    EXPECT_TRUE(shown[0].contains(Tr("CConnectionSidePanelDlg", "另有%1张接收卡。").arg(3)));
}

// Ports whose detection found another number of cards than the project
// places there are named before the save's own result.
TEST_F(SidePanel, PortsWhoseDetectedCardsDifferFromTheProjectAreNamed) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    prcv.mismatches = {{0, 0, 3, 2}, {0, 1, 1, 2}};
    Panel()->SaveConnection(1);
    prcv.mismatches.clear();
    EXPECT_EQ(
        shown,
        (QStringList{
            QStringList{Tr("CConnectionSidePanelDlg", "以下输出口探测到的接收卡数量与工程不符："),
                        Tr("CConnectionSidePanelDlg", "主控%1，输出口%2：探测到%3张，工程中%4张")
                            .arg(1)
                            .arg(1)
                            .arg(3)
                            .arg(2),
                        Tr("CConnectionSidePanelDlg", "主控%1，输出口%2：探测到%3张，工程中%4张")
                            .arg(1)
                            .arg(2)
                            .arg(1)
                            .arg(2)}
                .join('\n'),
            Tr("CConnectionSidePanelDlg", "保存成功。")}));
}

// Rotated cabinets of 256 x 256 cost three units each out of 128: 42 pass,
// 43 fail, and the project is stored in the senders all the same.
TEST_F(SidePanel, TheRotationBudgetAndTheProjectSavedAfterAFailedSend) {
    CSender* s = OpenPanel();
    GetConfigData()->SetEnableRotate(true);
    panelSender.saveProject = true;
    SRotateParam param;
    param.m_Width = 256;
    param.m_Height = 256;
    param.m_Angle = 30;
    for (int i = 0; i < 42; ++i)
        AddTile(s, 0, (i % 8) * 256, (i / 8) * 256, 256, 256, false, i)->SetTileRotateParam(&param);
    Panel()->SaveConnection(1);
    EXPECT_EQ(panelSender.rotateCounts, QList<int>{42});
    EXPECT_EQ(panelHost.projectSaves, 1);
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_FALSE(Saved()) << "rotation saves no connection";

    shown.clear();
    AddTile(s, 0, 0, 2048, 256, 256, false, 42)->SetTileRotateParam(&param);
    Panel()->SaveConnection(1);
    EXPECT_EQ(shown, (QStringList{Tr("CConnectionSidePanelDlg", "发送失败。"),
                                  Tr("CConnectionSidePanelDlg", "保存成功。")}));
    EXPECT_EQ(panelSender.rotateCounts, QList<int>{42}) << "nothing more sent";
    EXPECT_EQ(panelHost.projectSaves, 2) << "the project is stored after a failed send";
    GetConfigData()->SetEnableRotate(false);
}

// Each record carries the cabinet's rotation with the angle in radians and
// its place in the port; a port backing up another sends its source's
// cabinets last to first, and only the last port with cards is flagged.
TEST_F(SidePanel, TheRotationRecordsOfAPortAndOfItsBackup) {
    CSender* s = OpenPanel();
    GetConfigData()->SetEnableRotate(true);
    prcv.endPort = 1;
    SRotateParam a;
    a.m_LeftTop = CPointD(12.5, 40.25);
    a.m_Angle = 90;
    a.m_Width = 100.9;
    a.m_Height = 50.2;
    SRotateParam b;
    b.m_LeftTop = CPointD(200, 0);
    b.m_Angle = 45;
    b.m_Width = 256;
    b.m_Height = 128;
    AddTile(s, 0, 0, 0, 128, 64, false, 0)->SetTileRotateParam(&a);
    AddTile(s, 0, 200, 0, 256, 128, false, 1)->SetTileRotateParam(&b);
    ASSERT_TRUE(s->GetPort(1)->SetBeBackupDest(s->GetId(), 0));
    Panel()->SaveConnection(1);
    ASSERT_EQ(panelSender.rotateSends.size(), 2);
    struct SRow {
        float x, y, angle;
        uint16_t w, h;
    };
    // 90 / 180 x 3.1415926535 and 45 / 180 x 3.1415926535.
    const SRow ra{12.5f, 40.25f, 1.57079632675f, 100, 50};
    const SRow rb{200.0f, 0.0f, 0.785398163375f, 256, 128};
    const struct {
        int port;
        bool last;
        SRow rows[2];
    } expected[] = {{0, false, {ra, rb}}, {1, true, {rb, ra}}};
    for (int i = 0; i < 2; ++i) {
        const auto& got = panelSender.rotateSends[i];
        EXPECT_EQ(got.port, expected[i].port);
        EXPECT_EQ(got.last, expected[i].last) << i;
        ASSERT_EQ(got.records.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const SHwParamRotate& r = got.records[size_t(k)];
            const SRow& e = expected[i].rows[k];
            SCOPED_TRACE(testing::Message() << "port " << i << " record " << k);
            EXPECT_EQ(r.valid, 1);
            EXPECT_FLOAT_EQ(r.leftTopX, e.x);
            EXPECT_FLOAT_EQ(r.leftTopY, e.y);
            EXPECT_FLOAT_EQ(r.x, e.x);
            EXPECT_FLOAT_EQ(r.y, e.y);
            EXPECT_FLOAT_EQ(r.angle, e.angle);
            EXPECT_EQ(r.width, e.w);
            EXPECT_EQ(r.height, e.h);
            EXPECT_EQ(r.order, k);
        }
    }

    // 64 cabinets of 256 x 128 cost two units each: exactly the 128 a port
    // holds; one more small cabinet is one unit past it.
    s->GetPort(1)->m_bBackupDest = false;
    Tiles(s, 0).DeleteAllTiles();
    for (int i = 0; i < 64; ++i)
        AddTile(s, 0, (i % 8) * 256, (i / 8) * 128, 256, 128, false, i)->SetTileRotateParam(&b);
    shown.clear();
    panelSender.rotateCounts.clear();
    Panel()->SaveConnection(1);
    EXPECT_EQ(panelSender.rotateCounts, QList<int>{64});
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "发送成功。")})
        << "no project to store: the tables' end is said";
    // A table the sender refuses (no sender takes one) is said with the way
    // that saves, and nothing follows.
    shown.clear();
    panelSender.rotateCounts.clear();
    panelSender.rotateResult = 0xE0830003;
    prcv.endPort = 0;
    AddTile(s, 1, 0, 0, 64, 64, false, 0)->SetTileRotateParam(&a);
    Panel()->SaveConnection(1);
    EXPECT_EQ(panelSender.rotateCounts, QList<int>{64}) << "port 1 not sent after port 0 failed";
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg",
                                    "旋转表无法发送到主控，连接未保存，关闭旋转后即可保存连接。")});
    panelSender.rotateResult = 0;
    Tiles(s, 1).DeleteAllTiles();
    AddTile(s, 0, 0, 1024, 64, 64, false, 64)->SetTileRotateParam(&a);
    shown.clear();
    panelSender.rotateCounts.clear();
    Panel()->SaveConnection(1);
    EXPECT_TRUE(panelSender.rotateCounts.isEmpty());
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "发送失败。")});
    GetConfigData()->SetEnableRotate(false);
}

// Saving all senders names the first port without numbers in sender
// order, then port order, both counted from one.
TEST_F(SidePanel, SavingAllSendersNamesTheFirstUnnumberedPort) {
    CSender* s = OpenPanel();
    CSender* second = AddSender(4);
    panelSender.At(1).ports = 4;
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    AddTile(second, 3, 0, 0, 64, 64);
    AddTile(second, 2, 0, 0, 64, 64);
    Panel()->SaveConnection(2);
    EXPECT_EQ(
        shown,
        QStringList{
            Tr("CConnectionSidePanelDlg", "请先设置主控%1，输出口%2的连接关系。").arg(2).arg(3)});
    EXPECT_FALSE(Saved());
    shown.clear();
    Panel()->SaveConnection(1);
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")})
        << "the current sender alone is complete";
}

// A backup sender holds no cabinets of its own; offline, saving all senders
// names it as the one-sender save does (it said only that no chosen sender
// was found).
TEST_F(SidePanel, SavingAllSendersNamesAnOfflineBackupSender) {
    CSender* s = OpenPanel();
    CSender* backup = AddSender(4);
    panelSender.At(1).ports = 4;
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    backup->GetPort(0)->m_bBackupDest = true;
    backup->GetPort(0)->m_backupSrcSenderId = s->GetId();
    panelSender.At(1).online = false;
    Panel()->SaveConnection(2);
    EXPECT_EQ(shown, QStringList{
                         Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(2)});
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(prcv.calls.contains("SavePortConnection(-1,-1)"));
}

// Regression: a save refused before its own detection said only why; the
// ports the last detection found differing went unnamed, though their cards
// still differ. The refusal is said, then the notice.
TEST_F(SidePanel, ARefusedSaveNamesThePortsTheLastDetectionFoundDiffering) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    const QString differ =
        QStringList{Tr("CConnectionSidePanelDlg", "以下输出口探测到的接收卡数量与工程不符："),
                    Tr("CConnectionSidePanelDlg", "主控%1，输出口%2：探测到%3张，工程中%4张")
                        .arg(1)
                        .arg(1)
                        .arg(3)
                        .arg(2)}
            .join('\n');
    const struct {
        const char* name;
        std::function<void()> refuse;
        QString says;
    } cases[] = {
        {"offline", [&] { panelSender.At(0).online = false; },
         Tr("CConnectionSidePanelDlg", "主控%1不在线，连接关系没有保存。").arg(1)},
        {"over its height", [&] { Data().GetPortStateTable()[LAYOUT_LOAD_TABLE_OFFSET] = 150; },
         Tr("CConnectionSidePanelDlg", "当前主控的输出口%1在当前宽度下高度超限。").arg(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        prcv.calls.clear();
        prcv.mismatches = {{0, 0, 3, 2}};
        c.refuse();
        Panel()->SaveConnection(1);
        panelSender.At(0).online = true;
        Data().GetPortStateTable()[LAYOUT_LOAD_TABLE_OFFSET] = 0;
        EXPECT_EQ(shown, (QStringList{c.says, differ}));
        EXPECT_FALSE(prcv.calls.contains("SavePortConnection(0,-1)"));
    }
    prcv.mismatches.clear();
}

// Saving all senders weighs every online sender's ports afresh and names
// the first one over its load; a save that passes goes to all senders at
// once.
TEST_F(SidePanel, SavingAllSendersNamesTheFirstOverloadedPortAndSavesThemAll) {
    CSender* s = OpenPanel();
    CSender* second = AddSender(4);
    panelSender.At(1).ports = 4;
    for (int i : {0, 1}) panelSender.At(i).speed = 1.f;
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    // 1920 x 1080 behind a 1 Gbit/s port is far above its load.
    AddTile(second, 1, 0, 0, 1920, 1080, false, 0);
    Panel()->SaveConnection(2);
    EXPECT_EQ(
        shown,
        QStringList{
            Tr("CConnectionSidePanelDlg", "主控%1，输出口%2在当前宽度下高度超限。").arg(2).arg(2)});
    EXPECT_FALSE(Saved());

    shown.clear();
    prcv.calls.clear();
    Tiles(second, 1).DeleteAllTiles();
    AddTile(second, 1, 0, 0, 64, 64, false, 0);
    Panel()->SaveConnection(2);
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    EXPECT_TRUE(prcv.calls.contains("DetectPortReceiver(-1,-1)"))
        << prcv.calls.join(' ').toStdString();
    EXPECT_TRUE(prcv.calls.contains("SavePortConnection(-1,-1)"));
}

// What the card logic answers to a read back becomes one text, chosen by
// how much was read; success fits the view again.
TEST_F(SidePanel, ReadBackOutcomesAndTheirTexts) {
    CSender* s = OpenPanel();
    Project().SetDemoModeEnable(true);
    layout::SetWaitFn([](int) {});
    const struct {
        int sender;
        uint32_t result;
        QString text;
    } cases[] = {
        {-1, 0xE083121F, Tr("CConnectionSidePanelDlg", "没有探测到接收卡。")},
        {0, 0xE083121F, Tr("CConnectionSidePanelDlg", "主控%1中没有探测到接收卡。").arg(1)},
        {-1, 0xE0831222, Tr("CConnectionSidePanelDlg", "没有探测到主控。")},
        {0, 0xE0831222, Tr("CConnectionSidePanelDlg", "没有探测到当前主控。")},
        {0, 0x80000001, Tr("CConnectionSidePanelDlg", "回读失败。")},
        {0, 0, Tr("CConnectionSidePanelDlg", "回读成功。")},
        {-1, 0, Tr("CConnectionSidePanelDlg", "回读成功。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sender << " " << std::hex << c.result);
        shown.clear();
        panelHost.refreshes.clear();
        prcv.readResult = c.result;
        Panel()->ReadBackRcvConnection(c.sender, -1);
        EXPECT_EQ(shown, QStringList{c.text});
        EXPECT_EQ(panelHost.Masks().contains(0x9000), c.result == 0) << "the view is fitted";
        ASSERT_FALSE(panelHost.refreshes.isEmpty());
        EXPECT_EQ(panelHost.refreshes.last().mask, 0xFFFFFFFFu);
    }

    // A read back leaves the demarcation first, its cabinets unselected.
    CTile* t = AddTile(s, 0, 0, 0, 64, 64, true, 0);
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    prcv.calls.clear();
    panelHost.refreshes.clear();
    Panel()->ReadBackRcvConnection(0, -1);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_FALSE(t->IsSelected(enLayoutDesignDlg));
    ASSERT_FALSE(prcv.calls.isEmpty());
    EXPECT_EQ(prcv.calls.first(), "EepromDemarcateRelease(0,0,0)");
    ASSERT_FALSE(panelHost.refreshes.isEmpty());
    EXPECT_EQ(panelHost.refreshes.first().mask, 0x5800u);
    EXPECT_TRUE(panelHost.refreshes.first().relayed);
    layout::SetWaitFn(nullptr);
}

// A detection that left a processor's net-port areas unread, none known
// before, would put the cards read back at the wrong place: told, nothing
// read back; what else went unread does not hold the read back.
TEST_F(SidePanel, ReadBackOverPortAreasUnreadIsTold) {
    OpenPanel();
    layout::SetWaitFn([](int) {});
    panelSender.At(0).unreadParts = ISenderLogic::kUnreadPortAreas | ISenderLogic::kUnreadGroups;
    for (const int s : {0, -1}) {
        SCOPED_TRACE(s);
        shown.clear();
        prcv.calls.clear();
        Panel()->ReadBackRcvConnection(s, -1);
        EXPECT_EQ(
            shown,
            QStringList{
                Tr("CConnectionSidePanelDlg", "未能读取主控%1的全部信息，请重新探测。").arg(1)});
        EXPECT_TRUE(prcv.calls.filter("Readback").isEmpty()) << prcv.calls.join(' ').toStdString();
        EXPECT_TRUE(prcv.calls.filter("DetectPortReceiver").isEmpty());
        EXPECT_TRUE(Panel()->ReadBackButton()->isEnabled());
    }
    panelSender.At(0).unreadParts = ISenderLogic::kUnreadGroups | ISenderLogic::kUnreadPresets;
    shown.clear();
    prcv.calls.clear();
    Panel()->ReadBackRcvConnection(0, -1);
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")});
    EXPECT_TRUE(prcv.calls.contains("ReadbackConnection(0,-1)"))
        << prcv.calls.join(' ').toStdString();
    layout::SetWaitFn(nullptr);
}

// The card logic asks the panel whether locked ports are overwritten: the
// question is the panel's, and only yes counts.
TEST_F(SidePanel, ReadBackAsksThePanelAboutLockedPorts) {
    OpenPanel();
    Project().SetDemoModeEnable(true);
    layout::SetWaitFn([](int) {});
    const QString question =
        Tr("CConnectionSidePanelDlg", "存在输出口锁定，是否要覆盖锁定输出口？");
    for (const StandardButton answer : {CMB_Yes, CMB_No}) {
        SCOPED_TRACE(int(answer));
        shown.clear();
        answers = {answer};
        int got = -1;
        prcv.onReadback = [&] { got = prcv.asker ? prcv.asker->AskForLockPort() : -1; };
        Panel()->ReadBackRcvConnection(0, -1);
        EXPECT_EQ(prcv.asker, static_cast<IAskRet*>(Panel()));
        EXPECT_EQ(got, int(answer));
        EXPECT_EQ(shown, (QStringList{question, Tr("CConnectionSidePanelDlg", "回读成功。")}));
    }
    prcv.onReadback = nullptr;
    layout::SetWaitFn(nullptr);
}

TEST_F(SidePanel, ReadingBackInDemoModeAndWithTheSenderOffline) {
    CSender* s = OpenPanel();
    Project().SetDemoModeEnable(true);
    // What the cards hold arrives in the project.
    prcv.onReadback = [&] { AddTile(s, 0, 0, 0, 64, 64, false, 0); };
    QList<int> waits;
    layout::SetWaitFn([&](int ms) { waits << ms; });
    CCustomProgressbar* bar = nullptr;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* b) { bar = b; });
    Panel()->ActionSlots(0, 0);
    CCustomProgressbar::SetCreateHook(nullptr);
    EXPECT_NE(bar, nullptr);
    EXPECT_EQ(waits, QList<int>() << QVector<int>(60, 10).toList());
    EXPECT_TRUE(prcv.calls.contains("ReadbackConnection(0,-1)"));
    EXPECT_TRUE(prcv.calls.filter("DetectPortReceiver").isEmpty()) << "nothing is sent";
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")});
    shown.clear();
    EXPECT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Readback_Connection);
    EXPECT_TRUE(Panel()->ReadBackButton()->isEnabled());

    Project().SetDemoModeEnable(false);
    panelSender.At(0).online = false;
    prcv.calls.clear();
    int bars = 0;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar*) { ++bars; });
    Panel()->ActionSlots(0, 0);
    CCustomProgressbar::SetCreateHook(nullptr);
    EXPECT_EQ(shown, QStringList{Tr("CConnectionSidePanelDlg", "没有探测到当前主控。")});
    EXPECT_EQ(bars, 1)
        << "only the sender's detection has a bar: no read back for an offline sender";
    EXPECT_TRUE(prcv.calls.filter("Readback").isEmpty());
    EXPECT_TRUE(Panel()->ReadBackButton()->isEnabled());
}

// The demo steps and the real-time pause wait on a worker: the GUI thread's
// event loop keeps running (a zero timer fires) and the bar still gets every
// step.
TEST_F(SidePanel, DemoReadBackWaitsOffTheGuiThread) {
    OpenPanel();
    Project().SetDemoModeEnable(true);
    GetConfigData()->SetSendAfterMofify(true);
    QList<int> waits;
    std::atomic<int> onGui{0};
    layout::SetWaitFn([&](int ms) {
        waits << ms;
        if (QThread::currentThread() == qApp->thread()) ++onGui;
    });
    CCustomProgressbar* bar = nullptr;
    QList<int> values;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* b) {
        bar = b;
        QObject::connect(b, &QObject::destroyed, [&] { bar = nullptr; });
    });
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        if (bar) values << bar->GetValue();
    });
    tick.start(0);
    Panel()->ActionSlots(0, 0);
    tick.stop();
    CCustomProgressbar::SetCreateHook(nullptr);
    GetConfigData()->SetSendAfterMofify(false);
    EXPECT_EQ(onGui.load(), 0) << "no wait on the GUI thread";
    EXPECT_EQ(waits, QList<int>() << QVector<int>(60, 10).toList() << 500);
    EXPECT_GT(ticks, 0) << "the event loop ran during the waits";
    ASSERT_FALSE(values.isEmpty());
    EXPECT_TRUE(values.contains(59)) << "every step reached the bar";
    EXPECT_TRUE(prcv.calls.contains("RealConnectionOpen(0)"))
        << prcv.calls.join("\n").toStdString();
}

// With a real device the cards' waits run on a worker behind the progress
// dialog while the GUI thread's event loop turns (once they held it still):
// the bar gets their steps through the GUI thread, and a message the logic
// shows from the worker opens there.
TEST_F(SidePanel, ARealDevicesWaitsRunOffTheGuiThread) {
    CSender* s = OpenPanel();
    AddTile(s, 0, 0, 0, 64, 64, false, 0);
    std::atomic<int> ticks{0};
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);
    // The bar's value as the GUI thread last saw it.
    std::atomic<int> shownValue{-1};
    CCustomProgressbar* bar = nullptr;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* b) {
        bar = b;
        QObject::connect(b, &QObject::destroyed, [&] { bar = nullptr; });
    });
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (bar) shownValue = bar->GetValue();
    });
    QList<int> seen;
    QList<int> reached;
    prcv.device = [&](ICustomProgressbar* progress) {
        const int want = progress->GetProgressWatcher()->rangeBegin + 10;
        progress->SetValue(want);
        CCustomMessageBox::information(nullptr, "asked by the logic", CMB_Ok, CMB_Ok);
        // Bounded, never a timing: the loop turns while this waits.
        for (int i = 0; i < 5000 && shownValue < want; ++i) QThread::msleep(1);
        reached << shownValue;
        const int before = ticks;
        for (int i = 0; i < 5000 && ticks == before; ++i) QThread::msleep(1);
        seen << (ticks > before);
    };
    Panel()->ActionSlots(0, 0);  // reading back
    Panel()->SaveConnection(1);
    tick.stop();
    CCustomProgressbar::SetCreateHook(nullptr);
    prcv.device = nullptr;
    EXPECT_EQ(prcv.onGui, (QList<bool>{false, false, false})) << "read back, save: detect, save";
    // The senders' detections too, the read back's and the save's: each
    // reads on the worker and is taken into the project on the GUI thread.
    EXPECT_EQ(panelSender.readOnGui, (QList<bool>{false, false}));
    EXPECT_EQ(panelSender.detectOnGui, (QList<bool>{true, true}));
    EXPECT_EQ(seen, (QList<int>{true, true, true})) << "the event loop turned during each wait";
    EXPECT_EQ(shown.filter("asked by the logic").size(), 3);
    // Read back from 0, the save's detection from 5 and its save from 30.
    EXPECT_EQ(reached, (QList<int>{10, 15, 40})) << "each step reached the bar";
    EXPECT_TRUE(prcv.calls.contains("ReadbackConnection(0,-1)"));
    EXPECT_TRUE(Saved());
}

// A backup destination shows the backup section instead of the normal items:
// its source, a save of the right scope and cancelling, here of a port
// backup (port 2 mirrors port 1 of the same sender).
TEST_F(SidePanel, ThePortBackupSectionSavesTheSenderAndCancelsThePort) {
    CSender* s = OpenPanel();
    ASSERT_TRUE(s->GetPort(1)->SetBeBackupDest(s->GetId(), 0));
    AddTile(s, 2, 0, 0, 64, 64);
    SelectPort(0, 1);
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->CancelBackupButton()->isVisibleTo(Panel()));
    EXPECT_FALSE(Panel()->ReadBackButton()->isVisibleTo(Panel()));
    EXPECT_FALSE(Panel()->SaveButton()->isVisibleTo(Panel()));
    EXPECT_EQ(Panel()->SourceTitle()->text(), Tr("CConnectionSidePanelDlg", "源输出口"));
    EXPECT_EQ(Panel()->SourceField()->text(), "1");
    EXPECT_EQ(Panel()->SaveBackupButton()->text(), Tr("CConnectionSidePanelDlg", "保存当前主控"));
    // From the sender's own node a port backing up a port of the same
    // sender shows as a normal port.
    SNodeSelect node;
    node.nodeType = EnProcessorNode;
    node.nodeSenderIndex = 0;
    node.nodePortIndex = -1;
    GetRuntimeData()->SetCurSelectNode(node);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->CancelBackupButton()->isVisibleTo(Panel()));
    EXPECT_TRUE(Panel()->ReadBackButton()->isVisibleTo(Panel()));
    SelectPort(0, 1);
    Panel()->RefreshWindow(false);
    ASSERT_TRUE(Panel()->CancelBackupButton()->isVisibleTo(Panel()));

    Panel()->SaveBackupButton()->click();
    EXPECT_EQ(shown,
              QStringList{Tr("CConnectionSidePanelDlg", "请先设置输出口%1的连接关系。").arg(3)})
        << "the current sender's save";
    EXPECT_TRUE(Panel()->SaveBackupButton()->isEnabled());

    panelHost.refreshes.clear();
    Panel()->CancelBackupButton()->click();
    EXPECT_FALSE(s->GetPort(1)->m_bBackupDest);
    EXPECT_TRUE(panelSender.calls.contains("SetSenderPortBackup(0,0,02000000000000000000,0,0)"))
        << panelSender.calls.join("\n").toStdString();
    ASSERT_FALSE(panelHost.refreshes.isEmpty());
    EXPECT_EQ(panelHost.refreshes.last().mask, 0xFFFFFFFFu);
    EXPECT_TRUE(panelHost.refreshes.last().relayed);
    Panel()->RefreshWindow(false);
    EXPECT_FALSE(Panel()->CancelBackupButton()->isVisibleTo(Panel()));
    EXPECT_TRUE(Panel()->ReadBackButton()->isVisibleTo(Panel()));
}

// Sender 2 mirrors sender 1 port by port: the section names sender 1, saves
// all senders, and cancelling releases every port of sender 2 and only its
// own paired-port record (the main sender's stays).
TEST_F(SidePanel, TheSenderBackupSectionSavesAllAndCancelsEveryPort) {
    CSender* a = OpenPanel();
    CSender* b = AddSender(4);
    panelSender.At(1).ports = 4;
    panelSender.At(1).type = 35;
    panelSender.detected = 2;
    for (int j = 0; j < 4; ++j) ASSERT_TRUE(b->GetPort(j)->SetBeBackupDest(a->GetId(), j));
    a->SetMultiNetPortInfo(true, 0, 1);
    b->SetMultiNetPortInfo(true, 0, 1);
    AddTile(a, 2, 0, 0, 64, 64);
    SelectPort(1, 0);
    Panel()->RefreshWindow(false);
    EXPECT_TRUE(Panel()->CancelBackupButton()->isVisibleTo(Panel()));
    EXPECT_EQ(Panel()->SourceTitle()->text(), Tr("CConnectionSidePanelDlg", "源主控"));
    EXPECT_EQ(Panel()->SourceField()->text(), "1");
    EXPECT_EQ(Panel()->SaveBackupButton()->text(), Tr("CConnectionSidePanelDlg", "保存所有主控"));

    Panel()->SaveBackupButton()->click();
    EXPECT_EQ(
        shown,
        QStringList{
            Tr("CConnectionSidePanelDlg", "请先设置主控%1，输出口%2的连接关系。").arg(1).arg(3)})
        << "all senders' save";

    Panel()->CancelBackupButton()->click();
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(b->GetPort(j)->m_bBackupDest) << j;
    EXPECT_TRUE(panelSender.calls.contains("SetSenderPortBackup(1,0,ffffffffffffffffffff,0,0)"))
        << panelSender.calls.join("\n").toStdString();
    bool on = true;
    int first = 0, second = 0;
    b->GetMultiNetPortInfo(on, first, second);
    EXPECT_FALSE(on);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    a->GetMultiNetPortInfo(on, first, second);
    EXPECT_TRUE(on) << "the main sender's record stays";
}

}  // namespace

namespace {

class SelectionEdits : public SidePanel {
protected:
    // A block of 64 x 64 cabinets on port 0, numbered in rows, all selected.
    void Block(CSender* s, int columns, int rows, int x = 0, int y = 0) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                AddTile(s, 0, x + c * 64, y + r * 64, 64, 64, true, r * columns + c);
    }
    int Selected(CSender* s) {
        CTileSet sel;
        Tiles(s, 0).GetSelTileSet(sel, kPage);
        return sel.GetCount();
    }
};

TEST_F(SelectionEdits, NoRowsBecomeOneRow) {
    CSender* s = OpenPanel();
    Block(s, 2, 2, 640, 320);
    Panel()->RefreshWindow(false);
    ASSERT_EQ(Panel()->RowsBox()->value(), 2);
    Panel()->RowsBox()->setValue(0);
    EXPECT_EQ(Panel()->RowsBox()->value(), 1);
    ASSERT_EQ(Tiles(s, 0).GetCount(), 2);
    EXPECT_EQ(Tiles(s, 0).GetBound(), QRect(640, 320, 128, 64));
    EXPECT_EQ(Panel()->HeightField()->text(), "64");
    EXPECT_EQ(History()->GetUndoStepType(History()->GetCanUndoStep()),
              CSenderRecordItem::Operation_Type_Connection_Auto);
}

// 996 other cabinets: 6 rows of 5 asked with the rows field focused give
// (1024 - 996) / 5 = 5 rows, and the cut is told as a drag's is.
TEST_F(SelectionEdits, ABlockIsCutToWhatThePortMayHold) {
    CSender* s = OpenPanel();
    for (int i = 0; i < 996; ++i) AddTile(s, 0, (i % 100) * 8, 8000 + (i / 100) * 8, 8, 8);
    Block(s, 2, 2);
    Panel()->RefreshWindow(false);
    Panel()->ColumnsBox()->setValue(5);
    ASSERT_EQ(Tiles(s, 0).GetCount(), 996 + 10);
    parent->activateWindow();
    QApplication::setActiveWindow(parent.get());
    Panel()->RowsBox()->setFocus();
    ASSERT_TRUE(Panel()->RowsBox()->hasFocus());
    shown.clear();
    Panel()->RowsBox()->setValue(6);
    EXPECT_EQ(Panel()->RowsBox()->value(), 5);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 996 + 25);
    EXPECT_EQ(Selected(s), 25);
    EXPECT_EQ(
        shown,
        QStringList{Tr("CConnectionSidePanelDlg", "单输出口的箱体不能超过1024个。") + "\n" +
                    Tr("CConnectionSidePanelDlg", "输入的%1个箱体已减为%2个。").arg(30).arg(25)});
}

// A block at x 640 of 64-wide cabinets holds (32768 - 640) / 64 = 502
// columns; the columns field shows the cut count.
TEST_F(SelectionEdits, ABlockIsCutAtTheScenesEdgeAndTheFieldShowsIt) {
    CSender* s = OpenPanel();
    Block(s, 1, 1, 640, 0);
    Panel()->RefreshWindow(false);
    const int steps = History()->GetCanUndoStep();
    Panel()->ColumnsBox()->setValue(600);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 502);
    EXPECT_EQ(Tiles(s, 0).GetBound(), QRect(640, 0, 502 * 64, 64));
    EXPECT_EQ(Panel()->ColumnsBox()->value(), 502);
    EXPECT_EQ(Panel()->WidthField()->text(), QString::number(502 * 64));
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 2) << "one block, one numbering";
}

TEST_F(SelectionEdits, APositionPastTheSceneLandsOnceAtItsEdge) {
    CSender* s = OpenPanel();
    Block(s, 1, 1, 100, 100);
    Panel()->RefreshWindow(false);
    const int steps = History()->GetCanUndoStep();
    Panel()->XBox()->setValue(32760);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetX(), 32768 - 64);
    EXPECT_EQ(Panel()->XBox()->value(), 32768 - 64);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1) << "moved once";
    EXPECT_TRUE(prcv.calls.contains("RealConnectionEnable(1)"));
    // Vertically the bound is 16384.
    Panel()->YBox()->setValue(16380);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetY(), 16384 - 64);
    EXPECT_EQ(Panel()->YBox()->value(), 16384 - 64);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 2) << "moved once";

    GetConfigData()->SetEnableRotate(true);
    Panel()->XBox()->setValue(500);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetX(), 32768 - 64) << "not moved while rotating";
    GetConfigData()->SetEnableRotate(false);
}

// The angle edit rotates the cabinets and, like every other edit, can be
// undone.
// One selected cabinet of a group keeps its block: rows and columns edit
// nothing.
TEST_F(SelectionEdits, OneCabinetOfAGroupIgnoresARowsEdit) {
    CSender* s = OpenPanel();
    Block(s, 2, 1);
    Op()->ToolBarOperation(eTbo_Group, -1, -1, -1);
    ASSERT_FALSE(Tiles(s, 0).GetTile(0)->GetGroupId().isNull());
    Tiles(s, 0).GetTile(1)->SetSelected(false, kPage, -1);
    ASSERT_EQ(Selected(s), 1);
    Panel()->RefreshWindow(false);
    Panel()->RowsBox()->setValue(3);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 2);
    EXPECT_FALSE(Tiles(s, 0).GetTile(0)->GetGroupId().isNull());
}

// A new width of custom-size cabinets is also the custom size the next
// ones take; a type the library does not know allows up to 1024.
TEST_F(SelectionEdits, ACustomCabinetsNewWidthIsTheCustomSize) {
    CSender* s = OpenPanel();
    Block(s, 1, 1);
    Tiles(s, 0).GetTile(0)->SetType(MD5_CUSTOM);
    Panel()->RefreshWindow(false);
    Panel()->TileWidthBox()->setValue(1000);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetWidth(), 1000);
    EXPECT_EQ(GetConfigData()->GetCustomerTileSize(), QSize(1000, 64));
    Panel()->TileWidthBox()->setValue(1025);
    EXPECT_EQ(Panel()->TileWidthBox()->value(), 1024);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetWidth(), 1024);
}

// While a handle drags the count of a 2 x 2 block of 64-pixel cabinets at
// (640, 320) to 3 x 1, the panel shows 3 cabinets, 192 x 64, grown from the
// corner or edge opposite the handle: the held bottom-right corner is
// (767, 447).
TEST_F(SelectionEdits, ACountBeingDraggedShowsTheNewBlockFromItsAnchor) {
    CSender* s = OpenPanel();
    Block(s, 2, 2, 640, 320);
    const struct {
        EOpDirection handle;
        QPoint at;
    } cases[] = {
        {eod_LeftTop, {576, 384}}, {eod_Top, {640, 384}},         {eod_RightTop, {640, 384}},
        {eod_Left, {576, 320}},    {eod_LeftBottom, {576, 320}},  {eod_Right, {640, 320}},
        {eod_Bottom, {640, 320}},  {eod_RightBottom, {640, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.handle));
        GetRuntimeData()->SetDragDirection(c.handle);
        GetRuntimeData()->SetCabinetCountChanging(true, QSize(3, 1));
        Panel()->RefreshWindow(false);
        EXPECT_EQ(Panel()->CountField()->text(), "3");
        EXPECT_EQ(Panel()->WidthField()->text(), "192");
        EXPECT_EQ(Panel()->HeightField()->text(), "64");
        EXPECT_EQ(QPoint(int(Panel()->XBox()->value()), int(Panel()->YBox()->value())), c.at);
    }
    GetRuntimeData()->SetCabinetCountChanging(false, QSize());
    GetRuntimeData()->SetDragDirection(eod_inValid);
    Panel()->RefreshWindow(false);
    EXPECT_EQ(Panel()->CountField()->text(), "4");
    EXPECT_EQ(Panel()->WidthField()->text(), "128");
    EXPECT_EQ(Panel()->XBox()->value(), 640);
    EXPECT_EQ(Tiles(s, 0).GetCount(), 4) << "showing the count changes no cabinet";
}

TEST_F(SelectionEdits, AnAngleEditRotatesWithoutAnUndoStep) {
    CSender* s = OpenPanel();
    Block(s, 2, 1, 256, 256);
    ASSERT_TRUE(History()->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles));
    GetConfigData()->SetEnableRotate(true);
    GetRuntimeData()->SetSpecialOpType(eSot_Rotate);
    CTileSet selected;
    Tiles(s, 0).GetSelTileSet(selected, kPage);
    SRotateParam param;
    GetRuntimeData()->GetRotateParam(&selected, param);
    GetRuntimeData()->SetCurRotateParam(&param, selected, 0);
    Panel()->RefreshWindow(false);
    const int steps = History()->GetCanUndoStep();
    Panel()->AngleBox()->setValue(30);
    EXPECT_TRUE(Tiles(s, 0).GetTile(0)->IsTileRotated());
    EXPECT_EQ(History()->GetCanUndoStep(), steps);
    EXPECT_EQ(History()->GetUndoStepType(steps), CSenderRecordItem::Operation_Type_Add_Tiles);
    GetConfigData()->SetEnableRotate(false);
}

// Two custom 64 x 64 cabinets side by side at x 256 and 320, not grouped, so
// not kept on their grid: a width of 100 makes each 100 wide where it stands
// (256 to 420, 164 together) in one undo step, and becomes the custom size.
TEST_F(SelectionEdits, ACabinetWidthEditResizesTheCustomSelection) {
    CSender* s = OpenPanel();
    Block(s, 2, 1, 256, 256);
    for (int i = 0; i < 2; ++i) Tiles(s, 0).GetTile(i)->SetType(MD5_CUSTOM);
    Panel()->RefreshWindow(false);
    const int steps = History()->GetCanUndoStep();
    Panel()->TileWidthBox()->setValue(100);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetWidth(), 100);
    EXPECT_EQ(Tiles(s, 0).GetTile(1)->GetWidth(), 100);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetHeight(), 64);
    EXPECT_EQ(Panel()->WidthField()->text(), "164");
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
    EXPECT_EQ(History()->GetUndoStepType(steps + 1),
              CSenderRecordItem::Operation_Type_Change_Tile_Size);
    EXPECT_TRUE(prcv.calls.contains("RealConnectionEnable(1)"));
    EXPECT_EQ(GetConfigData()->GetCustomerTileSize(), QSize(100, 64));

    // Mixed sizes are left alone.
    Tiles(s, 0).GetTile(1)->SetWidth(50);
    Panel()->TileHeightBox()->setValue(80);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetHeight(), 64);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1);
}

// A library type whose size is not known yet reads it from its parameter
// file (80 x 72); a larger width is capped there and shown capped, once.
TEST_F(SelectionEdits, ACabinetSizeIsCappedAtItsTypesPixelSize) {
    CSender* s = OpenPanel();
    SMD5 type;
    std::memset(type.Md5, 'p', 32);
    auto* product = new CProduct;
    product->SetMd5(type);
    product->SetParamPath("/nowhere/typeP.rcvp");
    GetRuntimeData()->GetProductDirectorySet()->GetProductDirectory()->AddProduct(product);
    prcv.sizes["/nowhere/typeP.rcvp"] = QSize(80, 72);
    Block(s, 1, 1, 0, 0);
    Tiles(s, 0).GetTile(0)->SetType(type);
    Panel()->RefreshWindow(false);
    const int steps = History()->GetCanUndoStep();
    const QSize custom = GetConfigData()->GetCustomerTileSize();
    Panel()->TileWidthBox()->setValue(200);
    EXPECT_EQ(product->GetPixelWidth(), 80);
    EXPECT_EQ(Panel()->TileWidthBox()->value(), 80);
    EXPECT_EQ(Tiles(s, 0).GetTile(0)->GetWidth(), 80);
    EXPECT_EQ(History()->GetCanUndoStep(), steps + 1) << "applied once";
    EXPECT_EQ(GetConfigData()->GetCustomerTileSize(), custom) << "not a custom type";
}

}  // namespace
