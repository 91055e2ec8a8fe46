#pragma once
// Finds the sending devices the engine can reach (USB, the UDP probe on port
// 9099, the play-box JSON query on port 9041, specified addresses), builds a
// device record for each, links it and identifies it by one detection.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "HwDeviceDefine.h"
#include "ProgressWatcher.h"
#include "ThreadNotifyCallback.h"

namespace Json {
class Value;
}
class CDeviceChainIO;
class CSendCmdReceiveData;
class CSocketPlatform;
class ICustomProgressbar;
struct SDeviceInfo;

// The manager's settings a search runs with, copied once when it starts:
// a setter called meanwhile applies to the next search only.
struct SDiscoverySettings {
    EnDetectStrategy strategy = enDetectUSBFirst;
    uint32_t targetDevice = 1;
    bool enableStarNet = true;
    std::vector<unsigned int> manualIPs;
    bool manualIPsChanged = false;
};

class CDeviceDiscovery : public CThreadNotifyCallback {
public:
    // Takes the manager's settings as they are now.
    explicit CDeviceDiscovery(char* managerBuf);
    CDeviceDiscovery(char* managerBuf, const SDiscoverySettings& settings);
    ~CDeviceDiscovery() override;

    uint32_t DiscoveryDevice(SProgressWatcherEx2* watcher);
    uint32_t DiscoveryNetSender();
    uint32_t DiscoverySpecialDevice(unsigned int* ips, int* ports, int count,
                                    ICustomProgressbar* bar);
    bool IsDiscoveryFinished() const { return m_bFinished.load(); }
    void GetDeviceInfos(std::vector<SDeviceInfo*>& out);
    bool GetRepeatIP(std::vector<unsigned int>& out);

    uint32_t DoUSBDiscovery();
    uint32_t DoNetDiscovery();
    uint32_t DoManualIPDiscovery();
    uint32_t DoFindNetDevice(unsigned int ip, bool manual);
    uint32_t DoFindNetDevice(unsigned int ip, int port, ICustomProgressbar* bar, int from, int to);
    uint32_t DoProcessorBasicDetect(SDeviceInfo* record);
    uint32_t DoSenderSimpleDetect(SDeviceInfo* record);
    uint32_t GetAllHostIPAddress(std::vector<std::string>& out);
    bool UDPDiscovery(const char* localIP, unsigned int ip, bool manual);
    bool UDPDiscovery(const char* localIP, unsigned int ip, unsigned int port, bool manual);
    bool AnalysisData(unsigned char* buf, int len, unsigned int fromIP, bool manual);
    void SendAndReceiveData(CSendCmdReceiveData& record);

    uint32_t UDPDiscoveryUseJson(const std::vector<std::string>& hostIPs);
    void GetAllSockClient(const std::vector<std::string>& hostIPs, CSocketPlatform* sockets);
    bool SendPing(CSocketPlatform* sockets, int count);
    uint32_t ProcessReplies(CSocketPlatform* sockets, int count);
    static void Js_GenData(int mType, char* buffer, int& length);
    int Js_ParseData(char* text, int length, unsigned int fromIP);
    void Js_ParseData_ResponseFindTeminals(const Json::Value* answer, unsigned int fromIP);
    static bool PlayBoxbUseProtocolZ(const char* model);

    const std::vector<SDeviceInfo*>& Records() const { return m_deviceInfos; }

    // Where a play box attached over USB networking answers (network order).
    static const unsigned int PLAYBOX_USBIP;
    // The 256-byte probe.
    static void BuildProbe(unsigned char probe[256]);

    // For tests whose simulated devices may answer slowly (a loaded
    // machine); unset in use. While `hold` returns true, silence does not
    // end a listen for probe answers (`taken`: the answers that listen took
    // so far), and a detection waits detectTimeOutMs for its reply instead
    // of the record's default (0: the default).
    static void SetSlowAnswerHold(std::function<bool(int taken)> hold,
                                  unsigned detectTimeOutMs = 0);

private:
    enum EnConnectForm { enConnectNetSearch, enConnectSpecified };
    void ConnectAndDetect(EnConnectForm form);
    void DropRecordsWithoutLink();
    bool Exchange(CSendCmdReceiveData& cmd);
    // Send the Z request or decode an S reply; 0xE0830035 when the reply is
    // not one of the family's detect replies (the detection has failed).
    uint32_t DoSenderZDecode(SDeviceInfo* info, CSendCmdReceiveData& cmd);
    uint32_t DoSenderSDecode(SDeviceInfo* info, const unsigned char* reply, unsigned len);
    void ListenAnswers(CSocketPlatform& socket, bool manual, bool* lastAccepted);

    std::vector<SDeviceInfo*> m_deviceInfos;
    CDeviceChainIO* m_pCurChainIO;
    std::vector<unsigned int> m_repeatIPs;
    SProgressWatcherEx2* m_pWatcher;
    char* m_pManagerBuf;
    std::atomic<bool> m_bFinished;
    const SDiscoverySettings m_settings;
};
