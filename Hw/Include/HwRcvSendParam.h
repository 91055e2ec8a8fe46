#pragma once
// Records handed to the receiver operations that send or save a connection
// layout or the basic parameters of a cabinet type.
struct SProgressWatcherEx2;
class CHWParamRcvGeneral;
class CRcvLayout;

struct SSendSaveBasicParam {
    CHWParamRcvGeneral* pRcvGeneral = nullptr;
    bool bThread = false;    // run on a worker thread when possible
    bool bReserved = false;  // passed on to the basic-parameter writer
    SProgressWatcherEx2* pWatcher = nullptr;
};

struct SSetLayoutParam {
    CRcvLayout* pRcvLayout = nullptr;
    SProgressWatcherEx2* pWatcher = nullptr;
    bool bSendOnly = false;
    int senderCount = 0;
    bool bReserved = false;
    bool bSendRealTimePacks = false;
};
