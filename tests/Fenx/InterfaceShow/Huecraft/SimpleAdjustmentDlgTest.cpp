// The simple adjustment dialog: its controls, the set it sends to the cards
// while open, storing and the restore when it closes; and the side panel
// opening the dialogs.
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSemaphore>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "AdvanceAdjustmentDlg.h"
#include "ChromaticityDlgWnd.h"
#include "ConstantData.h"
#include "CustomLabel.h"
#include "HuecraftFixture.h"
#include "InterfaceTexts.h"
#include "SidePanelHuecraftDlg.h"
#include "SimpleAdjustmentDlg.h"
#include "TestEnv.h"

namespace huecrafttest {
namespace {

// Four selected single-card cabinets of sender 0; card 0 stores 0.9 on the
// diagonal, the others the neutral set, all switched on.
class SimpleDlg : public CHuecraftFixture {
protected:
    void SetUp() override {
        SetUpSelectedSender();
        for (int r = 0; r < 4; ++r) {
            AddTile(s, 0, QRect(r * 64, 0, 64, 64), r, 1, true);
            receiver.gamut << Key(0, 0, r);
            bright.AddCoef(0, 0, r, true);
            bright.tens[Key(0, 0, r)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
        }
        bright.tens[Key(0, 0, 0)] = {0.9f, 0, 0, 0, 0.9f, 0, 0, 0, 0.9f, 1};
    }
    // Sender 0, current and alone selected on the page.
    void SetUpSelectedSender() {
        CHuecraftFixture::SetUp();
        s = AddSender();
        Project().SetCurrentSender(0);
        Runtime().SetAllDisselected(kPage);
        Runtime().SetSenderSelected(kPage, 0);
    }
    void TearDown() override {
        dlg.reset();
        bright.onSend = nullptr;
        bright.onGetCoeff = nullptr;
        huecraft::SetDialogRunner(nullptr);
        CModuleDataHuecraft::m_instance->m_bOriginalKnown = false;
        CHuecraftFixture::TearDown();
    }
    CSimpleAdjustmentDlg& Make(int colour = 0) {
        dlg = std::make_unique<CSimpleAdjustmentDlg>(colour, nullptr);
        return *dlg;
    }
    // Waits for n sends (the bound only guards against a task that stopped;
    // a busy machine runs the task late).
    QStringList WaitSends(int n) {
        QElapsedTimer t;
        t.start();
        while (bright.Sends().size() < n && t.elapsed() < 60000) QThread::msleep(1);
        return bright.Sends();
    }
    static QStringList Pass(const QString& value) {
        QStringList out;
        for (int r = 0; r < 4; ++r) out << Key(0, 0, r) + "=" + value;
        return out;
    }
    QStringList Stores() const { return bright.calls.filter("SaveCoef"); }
    // "导入..." with the file chooser answering the file.
    static void Import(CSimpleAdjustmentDlg& d, const std::string& path) {
        huecraft::SetFileRunners(
            [&](QWidget*, const QString&, const QString&, const QString&) {
                return QStringList{QString::fromStdString(path)};
            },
            nullptr);
        d.GetPushButton(1)->click();
        huecraft::SetFileRunners(nullptr, nullptr);
    }

    CSender* s = nullptr;
    std::unique_ptr<CSimpleAdjustmentDlg> dlg;
};

TEST_F(SimpleDlg, ShowsTheFirstCardsSetAndSendsItToEveryCard) {
    CSimpleAdjustmentDlg& d = Make();
    EXPECT_EQ(d.windowTitle(), "简单调整");
    EXPECT_EQ(d.size(), QSize(520, 560));
    EXPECT_EQ(d.GetChart(), nullptr);
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 0.9);
    EXPECT_EQ(d.GetSlider(0)->value(), 9000);
    EXPECT_EQ(d.GetSlider(12)->value(), 9000);
    EXPECT_EQ(WaitSends(4), Pass("0.9"));

