#include "DeviceDiscovery.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <json/json.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "ICustomProgressbar.h"
#include "DetectBackDecoder.h"
#include "DeviceChainIO.h"
#include "DeviceRecord.h"
#include "DeviceChainIOTCP.h"
#include "DeviceChainIOTCPOld.h"
#include "DeviceChainIOUDP.h"
#include "DeviceChainIOUSB.h"
#include "DeviceManager.h"
#include "MicrosecondTimer.h"
#include "SendCmdReceiveData.h"
#include "SocketPlatform.h"
#include "USBPlatform.h"

namespace {
constexpr unsigned short kProbePort = 9099;
constexpr unsigned short kPlayBoxPort = 9041;
constexpr int kProbeLen = 256;
constexpr int kAnswerMin = 13;
constexpr int kIdlePolls = 10;
// Answers that never stop must not keep a pass listening for ever.
constexpr int64_t kListenLimitMs = 5000;
constexpr unsigned kSReplyArea = 512;
constexpr unsigned kVReplyArea = 4096;

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Searches at specified addresses run side by side.
std::mutex g_holdMutex;
std::function<bool(int)> g_answerHold;
unsigned g_detectTimeOutMs = 0;

bool AnswersHeld(int taken) {
    std::function<bool(int)> hold;
    {
        std::lock_guard<std::mutex> lock(g_holdMutex);
        hold = g_answerHold;
    }
    return hold && hold(taken);
}

unsigned DetectTimeOutMs() {
    std::lock_guard<std::mutex> lock(g_holdMutex);
    return g_detectTimeOutMs;
}

bool IsTcp(EnPrcSetCnntType t) {
    return t == enCnntTCPCascade || t == enCnntTCPStarNet;
}
bool IsUdp(EnPrcSetCnntType t) {
    return t == enCnntUDPCascade || t == enCnntUDPStarNet;
}

// A device that cannot run a star network stays a cascade.
void ApplyStarNetRule(SDeviceInfo* info, bool capable) {
    if (capable) return;
    if (info->cnntType == enCnntUDPStarNet) info->cnntType = enCnntUDPCascade;
    if (info->cnntType == enCnntTCPStarNet) info->cnntType = enCnntTCPCascade;
}

const char* const kZModels[] = {"hennaris",    "joravelpro", "kellandorpro", "mennovarpro",
                                "nollarispro", "pestrovel",  "quellamin",    "rindolar",
                                "sorravin",    "tirrelon",   "vessarin",     "ullivern"};
}  // namespace

const unsigned int CDeviceDiscovery::PLAYBOX_USBIP =
    static_cast<unsigned int>(CSocketPlatform::Inet_aton("192.168.42.129"));

CDeviceDiscovery::CDeviceDiscovery(char* managerBuf)
    : CDeviceDiscovery(managerBuf, CDeviceManager::getInstance()->GetDiscoverySettings()) {}

CDeviceDiscovery::CDeviceDiscovery(char* managerBuf, const SDiscoverySettings& settings)
    : m_pCurChainIO(nullptr),
      m_pWatcher(nullptr),
      m_pManagerBuf(managerBuf),
      m_bFinished(false),
      m_settings(settings) {}

CDeviceDiscovery::~CDeviceDiscovery() = default;

void CDeviceDiscovery::SetSlowAnswerHold(std::function<bool(int)> hold, unsigned detectTimeOutMs) {
    std::lock_guard<std::mutex> lock(g_holdMutex);
    g_answerHold = std::move(hold);
    g_detectTimeOutMs = detectTimeOutMs;
}

void CDeviceDiscovery::BuildProbe(unsigned char probe[256]) {
    std::memset(probe, 0, kProbeLen);
    probe[0] = 0xEB;
    probe[2] = 0x00;
    probe[3] = 0xFF;
    probe[4] = 0x01;
    probe[5] = 0x55;
    probe[6] = 0xEE;
    probe[7] = 0xCC;
}

