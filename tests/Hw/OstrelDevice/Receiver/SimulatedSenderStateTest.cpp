// What the simulated sender keeps beyond layouts and card pages, reached
// through the engine's own operations: a Z-family sender's layers and
// presets read back in its next detection, the project stored in it read
// back byte-equal, and calibration coefficients written to the cards and
// read back; once on a clean network and once with lost and late replies.
// Last, the reads of several pages over the Z family's TCP link while the
// sender repeats answers.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DeviceManager.h"
#include "HwRcvCaliParam.h"
#include "HwReceiverInfo.h"
#include "IDeviceSet.h"
#include "IReceiverOP.h"
#include "ProcessorTestUtil.h"
#include "ProcessorZDefine.h"
#include "ResultCode.h"
#include "S9FloatCoef.h"
#include "SimulatedSender.h"
#include "TestEnv.h"

using fenxtest::CSimCard;
using fenxtest::CSimFaults;
using fenxtest::CSimulatedSender;

namespace {

constexpr unsigned kPorts = 2;
constexpr unsigned kCards = 2;

std::string Pattern(size_t n, unsigned mul, unsigned add) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * mul + add) & 0xFF);
    return s;
}

std::string Le16(unsigned v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

class SimulatedSenderState : public fenxtest::CProcessorFixture {
protected:
    void Begin(char model, const CSimFaults::SRates& faults = CSimFaults::SRates(),
               int cardSide = 128) {
        FENX_REQUIRE_ISOLATED_NETWORK();
        CSimulatedSender::SOptions o;
        o.model = model;
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        o.faults = faults;
        o.cardWidth = o.cardHeight = unsigned(cardSide);
        side = cardSide;
        sim.reset(new CSimulatedSender(o));
        std::string why;
        ASSERT_TRUE(sim->StartOnFreeAddress(&why)) << why;
        m = CDeviceManager::getInstance();
        m->SetDetectStrategy(enDetectSpecifiedIP);
        ip = inet_addr(sim->Options().ip.c_str());
        m->SetManualIPList(&ip, 1);
        bool found = false;
        for (int attempt = 0; attempt < 10 && !found; ++attempt) {
            m->DiscoveryProcessors(nullptr);
            found = m->GetAllDeviceSetsInfo(nullptr) == 1 && m->GetCurDeviceSet();
        }
        ASSERT_TRUE(found) << "ten discoveries all failed";
    }
    void TearDown() override {
        if (sim) sim->Stop();
        fenxtest::CProcessorFixture::TearDown();
    }
    IProcessorZOP* Z() { return m->GetProcessorOP()->GetProcessorZOP(); }
    const SNewSenderCardInfo* ZRecord() {
        return m->GetProcessorZInfo() ? m->GetProcessorZInfo()->GetSenderZInfoByIndex(0) : nullptr;
    }
    void ExpectUnderstood() {
        for (const std::string& s : sim->NotUnderstood()) ADD_FAILURE() << s;
    }

    std::unique_ptr<CSimulatedSender> sim;
    CDeviceManager* m = nullptr;
    unsigned ip = 0;
    int side = 128;  // pixels of a card, either way
};

// The layer bytes the detection reports: source, alpha (4), flags, then
// x, y, width, height as little-endian words.
std::string LayerBytes(uint8_t source, uint32_t alpha, unsigned x, unsigned y, unsigned w,
                       unsigned h) {
    return std::string{char(source),      char(alpha),       char(alpha >> 8),
                       char(alpha >> 16), char(alpha >> 24), '\0'} +
           Le16(x) + Le16(y) + Le16(w) + Le16(h) + std::string(2, '\0');
}

TEST_F(SimulatedSenderState, ZLayerAndPresetAreReadBackInTheNextDetection) {
    ASSERT_NO_FATAL_FAILURE(Begin('Z'));
    ASSERT_NE(Z(), nullptr);
    unsigned ids[] = {0};
    SZLayerInputSignalParam input;
    input.layer = 2;
    input.inputSignal = 5;
    ASSERT_EQ(Z()->SetLayerInputSignal(ids, 1, input), RC_OK);
    SZLayerAlphaParam alpha;
    alpha.layer = 2;
    alpha.alpha = 0x11223344;
    ASSERT_EQ(Z()->SetLayerAlphaParam(ids, 1, alpha), RC_OK);
    SZLayerPostionSizeParam place;
    place.layer = 2;
    place.x = 100;
    place.y = 0x0203;
    place.width = 1920;
    place.height = 1080;
    ASSERT_EQ(Z()->SetLayerPostionSizeParam(ids, 1, place), RC_OK);
    SZBackgroundSizeParam canvas;
    canvas.width = 3840;
    canvas.height = 2160;
    ASSERT_EQ(Z()->SetBackgroundSizeParam(ids, 1, canvas), RC_OK);
    // Preset 3 takes the layers as they stand and a name.
    SZPresetParam preset;
    preset.preset = 3;
    ASSERT_EQ(Z()->SetSavePresetParam(ids, 1, preset), RC_OK);
    SZPresetParamName name;
    name.preset = 3;
    std::strcpy(name.name, "Evening show");
    ASSERT_EQ(Z()->SetPresetParamName(ids, 1, name), RC_OK);
    // Layer 2 moved after the save, then the preset recalled: the saved
    // place comes back.
    SZLayerPostionSizeParam moved = place;
    moved.x = 7;
    ASSERT_EQ(Z()->SetLayerPostionSizeParam(ids, 1, moved), RC_OK);
    // The settings have no answer: a detection after them on the one
    // stream has them taken.
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    ASSERT_NE(ZRecord(), nullptr);
    EXPECT_EQ(ZRecord()->layers[2].layerX, 7);
    EXPECT_EQ(sim->Layer(2), LayerBytes(5, 0x11223344, 7, 0x0203, 1920, 1080));
    ASSERT_EQ(Z()->SetLoadPresetParam(ids, 1, preset), RC_OK);

    // The general detection brings the layers and the canvas.
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    const SNewSenderCardInfo* r = ZRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->canvasWidth, 3840);
    EXPECT_EQ(r->canvasHeight, 2160);
    const SSenderLayer& l = r->layers[2];
    EXPECT_EQ(l.layerSource, 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.layerData), 4), "\x44\x33\x22\x11");
    EXPECT_EQ(l.layerX, 100);
    EXPECT_EQ(l.layerY, 0x0203);
    EXPECT_EQ(l.layerWidth, 1920);
    EXPECT_EQ(l.layerHeight, 1080);
    EXPECT_EQ(r->layers[1].layerWidth, 0) << "a layer never set";
    EXPECT_EQ(sim->Layer(2), LayerBytes(5, 0x11223344, 100, 0x0203, 1920, 1080));
    EXPECT_EQ(sim->Canvas(), Le16(3840) + Le16(2160));

    // The sender-specific detection of the presets (block 19) brings the
    // name and the mask of saved ones.
    SZDetectSpecialInfo special;
    special.nSpecifyType = 19;
    ASSERT_EQ(Z()->DetectOneProcessor(0, special), RC_OK);
    r = ZRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->presets[3].presetName, "Evening show");
    EXPECT_FALSE(r->presets[3].presetIsColor);
    EXPECT_EQ(r->presets[2].presetName[0], '\0');
    EXPECT_EQ(r->presetValidMask, 1u << 3);
    EXPECT_EQ(sim->PresetsSaved(), 1u << 3);
    EXPECT_EQ(sim->Preset(3), std::string("Evening show") + std::string(36, '\0'));

    // Port groups (block 20): two groups, each its data then its mask.
    SZPortGroupInfo groups;
    groups.groupCount = 2;
    for (unsigned g = 0; g < 2; ++g) {
        for (unsigned i = 0; i < 8; ++i) groups.groups[g].portMask[i] = uint8_t(g * 16 + i);
        for (unsigned i = 0; i < 32; ++i) groups.groups[g].data[i] = uint8_t(0x80 + g * 32 + i);
    }
    ASSERT_EQ(Z()->SetPortGroupInfo(ids, 1, groups), RC_OK);
    special.nSpecifyType = 20;
    ASSERT_EQ(Z()->DetectOneProcessor(0, special), RC_OK);
    r = ZRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->portGroupCount, 2);
    EXPECT_EQ(r->portGroups[1].groupPortMask[7], 16 + 7);
    EXPECT_EQ(r->portGroups[1].groupData[0], 0x80 + 32);
    EXPECT_EQ(r->portGroups[0].groupData[31], 0x80 + 31);
    const std::string kept = sim->PortGroups();
    ASSERT_EQ(kept.size(), 641u);
    EXPECT_EQ(uint8_t(kept[0]), 2);
    EXPECT_EQ(uint8_t(kept[1 + 40 + 32 + 7]), 16 + 7) << "the second group's mask after its data";
    // Refreshing one block leaves what another brought.
    EXPECT_STREQ(r->presets[3].presetName, "Evening show");
    ExpectUnderstood();
}

