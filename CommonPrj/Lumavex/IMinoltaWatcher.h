#pragma once
// Callbacks of a meter, made on the thread on which the event happened.
class IMinoltaWatcher {
public:
    virtual unsigned long OnMeasureFinish() = 0;
    virtual unsigned long OnMeasureFailed(unsigned long code) = 0;
    virtual unsigned long OnMinoltaConnected() = 0;
    virtual unsigned long OnMinoltaDisconnected() = 0;
    virtual unsigned long OnZeroCaliFinished(unsigned long code) = 0;

protected:
    ~IMinoltaWatcher() = default;
};
