/*
 * Keeps the texts in one flat map under a key packed from view, sender, port and card. Setting the
 * same position again replaces its text, and a position without one reads back as an empty string.
 */
#pragma once
// Text shown for each receiving card in each monitoring view.
#include <QString>

#include "FenxDataExport.h"
#include "MonitorCommonDef.h"

class FENXDATA_EXPORT CMonitorRcvShowData {
public:
    CMonitorRcvShowData() = default;
    ~CMonitorRcvShowData() = default;
    CMonitorRcvShowData(const CMonitorRcvShowData& other) = default;
    CMonitorRcvShowData& operator=(const CMonitorRcvShowData& other) = default;

    void SetToDefault() { m_rcvShowStrs.clear(); }
    void SetRcvShowStr(ERenderType type, int senderIndex, int portIndex, int rcvIndex,
                       const QString& text);
    QString GetRcvShowStr(ERenderType type, int senderIndex, int portIndex, int rcvIndex) const;

private:
    MapDWORDCString m_rcvShowStrs;
};