uint32_t Crc32(const std::string& s) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : s) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

uint32_t StoreProject(IProcessorZOP* z, const SNewSenderCardInfo& r, const std::string& file) {
    SZSaveProjectParam save;
    save.pData = reinterpret_cast<const uint8_t*>(file.data());
    save.nDataLen = uint32_t(file.size());
    save.nFlashAddr = uint32_t(r.projectAreaStart) << 16;
    save.nAreaLen = uint32_t(r.projectAreaSize) << 16;
    return z->SaveProjectToSender(0, save);
}

uint32_t LoadProject(IProcessorZOP* z, const SNewSenderCardInfo& r, std::string* file) {
    std::vector<uint8_t> buf(size_t(r.projectAreaSize) << 16);
    SZLoadProjectParam load;
    load.pData = buf.data();
    load.nDataLen = uint32_t(buf.size());
    load.nFlashAddr = uint32_t(r.projectAreaStart) << 16;
    const uint32_t rc = z->ReadProjectFromSender(0, load);
    if (rc == RC_OK) file->assign(reinterpret_cast<const char*>(buf.data()), load.nDataLen);
    return rc;
}

TEST_F(SimulatedSenderState, ZProjectStoredInTheSenderReadsBackByteEqual) {
    ASSERT_NO_FATAL_FAILURE(Begin('Z'));
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    const SNewSenderCardInfo* r = ZRecord();
    ASSERT_NE(r, nullptr);
    // The area the sender reports: 64 KiB units from 0x40, sixteen of them.
    EXPECT_EQ(r->projectAreaStart, 0x40);
    EXPECT_EQ(r->projectAreaSize, 0x10);
    const SNewSenderCardInfo record = *r;

    // An erased area holds no project.
    std::string back;
    EXPECT_EQ(LoadProject(Z(), record, &back), RC_REPLY_CHECK1);

    // 70,000 bytes: two 64 KiB blocks, pages up to 70,012 rounded to 256.
    const std::string file = Pattern(70000, 13, 1);
    ASSERT_EQ(StoreProject(Z(), record, file), RC_OK);
    std::string kept;
    ASSERT_TRUE(sim->SenderProject(&kept));
    EXPECT_EQ(kept, file);
    // The image by hand: DD CC BB AA, the length, the CRC-32, the file.
    const uint32_t crc = Crc32(file), n = uint32_t(file.size());
    EXPECT_EQ(sim->SenderFlash(0x400000, 12),
              std::string("\xDD\xCC\xBB\xAA", 4) + Le32(n) + Le32(crc));
    EXPECT_EQ(sim->SenderFlash(0x400000 + 12 + n, 256 - (12 + n) % 256),
              std::string(256 - (12 + n) % 256, '\0'))
        << "zero padding to the page";
    ASSERT_EQ(LoadProject(Z(), record, &back), RC_OK);
    EXPECT_EQ(back, file);

    // A shorter one over it: the blocks are erased first, nothing of the
    // longer one is read back.
    const std::string shorter = Pattern(1000, 3, 9);
    ASSERT_EQ(StoreProject(Z(), record, shorter), RC_OK);
    ASSERT_EQ(LoadProject(Z(), record, &back), RC_OK);
    EXPECT_EQ(back, shorter);
    // An empty file: the header alone, length 0 and CRC 0.
    ASSERT_EQ(StoreProject(Z(), record, std::string()), RC_OK);
    EXPECT_EQ(sim->SenderFlash(0x400000, 12),
              std::string("\xDD\xCC\xBB\xAA", 4) + std::string(8, '\0'));
    ASSERT_EQ(LoadProject(Z(), record, &back), RC_OK);
    EXPECT_TRUE(back.empty());
    ExpectUnderstood();
}

