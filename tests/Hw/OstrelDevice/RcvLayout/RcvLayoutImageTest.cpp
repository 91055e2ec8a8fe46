// The receiver layout's image as the parameter set embeds it: payload
// inflated and the CRC recomputed by python3's zlib.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RcvLayout.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

uint32_t LE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Runs python3 on the file; prints one line.
std::string Python(const std::string& script, const std::vector<uint8_t>& bytes) {
    const std::string path = fenxtest::HomeDir() + "/layout.bin";
    EXPECT_TRUE(fenxtest::WriteFile(path, std::string(bytes.begin(), bytes.end())));
    std::string out;
    EXPECT_EQ(
        fenxtest::RunCommand("python3 -c \"import zlib,sys; d=open(sys.argv[1],'rb').read(); " +
                                 script + "\" " + path,
                             &out),
        0)
        << out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST(RcvLayoutImage, NewLayoutWithContainer) {
    CRcvLayout layout;
    EXPECT_EQ(layout.GetFileLength(1), 164u);  // body 77 + 32 + 15, payload 128
    EXPECT_EQ(layout.GetFileLength(0), 128u);
    std::vector<uint8_t> image(164, 0);
    ASSERT_EQ(layout.SaveToBufferEx(image.data(), 164, 1), RC_OK);
    const uint32_t k = LE32(&image[20]);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 16),
              std::vector<uint8_t>(CRcvLayout::rcvConnectionFileTagEx,
                                   CRcvLayout::rcvConnectionFileTagEx + 16));
    EXPECT_EQ(LE32(&image[16]), 4u);
    EXPECT_EQ(LE32(&image[24]), 128u);
    EXPECT_EQ(LE32(&image[28]), 0u);
    image.resize(36 + k);
    // The CRC of the 32 + K bytes before it, register from 0, no inversion.
    EXPECT_EQ(std::to_string(LE32(&image[32 + k])),
              Python("print(~zlib.crc32(d[:-4], 0xFFFFFFFF) & 0xFFFFFFFF)", image));
    // The payload: block header 0x800A0080, head version 2, one 128 x 128 cell.
    // Style 0, count 1, rows 1, columns 1, one sender entry; the record at
    // body byte 109 with width and height at its bytes 11 and 13.
    EXPECT_EQ(Python("p=zlib.decompress(d[32:-4]); print(len(p), p[:5].hex(), p[68], p[69], "
                     "p[71], p[73], p[79], p[124], p[126])",
                     image),
              "128 80000a8002 0 1 1 1 1 128 128");

    CRcvLayout back;
    back.ChangeColRowCount(4, 4);
    ASSERT_EQ(back.LoadFromBufferEx(image.data(), static_cast<uint32_t>(image.size())), RC_OK);
    EXPECT_EQ(back.GetColCount(), 1);
    EXPECT_EQ(back.GetRowCount(), 1);
    EXPECT_EQ(back.GetTotalCount(), 1);
}

TEST(RcvLayoutImage, GridRoundTripAndBadImages) {
    CRcvLayout layout;
    ASSERT_EQ(layout.ChangeColRowCount(3, 2), 0);
    layout.GetRcvRegion(uint16_t(2), uint16_t(1))->width = 321;
    layout.GetRcvRegion(uint16_t(0), uint16_t(1))->flags = CRcvLayout::FLAG_NO_USE;
    layout.GetRcvRegion(uint16_t(1))->flags = CRcvLayout::FLAG_OUT_OFFSET;
    layout.GetRcvRegion(uint16_t(1))->outOffset[63] = 0x5A;
    EXPECT_EQ(layout.GetValidRcvCount(), 5);
    EXPECT_EQ(layout.GetRcvMaxWidth(), 321);
    std::vector<uint8_t> image(layout.GetFileLength(1));
    ASSERT_EQ(layout.SaveToBufferEx(image.data(), static_cast<uint32_t>(image.size()), 1), RC_OK);
    image.resize(36 + LE32(&image[20]));

    CRcvLayout back;
    ASSERT_EQ(back.LoadFromBufferEx(image.data(), static_cast<uint32_t>(image.size())), RC_OK);
    EXPECT_EQ(back.GetColCount(), 3);
    EXPECT_EQ(back.GetRowCount(), 2);
    const SRcvRegionData cell = *back.GetRcvRegion(uint16_t(2), uint16_t(1));  // packed: copy
    EXPECT_EQ(int(cell.width), 321);
    EXPECT_EQ(back.GetRcvRegion(uint16_t(1))->outOffset[63], 0x5A);
    EXPECT_EQ(back.GetValidRcvCount(), 5);

    std::vector<uint8_t> crc = image;
    crc[40] ^= 1;
    std::vector<uint8_t> tag = image;
    tag[3] ^= 1;
    std::vector<uint8_t> sizes = image;
    sizes[20] = 0xFF;  // compressed length past the end; CRC made to match
    const uint32_t fixed =
        std::stoul(Python("print(~zlib.crc32(d[:-4], 0xFFFFFFFF) & 0xFFFFFFFF)", sizes));
    for (int i = 0; i < 4; ++i) sizes[sizes.size() - 4 + i] = uint8_t(fixed >> (8 * i));
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
        uint32_t rc;
    } cases[] = {{"checksum", crc, RC_CHECKSUM},
                 {"identifier", tag, RC_BAD_IMAGE},
                 {"compressed length", sizes, RC_BAD_IMAGE},
                 {"short", std::vector<uint8_t>(image.begin(), image.begin() + 35), RC_BAD_IMAGE}};
    for (auto& c : cases) {
        CRcvLayout l;
        EXPECT_EQ(l.LoadFromBufferEx(c.bytes.data(), static_cast<uint32_t>(c.bytes.size())), c.rc)
            << c.name;
        EXPECT_EQ(l.GetTotalCount(), 1) << c.name;  // unchanged
    }

    // Too small a buffer is refused before anything is written.
    std::vector<uint8_t> small(20, 0x33);
    EXPECT_EQ(layout.SaveToBufferEx(small.data(), 20, 1), RC_CANNOT_SERVE);
    EXPECT_EQ(small, std::vector<uint8_t>(20, 0x33));
}

