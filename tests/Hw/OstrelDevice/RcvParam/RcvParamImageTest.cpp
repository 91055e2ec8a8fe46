// Receiving-card parameter file image: layout, checksum and compression
// checked with python3's zlib, round trips, older records and malformed
// images.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "ImageCrc32.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"
#include "ShapeModuleManager.h"
#include "XmSerialChipData.h"
#include "TestEnv.h"

namespace {

std::vector<uint8_t> Save(CHWParamRcvGeneral& p, bool header = true) {
    int len = static_cast<int>(p.GetFileLength(header)) + 64;
    std::vector<uint8_t> out(static_cast<std::size_t>(len));
    EXPECT_EQ(p.SaveToBuffer(out.data(), len, header), 0u);
    out.resize(static_cast<std::size_t>(len));
    return out;
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Recomputes the trailer so that a mutation is judged on its own merits.
void Reseal(std::vector<uint8_t>& image) {
    PutU32(image.data() + image.size() - 4, ImageCrc32(image.data(), image.size() - 4));
}

// Puts a block after the last one of an uncompressed image and reseals it.
void Append(std::vector<uint8_t>& image, std::vector<uint8_t> block) {
    image.insert(image.end() - 4, block.begin(), block.end());
    Reseal(image);
}

// Offsets of the blocks of an uncompressed image body (from byte 20).
std::vector<std::pair<std::size_t, uint8_t>> Blocks(const std::vector<uint8_t>& image) {
    std::vector<std::pair<std::size_t, uint8_t>> out;
    std::size_t at = 20;
    while (at + 4 < image.size() - 4 + 4 && image.size() - at > 4) {
        const std::size_t l = image[at] | (image[at + 1] << 8);
        if (l < 4) break;
        out.emplace_back(at, image[at + 3]);
        at += l;
    }
    return out;
}

std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = fenxtest::HomeDir() + "/" + name;
    EXPECT_TRUE(fenxtest::WriteFile(path, std::string(bytes.begin(), bytes.end())));
    return path;
}

// The checksum the cards compute, written out in python from its definition.
const char* kPyCrc =
    "def crc(b):\n"
    "    t=[]\n"
    "    for n in range(256):\n"
    "        c=n\n"
    "        for k in range(8):\n"
    "            c=(c>>1)^0xEDB88320 if c&1 else c>>1\n"
    "        t.append(c)\n"
    "    r=0\n"
    "    for x in b:\n"
    "        r=t[(r^x)&0xFF]^(r>>8)\n"
    "    return r\n";

std::string Python(const std::string& script) {
    FENX_EXPECT_TOOL("python3", "python3");
    const std::string path = fenxtest::HomeDir() + "/check.py";
    fenxtest::WriteFile(path, script);
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("python3 '" + path + "'", &out), 0) << out;
    return out;
}

TEST(ParamImage, UncompressedLayoutAndChecksumByPython) {
    CHWParamRcvGeneral p;
    const std::vector<uint8_t> image = Save(p);
    const uint8_t tag[16] = {0xCB, 0x3A, 0x3F, 0x21, 0x52, 0x07, 0x3D, 0x45,
                             0xA8, 0xD6, 0x08, 0x43, 0x5F, 0x7A, 0x6C, 0xD5};
    EXPECT_EQ(std::memcmp(image.data(), tag, 16), 0);
    EXPECT_EQ(U32(image.data() + 16), 4u);
    // Register from 0, no final inversion; worked bit by bit in python3.
    EXPECT_EQ(ImageCrc32(reinterpret_cast<const uint8_t*>("abc"), 3), 0xCA6598D0u);
    EXPECT_EQ(ImageCrc32(reinterpret_cast<const uint8_t*>("123456789"), 9), 0x2DFD2D88u);
    EXPECT_EQ(ImageCrc32(nullptr, 0), 0u);
    std::vector<uint8_t> ramp(768);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(ImageCrc32(ramp.data(), ramp.size()), 0x45602B3Fu);
    const std::string path = WriteTemp("default.rcvp", image);
    const std::string out =
        Python(std::string(kPyCrc) + "d=open('" + path +
               "','rb').read()\n"
               "print(crc(b'abc')==0xCA6598D0, crc(d[:-4])==int.from_bytes(d[-4:],'little'))\n");
    EXPECT_EQ(out, "True True\n");

    // The blocks in their written order; 0xCA comes last.
    const auto blocks = Blocks(image);
    std::vector<uint8_t> types;
    for (const auto& b : blocks) types.push_back(b.second);
    const std::vector<uint8_t> expected = {0x01, 0x8D, 0x91, 0x95, 0x8E, 0x03, 0x07,
                                           0x83, 0x89, 0x86, 0x8A, 0xCD, 0x8F, 0xCA};
    EXPECT_EQ(types, expected);
    // The pixel-sequence block of a 32 x 32 module holds 1024 entries.
    for (const auto& b : blocks) {
        if (b.second == 0x03) {
            EXPECT_EQ(image[b.first + 4] | (image[b.first + 5] << 8), 1024);
        }
    }
}

TEST(ParamImage, CompressedImageInflatesWithPythonZlib) {
    CHWParamRcvGeneral p;
    p.m_videoDepthCode = 4;
    p.SetUseModifiedGamma12bit(true);
    for (int i = 0; i < CHWParamRcvGeneral::kGamma12Size; ++i)
        p.m_pGamma12Edit[i] = static_cast<uint8_t>(i * 7);
    ASSERT_GE(p.GetFileLength(true), 28673u);
    const std::vector<uint8_t> image = Save(p);
    const uint8_t tagEx[16] = {0x20, 0x20, 0x19, 0xBE, 0x74, 0x23, 0x43, 0x45,
                               0xB1, 0xC7, 0x93, 0x03, 0x9B, 0x83, 0xAE, 0xAB};
    EXPECT_EQ(std::memcmp(image.data(), tagEx, 16), 0);
    const uint32_t c = U32(image.data() + 20);
    const uint32_t u = U32(image.data() + 24);
    EXPECT_EQ(c + 36, image.size());
    EXPECT_EQ(U32(image.data() + 28), 0u);
    const std::string path = WriteTemp("big.rcvp", image);
    const std::string out =
        Python(std::string(kPyCrc) +
               "import zlib\n"
               "d=open('" +
               path +
               "','rb').read()\n"
               "b=zlib.decompress(d[32:-4])\n"
               "print(len(b)==" +
               std::to_string(u) +
               ", crc(d[:-4])==int.from_bytes(d[-4:],'little'), b[3], b[0]|b[1]<<8)\n"
               "i=0\n"
               "while i<len(b):\n"
               "    L=b[i]|b[i+1]<<8\n"
               "    if b[i+3]==0x96: print(bytes(b[i+4:i+4+36864])==bytes((k*7)&255 for k in "
               "range(36864)))\n"
               "    i+=L\n");
    EXPECT_EQ(out, "True True 1 768\nTrue\n");

    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_TRUE(q.IsUseModifiedGamma12bit());
    EXPECT_EQ(q.m_videoDepthCode, 4);
    EXPECT_EQ(q.m_pGamma12Edit[1000], static_cast<uint8_t>(7000));
}

TEST(ParamImage, SaveLoadSaveGivesIdenticalBytes) {
    CHWParamRcvGeneral a;
    a.m_moduleWidth = 64;
    a.m_moduleHeight = 32;
    a.m_scanMode = 16;
    a.m_grayLevel = 13;
    a.m_maxWidth = 256;
    a.m_maxHeight = 128;
    a.m_rcvsInCabinetFile = "cab.rcvbp";
    a.m_rcvsInCabinetCols = 2;
    a.m_rcvsInCabinetRows = 2;
    a.ResetSeqAndGama();
    CHWParamRcvGeneral fresh;
    for (CHWParamRcvGeneral* p : {&fresh, &a}) {
        std::vector<uint8_t> first = Save(*p);
        CHWParamRcvGeneral b;
        ASSERT_EQ(b.LoadFromBuffer(first.data(), static_cast<uint32_t>(first.size()), false), 0u);
        const std::vector<uint8_t> second = Save(b);
        // The loader derives what a fresh configuration leaves open or
        // holds in another form: the gamma calculation method (bit 3 of the
        // second flag word), the shown default maximum gamma values (record
        // bytes 485-496), the scan scale ratio clamped to 0.1..5 (508-511),
        // and the loading sizes with void lines (bytes 20-23 of block 0x8A).
        // Nothing else may change: regression, byte 32 of block 0x8A went
        // from 0x00 to 0xC0.
        ASSERT_EQ(first.size(), second.size());
        EXPECT_EQ(second[20 + 479] & 0x18, 0x08);
        first[20 + 479] |= 0x08;
        std::memcpy(first.data() + 20 + 485, second.data() + 20 + 485, 12);
        std::memcpy(first.data() + 20 + 508, second.data() + 20 + 508, 4);
        for (const auto& blk : Blocks(first)) {
            if (blk.second == 0x8A) {
                EXPECT_EQ(first[blk.first + 32], 0x00) << "a default image's leading byte";
                std::memcpy(first.data() + blk.first + 20, second.data() + blk.first + 20, 4);
            }
        }
        Reseal(first);
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_EQ(first[i], second[i]) << "first difference at byte " << i;
        CHWParamRcvGeneral c;
        ASSERT_EQ(c.LoadFromBuffer(second.data(), static_cast<uint32_t>(second.size()), false), 0u);
        EXPECT_EQ(Save(c), second);
    }
    CHWParamRcvGeneral c;
    const std::vector<uint8_t> image = Save(a);
    ASSERT_EQ(c.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(c.m_moduleWidth, 64);
    EXPECT_EQ(c.m_scanMode, 16);
    EXPECT_EQ(c.m_maxWidth, 256);
    EXPECT_EQ(c.m_rcvsInCabinetFile, "cab.rcvbp");
    EXPECT_EQ(+c.GetPixelSequence(100)->pos, +a.GetPixelSequence(100)->pos);
}

namespace {
// Entries of a folder whose names start with `prefix`.
int FilesIn(const std::string& dir, const std::string& prefix) {
    int n = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name).compare(0, prefix.size(), prefix) == 0) ++n;
        closedir(d);
    }
    return n;
}
}  // namespace

// The read leaves the calculated 10- and 12-bit tables to their readers,
// which work them out first: a configuration that read another image before
// still hands out the tables of the image it holds now, and an edited table
// the image lacks still starts from the calculated one.
TEST(ParamImage, TenAndTwelveBitTablesFollowTheImageRead) {
    CHWParamRcvGeneral first, second;
    first.m_gamma = 2.2f;
    second.m_gamma = 2.8f;
    second.SetGrayLevel(12);
    const std::vector<uint8_t> a = Save(first), b = Save(second);
    CHWParamRcvGeneral reader;
    ASSERT_EQ(reader.LoadFromBuffer(a.data(), static_cast<uint32_t>(a.size()), false), 0u);
    ASSERT_EQ(reader.LoadFromBuffer(b.data(), static_cast<uint32_t>(b.size()), false), 0u);
    std::vector<uint8_t> got12(CHWParamRcvGeneral::kGamma12Size), want12(got12.size());
    std::vector<uint8_t> got10(CHWParamRcvGeneral::kGamma10Size), want10(got10.size());
    reader.Get12bitGammaTable(got12.data());
    reader.Get10bitGammaTable(got10.data());
    second.Get12bitGammaTable(want12.data());
    second.Get10bitGammaTable(want10.data());
    EXPECT_EQ(got12, want12);
    EXPECT_EQ(got10, want10);
    EXPECT_EQ(std::vector<uint8_t>(reader.GetCal12bitGamaTable(),
                                   reader.GetCal12bitGamaTable() + got12.size()),
              want12);

    // The 12-bit edit switched on without its table: the calculated one.
    second.SetUseModifiedGamma12bit(true);
    std::vector<uint8_t> c = Save(second);
    for (const auto& blk : Blocks(c))
        if (blk.second == 0x96) std::memset(c.data() + blk.first + 4, 0, got12.size());
    Reseal(c);
    ASSERT_EQ(reader.LoadFromBuffer(a.data(), static_cast<uint32_t>(a.size()), false), 0u);
    reader.Get12bitGammaTable(got12.data());  // the first image's table is left behind
    ASSERT_NE(got12, want12);
    ASSERT_EQ(reader.LoadFromBuffer(c.data(), static_cast<uint32_t>(c.size()), false), 0u);
    ASSERT_TRUE(reader.IsUseModifiedGamma12bit());
    reader.Get12bitGammaTable(got12.data());
    EXPECT_EQ(got12, want12);
}

