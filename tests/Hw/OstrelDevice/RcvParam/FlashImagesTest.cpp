// Flash images: the main parameter image with its directory and page count,
// the extension images of the parameter file image, the gamma, HDR and HLG
// images, the pixel order beyond the main image and the anti-pixel image.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

// Reads a 16-bit value stored low byte first, as the directory offsets, lengths and page counts
// are. Assembling it from bytes works at odd addresses and on a host of either byte order.
uint16_t LE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t LE32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; a plain byte would become a signed int,
    // and shifting 0x80 or more by 24 would overflow it.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The images run past 64 KiB, so they live on the heap. The fill value serves as a marker: where a
// test expects 0xEE or 0xAA afterwards, the builder must not have written, and where it expects 0
// over such a fill, the builder must have written the zero.
template <class T>
std::unique_ptr<T> Image(uint8_t fill = 0) {
    std::unique_ptr<T> p(new T);
    std::memset(p.get(), fill, sizeof(T));
    return p;
}

std::vector<uint8_t> FileImage(CHWParamRcvGeneral& g) {
    // The first length sizes the buffer. SaveToBuffer then takes n by pointer, and the vector is
    // cut to the value left there, so size() is the length of the stored image.
    int n = static_cast<int>(g.GetFileLength(true));
    std::vector<uint8_t> out(static_cast<size_t>(n));
    // A fatal assertion can stand only in a function returning void, so a failure here is recorded
    // and the helper still returns.
    EXPECT_EQ(g.SaveToBuffer(out.data(), n, true), RC_OK);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Random contents in the tables that the parameter file image stores, so
// that its compressed form stays large.
void Noise(CHWParamRcvGeneral& g, bool all) {
    // The fixed seed gives the same bytes on each run, so the file sizes that the tests depend on
    // do not vary. Random bytes hardly compress: the gamma table alone keeps the image above 28668
    // bytes, while the full set, 3 * 36864 + 49152 + 2 * 6144 = 172032 bytes, takes it past
    // 159732.
    std::mt19937 rnd(7);
    auto fill = [&](uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(rnd());
    };
    g.m_videoDepthCode = 4;
    g.SetUseModifiedGamma12bit(true);
    fill(g.m_pGamma12Edit, 36864);
    if (!all) return;
    g.m_bHdrEdited12 = g.m_bHlgEdited12 = true;
    fill(g.m_pHdr12Edit, 36864);
    fill(g.m_pHlg12Edit, 36864);
    // 128 x 128 pixels make 16384 entries of 3 bytes, which is the length filled below.
    g.m_moduleWidth = 128;
    g.m_moduleHeight = 128;
    fill(reinterpret_cast<uint8_t*>(static_cast<SPixelSequence*>(g.m_pixelSequence)), 3 * 16384);
    fill(g.m_pGammaCaliGray, 6144);
    fill(g.m_pGammaCaliDelta, 6144);
}

// The directory at 65536 has four bytes per entry, a 16-bit offset and then a 16-bit length in
// bytes. The total page count follows the 13 entries at byte 4 * 13 = 52. The offsets do not rise
// with the entry number: entry 4 at 1536 lies before entry 3 at 2304.
TEST(MainFlashImage, DirectoryPagesAndContents) {
    for (int chip : {0, 200}) {  // 200 has several registers: entry 3 present
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(chip));
        // Building the basic pack changes the configuration, so the expected packs are built from
        // a copy, and g reaches the image builder untouched.
        CHWParamRcvGeneral twin(g);  // the basic pack as its builder gives it
        SBasicParamPack basic;
        std::memset(basic.data, 0, sizeof basic.data);
        basic.data[0] = 5;
        basic.data[10] = 1;
        basic.data[30] = 128;
        CSendAndSaveRcvParam(&twin).GetBasicParam(&basic);
        SScanTablePack scan[2] = {};
        int scanCount = 0;
        CSendAndSaveRcvParam(&twin).GetScanTable(scan, &scanCount);

        auto img = Image<SRcvParamBufForSPIFlash>(0);
        CSendAndSaveRcvParam packs(&g);
        ASSERT_EQ(packs.GetRcvParamBufForSPIFlash(img.get()), RC_OK) << chip;
        // The file image of the configuration as the packs left it (the basic
        // pack resets the chip control record).
        const std::vector<uint8_t> file = FileImage(g);
        // The file part starts at 32768 with a 4-byte length, and up to 28668 bytes of data
        // follow, ending at 61440. A longer file would continue in the extension images, and the
        // comparison below would run past this part.
        ASSERT_LE(file.size(), 28668u);
        const uint8_t* d = img->data;
        const uint8_t* dir = d + 65536;
        const bool multi = g.IsMultiRegisterChip();
        EXPECT_EQ(multi, chip == 200);
        struct {
            int entry;
            unsigned offset, pages;
        } want[] = {{0, 0, 1},      {1, 256, 4},     {2, 1280, 1},  {3, 2304, 1},   {4, 1536, 3},
                    {5, 2560, 2},   {6, 4096, 8},    {7, 6144, 16}, {8, 12288, 48}, {9, 24576, 0},
                    {10, 26624, 8}, {11, 28672, 16}, {12, 32768, 0}};
        unsigned total = 0;
        for (const auto& w : want) {
            unsigned pages = w.pages;
            // A scan pack carries 1024 bytes, or 4 pages. The two that the array can hold end at
            // 24576 + 2048 = 26624, where entry 10 begins.
            if (w.entry == 9) pages = 4u * static_cast<unsigned>(scanCount);
            // The 4 bytes of the length prefix count too, and adding 255 rounds up: a file of 1000
            // bytes needs 1004, so 4 pages.
            if (w.entry == 12) pages = static_cast<unsigned>((file.size() + 4 + 255) / 256);
            // An absent entry must leave its directory slot as the zero fill and must not count in
            // the total, hence the continue before the sum.
            if (w.entry == 3 && !multi) {
                EXPECT_EQ(LE16(dir + 12), 0) << chip;  // not written
                EXPECT_EQ(LE16(dir + 14), 0) << chip;
                continue;
            }
            EXPECT_EQ(LE16(dir + 4 * w.entry), w.offset) << chip << " entry " << w.entry;
            EXPECT_EQ(LE16(dir + 4 * w.entry + 2), 256 * pages) << chip << " entry " << w.entry;
            total += pages;
        }
        EXPECT_EQ(LE16(dir + 52), total) << chip;
        // The first 4 bytes of a pack are its head and are not stored, so image byte 0 is pack
        // byte 4. The same holds for the scan pack below.
        EXPECT_EQ(std::memcmp(d, basic.data + 4, 256), 0) << chip;
        EXPECT_EQ(std::memcmp(d + 24576, scan[0].data + 4, 1024), 0) << chip;
        EXPECT_EQ(LE32(d + 32768), file.size());
        EXPECT_EQ(std::memcmp(d + 32772, file.data(), file.size()), 0) << chip;
        if (!multi) {
            for (int i = 2304; i < 2560; ++i) ASSERT_EQ(d[i], 0) << i;
        }
    }
    CHWParamRcvGeneral g;
    EXPECT_EQ(CSendAndSaveRcvParam(&g).GetRcvParamBufForSPIFlash(nullptr), RC_NULL_OUTPUT);
}