void CDeviceDiscovery::GetDeviceInfos(std::vector<SDeviceInfo*>& infos) {
    for (SDeviceInfo* d : infos) delete d;
    infos = m_deviceInfos;
}

bool CDeviceDiscovery::GetRepeatIP(std::vector<unsigned int>& ips) {
    ips = m_repeatIPs;
    return !ips.empty();
}

// ---------------------------------------------------------------- entries

uint32_t CDeviceDiscovery::DiscoveryDevice(SProgressWatcherEx2* watcher) {
    m_deviceInfos.clear();
    m_repeatIPs.clear();
    m_pWatcher = watcher;
    switch (m_settings.strategy) {
        case enDetectUSBFirst: {
            if (DoUSBDiscovery() == 0) return 0xE0830103;
            return DoNetDiscovery() == 0 ? 0xE0830102 : 0xE0830101;
        }
        case enDetectUSBAndNet: {
            const bool usb = DoUSBDiscovery() == 0;
            const bool net = DoNetDiscovery() == 0;
            if (usb && net) return 0;
            if (usb) return 0xE0830103;
            return net ? 0xE0830102 : 0xE0830101;
        }
        case enDetectSpecifiedIP:
            DoManualIPDiscovery();
            return 0xE0830102;
        case enDetectNone:
            return 0xE0830102;
        default:
            return 0xE0830101;
    }
}

uint32_t CDeviceDiscovery::DiscoveryNetSender() {
    m_deviceInfos.clear();
    m_repeatIPs.clear();
    return DoNetDiscovery();
}

uint32_t CDeviceDiscovery::DiscoverySpecialDevice(unsigned int* ips, int* ports, int count,
                                                  ICustomProgressbar* bar) {
    m_bFinished.exchange(false);
    if (!ips || !ports || count < 0) count = 0;
    int start = 0, end = 0;
    if (bar) {
        const SProgressWatcherEx2* w = bar->GetProgressWatcher();
        start = w ? w->rangeBegin : 0;
        end = w ? w->rangeEnd : 100;
    }
    const int share = (end - start) / (count ? count : 1);
    for (int i = 0; i < count; ++i) {
        if (bar)
            DoFindNetDevice(ips[i], ports[i], bar, start + i * share, start + (i + 1) * share);
        else
            DoFindNetDevice(ips[i], ports[i], nullptr, 0, 0);
    }
    ConnectAndDetect(enConnectSpecified);
    DropRecordsWithoutLink();
    m_bFinished.exchange(true);
    return 0;
}

// ------------------------------------------------------------------ steps

uint32_t CDeviceDiscovery::DoUSBDiscovery() {
    CDeviceManager* mgr = CDeviceManager::getInstance();
    if (!(m_settings.targetDevice & 1)) return 0xE0830102;
    int mask;
    if (CUSBPlatform::IsSenderUSBConnected())
        mask = 3;
    else if (CUSBPlatform::IsProcessorUSBConnected())
        mask = 4;
    else
        return 0xE0830104;

    CDeviceChainIO* link = mgr->GetDeviceChainIO(enCnntUSB, 0, mask, 0);
    bool created = false;
    if (!link) {
        link = new CDeviceChainIOUSB(mask);
        created = true;
        if (!link->IsOpen()) {
            delete link;
            return 0xE0830104;
        }
    }
    SDeviceInfo* info = new SDeviceInfo();
    m_pCurChainIO = link;
    const uint32_t rc = mask == 3 ? DoSenderSimpleDetect(info) : DoProcessorBasicDetect(info);
    m_pCurChainIO = nullptr;
    if (rc != 0) {
        if (created) delete link;
        delete info;
        return rc;
    }
    info->cnntType = enCnntUSB;
    if (mask == 4) info->prcClass = enProcessorV;
    info->pChainIO = link;
    m_deviceInfos.push_back(info);
    return 0;
}

