#pragma once
// Builds the packs that tell the receiving cards of one sender port which
// part of the picture each shows: card-area packs of 128 areas in chain
// order (reversed for the port that backs it up, repeated when the port
// shows its picture several times) and one output-offset record per card.
// The caller zeroes each pack and writes its kind byte first.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "RcvLayout.h"

#pragma pack(push, 1)
// Kind 0x02: byte 3 the pack number, then 128 areas of 10 bytes, each left,
// top, right, bottom and 0 as big-endian 16-bit values.
struct SCardAreaPack {
    uint8_t data[1284];
};

// Kind 0x11: bytes 3-4 the card index (big-endian), then the card's 64
// output-offset bytes.
struct SOutputOffset {
    uint8_t data[69];
};
#pragma pack(pop)
static_assert(sizeof(SCardAreaPack) == 1284, "card-area pack is 1284 bytes");
static_assert(sizeof(SOutputOffset) == 69, "output-offset record is 69 bytes");

class OSTRELDEVICE_EXPORT CSendAndSaveRcvLayout {
public:
    explicit CSendAndSaveRcvLayout(CRcvLayout* layout);
    ~CSendAndSaveRcvLayout();

    // `count` is in and out: the packs the array holds, then the packs made.
    uint32_t GetCardAreaPacksEx(SCardAreaPack* packs, unsigned* count, int offset,
                                unsigned char sender, unsigned char port, bool relative);
    uint32_t GetCardAreaPacksForMultScreen(SCardAreaPack* packs, unsigned* count, int offset,
                                           unsigned char sender, unsigned char port, bool relative);
    uint32_t GetCardAreaPacksExForBackup(SCardAreaPack* packs, unsigned* count, int offset,
                                         unsigned char sender, unsigned char port, bool relative);
    uint32_t GetCardAreaPacksBackupForMultScreen(SCardAreaPack* packs, unsigned* count, int offset,
                                                 unsigned char sender, unsigned char port,
                                                 bool relative);
    uint32_t GetOutputOffsetPack(SOutputOffset* records, unsigned short* count, bool all,
                                 int sender, int port);
    uint32_t GetOutputOffsetPackForBackup(SOutputOffset* records, unsigned short* count, bool all,
                                          int sender, int port);

private:
    uint32_t BuildAreas(SCardAreaPack* packs, unsigned* count, int offset, int sender, int port,
                        bool relative, bool reverse, bool multi);
    uint32_t BuildOffsets(SOutputOffset* records, unsigned short* count, bool all, int sender,
                          int port, bool backup);

    CRcvLayout* m_pLayout;
};
