// The receiver parameter set: its image (identifier, version, parts, CRC
// checked with python3's zlib), loading by type, files, and the layout
// turns that follow a line-direction change.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ChipTypeClassify.h"
#include "HWParamReceiver.h"
#include "ImageCrc32.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

std::vector<uint8_t> Tag(const char* hex) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 16; ++i) {
        unsigned v;
        std::sscanf(hex + 2 * i, "%2x", &v);
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

uint32_t LE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The image checksum (register from 0, no final inversion) by python3's
// zlib: crc32 with start 0xFFFFFFFF runs the register from 0, and the final
// inversion is undone.
uint32_t PythonImageCrc(const std::vector<uint8_t>& bytes) {
    FENX_EXPECT_TOOL("python3", "python3");
    const std::string path = fenxtest::HomeDir() + "/crc.bin";
    EXPECT_TRUE(fenxtest::WriteFile(path, std::string(bytes.begin(), bytes.end())));
    std::string out;
    const int rc = fenxtest::RunCommand(
        "python3 -c \"import zlib,sys; d=open(sys.argv[1],'rb').read(); "
        "print(~zlib.crc32(d, 0xFFFFFFFF) & 0xFFFFFFFF)\" " +
            path,
        &out);
    EXPECT_EQ(rc, 0) << out;
    return static_cast<uint32_t>(std::stoul(out));
}

std::vector<uint8_t> Save(CHWParamReceiver& set, unsigned parts) {
    const uint32_t n = set.GetFileLength(parts);
    std::vector<uint8_t> image(n, 0xCC);
    EXPECT_EQ(set.SaveToBuffer(image.data(), n, parts), RC_OK);
    return image;
}

TEST(ReceiverSetImage, ChecksumIsTheCardsVariant) {
    // "abc" gives CA6598D0 for the register starting at 0 without inversion.
    EXPECT_EQ(PythonImageCrc({'a', 'b', 'c'}), 0xCA6598D0u);
}

TEST(ReceiverSetImage, ConfigurationOnlyImage) {
    CHWParamReceiver set;
    const std::vector<uint8_t> image = Save(set, 1);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 16),
              Tag("CB3A3F2152073D45A8D608435F7A6CD5"));
    EXPECT_EQ(LE32(&image[16]), 4u);

    // The body is the configuration's image without its own header.
    CHWParamRcvGeneral config;
    int length = static_cast<int>(config.GetFileLength(false));
    std::vector<uint8_t> body(length);
    ASSERT_EQ(config.SaveToBuffer(body.data(), length, false), RC_OK);
    body.resize(length);
    ASSERT_EQ(image.size(), 24u + body.size());
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + 20, image.end() - 4), body);
    EXPECT_EQ(LE32(&image[image.size() - 4]),
              PythonImageCrc(std::vector<uint8_t>(image.begin(), image.end() - 4)));

    // A buffer one byte short is refused and left as it was.
    std::vector<uint8_t> small(image.size() - 1, 0x5A);
    EXPECT_EQ(set.SaveToBuffer(small.data(), static_cast<unsigned>(small.size()), 1),
              RC_FILE_SHORT);
    EXPECT_EQ(small, std::vector<uint8_t>(image.size() - 1, 0x5A));
}

TEST(ReceiverSetImage, LoadsByTypeAndIdentifier) {
    CHWParamReceiver src;
    src.m_general.m_moduleWidth = 64;
    src.m_general.m_gamma = 2.2f;
    std::vector<uint8_t> image = Save(src, 1);
    struct {
        const char* name;
        unsigned type;
        uint32_t rc;
    } cases[] = {{"type 1", 1, RC_OK},
                 {"type 4", 4, RC_OK},
                 {"type 2 wants a layout", 2, RC_BAD_IMAGE},
                 {"type 3 wants a combined image", 3, RC_BAD_IMAGE}};
    for (const auto& c : cases) {
        CHWParamReceiver dst;
        EXPECT_EQ(dst.LoadFromBuffer(image.data(), static_cast<unsigned>(image.size()), c.type),
                  c.rc)
            << c.name;
        if (c.rc == RC_OK) {
            EXPECT_EQ(dst.m_general.m_moduleWidth, 64) << c.name;
            EXPECT_FLOAT_EQ(dst.m_general.m_gamma, 2.2f) << c.name;
        }
    }
    CHWParamReceiver dst;
    // 23 bytes are refused whatever they hold, even a good head.
    EXPECT_EQ(dst.LoadFromBuffer(image.data(), 23, 1), RC_BAD_IMAGE);
    EXPECT_EQ(dst.LoadFromBuffer(nullptr, 100, 1), RC_BAD_IMAGE);
    std::vector<uint8_t> unknown = image;
    unknown[0] ^= 0xFF;
    EXPECT_EQ(dst.LoadFromBuffer(unknown.data(), static_cast<unsigned>(unknown.size()), 1),
              RC_BAD_IMAGE);
    std::vector<uint8_t> damaged = image;
    damaged[100] ^= 0x01;
    EXPECT_EQ(dst.LoadFromBuffer(damaged.data(), static_cast<unsigned>(damaged.size()), 1),
              RC_CHECKSUM);
}

