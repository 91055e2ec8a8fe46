#pragma once
// Remembers which cursor kind a drag would show; it changes no cursor on
// the screen.
#include <QString>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CCursorOperation {
public:
    void ChangeCursorStyle(int kind);
    void ChangeCursorStyleByVideoType(int type);
    int GetCursorStyle() const { return m_nKind; }
    QString GetCursorPathForInputNumber(int) const { return QString(); }
    QString GetBanCursorPath() const { return QString(); }
    QString GetPortCursorPath() const { return QString(); }

private:
    int m_nKind = 0;
};
