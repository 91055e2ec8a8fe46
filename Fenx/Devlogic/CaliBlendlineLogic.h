/*
 * Implements ICaliBlendlineLogic in a single class that sits between the pages and the calibration
 * data, the editor data and the device engine. State kept by the two data objects is reached
 * through getters and setters, while the class itself holds the file worker, the borrowed engine
 * pointers and the copy taken before seams are folded into the set. Init has to run before the
 * file worker exists, and UpdateInterface before an engine pointer is used. A fold opened by
 * ApplySeamData is closed by EndSeamFold, which takes the result of the send and decides between
 * keeping the folded words and restoring the old ones.
 */
#pragma once
// Calibration and soft-edge logic: forwards to the calibration working data
// and the soft-edge editor data, sends and reads coefficients through the
// device engine and runs the coefficient-file worker.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <map>
#include <vector>

#include "BlendlineDefine.h"
#include "CaliOperation.h"
#include "DevlogicExport.h"
#include "ICaliBlendlineLogic.h"
#include "InterfaceEnumDefine.h"

// Forward declarations are enough because the header uses these types through pointers alone. A
// source file that calls into one of them, or deletes the CCaliFileIO, must include its full
// header: deleting an incomplete type would skip its destructor.
class CBlendlineData;
class CCalibrationData;
class CCaliFileIO;
class CColorCorrectCoef;
class IDeviceManager;
class IDeviceSet;
class IProcessorOP;
class IProcessorSOP;
class IProcessorVOP;
class IProcessorZOP;
class IReceiverInfo;
class IReceiverOP;

// Owns just the CCaliFileIO; the engine pointers belong to the device side and must not be deleted
// here. Being final, it can call its own virtual methods from the destructor without a derived
// version being expected.
class DEVLOGIC_EXPORT CCaliBlendlineLogic final : public ICaliBlendlineLogic {
public:
    // Links the editor data to the calibration data and installs a real sleep as the wait. It does
    // not size the data or start the file worker; that is left to Init.
    CCaliBlendlineLogic();
    // Copying is ruled out because two objects would hold the same m_pFileIO and both would delete
    // it.
    CCaliBlendlineLogic(const CCaliBlendlineLogic&) = delete;
    CCaliBlendlineLogic& operator=(const CCaliBlendlineLogic&) = delete;
    ~CCaliBlendlineLogic();

    // Can be null, as the constructor tests for it, while the plain forwarding methods use the
    // result untested. Those methods may therefore be called only once the data exists.
    CBlendlineData* GetBlendlineData();
    CCalibrationData* GetCalibrationData();
    // Null without calibration data. The set belongs to that data, and the engine may hold the
    // same pointer after SetCorrectCoefPtr.
    CColorCorrectCoef* GetColorCorrectCoef();
    // Null before the first Init and after Release. Init deletes the old worker and builds
    // another, so a pointer kept from before an Init is dangling afterwards.
    CCaliFileIO* GetFileIO() { return m_pFileIO; }
    // Fetches the engine's interfaces under the device manager's lock.
    bool UpdateInterface();
    // Static, so it needs no object. The destination comes first, as with memcpy; swapping the two
    // would overwrite the line meant to be read, unless its const stops the compiler.
    static void BlendlineLineCopy(SBlendlineLine* destination, const SBlendlineLine* source);
    // The wait between two looks at a progress record (10 ms); tests put a
    // clock in its place.
    void SetSleep(std::function<void(int)> sleep) { m_sleep = std::move(sleep); }
    // Eight bits each for sender and port and sixteen for the receiver. Numbers beyond these
    // ranges lose their upper bits, so sender 256 yields the same key as sender 0.
    static uint32_t StatusKey(int sender, int port, int rcv);

