#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

#include "CustomMessageBox.h"
#include "InterfaceTexts.h"

namespace {
struct HookGuard {
    explicit HookGuard(CCustomMessageBox::ShowHook h) {
        CCustomMessageBox::SetShowHook(std::move(h));
    }
    ~HookGuard() { CCustomMessageBox::SetShowHook(nullptr); }
};
}  // namespace

TEST(CustomMessageBox, QuestionAnsweredYesByClick) {
    QString seen;
    HookGuard guard([&](CCustomMessageBox* box) {
        seen = box->Text();
        auto* yes = box->findChild<QPushButton*>("button_2");
        ASSERT_NE(yes, nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
    });
    EXPECT_EQ(CCustomMessageBox::question(nullptr, "保存工程？", CMB_YesNo, CMB_Cancel), CMB_Yes);
    EXPECT_EQ(seen, QString("保存工程？"));
    EXPECT_FALSE(CCustomMessageBox::IsBoxOpen());
}

TEST(CustomMessageBox, ShowsOnlyTheGivenButtons) {
    int buttons = -1;
    HookGuard guard([&](CCustomMessageBox* box) {
        buttons = box->findChildren<QPushButton*>().size();
        box->Answer(CMB_Ok);
    });
    EXPECT_EQ(CCustomMessageBox::information(nullptr, "完成", CMB_Ok, CMB_Ok, 2147483647), CMB_Ok);
    EXPECT_EQ(buttons, 1);
}

TEST(CustomMessageBox, EmptyTextOrSecondBoxGivesCancelWithoutShowing) {
    int shown = 0;
    StandardButton nested = CMB_NoButton;
    HookGuard guard([&](CCustomMessageBox* box) {
        ++shown;
        // A second box while one is open is refused at once.
        nested = CCustomMessageBox::question(nullptr, "again", CMB_YesNo, CMB_Cancel);
        box->Answer(CMB_No);
    });
    EXPECT_EQ(CCustomMessageBox::question(nullptr, QString(), CMB_YesNo, CMB_Cancel), CMB_Cancel);
    EXPECT_EQ(CCustomMessageBox::information(nullptr, "", CMB_Ok, CMB_Ok, 5), CMB_Cancel);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(CCustomMessageBox::question(nullptr, "first", CMB_YesNo, CMB_Cancel), CMB_No);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(nested, CMB_Cancel);
}

TEST(CustomMessageBox, AutoCloseAnswersTheDefault) {
    EXPECT_EQ(CCustomMessageBox::information(nullptr, "closing", CMB_OKCancel, CMB_Ok, 1), CMB_Ok);
}

// Work on a worker thread may ask: the box opens on the GUI thread, whose
// event loop runs meanwhile, and the worker gets the answer.
TEST(CustomMessageBox, AQuestionFromAWorkerOpensOnTheGuiThread) {
    bool onGui = false;
    HookGuard guard([&](CCustomMessageBox* box) {
        onGui = QThread::currentThread() == qApp->thread() && box->thread() == qApp->thread();
        box->Answer(CMB_Yes);
    });
    StandardButton answer = CMB_Cancel;
    QEventLoop loop;
    QThread* worker = QThread::create(
        [&] { answer = CCustomMessageBox::question(nullptr, "继续？", CMB_YesNo, CMB_Cancel); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    EXPECT_EQ(answer, CMB_Yes);
    EXPECT_TRUE(onGui);
    EXPECT_FALSE(CCustomMessageBox::IsBoxOpen());
}

// A worker's message that opens while the test helper reads another window
// (its reading runs the event loop) is closed as well: it used to stay open,
// for the helper's poll does not run again while it reads, and the test
// hung. A last timer ends the box after 30 s so that the fault fails the
// case instead of hanging it.
TEST(CustomMessageBox, AWorkersMessageOpenedWhileAnotherWindowIsReadIsClosed) {
    QDialog dialog;
    dialog.setModal(true);
    bool stuck = false;
    QString worker;
    const int handed = fenxtest::WhileModal(
        [&] { dialog.exec(); },
        [&](QWidget* w) {
            if (w != &dialog) return;  // the worker's box: closed by the helper
            std::atomic<bool> finished{false};
            QThread* thread = QThread::create([&] {
                CCustomMessageBox::information(nullptr, "主控没有应答。", CMB_Ok, CMB_Ok);
                finished = true;
            });
            QTimer last;
            last.setSingleShot(true);
            QObject::connect(&last, &QTimer::timeout, [&] {
                stuck = true;
                if (auto* box = qobject_cast<CCustomMessageBox*>(QApplication::activeModalWidget()))
                    box->Answer(CMB_Ok);
            });
            last.start(30000);
            thread->start();
            while (!finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            thread->wait();
            delete thread;
            worker = "done";
        });
    EXPECT_FALSE(stuck);
    EXPECT_EQ(worker, QString("done"));
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(CCustomMessageBox::IsBoxOpen());
}
