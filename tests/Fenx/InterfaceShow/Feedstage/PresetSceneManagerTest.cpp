// The preset-scene manager against fakes of the two logic interfaces: the
// scene list it reads, renaming, the cycle controls and what they send.
#include <QCheckBox>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextCodec>
#include <QToolButton>

#include "CustomLayerItem.h"
#include "CustomMessageBox.h"
#include "CustomSpinBoxEx.h"
#include "FeedstageTestEnv.h"
#include "PresetSceneManagerDlg.h"
#include "ProcessorVDefine.h"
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
        return 0;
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