// The HDR and HLG tables of every depth are left to their readers as well:
// after another image's read they are those of the image held now, and an
// edited HDR table switched on without its block starts from the
// calculated one.
TEST(ParamImage, HdrAndHlgTablesFollowTheImageRead) {
    CHWParamRcvGeneral first, second;
    for (SHdrParam* h : {&second.m_hdrParam8, &second.m_hdrParam10, &second.m_hdrParam12}) {
        h->peak = 4000;
        h->flagB = 0;
        h->flagC = 1;
    }
    second.SetGrayLevel(12);
    const std::vector<uint8_t> a = Save(first), b = Save(second);
    CHWParamRcvGeneral reader;
    using Get = void (CHWParamRcvGeneral::*)(uint8_t*);
    const struct {
        const char* name;
        Get get;
        size_t size;
    } tables[] = {
        {"HDR 8", &CHWParamRcvGeneral::GetHDR8bitGammaTable, CHWParamRcvGeneral::kGamma8Size},
        {"HDR 10", &CHWParamRcvGeneral::GetHDR10bitGammaTable, CHWParamRcvGeneral::kGamma10Size},
        {"HDR 12", &CHWParamRcvGeneral::GetHDR12bitGammaTable, CHWParamRcvGeneral::kGamma12Size},
        {"HLG 8", &CHWParamRcvGeneral::GetHLG8bitGammaTable, CHWParamRcvGeneral::kGamma8Size},
        {"HLG 10", &CHWParamRcvGeneral::GetHLG10bitGammaTable, CHWParamRcvGeneral::kGamma10Size},
        {"HLG 12", &CHWParamRcvGeneral::GetHLG12bitGammaTable, CHWParamRcvGeneral::kGamma12Size},
    };
    for (const auto& t : tables) {
        std::vector<uint8_t> got(t.size), want(t.size), other(t.size);
        ASSERT_EQ(reader.LoadFromBuffer(a.data(), static_cast<uint32_t>(a.size()), false), 0u);
        (reader.*t.get)(other.data());
        ASSERT_EQ(reader.LoadFromBuffer(b.data(), static_cast<uint32_t>(b.size()), false), 0u);
        (reader.*t.get)(got.data());
        (second.*t.get)(want.data());
        EXPECT_EQ(got, want) << t.name;
        // The HDR settings differ; the HLG curve does not read them.
        if (t.name[1] == 'D') {
            EXPECT_NE(got, other) << t.name;
        }
    }

    second.m_bHdrEdited12 = true;
    std::vector<uint8_t> c = Save(second);
    for (const auto& blk : Blocks(c))
        if (blk.second == 0x97)
            std::memset(c.data() + blk.first + 4, 0, CHWParamRcvGeneral::kGamma12Size);
    Reseal(c);
    std::vector<uint8_t> got(CHWParamRcvGeneral::kGamma12Size), want(got.size());
    ASSERT_EQ(reader.LoadFromBuffer(a.data(), static_cast<uint32_t>(a.size()), false), 0u);
    reader.GetHDR12bitGammaTable(got.data());  // the first image's table is left behind
    ASSERT_EQ(reader.LoadFromBuffer(c.data(), static_cast<uint32_t>(c.size()), false), 0u);
    ASSERT_TRUE(reader.m_bHdrEdited12);
    reader.GetHDR12bitGammaTable(got.data());
    second.m_bHdrEdited12 = false;
    second.GetHDR12bitGammaTable(want.data());
    EXPECT_EQ(got, want);
}

TEST(ParamImage, FilesAndAtomicSave) {
    CHWParamRcvGeneral p;
    p.m_gclock = 33;
    const std::string path = fenxtest::HomeDir() + "/a.rcvp";
    ASSERT_EQ(p.SaveToFile(path.c_str()), 0u);
    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromFile(path.c_str()), 0u);
    EXPECT_EQ(q.m_gclock, 33);
    EXPECT_EQ(q.LoadFromFile((fenxtest::HomeDir() + "/missing.rcvp").c_str()), 0xE0830012u);
    EXPECT_EQ(p.SaveToFile((fenxtest::HomeDir() + "/no/such/dir/a.rcvp").c_str()), 0xE0830012u);

    // Regression: a failed save must not destroy the previous file. The
    // write fails on a file-size limit (permissions do not stop root).
    const std::string before = fenxtest::ReadFile(path);
    p.m_gclock = 44;
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit tight = old;
        tight.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const uint32_t rc = p.SaveToFile(path.c_str());
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(rc, 0xE0830012u);
    }
    EXPECT_EQ(fenxtest::ReadFile(path), before);
    // Nothing is left beside the target: the temporary went with the failure.
    EXPECT_EQ(FilesIn(fenxtest::HomeDir(), "a.rcvp"), 1);

    // Regression: every save wrote "<target>.tmp", which two saves shared
    // and which anything already under that name made fail.
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0);
    ASSERT_EQ(p.SaveToFile(path.c_str()), 0u);
    ASSERT_EQ(q.LoadFromFile(path.c_str()), 0u);
    EXPECT_EQ(q.m_gclock, 44);
    EXPECT_EQ(FilesIn(fenxtest::HomeDir(), "a.rcvp"), 2) << "the target and the taken name only";

    const std::string shortFile = WriteTemp("short.rcvp", std::vector<uint8_t>(24, 0));
    EXPECT_EQ(q.LoadFromFile(shortFile.c_str()), 0xE0830010u);
}

