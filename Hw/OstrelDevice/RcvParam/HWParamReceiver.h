#pragma once
// A receiving-card configuration together with the receiver layout of the
// cards that run it, and the image that carries either or both.
#include <cstdint>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "IModify.h"
#include "IMoudleInfo.h"
#include "IRcvMaxSize.h"
#include "OstrelDeviceExport.h"
#include "RcvLayout.h"

class OSTRELDEVICE_EXPORT CHWParamReceiver : public IModify,
                                             public IRcvMaxSize,
                                             public IMoudleInfo {
public:
    // Parts of the image: bit 0 configuration, bit 1 layout.
    enum { PART_CONFIGURATION = 1, PART_LAYOUT = 2 };
    enum { IMAGE_VERSION = 4 };
    static const uint8_t rcvBasicParamFileTag[16];
    static const uint8_t rcvBasicParamFileTagEx[16];
    static const uint8_t rcvConnectionFileTag[16];
    static const uint8_t rcvFileTag[16];

    CHWParamReceiver();
    CHWParamReceiver(const CHWParamReceiver& other);
    CHWParamReceiver& operator=(const CHWParamReceiver& other);
    ~CHWParamReceiver() override;

    bool IsModified() override;
    void SetModified(bool modified) override;
    int GetRcvMaxWidth() override;
    int GetRcvMaxHeight() override;
    uint16_t GetMoudleWidth() override;
    uint16_t GetMoudleHeight() override;
    uint32_t GetMoudleLineDir() override;
    int GetSplitSegment() override;

    CRcvLayout* GetRcvLayOut(int, int) { return &m_layout; }

    // Exact length of the image of these parts.
    uint32_t GetFileLength(unsigned parts);
    uint32_t SaveToBuffer(uint8_t* buf, unsigned size, unsigned parts);
    uint32_t LoadFromBuffer(uint8_t* buf, unsigned len, unsigned type);
    uint32_t SaveToFile(const char* path, unsigned parts);
    uint32_t LoadFromFile(const char* path, unsigned type);

    void RoundAreaByModuleSize();
    void SetLineDirEx(int dir);
    void SetLayoutRotation(int angle, int fromDir, int toDir, bool flag);

    bool m_bModified;
    CHWParamRcvGeneral m_general;
    CRcvLayout m_layout;

private:
    uint32_t ConfigurationLength();
    uint32_t BuildImage(std::vector<uint8_t>& image, unsigned parts, uint32_t need);
};
