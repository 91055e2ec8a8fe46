/*
 * Turns a video type or a direct request into a cursor kind and stores it in m_nKind for
 * GetCursorStyle. A request that is not accepted leaves the earlier kind standing.
 */
#include "CursorOperation.h"

// Accepts 1 to 11 only, so the starting value 0 cannot be set again.
void CCursorOperation::ChangeCursorStyle(int kind) {
    if (kind < 1 || kind > 11) return;
    // Kinds 3 to 6 need a cursor picture, and none is supplied.
    if (kind >= 3 && kind <= 6) {
        const QString path = kind == 3   ? GetCursorPathForInputNumber(kind)
                             : kind == 4 ? GetBanCursorPath()
                                         : GetPortCursorPath();
        if (path.isEmpty()) return;
    }
    m_nKind = kind;
}

// Types without a case change nothing.
void CCursorOperation::ChangeCursorStyleByVideoType(int type) {
    switch (type) {
        case 16:
        case 160:
            ChangeCursorStyle(3);
            break;
        case 17:
        case 32:
        case 35:
        case 161:
            ChangeCursorStyle(4);
            break;
        case 33:
            ChangeCursorStyle(5);
            break;
        case 34:
            ChangeCursorStyle(6);
            break;
        default:
            break;
    }
}
