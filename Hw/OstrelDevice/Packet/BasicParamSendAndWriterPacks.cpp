// The real-time packs of a configuration, in the order the cards take them.
#include <algorithm>
#include <cstring>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "HWParamRcvGeneral.h"
#include "PackBytes.h"
#include "ResultCode.h"
#include "SC6618MultiLib.h"
#include "SendAndSaveRcvParam.h"
#include "SendControl.h"

namespace {

using rcvpack::BlankPacks;
using rcvpack::FilledPacks;

constexpr uint8_t kAllPorts = 255;

// Bytes 3 and 4 together give 0xFFFF, the value of kAllReceivers. The groups that use this call it
// before their getter runs, so the getter receives packs that already carry the address.
template <class P>
void AllCards(std::vector<P>& packs) {
    for (P& p : packs) p.data[3] = p.data[4] = 0xFF;
}

// Appends packs to the caller's list with the call's address, or with a
// packet's own default address (sender 0, every port) for the chip-library
// and remapping packs.
struct SSink {
    std::vector<CSendControl*>& packets;
    uint32_t sender;
    uint8_t port;

    // Allocates one CSendControl per pack and hands the raw pointer to the list; nothing here
    // frees it, so whoever holds the list must. The clamp keeps a count larger than the vector
    // from reading past its end, and a count of 0 appends nothing.
    template <class P>
    void Add(const std::vector<P>& packs, size_t count) {
        count = std::min(count, packs.size());
        for (size_t i = 0; i < count; ++i) {
            auto* c = new CSendControl(packs[i].data, unsigned(sizeof(packs[i].data)));
            c->m_nSenderIndex = sender;
            c->m_nPort = port;
            packets.push_back(c);
        }
    }
};

uint32_t ChipCustomPlusPack(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SChipCustomPlusParamPack>(1, 0x05);
    // Byte 3 tells this pack from the data-swap pack, which is built with the same 0x05 but puts 2
    // there.
    packs[0].data[3] = 0x01;
    const uint32_t rc = rp.GetChipCustomPlusParamPack(packs.data());
    if (rc == RC_OK) sink.Add(packs, 1);
    return rc;
}

uint32_t DataSwapPack(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SDataSwapEx2ParamPack>(1, 0x05);
    packs[0].data[3] = 0x02;
    // Seeds bytes 4 to 67 with 0x40 to 0x7F, so entry 0 holds 64 and entry 63 holds 127 before the
    // getter runs. Entries the getter leaves alone therefore keep a running sequence, not a
    // constant.
    for (int i = 0; i < 64; ++i) packs[0].data[4 + i] = uint8_t(0x40 + i);
    const uint32_t rc = rp.GetDataSwapEx2ParamPack(packs.data());
    if (rc == RC_OK) sink.Add(packs, 1);
    return rc;
}

// Only the low four bits of the output mode count here: a mode of 0x25 gives 5 and asks for the
// pack just as 0x05 does. Both the full and the masked build use this test, so they agree on when
// the pack is due.
bool NeedsDataSwap(CHWParamRcvGeneral& g) {
    return (g.m_outputMode & 0x0F) == 5 || g.GetOutPutModel() == 7 ||
           g.IsMultiRegisterDecodingChip();
}

uint32_t BasicPack(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SBasicParamPack>(1, 0x05);
    // These two bytes are set before the getter runs, so they hold only where GetBasicParam does
    // not write its own values.
    packs[0].data[10] = 0x01;
    packs[0].data[30] = 0x80;
    const uint32_t rc = rp.GetBasicParam(packs.data());
    if (rc == RC_OK) sink.Add(packs, 1);
    return rc;
}

uint32_t VoidPointPack(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SVoidPointPack>(1, 0x10);
    // With mode 0 the getter is skipped but the pack still goes out blank, so a configuration
    // without void points sends a pack too. A failing getter appends nothing.
    if (g.m_voidPointMode != 0) {
        const uint32_t rc = rp.GetVoidTablePack(packs.data());
        if (rc != RC_OK) return rc;
    }
    sink.Add(packs, 1);
    return RC_OK;
}

uint32_t PixelSequencePacks(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SPixelSequencePack>(64, 0x03);
    // The count goes in as 64, the room in the vector, and its value after the call decides how
    // many packs are appended.
    unsigned count = 64;
    const uint32_t rc = rp.GetPixelSequencePacks(packs.data(), &count);
    if (rc == RC_OK) sink.Add(packs, FilledPacks(count, packs.size()));
    return rc;
}

uint32_t VoidLinePacks(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto lines = BlankPacks<SVoidLineInfoPack>(4, 0x1F);
    unsigned count = 4;
    uint32_t rc = rp.GetVoidLineInfoPacks(lines.data(), &count);
    if (rc != RC_OK) return rc;
    // The void-line packs join the list before the anti packs are built. If the second getter
    // fails, they stay there and the caller sees both the error and a partly filled list.
    sink.Add(lines, FilledPacks(count, lines.size()));
    auto anti = BlankPacks<SAntiVoidLineInfoPack>(8, 0x32);
    count = 8;
    rc = rp.GetAntiVoidLineInfoPacks(anti.data(), &count);
    if (rc == RC_OK) sink.Add(anti, FilledPacks(count, anti.size()));
    return rc;
}

// Gray packs come first, then delta packs, six of each. This function does not ask whether
// calibration is enabled; the full build tests that before calling, while the masked build relies
// on its mask bit alone.
uint32_t GammaCalibrationPacks(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto gray = BlankPacks<SGammaCalibrationGrayPack>(6, 0x7B);
    uint32_t rc = rp.GetGammaCalibrationGrayPack(gray.data());
    if (rc != RC_OK) return rc;
    sink.Add(gray, 6);
    auto delta = BlankPacks<SGammaCalibrationDeltaPack>(6, 0x7F);
    rc = rp.GetGammaCalibrationDeltaPack(delta.data());
    if (rc == RC_OK) sink.Add(delta, 6);
    return rc;
}

// One group of gamma tables: 12-bit (48 packs) for a 12-bit source, 10-bit
// (8) for a 12- or 10-bit source, then the 8-bit table (all three packs for
// SCL8080 chips, else the first). kind: 0 normal, 1 HDR, 2 HLG.
void GammaGroup(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink, int kind) {
    // Source 4 stands for 12 bits and 2 for 10 bits; any other value leaves just the 8-bit table.
    // A 12-bit source thus gives 48 + 8 + 1 = 57 packs, or 59 on SCL8080 chips, and a 10-bit
    // source gives 8 + 1 = 9, or 11.
    const uint8_t source = g.GetVideoSoureBit();
    const bool hlg = kind == 2;
    if (source == 4) {
        auto packs = BlankPacks<SGamaTablePackEx>(48, 0x76);
        // HDR and HLG share the same getters and differ only in the hlg argument, so any nonzero
        // kind takes this branch.
        kind ? rp.GetHDR12bitGamaTablePack(packs.data(), hlg)
             : rp.Get12BitGamaTablePack(packs.data());
        sink.Add(packs, 48);
    }
    if (source == 4 || source == 2) {
        auto packs = BlankPacks<SGamaTablePackEx>(8, 0x76);
        kind ? rp.GetHDR10bitGamaTablePack(packs.data(), hlg)
             : rp.Get10BitGamaTablePack(packs.data());
        sink.Add(packs, 8);
    }
    auto packs = BlankPacks<SGamaTablePackEx>(3, 0x76);
    kind ? rp.GetHDR8bitGamaTablePack(packs.data(), hlg) : rp.Get8bitGamaTablePack(packs.data());
    sink.Add(packs, g.IsSCL8080Series() ? 3 : 1);
}

// The normal tables go last and do not depend on a flag. With both HDR flags set and a 12-bit
// source on a chip outside the SCL8080 series, the three groups come to 3 x 57 = 171 packs. There
// is no result to return, so the callers carry on with the next group.
void GammaTables(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink) {
    if (g.m_hdrByte) GammaGroup(g, rp, sink, 1);
    if (g.m_hdrSwitch) GammaGroup(g, rp, sink, 2);
    GammaGroup(g, rp, sink, 0);
}

uint32_t DoubleScanPacks(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SScanTablePack>(2, 0x18);
    int count = 0;
    const uint32_t rc = rp.GetScanTable(packs.data(), &count);
    // Only a count of 1 or 2 fits the two packs built above. With another count nothing is
    // appended, and the getter's RC_OK is still returned, so the sequence goes on.
    if (rc == RC_OK && (count == 1 || count == 2)) sink.Add(packs, size_t(count));
    return rc;
}

// The listed chip families are tested first, so one of them takes the one-or-two-pack form even
// when high refresh is valid too. A chip that matches neither test sends no scan table and still
// reports RC_OK.
uint32_t ScanPacks(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink) {
    if (g.IsDoubleBufScan() || g.IsMBI5124Scan() || g.IsFM6128Series() || g.IsDP3263Series() ||
        g.IsAXS6018Series() || g.IsD8027Series() || g.IsGW6808Series())
        return DoubleScanPacks(rp, sink);
    if (g.IsHighRefreshValid()) {
        auto packs = BlankPacks<SScanTablePack>(1, 0x18);
        const uint32_t rc = rp.GetScanTable(packs.data());
        if (rc == RC_OK) sink.Add(packs, 1);
        return rc;
    }
    return RC_OK;
}

uint32_t SC6660Packs(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink) {
    // All three conditions must hold. A missing library or a cleared flag counts as nothing to
    // send, not as an error, so the groups that follow still run.
    if (!g.IsSC6660SeriesChip() || !g.GetSC6660Lib() || !g.m_sc6660Flag) return RC_OK;
    auto packs = BlankPacks<SSC6660ParamPack>(16, 0x1C);
    const uint32_t rc = rp.GetSC6660ParamPack(packs.data());
    if (rc == RC_OK) sink.Add(packs, 16);
    return rc;
}

// Both builders pass the chip sink here, so these packs carry sender 0 and all ports instead of
// the address of the call.
uint32_t SC6618Packs(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink) {
    if (!g.IsSC6618SeriesChip() || !g.GetSC6618Lib()) return RC_OK;
    auto packs = BlankPacks<SSC6618ParamPack>(8, 0x1C);
    const uint32_t rc = rp.GetSC6618ParamPack(packs.data());
    if (rc == RC_OK) sink.Add(packs, 8);
    return rc;
}

uint32_t XM11202GPacks(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& sink) {
    if (!g.IsXM11202GSeries()) return RC_OK;
    auto packs = BlankPacks<SXM11202GMultiParamPack>(64, 0x1C);
    int count = 0;
    const uint32_t rc = rp.GetXM11202GMultiParamPack(packs.data(), &count);
    if (rc == RC_OK) sink.Add(packs, FilledPacks(count, packs.size()));
    return rc;
}

// The chip library reports how long each part of its generated buffer is;
// one pack carries 1024 bytes of it, and 16 packs are all the getter fills.
uint32_t SC6618MultiPacks(CHWParamRcvGeneral& g, CSendAndSaveRcvParam& rp, SSink& chipSink,
                          SSink& sink) {
    CSC6618MultiLib* lib = g.GetSC6618MultiLib();
    if (!lib || !g.IsSC6618MultiChip()) return RC_OK;
    auto packs = BlankPacks<SSC6618MultiParamPack>(16, 0x1C);
    uint32_t rc = rp.GetSC6618MultiParamPack(packs.data());
    if (rc != RC_OK) return rc;
    int lengths[4] = {};
    int parts = 0;
    lib->GetGenParamBufLen6618Multi(4, lengths, &parts);
    // Each part is divided on its own and the quotients are added: parts of 4096, 4096 and 2048
    // bytes give 4 + 4 + 2 = 10 packs. The clamp on parts keeps the loop inside the four lengths
    // whatever the library reports.
    long long count = 0;
    for (int i = 0; i < std::min(std::max(parts, 0), 4); ++i) count += lengths[i] / 1024;
    // Refuses before anything is appended, because more than 16 packs would claim data that the
    // vector does not hold.
    if (count > 16) return RC_CANNOT_SERVE;
    chipSink.Add(packs, FilledPacks(count, packs.size()));
    // The scan tables follow the chip packs and go through the other sink, so they take the
    // address of the call.
    return DoubleScanPacks(rp, sink);
}

uint32_t ModulePosPack(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SModulePosPack>(1, 0x17);
    AllCards(packs);
    const uint32_t rc = rp.GetModulePosPack(packs.data());
    if (rc == RC_OK) sink.Add(packs, 1);
    return rc;
}

uint32_t MultiModuleRoutePacks(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<ST_AntiRounteTablePack>(32, 0x37);
    int count = 0;
    // The last argument is the capacity and must match the number of packs built above; count only
    // comes back as output.
    const uint32_t rc = rp.GetMulti_ModuleRoutePack(packs.data(), &count, 32);
    if (rc == RC_OK) sink.Add(packs, FilledPacks(count, packs.size()));
    return rc;
}

uint32_t EepromPacks(CSendAndSaveRcvParam& rp, SSink& sink) {
    auto packs = BlankPacks<SEepromCmdPack>(256, 0x1B);
    AllCards(packs);
    unsigned count = 0;
    const uint32_t rc = rp.GetEepromPacks(packs.data(), &count);
    if (rc == RC_OK) sink.Add(packs, FilledPacks(count, packs.size()));
    return rc;
}

}  // namespace

