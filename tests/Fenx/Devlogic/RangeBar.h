#pragma once
// A progress bar that keeps every value its range was moved to.
#include <vector>

#include "ICustomProgressbar.h"

namespace devlogictest {

struct CRangeBar : ICustomProgressbar {
    std::vector<int> ranges;
    int GetValue() override { return 0; }
    void SetValue(int) override {}
    void End() override {}
    void SetRangeValue(int v) override { ranges.push_back(v); }
    void SetVisible(bool) override {}
    bool IsCanceled() override { return false; }
    SProgressWatcherEx2* GetProgressWatcher() override { return nullptr; }
    void SetCancelBtnEnable(bool) override {}
};

}  // namespace devlogictest
