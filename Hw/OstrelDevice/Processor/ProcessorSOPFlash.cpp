// Flash access of an S-family sender: the one-command primitives of its SPI,
// microcontroller and FPGA flashes, the bulk reads and writes built on them,
// the status of the last flash operation, and the factory reset that
// rewrites the settings blocks.
#include <algorithm>
#include <cstring>

#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "EDIDRaw.h"
#include "HWParamSendingCard.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ResultCode.h"

namespace {

constexpr unsigned kFlashOp = 0x808F;
constexpr unsigned kFlashFrame = 262;
constexpr unsigned kLatticeFrame = 263;
constexpr unsigned kPage = 256;
constexpr unsigned kSector = 0x10000;
constexpr unsigned kFlashTimeoutMs = 1000;
constexpr unsigned kResultTimeoutMs = 500;
constexpr unsigned kReplySize = 4096;
constexpr unsigned char kDone = 3;  // device status: done
constexpr uint32_t kFlashNotDone = 0xE0831502u;

constexpr unsigned kTestModeBlock = 0x030000;
constexpr unsigned kBasicBlock = 0x050000;
constexpr unsigned kEdidPage = 0x070000;

// Bytes 2 to 4 of an SPI command. Standard addressing adds the sector to the
// sender nibble; extended addressing gives it a byte of its own. Erases name
// only the 64 KB sector.
void SpiAddressField(unsigned char nibble, unsigned address, bool erase, bool bExtAddr,
                     unsigned char* out) {
    const auto sector = static_cast<unsigned char>(address >> 16);
    const auto page = erase ? 0 : static_cast<unsigned char>(address >> 8);
    if (bExtAddr) {
        out[0] = nibble;
        out[1] = sector;
        out[2] = page;
    } else {
        out[0] = static_cast<unsigned char>(nibble + (sector & 0x0F));
        out[1] = page;
        out[2] = 0;
    }
}

bool StatusDone(const unsigned char* reply, unsigned len) {
    return len >= 2 && (reply[1] & 0x0F) == kDone;
}

void Progress(unsigned done, unsigned total) {
    if (total)
        CDeviceManager::getInstance()->SetCurrentProgressValue(enTfFlashTransfer,
                                                               float(done) / float(total));
}

unsigned Chunks(unsigned len, unsigned chunk) {
    return len / chunk + (len % chunk ? 1 : 0);
}

void PutBE16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

}  // namespace

// Commands -------------------------------------------------------------------

uint32_t CProcessorSOP::FlashCommand(unsigned int id, unsigned char command,
                                     const unsigned char* address, const unsigned char* data,
                                     unsigned int len, bool read, unsigned char* reply,
                                     unsigned int& replyLen) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (len && !data) return RC_BAD_ARGUMENT;
    unsigned char frame[kFlashFrame] = {};
    frame[0] = 0xAA;
    frame[1] = command;
    std::memcpy(frame + 2, address, 3);
    if (len) std::memcpy(frame + 5, data, std::min(len, kPage));
    frame[kFlashFrame - 1] = CalcCheckSums(frame, int(kFlashFrame));
    // Every sender takes an erase or a write at once; none answers it.
    if (!read && CDeviceSetIO::IsAllSenders(id))
        return m_pDeviceSetIO->SendData(id, kFlashOp, 0, 0, 0, frame, kFlashFrame);
    std::vector<unsigned char> own;
    unsigned int ownLen = kReplySize;
    unsigned char* buf = reply;
    unsigned int* bufLen = &replyLen;
    if (!read) {
        own.assign(kReplySize, 0);
        buf = own.data();
        bufLen = &ownLen;
    }
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(id, kFlashOp, 0, 0, 0, frame, kFlashFrame,
                                                        kFlashTimeoutMs, buf, *bufLen);
    if (rc != RC_OK) return rc;
    return buf && StatusDone(buf, *bufLen) ? RC_OK : RC_REPLY_CHECK1;
}

uint32_t CProcessorSOP::SpiCommand(unsigned int id, unsigned char command, unsigned int address,
                                   bool erase, bool bExtAddr, const unsigned char* data,
                                   unsigned int len, bool read, unsigned char* reply,
                                   unsigned int& replyLen) {
    unsigned char field[3];
    SpiAddressField(NibbleAddress(id, 0xF0), address, erase, bExtAddr, field);
    return FlashCommand(id, command, field, data, len, read, reply, replyLen);
}

