#include "Quillmere.h"

#include <QCoreApplication>
#include <QPrinter>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "CustomProgressbar.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "IQuarvelindLabel.h"
#include "PageEntry.h"
#include "PrintDlg.h"
#include "QuillmereGlobal.h"

namespace {

constexpr int kSteps = 10;
constexpr int kStepMs = 400;

// One call's preparation, shared by the call and its thread. Each call has
// its own, so a preparation abandoned after a time-out can never hand its
// printer to a later call; its printer is destroyed by whichever side sees
// the other gone.
struct SPreparation {
    std::mutex lock;
    QPrinter* printer = nullptr;
    bool abandoned = false;
    std::atomic<bool> finished{false};
};

void Bind(IQuarvelindLabel* host) {
    using namespace quillmere;
    g_pIQuarvelindLabel = host;
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
}

}  // namespace

bool QuillmereInit(IQuarvelindLabel* host) {
    if (!host) return false;
    Bind(host);

    auto prep = std::make_shared<SPreparation>();
    std::thread([prep, make = quillmere::GetPrinterFactory()] {
        QPrinter* made = make();
        std::lock_guard<std::mutex> guard(prep->lock);
        if (prep->abandoned) {
            delete made;
            return;
        }
        prep->printer = made;
        prep->finished.store(true, std::memory_order_release);
    }).detach();

    bool finished = false;
    {
        CCustomProgressbar bar(nullptr, false);
        bar.setLabelText(QCoreApplication::translate("QObject", "初始化打印设备..."));
        for (int k = 0; k < kSteps; ++k) {
            bar.SetValue(5 + 10 * k);
            quillmere::Sleep(kStepMs);
            if (prep->finished.load(std::memory_order_acquire)) {
                finished = true;
                break;
            }
        }
        bar.End();
    }

    std::unique_ptr<QPrinter> printer;
    {
        std::lock_guard<std::mutex> guard(prep->lock);
        if (!finished) {
            // A printer finished after the last look is not this call's either.
            prep->abandoned = true;
            delete prep->printer;
            prep->printer = nullptr;
            return false;
        }
        printer.reset(prep->printer);
        prep->printer = nullptr;
    }
    if (!printer) return false;

    // The dialog owns the printer from here and destroys it with itself.
    CPrintDlg dialog(host->GetParentWnd(), printer.release());
    quillmere::RunDialog(&dialog);
    return true;
}
