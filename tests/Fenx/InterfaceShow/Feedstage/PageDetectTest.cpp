// The detections the video-source pages start and the Z preset loads of the
// manager and recall dialogs: each waits on a worker beside a bar while the
// window keeps running, what was read reaches the project on the GUI thread,
// and the page does with the result what it did before.
#include <QCoreApplication>
#include <QHeaderView>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageTestEnv.h"
#include "PageDetect.h"
#include "PresetSceneManagerDlg.h"
#include "VideoRecallPresetDlg.h"

namespace {

QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// Each detection step as the logic saw it.
struct SStep {
    QString kind;
    int index = -1;
    int flag = 0;
    QThread* readThread = nullptr;
    bool heldInRead = false;
    bool windowRan = false;  // a call queued during the read ran meanwhile
    QThread* applyThread = nullptr;
    bool heldInApply = true;
    uint32_t applied = 0;
};

// True when a call queued to the GUI thread runs while the caller waits.
bool WindowRuns() {
    if (QThread::currentThread() == qApp->thread()) return false;
    auto ran = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        qApp, [ran] { ran->release(); }, Qt::QueuedConnection);
    // The limit only ends a hang (a read run on the GUI thread).
    return ran->tryAcquire(1, 20000);
}

class CDetectSender : public CFakeSenderLogic {
public:
    uint32_t readResult = 0x1234;
    bool askWindow = true;  // off for a test whose GUI thread waits on the worker
    QMutex mutex;
    QList<SStep> steps;
    bool IsSupportSceneCycle(int) override { return true; }
    QString GetSenderPresetName(int, int n, bool, int) override { return QString("S%1").arg(n); }

    SDetectRead DetectOneSenderRead(int s) override { return Read("one", s, 0); }
    uint32_t DetectOneSenderApply(int, const SDetectRead& r) override { return Apply(r); }
    SDetectRead DetectSpecialSenderInfoRead(int s, EnPrcVDetectFlag flag, int) override {
        return Read("special", s, int(flag));
    }
    uint32_t DetectSpecialSenderInfoApply(int, EnPrcVDetectFlag, int,
                                          const SDetectRead& r) override {
        return Apply(r);
    }
    // The device-set search: it finds these duplicates, and moves the bar it
    // is handed to searchValue.
    std::vector<unsigned int> found{0x0500000Au, 0x0600000Au};
    uint32_t searchResult = 0xE0831029u;
    int searchValue = 27;
    std::pair<int, int> searchRange{-1, -1};  // the bar's range it saw, none -1
    uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* duplicates,
                                int& count) override {
        Read("search", 0, 0);
        if (bar) {
            searchRange = {bar->GetProgressWatcher()->rangeBegin,
                           bar->GetProgressWatcher()->rangeEnd};
            bar->SetValue(searchValue);
        }
        if (duplicates) std::copy(found.begin(), found.end(), duplicates);
        count = int(found.size());
        return searchResult;
    }
    QList<SStep> Steps(const QString& kind) {
        QMutexLocker lock(&mutex);
        QList<SStep> out;
        for (const SStep& s : steps)
            if (s.kind == kind) out << s;
        return out;
    }

private:
    SDetectRead Read(const QString& kind, int s, int flag) {
        SStep step;
        step.kind = kind;
        step.index = s;
        step.flag = flag;
        step.readThread = QThread::currentThread();
        step.heldInRead = GetRuntimeData()->IsProjectHeld();
        step.windowRan = askWindow && WindowRuns();
        {
            QMutexLocker lock(&mutex);
            steps << step;
        }
        SDetectRead read;
        read.result = readResult;
        return read;
    }
    uint32_t Apply(const SDetectRead& r) {
        QMutexLocker lock(&mutex);
        SStep& step = steps.last();
        step.applyThread = QThread::currentThread();
        step.heldInApply = GetRuntimeData()->IsProjectHeld();
        step.applied = r.result;
        return r.result;
    }
};

class CLoadLogic : public CFakeFeedstageLogic {
public:
    std::vector<int> numbers{1, 6};
    uint32_t loadResult = 0;
    QMutex mutex;
    QList<int> loaded;
    QList<QThread*> loadThreads;
    QList<bool> windowRan;
    int GetPresetSceneCount(int, std::vector<int>& out) override {
        out = numbers;
        return int(numbers.size());
    }
    bool IsPresetValid(int, int n) override { return n == 1 || n == 6; }
    uint32_t LoadPresetParam(int* s, int count, int* presets) override {
        const bool ran = WindowRuns();
        QMutexLocker lock(&mutex);
        for (int i = 0; i < count; ++i) loaded << s[i] << presets[i];
        loadThreads << QThread::currentThread();
        windowRan << ran;
        return loadResult;
    }
};

}  // namespace

class PageDetectTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pSenderLogic = &detect;
        feedstage::g_pFeedstageLogic = &loads;
        GetProjectData()->SetCurrentSender(0);
        feedstage::SetSleepFn([](int) {});
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) {
            // The label is set just after the bar is made.
            QMetaObject::invokeMethod(
                bar, [this, bar] { bars << bar->labelText(); }, Qt::QueuedConnection);
        });
    }
    void TearDown() override {
        CCustomProgressbar::SetCreateHook(nullptr);
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    static void ExpectBesideTheWindow(const SStep& s, uint32_t applied) {
        EXPECT_NE(s.readThread, qApp->thread()) << "the network step runs on a worker";
        EXPECT_TRUE(s.windowRan) << "the window ran its queued calls during the wait";
        EXPECT_TRUE(s.heldInRead) << "the project holds still meanwhile";
        EXPECT_EQ(s.applyThread, qApp->thread()) << "the project takes it on the GUI thread";
        EXPECT_FALSE(s.heldInApply);
        EXPECT_EQ(s.applied, applied) << "the apply takes what was read";
    }
    static QString DetectText() {
        return QCoreApplication::translate("CPageDetect", "正在检测主控...");
    }
    CDetectSender detect;
    CLoadLogic loads;
    QStringList messages;
    QStringList bars;
};

// One caller of each kind: the recall dialog's detection of the sender
// after its load, the manager's scene list read as it opens.
TEST_F(PageDetectTest, APagesDetectionReadsOnAWorkerAndAppliesOnTheGuiThread) {
    struct SCase {
        const char* name;
        std::function<void()> run;
        QString kind;
        int flag;
    };
    const SCase cases[] = {
        {"one sender",
         [] {
             CVideoRecallPresetDlg dlg;
             ASSERT_EQ(dlg.Buttons().size(), 2);
             dlg.Buttons()[1]->click();
         },
         "one", 0},
        {"parts of a processor", [] { CPresetSceneManagerDlg dlg; }, "special", 10},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QMutexLocker lock(&detect.mutex);
            detect.steps.clear();
        }
        bars.clear();
        c.run();
        QCoreApplication::processEvents();
        const QList<SStep> steps = detect.Steps(c.kind);
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps[0].index, 0);
        EXPECT_EQ(steps[0].flag, c.flag);
        ExpectBesideTheWindow(steps[0], 0x1234);
        EXPECT_TRUE(bars.contains(DetectText())) << bars.join('|').toStdString();
    }
}

