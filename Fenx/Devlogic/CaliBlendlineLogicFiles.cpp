// Coefficient files: the forwarding operations on the current coefficient
// set, the float exports with the seam factors, and the worker's files.
#include <QFile>

#include "CaliBlendlineLogic.h"
#include "CaliBuf.h"
#include "CaliFileIO.h"
#include "CaliOperation.h"
#include "CalibrationData.h"
#include "ColorCorrectCoef.h"
#include "ICustomProgressbar.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SafeTemporaryFile.h"

namespace {

// QRect's right and bottom are the last pixel inside, while SRect's lie one past it. A QRect at
// 10, 20 of size 100 by 50 has right 109 and bottom 69 and becomes 10, 20, 110, 70. Widening
// before adding 1 keeps the largest int from overflowing.
SRect ToSRect(const QRect& r) {
    return SRect{r.left(), r.top(), int64_t(r.right()) + 1, int64_t(r.bottom()) + 1};
}

// The inverse of ToSRect: setCoords wants inclusive corners, hence the - 1. An SRect with left
// equal to right comes back as a QRect of width 0.
QRect FromSRect(const SRect& r) {
    QRect q;
    q.setCoords(int(r.left), int(r.top), int(r.right - 1), int(r.bottom - 1));
    return q;
}

// The text region imports report to the watcher the set has recorded; a
// call without a bar records none, so no earlier watcher hears of it.
void RecordRegionWatcher(CColorCorrectCoef* set, ICustomProgressbar* bar) {
    SProgressWatcherEx2* watcher = bar != nullptr ? bar->GetProgressWatcher() : nullptr;
    SProgressWatcherEx2 none;
    set->SetpWatcherInfo(watcher != nullptr ? watcher : &none);
}

}  // namespace

// Expands to a fresh GetColorCorrectCoef() call at each use, and the result is used without a
// test, so the current set must exist before these methods are called.
#define SET GetColorCorrectCoef()
// The pointer refers into whatever QString2Char returned. Use it only inside the argument list of
// a call, where a temporary is still alive; kept in a variable it could dangle.
#define PATH(p) QString2Char(p).constData()

// rect is taken by value, so the caller's rectangle stays unchanged, unlike in the import below
// and the region methods.
uint32_t CCaliBlendlineLogic::ExportToFile(QString path, QRect rect) {
    return SET->ExportToFile(PATH(path), ToSRect(rect));
}

uint32_t CCaliBlendlineLogic::ImportFromFile(QString path, QRect& rect, bool limit) {
    // The same inclusive to exclusive conversion as ToSRect, written out because this call takes a
    // tagRECT.
    tagRECT r{rect.left(), rect.top(), int64_t(rect.right()) + 1, int64_t(rect.bottom()) + 1};
    const uint32_t rc = SET->ImportFromFile(PATH(path), r, limit);
    // Done whatever rc says, so after a failed import too the caller sees the rectangle as the set
    // left it.
    rect.setCoords(int(r.left), int(r.top), int(r.right - 1), int(r.bottom - 1));
    return rc;
}

// The seam factors are put into the live coefficient set just for the export. The steps are: back
// up the coefficients, apply the factors, write the file, restore the backup. While this runs,
// other users of the set would see the factored values.
uint32_t CCaliBlendlineLogic::FloatExportWithSeam(const QString& path, bool nine) {
    CColorCorrectCoef* set = SET;
    // The point length has to agree with the coefficient type chosen below: 18 goes with
    // S9WordCoef and 6 with S3WordCoef.
    const uint16_t pointLen = nine ? 18 : 6;
    auto* buf = new CCaliBuf(pointLen);
    uint32_t rc = buf->AllocateCaliBuf(uint32_t(GetWidth()), uint32_t(GetHeight()));
    // The two template instances are unrelated types, so one variable can hold either only as
    // void*.
    void* backup;
    if (nine)
        backup = new CCaliOperation<S9WordCoef>(buf);
    else
        backup = new CCaliOperation<S3WordCoef>(buf);
    // Deleting through void* would be undefined and run no destructor, so the pointer is cast back
    // to the type it was created with. That works because nine does not change within the call.
    auto drop = [&] {
        if (nine)
            delete static_cast<CCaliOperation<S9WordCoef>*>(backup);
        else
            delete static_cast<CCaliOperation<S3WordCoef>*>(backup);
    };
    // Skipped when the allocation failed, so rc keeps the first error. Both failures leave through
    // the same branch below, before the set has been changed.
    if (rc == RC_OK) rc = set->CopyCaliParamToBuf(backup);
    if (rc != RC_OK) {
        // Without a backup the seam factors cannot be taken out again.
        drop();
        return rc;
    }
    // Must come after the backup; a copy taken later would already contain the factors, and
    // restoring it would leave them in the set.
    GetCalibrationData()->ApplySeamData();
    rc = nine ? set->CompressTo9FloatsCoefFile(PATH(path), nullptr)
              : set->CompressTo3FloatsCoefFile(PATH(path), nullptr);
    // Runs whether or not the export succeeded, so a failed write does not leave the factors in
    // the set. rc still carries the export's own result.
    set->CopyBufToCaliParam(backup);
    drop();
    return rc;
}

