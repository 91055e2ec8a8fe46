/*
 * Holds the settings of one sending card in memory and defines the packed records they are built
 * from. Callers fill the object through setters or by loading an image, then read it back or save
 * it to a buffer of at least the fixed image size. Most setters simply store their value, while a
 * few translate it into the code or bit the image carries, so what a getter returns can differ
 * from what was passed in. No locking is done here, so sharing one object between threads needs
 * outside synchronisation.
 */
#pragma once
// The basic parameters a sending card keeps in its flash, with their fixed
// 105-byte image. The EDID block is held and copied with the object but is
// not part of the image.
#include <cstdint>

#include "EDIDRaw.h"
#include "OstrelDeviceExport.h"

#pragma pack(push, 1)
// Area of the screen that one output drives, in pixels.
struct SUSCAreaInfo {
    // Vertical values come before horizontal ones, and aggregate initialisers depend on this
    // order: {512, 512, 0, 1280} means y 512, height 512, x 0, width 1280.
    uint16_t y;
    uint16_t height;
    uint16_t x;
    uint16_t width;
};

// Colour temperature record, kept as the sender gives it.
struct SUColorTempInfo {
    uint8_t data[4];
    uint16_t value;
};

// Byte 0 is 0; bytes 1-6 two-digit BCD year, month, day, hour, minute,
// second; byte 7 day of the week (0 Sunday).
struct SUBCDDateTime {
    uint8_t bytes[8];
    // The default is all zeros with day of the week 1, so month and day are 0 and it is not a real
    // calendar date.
    SUBCDDateTime() : bytes{0, 0, 0, 0, 0, 0, 0, 1} {}
};
#pragma pack(pop)
// Saving steps 8 bytes for each area and copies 4 + 2 and 8 bytes for the other two records, so a
// change in these sizes has to be matched there.
static_assert(sizeof(SUSCAreaInfo) == 8, "output area is 8 bytes");
static_assert(sizeof(SUColorTempInfo) == 6, "colour temperature record is 6 bytes");
static_assert(sizeof(SUBCDDateTime) == 8, "end time is 8 bytes");

class OSTRELDEVICE_EXPORT CHWParamSendingCard {
public:
    // The size is 20 header bytes, 6 x 8 for the areas, 6 single bytes, 6 for colour temperature,
    // 4 for resolution, 1 + 8 for the end time and 12 single bytes: 105 in all. A new stored field
    // changes this sum.
    enum { OUTPUT_COUNT = 6, IMAGE_SIZE = 105, IMAGE_VERSION = 1 };
    static const uint8_t SendingCardParam[16];

    CHWParamSendingCard();
    CHWParamSendingCard(const CHWParamSendingCard&) = default;
    CHWParamSendingCard& operator=(const CHWParamSendingCard&) = default;
    ~CHWParamSendingCard() = default;

    // Indexes 0 to 5; others are ignored (the getter answers an empty area).
    void SetOutputRect(int index, SUSCAreaInfo area);
    SUSCAreaInfo GetOutputRect(int index);

    // The length is constant, so a buffer can be allocated before any setting is made.
    int GetNeedSaveBufLen() { return IMAGE_SIZE; }
    uint32_t SaveToBuffer(uint8_t* buf, int len);
    uint32_t LoadFromBuffer(uint8_t* buf, int len);

