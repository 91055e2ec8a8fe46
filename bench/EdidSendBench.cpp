// The longest gap of the event loop while the EDID dialog sends and waits
// its 97 progress steps of 120 ms, beside the gap one blocking step makes.
// Goal: under 50 ms, the wait running outside the GUI thread's work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "BenchSupport.h"
#include "DialogFeedstage.h"
#include "DialogkitGlobal.h"
#include "EdidSetDlg.h"
#include "NullFeedstage.h"
#include "NullSenderLogic.h"
#include "SenderEdidLimit.h"

namespace {

class CZSender : public CNullSenderLogic {
public:
    bool IsSenderZ() override { return true; }
    uint32_t GetSenderTypeValue(int) override { return 17; }
};

class CAcceptingFeedstage : public CNullFeedstage {
public:
    bool GetEdidLimitInfo(int, int, CSenderEdidLimitData* out) override {
        out->maxWidth = 3840;
        out->maxHeight = 2160;
        out->maxPixelCount = 8294400;
        out->sizeList = {QSize(1920, 1080)};
        return true;
    }
};

// Longest time between ticks of a 5 ms timer while work runs.
template <class F>
double LongestGapMs(F work) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed(), longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(5);
    work();
    tick.stop();
    return static_cast<double>(std::max(longest, clock.elapsed() - last));
}

// One send of the dialog beside one blocking step, in the same run.
void BM_EdidSendGap(benchmark::State& state) {
    CZSender sender;
    CAcceptingFeedstage face;
    Dialogkit::g_pSenderLogic = &sender;
    SetDialogFeedstage(&face);
    double send = 0, blocking = 0, sendSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer total;
        total.start();
        CEdidSetDlg dlg(nullptr, 16, false);
        dlg.show();
        QApplication::processEvents();
        send = LongestGapMs([&dlg] { dlg.OnOKPushButtonClicked(); });
        sendSeconds = total.elapsed() / 1000.0;
        blocking = LongestGapMs([] {
            QTimer::singleShot(0, [] { QThread::msleep(120); });
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
        });
    }
    SetDialogFeedstage(nullptr);
    Dialogkit::g_pSenderLogic = nullptr;
    state.counters["gap_ms"] = send;
    state.counters["blocking_step_ms"] = blocking;
    state.counters["send_s"] = sendSeconds;
    state.counters["ratio"] = blocking > 0 ? send / blocking : 0;
}

}  // namespace

BENCHMARK(BM_EdidSendGap)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

FENX_BENCH_MAIN()