    // Can be called again, for example after the sender's size has changed: the running worker is
    // ended before the data is resized, and a new one is started. False can leave a worker in
    // place, which Release still ends.
    bool Init() override;
    // Ends the worker, then releases the calibration data, and returns the outcome of the latter.
    // The destructor calls it as well, so an explicit call beforehand is optional.
    bool Release() override;
    // Despite the unsigned type, 0 means that the interfaces could not be fetched and 1 is the
    // answer of demo mode. Other values come from the engine.
    uint32_t SetCorrectCoefPtr(int sender) override;
    void SetChroma(bool chroma) override;
    bool GetChroma() override;
    void SetHwChromaIndex(int index) override;
    int GetHwChromaIndex() override;
    void SetShowColor(int index) override;
    int GetShowColor() override;
    void SetSelType(int type) override;
    int GetSelType() override;
    void ResetData(float value) override;
    bool SetValue(float value, EOperation op) override;
    bool SetValue(float value, QRect rect, EOperation op) override;
    float GetValue(int x, int y, int component) override;
    void UpdateColorDatas(QRect& rect) override;
    void UpdateColorDatas() override;
    bool IsEnablePCSimulate() override;
    // The spelling belongs to the interface. Because of override, correcting it on one side alone
    // would stop the build.
    void SetEanblePCSimulate(bool on) override;
    // True only if all known cards have the support bit and the mode is not chroma. Demo mode
    // gives false.
    bool IsSupportLowBrightCali() override;
    // Three answers, not two: 0 for no device, 1 for off, 2 for on. Testing the result as a bool
    // would take off for on.
    int GetLowBrightCaliStatus() override;
    // With reload the call blocks for 200 ms between the switch and the reload, so calling it from
    // the interface thread holds that thread up.
    uint32_t SetLowBrightCaliStatus(bool enable, bool reload) override;
    QRect GetSimulateRect() override;
    void SetSimulateRect(QRect rect) override;
    void SetMoudleValid(bool valid) override;
    bool IsMoudleValid() override;
    void SetScreenShowType(int type) override;
    int GetScreenShowType() override;
    int GetScreenWidth() override;
    int GetScreenHeight() override;
    // A pointer to the calibration data's own list. Changes made through it are seen by everyone
    // who uses that data, and the caller must not delete it.
    QList<QRect>* GetModuleRectArray() override;
    void CancelAllModuleSel() override;
    QList<QRect>* GetReadBackModuleRectArray() override;
    void CancelAllModuleReadBack() override;
    QList<SModuleRectInfo>* GetReadBackModuleInfoArray() override;
    void SetModuleCount(int count) override;
    int GetModuleCount() override;
    void AddRcvModuleRect(QRect rect) override;
    QRect GetRcvModuleRectByIndex(int index) override;
    void ClearRcvModuleRect() override;
    void AddRcvMoudleFlag(bool flag) override;
    bool GetRcvModuleFlagByIndex(int index) override;
    void ClearModuleFlag() override;
    QList<SModuleRectInfo>* GetSelectedModuleInfo() override;
    unsigned short GetModuleIndex(int index) override;
    bool IsCanCopyRegion() override;
    bool IsCanPastetoRegion() override;
    bool CopyCoef() override;
    bool PasteCoef(int x, int y, QRect* out) override;
    void ClearCopiedCoef() override;
    // The five sends declared from here on have private Do counterparts with the same arguments,
    // which separates the transfer itself from what surrounds it.
    uint32_t SendCoefToRcv(int sender, int port, int rcv, bool option,
                           ICustomProgressbar* bar) override;
    uint32_t SendCoefToModule(int sender, int port, int rcv, bool option,
                              ICustomProgressbar* bar) override;
    // The list is a non-const reference, so the caller needs a named list and cannot pass a
    // temporary.
    uint32_t SendCoefToRcvEx(int sender, QList<unsigned int>& rcvs, bool option,
                             ICustomProgressbar* bar) override;
    uint32_t SendCoefToModuleEx(int sender, int port, int rcv, QList<unsigned int>& rcvs,
                                bool option, ICustomProgressbar* bar) override;
    uint32_t SendCoefToSelectedModuleEx(int sender, ICustomProgressbar* bar) override;
    uint32_t ReadCoefFromRcv(int sender, int port, int rcv, bool option,
                             ICustomProgressbar* bar) override;
    uint32_t ReadCoefFromModule(int sender, int port, int rcv, bool option,
                                ICustomProgressbar* bar) override;
    uint32_t ReadCoefFromSelectedModule(ICustomProgressbar* bar) override;
    uint32_t ResetSeamDataToValue(int sender, float value) override;
    EnCaliDataStatus GetRcvCalibrationStatus(int sender, int port, int rcv) override;
    void SetRcvCalibrationStatus(int sender, int port, int rcv, EnCaliDataStatus status) override;
    // Asks about the calibration page; a selection made on another page does not count.
    bool HasTileSelected() override;
    bool IsLineSection() override;
    bool SetLineSection(bool on) override;
    // Runs on request and also after each successful send that had seams folded in, through
    // EndSeamFold.
    void ResetAllData() override;
    bool AddLine(bool vertical, int position, int start, int count, bool keepOthers) override;
    bool CurLineIsVertical() override;
    int CurLineGetPos() override;
    // The line is borrowed and must not be deleted. Its pixels are indexed from the line's own
    // start: on a line with start 100 and count 50, coordinate 120 is pixels[20] and coordinate
    // 149 is the last one.
    SBlendlineLine* CurLineGetLine() override;
    void CurLineToNull() override;
    // Returns the address of a shared busy byte. The call itself takes no lock.
    std::atomic<uint8_t>* GetCurLineDataLock() override;
    bool GetRectModifiedData(QRect rect, float* out) override;
    bool SetExceptsLineInfo(bool on) override;
    bool GetExceptsLineInfo(SExceptsLineInfo& out) override;
    // The state decides which pixels count as selected: enSelStatusLine leaves out the blank spots
    // and enSelStatusPoint counts none, although the select bit of a pixel may be set.
    ESelectedStatus GetSelectedStatus() override;
    void SetSelectedStatus(ESelectedStatus status) override;
    EAdjustStatus GetAdjustStatus() override;
    void SetAdjustStatus(EAdjustStatus status) override;
    int GetLeftTopPixelCount() override;
    bool SetLeftTopPixelCount(int n) override;
    int GetRightBottomPixelCount() override;
    bool SetRightBottomPixelCount(int n) override;
    bool IsModuleMode() override;
    void SetModuleMode(bool on) override;
    QSize GetModuleSize(int* index) override;
    bool SetModuleSize(QSize size, int index) override;
    bool EdgeValueIsShow() override;
    void ShowEdgeValue(bool on) override;
    int SheetGetPageStart() override;
    bool SheetSetPageStart(int v) override;
    int SheetGetPageEnd() override;
    bool SheetSetPageEnd(int v) override;
    // At most one of the two hover queries is true at a time, as they read the same direction flag
    // in opposite senses.
    bool SheetIsPageUpHover() override;
    bool SheetIsPageDownHover() override;
    bool SheetIsPageButtonDown() override;
    bool SheetSetPageHover(bool hover, bool pageUp, bool buttonDown) override;
    float EdgeDataValueMax() override;
    float EdgeDataValueMin() override;
    void SetCrossCurve(bool on, QPoint point) override;
    bool GetCrossCurve(QPoint* out) override;
    bool SetAddSubBtnStatus(int id, int state) override;
    void GetAddSubBtnStatus(int& id, int& state) override;
    // Fills in four constants, 20, 40, 20 and 30, in the order of the arguments. A change to them
    // has to be matched by any code that relies on these sizes.
    void SheetGetSize(int& a, int& b, int& c, int& d) override;
    // The two rectangles come back through references and the bool reports the outcome, so it
    // should be tested before they are used.
    bool GetBackAndSheetRt(bool vertical, int position, int start, int length, QRect view,
                           QRect& back, QRect& sheet, float scale) override;
    bool GetAddSubButtonRt(bool vertical, ECurveButtonID id, QRect rect, QRect& out,
                           float scale) override;
    void NormalBlendlineFlagAdd(unsigned int mask) override;
    void NormalBlendlineFlagRemove(unsigned int mask) override;
    bool NormalBlendlineFlagGet(unsigned int mask) override;
    bool GetShowScreen() override;
    void SetShowScreen(bool on) override;
    bool GetShowBlinkSeam() override;
    void SetShowBlinkSeam(bool on) override;
    uint32_t GapCorrectShowPositon(bool hShown, unsigned short y, unsigned short xStart,
                                   unsigned short xEnd, bool vShown, unsigned short x,
                                   unsigned short yStart, unsigned short yEnd) override;
    bool NormalBlendlineVerticalGet(QPoint& first, QPoint& second, QRect rect) override;
    bool NormalBlendlineHorizontalGet(QPoint& first, QPoint& second, QRect rect) override;
    void ResetCalibrationSet(bool pending, int sender, bool mode) override;
    bool ResetCalibrationGet(bool& pending, int& sender, bool& mode) override;
    bool EdgeSelected(int start, int count) override;
    bool EdgeUnselected(int start, int count) override;
    bool EdgeSelectModify(int start, int count) override;
    bool CancelAllSel(bool dropCurrentLine) override;
    bool IsAnyEdgeSelected() override;
    bool IsPixelSelected(SBlendlinePixel* pixel, bool raw) override;
    bool BlankSpotWhenLineSel(SBlendlinePixel* pixel) override;
    bool PixelIsSelWhenPoint(SBlendlinePixel* pixel) override;
    bool EdgeValuePageUpIsValid() override;
    bool EdgeValuePageUp(int cells) override;
    bool EdgeValuePageDownIsValid() override;
    bool EdgeValuePageDown() override;
    void EdgeValudAddPercent(float percent, int shape) override;
    void CurEdgeValudReset() override;
    void CurEdgeValueSet(float value) override;
    bool CurLineGetSelArea(int& start, int& length) override;
    bool CurLineGetSelFillArea(int& start, int& length) override;
    bool SetWholeLineToSel(bool vertical, int position, EInterfaceDlg page,
                           bool keepOthers) override;
    bool LoadEdgeData(int a, int b, EInterfaceDlg page) override;
    bool GetEdgeLineFromSenderTile(int tolerance, QPoint& first, QPoint& second, QPoint click,
                                   bool findVertical, bool findHorizontal, bool ignored,
                                   EInterfaceDlg page) override;
    bool GetEdgeLineFromSenderTileCtrl(int tolerance, QPoint& first, QPoint& second, QPoint click,
                                       bool vertical, int linePosition,
                                       EInterfaceDlg page) override;
    bool GetFullEdgeLine(bool vertical, int& position, int& start, int& length,
                         EInterfaceDlg page) override;
    void SetCurComponent(int v) override;
    void SetCurScanWndComponent(int v) override;
    void SetBackColor(QColor c) override;
    void SetLineColor(unsigned int c) override;
    void SetSelEdgeColor(unsigned int c) override;
    void SetScrnWidth(int v) override;
    void SetScrnHeight(int v) override;
    void SetCellWidth(int v) override;
    void SetCellHeight(int v) override;
    void SetStartX(int v) override;
    void SetStartY(int v) override;
    void SetRectSel(QRect& rect) override;
    void SetSelRectEmpty() override;
    void SetTileWidth(int v) override;
    void SetTileHeight(int v) override;
    int GetCurComponent() override;
    int GetCurScanWndComponent() override;
    QColor GetBackColor() override;
    unsigned int GetLineColor() override;
    unsigned int GetSelEdgeColor() override;
    int GetScrnWidth() override;
    int GetScrnHeight() override;
    int GetCellWidth() override;
    int GetCellHeight() override;
    int GetStartX() override;
    int GetStartY() override;
    QRect GetRectSel() override;
    // The raw pointer carries no size, so the caller has to know the extent of the buffer from
    // elsewhere and must not free it.
    uint32_t* GetColorDatas() override;
    int GetTileWidth() override;
    int GetTileHeight() override;
    void GetRectSelArray(QList<QRect>& out) override;
    void GetRectArray(QList<QRect>& out) override;
    QRect GetRectSelRelative(int columns, int rows) override;
    QRect GetRectRelative(QRect& rect, int columns, int rows) override;
    QRect GetRectDraw(QRect& rect) override;
    QRect GetRectVirtual(int x, int y) override;
    bool IsCalibrationDataValid() override;
    void SetCalibrationDataValid(bool valid) override;
    bool IsDataModified() override;
    void SetDataModified(bool modified) override;
    void AddModifiedRcv(unsigned int id) override;
    void ClearModifiedRcv(unsigned int id) override;
    int GetModifiedRcvCount() override;
    void GotoSelectedArea(QRect rect) override;
    // Compares the area with 10000000 pixels, the limit included. 3840 by 2160 is 8294400 and
    // passes.
    bool GetSupportOldExport(int width, int height) override;
    CDeseamCoef* GetDeseamCoef() override;
    unsigned char* GetSeamData() override;
    void DeleteSeamData() override;
    // Opens a fold that changes the working set. EndSeamFold has to follow with the result of the
    // send; until then the set contains the seam factors. Calling this again first undoes the fold
    // that is still open.
    void ApplySeamData() override;
    // Shares its name with the overload that writes at x and y, but works on the matrix it is
    // given and leaves the working set alone.
    void SetParam(S9FloatCoef* m, float k) override;
    void ResetSeamData() override;
    void SetDeseamCoefValue(float value, QRect rect, EnCalcOperator op) override;
    bool GetAreaSeamCoef(int x, int y, int w, int h, float* out) override;
    bool SetAreaSeamCoef(int x, int y, int w, int h, float* values) override;
    float Get(unsigned char code) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetParam(int x, int y, SHw9WordCoef value) override;
    SHw9WordCoef GetParam(int x, int y, int third) override;
    void GetParamComponent(int component, int x, int y, int w, int h, float* out) override;
    uint32_t ExportToFile(QString path, QRect rect) override;
    uint32_t ImportFromFile(QString path, QRect& rect, bool limit) override;
    uint32_t CompressTo9FloatsCoefFile(QString path) override;
    uint32_t CompressTo3FloatsCoefFile(QString path) override;
    uint32_t CompressTo9BytesCoefFile(QString path, void* data) override;
    uint32_t CompressTo3BytesCoefFile(QString path, void* data) override;
    uint32_t CompressTo9FloatsCoefFileByRegion(QString path, QRect& rect) override;
    uint32_t CompressTo3FloatsCoefFileByRegion(QString path, QRect& rect) override;
    // Differs from the version above by the trailing mode alone, so leaving that argument out
    // still compiles and picks the other function.
    uint32_t CompressTo9FloatsCoefFileByRegion(QString path, QRect& rect, int mode) override;
    uint32_t CompressTo9BytesCoefFileByRegion(QString path, QRect& rect, int mode) override;
    uint32_t CompressTo3FloatsCoefFileByRegion(QString path, QRect& rect, int mode) override;
    uint32_t CompressTo3BytesCoefFileByRegion(QString path, QRect& rect, int mode) override;
    uint32_t ImportFromCompressed9BytesCoefFile(QString path) override;
    uint32_t ImportFromCompressed3BytesCoefFile(QString path) override;
    uint32_t ImportFromCompressed9FloatsCoefFile(QString path) override;
    uint32_t ImportFromCompressed3FloatsCoefFile(QString path) override;
    uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(QString path) override;
    uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(QString path) override;
    uint32_t ImportFromVUCoefFile(ICustomProgressbar* bar, QString path, int x, int y, int& w,
                                  int& h, bool diagonal) override;
    uint32_t ImportFromTxtCoefFile(ICustomProgressbar* bar, QString path, int x, int y, int& w,
                                   int& h, bool diagonal) override;
    // The limit and the nine switches after it are all plain bool, so the compiler will not notice
    // when they are shifted by one place. Count them when editing a call.
    uint32_t ImportFromCompressed9BytesCoefFileByRegion(QString path, QRect& rect, bool limit,
                                                        bool b0, bool b1, bool b2, bool b3, bool b4,
                                                        bool b5, bool b6, bool b7,
                                                        bool b8) override;
    // The three-value formats take three switches where the nine-value ones take nine. The limit
    // comes first here too, so the first bool is not r.
    uint32_t ImportFromCompressed3FloatsCoefFileByRegion(QString path, QRect& rect, bool limit,
                                                         bool r, bool g, bool b) override;
    uint32_t ImportFromCompressed9FloatsCoefFileByRegion(QString path, QRect& rect, bool limit,
                                                         bool b0, bool b1, bool b2, bool b3,
                                                         bool b4, bool b5, bool b6, bool b7,
                                                         bool b8) override;
    uint32_t ImportFromCompressed3BytesCoefFileByRegion(QString path, QRect& rect, bool limit,
                                                        bool r, bool g, bool b) override;
    uint32_t ImportFromVUCoefFileByRegion(QString path, QRect& rect, bool limit, bool b0, bool b1,
                                          bool b2, bool b3, bool b4, bool b5, bool b6, bool b7,
                                          bool b8, ICustomProgressbar* bar) override;
    uint32_t ImportFromTxtFileCoefFileByRegion(QString path, QRect& rect, bool limit, bool b0,
                                               bool b1, bool b2, bool b3, bool b4, bool b5, bool b6,
                                               bool b7, bool b8, ICustomProgressbar* bar) override;
    // The size comes back through w and h, and the return value is a result code, to be tested
    // before the size is used.
    uint32_t GetWHFromCompressed3FloatsCoefFile(QString path, int& w, int& h) override;
    uint32_t GetWHFromCompressed9FloatsCoefFile(QString path, int& w, int& h) override;
    uint32_t GetWHFromCompressed9BytesCoefFile(QString path, int& w, int& h) override;
    uint32_t GetWHFromCompressed3BytesCoefFile(QString path, int& w, int& h) override;
    uint32_t EnablePcColorCorrect(int ox, int oy, int x0, int y0, int w, int h, int n,
                                  void* picture, void* picture2, int picWidth, int picHeight,
                                  bool unused, bool pixelShader) override;
    // Takes the same first twelve arguments as EnablePcColorCorrect, but two flags stand before
    // pixelShader here and one there. A call cannot be switched between the two by changing just
    // the name.
    uint32_t EnablePcCorrectWithDeseam(int ox, int oy, int x0, int y0, int w, int h, int n,
                                       void* picture, void* picture2, int picWidth, int picHeight,
                                       bool refresh1, bool refresh2, bool pixelShader) override;
    uint32_t ImportFile(QString path, QString kind, int a, int b) override;
    uint32_t ExportFile(QString path, QString kind, bool staged) override;
    uint32_t ImportFileArea(QString path, QString kind, QRect& rect, bool option) override;
    uint32_t ExportFileArea(QString path, QString kind, QRect& rect, bool option) override;

private:
    // One parameter tells the three kinds of change apart, so that a single routine can walk the
    // pixels for all of them. Toggle depends on the state each pixel has, while Set and Clear give
    // the same result when repeated.
    enum class ESelChange { Set, Clear, Toggle };
    bool ChangeSelection(int start, int count, ESelChange change);
    // The blank-spot mark, kSideBlankSpot, is a flag of a side, and a pixel has two sides, lt and
    // rb, each with flags of its own.
    bool IsBlankSpot(const SBlendlinePixel& p) const;
    // Sets the factor of every counted pixel of the selection area.
    void SetSelectedValue(float v);
    // Pushes the current line's values into the lines crossing it.
    void PushCurrentLine(int start, int count);
    // Names the sender, sets the offset, starts the save and follows record 9;
    // with reportFlag the watcher's report flag points at one of this call's
    // own while the engine works.
    uint32_t StartAndFollow(int sender, const QPoint& offset, std::vector<int>& ports,
                            std::vector<int>& rcvs, std::vector<uint16_t>* modules, bool option,
                            ICustomProgressbar* bar, bool reportFlag = true);
    // Follows a progress record until it finishes; the record's result code.
    uint32_t Follow(int record, ICustomProgressbar* bar, const std::function<int(float)>& value);
    // The module-state records of a sender, port and receiver (-1 any) that
    // list modules, as port, receiver and address arrays.
    int CollectModules(int sender, int port, int rcv, const QList<unsigned int>* only,
                       std::vector<int>& ports, std::vector<int>& rcvs,
                       std::vector<uint16_t>& addrs);
    uint32_t FloatExportWithSeam(const QString& path, bool nine);
    // The words of the current set before the seams were folded in for a
    // send, put back when the send ends (`PutSeamFoldBack`).
    void PutSeamFoldBack();
    // The end of a send: the seams folded in for it stay in the set when it
    // succeeded, the seam work then starting afresh from what the cards
    // hold; otherwise the set's own words come back.
    uint32_t EndSeamFold(uint32_t rc);
    // The plain transfers. EndSeamFold takes a result code and returns the same code, so the value
    // of one of these can be passed through it on the way to the caller.
    uint32_t DoSendCoefToRcv(int sender, int port, int rcv, bool option, ICustomProgressbar* bar);
    uint32_t DoSendCoefToRcvEx(int sender, QList<unsigned int>& list, bool option,
                               ICustomProgressbar* bar);
    uint32_t DoSendCoefToModule(int sender, int port, int rcv, bool option,
                                ICustomProgressbar* bar);
    uint32_t DoSendCoefToModuleEx(int sender, int port, int rcv, QList<unsigned int>& list,
                                  bool option, ICustomProgressbar* bar);
    uint32_t DoSendCoefToSelectedModuleEx(int sender, ICustomProgressbar* bar);
    // Demo cards keep what a send writes: each listed card's area of the
    // current set.
    uint32_t KeepOnDemoCards(int sender, const std::vector<int>& ports,
                             const std::vector<int>& rcvs);
    // Writes a demo card's kept coefficients into the set at its area;
    // false when the card keeps none of the current kind and size.
    bool PutDemoCardCoef(int sender, int port, int rcv, const QRect& area);
    // The card's area on the canvas of the sender's coefficients.
    QRect CardArea(int sender, int port, int rcv) const;