// An extension image starts with a 32-bit length L and the data after it. Its directory at 65536
// holds offset, length L + 4 and page count. Extension one continues the file at byte 28668, where
// the main image stops, and extension two at 94200.
TEST(FileExtensionImages, ThePartsBeyondTheMainImage) {
    {
        // A small file image leaves both extensions empty: L = 0, one page.
        CHWParamRcvGeneral g;
        CSendAndSaveRcvParam packs(&g);
        auto one = Image<SRcvParamBackupExBufForSPIFlash>(0xEE);
        ASSERT_EQ(packs.GetRcvParamBackupExOneBufForSPIFlash(one.get()), RC_OK);
        EXPECT_EQ(LE32(one->data), 0u);
        EXPECT_EQ(LE16(one->data + 65536), 0);
        // The length prefix is stored even when no data follows, so the length is 4 and one page
        // is still counted.
        EXPECT_EQ(LE16(one->data + 65538), 4);
        EXPECT_EQ(LE16(one->data + 65540), 1);
    }
    {
        CHWParamRcvGeneral g;
        Noise(g, false);
        const std::vector<uint8_t> file = FileImage(g);
        ASSERT_GT(file.size(), 28668u);
        // The upper limit keeps the file inside extension one, so that extension two must come out
        // empty, and it keeps L + 4 below 65536, so the 16-bit length field can hold it.
        ASSERT_LT(file.size(), 94200u);
        CSendAndSaveRcvParam packs(&g);
        auto one = Image<SRcvParamBackupExBufForSPIFlash>(0xEE);
        auto two = Image<SRcvParamBackupExBufForSPIFlash>(0xEE);
        ASSERT_EQ(packs.GetRcvParamBackupExOneBufForSPIFlash(one.get()), RC_OK);
        ASSERT_EQ(packs.GetRcvParamBackupExTwoBufForSPIFlash(two.get()), RC_OK);
        const uint32_t L = static_cast<uint32_t>(file.size() - 28668);
        EXPECT_EQ(LE32(one->data), L);
        EXPECT_EQ(std::memcmp(one->data + 4, file.data() + 28668, L), 0);
        EXPECT_EQ(LE16(one->data + 65538), L + 4);
        EXPECT_EQ(LE16(one->data + 65540), (L + 4 + 255) / 256);
        EXPECT_EQ(LE32(two->data), 0u);
        EXPECT_EQ(LE16(two->data + 65540), 1);
    }
}

