/*
 * Lets pages edit calibration and soft-edge coefficients, exchange them with receivers, modules
 * and files, and draw them in a scrollable grid, all through one table of pure virtual calls. The
 * class stores nothing itself: the current line, the selection, the copied region, the view
 * geometry and the modified-receiver list are state of the implementing object, shared by every
 * page that holds the same pointer. Calls such as CurLineGetPos or CopyCoef therefore depend on
 * what earlier calls left behind, not on their arguments. Init and Release bracket that state, and
 * slots 177 to 181 keep track of modified data and receivers.
 */
#pragma once
// Calibration and soft-edge logic as the pages reach it. The slot order is
// the contract. No virtual destructor: the library deletes the object as its
// own class.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>

#include "BlendlineDefine.h"
#include "CaliOperation.h"
#include "CalibrationData.h"
#include "InterfaceEnumDefine.h"

// Slot 184 returns only a pointer, so the incomplete type is enough here and pages that merely
// pass the pointer on are not tied to the class layout. A page that reads through it must include
// the full definition. It must not delete it while the type is incomplete, because the compiler
// then cannot see the destructor and a non-trivial one makes the deletion undefined.
// DeleteSeamData in slot 186 is the call offered for dropping seam data, so a pointer obtained
// earlier should be fetched again after it.
class CDeseamCoef;
// Appears only as a pointer, in the transfers of slots 50 to 57 and in the VU and Txt imports of
// slots 217, 218, 223 and 224, so its definition is not needed to declare them. The bar comes
// first in 217 and 218 but last in the others, which matters when a call is changed from a
// whole-file import to its by-region form. The interface says nothing about taking ownership, so
// the caller has to keep the bar alive at least until the call returns.
class ICustomProgressbar;

