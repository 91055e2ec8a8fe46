// Route packs and the route image of multi-module cabinets, fed by a manager
// that supplies route tables; the image forwarders of the configuration; the
// module count along the line direction.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "RCVMultiModuleDataManager.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

// Route values with a top byte that the card never gets (only the low three
// bytes are sent), so a pack that sent the wrong three bytes shows.
uint32_t PixelValue(int route, int j) {
    return 0xEE000000u | (uint32_t(route + 1) << 16) | uint32_t(j);
}
uint32_t ScanValue(int route, int j) {
    return 0xDD000000u | (uint32_t(route + 0xA0) << 16) | uint32_t(3 * j);
}
uint8_t GroupByte(int i) {
    return static_cast<uint8_t>(7 * i + 1);
}

// A multi-module manager with route tables, as the cabinet conversion would
// leave them. It writes only the entries its routes have, so a reader that
// runs past them finds the caller's fill.
class CRouteManager : public CRCVMultiModuleDataManager {
public:
    int types = 0, psc = 0, scans = 1;
    int seenSendType = -1;

    int GetRouteTypeCount() const override { return types; }
    int GetMaxPsc_Full() const override { return psc; }
    int GetMaxScanCount() const override { return scans; }
    uint32_t GetRoutePixelOffsetData(int sendType, int route, uint8_t* buffer,
                                     int length) override {
        seenSendType = sendType;
        if (!buffer || route < 0 || route >= types) return RC_BAD_ARGUMENT;
        for (int j = 0; j < psc && 4 * (j + 1) <= length; ++j) {
            const uint32_t v = PixelValue(route, j);
            std::memcpy(buffer + 4 * j, &v, 4);
        }
        return RC_OK;
    }
    uint32_t GetRouteScanOffsetData(int route, uint8_t* buffer, int length) override {
        if (!buffer || route < 0 || route >= types) return RC_BAD_ARGUMENT;
        for (int j = 0; j < scans && 4 * (j + 1) <= length; ++j) {
            const uint32_t v = ScanValue(route, j);
            std::memcpy(buffer + 4 * j, &v, 4);
        }
        return RC_OK;
    }
    uint32_t GetRouteGroupOffsetData(uint8_t* buffer, int length) override {
        if (!buffer) return RC_BAD_ARGUMENT;
        for (int i = 0; i < length; ++i) buffer[i] = GroupByte(i);
        return RC_OK;
    }
};

CRouteManager* InstallRoutes(CHWParamRcvGeneral& g, int types, int psc, int scans) {
    delete g.m_pMultiModule;
    auto* m = new CRouteManager;
    m->types = types;
    m->psc = psc;
    m->scans = scans;
    g.m_pMultiModule = m;
    return m;
}

std::vector<ST_AntiRounteTablePack> Packs(size_t n) {
    std::vector<ST_AntiRounteTablePack> packs(n);
    for (auto& p : packs) {
        std::memset(p.data, 0, sizeof p.data);
        p.data[0] = 55;
    }
    return packs;
}

// Three bytes of an entry: the low three of the value, high byte first.
void Expect24(const uint8_t* at, uint32_t v, const char* what, int j) {
    EXPECT_EQ(at[0], (v >> 16) & 0xFF) << what << " " << j;
    EXPECT_EQ(at[1], (v >> 8) & 0xFF) << what << " " << j;
    EXPECT_EQ(at[2], v & 0xFF) << what << " " << j;
}

void ExpectHead(const ST_AntiRounteTablePack& p, int kind, int part, int route, int types) {
    EXPECT_EQ(p.data[0], 55);
    EXPECT_EQ(p.data[1], 0);
    EXPECT_EQ(p.data[2], 0);
    EXPECT_EQ(p.data[3], kind);
    EXPECT_EQ(p.data[4], part);
    EXPECT_EQ(p.data[5], route);
    EXPECT_EQ(p.data[6], types);
    for (int i = 7; i < 17; ++i) EXPECT_EQ(p.data[i], 0) << "head byte " << i;
}

uint16_t LE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