// Runs a python3 script on the bytes (as d) and returns what it prints.
std::string Python(const std::string& script, const std::vector<uint8_t>& bytes) {
    const std::string path = fenxtest::HomeDir() + "/image.bin";
    EXPECT_TRUE(fenxtest::WriteFile(path, std::string(bytes.begin(), bytes.end())));
    std::string out;
    EXPECT_EQ(
        fenxtest::RunCommand("python3 -c \"import zlib,sys; d=open(sys.argv[1],'rb').read(); " +
                                 script + "\" " + path + " 2>&1",
                             &out),
        0)
        << out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// A set whose two parts differ from a fresh set's: a 3 x 2 grid with one
// receiver of its own size and output offsets, and a module width of 48.
void MakeDistinctSet(CHWParamReceiver& set) {
    set.m_general.m_moduleWidth = 48;
    CRcvLayout* l = set.GetRcvLayOut(0, 0);
    ASSERT_EQ(l->ChangeColRowCount(3, 2), 0);
    l->GetRcvRegion(uint16_t(2), uint16_t(1))->width = 321;
    l->GetRcvRegion(uint16_t(4))->flags = CRcvLayout::FLAG_OUT_OFFSET;
    l->GetRcvRegion(uint16_t(4))->outOffset[7] = 0x5A;
}

// Regression: the set's own images with a layout part could not be read
// back (the configuration loader walked into the layout stream, and the
// layout loader took the bare stream for a plain block stream).
TEST(ReceiverSetImage, ImagesWithALayoutLoadBack) {
    struct {
        const char* name;
        unsigned parts, type;
        int customer;
        bool config, layout;  // which parts must come back
    } cases[] = {
        {"combined", 3, 3, 0, true, true},
        {"combined, configuration only", 3, 1, 0, true, false},
        {"combined, configuration with chip library", 3, 4, 0, true, false},
        {"layout only", 2, 2, 0, false, true},
        {"combined, customer 13", 3, 3, 13, true, true},
        {"layout only, customer 13", 2, 2, 13, false, true},
    };
    const int saved = g_GetCustomID();
    for (const auto& c : cases) {
        g_SetCustomID(c.customer);
        CHWParamReceiver src;
        MakeDistinctSet(src);
        const std::vector<uint8_t> image = Save(src, c.parts);
        CHWParamReceiver dst;
        const uint32_t rc =
            dst.LoadFromBuffer(const_cast<uint8_t*>(image.data()), unsigned(image.size()), c.type);
        g_SetCustomID(saved);
        EXPECT_EQ(rc, RC_OK) << c.name << std::hex << " " << rc;
        EXPECT_EQ(dst.m_general.m_moduleWidth, c.config ? 48 : 32) << c.name;
        CRcvLayout* l = dst.GetRcvLayOut(0, 0);
        EXPECT_EQ(l->GetTotalCount(), c.layout ? 6 : 1) << c.name;
        if (c.layout && l->GetTotalCount() == 6) {
            EXPECT_EQ(l->GetRcvMaxWidth(), 321) << c.name;
            EXPECT_EQ(l->GetRcvRegion(uint16_t(4))->outOffset[7], 0x5A) << c.name;
        }
    }
}

// The written layout stays as laid down: after the configuration's P bytes
// the layout's zlib stream, zero-padded to the layout's own length Q, then
// the cabinet block (none here) and the CRC. Checked with python3's zlib.
TEST(ReceiverSetImage, CombinedImageKeepsTheWrittenLayout) {
    CHWParamReceiver src;
    MakeDistinctSet(src);
    const std::vector<uint8_t> image = Save(src, 3);
    const uint32_t p = src.GetFileLength(1) - 24;
    const uint32_t q = src.GetRcvLayOut(0, 0)->GetFileLength(0);
    ASSERT_EQ(image.size(), 24u + p + q);
    // Payload length, its receiver count, stream plus padding, zero padding.
    const std::string out =
        Python("o=zlib.decompressobj(); x=o.decompress(d[20+" + std::to_string(p) +
                   ":]); u=o.unused_data; k=len(d)-20-" + std::to_string(p) +
                   "-len(u); print(len(x), x[4+65], k+len(u)-4, u[:-4]==bytes(len(u)-4))",
               image);
    EXPECT_EQ(out, std::to_string(q) + " 6 " + std::to_string(q) + " True");
}

// Regression: a combined load used to keep the configuration part when the
// layout part then failed; both parts are kept only together. The layout's
// receiver count is made to promise more records than it holds
// (recompressed, padded and the CRC recomputed by python3), so the
// configuration loads and the layout does not.
TEST(ReceiverSetImage, CombinedLoadIsAllOrNothing) {
    CHWParamReceiver src;
    MakeDistinctSet(src);
    const std::vector<uint8_t> image = Save(src, 3);
    const std::string p = std::to_string(src.GetFileLength(1) - 24);
    const std::string hex =
        Python("o=zlib.decompressobj(); a=20+" + p +
                   "; x=bytearray(o.decompress(d[a:])); q=len(x); x[4+65]=0xFF; x[4+66]=0x7F; "
                   "c=zlib.compress(bytes(x)); "
                   "b=d[:a]+c+bytes(q-len(c)); "
                   "b+=(~zlib.crc32(b,0xFFFFFFFF)&0xFFFFFFFF).to_bytes(4,'little'); print(b.hex())",
               image);
    std::vector<uint8_t> bad;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bad.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    ASSERT_EQ(bad.size(), image.size());
    CHWParamReceiver dst;
    EXPECT_EQ(dst.LoadFromBuffer(bad.data(), unsigned(bad.size()), 3), RC_BAD_BLOCK_STREAM);
    EXPECT_EQ(dst.m_general.m_moduleWidth, 32);
    EXPECT_EQ(dst.GetRcvLayOut(0, 0)->GetTotalCount(), 1);
    // Its configuration part alone still loads.
    EXPECT_EQ(dst.LoadFromBuffer(bad.data(), unsigned(bad.size()), 1), RC_OK);
    EXPECT_EQ(dst.m_general.m_moduleWidth, 48);
}

// Damage anywhere in the layout part of a combined image (its CRC made to
// match) gives a result code, never a crash or an over-read, and a failed
// load keeps both parts as they were.
TEST(ReceiverSetImage, DamagedLayoutPartIsRefusedWhole) {
    CHWParamReceiver src;
    MakeDistinctSet(src);
    const std::vector<uint8_t> image = Save(src, 3);
    const size_t from = 20 + src.GetFileLength(1) - 24;
    for (size_t at = from; at + 4 < image.size(); ++at) {
        for (uint8_t flip : {uint8_t(0x81)}) {
            std::vector<uint8_t> bad = image;
            bad[at] ^= flip;
            const uint32_t crc = ImageCrc32(bad.data(), bad.size() - 4);
            for (int i = 0; i < 4; ++i) bad[bad.size() - 4 + i] = uint8_t(crc >> (8 * i));
            CHWParamReceiver dst;
            const uint32_t rc = dst.LoadFromBuffer(bad.data(), unsigned(bad.size()), 3);
            if (rc != RC_OK) {
                EXPECT_EQ(dst.m_general.m_moduleWidth, 32) << at;
                EXPECT_EQ(dst.GetRcvLayOut(0, 0)->GetTotalCount(), 1) << at;
            }
        }
    }
}

// Regression: the configuration's capacity need counts chip-library blocks
// that are written only when a library object exists (here an SC6618-series
// chip without one); the set gave it only the bytes really written, so the
// configuration refused the buffer and no set with it could be saved.
TEST(ReceiverSetImage, ChipWithoutItsLibrarySaves) {
    for (unsigned parts : {1u, 3u}) {
        CHWParamReceiver src;
        src.m_general.SetChipType(145);
        src.m_general.m_moduleWidth = 48;
        const uint32_t n = src.GetFileLength(parts);
        std::vector<uint8_t> image(n);
        ASSERT_EQ(src.SaveToBuffer(image.data(), n, parts), RC_OK) << parts;
        EXPECT_EQ(LE32(&image[n - 4]),
                  PythonImageCrc(std::vector<uint8_t>(image.begin(), image.end() - 4)))
            << parts;
        CHWParamReceiver dst;
        EXPECT_EQ(dst.LoadFromBuffer(image.data(), n, parts), RC_OK) << parts;
        EXPECT_EQ(dst.m_general.m_moduleWidth, 48) << parts;
    }
}

TEST(ReceiverSetImage, PartsChooseTheIdentifier) {
    struct {
        unsigned parts;
        const char* tag;
    } cases[] = {{1, "CB3A3F2152073D45A8D608435F7A6CD5"},
                 {2, "97FB0ABAC7EE7C4CBF48D2590E3E803E"},
                 {3, "8B2DA643E9CBE2439BB4E7A3B3E6C30D"},
                 {0, "8B2DA643E9CBE2439BB4E7A3B3E6C30D"}};
    CHWParamReceiver set;
    const uint32_t config = set.GetFileLength(1) - 24;
    const uint32_t layout = set.GetRcvLayOut(0, 0)->GetFileLength(0);
    for (const auto& c : cases) {
        const std::vector<uint8_t> image = Save(set, c.parts);
        EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 16), Tag(c.tag)) << c.parts;
        EXPECT_EQ(image.size(), 24u + ((c.parts & 1) ? config : 0) + ((c.parts & 2) ? layout : 0))
            << c.parts;
        EXPECT_EQ(LE32(&image[image.size() - 4]),
                  PythonImageCrc(std::vector<uint8_t>(image.begin(), image.end() - 4)))
            << c.parts;
    }
}

