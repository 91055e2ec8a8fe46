// The preset-scene manager against fakes of the two logic interfaces: the
// scene list it reads, renaming, the cycle controls and what they send.
#include <QCheckBox>
#include <QHeaderView>
#include <algorithm>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextCodec>
#include <QToolButton>

#include "CustomLayerItem.h"
#include "CustomMessageBox.h"
#include "CustomSpinBoxEx.h"
#include "FeedstageTestEnv.h"
#include "PresetSceneManagerDlg.h"
#include "ProcessorVDefine.h"
#include "ResultCode.h"
#include "SceneCallSheetData.h"
#include "SceneCycleDetectThread.h"

namespace {

class CManagerSender : public CFakeSenderLogic {
public:
    bool cycle = true;
    bool IsSupportSceneCycle(int) override { return cycle; }
    QString GetSenderPresetName(int, int n, bool, int) override { return QString("S%1").arg(n); }
};

class CManagerLogic : public CFakeFeedstageLogic {
public:
    std::vector<int> numbers{0, 3, 7};
    SVSceneCycleInfo cycleInfo = {};
    QList<int> cycleCounts;
    QList<QByteArray> renamed;
    QList<int> spacings;
    int GetPresetSceneCount(int, std::vector<int>& out) override {
        out = numbers;
        return int(numbers.size());
    }
    bool IsPresetValid(int, int) override { return true; }
    bool GetSceneCycleInfo(int, SVSceneCycleInfo& out) override {
        out = cycleInfo;
        return true;
    }
    uint32_t SceneCycleNumber(int, SVSceneCycleNumber* r) override {
        cycleCounts << r->count;
        return 0;
    }
    uint32_t RenamePresetParamName(int, int, char* name, bool) override {
        renamed << QByteArray(name, 64);
        return renameResult;
    }
    uint32_t renameResult = 0;
    // What the end of a change hears from the processor.
    uint32_t confirmResult = 0;
    int confirms = 0;
    uint32_t ConfirmProcessorAnswers(int) override {
        ++confirms;
        return confirmResult;
    }
    uint32_t SceneCycleSpacing(int, SVSceneCycleSpacing* r) override {
        spacings << r->spacing;
        return 0;
    }
    // Every stored scene holds one full-HD window at the top left.
    bool GetPresetSceneLayer(int, int, SSenderOutVideoInfo* table) override {
        table[0].layerIndex = 0;
        table[0].inputNumber = 16;
        table[0].width = 1920;
        table[0].height = 1080;
        return true;
    }
};

class PresetSceneManagerTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pSenderLogic = &mgrSender;
        feedstage::g_pFeedstageLogic = &mgr;
        GetProjectData()->SetCurrentSender(0);
        mgr.cycleInfo.interval = 30;
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    CManagerSender mgrSender;
    CManagerLogic mgr;
    QStringList messages;
};

TEST_F(PresetSceneManagerTest, ListsTheValidScenesAndGatesTheCycle) {
    {
        mgr.numbers = {5};
        CPresetSceneManagerDlg one;
        EXPECT_EQ(one.size(), QSize(960, 505));
        EXPECT_FALSE(one.Tool(3)->isEnabled());  // fewer than two scenes
        EXPECT_FALSE(one.StartButton()->isEnabled());
    }
    mgr.numbers = {0, 3, 7};
    mgr.cycleInfo.bSceneMode = true;
    mgr.cycleInfo.listCount = 1;
    mgr.cycleInfo.list[0] = 3;
    CPresetSceneManagerDlg dlg;
    ASSERT_EQ(dlg.Tree()->topLevelItemCount(), 3);
    EXPECT_EQ(dlg.Tree()->topLevelItem(1)->text(1), "S3");
    EXPECT_TRUE(dlg.Tool(3)->isChecked());
    EXPECT_EQ(dlg.CheckedRows(), 1);
    EXPECT_FALSE(dlg.StartButton()->isEnabled());  // one checked row
    EXPECT_EQ(dlg.SelectAllBox()->checkState(), Qt::PartiallyChecked);
    dlg.SetAllSelected(true);
    EXPECT_EQ(mgr.cycleCounts, (QList<int>{2, 2, 3}));  // the whole list after each row
    EXPECT_EQ(dlg.CheckedRows(), 3);
    EXPECT_TRUE(dlg.StartButton()->isEnabled());
    dlg.SetAllSelected(false);
    EXPECT_EQ(dlg.CheckedRows(), 0);
    EXPECT_FALSE(dlg.StartButton()->isEnabled());
}

