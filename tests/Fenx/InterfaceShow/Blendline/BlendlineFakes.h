/*
 * Answers for the sender, calibration, advanced seam and receiver logic from public fields that a
 * test sets beforehand. Many overrides append a text of their name and arguments to a calls list,
 * so a test can compare plain strings in call order; each class keeps its own list, so the order
 * between two of them cannot be read from the texts. Some actions also change state that later
 * queries answer from, such as the current line, its selection bits or a mode switch, while others
 * leave nothing but their text. The advanced fake borrows the sender and receiver fakes when it
 * writes a seam block, so both pointers must be set first if the block is to carry bounds and card
 * counts. Booleans appear in the texts as 1 or 0.
 */
#pragma once
// Recording fakes of the logic interfaces the soft-edge page reaches.
#include <QFileInfo>
#include <functional>
#include <QMap>
#include "CustomProgressbar.h"
#include <QVector>
#include <QSet>
#include <QStringList>
#include <atomic>

#include "BlendlineDefine.h"
#include "IMonitorLogic.h"
#include "NullAdvancedBlendlineLogic.h"
#include "NullCaliBlendlineLogic.h"
#include "NullReceiverLogic.h"
#include "NullSenderLogic.h"
#include "RecordingMonitorLogic.h"
#include "SeamCoefFile.h"

namespace blendlinetest {

// The sets name the exceptions, so an untouched object has every sender online, none on fibre and
// none bypassed. Maps answer a default for a sender without an entry, which is 0 for the type and
// the unread parts.
class CFakeSenderLogic : public CNullSenderLogic {
public:
    QSet<int> offline;
    QSet<int> fibre;
    QSet<int> bypass;
    QMap<int, uint32_t> type;
    int brightness = 50;
    int firstOnline = 0;
    bool renameSupported = true;
    bool star = false;
    bool advancedSupported = true;
    int senderCount = 0;
    QString typeName;
    QStringList calls;

    int GetSenderCount() override { return senderCount; }
    QString GetSenderTypeName(int, bool) override { return typeName; }

    bool IsSenderOnline(int i) override { return !offline.contains(i); }
    QMap<int, uint32_t> unread;  // what the last detection left unread
    uint32_t GetUnreadParts(int i) override { return unread.value(i); }
    bool IsSenderToFiber(int i) override { return fibre.contains(i); }
    bool IsSenderByPass(int i) override { return bypass.contains(i); }
    uint32_t GetSenderTypeValue(int i) override { return type.value(i); }
    int GetSenderBrightness(int) override { return brightness; }
    int GetFirstONScIndex() override { return firstOnline; }
    bool IsSupportSenderRename(int) override { return renameSupported; }
    bool CurDeviceSetIsStarNetLnk() override { return star; }
    bool IsSupportAdvancedBlendlineLabel(int) override { return advancedSupported; }
    // The shown name counts from one while the index counts from zero, so sender 0 is "P1" and
    // sender 2 is "P3".
    QString GetShowSenderName(int i, bool) override { return QString("P%1").arg(i + 1); }
    QMap<int, int> ports;
    int GetPortCount(int i) override { return ports.value(i, 4); }
    QMap<int, QPoint> portOffset;
    // Sender and port share one key, so port 3 of sender 2 is stored under 2003. Port numbers have
    // to stay below 1000, or they would run into the next sender's keys. An offset that was not
    // set reads as (0,0).
    QPoint GetPortOffset(int i, int p) override { return portOffset.value(i * 1000 + p); }
    bool fixedBackup = false;
    bool IsSupportFixedBackUp(int, int) override { return fixedBackup; }
    bool z = false;
    bool IsSenderZ() override { return z; }
    bool pictureAdj = false;
    bool IsSupportPictureAdj(int) override { return pictureAdj; }
    bool GetPictureAdjustParam(int, SHwPictureAdjust& out) override {
        // The output is reset before the flag is looked at, so the caller's earlier contents do
        // not survive even when the answer is false.
        out = SHwPictureAdjust();
        if (pictureAdj) out.bEnable = 1;
        return pictureAdj;
    }
    uint32_t detectAll = 0;
    // Besides answering GetSenderBound, this map is read directly by the advanced fake when it
    // fills a block head. A sender without an entry has a null rectangle, whose width and height
    // are 0.
    QMap<int, QRect> bounds;
    QRect GetSenderBound(int i) override { return bounds.value(i); }
    // The index array is written out in the order given: indexes 0 and 2 at 50 percent with save
    // on give "SetBrightness([0,2],50,1)", and a count of 0 gives empty brackets. The brightness
    // field is not touched, so GetSenderBrightness goes on answering what the test put there.
    uint32_t SetBrightness(int* indexes, int count, int percent, bool save) override {
        QStringList list;
        for (int i = 0; i < count; ++i) list << QString::number(indexes[i]);
        calls << QString("SetBrightness([%1],%2,%3)").arg(list.join(",")).arg(percent).arg(save);
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar*, bool flag) override {
        calls << QString("DetectAllSender(%1)").arg(flag);
        return detectAll;
    }
    uint32_t SetSenderName(int i, QString name) override {
        calls << QString("SetSenderName(%1,%2)").arg(i).arg(name);
        return 0;
    }
    void UpDateDataSenderToProject() override { calls << "UpDateDataSenderToProject"; }
};

// The soft-edge editor as the page sees it: one current line with its pixel
// records and the line-data byte.
class CFakeCaliLogic : public CNullCaliBlendlineLogic {
public:
    bool lineSection = false;
    bool moduleMode = false;
    QSize moduleSize{64, 64};
    int leftTop = 4;
    int rightBottom = 4;
    bool hasLine = false;
    bool vertical = true;
    SBlendlineLine line;
    // The editor's line-data byte, handed out by address through GetCurLineDataLock. Nothing in
    // this class reads or writes it, so a test can preset it to act as another holder and check
    // afterwards what the page left in it.
    std::atomic<uint8_t> lock{0};
    QStringList calls;

