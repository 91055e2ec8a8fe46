#include "IMinolta.h"

bool IMinolta::IsConnected() {
    return m_bConnected;
}

bool IMinolta::IsMeasureSucced() {
    return m_bMeasuring || m_bMeasureSucced;
}

bool IMinolta::IsReaded() {
    return m_bReaded;
}