// Runs the groups in a fixed order and returns at the first failure that matters. Packs appended
// before the failure stay in the list, so the caller must still release them. The address given
// here applies only to packs from the first sink.
uint32_t CBasicParamSendAndWriter::GetParamPacksBasic(CHWParamRcvGeneral* pRcvGeneral,
                                                      std::vector<CSendControl*>& packets,
                                                      uint32_t senderIndex, uint8_t portIndex,
                                                      bool defaultLayout) {
    if (!pRcvGeneral) return RC_BAD_ARGUMENT;
    CHWParamRcvGeneral& g = *pRcvGeneral;
    CSendAndSaveRcvParam rp(pRcvGeneral);
    SSink sink{packets, senderIndex, portIndex};
    SSink chipSink{packets, 0, kAllPorts};
    uint32_t rc = RC_OK;
    // A failing custom-plus or data-swap getter only leaves its pack out.
    if (g.IsMultiRegisterChip()) ChipCustomPlusPack(rp, sink);
    if (NeedsDataSwap(g)) DataSwapPack(rp, sink);
    if ((rc = BasicPack(rp, sink)) != RC_OK) return rc;
    if ((rc = VoidPointPack(g, rp, sink)) != RC_OK) return rc;
    if ((rc = PixelSequencePacks(rp, sink)) != RC_OK) return rc;
    if ((rc = VoidLinePacks(rp, sink)) != RC_OK) return rc;
    if (g.IsEnableGammaCalibration() && (rc = GammaCalibrationPacks(rp, sink)) != RC_OK) return rc;
    GammaTables(g, rp, sink);
    if ((rc = ScanPacks(g, rp, sink)) != RC_OK) return rc;
    if ((rc = SC6660Packs(g, rp, sink)) != RC_OK) return rc;
    if ((rc = SC6618Packs(g, rp, chipSink)) != RC_OK) return rc;
    if ((rc = XM11202GPacks(g, rp, chipSink)) != RC_OK) return rc;
    // Remapping support is read from the first listed receiver, so an empty list leaves the tables
    // out instead of asking. The && chain also keeps the builder from running when support is
    // missing.
    if (!m_rcvIndexList.empty() && IsSupportDataRemapping() &&
        (rc = DoSendDataRemappingTable(pRcvGeneral, packets)) != RC_OK)
        return rc;
    if ((rc = SC6618MultiPacks(g, rp, chipSink, sink)) != RC_OK) return rc;
    if (defaultLayout)
        GetParamPacksLayoutDefault(g.GetRcvMaxWidth(), g.GetRcvMaxHeight(), packets, senderIndex,
                                   portIndex);
    ModulePosPack(rp, sink);  // unavailable positions only drop the pack
    if ((rc = MultiModuleRoutePacks(rp, sink)) != RC_OK) return rc;
    return EepromPacks(rp, sink);
}