    // A line whose pixels all have a cabinet on both sides.
    void SetLine(bool isVertical, int position, int start, int count) {
        hasLine = true;
        vertical = isVertical;
        // Starting from a fresh line drops the selection and values of the previous one. Pixel 0
        // of the vector belongs to coordinate start, so a line with start 64 and count 128 covers
        // coordinates 64 to 191, and each access by coordinate has to subtract start.
        line = SBlendlineLine();
        line.position = position;
        line.start = start;
        line.count = count;
        line.pixels.assign(size_t(count), SBlendlinePixel());
        for (SBlendlinePixel& p : line.pixels) {
            p.lt.flags = kSidePresent;
            p.rb.flags = kSidePresent;
        }
    }
    // Takes a half-open range in line coordinates, not vector indexes: with start 64, Select(70,
    // 74) marks pixels 6 to 9. The range must lie within the line because the indexing is
    // unchecked. Bit 0 of sel is the selection mark, and the other bits are kept.
    void Select(int from, int to) {
        for (int i = from; i < to; ++i) line.pixels[size_t(i - line.start)].sel |= 1;
    }

    void SetRcvCalibrationStatus(int s, int p, int r, EnCaliDataStatus status) override {
        calls << QString("SetRcvCalibrationStatus(%1,%2,%3,%4)")
                     .arg(s)
                     .arg(p)
                     .arg(r)
                     .arg(int(status));
    }
    bool IsLineSection() override { return lineSection; }
    // Section mode needs a current seam, as in the editor.
    bool SetLineSection(bool on) override {
        // Logged before the check for a seam, so a refused request is still visible in the calls.
        calls << QString("SetLineSection(%1)").arg(on);
        if (on && !hasLine) return false;
        // The answer tells whether the mode changed, not whether it is on. Switching on twice
        // gives true and then false, and a refusal for want of a seam also gives false. Switching
        // off needs no seam.
        const bool changed = lineSection != on;
        lineSection = on;
        return changed;
    }
    bool IsModuleMode() override { return moduleMode; }
    void SetModuleMode(bool on) override {
        calls << QString("SetModuleMode(%1)").arg(on);
        moduleMode = on;
    }
    QSize GetModuleSize(int*) override { return moduleSize; }
    // Any size is accepted and becomes the answer of GetModuleSize. The tag goes into the text
    // alone, so setting 32 by 16 with tag 1 gives "SetModuleSize(32x16,1)".
    bool SetModuleSize(QSize size, int tag) override {
        calls << QString("SetModuleSize(%1x%2,%3)").arg(size.width()).arg(size.height()).arg(tag);
        moduleSize = size;
        return true;
    }
    bool moduleValid = false;
    bool IsMoudleValid() override { return moduleValid; }
    bool lowGreySupport = false;
    bool IsSupportLowBrightCali() override { return lowGreySupport; }
    bool pcSimulate = false;
    bool IsEnablePCSimulate() override { return pcSimulate; }
    void SetEanblePCSimulate(bool on) override {
        calls << QString("SetEanblePCSimulate(%1)").arg(on);
        pcSimulate = on;
    }
    bool chroma = false;
    bool GetChroma() override { return chroma; }
    void SetChroma(bool on) override {
        calls << QString("SetChroma(%1)").arg(on);
        chroma = on;
    }
    void SetHwChromaIndex(int i) override { calls << QString("SetHwChromaIndex(%1)").arg(i); }
    uint32_t SetCorrectCoefPtr(int s) override {
        calls << QString("SetCorrectCoefPtr(%1)").arg(s);
        return 0;
    }
    void CurEdgeValueSet(float v) override { calls << QString("CurEdgeValueSet(%1)").arg(v); }
    void CurEdgeValudReset() override { calls << "CurEdgeValudReset"; }
    void ResetAllData() override { calls << "ResetAllData"; }
    uint32_t ResetSeamDataToValue(int s, float v) override {
        calls << QString("ResetSeamDataToValue(%1,%2)").arg(s).arg(v);
        return 0;
    }
    void ResetCalibrationSet(bool pending, int s, bool mode) override {
        calls << QString("ResetCalibrationSet(%1,%2,%3)").arg(pending).arg(s).arg(mode);
    }
    void SetDataModified(bool on) override { calls << QString("SetDataModified(%1)").arg(on); }
    // The coefficient transfers between the editor and the cards or modules.
    uint32_t coefResult = 0;
    // Shared body of the two sends and the two reads, which differ in the name they pass. Card 2
    // on port 1 of sender 0 with low grey gives "SendCoefToRcv(0,1,2,1)". All four return the same
    // coefResult, so a test that sets it affects whichever transfer the page picks. The progress
    // bar is not recorded.
    uint32_t Coef(const char* name, int s, int p, int k, bool lowGrey) {
        calls << QString("%1(%2,%3,%4,%5)").arg(name).arg(s).arg(p).arg(k).arg(lowGrey);
        return coefResult;
    }
    uint32_t SendCoefToRcv(int s, int p, int k, bool g, ICustomProgressbar*) override {
        return Coef("SendCoefToRcv", s, p, k, g);
    }
    uint32_t SendCoefToModule(int s, int p, int k, bool g, ICustomProgressbar*) override {
        return Coef("SendCoefToModule", s, p, k, g);
    }
    uint32_t ReadCoefFromRcv(int s, int p, int k, bool g, ICustomProgressbar*) override {
        return Coef("ReadCoefFromRcv", s, p, k, g);
    }
    uint32_t ReadCoefFromModule(int s, int p, int k, bool g, ICustomProgressbar*) override {
        return Coef("ReadCoefFromModule", s, p, k, g);
    }
    void ApplySeamData() override { calls << "ApplySeamData"; }
    int lowGrey = 0;  // 2 while the low-grey correction is on
    int GetLowBrightCaliStatus() override { return lowGrey; }
    uint32_t SetLowBrightCaliStatus(bool on, bool save) override {
        calls << QString("SetLowBrightCaliStatus(%1,%2)").arg(on).arg(save);
        // The status is kept in the form the getter reports, so a query after switching on answers
        // 2 and after switching off answers 0. The save flag shows up in the text alone.
        lowGrey = on ? 2 : 0;
        return 0;
    }
    bool Init() override {
        calls << "Init";
        return true;
    }
    bool oldExport = false;
    bool GetSupportOldExport(int, int) override { return oldExport; }
    QSize screen{1920, 1080};
    // Both pairs of size getters read the one screen field, so the screen and the editor area
    // cannot differ in a test.
    int GetScreenWidth() override { return screen.width(); }
    int GetScreenHeight() override { return screen.height(); }
    int GetWidth() override { return screen.width(); }
    int GetHeight() override { return screen.height(); }
    QSize fileSize{0, 0};
    uint32_t fileResult = 0;
    uint32_t ExportFile(QString path, QString kind, bool staged) override {
        // Only the file name is logged, without its directory, so the expected text stays the same
        // when a test writes to a temporary directory whose path changes from run to run. The
        // result comes from fileResult, which the other file operations here share.
        calls << QString("ExportFile(%1,%2,%3)").arg(QFileInfo(path).fileName(), kind).arg(staged);
        return fileResult;
    }
    uint32_t CompressTo9FloatsCoefFile(QString path) override {
        calls << QString("CompressTo9FloatsCoefFile(%1)").arg(QFileInfo(path).fileName());
        return fileResult;
    }
    uint32_t CompressTo3FloatsCoefFile(QString path) override {
        calls << QString("CompressTo3FloatsCoefFile(%1)").arg(QFileInfo(path).fileName());
        return fileResult;
    }
    // Shared body of the four size readers. The text is the short name passed in, without path or
    // arguments, so a test has to expect "GetWH9Floats" and not the full method name. Width and
    // height are written whatever fileResult holds, and they are 0 until a test sets fileSize.
    uint32_t Sized(const char* name, int& w, int& h) {
        calls << name;
        w = fileSize.width();
        h = fileSize.height();
        return fileResult;
    }
    uint32_t GetWHFromCompressed9FloatsCoefFile(QString, int& w, int& h) override {
        return Sized("GetWH9Floats", w, h);
    }
    uint32_t GetWHFromCompressed9BytesCoefFile(QString, int& w, int& h) override {
        return Sized("GetWH9Bytes", w, h);
    }
    uint32_t GetWHFromCompressed3FloatsCoefFile(QString, int& w, int& h) override {
        return Sized("GetWH3Floats", w, h);
    }
    uint32_t ImportFile(QString path, QString kind, int w, int h) override {
        // Width and height are part of the text, so a test can see which size the caller brought
        // along from an earlier size query or from the screen.
        calls << QString("ImportFile(%1,%2,%3,%4)")
                     .arg(QFileInfo(path).fileName(), kind)
                     .arg(w)
                     .arg(h);
        return fileResult;
    }
    uint32_t ImportFromCompressed9BytesCoefFile(QString) override {
        calls << "ImportFromCompressed9BytesCoefFile";
        return fileResult;
    }
    uint32_t GetWHFromCompressed3BytesCoefFile(QString, int& w, int& h) override {
        return Sized("GetWH3Bytes", w, h);
    }
    uint32_t ImportFromCompressed3BytesCoefFile(QString) override {
        calls << "ImportFromCompressed3BytesCoefFile";
        return fileResult;
    }
    uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(QString) override {
        calls << "ImportFromCompressed3FloatsTo9FloatsCoefFile";
        return fileResult;
    }
    uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(QString) override {
        calls << "ImportFromCompressed9FloatsTo3FloatsCoefFile";
        return fileResult;
    }
    uint32_t ImportFromTxtCoefFile(ICustomProgressbar* bar, QString, int, int, int& w, int& h,
                                   bool brightness) override {
        // The bar is logged as present or null, because its address would differ between runs. The
        // size goes out through w and h even when fileResult is not 0; the VU import below works
        // the same way.
        calls << QString("ImportFromTxtCoefFile(%1,%2)").arg(bar ? "bar" : "null").arg(brightness);
        w = fileSize.width();
        h = fileSize.height();
        return fileResult;
    }
    uint32_t ImportFromVUCoefFile(ICustomProgressbar* bar, QString, int, int, int& w, int& h,
                                  bool brightness) override {
        calls << QString("ImportFromVUCoefFile(%1,%2)").arg(bar ? "bar" : "null").arg(brightness);
        w = fileSize.width();
        h = fileSize.height();
        return fileResult;
    }
    QRect selected;
    void SetRectSel(QRect& r) override {
        // Keeps a copy and logs the edges rather than the size. QRect counts its right and bottom
        // edges as inside, so a 64 by 64 rectangle at the origin is logged as
        // "SetRectSel(0,0,63,63)".
        selected = r;
        calls << QString("SetRectSel(%1,%2,%3,%4)")
                     .arg(r.left())
                     .arg(r.top())
                     .arg(r.right())
                     .arg(r.bottom());
    }
    using CNullCaliBlendlineLogic::UpdateColorDatas;
    // Declaring this overload alone would hide the base class's other functions of the same name;
    // the using-declaration keeps them callable on this type.
    void UpdateColorDatas(QRect&) override { calls << "UpdateColorDatas"; }
    QList<unsigned int> modified;
    // Ids are collected in call order with duplicates kept, and in their own list, so calls shows
    // nothing of them.
    void AddModifiedRcv(unsigned int id) override { modified << id; }
    int GetLeftTopPixelCount() override { return leftTop; }
    int GetRightBottomPixelCount() override { return rightBottom; }
    // Hands out the address of the member itself, so whatever the page changes in the line is
    // visible to the test and to the selection queries below. Callers must expect null when no
    // line is current.
    SBlendlineLine* CurLineGetLine() override { return hasLine ? &line : nullptr; }
    bool CurLineIsVertical() override { return vertical; }
    // Answers from the stored line even when none is current, since dropping the line clears
    // hasLine and leaves its data in place.
    int CurLineGetPos() override { return line.position; }
    float valueMin = 0.5f, valueMax = 1.5f;
    float EdgeDataValueMin() override { return valueMin; }
    float EdgeDataValueMax() override { return valueMax; }
    // A null pixel counts as not selected. Any bits of sel beyond bit 0 are ignored.
    bool IsPixelSelected(SBlendlinePixel* p, bool) override { return p && (p->sel & 1); }
    void EdgeValudAddPercent(float percent, int shape) override {
        calls << QString("EdgeValudAddPercent(%1,%2)").arg(percent).arg(shape);
    }
    QRect curvePlace{300, 40, 160, 90};
    bool GetBackAndSheetRt(bool v, int position, int start, int length, QRect view, QRect& back,
                           QRect& sheet, float) override {
        calls << QString("GetBackAndSheetRt(%1,%2,%3,%4,%5x%6)")
                     .arg(v)
                     .arg(position)
                     .arg(start)
                     .arg(length)
                     .arg(view.width())
                     .arg(view.height());
        // The placement is fixed rather than computed from the arguments, so a test knows where
        // the curve window lies, by default 160 by 90 at (300,40). The sheet rectangle is null,
        // and of the view only the size is logged.
        back = curvePlace;
        sheet = QRect();
        return true;
    }
    // Reports one span from the first selected pixel to the last, with unselected gaps counted in.
    // With start 100 and pixels 2 and 5 selected, it gives start 102 and length 4. Without a
    // selection both outputs are 0 and the answer is false.
    bool CurLineGetSelArea(int& start, int& length) override {
        int first = -1, last = -1;
        for (int i = 0; i < int(line.pixels.size()); ++i)
            if (line.pixels[size_t(i)].sel & 1) {
                if (first < 0) first = i;
                last = i;
            }
        start = first < 0 ? 0 : line.start + first;
        length = first < 0 ? 0 : last - first + 1;
        return first >= 0;
    }
    std::atomic<uint8_t>* GetCurLineDataLock() override { return &lock; }
    void CurLineToNull() override {
        calls << "CurLineToNull";
        hasLine = false;
    }
    bool AddLine(bool v, int position, int start, int count, bool keep) override {
        // The keep flag is recorded but does not decide anything; the comparison below does.
        // Adding the same line with a different count, say 540 instead of 1080, builds a new line
        // without a selection, and so does adding it again after it was dropped.
        calls << QString("AddLine(%1,%2,%3,%4,%5)")
                     .arg(v)
                     .arg(position)
                     .arg(start)
                     .arg(count)
                     .arg(keep);
        // The same line again keeps its selection.
        if (!hasLine || vertical != v || line.position != position || line.start != start ||
            line.count != count)
            SetLine(v, position, start, count);
        return true;
    }
    // With widen, a segment on the current line widens to the whole line.
    bool widen = false;
    bool GetFullEdgeLine(bool v, int& position, int& start, int& length, EInterfaceDlg) override {
        // The segment has to lie wholly inside the current line and share its direction and
        // position. On a line from 0 with count 1080, a segment at 200 of length 100 comes back as
        // 0 and 1080. One that reaches past the end comes back unchanged, and the answer is true
        // in both cases.
        if (widen && hasLine && v == vertical && position == line.position && start >= line.start &&
            start + length <= line.start + line.count) {
            start = line.start;
            length = line.count;
        }
        return true;
    }
    bool LoadEdgeData(int, int, EInterfaceDlg) override {
        calls << "LoadEdgeData";
        return true;
    }
    // Answers whether a seam was current, as the editor does.
    bool CancelAllSel(bool drop) override {
        calls << QString("CancelAllSel(%1)").arg(drop);
        for (SBlendlinePixel& p : line.pixels) p.sel &= ~1;
        // Remembered before the drop, because the answer concerns the state on entry: dropping the
        // current seam still returns true, and a second call returns false. The loop above clears
        // bit 0 alone and leaves the other bits of sel.
        const bool had = hasLine;
        if (drop) hasLine = false;
        return had;
    }
    // The seam a ruler click finds: none while edgeHit is false.
    bool edgeHit = false;
    QPoint edgeFirst, edgeSecond;
    bool GetEdgeLineFromSenderTile(int tolerance, QPoint& first, QPoint& second, QPoint click,
                                   bool findVertical, bool findHorizontal, bool,
                                   EInterfaceDlg) override {
        calls << QString("GetEdgeLineFromSenderTile(%1,(%2,%3),%4,%5)")
                     .arg(tolerance)
                     .arg(click.x())
                     .arg(click.y())
                     .arg(findVertical)
                     .arg(findHorizontal);
        // Both points are written even on a miss, so the returned flag and not the points tells
        // whether a seam was found. The search restricted to one line further down uses the same
        // points and the same flag.
        first = edgeFirst;
        second = edgeSecond;
        return edgeHit;
    }
    bool EdgeSelectModify(int start, int count) override {
        calls << QString("EdgeSelectModify(%1,%2)").arg(start).arg(count);
        // Toggles instead of setting, so the same call twice restores the selection. Start is a
        // line coordinate and the range must lie within the line. EdgeSelected, EdgeUnselected and
        // SetWholeLineToSel, by contrast, are logged without touching the pixels.
        for (int i = start; i < start + count; ++i) line.pixels[size_t(i - line.start)].sel ^= 1;
        return true;
    }
    bool EdgeUnselected(int start, int count) override {
        calls << QString("EdgeUnselected(%1,%2)").arg(start).arg(count);
        return true;
    }
    bool IsAnyEdgeSelected() override {
        // Looks at the stored pixels and not at hasLine, so a selection left on a dropped line
        // still counts. A line without pixels gives false.
        for (const SBlendlinePixel& p : line.pixels)
            if (p.sel & 1) return true;
        return false;
    }
    bool CurLineGetSelFillArea(int& start, int& length) override {
        return CurLineGetSelArea(start, length);
    }
    // The range a section may not leave; none unless a case sets one.
    bool hasExcepts = false;
    SExceptsLineInfo excepts;
    bool GetExceptsLineInfo(SExceptsLineInfo& out) override {
        // The output is left as the caller had it when there is no limit, so the caller has to
        // look at the answer before using it.
        if (hasExcepts) out = excepts;
        return hasExcepts;
    }
    void SetCrossCurve(bool on, QPoint point) override {
        calls << QString("SetCrossCurve(%1,(%2,%3))").arg(on).arg(point.x()).arg(point.y());
    }
    bool GetEdgeLineFromSenderTileCtrl(int tolerance, QPoint& first, QPoint& second, QPoint click,
                                       bool v, int position, EInterfaceDlg) override {
        calls << QString("GetEdgeLineFromSenderTileCtrl(%1,(%2,%3),%4,%5)")
                     .arg(tolerance)
                     .arg(click.x())
                     .arg(click.y())
                     .arg(v)
                     .arg(position);
        first = edgeFirst;
        second = edgeSecond;
        return edgeHit;
    }
    bool EdgeSelected(int start, int count) override {
        calls << QString("EdgeSelected(%1,%2)").arg(start).arg(count);
        return true;
    }
    bool SetWholeLineToSel(bool v, int position, EInterfaceDlg, bool) override {
        calls << QString("SetWholeLineToSel(%1,%2)").arg(v).arg(position);
        return true;
    }
    void SetSelType(int type) override { calls << QString("SetSelType(%1)").arg(type); }
    void CancelAllModuleSel() override { calls << "CancelAllModuleSel"; }
    void NormalBlendlineFlagAdd(unsigned int mask) override {
        calls << QString("NormalBlendlineFlagAdd(%1)").arg(mask);
    }
    void SetCalibrationDataValid(bool valid) override {
        calls << QString("SetCalibrationDataValid(%1)").arg(valid);
    }
};

class CFakeAdvancedLogic : public CNullAdvancedBlendlineLogic {
public:
    QStringList calls;
    bool multi = false;
    bool IsSupportMultiSeam() override { return multi; }
    int level = 0;
    int GetMultiSeamCurLevel() override { return level; }
    int GetLevelSeamCount() override { return 3; }
    int GetMultiSeamBright(int) override { return 200; }
    uint32_t SetMultiSeamBright(int s, int l, int b) override {
        calls << QString("SetMultiSeamBright(%1,%2,%3)").arg(s).arg(l).arg(b);
        return 0;
    }
    bool dmx = true;
    bool CheckDMX() override { return dmx; }
    bool enable = true;
    // Enabling is logged but does not enter the mode. The entered flag is raised by
    // SetEnterBlendlineMode(true) and lowered by SetEnterBlendlineMode(false) or by
    // BlendlineRelease, whatever its clear argument.
    bool BlendlineEnable(void*) override {
        calls << "BlendlineEnable";
        return enable;
    }
    bool BlendlineRelease(bool clear) override {
        calls << QString("BlendlineRelease(%1)").arg(clear);
        entered = false;
        return true;
    }
    void SetEnterBlendlineMode(bool on) override {
        calls << QString("SetEnterBlendlineMode(%1)").arg(on);
        entered = on;
    }
    void ClearSenderShowLine() override { calls << "ClearSenderShowLine"; }
    bool CurLineSelectedSendToRcv() override {
        calls << "CurLineSelectedSendToRcv";
        return true;
    }
    // The seam grids read back per processor, appended as blocks with the
    // file format's own writer.
    QMap<int, QVector<float>> grids;
    // A result for each processor whose read should end early. The presence of an entry decides,
    // not its value, and the caller's buffer is then left unwritten.
    QMap<int, uint32_t> readFails;
    // What else happens while a processor's grid is read (another export).
    std::function<void(int)> duringRead;
    // Borrowed pointers, not owned, so the objects must outlive their use here. While they are
    // null, a saved block gets an empty rectangle and a receiver count of 0.
    CFakeSenderLogic* senders = nullptr;
    IReceiverLogic* receivers = nullptr;
    // The bar's sub-range at each read.
    QList<QPair<int, int>> readRanges;
    uint32_t ReadSeamCoefFromRcvBySender(int s, float* image, int n, QString&,
                                         ICustomProgressbar* bar) override {
        calls << QString("ReadSeamCoefFromRcvBySender(%1,%2)").arg(s).arg(n);
        // A range is noted only if the bar exists and has a watcher, so readRanges can hold fewer
        // entries than there were reads.
        if (bar && bar->GetProgressWatcher())
            readRanges << qMakePair(bar->GetProgressWatcher()->rangeBegin,
                                    bar->GetProgressWatcher()->rangeEnd);
        // Runs after the call is logged and before the failure and grid maps are looked up, so the
        // hook can change either map and this same read will see it. Calls that the hook causes
        // are logged after this read's own text.
        if (duringRead) duringRead(s);
        if (readFails.contains(s)) return readFails.value(s);
        const QVector<float> g = grids.value(s);
        // Stops at the shorter of buffer and grid. With n of 6 and a grid of 4 values, image[4]
        // and image[5] keep what the caller had in them, and a processor without a grid leaves the
        // whole buffer as it was.
        for (int i = 0; i < n && i < g.size(); ++i) image[i] = g[i];
        return 0;
    }
    uint32_t SaveSenderSeamCoefToFile(const QString& path, int s, float* image, int n,
                                      QWidget*) override {
        calls << QString("SaveSenderSeamCoefToFile(%1,%2)").arg(s).arg(n);
        const QRect b = senders ? senders->bounds.value(s) : QRect();
        SSeamCoefBlockHead head;
        head.sender = s;
        // Port -1 asks for the cards on all ports of this sender, so two ports with 2 and 3 cards
        // put 5 into the head.
        head.receivers = receivers ? receivers->GetRcvCount(s, -1) : 0;
        head.left = b.left();
        head.top = b.top();
        head.width = b.width();
        head.height = b.height();
        // The block really goes to disk, so a test can read the file back with the format's
        // reader. The writer's own result is returned, which lets a path that cannot be written
        // show up as the caller would meet it.
        return CSeamCoefFile::AppendSender(path, head, image, n);
    }
    uint32_t ReadCoefFromFileToRcv(const QString& path, int* list, int count, QString&,
                                   ICustomProgressbar* bar) override {
        QStringList l;
        for (int i = 0; i < count; ++i) l << QString::number(list[i]);
        // Logs the processors in list order and opens no file: processors 0 and 2 with a bar and a
        // file a.bin give "ReadCoefFromFileToRcv(a.bin,[0,2],bar)".
        calls << QString("ReadCoefFromFileToRcv(%1,[%2],%3)")
                     .arg(QFileInfo(path).fileName(), l.join(","), bar ? "bar" : "null");
        return 0;
    }
    uint32_t saveResult = 0;
    uint32_t SaveAllRecordToRcv(ICustomProgressbar* bar) override {
        calls << QString("SaveAllRecordToRcv(%1)").arg(bar ? "bar" : "null");
        return saveResult;
    }
    void UpdateEdgeDataShow(bool on) override {
        calls << QString("UpdateEdgeDataShow(%1)").arg(on);
    }
    bool entered = false;
    bool IsEnterBlendlineMode() override { return entered; }
    std::function<void()> onResetSelected;
    bool ResetSelectRcvBlendline() override {
        calls << "ResetSelectRcvBlendline";
        // The hook is called after the text is added, so it can act in the middle of the page's
        // operation, and whatever it triggers on this object is logged later. An empty hook is
        // skipped.
        if (onResetSelected) onResetSelected();
        return true;
    }
    bool ModifySelectRcvBlendlineBorder(bool reset, bool blank, float percent,
                                        ICustomProgressbar* bar) override {
        calls << QString("ModifySelectRcvBlendlineBorder(%1,%2,%3,%4)")
                     .arg(reset)
                     .arg(blank)
                     .arg(percent)
                     .arg(bar == nullptr ? "null" : "bar");
        return true;
    }
    uint32_t ResetBlendline(int s, int p, int r, bool ask) override {
        calls << QString("ResetBlendline(%1,%2,%3,%4)").arg(s).arg(p).arg(r).arg(ask);
        return 0;
    }
    void SetLineDataReadEnable(bool on, int start, int count) override {
        calls << QString("SetLineDataReadEnable(%1,%2,%3)").arg(on).arg(start).arg(count);
    }
    bool BlendlineFlicker() override {
        calls << "BlendlineFlicker";
        return true;
    }
};

using CFakeMonitorLogic = ::CRecordingMonitorLogic;

// The receiving cards as detected: cards per port, their calibration types
// (a list each verification read takes the next of), control areas and
// coefficient source; device writes are recorded.
class CFakeReceiverLogic : public CNullReceiverLogic {
public:
    QStringList calls;
    // QMap keeps its keys sorted, by sender and then by port. Ordinal relies on that order to
    // number the cards, so the order in which a test inserts the ports does not matter.
    QMap<QPair<int, int>, int> cards;  // (sender, port) -> count
    QList<int> types{0};               // one type per read, the last repeats
    int typeRead = 0;
    QMap<int, int> cardType;  // card ordinal -> type for the current read
    QMap<QPair<int, int>, QList<QRect>> areas;
    bool fromModule = false;
    bool seamEnable = false;
    uint32_t detect = 0;
    uint32_t caliResult = 0;
    int cardOrdinal = 0;

