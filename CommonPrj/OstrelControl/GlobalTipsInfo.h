#pragma once
// Tips bar over a page: fibre-transceiver mode is on, with the two modes to
// switch to. Starts hidden.
#include <QWidget>

#include "OstrelControlExport.h"

class QLabel;
class QPushButton;

class OSTRELCONTROL_EXPORT CGlobalTipsInfo : public QWidget {
    Q_OBJECT
public:
    explicit CGlobalTipsInfo(QWidget* parent = nullptr);
    void SetLanguage();
    QPushButton* GetButton(int index) const { return index == 0 ? m_pVideo : m_pBypass; }
    QString GetText() const;

signals:
    // 0 video-processor mode, 1 bypass mode.
    void ButtonClicked(int index);

private:
    QLabel* m_pText = nullptr;
    QPushButton* m_pVideo = nullptr;
    QPushButton* m_pBypass = nullptr;
};