uint32_t CDeviceDiscovery::DoNetDiscovery() {
    const uint32_t rc = DoFindNetDevice(0, false);
    if (rc != 0) return rc;
    ConnectAndDetect(enConnectNetSearch);
    DropRecordsWithoutLink();
    return 0;
}

uint32_t CDeviceDiscovery::DoManualIPDiscovery() {
    DoFindNetDevice(0, true);
    ConnectAndDetect(enConnectNetSearch);
    DropRecordsWithoutLink();
    return 0;
}

uint32_t CDeviceDiscovery::DoFindNetDevice(unsigned int ip, bool manual) {
    std::vector<std::string> hosts;
    const uint32_t rc = GetAllHostIPAddress(hosts);
    if (rc != 0) return rc;
    // Only what this search adds counts: a USB record found before it must
    // not make an empty network look successful.
    const size_t before = m_deviceInfos.size();
    if (m_settings.targetDevice & 2) {
        const uint32_t js = UDPDiscoveryUseJson(hosts);
        if (js != 0) return js;
    } else {
        for (const std::string& h : hosts) UDPDiscovery(h.c_str(), ip, manual);
    }
    return m_deviceInfos.size() > before ? 0 : 0xE0830103;
}

uint32_t CDeviceDiscovery::DoFindNetDevice(unsigned int ip, int port, ICustomProgressbar* bar,
                                           int from, int to) {
    std::vector<std::string> hosts;
    const uint32_t rc = GetAllHostIPAddress(hosts);
    if (rc != 0) return rc;
    const size_t before = m_deviceInfos.size();
    const int step = (to - from) / int(hosts.size());
    for (size_t j = 0; j < hosts.size(); ++j) {
        UDPDiscovery(hosts[j].c_str(), ip, static_cast<unsigned int>(port), false);
        if (bar) bar->SetValue(from + int(j) * step);
    }
    return m_deviceInfos.size() > before ? 0 : 0xE0830103;
}

uint32_t CDeviceDiscovery::GetAllHostIPAddress(std::vector<std::string>& ips) {
    ips.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return 0xE0830106;
    for (ifaddrs* p = list; p; p = p->ifa_next) {
        if (!p->ifa_addr || p->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {0};
        const auto* a = reinterpret_cast<const sockaddr_in*>(p->ifa_addr);
        if (inet_ntop(AF_INET, &a->sin_addr, text, sizeof(text))) ips.emplace_back(text);
    }
    freeifaddrs(list);
    return ips.empty() ? 0xE0830106 : 0;
}

// ------------------------------------------------------------- the probe

void CDeviceDiscovery::ListenAnswers(CSocketPlatform& socket, bool manual, bool* lastAccepted) {
    unsigned char buf[kProbeLen];
    int idle = 0, taken = 0;
    const int64_t begin = MonotonicMs();
    while (AnswersHeld(taken) || (idle < kIdlePolls && MonotonicMs() - begin < kListenLimitMs)) {
        SleepMs(10);
        std::memset(buf, 0, sizeof(buf));
        sockaddr_in from;
        const int n = socket.RecvFrom(reinterpret_cast<char*>(buf), int(sizeof(buf)), from);
        if (n <= 0) {
            ++idle;
            continue;
        }
        idle = 0;
        const bool accepted = AnalysisData(buf, n, from.sin_addr.s_addr, manual);
        if (accepted) ++taken;
        if (lastAccepted) *lastAccepted = accepted;
    }
}

bool CDeviceDiscovery::UDPDiscovery(const char* localIP, unsigned int ip, bool manual) {
    CSocketPlatform socket;
    const unsigned long remote = ip ? ip : CSocketPlatform::Htonl(INADDR_BROADCAST);
    socket.CreateUDPClient(remote, CSocketPlatform::Htons(kProbePort),
                           CSocketPlatform::Inet_aton(localIP), 0);
    socket.SetBroadcast(true);
    unsigned char probe[kProbeLen];
    BuildProbe(probe);
    if (socket.SendTo(reinterpret_cast<const char*>(probe), kProbeLen) != kProbeLen) {
        socket.Close();
        return false;
    }
    SleepMs(5);
    socket.SetRecvTimeout(10);
    const size_t before = m_deviceInfos.size();
    ListenAnswers(socket, manual, nullptr);
    socket.Close();
    return m_deviceInfos.size() > before;
}

bool CDeviceDiscovery::UDPDiscovery(const char* localIP, unsigned int ip, unsigned int port,
                                    bool manual) {
    unsigned char probe[kProbeLen];
    BuildProbe(probe);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt) SleepMs(100);
        CSocketPlatform socket;
        socket.CreateUDPClient(ip, CSocketPlatform::Htons(static_cast<unsigned short>(port)),
                               CSocketPlatform::Inet_aton(localIP), 0);
        socket.SetBroadcast(true);
        if (socket.SendTo(reinterpret_cast<const char*>(probe), kProbeLen) != kProbeLen) {
            socket.Close();
            return false;
        }
        SleepMs(5);
        socket.SetBlock(false);
        bool accepted = false;
        ListenAnswers(socket, manual, &accepted);
        socket.Close();
        if (accepted) return true;
    }
    return false;
}

