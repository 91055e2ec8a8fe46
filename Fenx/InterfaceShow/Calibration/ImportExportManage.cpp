// Coefficient imports of the calibration page: whole set, area, cabinet and
// module rectangle, with the background readers of the large text files.
#include "ImportExportManage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "CalibrationClock.h"
#include "CalibrationDefine.h"
#include "CalibrationGlobal.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "Port.h"
#include "ProjectData.h"
#include "RegionSelectDlg.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
// The largest 32-bit int, passed by Inform as the last argument of the message box.
constexpr int kNoAutoClose = 0x7FFFFFFF;

// Progress of a reader on a worker: it only stores the value, which the
// waiting GUI thread shows; the dialog itself is never touched off its thread.
class CWorkerProgress : public ICustomProgressbar {
public:
    // The watcher is copied, so the range is read without going back to the bar. The report is not
    // owned and must outlive the reader; with a null report the progress values are dropped.
    CWorkerProgress(SImportReport* report, SProgressWatcherEx2 watcher)
        : m_pReport(report), m_watcher(watcher) {}
    int GetValue() override { return m_pReport ? m_pReport->progress.load() : 0; }
    void SetValue(int value) override {
        if (m_pReport) m_pReport->progress.store(value);
    }
    // Ending and showing the bar is left to the waiting thread, so these calls of a reader do
    // nothing.
    void End() override {}
    void SetRangeValue(int percentage) override {
        // The lower end is held at 1 or more. With a range of 0 to 90, 50 percent gives 1 + 89 *
        // 50 / 100, which is 45 in whole numbers.
        const int low = std::max(1, int(m_watcher.rangeBegin));
        SetValue(low + (int(m_watcher.rangeEnd) - low) * percentage / 100);
    }
    void SetVisible(bool) override {}
    // A reader asking here is never told to stop, so an import once started runs to its end.
    bool IsCanceled() override { return false; }
    SProgressWatcherEx2* GetProgressWatcher() override { return &m_watcher; }
    void SetCancelBtnEnable(bool) override {}

private:
    SImportReport* m_pReport;
    SProgressWatcherEx2 m_watcher;
};

// Runs on the worker thread. Bit 1 of bits selects a read into the given rectangle and bit 2 adds
// the limit flag to it: 0 reads the whole set, 1 a rectangle, 3 a rectangle with the limit. Every
// path must reach the end, because the waiting thread loops until finished is set.
unsigned long RunReader(bool vu, const QString& path, QRect rect, CCustomProgressbar* bar,
                        bool chroma, unsigned char bits, SImportReport* report) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    SProgressWatcherEx2 watcher;
    // The range is all that is taken from the bar; it is not touched again on this thread.
    if (bar) watcher = *bar->GetProgressWatcher();
    CWorkerProgress progress(report, watcher);
    if (report) report->finished.store(false);
    // This stands as the result when there is no logic to read with.
    unsigned long result = CImportExportManage::kFailed;
    if (cali) {
        // Of the nine flags passed below for the coefficients, the first, fifth and ninth are
        // always set and the other six only in chroma mode.
        const bool all = chroma;
        if (bits & 1) {
            const bool limit = (bits & 2) != 0;
            result =
                vu ? cali->ImportFromVUCoefFileByRegion(path, rect, limit, true, all, all, all,
                                                        true, all, all, all, true, &progress)
                   : cali->ImportFromTxtFileCoefFileByRegion(path, rect, limit, true, all, all, all,
                                                             true, all, all, all, true, &progress);
            // The rectangle goes back through the report because the reader may have changed this
            // local copy to the area it wrote.
            if (report) report->rect = rect;
        } else {
            int w = rect.width();
            int h = rect.height();
            // Width and height go in from the rectangle and come back through the same variables,
            // which is why they are locals and not read from the rectangle again.
            result = vu ? cali->ImportFromVUCoefFile(&progress, path, 0, 0, w, h, !chroma)
                        : cali->ImportFromTxtCoefFile(&progress, path, 0, 0, w, h, !chroma);
            if (report) {
                report->width = w;
                report->height = h;
            }
        }
    }
    // Set last, after the rectangle or the size. The waiting thread reads those once it sees true,
    // and an earlier store would let it read them unfinished.
    if (report) report->finished.store(true);
    return result;
}