uint32_t CCaliBlendlineLogic::CompressTo9FloatsCoefFile(QString path) {
    return FloatExportWithSeam(path, true);
}
uint32_t CCaliBlendlineLogic::CompressTo3FloatsCoefFile(QString path) {
    return FloatExportWithSeam(path, false);
}
// The byte exports go straight to the set: no seam factors are applied and no backup is needed, in
// contrast to the two float exports above.
uint32_t CCaliBlendlineLogic::CompressTo9BytesCoefFile(QString path, void* data) {
    return SET->CompressTo9BytesCoefFile(PATH(path), data);
}
uint32_t CCaliBlendlineLogic::CompressTo3BytesCoefFile(QString path, void* data) {
    return SET->CompressTo3BytesCoefFile(PATH(path), data);
}

// Forms a whole function body, the return included. The function needs a parameter named rect, and
// the call must pass r, which is in exclusive coordinates. rect is written back whatever the call
// returned.
#define BY_REGION(call)       \
    SRect r = ToSRect(rect);  \
    const uint32_t rc = call; \
    rect = FromSRect(r);      \
    return rc;

// In this group each function's return type stands at the end of the line that closes the function
// before it. When adding or removing one, move that trailing uint32_t along with it.
uint32_t CCaliBlendlineLogic::CompressTo9FloatsCoefFileByRegion(QString path, QRect& rect){
    // This overload and the one above take no mode and call the set's overload without one, so no
    // default is chosen here.
    BY_REGION(SET->CompressTo9FloatsCoefFileByRegion(PATH(path), r))} uint32_t
    CCaliBlendlineLogic::CompressTo3FloatsCoefFileByRegion(QString path, QRect& rect){
        // From here on the overloads with a mode, which is handed to the set unchanged.
        BY_REGION(SET->CompressTo3FloatsCoefFileByRegion(PATH(path), r))} uint32_t
    CCaliBlendlineLogic::CompressTo9FloatsCoefFileByRegion(QString path, QRect& rect, int mode){
        BY_REGION(SET->CompressTo9FloatsCoefFileByRegion(PATH(path), r, mode))} uint32_t
    CCaliBlendlineLogic::CompressTo9BytesCoefFileByRegion(QString path, QRect& rect, int mode){
        BY_REGION(SET->CompressTo9BytesCoefFileByRegion(PATH(path), r, mode))} uint32_t
    CCaliBlendlineLogic::CompressTo3FloatsCoefFileByRegion(QString path, QRect& rect, int mode){
        BY_REGION(SET->CompressTo3FloatsCoefFileByRegion(PATH(path), r, mode))} uint32_t
    CCaliBlendlineLogic::CompressTo3BytesCoefFileByRegion(QString path, QRect& rect, int mode){
        BY_REGION(SET->CompressTo3BytesCoefFileByRegion(PATH(path), r, mode))}

// The plain imports hand over just the path and return the set's code as it is; unlike the region
// variants they report no area.
uint32_t CCaliBlendlineLogic::ImportFromCompressed9BytesCoefFile(QString path) {
    return SET->ImportFromCompressed9BytesCoefFile(PATH(path));
}
uint32_t CCaliBlendlineLogic::ImportFromCompressed3BytesCoefFile(QString path) {
    return SET->ImportFromCompressed3BytesCoefFile(PATH(path));
}
uint32_t CCaliBlendlineLogic::ImportFromCompressed9FloatsCoefFile(QString path) {
    return SET->ImportFromCompressed9FloatsCoefFile(PATH(path));
}
uint32_t CCaliBlendlineLogic::ImportFromCompressed3FloatsCoefFile(QString path) {
    return SET->ImportFromCompressed3FloatsCoefFile(PATH(path));
}
// This and the next one read a file of one coefficient count into a set of the other. Their last
// argument is fixed to nullptr, so callers cannot supply it.
uint32_t CCaliBlendlineLogic::ImportFromCompressed3FloatsTo9FloatsCoefFile(QString path) {
    return SET->ImportFromCompressed3FloatsTo9FloatsCoefFile(PATH(path), nullptr);
}
uint32_t CCaliBlendlineLogic::ImportFromCompressed9FloatsTo3FloatsCoefFile(QString path) {
    return SET->ImportFromCompressed9FloatsTo3FloatsCoefFile(PATH(path), nullptr);
}
uint32_t CCaliBlendlineLogic::ImportFromVUCoefFile(ICustomProgressbar* bar, QString path, int x,
                                                   int y, int& w, int& h, bool diagonal) {
    // The watcher goes along as an argument of this one call, whereas the region import has to
    // record it in the set first. Without a bar the overload that takes no watcher is used, so a
    // null bar is allowed.
    if (bar != nullptr)
        return SET->ImportFromVUCoefFile(bar->GetProgressWatcher(), PATH(path), x, y, w, h,
                                         diagonal);
    return SET->ImportFromVUCoefFile(PATH(path), x, y, w, h, diagonal);
}
// The bar is accepted but not used, so this import shows no progress on it;
// ImportFromTxtFileCoefFileByRegion does pass its bar on.
uint32_t CCaliBlendlineLogic::ImportFromTxtCoefFile(ICustomProgressbar*, QString path, int x, int y,
                                                    int& w, int& h, bool diagonal) {
    return SET->ImportFromTxtCoefFile(PATH(path), x, y, w, h, diagonal);
}