// Every malformed image is refused with its code and leaves the
// configuration as it was (regression: a failed load used to leave it
// half-loaded).
TEST(ParamImage, MalformedImagesAreRefusedAndChangeNothing) {
    CHWParamRcvGeneral src;
    src.m_gclock = 77;
    const std::vector<uint8_t> good = Save(src);
    const auto blocks = Blocks(good);
    auto blockAt = [&blocks](uint8_t type) {
        for (const auto& b : blocks)
            if (b.second == type) return b.first;
        return std::size_t(0);
    };
    struct SCase {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> mutate;
        uint32_t rc;
    };
    const std::vector<SCase> cases = {
        {"23 bytes", [](std::vector<uint8_t>& v) { v.resize(23); }, 0xE0830010u},
        {"unknown kind",
         [](std::vector<uint8_t>& v) {
             v[0] ^= 0xFF;
             Reseal(v);
         },
         0xE0830010u},
        {"wrong checksum", [](std::vector<uint8_t>& v) { v[v.size() - 1] ^= 1; }, 0xE0830015u},
        {"truncated body",
         [](std::vector<uint8_t>& v) {
             v.resize(v.size() / 2);
             Reseal(v);
         },
         0xE0830013u},
        {"block length 3",
         [&](std::vector<uint8_t>& v) {
             const std::size_t at = blockAt(0x8D);
             v[at] = 3;
             v[at + 1] = 0;
             Reseal(v);
         },
         0xE0830013u},
        {"block length 0 does not loop",
         [&](std::vector<uint8_t>& v) {
             const std::size_t at = blockAt(0x91);
             v[at] = 0;
             v[at + 1] = 0;
             Reseal(v);
         },
         0xE0830013u},
        {"block longer than the body",
         [&](std::vector<uint8_t>& v) {
             const std::size_t at = blockAt(0xCA);
             v[at] = 0xFF;
             v[at + 1] = 0xFF;
             Reseal(v);
         },
         0xE0830013u},
        {"pixel count beyond its block",
         [&](std::vector<uint8_t>& v) {
             const std::size_t at = blockAt(0x03);
             v[at + 4] = 0xFF;
             v[at + 5] = 0x3F;
             Reseal(v);
         },
         0xE0830013u},
        {"no pixel-sequence block",
         [&](std::vector<uint8_t>& v) {
             v[blockAt(0x03) + 3] = 0x80;  // now an unknown type
             Reseal(v);
         },
         0xE0830013u},
        {"no record block",
         [&](std::vector<uint8_t>& v) {
             v[blockAt(0x01) + 3] = 0x80;
             Reseal(v);
         },
         0xE0830013u},
        // Each block kind with a count or length of its own, appended after
        // the good blocks (length, version, type, then the fields).
        {"module block shorter than its head",
         [](std::vector<uint8_t>& v) {
             Append(v, {8, 0, 1, 0xD5, 0, 0, 0, 0});
         },
         0xE0830013u},
        {"module data beyond the body",
         [](std::vector<uint8_t>& v) {
             Append(v, {16, 0, 1, 0xD5, 0x00, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         0xE0830013u},
        // Regression: the module model refused its data, yet the load
        // reported success with an empty model.
        {"module data the module model refuses",
         [](std::vector<uint8_t>& v) {
             std::vector<uint8_t> b(88, 0);
             b[0] = 88;  // 84 + 4 bytes of data
             b[2] = 1;
             b[3] = 0xD5;
             b[4] = 4;     // data length
             b[8] = 0xFF;  // 32767 module types in 4 bytes
             b[9] = 0x7F;
             b[10] = 1;
             Append(v, b);
         },
         0xE0830013u},
        {"shape length below its head",
         [](std::vector<uint8_t>& v) {
             Append(v, {16, 0, 1, 0xD0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         0xE0830013u},
        {"shape length beyond the body",
         [](std::vector<uint8_t>& v) {
             Append(v, {16, 0, 1, 0xD0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         0xE0830013u},
        {"position count beyond its block",
         [](std::vector<uint8_t>& v) {
             Append(v, {12, 0, 1, 0x81, 1, 0, 0, 0, 0, 0, 0, 0});
         },
         0xE0830013u},
        {"register count beyond its block",
         [](std::vector<uint8_t>& v) {
             Append(v, {8, 0, 1, 0xD1, 0, 0, 1, 0});
         },
         0xE0830013u},
        {"older pixel count beyond its block",
         [](std::vector<uint8_t>& v) {
             Append(v, {17, 0, 1, 0x02, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         0xE0830013u},
        // Refused only once the record is read: nothing may be applied first.
        {"no card size and no legacy block",
         [&](std::vector<uint8_t>& v) {
             const std::size_t rec = blockAt(0x01);
             v[rec + 196] = v[rec + 197] = 0;
             Reseal(v);
         },
         0x80000008u},
        // The refresh work takes 2^15 of the minimum OE time as an int.
        {"minimum OE time past its range",
         [&](std::vector<uint8_t>& v) {
             const float oe = 65536.0f;
             std::memcpy(v.data() + blockAt(0x01) + 178, &oe, 4);
             Reseal(v);
         },
         0xE0830013u},
    };
    for (const SCase& c : cases) {
        std::vector<uint8_t> bad = good;
        c.mutate(bad);
        CHWParamRcvGeneral p;
        p.m_gclock = 5;
        p.m_moduleWidth = 48;
        const std::vector<uint8_t> before = Save(p);
        EXPECT_EQ(p.LoadFromBuffer(bad.data(), static_cast<uint32_t>(bad.size()), false), c.rc)
            << c.what;
        EXPECT_EQ(Save(p), before) << c.what;
    }
}

// The fuzzing round's file whose minimum OE time of 2^31 ns made the
// refresh work cast 2.7e11 to int: refused where it is read. The largest
// time the file may hold still loads.
TEST(ParamImage, AMinimumOeTimePastItsRangeIsRefused) {
    const std::string path = fenxtest::SourceDir() +
                             "/tests/fuzz/corpus/RcvParamFile/ub_scan_frame_time_float_to_int.rcvp";
    const std::string bytes = fenxtest::ReadFile(path);
    ASSERT_GT(bytes.size(), 24u);
    std::vector<uint8_t> image(bytes.begin(), bytes.end());
    Reseal(image);
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false),
              0xE0830013u);
    CHWParamRcvGeneral src;
    std::vector<uint8_t> good = Save(src);
    std::size_t record = 0;
    for (const auto& b : Blocks(good))
        if (b.second == 0x01) record = b.first;
    ASSERT_NE(record, 0u);
    const float oe = 65535.0f;
    std::memcpy(good.data() + record + 178, &oe, 4);
    Reseal(good);
    EXPECT_EQ(p.LoadFromBuffer(good.data(), static_cast<uint32_t>(good.size()), false), 0u);
}

// A block read twice takes the second copy's bytes over the first; one
// shorter than its kept size keeps the block's defaults past its end.
TEST(ParamImage, RepeatedAndShortBlocks) {
    CHWParamRcvGeneral src;
    src.m_eepromWord2 = 0x01020304;
    src.m_eepromByteA = 9;
    src.m_eepromFloats[0] = 0.5f;  // stored as 32767
    const std::vector<uint8_t> good = Save(src);
    std::size_t at = 0;
    for (const auto& b : Blocks(good))
        if (b.second == 0x8A) at = b.first;
    ASSERT_NE(at, 0u);
    // A 10-byte block 0x8A: u32 at 4, u16 at 8, then its end.
    const std::vector<uint8_t> shortBlock = {10, 0, 10, 0x8A, 0x44, 0x33, 0x22, 0x11, 7, 0};
    struct SCase {
        const char* what;
        bool dropFirst;
        uint8_t byteA;
        float fraction0;
    };
    const SCase cases[] = {
        {"repeated: the rest from the first copy", false, 9, 32767 / 65535.0f},
        {"alone: the rest from the defaults", true, 31, 49151 / 65535.0f},
    };
    for (const SCase& c : cases) {
        std::vector<uint8_t> image = good;
        if (c.dropFirst) image[at + 3] = 0x7E;  // now an unknown type
        image.insert(image.end() - 4, shortBlock.begin(), shortBlock.end());
        Reseal(image);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u)
            << c.what;
        EXPECT_EQ(p.m_eepromWord2, 0x11223344u) << c.what;
        EXPECT_EQ(p.m_eepromHalf, 7) << c.what;
        EXPECT_EQ(p.m_eepromByteA, c.byteA) << c.what;
        EXPECT_FLOAT_EQ(p.m_eepromFloats[0], c.fraction0) << c.what;
    }
}

TEST(ParamImage, CompressedHeaderSizesMustMatch) {
    CHWParamRcvGeneral src;
    src.m_videoDepthCode = 4;
    src.SetUseModifiedGamma12bit(true);
    const std::vector<uint8_t> good = Save(src);
    ASSERT_EQ(good[0], 0x20);
    struct SCase {
        const char* what;
        int offset;
        int32_t delta;
    };
    const std::vector<SCase> cases = {{"stream length one short", 20, -1},
                                      {"stream length one long", 20, 1},
                                      {"inflated length one short", 24, -1},
                                      {"inflated length one long", 24, 1},
                                      {"inflated length huge", 24, 0x40000000}};
    for (const SCase& c : cases) {
        std::vector<uint8_t> bad = good;
        PutU32(bad.data() + c.offset, U32(bad.data() + c.offset) + static_cast<uint32_t>(c.delta));
        Reseal(bad);
        CHWParamRcvGeneral p;
        EXPECT_EQ(p.LoadFromBuffer(bad.data(), static_cast<uint32_t>(bad.size()), false),
                  0xE0830010u)
            << c.what;
    }
}

TEST(ParamImage, UnknownBlocksAndTheReceiverSetKind) {
    CHWParamRcvGeneral src;
    src.m_gclock = 66;
    std::vector<uint8_t> image = Save(src);
    // Insert an unknown block (type 0x80) before the last block.
    const auto blocks = Blocks(image);
    const std::size_t at = blocks.back().first;
    const std::vector<uint8_t> extra = {8, 0, 10, 0x80, 1, 2, 3, 4};
    image.insert(image.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    Reseal(image);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(p.m_gclock, 66);

    const uint8_t rcvTag[16] = {0x8B, 0x2D, 0xA6, 0x43, 0xE9, 0xCB, 0xE2, 0x43,
                                0x9B, 0xB4, 0xE7, 0xA3, 0xB3, 0xE6, 0xC3, 0x0D};
    std::memcpy(image.data(), rcvTag, 16);
    Reseal(image);
    CHWParamRcvGeneral q;
    EXPECT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    uint32_t len = static_cast<uint32_t>(image.size());
    bool compressed = true;
    EXPECT_EQ(CHWParamRcvGeneral::LoadHeadFromBuffer(image.data(), len, compressed), 0u);
    EXPECT_FALSE(compressed);
}

TEST(ParamImage, OlderRecordsAreUpgraded) {
    CHWParamRcvGeneral src;
    src.m_closeTimeSplit[0] = 0.1f;
    std::vector<uint8_t> image = Save(src);
    const std::size_t rec = 20;
    ASSERT_EQ(image[rec + 3], 0x01);
    struct SCase {
        uint8_t version;
        bool identityLow;
    };
    for (const SCase& c : {SCase{5, false}, SCase{2, true}}) {
        std::vector<uint8_t> old = image;
        old[rec + 2] = c.version;
        old[rec + 94] = 9;    // swap entry 0
        old[rec + 126] = 99;  // swap entry 16
        Reseal(old);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(old.data(), static_cast<uint32_t>(old.size()), false), 0u);
        EXPECT_FLOAT_EQ(p.m_closeTimeSplit[0], 0.25f) << +c.version;
        EXPECT_FLOAT_EQ(p.m_closeTimeSplit[2], 0.5f) << +c.version;
        // Version 2 and below also get the identity for entries 0-31.
        EXPECT_EQ(p.m_dataSwap[16], c.identityLow ? 16 : 99) << +c.version;
        EXPECT_EQ(p.m_dataSwap[0], c.identityLow ? 0 : 9) << +c.version;
    }
}

// Regression: a scan count or module side of 0 from a file made later
// length calculations divide by zero.
TEST(ParamImage, ZeroScanAndModuleSidesAreClamped) {
    CHWParamRcvGeneral src;
    std::vector<uint8_t> image = Save(src);
    const std::size_t rec = 20;
    image[rec + 36] = 0;  // scan count
    image[rec + 37] = 0;  // serial clock
    image[rec + 38] = 0;
    for (const auto& b : Blocks(image))
        if (b.second == 0xCA) {
            image[b.first + 4] = 0;  // module width
            image[b.first + 5] = 0;
        }
    Reseal(image);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(p.m_scanMode, 1);
    EXPECT_EQ(p.m_moduleWidth, 1);
    EXPECT_GE(p.m_serialClock, 1);
    p.GetCardScanLen();
    p.CalRefreshFreq(nullptr);
}

TEST(ParamImage, PixelCountsAndLengths) {
    struct SCase {
        uint16_t w, h;
        int count;
    };
    for (const SCase& c : {SCase{200, 100, 16384}, SCase{256, 256, 0}, SCase{32, 16, 512}}) {
        CHWParamRcvGeneral p;
        p.m_moduleWidth = c.w;
        p.m_moduleHeight = c.h;
        const std::vector<uint8_t> image = Save(p);
        for (const auto& b : Blocks(image)) {
            if (b.second == 0x03) {
                EXPECT_EQ(image[b.first + 4] | (image[b.first + 5] << 8), c.count) << c.w;
            }
        }
    }
    CHWParamRcvGeneral p;
    int small = static_cast<int>(p.GetFileLength(true)) - 1;
    std::vector<uint8_t> buf(static_cast<std::size_t>(small) + 1);
    EXPECT_EQ(p.SaveToBuffer(buf.data(), small, true), 0xE083101Au);
    EXPECT_GE(p.GetFileLength(false), 774u);
    const std::vector<uint8_t> bare = Save(p, false);
    EXPECT_EQ(bare[3], 0x01) << "the bare body starts with the basic record";
}

TEST(ParamImage, SkippingChipLibrariesLoadsAConventionalChip) {
    CHWParamRcvGeneral src;
    src.m_chipType = 150;  // SC6618-multi family
    ASSERT_TRUE(src.CreateBasicSC6618MultiLib(150, true));
    const std::vector<uint8_t> image = Save(src);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), true), 0u);
    EXPECT_EQ(p.m_chipType, 0);
    EXPECT_EQ(p.GetSC6618MultiLib(), nullptr);
}

// An edited 8-bit table stored in the short 771-byte block of old images
// loads as two bytes a value, with content bytes 512-767 repeating its
// first 128 bytes and the upper rows copied from rows 64-255.
TEST(ParamImage, ShortEditedGammaBlock) {
    CHWParamRcvGeneral src;
    src.SetUseModifiedGamma8bit(true);
    for (int i = 0; i < CHWParamRcvGeneral::kGamma8Size; ++i)
        src.m_pGamma8Edit[i] = static_cast<uint8_t>(i % 251 + 1);
    std::vector<uint8_t> image = Save(src);
    std::size_t at = 0;
    for (const auto& b : Blocks(image))
        if (b.second == 0x08) at = b.first;
    ASSERT_NE(at, 0u);
    image.erase(image.begin() + static_cast<std::ptrdiff_t>(at + 771),
                image.begin() + static_cast<std::ptrdiff_t>(at + 2308));
    image[at] = 771 & 0xFF;
    image[at + 1] = 771 >> 8;
    Reseal(image);
    std::vector<uint8_t> content(image.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                 image.begin() + static_cast<std::ptrdiff_t>(at + 771));
    content.resize(2304, 0);
    std::memcpy(content.data() + 512, content.data(), 128);
    std::memcpy(content.data() + 640, content.data(), 128);
    std::vector<uint8_t> want(2304, 0);
    for (int i = 0; i < 384; ++i) {
        want[3 * i] = content[2 * i];
        want[3 * i + 1] = content[2 * i + 1];
    }
    std::memcpy(want.data() + 1152, want.data() + 192, 576);
    std::memcpy(want.data() + 1728, want.data() + 192, 576);

    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(std::vector<uint8_t>(p.m_pGamma8Edit.get(), p.m_pGamma8Edit.get() + 2304), want);
}

TEST(ParamImage, OverloadFlagFollowsTheWrittenLength) {
    CHWParamRcvGeneral p;
    Save(p);
    EXPECT_FALSE(p.m_bParamOverLoad);
    // Incompressible tables of every depth make the image large.
    p.m_videoDepthCode = 4;
    p.SetUseModifiedGamma12bit(true);
    p.SetUseModifiedGamma10bit(true);
    p.SetUseModifiedGamma8bit(true);
    p.m_bHdrEdited12 = p.m_bHlgEdited12 = p.m_bHdrEdited10 = p.m_bHlgEdited10 = true;
    uint32_t x = 12345;
    auto fill = [&x](uint8_t* t, int n) {
        for (int i = 0; i < n; ++i) {
            x = x * 1103515245u + 12345u;
            t[i] = static_cast<uint8_t>(x >> 16);
        }
    };
    fill(p.m_pGamma12Edit, CHWParamRcvGeneral::kGamma12Size);
    fill(p.m_pHdr12Edit, CHWParamRcvGeneral::kGamma12Size);
    fill(p.m_pHlg12Edit, CHWParamRcvGeneral::kGamma12Size);
    fill(p.m_pGamma10Edit, CHWParamRcvGeneral::kGamma10Size);
    fill(p.m_pHdr10Edit, CHWParamRcvGeneral::kGamma10Size);
    fill(p.m_pHlg10Edit, CHWParamRcvGeneral::kGamma10Size);
    fill(p.m_pGamma8Edit, CHWParamRcvGeneral::kGamma8Size);
    fill(p.m_pGammaCaliGray, 6144);
    fill(p.m_pGammaCaliDelta, 6144);
    p.m_moduleWidth = 128;
    p.m_moduleHeight = 128;
    fill(reinterpret_cast<uint8_t*>(p.m_pixelSequence.get()), 3 * 16384);
    const std::vector<uint8_t> image = Save(p);
    EXPECT_GT(image.size(), 159732u);
    EXPECT_TRUE(p.m_bParamOverLoad);
}

// Resealed random damage to every part of an image: the loader answers
// with a code and never reads outside the image (the sanitizer build
// checks the reads).
TEST(ParamImage, DamagedImagesNeverCrash) {
    CHWParamRcvGeneral src;
    src.m_bCustomModulePos = true;
    src.m_customModulePosCount = 3;
    src.m_voidPointMode = 2;
    const std::vector<uint8_t> good = Save(src);
    uint32_t x = 99;
    auto next = [&x]() {
        x = x * 1103515245u + 12345u;
        return x >> 8;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bad = good;
        const int hits = 1 + static_cast<int>(next() % 4);
        for (int h = 0; h < hits; ++h)
            bad[20 + next() % (bad.size() - 24)] = static_cast<uint8_t>(next());
        if (round % 5 == 0) bad.resize(24 + next() % (bad.size() - 24));
        Reseal(bad);
        CHWParamRcvGeneral p;
        const uint32_t rc = p.LoadFromBuffer(bad.data(), static_cast<uint32_t>(bad.size()), false);
        EXPECT_TRUE(rc == 0 || rc == 0xE0830013u || rc == 0xE0830010u || rc == 0x80000008u) << rc;
    }
}

TEST(ParamImage, XmRegisterListTravelsInItsBlock) {
    CHWParamRcvGeneral src;
    src.m_chipType = 114;
    src.m_scanMode = 16;
    src.ResetChipCustom();
    const CXM11202GRegData regs = src.GetXM11202GRegData();
    ASSERT_GT(regs.data.size(), 0u);
    const std::vector<uint8_t> image = Save(src);
    std::size_t at = 0;
    for (const auto& b : Blocks(image))
        if (b.second == 0xD1) at = b.first;
    ASSERT_NE(at, 0u);
    const std::size_t m = image[at + 6] | (image[at + 7] << 8);
    EXPECT_EQ(m, regs.data.size());
    EXPECT_EQ(image[at] | (image[at + 1] << 8), 8 + 3 * m);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    const CXM11202GRegData back = p.GetXM11202GRegData();
    ASSERT_EQ(back.data.size(), regs.data.size());
    for (std::size_t i = 0; i < regs.data.size(); ++i) {
        EXPECT_EQ(back.GetRegAddr(static_cast<int>(i)), regs.GetRegAddr(static_cast<int>(i)));
        EXPECT_EQ(back.GetRegValue(static_cast<int>(i)), regs.GetRegValue(static_cast<int>(i)));
    }
}

}  // namespace

// Regression: a multi-module cabinet reloaded as an ordinary one, because the
// record byte the reader takes the kind from was left 0. A shaped cabinet is
// known by its 0xD0 block, whose head carries wiring and rotation.
TEST(ParamImage, CabinetKindSurvivesTheImage) {
    struct Case {
        uint32_t kind;
        uint8_t serialType;
        uint8_t rotation;
        uint8_t recordByte;  // record offset 589
        uint8_t block;       // cabinet block expected, 0 for none
        uint8_t wiring;      // shaped head byte 8
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {1, 0, 2, 1, 0xD5, 0},
        {2, 0, 3, 0, 0xD0, 1},
        {2, 17, 1, 0, 0xD0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CHWParamRcvGeneral p;
        p.m_cabinetKind = c.kind;
        p.m_cabinetRotation = c.rotation;
        p.m_serialType = c.serialType;
        if (p.m_pShapeModule)
            p.m_pShapeModule->SetIsSerails(c.serialType >= 16 && (c.serialType & 1));
        const std::vector<uint8_t> image = Save(p);
        EXPECT_EQ(image[20 + 589], c.recordByte);
        std::size_t at = 0;
        for (const auto& b : Blocks(image))
            if (b.second == 0xD5 || b.second == 0xD0) at = b.first;
        if (c.block == 0) {
            EXPECT_EQ(at, 0u);
        } else {
            ASSERT_NE(at, 0u);
            EXPECT_EQ(image[at + 3], c.block);
            if (c.block == 0xD5) {
                EXPECT_EQ(image[at] | (image[at + 1] << 8), 84);
                EXPECT_EQ(U32(image.data() + at + 4), 0u);
                EXPECT_EQ(image[at + 12], c.rotation);
            } else {
                // An empty model: the block tag, then header and CRC alone.
                EXPECT_EQ(U32(image.data() + at), 0xD00A002Du);
                EXPECT_EQ(U32(image.data() + at + 4), 49u);
                EXPECT_EQ(image[at + 8], c.wiring);
                EXPECT_EQ(image[at + 41], c.rotation);
            }
        }
        CHWParamRcvGeneral q;
        ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
        EXPECT_EQ(q.m_cabinetKind, c.kind);
        EXPECT_EQ(q.m_cabinetRotation, c.rotation);
        // A multi-module cabinet without modules keeps its loading size
        // (regression: the empty manager reported a cabinet of 0 x 0).
        EXPECT_EQ(q.m_maxWidth, p.m_maxWidth);
        EXPECT_EQ(q.m_maxHeight, p.m_maxHeight);
    }
}

// The receivers-in-cabinet block keeps cols x rows positions; a reload used
// to restore only the first 10 of them.
TEST(ParamImage, ReceiversInCabinetPositionsSurviveTheImage) {
    CHWParamRcvGeneral p;
    p.m_bRcvsInCabinet = true;
    p.m_rcvsInCabinetCols = 4;
    p.m_rcvsInCabinetRows = 3;
    const uint8_t positions[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    p.SetRcvsInCabinetPos(positions);
    const std::vector<uint8_t> image = Save(p);
    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(q.m_rcvsInCabinetPos[i], positions[i]) << i;
    EXPECT_EQ(q.m_rcvsInCabinetPos[12], 0);
}

// Records of version 5 and below hold the refresh multiple as an exponent m:
// it becomes min(2^m, 16) - 1. Regression: a large m overflowed the power's
// rounding and came out as 255.
TEST(ParamImage, OlderRefreshMultipleExponent) {
    CHWParamRcvGeneral src;
    src.m_scanMethod = 2;  // a conventional chip with high refresh in force
    const std::vector<uint8_t> image = Save(src);
    const std::size_t rec = 20;
    const struct {
        uint8_t m;
        uint8_t expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 7}, {4, 15}, {40, 15}, {255, 15}};
    for (const auto& c : cases) {
        std::vector<uint8_t> old = image;
        old[rec + 2] = 5;
        old[rec + 233] = c.m;
        Reseal(old);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(old.data(), static_cast<uint32_t>(old.size()), false), 0u);
        EXPECT_EQ(+p.m_refreshMultiple, +c.expected) << "m = " << +c.m;
    }
}

// Regression: an image without the custom remapping block kept the table of
// whatever configuration had been loaded before.
TEST(ParamImage, AbsentRemapBlockClearsTheTable) {
    CHWParamRcvGeneral with;
    with.m_chipFlag2 = 1;
    for (int i = 0; i < 4106; ++i) with.m_pChipBlock[i] = static_cast<uint8_t>(i % 251 + 1);
    std::vector<uint8_t> image = Save(with);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(p.m_pChipBlock[0], 1);
    EXPECT_EQ(p.m_pChipBlock[2], 3);
    EXPECT_EQ(p.m_pChipBlock[4105], static_cast<uint8_t>(4105 % 251 + 1));
    // Drop the block by turning it into an unknown type; the flag stays set.
    for (const auto& b : Blocks(image))
        if (b.second == 0xD3) image[b.first + 3] = 0x7F;
    Reseal(image);
    ASSERT_EQ(p.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(p.m_chipFlag2, 1);
    EXPECT_EQ(p.m_pChipBlock[0], 0);
    EXPECT_EQ(p.m_pChipBlock[4105], 0);
}

// Block 0x8A stores six fractions as value x 65535, truncated. Regression: a
// value outside 0..1 (or NaN) was converted to 16 bits without a bound.
TEST(ParamImage, EepromFractionsAreBounded) {
    CHWParamRcvGeneral p;
    const float in[6] = {0.5f, 2.0f, -1.0f, std::nanf(""), 1.0f, 0.0f};
    const uint16_t want[6] = {32767, 65535, 0, 0, 65535, 0};
    for (int i = 0; i < 6; ++i) p.m_eepromFloats[i] = in[i];
    const std::vector<uint8_t> image = Save(p);
    std::size_t at = 0;
    for (const auto& b : Blocks(image))
        if (b.second == 0x8A) at = b.first;
    ASSERT_NE(at, 0u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[at + 33 + 2 * i] | (image[at + 34 + 2 * i] << 8), want[i]) << i;
}

// Regression: values a file may hold but nothing can compute with reached
// undefined behaviour (seen under UBSan): a gamma that is no finite number,
// a refresh rate of 2^31 and beyond, and scan-time products of a long line,
// a slow shift clock and 8 ns periods (60416 x 65400 x 8) in int.
TEST(ParamImage, ExtremeValuesLoadAndComputeSafely) {
    auto putF32 = [](uint8_t* at, float v) { std::memcpy(at, &v, 4); };
    auto putU16 = [](uint8_t* at, uint16_t v) {
        at[0] = static_cast<uint8_t>(v);
        at[1] = static_cast<uint8_t>(v >> 8);
    };
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float gamma, refresh;
    } values[] = {
        {std::nanf(""), 2147483648.0f}, {inf, inf}, {-inf, 4294967296.0f}, {1e30f, 1e30f}};
    // Plain, MBI5124 scan, MY9868, FM6128, PWM chip, SC6618 multi, AXS6018.
    for (uint16_t chip : {0, 6, 10, 120, 133, 147, 263}) {
        for (uint8_t method : {0, 1, 2}) {
            CHWParamRcvGeneral src;
            src.m_chipType = chip;
            src.ResetIS();
            src.m_scanMethod = method;
            const std::vector<uint8_t> image = Save(src);
            std::size_t geo = 0;
            for (const auto& b : Blocks(image))
                if (b.second == 0xCA) geo = b.first;
            for (const auto& v : values) {
                std::vector<uint8_t> bad = image;
                uint8_t* r = bad.data() + 20;
                putF32(r + 32, v.gamma);
                putU16(r + 37, 65400);  // shift-clock divider
                putU16(r + 40, 65535);  // light increment
                putU16(r + 42, 65535);  // extra blanking
                putF32(r + 174, v.refresh);
                putU16(r + 196, 60416);  // loading width
                putU16(r + 198, 60416);  // loading height
                if (geo) {
                    putU16(bad.data() + geo + 4, 60416);  // module width
                    putU16(bad.data() + geo + 6, 60416);  // module height
                }
                Reseal(bad);
                CHWParamRcvGeneral p;
                const uint32_t rc =
                    p.LoadFromBuffer(bad.data(), static_cast<uint32_t>(bad.size()), false);
                if (rc != 0) continue;
                EXPECT_TRUE(std::isfinite(p.m_gamma)) << chip << " " << v.gamma;
                // At most the largest multiple of 60 a float holds below 2^31,
                // so that every conversion back to an int is defined.
                EXPECT_LE(p.m_refreshRate, 2147483520.0f) << chip;
                p.CalRefreshFreq(nullptr);
                p.GetShowRefreshFreq();
                SScanTable t{};
                p.CalScanTalbeDefault(t);
                p.HR_GetMaxMinOEFromSegmentAndRefresh();
                p.HR_GetMaxBaseRefresh();
                p.CalGamaTable();
                p.Cal10BitGamaTable();
                (void)Save(p);
            }
        }
    }
}

// Byte 32 of block 0x8A belongs to the EEPROM levels' leading byte: a load
// keeps it, a save writes it back, and the EEPROM record carries it at 96.
TEST(ParamImage, EepromLeadingByteSurvivesLoadAndSave) {
    CHWParamRcvGeneral p;
    std::vector<uint8_t> image = Save(p);
    std::size_t at = 0;
    for (const auto& b : Blocks(image))
        if (b.second == 0x8A) at = b.first;
    ASSERT_NE(at, 0u);
    image[at + 32] = 0x5A;
    Reseal(image);
    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(q.m_eepromFloats.lead, 0x5A);
    EXPECT_EQ(Save(q)[at + 32], 0x5A);
    CSendAndSaveRcvParam packs(&q);
    SRcvParamBufForEeprom r;
    ASSERT_EQ(packs.GetRcvParamBufForEeprom(&r), RC_OK);
    EXPECT_EQ(r.data[96], 0x5A);
}

// Regression: a refresh rate or minimum OE of a file that is not a number,
// negative or beyond an int reached integer conversions unchecked. They load
// as the defaults 60 and 40, or the largest float an int holds.
TEST(ParamImage, TimingFloatsAreBoundedOnLoad) {
    CHWParamRcvGeneral src;
    src.m_chipType = 0;
    src.m_scanMethod = 2;  // high refresh: the loader keeps both values
    src.m_grayLevel = 14;
    const std::vector<uint8_t> image = Save(src);
    auto putF32 = [](uint8_t* at, float v) { std::memcpy(at, &v, 4); };
    // A minimum OE time past 65535 ns is refused (see
    // AMinimumOeTimePastItsRangeIsRefused); the largest one loads.
    const struct {
        float stored;
        float refresh;
        float storedOe;
        float oe;
    } cases[] = {{3840.0f, 3840.0f, 3840.0f, 3840.0f},
                 {std::nanf(""), 60.0f, std::nanf(""), 40.0f},
                 {-5.0f, 60.0f, -5.0f, 40.0f},
                 {1e30f, 2147483520.0f, 65535.0f, 65535.0f}};
    for (const auto& c : cases) {
        std::vector<uint8_t> v = image;
        putF32(v.data() + 20 + 174, c.stored);
        putF32(v.data() + 20 + 178, c.storedOe);
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_FLOAT_EQ(p.m_refreshRate, c.refresh) << c.stored;
        EXPECT_FLOAT_EQ(p.m_minOE, c.oe) << c.stored;
    }
    // The frame rate divides the refresh rate: 0, a negative value or NaN
    // loads as 60 Hz.
    for (float stored : {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        std::vector<uint8_t> v = image;
        putF32(v.data() + 20 + 87, stored);
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_FLOAT_EQ(p.m_frameRate, 60.0f) << stored;
    }
}

// A record whose gray level the chip does not support takes the largest
// minimum OE for its segments and refresh. Regression: the test was made on
// the member after the gamma calculation had replaced it by the default
// level, so the stored minimum OE stayed.
TEST(ParamImage, UnsupportedRecordGrayTakesTheLargestMinimumOe) {
    CHWParamRcvGeneral src;
    src.m_chipType = 0;
    src.m_scanMethod = 2;  // high refresh: levels 9-16
    src.m_grayLevel = 14;
    const std::vector<uint8_t> image = Save(src);
    const float stored = 12345.0f;
    for (uint8_t gray : {uint8_t(14), uint8_t(20), uint8_t(5)}) {
        std::vector<uint8_t> v = image;
        v[20 + 39] = gray;
        std::memcpy(v.data() + 20 + 178, &stored, 4);
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        const float largest = p.HR_GetMaxMinOEFromSegmentAndRefresh();
        ASSERT_GT(std::fabs(largest - stored), 1.0f);
        if (gray == 14)
            EXPECT_FLOAT_EQ(p.m_minOE, stored) << "a supported level keeps the stored value";
        else
            EXPECT_NEAR(p.m_minOE, largest, 0.1f) << "gray " << +gray;
    }
}

// A shaped cabinet's model travels in its 0xD0 block: the block the wiring
// in use writes (zlib-packed when large) with the configuration's rotation,
// loaded back into the manager of its wiring. A block its manager refuses
// fails the whole load, and the configuration keeps its model.
TEST(ParamImage, ShapedModelTravelsInItsBlock) {
    for (bool serial : {false, true}) {
        SCOPED_TRACE(serial);
        CHWParamRcvGeneral p;
        p.m_cabinetKind = 2;
        p.m_serialType = serial ? 17 : 0;
        p.m_cabinetRotation = 2;
        p.m_pShapeModule->SetIsSerails(serial);
        if (serial) {
            CShapeModuleSerailOneRouteInfo r;
            r.SetTypeIndex(1);
            r.SetWidth(8);
            r.SetHeight(4);
            r.SetScan(2);
            r.SetPscFull(16);
            r.CreateRouteInfo();
            r.GetPixelSequence()[0] = SPixelSequenceEx{1, 0, 3, 2};
            CShapeModuleSerialManager* m = p.m_pShapeModule->GetShapeModuleSerialManager();
            m->GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
            CShapeModuleSerailOneRectInfo rect;
            rect.SetTypeIndex(1);
            rect.SetGroupIndex(3);
            m->GetShapeModuleSerailAllRectInfo()->AddRectInfo(&rect);
        } else {
            CShapeModuleParallelOneRouteInfo r;  // 4 scans: a packed block
            r.SetTypeIndex(1);
            r.SetWidth(8);
            r.SetHeight(4);
            r.SetScan(4);
            r.CreateRouteInfo();
            r.GetPixelSequence()[0] = SPixelSequenceEx{1, 0, 3, 2};
            CShapeModuleParallelManager* m = p.m_pShapeModule->GetShapeModuleParallelManager();
            m->GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&r);
            CShapeModuleParallelOneRectInfo rect;
            rect.SetTypeIndex(1);
            rect.SetGroupIndex(3);
            m->GetShapeModuleParallelAllRectInfo()->AddRectInfo(&rect);
        }
        // The body alone, walked by its block lengths (32 bits for 0xD0).
        const std::vector<uint8_t> body = Save(p, false);
        std::size_t at = 0, len = 0;
        for (std::size_t i = 0; i + 8 <= body.size();) {
            const uint8_t type = body[i + 3];
            const std::size_t l =
                type == 0xD0 ? U32(body.data() + i + 4) : std::size_t(body[i] | (body[i + 1] << 8));
            if (l < 4) break;
            if (type == 0xD0) at = i, len = l;
            i += l;
        }
        ASSERT_NE(len, 0u);
        std::vector<uint8_t> own(static_cast<std::size_t>(p.m_pShapeModule->GetNeedBlockLen()));
        int n = static_cast<int>(own.size());
        ASSERT_EQ(p.m_pShapeModule->SaveBufToBuffer(own.data(), n), 0u);
        own.resize(static_cast<std::size_t>(n));
        EXPECT_EQ(std::vector<uint8_t>(body.begin() + at, body.begin() + at + len), own);
        EXPECT_EQ(body[at + 41], 2) << "the configuration's rotation";
        EXPECT_EQ(body[at + 9], serial ? 0x2e : 0xdf) << "plain serial, packed parallel";

        const std::vector<uint8_t> image = Save(p);
        CHWParamRcvGeneral q;
        ASSERT_EQ(q.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
        EXPECT_EQ(q.m_cabinetKind, 2u);
        EXPECT_EQ(q.m_cabinetRotation, 2);
        EXPECT_EQ(q.m_pShapeModule->GetIsSerails(), serial);
        EXPECT_EQ(q.m_pShapeModule->GetAllModuleRouteTypeCount(), 1);

        // One byte of the shaped block changed: its CRC refuses the body.
        std::vector<uint8_t> bad = body;
        bad[at + 50] ^= 0x01;
        EXPECT_EQ(q.LoadBufFromBuffer(bad.data(), static_cast<uint32_t>(bad.size()), false),
                  RC_CHECKSUM);
        EXPECT_EQ(q.m_pShapeModule->GetAllModuleRouteTypeCount(), 1) << "the model stays";
    }
}

TEST(ParamImage, RegisterBlockGivesAllPlusRegisters) {
    CHWParamRcvGeneral a;
    a.m_chipType = 71;  // HX8864: a multi-register chip, block 0x84 written
    SChipCustomPlus plus{};
    for (int i = 0; i < 256; ++i) plus.data[i] = static_cast<uint8_t>(i);
    a.SetChipCustomPlus(plus);
    for (int k = 0; k < 76; ++k) a.m_pDecodeParam->data[k] = static_cast<uint8_t>(0x40 + k);
    const std::vector<uint8_t> image = Save(a);

    // What the loading configuration held before must not show through.
    SChipCustomPlus stale{};
    std::memset(stale.data, 0xEE, sizeof(stale.data));
    CHWParamRcvGeneral b;
    b.SetChipCustomPlus(stale);
    ASSERT_EQ(b.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    CHWParamRcvGeneral e;
    ASSERT_EQ(e.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    const SChipCustomPlus got = b.GetChipCustomPlus();
    // The chip's gray setting patches some of the first 180; both loads agree.
    for (int i = 0; i < 180; ++i)
        ASSERT_EQ(got.data[i], e.GetChipCustomPlus().data[i]) << "plus byte " << i;
    EXPECT_EQ(got.data[0], 0);
    EXPECT_EQ(got.data[179], 179);
    for (int k = 0; k < 76; ++k) {
        ASSERT_EQ(got.data[180 + k], 0x40 + k) << "plus byte " << 180 + k;
        ASSERT_EQ(b.m_pDecodeParam->data[k], 0x40 + k) << "decoder byte " << k;
    }

    // A conventional chip writes no block 0x84: its zero default clears them all.
    CHWParamRcvGeneral c;
    const std::vector<uint8_t> plain = Save(c);
    CHWParamRcvGeneral d;
    d.SetChipCustomPlus(stale);
    ASSERT_EQ(d.LoadFromBuffer(plain.data(), static_cast<uint32_t>(plain.size()), false), 0u);
    const SChipCustomPlus cleared = d.GetChipCustomPlus();
    for (int i = 0; i < 256; ++i) ASSERT_EQ(cleared.data[i], 0) << "plus byte " << i;
}

TEST(ParamImage, ShapedCabinetLengthAllowsForItsHead) {
    CHWParamRcvGeneral p;
    const uint32_t plain = p.GetFileLength(false);
    p.m_cabinetKind = 2;
    const uint32_t block = static_cast<uint32_t>(p.m_pShapeModule->GetNeedBlockLen());
    EXPECT_EQ(block, 49u) << "an empty shaped model";
    EXPECT_EQ(p.GetFileLength(false), plain + block + 45);
    EXPECT_EQ(p.GetFileLength(true), plain + 24 + block + 45);
    // The estimate is a capacity: the image written stays within it.
    const std::vector<uint8_t> body = Save(p, false);
    EXPECT_LE(body.size(), p.GetFileLength(false));
}

// The three colour registers (record words at 124, 228, 230) follow the
// colour sources: position p(k) = 3 - source k. A three-cycle tells the
// save's move from the load's inverse.
TEST(ParamImage, ThirdColourRegistersFollowTheColourSources) {
    auto put = [](SRcvParamBasic& r, int at, uint16_t v) {
        r.data[at] = static_cast<uint8_t>(v >> 8);
        r.data[at + 1] = static_cast<uint8_t>(v);
    };
    auto get = [](const SRcvParamBasic& r, int at) {
        return static_cast<uint16_t>((r.data[at] << 8) | r.data[at + 1]);
    };
    const struct {
        int chip;
        uint8_t serial;
        int32_t source[3];
        uint16_t saved[3];  // words at 124, 228, 230 after the save
    } cases[] = {
        {47, 0, {1, 0, 2}, {0x3333, 0x1111, 0x2222}},   // p = 2, 3, 1
        {47, 0, {0, 1, 2}, {0x3333, 0x2222, 0x1111}},   // p = 3, 2, 1
        {207, 0, {2, 1, 0}, {0x1111, 0x2222, 0x3333}},  // identity
        {47, 0, {3, 1, 0}, {0x1111, 0x2222, 0x3333}},   // p(0) = 0 stays
        {47, 1, {1, 0, 2}, {0x1111, 0x2222, 0x3333}},   // serial chips keep theirs
        {0, 0, {1, 0, 2}, {0x1111, 0x2222, 0x3333}},    // not a chip that needs it
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = c.chip;
        p.m_serialType = c.serial;
        for (int k = 0; k < 3; ++k) p.m_colorSource[k] = c.source[k];
        SRcvParamBasic r;
        put(r, 124, 0x1111);
        put(r, 228, 0x2222);
        put(r, 230, 0x3333);
        p.ExchangeThirdRegWhenLoadAndSaveFile(r, false);
        EXPECT_EQ(get(r, 124), c.saved[0]) << c.chip << " " << c.source[0];
        EXPECT_EQ(get(r, 228), c.saved[1]) << c.chip << " " << c.source[0];
        EXPECT_EQ(get(r, 230), c.saved[2]) << c.chip << " " << c.source[0];
        p.ExchangeThirdRegWhenLoadAndSaveFile(r, true);
        EXPECT_EQ(get(r, 124), 0x1111) << c.chip << " " << c.source[0];
        EXPECT_EQ(get(r, 228), 0x2222) << c.chip << " " << c.source[0];
        EXPECT_EQ(get(r, 230), 0x3333) << c.chip << " " << c.source[0];
    }
}

// The dead-pixel detection currents (record bytes 207-209) are held to the
// chip's range; the first value past each bound is brought back to it.
TEST(ParamImage, DeadPixelCurrentsAreClampedPerChip) {
    const struct {
        int chip;
        int chipEx;
        uint8_t in[3];
        uint8_t out[3];
    } cases[] = {
        {193, 0, {19, 201, 100}, {20, 200, 100}},  // ICN2055
        {194, 0, {20, 200, 255}, {20, 200, 200}},  // ICN2065
        {116, 0, {24, 25, 255}, {25, 25, 255}},    // DP3263
        {229, 115, {24, 255, 0}, {25, 255, 25}},   // DP5525 with DP3265
        {229, 88, {24, 255, 26}, {25, 255, 26}},   // DP5525 with DP3264
        {229, 0, {16, 255, 17}, {17, 254, 17}},    // DP5525 otherwise
        {193 + 256, 0, {0, 255, 1}, {0, 255, 1}},  // high byte counts
        {0, 0, {0, 255, 1}, {0, 255, 1}},
    };
    for (const auto& c : cases) {
        SRcvParamBasic r;
        r.data[58] = static_cast<uint8_t>(c.chip);
        r.data[520] = static_cast<uint8_t>(c.chip >> 8);
        r.data[237] = static_cast<uint8_t>(c.chipEx);
        std::memcpy(r.data + 207, c.in, 3);
        CHWParamRcvGeneral p;
        p.MakeCurrentOfDeadPixcelValid(r);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.data[207 + i], c.out[i]) << c.chip << "/" << c.chipEx << " byte " << i;
    }
}

// Record values the loader bounds: the scan scale ratio to 0.1..5, an
// MBI5264 shift time outside 20..80 to 20, close times of 0 to 1.
TEST(ParamImage, RecordBoundsOnLoad) {
    auto load = [](CHWParamRcvGeneral& src, const std::function<void(uint8_t*)>& edit,
                   CHWParamRcvGeneral& p) {
        std::vector<uint8_t> v = Save(src);
        edit(v.data() + 20);
        Reseal(v);
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
    };
    for (const auto& c : {std::pair<float, float>{0.05f, 0.1f},
                          {0.1f, 0.1f},
                          {2.5f, 2.5f},
                          {5.0f, 5.0f},
                          {5.01f, 5.0f}}) {
        CHWParamRcvGeneral src, p;
        load(
            src, [&](uint8_t* r) { std::memcpy(r + 508, &c.first, 4); }, p);
        EXPECT_FLOAT_EQ(p.m_scanScaleRatio, c.second) << c.first;
    }
    const struct {
        int chip;
        uint8_t stored, loaded;
    } shifts[] = {{228, 19, 20}, {228, 20, 20}, {228, 80, 80}, {228, 81, 20},
                  {228, 50, 50}, {0, 19, 19},   {0, 81, 81}};
    for (const auto& c : shifts) {
        CHWParamRcvGeneral src, p;
        src.m_chipType = c.chip;
        load(
            src, [&](uint8_t* r) { r[586] = c.stored; }, p);
        EXPECT_EQ(p.m_shiftTime, c.loaded) << c.chip << " " << +c.stored;
    }
    CHWParamRcvGeneral src, p;
    load(
        src,
        [](uint8_t* r) {
            const uint8_t t[8] = {0, 0, 7, 0, 0, 0, 2, 1};  // 0, 7, 0, 258
            std::memcpy(r + 390, t, 8);
        },
        p);
    EXPECT_EQ(p.GetCloseTimeEnable4051(), 1);
    EXPECT_EQ(p.GetCloseTimeSwitch(), 7);
    EXPECT_EQ(p.GetCloseTimeDisable4051(), 1);
    EXPECT_EQ(p.GetCloseTimeEnd(), 258);
}

// Needed lengths worked from the block sizes: 24 + 774 + 3e + 36 + 297 +
// 7553 + 12556, plus 10n + 12 for n custom module positions and 36868 for
// each 12-bit table. The image is compressed from 28,673 bytes on, and an
// image longer than 159,732 bytes is an overload (the bare body is written
// as it is, so its length can be hit exactly).
TEST(ParamImage, CompressionAndOverloadBoundaries) {
    auto config = [](CHWParamRcvGeneral& p, uint16_t w, uint16_t h, uint32_t positions) {
        p.m_moduleWidth = w;
        p.m_moduleHeight = h;
        p.m_bCustomModulePos = positions > 0;
        p.m_customModulePosCount = positions;
    };
    const struct {
        uint16_t w, h;
        uint32_t positions;
        uint32_t need;
        bool compressed;
    } sizes[] = {{247, 10, 1, 28672, false}, {2467, 1, 2, 28673, true}};
    for (const auto& c : sizes) {
        CHWParamRcvGeneral p;
        config(p, c.w, c.h, c.positions);
        ASSERT_EQ(p.GetFileLength(true), c.need);
        const std::vector<uint8_t> image = Save(p);
        const uint8_t basic[4] = {0xCB, 0x3A, 0x3F, 0x21}, ex[4] = {0x20, 0x20, 0x19, 0xBE};
        EXPECT_EQ(std::memcmp(image.data(), c.compressed ? ex : basic, 4), 0) << c.need;
        if (c.compressed)
            EXPECT_EQ(U32(image.data() + 24), c.need - 24) << "uncompressed body length";
        else
            EXPECT_EQ(image.size(), c.need);
        CHWParamRcvGeneral back;
        EXPECT_EQ(back.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false),
                  0u);
        EXPECT_EQ(back.m_moduleWidth, c.w);
    }
    const struct {
        uint16_t w, h;
        uint32_t positions;
        uint32_t length;
        bool overload;
    } bodies[] = {{8, 1163, 0, 159732, false}, {9, 1033, 1, 159733, true}};
    for (const auto& c : bodies) {
        CHWParamRcvGeneral p;
        config(p, c.w, c.h, c.positions);
        p.m_videoDepthCode = 4;
        p.SetUseModifiedGamma12bit(true);
        p.m_bHdrEdited12 = p.m_bHlgEdited12 = true;
        ASSERT_EQ(p.GetVideoSoureBit(), 4);
        ASSERT_EQ(p.GetFileLength(false), c.length);
        p.m_bParamOverLoad = !c.overload;
        const std::vector<uint8_t> body = Save(p, false);
        EXPECT_EQ(body.size(), c.length);
        EXPECT_EQ(p.m_bParamOverLoad, c.overload) << c.length;
    }
}

// Blocks 0x8D, 0x8E and 0x8A as the reader restores them.
TEST(ParamImage, VoidLineRemapTailAndEepromFractionsOnLoad) {
    CHWParamRcvGeneral src;
    const std::vector<uint8_t> image = Save(src);
    auto at = [&image](uint8_t type) {
        for (const auto& b : Blocks(image))
            if (b.second == type) return b.first;
        ADD_FAILURE() << "no block " << +type;
        return std::size_t{0};
    };
    auto putU16 = [](uint8_t* p, uint16_t v) {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    };
    std::vector<uint8_t> v = image;
    // Stored quarters 4, 2, 9, 1 are table quarters 0, 2, 1, 3: the table
    // reads 4, 9, 2, 1, and each half is raised to never fall.
    uint8_t* lines = v.data() + at(0x8D) + 4;
    const uint8_t stored[4] = {4, 2, 9, 1};
    for (int q = 0; q < 4; ++q) std::memset(lines + 1024 * q, stored[q], 1024);
    lines[5] = 0;  // table byte 5, in quarter 0
    uint8_t* remap = v.data() + at(0x8E);
    remap[2592] = 0;
    remap[2593] = 7;
    remap[2594] = 0;
    // Pairs (33, 39), (35, 41), (37, 43): a first value below its second
    // becomes 49151 and 22937; an equal pair stays.
    uint8_t* e = v.data() + at(0x8A);
    const uint16_t fractions[6] = {100, 500, 65535, 200, 500, 0};
    for (int i = 0; i < 6; ++i) putU16(e + 33 + 2 * i, fractions[i]);
    Reseal(v);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
    const uint8_t quarters[4] = {4, 9, 2, 2};
    for (int k = 0; k < 4096; ++k)
        ASSERT_EQ(p.m_pVoidLineData[k], quarters[k / 1024]) << "table byte " << k;
    EXPECT_EQ(p.m_maxHeightWithVoid, 9 + p.m_maxHeight);
    EXPECT_EQ(p.m_maxWidthWithVoid, 2 + p.m_maxWidth);
    EXPECT_EQ(p.m_pRemapTail[0], 20);
    EXPECT_EQ(p.m_pRemapTail[1], 7);
    EXPECT_EQ(p.m_pRemapTail[2], 20);
    const uint16_t loaded[6] = {49151, 500, 65535, 22937, 500, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(p.m_eepromFloats[i], loaded[i] / 65535.0f) << "fraction " << i;
}

// The close-time split factors are clamped to 0..1 and reset to 0.25 when
// the first two add up past 1; scan style 2 is dropped for 17 to 32 scans
// and every style past 32 scans.
TEST(ParamImage, SplitFactorsAndScanStyleOnLoad) {
    const struct {
        float in[3];
        float out[3];
    } splits[] = {{{0.5f, 0.5f, 0.3f}, {0.5f, 0.5f, 0.3f}},
                  {{0.5f, 0.51f, 0.3f}, {0.25f, 0.25f, 0.3f}},
                  {{-1.0f, 2.0f, 1.5f}, {0.0f, 1.0f, 1.0f}},
                  {{0.9f, 0.2f, -0.1f}, {0.25f, 0.25f, 0.0f}}};
    for (const auto& c : splits) {
        CHWParamRcvGeneral src;
        std::vector<uint8_t> v = Save(src);
        std::memcpy(v.data() + 20 + 184, c.in, 12);
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(p.m_closeTimeSplit[i], c.out[i]) << c.in[0] << " " << c.in[1];
    }
    const struct {
        uint8_t scans;
        uint8_t style, loaded;
    } styles[] = {{16, 2, 2}, {17, 2, 0}, {32, 2, 0}, {32, 1, 1}, {33, 1, 0}};
    for (const auto& c : styles) {
        CHWParamRcvGeneral src;
        src.m_scanMode = c.scans;
        src.m_scanStyle = c.style;
        const std::vector<uint8_t> v = Save(src);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        ASSERT_EQ(p.m_scanMode, c.scans);
        EXPECT_EQ(p.m_scanStyle, c.loaded) << +c.scans << " " << +c.style;
    }
}

// A 24-byte file is shorter than any image the file reader accepts.
TEST(ParamImage, ShortFilesAreRefused) {
    CHWParamRcvGeneral src;
    std::vector<uint8_t> image = Save(src);
    image.resize(24);
    const std::string path = WriteTemp("short.rcvp", image);
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.LoadFromFile(path.c_str()), 0xE0830010u);
}

// The multi-module block's 16-bit length is 84 + d modulo 65536 and the
// reader advances by its 32-bit d. Regression: a block whose 16-bit length
// wrapped below 16 (d from 65452 on) was refused as too short, so a
// configuration the writer had saved could not be loaded again.
TEST(ParamImage, MultiModuleBlockLengthMayWrap) {
    CHWParamRcvGeneral src;
    src.m_cabinetKind = 1;
    src.m_cabinetRotation = 2;
    std::vector<uint8_t> image = Save(src);
    std::size_t at = 0;
    for (const auto& b : Blocks(image))
        if (b.second == 0xD5) at = b.first;
    ASSERT_NE(at, 0u);
    for (const uint32_t d : {65451u, 65452u, 65467u, 65468u}) {
        std::vector<uint8_t> v = image;
        std::vector<uint8_t> block(84 + d, 0);
        block[0] = static_cast<uint8_t>(84 + d);
        block[1] = static_cast<uint8_t>((84 + d) >> 8);
        block[2] = 10;
        block[3] = 0xD5;
        PutU32(block.data() + 4, d);
        block[12] = 3;
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(at),
                v.begin() + static_cast<std::ptrdiff_t>(at + 84));
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u) << d;
        EXPECT_EQ(p.m_cabinetRotation, 3) << d;
        // The blocks behind it were read: the module geometry record is last.
        EXPECT_EQ(p.m_moduleWidth, src.m_moduleWidth) << d;
    }
}

namespace {

std::size_t BlockAt(const std::vector<uint8_t>& image, uint8_t type) {
    for (const auto& b : Blocks(image))
        if (b.second == type) return b.first;
    return 0;
}

}  // namespace

// The edited 8-bit table is stored with the first two bytes of each of its
// first 384 entries in pairs, their third bytes at content 768 on, and the
// upper half as it is. A block of 1156 to 2307 bytes restores the first
// half and takes the upper rows from rows 64-255.
TEST(ParamImage, EditedGammaBlockLayout) {
    CHWParamRcvGeneral src;
    src.SetUseModifiedGamma8bit(true);
    uint8_t* t = src.m_pGamma8Edit;
    for (int k = 0; k < 2304; ++k) t[k] = static_cast<uint8_t>(k * 7 % 251 + 1);
    std::vector<uint8_t> image = Save(src);
    const std::size_t at = BlockAt(image, 0x08);
    ASSERT_NE(at, 0u);
    ASSERT_EQ(image[at] | (image[at + 1] << 8), 2308);
    const uint8_t* c = image.data() + at + 4;
    for (int i = 0; i < 384; ++i) {
        ASSERT_EQ(c[2 * i], t[3 * i]) << i;
        ASSERT_EQ(c[2 * i + 1], t[3 * i + 1]) << i;
        ASSERT_EQ(c[768 + i], t[3 * i + 2]) << i;
    }
    EXPECT_EQ(std::memcmp(c + 1152, t + 1152, 1152), 0);
    CHWParamRcvGeneral full;
    ASSERT_EQ(full.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    EXPECT_EQ(std::memcmp(full.m_pGamma8Edit, t, 2304), 0);
    // The same block cut to 2000 bytes.
    image.erase(image.begin() + static_cast<std::ptrdiff_t>(at + 2000),
                image.begin() + static_cast<std::ptrdiff_t>(at + 2308));
    image[at] = 2000 & 0xFF;
    image[at + 1] = 2000 >> 8;
    Reseal(image);
    CHWParamRcvGeneral cut;
    ASSERT_EQ(cut.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()), false), 0u);
    const uint8_t* g = cut.m_pGamma8Edit;
    EXPECT_EQ(std::memcmp(g, t, 1152), 0);
    EXPECT_EQ(std::memcmp(g + 1152, t + 192, 576), 0);
    EXPECT_EQ(std::memcmp(g + 1728, t + 192, 576), 0);
}

// MBI5041/5042 records of version 5 and below rebuild the three current
// words from the currents: c = min(current, 63), (c << 12) | (c >> 4) |
// 0x84 in 16 bits. Version 6 keeps the first word when it holds both bits
// of 0x84, else adds them and swaps its bytes.
TEST(ParamImage, OlderMbi5041CurrentWords) {
    CHWParamRcvGeneral src;
    src.m_chipType = 16;
    const std::vector<uint8_t> image = Save(src);
    const struct {
        uint8_t version;
        uint16_t stored;  // word 1 of the custom registers (record 112)
        uint16_t words[3];
    } cases[] = {{5, 0x1200, {0xA084, 0xF087, 0xF087}},
                 {6, 0x1200, {0x8412, 0xF087, 0xF087}},
                 {6, 0x1284, {0x1284, 0xF087, 0xF087}},
                 {7, 0x1200, {0x1200, 0x0000, 0x0000}}};
    for (const auto& c : cases) {
        std::vector<uint8_t> v = image;
        uint8_t* r = v.data() + 20;
        r[2] = c.version;
        r[54] = 10;
        r[55] = 63;
        r[56] = 200;
        r[112] = static_cast<uint8_t>(c.stored >> 8);
        r[113] = static_cast<uint8_t>(c.stored);
        std::memset(r + 114, 0, 4);
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        ASSERT_EQ(p.m_chipType, 16);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.m_chipCustom.Word(1 + i), c.words[i])
                << "version " << +c.version << " word " << i;
    }
}

// Rules of the record on load: swap bytes are taken when each is 0..128
// or 255; dead-pixel currents are clamped before the chip control is set;
// bit 5 of the high-refresh style is dropped; a missing control-point
// block clears the counts and keeps the points.
TEST(ParamImage, RecordRulesOnLoad) {
    const struct {
        uint8_t at94;
        bool kept;
    } swaps[] = {{128, true}, {129, false}, {255, true}, {254, false}};
    for (const auto& c : swaps) {
        CHWParamRcvGeneral src;
        std::vector<uint8_t> v = Save(src);
        v[20 + 94] = c.at94;
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(p.m_dataSwap[0] == c.at94, c.kept) << +c.at94;
    }
    {
        CHWParamRcvGeneral src;
        src.m_chipType = 193;  // ICN2055: 20..200
        std::vector<uint8_t> v = Save(src);
        ASSERT_EQ(v[20 + 58], 193);
        v[20 + 207] = 5;
        v[20 + 208] = 250;
        v[20 + 209] = 100;
        v[20 + 93] = 0x2F;
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        const SChipControl control = p.GetChipControl();
        EXPECT_EQ(control.data[7], 20);
        EXPECT_EQ(control.data[8], 200);
        EXPECT_EQ(control.data[9], 100);
        EXPECT_EQ(p.m_highRefreshStyle & 0x20u, 0u);
        EXPECT_EQ(p.m_highRefreshStyle & 0x0Fu, 0x0Fu);
    }
    {
        CHWParamRcvGeneral src;
        for (auto& e : src.m_gammaCtrlPt8) {
            e.count = 3;
            e.x[1] = 0.5f;
        }
        std::vector<uint8_t> v = Save(src);
        const std::size_t at = BlockAt(v, 0x8F);
        ASSERT_NE(at, 0u);
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(at),
                v.begin() + static_cast<std::ptrdiff_t>(at + 584));
        Reseal(v);
        CHWParamRcvGeneral p;
        for (auto& e : p.m_gammaCtrlPt8) {
            e.count = 5;
            e.x[1] = 0.25f;
        }
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        for (const auto& e : p.m_gammaCtrlPt8) {
            EXPECT_EQ(e.count, 0);
            EXPECT_FLOAT_EQ(e.x[1], 0.25f);
        }
    }
}

// The save moves the three colour registers into the card's colour order
// in the record (and the load moves them back).
TEST(ParamImage, SaveWritesThirdColourRegistersInCardOrder) {
    CHWParamRcvGeneral src;
    src.m_chipType = 47;
    src.m_serialType = 0;
    src.m_colorSource[0] = 1;  // p = 2, 3, 1
    src.m_colorSource[1] = 0;
    src.m_colorSource[2] = 2;
    SChipCustom custom = src.GetChipCustom();
    custom.SetWord(7, 0x1111);
    src.SetChipCustom(custom);
    SChipCustomEX ex = src.GetChipCustomEX();
    ex.SetWord(0, 0x2222);
    ex.SetWord(1, 0x3333);
    src.SetChipCustomEX(ex);
    ASSERT_EQ(src.GetChipCustom().Word(7), 0x1111);
    const std::vector<uint8_t> v = Save(src);
    const uint8_t* r = v.data() + 20;
    EXPECT_EQ((r[124] << 8) | r[125], 0x3333);
    EXPECT_EQ((r[228] << 8) | r[229], 0x1111);
    EXPECT_EQ((r[230] << 8) | r[231], 0x2222);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
    EXPECT_EQ(p.GetChipCustom().Word(7), 0x1111);
    EXPECT_EQ(p.GetChipCustomEX().Word(0), 0x2222);
    EXPECT_EQ(p.GetChipCustomEX().Word(1), 0x3333);
}

// With red and green exchanged, an ICN2055 image keeps its plus registers in
// the card's colour order in block 0x84 and in the configuration's order in
// block 0x8C; a loader without block 0x8C turns them back unless record byte
// 406 says they are not exchanged.
TEST(ParamImage, Icn2055PlusRegistersTravelInTheCardsColourOrder) {
    CHWParamRcvGeneral a;
    a.m_chipType = 193;
    a.m_colorSource[0] = 1;  // red output from green
    a.m_colorSource[1] = 2;  // green output from red
    SChipCustomPlus plus{};
    for (int i = 0; i < 256; ++i) plus.data[i] = static_cast<uint8_t>(i);
    a.SetChipCustomPlus(plus);
    const SChipCustomPlus base = a.GetChipCustomPlus();
    // Card order: bytes 1 and 2 of each 4-byte record trade places; in the
    // record of bytes 104-107 the single red and green bytes 105 and 106 are
    // traded first, so they come back where they were.
    std::vector<uint8_t> card(base.data, base.data + 180);
    for (int r = 0; r < 45; ++r)
        if (r != 26) std::swap(card[4 * r + 1], card[4 * r + 2]);
    const std::vector<uint8_t> image = Save(a);
    const std::size_t at84 = BlockAt(image, 0x84), at8C = BlockAt(image, 0x8C);
    ASSERT_NE(at84, 0u);
    ASSERT_NE(at8C, 0u);
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + at84 + 4, image.begin() + at84 + 184), card);
    EXPECT_EQ(std::memcmp(image.data() + at8C + 30, base.data, 180), 0);

    const struct {
        const char* what;
        bool drop8C;
        bool marked;  // record byte 406 bit 0
        bool cardOrder;
    } cases[] = {
        {"from block 0x8C", false, false, false},
        {"turned back from block 0x84", true, false, false},
        {"taken as stored", true, true, true},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> v = image;
        if (c.drop8C) v[at8C + 3] = 0x7E;  // now an unknown type
        if (c.marked) v[20 + 406] |= 1;
        Reseal(v);
        CHWParamRcvGeneral b;
        ASSERT_EQ(b.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u) << c.what;
        std::vector<uint8_t> want =
            c.cardOrder ? card : std::vector<uint8_t>(base.data, base.data + 180);
        const SChipCustomPlus got = b.GetChipCustomPlus();
        // Bytes 5-7 are set from the chip's gray setting when it loads.
        for (int i = 5; i <= 7; ++i) want[i] = got.data[i];
        EXPECT_EQ(std::vector<uint8_t>(got.data, got.data + 180), want) << c.what;
    }

    // The ICN2076 series, of the same family, keeps its bytes as they are.
    CHWParamRcvGeneral i2076;
    i2076.m_chipType = 214;
    i2076.m_colorSource[0] = 1;
    i2076.m_colorSource[1] = 2;
    i2076.SetChipCustomPlus(plus);
    const SChipCustomPlus own = i2076.GetChipCustomPlus();
    const std::vector<uint8_t> other = Save(i2076);
    EXPECT_EQ(std::memcmp(other.data() + BlockAt(other, 0x84) + 4, own.data, 180), 0);

    // The default colour order writes no block 0x8C and the bytes as they are.
    a.m_colorSource[0] = 2;
    a.m_colorSource[1] = 1;
    const std::vector<uint8_t> plain = Save(a);
    EXPECT_EQ(BlockAt(plain, 0x8C), 0u);
    EXPECT_EQ(std::memcmp(plain.data() + BlockAt(plain, 0x84) + 4, base.data, 180), 0);
}

