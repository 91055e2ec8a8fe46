/*
 * Moves calibration coefficients between files and the logic layer, picking the reader or writer
 * from the file's suffix together with the chroma mode. An import first asks the file for its
 * size, then loads it, and yields the covered rectangle in pixels counted from 1. That rectangle
 * is selected and recoloured, then shifted to count from 0 to find the receiving cards to mark as
 * modified. One progress bar spans the import: loading takes its first half, marking the cards its
 * second.
 */
#include "ImportExportManage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "BlendlineGlobal.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "ICaliBlendlineLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace blendline;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
// Kept apart from the other codes so that ImportAll can tell a closed file dialog from a failed
// import and end without a message.
constexpr uint32_t kRcCancelledOpen = 0xE0831021;
constexpr uint32_t kRcWrongSuffix = 0xE083200A;
constexpr uint32_t kRcCancelled = 0x80004005;
// Equals 1,048,575 bytes, and the test is "greater than", so a file of exactly 1 MiB already
// counts as large.
constexpr qint64 kLargeFile = 0xFFFFF;

QString Documents() {
    const QStringList docs = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QString() : docs.first();
}

// Case must not matter: the import filters spell "9BCoef" while the branches compare with
// "9bCoef", and users type either.
bool Is(const QString& suffix, const char* name) {
    return suffix.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}
}  // namespace

// A suffix the user typed wins even if it does not fit the filter: "wall.v2" gives "v2", which
// ExportAll then refuses. Only a name without one is changed, so "wall" with the filter "*.3fCoef"
// becomes "wall.3fCoef".
QString CImportExportManage::SuffixOf(QString& name, const QString& filter) {
    QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty()) return suffix;
    // The search runs from the end, so of several patterns in one filter the last one is taken.
    const int dot = filter.lastIndexOf('.');
    suffix = dot < 0 ? QString() : filter.mid(dot + 1);
    // Only the pattern's characters: a closing bracket or list separator
    // of the filter is not part of the suffix.
    int end = 0;
    while (end < suffix.size() && suffix[end].isLetterOrNumber()) ++end;
    suffix = suffix.left(end);
    if (!suffix.isEmpty()) name += "." + suffix;
    return suffix;
}

uint32_t CImportExportManage::ExportAll(QWidget*) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kRcCancelled;
    // Decides whether the float format is offered beside the default one; it depends on the
    // current screen size.
    const bool old = cali->GetSupportOldExport(cali->GetScreenWidth(), cali->GetScreenHeight());
    const bool chroma = cali->GetChroma();
    const QString filter = chroma ? (old ? "*.9wCoef;;*.9fCoef" : "Type(*.9wCoef)")
                                  : (old ? "*.3wCoef;;*.3fCoef" : "Type(*.3wCoef)");
    const QString start = Documents() + (chroma ? "/new.9wCoef" : "/new.3wCoef");
    QString selected;
    QString path = RunFileDialog(m_pParent, true,
                                 QCoreApplication::translate("CImportExportManage", "导出..."),
                                 start, filter, &selected);
    if (path.isEmpty()) return kRcCancelled;
    // Changes path too when a suffix has to be added, so this must run before path is handed to an
    // export call.
    const QString suffix = SuffixOf(path, selected.isEmpty() ? filter : selected);
    // The file holds the coefficient set, not the seam changes the page
    // shows until they are saved: the user is told rather than led to keep
    // a file without them.
    const bool unsaved = cali->IsDataModified();
    uint32_t rc = 0;
    // Suffix and mode must both match: a name ending in "3wCoef" typed in chroma mode ends in the
    // wrong-format message, and nothing is written.
    if (chroma && Is(suffix, "9wCoef"))
        rc = cali->ExportFile(path, "9wCoef", true);
    else if (chroma && Is(suffix, "9fCoef"))
        rc = cali->CompressTo9FloatsCoefFile(path);
    else if (!chroma && Is(suffix, "3wCoef"))
        rc = cali->ExportFile(path, "3wCoef", true);
    else if (!chroma && Is(suffix, "3fCoef"))
        rc = cali->CompressTo3FloatsCoefFile(path);
    else {
        CCustomMessageBox::information(
            m_pParent, QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"),
            CMB_Ok, CMB_Ok, kNoAutoClose);
        return kRcWrongSuffix;
    }
    // Failure is tested first, so the note about unsaved seam changes appears only after a
    // successful export.
    CCustomMessageBox::information(
        m_pParent,
        IsFailure(rc) ? QCoreApplication::translate("CImportExportManage", "导出失败。")
        : unsaved     ? QCoreApplication::translate("CImportExportManage",
                                                    "导出成功。尚未“保存系数”的修缝调整不在文件中。")
                      : QCoreApplication::translate("CImportExportManage", "导出成功。"),
        CMB_Ok, CMB_Ok, kNoAutoClose);
    return rc;
}