TEST(RoutePacks, PixelScanAndGroupPartsInOrder) {
    // Two route types of 300 pixels (two packs each), 4 scans, 16 outputs.
    CHWParamRcvGeneral g;
    CRouteManager* m = InstallRoutes(g, 2, 300, 4);
    ASSERT_EQ(g.GetOutputCountEx(), 16);
    auto packs = Packs(32);
    int count = -5;
    ASSERT_EQ(CSendAndSaveRcvParam(&g).GetMulti_ModuleRoutePack(packs.data(), &count, 32), RC_OK);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(m->seenSendType, g.GetChipDataSendType());

    for (int r = 0; r < 2; ++r) {
        const auto& first = packs[static_cast<size_t>(2 * r)];
        const auto& second = packs[static_cast<size_t>(2 * r + 1)];
        ExpectHead(first, 0, 0, r, 2);
        ExpectHead(second, 0, 1, r, 2);
        for (int j = 0; j < 256; ++j) Expect24(first.data + 17 + 3 * j, PixelValue(r, j), "px", j);
        for (int j = 256; j < 300; ++j)
            Expect24(second.data + 17 + 3 * (j - 256), PixelValue(r, j), "px", j);
        // The rest of the second part stays as the caller zeroed it.
        for (int i = 17 + 3 * 44; i < 789; ++i) ASSERT_EQ(second.data[i], 0) << r << " " << i;
    }
    // Pixel 299 of route 1: 0xEE02012B -> 02 01 2B at entry 43.
    EXPECT_EQ(packs[3].data[17 + 3 * 43], 0x02);
    EXPECT_EQ(packs[3].data[18 + 3 * 43], 0x01);
    EXPECT_EQ(packs[3].data[19 + 3 * 43], 0x2B);

    for (int r = 0; r < 2; ++r) {
        const auto& p = packs[static_cast<size_t>(4 + r)];
        ExpectHead(p, 1, 0, r, 2);
        for (int j = 0; j < 4; ++j) Expect24(p.data + 17 + 3 * j, ScanValue(r, j), "scan", j);
        for (int i = 17 + 12; i < 789; ++i) ASSERT_EQ(p.data[i], 0) << r << " " << i;
    }
    // Scan 3 of route 0: 0xDDA00009 -> A0 00 09.
    EXPECT_EQ(packs[4].data[17 + 9], 0xA0);
    EXPECT_EQ(packs[4].data[19 + 9], 0x09);

    const auto& group = packs[6];
    ExpectHead(group, 2, 0, 1, 2);  // byte 5 is T - 1
    for (int i = 0; i < 96; ++i) ASSERT_EQ(group.data[17 + i], GroupByte(i)) << i;
    for (int i = 17 + 96; i < 789; ++i) ASSERT_EQ(group.data[i], 0) << i;
    for (size_t i = 7; i < packs.size(); ++i) ASSERT_EQ(packs[i].data[3], 0) << "pack " << i;
}

TEST(RoutePacks, StopAtTheLimit) {
    struct {
        const char* name;
        int types, psc, scans, limit;
        uint32_t rc;
        int count;
        int lastKind, lastPart, lastRoute;
    } cases[] = {
        // Pixel packs alone reach 32: no scan or group packs.
        {"pixels fill 32", 4, 2048, 8, 32, 1, 32, 0, 7, 3},
        {"limit inside the pixel part", 2, 300, 4, 3, 1, 3, 0, 0, 1},
        // The limit reached with the last scan pack still stops.
        {"limit on the last scan pack", 1, 10, 2, 2, 1, 2, 1, 0, 0},
        {"limit on the group pack", 1, 10, 2, 3, 1, 3, 2, 0, 0},
        {"room to spare", 1, 10, 2, 4, RC_OK, 3, 2, 0, 0},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        InstallRoutes(g, c.types, c.psc, c.scans);
        // Exactly the limit: a pack written past it is a heap overflow.
        auto packs = Packs(static_cast<size_t>(c.limit));
        int count = 0;
        EXPECT_EQ(CSendAndSaveRcvParam(&g).GetMulti_ModuleRoutePack(packs.data(), &count, c.limit),
                  c.rc)
            << c.name;
        ASSERT_EQ(count, c.count) << c.name;
        const auto& last = packs[static_cast<size_t>(count - 1)];
        EXPECT_EQ(last.data[3], c.lastKind) << c.name;
        EXPECT_EQ(last.data[4], c.lastPart) << c.name;
        EXPECT_EQ(last.data[5], c.lastRoute) << c.name;
    }
}

// Each part on its own: the pixel part says the limit is reached when its
// last pack reaches it, and a part called at the limit writes nothing.
TEST(RoutePacks, EachPartStopsAtTheLimit) {
    CHWParamRcvGeneral g;
    InstallRoutes(g, 1, 300, 4);  // two pixel packs
    auto packs = Packs(3);
    CSendAndSaveRcvParam p(&g);
    int count = 0;
    EXPECT_EQ(p.GetGetMultiPixelOffsetPack(packs.data(), &count, 2), 1u);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(p.GetGetMultiScanOffsetPack(packs.data(), &count, 2), 1u);
    EXPECT_EQ(p.GetGetMultiGroupOffsetPack(packs.data(), &count, 2), 1u);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(packs[2].data[17], 0) << "nothing past the limit";
    count = 0;
    EXPECT_EQ(p.GetGetMultiPixelOffsetPack(packs.data(), &count, 3), 0u);
    EXPECT_EQ(count, 2);
}