// A file image between 94200 and 159732 bytes: extension one is full,
// L = 94200 - 28668 = 65532, L + 4 = 65536 exactly 256 pages; extension two
// holds the rest from byte 94200.
TEST(FileExtensionImages, FullFirstExtension) {
    CHWParamRcvGeneral g;
    Noise(g, false);
    // Another seed than in Noise keeps these tables from repeating the gamma bytes, which a
    // compressor could shorten. Three tables of 36864 bytes make 110592, between the two limits
    // asserted below.
    std::mt19937 rnd(11);
    g.m_bHdrEdited12 = g.m_bHlgEdited12 = true;
    for (int i = 0; i < 36864; ++i) g.m_pHdr12Edit[i] = static_cast<uint8_t>(rnd());
    for (int i = 0; i < 36864; ++i) g.m_pHlg12Edit[i] = static_cast<uint8_t>(rnd());
    const std::vector<uint8_t> file = FileImage(g);
    ASSERT_GT(file.size(), 94200u);
    ASSERT_LE(file.size(), 159732u);
    CSendAndSaveRcvParam packs(&g);
    auto one = Image<SRcvParamBackupExBufForSPIFlash>(0xEE);
    auto two = Image<SRcvParamBackupExBufForSPIFlash>(0xEE);
    ASSERT_EQ(packs.GetRcvParamBackupExOneBufForSPIFlash(one.get()), RC_OK);
    ASSERT_EQ(packs.GetRcvParamBackupExTwoBufForSPIFlash(two.get()), RC_OK);
    EXPECT_EQ(LE32(one->data), 65532u);
    EXPECT_EQ(std::memcmp(one->data + 4, file.data() + 28668, 65532), 0);
    // A full extension is 65536 bytes long, one more than a 16-bit field can express, so the page
    // count is what is checked here.
    EXPECT_EQ(LE16(one->data + 65540), 256);
    const uint32_t L = static_cast<uint32_t>(file.size() - 94200);
    EXPECT_EQ(LE32(two->data), L);
    EXPECT_EQ(std::memcmp(two->data + 4, file.data() + 94200, L), 0);
    EXPECT_EQ(LE16(two->data + 65538), L + 4);
    EXPECT_EQ(LE16(two->data + 65540), (L + 4 + 255) / 256);
}