// Asks for a file and loads it. rect is written on success only. bar is handed back through the
// reference and stays the caller's to delete; a cancelled dialog returns before one is created.
uint32_t CImportExportManage::DoImportAll(int style, QRect& rect, QWidget* progressParent,
                                          CCustomProgressbar*& bar) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kRcCancelled;
    const bool chroma = cali->GetChroma();
    // The filter only steers the dialog; the style plays no part in the loading below, where the
    // suffix of the chosen file decides.
    QString filter = chroma ? "*.9wCoef;; *.9fCoef;; *.9BCoef;; *.ccCoef;; *.3fCoef;; *.3BCoef"
                            : "*.3wCoef;; *.3fCoef;; *.3BCoef;; *.9fCoef;; *.9BCoef;; *.ccCoef";
    if (style == enImportVu3) filter = "*.vu3;;*.vu3";
    if (style == enImportTxt) filter = "*.txt";
    if (style == enImportCc) filter = "*.ccCoef";
    const QString path =
        RunFileDialog(nullptr, false, QCoreApplication::translate("CImportExportManage", "导入..."),
                      Documents(), filter);
    if (path.isEmpty()) return kRcCancelledOpen;
    if (!bar) {
        bar = new CCustomProgressbar(progressParent);
        bar->setLabelText(QCoreApplication::translate("CImportExportManage", "导入中..."));
        // Loading gets 0 to 50; ImportAll moves the range to 50 to 100 for marking the cards.
        bar->SetRange(0, 50);
    }
    bool large = false;
    {
        // The inner block closes the file before the logic layer reads it. A file that cannot be
        // opened here just counts as not large, and the import goes on.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) large = file.size() > kLargeFile;
    }
    const QString suffix = QFileInfo(path).suffix();
    int w = 0, h = 0;
    uint32_t rc = 0;
    // Runs the loading step only if measuring worked, otherwise keeps the measuring error. The
    // measuring call is an argument, so it has finished before the body starts, and the loading
    // lambdas capture w and h by reference and therefore see the measured size.
    auto sized = [&](uint32_t measured, auto then) {
        rc = measured;
        if (!IsFailure(rc)) rc = then();
    };
    // Suffixes that match the mode come first, then those converted from the other channel count.
    // The "w" formats have no conversion: "3wCoef" in chroma mode, or "9wCoef" without it, drops
    // through to the wrong-format message.
    if (chroma && (Is(suffix, "9wCoef") || Is(suffix, "9fCoef"))) {
        // Passes on the fixed spelling, so a file named "a.9WCOEF" is still imported as "9wCoef".
        const QString kind = Is(suffix, "9wCoef") ? "9wCoef" : "9fCoef";
        sized(cali->GetWHFromCompressed9FloatsCoefFile(path, w, h),
              [&] { return cali->ImportFile(path, kind, w, h); });
    } else if (chroma && Is(suffix, "9bCoef")) {
        sized(cali->GetWHFromCompressed9BytesCoefFile(path, w, h),
              [&] { return cali->ImportFromCompressed9BytesCoefFile(path); });
    } else if (chroma && Is(suffix, "3fCoef")) {
        sized(cali->GetWHFromCompressed3FloatsCoefFile(path, w, h),
              [&] { return cali->ImportFromCompressed3FloatsTo9FloatsCoefFile(path); });
    } else if (chroma && Is(suffix, "3bCoef")) {
        sized(cali->GetWHFromCompressed3BytesCoefFile(path, w, h),
              [&] { return cali->ImportFromCompressed3BytesCoefFile(path); });
    } else if (!chroma && (Is(suffix, "3wCoef") || Is(suffix, "3fCoef"))) {
        const QString kind = Is(suffix, "3wCoef") ? "3wCoef" : "3fCoef";
        sized(cali->GetWHFromCompressed3FloatsCoefFile(path, w, h),
              [&] { return cali->ImportFile(path, kind, w, h); });
    } else if (!chroma && Is(suffix, "9fCoef")) {
        sized(cali->GetWHFromCompressed9FloatsCoefFile(path, w, h),
              [&] { return cali->ImportFromCompressed9FloatsTo3FloatsCoefFile(path); });
    } else if (!chroma && Is(suffix, "9bCoef")) {
        sized(cali->GetWHFromCompressed9BytesCoefFile(path, w, h),
              [&] { return cali->ImportFromCompressed9BytesCoefFile(path); });
    } else if (!chroma && Is(suffix, "3bCoef")) {
        sized(cali->GetWHFromCompressed3BytesCoefFile(path, w, h),
              [&] { return cali->ImportFromCompressed3BytesCoefFile(path); });
    } else if (Is(suffix, "ccCoef") || Is(suffix, "vu3")) {
        // These formats load in either mode, with the mode passed as the last argument. The bar is
        // given only for a large file and when this object has a parent widget.
        rc = cali->ImportFromVUCoefFile(large && m_pParent ? bar : nullptr, path, 0, 0, w, h,
                                        !chroma);
    } else if (Is(suffix, "txt")) {
        rc = cali->ImportFromTxtCoefFile(bar, path, 0, 0, w, h, !chroma);
    } else {
        bar->End();
        CCustomMessageBox::information(
            m_pParent, QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"),
            CMB_Ok, CMB_Ok, kNoAutoClose);
        return kRcWrongSuffix;
    }
    bar->End();
    // Corners are inclusive and count from 1, clipped to the working set: a 1920 by 1080 file over
    // a width of 1600 and a height of 1080 gives (1,1) to (1600,1080).
    if (!IsFailure(rc))
        rect = QRect(QPoint(1, 1), QPoint(qMin(w, cali->GetWidth()), qMin(h, cali->GetHeight())));
    return rc;
}

