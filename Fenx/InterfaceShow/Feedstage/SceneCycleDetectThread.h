#pragma once
// Follows a running scene cycle on the processor: every quarter interval it
// re-reads the cycle and reports which scene the processor shows now. Only
// the network read runs on the thread; choosing the sender and taking the
// read into the project run on the GUI thread, which owns them.
#include <QThread>
#include <atomic>
#include <functional>

#include "FeedstageExport.h"

class CSceneCallSheetData;

class FEEDSTAGE_EXPORT CSceneCycleDetectThread : public QThread {
    Q_OBJECT
public:
    explicit CSceneCycleDetectThread(QObject* parent = nullptr) : QThread(parent) {}
    ~CSceneCycleDetectThread() override { Stop(); }
    void InitData(CSceneCallSheetData* sheet) { m_pSheet = sheet; }
    // Ends the loop at its next safe point and waits for it.
    void Stop();
    void Begin();

signals:
    void DataRefreshed();

protected:
    void run() override;

private:
    // Sleeps ms in short steps so a stop is seen soon; false when stopped.
    bool Nap(int ms);
    // Runs call on the GUI thread and waits for it; false when stopped
    // meanwhile (call may still run later, so it owns what it uses).
    bool OnGuiThread(std::function<void()> call);

    CSceneCallSheetData* m_pSheet = nullptr;
    std::atomic<bool> m_bStop{false};
};