// Coefficients of one square card, each element a whole number of 255ths
// so that the cards' 8-bit form holds it exactly: the diagonal (gains) up
// to 255, the other elements up to 63.
std::vector<S9FloatCoef> CardCoefs(int side, bool chroma, unsigned seed) {
    std::vector<S9FloatCoef> c(size_t(side) * side);
    for (size_t i = 0; i < c.size(); ++i)
        for (int e = 0; e < 9; ++e) {
            const bool gain = e % 4 == 0;
            if (!gain && !chroma) continue;
            const unsigned v = unsigned(i * (e + 3) + seed * 7 + e * 31) % (gain ? 256 : 64);
            c[i][e] = float(v) / 255.0f;
        }
    return c;
}
unsigned Byte(float f) {
    return unsigned(f * 255.0f + 0.5f);
}

// The bytes a card keeps, from the card forms by hand: 8-bit brightness
// blue, green, red and the marker; 8-bit chroma first area elements 8, 4,
// 0 and element 1 with the marker in bits 6-7; the second area a
// little-endian word of elements 7, 6, 5, 3, 2 in six bits each.
std::string CardBytes(const std::vector<S9FloatCoef>& c, bool chroma, bool second) {
    static const uint8_t kBrightMark[6] = {0x80, 0x80, 0x40, 0x00, 0x80, 0x80};
    static const uint8_t kChromaMark[6] = {0xC0, 0xC0, 0x40, 0x00, 0xC0, 0xC0};
    std::string out;
    for (size_t i = 0; i < c.size(); ++i) {
        const S9FloatCoef& p = c[i];
        if (second) {
            const uint32_t w = Byte(p[7]) | Byte(p[6]) << 6 | Byte(p[5]) << 12 | Byte(p[3]) << 18 |
                               Byte(p[2]) << 24;
            out += Le32(w);
        } else if (chroma) {
            out += std::string{char(Byte(p[8])), char(Byte(p[4])), char(Byte(p[0])),
                               char(Byte(p[1]) | (i < 6 ? kChromaMark[i] : 0))};
        } else {
            out += std::string{char(Byte(p[8])), char(Byte(p[4])), char(Byte(p[0])),
                               char(i < 6 ? kBrightMark[i] : 0)};
        }
    }
    return out;
}