    void SetColorTempture(SUColorTempInfo info) { m_colorTemp = info; }
    SUColorTempInfo GetColorTempture() { return m_colorTemp; }
    // Stored independently of the output areas; neither is adjusted to fit the other.
    void SetResolution(uint16_t width, uint16_t height) {
        m_width = width;
        m_height = height;
    }
    uint16_t GetWidth() { return m_width; }
    uint16_t GetHeight() { return m_height; }
    void SetEndTime(SUBCDDateTime t) { m_endTime = t; }
    SUBCDDateTime GetEndTime() { return m_endTime; }
    void SetIsHasEndTime(uint8_t v) { m_hasEndTime = v; }
    uint8_t IsHasEndTime() { return m_hasEndTime; }
    void SetZeroDelay(uint8_t v) { m_zeroDelay = v; }
    uint8_t GetZeroDelay() { return m_zeroDelay; }
    void SetTenBitFlag(uint8_t v) { m_tenBitFlag = v; }
    uint8_t GetTenBitFlag() { return m_tenBitFlag; }
    void SetFrameRate(uint8_t v) { m_frameRate = v; }
    uint8_t GetFrameRate() { return m_frameRate; }
    void SetRealParamFlags(uint8_t v) { m_realParamFlags = v; }
    uint8_t GetRealParamFlags() { return m_realParamFlags; }
    void SetSavedBright(uint8_t v) { m_savedBright = v; }
    uint8_t GetSavedBright() { return m_savedBright; }
    void SetWorkMode(uint8_t v) { m_workMode = v; }
    uint8_t GetWorkMode() { return m_workMode; }
    void SetInputType(uint8_t v) { m_inputType = v; }
    uint8_t GetInputType() { return m_inputType; }
    void SetBigPack(bool v) { m_bigPack = v ? 1 : 0; }
    bool GetBigPack() { return m_bigPack != 0; }
    void SetGrayRange(bool v) { m_grayRange = v ? 1 : 0; }
    bool GetGrayRange() { return m_grayRange != 0; }
    void SetSendRcvLayOut(bool v) { m_sendRcvLayout = v ? 1 : 0; }
    bool GetSendRcvLayOut() { return m_sendRcvLayout != 0; }
    void SetPortBackup(uint8_t v) { m_portBackup = v; }
    uint8_t GetPortBackup() { return m_portBackup; }
    void SetSyncSource(uint8_t v) { m_syncSource = v; }
    uint8_t GetSyncSource() { return m_syncSource; }
    void SetAudioInfo(uint8_t v) { m_audioInfo = v; }
    uint8_t GetAudioInfo() { return m_audioInfo; }

    // Any nonzero argument is stored as 1, so 7 reads back as 1.
    void SetIsAutoBrighte(uint8_t on) { m_autoBright = on != 0 ? 1 : 0; }
    uint8_t IsAutoBright() { return m_autoBright; }
    void SetSplit(uint8_t on) { m_split = on != 0 ? 1 : 0; }
    uint8_t GetSplit() { return m_split; }
    // This and the next two setters share one byte, as bits 0, 1 and 2. Turning on bits 0 and 2
    // from zero makes GetbHDCPArea return 5.
    void SetbHDCP(bool on) { SetSwitchBit(0, on); }
    void SetAdaptiveBri(bool on) { SetSwitchBit(1, on); }
    void Set3D(bool on) { SetSwitchBit(2, on); }
    uint8_t GetbHDCPArea() { return m_hdcpArea; }
    bool SetSyncMethod(uint8_t method);
    // Returns the whole stored byte, not the method number: after SetSyncMethod(2) on a zero byte
    // it is 3.
    uint8_t GetSyncMethod() { return m_syncMethod; }
    // True is stored as 0 and false as 3, so the getter's result must not be read as a plain
    // boolean.
    void SetBrightColorFromSC(bool fromCard) { m_brightColorFrom = fromCard ? 0 : 3; }
    uint8_t GetBrightColorFrom() { return m_brightColorFrom; }
    // Stored as 2 for true and 1 for false; the constructor's 1 equals a call with false.
    void SetIsUseOpticFibere(bool use) { m_opticFibereFlags = use ? 2 : 1; }
    uint8_t GetOpticFibereFlags() { return m_opticFibereFlags; }

    // Hands out the member itself, so edits take effect at once and the reference is valid only as
    // long as this object.
    CEDIDRaw& GetEdid() { return m_edid; }

private:
    // Changes one bit and keeps the other seven, including any that came from a loaded image.
    void SetSwitchBit(int bit, bool on) {
        if (on)
            m_hdcpArea = static_cast<uint8_t>(m_hdcpArea | (1u << bit));
        else
            m_hdcpArea = static_cast<uint8_t>(m_hdcpArea & ~(1u << bit));
    }

    SUSCAreaInfo m_outputRects[OUTPUT_COUNT];
    uint8_t m_bigPack;
    uint8_t m_split;
    uint8_t m_autoBright;
    uint8_t m_frameRate;
    uint8_t m_realParamFlags;
    uint8_t m_savedBright;
    SUColorTempInfo m_colorTemp;
    uint16_t m_width;
    uint16_t m_height;
    uint8_t m_hasEndTime;
    SUBCDDateTime m_endTime;
    uint8_t m_zeroDelay;
    uint8_t m_tenBitFlag;
    uint8_t m_hdcpArea;
    uint8_t m_inputType;
    uint8_t m_syncMethod;
    uint8_t m_audioInfo;
    CEDIDRaw m_edid;
    uint8_t m_brightColorFrom;
    uint8_t m_grayRange;
    uint8_t m_workMode;
    uint8_t m_opticFibereFlags;
    uint8_t m_sendRcvLayout;
    uint8_t m_portBackup;
    uint8_t m_syncSource;
};
