#pragma once
// The two-column table of the backup view: main and backup senders as the
// module data's table holds them, filled by drags from the tree and inside
// the table; with one sender, how its output ports pair up.
#include <QPoint>
#include <QTableView>

#include "LayoutExport.h"

class QMimeData;
class QStandardItemModel;

class LAYOUT_EXPORT CSenderBackUpTableView : public QTableView {
    Q_OBJECT
public:
    explicit CSenderBackUpTableView(QWidget* parent);
    void UpdateTableView();
    void DoBeginDrag();
    QStandardItemModel* GetModel() const { return m_pModel; }
    // Whether the reference sender's model has fixed port backups.
    static bool FixedBackup();
    // Near the visible top or bottom edge of a widget a drag scrolls: -1 up,
    // 1 down, 0 neither.
    static int EdgeScroll(const QWidget* widget, int y);
    // Whether a drag carries a sender of the tree or of the table.
    static bool CarriesSender(const QMimeData* mime);

    // Mime format of a drag inside the table: a data stream of one qint32.
    static const char* DragMimeType() { return "Sender Info"; }
    // Readers of the two drag formats: the sender index of a table drag and
    // the last node handle of a tree drag; false for data that holds none.
    static bool ReadSenderInfo(const QByteArray& bytes, int& sender);
    static bool ReadLastNode(const QByteArray& bytes, quint64& handle);

signals:
    void ScrollUp();
    void ScrollDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Where a drop comes from (tests stand in for a drag of the tree).
    virtual QObject* DropSource(const QDropEvent* event) const;

private:
    void UpdateSender();
    void UpdatePort();
    void Header(int rows);
    // The sender of the last tree node of a drag, -1 when there is none.
    int TreeSender(const QByteArray& bytes) const;
    void SelectCell(int row, int column);

    QStandardItemModel* m_pModel = nullptr;
    bool m_bDragArmed = false;
    QPoint m_pressPos;
    QString m_style;
};
