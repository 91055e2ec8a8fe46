/*
 * Keeps the state that calibration steps share between calls in one object that cannot be copied.
 * Init gives it the canvas size; the value, copy and seam methods then work on that canvas. Colour
 * coefficients live in two sets held side by side, one for brightness and one for chroma, while
 * seam values are stored as byte codes that a float table translates. Several getters hand out
 * pointers to members, so callers change the state directly and must not outlive the object. Many
 * of the remaining setters just record a value and trigger nothing themselves.
 */
#pragma once
// Working state of calibration: the coefficient sets of the working canvas,
// the seam grid, the pixel view's grid, the copy state and the module lists
// used when coefficients go to or come from LED modules.
#include <QList>
#include <QRect>
#include <cstdint>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliOperation.h"
#include "DeseamCoef.h"
#include "DevlogicExport.h"

class CColorCorrectData;

enum EnCaliDataStatus : int {
    enCDS_NULL = 0,     // never set
    enCDS_Valid = 1,    // read successfully
    enCDS_Invalid = 2,  // read failed
};

// Seam-grid operators of an area.
enum EnCalcOperator : int {
    enCalcAdd = 0,
    enCalcSub = 1,
    enCalcMulti = 2,
    enCalcDivide = 3,
    enCalcSet = 4,
};

using SHw9WordCoef = S9WordCoef;

// A default entry describes a module that is not present and whose data has not been read; status
// holds an EnCaliDataStatus value stored as a plain int.
struct SModuleRectInfo {
    int port = 0;
    int rcvIndex = 0;
    uint16_t moduleAddr = 0;
    int status = enCDS_NULL;
    bool bPresent = false;
};

// Holds raw pointers next to its value members. A member-wise copy would share those pointers
// between two objects, which the deleted copy operations rule out.
class DEVLOGIC_EXPORT CCalibrationData {
public:
    CCalibrationData();
    CCalibrationData(const CCalibrationData&) = delete;
    CCalibrationData& operator=(const CCalibrationData&) = delete;
    ~CCalibrationData();

    // 0, 0xE0830000 for a size that is not positive or above 65535, the
    // coefficient set's code when its buffers cannot be had (0xE0830004 past
    // its memory budget, 0x80000008 for a failed allocation) and 0x80000008
    // when the seam grid cannot be had; a failed sizing leaves the sets empty.
    uint32_t Init(int width, int height, bool seam);
    // Frees nothing and reports success regardless of state; the seam grid has its own
    // DeleteSeamData.
    bool Release() { return true; }

    CColorCorrectCoef* GetColorCorrectCoef();
    CColorCorrectData* GetColorCorrectData() { return m_pColorCorrectData; }
    // Returns the brightness set whatever m_bChroma says, as GetChromaCoef does for the chroma
    // set, so a caller that picks one directly must check GetChroma itself.
    CCNewBrightCorrectCoef* GetBrightCoef() { return &m_brightCoef; }
    CCNewChromaCorrectCoef* GetChromaCoef() { return &m_chromaCoef; }

    int GetScreenWidth() { return GetWidth(); }
    int GetScreenHeight() { return GetHeight(); }
    int GetWidth();
    int GetHeight();

    void SetChroma(bool chroma);
    bool GetChroma() const { return m_bChroma; }
    void SetShowColor(int index);
    int GetShowColor() const { return m_showColor; }
    void UpdateColorDatas();
    void UpdateColorDatas(QRect&) {}
    void GotoSelectedArea(QRect) {}

    void ResetData(float value);
    bool SetValue(float value, EOperation op);
    bool SetValue(float value, const QRect& rect, EOperation op);
    float GetValue(int x, int y, int component);

    void SetParam(int x, int y, S9WordCoef value);
    S9WordCoef GetParam(int x, int y, int third);
    void GetParamComponent(int component, int x, int y, int width, int height, float* out);
    // Scales a caller's matrix by k and keeps every element and column sum
    // within 1.0; the coefficient sets are not touched.
    static void SetParam(S9FloatCoef* m, float k);

    bool IsCanCopyRegion() const;
    bool CopyCoef();
    bool IsCanPastetoRegion() const;
    bool PasteCoef(int x, int y, QRect* out);
    void ClearCopiedCoef();
    QRect GetCopySource() const { return m_copySource; }
    bool IsCopyInPlace() const { return m_bCopyInPlace; }

    CDeseamCoef* GetDeseamCoef() { return &m_deseamCoef; }
    // Points at the byte codes starting from cell (0, 0), not at factors; pass a code through Get
    // to obtain its float. Do not keep the pointer across DeleteSeamData.
    uint8_t* GetSeamData() { return m_deseamCoef.GetBuf(0, 0); }
    void DeleteSeamData() { m_deseamCoef.Release(); }
    void ResetSeamData() { m_deseamCoef.Reset(); }
    // The code is an index into the float table, not a scaled number: code 10 yields the table's
    // eleventh entry. The table has to exist before the call, since the lookup does not test for
    // it.
    float Get(uint8_t code) const { return m_deseamCoef.m_pFloatData[code]; }
    void ApplySeamData();
    // Here op is a plain int, whereas SetValue takes an EOperation; the two kinds of operator are
    // separate types and should not be mixed up.
    void SetDeseamCoefValue(float value, const QRect& rect, int op);
    bool GetAreaSeamCoef(int x, int y, int width, int height, float* out);
    bool SetAreaSeamCoef(int x, int y, int width, int height, const float* values);
    // 0, or 0xE0831222 when the project has no sender at that index.
    uint32_t ResetSeamDataToValue(int senderIndex, float value);