// Record rules of the load that depend on the chip or on one flag, each on
// a saved image with the record bytes set as a card file of that kind holds
// them.
TEST(ParamImage, RecordRulesByChipAndFlag) {
    // Loads the image of src with its record bytes changed by poke.
    auto load = [](CHWParamRcvGeneral& p, CHWParamRcvGeneral& src,
                   const std::function<void(uint8_t*)>& poke, bool skipLibraries = false) {
        std::vector<uint8_t> v = Save(src);
        poke(v.data() + 20);
        Reseal(v);
        return p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), skipLibraries);
    };
    auto put32 = [](uint8_t* r, int at, uint32_t v) { PutU32(r + at, v); };
    {
        // Gamma calculation method 2 from bit 3 of the dword at 479, for a
        // chip whose own method would otherwise be 1.
        CHWParamRcvGeneral src, p;
        src.m_chipType = 133;
        ASSERT_EQ(load(p, src, [&](uint8_t* r) { put32(r, 479, 1u << 3); }), 0u);
        EXPECT_EQ(p.m_gammaCalcMethod, 2);
        CHWParamRcvGeneral q;
        ASSERT_EQ(load(q, src, [&](uint8_t* r) { put32(r, 479, 0); }), 0u);
        EXPECT_EQ(q.m_gammaCalcMethod, 1);
    }
    {
        // Bit 10: the refresh lock of DP3263 only; bit 11: every chip's frame
        // rate adjustment.
        for (uint16_t chip : {uint16_t(116), uint16_t(0)}) {
            CHWParamRcvGeneral src, p;
            src.m_chipType = chip;
            p.SetAdjustFrameRate(false);
            ASSERT_EQ(load(p, src, [&](uint8_t* r) { put32(r, 479, (1u << 10) | (1u << 11)); }),
                      0u);
            EXPECT_EQ(p.GetLockRefresh() & 1, chip == 116 ? 1 : 0) << chip;
            EXPECT_TRUE(p.GetIsAdjustFrameRate()) << chip;
            CHWParamRcvGeneral q;
            q.SetAdjustFrameRate(true);
            ASSERT_EQ(load(q, src, [&](uint8_t* r) { put32(r, 479, 0); }), 0u);
            EXPECT_FALSE(q.GetIsAdjustFrameRate()) << chip;
        }
    }
    {
        // The alternate refresh multiple: 15 when bytes 379 and 380 are 0.
        CHWParamRcvGeneral src;
        for (uint8_t at380 : {uint8_t(0), uint8_t(7)}) {
            CHWParamRcvGeneral p;
            ASSERT_EQ(load(p, src,
                           [&](uint8_t* r) {
                               r[379] = 0;
                               r[380] = at380;
                           }),
                      0u);
            EXPECT_EQ(+p.m_refreshMultipleNormal, at380 ? 7 : 15);
        }
    }
    {
        // A double-buffer scan (ICN2038S, scan method 2) runs at least 15.
        CHWParamRcvGeneral src;
        src.m_chipType = 162;
        for (uint8_t m : {uint8_t(13), uint8_t(14), uint8_t(15), uint8_t(16)}) {
            CHWParamRcvGeneral p;
            ASSERT_EQ(load(p, src,
                           [&](uint8_t* r) {
                               r[65] = 2;
                               r[233] = m;
                           }),
                      0u);
            ASSERT_TRUE(p.IsDoubleBufScan());
            EXPECT_EQ(+p.m_refreshMultiple, m <= 14 ? 15 : m) << +m;
        }
    }
    {
        // SUM2033 and SUM2031 clear the values at 232 and 378; others keep them.
        for (uint16_t chip : {uint16_t(129), uint16_t(55), uint16_t(0)}) {
            CHWParamRcvGeneral src, p;
            src.m_chipType = chip;
            ASSERT_EQ(load(p, src,
                           [&](uint8_t* r) {
                               r[232] = 5;
                               r[378] = 6;
                           }),
                      0u);
            EXPECT_EQ(p.m_basicValueA, chip ? 0u : 5u) << chip;
            EXPECT_EQ(p.m_basicValueB, chip ? 0u : 6u) << chip;
        }
    }
    {
        // A special non-PWM chip (MY9868) takes its gray from the low four
        // bits of byte 207.
        CHWParamRcvGeneral src, p;
        src.m_chipType = 10;
        p.m_curGray = 0;
        ASSERT_EQ(load(p, src, [&](uint8_t* r) { r[207] = 0x5C; }), 0u);
        EXPECT_EQ(p.m_curGray, 0x0C);
    }
    {
        // A chip with the normal scan method (MBI5166) and byte 379 set: bit 4
        // of the style, the flag, and the gray level one above the record's.
        CHWParamRcvGeneral src, p;
        src.m_chipType = 4;
        ASSERT_EQ(load(p, src,
                       [&](uint8_t* r) {
                           r[379] = 1;
                           r[39] = 13;
                       }),
                  0u);
        EXPECT_TRUE(p.m_bNormalScanMethod);
        EXPECT_EQ(p.m_highRefreshStyle & 0x10u, 0x10u);
        EXPECT_EQ(+p.m_grayLevel, 14);
    }
    {
        // The default start gamma values in bits 24-31 of the dwords at 485,
        // 489 and 493.
        CHWParamRcvGeneral src, p;
        ASSERT_EQ(load(p, src,
                       [&](uint8_t* r) {
                           put32(r, 485, 0x05123456u);
                           put32(r, 489, 0x81000001u);
                           put32(r, 493, 0xFF00FFFFu);
                       }),
                  0u);
        EXPECT_EQ(p.m_showDefaultStartGamma[0], 5);
        EXPECT_EQ(p.m_showDefaultStartGamma[1], 0x81);
        EXPECT_EQ(p.m_showDefaultStartGamma[2], 0xFF);
    }
    {
        // AXS6018 gets a new library object even when libraries are skipped.
        CHWParamRcvGeneral src, p;
        src.m_chipType = 263;
        ASSERT_EQ(p.m_pAXS6018Lib, nullptr);
        ASSERT_EQ(load(
                      p, src, [](uint8_t*) {}, true),
                  0u);
        EXPECT_NE(p.m_pAXS6018Lib, nullptr);
    }
    {
        // The video source: bit 18 (10-bit) before bit 31 (12-bit).
        const struct {
            uint32_t bits;
            int source;
        } cases[] = {{(1u << 18) | (1u << 31), 2}, {1u << 31, 4}, {0, 0}};
        for (const auto& c : cases) {
            CHWParamRcvGeneral src, p;
            ASSERT_EQ(load(p, src,
                           [&](uint8_t* r) {
                               uint32_t f = U32(r + 28) & ~((1u << 18) | (1u << 31));
                               put32(r, 28, f | c.bits);
                           }),
                      0u);
            EXPECT_EQ(+p.GetVideoSoureBit(), c.source) << std::hex << c.bits;
        }
    }
    {
        // Records before version 10: one switch for both depths (flag bit 13,
        // bit 0 of byte 85 and of byte 388), one HDR peak (383) and one shift
        // (398); from version 10 each depth has its own place.
        CHWParamRcvGeneral src;
        for (uint8_t version : {uint8_t(5), uint8_t(10)}) {
            CHWParamRcvGeneral p;
            ASSERT_EQ(load(p, src,
                           [&](uint8_t* r) {
                               r[2] = version;
                               put32(r, 28, (U32(r + 28) & ~(1u << 24 | 1u << 26)) | 1u << 13);
                               r[85] = 0x01;
                               r[388] = 0x09;
                               put32(r, 383, 1234);
                               put32(r, 400, 2345);
                               put32(r, 408, 3456);
                               r[398] = 33;
                               r[404] = 44;
                               r[412] = 55;
                           }),
                      0u);
            const bool old = version < 10;
            SCOPED_TRACE(+version);
            EXPECT_EQ(p.m_bSeparate8, old);
            EXPECT_EQ(p.m_bSeparate10, old);
            EXPECT_EQ(p.IsUseModifiedGamma8bit(), old);
            EXPECT_EQ(p.IsUseModifiedGamma10bit(), old);
            EXPECT_EQ(p.m_bHdrEdited8, old);
            EXPECT_EQ(p.m_bHdrEdited10, old);
            EXPECT_EQ(p.m_bHlgEdited8, !old);  // bit 3 from version 10 on
            EXPECT_FALSE(p.m_bHlgEdited10);
            EXPECT_EQ(p.m_hdrParam8.peak, old ? 1234u : 2345u);
            EXPECT_EQ(p.m_hdrParam10.peak, old ? 1234u : 3456u);
            EXPECT_EQ(p.m_hdrParam8.shift, old ? 33 : 44);
            EXPECT_EQ(p.m_hdrParam10.shift, old ? 33 : 55);
        }
    }
    {
        // A non-PWM chip with scan method 1 gets method 2, the high nibble kept.
        CHWParamRcvGeneral src, p;
        ASSERT_EQ(load(p, src, [](uint8_t* r) { r[65] = 0x31; }), 0u);
        EXPECT_EQ(+p.m_scanMethod, 0x32);
    }
}