uint32_t CProcessorSOP::ArmCommand(unsigned int id, unsigned char command, unsigned int address,
                                   const unsigned char* data, unsigned int len, bool read,
                                   unsigned char* reply, unsigned int& replyLen) {
    const unsigned char field[3] = {NibbleAddress(id, 0xF0),
                                    static_cast<unsigned char>(address >> 8),
                                    static_cast<unsigned char>(address)};
    return FlashCommand(id, command, field, data, len, read, reply, replyLen);
}

uint32_t CProcessorSOP::LatticeCommand(unsigned int id, unsigned int op, unsigned char command,
                                       unsigned int address, const unsigned char* data,
                                       unsigned int len, unsigned char* reply,
                                       unsigned int& replyLen, bool* pTransport) {
    *pTransport = false;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (len && !data) return RC_BAD_ARGUMENT;
    unsigned char frame[kLatticeFrame] = {};
    frame[0] = 0xAF;
    frame[1] = command;
    frame[2] = PlainAddress(id);
    frame[3] = static_cast<unsigned char>(address >> 16);
    frame[4] = static_cast<unsigned char>(address >> 8);
    if (len) std::memcpy(frame + 6, data, std::min(len, kPage));
    frame[kLatticeFrame - 1] = CalcCheckSums(frame, int(kLatticeFrame));
    const bool read = op == 0x8092;
    const bool playBox = m_pDeviceInfo && m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox;
    const bool all = id == 0xFFFFFFFFu || id == 0xFFFFu;
    if (!read && !playBox && all)
        return m_pDeviceSetIO->SendData(id, op, 0, 0, 0, frame, kLatticeFrame);
    // A play box is one device and answers a frame for all: the frame keeps
    // its address byte but goes to the box itself, as the packer waits for
    // no answer to a frame addressed to all.
    const unsigned int target = playBox && all && !IsStarNet() ? 0 : id;
    std::vector<unsigned char> own;
    unsigned int ownLen = kReplySize;
    unsigned char* buf = reply;
    unsigned int* bufLen = &replyLen;
    if (!read) {
        own.assign(kReplySize, 0);
        buf = own.data();
        bufLen = &ownLen;
    }
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(target, op, 0, 0, 0, frame, kLatticeFrame,
                                                        kFlashTimeoutMs, buf, *bufLen);
    if (rc != RC_OK) {
        *pTransport = true;
        return rc;
    }
    return buf && StatusDone(buf, *bufLen) ? RC_OK : RC_REPLY_CHECK1;
}

// SPI flashes ----------------------------------------------------------------

uint32_t CProcessorSOP::MainSpiFlashOpErase64K(unsigned int id, unsigned int base,
                                               unsigned int sector, bool bExtAddr) {
    unsigned int none = 0;
    return SpiCommand(id, bExtAddr ? 0x67 : 0x23, base + sector * kSector, true, bExtAddr, nullptr,
                      0, false, nullptr, none);
}

uint32_t CProcessorSOP::MainSpiFlashOpErase4K(unsigned int id, unsigned int base,
                                              unsigned int sector, bool bExtAddr) {
    unsigned int none = 0;
    return SpiCommand(id, bExtAddr ? 0x66 : 0xED, base + sector * kSector, true, bExtAddr, nullptr,
                      0, false, nullptr, none);
}

uint32_t CProcessorSOP::MainSpiFlashOpWrite(unsigned int id, unsigned int base, unsigned int page,
                                            bool bExtAddr, const unsigned char* data,
                                            unsigned int len) {
    unsigned int none = 0;
    return SpiCommand(id, bExtAddr ? 0x77 : 0x85, base + page * kPage, false, bExtAddr, data, len,
                      false, nullptr, none);
}

uint32_t CProcessorSOP::MainSpiFlashOpRead256B(unsigned int id, unsigned int base,
                                               unsigned int page, bool bExtAddr,
                                               unsigned char* reply, unsigned int& replyLen) {
    return SpiCommand(id, bExtAddr ? 0x96 : 0x55, base + page * kPage, false, bExtAddr, nullptr, 0,
                      true, reply, replyLen);
}

uint32_t CProcessorSOP::FrontSpiFlashOpErase64K(unsigned int id, unsigned int base,
                                                unsigned int sector, bool bExtAddr) {
    unsigned int none = 0;
    return SpiCommand(id, 0x68, base + sector * kSector, true, bExtAddr, nullptr, 0, false, nullptr,
                      none);
}

uint32_t CProcessorSOP::FrontSpiFlashOpWrite(unsigned int id, unsigned int base, unsigned int page,
                                             bool bExtAddr, const unsigned char* data,
                                             unsigned int len) {
    unsigned int none = 0;
    return SpiCommand(id, 0x78, base + page * kPage, false, bExtAddr, data, len, false, nullptr,
                      none);
}