class SimulatedSenderFamilies : public SimulatedSenderState,
                                public ::testing::WithParamInterface<char> {
protected:
    // The sender's detection, its cards', and how the card operations
    // name the sender (on the S family's star network its address).
    // True when both stand; a card record lost on the star network
    // leaves that card out, none is made up.
    bool TryDetect() {
        if (m->GetProcessorOP()->DetectAllProcessorNormal(true) != RC_OK) return false;
        if (GetParam() == 'S') {
            if (!m->GetProcessorSInfo() || !m->GetProcessorSInfo()->GetSenderSInfoByIndex(0))
                return false;
            sender = m->GetProcessorSInfo()->GetSenderSInfoByIndex(0)->senderID;
        }
        auto quick = std::make_unique<SQuickDetectRcvsParam>();
        if (m->GetReceiverOP()->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick) != RC_OK)
            return false;
        EXPECT_LE(m->GetReceiverInfo()->GetRcvCount(), int(kPorts * kCards));
        const SRcvCardInfo* card = m->GetReceiverInfo()->GetRcvInfoByIndex(sender, 1, 1);
        if (!card) return false;
        EXPECT_EQ(card->areaLeft, side);
        EXPECT_EQ(card->areaWidth, side);
        EXPECT_EQ(card->areaHeight, side);
        return true;
    }
    // Card 1 of port 1 stands at (side, side) of the screen: port 1's row
    // starts one card down, the card is the second of the row.
    uint64_t Write(const std::vector<S9FloatCoef>& c, bool chroma) {
        IReceiverOP* op = m->GetReceiverOP();
        uint64_t rc = op->CaliInit(sender, 2 * side, 2 * side, chroma);
        if (rc != RC_OK) return rc;
        std::vector<S9FloatCoef> copy = c;
        rc = op->CaliSetCoef(side, side, side, side, copy.data());
        if (rc != RC_OK) return rc;
        int ports[] = {1}, cards[] = {1};
        SSendOrSaveCaliCoefParam save;
        save.bChroma = chroma;
        return op->SaveCaliCoefToRcv(ports, cards, 1, save);
    }
    uint64_t Read(bool chroma, std::vector<S9FloatCoef>* out) {
        out->assign(size_t(side) * side, S9FloatCoef());
        int ports[] = {1}, cards[] = {1};
        SReadCaliCoefParam read;
        read.bReadOption1 = chroma;
        read.pCoef = out->data();
        return m->GetReceiverOP()->ReadbackCaliCoefFromRcv(ports, cards, 1, read);
    }
    unsigned sender = 0;
};

