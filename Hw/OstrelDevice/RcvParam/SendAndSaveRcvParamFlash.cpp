#include "SendAndSaveRcvParam.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "ChipCustom.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "ICN2055Custom.h"
#include "ICN2076CustomPlus.h"
#include "ChipCurrentCalculator.h"
#include "RCVMultiModuleDataManager.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "ShapeModuleManager.h"
#include "XmSerialChipData.h"
#include "PackBytes.h"
#include "ResultCode.h"

using namespace rcvpack;

// ====================================================================

// Flash images

// ====================================================================

namespace {

constexpr unsigned kFileInMain = 28668;

constexpr unsigned kFileExtOneEnd = 94200;

constexpr unsigned kFileExtTwoEnd = 159732;

// The parameter file image with its header, as the card's flash keeps it.

uint32_t FileImage(CHWParamRcvGeneral& g, std::vector<uint8_t>& out) {
    const uint32_t capacity = g.GetFileLength(true);
    out.assign(capacity, 0);
    int length = static_cast<int>(capacity);
    const uint32_t rc = g.SaveToBuffer(out.data(), length, true);
    if (rc != RC_OK) {
        out.clear();
        return rc;
    }
    out.resize(static_cast<size_t>(std::max(length, 0)));
    return RC_OK;
}

}  // namespace

uint32_t CSendAndSaveRcvParam::GetRcvParamBufForSPIFlash(SRcvParamBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* data = image->data;
    std::memset(data, 0, sizeof image->data);
    auto entry = [&](int i, unsigned offset, unsigned length) {
        SetDir(image, 65536 + 4 * i, offset);
        SetDir(image, 65538 + 4 * i, length);
    };

    // 0: the basic parameter pack.
    {
        SBasicParamPack pack{};
        pack.data[0] = 5;
        pack.data[10] = 1;
        pack.data[30] = 128;
        GetBasicParam(&pack);
        std::memcpy(data, pack.data + 4, 256);
        entry(0, 0, 256);
    }
    // 1: the void table (zeros when there is none).
    {
        SVoidPointPack pack{};
        pack.data[0] = 16;
        if (GetVoidTablePack(&pack) == RC_OK) std::memcpy(data + 256, pack.data + 4, 1024);
        entry(1, 256, 1024);
    }
    // 2: the data-swap pack.
    {
        SDataSwapEx2ParamPack pack{};
        pack.data[0] = 5;
        pack.data[3] = 2;
        for (int i = 0; i < 64; ++i) pack.data[4 + i] = static_cast<uint8_t>(0x40 + i);
        GetDataSwapEx2ParamPack(&pack);
        std::memcpy(data + 1280, pack.data + 4, 256);
        entry(2, 1280, 256);
    }
    // 3: the chip-register-plus pack of chips with several registers.
    if (g.IsMultiRegisterChip()) {
        SChipCustomPlusParamPack pack{};
        pack.data[0] = 5;
        pack.data[3] = 1;
        GetChipCustomPlusParamPack(&pack);
        std::memcpy(data + 2304, pack.data + 4, 256);
        entry(3, 2304, 256);
    }
    // 4: module positions, the default ones unless custom ones are set.
    {
        SModulePosPack pack{};
        pack.data[0] = 23;
        pack.data[3] = pack.data[4] = 0xFF;
        if (g.m_bCustomModulePos && g.m_customModulePosCount != 0) {
            GetModulePosPack(&pack);
        } else {
            SModulePos records[64] = {};
            int count = 0;
            g.GetDefaultModulePos(&count, records);
            count = std::min(std::max(count, 0), 64);
            std::memcpy(pack.data + 27, records, sizeof(SModulePos) * static_cast<size_t>(count));
            pack.data[10] = static_cast<uint8_t>(count);
        }
        std::memcpy(data + 1536, pack.data + 5, 768);
        entry(4, 1536, 768);
    }
    // 5: the current segments.
    {
        CChipCurrentCalculator calc(m_pParam);
        calc.GetCurrentSegmentBuf(data + 2560, 512);
        entry(5, 2560, 512);
    }
    // 6, 10: void lines; 7, 11: their inverse. Each set's first half lies at
    // `first`, the rest at `second`, 1 KB a pack.
    const auto putHalves = [&](const auto& packs, unsigned n, unsigned half, int firstEntry,
                               unsigned first, int secondEntry, unsigned second) {
        for (unsigned i = 0; i < n; ++i)
            std::memcpy(data + (i < half ? first + 1024 * i : second + 1024 * (i - half)),
                        packs[i].data + 8, 1024);
        entry(firstEntry, first, 1024 * half);
        entry(secondEntry, second, 1024 * half);
    };
    {
        std::vector<SVoidLineInfoPack> packs = BlankPacks<SVoidLineInfoPack>(4, 31);
        unsigned n = 0;
        GetVoidLineInfoPacks(packs.data(), &n);
        putHalves(packs, n, 2, 6, 4096, 10, 26624);
    }
    {
        std::vector<SAntiVoidLineInfoPack> packs = BlankPacks<SAntiVoidLineInfoPack>(8, 50);
        unsigned n = 0;
        GetAntiVoidLineInfoPacks(packs.data(), &n);
        putHalves(packs, n, 4, 7, 6144, 11, 28672);
    }
    // 8: pixel entries 0-4095.
    {
        std::vector<SPixelSequencePack> packs = BlankPacks<SPixelSequencePack>(64, 3);
        unsigned n = 64;
        GetPixelSequencePacks(packs.data(), &n);
        for (unsigned i = 0; i < n && i < 16; ++i)
            std::memcpy(data + 12288 + 768 * i, packs[i].data + 4, 768);
        entry(8, 12288, 12288);
    }
    // 9: the scan table, one or two tables. A table the chip library did not
    // give fails the image after the other entries are filled.
    uint32_t scanRc = RC_OK;
    {
        SScanTablePack packs[2] = {};
        packs[0].data[0] = packs[1].data[0] = 24;
        int n = 1;
        scanRc = GetScanTable(packs, &n);
        for (int i = 0; i < n && i < 2; ++i)
            std::memcpy(data + 24576 + 1024 * i, packs[i].data + 4, 1024);
        entry(9, 24576, 1024u * static_cast<unsigned>(std::min(std::max(n, 1), 2)));
    }
    // 12: the head of the parameter file image.
    uint32_t result = scanRc;
    {
        std::vector<uint8_t> file;
        // A parameter image that could not be built is the caller's failure
        // too, never an empty entry reported as success.
        const uint32_t fileRc = FileImage(g, file);
        if (fileRc != RC_OK) result = fileRc;
        const unsigned n = std::min<unsigned>(static_cast<unsigned>(file.size()), kFileInMain);
        PutLE32(data + 32768, n);
        if (n) std::memcpy(data + 32772, file.data(), n);
        entry(12, 32768, n + 4);
        // What the flash cannot hold is an error, not a silent cut.
        if (file.size() > kFileExtTwoEnd) result = RC_CANNOT_SERVE;
    }

    // Lengths rounded up to whole pages; the page total follows them.
    unsigned pages = 0;
    uint8_t* dir = reinterpret_cast<uint8_t*>(image) + 65536;
    for (int i = 0; i < 13; ++i) {
        const unsigned length = dir[4 * i + 2] | (dir[4 * i + 3] << 8);
        const unsigned rounded = CeilDiv(length, 256) * 256;
        SetDir(image, 65538 + 4 * i, rounded);
        pages += rounded / 256;
    }
    SetDir(image, 65588, pages);
    return result;
}

