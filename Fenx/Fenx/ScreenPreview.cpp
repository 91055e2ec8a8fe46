/*
 * Draws the preview in three steps. Start gathers rectangles and colours from the project on the
 * calling thread, Draw paints them on a pool thread without touching the project, and the finished
 * handler stores the image and repaints the window. A Refresh during a draw sets m_bPending, which
 * the handler turns into the next Start.
 */
#include "ScreenPreview.h"

#include <QEvent>
#include <QPainter>
#include <QtConcurrent>

#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "ShellGlobal.h"
#include "Tile.h"
#include "TileSet.h"

using namespace fenx;

namespace {
// A port that never got a colour is drawn in grey.
const QColor kNoColour(128, 128, 128);
}  // namespace

CScreenPreview::CScreenPreview(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("ScreenPreview");
    setWindowTitle(tr("屏幕输出预览"));
    resize(480, 270);
    connect(&m_watcher, &QFutureWatcher<QImage>::finished, this, [this] {
        m_image = m_watcher.result();
        update();
        emit Drawn();
        if (m_bPending) {
            // Cleared before the start, so that a later request counts again. Several requests
            // during one draw lead to a single further draw, made from the project as it is now.
            m_bPending = false;
            Start();
        }
    });
}

void CScreenPreview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("屏幕输出预览"));
    QWidget::changeEvent(event);
}

CScreenPreview::~CScreenPreview() {
    m_watcher.waitForFinished();
}

void CScreenPreview::Refresh() {
    if (m_watcher.isRunning()) {
        m_bPending = true;
        return;
    }
    Start();
}

void CScreenPreview::Start() {
    QVector<SCabinet> cabinets;
    QSize canvas;
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (sender) {
        canvas = sender->GetCanvasSize();
        QRect bound;
        for (int p = 0; p < sender->GetPortCount(); ++p) {
            CPort* port = sender->GetPort(p);
            // A hidden port adds neither cabinets nor size to the bound.
            if (!port || !port->m_bVisible) continue;
            CTileSet* tiles = port->m_portProject.GetTileSet();
            const QColor colour = port->m_portColor.isValid() ? port->m_portColor : kNoColour;
            for (int i = 0; i < tiles->GetCount(); ++i) {
                const CTile* t = tiles->GetTile(i);
                const QRect r(t->GetX(), t->GetY(), t->GetWidth(), t->GetHeight());
                cabinets.push_back({r, colour});
                bound |= r;
            }
        }
        // Without a canvas size the picture reaches from the origin to the outermost cabinet edge.
        // QRect's right() is the last column inside, hence the + 1: cabinets 0 to 127 and 128 to
        // 255 give a width of 256. With no cabinets it is -1 + 1 = 0, and Draw returns a black
        // image.
        if (canvas.isEmpty()) canvas = QSize(bound.right() + 1, bound.bottom() + 1);
    }
    const QSize target = size();
    m_watcher.setFuture(QtConcurrent::run(&CScreenPreview::Draw, canvas, cabinets, target));
}

QImage CScreenPreview::Draw(QSize canvas, const QVector<SCabinet>& cabinets, QSize target) {
    // At least one pixel, as QPainter cannot paint on a null image.
    QImage image(target.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (canvas.isEmpty()) return image;
    // The smaller ratio makes both sides fit: 1920 x 1200 into 480 x 270 gives 0.25 and 0.225, so
    // the picture becomes 432 x 270.
    const double scale = std::min(double(target.width()) / canvas.width(),
                                  double(target.height()) / canvas.height());
    QPainter painter(&image);
    for (const SCabinet& c : cabinets) {
        const QRectF r(c.rect.x() * scale, c.rect.y() * scale, c.rect.width() * scale,
                       c.rect.height() * scale);
        painter.fillRect(r, c.colour);
    }
    return image;
}

void CScreenPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Covers what the image does not reach, such as the whole window before the first draw is
    // done.
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, m_image);
}
