#pragma once
// The middle of the video-source page: the canvas framed by its two rulers.
// Shown only for a sender or a node below one; turns the rulers' clicks,
// drags and right-clicks on reference-line marks into line operations.
#include <QPoint>
#include <QWidget>

#include "FeedstageExport.h"

#include "CustomLayerItem.h"
class CFeedstageLayerView;
class CFeedstageScaleDlg;

class FEEDSTAGE_EXPORT CFeedstageMainViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CFeedstageMainViewDlg(QWidget* parent = nullptr);

    void RefreshWindow(unsigned mask);
    void RefreshScaleDlg();
    void RefreshMainView(unsigned mask);
    void ChangeSelectedSplitlinePos(bool bHori, int index);
    void DeleteSelectedSplitline(bool bHori, int index);

    CFeedstageScaleDlg* HoriScale() const { return m_pHoriScale; }
    CFeedstageScaleDlg* VertScale() const { return m_pVertScale; }
    CFeedstageLayerView* LayerView() const { return m_pView; }

signals:
    void AddHoriSplitLine();
    void AddVertSplitLine();
    void ClearSelectSplitLine();
    void CloseAddSplitLine();
    void SelectLayerChanged();
    void DirectOutputSelected(int CanvasSizeSet = 3, CCustomLayerItem* pItem = nullptr);

private:
    void InitControl();
    void SetControlRect();
    void OnSplitLineSelect(int sender, bool bHori, int pos);
    void OnSplitLineMenu(QPoint globalPos, bool bHori, int index);
    void OnMoveSplitLine(int index);

    CFeedstageScaleDlg* m_pVertScale = nullptr;
    CFeedstageScaleDlg* m_pHoriScale = nullptr;
    CFeedstageLayerView* m_pView = nullptr;
};