TEST(RoutePacks, MissingManagerNullArgumentsAndNoRoutes) {
    CHWParamRcvGeneral g;
    auto packs = Packs(32);
    int count = 0;
    {
        CSendAndSaveRcvParam p(&g);
        EXPECT_EQ(p.GetMulti_ModuleRoutePack(nullptr, &count, 32), RC_BAD_ARGUMENT);
        EXPECT_EQ(p.GetMulti_ModuleRoutePack(packs.data(), nullptr, 32), RC_BAD_ARGUMENT);
        uint8_t buf[8];
        EXPECT_EQ(p.GetRoutePixelOffsetData(0, buf, 8), RC_BAD_ARGUMENT);  // no route yet
    }
    {
        // The manager without routes: no pixel or scan packs, one group pack
        // left at the 0xFF fill, T = 0.
        ASSERT_NE(g.m_pMultiModule, nullptr);
        EXPECT_EQ(CSendAndSaveRcvParam(&g).GetMulti_ModuleRoutePack(packs.data(), &count, 32),
                  RC_OK);
        ASSERT_EQ(count, 1);
        ExpectHead(packs[0], 2, 0, 0xFF, 0);
        for (int i = 0; i < 96; ++i) ASSERT_EQ(packs[0].data[17 + i], 0xFF) << i;
        EXPECT_EQ(packs[0].data[17 + 96], 0);
    }
    delete g.m_pMultiModule;
    g.m_pMultiModule = nullptr;
    CSendAndSaveRcvParam p(&g);
    count = 9;
    EXPECT_EQ(p.GetMulti_ModuleRoutePack(packs.data(), &count, 32), RC_BAD_ARGUMENT);
    EXPECT_EQ(p.GetGetMultiPixelOffsetPack(packs.data(), &count, 32), RC_BAD_ARGUMENT);
    EXPECT_EQ(p.GetGetMultiScanOffsetPack(packs.data(), &count, 32), RC_BAD_ARGUMENT);
    EXPECT_EQ(p.GetGetMultiGroupOffsetPack(packs.data(), &count, 32), RC_BAD_ARGUMENT);
    uint8_t buf[8];
    EXPECT_EQ(p.GetRoutePixelOffsetData(0, buf, 8), RC_BAD_ARGUMENT);
}

TEST(RouteImage, LayoutPerRouteTypeCount) {
    struct {
        int types, psc, room;
        uint8_t outputMode;
        int outputs;
    } cases[] = {
        {1, 2048, 6144, 0, 16}, {2, 1024, 3072, 0, 16}, {3, 512, 1536, 5, 128},
        {4, 512, 1536, 0, 16},  {4, 100, 1536, 1, 32},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_outputMode = c.outputMode;
        ASSERT_EQ(g.GetOutputCountEx(), c.outputs);
        InstallRoutes(g, c.types, c.psc, 128);
        std::unique_ptr<SRcvMultiModuleParamBufForSPIFlash> img(
            new SRcvMultiModuleParamBufForSPIFlash);
        std::memset(img->data, 0x00, sizeof img->data);
        for (auto& d : img->dir) d = 0x1234;
        ASSERT_EQ(g.GetRcvMulti_ModuleRouteBufForSPIFlash(img.get()), RC_OK) << c.types;

        std::vector<uint8_t> want(65536, 0xFF);
        want[0] = static_cast<uint8_t>(c.types);
        auto put = [&want](int at, uint32_t v) {
            want[static_cast<size_t>(at)] = static_cast<uint8_t>(v >> 16);
            want[static_cast<size_t>(at + 1)] = static_cast<uint8_t>(v >> 8);
            want[static_cast<size_t>(at + 2)] = static_cast<uint8_t>(v);
        };
        for (int r = 0; r < c.types; ++r) {
            for (int j = 0; j < c.psc; ++j) put(256 + r * c.room + 3 * j, PixelValue(r, j));
            for (int j = 0; j < 128; ++j) put(6400 + 384 * r + 3 * j, ScanValue(r, j));
        }
        for (int i = 0; i < 6 * c.outputs; ++i) want[static_cast<size_t>(7936 + i)] = GroupByte(i);
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(img->data[i], want[i]) << c.types << " types, byte " << i;
        const uint8_t* dir = img->data + 65536;
        EXPECT_EQ(LE16(dir), 0x1234) << "65536 is not written";
        EXPECT_EQ(LE16(dir + 2), 0x1234) << "65538 is not written";
        EXPECT_EQ(LE16(dir + 4), 34);
    }
    // Three types: pixel 511 of type 2 is 0xEE0301FF at 256 + 3072 + 1533.
    CHWParamRcvGeneral g;
    InstallRoutes(g, 3, 512, 1);
    std::unique_ptr<SRcvMultiModuleParamBufForSPIFlash> img(new SRcvMultiModuleParamBufForSPIFlash);
    ASSERT_EQ(g.GetRcvMulti_ModuleRouteBufForSPIFlash(img.get()), RC_OK);
    EXPECT_EQ(img->data[4861], 0x03);
    EXPECT_EQ(img->data[4862], 0x01);
    EXPECT_EQ(img->data[4863], 0xFF);
    EXPECT_EQ(img->data[4864], 0xFF);  // the next type-2 slot is free
}

