#pragma once
// Right panel of the colour-adjustment page. It holds the page's place for
// the read-back, switches, test colours and dialogs; this panel so far only
// paints its background and takes the tree's read-back request.
#include <QWidget>

#include "HuecraftExport.h"

class HUECRAFT_EXPORT CSidePanelHuecraftDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSidePanelHuecraftDlg(QWidget* parent);

    void RefreshWindow();
    int GetRefreshCount() const { return m_nRefreshes; }
    int GetInfoRequests() const { return m_nInfoRequests; }

public slots:
    void GotInfoSlots();

private:
    int m_nRefreshes = 0;
    int m_nInfoRequests = 0;
};
