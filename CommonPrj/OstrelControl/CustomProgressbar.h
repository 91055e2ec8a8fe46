#pragma once
// Modal progress dialog that implements the progress interface.
#include <QDialog>
#include <functional>

#include "ICustomProgressbar.h"
#include "OstrelControlExport.h"

class QProgressBar;
class QPushButton;
class QLabel;

class OSTRELCONTROL_EXPORT CCustomProgressbar : public QDialog, public ICustomProgressbar {
    Q_OBJECT
public:
    explicit CCustomProgressbar(QWidget* parent = nullptr, const QString& title = QString());
    ~CCustomProgressbar() override;

    int GetValue() override;
    // Never moves back; 100 shows as 99 until End.
    void SetValue(int value) override;
    void End() override;
    // Moves to low + (high - low) * percentage / 100 of the sub-range.
    void SetRangeValue(int percentage) override;
    void SetVisible(bool visible) override;
    bool IsCanceled() override;
    SProgressWatcherEx2* GetProgressWatcher() override;
    void SetCancelBtnEnable(bool enable) override;

    // Sub-range that SetRangeValue maps into (low at least 1).
    void SetRange(int low, int high);
    void Cancel();
    bool IsEnded() const { return m_bEnded; }

    // Seam for unattended runs: called with each new dialog once it exists.
    using CreateHook = std::function<void(CCustomProgressbar*)>;
    static void SetCreateHook(CreateHook hook);

private:
    QProgressBar* m_pBar = nullptr;
    QPushButton* m_pCancel = nullptr;
    QLabel* m_pTitle = nullptr;
    int m_nValue = 0;
    int m_nLow = 1;
    int m_nHigh = 100;
    bool m_bCanceled = false;
    bool m_bEnded = false;
    SProgressWatcherEx2 m_watcher;
};
