#pragma once
// The split lines of a processor's output canvas: horizontal lines at y
// positions and vertical lines at x positions, each list kept ascending with
// duplicates allowed, plus the selected line and the ruler's hit-test frame.
#include <QPoint>
#include <cstdint>
#include <vector>

#include "FeedstageExport.h"

enum EnSpiltLieneType {
    enSpiltLineLevel = 1,     // horizontal, position is y
    enSpiltLineVertical = 2,  // vertical, position is x
};

class FEEDSTAGE_EXPORT CVideoOutSetSplitData {
public:
    CVideoOutSetSplitData() = default;
    ~CVideoOutSetSplitData() = default;
    CVideoOutSetSplitData(const CVideoOutSetSplitData&) = default;
    CVideoOutSetSplitData& operator=(const CVideoOutSetSplitData& other) = default;
    bool operator!=(const CVideoOutSetSplitData& other) const;

    bool AddSpiltLine(EnSpiltLieneType type, uint16_t pos);
    int GetSpiltLineCount(int type) const;
    int GetSpiltLinePos(int type, int index) const;
    int GetSpiltLineIndex(EnSpiltLieneType type, int pos) const;
    bool DeleteOneSpiltLineByIndex(EnSpiltLieneType type, int index);
    bool DeleteOneSpiltLineByLinePos(EnSpiltLieneType type, uint16_t pos);
    bool ChangeOneSpiltLinePos(EnSpiltLieneType type, uint16_t oldPos, uint16_t newPos);
    bool ChangeOneSpiltLinePosByIndex(EnSpiltLieneType type, int index, uint16_t newPos);
    bool ClearSpiltLine();
    void ClearBackupLine();
    void SetBackUpLineLevle(int pos) { m_backupLevel = pos; }
    void SetBackUpLineVertical(int pos) { m_backupVertical = pos; }
    int GetBackupSpiltLine(EnSpiltLieneType type) const;
    bool SetSelectSpiltLine(EnSpiltLieneType type, int index);
    void GetSelectSpiltLine(EnSpiltLieneType& type, int& index) const;
    bool GetIsExistSelectSpiltLine() const { return m_selectIndex >= 0; }
    bool ClearSelectLineData();
    bool GetIsSpiltLineVaild() const { return !m_vertical.empty() || !m_level.empty(); }
    int HitTestForArrow(EnSpiltLieneType type, QPoint& pt) const;

    // The ruler frame the hit test maps line positions through.
    void SetRulerFrame(int originX, int originY, float scale, int arrowOffset, float tolerance);

private:
    std::vector<uint16_t>* List(int type);
    const std::vector<uint16_t>* List(int type) const;

    std::vector<uint16_t> m_vertical;
    std::vector<uint16_t> m_level;
    int m_backupLevel = -1;
    int m_backupVertical = -1;
    int m_selectType = 0;
    int m_selectIndex = -1;
    int m_arrowOffset = 20;
    int m_originX = 0;
    int m_originY = 0;
    float m_scale = 1.0f;
    float m_tolerance = 1.0f;
};