// Custom positions switched on but none set: the image takes the default ones.
TEST(MainFlashImage, EmptyCustomPositionsGiveTheDefaultOnes) {
    CHWParamRcvGeneral g;
    g.SetMaxWidth(128);
    g.SetMaxHeight(64);
    // The switch is on while the count is 0, the combination that must fall back to the default
    // positions.
    g.m_bCustomModulePos = true;
    g.m_customModulePosCount = 0;
    SModulePos want[64] = {};
    int n = 0;
    ASSERT_EQ(g.GetDefaultModulePos(&n, want), RC_OK);
    ASSERT_EQ(n, 32);
    auto img = Image<SRcvParamBufForSPIFlash>(0);
    CSendAndSaveRcvParam packs(&g);
    ASSERT_EQ(packs.GetRcvParamBufForSPIFlash(img.get()), RC_OK);
    // Pack bytes 5-772 from offset 1536: the count at pack byte 10, the
    // records at pack byte 27.
    EXPECT_EQ(img->data[1536 + 10 - 5], 32);
    EXPECT_EQ(std::memcmp(img->data + 1536 + 27 - 5, want, 10 * 32), 0);
}

// Regression: a parameter file image longer than the flash holds (159,732
// bytes) was cut silently; the images now report it.
TEST(FileExtensionImages, ImageLargerThanTheFlashIsAnError) {
    CHWParamRcvGeneral g;
    Noise(g, true);
    const std::vector<uint8_t> file = FileImage(g);
    ASSERT_GT(file.size(), 159732u);
    CSendAndSaveRcvParam packs(&g);
    auto two = Image<SRcvParamBackupExBufForSPIFlash>(0);
    // The error does not mean an untouched buffer: the part up to byte 159732 is still written,
    // with L at its largest value of 65532. A caller has to look at the result code and not at the
    // contents.
    EXPECT_EQ(packs.GetRcvParamBackupExTwoBufForSPIFlash(two.get()), RC_CANNOT_SERVE);
    EXPECT_EQ(LE32(two->data), 159732u - 94200u);  // what fits is still laid out
    auto main = Image<SRcvParamBufForSPIFlash>(0);
    EXPECT_EQ(packs.GetRcvParamBufForSPIFlash(main.get()), RC_CANNOT_SERVE);
}

// The image has a 16-byte head, then the 8-bit table at 16 and the 10-bit table at 2320, while the
// 12-bit one starts at 12288. Pages are rounded up: 16 + 2304 = 2320 bytes take 10, and 2320 +
// 9216 = 11536 take 46. A table that the depth does not need gets length 0.
TEST(GammaFlashImages, DirectoryAndPagesByVideoDepth) {
    struct {
        uint8_t depth;
        unsigned pages, len10, len12;
    } cases[] = {{0, 10, 0, 0}, {2, 46, 9216, 0}, {4, 238, 9216, 36864}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_videoDepthCode = c.depth;
        CSendAndSaveRcvParam packs(&g);
        auto img = Image<SRcvGammaTableBufForSPIFlash>(0xAA);
        ASSERT_EQ(packs.GetRcvGammaTableBufForSPIFlash(img.get(), false), RC_OK);
        const uint8_t* d = img->data;
        EXPECT_EQ(d[0], 0x28);  // gamma 2.8 without the flag
        EXPECT_EQ(d[2], c.depth == 4 ? 2 : c.depth == 2 ? 1 : 0);
        EXPECT_EQ(d[3], 1);
        EXPECT_EQ(d[15], 0);
        const uint8_t* dir = d + 65536;
        EXPECT_EQ(LE16(dir + 0), 0);
        EXPECT_EQ(LE16(dir + 2), 16);
        EXPECT_EQ(LE16(dir + 4), 16);
        EXPECT_EQ(LE16(dir + 6), 2304);
        EXPECT_EQ(LE16(dir + 10), c.len10);
        EXPECT_EQ(LE16(dir + 14), c.len12);
        if (c.len10) {
            EXPECT_EQ(LE16(dir + 8), 2320);
        }
        if (c.len12) {
            EXPECT_EQ(LE16(dir + 12), 12288);
        }
        if (!c.len10) {
            EXPECT_EQ(LE16(dir + 8), 0xAAAA);
        }  // offset left as it was
        EXPECT_EQ(LE16(dir + 16), c.pages);
    }
}

