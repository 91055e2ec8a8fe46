// The save of a configuration: its images into the cards' flash sectors page
// by page, its EEPROM items, and the reload that takes them into use.
#include <algorithm>
#include <cstring>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HWParamRcvGeneral.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "ShapeModuleManager.h"

namespace {

// PrepareFlashData and SaveBasicParam compare m_opKind with this and return RC_OK at once for
// other kinds, so a plain send can pass through them without touching non-volatile memory.
constexpr uint32_t kOpSave = 3;
constexpr uint32_t kRelayToPort = 0x807F;
constexpr int kEraseSteps = 20;  // 20 x 150 ms for the erase
constexpr int kEraseStepMs = 150;

// Behind the D data bytes lie E words of 16 bits, and the last one holds the page count, low byte
// first. With D = 65536 and E = 1 it sits at bytes 65536 and 65537; the bytes 0x10 0x01 there mean
// 272 pages, which WriteFlashImage then checks against the capacity.
template <unsigned D, unsigned E>
unsigned PageCount(const SFlashImage<D, E>* image) {
    const auto* p = reinterpret_cast<const uint8_t*>(image) + D + 2 * (E - 1);
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

template <unsigned D, unsigned E>
const uint8_t* Data(const SFlashImage<D, E>* image) {
    return image->data;
}

unsigned Le16(const uint8_t* p) {
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

}  // namespace

// The time is added in milliseconds whether or not progress is published. Code that calls m_sleep
// directly leaves the elapsed time as it is.
void CBasicParamSendAndWriter::Pause(int ms, bool notify) {
    m_sleep(ms);
    m_elapsedTime += float(ms);
    if (notify) NotifyProgress(false);
}

// A broadcast gives a single target, so the loops over targets need no separate path for it. Other
// indexes are cut to 16 bits.
std::vector<uint16_t> CBasicParamSendAndWriter::Targets() const {
    if (IsBroadcastList()) return {uint16_t(kAllReceivers)};
    std::vector<uint16_t> v;
    for (int32_t r : m_rcvIndexList) v.push_back(uint16_t(r));
    return v;
}

// The packet stays with the caller, which frees it after the call.
uint32_t CBasicParamSendAndWriter::SendToPort(unsigned char* packet, uint32_t length) {
    CDeviceSetIO* io = m_pReceiverOP ? m_pReceiverOP->GetDeviceSetIO() : nullptr;
    if (!io) return RC_BAD_ARGUMENT;
    return io->SendData(m_senderIndex, kRelayToPort, 0, m_portIndex, 0, packet, length);
}

// A failed erase command returns before the wait. The long wait comes once, after all cards have
// their command, so three listed cards take 3 x 5 + 3000 = 3015 ms and not three full waits.
uint32_t CBasicParamSendAndWriter::EraseSector(uint8_t sector) {
    if (!m_pReceiverOP) return RC_BAD_ARGUMENT;
    const bool broadcast = IsBroadcastList();
    for (uint16_t r : Targets()) {
        const uint32_t rc = m_pReceiverOP->ClearFlashSector(m_senderIndex, m_portIndex, r, sector);
        if (rc != RC_OK) return rc;
        if (!broadcast) Pause(5);
    }
    // The wait is cut into short steps so that progress can be published while the cards erase.
    for (int i = 0; i < kEraseSteps; ++i) Pause(kEraseStepMs);
    return RC_OK;
}

// Sends 256 bytes, so the pointer must have a full page behind it. With three listed cards a page
// costs 3 x 5 + 10 = 25 ms of pauses, in the broadcast form 10 ms. The sector must have been
// erased before its first page; the callers here see to that.
uint32_t CBasicParamSendAndWriter::WritePage(uint8_t sector, uint8_t page, const uint8_t* bytes) {
    const bool broadcast = IsBroadcastList();
    for (uint16_t r : Targets()) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc =
            BuildRcvCardFlashOperation(&len, &packet, r, 0x85, sector, page, 0, bytes, 256);
        if (rc != RC_OK) return rc;
        rc = SendToPort(packet, len);
        // Freed before the send result is looked at, so a failed send does not leak the packet.
        delete[] packet;
        if (rc != RC_OK) return rc;
        if (!broadcast) Pause(5);
    }
    Pause(10);
    return RC_OK;
}

// Every erase and page result is checked, so a dead link never reports a
// stored image; once begun it runs to its end or its first failure.
uint32_t CBasicParamSendAndWriter::WriteFlashImage(const uint8_t* image, unsigned capacityPages,
                                                   unsigned pages, uint8_t sector,
                                                   bool skipWhenEmpty) {
    // These three checks come before the erase, so a refused image leaves the old sector contents
    // in place. Without skipWhenEmpty, a page count of 0 still erases the sector and writes
    // nothing, which clears an earlier table.
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    if (pages > capacityPages) return RC_CANNOT_SERVE;
    if (pages == 0 && skipWhenEmpty) return RC_OK;
    uint32_t rc = EraseSector(sector);
    if (rc != RC_OK) return rc;
    for (unsigned p = 0; p < pages; ++p) {
        if ((rc = WritePage(sector, uint8_t(p), image + 256 * p)) != RC_OK) return rc;
    }
    return RC_OK;
}

// Each item takes its capacity from the size of its data array and its page count from the image
// trailer, so the two are compared at run time. The image must have been filled by
// PrepareFlashData first.
#define FENX_FLASH_ITEM(name, member, sector, skip)                                \
    uint32_t CBasicParamSendAndWriter::name() {                                    \
        return WriteFlashImage(Data(member), unsigned(sizeof(member->data) / 256), \
                               PageCount(member), sector, skip);                   \
    }
// The four chip images (SC6660, SC6618, SC6618Multi and XM11202G) share sector 31, so each write
// erases what another left there. SaveBasicParam therefore picks at most one of them.
FENX_FLASH_ITEM(DoWriteGammaTable, m_pGammaTableBuf, 9, false)
FENX_FLASH_ITEM(DoWriteHDRGammaTable, m_pHDRGammaTableBuf, 10, false)
FENX_FLASH_ITEM(DoWriteHLG12BitGammaTable, m_pHLG12BitGammaTableBuf, 224, false)
FENX_FLASH_ITEM(DoWriteHLGInterpolationTable, m_pHLGInterpolationBuf, 215, false)
FENX_FLASH_ITEM(DoWriteSC6660Param, m_pSC6660ParamBuf, 31, false)
FENX_FLASH_ITEM(DoWriteSC6618Param, m_pSC6618ParamBuf, 31, false)
FENX_FLASH_ITEM(DoWriteSC6618MultiParam, m_pSC6618MultiParamBuf, 31, false)
FENX_FLASH_ITEM(DoWriteXM11202GParam, m_pXM11202GParamBuf, 31, false)
FENX_FLASH_ITEM(DoWriteDataRemappingParam, m_pDataRemappingBuf, 59, false)
FENX_FLASH_ITEM(DoWriteAntiPixelSequenceParam, m_pAntiPixelSequenceBuf, 231, false)
FENX_FLASH_ITEM(DoWriteGammaCaliTable, m_pGammaCaliBuf, 58, true)
FENX_FLASH_ITEM(DoWriteRouteTableEx, m_pRouteTableExBuf, 57, true)
FENX_FLASH_ITEM(DoWriteMultiModuleParam, m_pMultiModuleBuf, 233, true)
FENX_FLASH_ITEM(DoWriteBasicParamExOne, m_pParamBackupExOneBuf, 214, true)
FENX_FLASH_ITEM(DoWriteBasicParamExTwo, m_pParamBackupExTwoBuf, 28, true)
#undef FENX_FLASH_ITEM

// Sector 7 takes the main image segment by segment, in table order.
uint32_t CBasicParamSendAndWriter::DoWriteToRcvForSeparate() {
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    // The directory follows the 65536 data bytes: 13 entries of 4 bytes, each a byte address and a
    // length, low byte first.
    const auto* dir = reinterpret_cast<const uint8_t*>(m_pRcvParamBuf) + 65536;
    std::vector<uint8_t> pages;
    for (int s = 0; s < 13; ++s) {
        // Both values are turned into pages: an address of 0x0200 and a length of 0x0300 give
        // first = 2 and count = 3, so pages 2, 3 and 4 are listed. A length below 256 adds no
        // page.
        const unsigned first = Le16(dir + 4 * s) / 256, count = Le16(dir + 4 * s + 2) / 256;
        // A segment must lie within the sector, and the list within 256 pages.
        if (first + count > 256 || pages.size() + count > 256) return RC_CANNOT_SERVE;
        for (unsigned p = 0; p < count; ++p) pages.push_back(uint8_t(first + p));
    }
    // The whole page list is built and checked before this erase, so a bad directory entry is
    // refused while the sector still holds its old contents.
    uint32_t rc = EraseSector(7);
    if (rc != RC_OK) return rc;
    for (uint8_t q : pages) {
        if ((rc = WritePage(7, q, m_pRcvParamBuf->data + 256 * q)) != RC_OK) return rc;
    }
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::DoWriteToRcvEeprom() {
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    if (!m_pReceiverOP || !m_pRcvGeneral) return RC_BAD_ARGUMENT;
    const uint8_t* img = m_pEepromBuf->data;
    // The block from byte 19 on; a length beyond the image is refused.
    const unsigned length = Le16(img + 122);
    // The block may run up to byte 121, just before its own length word. A length of 103 still
    // passes (19 + 103 = 122), 104 does not.
    if (19 + length > 122) return RC_CANNOT_SERVE;
    const bool seam = (m_pRcvGeneral->m_eepromWord2 & 1) != 0;
    for (uint16_t r : Targets()) {
        uint32_t rc = m_pReceiverOP->WriteSaveDataToEepromFlash(m_senderIndex, m_portIndex, r, 64,
                                                                img + 19, length);
        if (rc != RC_OK) return rc;
        Pause(20);
        // Counted but not published. Together with the two 20 ms pauses, each target takes 140 ms.
        Pause(100, false);
        const unsigned char source[2] = {img[25], img[88]};
        rc = m_pReceiverOP->WriteSaveDataToEepromFlash(m_senderIndex, m_portIndex, r, 75, source,
                                                       seam ? 2 : 1);
        if (rc != RC_OK) return rc;
        Pause(20);
    }
    return RC_OK;
}

// Gathers scattered image bytes into runs, each with its own EEPROM address, and writes the same
// runs to every target. The list is built once, before the first write, so later changes to the
// image would not reach it.
uint32_t CBasicParamSendAndWriter::DoWriteToRcvEepromEx() {
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    if (!m_pReceiverOP) return RC_BAD_ARGUMENT;
    const uint8_t* m = m_pEepromBuf->data;
    const bool broadcast = IsBroadcastList();
    struct SItem {
        uint32_t address;
        std::vector<uint8_t> bytes;
    };
    // Pairs the image holds low byte first go high byte first.
    std::vector<SItem> items = {
        {77,
         {m[27], m[28], m[29], m[30], m[33], m[32], m[35], m[34], m[36], m[37], m[38], m[39],
          m[40]}},
        {85, {m[36], m[37], m[38], m[39], m[40]}},
        {111, {m[42]}},
        {113, {m[120]}},
        {125, {m[95]}},
        {126, {m[96], m[99], m[98]}},
        {178, {m[75]}},
        {179, {m[116], m[117], m[118], m[119]}},
    };
    if (CHWParamRcvGeneral::m_customID == 25)
        items.push_back({193, std::vector<uint8_t>(m + 54, m + 66)});
    SItem pairs{206, {}};
    // Swaps eight pairs from image bytes 100 to 115: 0x34 0x12 in the image is sent as 0x12 0x34.
    // The 16 bytes start at address 206.
    for (int k = 0; k < 8; ++k) {
        pairs.bytes.push_back(m[101 + 2 * k]);
        pairs.bytes.push_back(m[100 + 2 * k]);
    }
    items.push_back(pairs);
    // This run has 28 bytes: 8 from 66 to 73, byte 74, 8 from 76 to 83, nine picked ones, a zero
    // and byte 94. Byte 75 is left out because it has its own item at address 178; the zero holds
    // a place, and dropping it would shift byte 94.
    SItem last{226, std::vector<uint8_t>(m + 66, m + 74)};
    last.bytes.push_back(m[74]);
    last.bytes.insert(last.bytes.end(), m + 76, m + 84);
    for (int i : {84, 85, 86, 87, 89, 90, 91, 92, 93}) last.bytes.push_back(m[i]);
    last.bytes.push_back(0);
    last.bytes.push_back(m[94]);
    items.push_back(last);
    // Cards addressed one by one get zeros in the first three bytes of the first run; only a
    // broadcast carries image bytes 27 to 29. items[0] must stay the run at address 77 for this to
    // hit the right bytes.
    if (!broadcast) std::fill(items[0].bytes.begin(), items[0].bytes.begin() + 3, uint8_t(0));

    uint32_t first = RC_OK;
    for (uint16_t r : Targets()) {
        for (const SItem& it : items) {
            const uint32_t rc =
                m_pReceiverOP->WriteDataToEepromFlash(m_senderIndex, m_portIndex, r, it.address,
                                                      it.bytes.data(), uint32_t(it.bytes.size()));
            // A failed write ends the whole operation, unlike a failed save further down. If the
            // second of three cards fails to save, the third is still written and saved, and the
            // second card's code is returned.
            if (rc != RC_OK) return rc;
            // With the ten items, or eleven for custom ID 25, these pauses take 1 or 1.1 seconds
            // per target.
            Pause(100);
        }
        // A card that did not save is reported; the other cards still save.
        const uint32_t rc = m_pReceiverOP->SaveEepromFlash(m_senderIndex, m_portIndex, r);
        if (first == RC_OK) first = rc;
    }
    return first;
}

uint32_t CBasicParamSendAndWriter::DoLoadParam(uint8_t flags) {
    SLocalParamInfo info;
    info.flags = flags;
    if (m_pReceiverOP && !m_rcvIndexList.empty()) {
        const int32_t head = m_rcvIndexList.front();
        // Both 0xFFFF and -1 at the head of the list mean all cards; one reload with index -1 then
        // replaces the loop. The rest of the list is not looked at in that case.
        if (head == kAllReceivers || head == -1) {
            m_pReceiverOP->ReLoadLocalParam(m_senderIndex, m_portIndex, -1, info);
        } else {
            for (int32_t r : m_rcvIndexList) {
                m_pReceiverOP->ReLoadLocalParam(m_senderIndex, m_portIndex, uint16_t(r), info);
                Pause(5);
            }
        }
    }
    // Runs for an empty list too, where it is the only effect. The method returns RC_OK in each
    // case.
    Pause(100);
    return RC_OK;
}

// The listener's answer becomes the result. PrepareFlashData returns it as its own, so an answer
// other than RC_OK makes the preparation fail although all images were filled.
uint32_t CBasicParamSendAndWriter::CheckParamOverLoad() {
    if (m_pNotify && m_pRcvGeneral && m_pRcvGeneral->m_bParamOverLoad)
        return m_pNotify->OnEvent(m_opKind, m_opParam, 10, 0, 0, 0);
    return RC_OK;
}

// Fills the images from the configuration without writing to the cards. The conditions here must
// stay in line with those in SaveBasicParam, or the save would write an image that this run did
// not fill.
uint32_t CBasicParamSendAndWriter::PrepareFlashData() {
    if (m_opKind != kOpSave) return RC_OK;
    if (!m_pRcvGeneral) return RC_BAD_ARGUMENT;
    CHWParamRcvGeneral& g = *m_pRcvGeneral;
    uint32_t rc = RC_OK;
    // Once one producer fails, the later ones are skipped and its code is kept for the return
    // below.
    auto step = [&](bool when, auto produce) {
        if (rc == RC_OK && when) rc = produce();
    };
    const bool hdr = g.m_hdrByte != 0, hlg = g.m_hdrSwitch != 0;
    step(g.IsXM11202GSeries(),
         [&] { return g.GetRcvXM11202GParamBufForSPIFlash(m_pXM11202GParamBuf); });
    step(g.IsSC6660SeriesChip(),
         [&] { return g.GetRcvSC6660ParamBufForSPIFlash(m_pSC6660ParamBuf); });
    step(g.IsSC6618SeriesChip(),
         [&] { return g.GetRcvSC6618ParamBufForSPIFlash(m_pSC6618ParamBuf); });
    step(g.IsSC6618MultiChip(),
         [&] { return g.GetRcvSC6618MultiParamBufForSPIFlash(m_pSC6618MultiParamBuf); });
    step(true, [&] { return g.GetRcvParamBufForSPIFlash(m_pRcvParamBuf); });
    step(true, [&] { return g.GetRcvParamBackupExOneBufForSPIFlash(m_pParamBackupExOneBuf); });
    step(true, [&] { return g.GetRcvParamBackupExTwoBufForSPIFlash(m_pParamBackupExTwoBuf); });
    step(true, [&] { return g.GetRcvRouteTableExBufForSPIFlash(m_pRouteTableExBuf); });
    step(true, [&] { return g.GetRcvGammaTableBufForSPIFlash(m_pGammaTableBuf, true); });
    step(g.IsEnableGammaCalibration(),
         [&] { return g.GetRcvGammaCaliBufForSPIFlash(m_pGammaCaliBuf); });
    // HLG needs the HDR image as well, so either flag fills it; the 12-bit HLG image further needs
    // a video source of 4.
    step(hdr || hlg,
         [&] { return g.GetRcvHDRGammaTableBufForSPIFlash(m_pHDRGammaTableBuf, true); });
    step((hdr || hlg) && hlg && g.GetVideoSoureBit() == 4,
         [&] { return g.GetRcvHLG12BitGammaTableBufForSPIFlash(m_pHLG12BitGammaTableBuf, true); });
    step(hlg, [&] { return g.GetRcvHLGInterpolationBufForSPIFlash(m_pHLGInterpolationBuf, true); });
    // Cabinet kind 2 has no multi-module image; SaveBasicParam writes its shaped-module tables
    // instead.
    step(IsSupportMultiModuleParam() && g.m_cabinetKind != 2,
         [&] { return g.GetRcvMulti_ModuleRouteBufForSPIFlash(m_pMultiModuleBuf); });
    const bool remap = IsSupportDataRemapping();
    step(remap, [&] {
        return g.GetRcvDataRemappingSheetBufForSPIFlash(m_pDataRemappingBuf,
                                                        GetDataRemappingSize());
    });
    step(remap, [&] { return g.GetRcvAntiPixelSequenceBufForSPIFlash(m_pAntiPixelSequenceBuf); });
    step(true, [&] { return g.GetRcvParamBufForEeprom(m_pEepromBuf); });
    if (rc != RC_OK) return rc;
    return CheckParamOverLoad();
}

// Writes the flash items first, then the EEPROM, and reloads the cards last, so they take up the
// new data only after all of it is stored. A failure on the way returns before the reload; items
// already written stay written.
uint32_t CBasicParamSendAndWriter::SaveBasicParam() {
    if (m_opKind != kOpSave) return RC_OK;
    if (!m_pRcvGeneral || !m_pReceiverOP) return RC_BAD_ARGUMENT;
    CHWParamRcvGeneral& g = *m_pRcvGeneral;
    const bool hdr = g.m_hdrByte != 0, hlg = g.m_hdrSwitch != 0;
    uint32_t rc = RC_OK;
    // Runs a write only if nothing has failed so far and pauses 10 ms after a success. A skipped
    // item costs no time.
    auto item = [&](bool when, uint32_t (CBasicParamSendAndWriter::*write)()) {
        if (rc != RC_OK || !when) return;
        if ((rc = (this->*write)()) == RC_OK) Pause(10);
    };
    item(true, &CBasicParamSendAndWriter::DoWriteGammaTable);
    item(hdr || hlg, &CBasicParamSendAndWriter::DoWriteHDRGammaTable);
    item(g.GetVideoSoureBit() == 4 && hlg, &CBasicParamSendAndWriter::DoWriteHLG12BitGammaTable);
    item(hlg, &CBasicParamSendAndWriter::DoWriteHLGInterpolationTable);
    if (g.IsSC6660SeriesChip())
        item(true, &CBasicParamSendAndWriter::DoWriteSC6660Param);
    else if (g.IsSC6618SeriesChip())
        item(true, &CBasicParamSendAndWriter::DoWriteSC6618Param);
    else if (g.IsSC6618MultiChip())
        item(true, &CBasicParamSendAndWriter::DoWriteSC6618MultiParam);
    else if (g.IsXM11202GSeries())
        item(true, &CBasicParamSendAndWriter::DoWriteXM11202GParam);
    item(true, &CBasicParamSendAndWriter::DoWriteToRcvForSeparate);
    // Written without the helper because the pause is due even when calibration is off and nothing
    // is stored.
    if (rc == RC_OK) {
        if (g.IsEnableGammaCalibration()) rc = DoWriteGammaCaliTable();
        if (rc == RC_OK) Pause(10);
    }
    item(true, &CBasicParamSendAndWriter::DoWriteRouteTableEx);
    item(IsSupportMultiModuleParam() && g.m_cabinetKind != 2,
         &CBasicParamSendAndWriter::DoWriteMultiModuleParam);
    item(g.m_cabinetKind == 2, &CBasicParamSendAndWriter::DoWriteShapeModuleParam);
    const bool remap = IsSupportDataRemapping();
    item(remap, &CBasicParamSendAndWriter::DoWriteDataRemappingParam);
    item(remap, &CBasicParamSendAndWriter::DoWriteAntiPixelSequenceParam);
    // The second extension is considered only when the card supports the first one.
    if (rc == RC_OK && IsSupportExtendFlashOne()) {
        item(true, &CBasicParamSendAndWriter::DoWriteBasicParamExOne);
        item(IsSupportExtendFlashTwo(), &CBasicParamSendAndWriter::DoWriteBasicParamExTwo);
    }
    if (rc != RC_OK) return rc;
    if ((rc = DoWriteToRcvEeprom()) != RC_OK) return rc;
    Pause(10, false);
    if ((rc = DoWriteToRcvEepromEx()) != RC_OK) return rc;
    Pause(10, false);
    // Gives the cards a further 350 ms after the last EEPROM save before they are told to reload.
    Pause(350);
    DoLoadParam(3);
    const uint8_t* e = m_pEepromBuf->data;
    // Image byte 19 opens the block that DoWriteToRcvEeprom stored, and byte 95 is the one that
    // DoWriteToRcvEepromEx put at address 125. The coefficients are reloaded after the parameters.
    if (e[19] == 0x99 || e[19] == 0x77 || e[95] == 1) {
        m_sleep(100);
        m_pReceiverOP->ReloadRcvBrightCaliCoef(m_senderIndex, m_portIndex, false);
    }
    // These two chip families get a second reload with flag 16, after the general one with flags
    // 3. The 100 ms before it is not added to the elapsed time.
    if (g.IsSCL8080Series() || g.IsXM11202GSeries()) {
        m_sleep(100);
        DoLoadParam(16);
    }
    return RC_OK;
}
