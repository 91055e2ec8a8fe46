#pragma once
// Progress interface handed to long operations; the slot order is the contract.
#include "ProgressWatcher.h"

class ICustomProgressbar {
public:
    virtual int GetValue() = 0;
    virtual void SetValue(int value) = 0;
    virtual void End() = 0;
    virtual void SetRangeValue(int percentage) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsCanceled() = 0;
    virtual SProgressWatcherEx2* GetProgressWatcher() = 0;
    virtual void SetCancelBtnEnable(bool enable) = 0;

protected:
    ~ICustomProgressbar() = default;
};