TEST(ReceiverSetImage, CustomerThirteenAddsTheCabinetBlock) {
    const int saved = g_GetCustomID();
    CHWParamReceiver set;
    const uint32_t plain = set.GetFileLength(1);
    g_SetCustomID(13);
    set.m_general.m_cabinetInfoBlock[10] = 0x77;
    const uint32_t longer = set.GetFileLength(1);
    std::vector<uint8_t> image(longer);
    const uint32_t rc = set.SaveToBuffer(image.data(), longer, 1);
    g_SetCustomID(saved);
    ASSERT_EQ(rc, RC_OK);
    EXPECT_EQ(longer, plain + 36);
    const uint8_t* block = &image[image.size() - 40];
    EXPECT_EQ(block[0], 36);
    EXPECT_EQ(block[1], 0);
    EXPECT_EQ(block[2], 0x0A);  // bytes 2-35 of the block as the configuration keeps it
    EXPECT_EQ(block[3], 0x07);
    EXPECT_EQ(block[10], 0x77);
    EXPECT_EQ(LE32(&image[image.size() - 4]),
              PythonImageCrc(std::vector<uint8_t>(image.begin(), image.end() - 4)));
}

TEST(ReceiverSetFile, SaveAndLoadAndTheirFailures) {
    const std::string path = fenxtest::HomeDir() + "/set.rcvp";
    CHWParamReceiver src;
    src.m_general.m_moduleHeight = 16;
    ASSERT_EQ(src.SaveToFile(path.c_str(), 1), RC_OK);
    const std::string bytes = fenxtest::ReadFile(path);
    EXPECT_EQ(bytes.size(), src.GetFileLength(1));
    // Regression: the file kept the private mode of its temporary.
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
    CHWParamReceiver dst;
    EXPECT_EQ(dst.LoadFromFile(path.c_str(), 1), RC_OK);
    EXPECT_EQ(dst.m_general.m_moduleHeight, 16);

    // A save that cannot open its file keeps nothing half written.
    const std::string missingDir = fenxtest::HomeDir() + "/no/such/dir/set.rcvp";
    EXPECT_EQ(src.SaveToFile(missingDir.c_str(), 1), RC_FILE_NOT_OPENED);
    EXPECT_EQ(dst.LoadFromFile(missingDir.c_str(), 1), RC_FILE_NOT_OPENED);

    const std::string shortFile = fenxtest::HomeDir() + "/short.rcvp";
    ASSERT_TRUE(fenxtest::WriteFile(shortFile, bytes.substr(0, 24)));
    EXPECT_EQ(dst.LoadFromFile(shortFile.c_str(), 1), RC_BAD_IMAGE);

    // Regression: a failed save must not destroy the previous file. A layout
    // too large for its 16-bit block length fails the save.
    const std::string keep = fenxtest::HomeDir() + "/keep.rcvp";
    ASSERT_TRUE(fenxtest::WriteFile(keep, "previous"));
    CHWParamReceiver big;
    ASSERT_EQ(big.GetRcvLayOut(0, 0)->ChangeColRowCount(99, 101), 0);
    EXPECT_EQ(big.SaveToFile(keep.c_str(), 2), RC_CANNOT_SERVE);
    EXPECT_EQ(fenxtest::ReadFile(keep), "previous");
}

