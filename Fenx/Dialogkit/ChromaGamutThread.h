#pragma once
// Render thread of the chart's background slots. Nothing starts it: the chart
// renders on the GUI thread, where its images are read.
#include <QThread>

#include "DialogkitExport.h"

class CChromaticityDlgWnd;

class DIALOGKIT_EXPORT CChromaGamutThread : public QThread {
    Q_OBJECT
public:
    explicit CChromaGamutThread(QObject* parent = nullptr) : QThread(parent) {}
    void SetChromaticityDlgWnd(CChromaticityDlgWnd* wnd) { m_pWnd = wnd; }

signals:
    void RunOver();

protected:
    void run() override;

private:
    CChromaticityDlgWnd* m_pWnd = nullptr;
};