    // An edit goes to every card on the next pass.
    d.GetSpinBox(0)->setValue(0.5);
    EXPECT_EQ(d.GetSlider(0)->value(), 5000);
    EXPECT_EQ(WaitSends(8).mid(4), Pass("0.5"));
}

// Without a gamut-capable selected card nothing is loaded: the set stays
// all zero, not the neutral set.
TEST_F(SimpleDlg, WithoutACardTheSetStaysZero) {
    receiver.gamut.clear();
    CSimpleAdjustmentDlg& d = Make();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(d.GetSpinBox(i)->value(), 0.0) << i;
        EXPECT_EQ(d.GetSlider(i)->value(), 0) << i;
    }
    EXPECT_TRUE(bright.calls.filter("GetCoeff").isEmpty());
}

// A file's "Rr" of -1e6 is kept by the reader; the dialog shows 0 and the
// cards get the 0 it shows, not the value of the file.
TEST_F(SimpleDlg, AnImportedValueOutsideTheRangeIsShownAndSentAsHeld) {
    CSimpleAdjustmentDlg& d = Make();
    ASSERT_EQ(WaitSends(4).size(), 4);
    const std::string path = fenxtest::HomeDir() + "/far.amt";
    ASSERT_TRUE(fenxtest::WriteFile(path,
                                    "<G><Rr>-1e6</Rr><Rg>0</Rg><Rb>0</Rb><Gr>0</Gr><Gg>1</Gg>"
                                    "<Gb>0</Gb><Br>0</Br><Bg>0</Bg><Bb>1</Bb></G>"));
    Import(d, path);
    EXPECT_EQ(d.GetSlider(0)->value(), 0);
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 0.0);
    EXPECT_EQ(WaitSends(8).mid(4), Pass("0"));
}

// A g column of (-0.5, 0.8, 0.6) is within its limit as read, and overfull
// (1.4) once the entries hold -0.5 at 0: the column rule runs on what is
// shown and sent, which becomes the unit column.
TEST_F(SimpleDlg, AnImportedColumnOverfullOnceHeldIsTheUnitColumn) {
    CSimpleAdjustmentDlg& d = Make();
    ASSERT_EQ(WaitSends(4).size(), 4);
    const std::string path = fenxtest::HomeDir() + "/column.amt";
    ASSERT_TRUE(fenxtest::WriteFile(path,
                                    "<G><Rr>1</Rr><Rg>-0.5</Rg><Rb>0</Rb><Gr>0</Gr><Gg>0.8</Gg>"
                                    "<Gb>0</Gb><Br>0</Br><Bg>0.6</Bg><Bb>1</Bb></G>"));
    Import(d, path);
    ASSERT_EQ(WaitSends(8).size(), 8);
    const std::vector<float> sent = bright.LastSet();
    ASSERT_EQ(sent.size(), 9u);
    const float want[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(sent[size_t(i)], want[i]) << i;
    EXPECT_DOUBLE_EQ(d.GetSpinBox(5)->value(), 1.0) << "Gg shown as sent";
}

// A file the reader refuses is said with its reason; the entries and the
// cards keep their values.
TEST_F(SimpleDlg, ARefusedFileSaysWhyAndChangesNothing) {
    CSimpleAdjustmentDlg& d = Make();
    ASSERT_EQ(WaitSends(4).size(), 4);
    const std::string path = fenxtest::HomeDir() + "/gbk.amt";
    ASSERT_TRUE(fenxtest::WriteFile(path,
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
                                    "<G><Rr>\xc4\xe3</Rr></G>"));
    const double before = d.GetSpinBox(0)->value();
    messages.clear();
    Import(d, path);
    EXPECT_EQ(
        messages,
        QStringList({QString::fromUtf8(u8"导入失败。第3行：文件中有不属于其声明编码的文字。")}));
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), before);
    EXPECT_EQ(bright.Sends().size(), 4);
}