// The HDR tables of each depth sit at their own offsets: 8-bit at 16,
// 10-bit at 2320, 12-bit at 24576 (past the HLG part).
TEST(GammaFlashImages, HdrTablesAtTheirOffsets) {
    // With both parts on, the HLG part has its head at 12288 and its 8-bit table 16 bytes later at
    // 12304. The 12-bit HDR table therefore cannot start at 12288 as in the plain gamma image.
    // From 24576 its 36864 bytes end at 61440, which gives the 240 pages.
    CHWParamRcvGeneral g;
    g.m_hdrByte = 1;
    g.m_hdrSwitch = 1;
    g.m_videoDepthCode = 4;
    CSendAndSaveRcvParam packs(&g);
    auto img = Image<SRcvGammaTableBufForSPIFlash>(0xAA);
    ASSERT_EQ(packs.GetRcvHDRGammaTableBufForSPIFlash(img.get(), false), RC_OK);
    std::vector<uint8_t> hdr8(2304, 0), hdr10(9216, 0), hdr12(36864, 0), hlg8(2304, 0);
    g.GetHDR8bitGammaTable(hdr8.data());
    g.GetHDR10bitGammaTable(hdr10.data());
    g.GetHDR12bitGammaTable(hdr12.data());
    g.GetHLG8bitGammaTable(hlg8.data());
    EXPECT_EQ(std::memcmp(img->data + 16, hdr8.data(), hdr8.size()), 0);
    EXPECT_EQ(std::memcmp(img->data + 2320, hdr10.data(), hdr10.size()), 0);
    EXPECT_EQ(std::memcmp(img->data + 24576, hdr12.data(), hdr12.size()), 0);
    EXPECT_EQ(std::memcmp(img->data + 12304, hlg8.data(), hlg8.size()), 0);
    EXPECT_EQ(img->data[61440], 0xAA);  // nothing past the 12-bit table
    EXPECT_EQ(LE16(img->data + 65552), 240);
}

TEST(GammaFlashImages, HdrAndHlgParts) {
    struct {
        uint8_t hdrByte, hlg, depth;
        // The page count follows the furthest area in use, not the bytes filled: 48 pages reach
        // 12288, the end of the HDR part, 96 reach 24576, the end of the HLG part, and 240 reach
        // the end of the 12-bit table. With both parts off it is still 48.
        unsigned pages;
    } cases[] = {{1, 0, 4, 240}, {0, 1, 0, 96}, {1, 1, 2, 96}, {0, 0, 0, 48}, {1, 0, 0, 48}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_hdrByte = c.hdrByte;
        g.m_hdrSwitch = c.hlg;
        g.m_videoDepthCode = c.depth;
        CSendAndSaveRcvParam packs(&g);
        auto img = Image<SRcvGammaTableBufForSPIFlash>(0xAA);
        ASSERT_EQ(packs.GetRcvHDRGammaTableBufForSPIFlash(img.get(), false), RC_OK);
        const uint8_t* dir = img->data + 65536;
        EXPECT_EQ(LE16(dir + 16), c.pages);
        // Without the HDR part its directory entries keep the 0xAA fill, so their lengths mean
        // nothing then.
        if (!c.hdrByte) {
            // Only the HLG part: its head at 12288, the HDR entries untouched.
            EXPECT_EQ(LE16(dir + 4), 0xAAAA);
            EXPECT_EQ(LE16(dir + 10), 0xAAAA);
        } else {
            EXPECT_EQ(LE16(dir + 6), 2304);
            EXPECT_EQ(LE16(dir + 10), c.depth ? 9216 : 0);
        }
        if (c.hlg) {
            EXPECT_EQ(img->data[12288], 0x28);
            EXPECT_EQ(img->data[12288 + 3], 1);
            // The 10-bit HLG table follows the 8-bit one for deep video.
            std::vector<uint8_t> hlg10(9216, 0);
            g.GetHLG10bitGammaTable(hlg10.data());
            if (c.depth) {
                EXPECT_EQ(std::memcmp(img->data + 14608, hlg10.data(), 9216), 0);
            } else {
                // This samples a byte inside the place of the 10-bit table, which must stay
                // unwritten for 8-bit video.
                EXPECT_EQ(img->data[14608 + 100], 0xAA);
            }
        } else {
            EXPECT_EQ(img->data[12288], 0xAA);
        }
    }

    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    auto hlg = Image<SRcvGammaTableBufForSPIFlash>(0);
    ASSERT_EQ(packs.GetRcvHLG12BitGammaTableBufForSPIFlash(hlg.get(), false), RC_OK);
    // 144 pages are exactly the 36864 bytes of one 12-bit table.
    EXPECT_EQ(LE16(hlg->data + 65552), 144);
    auto curves = Image<SRcvHLGInterpolationBufForSPIFlash>(0xEE);
    ASSERT_EQ(packs.GetRcvHLGInterpolationBufForSPIFlash(curves.get(), false), RC_OK);
    EXPECT_EQ(LE16(curves->data + 65540), 256);
    // The fill was 0xEE, so a zero here was written by the builder.
    EXPECT_EQ(curves->data[0], 0);  // curve 0 is zero
}

