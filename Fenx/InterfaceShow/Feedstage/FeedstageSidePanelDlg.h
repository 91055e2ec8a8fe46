#pragma once
// The video-source page's side panel: its frame and the record of what it
// shows for the current sender.
#include <QWidget>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

#include "CustomLayerItem.h"

class FEEDSTAGE_EXPORT CFeedstageSidePanelDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 462;

    explicit CFeedstageSidePanelDlg(QWidget* parent = nullptr);

    void RefreshWindow();
    void RefreshSignalArea();
    void RefreshWndInfoArea();
    void RefreshOthersWnd();
    const SVSSidePanelInfo& Info() const { return m_info; }

    // Whether two records describe the same signal-selection grid; what
    // only changes the buttons' states is left out.
    static bool IsSignalSelInfoEqual(const SVSSidePanelInfo& a, const SVSSidePanelInfo& b);

public slots:
    void UpdateVSyncLockArea();

signals:
    void SelectLayerChanged();
    void DirectOutputSelected(int action, CCustomLayerItem* item);

private:
    SVSSidePanelInfo m_info;
};