TEST_F(PresetSceneManagerTest, RenameRestoresAnEmptyNameAndCutsALongOne) {
    CPresetSceneManagerDlg dlg;
    QTreeWidgetItem* item = dlg.Tree()->topLevelItem(0);
    item->setText(1, QString());
    EXPECT_EQ(item->text(1), "S0");
    EXPECT_TRUE(mgr.renamed.isEmpty());
    const QString name = "a" + QString(40, QChar(0x4E2D));
    item->setText(1, name);
    ASSERT_EQ(mgr.renamed.size(), 1);
    // 64 bytes at most, ending where a character ends.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(name).left(63);
    EXPECT_EQ(mgr.renamed[0].left(63), gbk);
    EXPECT_EQ(mgr.renamed[0].at(63), '\0');
    EXPECT_EQ(dlg.Sheet()->GetOneSceneName(0), name);
}

TEST_F(PresetSceneManagerTest, AnIntervalBelowTenBecomesTen) {
    mgr.cycleInfo.bSceneMode = true;
    CPresetSceneManagerDlg dlg;
    EXPECT_EQ(dlg.Sheet()->GetCycleSpaceTime(), 30);
    dlg.ValueChange(5);
    EXPECT_EQ(dlg.IntervalBox()->value(), 10);
    EXPECT_EQ(dlg.Sheet()->GetCycleSpaceTime(), 10);
    EXPECT_EQ(mgr.spacings, (QList<int>{10}));
    EXPECT_FALSE(mgr.finished.isEmpty());
}

// The cycle settings go out on every step with no reply: the processor is
// asked once a change ends, and a silence is told once, naming it.
TEST_F(PresetSceneManagerTest, AChangeTheProcessorDidNotConfirmIsToldOnceWhenItEnds) {
    const QString unconfirmed =
        QCoreApplication::translate("CPresetSceneManagerDlg",
                                    "写入后主控%1没有应答，无法确认已保存。")
            .arg(1);
    for (const uint32_t heard : {uint32_t(RC_OK), RC_SAVE_UNCONFIRMED}) {
        SCOPED_TRACE(heard);
        const QStringList told = heard ? QStringList{unconfirmed} : QStringList{};
        mgr.confirmResult = heard;
        mgr.confirms = 0;
        mgr.cycleInfo.bSceneMode = true;
        CPresetSceneManagerDlg dlg;
        messages.clear();
        dlg.SetAllSelected(true);  // the list sent after each row
        EXPECT_EQ(mgr.confirms, 1);
        EXPECT_EQ(messages, told) << "ticking every row";
        messages.clear();
        for (int ms : {40, 41, 42}) dlg.ValueChange(ms);
        EXPECT_EQ(mgr.confirms, 1) << "not asked at each step";
        EXPECT_TRUE(messages.isEmpty());
        emit dlg.IntervalBox()->editingFinished();
        emit dlg.IntervalBox()->editingFinished();
        EXPECT_EQ(mgr.confirms, 2);
        EXPECT_EQ(messages, told) << "the interval edited";
        messages.clear();
        dlg.EnterCycleState();
        EXPECT_EQ(mgr.confirms, 3);
        EXPECT_EQ(messages, told) << "the scene mode left";
    }
    // A rename is confirmed by the logic itself.
    mgr.renameResult = RC_SAVE_UNCONFIRMED;
    CPresetSceneManagerDlg dlg;
    messages.clear();
    dlg.Tree()->topLevelItem(0)->setText(1, "new");
    EXPECT_EQ(messages, QStringList{unconfirmed});
}