// The main image has room for the first 4096 pixels, and this one takes the rest at 3 bytes each.
// 64 x 64 is exactly 4096 and 64 x 63 less, so both give length 0; 128 x 64 leaves 4096 pixels,
// 12288 bytes or 48 pages.
TEST(PixelOrderFlashImages, BeyondTheFirst4096PixelsAndTheInverse) {
    struct {
        uint16_t w, h;
        unsigned length;
    } cases[] = {{64, 64, 0}, {64, 63, 0}, {128, 64, 12288}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_moduleWidth = c.w;
        g.m_moduleHeight = c.h;
        for (int k = 0; k < 16384; ++k) {
            SPixelSequence e{static_cast<uint8_t>(k >> 8), static_cast<uint16_t>(k)};
            g.SetPixelSequence(k, &e);
        }
        CSendAndSaveRcvParam packs(&g);
        auto img = Image<SRcvRouteTableExBufForSPIFlash>(0xEE);
        ASSERT_EQ(packs.GetRcvRouteTableExBufForSPIFlash(img.get()), RC_OK);
        EXPECT_EQ(LE16(img->data + 65538), c.length) << c.w << "x" << c.h;
        EXPECT_EQ(LE16(img->data + 65540), c.length / 256) << c.w << "x" << c.h;
        if (c.length) {
            // Pixel 4096 (line 16, position 4096) is the first entry.
            EXPECT_EQ(img->data[0], 16);
            EXPECT_EQ(img->data[1], 0x10);
            EXPECT_EQ(img->data[2], 0x00);
        } else {
            // Even with length 0 the data area is cleared, since the fill was 0xEE.
            EXPECT_EQ(img->data[0], 0);
        }
    }

    CHWParamRcvGeneral g;
    g.m_moduleWidth = 32;
    g.m_moduleHeight = 32;
    g.m_scanMode = 32;  // scan length 32: 1024 places, 4 packs, 12 pages
    CSendAndSaveRcvParam packs(&g);
    auto anti = Image<SRcvAntiPixelSequenceBufForSPIFlash>(0);
    ASSERT_EQ(packs.GetRcvAntiPixelSequenceBufForSPIFlash(anti.get()), RC_OK);
    // Here the value at 65538 is the page count: 1024 places in packs of 256, at 3 pages a pack,
    // give 4 * 3 = 12.
    EXPECT_EQ(LE16(anti->data + 65538), 12);
    // The same packs object and image are used again. The builder reads the configuration at the
    // time of the call, so the change takes effect, and it has to write the 0 itself because the
    // earlier 12 still stands in the image.
    g.m_scanMode = 0;
    g.m_moduleWidth = 0;
    ASSERT_EQ(packs.GetRcvAntiPixelSequenceBufForSPIFlash(anti.get()), RC_OK);
    EXPECT_EQ(LE16(anti->data + 65538), 0);
}

}  // namespace