bool CDeviceDiscovery::AnalysisData(unsigned char* buf, int len, unsigned int fromIP, bool manual) {
    if (!buf || len < kAnswerMin || buf[0] != 0xEA || buf[4] != 0x01 || fromIP == 0) return false;
    if (std::find(m_repeatIPs.begin(), m_repeatIPs.end(), fromIP) != m_repeatIPs.end())
        return false;
    for (auto it = m_deviceInfos.begin(); it != m_deviceInfos.end(); ++it) {
        if (*it && (*it)->ipAddr == fromIP) {
            // Two answers from one address: no record can tell them apart.
            m_repeatIPs.push_back(fromIP);
            delete *it;
            m_deviceInfos.erase(it);
            return false;
        }
    }
    if (manual) {
        const std::vector<unsigned int>& wanted = m_settings.manualIPs;
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), fromIP) == wanted.end())
            return true;
    }
    // The link type and the device kind sit at bytes 21 and 22; an answer
    // too short to hold them reads them as 0 (UDP, sending card).
    const unsigned char linkType = len > 21 ? buf[21] : 0;
    const unsigned char kind = len > 22 ? buf[22] : 0;
    const unsigned target = m_settings.targetDevice;
    if ((kind == 0 || kind == 2) && !(target & 1)) return false;
    if (kind == 1 && !(target & 2)) return false;

    SDeviceInfo* info = SDeviceInfo::NewZeroed();
    info->ipAddr = fromIP;
    int cnnt = 17;
    if (m_settings.enableStarNet) cnnt += 1;
    if (linkType != 1) cnnt += 16;
    info->cnntType = static_cast<EnPrcSetCnntType>(cnnt);
    if (kind == 2) info->prcClass = enProcessorV;
    if (kind == 1) {
        info->prcClass = enSenderZ;
        info->prcSubClass = enPrcSubPlayBox;
    }
    m_deviceInfos.push_back(info);
    return true;
}

// ------------------------------------------------- connecting and detecting

