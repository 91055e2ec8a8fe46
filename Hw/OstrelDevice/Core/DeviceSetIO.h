#pragma once
// Input and output of a device set: packs operations with the set's family
// packer and runs them over the set's borrowed links.
#include <cstdint>
#include <mutex>
#include <vector>

#include "ProgressWatcher.h"

struct SCreateSetInfo;
class CCmdAnalysis;
class CDeviceChainIO;
class CSendCmdReceiveData;

// Outcome for one device of a many-device send. The caller frees the reply
// bytes (array delete) and then the record, so the record itself must not
// free them again.
struct SReturnInfo {
    uint32_t nDevice = 0;
    uint64_t nRet = 0;
    uint32_t nDataLen = 0;
    unsigned char* pData = nullptr;
};

class CDeviceSetIO {
public:
    explicit CDeviceSetIO(SCreateSetInfo& info);
    virtual ~CDeviceSetIO();
    CDeviceSetIO(const CDeviceSetIO&) = delete;
    CDeviceSetIO& operator=(const CDeviceSetIO&) = delete;

    virtual bool AddChainIO(CDeviceChainIO*) { return false; }
    virtual void BindProgressWatcher(SProgressWatcherEx2*) {}
    virtual bool RemoveChainIO(unsigned int) { return false; }
    virtual bool RemoveAllChainIO() { return false; }
    virtual unsigned int GetCreateIPAddr() { return m_createIPAddr; }
    virtual bool GetChainIOInfo(std::vector<CDeviceChainIO*>&) { return false; }
    virtual uint32_t SendData(unsigned int sender, unsigned int op, unsigned char arg, int port,
                              unsigned char flag, unsigned char* payload, unsigned int len);
    virtual uint32_t SendData(std::vector<unsigned int>& senders, unsigned int op,
                              unsigned char arg, int port, unsigned char flag,
                              unsigned char* payload, unsigned int len,
                              std::vector<SReturnInfo*>& outcomes);
    // replyLen: in, the size of the reply buffer; out, the bytes delivered.
    // A reply longer than the buffer is cut to it and answered with
    // RC_REPLY_CUT instead of 0.
    virtual uint32_t SendReceiveData(unsigned int sender, unsigned int op, unsigned char arg,
                                     int port, unsigned char flag, unsigned char* payload,
                                     unsigned int len, unsigned int timeoutMs, unsigned char* reply,
                                     unsigned int& replyLen);
    virtual uint32_t SendReceiveData(std::vector<unsigned int>& senders, unsigned int op,
                                     unsigned char arg, int port, unsigned char flag,
                                     unsigned char* payload, unsigned int len,
                                     unsigned int timeoutMs, std::vector<SReturnInfo*>& outcomes);

    // The sum of the links' connection generations: a change between two
    // points of a transfer means a connection was lost in between.
    uint64_t ConnectionGeneration();

    static bool IsAllSenders(unsigned int sender) {
        return sender == 255 || sender == 0xFFFF || sender == 0xFFFFFFFFu;
    }

protected:
    // A send to every sender as a one-entry list of all; the result is the
    // first outcome's code, RC_BAD_ARGUMENT when there is none.
    uint32_t SendDataToAll(unsigned int op, unsigned char arg, int port, unsigned char flag,
                           unsigned char* payload, unsigned int len);
    // Copies a received reply into the caller's buffer, never more than the
    // replyLen it holds; returns the bytes copied (0 without a buffer).
    // *pCut tells whether a buffer was given and the reply did not fit.
    static unsigned int CopyReply(CSendCmdReceiveData& record, unsigned char* reply,
                                  unsigned int replyLen, bool* pCut);

    unsigned int m_createIPAddr;
    CCmdAnalysis* m_pCmdAnalysis;
    std::mutex m_mutex;
};

// Frees each outcome's reply bytes and the outcome; empties the vector.
void DeleteReturnInfos(std::vector<SReturnInfo*>& outcomes);