// The manager asks for the scene cycle before it selects: a processor gone
// (0x80000008) closes it with a message, as before.
TEST_F(PageDetectTest, TheCallerStillActsOnTheDetectionsResult) {
    struct SCase {
        uint32_t result;
        QStringList texts;
        int done;
    };
    const SCase cases[] = {
        {0x80000008u, {Tr("CPresetSceneManagerDlg", "当前主控不存在。")}, 1},
        {0u, {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.result);
        CPresetSceneManagerDlg dlg;
        QCoreApplication::processEvents();
        messages.clear();
        {
            QMutexLocker lock(&detect.mutex);
            detect.steps.clear();
        }
        detect.readResult = c.result;
        dlg.setResult(0);
        dlg.UpdateSheetSelectStatus();
        const QList<SStep> steps = detect.Steps("special");
        ASSERT_EQ(steps.size(), 1);
        EXPECT_EQ(steps[0].flag, 11);
        ExpectBesideTheWindow(steps[0], c.result);
        EXPECT_EQ(messages, c.texts);
        EXPECT_EQ(dlg.result(), c.done);
    }
}

// The load sleeps in the logic for the fade to settle: it runs beside a bar
// and a failure shows its code, in the recall dialog and in the manager.
TEST_F(PageDetectTest, ZPresetLoadsOfTheTwoDialogsRunBesideABarAndShowTheirCode) {
    struct SCase {
        const char* name;
        const char* context;
        std::function<void()> click;
        QStringList okTexts;  // after a load that succeeded
        bool detectsAfterFailure;
        int preset;  // the preset the click loads
    };
    const SCase cases[] = {
        {"recall",
         "CVideoRecallPresetDlg",
         [] {
             CVideoRecallPresetDlg dlg;
             ASSERT_EQ(dlg.Buttons().size(), 2);
             dlg.Buttons()[0]->click();
         },
         {},
         true,
         1},
        {"manager",
         "CPresetSceneManagerDlg",
         [] {
             CPresetSceneManagerDlg dlg;
             dlg.show();
             QCoreApplication::processEvents();
             QTreeWidget* tree = dlg.Tree();
             QTreeWidgetItem* item = tree->topLevelItem(1);
             ASSERT_NE(item, nullptr);
             const QRect row = tree->visualItemRect(item);
             dlg.Tree()->HoverAt(QPoint(tree->header()->sectionPosition(2) + 5, row.top() + 5),
                                 Qt::NoModifier);
             ASSERT_TRUE(dlg.Tree()->MouseAtColumn2Pic());
             dlg.ItemClicked(item, 2);
         },
         {Tr("CPresetSceneManagerDlg", "加载成功。")},
         false,
         6},
    };
    for (const SCase& c : cases) {
        for (uint32_t rc : {0xE0830001u, 0u}) {
            SCOPED_TRACE(std::string(c.name) + (rc ? " failing" : " loading"));
            {
                QMutexLocker lock(&loads.mutex);
                loads.loaded.clear();
                loads.loadThreads.clear();
                loads.windowRan.clear();
            }
            {
                QMutexLocker lock(&detect.mutex);
                detect.steps.clear();
            }
            messages.clear();
            bars.clear();
            loads.loadResult = rc;
            c.click();
            QCoreApplication::processEvents();
            ASSERT_EQ(loads.loadThreads.size(), 1);
            EXPECT_EQ(loads.loaded, (QList<int>{0, c.preset}));
            EXPECT_NE(loads.loadThreads[0], qApp->thread()) << "the load runs on a worker";
            EXPECT_TRUE(loads.windowRan[0]) << "the window ran during the load";
            EXPECT_TRUE(bars.contains(Tr("CPresetLoad", "加载预置...")))
                << bars.join('|').toStdString();
            const QStringList expected =
                rc ? QStringList{Tr(c.context, "加载预置失败（错误码0x%1）。").arg("e0830001")}
                   : c.okTexts;
            EXPECT_EQ(messages, expected);
            // The sender is read again after the load, as before.
            const QList<SStep> again = detect.Steps("one");
            EXPECT_EQ(again.size(), rc && !c.detectsAfterFailure ? 0 : 1);
            if (!again.isEmpty()) ExpectBesideTheWindow(again[0], 0x1234);
        }
    }
}

// A page's device-set search waits on a worker while the window runs, under
// the automatic detection's pause, beside the caller's bar or its own; the
// caller gets the search's code and duplicates. Handed the bar, the search
// moves it on the GUI thread.
TEST_F(PageDetectTest, APagesDeviceSetSearchRunsOnAWorkerBesideABar) {
    struct SCase {
        const char* name;
        bool callersBar;
        bool barToSearch;
        std::pair<int, int> seen;  // the range the search saw, none -1
        int value;                 // the caller's bar afterwards
    };
    const SCase cases[] = {
        {"own bar", false, true, {-1, -1}, 0},
        {"caller's bar handed on", true, true, {5, 30}, 27},
        {"caller's bar kept", true, false, {-1, -1}, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QMutexLocker lock(&detect.mutex);
            detect.steps.clear();
        }
        detect.searchRange = {-1, -1};
        bars.clear();
        QWidget page;
        CCustomProgressbar caller(&page, false);
        caller.GetProgressWatcher()->rangeBegin = 5;
        caller.GetProgressWatcher()->rangeEnd = 30;
        caller.SetValue(5);
        QCoreApplication::processEvents();
        bars.clear();
        unsigned int duplicates[256] = {};
        int count = 0;
        const uint32_t rc = DiscoverBesideBar(&detect, duplicates, count, &page,
                                              c.callersBar ? &caller : nullptr, c.barToSearch);
        QCoreApplication::processEvents();
        EXPECT_EQ(rc, 0xE0831029u);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(duplicates[0], 0x0500000Au);
        EXPECT_EQ(duplicates[1], 0x0600000Au);
        const QList<SStep> steps = detect.Steps("search");
        ASSERT_EQ(steps.size(), 1);
        EXPECT_NE(steps[0].readThread, qApp->thread()) << "the search waits on a worker";
        EXPECT_TRUE(steps[0].windowRan) << "the window ran its queued calls during the wait";
        EXPECT_TRUE(steps[0].heldInRead) << "the automatic detection waits meanwhile";
        EXPECT_FALSE(GetRuntimeData()->IsProjectHeld());
        EXPECT_EQ(detect.searchRange, c.seen);
        if (c.callersBar) {
            EXPECT_TRUE(bars.isEmpty()) << bars.join('|').toStdString();
            EXPECT_EQ(caller.GetValue(), c.value);
        } else {
            EXPECT_EQ(bars, QStringList{DetectText()});
        }
    }
    int count = -1;
    EXPECT_EQ(DiscoverBesideBar(nullptr, nullptr, count), 0x80000008u);
}

// Called on a worker already, a detection runs there in place, without a
// bar; without a logic it answers a failure.
TEST_F(PageDetectTest, OffTheGuiThreadADetectionRunsInPlace) {
    QThread* worker = nullptr;
    uint32_t rc = 0;
    detect.askWindow = false;
    std::thread t([&] {
        worker = QThread::currentThread();
        rc = DetectSpecialBesideBar(&detect, 0, enPrcVVSyncInfo, -1, nullptr);
    });
    t.join();
    const QList<SStep> steps = detect.Steps("special");
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps[0].readThread, worker);
    EXPECT_EQ(steps[0].applyThread, worker);
    EXPECT_EQ(rc, 0x1234u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_EQ(DetectOneBesideBar(nullptr, 0, nullptr), 0x80000008u);
}