// The caller owns the bar and has to hand it to EndBar.
CCustomProgressbar* NewBar(QWidget* parent, int low, int high) {
    auto* bar = new CCustomProgressbar(parent, false);
    bar->setLabelText(QCoreApplication::translate("CImportExportManage", "导入..."));
    bar->SetRange(low, high);
    return bar;
}

void EndBar(CCustomProgressbar*& bar) {
    if (!bar) return;
    bar->End();
    delete bar;
    // The caller's pointer is cleared, so a second call or a later null test does no harm to a
    // deleted bar.
    bar = nullptr;
}

void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, true, false);
}

// What an import read is shown at once: the side panel and the main view,
// whose point table would otherwise show the old values until the next
// click.
constexpr uint32_t kAfterImport = 0x4800;

QRect Shifted(const QRect& r, int d) {
    // Both corners move by the same amount, so the size is kept. It changes between rectangles
    // counted from 0 and from 1: (0,0)-(15,15) moved by 1 becomes (1,1)-(16,16).
    return QRect(QPoint(r.left() + d, r.top() + d), QPoint(r.right() + d, r.bottom() + d));
}

bool IsCompressed(const QString& kind) {
    static const QStringList kinds = {"3wCoef", "9wCoef", "3fCoef", "9fCoef", "3BCoef", "9BCoef"};
    // The comparison is case-sensitive, so a suffix written 9wcoef is not recognised.
    return kinds.contains(kind);
}

// The size stored in a compressed file, asked with the query of its kind.
long QuerySize(const QString& kind, const QString& path, int& w, int& h) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // Cleared first, so a caller does not see an old size when no query matches or there is no
    // logic.
    w = h = 0;
    if (!cali) return CImportExportManage::kFailed;
    // Word and float files with the same number of coefficients share one query; the byte files
    // have their own.
    if (kind == "3wCoef" || kind == "3fCoef")
        return long(cali->GetWHFromCompressed3FloatsCoefFile(path, w, h));
    if (kind == "9wCoef" || kind == "9fCoef")
        return long(cali->GetWHFromCompressed9FloatsCoefFile(path, w, h));
    if (kind == "3BCoef") return long(cali->GetWHFromCompressed3BytesCoefFile(path, w, h));
    if (kind == "9BCoef") return long(cali->GetWHFromCompressed9BytesCoefFile(path, w, h));
    return CImportExportManage::kFailed;
}

// True for the kinds of the other mode, which no import of a mode takes.
bool WrongMode(const QString& kind, bool chroma) {
    // Only the word kinds are tied to a mode. Float and byte files pass in both, and the importers
    // convert them where the count differs.
    return chroma ? kind == "3wCoef" : kind == "9wCoef";
}

bool IsText(const QString& kind) {
    return kind == "ccCoef" || kind == "vu3" || kind == "txt";
}
}  // namespace

unsigned long calibration::ImportVUCoefThread(QString path, QRect rect, CCustomProgressbar* bar,
                                              bool chroma, unsigned char bits,
                                              SImportReport* report) {
    // Differs from the text entry point below only in the first argument, which selects the VU
    // readers.
    return RunReader(true, path, rect, bar, chroma, bits, report);
}

unsigned long calibration::ImportRadiantCoefThread(QString path, QRect rect,
                                                   CCustomProgressbar* bar, bool chroma,
                                                   unsigned char bits, SImportReport* report) {
    return RunReader(false, path, rect, bar, chroma, bits, report);
}

CImportExportManage::CImportExportManage(QWidget* parent) : m_pParent(parent) {}