void CDeviceDiscovery::ConnectAndDetect(EnConnectForm form) {
    CDeviceManager* mgr = CDeviceManager::getInstance();
    for (SDeviceInfo* info : m_deviceInfos) {
        if (!info || info->ipAddr == 0) continue;
        const int port = IsTcp(info->cnntType) ? 9999 : 9099;
        const bool playBox = form == enConnectNetSearch && info->prcSubClass == enPrcSubPlayBox;
        const bool video = !playBox && info->prcClass == enProcessorV;
        const int mask = video ? 4 : 3;

        CDeviceChainIO* link = mgr->GetDeviceChainIO(info->cnntType, info->ipAddr, mask, port);
        bool created = false;
        if (!link) {
            if (playBox) {
                if (info->cnntType == enCnntTCPCascade) {
                    if (info->prcClass == enSenderS)
                        link = new CDeviceChainIOTCPOld(info->ipAddr, 9999);
                    else if (info->prcClass == enSenderZ)
                        link = new CDeviceChainIOTCP(2, info->ipAddr, 9999);
                }
            } else if (IsUdp(info->cnntType)) {
                link = new CDeviceChainIOUDP(info->ipAddr, 9099);
            } else if (IsTcp(info->cnntType)) {
                link = new CDeviceChainIOTCP(unsigned(mask), info->ipAddr, 9999);
            }
            created = link != nullptr;
        }
        if (!link) continue;
        if (created && !link->IsOpen()) {
            delete link;
            continue;
        }
        m_pCurChainIO = link;
        const uint32_t rc = video ? DoProcessorBasicDetect(info) : DoSenderSimpleDetect(info);
        m_pCurChainIO = nullptr;
        if (rc == 0)
            info->pChainIO = link;
        else if (created)
            delete link;
    }
}

void CDeviceDiscovery::DropRecordsWithoutLink() {
    std::vector<SDeviceInfo*> kept;
    for (SDeviceInfo* info : m_deviceInfos) {
        if (info && info->pChainIO)
            kept.push_back(info);
        else
            delete info;
    }
    m_deviceInfos.swap(kept);
}

bool CDeviceDiscovery::Exchange(CSendCmdReceiveData& cmd) {
    if (!m_pCurChainIO) return false;
    if (const unsigned ms = DetectTimeOutMs()) cmd.SetTimeOut(ms);
    ResetPending();
    int frames = 0, length = 0;
    cmd.GetFrameCountLength(frames, length);
    const uint32_t limitMs = NotifyWaitLimitMs(cmd.GetTimeOut(), frames);
    // A threaded link that already has a waiter is serving a device set: the
    // end of our command would be signalled to that waiter, not to us. Wait
    // until it is free, and give up as busy rather than share it.
    bool registered = false;
    if (!m_pCurChainIO->AcquireNotifyCallback(this, limitMs, &registered)) {
        cmd.SetRetHRESULT(0xE083123B);
        return true;
    }
    if (m_pCurChainIO->WriteRead(&cmd)) {
        AddPending(1);
        // The link ends every accepted command itself (reply, time-out or
        // lost connection); the limit only guards against one that does not,
        // and cancelling takes the record back from it.
        ThreadWaitNotify(limitMs);
    }
    if (registered) m_pCurChainIO->CancelNotifyCallback();
    return true;
}

void CDeviceDiscovery::SendAndReceiveData(CSendCmdReceiveData& cmd) {
    Exchange(cmd);
}

uint32_t CDeviceDiscovery::DoProcessorBasicDetect(SDeviceInfo* info) {
    if (!info) return 0xE0830001;
    unsigned char request[128] = {0};
    request[0] = 0x01;
    request[1] = 0x00;
    request[3] = 0x80;
    request[4] = 0x00;
    request[22] = 0x60;
    CSendCmdReceiveData cmd;
    cmd.SetToDefault();
    cmd.SetHasRetData(true);
    cmd.SetSendData(request, sizeof(request));
    cmd.SetPrcClass(info->prcClass);
    if (!Exchange(cmd)) return 0xE0830001;
    const uint32_t rc = static_cast<uint32_t>(cmd.GetRetHRESULT());
    if (rc != 0) return rc;
    // Bytes the reply did not bring read as 0.
    std::vector<unsigned char> reply(kVReplyArea, 0);
    cmd.GetAllReceiveData(reply.data(), int(kVReplyArea));
    info->prcType = reply[24];
    const unsigned caps = unsigned(reply[27]) | (unsigned(reply[28]) << 8);
    ApplyStarNetRule(info, (caps & 0x10) != 0);
    return 0;
}

