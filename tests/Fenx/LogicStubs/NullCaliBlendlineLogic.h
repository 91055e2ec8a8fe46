/*
 * Supplies bodies that ignore their arguments and store nothing, so setters and getters are not
 * linked and a value set is not read back. Results come from empty braces: false, 0 or a null
 * pointer for plain types, and the default constructor for Qt types, which gives a null QRect but
 * an invalid QSize and QColor. References and buffers meant for output stay as the caller left
 * them. A fake has to override each setter together with its getter when a case depends on both.
 */
#pragma once
// A calibration and soft-edge logic that answers every call with a zero value;
// fakes derive from it and override what a case reads. The overrides are
// listed mechanically from the interface, in its order.
#include "ICaliBlendlineLogic.h"

class CNullCaliBlendlineLogic : public ICaliBlendlineLogic {
public:
    // Virtual, so deleting a fake through a pointer to this class also runs the fake's own
    // destructor.
    virtual ~CNullCaliBlendlineLogic() = default;
    // Answers false, so code that goes on only after a true Init stops here unless the fake
    // overrides it.
    bool Init() override { return {}; }
    bool Release() override { return {}; }
    uint32_t SetCorrectCoefPtr(int) override { return {}; }
    void SetChroma(bool) override {}
    // Still false after SetChroma(true), as the setter's argument is dropped.
    bool GetChroma() override { return {}; }
    void SetHwChromaIndex(int) override {}
    int GetHwChromaIndex() override { return {}; }
    void SetShowColor(int) override {}
    int GetShowColor() override { return {}; }
    void SetSelType(int) override {}
    int GetSelType() override { return {}; }
    void ResetData(float) override {}
    // Overriding one SetValue in a fake hides the other for calls made on the fake's own type,
    // unless a using declaration brings it back. Calls through the interface still reach both.
    bool SetValue(float, EOperation) override { return {}; }
    bool SetValue(float, QRect, EOperation) override { return {}; }
    // Code that multiplies by this result gets 0, for example 200 * 0.0. A fake that needs a
    // neutral factor has to return 1.
    float GetValue(int, int, int) override { return {}; }
    void UpdateColorDatas(QRect&) override {}
    void UpdateColorDatas() override {}
    bool IsEnablePCSimulate() override { return {}; }
    void SetEanblePCSimulate(bool) override {}
    bool IsSupportLowBrightCali() override { return {}; }
    int GetLowBrightCaliStatus() override { return {}; }
    uint32_t SetLowBrightCaliStatus(bool, bool) override { return {}; }
    // The null rectangle has left and top 0 but right and bottom -1, which makes its width and
    // height 0. SetSimulateRect does not change it.
    QRect GetSimulateRect() override { return {}; }
    void SetSimulateRect(QRect) override {}
    void SetMoudleValid(bool) override {}
    bool IsMoudleValid() override { return {}; }
    void SetScreenShowType(int) override {}
    int GetScreenShowType() override { return {}; }
    // Width and height are both 0, so a caller that divides by either one needs a fake with real
    // sizes.
    int GetScreenWidth() override { return {}; }
    int GetScreenHeight() override { return {}; }
    // A null pointer is not an empty list: the caller must test it before asking for a size. A
    // fake that returns a list must own it for as long as the pointer is used.
    QList<QRect>* GetModuleRectArray() override { return {}; }
    void CancelAllModuleSel() override {}
    QList<QRect>* GetReadBackModuleRectArray() override { return {}; }
    void CancelAllModuleReadBack() override {}
    QList<SModuleRectInfo>* GetReadBackModuleInfoArray() override { return {}; }
    void SetModuleCount(int) override {}
    // Stays 0 however often SetModuleCount or AddRcvModuleRect is called, since neither stores
    // anything.
    int GetModuleCount() override { return {}; }
    void AddRcvModuleRect(QRect) override {}
    // No index is checked here: 0, 5 and -1 all give the same null rectangle, so a wrong index
    // goes unnoticed unless the fake checks it.
    QRect GetRcvModuleRectByIndex(int) override { return {}; }
    void ClearRcvModuleRect() override {}
    void AddRcvMoudleFlag(bool) override {}
    bool GetRcvModuleFlagByIndex(int) override { return {}; }
    void ClearModuleFlag() override {}
    QList<SModuleRectInfo>* GetSelectedModuleInfo() override { return {}; }
    unsigned short GetModuleIndex(int) override { return {}; }
    bool IsCanCopyRegion() override { return {}; }
    bool IsCanPastetoRegion() override { return {}; }
    // False agrees with IsCanCopyRegion and IsCanPastetoRegion above; a fake that turns those to
    // true should also decide what the copy and paste calls return.
    bool CopyCoef() override { return {}; }
    bool PasteCoef(int, int, QRect*) override { return {}; }
    void ClearCopiedCoef() override {}
    // Returns at once and leaves the progress bar alone, so null can be passed and a test that
    // watches progress sees none.
    uint32_t SendCoefToRcv(int, int, int, bool, ICustomProgressbar*) override { return {}; }
    uint32_t SendCoefToModule(int, int, int, bool, ICustomProgressbar*) override { return {}; }
    // The list is taken by non-const reference, so the caller needs a named list; its entries are
    // left unchanged.
    uint32_t SendCoefToRcvEx(int, QList<unsigned int>&, bool, ICustomProgressbar*) override {
        return {};
    }
    uint32_t SendCoefToModuleEx(int, int, int, QList<unsigned int>&, bool,
                                ICustomProgressbar*) override {
        return {};
    }
    uint32_t SendCoefToSelectedModuleEx(int, ICustomProgressbar*) override { return {}; }
    uint32_t ReadCoefFromRcv(int, int, int, bool, ICustomProgressbar*) override { return {}; }
    uint32_t ReadCoefFromModule(int, int, int, bool, ICustomProgressbar*) override { return {}; }
    uint32_t ReadCoefFromSelectedModule(ICustomProgressbar*) override { return {}; }
    uint32_t ResetSeamDataToValue(int, float) override { return {}; }
    // Empty braces give the enumeration's value 0, whether or not an enumerator has that value.
    // SetRcvCalibrationStatus has no effect on it.
    EnCaliDataStatus GetRcvCalibrationStatus(int, int, int) override { return {}; }
    void SetRcvCalibrationStatus(int, int, int, EnCaliDataStatus) override {}
    bool HasTileSelected() override { return {}; }
    bool IsLineSection() override { return {}; }
    bool SetLineSection(bool) override { return {}; }
    void ResetAllData() override {}
    bool AddLine(bool, int, int, int, bool) override { return {}; }
    bool CurLineIsVertical() override { return {}; }
    int CurLineGetPos() override { return {}; }
    // CurLineGetPos answers 0 while this is null, so a position of 0 does not show that a current
    // line exists; the pointer has to be tested.
    SBlendlineLine* CurLineGetLine() override { return {}; }
    void CurLineToNull() override {}
    // Code that loads or stores through this pointer needs a fake that returns the address of an
    // atomic it owns, and that atomic must outlive each use.
    std::atomic<uint8_t>* GetCurLineDataLock() override { return {}; }
    bool GetRectModifiedData(QRect, float*) override { return {}; }
    bool SetExceptsLineInfo(bool) override { return {}; }
    // On this false result the struct still holds what the caller put in, even right after
    // SetExceptsLineInfo.
    bool GetExceptsLineInfo(SExceptsLineInfo&) override { return {}; }
    ESelectedStatus GetSelectedStatus() override { return {}; }
    void SetSelectedStatus(ESelectedStatus) override {}
    EAdjustStatus GetAdjustStatus() override { return {}; }
    void SetAdjustStatus(EAdjustStatus) override {}
    int GetLeftTopPixelCount() override { return {}; }
    bool SetLeftTopPixelCount(int) override { return {}; }
    int GetRightBottomPixelCount() override { return {}; }
    bool SetRightBottomPixelCount(int) override { return {}; }
    bool IsModuleMode() override { return {}; }
    void SetModuleMode(bool) override {}
    // An empty-brace QSize is -1 by -1, not 0 by 0: isEmpty() is true, isNull() is false, and
    // width times height gives 1. The int pointer is not written.
    QSize GetModuleSize(int*) override { return {}; }
    bool SetModuleSize(QSize, int) override { return {}; }
    bool EdgeValueIsShow() override { return {}; }
    void ShowEdgeValue(bool) override {}
    // Start and end are both 0, so end minus start is 0, and the page setters do not move either
    // of them.
    int SheetGetPageStart() override { return {}; }
    bool SheetSetPageStart(int) override { return {}; }
    int SheetGetPageEnd() override { return {}; }
    bool SheetSetPageEnd(int) override { return {}; }
    bool SheetIsPageUpHover() override { return {}; }
    bool SheetIsPageDownHover() override { return {}; }
    bool SheetIsPageButtonDown() override { return {}; }
    bool SheetSetPageHover(bool, bool, bool) override { return {}; }
    // Maximum and minimum are both 0, so a scale such as (v - min) / (max - min) divides by zero.
    // A fake for code that scales values must override the two together.
    float EdgeDataValueMax() override { return {}; }
    float EdgeDataValueMin() override { return {}; }
    void SetCrossCurve(bool, QPoint) override {}
    bool GetCrossCurve(QPoint*) override { return {}; }
    bool SetAddSubBtnStatus(int, int) override { return {}; }
    // There is no result to show that nothing was written, so the caller must give both ints a
    // value before the call.
    void GetAddSubBtnStatus(int&, int&) override {}
    // As above, the four ints keep their old contents; uninitialised locals would be read as
    // garbage afterwards.
    void SheetGetSize(int&, int&, int&, int&) override {}
    // The two rectangle references are unchanged on this false result, so they should not be used
    // for drawing or hit tests.
    bool GetBackAndSheetRt(bool, int, int, int, QRect, QRect&, QRect&, float) override {
        return {};
    }
    bool GetAddSubButtonRt(bool, ECurveButtonID, QRect, QRect&, float) override { return {}; }
    void NormalBlendlineFlagAdd(unsigned int) override {}
    void NormalBlendlineFlagRemove(unsigned int) override {}
    // Flags are not remembered: after NormalBlendlineFlagAdd(4), asking for 4 still gives false.
    bool NormalBlendlineFlagGet(unsigned int) override { return {}; }
    bool GetShowScreen() override { return {}; }
    void SetShowScreen(bool) override {}
    bool GetShowBlinkSeam() override { return {}; }
    void SetShowBlinkSeam(bool) override {}
    uint32_t GapCorrectShowPositon(bool, unsigned short, unsigned short, unsigned short, bool,
                                   unsigned short, unsigned short, unsigned short) override {
        return {};
    }
    bool NormalBlendlineVerticalGet(QPoint&, QPoint&, QRect) override { return {}; }
    bool NormalBlendlineHorizontalGet(QPoint&, QPoint&, QRect) override { return {}; }
    void ResetCalibrationSet(bool, int, bool) override {}
    // Does not hand back what ResetCalibrationSet received: the result is false and the three
    // references are untouched.
    bool ResetCalibrationGet(bool&, int&, bool&) override { return {}; }
    bool EdgeSelected(int, int) override { return {}; }
    bool EdgeUnselected(int, int) override { return {}; }
    bool EdgeSelectModify(int, int) override { return {}; }
    bool CancelAllSel(bool) override { return {}; }
    // False even after EdgeSelected or SetWholeLineToSel, which themselves report false and record
    // no selection.
    bool IsAnyEdgeSelected() override { return {}; }
    bool IsPixelSelected(SBlendlinePixel*, bool) override { return {}; }
    bool BlankSpotWhenLineSel(SBlendlinePixel*) override { return {}; }
    bool PixelIsSelWhenPoint(SBlendlinePixel*) override { return {}; }
    // Both page directions report false, so code that asks first does not go on to turn a page.
    bool EdgeValuePageUpIsValid() override { return {}; }
    bool EdgeValuePageUp(int) override { return {}; }
    bool EdgeValuePageDownIsValid() override { return {}; }
    bool EdgeValuePageDown() override { return {}; }
    void EdgeValudAddPercent(float, int) override {}
    void CurEdgeValudReset() override {}
    void CurEdgeValueSet(float) override {}
    bool CurLineGetSelArea(int&, int&) override { return {}; }
    bool CurLineGetSelFillArea(int&, int&) override { return {}; }
    bool SetWholeLineToSel(bool, int, EInterfaceDlg, bool) override { return {}; }
    bool LoadEdgeData(int, int, EInterfaceDlg) override { return {}; }
    // Neither end point is written. With default QPoints passed in, the line would run from (0, 0)
    // to (0, 0), so the false result has to be checked.
    bool GetEdgeLineFromSenderTile(int, QPoint&, QPoint&, QPoint, bool, bool, bool,
                                   EInterfaceDlg) override {
        return {};
    }
    // Takes an int where GetEdgeLineFromSenderTile has two bools, so an override copied from that
    // method does not match here.
    bool GetEdgeLineFromSenderTileCtrl(int, QPoint&, QPoint&, QPoint, bool, int,
                                       EInterfaceDlg) override {
        return {};
    }
    bool GetFullEdgeLine(bool, int&, int&, int&, EInterfaceDlg) override { return {}; }
    void SetCurComponent(int) override {}
    void SetCurScanWndComponent(int) override {}
    void SetBackColor(QColor) override {}
    void SetLineColor(unsigned int) override {}
    void SetSelEdgeColor(unsigned int) override {}
    void SetScrnWidth(int) override {}
    void SetScrnHeight(int) override {}
    void SetCellWidth(int) override {}
    void SetCellHeight(int) override {}
    void SetStartX(int) override {}
    void SetStartY(int) override {}
    // The non-const reference needs a named QRect. It is neither changed nor kept, so GetRectSel
    // still returns a null rectangle.
    void SetRectSel(QRect&) override {}
    void SetSelRectEmpty() override {}
    void SetTileWidth(int) override {}
    void SetTileHeight(int) override {}
    int GetCurComponent() override { return {}; }
    int GetCurScanWndComponent() override { return {}; }
    // The default QColor is invalid: isValid() is false although its red, green and blue read as
    // 0, so it is not the same as a black that was set.
    QColor GetBackColor() override { return {}; }
    unsigned int GetLineColor() override { return {}; }
    unsigned int GetSelEdgeColor() override { return {}; }
    int GetScrnWidth() override { return {}; }
    int GetScrnHeight() override { return {}; }
    // Cell sizes of 0 make a conversion from pixels to cells by division impossible; override both
    // sizes for such a case.
    int GetCellWidth() override { return {}; }
    int GetCellHeight() override { return {}; }
    int GetStartX() override { return {}; }
    int GetStartY() override { return {}; }
    QRect GetRectSel() override { return {}; }
    uint32_t* GetColorDatas() override { return {}; }
    int GetTileWidth() override { return {}; }
    int GetTileHeight() override { return {}; }
    // The list is neither cleared nor extended, so entries already in it remain. Pass an empty
    // list to see an empty result.
    void GetRectSelArray(QList<QRect>&) override {}
    void GetRectArray(QList<QRect>&) override {}
    QRect GetRectSelRelative(int, int) override { return {}; }
    // The rectangle passed in is not shifted or copied; the result is a null rectangle for every
    // input.
    QRect GetRectRelative(QRect&, int, int) override { return {}; }
    QRect GetRectDraw(QRect&) override { return {}; }
    QRect GetRectVirtual(int, int) override { return {}; }
    bool IsCalibrationDataValid() override { return {}; }
    void SetCalibrationDataValid(bool) override {}
    // SetDataModified(true) leaves this false, so a case about unsaved changes must override the
    // pair.
    bool IsDataModified() override { return {}; }
    void SetDataModified(bool) override {}
    void AddModifiedRcv(unsigned int) override {}
    void ClearModifiedRcv(unsigned int) override {}
    // Calls to AddModifiedRcv are not counted, so this stays 0.
    int GetModifiedRcvCount() override { return {}; }
    void GotoSelectedArea(QRect) override {}
    bool GetSupportOldExport(int, int) override { return {}; }
    CDeseamCoef* GetDeseamCoef() override { return {}; }
    unsigned char* GetSeamData() override { return {}; }
    void DeleteSeamData() override {}
    void ApplySeamData() override {}
    // This SetParam shares only its name with the one that takes two ints and a SHw9WordCoef. A
    // fake that overrides one of them hides the other on its own type.
    void SetParam(S9FloatCoef*, float) override {}
    void ResetSeamData() override {}
    void SetDeseamCoefValue(float, QRect, EnCalcOperator) override {}
    // The float buffer is not filled, whatever area is asked for, so its length does not matter
    // here but will in a fake that writes to it.
    bool GetAreaSeamCoef(int, int, int, int, float*) override { return {}; }
    bool SetAreaSeamCoef(int, int, int, int, float*) override { return {}; }
    float Get(unsigned char) override { return {}; }
    int GetWidth() override { return {}; }
    int GetHeight() override { return {}; }
    void SetParam(int, int, SHw9WordCoef) override {}
    SHw9WordCoef GetParam(int, int, int) override { return {}; }
    void GetParamComponent(int, int, int, int, int, float*) override {}
    // No file is created or opened. A test that looks for an export on disk needs a fake that
    // writes one.
    uint32_t ExportToFile(QString, QRect) override { return {}; }
    // The path is not checked, so a missing file gives the same 0 as an existing one, and the
    // QRect reference is unchanged.
    uint32_t ImportFromFile(QString, QRect&, bool) override { return {}; }
    uint32_t CompressTo9FloatsCoefFile(QString) override { return {}; }
    uint32_t CompressTo3FloatsCoefFile(QString) override { return {}; }
    uint32_t CompressTo9BytesCoefFile(QString, void*) override { return {}; }
    uint32_t CompressTo3BytesCoefFile(QString, void*) override { return {}; }
    uint32_t CompressTo9FloatsCoefFileByRegion(QString, QRect&) override { return {}; }
    uint32_t CompressTo3FloatsCoefFileByRegion(QString, QRect&) override { return {}; }
    // The extra int is all that separates this overload from the one above, so a call that drops
    // it still compiles and reaches the other method.
    uint32_t CompressTo9FloatsCoefFileByRegion(QString, QRect&, int) override { return {}; }
    uint32_t CompressTo9BytesCoefFileByRegion(QString, QRect&, int) override { return {}; }
    uint32_t CompressTo3FloatsCoefFileByRegion(QString, QRect&, int) override { return {}; }
    uint32_t CompressTo3BytesCoefFileByRegion(QString, QRect&, int) override { return {}; }
    uint32_t ImportFromCompressed9BytesCoefFile(QString) override { return {}; }
    uint32_t ImportFromCompressed3BytesCoefFile(QString) override { return {}; }
    uint32_t ImportFromCompressed9FloatsCoefFile(QString) override { return {}; }
    uint32_t ImportFromCompressed3FloatsCoefFile(QString) override { return {}; }
    uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(QString) override { return {}; }
    uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(QString) override { return {}; }
    // The two int references keep the caller's values, so sizes read after the call are not those
    // of a file.
    uint32_t ImportFromVUCoefFile(ICustomProgressbar*, QString, int, int, int&, int&,
                                  bool) override {
        return {};
    }
    uint32_t ImportFromTxtCoefFile(ICustomProgressbar*, QString, int, int, int&, int&,
                                   bool) override {
        return {};
    }
    // The bool count differs between the region imports: ten here and four in the 3-float and
    // 3-byte forms. With override, a miscounted copy fails to compile instead of adding an
    // unrelated method.
    uint32_t ImportFromCompressed9BytesCoefFileByRegion(QString, QRect&, bool, bool, bool, bool,
                                                        bool, bool, bool, bool, bool,
                                                        bool) override {
        return {};
    }
    uint32_t ImportFromCompressed3FloatsCoefFileByRegion(QString, QRect&, bool, bool, bool,
                                                         bool) override {
        return {};
    }
    uint32_t ImportFromCompressed9FloatsCoefFileByRegion(QString, QRect&, bool, bool, bool, bool,
                                                         bool, bool, bool, bool, bool,
                                                         bool) override {
        return {};
    }
    uint32_t ImportFromCompressed3BytesCoefFileByRegion(QString, QRect&, bool, bool, bool,
                                                        bool) override {
        return {};
    }
    uint32_t ImportFromVUCoefFileByRegion(QString, QRect&, bool, bool, bool, bool, bool, bool, bool,
                                          bool, bool, bool, ICustomProgressbar*) override {
        return {};
    }
    uint32_t ImportFromTxtFileCoefFileByRegion(QString, QRect&, bool, bool, bool, bool, bool, bool,
                                               bool, bool, bool, bool,
                                               ICustomProgressbar*) override {
        return {};
    }
    // Width and height are not written although the result is 0; a caller that starts both at 0
    // goes on with a 0 by 0 size.
    uint32_t GetWHFromCompressed3FloatsCoefFile(QString, int&, int&) override { return {}; }
    uint32_t GetWHFromCompressed9FloatsCoefFile(QString, int&, int&) override { return {}; }
    uint32_t GetWHFromCompressed9BytesCoefFile(QString, int&, int&) override { return {}; }
    uint32_t GetWHFromCompressed3BytesCoefFile(QString, int&, int&) override { return {}; }
    // The untyped pointers are not read, so a test may pass null for both.
    uint32_t EnablePcColorCorrect(int, int, int, int, int, int, int, void*, void*, int, int, bool,
                                  bool) override {
        return {};
    }
    uint32_t EnablePcCorrectWithDeseam(int, int, int, int, int, int, int, void*, void*, int, int,
                                       bool, bool, bool) override {
        return {};
    }
    // Neither string is read, so an unknown format or an empty path brings the same 0 as a good
    // one.
    uint32_t ImportFile(QString, QString, int, int) override { return {}; }
    uint32_t ExportFile(QString, QString, bool) override { return {}; }
    uint32_t ImportFileArea(QString, QString, QRect&, bool) override { return {}; }
    uint32_t ExportFileArea(QString, QString, QRect&, bool) override { return {}; }
};