// The parts of the load that follow the record: versions, layouts and the
// conventional chip's refresh.
TEST(ParamImage, LoadStepsAfterTheRecord) {
    {
        // Version 5 with the decoder's bit 0: the minimum OE is 8 x the light
        // increment in ns.
        CHWParamRcvGeneral src;
        src.m_scanMethod = 2;
        src.m_grayLevel = 14;
        std::vector<uint8_t> v = Save(src);
        v[20 + 2] = 5;
        v[20 + 84] = 1;
        v[20 + 40] = 10;
        v[20 + 41] = 0;
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_FLOAT_EQ(p.m_minOE, 80.0f);
    }
    {
        // A conventional chip without high refresh: method 2, multiple 0 and
        // a refresh rate of whole sixties.
        CHWParamRcvGeneral src;
        src.m_scanMethod = 0;
        src.m_scanMode = 1;
        src.m_lightInc = 3;
        std::vector<uint8_t> v = Save(src);
        v[20 + 65] = 0;
        v[20 + 233] = 5;
        Reseal(v);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(p.m_scanMethod & 0x0F, 2);
        EXPECT_EQ(+p.m_refreshMultiple, 0);
        // The rate of the configuration as it stood before the step.
        const int r = src.CalRefreshFreq(nullptr);
        ASSERT_NE(r % 60, 0) << "a rate that the rounding changes";
        EXPECT_FLOAT_EQ(p.m_refreshRate, float(60 * (r / 60)));
    }
    {
        // Older layouts (first byte of the version below 2) with a refresh
        // multiple in use take the same steps even with high refresh.
        for (uint8_t layout : {uint8_t(1), uint8_t(2)}) {
            CHWParamRcvGeneral src;
            src.m_scanMethod = 2;
            src.m_grayLevel = 14;
            std::vector<uint8_t> v = Save(src);
            v[20 + 12] = layout;
            v[20 + 13] = 0;
            v[20 + 233] = 5;
            Reseal(v);
            CHWParamRcvGeneral p;
            ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
            EXPECT_EQ(+p.m_refreshMultiple, layout < 2 ? 0 : 5) << +layout;
        }
    }
    {
        // A scan-register count of 0 becomes the scan count, with the
        // registers 0, 1, 2, ...
        CHWParamRcvGeneral src;
        src.m_scanMode = 8;
        const std::vector<uint8_t> v = Save(src);
        CHWParamRcvGeneral p;
        p.m_scanRegCount = 0;
        std::memset(p.m_scanRegTable, 0xEE, sizeof(p.m_scanRegTable));
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(+p.m_scanRegCount, 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(+p.m_scanRegTable[i], i);
    }
    {
        // The custom scan table travels in its block.
        CHWParamRcvGeneral src;
        src.m_bCustomScanTable = true;
        for (int i = 0; i < 1024; ++i) src.m_customScanTable.data[i] = uint8_t(i * 5 + 1);
        const std::vector<uint8_t> v = Save(src);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(std::memcmp(p.m_customScanTable.data, src.m_customScanTable.data, 1024), 0);
    }
    {
        // Without a card size the legacy module list gives the largest entry
        // that is not ignored (flag bit 2).
        CHWParamRcvGeneral src;
        src.m_maxWidth = 0;
        src.m_maxHeight = 0;
        std::vector<uint8_t> v = Save(src);
        std::vector<uint8_t> legacy(17 + 3 * 13, 0);
        legacy[0] = static_cast<uint8_t>(legacy.size());
        legacy[3] = 0x02;
        legacy[5] = 3;
        const struct {
            uint8_t flags;
            uint16_t w, h;
        } entries[] = {{0, 64, 32}, {4, 200, 100}, {0, 48, 80}};
        for (int i = 0; i < 3; ++i) {
            uint8_t* e = legacy.data() + 17 + 13 * i;
            e[0] = entries[i].flags;
            e[7] = uint8_t(entries[i].w);
            e[8] = uint8_t(entries[i].w >> 8);
            e[9] = uint8_t(entries[i].h);
            e[10] = uint8_t(entries[i].h >> 8);
        }
        Append(v, legacy);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(p.m_maxWidth, 64);
        EXPECT_EQ(p.m_maxHeight, 80);
    }
}

// The carried records: what a load takes from their blocks, what it gives
// when a block is missing, and what the writer puts around them.
TEST(ParamImage, CarriedRecordsAndTheirDefaults) {
    const int customer = CHWParamRcvGeneral::m_customID;
    {
        // The customer-25 record is read back only under customer 25.
        CHWParamRcvGeneral::m_customID = 25;
        CHWParamRcvGeneral src;
        const float a[3] = {0.25f, -3.5f, 1000.0f};  // three floats, 12 bytes
        std::memcpy(src.m_eepromBlockA, a, 12);
        const std::vector<uint8_t> v = Save(src);
        ASSERT_NE(BlockAt(v, 0x82), 0u);
        for (int id : {25, 0}) {
            CHWParamRcvGeneral::m_customID = id;
            CHWParamRcvGeneral p;
            p.m_eepromBlockA[0] = p.m_eepromBlockA[1] = p.m_eepromBlockA[2] = 7.0f;
            ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
            EXPECT_EQ(p.m_eepromBlockA[0], id == 25 ? 0.25f : 7.0f) << id;
            EXPECT_EQ(p.m_eepromBlockA[1], id == 25 ? -3.5f : 7.0f) << id;
            EXPECT_EQ(p.m_eepromBlockA[2], id == 25 ? 1000.0f : 7.0f) << id;
        }
        CHWParamRcvGeneral::m_customID = customer;
    }
    {
        // The constants of the EEPROM parameter record and the 50-character
        // key of the receivers-in-cabinet record.
        CHWParamRcvGeneral src;
        src.m_rcvsInCabinetKey = std::string(60, 'k');
        const std::vector<uint8_t> v = Save(src);
        const std::size_t a = BlockAt(v, 0x8A);
        ASSERT_NE(a, 0u);
        const uint8_t tail[8] = {89, 0, 127, 0, 191, 0, 229, 0};
        EXPECT_EQ(std::memcmp(v.data() + a + 63, tail, 8), 0);
        const std::size_t c = BlockAt(v, 0xCD);
        ASSERT_NE(c, 0u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(v.data() + c + 7), 50),
                  std::string(50, 'k'));
        EXPECT_EQ(v[c + 57], 0);
        CHWParamRcvGeneral p;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(p.m_rcvsInCabinetKey, std::string(50, 'k'));
    }
    {
        // The switch status and the gamma-calibration tables travel; an image
        // without 10-bit control points clears their counts.
        CHWParamRcvGeneral src;
        src.m_switchStatus = 0x5A;
        for (int i = 0; i < 6144; ++i) {
            src.m_pGammaCaliGray[i] = uint8_t(i * 3 + 1);
            src.m_pGammaCaliDelta[i] = uint8_t(i * 11 + 2);
        }
        const std::vector<uint8_t> v = Save(src);
        const std::size_t s86 = BlockAt(v, 0x86);
        ASSERT_NE(s86, 0u);
        EXPECT_EQ(v[s86 + 4], 0x5A);
        EXPECT_EQ(BlockAt(v, 0x92), 0u);
        CHWParamRcvGeneral p;
        for (auto& e : p.m_gammaCtrlPt10) e.count = 4;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(p.m_switchStatus, 0x5A);
        EXPECT_EQ(std::memcmp(p.m_pGammaCaliGray, src.m_pGammaCaliGray, 6144), 0);
        EXPECT_EQ(std::memcmp(p.m_pGammaCaliDelta, src.m_pGammaCaliDelta, 6144), 0);
        for (const auto& e : p.m_gammaCtrlPt10) EXPECT_EQ(e.count, 0);
    }
    {
        // Missing blocks: the EEPROM parameters start at 50, the cabinet
        // record's head is 36, 10, 7, the void-point parameters are 7 and 1.
        CHWParamRcvGeneral src;
        std::vector<uint8_t> v = Save(src);
        for (uint8_t type : {uint8_t(0x8A), uint8_t(0x07)}) {
            const std::size_t at = BlockAt(v, type);
            ASSERT_NE(at, 0u);
            const std::size_t l = v[at] | (v[at + 1] << 8);
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(at),
                    v.begin() + static_cast<std::ptrdiff_t>(at + l));
        }
        Reseal(v);
        CHWParamRcvGeneral p;
        p.m_eepromHalf = 9;
        std::memset(p.m_cabinetInfoBlock, 0xEE, 36);
        p.m_voidPointParam[0] = 3;
        p.m_voidPointParam[1] = 4;
        ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(p.m_eepromHalf, 50);
        const uint8_t head[4] = {36, 0, 10, 7};
        EXPECT_EQ(std::memcmp(p.m_cabinetInfoBlock, head, 4), 0);
        EXPECT_EQ(p.m_cabinetInfoBlock[35], 0);
        EXPECT_EQ(p.m_voidPointParam[0], 7u);
        EXPECT_EQ(p.m_voidPointParam[1], 1u);
        // A void-point block that holds only its mode keeps the defaults of
        // the rest: parameters 7 and 1, no void point.
        Append(v, {8, 0, 10, 0x04, 2, 0, 0, 0});
        CHWParamRcvGeneral q;
        q.m_voidPointParam[0] = 3;
        q.m_voidPointMap[0] = 0xFF;
        ASSERT_EQ(q.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
        EXPECT_EQ(q.m_voidPointMode, 2u);
        EXPECT_EQ(q.m_voidPointParam[0], 7u);
        EXPECT_EQ(q.m_voidPointParam[1], 1u);
        EXPECT_EQ(q.m_voidPointMap[0], 0);
    }
}