uint32_t CDeviceDiscovery::DoSenderSDecode(SDeviceInfo* info, const unsigned char* reply,
                                           unsigned len) {
    (void)len;
    // Not an S detect reply: the exchange itself went well, so the record
    // keeps its link and stays as it was (a class the manager does not serve
    // never becomes a set).
    if (reply[0] != 0xAA || reply[1] > 15) return 0;
    info->prcClass = enSenderS;
    info->prcType = GetDetectBackDecoder()->GetSenderTypeS(reply);
    ApplyStarNetRule(info, reply[138] != 0);
    return 0;
}

uint32_t CDeviceDiscovery::DoSenderZDecode(SDeviceInfo* info, CSendCmdReceiveData& cmd) {
    unsigned char request[62] = {0};
    request[0] = 0x01;
    request[1] = 0x00;
    request[2] = 0x3E;
    request[3] = 0x00;
    request[12] = 0x00;
    request[13] = 0x00;
    request[14] = 0x01;
    request[15] = 0x00;
    info->prcClass = enSenderZ;
    cmd.SetToDefault();
    cmd.SetHasRetData(true);
    cmd.SetSendData(request, sizeof(request));
    cmd.AddCheckData(SCheckData{0, 0xF1});
    cmd.SetPrcClass(enSenderZ);
    if (!Exchange(cmd)) return 0xE0830001;
    const uint32_t rc = static_cast<uint32_t>(cmd.GetRetHRESULT());
    if (rc != 0) return rc;
    const unsigned len = cmd.GetAllReceiveDataLen();
    std::vector<unsigned char> reply(len + 1, 0);
    cmd.GetAllReceiveData(reply.data(), int(len));
    // A reply that is no Z detect reply identifies no type: the record keeps
    // its link and its class with type 0.
    if (len < 4) return 0;
    const unsigned declared = unsigned(reply[2]) | (unsigned(reply[3]) << 8);
    unsigned payloadLen;
    if (info->prcSubClass == enPrcSubPlayBox) {
        if (reply[0] != 0xF1) return 0;
        // The payload never reaches past the bytes that arrived.
        payloadLen = std::min(declared, len - 4);
    } else {
        if (declared != len) return 0;
        payloadLen = len - 4;
    }
    uint32_t type = 0;
    bool capable = true;
    GetDetectBackDecoder()->DecodeSenderZ(reply.data() + 4, payloadLen, &type, &capable);
    info->prcType = type;
    ApplyStarNetRule(info, capable);
    return 0;
}

uint32_t CDeviceDiscovery::DoSenderSimpleDetect(SDeviceInfo* info) {
    if (!info) return 0xE0830001;
    CSendCmdReceiveData cmd;
    const bool playBox = info->prcSubClass == enPrcSubPlayBox;
    if (playBox && info->prcClass == enSenderZ) return DoSenderZDecode(info, cmd);
    if (!playBox && IsTcp(info->cnntType)) return DoSenderZDecode(info, cmd);

    unsigned char request[262] = {0};
    request[0] = 0xAA;
    request[1] = 0x44;
    auto sendS = [&](bool withClass) -> uint32_t {
        cmd.SetToDefault();
        cmd.SetHasRetData(true);
        cmd.SetSendData(request, sizeof(request));
        cmd.AddCheckData(SCheckData{0, 0xAA});
        if (withClass) cmd.SetPrcClass(info->prcClass);
        if (!Exchange(cmd)) return 0xE0830001;
        return static_cast<uint32_t>(cmd.GetRetHRESULT());
    };
    unsigned char area[kSReplyArea];
    auto readArea = [&]() -> unsigned {
        std::memset(area, 0, sizeof(area));
        const unsigned len = cmd.GetAllReceiveDataLen();
        cmd.GetAllReceiveData(area, int(kSReplyArea));
        return len;
    };

    if (playBox) {
        const uint32_t rc = sendS(true);
        if (rc != 0) return rc;
        const unsigned len = readArea();  // a longer reply is cut to the area
        return DoSenderSDecode(info, area, std::min(len, kSReplyArea));
    }

    uint32_t rc = sendS(false);
    if (rc != 0) return rc;
    unsigned len = readArea();
    if (len > kSReplyArea) return 0xE0830036;
    if (area[1] > 15) {
        if (info->prcSubClass != enPrcSubNormal) return 0xE0830004;
        rc = sendS(true);
        if (rc != 0) return rc;
        len = readArea();
        if (len > kSReplyArea) return 0xE0830036;
        return DoSenderSDecode(info, area, len);
    }
    if (len >= 12 && std::memcmp(area + 4, CDeviceChainIOUDP::kDetectSignature, 8) == 0)
        return DoSenderZDecode(info, cmd);
    return DoSenderSDecode(info, area, len);
}

