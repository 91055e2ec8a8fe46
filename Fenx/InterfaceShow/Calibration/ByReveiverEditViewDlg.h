#pragma once
// The edit view by receiving card: the current sender's cards and, in
// module mode, their modules on a zoomable canvas, selected by click or
// rubber band, with a context menu for copy, paste, save, read-back, clear
// marks, import and export. All selection state lives in the logic and the
// cabinets; the canvas is rebuilt from them on every refresh.
#include <QGraphicsView>
#include <QList>
#include <QPixmap>

#include "CalibrationDefine.h"
#include "CalibrationExport.h"
#include "ImportExportManage.h"

class CSender;
struct SModuleRectInfo;
class CTile;
class QAction;
class QLabel;
class QMenu;

class CALIBRATION_EXPORT CByReveiverEditViewDlg : public QGraphicsView {
    Q_OBJECT
public:
    explicit CByReveiverEditViewDlg(QWidget* parent = nullptr);
    ~CByReveiverEditViewDlg() override;

    void RefreshWindow();
    int RefreshCount() const { return m_nRefreshes; }
    void UpateReceiverItems();
    bool DrawSender(CSender* sender);
    bool DrawTile(int sender, int port, int receiver, CTile* tile);
    // Fills the context menu for the selection; the indices of the entries
    // offered, in menu order.
    QList<int> BuildPopMenu();
    void OpenDesignCaliRcvPopMenu();
    void DoImportCoef(calibration::EnImportStyle style);
    static QString GetActionStr(int index);
    QAction* Action(int i) const { return m_listActions.value(i); }
    QMenu* PopMenu() const { return m_pMenu; }
    bool IsRubberBand() const { return m_bRubberBand; }
    QRectF DragRect() const { return m_rcDrag; }
    bool IsCrossShown() const { return m_bCross; }

public slots:
    void DealActions(int id);
    void ScrollMove();
    void RefreshSidePanel();

signals:
    void SignalSendCoef(enSelectMode mode);
    void SignalReadCoef(enSelectMode mode, bool& success);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceCorner();
    void InitControl();
    void InitControlStyle();
    void InitConnection();
    bool ClearMarksWanted();
    void ClearReadBackMarks();
    void AddModuleItem(const QRect& rect, bool mark, bool flag, const SModuleRectInfo& info,
                       const QRect& sel, const QList<QRect>* chosen);
    bool HandMode() const;

    QGraphicsScene* m_pScene = nullptr;
    QPointF m_ptPress;
    QRectF m_rcDrag;
    bool m_bRubberBand = false;
    QList<QAction*> m_listActions;
    QPixmap m_waterMark;
    QMenu* m_pMenu = nullptr;
    QMenu* m_pImportMenu = nullptr;
    bool m_bCross = true;
    QLabel* m_pCorner = nullptr;
    int m_nRefreshes = 0;
};
