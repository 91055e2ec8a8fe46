// The whole program on two simulated senders, each a device set of its own:
// the detection set to the project's one, the window shown, and the
// program's automatic detection rounds let through one at a time by the
// test. A derived fixture's SetUp calls StartBoth.
#pragma once

#include "WholeJob.h"

#include <QSemaphore>

#include <atomic>
#include <memory>

#include "AutoDetectThread.h"
#include "Devlogic.h"
#include "ISenderLogic.h"

namespace wholeprogram {

class TwoDevicesJob : public WholeJob {
protected:
    void StartBoth(const fenxtest::CSimulatedSender::SOptions& project,
                   const fenxtest::CSimulatedSender::SOptions& other) {
        FENX_REQUIRE_ISOLATED_NETWORK();
        m_project = StartedSender(project);
        ASSERT_NE(m_project, nullptr);
        m_other = StartedSender(other);
        ASSERT_NE(m_other, nullptr);
        WholeJob::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_project->Options().ip)));
        m_window->resize(kSizes[1]);
        m_window->show();
        Settle();
        m_host->StartAutoDetect([this](int) {
            const int entry = ++m_gateEntries;
            while (!m_go.tryAcquire(1, 5))
                if (m_stop) return false;
            m_takenAtEntry = entry;
            ++m_taken;
            return !m_stop.load();
        });
        ASSERT_NE(m_host->GetAutoDetect(), nullptr);
        QObject::connect(
            m_host->GetAutoDetect(), &CAutoDetectThread::RoundDone, m_window.get(),
            [this](int) { ++m_roundsSeen; }, Qt::QueuedConnection);
    }
    void TearDown() override {
        m_stop = true;
        if (m_host) m_host->StopAutoDetect();
        if (m_window) WholeJob::TearDown();
        if (m_project) m_project->Stop();
        if (m_other) m_other->Stop();
        RestoreDetection();
    }
    // One detection round, and what the window did with it (a change of the
    // device sets is handled before the round is seen done). A round that
    // meets a detection under way (the monitoring's) skips its search and
    // says nothing: it is let through again.
    bool Round() {
        const int before = m_roundsSeen;
        // Not a timing: the round is waited for, the limit only ends a hang.
        int taken = m_taken;
        m_go.release();
        for (int i = 0; i < 120000 && m_roundsSeen == before; ++i) {
            QCoreApplication::processEvents();
            // Back at the gate after taking this round: the round's signal,
            // when it gave one, was posted before.
            if (m_taken > taken && m_gateEntries > m_takenAtEntry) {
                QCoreApplication::processEvents();
                if (m_roundsSeen > before) break;
                taken = m_taken;
                m_go.release();
            }
            QThread::msleep(1);
        }
        Settle();
        return m_roundsSeen > before;
    }
    // Rounds until `sets` device sets answer, at most ten.
    bool RoundsUntil(int sets) {
        for (int i = 0; i < 10; ++i) {
            if (!Round()) return false;
            if (GetHwSenderLogic()->GetDeviceSetInfos(nullptr) == sets) return true;
        }
        return false;
    }

    // The project's device and the other one.
    std::unique_ptr<fenxtest::CSimulatedSender> m_project;
    std::unique_ptr<fenxtest::CSimulatedSender> m_other;
    QSemaphore m_go;
    std::atomic<bool> m_stop{false};
    // The gate's entries, the rounds it let through and the entry that let
    // the last one through.
    std::atomic<int> m_gateEntries{0};
    std::atomic<int> m_taken{0};
    std::atomic<int> m_takenAtEntry{0};
    int m_roundsSeen = 0;
};

}  // namespace wholeprogram