// The needed length of the default configuration, worked from its blocks:
// 24 + 774 + 3 x 32 x 32 + 36 + 297 + 7553 + 12556; customer 25 adds 68 and
// a multi-register chip (here through the LS9739 decoder) 260.
TEST(ParamImage, NeededLengthsByCustomerAndRegisters) {
    const int customer = CHWParamRcvGeneral::m_customID;
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.GetFileLength(true), 24312u);
    EXPECT_EQ(p.GetFileLength(false), 24288u);
    CHWParamRcvGeneral::m_customID = 25;
    EXPECT_EQ(p.GetFileLength(true), 24380u);
    CHWParamRcvGeneral::m_customID = customer;
    p.SetIsSL9739Enabled(true, true, 1);
    ASSERT_TRUE(p.IsMultiRegisterChip());
    EXPECT_EQ(p.GetFileLength(true), 24572u);
}

// The head check takes an image of 24 bytes (identifier, version, checksum)
// and refuses one of 23 before any checksum.
TEST(ParamImage, ShortestImageHead) {
    CHWParamRcvGeneral src;
    const std::vector<uint8_t> full = Save(src);
    std::vector<uint8_t> v(full.begin(), full.begin() + 20);
    v.resize(24);
    PutU32(v.data() + 20, ImageCrc32(v.data(), 20));
    uint32_t len = 24;
    bool compressed = true;
    EXPECT_EQ(src.LoadHeadFromBuffer(v.data(), len, compressed), 0u);
    EXPECT_FALSE(compressed);
    EXPECT_EQ(len, 24u);
    len = 23;
    EXPECT_EQ(src.LoadHeadFromBuffer(v.data(), len, compressed), 0xE0830010u);
}

