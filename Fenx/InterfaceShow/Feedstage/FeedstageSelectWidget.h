#pragma once
// One input of the side panel's signal grid: a dot for the signal, a drag
// onto the canvas adds a window with the input, a click makes it the
// selected window's source.
#include <QToolButton>

class QPainter;

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CFeedstageSelectWidget : public QToolButton {
    Q_OBJECT
public:
    explicit CFeedstageSelectWidget(QWidget* parent = nullptr);

    void SetSignalType(const SSignalPosInfo& pos) { m_pos = pos; }
    SSignalPosInfo GetSignalType() const { return m_pos; }
    void SetRow(int row) { m_nRow = row; }
    int GetRow() const { return m_nRow; }
    void SetOnline(bool online) { m_bOnline = online; }
    bool IsOnline() const { return m_bOnline; }
    void SetStatus(bool enabled, bool switchable) {
        m_bEnabled = enabled;
        m_bSwitchable = switchable;
    }
    bool IsDragging() const { return m_bDragging; }

    // The drag cursor's picture for an input's type text (empty: none).
    static QString CursorPicture(const QString& typeText);

signals:
    void SelectLayerChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // What the four-input group button does differently.
    virtual bool PressAllowed() const;
    virtual QString DragCursor() const;
    virtual QRect DropBounds() const;
    virtual bool SetsAlpha() const { return true; }
    virtual int TooSmallRefresh() const { return 0x34; }
    virtual bool PlacedTopLeft() const;
    virtual void Switch();
    // The dot of one input at a left offset.
    void PaintDot(QPainter& p, int left, bool online) const;

private:
    void Drop();

    SSignalPosInfo m_pos;
    int m_nRow = 0;
    QPoint m_pressPoint;
    bool m_bDragging = false;
    bool m_bDragArmed = false;
    bool m_bReleaseArmed = true;
    bool m_bOnline = false;
    bool m_bEnabled = false;
    bool m_bSwitchable = false;
};