namespace {

uint32_t FileExtension(CHWParamRcvGeneral& g, SRcvParamBackupExBufForSPIFlash* image, unsigned from,
                       unsigned to) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    std::vector<uint8_t> file;
    const uint32_t fileRc = FileImage(g, file);
    const unsigned end = std::min<unsigned>(static_cast<unsigned>(file.size()), to);
    const unsigned L = end > from ? end - from : 0;
    std::memset(image->data, 0, sizeof image->data);
    PutLE32(image->data, L);
    if (L) std::memcpy(image->data + 4, file.data() + from, L);
    SetDir(image, 65536, 0);
    SetDir(image, 65538, L + 4);
    SetDir(image, 65540, CeilDiv(L + 4, 256));
    if (fileRc != RC_OK) return fileRc;
    return file.size() > kFileExtTwoEnd ? RC_CANNOT_SERVE : RC_OK;
}

}  // namespace

uint32_t CSendAndSaveRcvParam::GetRcvParamBackupExOneBufForSPIFlash(
    SRcvParamBackupExBufForSPIFlash* image) {
    return FileExtension(*m_pParam, image, kFileInMain, kFileExtOneEnd);
}

uint32_t CSendAndSaveRcvParam::GetRcvParamBackupExTwoBufForSPIFlash(
    SRcvParamBackupExBufForSPIFlash* image) {
    return FileExtension(*m_pParam, image, kFileExtOneEnd, kFileExtTwoEnd);
}

namespace {

void WriteGammaHead(CSendAndSaveRcvParam& self, uint8_t* out) {
    GammaTableHeadInfo head{};
    self.GetGammaTableHeadInfo(&head);
    std::memcpy(out, head.data, 16);
    out[3] = 1;
}

// A gamma image opens with the gamma head: entry 0 at offset 0, 16 bytes.
void StartGammaImage(CSendAndSaveRcvParam& self, SRcvGammaTableBufForSPIFlash* image) {
    WriteGammaHead(self, image->data);
    SetDir(image, 65536, 0);
    SetDir(image, 65538, 16);
}

}  // namespace