void CImportExportManage::Inform(const QString& text) {
    CCustomMessageBox::information(m_pParent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

QString CImportExportManage::ImportFilter(EnImportStyle style, bool chroma, bool whole) {
    switch (style) {
        case enImportVU:
            return "*.vu3";
        case enImportTxt:
            return "*.txt";
        case enImportCcCoef:
            return "*.ccCoef";
        default:
            break;
    }
    // The argument whole makes a difference only in chroma mode; a style with one file type of its
    // own has already returned above.
    if (!chroma) return "*3wCoef;;*.3fCoef;;*.3BCoef;;*.9fCoef;;*.9BCoef;;*.ccCoef";
    return whole ? "*9wCoef;;*.9fCoef;;*.9BCoef;;*.ccCoef;;*.3fCoef;;*.3BCoef"
                 : "*9wCoef;;*.9fCoef;;*.9BCoef;; *.ccCoef;;*.3fCoef;;*.3BCoef";
}

// Starts the reader on the global pool and keeps the calling thread in a loop that moves the bar
// until the reader is done. The bar is created here but left open with its range ending at 90, so
// the caller can use the rest for its own steps and must end it.
long CImportExportManage::RunWorker(EWorker which, const QString& path, QRect& rect, int& w, int& h,
                                    bool chroma, unsigned char bits, QWidget* parent,
                                    CCustomProgressbar*& bar) {
    bar = NewBar(parent, 0, 90);
    // The report lives on this stack and the worker writes into it, so the method must not return
    // before the worker has finished.
    SImportReport report;
    report.finished.store(false);
    auto* fn = which == VuWorker ? &ImportVUCoefThread : &ImportRadiantCoefThread;
    SImportReport* shared = &report;
    const QRect given = rect;
    // Path and rectangle are captured by value, while the report is reached through a pointer to
    // the local above.
    QFuture<unsigned long> future = QtConcurrent::run(
        QThreadPool::globalInstance(), [fn, path, given, bar, chroma, bits, shared]() {
            return fn(path, given, bar, chroma, bits, shared);
        });
    int v = bar->GetProgressWatcher()->rangeBegin;
    while (!report.finished.load()) {
        const int end = bar->GetProgressWatcher()->rangeEnd;
        // The bar creeps up by one each round, and the reader's own value wins when it is higher.
        // From 0, after 20 rounds, a reader at 35 shows 35 and one at 10 shows 20. Neither passes
        // the end of the range.
        v = std::min(v + 1, end);
        bar->SetValue(std::max(v, std::min(report.progress.load(), end)));
        CCalibrationClock::Pause(100);
    }
    // finished is set shortly before the function returns, so result() still waits for the return
    // itself.
    const long result = long(future.result());
    // A rectangle read reports an area and a whole read reports a size; the other output is left
    // as the caller passed it.
    if (bits & 1) {
        rect = report.rect;
    } else {
        w = report.width;
        h = report.height;
    }
    return result;
}

long CImportExportManage::RunOffGui(const std::function<long()>& work, const QString& label,
                                    QWidget* parent, CCustomProgressbar*& bar) {
    // One file operation at a time, on a pool of its own: the logic's file
    // operations run their own tasks on the global pool and wait for them.
    static QThreadPool pool;
    // Set on every call to the shared pool, which is created once at the first call.
    pool.setMaxThreadCount(1);
    bar = NewBar(parent, 0, 90);
    bar->setLabelText(label);
    std::atomic<bool> finished{false};
    long result = kFailed;
    // The lambda holds references to locals and to the caller's work, which is valid because this
    // method waits for it to end.
    QFuture<void> future = QtConcurrent::run(&pool, [&work, &finished, &result]() {
        // The result is written before the flag, so a loop that sees true can rely on it.
        result = work();
        finished.store(true);
    });
    int v = bar->GetProgressWatcher()->rangeBegin;
    while (!finished.load()) {
        v = std::min(v + 1, bar->GetProgressWatcher()->rangeEnd);
        bar->SetValue(v);
        CCalibrationClock::Pause(100);
    }
    // The flag is set while the lambda is still running; this waits until it has left, before the
    // locals it refers to go away.
    future.waitForFinished();
    return result;
}

// On success rect becomes the imported area counted from 1, no larger than the set. The bar stays
// null when the file was read directly; otherwise it comes back open. Of the failures, only a
// wrong file kind has been told to the user here.
long CImportExportManage::DoImportAll(EnImportStyle style, QRect& rect, QWidget* parent,
                                      CCustomProgressbar*& bar) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kFailed;
    const bool chroma = cali->GetChroma();
    const QString answer =
        RunOpenFile(nullptr, QCoreApplication::translate("CImportExportManage", "导入..."),
                    QString(), ImportFilter(style, chroma, true));
    if (answer.isEmpty()) return kCancelled;
    const QFileInfo info(answer);
    const QString kind = info.suffix();
    const QString path = info.filePath();
    QFile file(path);
    // A file that cannot be opened counts as small here, and so takes the direct path unless it is
    // a txt file.
    const bool large = file.open(QIODevice::ReadOnly) && file.size() >= kLargeFile;
    file.close();

    int w = 0;
    int h = 0;
    long result = kOk;
    QRect none;
    if (WrongMode(kind, chroma) || !(IsCompressed(kind) || IsText(kind))) {
        Inform(QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"));
        return kBadKind;
    }
    if (IsCompressed(kind)) {
        // The stored size is asked first because the rectangle at the end is made from it; a
        // failed query ends the import before anything is read.
        result = QuerySize(kind, path, w, h);
        if (result != kOk) return result;
        // True when the count in the file matches the mode, 9 in chroma mode and 3 otherwise. Such
        // word and float files go to ImportFile without conversion.
        const bool same = kind.startsWith(chroma ? '9' : '3');
        auto read = [&]() -> long {
            if (same && (kind.endsWith("wCoef") || kind.endsWith("fCoef")))
                return long(cali->ImportFile(path, kind, w, h));
            if (kind == "9BCoef") return long(cali->ImportFromCompressed9BytesCoefFile(path));
            if (kind == "3BCoef") return long(cali->ImportFromCompressed3BytesCoefFile(path));
            // Reached only outside chroma mode, where nine values have to be reduced to three.
            if (kind == "9fCoef")
                return long(cali->ImportFromCompressed9FloatsTo3FloatsCoefFile(path));
            // What is left here is a 3fCoef file in chroma mode, widened from three values to
            // nine.
            return long(cali->ImportFromCompressed3FloatsTo9FloatsCoefFile(path));
        };
        // A large file takes a good part of a second to unpack.
        result =
            large ? RunOffGui(read, QCoreApplication::translate("CImportExportManage", "导入..."),
                              parent, bar)
                  : read();
    } else if (kind == "txt") {
        // Text files go to the worker whatever their size; the VU kinds do so only when large.
        result = RunWorker(TextWorker, path, none, w, h, chroma, 0, parent, bar);
    } else if (large) {
        result = RunWorker(VuWorker, path, none, w, h, chroma, 0, parent, bar);
    } else {
        // A small file is read on this thread without progress, and the size comes back in w and
        // h.
        result = long(cali->ImportFromVUCoefFile(nullptr, path, 0, 0, w, h, !chroma));
    }
    if (result != kOk) return result;
    // A file larger than the set counts only as far as the set reaches: 200 x 100 in a set of 160
    // x 120 gives 160 x 100.
    w = std::min(w, cali->GetWidth());
    h = std::min(h, cali->GetHeight());
    rect = QRect(1, 1, w, h);
    return kOk;
}

long CImportExportManage::ImportAll(EnImportStyle style, QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    QRect rect;
    CCustomProgressbar* bar = nullptr;
    long result = DoImportAll(style, rect, parent, bar);
    // Nothing was imported and a wrong kind has already been reported, so there is no second
    // message.
    if (result == kCancelled || result == kBadKind) {
        EndBar(bar);
        return result;
    }
    if (result == kOk && cali) {
        // A direct read made no bar, so marking the cards gets a full range; after a worker it
        // takes the part from 80 to 100.
        if (!bar) {
            bar = NewBar(parent, 0, 100);
        } else {
            bar->SetRange(80, 100);
        }
        cali->SetRectSel(rect);
        if (g_pRuntimeData) g_pRuntimeData->SelectAllRecvBySenderFlag(enCalibrationDlg);
        cali->UpdateColorDatas(rect);
        // The selection and the colour data take the rectangle counted from 1, while the card
        // lookup gets it moved back to start at 0.
        AddModifiedTile(Shifted(rect, -1), bar);
    }
    // The bar is closed on success and failure alike, before a message box opens.
    EndBar(bar);
    if (result != kOk) {
        Inform(QCoreApplication::translate("CImportExportManage", "导入失败。"));
        return result;
    }
    Inform(QCoreApplication::translate("CImportExportManage", "导入成功。"));
    Refresh(kAfterImport);
    return kOk;
}

// Expects rect to hold the start point in its top left corner and returns the area in it. As in
// the whole import, bar stays null after a direct read and is open after a worker.
long CImportExportManage::DoImportArea(EnImportStyle style, QRect& rect, CCustomProgressbar*& bar,
                                       QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kFailed;
    const bool chroma = cali->GetChroma();
    const QString answer =
        RunOpenFile(nullptr, QCoreApplication::translate("CImportExportManage", "导入..."),
                    QString(), ImportFilter(style, chroma, false));
    if (answer.isEmpty()) return kCancelled;
    const QFileInfo info(answer);
    const QString kind = info.suffix();
    const QString path = info.filePath();
    if (WrongMode(kind, chroma) || !(IsCompressed(kind) || IsText(kind))) {
        Inform(QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"));
        return kBadKind;
    }
    // The rectangle starts at the point typed and has the file's own size;
    // the text readers report the area they wrote.
    if (IsCompressed(kind)) {
        int w = 0;
        int h = 0;
        const long sized = QuerySize(kind, path, w, h);
        if (sized != kOk) return sized;
        rect.setSize(QSize(w, h));
    } else {
        // The text files are offered everything from the start point to the last point of the
        // screen: a width of 1920 gives a right edge of 1919. A start beyond the screen, say at
        // 1930, gives a right edge of 1929 and so a width of 0, not a negative one.
        rect.setBottomRight(QPoint(std::max(rect.left(), cali->GetScreenWidth()) - 1,
                                   std::max(rect.top(), cali->GetScreenHeight()) - 1));
    }
    const bool all = chroma;
    int w = 0;
    int h = 0;
    // The bits value 1 asks for a read into the rectangle without the limit.
    if (kind == "txt") return RunWorker(TextWorker, path, rect, w, h, chroma, 1, parent, bar);
    if (IsText(kind)) return RunWorker(VuWorker, path, rect, w, h, chroma, 1, parent, bar);
    // Captures by reference, which holds because RunOffGui returns only after the work is done.
    auto read = [&]() -> long {
        if (kind == "3wCoef" || kind == "9wCoef" || (kind == "3fCoef" && !chroma) ||
            (kind == "9fCoef" && chroma))
            return long(cali->ImportFileArea(path, kind, rect, false));
        // Only chroma mode comes here with this kind, since the other mode took it above.
        if (kind == "3fCoef")
            return long(cali->ImportFromCompressed3FloatsCoefFileByRegion(path, rect, false, true,
                                                                          true, true));
        // Only the mode without chroma gets here, so the first, fifth and ninth flags are set and
        // the six between them are off.
        if (kind == "9fCoef")
            return long(cali->ImportFromCompressed9FloatsCoefFileByRegion(
                path, rect, false, true, false, false, false, true, false, false, false, true));
        if (kind == "9BCoef")
            return long(cali->ImportFromCompressed9BytesCoefFileByRegion(
                path, rect, false, true, all, all, all, true, all, all, all, true));
        // By elimination this is a 3BCoef file, which is accepted in both modes.
        return long(
            cali->ImportFromCompressed3BytesCoefFileByRegion(path, rect, false, true, true, true));
    };
    QFile file(path);
    const bool large = file.open(QIODevice::ReadOnly) && file.size() >= kLargeFile;
    file.close();
    return large ? RunOffGui(read, QCoreApplication::translate("CImportExportManage", "导入..."),
                             parent, bar)
                 : read();
}

long CImportExportManage::ImportArea(EnImportStyle style, QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kFailed;
    CRegionSelectDlg dlg(true, false, nullptr, false);
    // Leaving the dialog without a point returns kOk although nothing was imported, so the result
    // alone does not prove an import.
    if (dlg.exec() != QDialog::Accepted) return kOk;
    const QPoint start = dlg.GetStartPt();
    // The typed point counts from 1 and the rectangle from 0, so (1, 1) becomes (0, 0). The size
    // of 1 x 1 only holds the place until DoImportArea sets the real one.
    QRect rect(start.x() - 1, start.y() - 1, 1, 1);
    CCustomProgressbar* bar = nullptr;
    const long result = DoImportArea(style, rect, bar, parent);
    if (result == kBadKind || result == kCancelled) {
        EndBar(bar);
        return result;
    }
    if (!bar) {
        bar = NewBar(parent, 0, 100);
    } else {
        // The bar of a worker goes on from the end of its first range, 90, up to 100.
        bar->SetRange(bar->GetProgressWatcher()->rangeEnd, 100);
    }
    AddModifiedTile(rect, bar);
    if (result == kOk) {
        cali->SetRectSel(rect);
        cali->UpdateColorDatas(rect);
        Refresh(kAfterImport);
    }
    EndBar(bar);
    Inform(result == kOk ? QCoreApplication::translate("CImportExportManage", "导入成功。")
                         : QCoreApplication::translate("CImportExportManage", "导入失败。"));
    return result;
}

// Shows no messages: the callers tell the user, each with its own words. A wrong size also returns
// kFailed, so sizeMismatch is what separates it from a failed read.
long CImportExportManage::ImportIntoRect(const QString& path, const QString& kind, QRect& target,
                                         bool limit, unsigned char bits, QWidget* parent,
                                         bool& sizeMismatch) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    sizeMismatch = false;
    if (!cali) return kFailed;
    const bool chroma = cali->GetChroma();
    const bool all = chroma;
    if (WrongMode(kind, chroma) || !(IsCompressed(kind) || IsText(kind))) return kBadKind;
    // Text files skip the size comparison below; the rectangle bounds what is read from them.
    if (IsText(kind)) {
        // Without bits the text files are read here, without a bar.
        if (bits == 0) {
            if (kind == "txt")
                return long(cali->ImportFromTxtFileCoefFileByRegion(
                    path, target, limit, true, all, all, all, true, all, all, all, true, nullptr));
            return long(cali->ImportFromVUCoefFileByRegion(path, target, limit, true, all, all, all,
                                                           true, all, all, all, true, nullptr));
        }
        int w = 0;
        int h = 0;
        CCustomProgressbar* bar = nullptr;
        // The target is replaced by the area the worker reports, so a caller that needs the
        // original rectangle must keep its own copy.
        const long r = RunWorker(kind == "txt" ? TextWorker : VuWorker, path, target, w, h, chroma,
                                 bits, parent, bar);
        // The bar ends here, so unlike in the area import the callers have none to close.
        EndBar(bar);
        return r;
    }
    int w = 0;
    int h = 0;
    // A failed query is treated as a size of 0 x 0, which does not fit a real card or module and
    // is therefore reported as a mismatch.
    if (QuerySize(kind, path, w, h) != kOk) w = h = 0;
    if (w != target.width() || h != target.height()) {
        sizeMismatch = true;
        return kFailed;
    }
    // From here on the size fits exactly. Files that match the mode, and the word files, go in
    // directly; the calls after them handle the kinds that need their own reader.
    if (kind == "3wCoef" || kind == "9wCoef" || (kind == "3fCoef" && !chroma) ||
        (kind == "9fCoef" && chroma))
        return long(cali->ImportFromFile(path, target, limit));
    if (kind == "3fCoef")
        return long(cali->ImportFromCompressed3FloatsCoefFileByRegion(path, target, limit, true,
                                                                      true, true));
    if (kind == "9fCoef")
        return long(cali->ImportFromCompressed9FloatsCoefFileByRegion(
            path, target, limit, true, false, false, false, true, false, false, false, true));
    if (kind == "9BCoef")
        return long(cali->ImportFromCompressed9BytesCoefFileByRegion(
            path, target, limit, true, all, all, all, true, all, all, all, true));
    return long(
        cali->ImportFromCompressed3BytesCoefFileByRegion(path, target, limit, true, true, true));
}

long CImportExportManage::ImportByTile(EnImportStyle style, QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!sender || !cali) return kFailed;
    const int s = g_pProjectData->GetCurSenderIndex();
    CTileSet all;
    CTileSet chosen;
    sender->GetTileSet(all);
    all.GetSelTileSet(chosen, enCalibrationDlg);
    // Exactly one selected cabinet is required; with none or several there is no single target,
    // and the import is refused before a file is asked for.
    CTile* tile = chosen.GetCount() == 1 ? chosen.GetTile(0) : nullptr;
    if (!tile || !tile->IsSelected(enCalibrationDlg)) {
        Inform(QCoreApplication::translate("CImportExportManage", "导入失败。"));
        return kFailed;
    }
    QRect target = tile->GetBound();
    const QString answer =
        RunOpenFile(nullptr, QCoreApplication::translate("CImportExportManage", "导入..."),
                    QString(), ImportFilter(style, cali->GetChroma(), false));
    if (answer.isEmpty()) return kCancelled;
    const QFileInfo info(answer);
    bool mismatch = false;
    const long result =
        ImportIntoRect(info.filePath(), info.suffix(), target, true, 3, parent, mismatch);
    // The order of the tests matters: a mismatch also comes back as kFailed, so it has to be told
    // before the general failure message.
    if (result == kBadKind) {
        Inform(QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"));
        return kBadKind;
    }
    if (mismatch) {
        Inform(QCoreApplication::translate("CImportExportManage",
                                           "导入文件校正系数宽高与接收卡宽高不一致，不能导入。"));
        return kFailed;
    }
    if (result != kOk) {
        Inform(QCoreApplication::translate("CImportExportManage", "导入失败。"));
        return result;
    }
    // The target counts from 0 and the colour data from 1. For text files it is the area the
    // reader reported and not the cabinet's full bound.
    QRect shown = Shifted(target, 1);
    cali->UpdateColorDatas(shown);
    // The card is known from the cabinet itself, so it is marked by sender, port and card number
    // without a search through the ports.
    cali->AddModifiedRcv(CaliCardKey(s, tile->GetPortIndex(), tile->GetBeginRcvCnnt()));
    Inform(QCoreApplication::translate("CImportExportManage", "导入成功。"));
    Refresh(kAfterImport);
    return kOk;
}

long CImportExportManage::ImportByCustomModule(EnImportStyle style, QRect& rect, QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kFailed;
    const QString answer =
        RunOpenFile(nullptr, QCoreApplication::translate("CImportExportManage", "导入..."),
                    QString(), ImportFilter(style, cali->GetChroma(), false));
    if (answer.isEmpty()) return kCancelled;
    const QFileInfo info(answer);
    bool mismatch = false;
    // The import gets a copy, so the caller's rectangle is unchanged on every failure.
    QRect target = rect;
    // Unlike the cabinet import this passes no limit, in the argument and in the bits alike.
    const long result =
        ImportIntoRect(info.filePath(), info.suffix(), target, false, 1, parent, mismatch);
    if (result == kBadKind) {
        Inform(QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"));
        return kBadKind;
    }
    if (mismatch) {
        Inform(QCoreApplication::translate("CImportExportManage",
                                           "导入文件校正系数宽高与模块宽高不一致，不能导入。"));
        return kFailed;
    }
    if (result != kOk) {
        Inform(QCoreApplication::translate("CImportExportManage", "导入失败。"));
        return result;
    }
    // On success the caller's rectangle itself is moved to count from 1, so it must not be shifted
    // again afterwards. It is the rectangle passed in and not the area a text reader reports.
    rect = Shifted(rect, 1);
    cali->UpdateColorDatas(rect);
    Inform(QCoreApplication::translate("CImportExportManage", "导入成功。"));
    Refresh(kAfterImport);
    return kOk;
}

void CImportExportManage::AddModifiedCardAt(QPoint point) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    // Without a project the index is -1, and the next line then leaves before a card key is built
    // from it.
    const int s = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    if (!sender || s < 0 || !g_pCaliBlendlineLogic) return;
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        const CTileSet* tiles = port ? port->m_portProject.GetTileSet() : nullptr;
        // A port without a tile set is skipped, because the loop condition tests the pointer
        // before each use.
        for (int i = 0; tiles && i < tiles->GetRcvCount(); ++i) {
            if (!tiles->GetTileByRcvCnnt(i) || !tiles->GetRectByRcvCnntIndex(i).contains(point))
                continue;
            g_pCaliBlendlineLogic->AddModifiedRcv(CaliCardKey(s, p, i));
            // The search ends at the first card that contains the point, so at most one card is
            // marked.
            return;
        }
    }
}

void CImportExportManage::AddModifiedTile(QRect rect, ICustomProgressbar* bar) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!sender || !g_pCaliBlendlineLogic) return;
    // Every port numbers its cards from 0, so the cards are looked up port
    // by port: in the sender's whole set a second port's numbers would find
    // the first port's cards.
    QList<const CTileSet*> ports;
    // The cards of all ports are counted first, because the progress below needs the total to
    // divide by.
    int n = 0;
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        const CTileSet* tiles = port ? port->m_portProject.GetTileSet() : nullptr;
        // Null sets are kept in the list so that its index stays equal to the port number used in
        // the card key.
        ports << tiles;
        if (tiles) n += tiles->GetRcvCount();
    }
    // Without cards there is nothing to mark, and the division by n below would fail.
    if (n <= 0) return;
    const int s = g_pProjectData->GetCurSenderIndex();
    int done = 0;
    for (int p = 0; p < ports.size(); ++p) {
        const CTileSet* tiles = ports[p];
        const int count = tiles ? tiles->GetRcvCount() : 0;
        // done runs on across the ports while i starts again at each one, so the bar does not fall
        // back at the next port.
        for (int i = 0; i < count; ++i, ++done) {
            // An invalid rectangle marks no card, but the loop still runs and the bar moves to its
            // end. A slot without a tile is passed over in the same way.
            if (rect.isValid() && tiles->GetTileByRcvCnnt(i) &&
                tiles->GetRectByRcvCnntIndex(i).intersects(rect))
                g_pCaliBlendlineLogic->AddModifiedRcv(CaliCardKey(s, p, i));
            if (bar) {
                const SProgressWatcherEx2* w = bar->GetProgressWatcher();
                // The share of cards done is laid over the bar's current range. With ports of 4
                // and 6 cards and a range of 90 to 100, the first card of the second port gives 90
                // + 10 * 4 / 10, which is 94.
                bar->SetValue(w->rangeBegin + (w->rangeEnd - w->rangeBegin) * done / n);
            }
        }
    }
}