void ExpectSameCoefs(const std::vector<S9FloatCoef>& got, const std::vector<S9FloatCoef>& want,
                     bool chroma) {
    ASSERT_EQ(got.size(), want.size());
    int wrong = 0;
    for (size_t i = 0; i < got.size() && wrong < 5; ++i)
        for (int e = 0; e < 9; ++e) {
            // A brightness read leaves the off-diagonal as the caller had it.
            const float w = chroma || e % 4 == 0 ? want[i][e] : S9FloatCoef()[e];
            if (std::abs(got[i][e] - w) > 1e-6f) {
                ADD_FAILURE() << "pixel " << i << " element " << e << ": " << got[i][e] << " for "
                              << w;
                ++wrong;
            }
        }
}

TEST_P(SimulatedSenderFamilies, CoefficientsWrittenToACardReadBackEqual) {
    ASSERT_NO_FATAL_FAILURE(Begin(GetParam()));
    ASSERT_TRUE(TryDetect());
    EXPECT_EQ(m->GetReceiverInfo()->GetRcvCount(), int(kPorts * kCards));
    // Brightness: the card keeps its 64 KiB in sector 3.
    const std::vector<S9FloatCoef> bright = CardCoefs(side, false, 1);
    ASSERT_EQ(Write(bright, false), RC_OK);
    std::vector<S9FloatCoef> back;
    ASSERT_EQ(Read(false, &back), RC_OK);
    ExpectSameCoefs(back, bright, false);
    const size_t bytes = size_t(side) * side * 4;
    EXPECT_EQ(sim->CardCoefficients(1, 1, CSimCard::kBright8, bytes),
              CardBytes(bright, false, false));
    EXPECT_EQ(sim->CardCoefficients(1, 0, CSimCard::kBright8, 256), std::string(256, '\xFF'))
        << "the card next to it keeps none";

    // Chroma: the two areas in sectors 3 and 5, each erased first.
    const std::vector<S9FloatCoef> chroma = CardCoefs(side, true, 2);
    ASSERT_EQ(Write(chroma, true), RC_OK);
    ASSERT_EQ(Read(true, &back), RC_OK);
    ExpectSameCoefs(back, chroma, true);
    EXPECT_EQ(sim->CardCoefficients(1, 1, CSimCard::kChromaFirst8, bytes),
              CardBytes(chroma, true, false));
    EXPECT_EQ(sim->CardCoefficients(1, 1, CSimCard::kChromaSecond8, bytes),
              CardBytes(chroma, true, true));
    ExpectUnderstood();
}

