#pragma once
// Import and export of calibration coefficient files for the calibration
// page: the whole set, an area, a cabinet, a module rectangle, one file per
// receiving card. The manager picks the file and its kind by suffix, checks
// sizes and calls the calibration logic, which reads and writes the formats.
#include <QList>
#include <QRect>
#include <QString>
#include <atomic>
#include <functional>

#include "CalibrationExport.h"

class CCustomProgressbar;
class ICustomProgressbar;
class QWidget;

// In the page's namespace: the soft-edge page has a manager of this name
// too, and the program binds an exported name to one library's copy.
namespace calibration {

enum EnImportStyle : int {
    enImportDefault = 0,
    enImportVU = 1,
    enImportTxt = 2,
    enImportCcCoef = 3,
};

struct SCardInfo {
    int32_t sender = 0;
    int32_t port = 0;
    int32_t receiver = 0;
};

// What a background reader hands back to its starter besides its result:
// the size read by a whole-file import, the area written by a region import,
// and when it has finished. Shared between the two threads.
struct SImportReport {
    int width = 0;
    int height = 0;
    QRect rect;
    std::atomic<bool> finished{true};
    std::atomic<int> progress{0};
};

// Bit 0 of bits: region import; bit 1: its limit flag.
CALIBRATION_EXPORT unsigned long ImportVUCoefThread(QString path, QRect rect,
                                                    CCustomProgressbar* bar, bool chroma,
                                                    unsigned char bits, SImportReport* report);
CALIBRATION_EXPORT unsigned long ImportRadiantCoefThread(QString path, QRect rect,
                                                         CCustomProgressbar* bar, bool chroma,
                                                         unsigned char bits, SImportReport* report);

class CALIBRATION_EXPORT CImportExportManage {
public:
    static constexpr long kOk = 0;
    static constexpr long kCancelled = long(0xE0831021);
    static constexpr long kBadKind = long(0xE083200A);
    static constexpr long kSenderOffline = long(0xE0831222);
    static constexpr long kNoReceiver = long(0xE083121F);
    static constexpr long kFailed = long(0x80000008);
    // Files of this size or more are read on a worker.
    static constexpr qint64 kLargeFile = 0x100000;

    explicit CImportExportManage(QWidget* parent);
    ~CImportExportManage() = default;
    CImportExportManage(const CImportExportManage&) = delete;
    CImportExportManage& operator=(const CImportExportManage&) = delete;

    // Imports (rectangles in screen pixels, inclusive).
    long ImportAll(EnImportStyle style, QWidget* parent);
    long DoImportAll(EnImportStyle style, QRect& rect, QWidget* parent, CCustomProgressbar*& bar);
    long ImportArea(EnImportStyle style, QWidget* parent);
    long DoImportArea(EnImportStyle style, QRect& rect, CCustomProgressbar*& bar, QWidget* parent);
    long ImportByTile(EnImportStyle style, QWidget* parent);
    long ImportByCustomModule(EnImportStyle style, QRect& rect, QWidget* parent);
    void AddModifiedTile(QRect rect, ICustomProgressbar* bar);
    // Marks the first card of the current sender, port by port, whose
    // rectangle holds the point.
    static void AddModifiedCardAt(QPoint point);

    // Exports.
    long ExportAll(QWidget* parent);
    long ExportArea();
    long ExportSelectedRegion();
    long ExportByRegion(QRect& rect);
    long ExportRcv(const QString& kind, QWidget* parent);

    // Import of one file per receiving card from a folder.
    long ImportRcv(EnImportStyle style);
    long DoImportRcv(EnImportStyle style, QList<SCardInfo>* failed, QList<SCardInfo>* succeeded);
    QString FindImportRcvFile(int port, int receiver, const QString& folder);
    long ImportOneRcv(int sender, int port, int receiver, EnImportStyle style, const QString& file);

    // The filter the open dialog offers for a style in a mode.
    static QString ImportFilter(EnImportStyle style, bool chroma, bool whole);
    // A receiving card's area on the screen; false when it is not usable.
    static bool RcvArea(int sender, int port, int receiver, QRect& area);
    // How many per-receiver exports this run has started.
    static int ExportTimes();

private:
    enum EWorker { VuWorker, TextWorker };
    long RunWorker(EWorker which, const QString& path, QRect& rect, int& w, int& h, bool chroma,
                   unsigned char bits, QWidget* parent, CCustomProgressbar*& bar);
    // Runs a coefficient-file read or write of the calibration logic on a
    // thread of its own while the GUI thread steps a bar made here (label,
    // 0 to 90), as the text workers do; the work's result.
    static long RunOffGui(const std::function<long()>& work, const QString& label, QWidget* parent,
                          CCustomProgressbar*& bar);
    long ImportIntoRect(const QString& path, const QString& kind, QRect& target, bool limit,
                        unsigned char bits, QWidget* parent, bool& sizeMismatch);
    void Inform(const QString& text);

    QWidget* m_pParent = nullptr;
};

}  // namespace calibration
