#pragma once
// The scene list of a video processor behind the preset-scene manager: its
// scenes in the processor's order with their cycle checks, the selection and
// the processor's cycle state. The poll thread reads the running flag and
// the interval and writes the current cycle number, so those are atomic.
#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

#include "FeedstageExport.h"

struct SSceneSheetCellData {
    int number = -1;
    bool cycleCheck = false;
    QString name;
};

class FEEDSTAGE_EXPORT CSceneCallSheetData {
public:
    void Clear() { m_rows.clear(); }
    int GetSceneCount() const { return static_cast<int>(m_rows.size()); }
    bool CheckIndexIsLegal(int i) const { return i >= 0 && i < GetSceneCount(); }
    void AddOneSceneData(const SSceneSheetCellData& row) { m_rows.push_back(row); }
    void DelOneSceneData(int i);
    SSceneSheetCellData GetOneSceneData(int i) const;
    int GetOneSceneNumber(int i) const {
        return CheckIndexIsLegal(i) ? m_rows[size_t(i)].number : -1;
    }
    QString GetOneSceneName(int i) const {
        return CheckIndexIsLegal(i) ? m_rows[size_t(i)].name : QString();
    }
    void UpdateOneSceneName(int i, const QString& name);
    void SetSelSceneIndex(int i) { m_nSelected = i; }
    int GetSelSceneIndex() const { return m_nSelected; }
    int GetSelSceneNumber() const { return GetOneSceneNumber(m_nSelected); }
    int GetIndexByNumber(int number) const;
    void SetIsSupportSceneCycle(bool on) { m_bSupportCycle = on; }
    bool GetIsSupportSceneCycle() const { return m_bSupportCycle; }
    void SetIsCycleMode(bool on) { m_bCycleMode = on; }
    bool GetIsCycleMode() const { return m_bCycleMode; }
    void SetIsCycleOn(bool on) { m_bCycleOn = on; }
    bool GetIsCycleOn() const { return m_bCycleOn; }
    void SetSceneCycleTime(int seconds) { m_nInterval = seconds; }
    int GetCycleSpaceTime() const { return m_nInterval; }
    void ChangeCycleCheck(int i);
    void ChangeCycleSelectAll(int i, bool on);
    int GetCycleNumber(uint16_t* out, int capacity) const;
    void SetCycleCheckEnable(uint16_t number);
    void SetCurCycleNumber(int n) { m_nCurCycle = n; }
    int GetCurCycleNumber() const { return m_nCurCycle; }

private:
    std::vector<SSceneSheetCellData> m_rows;
    int m_nSelected = 0;
    bool m_bSupportCycle = false;
    bool m_bCycleMode = false;
    std::atomic<bool> m_bCycleOn{false};
    std::atomic<int> m_nInterval{10};
    std::atomic<int> m_nCurCycle{-1};
};