// Overloads make a forgotten argument compile silently: without its rect SetValue goes from slot
// 13 to 12, and without mode the by-region exports go from 207 to 205 or from 209 to 206. The
// imports in 219, 221, 223 and 224 take ten adjacent bools, limit first and then b0 to b8, so a
// swapped pair is not caught either. Output buffers in 71, 191 and 198 come without a length; the
// caller must size them for the whole area. QRect(10, 20, 4, 3) covers columns 10 to 13, and its
// right() is 13, not 14.
class ICaliBlendlineLogic {
public:
    // Lifecycle.
    /* 0 */ virtual bool Init() = 0;
    /* 1 */ virtual bool Release() = 0;
    /* 2 */ virtual uint32_t SetCorrectCoefPtr(int sender) = 0;
    // Coefficient kind, display component and values.
    /* 3 */ virtual void SetChroma(bool chroma) = 0;
    /* 4 */ virtual bool GetChroma() = 0;
    /* 5 */ virtual void SetHwChromaIndex(int index) = 0;
    /* 6 */ virtual int GetHwChromaIndex() = 0;
    /* 7 */ virtual void SetShowColor(int index) = 0;
    /* 8 */ virtual int GetShowColor() = 0;
    /* 9 */ virtual void SetSelType(int type) = 0;
    /* 10 */ virtual int GetSelType() = 0;
    /* 11 */ virtual void ResetData(float value) = 0;
    /* 12 */ virtual bool SetValue(float value, EOperation op) = 0;
    /* 13 */ virtual bool SetValue(float value, QRect rect, EOperation op) = 0;
    /* 14 */ virtual float GetValue(int x, int y, int component) = 0;
    /* 15 */ virtual void UpdateColorDatas(QRect& rect) = 0;
    /* 16 */ virtual void UpdateColorDatas() = 0;
    // PC simulation and low-brightness calibration.
    /* 17 */ virtual bool IsEnablePCSimulate() = 0;
    /* 18 */ virtual void SetEanblePCSimulate(bool on) = 0;
    /* 19 */ virtual bool IsSupportLowBrightCali() = 0;
    /* 20 */ virtual int GetLowBrightCaliStatus() = 0;
    /* 21 */ virtual uint32_t SetLowBrightCaliStatus(bool enable, bool reload) = 0;
    /* 22 */ virtual QRect GetSimulateRect() = 0;
    /* 23 */ virtual void SetSimulateRect(QRect rect) = 0;
    // Screen and module data.
    /* 24 */ virtual void SetMoudleValid(bool valid) = 0;
    /* 25 */ virtual bool IsMoudleValid() = 0;
    /* 26 */ virtual void SetScreenShowType(int type) = 0;
    /* 27 */ virtual int GetScreenShowType() = 0;
    /* 28 */ virtual int GetScreenWidth() = 0;
    /* 29 */ virtual int GetScreenHeight() = 0;
    /* 30 */ virtual QList<QRect>* GetModuleRectArray() = 0;
    /* 31 */ virtual void CancelAllModuleSel() = 0;
    /* 32 */ virtual QList<QRect>* GetReadBackModuleRectArray() = 0;
    /* 33 */ virtual void CancelAllModuleReadBack() = 0;
    /* 34 */ virtual QList<SModuleRectInfo>* GetReadBackModuleInfoArray() = 0;
    /* 35 */ virtual void SetModuleCount(int count) = 0;
    /* 36 */ virtual int GetModuleCount() = 0;
    /* 37 */ virtual void AddRcvModuleRect(QRect rect) = 0;
    /* 38 */ virtual QRect GetRcvModuleRectByIndex(int index) = 0;
    /* 39 */ virtual void ClearRcvModuleRect() = 0;
    /* 40 */ virtual void AddRcvMoudleFlag(bool flag) = 0;
    /* 41 */ virtual bool GetRcvModuleFlagByIndex(int index) = 0;
    /* 42 */ virtual void ClearModuleFlag() = 0;
    /* 43 */ virtual QList<SModuleRectInfo>* GetSelectedModuleInfo() = 0;
    /* 44 */ virtual unsigned short GetModuleIndex(int index) = 0;
    // Copy and paste.
    /* 45 */ virtual bool IsCanCopyRegion() = 0;
    /* 46 */ virtual bool IsCanPastetoRegion() = 0;
    /* 47 */ virtual bool CopyCoef() = 0;
    /* 48 */ virtual bool PasteCoef(int x, int y, QRect* out) = 0;
    /* 49 */ virtual void ClearCopiedCoef() = 0;
    // Sending and reading coefficients.
    /* 50 */ virtual uint32_t SendCoefToRcv(int sender, int port, int rcv, bool option,
                                            ICustomProgressbar* bar) = 0;
    /* 51 */ virtual uint32_t SendCoefToModule(int sender, int port, int rcv, bool option,
                                               ICustomProgressbar* bar) = 0;
    /* 52 */ virtual uint32_t SendCoefToRcvEx(int sender, QList<unsigned int>& rcvs, bool option,
                                              ICustomProgressbar* bar) = 0;
    /* 53 */ virtual uint32_t SendCoefToModuleEx(int sender, int port, int rcv,
                                                 QList<unsigned int>& rcvs, bool option,
                                                 ICustomProgressbar* bar) = 0;
    /* 54 */ virtual uint32_t SendCoefToSelectedModuleEx(int sender, ICustomProgressbar* bar) = 0;
    /* 55 */ virtual uint32_t ReadCoefFromRcv(int sender, int port, int rcv, bool option,
                                              ICustomProgressbar* bar) = 0;
    /* 56 */ virtual uint32_t ReadCoefFromModule(int sender, int port, int rcv, bool option,
                                                 ICustomProgressbar* bar) = 0;
    /* 57 */ virtual uint32_t ReadCoefFromSelectedModule(ICustomProgressbar* bar) = 0;
    /* 58 */ virtual uint32_t ResetSeamDataToValue(int sender, float value) = 0;
    /* 59 */ virtual EnCaliDataStatus GetRcvCalibrationStatus(int sender, int port, int rcv) = 0;
    /* 60 */ virtual void SetRcvCalibrationStatus(int sender, int port, int rcv,
                                                  EnCaliDataStatus status) = 0;
    /* 61 */ virtual bool HasTileSelected() = 0;
    // Soft-edge editor.
    /* 62 */ virtual bool IsLineSection() = 0;
    /* 63 */ virtual bool SetLineSection(bool on) = 0;
    /* 64 */ virtual void ResetAllData() = 0;
    /* 65 */ virtual bool AddLine(bool vertical, int position, int start, int count,
                                  bool keepOthers) = 0;
    /* 66 */ virtual bool CurLineIsVertical() = 0;
    /* 67 */ virtual int CurLineGetPos() = 0;
    /* 68 */ virtual SBlendlineLine* CurLineGetLine() = 0;
    /* 69 */ virtual void CurLineToNull() = 0;
    /* 70 */ virtual std::atomic<uint8_t>* GetCurLineDataLock() = 0;
    /* 71 */ virtual bool GetRectModifiedData(QRect rect, float* out) = 0;
    /* 72 */ virtual bool SetExceptsLineInfo(bool on) = 0;
    /* 73 */ virtual bool GetExceptsLineInfo(SExceptsLineInfo& out) = 0;
    /* 74 */ virtual ESelectedStatus GetSelectedStatus() = 0;
    /* 75 */ virtual void SetSelectedStatus(ESelectedStatus status) = 0;
    /* 76 */ virtual EAdjustStatus GetAdjustStatus() = 0;
    /* 77 */ virtual void SetAdjustStatus(EAdjustStatus status) = 0;
    /* 78 */ virtual int GetLeftTopPixelCount() = 0;
    /* 79 */ virtual bool SetLeftTopPixelCount(int n) = 0;
    /* 80 */ virtual int GetRightBottomPixelCount() = 0;
    /* 81 */ virtual bool SetRightBottomPixelCount(int n) = 0;
    /* 82 */ virtual bool IsModuleMode() = 0;
    /* 83 */ virtual void SetModuleMode(bool on) = 0;
    /* 84 */ virtual QSize GetModuleSize(int* index) = 0;
    /* 85 */ virtual bool SetModuleSize(QSize size, int index) = 0;
    /* 86 */ virtual bool EdgeValueIsShow() = 0;
    /* 87 */ virtual void ShowEdgeValue(bool on) = 0;
    /* 88 */ virtual int SheetGetPageStart() = 0;
    /* 89 */ virtual bool SheetSetPageStart(int v) = 0;
    /* 90 */ virtual int SheetGetPageEnd() = 0;
    /* 91 */ virtual bool SheetSetPageEnd(int v) = 0;
    /* 92 */ virtual bool SheetIsPageUpHover() = 0;
    /* 93 */ virtual bool SheetIsPageDownHover() = 0;
    /* 94 */ virtual bool SheetIsPageButtonDown() = 0;
    /* 95 */ virtual bool SheetSetPageHover(bool hover, bool pageUp, bool buttonDown) = 0;
    /* 96 */ virtual float EdgeDataValueMax() = 0;
    /* 97 */ virtual float EdgeDataValueMin() = 0;
    /* 98 */ virtual void SetCrossCurve(bool on, QPoint point) = 0;
    /* 99 */ virtual bool GetCrossCurve(QPoint* out) = 0;
    /* 100 */ virtual bool SetAddSubBtnStatus(int id, int state) = 0;
    /* 101 */ virtual void GetAddSubBtnStatus(int& id, int& state) = 0;
    /* 102 */ virtual void SheetGetSize(int& a, int& b, int& c, int& d) = 0;
    /* 103 */ virtual bool GetBackAndSheetRt(bool vertical, int position, int start, int length,
                                             QRect view, QRect& back, QRect& sheet,
                                             float scale) = 0;
    /* 104 */ virtual bool GetAddSubButtonRt(bool vertical, ECurveButtonID id, QRect rect,
                                             QRect& out, float scale) = 0;
    /* 105 */ virtual void NormalBlendlineFlagAdd(unsigned int mask) = 0;
    /* 106 */ virtual void NormalBlendlineFlagRemove(unsigned int mask) = 0;
    /* 107 */ virtual bool NormalBlendlineFlagGet(unsigned int mask) = 0;
    /* 108 */ virtual bool GetShowScreen() = 0;
    /* 109 */ virtual void SetShowScreen(bool on) = 0;
    /* 110 */ virtual bool GetShowBlinkSeam() = 0;
    /* 111 */ virtual void SetShowBlinkSeam(bool on) = 0;
    /* 112 */ virtual uint32_t GapCorrectShowPositon(bool hShown, unsigned short y,
                                                     unsigned short xStart, unsigned short xEnd,
                                                     bool vShown, unsigned short x,
                                                     unsigned short yStart,
                                                     unsigned short yEnd) = 0;
    /* 113 */ virtual bool NormalBlendlineVerticalGet(QPoint& first, QPoint& second,
                                                      QRect rect) = 0;
    /* 114 */ virtual bool NormalBlendlineHorizontalGet(QPoint& first, QPoint& second,
                                                        QRect rect) = 0;
    /* 115 */ virtual void ResetCalibrationSet(bool pending, int sender, bool mode) = 0;
    /* 116 */ virtual bool ResetCalibrationGet(bool& pending, int& sender, bool& mode) = 0;
    /* 117 */ virtual bool EdgeSelected(int start, int count) = 0;
    /* 118 */ virtual bool EdgeUnselected(int start, int count) = 0;
    /* 119 */ virtual bool EdgeSelectModify(int start, int count) = 0;
    /* 120 */ virtual bool CancelAllSel(bool dropCurrentLine) = 0;
    /* 121 */ virtual bool IsAnyEdgeSelected() = 0;
    /* 122 */ virtual bool IsPixelSelected(SBlendlinePixel* pixel, bool raw) = 0;
    /* 123 */ virtual bool BlankSpotWhenLineSel(SBlendlinePixel* pixel) = 0;
    /* 124 */ virtual bool PixelIsSelWhenPoint(SBlendlinePixel* pixel) = 0;
    /* 125 */ virtual bool EdgeValuePageUpIsValid() = 0;
    /* 126 */ virtual bool EdgeValuePageUp(int cells) = 0;
    /* 127 */ virtual bool EdgeValuePageDownIsValid() = 0;
    /* 128 */ virtual bool EdgeValuePageDown() = 0;
    /* 129 */ virtual void EdgeValudAddPercent(float percent, int shape) = 0;
    /* 130 */ virtual void CurEdgeValudReset() = 0;
    /* 131 */ virtual void CurEdgeValueSet(float value) = 0;
    /* 132 */ virtual bool CurLineGetSelArea(int& start, int& length) = 0;
    /* 133 */ virtual bool CurLineGetSelFillArea(int& start, int& length) = 0;
    /* 134 */ virtual bool SetWholeLineToSel(bool vertical, int position, EInterfaceDlg page,
                                             bool keepOthers) = 0;
    /* 135 */ virtual bool LoadEdgeData(int a, int b, EInterfaceDlg page) = 0;
    /* 136 */ virtual bool GetEdgeLineFromSenderTile(int tolerance, QPoint& first, QPoint& second,
                                                     QPoint click, bool findVertical,
                                                     bool findHorizontal, bool ignored,
                                                     EInterfaceDlg page) = 0;
    /* 137 */ virtual bool GetEdgeLineFromSenderTileCtrl(int tolerance, QPoint& first,
                                                         QPoint& second, QPoint click,
                                                         bool vertical, int linePosition,
                                                         EInterfaceDlg page) = 0;
    /* 138 */ virtual bool GetFullEdgeLine(bool vertical, int& position, int& start, int& length,
                                           EInterfaceDlg page) = 0;
    // Calibration view grid.
    /* 139 */ virtual void SetCurComponent(int v) = 0;
    /* 140 */ virtual void SetCurScanWndComponent(int v) = 0;
    /* 141 */ virtual void SetBackColor(QColor c) = 0;
    /* 142 */ virtual void SetLineColor(unsigned int c) = 0;
    /* 143 */ virtual void SetSelEdgeColor(unsigned int c) = 0;
    /* 144 */ virtual void SetScrnWidth(int v) = 0;
    /* 145 */ virtual void SetScrnHeight(int v) = 0;
    /* 146 */ virtual void SetCellWidth(int v) = 0;
    /* 147 */ virtual void SetCellHeight(int v) = 0;
    /* 148 */ virtual void SetStartX(int v) = 0;
    /* 149 */ virtual void SetStartY(int v) = 0;
    /* 150 */ virtual void SetRectSel(QRect& rect) = 0;
    /* 151 */ virtual void SetSelRectEmpty() = 0;
    /* 152 */ virtual void SetTileWidth(int v) = 0;
    /* 153 */ virtual void SetTileHeight(int v) = 0;
    /* 154 */ virtual int GetCurComponent() = 0;
    /* 155 */ virtual int GetCurScanWndComponent() = 0;
    /* 156 */ virtual QColor GetBackColor() = 0;
    /* 157 */ virtual unsigned int GetLineColor() = 0;
    /* 158 */ virtual unsigned int GetSelEdgeColor() = 0;
    /* 159 */ virtual int GetScrnWidth() = 0;
    /* 160 */ virtual int GetScrnHeight() = 0;
    /* 161 */ virtual int GetCellWidth() = 0;
    /* 162 */ virtual int GetCellHeight() = 0;
    /* 163 */ virtual int GetStartX() = 0;
    /* 164 */ virtual int GetStartY() = 0;
    /* 165 */ virtual QRect GetRectSel() = 0;
    /* 166 */ virtual uint32_t* GetColorDatas() = 0;
    /* 167 */ virtual int GetTileWidth() = 0;
    /* 168 */ virtual int GetTileHeight() = 0;
    /* 169 */ virtual void GetRectSelArray(QList<QRect>& out) = 0;
    /* 170 */ virtual void GetRectArray(QList<QRect>& out) = 0;
    /* 171 */ virtual QRect GetRectSelRelative(int columns, int rows) = 0;
    /* 172 */ virtual QRect GetRectRelative(QRect& rect, int columns, int rows) = 0;
    /* 173 */ virtual QRect GetRectDraw(QRect& rect) = 0;
    /* 174 */ virtual QRect GetRectVirtual(int x, int y) = 0;
    // Data flags and modified receivers.
    /* 175 */ virtual bool IsCalibrationDataValid() = 0;
    /* 176 */ virtual void SetCalibrationDataValid(bool valid) = 0;
    /* 177 */ virtual bool IsDataModified() = 0;
    /* 178 */ virtual void SetDataModified(bool modified) = 0;
    /* 179 */ virtual void AddModifiedRcv(unsigned int id) = 0;
    /* 180 */ virtual void ClearModifiedRcv(unsigned int id) = 0;
    /* 181 */ virtual int GetModifiedRcvCount() = 0;
    /* 182 */ virtual void GotoSelectedArea(QRect rect) = 0;
    /* 183 */ virtual bool GetSupportOldExport(int width, int height) = 0;
    // Seam data.
    /* 184 */ virtual CDeseamCoef* GetDeseamCoef() = 0;
    /* 185 */ virtual unsigned char* GetSeamData() = 0;
    /* 186 */ virtual void DeleteSeamData() = 0;
    /* 187 */ virtual void ApplySeamData() = 0;
    /* 188 */ virtual void SetParam(S9FloatCoef* m, float k) = 0;
    /* 189 */ virtual void ResetSeamData() = 0;
    /* 190 */ virtual void SetDeseamCoefValue(float value, QRect rect, EnCalcOperator op) = 0;
    /* 191 */ virtual bool GetAreaSeamCoef(int x, int y, int w, int h, float* out) = 0;
    /* 192 */ virtual bool SetAreaSeamCoef(int x, int y, int w, int h, float* values) = 0;
    /* 193 */ virtual float Get(unsigned char code) = 0;
    // Coefficient access.
    /* 194 */ virtual int GetWidth() = 0;
    /* 195 */ virtual int GetHeight() = 0;
    /* 196 */ virtual void SetParam(int x, int y, SHw9WordCoef value) = 0;
    /* 197 */ virtual SHw9WordCoef GetParam(int x, int y, int third) = 0;
    /* 198 */ virtual void GetParamComponent(int component, int x, int y, int w, int h,
                                             float* out) = 0;
    // Coefficient files.
    /* 199 */ virtual uint32_t ExportToFile(QString path, QRect rect) = 0;
    /* 200 */ virtual uint32_t ImportFromFile(QString path, QRect& rect, bool limit) = 0;
    /* 201 */ virtual uint32_t CompressTo9FloatsCoefFile(QString path) = 0;
    /* 202 */ virtual uint32_t CompressTo3FloatsCoefFile(QString path) = 0;
    /* 203 */ virtual uint32_t CompressTo9BytesCoefFile(QString path, void* data) = 0;
    /* 204 */ virtual uint32_t CompressTo3BytesCoefFile(QString path, void* data) = 0;
    /* 205 */ virtual uint32_t CompressTo9FloatsCoefFileByRegion(QString path, QRect& rect) = 0;
    /* 206 */ virtual uint32_t CompressTo3FloatsCoefFileByRegion(QString path, QRect& rect) = 0;
    /* 207 */ virtual uint32_t CompressTo9FloatsCoefFileByRegion(QString path, QRect& rect,
                                                                 int mode) = 0;
    /* 208 */ virtual uint32_t CompressTo9BytesCoefFileByRegion(QString path, QRect& rect,
                                                                int mode) = 0;
    /* 209 */ virtual uint32_t CompressTo3FloatsCoefFileByRegion(QString path, QRect& rect,
                                                                 int mode) = 0;
    /* 210 */ virtual uint32_t CompressTo3BytesCoefFileByRegion(QString path, QRect& rect,
                                                                int mode) = 0;
    /* 211 */ virtual uint32_t ImportFromCompressed9BytesCoefFile(QString path) = 0;
    /* 212 */ virtual uint32_t ImportFromCompressed3BytesCoefFile(QString path) = 0;
    /* 213 */ virtual uint32_t ImportFromCompressed9FloatsCoefFile(QString path) = 0;
    /* 214 */ virtual uint32_t ImportFromCompressed3FloatsCoefFile(QString path) = 0;
    /* 215 */ virtual uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(QString path) = 0;
    /* 216 */ virtual uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(QString path) = 0;
    /* 217 */ virtual uint32_t ImportFromVUCoefFile(ICustomProgressbar* bar, QString path, int x,
                                                    int y, int& w, int& h, bool diagonal) = 0;
    /* 218 */ virtual uint32_t ImportFromTxtCoefFile(ICustomProgressbar* bar, QString path, int x,
                                                     int y, int& w, int& h, bool diagonal) = 0;
    /* 219 */ virtual uint32_t ImportFromCompressed9BytesCoefFileByRegion(QString path, QRect& rect,
                                                                          bool limit, bool b0,
                                                                          bool b1, bool b2, bool b3,
                                                                          bool b4, bool b5, bool b6,
                                                                          bool b7, bool b8) = 0;
    /* 220 */ virtual uint32_t ImportFromCompressed3FloatsCoefFileByRegion(QString path,
                                                                           QRect& rect, bool limit,
                                                                           bool r, bool g,
                                                                           bool b) = 0;
    /* 221 */ virtual uint32_t ImportFromCompressed9FloatsCoefFileByRegion(
        QString path, QRect& rect, bool limit, bool b0, bool b1, bool b2, bool b3, bool b4, bool b5,
        bool b6, bool b7, bool b8) = 0;
    /* 222 */ virtual uint32_t ImportFromCompressed3BytesCoefFileByRegion(QString path, QRect& rect,
                                                                          bool limit, bool r,
                                                                          bool g, bool b) = 0;
    /* 223 */ virtual uint32_t ImportFromVUCoefFileByRegion(QString path, QRect& rect, bool limit,
                                                            bool b0, bool b1, bool b2, bool b3,
                                                            bool b4, bool b5, bool b6, bool b7,
                                                            bool b8, ICustomProgressbar* bar) = 0;
    /* 224 */ virtual uint32_t ImportFromTxtFileCoefFileByRegion(QString path, QRect& rect,
                                                                 bool limit, bool b0, bool b1,
                                                                 bool b2, bool b3, bool b4, bool b5,
                                                                 bool b6, bool b7, bool b8,
                                                                 ICustomProgressbar* bar) = 0;
    /* 225 */ virtual uint32_t GetWHFromCompressed3FloatsCoefFile(QString path, int& w, int& h) = 0;
    /* 226 */ virtual uint32_t GetWHFromCompressed9FloatsCoefFile(QString path, int& w, int& h) = 0;
    /* 227 */ virtual uint32_t GetWHFromCompressed9BytesCoefFile(QString path, int& w, int& h) = 0;
    /* 228 */ virtual uint32_t GetWHFromCompressed3BytesCoefFile(QString path, int& w, int& h) = 0;
    // PC-side correction previews.
    /* 229 */ virtual uint32_t EnablePcColorCorrect(int ox, int oy, int x0, int y0, int w, int h,
                                                    int n, void* picture, void* picture2,
                                                    int picWidth, int picHeight, bool unused,
                                                    bool pixelShader) = 0;
    /* 230 */ virtual uint32_t EnablePcCorrectWithDeseam(int ox, int oy, int x0, int y0, int w,
                                                         int h, int n, void* picture,
                                                         void* picture2, int picWidth,
                                                         int picHeight, bool refresh1,
                                                         bool refresh2, bool pixelShader) = 0;
    // Coefficient files through the worker.
    /* 231 */ virtual uint32_t ImportFile(QString path, QString kind, int a, int b) = 0;
    /* 232 */ virtual uint32_t ExportFile(QString path, QString kind, bool staged) = 0;
    /* 233 */ virtual uint32_t ImportFileArea(QString path, QString kind, QRect& rect,
                                              bool option) = 0;
    /* 234 */ virtual uint32_t ExportFileArea(QString path, QString kind, QRect& rect,
                                              bool option) = 0;

protected:
    // Protected and non-virtual, so neither delete nor a default std::unique_ptr works on an
    // interface pointer; a page ends its use with Release in slot 1. The deletion has to go
    // through the object's real class, because without a virtual destructor deleting through a
    // base is undefined. Making this one virtual would also add table entries, one with the
    // Microsoft ABI and two with the Itanium ABI. Declared ahead of Init, it would move Init from
    // slot 0 to 1 or 2 and every later call with it, breaking pages built with the present order.
    ~ICaliBlendlineLogic() = default;
};