// 1 % of the answers lost, 20 % late (by up to a second, past the links'
// time-outs about half of the time): every step ends with its right result
// or a failure code; a step that reports success has the right data, the
// data the simulator keeps.
TEST_P(SimulatedSenderFamilies, LostAndLateAnswersEndInTheRightResultOrAFailure) {
    CSimFaults::SRates faults;
    faults.loss = 0.01;
    faults.late = 0.2;
    // A run takes a few dozen answers: this sequence lets the first twelve
    // through on time and loses the 19th (seed 250 lost none before the
    // 218th, so the case lost nothing).
    faults.seed = 954;
    // Cards of 16 x 16: a card's coefficients come back in one read of
    // 1 KiB, which the faults let through often enough.
    ASSERT_NO_FATAL_FAILURE(Begin(GetParam(), faults, 16));
    int succeeded = 0;
    auto ok = [&](uint64_t rc) {
        if (rc == RC_OK) ++succeeded;
        return rc == RC_OK;
    };
    auto detect = [&] {
        bool detected = false;
        for (int attempt = 0; attempt < 10 && !detected; ++attempt) detected = TryDetect();
        if (detected) ++succeeded;
        return detected;
    };
    ASSERT_TRUE(detect()) << "ten detections all failed";
    unsigned ids[] = {0};
    for (unsigned round = 0; GetParam() == 'Z' && round < 3; ++round) {
        SCOPED_TRACE(round);
        SZLayerPostionSizeParam place;
        place.layer = 4;
        place.x = uint16_t(10 + round);
        place.width = uint16_t(640 + round);
        ASSERT_EQ(Z()->SetLayerPostionSizeParam(ids, 1, place), RC_OK);
        SZPresetParamName name;
        name.preset = 1;
        std::snprintf(name.name, sizeof name.name, "Round %u", round);
        ASSERT_EQ(Z()->SetPresetParamName(ids, 1, name), RC_OK);
        if (ok(m->GetProcessorOP()->DetectAllProcessorNormal(true))) {
            ASSERT_NE(ZRecord(), nullptr);
            EXPECT_EQ(ZRecord()->layers[4].layerX, 10 + round);
            EXPECT_EQ(ZRecord()->layers[4].layerWidth, 640 + round);
        }
        SZDetectSpecialInfo special;
        special.nSpecifyType = 19;
        if (ZRecord() && ok(Z()->DetectOneProcessor(0, special))) {
            EXPECT_STREQ(ZRecord()->presets[1].presetName, name.name);
        }
        if (!ZRecord()) continue;
        const SNewSenderCardInfo record = *ZRecord();
        const std::string file = Pattern(3000 + 100 * round, 5 + round, round);
        const bool stored = ok(StoreProject(Z(), record, file));
        std::string kept;
        if (stored) {
            ASSERT_TRUE(sim->SenderProject(&kept));
            EXPECT_EQ(kept, file);
        }
        std::string back;
        if (ok(LoadProject(Z(), record, &back))) {
            // A store that failed at its last detection still wrote the file.
            ASSERT_TRUE(sim->SenderProject(&kept));
            EXPECT_EQ(back, kept);
            if (stored) {
                EXPECT_EQ(back, file);
            }
        }
    }

    // The Z sender's detections above forgot the cards.
    if (GetParam() == 'Z') {
        ASSERT_TRUE(detect()) << "ten detections all failed";
    }
    const std::vector<S9FloatCoef> bright = CardCoefs(side, false, 3);
    ASSERT_EQ(Write(bright, false), RC_OK) << "nothing of a write waits for an answer";
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::vector<S9FloatCoef> back;
        if (ok(Read(false, &back))) {
            ExpectSameCoefs(back, bright, false);
        }
    }
    // The reads went after the write on the one link: it has been taken.
    EXPECT_EQ(sim->CardCoefficients(1, 1, CSimCard::kBright8, size_t(side) * side * 4),
              CardBytes(bright, false, false));
    EXPECT_GT(sim->LostAnswers(), 0u) << sim->Requests() << " requests";
    EXPECT_GT(sim->LateAnswers(), 0u);
    EXPECT_GT(succeeded, 0);
    ExpectUnderstood();
}

