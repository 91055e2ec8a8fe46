#pragma once
// What the normal soft-edge editor works on: the seam lines drawn on the
// canvas, the factors and owners of the pixels on both sides of each line,
// the current line, the value sheet and display state, and the record log.
// Every edited factor is mirrored into the calibration data's seam grid.
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "BlendlineDefine.h"
#include "DevlogicExport.h"
#include "HwReceiverParamDefine.h"

class CCalibrationData;

class DEVLOGIC_EXPORT CBlendlineData {
public:
    static constexpr uint32_t kRcNoChange = 0xE083121Bu;
    static constexpr qint64 kRecordFileLimit = 5242880;

    CBlendlineData() = default;
    CBlendlineData(const CBlendlineData&) = delete;
    CBlendlineData& operator=(const CBlendlineData&) = delete;
    ~CBlendlineData();

    void SetCalibrationData(CCalibrationData* data) { m_pCaliData = data; }
    CCalibrationData* GetCalibrationData() const { return m_pCaliData; }

    // The busy byte: line operations take it with an atomic test-and-set,
    // since the soft-edge send task works on the lines from its thread.
    std::atomic<uint8_t>* GetBusy() { return &m_busy; }
    bool TryTakeBusy() { return m_busy.exchange(1) == 0; }
    void ReleaseBusy() { m_busy.store(0); }
    bool IsBusy() const { return m_busy.load() != 0; }

    // Lines.
    bool AddLine(bool vertical, int position, int start, int count, bool keepOthers);
    bool BlendlineLineModify(SBlendlineLine* line, int start, int count);
    void DeleteAllLineUnderCurrent();
    SBlendlineLine* GetBlendlineLine(bool vertical, int position);
    int GetBlendlineLineArrayCount(bool vertical) const;
    SBlendlineLine* GetBlendlineLineByIndex(bool vertical, int index);
    bool IsExistInHarizontalLine(int x, int y) const;
    int CurLineGetPos() const { return m_curLine.pLine ? m_curLine.pLine->position : -1; }
    bool CurLineIsVertical() const { return m_curLine.bVertical; }
    SBlendlineLine* CurLineGetLine() const { return m_curLine.pLine; }
    void CurLineToNull() { m_curLine.pLine = nullptr; }
    void SetCurLine(bool vertical, SBlendlineLine* line);
    static void BlendlineLineClon(SBlendlineLine* destination, const SBlendlineLine* source);
    bool CurVerticalLineFromHorizontalLine(bool push);
    bool CurHorizontalLineFromVerticalLine(int start, int count, bool push);
    void ResetAllData();
    void ResetData(int sender, int port, int rcv, bool firstValue);
    bool GetRectModifiedData(const QRect& rect, float* out) const;
    // The seam-grid cell of one depth on one side of a line's pixel: each
    // depth has its own cell, so a two-pixel-deep side updates both.
    void WriteSeamCell(bool vertical, int position, bool leftTop, int depth, int along,
                       float value);

    // Selection state and depth.
    bool SetLineSection(bool on);
    bool GetLineSection() const { return m_bLineSection; }
    bool SetExceptsLineInfo(bool on);
    bool GetExceptsLineInfo(SExceptsLineInfo& out) const;
    bool SetLeftTopPixelCount(int n);
    bool SetRightBottomPixelCount(int n);
    int GetLeftTopPixelCount() const { return m_ltCount; }
    int GetRightBottomPixelCount() const { return m_rbCount; }
    QSize GetModuleSize(int* index) const;
    bool SetModuleSize(const QSize& size, int index);

    // Value sheet and buttons.
    bool SheetSetPageStart(int v);
    bool SheetSetPageEnd(int v);
    bool SheetSetPageHover(bool hover, bool pageUp, bool buttonDown);
    bool SetAddSubBtnStatus(int id, int state);
    void GetAddSubBtnStatus(int& id, int& state) const;
    void SetCrossCurve(bool on, const QPoint& point);
    bool GetCrossCurve(QPoint* out) const;
    bool GetBackAndSheetRt(bool vertical, int position, int start, int length, const QRect& view,
                           QRect& back, QRect& sheet, float scale) const;
    bool GetAddSubButtonRt(bool vertical, int id, const QRect& rect, QRect& out, float scale) const;

    // Display and refresh flags.
    void NormalBlendlineFlagAdd(uint32_t mask) { m_normalFlags |= mask; }
    void NormalBlendlineFlagRemove(uint32_t mask) { m_normalFlags &= ~mask; }
    bool NormalBlendlineFlagGet(uint32_t mask) const { return (m_normalFlags & mask) != 0; }