    // The 32-bit key has the width of the one StatusKey builds from sender, port and receiver. The
    // destructor empties the map after Release.
    std::map<uint32_t, uint32_t> m_rcvStatus;
    // Borrowed, like the other engine pointers below, and refreshed by UpdateInterface. Demo mode
    // leaves them as they are, so they can be null even after that call has returned true.
    IDeviceManager* m_pManager = nullptr;
    // The one pointer the object owns. EndCali is called before the delete, and the pointer is
    // then set to null, so that Init and Release can both test it.
    CCaliFileIO* m_pFileIO = nullptr;
    IReceiverInfo* m_pRcvInfo = nullptr;
    IDeviceSet* m_pDeviceSet = nullptr;
    IProcessorOP* m_pPrcOP = nullptr;
    // Of these three processor pointers, UpdateInterface refreshes the one that matches the class
    // of the current set. The others may be null or date from an earlier set, so a non-null value
    // does not tell which class is in use.
    IProcessorZOP* m_pZOP = nullptr;
    IProcessorSOP* m_pSOP = nullptr;
    IProcessorVOP* m_pVOP = nullptr;
    // Fetched last, after all the other interfaces were found, so a failed UpdateInterface does
    // not refresh it. Its value must not be relied on after such a failure.
    IReceiverOP* m_pRcvOP = nullptr;
    // Must hold a callable function: invoking an empty std::function throws
    // std::bad_function_call. The constructor installs a default, so only SetSleep could leave it
    // empty.
    std::function<void(int)> m_sleep;
    // True from a successful copy in ApplySeamData until the fold is kept or undone. While it is
    // false, the four members below carry no meaning.
    bool m_seamFolded = false;
    // Mode at the time of the fold. It tells which of the two vectors was filled and is compared
    // with the current mode before anything is written back.
    bool m_seamFoldChroma = false;
    // Size of the set when it was copied. The filled vector has width times height entries, so
    // this must change together with it.
    QSize m_seamFoldSize;
    // Filled in the non-chroma mode, while the vector below serves chroma. Both are emptied by a
    // swap when the fold ends, so that a copy as large as the canvas does not stay in memory
    // between sends.
    std::vector<S3WordCoef> m_seamFoldBright;
    std::vector<S9WordCoef> m_seamFoldChromaWords;
};
