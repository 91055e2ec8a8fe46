// The print view's form: the header block and the port table with loads.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "ConfigData.h"
#include "CustomFont.h"
#include "HwSenderInfo.h"
#include "ISenderLogic.h"
#include "PrintFormData.h"
#include "PrintView.h"
#include "ProjectData.h"
#include "QuillmereGlobal.h"
#include "Sender.h"
#include "TileSet.h"

namespace {
// DrawForm sets this pen for all frames and sets it again after a load figure that may have been
// drawn in red.
const QPen& FormPen() {
    static const QPen pen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// A cell and its text, which is drawn whole inside it: where the device
// measures the form's font wider than the cell (the print preview and
// printers do, "Height" and "Pixels" were cut), the text takes a smaller
// size of the same font.
void Cell(QPainter* painter, QRectF rect, const QString& text) {
    // The frame uses whatever pen and brush the painter holds, so a caller that filled a cell must
    // go back to Qt::NoBrush first.
    painter->drawRect(rect);
    if (text.isEmpty()) return;
    const QFont font = painter->font();
    const qreal room = rect.width() - 2;
    // A font set in pixels reports a point size of -1 or less and cannot be scaled this way, so
    // its text keeps its size.
    if (room > 0 && painter->fontMetrics().horizontalAdvance(text) > room &&
        font.pointSizeF() > 0) {
        QFont smaller = font;
        qreal size = font.pointSizeF();
        // Each step takes 8 percent off, so 8 points become 7.36, then 6.77. The loop ends at the
        // first size that fits, or once the size is no longer above 1 point; the last size tried
        // is used even if the text is still too wide.
        for (int i = 0; i < 40 && size > 1; ++i) {
            size *= 0.92;
            smaller.setPointSizeF(size);
            // Measuring against the painter's own device matters, because the same font has other
            // widths on a printer than on the screen.
            if (QFontMetricsF(smaller, painter->device()).horizontalAdvance(text) <= room) break;
        }
        painter->setFont(smaller);
    }
    painter->drawText(rect, Qt::AlignCenter, text);
    // The caller's font is put back, so one shrunken text does not make the following cells
    // smaller.
    painter->setFont(font);
}

// One way to lay out a port group: its width, and a bit for each column it shows.
struct SLevel {
    int width;
    unsigned columns;
};
// Each width is the sum of its columns in DrawForm: 28 for bit 0x01, 28 for 0x02, 76 for 0x04, 76
// for 0x08 and 62 for 0x10. So 0x1B, without X and Y, gives 28 + 28 + 76 + 62 = 194. Change a
// column width there and these sums must follow. The order is widest first, because DrawForm takes
// the first that fits.
const SLevel kLevels[] = {{270, 0x1F}, {194, 0x1B}, {118, 0x13}, {90, 0x11}};

// The port whose values a row shows: a backup destination shows its source.
const CPort* ShownPort(const CPort* port) {
    // Only one step is followed: the source port is returned as it is, even if it is a backup
    // destination itself.
    if (!port->m_bBackupDest) return port;
    CProjectData* project = quillmere::g_pProjectData;
    const CSender* src = project->GetSender(project->GetScIndexByID(port->m_backupSrcSenderId));
    return src ? src->GetPort(port->m_backupSrcPortIndex) : nullptr;
}
}  // namespace

// Compares the rows of the bound with the rows per frame the port can carry. That capacity is the
// smaller of a pixel limit and a byte limit. Returns 0 when the bound is empty, the sender logic
// is absent or no capacity results, and DrawForm then keeps the figure black.
double CPrintView::PortLoadRatio(CSender* sender, int w, int hp) {
    ISenderLogic* logic = quillmere::g_pSenderLogic;
    if (w <= 0 || hp <= 0 || !logic) return 0;
    const int index = quillmere::g_pProjectData->GetScIndexByID(sender->GetId());
    // A frame rate or colour depth of 0 cannot be; the defaults stand in for
    // them instead of a division by zero.
    int f = static_cast<uint8_t>(sender->GetSignalFreq());
    if (f == 0) f = 60;
    int depth = sender->GetColorDepth();
    if (depth <= 0) depth = 8;
    // Whole bytes per pixel for three channels: 36 bits round up to 5, 30 bits to 4, and 24 bits
    // are exactly 3.
    const int b = depth == 12 ? 5 : depth == 10 ? 4 : 3;
    int s = 0;
    bool bigBag = false;
    if (logic->IsSenderZ()) {
        SHwSender3D info{};
        logic->GetSender3DInfo(index, info);
        s = info.bEnable3D ? 1 : 0;
    } else {
        bigBag = logic->IsSendMethodBigBag(index);
    }
    const bool packets = !bigBag || s == 1;

    const int percent = quillmere::g_pConfigData->GetNetPortPercent();
    float v = 0;
    if (logic->IsSupportSplitNetPort(index)) {
        // Fewer than four ports in use still share one 5 Gbit/s group.
        const int groups = std::max(1, sender->GetPortCount() / 4);
        // Eight ports make two groups of 2.5 Gbit/s each, sixteen make four of 1.25.
        v = 5.0f / static_cast<float>(groups);
    } else {
        v = logic->OutputPortSpeedValue(index);
    }
    // Bytes the port may send per frame: speed in bit/s times the configured percentage, divided
    // by the frame rate and by 8. At 1 Gbit/s, 100 percent and 60 Hz this is about 2,083,333.
    const double bf = percent * (static_cast<double>(v) * 1000 * 1000 * 1000) / 100 / f * 0.125;
    // Row limit by pixels: 1280 x 512 at 60 Hz for each Gbit/s, so a bound 1280 wide gets 512 rows
    // at 1 Gbit/s, and half of that at 120 Hz.
    const double rp = static_cast<double>(v) * 1280 * 512 / w * 60 / f;
    long long br = 0;
    if (packets) {
        const int k = 1491 / b;
        // Bytes for one row cut into packets of k pixels with 51 bytes added to each. For w = 1280
        // and b = 3, k is 497: two full packets take 3084, the remaining 286 pixels 909, and with
        // the final 16 the row takes 4009. The byte limit is then about 519 rows, so the 512 above
        // decides, and a bound 256 high loads the port by half.
        br = static_cast<long long>(w / k) * (k * b + 51) + (w % k > 0 ? (w % k) * b + 51 : 0) + 16;
    } else {
        br = (24LL * w / depth) + 16;
    }
    const double capacity = std::min(rp, bf / static_cast<double>(br));
    // Written as a negation so that NaN is caught along with zero.
    if (!(capacity > 0)) return 0;
    // With 3D enabled s is 1, which doubles the rows to be carried.
    return static_cast<double>(static_cast<long long>(hp) << s) / capacity;
}

void CPrintView::DrawForm(QPainter* painter, QRectF form, CSender* sender) {
    if (!sender) return;
    QFont font = painter->font();
    font.setFamily(GetFontFamily());
    font.setPointSize(8);
    painter->setFont(font);

    CProjectData* project = quillmere::g_pProjectData;
    const int ports = sender->GetPortCount();
    // Rounds up, as a group holds four ports: six ports need two groups.
    const int groups = (ports + 3) / 4;
    int level = 0;
    unsigned columns = 0;
    float tableWidth = 100;
    // With eight ports the levels need 640, 488, 336 and 280, header block included. A form 500
    // wide gets the second; one of 280 or less leaves level at 0 and shows the header block alone.
    for (const SLevel& l : kLevels) {
        const float width = static_cast<float>(groups) * static_cast<float>(l.width) + 100;
        if (form.width() > width) {
            level = l.width;
            columns = l.columns;
            tableWidth = width;
            break;
        }
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(FormPen());
    const QRectF outer(form.x() + form.width() - tableWidth, form.y(), tableWidth, form.height());
    painter->drawRect(outer);
    // Five rows: the column titles beside the sender name, then four ports beside the four header
    // entries.
    const float h = static_cast<float>(form.height()) / 5;

    const int index = project->GetScIndexByID(sender->GetId());
    const QString name =
        sender->m_bPrintName ? sender->m_printName : project->GetShowSenderName(index, true);
    Cell(painter, QRectF(outer.x(), outer.y(), 100, h),
         painter->fontMetrics().elidedText(name, Qt::ElideRight, 100));
    const SPrintFormData* data = project->GetPrintSetData();
    struct SRow {
        const char* label;
        bool on;
        QString value;
        bool elide;
    } rows[] = {{QT_TR_NOOP("设计"), data->bDesigner, data->strDesigner, true},
                {QT_TR_NOOP("日期"), data->bDesignDate, data->strDesignDate, false},
                {QT_TR_NOOP("审计"), data->bApprover, data->strApprover, true},
                {QT_TR_NOOP("日期"), data->bApproveDate, data->strApproveDate, false}};
    for (int k = 0; k < 4; ++k) {
        const double y = outer.y() + (k + 1) * h;
        // QT_TR_NOOP only marks the labels for translation; the lookup happens here.
        Cell(painter, QRectF(outer.x(), y, 40, h), tr(rows[k].label));
        QString value;
        if (rows[k].on)
            value = rows[k].elide
                        ? painter->fontMetrics().elidedText(rows[k].value, Qt::ElideRight, 60)
                        : rows[k].value;
        Cell(painter, QRectF(outer.x() + 40, y, 60, h), value);
    }
    if (level == 0 || ports < 1) return;

    QSvgRenderer backup(QString(":/Layout/Backup.svg"));
    for (int j = 0; j < groups; ++j) {
        for (int r = 0; r < 4; ++r) {
            const int p = 4 * j + r;
            const CPort* port = sender->GetPort(p);
            if (!port) continue;
            const float y = static_cast<float>(outer.y()) + (r + 1) * h;
            // Groups run left to right and ports downwards inside them: the sixth port has p = 5,
            // so j = 1 and r = 1. From here x moves past each column drawn, so the order of the
            // blocks below is the column order.
            float x = static_cast<float>(outer.x()) + 100 + static_cast<float>(j * level);
            // A backup source that no longer exists leaves the row empty.
            const CPort* shown = p < ports ? ShownPort(port) : nullptr;
            const QRect bound = shown ? shown->GetBound() : QRect();
            const auto header = [&](float cx, float width, const QString& text) {
                if (r == 0) Cell(painter, QRectF(cx, outer.y(), width, h), text);
            };
            if (columns & 0x01) {
                header(x, 28, tr("输出口"));
                const QRectF cell(x, y, 28, h);
                if (shown) {
                    painter->setBrush(QBrush(shown->m_portColor));
                    painter->drawRect(cell);
                    painter->setBrush(Qt::NoBrush);
                    // A backup destination keeps its own number, while colour, count and bound
                    // come from its source.
                    const QString number = QString::number(p + 1);
                    if (port->m_bBackupDest) {
                        backup.render(painter, QRectF(static_cast<int>(x + 2),
                                                      static_cast<int>(y + 5), 12, 12));
                        painter->drawText(QRectF(static_cast<int>(x + 14), static_cast<int>(y), 28,
                                                 static_cast<int>(h)),
                                          Qt::AlignLeft | Qt::AlignVCenter, number);
                    } else {
                        painter->drawText(cell, Qt::AlignCenter, number);
                    }
                } else {
                    painter->drawRect(cell);
                }
                x += 28;
            }
            if (columns & 0x02) {
                header(x, 28, tr("数量"));
                Cell(painter, QRectF(x, y, 28, h),
                     shown ? QString::number(shown->m_portProject.GetTileSet()->GetCount())
                           : QString());
                x += 28;
            }
            if (columns & 0x04) {
                header(x, 38, "X");
                header(x + 38, 38, "Y");
                Cell(painter, QRectF(x, y, 38, h), shown ? QString::number(bound.left()) : "");
                Cell(painter,
                     QRectF(static_cast<int>(x + 38), static_cast<int>(y), 38, static_cast<int>(h)),
                     shown ? QString::number(bound.top()) : "");
                x += 76;
            }
            if (columns & 0x08) {
                header(x, 38, tr("宽"));
                header(x + 38, 38, tr("高"));
                Cell(painter, QRectF(x, y, 38, h), shown ? QString::number(bound.width()) : "");
                Cell(painter, QRectF(x + 38, y, 38, h),
                     shown ? QString::number(bound.height()) : "");
                x += 76;
            }
            if (columns & 0x10) {
                header(x, 62, tr("带载点数"));
                const QRectF cell(x, y, 62, h);
                // The frame is drawn before the pen may turn red, so only the figure changes
                // colour.
                painter->drawRect(cell);
                if (shown) {
                    const double ratio = PortLoadRatio(sender, bound.width(), bound.height());
                    if (ratio * 100 > 100) painter->setPen(QColor(255, 0, 0));
                    painter->drawText(
                        cell, Qt::AlignCenter,
                        QString::number(static_cast<long long>(bound.width()) * bound.height()));
                    painter->setPen(FormPen());
                }
            }
        }
    }
}