INSTANTIATE_TEST_SUITE_P(Families, SimulatedSenderFamilies, ::testing::Values('Z', 'S'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

}  // namespace

namespace {

// Multi-page reads over the Z family's TCP link while the sender repeats
// answers. A memory read's answer names no page, so a late copy of one
// page's answer that meets the next page's request must not stand as that
// page's: every read equals what the device keeps, or fails.
enum EPagedRead { kBasicParams, kCardFlash, kCoefficients, kSenderFlash };
struct SRepeatFault {
    const char* name;
    bool named;  // the second read's answer once more before the third's
    // Else these shares of the answers lost, late and sent twice, drawn
    // from the seed.
    double loss, late, dup;
    uint64_t seed;
    // Every answer once more 6 to 50 ms after it, in a write of its own,
    // and the next one 6 to 50 ms after that copy (a proxy's schedule).
    bool copies = false;
};
const SRepeatFault kRepeatFaults[] = {
    {"NamedPage", true, 0, 0, 0, 1},
    {"Dup77", false, 0, 0, 0.3, 77},
    {"Dup31", false, 0, 0, 0.3, 31},
    {"LossLateDup31", false, 0.05, 0.3, 0.3, 31},
    {"Copies3", false, 0, 0, 0, 3, true},
    {"Copies8", false, 0, 0, 0, 8, true},
    {"CopiesDup21", false, 0, 0, 0.3, 21, true},
};

// Bytes that differ from kilobyte to kilobyte (one page's answer is never
// another's).
std::string Distinct(size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * 7 + (i >> 10) * 29 + seed) & 0xFF);
    return s;
}

class RepeatedAnswers : public SimulatedSenderState,
                        public ::testing::WithParamInterface<std::tuple<EPagedRead, SRepeatFault>> {
protected:
    // Card 1 of port 1, 32 pixels a side: 4 KiB of coefficients, four reads.
    static constexpr int kSide = 32;

    // The state the read will meet, written on a clean network; the flash
    // page of the read's second exchange.
    void Prepare(EPagedRead read, int64_t* secondPage) {
        IReceiverOP* op = m->GetReceiverOP();
        switch (read) {
            case kBasicParams: {
                // Kept from page 0x780: the length, then the parameters; the
                // first read takes 1 KiB from 0x780, the next ones follow.
                want = Distinct(5000, 1);
                WriteCardPages(0x780, Le32(uint32_t(want.size())) + want);
                *secondPage = 0x784;
                break;
            }
            case kCardFlash:
                want = Distinct(4096, 2);
                WriteCardPages(0x2000, want);
                *secondPage = 0x2004;
                break;
            case kCoefficients:
                // Gains that differ from kilobyte (256 pixels) to kilobyte.
                coefs.assign(size_t(kSide) * kSide, S9FloatCoef());
                for (size_t i = 0; i < coefs.size(); ++i)
                    for (int e : {0, 4, 8})
                        coefs[i][e] =
                            float((i * 3 + (i >> 8) * 37 + unsigned(e) * 11) % 256) / 255.0f;
                ASSERT_EQ(op->CaliInit(0, 2 * kSide, 2 * kSide, false), RC_OK);
                ASSERT_EQ(op->CaliSetCoef(kSide, kSide, kSide, kSide, coefs.data()), RC_OK);
                {
                    int ports[] = {1}, cards[] = {1};
                    SSendOrSaveCaliCoefParam save;
                    ASSERT_EQ(op->SaveCaliCoefToRcv(ports, cards, 1, save), RC_OK);
                }
                *secondPage = CSimCard::CoefPage(CSimCard::kBright8, 4);
                break;
            case kSenderFlash:
                ASSERT_NE(ZRecord(), nullptr);
                record = *ZRecord();
                want = Distinct(5000, 3);
                ASSERT_EQ(StoreProject(Z(), record, want), RC_OK);
                // A head of 256 bytes, then 1 KiB blocks from the area's start.
                *secondPage = (int64_t(record.projectAreaStart) << 8) + 4;
                break;
        }
    }
    void WriteCardPages(unsigned page, std::string bytes) {
        IReceiverOP* op = m->GetReceiverOP();
        ASSERT_EQ(op->ClearFlashSector(0, 1, 1, uint8_t(page >> 8)), RC_OK);
        bytes.resize((bytes.size() + 255) / 256 * 256, '\xFF');
        for (size_t k = 0; k * 256 < bytes.size(); ++k)
            ASSERT_EQ(op->Write256BytesToFlashEx(
                          0, 1, 1, uint8_t((page + k) >> 8), uint8_t(page + k),
                          reinterpret_cast<const unsigned char*>(bytes.data() + 256 * k)),
                      RC_OK);
    }
    // One read; on success *same tells whether it read what the device keeps.
    uint64_t Read(EPagedRead read, bool* same) {
        IReceiverOP* op = m->GetReceiverOP();
        std::vector<unsigned char> buf(8192);
        uint64_t rc = RC_OK;
        std::string got;
        switch (read) {
            case kBasicParams: {
                uint32_t length = uint32_t(buf.size());
                SRcvParamInfo info;
                info.pBuffer = buf.data();
                info.pLength = &length;
                rc = op->ReadbackRcvBasicParam(0, 1, 1, info);
                got.assign(reinterpret_cast<const char*>(buf.data()), length);
                break;
            }
            case kCardFlash:
                rc = op->ReadFlashToBuffer(0, 1, 1, 0x20, 0x00, uint32_t(want.size()), buf.data());
                got.assign(reinterpret_cast<const char*>(buf.data()), want.size());
                break;
            case kCoefficients: {
                std::vector<S9FloatCoef> back(size_t(kSide) * kSide);
                int ports[] = {1}, cards[] = {1};
                SReadCaliCoefParam param;
                param.pCoef = back.data();
                rc = op->ReadbackCaliCoefFromRcv(ports, cards, 1, param);
                *same = CardBytes(back, false, false) == CardBytes(coefs, false, false);
                return rc;
            }
            case kSenderFlash:
                rc = LoadProject(Z(), record, &got);
                break;
        }
        *same = got == want;
        return rc;
    }

    std::string want;
    std::vector<S9FloatCoef> coefs;
    SNewSenderCardInfo record;
};