    // A negative sender or port matches all. With 2 cards on (0,0), 3 on (0,1) and 4 on (1,0), the
    // query (0,-1) gives 5, (-1,-1) gives 9, and a port without an entry gives 0.
    int GetRcvCount(int s, int p) override {
        int n = 0;
        for (auto it = cards.cbegin(); it != cards.cend(); ++it)
            if ((s < 0 || it.key().first == s) && (p < 0 || it.key().second == p)) n += it.value();
        return n;
    }
    uint32_t DetectPortReceiver(int s, int p, ICustomProgressbar* bar) override {
        calls << QString("DetectPortReceiver(%1,%2)").arg(s).arg(p);
        // What the dialog says while the detection runs.
        if (auto* dialog = dynamic_cast<CCustomProgressbar*>(bar)) barLabels << dialog->labelText();
        // Each detection after the first reads the next type of the list.
        ++detections;
        // The bound keeps the index on the last entry. With types 0 and 3, the first detection
        // leaves type 0, the second moves to 3 and a third stays there. Detections are counted
        // over all ports, so detecting two ports in turn already advances the list.
        if (detections > 1 && typeRead + 1 < types.size()) ++typeRead;
        return detect;
    }
    int detections = 0;
    QStringList barLabels;
    uint32_t DetectModule(int s, int p, ICustomProgressbar*) override {
        calls << QString("DetectModule(%1,%2)").arg(s).arg(p);
        return 0;
    }
    int GetCalibrateType(int s, int p, int k) override {
        const int ordinal = Ordinal(s, p, k);
        // A type set for one card takes precedence over the list and holds across detections until
        // the test changes it. If the list is empty, the answer is 0.
        if (cardType.contains(ordinal)) return cardType.value(ordinal);
        return types.value(typeRead);
    }
    // Numbers the cards through all ports by adding up the counts of the ports sorted before this
    // one. With 2 cards on (0,0) and 3 on (0,1), card 1 of port 1 has ordinal 3. A port that is
    // not in the map is numbered from the total, here 5. The keys of cardType and noSeam are these
    // ordinals, so changing a count shifts the meaning of later keys.
    int Ordinal(int s, int p, int k) const {
        int n = 0;
        for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
            if (it.key() == qMakePair(s, p)) return n + k;
            n += it.value();
        }
        return n + k;
    }
    uint32_t GetRcvCoefSource(int s, int p, int k) override {
        calls << QString("GetRcvCoefSource(%1,%2,%3)").arg(s).arg(p).arg(k);
        return 0;
    }
    bool IsCoefFromModule() override { return fromModule; }
    QSet<int> validModules;  // senders whose modules answer
    bool FindValidModule(int s, int) override { return validModules.contains(s); }
    // Both lookups fall back to a default, so an unknown port or a card beyond the list gives a
    // null rectangle.
    QRect GetRcvControlArea(int s, int p, int k) override { return areas.value({s, p}).value(k); }
    bool GetBlendlineEnable() override { return seamEnable; }
    void SetBlendlineEnable(bool on) override {
        calls << QString("SetBlendlineEnable(%1)").arg(on);
        seamEnable = on;
    }
    uint32_t SetSingleRcvCaliEnable(int s, int p, int k, bool on, unsigned char* mode) override {
        // The mode byte is logged by value, with -1 for a null pointer, which keeps "no mode
        // given" apart from a mode of 0.
        calls << QString("SetSingleRcvCaliEnable(%1,%2,%3,%4,%5)")
                     .arg(s)
                     .arg(p)
                     .arg(k)
                     .arg(on)
                     .arg(mode ? int(*mode) : -1);
        return caliResult;
    }
    uint32_t SetRcvCoefSource(int s, int p, int k, bool module, bool reload,
                              ICustomProgressbar*) override {
        calls << QString("SetRcvCoefSource(%1,%2,%3,%4,%5)")
                     .arg(s)
                     .arg(p)
                     .arg(k)
                     .arg(module)
                     .arg(reload);
        // A sender's own entry wins over the shared result, even when it is 0. With caliResult 5
        // and an entry of 0 for sender 1, sender 1 gets 0 and the others get 5, which lets a test
        // make the switch differ between processors. The source reported by IsCoefFromModule stays
        // as the test set it.
        return sourceResults.value(s, caliResult);
    }
    QMap<int, uint32_t> sourceResults;  // a sender's own answer to the source switch
    uint32_t blendResult = 0;
    // Records the switch for one card and leaves seamEnable alone, so GetBlendlineEnable follows
    // SetBlendlineEnable and not this call.
    uint32_t SetSingleRcvBlendlineEnable(int s, int p, int k, bool on) override {
        calls << QString("SetSingleRcvBlendlineEnable(%1,%2,%3,%4)").arg(s).arg(p).arg(k).arg(on);
        return blendResult;
    }
    uint32_t RcvSingleGetBlendlineEnable(int s, int p, int k) override {
        calls << QString("RcvSingleGetBlendlineEnable(%1,%2,%3)").arg(s).arg(p).arg(k);
        return 0;
    }
    uint32_t ReadbackConnection(int s, int p, IAskRet*) override {
        calls << QString("ReadbackConnection(%1,%2)").arg(s).arg(p);
        return 0;
    }
    uint32_t RcvSingleSetCorrectRelease() override {
        calls << "RcvSingleSetCorrectRelease";
        return 0;
    }
    bool IsReceiverOver(int, bool, bool) override { return false; }
    QSet<int> noSeam;  // card ordinals without seam correction
    // Support is the default and the set lists the exceptions by ordinal. With 2 cards on (0,0)
    // and 3 on (0,1), an entry of 2 refuses the first card of port 1.
    bool IsSupportBlendline(int s, int p, int k) override {
        return !noSeam.contains(Ordinal(s, p, k));
    }
};

}  // namespace blendlinetest