// The caller's rectangle places the import (and bounds it with the limit
// flag); it comes back as the area written.
#define FILL_REGION(call)     \
    SRect r = ToSRect(rect);  \
    const uint32_t rc = call; \
    rect = FromSRect(r);      \
    return rc;

// The nine flags are passed on in the same order, b0 to b8. All are bool, so the compiler would
// not notice two of them swapped.
uint32_t CCaliBlendlineLogic::ImportFromCompressed9BytesCoefFileByRegion(QString path, QRect& rect,
                                                                         bool limit, bool b0,
                                                                         bool b1, bool b2, bool b3,
                                                                         bool b4, bool b5, bool b6,
                                                                         bool b7, bool b8){
    FILL_REGION(SET->ImportFromCompressed9BytesCoefFileByRegion(PATH(path), r, limit, b0, b1, b2,
                                                                b3, b4, b5, b6, b7, b8))} uint32_t
    CCaliBlendlineLogic::ImportFromCompressed3FloatsCoefFileByRegion(QString path, QRect& rect,
                                                                     bool limit, bool red,
                                                                     bool green, bool blue){
        // The variants with three coefficients take one flag per colour in place of nine.
        FILL_REGION(SET->ImportFromCompressed3FloatsCoefFileByRegion(PATH(path), r, limit, red,
                                                                     green, blue))} uint32_t
    CCaliBlendlineLogic::ImportFromCompressed9FloatsCoefFileByRegion(
        QString path, QRect& rect, bool limit, bool b0, bool b1, bool b2, bool b3, bool b4, bool b5,
        bool b6, bool b7, bool b8){FILL_REGION(SET->ImportFromCompressed9FloatsCoefFileByRegion(
        PATH(path), r, limit, b0, b1, b2, b3, b4, b5, b6, b7, b8))} uint32_t
    CCaliBlendlineLogic::ImportFromCompressed3BytesCoefFileByRegion(QString path, QRect& rect,
                                                                    bool limit, bool red,
                                                                    bool green, bool blue){
        FILL_REGION(SET->ImportFromCompressed3BytesCoefFileByRegion(PATH(path), r, limit, red,
                                                                    green, blue))} uint32_t
    CCaliBlendlineLogic::ImportFromVUCoefFileByRegion(QString path, QRect& rect, bool limit,
                                                      bool b0, bool b1, bool b2, bool b3, bool b4,
                                                      bool b5, bool b6, bool b7, bool b8,
                                                      ICustomProgressbar* bar) {
    // Has to stand before FILL_REGION, both because the import reports to the recorded watcher and
    // because the macro ends in a return, so nothing after it in the body would run.
    RecordRegionWatcher(SET, bar);
    FILL_REGION(
        SET->ImportFromVUCoefFileByRegion(PATH(path), r, limit, b0, b1, b2, b3, b4, b5, b6, b7, b8))
}
uint32_t CCaliBlendlineLogic::ImportFromTxtFileCoefFileByRegion(QString path, QRect& rect,
                                                                bool limit, bool b0, bool b1,
                                                                bool b2, bool b3, bool b4, bool b5,
                                                                bool b6, bool b7, bool b8,
                                                                ICustomProgressbar* bar) {
    // Also called with a null bar, which replaces a watcher recorded by an earlier import.
    RecordRegionWatcher(SET, bar);
    FILL_REGION(SET->ImportFromTxtFileCoefFileByRegion(PATH(path), r, limit, b0, b1, b2, b3, b4, b5,
                                                       b6, b7, b8))
}