TEST_F(SimpleDlg, EditsDuringAPassGoOutTogetherAndNeverTearAPass) {
    CSimpleAdjustmentDlg& d = Make();
    ASSERT_EQ(WaitSends(4).size(), 4);
    QSemaphore entered, gate;
    bright.onSend = [&](int n) {
        if (n != 5) return;
        entered.release();
        gate.acquire();
    };
    d.GetSpinBox(0)->setValue(0.5);
    ASSERT_TRUE(entered.tryAcquire(1, 60000));
    // The pass under way holds 0.5; these two edits wait for the next one.
    d.GetSpinBox(0)->setValue(0.4);
    d.GetSpinBox(0)->setValue(0.3);
    gate.release();
    const QStringList sends = WaitSends(12);
    QThread::msleep(50);
    EXPECT_EQ(bright.Sends().size(), 12);
    EXPECT_EQ(sends.mid(4, 4), Pass("0.5"));
    EXPECT_EQ(sends.mid(8, 4), Pass("0.3"));
}

TEST_F(SimpleDlg, ClosingPutsEachCardsOwnSetBack) {
    CSimpleAdjustmentDlg& d = Make();
    WaitSends(4);
    SProgressLog log;
    bright.calls.clear();
    d.close();
    EXPECT_EQ(Stores(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)",
                                     "SaveCoef(0/0/3)"}));
    EXPECT_TRUE(bright.calls.contains("Load(-1,-1,-1)"));
    ASSERT_EQ(log.bars.size(), 1);
    EXPECT_EQ(log.bars[0], QList<int>({26, 50, 74, 98, 100}));
    // Stopped: nothing is sent any more.
    const int sent = bright.Sends().size();
    QThread::msleep(30);
    EXPECT_EQ(bright.Sends().size(), sent);
}

TEST_F(SimpleDlg, EscapeRestoresAndSameSetsNeedNoRestore) {
    CSimpleAdjustmentDlg& d = Make();
    WaitSends(4);
    bright.calls.clear();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(Stores().size(), 4);

    // Every card holds the set shown: closing writes nothing back.
    dlg.reset();
    bright.tens[Key(0, 0, 0)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
    CSimpleAdjustmentDlg& same = Make();
    WaitSends(8);
    bright.calls.clear();
    same.close();
    EXPECT_TRUE(Stores().isEmpty());

    // A card switched off differs already in its enable value.
    dlg.reset();
    bright.tens[Key(0, 0, 2)][9] = 0;
    CSimpleAdjustmentDlg& off = Make();
    bright.calls.clear();
    off.close();
    EXPECT_EQ(Stores().size(), 4);
}

TEST_F(SimpleDlg, SavingReportsWhatTheCardsDid) {
    CSimpleAdjustmentDlg& d = Make();
    d.ToolButtonSlots(8, 0);
    EXPECT_EQ(messages, QStringList({"没有探测到主控。"}));
    EXPECT_TRUE(Stores().isEmpty());

    sender.detected = 1;
    messages.clear();
    bright.calls.clear();
    d.ToolButtonSlots(8, 0);
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
    EXPECT_EQ(Stores().size(), 4);
    EXPECT_TRUE(bright.calls.contains("Load(-1,-1,-1)"));

    messages.clear();
    bright.failing << Key(0, 0, 1);
    d.ToolButtonSlots(8, 0);
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(SimpleDlg, SavingToAllReachesUnselectedCabinetsOfSelectedSenders) {
    sender.detected = 1;
    AddTile(s, 1, QRect(0, 64, 64, 64), 0, 1, false);
    receiver.gamut << Key(0, 1, 0);
    CSender* other = AddSender();
    AddTile(other, 0, QRect(0, 0, 64, 64), 0, 1, true);
    receiver.gamut << Key(1, 0, 0);
    CSimpleAdjustmentDlg& d = Make();
    bright.calls.clear();
    d.ToolButtonSlots(8, 2);
    EXPECT_EQ(Stores(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)",
                                     "SaveCoef(0/0/3)", "SaveCoef(0/1/0)"}));
}

