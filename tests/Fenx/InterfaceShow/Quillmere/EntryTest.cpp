// The print entry: the printer prepared on its own thread behind the
// progress bar, the time-out, and each call's own printer.
#include <QDialog>
#include <QElapsedTimer>
#include <QPrinter>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "PrintDlg.h"
#include "Quillmere.h"
#include "QuillmereFixture.h"
#include "ToolBarDlg.h"

namespace quillmeretest {
namespace {

std::atomic<int> g_made{0};
std::atomic<int> g_destroyed{0};

class CCountingPrinter : public QPrinter {
public:
    CCountingPrinter() : QPrinter(QPrinter::ScreenResolution), serial(++g_made) {}
    ~CCountingPrinter() override { ++g_destroyed; }
    // Which printer this is: a later one may reuse a destroyed one's address.
    const int serial;
};

// A gate that a preparation waits at until the case opens it.
class CGate {
public:
    void Open() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_open = true;
        m_cond.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> guard(m_lock);
        m_cond.wait(guard, [this] { return m_open; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_open = false;
};

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 5000) return false;
        QThread::msleep(5);
    }
    return true;
}

class EntryTest : public CQuillmereFixture {
protected:
    void SetUp() override {
        CQuillmereFixture::SetUp();
        g_made = 0;
        g_destroyed = 0;
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) {
            ++bars;
            currentBar = bar;
        });
        quillmere::SetSleepFn([this](int ms) {
            sleeps << ms;
            values << (currentBar ? currentBar->value() : -1);
            if (onSleep) onSleep(sleeps.size() - 1);
        });
        quillmere::SetDialogRunner([this](QDialog* dialog) {
            auto* print = qobject_cast<CPrintDlg*>(dialog);
            printers << (print ? print->GetPrinter() : nullptr);
            auto* counted = print ? dynamic_cast<CCountingPrinter*>(print->GetPrinter()) : nullptr;
            serials << (counted ? counted->serial : -1);
            if (print) {
                formats << print->GetPrinter()->outputFormat();
                orientations << print->GetPrinter()->pageLayout().orientation();
            }
            return int(QDialog::Rejected);  // closed without printing
        });
    }
    void TearDown() override {
        quillmere::SetSleepFn(nullptr);
        quillmere::SetDialogRunner(nullptr);
        quillmere::SetPrinterFactory(nullptr);
        CCustomProgressbar::SetCreateHook(nullptr);
        CQuillmereFixture::TearDown();
    }
    // The preparation's thread holds its own copy of the factory until it
    // has published (or dropped) the printer; the token in the factory
    // counts the copies, so a wait for that copy to go is a wait for the
    // publication, however late the thread runs.
    static std::function<QPrinter*()> Counted(const std::shared_ptr<int>& token,
                                              std::function<QPrinter*()> make) {
        return [token, make] { return make(); };
    }
    // Waits until only `copies` holders of the token are left.
    static bool CopiesLeft(const std::shared_ptr<int>& token, long copies) {
        return WaitFor([&token, copies] { return token.use_count() <= copies; });
    }
    void ReadyFactory() {
        auto token = std::make_shared<int>(0);
        quillmere::SetPrinterFactory(Counted(token, [] { return new CCountingPrinter; }));
        // Held by the factory set and by this wait: a third copy is the
        // thread's.
        onSleep = [token](int) { CopiesLeft(token, 2); };
    }

    int bars = 0;
    CCustomProgressbar* currentBar = nullptr;
    QList<int> sleeps;
    QList<int> values;
    QList<QPrinter*> printers;
    QList<int> serials;
    QList<QPrinter::OutputFormat> formats;
    QList<QPageLayout::Orientation> orientations;
    std::function<void(int step)> onSleep;
};

TEST_F(EntryTest, NullHostStartsNothing) {
    std::atomic<int> asked{0};
    quillmere::SetPrinterFactory([&asked] {
        ++asked;
        return new CCountingPrinter;
    });
    EXPECT_FALSE(QuillmereInit(nullptr));
    QThread::msleep(100);
    EXPECT_EQ(asked.load(), 0);
    EXPECT_EQ(bars, 0);
    EXPECT_TRUE(sleeps.isEmpty());
    EXPECT_TRUE(printers.isEmpty());
}

TEST_F(EntryTest, PrinterReadyInTheFirstStepOpensTheDialog) {
    ReadyFactory();
    EXPECT_TRUE(QuillmereInit(&host));
    EXPECT_EQ(sleeps, QList<int>({400}));
    EXPECT_EQ(values, QList<int>({5}));
    ASSERT_EQ(printers.size(), 1);
    ASSERT_NE(printers[0], nullptr);
    EXPECT_EQ(formats[0], QPrinter::PdfFormat);
    EXPECT_EQ(orientations[0], QPageLayout::Landscape);
    // The dialog took the printer and destroyed it with itself.
    EXPECT_EQ(g_destroyed.load(), 1);
    EXPECT_EQ(quillmere::g_pIQuarvelindLabel, &host);
}

