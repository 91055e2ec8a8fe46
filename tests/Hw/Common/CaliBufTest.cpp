/*
 * These tests drive the calibration grid through allocation, rectangle copies, export and import,
 * and check the buffer class it is used with. The grid is cut into blocks of 256 x 128 points,
 * numbered 512 to a row, and the helpers turn a point into a block and a byte offset by that rule
 * on their own. Most import cases fill a grid with a computed pattern, export it behind a
 * hand-built file header and read it into a second grid. Points the import must not reach are
 * expected to keep their default value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Buffer.h"
#include "CaliBuf.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

SRect Rect(int64_t l, int64_t t, int64_t r, int64_t b) {
    SRect rc;
    rc.left = l;
    rc.top = t;
    rc.right = r;
    rc.bottom = b;
    return rc;
}

// Finds a point without the class's own arithmetic. Point (300, 130) lies in block 1 x 512 + 1 =
// 513, at offset (2 x 256 + 44) x 6 = 3336 for 6-byte points. Gives null where the block is not
// allocated.
uint8_t* PointAt(CCaliBuf& buf, uint32_t x, uint32_t y, uint32_t ppl) {
    uint8_t* block = buf.GetRectCaliBuf((y / 128) * 512 + x / 256);
    if (block == nullptr) return nullptr;
    return block + ((y % 128) * 256 + x % 256) * ppl;
}

// Word k of a point, low byte first. The pointer is not checked, so the point must lie in an
// allocated block.
uint16_t Word(CCaliBuf& buf, uint32_t x, uint32_t y, int k, uint32_t ppl) {
    const uint8_t* p = PointAt(buf, x, y, ppl);
    return uint16_t(p[k * 2] | p[k * 2 + 1] << 8);
}

// Differs between neighbouring points and between words. The largest value used here is 599 x 7 +
// 299 x 13 + 8 x 1000 = 16080, so nothing wraps and no pattern word can be mistaken for the
// default 0xFFFF.
uint16_t Pattern(uint32_t x, uint32_t y, int k) {
    return uint16_t(x * 7 + y * 13 + uint32_t(k) * 1000);
}

// Writes straight into the blocks, so the grid must already be allocated to at least w x h points.
void FillPattern(CCaliBuf& buf, uint32_t w, uint32_t h, uint32_t ppl) {
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* p = PointAt(buf, x, y, ppl);
            for (uint32_t k = 0; k < ppl / 2; ++k) {
                const uint16_t v = Pattern(x, y, int(k));
                p[k * 2] = uint8_t(v);
                p[k * 2 + 1] = uint8_t(v >> 8);
            }
        }
}

// The 168-byte file header in front of a block stream: left, top and the
// block count are the fields the reader uses.
std::string FileHeader(uint32_t left, uint32_t top, uint32_t count) {
    std::string h(168, '\0');
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) h[at + size_t(i)] = char(v >> (8 * i));
    };
    put(16, 1);
    put(20, left);
    put(24, top);
    put(36, count);
    return h;
}

// Each char goes through uint8_t first; a byte of 0x80 or more would otherwise be sign-extended
// and set the bits above it.
uint32_t Le32Of(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(s[at + size_t(i)])) << (8 * i);
    return v;
}

// Expects the block headers to start at byte 0, so a stream with a file header must have its first
// 168 bytes cut off. The copy avoids reading the struct from an unaligned address.
SBlockHeader HeaderAt(const std::string& stream, size_t i) {
    SBlockHeader h;
    std::memcpy(&h, stream.data() + i * 56, 56);
    return h;
}

}  // namespace

TEST(CaliBuf, AllocationMakesDefaultBlocksRowByRow) {
    CCaliBuf brightness(6);
    ASSERT_EQ(brightness.AllocateCaliBuf(1000, 300), RC_OK);
    // 1000 points need 4 columns of 256 and 300 points need 3 rows of 128. The next row starts at
    // index 512 whatever the width, hence the gaps between the indices below.
    EXPECT_EQ(brightness.GetBlkCount(), 12u);
    for (uint32_t index : {0u, 1u, 2u, 3u, 512u, 513u, 514u, 515u, 1024u, 1025u, 1026u, 1027u})
        EXPECT_NE(brightness.GetRectCaliBuf(index), nullptr) << index;
    // Index 4 would be a fifth column; 262144 = 512 x 512 is the first index past the whole
    // numbering.
    EXPECT_EQ(brightness.GetRectCaliBuf(4), nullptr);
    EXPECT_EQ(brightness.GetRectCaliBuf(262144), nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Word(brightness, 999, 299, k, 6), 0xFFFF);

    CCaliBuf chroma(18);
    ASSERT_EQ(chroma.AllocateCaliBuf(300, 10), RC_OK);
    // Nine words default to a 3 x 3 unit matrix, so only words 0, 4 and 8 are 0xFFFF.
    const uint16_t unit[9] = {0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Word(chroma, 299, 9, k, 18), unit[k]) << k;
    // Spoils one byte of block 0 so that the reset has something to restore. Block 7 is refused
    // below because a 300 x 10 grid has only blocks 0 and 1.
    PointAt(chroma, 5, 5, 18)[0] = 0;
    EXPECT_EQ(chroma.SetToDefault(0), RC_OK);
    EXPECT_EQ(Word(chroma, 5, 5, 0, 18), 0xFFFF);
    EXPECT_EQ(chroma.SetToDefault(7), RC_BAD_ARGUMENT);

    CCaliBuf none(6);
    EXPECT_EQ(none.AllocateCaliBuf(0, 100), RC_OK);
    EXPECT_EQ(none.GetBlkCount(), 0u);
    // 131073 points would need 513 columns, one more than a row of the numbering holds.
    EXPECT_EQ(none.AllocateCaliBuf(131073, 1), RC_BAD_ARGUMENT);
    EXPECT_EQ(none.AddUnpressCaliBuf(262144, 0, 0), RC_BAD_ARGUMENT);
}

TEST(CaliBuf, MemoryBudgetAllowsTheLastBlockThatFitsAndRefusesTheNext) {
    // n blocks fit while n x (per-point length x 32,768 + 24) <= budget:
    // 3,839 / 6,399 blocks of 6 bytes and 1,279 / 2,133 of 18 bytes under
    // 755,000,320 / 1,258,342,400 bytes (worked by hand). The blocks before
    // the last are added without their fill, so no memory is touched.
    struct Row {
        uint16_t ppl;
        bool another;
        uint32_t fits;
    } rows[] = {{6, false, 3839}, {6, true, 6399}, {18, false, 1279}, {18, true, 2133}};
    // For 6-byte points a block counts as 196,632 bytes: 3,839 of them take 754,870,248, and one
    // more would make 755,066,880, above the smaller budget.
    for (const Row& r : rows) {
        CCaliBuf buf(r.ppl);
        buf.SetIsAnotherProgress(r.another);
        // Adds fits - 1 blocks, numbered 0 to fits - 2, which leaves room for exactly one more.
        for (uint32_t i = 0; i + 1 < r.fits; ++i) ASSERT_EQ(buf.AddUnpressCaliBuf(i, 0, 0), RC_OK);
        EXPECT_EQ(buf.AddCaliDataToBuf(r.fits - 1, 0, 0, nullptr, true), RC_OK) << r.fits;
        // The refused block must leave no entry behind, which the lookup after it confirms.
        EXPECT_EQ(buf.AddCaliDataToBuf(r.fits, 0, 0, nullptr, true), RC_CANNOT_SERVE) << r.fits;
        EXPECT_EQ(buf.GetRectCaliBuf(r.fits), nullptr);
        if (!r.another) {
            // The larger budget lets the next block in.
            buf.SetIsAnotherProgress(true);
            EXPECT_EQ(buf.AddCaliDataToBuf(r.fits, 0, 0, nullptr, true), RC_OK) << r.fits;
        }
        // A release gives the whole budget back.
        buf.ReleaseCaliBuf();
        // Back to the smaller budget, so the new allocation would fail if the released blocks were
        // still counted. 512 x 256 points make 2 x 2 blocks.
        buf.SetIsAnotherProgress(false);
        EXPECT_EQ(buf.AllocateCaliBuf(512, 256), RC_OK);
        EXPECT_EQ(buf.GetBlkCount(), 4u);
    }
}

TEST(CaliBuf, RectangleArithmetic) {
    CCaliBuf buf(6);
    EXPECT_EQ(buf.GetBlkCount(Rect(100, 50, 300, 200)), 4u);
    // Right and bottom are exclusive: an edge at 512 or 256 does not reach into the next block.
    EXPECT_EQ(buf.GetBlkCount(Rect(256, 128, 512, 256)), 1u);
    EXPECT_EQ(buf.GetBlkCount(Rect(100, 0, 300, 10)), 2u);
    // The leftover entry shows that the list is replaced and not appended to.
    std::vector<uint32_t> indices{99};
    buf.GetBufIndexInRect(Rect(100, 50, 300, 200), indices);
    EXPECT_EQ(indices, (std::vector<uint32_t>{0, 512, 1, 513}));  // column by column

    SRect out;
    // Rectangles that merely share an edge count as meeting and give an area of zero width, so a
    // true result does not promise any points. A gap of one point gives false.
    EXPECT_TRUE(CCaliBuf::GetInterRect(Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), out));
    EXPECT_EQ(out.left, 10);
    EXPECT_EQ(out.right, 10);
    EXPECT_FALSE(CCaliBuf::GetInterRect(Rect(0, 0, 10, 10), Rect(11, 0, 20, 10), out));
    EXPECT_TRUE(CCaliBuf::GetInterRect(Rect(0, 0, 10, 10), Rect(5, 5, 20, 20), out));
    EXPECT_EQ(out.left, 5);
    EXPECT_EQ(out.bottom, 10);
}

TEST(CaliBuf, PackedRectanglesInAndOutOfABlock) {
    CCaliBuf buf(6);
    ASSERT_EQ(buf.AllocateCaliBuf(600, 200), RC_OK);
    // Block 513 covers points 256..511 x 128..255.
    std::vector<uint8_t> in(3 * 2 * 6);
    // Two packed rows of three 6-byte points hold the values 1 to 36, so the last byte of the last
    // point (302, 131) is 36.
    for (size_t i = 0; i < in.size(); ++i) in[i] = uint8_t(i + 1);
    ASSERT_EQ(buf.CopyBufFormRc(513, in.data(), Rect(300, 130, 303, 132)), RC_OK);
    EXPECT_EQ(PointAt(buf, 300, 130, 6)[0], 1);
    EXPECT_EQ(PointAt(buf, 302, 131, 6)[5], 36);
    // The first point past the exclusive right edge keeps its default.
    EXPECT_EQ(PointAt(buf, 303, 131, 6)[0], 0xFF);
    std::vector<uint8_t> out(in.size());
    buf.GetBufWithRect(513, Rect(300, 130, 303, 132), out.data());
    EXPECT_EQ(out, in);

    // Rectangles that leave the block are refused, nothing touched.
    struct Row {
        // In turn: past the left edge, past the right edge at 512, past the bottom edge at 256,
        // and right smaller than left.
        SRect rc;
    } rows[] = {{Rect(250, 130, 260, 131)},
                {Rect(500, 130, 513, 131)},
                {Rect(300, 250, 301, 257)},
                {Rect(300, 130, 299, 131)}};
    for (const Row& r : rows) {
        EXPECT_EQ(buf.CopyBufFormRc(513, in.data(), r.rc), RC_BAD_ARGUMENT);
        std::vector<uint8_t> untouched(in.size(), 0xAB);
        // The outcome of the read shows only in the output buffer, so it is filled with a marker
        // that must survive.
        buf.GetBufWithRect(513, r.rc, untouched.data());
        EXPECT_EQ(untouched, std::vector<uint8_t>(in.size(), 0xAB));
    }
    EXPECT_EQ(buf.CopyBufFormRc(513, nullptr, Rect(300, 130, 303, 132)), RC_BAD_ARGUMENT);
    // A 600 x 200 grid has columns 0 to 2 only, so block 9 does not exist.
    EXPECT_EQ(buf.CopyBufFormRc(9, in.data(), Rect(0, 0, 1, 1)), RC_BAD_ARGUMENT);
    // An empty rectangle is accepted as nothing to do, unlike the inverted one above.
    EXPECT_EQ(buf.CopyBufFormRc(513, in.data(), Rect(300, 130, 303, 130)), RC_OK);  // no rows
}

TEST(CaliBuf, WholeExportWritesHeadersThenPlanesTheLz4ToolReads) {
    CCaliBuf buf(6);
    ASSERT_EQ(buf.AllocateCaliBuf(512, 128), RC_OK);
    FillPattern(buf, 512, 128, 6);
    std::stringstream s;
    ASSERT_EQ(buf.ExportToFile(s), RC_OK);
    // Anything appended to the stream without seeking to its end would overwrite the planes.
    EXPECT_EQ(s.tellp(), std::streampos(2 * 56));  // left behind the headers
    const std::string bytes = s.str();
    const SBlockHeader h0 = HeaderAt(bytes, 0), h1 = HeaderAt(bytes, 1);
    EXPECT_EQ(h0.blockIndex, 0u);
    EXPECT_EQ(h1.blockIndex, 1u);
    EXPECT_EQ(h1.x, 256u);
    // Width and height are 16-bit fields at bytes 12 and 14: 0x0100 = 256 and 0x0080 = 128 read
    // together as 0x00800100.
    EXPECT_EQ(Le32Of(bytes, 12), 0x00800100u);
    EXPECT_EQ(h0.width, 256);
    EXPECT_EQ(h0.height, 128);
    EXPECT_EQ(h0.compressedLen, h0.planeLen[0] + h0.planeLen[1] + h0.planeLen[2]);
    // Three-word points have three planes, so the fourth length stays zero.
    EXPECT_EQ(h0.planeLen[3], 0u);
    EXPECT_EQ(bytes.size(), 112 + h0.compressedLen + h1.compressedLen);

    // Plane 1 of block 1 in a legacy lz4 frame: magic 0x184C2102, then the
    // block length and the block.
    const size_t at = 112 + h0.compressedLen + h1.planeLen[0];
    std::string frame("\x02\x21\x4c\x18", 4);
    for (int i = 0; i < 4; ++i) frame += char(h1.planeLen[1] >> (8 * i));
    frame += bytes.substr(at, h1.planeLen[1]);
    const std::string in = fenxtest::HomeDir() + "/plane.lz4";
    const std::string out = fenxtest::HomeDir() + "/plane.raw";
    ASSERT_TRUE(fenxtest::WriteFile(in, frame));
    std::string log;
    ASSERT_EQ(fenxtest::RunCommand("lz4 -d -f -q '" + in + "' '" + out + "' 2>&1", &log), 0) << log;
    const std::string plane = fenxtest::ReadFile(out);
    // A plane holds one 16-bit word for each of the block's 32,768 points.
    ASSERT_EQ(plane.size(), 2u * 256 * 128);
    for (uint32_t y = 0; y < 128; ++y)
        for (uint32_t x = 0; x < 256; ++x) {
            const size_t i = (y * 256 + x) * 2;
            const uint16_t v = uint16_t(uint8_t(plane[i]) | uint8_t(plane[i + 1]) << 8);
            // Block 1 begins at x = 256, so its local x is shifted before comparing.
            ASSERT_EQ(v, Pattern(256 + x, y, 1)) << x << "," << y;
        }
}

TEST(CaliBuf, ImportPlacesTheStoredAreaAtTheDestinationPoint) {
    // A 600 x 300 chroma grid exported whole, then a region of it.
    CCaliBuf src(18);
    ASSERT_EQ(src.AllocateCaliBuf(600, 300), RC_OK);
    FillPattern(src, 600, 300, 18);
    std::stringstream whole;
    // The file header has to go in before the export, which writes its blocks from the current
    // position.
    whole << FileHeader(0, 0, src.GetBlkCount());
    ASSERT_EQ(src.ExportToFile(whole), RC_OK);

    CCaliBuf same(18);
    ASSERT_EQ(same.AllocateCaliBuf(600, 300), RC_OK);
    std::istringstream in(whole.str());
    ASSERT_EQ(same.ImportFormFile(in, 0, 0), RC_OK);
    // The samples use words 0, 4 and 8, whose default is 0xFFFF, so a point the import missed
    // cannot pass.
    for (uint32_t y = 0; y < 300; y += 7)
        for (uint32_t x = 0; x < 600; x += 5)
            for (int k = 0; k < 9; k += 4) ASSERT_EQ(Word(same, x, y, k, 18), Pattern(x, y, k));

    // Moved by (100, 50): a stored block is split over up to four blocks;
    // points that leave the 600 x 300 grid are dropped.
    CCaliBuf moved(18);
    ASSERT_EQ(moved.AllocateCaliBuf(600, 300), RC_OK);
    std::istringstream in2(whole.str());
    // The destination stands for the stored left and top: with these at (0, 0), stored point (10,
    // 10) lands on (110, 60).
    ASSERT_EQ(moved.ImportFormFile(in2, 100, 50), RC_OK);
    for (uint32_t y = 0; y < 300; y += 3)
        for (uint32_t x = 0; x < 600; x += 11) {
            if (x >= 100 && y >= 50)
                ASSERT_EQ(Word(moved, x, y, 4, 18), Pattern(x - 100, y - 50, 4)) << x << "," << y;
            else
                ASSERT_EQ(Word(moved, x, y, 4, 18), 0xFFFF) << x << "," << y;
        }

    // A region file put back at its own left and top, into a smaller grid.
    const SRect rc = Rect(200, 100, 450, 260);
    std::stringstream part;
    // The count must come from the same rectangle as the export, since the reader takes that many
    // block headers.
    part << FileHeader(200, 100, src.GetBlkCount(rc));
    ASSERT_EQ(src.ExportToFile(part, rc), RC_OK);
    // A rectangle without width fails. The same stream is read back below, so the refusal must
    // also leave the region already written intact.
    EXPECT_EQ(src.ExportToFile(part, Rect(5, 5, 5, 9)), RC_GENERAL_FAILURE);
    {
        // Each block clipped to the rectangle, column by column (by hand).
        const std::string bytes = part.str();
        // Block index, x, y, width and height. Columns split at 256 into 56 and 194 points, rows
        // at 128 and 256 into 28, 128 and 4.
        const uint32_t want[6][5] = {{0, 200, 100, 56, 28},     {512, 200, 128, 56, 128},
                                     {1024, 200, 256, 56, 4},   {1, 256, 100, 194, 28},
                                     {513, 256, 128, 194, 128}, {1025, 256, 256, 194, 4}};
        for (size_t i = 0; i < 6; ++i) {
            SBlockHeader h;
            std::memcpy(&h, bytes.data() + 168 + i * 56, 56);
            EXPECT_EQ(h.blockIndex, want[i][0]) << i;
            EXPECT_EQ(h.x, want[i][1]) << i;
            EXPECT_EQ(h.y, want[i][2]) << i;
            EXPECT_EQ(h.width, want[i][3]) << i;
            EXPECT_EQ(h.height, want[i][4]) << i;
        }
    }
    CCaliBuf back(18);
    ASSERT_EQ(back.AllocateCaliBuf(300, 200), RC_OK);
    std::istringstream in3(part.str());
    // The destination equals the stored left and top, so nothing shifts. Of the region, only x 200
    // to 299 and y 100 to 199 fit in this grid.
    ASSERT_EQ(back.ImportFormFile(in3, 200, 100), RC_OK);
    for (uint32_t y = 0; y < 200; ++y)
        for (uint32_t x = 0; x < 300; x += 3) {
            const bool inside = x >= 200 && y >= 100;
            ASSERT_EQ(Word(back, x, y, 8, 18), inside ? Pattern(x, y, 8) : 0xFFFF) << x << "," << y;
        }
}

TEST(CaliBuf, CorruptBlockStreamsAreRefusedWithoutWritingOutside) {
    CCaliBuf src(6);
    ASSERT_EQ(src.AllocateCaliBuf(300, 100), RC_OK);
    FillPattern(src, 300, 100, 6);
    std::stringstream good;
    good << FileHeader(0, 0, 2);
    ASSERT_EQ(src.ExportToFile(good), RC_OK);
    const std::string file = good.str();
    // Returns a copy of the good file with one little-endian field overwritten, so each row below
    // has a single defect.
    auto patch = [&](size_t at, uint32_t v, int bytes) {
        std::string f = file;
        for (int i = 0; i < bytes; ++i) f[at + size_t(i)] = char(v >> (8 * i));
        return f;
    };
    // The first block header follows the file header. Within it, width is at 12, height at 14, the
    // data length at 16 and the first plane length at 20.
    const size_t h0 = 168;
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"header cut", file.substr(0, 100)},
        {"block count beyond the file", patch(36, 1000, 4)},
        {"data cut", file.substr(0, file.size() - 10)},
        {"width above a block", patch(h0 + 12, 257, 2)},
        {"height above a block", patch(h0 + 14, 129, 2)},
        {"planes longer than the data", patch(h0 + 20, 0x10000, 4)},
        {"data length above two blocks", patch(h0 + 16, 0x7FFFFFFF, 4)},
        {"plane of the wrong size", patch(h0 + 12, 100, 2)},
    };
    for (const Row& r : rows) {
        CCaliBuf dst(6);
        ASSERT_EQ(dst.AllocateCaliBuf(300, 100), RC_OK);
        std::istringstream in(r.bytes);
        EXPECT_EQ(dst.ImportFormFile(in, 0, 0), RC_BAD_IMAGE) << r.name;
    }

    // The data length may reach 6 x 65,536 bytes (extra bytes unused); one
    // byte more is refused before it is read.
    const uint32_t len0 = HeaderAt(file.substr(h0), 0).compressedLen;
    // Builds a one-block file: the file header with count 1, the first block header with the new
    // length, and that block's data, found behind both headers at 168 + 112.
    for (uint32_t len : {6u * 65536, 6u * 65536 + 1}) {
        std::string f = patch(36, 1, 4).substr(0, h0) + patch(h0 + 16, len, 4).substr(h0, 56) +
                        file.substr(h0 + 112, len0);
        // Zeros fill the data up to the claimed length, so the longer case is refused for its
        // length and not for missing bytes.
        f.resize(f.size() + len - len0, '\0');
        CCaliBuf dst(6);
        ASSERT_EQ(dst.AllocateCaliBuf(300, 100), RC_OK);
        std::istringstream in(f);
        EXPECT_EQ(dst.ImportFormFile(in, 0, 0), len == 6u * 65536 ? RC_OK : RC_BAD_IMAGE) << len;
    }

    // A clipped block whose header claims more points than its planes hold.
    std::stringstream region;
    region << FileHeader(0, 0, 1);
    ASSERT_EQ(src.ExportToFile(region, Rect(0, 0, 100, 100)), RC_OK);
    std::string wide = region.str();
    // Changes the low byte of the width from 100 to 200; the planes still hold only 100 x 100
    // points.
    wide[h0 + 12] = char(200);
    CCaliBuf dst(6);
    ASSERT_EQ(dst.AllocateCaliBuf(300, 100), RC_OK);
    std::istringstream in(wide);
    EXPECT_EQ(dst.ImportFormFile(in, 0, 0), RC_BAD_IMAGE);
}

TEST(Buffer, CopiesAreIndependent) {
    CBuffer a(4);
    const uint8_t bytes[4] = {1, 2, 3, 4};
    a.SetBuffer(bytes, 4);
    CBuffer b(a);
    // Changing the copy must not show in the source, so each buffer needs its own memory.
    b.m_pData[0] = 9;
    EXPECT_EQ(a.m_pData[0], 1);
    // Self-assignment must not free the data before copying it.
    a = a;
    EXPECT_EQ(a.m_pData[3], 4);
    CBuffer c(0);
    EXPECT_EQ(c.m_pData, nullptr);
    c = a;
    EXPECT_EQ(c.m_size, 4);
    EXPECT_EQ(std::memcmp(c.m_pData, bytes, 4), 0);
    c.ZeroMem();
    EXPECT_EQ(c.m_pData[2], 0);
    // A negative size drops the data but is kept as the size, so clearing afterwards has to cope
    // with a null pointer and a size of -1.
    c.SetBufSize(-1);
    EXPECT_EQ(c.m_pData, nullptr);
    EXPECT_EQ(c.m_size, -1);
    c.ZeroMem();
}

TEST(CaliBuf, ImportsPlanesCompressedByTheLz4Tool) {
    // Fixtures made with python and `lz4 -l`: 16 x 16 points of 3 words,
    // word k of (x, y) = x * 7 + y * 13 + k * 1000; and 20 x 12 points of 9
    // words stored at (250, 120), the diagonal 0xFFFF and the rest x.
    const std::string dir = fenxtest::SourceDir() + "/tests/fuzz/corpus/CaliBufImport/";
    {
        std::istringstream in(fenxtest::ReadFile(dir + "three-words-16x16.bin"));
        CCaliBuf buf(6);
        ASSERT_EQ(buf.AllocateCaliBuf(300, 200), RC_OK);
        ASSERT_EQ(buf.ImportFormFile(in, 3, 4), RC_OK);
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(Word(buf, x + 3, y + 4, k, 6), Pattern(x, y, k));
        // The 16 points placed at x = 3 end at 18, so x = 19 is the first one left at its default.
        EXPECT_EQ(Word(buf, 19, 4, 0, 6), 0xFFFF);
    }
    {
        std::istringstream in(fenxtest::ReadFile(dir + "nine-words-at-250-120.bin"));
        CCaliBuf buf(18);
        ASSERT_EQ(buf.AllocateCaliBuf(300, 200), RC_OK);
        // Columns 250 to 269 cross the block edge at 256, and rows 120 to 131 the one at 128.
        ASSERT_EQ(buf.ImportFormFile(in, 250, 120), RC_OK);  // across four blocks
        for (uint32_t y = 0; y < 12; ++y)
            for (uint32_t x = 0; x < 20; ++x) {
                // Word 0 is 0xFFFF by default as well, so it is word 1, zero by default, that
                // shows the data arrived.
                ASSERT_EQ(Word(buf, 250 + x, 120 + y, 0, 18), 0xFFFF);
                ASSERT_EQ(Word(buf, 250 + x, 120 + y, 1, 18), x) << x << "," << y;
            }
        EXPECT_EQ(Word(buf, 249, 120, 1, 18), 0);
    }
}
