#pragma once
// The other information of one video processor (its reply of kind 103),
// the transceiver error codes and the modes that the setting operations
// and the demo model change.
#include <cstdint>
#include <vector>

#include "ProcessorVReplies.h"

class CDeviceOtherInfo {
public:
    CDeviceOtherInfo() = default;
    virtual ~CDeviceOtherInfo() = default;

    void SetProcessorOtherInfo(const SAnswerOtherInfo& reply);
    // Replaces the list; RC_NULL_OUTPUT (list unchanged) for a null array or
    // a count below 1.
    uint32_t SetTranscevierErrorPackInfo(const sTransceiverErrorCodePack* codes, int count);
    int GetTranscevierCount() const { return static_cast<int>(m_errorCodes.size()); }
    // -1 past the list.
    int64_t GetTranscevierErrorPack(int index) const;

    void SetRealMapping(bool on) { m_bRealMapping = on ? 1 : 0; }
    void SetVideoAbnormalCloseOut(bool on) { m_bVideoAbnormalCloseOut = on ? 1 : 0; }
    void SetVideoBitWidth(uint8_t bits) { m_nVideoBitWidth = bits; }
    void SetDeviceMode(uint8_t mode) { m_nDeviceMode = mode; }
    void SetFiberMode(uint8_t mode) { m_nFiberMode = mode; }
    void SetVideoOutputMode(uint8_t mode) { m_nVideoOutputMode = mode; }

    bool GetRealMapping() const { return m_bRealMapping != 0; }
    bool GetVideoAbnormalCloseOut() const { return m_bVideoAbnormalCloseOut != 0; }
    uint8_t GetVideoBitWidth() const { return m_nVideoBitWidth; }
    uint8_t GetDeviceMode() const { return m_nDeviceMode; }
    uint8_t GetFiberMode() const { return m_nFiberMode; }
    uint8_t GetVideoOutputMode() const { return m_nVideoOutputMode; }

private:
    std::vector<uint32_t> m_errorCodes;
    uint8_t m_bRealMapping = 0;
    uint8_t m_bVideoAbnormalCloseOut = 0;
    uint8_t m_nVideoBitWidth = 0;
    uint8_t m_nDeviceMode = 0;
    uint8_t m_nFiberMode = 0;
    uint8_t m_nVideoOutputMode = 0;
};