// A PWM chip whose first register byte lacks bit 7 gets the serial clock
// frequency in the first two register bytes: bit 7, then bits 8-14, then
// the low byte.
TEST(ParamImage, PwmRegistersTakeTheSerialClockFrequency) {
    CHWParamRcvGeneral src;
    src.m_chipType = 44;
    ASSERT_TRUE(src.IsPWMChip());
    std::vector<uint8_t> v = Save(src);
    ASSERT_EQ(BlockAt(v, 0x8C), 0u);
    v[20 + 110] = 0x12;
    v[20 + 111] = 0x34;
    Reseal(v);
    CHWParamRcvGeneral p;
    ASSERT_EQ(p.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
    const uint16_t f = p.GetSerialClockFrequency();
    ASSERT_NE(f, 0x1234);
    EXPECT_EQ(p.GetChipCustom().data[0], 0x80 | ((f >> 8) & 0x7F));
    EXPECT_EQ(p.GetChipCustom().data[1], f & 0xFF);
    // With bit 7 set the bytes stay as stored.
    v[20 + 110] = 0x92;
    Reseal(v);
    CHWParamRcvGeneral q;
    ASSERT_EQ(q.LoadFromBuffer(v.data(), static_cast<uint32_t>(v.size()), false), 0u);
    EXPECT_EQ(q.GetChipCustom().data[0], 0x92);
    EXPECT_EQ(q.GetChipCustom().data[1], 0x34);
}