// Without a factory of its own the preparation makes a printer in the
// screen-resolution mode.
TEST_F(EntryTest, TheDefaultPrinterIsAtScreenResolution) {
    quillmere::SetPrinterFactory(nullptr);
    std::unique_ptr<QPrinter> made(quillmere::GetPrinterFactory()());
    ASSERT_NE(made, nullptr);
    const QPrinter screen(QPrinter::ScreenResolution);
    const QPrinter high(QPrinter::HighResolution);
    ASSERT_NE(screen.resolution(), high.resolution());
    EXPECT_EQ(made->resolution(), screen.resolution());
}

TEST_F(EntryTest, PrinterNeverReadyTimesOutAfterTenSteps) {
    auto gate = std::make_shared<CGate>();
    quillmere::SetPrinterFactory([gate] {
        gate->Wait();
        return new CCountingPrinter;
    });
    EXPECT_FALSE(QuillmereInit(&host));
    EXPECT_EQ(sleeps, QList<int>({400, 400, 400, 400, 400, 400, 400, 400, 400, 400}));
    EXPECT_EQ(values, QList<int>({5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
    EXPECT_TRUE(printers.isEmpty());
    // The abandoned preparation's printer, made later, is destroyed.
    gate->Open();
    EXPECT_TRUE(WaitFor([] { return g_destroyed.load() == 1; }));
    EXPECT_EQ(g_made.load(), 1);
}

TEST_F(EntryTest, TwoRunsEachPrepareTheirOwnPrinter) {
    ReadyFactory();
    EXPECT_TRUE(QuillmereInit(&host));
    EXPECT_TRUE(QuillmereInit(&host));
    EXPECT_EQ(values, QList<int>({5, 5}));
    EXPECT_EQ(g_made.load(), 2);
    EXPECT_EQ(g_destroyed.load(), 2);
    EXPECT_EQ(serials, QList<int>({1, 2}));
}

TEST_F(EntryTest, AbandonedPreparationNeverFillsALaterCall) {
    auto first = std::make_shared<CGate>();
    quillmere::SetPrinterFactory([first] {
        first->Wait();
        return new CCountingPrinter;  // serial 1
    });
    EXPECT_FALSE(QuillmereInit(&host));

    auto second = std::make_shared<CGate>();
    auto token = std::make_shared<int>(0);
    quillmere::SetPrinterFactory(Counted(token, [second] {
        second->Wait();
        return new CCountingPrinter;  // serial 2
    }));
    // While the second call waits, the first preparation finishes; only in
    // the next step does the second call's own printer come.
    onSleep = [&](int step) {
        if (step == 10) {
            first->Open();
            // The first preparation's thread held the only copy of `first`
            // besides this test's.
            WaitFor([&first] { return first.use_count() <= 1; });
        } else if (step == 11) {
            second->Open();
            // This test and the factory set hold the token; the thread's
            // copy goes once it has published the printer.
            CopiesLeft(token, 2);
        }
    };
    EXPECT_TRUE(QuillmereInit(&host));
    EXPECT_EQ(serials, QList<int>({2}));
    EXPECT_EQ(values.mid(10), QList<int>({5, 15}));
    EXPECT_TRUE(WaitFor([] { return g_destroyed.load() == 2; }));
}

}  // namespace
}  // namespace quillmeretest

namespace quillmeretest {
namespace {

TEST_F(EntryTest, ToolBarPrintRefreshesOrReportsTheTimeOut) {
    QStringList boxes;
    CCustomMessageBox::SetShowHook([&boxes](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_Ok);
    });
    CToolBarDlg bar(nullptr);
    ReadyFactory();
    bar.DoPrint();
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x14800u);
    EXPECT_TRUE(host.refreshes[0].relayed);
    EXPECT_TRUE(boxes.isEmpty());

    auto gate = std::make_shared<CGate>();
    quillmere::SetPrinterFactory([gate] {
        gate->Wait();
        return new CCountingPrinter;
    });
    onSleep = nullptr;
    bar.DoPrint();
    EXPECT_EQ(boxes, QStringList({"初始化打印设备超时。"}));
    EXPECT_EQ(host.refreshes.size(), 1);
    // The abandoned preparation makes its printer once let go; the case
    // ends only after it is destroyed, not beside the program's exit.
    gate->Open();
    EXPECT_TRUE(WaitFor([] { return g_destroyed.load() == 2; }));
    CCustomMessageBox::SetShowHook(nullptr);
}

// A preparation that finished without a printer: no dialog, false.
TEST_F(EntryTest, PreparationWithoutPrinterGivesFalse) {
    auto token = std::make_shared<int>(0);
    quillmere::SetPrinterFactory(Counted(token, []() -> QPrinter* { return nullptr; }));
    onSleep = [token](int) { CopiesLeft(token, 2); };
    EXPECT_FALSE(QuillmereInit(&host));
    EXPECT_EQ(values, QList<int>({5}));
    EXPECT_TRUE(printers.isEmpty());
}

}  // namespace
}  // namespace quillmeretest