// Builds only the groups whose mask bits are set: 0x9 is enMaskBasic plus enMaskGamma and gives
// the basic pack followed by the gamma tables. The order is that of the calls below, not of the
// bits, and it differs from the full build, where the EEPROM packs come last.
uint32_t CBasicParamSendAndWriter::GetParamPacksBasicEx(CHWParamRcvGeneral* pRcvGeneral,
                                                        std::vector<CSendControl*>& packets,
                                                        uint32_t senderIndex, uint8_t portIndex,
                                                        uint32_t mask) {
    if (!pRcvGeneral) return RC_BAD_ARGUMENT;
    CHWParamRcvGeneral& g = *pRcvGeneral;
    if ((mask & enMaskCurrentBright) && g.m_imageByte6) {
        // Current and brightness are written to the cards at once and add no pack to the list.
        // This write therefore takes place before the caller can send any of the packs built
        // below.
        WriteCurrentBright(pRcvGeneral, false);
    }
    CSendAndSaveRcvParam rp(pRcvGeneral);
    SSink sink{packets, senderIndex, portIndex};
    SSink chipSink{packets, 0, kAllPorts};
    uint32_t rc = RC_OK;
    // A group runs only while rc is RC_OK, so the first failure turns all later calls into no-ops.
    // The condition argument is evaluated before run is entered, even when the mask bit is clear.
    auto run = [&](uint32_t bit, bool condition, auto group) {
        if (rc == RC_OK && (mask & bit) && condition) rc = group();
    };
    run(enMaskChipCustomPlus, g.IsMultiRegisterChip(),
        [&] { return ChipCustomPlusPack(rp, sink); });
    run(enMaskDataSwap, NeedsDataSwap(g), [&] { return DataSwapPack(rp, sink); });
    run(enMaskBasic, true, [&] { return BasicPack(rp, sink); });
    run(enMaskVoidPoint, true, [&] { return VoidPointPack(g, rp, sink); });
    run(enMaskPixelSequence, true, [&] { return PixelSequencePacks(rp, sink); });
    run(enMaskMultiModule, true, [&] { return MultiModuleRoutePacks(rp, sink); });
    run(enMaskVoidLine, true, [&] { return VoidLinePacks(rp, sink); });
    run(enMaskDataRemapping,
        rc == RC_OK && (mask & enMaskDataRemapping) && IsSupportDataRemapping(),
        [&] { return DoSendDataRemappingTable(pRcvGeneral, packets); });
    run(enMaskGammaCalibration, true, [&] { return GammaCalibrationPacks(rp, sink); });
    run(enMaskGamma, true, [&] {
        GammaTables(g, rp, sink);
        return RC_OK;
    });
    run(enMaskScan, true, [&] { return ScanPacks(g, rp, sink); });
    // Stays outside run so that its result is dropped: missing positions leave out one pack and do
    // not stop the groups after it.
    if (rc == RC_OK && (mask & enMaskModulePos)) ModulePosPack(rp, sink);
    run(enMaskEeprom, true, [&] { return EepromPacks(rp, sink); });
    run(enMaskSC6660, true, [&] { return SC6660Packs(g, rp, sink); });
    run(enMaskSC6618, true, [&] { return SC6618Packs(g, rp, chipSink); });
    run(enMaskXM11202G, true, [&] { return XM11202GPacks(g, rp, chipSink); });
    run(enMaskSC6618Multi, true, [&] { return SC6618MultiPacks(g, rp, chipSink, sink); });
    return rc;
}