// ---------------------------------------------------------------- layout

// A 3 x 2 grid whose cells carry their old position in cardIndex
// (column + 10 x row) and a distinct size.
void MakeGrid(CHWParamReceiver& set) {
    CRcvLayout* l = set.GetRcvLayOut(0, 0);
    ASSERT_EQ(l->ChangeColRowCount(3, 2), 0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            SRcvRegionData* cell = l->GetRcvRegion(uint16_t(c), uint16_t(r));
            ASSERT_NE(cell, nullptr);
            cell->cardIndex = static_cast<int16_t>(c + 10 * r);
            cell->width = static_cast<uint16_t>(100 + c);
            cell->height = static_cast<uint16_t>(200 + r);
        }
}

// Old positions per new cell, row by row, and whether sizes were swapped.
std::vector<int> Cells(CHWParamReceiver& set, bool* swapped) {
    CRcvLayout* l = set.GetRcvLayOut(0, 0);
    std::vector<int> out;
    *swapped = false;
    for (int r = 0; r < l->GetRowCount(); ++r)
        for (int c = 0; c < l->GetColCount(); ++c) {
            SRcvRegionData* cell = l->GetRcvRegion(uint16_t(c), uint16_t(r));
            out.push_back(cell->cardIndex);
            if (cell->width >= 200) *swapped = true;
        }
    return out;
}

