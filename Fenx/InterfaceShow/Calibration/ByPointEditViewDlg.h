#pragma once
// The by-point table: one cell per screen point showing one coefficient
// component; only the window around the visible cells is loaded from the
// logic, again after every scroll on a deferred task.
#include <QList>
#include <QModelIndex>
#include <QTableView>
#include <atomic>

#include "CalibrationExport.h"

class CByPointEditViewDelegate;
class QAction;
class QStandardItemModel;

// The deferred refill after a scroll: skipped while another one runs; the
// refill itself is done on the thread of the user interface.
CALIBRATION_EXPORT unsigned RefreshModelThread(void* view);

class CALIBRATION_EXPORT CByPointEditViewDlg : public QTableView {
    Q_OBJECT
public:
    explicit CByPointEditViewDlg(QWidget* parent = nullptr);
    ~CByPointEditViewDlg() override;

    void RefreshWindow();
    void RefreshModel();
    void UpdateModelCount();
    void SetSelRegion();
    void OnEditFinish(QModelIndex index, float fValue, bool bRefresh);
    void OpenRightBtnMenu(QPoint pos);
    void DealActionSlot(int id);

    QStandardItemModel* Model() const { return m_pModel; }
    CByPointEditViewDelegate* Delegate() const { return m_pDelegate; }
    QAction* Action(int i) const { return m_listActions.value(i); }
    // Whether a deferred refill is running.
    static std::atomic<bool>& Busy();
    // Whether the view still exists; only asked on the thread of the user
    // interface.
    static bool IsAlive(void* view);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitTableView();
    void InitTableViewStyle();
    void InitConnection();
    bool Locked() const;
    void SelectRect(const QRect& rect);
    void SelectionToLogic();
    void PinEnd(bool vertical, int pos);

    QStandardItemModel* m_pModel = nullptr;
    CByPointEditViewDelegate* m_pDelegate = nullptr;
    QList<QAction*> m_listActions;
    QModelIndex m_pressIndex;
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
    int m_nVerPress = 0;
    int m_nHorPress = 0;
};