// Runs a whole import and owns the bar that DoImportAll may create, so each way out deletes it.
// Selection, colours and card marks change only after a successful load.
uint32_t CImportExportManage::ImportAll(int style, QWidget* progressParent) {
    CCustomProgressbar* bar = nullptr;
    QRect rect;
    const uint32_t rc = DoImportAll(style, rect, progressParent, bar);
    if (rc == kRcCancelledOpen) {
        if (bar) bar->End();
        delete bar;
        return rc;
    }
    if (IsFailure(rc)) {
        delete bar;
        CCustomMessageBox::information(
            progressParent, QCoreApplication::translate("CImportExportManage", "导入失败。"),
            CMB_Ok, CMB_Ok, kNoAutoClose);
        return rc;
    }
    g_pCaliBlendlineLogic->SetRectSel(rect);
    g_pCaliBlendlineLogic->UpdateColorDatas(rect);
    // Card rectangles count from 0, so both corners move by one: (1,1) to (1600,1080) becomes
    // (0,0) to (1599,1079).
    const QRect touched(QPoint(rect.left() - 1, rect.top() - 1),
                        QPoint(rect.right() - 1, rect.bottom() - 1));
    if (bar) bar->SetRange(50, 100);
    AddModifiedTile(touched, bar);
    // Deleted before the success message, so the bar does not linger behind a box that waits for
    // the user.
    delete bar;
    CCustomMessageBox::information(progressParent,
                                   QCoreApplication::translate("CImportExportManage", "导入成功。"),
                                   CMB_Ok, CMB_Ok, kNoAutoClose);
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    HostRefresh(0x80800, false, true);
    return rc;
}

void CImportExportManage::AddModifiedTile(QRect rect, ICustomProgressbar* bar) {
    if (!g_pProjectData || !g_pCaliBlendlineLogic) return;
    CSender* sender = g_pProjectData->GetCurrentSender();
    if (!sender) return;
    const int index = g_pProjectData->GetCurSenderIndex();
    // Every port numbers its cards from 0, so the cards are looked up port
    // by port: in the sender's whole set a second port's numbers would find
    // the first port's cards, and the other ports' cards were never marked.
    QList<const CTileSet*> ports;
    // The total is needed before the marking loop to scale the progress. Ports without a tile set
    // stay in the list as null and count as zero in both loops.
    int n = 0;
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        const CTileSet* tiles = port ? port->m_portProject.GetTileSet() : nullptr;
        ports << tiles;
        if (tiles) n += tiles->GetRcvCount();
    }
    int done = 0;
    for (const CTileSet* tiles : ports) {
        const int count = tiles ? tiles->GetRcvCount() : 0;
        // done runs on across ports and also counts cards without a tile, which keeps it in step
        // with n.
        for (int i = 0; i < count; ++i, ++done) {
            CTile* tile = tiles->GetTileByRcvCnnt(i);
            if (tile && tiles->GetRectByRcvCnntIndex(i).intersects(rect)) {
                // Packs the sender into the top byte, the port into the next and the card into the
                // low 16 bits: sender 1, port 2, card 5 gives 0x01020005.
                const unsigned id = (unsigned(index) << 24) |
                                    (unsigned(tile->GetPortIndex()) << 16) | (unsigned(i) & 0xFFFF);
                g_pCaliBlendlineLogic->AddModifiedRcv(id);
            }
            if (bar && bar->GetProgressWatcher()) {
                const int upper = bar->GetProgressWatcher()->rangeEnd;
                // Progress starts at 10 and nears the end of the range: with an end of 100 and 200
                // cards, done = 50 gives 90 * 50 / 200 + 10 = 32 in whole numbers. n cannot be 0
                // here, since the loop body runs only when a card was counted.
                bar->SetRangeValue((upper - 10) * done / n + 10);
            }
        }
    }
}