TEST(ReceiverSetLineDir, LayoutTurnsWithTheDirection) {
    struct {
        const char* name;
        int from, to;
        int cols, rows;
        std::vector<int> cells;  // old cell per new cell, row by row
        bool swapped;
    } cases[] = {
        // 0 -> 1: a 180-degree turn that keeps the rows (left-right mirror).
        {"0 to 1 mirrors", 0, 1, 3, 2, {2, 1, 0, 12, 11, 10}, false},
        // 3 -> 2: -90 + 270 = 180, rows reversed too.
        {"3 to 2 turns 180", 3, 2, 3, 2, {12, 11, 10, 2, 1, 0}, false},
        // 0 -> 2: 270 degrees: new (col r, row 2 - c) = old (c, r).
        {"0 to 2 turns 270", 0, 2, 2, 3, {2, 12, 1, 11, 0, 10}, true},
        // 0 -> 3: 90 degrees: new (col 1 - r, row c) = old (c, r).
        {"0 to 3 turns 90", 0, 3, 2, 3, {10, 0, 11, 1, 12, 2}, true},
        // 2 -> 1: back by 90 (-270 + 360) to 0, then the mirror.
        {"2 to 1 turns back then mirrors", 2, 1, 2, 3, {0, 10, 1, 11, 2, 12}, true},
        {"same direction does nothing", 1, 1, 3, 2, {0, 1, 2, 10, 11, 12}, false},
        // 1 -> 0: -180 + 0, a mirror because the old direction is 1.
        {"1 to 0 mirrors", 1, 0, 3, 2, {2, 1, 0, 12, 11, 10}, false},
        // 1 -> 2: the mirror back to 0, then 270 on the mirrored grid.
        {"1 to 2 mirrors then turns 270", 1, 2, 2, 3, {0, 10, 1, 11, 2, 12}, true},
        // 1 -> 3: the mirror back to 0, then 90.
        {"1 to 3 mirrors then turns 90", 1, 3, 2, 3, {12, 2, 11, 1, 10, 0}, true},
        // 2 -> 3: -270 + 90 = -180 -> 180, rows reversed.
        {"2 to 3 turns 180", 2, 3, 3, 2, {12, 11, 10, 2, 1, 0}, false},
        // 3 -> 0: -90 -> 270.
        {"3 to 0 turns 270", 3, 0, 2, 3, {2, 12, 1, 11, 0, 10}, true},
    };
    for (const auto& c : cases) {
        CHWParamReceiver set;
        set.m_general.SetLineDir(static_cast<uint32_t>(c.from));
        MakeGrid(set);
        set.SetLineDirEx(c.to);
        EXPECT_EQ(set.m_general.GetLineDir(), static_cast<uint32_t>(c.to)) << c.name;
        CRcvLayout* l = set.GetRcvLayOut(0, 0);
        EXPECT_EQ(l->GetColCount(), c.cols) << c.name;
        EXPECT_EQ(l->GetRowCount(), c.rows) << c.name;
        bool swapped = false;
        EXPECT_EQ(Cells(set, &swapped), c.cells) << c.name;
        EXPECT_EQ(swapped, c.swapped) << c.name;
    }
}