// The 1284 bytes are a 4-byte head and 128 entries of 10 bytes. Each entry gets the same size,
// high byte first, and zeros elsewhere: 256 x 128 is stored as 01 00 00 80. Only the low 16 bits
// of width and height are kept.
uint32_t CBasicParamSendAndWriter::GetParamPacksLayoutDefault(int32_t width, int32_t height,
                                                              std::vector<CSendControl*>& packets,
                                                              uint32_t senderIndex,
                                                              uint8_t portIndex) {
    unsigned char pack[1284] = {};
    pack[0] = 0x02;
    for (int k = 0; k < 128; ++k) {
        unsigned char* e = pack + 4 + 10 * k;
        e[4] = uint8_t(width >> 8);
        e[5] = uint8_t(width);
        e[6] = uint8_t(height >> 8);
        e[7] = uint8_t(height);
    }
    auto* c = new CSendControl(pack, sizeof pack);
    c->m_nSenderIndex = senderIndex;
    c->m_nPort = portIndex;
    packets.push_back(c);
    return RC_OK;
}

// Only builds packs; they leave when the caller sends the list. The remapping sheet comes first
// and the anti pixel sequence second, both with sender 0 and all ports. The sheet packs stay in
// the list if the second getter fails.
uint32_t CBasicParamSendAndWriter::DoSendDataRemappingTable(CHWParamRcvGeneral* pRcvGeneral,
                                                            std::vector<CSendControl*>& packets) {
    if (!pRcvGeneral) return RC_BAD_ARGUMENT;
    CSendAndSaveRcvParam rp(pRcvGeneral);
    SSink sink{packets, 0, kAllPorts};
    auto remap = BlankPacks<SDataRemappingTablePack>(64, 0x41);
    AllCards(remap);
    int count = 0;
    uint32_t rc = rp.GetDataRemappingSheetPack(remap.data(), &count, GetDataRemappingSize());
    if (rc != RC_OK) return rc;
    sink.Add(remap, FilledPacks(count, remap.size()));
    auto anti = BlankPacks<SAntiPixelSequencePack>(64, 0x83);
    count = 0;
    rc = rp.GetAntiPixelSequencePack(anti.data(), &count);
    if (rc == RC_OK) sink.Add(anti, FilledPacks(count, anti.size()));
    return rc;
}

uint32_t CBasicParamSendAndWriter::GetBasicParamRTPacks() {
    if (!m_pRcvGeneral) return RC_BAD_ARGUMENT;
    // When single cards are addressed this reports success with an empty list, so RC_OK does not
    // mean that packs were built.
    if (!AddressesWholePorts()) return RC_OK;
    return GetParamPacksBasic(m_pRcvGeneral, m_packets, m_senderIndex, m_portIndex, false);
}

uint32_t CBasicParamSendAndWriter::GetBasicParamRTPacksEx(uint32_t mask) {
    if (!m_pRcvGeneral) return RC_BAD_ARGUMENT;
    if (!AddressesWholePorts()) {
        // The block write addresses its cards one by one; packs cannot.
        if ((mask & enMaskCurrentBright) && m_pRcvGeneral->m_imageByte6)
            WriteCurrentBright(m_pRcvGeneral, false);
        return RC_OK;
    }
    // The current-bright bit is not handled again on this path, because GetParamPacksBasicEx does
    // that write itself; doing it here too would write the block twice.
    return GetParamPacksBasicEx(m_pRcvGeneral, m_packets, m_senderIndex, m_portIndex, mask);
}
