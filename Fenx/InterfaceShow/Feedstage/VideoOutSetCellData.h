#pragma once
// One output port of the output-mapping editor: which physical output it is
// and where it lies on the output canvas.
#include <QColor>
#include <QRect>
#include <QString>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CVideoOutSetCellData {
public:
    explicit CVideoOutSetCellData(int index) : m_index(index) {}

    bool GetIsVaild() const;
    void Rest();
    void SetVideoOutPortMark(const SHwVideoOutPortMark& mark) { m_mark = mark; }
    // Compares place and the physical port (board and sequence number) only.
    bool operator!=(const CVideoOutSetCellData& other) const;
    QString GetShowPortStrIndex() const;
    QColor GetClientBkColor() const;
    QColor GetFrameColor() const;

    int m_index;
    SHwVideoOutPortMark m_mark;
    QRect m_rect;
    int m_state = 0;  // 1 selected
    bool m_overLoad = false;
    bool m_outCanvas = false;
    bool m_placed = false;
};

// The display name of a port mark: "Unknow" for a mark never set.
FEEDSTAGE_EXPORT QString VideoOutPortName(const SHwVideoOutPortMark& mark);