TEST_F(SimpleDlg, TestColoursEnableTheirGroups) {
    struct SRow {
        int mode;
        SHwCustomerRGB rgb;
        int checked;
        QList<int> enabled;
    };
    const SRow rows[] = {
        {1, {}, 1, {0, 1, 2, 3}},
        {4, {}, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {15, {0, 255, 255}, 5, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {15, {10, 255, 255}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const SRow& r : rows) {
        sender.testMode[0] = r.mode;
        sender.customRgb[0] = r.rgb;
        dlg.reset();
        CSimpleAdjustmentDlg& d = Make();
        EXPECT_EQ(d.GetColorSelect(), r.checked) << r.mode;
        EXPECT_TRUE(d.GetToolButton(r.checked)->isChecked());
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(d.GetSlider(i)->isEnabled(), r.enabled.contains(i)) << r.mode << " " << i;
    }
    // A click sends the colour to the selected senders.
    bright.calls.clear();
    dlg->ToolButtonSlots(6);
    EXPECT_TRUE(bright.calls.contains("TestMode(0,15,6)"));
}

// Each button sends its sender test mode; the bar and the CMY buttons
// follow what the senders support.
TEST_F(SimpleDlg, TestColourButtonsSendTheirModeAndFollowTheSenders) {
    CSimpleAdjustmentDlg& d = Make();
    EXPECT_FALSE(d.GetFrame(0)->isHidden());
    const int modes[8] = {0, 1, 2, 3, 4, 15, 15, 15};
    for (int i = 0; i < 8; ++i) {
        bright.calls.clear();
        d.ToolButtonSlots(i);
        EXPECT_EQ(bright.calls.filter("TestMode"),
                  QStringList({QString("TestMode(0,%1,%2)").arg(modes[i]).arg(i)}));
    }

    sender.cmy = false;
    dlg.reset();
    CSimpleAdjustmentDlg& plain = Make();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(plain.GetToolButton(i)->isHidden(), i >= 5) << i;

    // One selected online sender without test modes hides the whole bar.
    CSender* second = AddSender();
    AddTile(second, 0, QRect(0, 0, 64, 64), 0, 1, true);
    Runtime().SetSenderSelected(kPage, 1);
    sender.noTestMode << 1;
    dlg.reset();
    EXPECT_TRUE(Make().GetFrame(0)->isHidden());
}

// A brightness row scales its own primary only: Gg follows the green
// brightness (0.9 to 0.5), Bb the blue one, and the red row keeps 0.9.
TEST_F(SimpleDlg, BrightnessRowsScaleTheirOwnPrimary) {
    CSimpleAdjustmentDlg& d = Make();
    d.GetSlider(7)->setValue(5000);
    EXPECT_NEAR(d.GetSpinBox(5)->value(), 0.5, 1e-6);
    EXPECT_NEAR(d.GetSpinBox(0)->value(), 0.9, 1e-6);
    EXPECT_NEAR(d.GetSpinBox(10)->value(), 0.9, 1e-6);
    d.GetSpinBox(11)->setValue(0.45);
    EXPECT_NEAR(d.GetSpinBox(10)->value(), 0.45, 1e-6);
    EXPECT_NEAR(d.GetSpinBox(5)->value(), 0.5, 1e-6);
    EXPECT_NEAR(d.GetSpinBox(0)->value(), 0.9, 1e-6);
}

// Rr 0.5, Gr 0.25, Br 0.25 fill column 0: Gr and Br admit 0.25 at most, the
// red brightness cannot rise and neither can the screen's. A value above
// its limit shows as the limit (or the set's unchanged value), never as
// typed while the cards get another (it stayed on screen before).
TEST_F(SimpleDlg, AValueAboveItsLimitShowsWhatTheSetHolds) {
    struct Row {
        int entry;
        const char* keys;  // typed over the selected text, else set
        double set;
        double shown;
        int coef;  // the coefficient that must equal what is shown, or -1
    } const rows[] = {
        {4, nullptr, 0.75, 0.25, 3},   // Gr held to 1 - Rr - Br
        {8, nullptr, 0.3, 0.25, 6},    // Br likewise
        {8, "0.75", 0, 0.0, 6},        // typing: the 7 is refused, "0." stays
        {0, nullptr, 0.75, 0.5, 0},    // Rr held to 1 - Gr - Br
        {3, nullptr, 0.75, 0.5, 0},    // red brightness at its column limit
        {12, nullptr, 0.75, 0.5, -1},  // a screen brightness that overfills
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        bright.tens[Key(0, 0, 0)] = {0.5f, 0, 0, 0.25f, 0.5f, 0, 0.25f, 0, 0.5f, 1};
        dlg.reset();
        CSimpleAdjustmentDlg& d = Make();
        QDoubleSpinBox* box = d.GetSpinBox(row.entry);
        if (row.keys) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, row.keys);
        } else {
            box->setValue(row.set);
        }
        EXPECT_DOUBLE_EQ(box->value(), row.shown);
        EXPECT_EQ(d.GetSlider(row.entry)->value(), int(row.shown * 10000));
        float set[10];
        d.CurrentSet(set);
        if (row.coef >= 0) {
            EXPECT_FLOAT_EQ(set[row.coef], float(row.shown));
        }
        EXPECT_LE(set[0] + set[3] + set[6], 1.0f);
    }
}

// Typing 0.55 into the screen entry scales (0.5, 0.6 | 0.3 | 0.5) by
// 0.55 / 0.5: the largest share becomes 0.66 and every control shows it but
// the entry being typed into. A value whose slider step is cut below it
// (0.0101 shows as step 100) keeps its entry: the dialog's own slider moves
// never come back as edits.
TEST_F(SimpleDlg, TypingKeepsItsEntryAndOwnSliderMovesAreNoEdits) {
    bright.tens[Key(0, 0, 0)] = {0.5f, 0.6f, 0, 0, 0.3f, 0, 0, 0, 0.5f, 1};
    CSimpleAdjustmentDlg& d = Make();
    d.GetSpinBox(12)->setValue(0.55);
    EXPECT_NEAR(d.GetSpinBox(12)->value(), 0.55, 1e-6);
    EXPECT_NEAR(d.GetSpinBox(1)->value(), 0.66, 1e-4);
    EXPECT_NEAR(d.GetSlider(12)->value(), 6600, 1);
    EXPECT_NEAR(d.GetSpinBox(0)->value(), 0.55, 1e-4);

    d.GetSpinBox(8)->setValue(0.0101);
    EXPECT_NEAR(d.GetSpinBox(8)->value(), 0.0101, 1e-6);
    EXPECT_EQ(d.GetSlider(8)->value(), 100);
}

// "回读" writes each card's own set back, has them reload, and shows the
// first card's set again.
TEST_F(SimpleDlg, ReadBackWritesEachCardsSetAndReloadsTheFirst) {
    CSimpleAdjustmentDlg& d = Make();
    d.GetSpinBox(0)->setValue(0.5);
    bright.calls.clear();
    d.GetPushButton(0)->click();
    EXPECT_EQ(Stores(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)",
                                     "SaveCoef(0/0/3)"}));
    EXPECT_TRUE(bright.calls.contains("Load(-1,-1,-1)"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_NEAR(d.GetSpinBox(0)->value(), 0.9, 1e-6);
}

// The read back leaves the last card's set in the dialog until it reloads
// the first card's; a pass of the task that copies the set in that gap (the
// reload's read waits here until that pass has sent to its first card) sends
// the last card's set. The cards end showing what the dialog shows: the
// first card's set goes out after it. Before, that stale pass was the last
// and the cards kept the last card's set under the dialog's first.
TEST_F(SimpleDlg, AfterAReadBackTheCardsShowTheSetTheDialogShows) {
    bright.tens[Key(0, 0, 3)] = {0.8f, 0, 0, 0, 0.8f, 0, 0, 0, 0.8f, 1};
    CSimpleAdjustmentDlg& d = Make();
    ASSERT_EQ(WaitSends(4), Pass("0.9"));
    QSemaphore staleSent;
    bool held = false;
    bright.onSend = [&](int n) {
        if (n == 5) staleSent.release();
    };
    bright.onGetCoeff = [&] {
        if (held || !bright.calls.contains("Load(-1,-1,-1)")) return;
        held = true;
        EXPECT_TRUE(staleSent.tryAcquire(1, 60000)) << "no pass after the read back's walk";
    };
    d.GetPushButton(0)->click();
    ASSERT_TRUE(held);
    ASSERT_NEAR(d.GetSpinBox(0)->value(), 0.9, 1e-6);
    const QStringList sends = WaitSends(12);
    EXPECT_EQ(sends.mid(4, 4), Pass("0.8")) << "the forced pass of the last card's set";
    EXPECT_EQ(sends.mid(8, 4), Pass("0.9"));
    EXPECT_EQ(bright.LastSet(), std::vector<float>({0.9f, 0, 0, 0, 0.9f, 0, 0, 0, 0.9f}));
}

// "导出..." proposes new.amt in the gamut folder's AMT folder, made when
// missing, writes the set shown and says so; a cancelled choice says nothing.
TEST_F(SimpleDlg, ExportProposesNewAmtInTheAmtFolder) {
    const QString folder = CConstantData::GetGamutDir() + "/AMT/";
    QDir(folder).removeRecursively();
    CSimpleAdjustmentDlg& d = Make();
    QString proposed;
    const QString chosen = QString::fromStdString(fenxtest::HomeDir()) + "/out.amt";
    huecraft::SetFileRunners(
        nullptr, [&](QWidget*, const QString& title, const QString& p, const QString& filter) {
            proposed = p;
            EXPECT_EQ(title, "导出");
            EXPECT_EQ(filter, "Parameter(*.amt)");
            return chosen;
        });
    d.GetPushButton(2)->click();
    EXPECT_EQ(QDir::cleanPath(proposed), QDir::cleanPath(folder + "new.amt"));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(messages, QStringList({"导出成功。"}));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("<Rr>0.9</Rr>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Gb>0</Gb>")) << text.toStdString();

    messages.clear();
    huecraft::SetFileRunners(nullptr, [](QWidget*, const QString&, const QString&, const QString&) {
        return QString();
    });
    d.GetPushButton(2)->click();
    EXPECT_TRUE(messages.isEmpty());
}