// With the flag set a turn of 180 degrees reverses the rows even when a
// direction is 1.
TEST(ReceiverSetLineDir, FlagKeepsTheFullHalfTurn) {
    CHWParamReceiver set;
    MakeGrid(set);
    set.SetLayoutRotation(180, 0, 1, true);
    bool swapped = true;
    EXPECT_EQ(Cells(set, &swapped), (std::vector<int>{12, 11, 10, 2, 1, 0}));
    EXPECT_FALSE(swapped);
    set.SetLayoutRotation(-180, 1, 0, false);  // -180 is taken as 180: the mirror
    EXPECT_EQ(Cells(set, &swapped), (std::vector<int>{10, 11, 12, 0, 1, 2}));
}

TEST(ReceiverSetLineDir, ComplexLayoutSwapsSizesOnly) {
    CHWParamReceiver set;
    CRcvLayout* l = set.GetRcvLayOut(0, 0);
    l->SetSimpleStyle(false);
    l->ChangeTotalCount(2);
    l->GetRcvRegion(uint16_t(1))->width = 64;
    l->GetRcvRegion(uint16_t(1))->height = 32;
    l->GetRcvRegion(uint16_t(1))->x = 500;
    set.SetLayoutRotation(-90, 0, 3, false);           // -90 is taken as 270
    SRcvRegionData r = *l->GetRcvRegion(uint16_t(1));  // packed record: copy
    EXPECT_EQ(int(r.width), 32);
    EXPECT_EQ(int(r.height), 64);
    EXPECT_EQ(int(r.x), 500);
    set.SetLayoutRotation(180, 0, 1, false);  // no change for a complex layout
    set.SetLayoutRotation(45, 0, 1, false);   // nor for other angles
    r = *l->GetRcvRegion(uint16_t(1));
    EXPECT_EQ(int(r.width), 32);
}

TEST(ReceiverSetLineDir, AreasRoundToModulesTimesSegments) {
    CHWParamReceiver set;
    set.m_general.m_moduleWidth = 32;
    set.m_general.m_moduleHeight = 16;
    set.m_general.m_splitFlags = 0x04 | 0x01;  // four segments
    set.m_general.SetLineDir(0);
    SRcvRegionData* cell = set.GetRcvLayOut(0, 0)->GetRcvRegion(uint16_t(0), uint16_t(0));
    cell->width = 200;  // 200 / 128 = 1.56 -> 2 x 128
    cell->height = 40;  // 40 / 16 = 2.5 -> 3 x 16
    set.RoundAreaByModuleSize();
    const SRcvRegionData r = *cell;
    EXPECT_EQ(int(r.width), 256);
    EXPECT_EQ(int(r.height), 48);
    EXPECT_EQ(set.GetRcvMaxWidth(), 256);
    EXPECT_EQ(set.GetRcvMaxHeight(), 48);
}

}  // namespace