TEST_F(PresetSceneManagerTest, LeavingCycleModeWhileRunningStopsTheCycleFirst) {
    mgr.cycleInfo.bSceneMode = true;
    mgr.cycleInfo.bCycleOn = true;
    CPresetSceneManagerDlg dlg;
    EXPECT_EQ(dlg.StartButton()->text(), "停止");
    EXPECT_FALSE(dlg.SelectAllBox()->isEnabled());
    mgr.cycleInfo.bSceneMode = false;
    mgr.cycleInfo.bCycleOn = false;
    dlg.EnterCycleState();
    EXPECT_FALSE(dlg.Thread()->isRunning());
    EXPECT_FALSE(dlg.Sheet()->GetIsCycleMode());
    EXPECT_GE(mgr.finished.size(), 2);  // the cycle off, then the mode
}

}  // namespace

// The preview shows a stored scene: whether the live layer of the same index
// runs with low delay changes nothing in it (it used to add the live mark
// to the window's name).
TEST_F(PresetSceneManagerTest, PreviewOfAStoredSceneIgnoresTheLiveLowDelay) {
    mgrSender.typeCode[0] = 0x20013;  // a model that shows low delay
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    auto render = [&](bool lowDelay) {
        mgrSender.lowDelay = lowDelay;
        CPresetSceneManagerDlg dlg;
        QGraphicsScene* scene = dlg.Preview()->scene();
        int windows = 0;
        for (QGraphicsItem* i : scene->items())
            if (i->type() == CCustomLayerItem().type()) ++windows;
        EXPECT_EQ(windows, 1);
        QImage image(440, 248, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene->render(&painter);
        return image;
    };
    ASSERT_TRUE(data->IsShowLowDelayEnable(0, 0)) << "the live layer shows its mark";
    const QImage live = render(true);
    EXPECT_TRUE(live == render(false));
}

// Renaming gives every line edit of the dialog the left-aligned style, the
// interval display included.
TEST_F(PresetSceneManagerTest, RenameRestylesEveryLineEdit) {
    CPresetSceneManagerDlg dlg;
    const QString before = dlg.IntervalShow()->styleSheet();
    dlg.Tree()->setCurrentItem(dlg.Tree()->topLevelItem(0));
    dlg.RenameSelectItem();
    EXPECT_NE(dlg.IntervalShow()->styleSheet(), before);
    for (QLineEdit* edit : dlg.findChildren<QLineEdit*>())
        EXPECT_EQ(edit->styleSheet(), dlg.IntervalShow()->styleSheet());
}

namespace {

// A processor that loads, deletes and switches its cycle as told, and can
// be gone.
class CManagerDevice : public CManagerLogic {
public:
    QList<int> loads, deletes, cycleSwitches;
    uint32_t loadResult = 0;
    uint32_t LoadPresetParam(int*, int count, int* numbers) override {
        if (count == 1) loads << numbers[0];
        return loadResult;
    }
    uint32_t DeletePresetScene(int, int n, bool save) override {
        deletes << (save ? n : -100);
        if (n < 0)
            numbers.clear();
        else
            numbers.erase(std::remove(numbers.begin(), numbers.end(), n), numbers.end());
        return 0;
    }
    uint32_t SceneCycleOnOff(int, SVSceneCycleOnOff* r) override {
        cycleSwitches << r->enable;
        return 0;
    }
};

class CGoneSender : public CManagerSender {
public:
    bool gone = false;
    uint32_t DetectSpecialSenderInfo(int s, EnPrcVDetectFlag flag, int n, ...) override {
        CManagerSender::DetectSpecialSenderInfo(s, flag, n);
        return gone && flag == static_cast<EnPrcVDetectFlag>(11) ? 0x80000008u : 0u;
    }
};

class PresetSceneManagerDeviceTest : public PresetSceneManagerTest {
protected:
    void SetUp() override {
        PresetSceneManagerTest::SetUp();
        feedstage::g_pSenderLogic = &goneSender;
        feedstage::g_pFeedstageLogic = &device;
        device.cycleInfo.interval = 30;
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Yes);
        });
    }
    // Points at row `row`'s load picture, as the mouse does before a click.
    static void PointAtPicture(CPresetSceneManagerDlg& dlg, int row) {
        QTreeWidget* tree = dlg.Tree();
        const QRect r = tree->visualItemRect(tree->topLevelItem(row));
        const QPoint at(tree->header()->sectionPosition(2) + 10, r.top() + 5);
        static_cast<CCustomTreeWidget*>(tree)->HoverAt(at, Qt::NoModifier);
    }
    static QString T(const char* text) {
        return QCoreApplication::translate("CPresetSceneManagerDlg", text);
    }
    CGoneSender goneSender;
    CManagerDevice device;
};

