#pragma once
// Read-only network state of an ST 2110 input board: its RJ45 port, its
// two SFP ports and their streams, PTP and the board's versions.
#include "CustomDialog.h"
#include "FeedstageExport.h"

struct SBoardNetworkCommunicationInfo;
class CST2110InfoWidget;

// " " in English, else nothing.
FEEDSTAGE_EXPORT QString Space();

class FEEDSTAGE_EXPORT CST2110Dlg : public CCustomDialog {
    Q_OBJECT
public:
    CST2110Dlg(const SBoardNetworkCommunicationInfo* info, QWidget* parent = nullptr);

    // The tree's command for the board in a slot of a processor; shows
    // nothing when the processor has no network record for it.
    static int Open(int sender, int slot);

    QString GetKeyString(int code) const;
    QString GetValueString(int code) const;
    static QString BuildIPv4String(uint32_t address, int port);
    static QString BuildIPv6String(const uint8_t* address, int port);

    CST2110InfoWidget* Section(int k) const;

private:
    void InitControl();
    void InitControlStatus();
    void InitLayout();
    QString StreamText(bool link, bool audio, bool video, bool inUse) const;
    QString AddressText(const uint8_t* address, int port, bool video) const;

    CST2110InfoWidget* m_pRj45Widget = nullptr;
    CST2110InfoWidget* m_pSfpWidget = nullptr;
    CST2110InfoWidget* m_pPtpWidget = nullptr;
    CST2110InfoWidget* m_pVersionWidget = nullptr;
    const SBoardNetworkCommunicationInfo* m_pInfo = nullptr;
};