    // Appends without looking for an earlier entry, so adding the same id twice makes
    // GetModifiedRcvCount rise by two. The count is one of entries, not of distinct receivers.
    void AddModifiedRcv(uint32_t id) { m_modifiedRcvs.append(id); }
    void ClearModifiedRcv(uint32_t id);
    int GetModifiedRcvCount() const { return m_modifiedRcvs.size(); }

    static int GetNewPos(int viewLength, int viewStart, int targetLength, int targetStart);

    void SetHwChromaIndex(int index) { m_hwChromaIndex = index; }
    int GetHwChromaIndex() const { return m_hwChromaIndex; }
    void SetSelType(int type) { m_selType = type; }
    int GetSelType() const { return m_selType; }
    void SetScreenShowType(int type) { m_screenShowType = type; }
    int GetScreenShowType() const { return m_screenShowType; }
    void SetEanblePCSimulate(bool on) { m_bPcSimulate = on; }
    bool IsEnablePCSimulate() const { return m_bPcSimulate; }
    void SetSimulateRect(const QRect& rect) { m_simulateRect = rect; }
    QRect GetSimulateRect() const { return m_simulateRect; }
    void SetMoudleValid(bool valid) { m_bModuleValid = valid; }
    bool IsMoudleValid() const { return m_bModuleValid; }
    void SetModuleCount(int count) { m_moduleCount = count; }
    // Returns the stored number, not the length of a module list, so whoever changes a list has to
    // keep the count in step through SetModuleCount.
    int GetModuleCount() const { return m_moduleCount; }
    void SetCalibrationDataValid(bool valid) { m_bDataValid = valid; }
    bool IsCalibrationDataValid() const { return m_bDataValid; }
    void SetDataModified(bool modified) { m_bDataModified = modified; }
    bool IsDataModified() const { return m_bDataModified; }
    void SetLowBrightCali(bool on) { m_bLowBrightCali = on; }
    bool IsLowBrightCali() const { return m_bLowBrightCali; }

    // Hands out the live list: appending or clearing through the pointer changes this object at
    // once. The three getters below work the same way.
    QList<QRect>* GetModuleRectArray() { return &m_moduleRects; }
    QList<QRect>* GetReadBackModuleRectArray() { return &m_readBackModuleRects; }
    QList<SModuleRectInfo>* GetReadBackModuleInfoArray() { return &m_readBackModules; }
    QList<SModuleRectInfo>* GetSelectedModuleInfo() { return &m_selectedModules; }
    // Rectangles, flags and addresses of receiver modules sit in three separate lists, each looked
    // up by position. The third rectangle added after a clear has index 2, so its flag and address
    // must also be added third for the index to mean the same module.
    void AddRcvModuleRect(const QRect& rect) { m_rcvModuleRects.append(rect); }
    QRect GetRcvModuleRectByIndex(int index) const;
    // Empties the rectangles alone; flags and addresses keep their entries, and a refill that
    // starts here without clearing them too would leave the positions out of step.
    void ClearRcvModuleRect() { m_rcvModuleRects.clear(); }
    int GetRcvModuleRectCount() const { return m_rcvModuleRects.size(); }
    void AddRcvMoudleFlag(bool flag) { m_rcvModuleFlags.append(flag); }
    bool GetRcvModuleFlagByIndex(int index) const;
    void AddRcvModuleAddress(uint16_t address) { m_rcvModuleAddrs.append(address); }
    void ClearModuleFlag();
    uint16_t GetModuleIndex(int index) const;
    void CancelAllModuleSel();
    void CancelAllModuleReadBack();

private:
    QList<uint32_t> m_modifiedRcvs;
    bool m_bDataModified = false;
    bool m_bDataValid = false;
    CCNewChromaCorrectCoef m_chromaCoef;
    CCNewBrightCorrectCoef m_brightCoef;
    // Has no initialiser here, unlike m_pCopyBuf, so its first value has to come from the
    // constructor.
    CColorCorrectData* m_pColorCorrectData;
    CDeseamCoef m_deseamCoef;
    int m_screenShowType = 0;
    int m_selType = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_bChroma = false;
    // Starts at -1, which is no valid list position, so it can be told apart from a chosen index
    // 0.
    int m_hwChromaIndex = -1;
    bool m_bLowBrightCali = false;
    int m_showColor = 0;
    QRect m_copySource;
    S9FloatCoef* m_pCopyBuf = nullptr;
    bool m_bCopyInPlace = true;
    bool m_bPcSimulate = false;
    QRect m_simulateRect;
    bool m_bModuleValid = false;
    QList<QRect> m_moduleRects;
    QList<QRect> m_readBackModuleRects;
    QList<SModuleRectInfo> m_readBackModules;
    QList<SModuleRectInfo> m_selectedModules;
    int m_moduleCount = 0;
    QList<QRect> m_rcvModuleRects;
    QList<bool> m_rcvModuleFlags;
    QList<uint16_t> m_rcvModuleAddrs;
};