// ------------------------------------------------------- play-box query

bool CDeviceDiscovery::PlayBoxbUseProtocolZ(const char* model) {
    if (!model) return false;
    for (const char* m : kZModels)
        if (std::strcmp(m, model) == 0) return true;
    return false;
}

void CDeviceDiscovery::Js_GenData(int mType, char* buffer, int& length) {
    Json::Value root(Json::objectValue);
    root["mType"] = mType;
    root["netType"] = 1;
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    const std::string text = writer.write(root);
    const size_t n = std::min(text.size(), size_t(1023));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    length = int(n);
}

void CDeviceDiscovery::GetAllSockClient(const std::vector<std::string>& hostIPs,
                                        CSocketPlatform* sockets) {
    for (size_t i = 0; i < hostIPs.size(); ++i) {
        if (!sockets[i].CreateUDPClient(CSocketPlatform::Htonl(INADDR_BROADCAST),
                                        CSocketPlatform::Htons(kPlayBoxPort),
                                        CSocketPlatform::Inet_aton(hostIPs[i].c_str()), 0))
            continue;
        sockets[i].SetBroadcast(true);
    }
}

bool CDeviceDiscovery::SendPing(CSocketPlatform* sockets, int count) {
    char buffer[1024] = {0};
    int length = 0;
    Js_GenData(73, buffer, length);
    bool any = false;
    for (int i = 0; i < count; ++i)
        if (sockets[i].SendTo(buffer, length) == length) any = true;
    return any;
}

uint32_t CDeviceDiscovery::ProcessReplies(CSocketPlatform* sockets, int count) {
    for (int i = 0; i < count; ++i) {
        sockets[i].SetRecvTimeout(10);
        int shortOnes = 0;
        // Answers that never stop must not keep the query reading for ever.
        const int64_t begin = MonotonicMs();
        while (MonotonicMs() - begin < kListenLimitMs) {
            SleepMs(1);
            char buffer[1024] = {0};
            sockaddr_in from;
            const int n = sockets[i].RecvFrom(buffer, 1023, from);
            if (n < 0) break;
            if (n >= 12) {
                buffer[n] = '\n';
                Js_ParseData(buffer, n + 1, from.sin_addr.s_addr);
            } else if (++shortOnes >= 10) {
                break;
            }
        }
    }
    return m_deviceInfos.empty() ? 0xE0830030 : 0;
}

uint32_t CDeviceDiscovery::UDPDiscoveryUseJson(const std::vector<std::string>& hostIPs) {
    if (hostIPs.empty()) return 1;
    std::vector<CSocketPlatform> sockets(hostIPs.size());
    GetAllSockClient(hostIPs, sockets.data());
    const int count = int(hostIPs.size());
    if (!SendPing(sockets.data(), count)) {
        for (auto& s : sockets) s.Close();
        return 0xE0830022;
    }
    SleepMs(500);
    const uint32_t rc = ProcessReplies(sockets.data(), count);
    for (auto& s : sockets) s.Close();
    return rc;
}