TEST(RouteImage, RefusedLayoutsAndMissingManager) {
    struct {
        const char* name;
        int types, psc, scans;
        uint32_t rc;
    } cases[] = {
        {"five route types", 5, 10, 1, RC_CANNOT_SERVE},
        {"1025 pixels for two types", 2, 1025, 1, RC_CANNOT_SERVE},
        {"2049 pixels for one type", 1, 2049, 1, RC_CANNOT_SERVE},
        {"129 scans", 1, 10, 129, RC_CANNOT_SERVE},
        // Regression: a cabinet without route types was refused for a pixel
        // count it never lays out.
        {"no route types", 0, 600, 1, RC_OK},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        InstallRoutes(g, c.types, c.psc, c.scans);
        std::unique_ptr<SRcvMultiModuleParamBufForSPIFlash> img(
            new SRcvMultiModuleParamBufForSPIFlash);
        std::memset(img.get(), 0, sizeof *img);
        EXPECT_EQ(g.GetRcvMulti_ModuleRouteBufForSPIFlash(img.get()), c.rc) << c.name;
        if (c.rc == RC_OK) {
            EXPECT_EQ(img->data[0], 0) << c.name;
            EXPECT_EQ(img->data[256], 0xFF) << c.name;
            EXPECT_EQ(img->data[7936], GroupByte(0)) << c.name;
            EXPECT_EQ(LE16(img->data + 65540), 34) << c.name;
        } else {
            EXPECT_EQ(LE16(img->data + 65540), 0) << c.name << ": no page count";
        }
    }
    CHWParamRcvGeneral g;
    EXPECT_EQ(g.GetRcvMulti_ModuleRouteBufForSPIFlash(nullptr), RC_NULL_OUTPUT);
    delete g.m_pMultiModule;
    g.m_pMultiModule = nullptr;
    std::unique_ptr<SRcvMultiModuleParamBufForSPIFlash> img(new SRcvMultiModuleParamBufForSPIFlash);
    EXPECT_EQ(g.GetRcvMulti_ModuleRouteBufForSPIFlash(img.get()), RC_BAD_ARGUMENT);
}

// A configuration whose images are large and differ from one another: the
// file image runs into both extensions, 12-bit gamma, a 128 x 128 pixel order
// beyond the main image, calibration tables and route tables.
void Busy(CHWParamRcvGeneral& g) {
    std::mt19937 rnd(11);
    auto fill = [&](uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(rnd());
    };
    g.m_videoDepthCode = 4;
    g.SetUseModifiedGamma12bit(true);
    fill(g.m_pGamma12Edit, 36864);
    g.m_bHdrEdited12 = g.m_bHlgEdited12 = true;
    fill(g.m_pHdr12Edit, 36864);
    fill(g.m_pHlg12Edit, 36864);
    g.m_hdrByte = 1;
    g.m_hdrSwitch = 1;
    g.m_moduleWidth = 128;
    g.m_moduleHeight = 128;
    fill(reinterpret_cast<uint8_t*>(static_cast<SPixelSequence*>(g.m_pixelSequence)), 3 * 16384);
    fill(g.m_pGammaCaliGray, 6144);
    fill(g.m_pGammaCaliDelta, 6144);
    InstallRoutes(g, 2, 700, 16);
}

struct SForwardCase {
    const char* name;
    size_t size;
    std::function<uint32_t(CHWParamRcvGeneral&, void*)> model, builder;
};

