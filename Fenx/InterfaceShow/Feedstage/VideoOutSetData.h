/*
 * Keeps the ports in a map of owned cells keyed by port index, and the order in which they were
 * selected in a separate list of those indices. The two are cleared by separate calls, so a caller
 * that drops selected ports also resets the list. Instances are copied by assignment, which
 * together with operator!= lets a second instance serve as a saved snapshot to compare against.
 * Setters for the canvas, split counts and offset just store their values; the caller then
 * triggers whatever depends on them.
 */
#pragma once
// The output-mapping editor's model: a processor's output ports with their
// places on the output canvas, the canvas and its limits, the signal format
// all outputs share, the split lines, the cabinet arrangement a canvas can
// be derived from, and the selection with the order it was made in.
#include <QLine>
#include <QList>
#include <QPointF>
#include <QRect>
#include <map>
#include <memory>
#include <vector>

#include "EdidData.h"
#include "FeedstageDefine.h"
#include "FeedstageExport.h"
#include "VideoOutSetCellData.h"
#include "VideoOutSetSplitData.h"

// Ties a rectangle to its port index, so that after sorting by position the result can still name
// the port. The index is -1 until it is filled in.
struct SPortSelectSortData {
    QRect rect;
    int32_t index = -1;
};

// Both comparators match the function pointer type that SortSelected takes.
FEEDSTAGE_EXPORT bool SelectPortSortLRTB(const SPortSelectSortData& a,
                                         const SPortSelectSortData& b);
FEEDSTAGE_EXPORT bool SelectPortSortTBLR(const SPortSelectSortData& a,
                                         const SPortSelectSortData& b);

// A computed canvas is columns times width by rows times height, so the defaults give 128 x 128.
// The dialog fills this struct from a braced list, so the member order must stay width, height,
// rows, columns.
struct SCabinetLayoutInfo {
    int32_t cabinetWidth = 128;
    int32_t cabinetHeight = 128;
    int32_t cabinetRows = 1;
    int32_t cabinetColumns = 1;
};

class FEEDSTAGE_EXPORT CVideoOutSetData {
public:
    CVideoOutSetData();
    ~CVideoOutSetData();
    // The unique_ptr members rule out a memberwise copy, so a copy is made by constructing an
    // empty instance and assigning to it.
    CVideoOutSetData(const CVideoOutSetData&) = delete;
    CVideoOutSetData& operator=(const CVideoOutSetData& other);
    bool operator!=(const CVideoOutSetData& other) const;

    // Port map
    void SetPortCount(int n);
    void ClearPortDataMap();
    CVideoOutSetCellData* AddOnePortData(int i);
    // The map keeps ownership of the cell. Callers test the result for null before using it.
    CVideoOutSetCellData* GetOnePortData(int i) const;
    // Uses count rather than operator[], which would insert an empty entry for an unknown index.
    bool CheckIndexIsLegal(int i) const { return m_ports.count(i) != 0; }
    int GetTotalPortCount() const { return static_cast<int>(m_ports.size()); }
    QRect GetPortRect(int i) const;
    CVideoOutSetCellData* GetVideoOutCellDataByVideoMark(int board, int port) const;
    int GetUsePortCount() const;
    int GetUsePortPortRect(QRect* out, int n) const;
    void GetNoUsePort(std::vector<SHwVideoOutPortMark>& list) const;
    int GetSamePortRectIndex(QRect r) const;
    QString GetShowPortStrIndex(SHwVideoOutPortMark mark) const { return VideoOutPortName(mark); }
    void SetPortSizeByForm();

    // Selection
    int GetSelectPortCount() const;
    int GetUnselectPortCount() const;
    int GetUnselectPortRect(QRect* out, int n) const;
    void SetPortState(int i, int state);
    void ResetAllPortState();
    void SelectAllUsePort();
    bool IsSelectAllPort() const;
    void RestSelectPort();
    void RestAllUsePort();
    // Appends without looking for duplicates, so the caller must not push an index that is already
    // listed.
    void PushOneSelectPortSort(int i) { m_selectOrder.push_back(i); }
    bool DeleteOneSelectPortSort(int i);
    void ResetSelectPortSort() { m_selectOrder.clear(); }
    void SelectPorttSort();
    int GetSelectPortSortCount() const { return static_cast<int>(m_selectOrder.size()); }
    int GetSelectSortPortIndex(int k) const;
    QRect GetSelectPortMinRectangle() const;
    QColor GetSelectPortFrameColor() const;
    void SetDragBlankRect(QRect& r) { m_dragRect = r; }
    bool DoDragRectContainPortSelect();