TEST_P(RepeatedAnswers, AReadNeverTakesAnotherPagesAnswer) {
    const EPagedRead read = std::get<0>(GetParam());
    const SRepeatFault& fault = std::get<1>(GetParam());
    CSimFaults::SRates clean;
    clean.seed = fault.seed;
    ASSERT_NO_FATAL_FAILURE(Begin('Z', clean, kSide));
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    auto quick = std::make_unique<SQuickDetectRcvsParam>();
    ASSERT_EQ(m->GetReceiverOP()->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick), RC_OK);
    int64_t secondPage = -1;
    ASSERT_NO_FATAL_FAILURE(Prepare(read, &secondPage));

    CSimFaults::SRates faults;
    faults.loss = fault.loss;
    faults.late = fault.late;
    faults.dup = fault.dup;
    faults.repeatPage = fault.named ? secondPage : -1;
    if (fault.copies) {
        faults.copyMinMs = faults.nextMinMs = 6;
        faults.copyMaxMs = faults.nextMaxMs = 50;
    }
    sim->SetFaults(faults);
    int succeeded = 0;
    for (int round = 0; round < (fault.named ? 1 : 3); ++round) {
        bool same = false;
        const uint64_t rc = Read(read, &same);
        if (rc != RC_OK) continue;
        ++succeeded;
        EXPECT_TRUE(same) << "round " << round << ": success over other bytes";
    }
    if (fault.named) {
        EXPECT_TRUE(sim->PageRepeated()) << "page " << secondPage << " was never read";
        // The copy and the page's own answer come in one write: the own is taken.
        EXPECT_EQ(succeeded, 1);
    } else {
        EXPECT_GT(fault.copies ? sim->CopiedAnswers() : sim->RepeatedAnswers(), 0u);
        EXPECT_GT(succeeded, 0);
    }
    ExpectUnderstood();
}

std::string RepeatCaseName(const ::testing::TestParamInfo<RepeatedAnswers::ParamType>& i) {
    static const char* const kReads[] = {"BasicParams", "CardFlash", "Coefficients", "SenderFlash"};
    return std::string(kReads[std::get<0>(i.param)]) + "_" + std::get<1>(i.param).name;
}

INSTANTIATE_TEST_SUITE_P(Reads, RepeatedAnswers,
                         ::testing::Combine(::testing::Values(kBasicParams, kCardFlash,
                                                              kCoefficients, kSenderFlash),
                                            ::testing::ValuesIn(kRepeatFaults)),
                         RepeatCaseName);

}  // namespace