uint32_t CProcessorSOP::FrontSpiFlashOpRead256B(unsigned int id, unsigned int base,
                                                unsigned int page, bool bExtAddr,
                                                unsigned char* reply, unsigned int& replyLen) {
    // A read names one sender; the answers of several would mix.
    if (CDeviceSetIO::IsAllSenders(id)) return RC_NO_FIELD;
    return SpiCommand(id, 0x63, base + page * kPage, false, bExtAddr, nullptr, 0, true, reply,
                      replyLen);
}

// Microcontroller flashes ----------------------------------------------------

uint32_t CProcessorSOP::MainArmFlashOpErase16K(unsigned int id, unsigned int address) {
    unsigned int none = 0;
    return ArmCommand(id, 0x70, address, nullptr, 0, false, nullptr, none);
}

uint32_t CProcessorSOP::MainArmFlashOpWrite(unsigned int id, unsigned int address,
                                            const unsigned char* data, unsigned int len) {
    unsigned int none = 0;
    return ArmCommand(id, 0x72, address, data, len, false, nullptr, none);
}

uint32_t CProcessorSOP::MainArmFlashOpRead1024B(unsigned int id, unsigned int base,
                                                unsigned int block, unsigned char* reply,
                                                unsigned int& replyLen) {
    if (CDeviceSetIO::IsAllSenders(id)) return RC_NO_FIELD;
    return ArmCommand(id, 0x71, base + block * 1024, nullptr, 0, true, reply, replyLen);
}

uint32_t CProcessorSOP::FrontArmFlashOpErase64K(unsigned int id, unsigned int address) {
    unsigned int none = 0;
    return ArmCommand(id, 0x60, address, nullptr, 0, false, nullptr, none);
}

uint32_t CProcessorSOP::FrontArmFlashOpWrite(unsigned int id, unsigned int address,
                                             const unsigned char* data, unsigned int len) {
    unsigned int none = 0;
    return ArmCommand(id, 0x61, address, data, len, false, nullptr, none);
}

uint32_t CProcessorSOP::FrontArmFlashOpRead1024B(unsigned int id, unsigned int base,
                                                 unsigned int block, unsigned char* reply,
                                                 unsigned int& replyLen) {
    if (CDeviceSetIO::IsAllSenders(id)) return RC_NO_FIELD;
    return ArmCommand(id, 0x62, base + block * 1024, nullptr, 0, true, reply, replyLen);
}

// FPGA flash -----------------------------------------------------------------

uint32_t CProcessorSOP::LatticeErase64K(unsigned int id, unsigned int base, unsigned int sector) {
    unsigned int none = 0;
    bool transport = false;
    const uint32_t rc = LatticeCommand(id, 0x8090, 0x32, base + sector * kSector, nullptr, 0,
                                       nullptr, none, &transport);
    // Judged by the status alone: no answer is no status.
    return transport ? RC_REPLY_CHECK1 : rc;
}

uint32_t CProcessorSOP::LatticeWrite(unsigned int id, unsigned int base, unsigned int page,
                                     const unsigned char* data, unsigned int len) {
    unsigned int none = 0;
    bool transport = false;
    return LatticeCommand(id, 0x8091, 0x86, base + page * kPage, data, len, nullptr, none,
                          &transport);
}

uint32_t CProcessorSOP::LatticeRead(unsigned int id, unsigned int base, unsigned int page,
                                    unsigned char* reply, unsigned int& replyLen) {
    if (CDeviceSetIO::IsAllSenders(id)) return RC_NO_FIELD;
    bool transport = false;
    return LatticeCommand(id, 0x8092, 0x56, base + page * kPage, nullptr, 0, reply, replyLen,
                          &transport);
}

// Address helpers, status and bulk transfers ----------------------------------

void CProcessorSOP::GetSpiFlashEraseAddr(unsigned int id, unsigned int base, unsigned int sector,
                                         bool bExtAddr, unsigned char* out, int outSize) {
    if (!out || outSize < 3) return;
    SpiAddressField(static_cast<unsigned char>(id << 4), base + sector * kSector, true, bExtAddr,
                    out);
}

void CProcessorSOP::GetSpiFlashReadWriteAddr(unsigned int id, unsigned int base, unsigned int page,
                                             bool bExtAddr, unsigned char* out, int outSize) {
    if (!out || outSize < 3) return;
    SpiAddressField(static_cast<unsigned char>(id << 4), base + page * kPage, false, bExtAddr, out);
}

void CProcessorSOP::GetFlashAddressAndOpType(int kind, unsigned int& address, unsigned int& size) {
    switch (kind) {
        case 1:
            address = kBasicBlock;
            size = kSector;
            break;
        case 8:
            address = kEdidPage;
            size = kPage;
            break;
        case 9:
            address = kTestModeBlock;
            size = 7;
            break;
        default:
            break;
    }
}

