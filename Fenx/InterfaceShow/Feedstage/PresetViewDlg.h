#pragma once
// The preset page of the video-source page, shown for the all-processors
// and group nodes: the preview grid with its rulers above the preset panel.
#include <QWidget>

#include "FeedstageExport.h"

class CFeedstageScaleDlg;
class CPresetPanelDlg;
class CPresetView;
class QSplitter;

class FEEDSTAGE_EXPORT CPresetViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CPresetViewDlg(QWidget* parent = nullptr);
    void RefreshWindow(unsigned mask);

    CPresetView* View() const { return m_pView; }
    CPresetPanelDlg* Panel() const { return m_pPanel; }
    QSplitter* Splitter() const { return m_pSplitter; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void ApplyPanelHeight();

    CFeedstageScaleDlg* m_pTopRuler = nullptr;
    CFeedstageScaleDlg* m_pLeftRuler = nullptr;
    CPresetView* m_pView = nullptr;
    CPresetPanelDlg* m_pPanel = nullptr;
    QSplitter* m_pSplitter = nullptr;
};