uint32_t CSendAndSaveRcvParam::GetRcvGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                              bool) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* data = image->data;
    StartGammaImage(*this, image);
    {
        std::vector<SGamaTablePackEx> packs = BlankPacks<SGamaTablePackEx>(3, 118);
        Get8bitGamaTablePack(packs.data());
        std::memcpy(data + 16, packs[0].data + 7, 1152);
        std::memcpy(data + 16 + 1152, packs[1].data + 7, 576);
        std::memcpy(data + 16 + 1728, packs[2].data + 7, 576);
        SetDir(image, 65540, 16);
        SetDir(image, 65542, 2304);
    }
    const uint8_t depth = g.GetVideoSoureBit();
    unsigned size = 16 + 2304;
    if (depth == 2 || depth == 4) {
        g.Get10bitGammaTable(data + 2320);
        SetDir(image, 65544, 2320);
        SetDir(image, 65546, 9216);
        size += 9216;
    } else {
        SetDir(image, 65546, 0);
    }
    if (depth == 4) {
        g.Get12bitGammaTable(data + 12288);
        SetDir(image, 65548, 12288);
        SetDir(image, 65550, 36864);
        size += 12288 + 36864;
    } else {
        SetDir(image, 65550, 0);
    }
    SetDir(image, 65552, CeilDiv(size, 256));
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvHDRGammaTableBufForSPIFlash(
    SRcvGammaTableBufForSPIFlash* image, bool) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* data = image->data;
    StartGammaImage(*this, image);
    const uint8_t depth = g.GetVideoSoureBit();
    const bool deep = depth == 2 || depth == 4;
    if (g.m_hdrByte) {
        g.GetHDR8bitGammaTable(data + 16);
        SetDir(image, 65540, 16);
        SetDir(image, 65542, 2304);
        SetDir(image, 65546, 0);
        if (deep) {
            g.GetHDR10bitGammaTable(data + 2320);
            SetDir(image, 65544, 2320);
            SetDir(image, 65546, 9216);
        }
        if (depth == 4) g.GetHDR12bitGammaTable(data + 24576);
    }
    if (g.m_hdrSwitch) {
        WriteGammaHead(*this, data + 12288);
        g.GetHLG8bitGammaTable(data + 12304);
        if (deep) g.GetHLG10bitGammaTable(data + 14608);
    }
    const unsigned pages = g.m_hdrByte && depth == 4 ? 240 : g.m_hdrSwitch ? 96 : 48;
    SetDir(image, 65552, pages);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvHLG12BitGammaTableBufForSPIFlash(
    SRcvGammaTableBufForSPIFlash* image, bool) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    // The table getters of the configuration cannot fail.
    m_pParam->GetHLG12bitGammaTable(image->data);
    SetDir(image, 65552, 144);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvAntiPixelSequenceBufForSPIFlash(
    SRcvAntiPixelSequenceBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    const unsigned M = static_cast<unsigned>(g.m_scanMode) * g.GetOneScanLenExtra();
    SetDir(image, 65536, 0);
    if (M == 0) {
        SetDir(image, 65538, 0);
        return RC_OK;
    }
    std::vector<SAntiPixelSequencePack> packs = BlankPacks<SAntiPixelSequencePack>(64, 131);
    int n = 0;
    const uint32_t rc = GetAntiPixelSequencePack(packs.data(), &n);
    if (rc != RC_OK) return rc;
    for (int i = 0; i < n; ++i) std::memcpy(image->data + 768 * i, packs[i].data + 8, 768);
    SetDir(image, 65538, 3u * static_cast<unsigned>(n));
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvRouteTableExBufForSPIFlash(
    SRcvRouteTableExBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    std::memset(image->data, 0, sizeof image->data);
    SetDir(image, 65536, 0);
    if (static_cast<unsigned>(g.m_moduleWidth) * g.m_moduleHeight <= 4095) {
        SetDir(image, 65538, 0);
        SetDir(image, 65540, 0);
        return RC_OK;
    }
    std::vector<SPixelSequencePack> packs = BlankPacks<SPixelSequencePack>(64, 3);
    unsigned n = 64;
    GetPixelSequencePacks(packs.data(), &n);
    unsigned length = 0;
    for (unsigned i = 16; i < n; ++i) {
        std::memcpy(image->data + 768 * (i - 16), packs[i].data + 4, 768);
        length += 768;
    }
    SetDir(image, 65538, length);
    SetDir(image, 65540, CeilDiv(length, 256));
    return RC_OK;
}
