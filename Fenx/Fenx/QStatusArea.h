#pragma once
// Status area at the foot of the main window: device set, mode, the
// project's senders and how many of them are online.
#include <QWidget>

class CCustomLabel;

class QStatusArea : public QWidget {
    Q_OBJECT
public:
    explicit QStatusArea(QWidget* parent);

    void RefreshWindow();
    QString GetText() const;

private:
    CCustomLabel* m_pDeviceSet = nullptr;
    CCustomLabel* m_pSenders = nullptr;
    CCustomLabel* m_pOnline = nullptr;
    CCustomLabel* m_pCurrent = nullptr;
};