// In the four size queries w and h are passed by reference and not preset here, so callers should
// test the result code before relying on them.
uint32_t CCaliBlendlineLogic::GetWHFromCompressed3FloatsCoefFile(QString path, int& w, int& h) {
    return SET->GetWHFromCompressed3FloatsCoefFile(PATH(path), w, h);
}
uint32_t CCaliBlendlineLogic::GetWHFromCompressed9FloatsCoefFile(QString path, int& w, int& h) {
    return SET->GetWHFromCompressed9FloatsCoefFile(PATH(path), w, h);
}
uint32_t CCaliBlendlineLogic::GetWHFromCompressed9BytesCoefFile(QString path, int& w, int& h) {
    return SET->GetWHFromCompressed9BytesCoefFile(PATH(path), w, h);
}
uint32_t CCaliBlendlineLogic::GetWHFromCompressed3BytesCoefFile(QString path, int& w, int& h) {
    return SET->GetWHFromCompressed3BytesCoefFile(PATH(path), w, h);
}

// Every argument is forwarded in order, including the one named unused, so its value still reaches
// the set.
uint32_t CCaliBlendlineLogic::EnablePcColorCorrect(int ox, int oy, int x0, int y0, int w, int h,
                                                   int n, void* picture, void* picture2,
                                                   int picWidth, int picHeight, bool unused,
                                                   bool pixelShader) {
    return SET->EnablePcColorCorrect(ox, oy, x0, y0, w, h, n, picture, picture2, picWidth,
                                     picHeight, unused, pixelShader);
}
// Differs from EnablePcColorCorrect by putting the result of GetDeseamCoef() in front and by
// taking two refresh flags.
uint32_t CCaliBlendlineLogic::EnablePcCorrectWithDeseam(int ox, int oy, int x0, int y0, int w,
                                                        int h, int n, void* picture, void* picture2,
                                                        int picWidth, int picHeight, bool refresh1,
                                                        bool refresh2, bool pixelShader) {
    return SET->EnablePcCorrectWithDeseam(GetDeseamCoef(), ox, oy, x0, y0, w, h, n, picture,
                                          picture2, picWidth, picHeight, refresh1, refresh2,
                                          pixelShader);
}

// Without a file worker (no working set yet: the page has not read its
// screen) nothing is read or written, which is a failure, not a success the
// page would report.
uint32_t CCaliBlendlineLogic::ImportFile(QString path, QString kind, int a, int b) {
    return m_pFileIO ? m_pFileIO->ImportFile(path, kind, a, b) : RC_CANNOT_SERVE;
}

// Either way through the stage: a write straight onto the target first
// would only be replaced by the staged copy, and a failed one would leave a
// half target.
uint32_t CCaliBlendlineLogic::ExportFile(QString path, QString kind, bool) {
    // Tested before the stage is created, so a call without a worker makes no temporary file. The
    // unnamed bool parameter has no effect.
    if (m_pFileIO == nullptr) return RC_CANNOT_SERVE;
    // Staged beside the target in a temporary of this export's own, which
    // replaces the target at once when it was written whole: a failed or
    // killed export leaves the old target, two exports never share one
    // staging file, and the target is never missing or half copied.
    CSafeTemporaryFile stage(path);
    if (!stage.IsValid()) return RC_FILE_NOT_OPENED;
    // The worker is given the stage's path, not the target's, so an error while writing does not
    // touch the target.
    const uint32_t rc = m_pFileIO->ExportFile(stage.Path(), kind);
    // Leaves without Commit, so the target is not replaced, and the worker's own code is returned.
    if (rc != RC_OK) return rc;
    // The target changes only here. A failed replacement gives the same code as a stage that could
    // not be created, so callers cannot tell the two apart.
    return stage.Commit() ? RC_OK : RC_FILE_NOT_OPENED;
}

// rect is passed by reference right through to the worker, with no conversion to exclusive
// coordinates as in the region methods above.
uint32_t CCaliBlendlineLogic::ImportFileArea(QString path, QString kind, QRect& rect, bool option) {
    return m_pFileIO ? m_pFileIO->ImportFileArea(path, kind, rect, option) : RC_CANNOT_SERVE;
}

// The worker receives the target path itself; staging through CSafeTemporaryFile belongs to
// ExportFile alone.
uint32_t CCaliBlendlineLogic::ExportFileArea(QString path, QString kind, QRect& rect, bool option) {
    return m_pFileIO ? m_pFileIO->ExportFileArea(path, kind, rect, option) : RC_CANNOT_SERVE;
}

#undef SET
#undef PATH
#undef BY_REGION
#undef FILL_REGION