TEST_F(PresetSceneManagerDeviceTest, DeletingARowSelectsThePreviousOne) {
    CPresetSceneManagerDlg dlg;
    dlg.show();
    dlg.Tree()->setCurrentItem(dlg.Tree()->topLevelItem(2));
    dlg.DeleteSelectItem();
    EXPECT_EQ(messages, QStringList{T("是否删除预置场景%1？").arg(3)});
    EXPECT_EQ(device.deletes, QList<int>{7});
    ASSERT_EQ(dlg.Tree()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.Sheet()->GetSelSceneIndex(), 1);
    // The first row: row 0 stays selected.
    dlg.Tree()->setCurrentItem(dlg.Tree()->topLevelItem(0));
    dlg.DeleteSelectItem();
    EXPECT_EQ(device.deletes, (QList<int>{7, 0}));
    EXPECT_EQ(dlg.Sheet()->GetSelSceneIndex(), 0);
    // All of them: scene -1.
    messages.clear();
    dlg.DeleteAllItems();
    EXPECT_EQ(messages, QStringList{T("是否删除所有预置场景？")});
    EXPECT_EQ(device.deletes, (QList<int>{7, 0, -1}));
    EXPECT_EQ(dlg.Tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg.Tool(0)->isEnabled());
}

TEST_F(PresetSceneManagerDeviceTest, AClickOnTheLoadPictureLoadsTheScene) {
    CPresetSceneManagerDlg dlg;
    dlg.show();
    QTreeWidgetItem* item = dlg.Tree()->topLevelItem(1);
    // Off the picture a click does nothing.
    dlg.ItemClicked(item, 2);
    EXPECT_TRUE(device.loads.isEmpty());
    PointAtPicture(dlg, 1);
    host.refreshes.clear();
    dlg.ItemClicked(item, 2);
    EXPECT_EQ(device.loads, QList<int>{3});
    EXPECT_EQ(messages, QStringList{T("加载成功。")});
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    // A refused load says so and refreshes nothing.
    device.loadResult = 0xE0830001u;
    messages.clear();
    host.refreshes.clear();
    dlg.ItemClicked(item, 2);
    EXPECT_EQ(messages, QStringList{T("加载预置失败（错误码0x%1）。").arg("e0830001")});
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(PresetSceneManagerDeviceTest, TheCycleRunsFromTheStartButtonAndLocksThePictures) {
    device.cycleInfo.bSceneMode = true;
    device.cycleInfo.listCount = 2;
    device.cycleInfo.list[0] = 0;
    device.cycleInfo.list[1] = 3;
    CPresetSceneManagerDlg dlg;
    dlg.show();
    ASSERT_EQ(dlg.CheckedRows(), 2);
    ASSERT_TRUE(dlg.StartButton()->isEnabled());
    QTreeWidgetItem* item = dlg.Tree()->topLevelItem(2);
    PointAtPicture(dlg, 2);
    dlg.ExchangeCycle();
    EXPECT_EQ(device.cycleSwitches, QList<int>{1});
    EXPECT_EQ(dlg.StartButton()->text(), T("停止"));
    EXPECT_FALSE(dlg.SelectAllBox()->isEnabled());
    // While it runs a click on a picture only answers with its tool tip.
    dlg.ItemClicked(item, 2);
    EXPECT_EQ(item->toolTip(2), T("请先停止轮巡。"));
    EXPECT_FALSE(dlg.Sheet()->GetOneSceneData(2).cycleCheck);
    dlg.ExchangeCycle();
    EXPECT_EQ(device.cycleSwitches, (QList<int>{1, 0}));
    EXPECT_EQ(dlg.StartButton()->text(), T("开始"));
    EXPECT_TRUE(dlg.SelectAllBox()->isEnabled());
    dlg.ItemClicked(item, 2);
    EXPECT_TRUE(dlg.Sheet()->GetOneSceneData(2).cycleCheck);
    EXPECT_EQ(dlg.CheckedRows(), 3);
    EXPECT_EQ(dlg.SelectAllBox()->checkState(), Qt::Checked);
}

// More than 128 scenes reported: the list stays empty.
TEST_F(PresetSceneManagerDeviceTest, MoreThan128ScenesLeaveTheListEmpty) {
    for (int n : {128, 129}) {
        device.numbers.clear();
        for (int i = 0; i < n; ++i) device.numbers.push_back(i);
        CPresetSceneManagerDlg dlg;
        EXPECT_EQ(dlg.Tree()->topLevelItemCount(), n == 128 ? 128 : 0) << n;
    }
}

// The processor gone while its cycle runs: the dialog says so and closes
// with result 1. Closing otherwise refreshes the main view.
TEST_F(PresetSceneManagerDeviceTest, AProcessorGoneDuringTheCycleClosesTheDialog) {
    {
        CPresetSceneManagerDlg dlg;
        dlg.show();
        host.refreshes.clear();
        dlg.close();
        ASSERT_FALSE(host.refreshes.isEmpty());
        EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
    }
    CPresetSceneManagerDlg dlg;
    dlg.show();
    goneSender.gone = true;
    dlg.UpdateSheetSelectStatus();
    EXPECT_EQ(messages, QStringList{T("当前主控不存在。")});
    EXPECT_EQ(dlg.result(), 1);
}

// The start button wants two checked rows: clicks on the pictures in cycle
// mode count them.
TEST_F(PresetSceneManagerDeviceTest, TheStartButtonWantsTwoCheckedRows) {
    device.cycleInfo.bSceneMode = true;
    CPresetSceneManagerDlg dlg;
    dlg.show();
    ASSERT_EQ(dlg.CheckedRows(), 0);
    const bool want[3] = {false, false, true};  // by checked rows
    for (int row = 1; row < 3; ++row) {
        PointAtPicture(dlg, row);
        dlg.ItemClicked(dlg.Tree()->topLevelItem(row), 2);
        EXPECT_EQ(dlg.CheckedRows(), row);
        EXPECT_EQ(dlg.StartButton()->isEnabled(), want[row]) << row;
    }
    EXPECT_EQ(dlg.SelectAllBox()->checkState(), Qt::PartiallyChecked);
}

// A name of 96 local bytes is taken; a key that makes it 97 is undone and
// the cursor stays where the typing happened.
TEST_F(PresetSceneManagerDeviceTest, ANameLongerThan96BytesIsUndone) {
    CPresetSceneManagerDlg dlg;
    dlg.show();
    dlg.Tree()->setCurrentItem(dlg.Tree()->topLevelItem(0));
    dlg.RenameSelectItem();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : dlg.Tree()->findChildren<QLineEdit*>()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setText(QString(95, 'a'));
    editor->setCursorPosition(95);
    QTest::keyClick(editor, Qt::Key_B);
    EXPECT_EQ(editor->text(), QString(95, 'a') + "b");
    editor->setCursorPosition(10);
    QTest::keyClick(editor, Qt::Key_C);
    EXPECT_EQ(editor->text(), QString(95, 'a') + "b");
    EXPECT_EQ(editor->cursorPosition(), 10);
}

}  // namespace