    // Geometry and checks
    bool SortSelectPortLRTB(std::vector<int>& out) const;
    bool SortSelectPortTBLR(std::vector<int>& out) const;
    bool ArrangeH();
    bool ArrangeV();
    bool AlignOP(int mode);  // 0 top, 1 bottom, 2 left, 3 right
    // Stores the offset without moving anything. The rectangles follow in DoOffestToPortRect,
    // after which the dialog sets the offset back to zero.
    void SetPortOffset(QPointF offset) { m_portOffset = offset; }
    QPointF GetPortOffset() const { return m_portOffset; }
    void DoOffestToPortRect();
    void CalculatePortAreaIsOut();
    void GetOutCanvasPortIndex(std::vector<SHwVideoOutPortMark>& list) const;
    void GetOutOnePortWithLoadIndex(std::vector<SHwVideoOutPortMark>& list) const;
    void GetAttractPointLines(QList<QPointF>& points, QList<QLine>& lines) const;
    bool PortIsVaildInMaxScreen(QRect r) const;
    bool IsInVaildCanvase(QRect r) const;
    void GetPortRectMinRectange(int& w, int& h) const;

    // Plain accessors
    void SetCanvas(int w, int h) {
        m_canvasWidth = w;
        m_canvasHeight = h;
    }
    void GetCanvas(int& w, int& h) const {
        w = m_canvasWidth;
        h = m_canvasHeight;
    }
    void SetSpliceRowCol(int rows, int cols) {
        m_spliceRows = rows;
        m_spliceCols = cols;
    }
    void SetScreenMaxWidth(int w) { m_screenMaxWidth = w; }
    void SetScreenMaxHeight(int h) { m_screenMaxHeight = h; }
    void SetScreenMaxArea(int a) { m_screenMaxArea = a; }
    void SetPortAreaMinWidth(int w) { m_portAreaMinWidth = w; }
    void SetPortAreaMinHeight(int h) { m_portAreaMinHeight = h; }
    void SetIsHandInputCanvas(bool on) { m_handInputCanvas = on; }
    bool GetIsHandInputCanvas() const { return m_handInputCanvas; }
    void SetCabinetsInfo(SCabinetLayoutInfo info) { m_cabinet = info; }
    SCabinetLayoutInfo GetCabinetInfo() const { return m_cabinet; }
    void SetDeviceType(int type) { m_deviceType = type; }
    int GetDeviceType() const { return m_deviceType; }
    int GetPortCount() const { return m_portCount; }
    void SetAttractionPos(QPoint& pt) { m_attractionPos = pt; }
    // The pointer stays owned by this object and must not be deleted.
    CVideoOutSetSplitData* GetSpiltData() const { return m_split.get(); }
    int GetResolutionWidth() const { return m_outFormat.width; }
    int GetResolutionHeight() const { return m_outFormat.height; }
    float GetFreq() const { return m_outFormat.rate; }

    // Read and written directly by the dialog.
    SEdidData m_outFormat;
    int m_screenMaxWidth = 8192;
    int m_screenMaxHeight = 8192;
    // Tighter than the two side limits together: 8192 x 8192 is 67,108,864, while this allows
    // 33,177,600.
    int m_screenMaxArea = 7680 * 4320;
    int m_spliceRows = 0;
    int m_spliceCols = 0;

private:
    bool SortSelected(std::vector<int>& out,
                      bool (*less)(const SPortSelectSortData&, const SPortSelectSortData&)) const;
    bool Arrange(bool row);

    std::unique_ptr<CVideoOutSetSplitData> m_split;
    std::map<int, std::unique_ptr<CVideoOutSetCellData>> m_ports;
    std::vector<int> m_selectOrder;
    int m_deviceType = 3;
    int m_portCount = 2;
    QPointF m_portOffset;
    QRect m_dragRect;
    QPoint m_attractionPos{-1, -1};
    int m_canvasWidth = 3840;
    int m_canvasHeight = 2160;
    int m_portAreaMinWidth = 64;
    int m_portAreaMinHeight = 64;
    // True when the canvas size was entered directly, false when it was computed from the cabinet
    // arrangement.
    bool m_handInputCanvas = true;
    SCabinetLayoutInfo m_cabinet;
};