int CDeviceDiscovery::Js_ParseData(char* text, int length, unsigned int fromIP) {
    if (!text || length <= 0) return 0;
    std::string rest(text, size_t(length));
    int result = 0;
    for (;;) {
        const size_t lf = rest.find('\n');
        if (lf == std::string::npos) return result;
        const std::string line = rest.substr(0, lf);
        Json::Value root;
        Json::Reader reader;
        // The reader throws on text nested past its depth limit; such a
        // datagram is refused like any other that does not parse.
        bool parsed = false;
        try {
            parsed = reader.parse(line, root, false);
        } catch (const std::exception&) {
            parsed = false;
        }
        if (!parsed) return result;
        if (root.isArray() || root.isString() || root.isNumeric() || root.isBool()) return result;
        const Json::Value& type = root.isObject() ? root["mType"] : Json::Value::nullSingleton();
        if (!type.isConvertibleTo(Json::intValue)) return result;
        result = type.asInt();
        if (result == 74) Js_ParseData_ResponseFindTeminals(&root, fromIP);
        if (lf + 1 >= rest.size()) return result;
        rest.erase(0, lf + 1);
    }
}

namespace {
// Reads a text member; false when it holds a number, array or object.
bool ReadText(const Json::Value& answer, const char* key, std::string& out) {
    const Json::Value& v = answer.isObject() ? answer[key] : Json::Value::nullSingleton();
    if (v.isNull()) {
        out.clear();
        return true;
    }
    if (v.isBool()) {
        out = v.asBool() ? "true" : "false";
        return true;
    }
    if (v.isString()) {
        out = v.asString();
        return true;
    }
    return false;
}
}  // namespace

void CDeviceDiscovery::Js_ParseData_ResponseFindTeminals(const Json::Value* answer,
                                                         unsigned int fromIP) {
    if (!answer) return;
    std::string name, model, serial, version, password;
    if (!ReadText(*answer, "terminateName", name) || !ReadText(*answer, "modelName", model) ||
        !ReadText(*answer, "serial", serial) || !ReadText(*answer, "imgVersion", version) ||
        !ReadText(*answer, "password", password))
        return;
    // Compared as it would be stored: cut to the field.
    char serialField[sizeof(SDeviceInfo::serial)];
    CopyField(serialField, serial.c_str());

    for (SDeviceInfo* d : m_deviceInfos) {
        if (!d) continue;
        if (d->ipAddr == fromIP) {
            d->flags[1] = 1;
            return;
        }
        if (serialField[0] && std::strncmp(serialField, d->serial, sizeof(d->serial)) == 0) {
            if (fromIP == PLAYBOX_USBIP || d->ipAddr == PLAYBOX_USBIP) {
                d->ipAddr = PLAYBOX_USBIP;
                CopyField(d->ipText, CSocketPlatform::Inet_ntoa(PLAYBOX_USBIP));
                d->flags[1] = 1;
                d->flags[2] = 1;
            }
            return;
        }
    }
    SDeviceInfo* d = SDeviceInfo::NewZeroed();
    d->cnntType = enCnntTCPCascade;
    d->ipAddr = fromIP;
    d->prcSubClass = enPrcSubPlayBox;
    d->prcClass = PlayBoxbUseProtocolZ(model.c_str()) ? enSenderZ : enSenderS;
    CopyField(d->name, name.c_str());
    CopyField(d->type, model.c_str());
    CopyField(d->serial, serial.c_str());
    CopyField(d->version, version.c_str());
    CopyField(d->password, password.c_str());
    CopyField(d->ipText, CSocketPlatform::Inet_ntoa(fromIP));
    d->flags[1] = 0;
    d->flags[2] = fromIP == PLAYBOX_USBIP ? 1 : 0;
    m_deviceInfos.push_back(d);
}
