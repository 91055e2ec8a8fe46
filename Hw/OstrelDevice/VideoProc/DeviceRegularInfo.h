#pragma once
// The processor-level records of one video processor, each filled from its
// detect reply by its setter: basic, simple, network, synchronisation,
// frequency-and-frame, port-group, lock, preview, audio and custom-product
// information, and the processor's discovery record. Values named only by
// their place in the reply are kept and handed out unchanged.
#include <cstdint>

#include "HwProcessorVParts.h"
#include "ProcessorVReplies.h"

struct SVRegularDiscovery {
    uint32_t address = 0;
    uint16_t value8 = 0;
    uint32_t value12 = 0;
};

struct SVRegularSimpleInfo {
    uint32_t processorType = 0;
    uint16_t versionWord = 0;
    uint8_t raw19[8] = {};
    uint32_t values[3] = {};  // reply bytes 34, 35, 36
    bool flag42 = false;
    char loginUser[32] = {};
    char loginPassword[16] = {};
    char deviceName[48] = {};
    bool flag155 = false;
    uint32_t ipAddr = 0;
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
};

struct SVRegularBasicInfo {
    uint32_t processorType = 0;
    uint8_t versionMajor = 0;
    uint8_t versionMinor = 0;
    bool videoOutput = false;
    bool lastProcessor = false;  // no further processor in the cascade
    // F bits 0 to 14 and 25 (F: reply bytes 23-26).
    bool featureF[16] = {};
    // F bits 17, 20, 22, 21, 23.
    bool featureF2[5] = {};
    uint8_t unused1 = 0;
    bool featureF27 = false;
    bool featureF31 = false;
    // G bits 1, 3, 8, 9, 16, 18, 26, 27 (G: reply bytes 52-55).
    bool featureG[8] = {};
    uint8_t unused2 = 0;
    bool featureG15 = false;
    bool flag206 = false;
    bool flag203Bit27 = false;
    uint32_t value28 = 0;
    uint32_t value29 = 0;
    uint32_t netPortCount = 0;
    uint32_t fiberPortCount = 0;
    uint32_t value33 = 0;
    uint32_t value36 = 0;
    uint32_t value40 = 0;
    uint32_t value41 = 0;
    uint32_t value42 = 0;
    uint8_t portSpeed = 0;
    bool login = false;
    char loginUser[32] = {};
    char loginPassword[16] = {};
    char processorName[64] = {};
    uint8_t raw170[12] = {};
    uint8_t bytes184[3] = {};
    uint16_t value187 = 0;
    uint16_t value189 = 0;
    uint8_t bytes191[5] = {};
    uint8_t modelFlag = 0;

    // The row-doubling shift of the port-use calculation.
    bool IsRowDouble() const { return featureF[4]; }
    // The processor encrypts its lock block.
    bool IsEncrypt() const { return featureF[11]; }
    // The custom model name the detection asks for (G bit 15). No record says
    // which F or G bit, if any, offers scene cycles, 14-way colour, colour
    // curves or the 3D LUT: the detection asks none of them.
    bool IsSupportCustomProductType() const { return featureG15; }
    // The outputs of a screen group (16-bit value at 42-43).
    uint32_t SplicePortCount() const { return value42; }
};

struct SVRegularNetInterface {
    bool flag = false;
    uint32_t ipAddr = 0;
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
};

struct SVRegularNetInfo {
    SVRegularNetInterface first;
    uint16_t port = 0;
    SVRegularNetInterface second;
};

struct SVRegularPortGroup {
    uint16_t value = 0;
    uint8_t data[64] = {};
};

struct SVRegularLockInfo {
    uint8_t raw[12] = {};
    uint16_t endYear = 0;
    uint8_t endMonth = 0;
    uint8_t endDay = 0;
    bool locked = false;
    bool secondFlag = false;
    // 15 bytes as stored in the processor and a terminator of our own, so
    // that the password never reads on into the next field.
    char password[16] = {};
    uint32_t value48 = 0;
};