uint32_t CProcessorSOP::GetLastFlashOpResult(unsigned int id) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const unsigned char nibble = NibbleAddress(id, 0xF0);
    unsigned char frame[kFlashFrame] = {};
    frame[0] = 0xAA;
    frame[1] = 0x44;
    frame[2] = static_cast<unsigned char>(nibble | 6);
    std::vector<unsigned char> reply(kReplySize, 0);
    unsigned int len = kReplySize;
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(id, 0x8002, 0, 0, 2, frame, kFlashFrame,
                                                        kResultTimeoutMs, reply.data(), len);
    if (rc != RC_OK) return rc;
    // Done, and from the sender that was asked.
    if (StatusDone(reply.data(), len) && (reply[1] & 0xF0) == (nibble & 0xF0)) return RC_OK;
    return kFlashNotDone;
}

uint32_t CProcessorSOP::WriteSendingFlash(unsigned int address, const unsigned char* data,
                                          unsigned int len, unsigned int id) {
    if (len == 0) return RC_OK;
    // Refused before anything is erased, so the old image stays.
    if (!data) return RC_CANNOT_SERVE;
    for (unsigned s = 0; s < Chunks(len, kSector); ++s) {
        const uint32_t rc = MainSpiFlashOpErase64K(id, address, s, false);
        if (rc != RC_OK) return rc;
    }
    for (unsigned p = 0; p < Chunks(len, kPage); ++p) {
        const uint32_t rc = MainSpiFlashOpWrite(id, address, p, false, data + p * kPage,
                                                std::min(len - p * kPage, kPage));
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

template <typename TRead>
uint32_t CProcessorSOP::ReadInChunks(SSReadFlash& param, unsigned int chunk, TRead read) {
    if (param.length == 0) return RC_GENERAL_FAILURE;
    if (!param.pBuffer) return RC_NULL_OUTPUT;
    const unsigned count = Chunks(param.length, chunk);
    std::vector<unsigned char> reply(kReplySize);
    for (unsigned i = 0; i < count; ++i) {
        Progress(i, count);
        std::fill(reply.begin(), reply.end(), 0);
        unsigned int len = kReplySize;
        const uint32_t rc = read(i, reply.data(), len);
        if (rc != RC_OK) return rc;
        const unsigned n = std::min(param.length - i * chunk, chunk);
        // The data must be there: a short answer is not read past its end.
        if (len < 2 + n) return RC_REPLY_CHECK3;
        std::memcpy(param.pBuffer + size_t(i) * chunk, reply.data() + 2, n);
    }
    return RC_OK;
}

uint32_t CProcessorSOP::DoReadSPIFlash256B(unsigned int id, SSReadFlash param) {
    return ReadInChunks(param, kPage, [&](unsigned i, unsigned char* reply, unsigned int& len) {
        return param.bFront
                   ? FrontSpiFlashOpRead256B(id, param.address, i, param.bExtAddr, reply, len)
                   : MainSpiFlashOpRead256B(id, param.address, i, param.bExtAddr, reply, len);
    });
}

uint32_t CProcessorSOP::DoReadARMFlash1K(unsigned int id, SSReadFlash param) {
    return ReadInChunks(param, 1024, [&](unsigned i, unsigned char* reply, unsigned int& len) {
        return param.bFront ? FrontArmFlashOpRead1024B(id, param.address, i, reply, len)
                            : MainArmFlashOpRead1024B(id, param.address, i, reply, len);
    });
}

uint32_t CProcessorSOP::DoReadFPGAFlash(unsigned int id, SSReadFlash param) {
    return ReadInChunks(param, kPage, [&](unsigned i, unsigned char* reply, unsigned int& len) {
        return LatticeRead(id, param.address, i, reply, len);
    });
}

uint32_t CProcessorSOP::DoWriteSPIFlash4K(unsigned int id, SSWriteFlash param) {
    if (param.length == 0) return RC_GENERAL_FAILURE;
    // Refused before the erases, so the old contents stay.
    if (!param.pData) return RC_CANNOT_SERVE;
    const unsigned erases = Chunks(param.length, 4096);
    const unsigned pages = Chunks(param.length, kPage);
    const unsigned total = erases + pages;
    for (unsigned i = 0; i < erases; ++i) {
        const uint32_t rc = MainSpiFlashOpErase4K(id, param.address, i, param.bExtAddr);
        if (rc != RC_OK) return rc;
        DoSleep(2000);
        Progress(i, total);
    }
    for (unsigned j = 0; j < pages; ++j) {
        unsigned char page[kPage] = {};
        std::memcpy(page, param.pData + size_t(j) * kPage,
                    std::min(param.length - j * kPage, kPage));
        const uint32_t rc = MainSpiFlashOpWrite(id, param.address, j, param.bExtAddr, page, kPage);
        if (rc != RC_OK) return rc;
        DoSleep(200);
        Progress(erases + j, total);
    }
    return RC_OK;
}

// Factory reset --------------------------------------------------------------

uint32_t CProcessorSOP::ResetFactoryByFlashOp(unsigned int id, SResetFactory&) {
    CProcessorSInfo* senders = SInfo();
    if (!senders || !senders->IsConnectedByID(id)) return RC_NO_OBJECT;
    const bool fourPorts = senders->GetPortCountByID(id) == 4;
    const int width = fourPorts ? 1920 : 1280;
    const int height = fourPorts ? 1080 : 1024;

    // The EDID page: a header naming the screen, then the EDID block.
    CEDIDRaw edid;
    edid.ChangeWH(width, height, 60.0f);
    unsigned char page[kPage] = {};
    page[0] = 1;
    PutBE16(page + 1, unsigned(width));
    PutBE16(page + 3, unsigned(height));
    std::memcpy(page + 128, edid.GetData(), CEDIDRaw::EDID_BLOCK_SIZE);
    // A block that cannot be written ends the reset with its code, so a
    // failed reset is never reported as done.
    uint32_t rc = MainSpiFlashOpErase64K(id, kEdidPage, 0, false);
    if (rc == RC_OK) rc = MainSpiFlashOpWrite(id, kEdidPage, 0, false, page, kPage);
    if (rc != RC_OK) return rc;

    SSTestModeParam test;
    test.mode = 0;
    test.value = 0xFFFFFFFFu;
    SetTestMode(id, test);
    const unsigned char block[7] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x19, 0x64};
    rc = MainSpiFlashOpErase64K(id, kTestModeBlock, 0, false);
    if (rc == RC_OK) rc = MainSpiFlashOpWrite(id, kTestModeBlock, 0, false, block, sizeof block);
    if (rc != RC_OK) return rc;
    SetTestMode(id, test);

    CHWParamSendingCard card;
    const uint16_t w = uint16_t(width);
    const SUSCAreaInfo bands4[4] = {
        {0, 320, 0, w}, {320, 320, 0, w}, {640, 320, 0, w}, {960, 120, 0, w}};
    const SUSCAreaInfo bands2[4] = {{0, 512, 0, w}, {512, 512, 0, w}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    for (int n = 0; n < 4; ++n) card.SetOutputRect(n, fourPorts ? bands4[n] : bands2[n]);
    card.SetIsAutoBrighte(0);
    card.SetRealParamFlags(0);
    card.SetFrameRate(60);
    card.SetAudioInfo(0);
    card.SetZeroDelay(0);
    card.SetbHDCP(false);
    card.Set3D(false);
    card.SetTenBitFlag(0);
    card.SetInputType(1);
    card.SetSyncMethod(0);
    card.SetBrightColorFromSC(true);
    card.SetBigPack(false);
    card.SetWorkMode(0);
    card.SetIsUseOpticFibere(false);
    SSPrcBasicParam basic;
    rc = card.SaveToBuffer(basic.buffer, int(sizeof basic.buffer));
    if (rc != RC_OK) return rc;
    basic.length = card.GetNeedSaveBufLen();

    unsigned int ids[] = {id};
    SSBrightness bright;
    bright.bLinear = false;
    bright.percent = 100;
    SetBrightness(ids, 1, bright);
    SSColorTemperature colour;
    colour.red = colour.green = colour.blue = colour.level = 255;
    colour.colorTemp = 6500;
    SetColorTemperature(ids, 1, colour);
    SSPrcName name;
    const uint32_t named = SetName(id, name);
    DoSleep(3);
    SSPictureAdjust picture;
    picture.mode = 0;
    picture.value1 = 0.0f;
    picture.value2 = 1.0f;
    picture.value3 = 0;
    picture.value4 = 1.0f;
    SetPictureAdjust(ids, 1, picture);
    DoSleep(3);
    SSScreenLocked unlocked;
    unlocked.bLocked = 0;
    SetScreenLocked(id, unlocked);
    DoSleep(3);
    SSScreenShowOnOrOff shown;
    shown.bShowOn = 1;
    SetScreenShowOnOrOff(id, shown);
    DoSleep(3);
    if (named != RC_OK) return named;
    return SendPrcBasicParam(id, basic);
}