// The operation of the configuration and the builder's operation of the same
// name, called with the same extra arguments.
template <class T, class... A>
SForwardCase Forward(const char* name, uint32_t (CHWParamRcvGeneral::*model)(T*, A...),
                     uint32_t (CSendAndSaveRcvParam::*builder)(T*, A...), A... args) {
    return {name, sizeof(T),
            [=](CHWParamRcvGeneral& g, void* p) { return (g.*model)(static_cast<T*>(p), args...); },
            [=](CHWParamRcvGeneral& g, void* p) {
                CSendAndSaveRcvParam b(&g);
                return (b.*builder)(static_cast<T*>(p), args...);
            }};
}
#define BOTH(fn) #fn, &CHWParamRcvGeneral::fn, &CSendAndSaveRcvParam::fn

TEST(ImageForwarders, SameResultAndBytesAsThePackBuilder) {
    const SForwardCase cases[] = {
        Forward(BOTH(GetRcvParamBufForSPIFlash)),
        Forward(BOTH(GetRcvParamBackupExOneBufForSPIFlash)),
        Forward(BOTH(GetRcvParamBackupExTwoBufForSPIFlash)),
        Forward(BOTH(GetRcvParamBufForEeprom)),
        Forward(BOTH(GetRcvGammaTableBufForSPIFlash), false),
        Forward(BOTH(GetRcvHDRGammaTableBufForSPIFlash), false),
        Forward(BOTH(GetRcvHLG12BitGammaTableBufForSPIFlash), true),
        Forward(BOTH(GetRcvHLGInterpolationBufForSPIFlash), false),
        Forward(BOTH(GetRcvGammaCaliBufForSPIFlash)),
        Forward(BOTH(GetRcvXM11202GParamBufForSPIFlash)),
        Forward(BOTH(GetRcvDataRemappingSheetBufForSPIFlash), 300),
        Forward(BOTH(GetRcvAntiPixelSequenceBufForSPIFlash)),
        Forward(BOTH(GetRcvMulti_ModuleRouteBufForSPIFlash)),
        Forward(BOTH(GetRcvSC6660ParamBufForSPIFlash)),
        Forward(BOTH(GetRcvSC6618ParamBufForSPIFlash)),
        Forward(BOTH(GetRcvSC6618MultiParamBufForSPIFlash)),
        Forward(BOTH(GetRcvRouteTableExBufForSPIFlash)),
    };
    for (const SForwardCase& c : cases) {
        CHWParamRcvGeneral viaModel, viaBuilder;
        Busy(viaModel);
        Busy(viaBuilder);
        std::vector<uint8_t> a(c.size, 0xA5), b(c.size, 0xA5);
        EXPECT_EQ(c.model(viaModel, a.data()), c.builder(viaBuilder, b.data())) << c.name;
        EXPECT_TRUE(a == b) << c.name;
        EXPECT_EQ(c.model(viaModel, nullptr), c.builder(viaBuilder, nullptr)) << c.name;
    }
}
#undef BOTH

TEST(ModuleCountInLineDir, CardLengthOverModuleSideRoundedUpIn8Bits) {
    struct {
        uint32_t dir;
        uint16_t width, height, moduleW, moduleH;
        int want;
    } cases[] = {
        {0, 64, 48, 32, 16, 2},    // 64 / 32 along the width
        {1, 100, 48, 32, 16, 4},   // 100 / 32 = 3.1 -> 4
        {2, 64, 48, 32, 16, 3},    // vertical: 48 / 16
        {3, 64, 50, 32, 16, 4},    // 50 / 16 = 3.1 -> 4
        {0, 8192, 16, 32, 16, 0},  // 256 modules: 8 bits
        {0, 8193, 16, 32, 16, 1},  // 257 -> 1
        {0, 64, 48, 0, 16, 0},     // no module side: no count, no division by zero
        {4, 64, 48, 32, 16, 0},    // no such line direction
        {0, 0, 48, 32, 16, 0},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetLineDir(c.dir);
        g.m_maxWidth = c.width;
        g.m_maxHeight = c.height;
        g.m_moduleWidth = c.moduleW;
        g.m_moduleHeight = c.moduleH;
        ASSERT_EQ(g.GetRcvMaxWidth(), c.width);
        ASSERT_EQ(g.GetRcvMaxHeight(), c.height);
        EXPECT_EQ(g.GetModuleCountInLineDir(), c.want)
            << c.dir << " " << c.width << "x" << c.height;
    }
}