struct SVRegularPreviewInfo {
    uint32_t values[5] = {};  // reply 24-25, 26, 27, 28, 29
};

struct SVRegularAudioInfo {
    uint32_t values[7] = {};  // reply 32, 33-34, 35, 36, 37, 38, 39
    uint32_t value41 = 0;
};

struct SVRegularCustomProductType {
    bool enabled = false;
    char modelName[16] = {};
    uint8_t value49 = 0;
};

class CDeviceRegularInfo {
public:
    CDeviceRegularInfo() = default;
    virtual ~CDeviceRegularInfo() = default;

    // The demo processor's content.
    void DemoDeviceInfo_Init(int id, int type);

    void SetProcessorSimpleInfo(const SAnswerProcessorSimpleInfo& reply);
    void SetProcessorBasicInfo(const SAnswerProcessorBasicInfo& reply);
    void SetProcessorNetInfo(const SAnswerProcessorNetInfo& reply);
    void SetVSynvInfo(const SAnswerVSyncInfo& reply);
    // 0; RC_CHECKSUM when an encrypted block fails its sum, the previous
    // record kept and marked stale (a later good block clears the mark).
    uint32_t SetEncryptInfo(const SAnswerEncryptInfo& reply);
    void SetFrequencyFrameInfo(const SAnswerFrequencyFrameMultiInfo& reply);
    void SetPreviewVideoInfo(const SAnswerPreviewVideoInfo& reply);
    void SetAudioInfo(const SVSHAudioInfo& reply);
    void SetCustomProductTypeInfo(const SVSHCustomProductTypeInfo& reply);
    // A null array or a count outside 1 to 16 changes nothing.
    void SetPortGroupInfo(const SAnswerPortGroupOneInfo* entries, int count);
    void SetPortGroupEnable(bool enable);
    void SetProcessorCommInfo(const SSearchedProcessor* found);
    // Demo settings of the processor itself (network, name, login, account,
    // synchronisation, preview); other op codes change nothing.
    void SetDemoSetting(int opCode, const uint8_t* record, bool flag);

    uint8_t m_status = 0;
    uint8_t m_bSimulate = 0;
    uint8_t m_bAutoFound = 0;
    uint32_t m_nID = 0;

    const SVRegularDiscovery& GetDiscovery() const { return m_discovery; }
    const SVRegularSimpleInfo& GetSimpleInfo() const { return m_simple; }
    const SVRegularBasicInfo& GetBasicInfo() const { return m_basic; }
    const SVRegularNetInfo& GetNetInfo() const { return m_net; }
    const SVRegularVSyncInfo& GetVSyncInfo() const { return m_vsync; }
    const SVRegularFrequencyInfo& GetFrequencyInfo() const { return m_frequency; }
    bool GetPortGroupEnable() const { return m_bPortGroupEnable; }
    const SVRegularPortGroup* GetPortGroups() const { return m_portGroups; }
    const SVRegularLockInfo& GetLockInfo() const { return m_lock; }
    // The last lock block failed its sum: the lock record is an older one.
    bool IsLockInfoStale() const { return m_bLockStale; }
    const SVRegularPreviewInfo& GetPreviewInfo() const { return m_preview; }
    const SVRegularAudioInfo& GetAudioInfo() const { return m_audio; }
    const SVRegularCustomProductType& GetCustomProductType() const { return m_custom; }

    static constexpr int kPortGroups = 16;

private:
    SVRegularDiscovery m_discovery;
    SVRegularSimpleInfo m_simple;
    SVRegularBasicInfo m_basic;
    SVRegularNetInfo m_net;
    SVRegularVSyncInfo m_vsync;
    SVRegularFrequencyInfo m_frequency;
    bool m_bPortGroupEnable = false;
    SVRegularPortGroup m_portGroups[kPortGroups];
    SVRegularLockInfo m_lock;
    bool m_bLockStale = false;
    SVRegularPreviewInfo m_preview;
    SVRegularAudioInfo m_audio;
    SVRegularCustomProductType m_custom;
};
