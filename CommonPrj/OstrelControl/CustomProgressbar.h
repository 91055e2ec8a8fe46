#pragma once
// Application-modal progress dialog that implements the progress interface.
#include <QProgressDialog>
#include <functional>

#include "ICustomProgressbar.h"
#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomProgressbar : public QProgressDialog, public ICustomProgressbar {
    Q_OBJECT
public:
    // Without cancellable there is no cancel button.
    explicit CCustomProgressbar(QWidget* parent = nullptr, bool cancellable = false);
    ~CCustomProgressbar() override;

    int GetValue() override;
    // Never moves back; 100 shows as 99 until End. The first value waits
    // 50 ms, so that the dialog is seen before the work starts.
    void SetValue(int value) override;
    // Shows 100, unless the bar already shows 100 or never showed a value.
    void End() override;
    // Moves to low + (high - low) * percentage / 100 of the sub-range.
    void SetRangeValue(int percentage) override;
    void SetVisible(bool visible) override;
    bool IsCanceled() override;
    SProgressWatcherEx2* GetProgressWatcher() override;
    void SetCancelBtnEnable(bool enable) override;

    // Sub-range that SetRangeValue maps into; a low below 1 is taken as 1.
    void SetRange(int low, int high);
    void Cancel();
    // Sets or clears the cancel flag that the long operation polls.
    void SetCancel(bool cancel);
    bool IsEnded() const { return m_bEnded; }

    // Seam for unattended runs: called with each new dialog once it exists.
    using CreateHook = std::function<void(CCustomProgressbar*)>;
    static void SetCreateHook(CreateHook hook);

private:
    void GiveBackActivation();

    QPushButton* m_pCancel = nullptr;
    int m_nValue = 0;
    bool m_bValueSeen = false;
    bool m_bCanceled = false;
    bool m_bEnded = false;
    SProgressWatcherEx2 m_watcher;
};
