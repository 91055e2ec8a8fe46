#pragma once
// The scroll area of the overview and backup sub-views: the sender-type
// overview and the backup view, one shown at a time.
#include "CustomScrollArea.h"
#include "LayoutExport.h"

class CSenderBackUpView;
class CSenderTypeView;

class LAYOUT_EXPORT CSenderViewArea : public CCustomScrollArea {
    Q_OBJECT
public:
    explicit CSenderViewArea(QWidget* parent);
    void RefreshWindow();
    CSenderTypeView* GetTypeView() const { return m_pTypeView; }
    CSenderBackUpView* GetBackupView() const { return m_pBackupView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pContainer = nullptr;
    CSenderTypeView* m_pTypeView = nullptr;
    CSenderBackUpView* m_pBackupView = nullptr;
};