    // Gap-correction show lines.
    uint32_t GapCorrectShowPositon(bool hShown, uint16_t y, uint16_t xStart, uint16_t xEnd,
                                   bool vShown, uint16_t x, uint16_t yStart, uint16_t yEnd);
    bool NormalBlendlineVerticalGet(QPoint& first, QPoint& second, const QRect& rect) const;
    bool NormalBlendlineHorizontalGet(QPoint& first, QPoint& second, const QRect& rect) const;

    // Other records.
    void ResetCalibrationSet(bool pending, int sender, bool mode);
    bool ResetCalibrationGet(bool& pending, int& sender, bool& mode) const;
    bool SetVideoInfo(int a, int b, const QRect& rect);
    void GetVideoInfo(int& a, int& b, QRect& rect) const;
    void SetMultiData(const SEepromMultiSeamData& data);
    void GetMultiData(SEepromMultiSeamData& out) const;
    int GetMultiLevelBright(int level) const;
    bool SetMultLevelBright(int level, int value);
    void SetMultiSeamLevelSwitch(bool on) { m_multiSwitch = on ? 15 : 0; }
    bool GetMultiSeamLevelSwitch() const { return (m_multiSwitch & 1) != 0; }
    int GetMultiCurLevelIndex() const { return m_curLevelIndex; }
    void SetCurLeveIndex(int index) { m_curLevelIndex = index; }

    // Record log: off unless the feature-switch file says 1.
    bool RecordFile_Open();
    void RecordFile_AddText(const QString& text);
    void RecordFile_SaveCurrentLine(const QString& text);
    void RecordFile_SaveRectData(const QString& text, const QRect& rect, const uint8_t* codes);
    void RecordFile_Close();

    // Plain state read and set by the editing operations and the pages.
    int m_selectedStatus = enSelStatusNormal;
    int m_adjustStatus = enAdjustUniform;
    float m_edgeValueMax = 1.4921875f;
    float m_edgeValueMin = 0.50390625f;
    bool m_bModuleMode = false;
    bool m_bShowScreen = false;
    bool m_bShowBlinkSeam = false;
    bool m_bEdgeValueShown = true;
    int m_sheetPageStart = 0;
    int m_sheetPageEnd = 0;
    bool m_bSheetHover = false;
    bool m_bSheetButtonDown = false;
    bool m_bSheetHoverPageUp = true;

private:
    using LineList = std::vector<std::unique_ptr<SBlendlineLine>>;
    LineList& Lines(bool vertical) { return vertical ? m_vLines : m_hLines; }
    const LineList& Lines(bool vertical) const { return vertical ? m_vLines : m_hLines; }
    // One crossing block between a vertical and a horizontal line; the
    // direction says which line's values are taken.
    void ExchangeCrossing(SBlendlineLine& v, SBlendlineLine& h, bool intoVertical,
                          bool ownersIntoVertical);
    bool RecordReady();
    void RecordWrite(const QString& text);
    static QString RecordStamp();

    LineList m_hLines;
    LineList m_vLines;
    SExceptsLineInfo m_exceptsLine;
    std::unique_ptr<QFile> m_pRecordFile;
    uint8_t m_recordSwitch = 0;  // 0 not read, 1 on, 2 off
    int m_videoA = 0;
    int m_videoB = 0;
    QRect m_videoRect;
    SCurline m_curLine;
    int m_ltCount = 1;
    int m_rbCount = 1;
    int m_moduleSizeIndex = 0;
    QSize m_moduleSize{64, 64};
    bool m_bLineSection = false;
    std::atomic<uint8_t> m_busy{0};
    uint8_t m_multiSwitch = 0;
    uint16_t m_levels[4] = {0, 0, 0, 0};  // levels 1 to 4
    int m_curLevelIndex = 0;
    CCalibrationData* m_pCaliData = nullptr;
    int m_addSubBtnId = -1;
    int m_addSubBtnState = 0;
    bool m_bCrossCurve = false;
    QPoint m_crossPoint;
    uint32_t m_normalFlags = 0;
    bool m_bVGapShown = false;
    uint32_t m_vGapX = 0, m_vGapYStart = 0, m_vGapYEnd = 0;
    bool m_bHGapShown = false;
    uint32_t m_hGapY = 0, m_hGapXStart = 0, m_hGapXEnd = 0;
    bool m_bRestorePending = false;
    int m_restoreSender = 0;
    bool m_bRestoreMode = false;
};
