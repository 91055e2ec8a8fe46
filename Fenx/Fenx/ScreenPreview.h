#pragma once
// The screen-output preview: the current sender's cabinets where they lie
// on its output canvas, each in its port's colour over black. The picture
// is drawn on a worker thread from a copy of the rectangles; the pages ask
// for a new one with the refresh bit 0x80000.
#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

class CScreenPreview : public QWidget {
    Q_OBJECT
public:
    struct SCabinet {
        QRect rect;
        QColor colour;
    };

    explicit CScreenPreview(QWidget* parent = nullptr);
    // Waits for a draw still running.
    ~CScreenPreview() override;

    // Copies the cabinets and draws them anew; asked while a draw runs, it
    // follows that draw.
    void Refresh();
    QImage GetImage() const { return m_image; }
    // The canvas scaled into the target, keeping its shape, at the top left.
    static QImage Draw(QSize canvas, const QVector<SCabinet>& cabinets, QSize target);

signals:
    void Drawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The title follows a language switch while the window is open.
    void changeEvent(QEvent* event) override;

private:
    void Start();

    QFutureWatcher<QImage> m_watcher;
    bool m_bPending = false;
    QImage m_image;
};