// The block length of the inflated payload is checked against what is left:
// an image whose length runs past the payload, or is below the four bytes of
// the block head, is refused and changes nothing. The images are re-packed by
// python3's zlib with the length patched.
TEST(RcvLayoutImage, BlockLengthOutsideThePayloadIsRefused) {
    CRcvLayout layout;
    ASSERT_EQ(layout.ChangeColRowCount(2, 2), 0);
    std::vector<uint8_t> image(layout.GetFileLength(1));
    ASSERT_EQ(layout.SaveToBufferEx(image.data(), static_cast<uint32_t>(image.size()), 1), RC_OK);
    image.resize(36 + LE32(&image[20]));
    const std::string out = fenxtest::HomeDir() + "/patched.bin";
    struct {
        int length;  // the new low 16 bits of the block head
        uint32_t rc;
    } rows[] = {{-1, RC_OK},
                {0xFFFF, RC_BAD_BLOCK_STREAM},
                {3, RC_BAD_BLOCK_STREAM},
                {0, RC_BAD_BLOCK_STREAM},
                {-2, RC_BAD_BLOCK_STREAM}};
    for (const auto& r : rows) {
        // -1 keeps the length, -2 makes it one byte more than the payload.
        const std::string length = r.length == -1   ? "int.from_bytes(p[0:2],'little')"
                                   : r.length == -2 ? "len(p)+1"
                                                    : std::to_string(r.length);
        Python(
            "k=int.from_bytes(d[20:24],'little'); p=bytearray(zlib.decompress(d[32:32+k])); "
            "p[0:2]=(" +
                length +
                ").to_bytes(2,'little'); z=zlib.compress(bytes(p)); "
                "o=bytearray(d[:32]); o[20:24]=len(z).to_bytes(4,'little'); "
                "o[24:28]=len(p).to_bytes(4,'little'); o+=z; "
                "o+=(~zlib.crc32(bytes(o), 0xFFFFFFFF) & 0xFFFFFFFF).to_bytes(4,'little'); "
                "open('" +
                out + "','wb').write(o); print(len(o))",
            image);
        const std::string bytes = fenxtest::ReadFile(out);
        std::vector<uint8_t> patched(bytes.begin(), bytes.end());
        CRcvLayout back;
        EXPECT_EQ(back.LoadFromBufferEx(patched.data(), static_cast<uint32_t>(patched.size())),
                  r.rc)
            << r.length;
        EXPECT_EQ(back.GetTotalCount(), r.rc == RC_OK ? 4 : 1) << r.length;
    }
}

// Regression: lookups and grid sizes were taken as 16-bit values, so an
// index of 65536 wrapped onto cell 0 and a negative size onto a huge one.
TEST(RcvLayoutGrid, OutOfRangeCellsAndSizesAreRefused) {
    CRcvLayout layout;
    ASSERT_EQ(layout.ChangeColRowCount(3, 2), 0);
    struct {
        const char* name;
        int col, row;  // row -2: look up by index col
        bool found;
    } lookups[] = {{"last cell", 2, 1, true},         {"column past the grid", 3, 0, false},
                   {"negative row", 0, -1, false},    {"wrapping column", 65536, 0, false},
                   {"last index", 5, -2, true},       {"index past the list", 6, -2, false},
                   {"negative index", -1, -2, false}, {"wrapping index", 65536, -2, false}};
    for (const auto& c : lookups) {
        SRcvRegionData* r =
            c.row == -2 ? layout.GetRcvRegion(c.col) : layout.GetRcvRegion(c.col, c.row);
        EXPECT_EQ(r != nullptr, c.found) << c.name;
    }
    struct {
        const char* name;
        int cols, rows, rc;
    } sizes[] = {{"negative columns", -1, 2, 1},  // refusals report a failure
                 {"wrapping columns", 65536 + 3, 1, 1},
                 {"above 2048", 2049, 1, 1},
                 {"above 9999 receivers", 100, 100, 1}};
    for (const auto& c : sizes) {
        EXPECT_EQ(layout.ChangeColRowCount(c.cols, c.rows), c.rc) << c.name;
        EXPECT_EQ(layout.GetColCount(), 3) << c.name;  // unchanged
        EXPECT_EQ(layout.GetRowCount(), 2) << c.name;
    }
}

}  // namespace