// A card that differs from the set in its fourth decimal still differs.
TEST_F(SimpleDlg, ASmallDifferenceStillRestores) {
    bright.tens[Key(0, 0, 0)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
    bright.tens[Key(0, 0, 2)][4] = 0.9995f;
    CSimpleAdjustmentDlg& d = Make();
    bright.calls.clear();
    d.close();
    EXPECT_EQ(Stores().size(), 4);
}

// Sender 0, port 0: a cabinet of three cards 0-2 and single cabinets of
// cards 3 and 4, all selected and supporting the adjustment.
class SimpleDlgCabinets : public SimpleDlg {
protected:
    void SetUp() override {
        SetUpSelectedSender();
        multi = AddTile(s, 0, QRect(0, 0, 192, 64), 0, 3, true);
        multi->SetBeMultiRcvsTile(true);
        AddTile(s, 0, QRect(192, 0, 64, 64), 3, 1, true);
        AddTile(s, 0, QRect(256, 0, 64, 64), 4, 1, true);
        for (int r = 0; r < 5; ++r) {
            receiver.gamut << Key(0, 0, r);
            bright.tens[Key(0, 0, r)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
        }
        bright.tens[Key(0, 0, 0)] = {0.9f, 0, 0, 0, 0.9f, 0, 0, 0, 0.9f, 1};
    }
    CTile* multi = nullptr;
};

// Card 1 fails: card 2 of its cabinet is still written, the walk ends
// before the next cabinet, the cards are not told to reload, the failure
// is said and the first card's set is shown again.
TEST_F(SimpleDlgCabinets, ReadBackEndsAfterTheCabinetOfAFailingCard) {
    CSimpleAdjustmentDlg& d = Make();
    d.GetSpinBox(0)->setValue(0.5);
    bright.failing << Key(0, 0, 1);
    bright.calls.clear();
    d.GetPushButton(0)->click();
    EXPECT_EQ(Stores(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)"}));
    EXPECT_FALSE(bright.calls.contains("Load(-1,-1,-1)"));
    EXPECT_EQ(messages, QStringList({"回读失败。"}));
    EXPECT_NEAR(d.GetSpinBox(0)->value(), 0.9, 1e-6);
}

// Five cards in the selected cabinets. Card 1 is not selected (skipped),
// card 2 has no adjustment (counted), card 3 holds no record (skipped): the
// progress moves at cards 0, 2 and 4 to 1*95/5+3, 2*95/5+3 and 3*95/5+3.
TEST_F(SimpleDlgCabinets, RestoreCountsCardsWithoutAdjustmentAndSkipsTheRest) {
    multi->SetRcvSelected(1, false);
    receiver.gamut.remove(Key(0, 0, 2));
    bright.tens.remove(Key(0, 0, 3));
    CSimpleAdjustmentDlg& d = Make();
    SProgressLog log;
    bright.calls.clear();
    d.close();
    EXPECT_EQ(Stores(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/4)"}));
    ASSERT_EQ(log.bars.size(), 1);
    EXPECT_EQ(log.bars[0], QList<int>({22, 41, 60, 100}));
}

TEST_F(SimpleDlg, KnownOriginalsAddTheChart) {
    CModuleDataHuecraft::m_instance->m_bOriginalKnown = true;
    CLxy ori;
    bright.brights[Key(0, 0, 0)] = ori;
    CSimpleAdjustmentDlg& d = Make();
    EXPECT_EQ(d.size(), QSize(960, 560));
    ASSERT_NE(d.GetChart(), nullptr);
    SChromaGroupInfo* real = d.GetChart()->GetChromaGroupByIndex(256);
    SChromaGroupInfo* orig = d.GetChart()->GetChromaGroupByIndex(0);
    ASSERT_TRUE(real && orig);
    EXPECT_EQ(QColor(real->cRed, real->cGreen, real->cBlue), QColor(255, 255, 255));
    EXPECT_EQ(QColor(orig->cRed, orig->cGreen, orig->cBlue), QColor(0, 0, 0));
    EXPECT_FALSE(real->Editable(0));
    // The same primaries scaled keep their chromaticities.
    EXPECT_NEAR(real->fRedX, ori.GetLxy(0).m_coord.x(), 1e-4);
    // Both solid, width 1, visible in the legend with their white point; only
    // the resulting gamut marks its primaries.
    for (const SChromaGroupInfo* g : {orig, real}) {
        const bool result = g == real;
        EXPECT_TRUE(g->bCustomColor) << result;
        EXPECT_EQ(g->nPenStyle, 1) << result;
        EXPECT_EQ(g->fLineWidth, 1.0f) << result;
        EXPECT_TRUE(g->bVisible && g->bRGBMode && g->bShowNote && g->bShowWhite) << result;
        EXPECT_EQ(g->bShowRed && g->bShowGreen && g->bShowBlue, result) << result;
        EXPECT_EQ(g->bShowRed || g->bShowGreen || g->bShowBlue, result) << result;
        for (int c = 0; c < 4; ++c) EXPECT_FALSE(g->Editable(c)) << result << c;
        EXPECT_TRUE(g->strNote.isEmpty()) << result;
    }
}

// Entries hold at most 0 to 1 in steps of 0.0001 with four decimals, sliders 0 to
// 10000; the colour buttons are checkable, tipped with their colour.
TEST_F(SimpleDlg, EntriesSlidersAndColourButtonsTakeTheirRanges) {
    CSimpleAdjustmentDlg& d = Make();
    for (int i = 0; i < 13; ++i) {
        // The set's own bounds narrow the entries within 0 to 1.
        EXPECT_GE(d.GetSpinBox(i)->minimum(), 0.0) << i;
        EXPECT_LE(d.GetSpinBox(i)->maximum(), 1.0) << i;
        EXPECT_EQ(d.GetSpinBox(i)->decimals(), 4) << i;
        EXPECT_DOUBLE_EQ(d.GetSpinBox(i)->singleStep(), 0.0001) << i;
        EXPECT_EQ(d.GetSpinBox(i)->size(), QSize(64, 22)) << i;
        EXPECT_EQ(d.GetSlider(i)->minimum(), 0) << i;
        EXPECT_EQ(d.GetSlider(i)->maximum(), 10000) << i;
        EXPECT_EQ(d.GetSlider(i)->orientation(), Qt::Horizontal) << i;
    }
    const char* tips[8] = {"正常", "红", "绿", "蓝", "白", "青", "品红", "黄"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(d.GetToolButton(i)->isCheckable()) << i;
        EXPECT_EQ(d.GetToolButton(i)->size(), QSize(26, 26)) << i;
        EXPECT_EQ(d.GetToolButton(i)->toolTip(), tips[i]) << i;
    }
    EXPECT_TRUE(d.GetPushButton(3)->isDefault());
}

// In both languages, with and without the chart, every label is as high as
// its font's line and every row lies whole inside its group.
TEST_F(SimpleDlg, EveryRowShowsWholeInBothLanguages) {
    for (bool chart : {false, true}) {
        CModuleDataHuecraft::m_instance->m_bOriginalKnown = chart;
        if (chart) bright.brights[Key(0, 0, 0)] = CLxy();
        for (bool english : {false, true}) {
            std::unique_ptr<fenxtest::CEnglishInterface> language;
            if (english) {
                language = std::make_unique<fenxtest::CEnglishInterface>();
                ASSERT_TRUE(language->Loaded());
            }
            CSimpleAdjustmentDlg& d = Make();
            EXPECT_EQ(d.size(), QSize(chart ? 960 : 520, 560));
            d.show();
            QCoreApplication::processEvents();
            std::vector<fenxtest::SShownText> bad = fenxtest::CutHeights(&d);
            for (const auto& t : fenxtest::OutsideParents(&d)) bad.push_back(t);
            for (const auto& t : fenxtest::CutTexts(&d)) bad.push_back(t);
            EXPECT_TRUE(bad.empty())
                << (english ? "English" : "Chinese") << (chart ? " with the chart\n" : "\n")
                << fenxtest::Describe(bad);
            dlg.reset();
        }
    }
}

// The side panel opens the dialogs and refreshes the page after them.
class SidePanelOpens : public SimpleDlg {};

// A command that arrives while the panel refreshes opens no dialog and
// asks for no refresh; after the refresh the same command opens its dialog.
TEST_F(SidePanelOpens, CommandsDuringARefreshDoNothing) {
    ASSERT_NE(MakePage(), nullptr);
    CSidePanelHuecraftDlg* panel = page->GetSidePanel();
    QStringList opened;
    huecraft::SetDialogRunner([&](QDialog* d) {
        opened << d->windowTitle();
        return 0;
    });
    bool asked = false;
    bright.onTileQuery = [&] {
        asked = true;
        for (int button : {1, 2, 3}) panel->PushButtonSlots(button);
        panel->OtherSlots(1, 0);
    };
    host.refreshes.clear();
    panel->RefreshWindow();
    bright.onTileQuery = nullptr;
    ASSERT_TRUE(asked);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
    panel->PushButtonSlots(3);
    EXPECT_EQ(opened, QStringList{"多批次调整"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
    huecraft::SetDialogRunner(nullptr);
}

TEST_F(SidePanelOpens, SimpleDialogHandsBackItsColourAndAdvancedRefreshesTheView) {
    ASSERT_NE(MakePage(), nullptr);
    CSidePanelHuecraftDlg* panel = page->GetSidePanel();
    QStringList opened;
    huecraft::SetDialogRunner([&](QDialog* d) {
        opened << d->windowTitle();
        if (auto* simple = qobject_cast<CSimpleAdjustmentDlg*>(d)) {
            // The sender shows magenta once the dialog asked for it.
            sender.testMode[0] = 15;
            sender.customRgb[0] = {255, 0, 255};
            simple->ToolButtonSlots(6);
        }
        return 0;
    });
    host.refreshes.clear();
    panel->PushButtonSlots(1);
    EXPECT_EQ(panel->GetTestColor(), 6);
    panel->PushButtonSlots(2);
    EXPECT_EQ(opened, QStringList({"简单调整", "高级调整"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x4000, 0x4000}));
    EXPECT_TRUE(host.refreshes[0].relayed);

    // Opened again with no sender to read from, it starts with magenta.
    sender.At(0).online = false;
    int started = -1;
    huecraft::SetDialogRunner([&](QDialog* d) {
        if (auto* simple = qobject_cast<CSimpleAdjustmentDlg*>(d))
            started = simple->GetColorSelect();
        return 0;
    });
    panel->PushButtonSlots(1);
    EXPECT_EQ(started, 6);
}

}  // namespace
}  // namespace huecrafttest
