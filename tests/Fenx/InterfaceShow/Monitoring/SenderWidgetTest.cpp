// The sender strip: port rows and their frame pictures, the fibre row and
// its detail areas, the fibre pair corrected to the model, and outputs
// counted zero that must not divide.
#include <QGridLayout>
#include <QLabel>

#include "CustomLabel.h"
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "FiberWidget.h"
#include "PortWidget.h"
#include "SenderWidget.h"
#include "SenderWidgetData.h"
#include "ViewsFixture.h"

using namespace monitoringtest;

namespace {

class SenderWidget : public CViewsFixture {
protected:
    void SetUp() override {
        CViewsFixture::SetUp();
        strip = new CSenderWidget(parent.get(), false);
        strip->setGeometry(0, 0, 1400, 90);
        parent->show();
    }
    CModuleDataMonitoring& Module() { return *CModuleDataMonitoring::m_instance; }
    // Plain-mode data of n ports, as gathered for sender 0.
    CSenderWidgetData Plain(int n) {
        AddSender(4);
        CSenderWidgetData d;
        d.m_senderIndex = 0;
        d.m_senderName = "A";
        d.m_portCount = n;
        d.m_portRows = (n + 19) / 20;
        for (int p = 0; p < qMin(n, CSenderWidgetData::kMaxPorts); ++p)
            d.m_portInfo[p].m_index = d.m_portInfo[p].m_showIndex = p;
        return d;
    }
    // Row and column of a marker in the plain grid.
    QPair<int, int> Cell(QWidget* w) {
        int row, column, rs, cs;
        QGridLayout* g = strip->PlainGrid();
        g->getItemPosition(g->indexOf(w), &row, &column, &rs, &cs);
        return qMakePair(row, column);
    }
    int Shown(CPortWidget* (CSenderWidget::*get)(int) const, int count) {
        int n = 0;
        for (int p = 0; p < count; ++p) n += !(strip->*get)(p)->isHidden();
        return n;
    }
    CSenderWidget* strip = nullptr;
};

TEST_F(SenderWidget, PortRowsFramesAndHeights) {
    struct {
        int ports, rows, perRow, height;
        const char* left;
    } cases[] = {
        {12, 1, 12, 44, ":/Monitor/Horizontal1Item/Left.svg"},
        {30, 2, 15, 60, ":/Monitor/Horizontal2Item/Left.svg"},
        {25, 2, 12, 60, ":/Monitor/Horizontal2Item/Left.svg"},
        {80, 4, 20, 90, ":/Monitor/Horizontal4Item/Left.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ports);
        strip->ShowData(Plain(c.ports));
        EXPECT_EQ(strip->Data().m_portRows, c.rows);
        EXPECT_EQ(strip->height(), c.height);
        EXPECT_EQ(CSenderWidget::PicturePath(strip->RowLeft()), c.left);
        EXPECT_EQ(Shown(&CSenderWidget::PlainPort, CSenderWidgetData::kMaxPorts), c.ports);
        EXPECT_EQ(Cell(strip->PlainPort(c.perRow - 1)), qMakePair(0, c.perRow + 2));
        if (c.rows > 1) {
            EXPECT_EQ(Cell(strip->PlainPort(c.perRow)), qMakePair(1, 3));
        }
    }
    // 25 ports at 12 a row: the 25th alone in a third grid row.
    strip->ShowData(Plain(25));
    EXPECT_EQ(Cell(strip->PlainPort(24)), qMakePair(2, 3));
    // One row: every marker spans both grid rows; unused columns get no stretch.
    strip->ShowData(Plain(12));
    int row, column, rs, cs;
    strip->PlainGrid()->getItemPosition(strip->PlainGrid()->indexOf(strip->PlainPort(3)), &row,
                                        &column, &rs, &cs);
    EXPECT_EQ(rs, 2);
    EXPECT_EQ(strip->PlainGrid()->columnStretch(15), 0);
    EXPECT_GT(strip->PlainGrid()->columnStretch(14), 0);
}

TEST_F(SenderWidget, RefreshFromTheProjectShowsItsPortsAndState) {
    AddSender(16);
    sender.At(0).online = false;
    strip->RefreshWindow(0);
    EXPECT_EQ(strip->Data().m_portCount, 16);
    EXPECT_EQ(strip->height(), 44);
    EXPECT_EQ(Shown(&CSenderWidget::PlainPort, CSenderWidgetData::kMaxPorts), 16);
    EXPECT_EQ(CSenderWidget::PicturePath(strip->StateLabel()), ":/Monitor/SenderSrc/Offline.svg");
    EXPECT_EQ(strip->PlainPort(15)->Index(), 15);
    CMonitorWarningData w;
    w.SetSenderPortWarning(Address(0), 3, 0x1);
    SetWarnings(w);
    sender.At(0).online = true;
    strip->RefreshWindow(0);
    EXPECT_TRUE(strip->PlainPort(3)->IsWarning());
    EXPECT_FALSE(strip->PlainPort(2)->IsWarning());
    EXPECT_EQ(CSenderWidget::PicturePath(strip->StateLabel()), ":/Monitor/SenderSrc/Normal.svg");
}

TEST_F(SenderWidget, FibrePairForTheModel) {
    AddSender(16);
    sender.At(0).type = 0x20004;
    struct {
        const char* what;
        int main, backup;  // -1, -1: nothing chosen yet
        int expectMain, expectBackup;
    } cases[] = {
        {"no choice yet", -1, -1, 0, 8},
        {"a main fibre beyond 7", 9, 3, 0, 8},
        {"a valid choice stays", 2, 3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetFibers();
        Module().SetShowFiberIndex(c.main, c.backup);
        strip->RefreshWindow(0);
        EXPECT_EQ(Module().GetShowMainFiberIndex(), c.expectMain);
        EXPECT_EQ(Module().GetShowBackupFiberIndex(), c.expectBackup);
    }
}

// The fibres the areas detail, per model: the first choice while none is
// stored, otherwise the stored one corrected where the model cannot show it.
TEST_F(SenderWidget, FibreChoicePerModel) {
    struct {
        uint32_t type;
        bool inner, fixed, line;
        int main, backup;  // -1, -1: nothing chosen yet
        int expectMain, expectBackup;
    } cases[] = {
        {35, false, false, false, -1, -1, 0, 2},
        {0x2000B, false, false, false, -1, -1, 0, 2},
        {0x20002, false, false, false, -1, -1, 0, 4},
        {0x20004, false, false, false, -1, -1, 0, 8},
        {0x20013, false, false, false, -1, -1, 0, 1},
        {0x2001F, false, false, false, -1, -1, 0, 1},
        {21, false, false, false, -1, -1, 0, -1},
        {7, false, false, false, -1, -1, -1, -1},
        // Offset-20 models show main fibres 0 and 1, backups 2 and 3.
        {44, false, false, false, 2, 5, 0, 2},
        {44, false, false, false, 1, 5, 1, 5},
        {44, false, true, true, 1, 3, 1, 3},
        {44, false, true, true, 1, 5, 0, 2},
        // 0x20002 with inner backup: 0 to 7, the backup above the main.
        {0x20002, true, false, false, 8, 3, 0, 1},
        {0x20002, true, false, false, 7, 3, 3, 7},
        {0x20002, true, false, false, 3, 5, 3, 5},
        // 0x20002 with fixed backup: backups 8 to 15 in the self-backup display.
        {0x20002, false, true, false, 8, 9, 0, 8},
        {0x20002, false, true, false, 3, 5, 3, 5},
        {0x20002, false, true, true, 3, 5, 0, 8},
        {0x20002, false, true, true, 3, 15, 3, 15},
        {0x20002, false, true, true, 3, 16, 0, 8},
        {0x20002, false, false, false, 9, 3, 9, 3},
        {0x20004, false, false, false, 8, 3, 0, 8},
        {0x20004, false, false, false, 7, 3, 7, 3},
        {0x20004, false, true, true, 2, 7, 0, 8},
        {0x20004, false, true, true, 2, 8, 2, 8},
        {0x20004, false, true, false, 2, 3, 2, 3},
        {0x20013, false, false, false, 5, 7, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.type << std::dec << " inner " << c.inner << " fixed "
                     << c.fixed << " line " << c.line << " (" << c.main << ", " << c.backup << ")");
        ResetFibers();
        if (c.main >= 0) Module().SetShowFiberIndex(c.main, c.backup);
        CSenderWidgetData d;
        d.m_typeValue = c.type;
        d.m_bInnerBackup = c.inner;
        d.m_bSupportFixedBackup = c.fixed;
        d.m_bLineSelfBackup = c.line;
        d.ChooseFibers();
        EXPECT_EQ(Module().GetShowMainFiberIndex(), c.expectMain);
        EXPECT_EQ(Module().GetShowBackupFiberIndex(), c.expectBackup);
    }
}

// Gathered from the project: up to 20 ports a row, the 21st opens the next.
TEST_F(SenderWidget, PortRowsFromThePortCount) {
    // The counts a sender accepts; 24 is the first past a row of 20.
    const int counts[][2] = {{2, 1}, {20, 1}, {24, 2}, {40, 2}, {80, 4}, {160, 8}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c[0]);
        const int i = Project().GetSenderCount();
        AddSender(c[0]);
        strip->RefreshWindow(i);
        EXPECT_EQ(strip->Data().m_portCount, c[0]);
        EXPECT_EQ(strip->Data().m_portRows, c[1]);
    }
}

// A fixed-backup fibre sender with the self-backup switch on, of a model
// whose fibre choice is left as it is.
class FibreStrip : public SenderWidget {
protected:
    void SetUp() override {
        SenderWidget::SetUp();
        AddSender(16);
        sender.At(0).type = 0x20030;
        sender.At(0).fixedBackup = true;
        sender.fibers = 4;
        sender.fiberPorts = 4;
    }
};

TEST_F(FibreStrip, SelfBackupCountsTwiceAndTitlesTheBackupFibre) {
    Module().SetShowFiberIndex(0, 6);
    strip->RefreshWindow(0);
    const CSenderWidgetData& d = strip->Data();
    EXPECT_TRUE(d.m_bFiberMode);
    EXPECT_EQ(d.m_fiberCount, 8);
    EXPECT_EQ(d.m_portCount, 32);
    EXPECT_EQ(strip->height(), 88);
    QGridLayout* g = strip->FiberGrid();
    int row, column, rs, cs;
    for (int f = 0; f < 8; ++f) {
        g->getItemPosition(g->indexOf(strip->Fiber(f)), &row, &column, &rs, &cs);
        EXPECT_EQ(column, f < 4 ? f + 3 : f + 4) << f;
    }
    g->getItemPosition(g->indexOf(strip->FiberGap()), &row, &column, &rs, &cs);
    EXPECT_EQ(column, 7);
    EXPECT_FALSE(strip->BackupArea()->isHidden());
    EXPECT_EQ(strip->MainTitle()->text(),
              QCoreApplication::translate("CSenderWidget", "主光口%1").arg(1));
    EXPECT_EQ(strip->BackupTitle()->text(),
              QCoreApplication::translate("CSenderWidget", "备光口%1").arg(3));
    EXPECT_TRUE(strip->Fiber(0)->IsSelected());
    EXPECT_TRUE(strip->Fiber(6)->IsSelected());
    // Backup fibre 6 is the third of its half: its ports 8 to 11 of the half.
    EXPECT_FALSE(strip->BackupPort(8)->isHidden());
    EXPECT_EQ(strip->BackupPort(8)->ActualIndex(), 8);
    EXPECT_TRUE(strip->BackupPort(8)->IsFiberBackup());
    EXPECT_EQ(Shown(&CSenderWidget::MainPort, CSenderWidget::kAreaPorts), 4);
}

TEST_F(FibreStrip, SwitchOffGivesOneArea) {
    EditSettings([](CMonitorInterfaceData& d) { d.GetLineSetting()->bSelfBackup = false; });
    Module().SetShowFiberIndex(1, 8);
    strip->RefreshWindow(0);
    EXPECT_EQ(strip->Data().m_fiberCount, 4);
    EXPECT_TRUE(strip->BackupArea()->isHidden());
    EXPECT_TRUE(strip->FiberGap()->isHidden() ||
                strip->FiberGrid()->indexOf(strip->FiberGap()) < 0);
    EXPECT_EQ(strip->MainTitle()->text(),
              QCoreApplication::translate("CSenderWidget", "光口%1").arg(2));
    EXPECT_EQ(Shown(&CSenderWidget::MainPort, CSenderWidget::kAreaPorts), 4);
    EXPECT_FALSE(strip->MainPort(4)->isHidden());
}

TEST_F(FibreStrip, BackupSenderHasItsAreasAboveTheFibreRow) {
    AddSender(16);
    for (int p = 0; p < 16; ++p) {
        CPort* port = SenderAt(1)->GetPort(p);
        port->m_bBackupDest = true;
        port->m_backupSrcSenderId = SenderAt(0)->GetId();
        port->m_backupSrcPortIndex = p;
    }
    strip->RefreshWindow(1);
    ASSERT_TRUE(strip->Data().m_bBackupSender);
    EXPECT_EQ(strip->MainLayout()->indexOf(strip->PortArea()), 0);
    EXPECT_EQ(strip->MainLayout()->indexOf(strip->FiberRow()), 1);
}

TEST_F(FibreStrip, FibreClickAsksForARefillThatKeepsTheLayout) {
    strip->RefreshWindow(0);
    QSignalSpy spy(strip, &CSenderWidget::RefreshFiber);
    QGridLayout* grid = strip->FiberGrid();
    QTest::mouseClick(strip->Fiber(1), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(Module().GetShowMainFiberIndex(), 1);
    EXPECT_EQ(Module().GetShowBackupFiberIndex(), 5);
    strip->RefreshWindow(-1);
    EXPECT_EQ(strip->FiberGrid(), grid) << "same layout";
    EXPECT_TRUE(strip->Fiber(1)->IsSelected());
    EXPECT_FALSE(strip->Fiber(0)->IsSelected());
    EXPECT_FALSE(strip->MainPort(4)->isHidden());
}

TEST_F(SenderWidget, LeavingResetsAShownPath) {
    QSignalSpy spy(strip, &CSenderWidget::ShowLine);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(strip, &leave);
    EXPECT_EQ(spy.count(), 0);
    Module().SetShowLineInfo({true, 0, 2, -1, -1});
    QApplication::sendEvent(strip, &leave);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(Module().GetShowLineInfo().srcPortIndex, -1);
}

TEST_F(SenderWidget, PortPositionIsTheMarkersLinePoint) {
    AddSender(8);
    strip->RefreshWindow(0);
    QPoint at;
    ASSERT_TRUE(strip->GetPortPosition(2, at));
    CPortWidget* w = strip->PlainPort(2);
    EXPECT_EQ(at, w->mapToGlobal(w->GetLinePoint()));
    EXPECT_FALSE(strip->GetPortPosition(8, at));
    EXPECT_FALSE(strip->GetPortPosition(-1, at));
}

// Outputs counted zero: no port rows, no fibres, no ports per fibre.
TEST_F(SenderWidget, ZeroCountsNeverDivide) {
    strip->ShowData(Plain(0));
    EXPECT_EQ(strip->Data().m_portRows, 0);
    EXPECT_EQ(Shown(&CSenderWidget::PlainPort, CSenderWidgetData::kMaxPorts), 0);

    // A model whose fibre mode comes from the output board, with no fibres.
    sender.At(0).type = 0x2001C;
    sender.fiberOrPort = true;
    sender.fibers = 0;
    CPort* p = SenderAt(0)->GetPort(2);  // an inner backup pair on the sender
    p->m_bBackupDest = true;
    p->m_backupSrcSenderId = SenderAt(0)->GetId();
    p->m_backupSrcPortIndex = 0;
    strip->RefreshWindow(0);
    EXPECT_TRUE(strip->Data().m_bFiberMode);
    EXPECT_EQ(strip->Data().m_fiberCount, 0);
    EXPECT_EQ(strip->height(), 88);

    // Fibres without ports per fibre, in the inner-backup display.
    sender.At(0).type = 0x2000A + 0x100;
    sender.fiberOrPort = false;
    sender.fibers = 2;
    sender.fiberPorts = 0;
    strip->RefreshWindow(0);
    EXPECT_TRUE(strip->Data().IsInnerBackupDisplay());
    EXPECT_EQ(strip->Data().m_fiberPortCount, 0);
    QPoint at(7, 7);
    EXPECT_FALSE(strip->GetPortPosition(0, at)) << "port 0 and its partner on this sender";
    EXPECT_EQ(at, QPoint(7, 7));
}

// Fibre or plain per model: the reference sender's fibres give fibre mode,
// the output board decides for 0x2001C and 0x20017, and the models 0x20005,
// 0x20009, 0x2000A and 0x20013 show plain ports whatever their fibres.
TEST_F(SenderWidget, FibreModePerModel) {
    AddSender(16);
    sender.fiberPorts = 4;
    const struct {
        uint32_t type;
        int fibers;
        bool board, fibre;
    } cases[] = {
        {0x20030, 4, false, true},  {0x20030, 0, false, false}, {0x2001C, 0, true, true},
        {0x20017, 4, false, false}, {0x20005, 4, false, false}, {0x20009, 4, false, false},
        {0x2000A, 4, false, false}, {0x20013, 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        sender.At(0).type = c.type;
        sender.fibers = c.fibers;
        sender.fiberOrPort = c.board;
        CSenderWidgetData d;
        d.UpdateInfo(0);
        EXPECT_EQ(d.m_bFiberMode, c.fibre);
    }
}

// A plain backup port carries the warning of the port it backs up on the
// other sender, not its own.
// The outputs of a sender that is not online carry a warning, plain ports
// as fibres and their ports, as its state icon shows it offline; online
// again, they show what the monitoring data says.
TEST_F(SenderWidget, AnOfflineSendersOutputsAllWarn) {
    AddSender(16);
    sender.At(0).online = false;
    strip->RefreshWindow(0);
    ASSERT_EQ(CSenderWidget::PicturePath(strip->StateLabel()), ":/Monitor/SenderSrc/Offline.svg");
    for (int p = 0; p < 16; ++p) EXPECT_TRUE(strip->PlainPort(p)->IsWarning()) << p;
    sender.At(0).online = true;
    strip->RefreshWindow(0);
    for (int p = 0; p < 16; ++p) EXPECT_FALSE(strip->PlainPort(p)->IsWarning()) << p;

    sender.fibers = 2;
    sender.fiberPorts = 8;
    sender.At(0).online = false;
    CSenderWidgetData d;
    d.UpdateInfo(0);
    ASSERT_TRUE(d.m_bFiberMode);
    for (int f = 0; f < d.m_fiberCount; ++f) EXPECT_TRUE(d.m_fiberInfo[f].m_bWarning) << f;
    for (int p = 0; p < d.m_portCount; ++p) EXPECT_TRUE(d.m_portInfo[p].m_bWarning) << p;
}

TEST_F(SenderWidget, PlainBackupPortCarriesItsSourcesWarning) {
    AddSender(4);
    AddSender(4);
    CPort* port = SenderAt(1)->GetPort(2);
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = SenderAt(0)->GetId();
    port->m_backupSrcPortIndex = 3;
    CMonitorWarningData w;
    w.SetSenderPortWarning(Address(0), 3, 0x1);
    w.SetSenderPortWarning(Address(1), 1, 0x1);
    SetWarnings(w);
    CSenderWidgetData d;
    d.UpdateInfo(1);
    ASSERT_FALSE(d.m_bFiberMode);
    EXPECT_TRUE(d.m_portInfo[2].m_bBackup);
    EXPECT_TRUE(d.m_portInfo[2].m_bWarning);
    EXPECT_FALSE(d.m_portInfo[3].m_bWarning);
    EXPECT_TRUE(d.m_portInfo[1].m_bWarning);
}

// Model 0x20002 whose ports back each other up a fibre or more apart falls
// back to plain ports.
TEST_F(SenderWidget, InnerBackupOf0x20002FallsBackToPlainPorts) {
    AddSender(16);
    sender.At(0).type = 0x20002;
    sender.fibers = 4;
    sender.fiberPorts = 4;
    CPort* port = SenderAt(0)->GetPort(8);  // backs up port 0, two fibres on
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = SenderAt(0)->GetId();
    port->m_backupSrcPortIndex = 0;
    // The backup port shows its main port's tip; the others their own, keyed
    // by fibre (port / 10) and port.
    const SMonitorShow show = Module().GetCurrentMonitorShow();
    CMonitorTipsData tips;
    tips.SetFiberPortWarningStr(show, 0, 0, 0, "main 0");
    tips.SetFiberPortWarningStr(show, 0, 0, 8, "own 8");
    tips.SetFiberPortWarningStr(show, 0, 0, 9, "own 9");
    tips.SetFiberPortWarningStr(show, 0, 1, 12, "own 12");
    GetMonitorData()->SetTipData(tips);
    CSenderWidgetData d;
    d.UpdateInfo(0);
    EXPECT_TRUE(d.m_bInnerBackup);
    EXPECT_FALSE(d.m_bFiberMode);
    EXPECT_EQ(d.m_fiberCount, 0);
    EXPECT_EQ(d.m_portRows, 1);
    EXPECT_EQ(d.m_portInfo[15].m_index, 15);
    EXPECT_TRUE(d.m_portInfo[8].m_bBackup);
    EXPECT_EQ(d.m_portInfo[8].m_strTip, "main 0");
    EXPECT_EQ(d.m_portInfo[0].m_strTip, "main 0");
    EXPECT_EQ(d.m_portInfo[9].m_strTip, "own 9");
    EXPECT_EQ(d.m_portInfo[12].m_strTip, "own 12");
}

// A fibre sender whose ports are backed up by another sender: with fixed
// backup only the ports of its own half carry warnings; without it every
// port does.
TEST_F(SenderWidget, CrossSenderBackupLooksUpOnlyItsOwnHalf) {
    AddSender(16);
    AddSender(16);
    for (int p = 0; p < 16; ++p) {
        CPort* port = SenderAt(1)->GetPort(p);
        port->m_bBackupDest = true;
        port->m_backupSrcSenderId = SenderAt(0)->GetId();
        port->m_backupSrcPortIndex = p;
    }
    sender.At(0).type = 0x20030;
    sender.fibers = 4;
    sender.fiberPorts = 4;
    EditSettings([](CMonitorInterfaceData& d) { d.GetLineSetting()->bSelfBackup = false; });
    CMonitorWarningData w;
    w.SetSenderPortWarning(Address(0), 3, 0x1);
    w.SetSenderPortWarning(Address(0), 9, 0x1);
    SetWarnings(w);
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed);
        sender.At(0).fixedBackup = fixed;
        CSenderWidgetData d;
        d.UpdateInfo(0);
        ASSERT_TRUE(d.m_bFiberMode);
        EXPECT_EQ(d.m_bCrossSenderBackup, fixed);
        EXPECT_TRUE(d.m_fiberInfo[0].m_bWarning);
        EXPECT_TRUE(d.m_portInfo[3].m_bWarning);
        EXPECT_EQ(d.m_portInfo[9].m_bWarning, !fixed);
    }
}

// The backup sender of a fixed-backup pair in the self-backup display: its
// backup fibres carry the source sender's fibre warnings, fibre f of the
// second half that of fibre f - 4, but fibre f itself for model 0x2001F.
TEST_F(SenderWidget, BackupFibresCarryTheSourceSendersWarnings) {
    AddSender(16);
    AddSender(16);
    for (int p = 0; p < 16; ++p) {
        CPort* port = SenderAt(1)->GetPort(p);
        port->m_bBackupDest = true;
        port->m_backupSrcSenderId = SenderAt(0)->GetId();
        port->m_backupSrcPortIndex = p;
    }
    sender.fibers = 4;
    sender.fiberPorts = 4;
    const struct {
        uint32_t type;
        int warnedPort;  // of the source sender
    } cases[] = {{0x20030, 5}, {0x2001F, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        sender.At(0).type = c.type;
        sender.At(0).fixedBackup = true;
        CMonitorWarningData w;
        w.SetSenderPortWarning(Address(0), c.warnedPort, 0x1);
        SetWarnings(w);
        CSenderWidgetData d;
        d.UpdateInfo(1);
        ASSERT_TRUE(d.IsSelfBackupDisplay());
        ASSERT_TRUE(d.m_bCrossSenderBackup);
        EXPECT_TRUE(d.m_fiberInfo[5].m_bWarning);
        EXPECT_FALSE(d.m_fiberInfo[4].m_bWarning);
        EXPECT_FALSE(d.m_fiberInfo[1].m_bWarning);  // a main fibre: not looked up
        // Only the second half of the ports is looked up, port p as p - 16,
        // with the warning of its source port.
        EXPECT_FALSE(d.m_portInfo[5].m_bWarning);
        EXPECT_EQ(d.m_portInfo[21].m_bWarning, c.type == 0x20030);
    }
}

// The state icon: the backup folder for a backup sender, the warning picture
// for a sender with a warning of its own.
TEST_F(SenderWidget, StateIconFolderAndPicture) {
    AddSender(4);
    AddSender(4);
    CPort* port = SenderAt(1)->GetPort(0);
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = SenderAt(0)->GetId();
    port->m_backupSrcPortIndex = 0;
    CMonitorWarningData w;
    w.SetSenderWarning(Address(0), 0x2);  // not the not-detected bit
    SetWarnings(w);
    strip->RefreshWindow(0);
    EXPECT_EQ(CSenderWidget::PicturePath(strip->StateLabel()), ":/Monitor/SenderSrc/Warning.svg");
    strip->RefreshWindow(1);
    EXPECT_EQ(CSenderWidget::PicturePath(strip->StateLabel()), ":/Monitor/SenderBackup/Normal.svg");
}

// The plain layout: side margins 50 less the port count but at least 10;
// the port columns share the width less the name and 79; a new width lays
// the strip out again.
TEST_F(SenderWidget, PlainLayoutMarginsAndWidthShare) {
    strip->ShowData(Plain(12));
    strip->ShowData(Plain(12));  // the fixed height of one row is now the size
    EXPECT_EQ(strip->layout()->contentsMargins().left(), 38);
    EXPECT_EQ(strip->layout()->contentsMargins().right(), 38);
    // 1400 wide: W 1399, a short name N 80: (1399 - 80 - 79) / 12 = 103.
    EXPECT_EQ(strip->PlainGrid()->columnStretch(3), 103);
    strip->resize(1000, strip->height());
    // The new width alone lays the shown sender out again.
    EXPECT_EQ(strip->PlainGrid()->columnStretch(3), 70);  // (999 - 159) / 12
    strip->ShowData(Plain(12));
    EXPECT_EQ(strip->PlainGrid()->columnStretch(3), 70);
    strip->ShowData(Plain(60));
    EXPECT_EQ(strip->layout()->contentsMargins().left(), 10);
}

// The single-area display stops at the last port of the sender and its
// title takes no minimum width.
TEST_F(SenderWidget, SingleAreaStopsAtTheLastPort) {
    AddSender(14);
    CSenderWidgetData d;
    d.m_senderIndex = 0;
    d.m_senderName = "A";
    d.m_bFiberMode = true;
    d.m_fiberCount = 4;
    d.m_fiberPortCount = 4;
    d.m_portCount = 14;
    for (int p = 0; p < 14; ++p) d.m_portInfo[p].m_index = d.m_portInfo[p].m_showIndex = p;
    Module().SetShowFiberIndex(3, 0);
    strip->ShowData(d);
    EXPECT_FALSE(strip->MainPort(12)->isHidden());
    EXPECT_FALSE(strip->MainPort(13)->isHidden());
    EXPECT_TRUE(strip->MainPort(14)->isHidden());
    EXPECT_EQ(Shown(&CSenderWidget::MainPort, CSenderWidget::kAreaPorts), 2);
    EXPECT_EQ(strip->MainTitle()->minimumWidth(), 0);
    EXPECT_TRUE(strip->BackupArea()->isHidden());
}

// Hovering a marker of one area refills the other area with the fibre now
// chosen; a port of the second half is found on the backup area.
TEST_F(FibreStrip, HoverRefillsTheOtherAreaAndTheSecondHalfIsOnTheBackupArea) {
    Module().SetShowFiberIndex(0, 4);
    strip->RefreshWindow(0);
    QPoint at;
    ASSERT_TRUE(strip->GetPortPosition(16, at));  // the first port of backup fibre 4
    EXPECT_EQ(at, strip->BackupPort(0)->mapToGlobal(strip->BackupPort(0)->GetLinePoint()));

    Module().SetShowFiberIndex(0, 6);
    emit strip->MainPort(0)->ShowLine();
    EXPECT_EQ(strip->BackupTitle()->text(),
              QCoreApplication::translate("CSenderWidget", "备光口%1").arg(3));
    EXPECT_FALSE(strip->BackupPort(8)->isHidden());
    EXPECT_TRUE(strip->BackupPort(0)->isHidden());

    Module().SetShowFiberIndex(1, -1);
    emit strip->BackupPort(8)->ShowLine();
    EXPECT_EQ(strip->MainTitle()->text(),
              QCoreApplication::translate("CSenderWidget", "主光口%1").arg(2));
    EXPECT_FALSE(strip->MainPort(4)->isHidden());
    EXPECT_TRUE(strip->MainPort(0)->isHidden());
}

}  // namespace
