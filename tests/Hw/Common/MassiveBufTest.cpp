/*
 * Exercises CMassiveBuf, a byte buffer kept as a list of chunks but addressed by one running
 * offset. The tests cover allocation, copies that straddle chunks, editing the chunk list, zlib
 * compression and decompression, and raw stream input and output. Python's zlib serves as the
 * independent reference: it makes the input streams and checks the compressed output through files
 * in the test home directory. Small block sizes are used in most tests so that a few bytes already
 * cross chunk borders.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MassiveBuf.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

std::vector<uint32_t> Sizes(const CMassiveBuf& b) {
    std::vector<uint32_t> out;
    for (int i = 0; i < b.GetBufCount(); ++i) out.push_back(b.GetBuf(i)->bufSize);
    return out;
}

// Also used on a buffer with no chunks, so a copy of zero bytes at offset 0 has to succeed. EXPECT
// is used because a fatal ASSERT can't appear in a function that returns a value.
std::vector<uint8_t> Bytes(CMassiveBuf& b) {
    std::vector<uint8_t> out(size_t(b.GetTotalSize()));
    EXPECT_TRUE(b.CopyTo(0, out.data(), uint32_t(out.size())));
    return out;
}

// Compressible bytes that are not a plain repeat.
std::vector<uint8_t> Sample(size_t n) {
    std::vector<uint8_t> v(n);
    uint32_t s = 12345;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        // A slow ramp from 0 to 49 that steps every 7 bytes, plus 0 to 3 of generator noise, so
        // values stay within 0 to 52. The fixed seed makes each run produce the same bytes.
        v[i] = uint8_t((i / 7) % 50 + ((s >> 16) & 3));
    }
    return v;
}

// The script is passed inside double quotes on the command line, so it must use single quotes for
// its own strings. The returned output keeps the newline that print adds, which callers include in
// the expected text.
std::string Python(const std::string& script) {
    std::string out;
    const int rc = fenxtest::RunCommand("python3 -c \"" + script + "\"", &out);
    EXPECT_EQ(rc, 0) << script;
    return out;
}

std::string Home(const std::string& name) {
    return fenxtest::HomeDir() + "/" + name;
}

}  // namespace

TEST(MassiveBuf, AllocatesInChunksAndKeepsContentsOfTheSameSize) {
    CMassiveBuf b(0x900000);
    ASSERT_TRUE(b.Allocate(10000000));
    EXPECT_EQ(Sizes(b), (std::vector<uint32_t>{9437184, 562816}));
    const uint8_t mark[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The first chunk ends at 9437184, so four bytes go to its tail and the other four to the
    // start of the second chunk.
    ASSERT_TRUE(b.CopyFrom(9437180, mark, 8));
    EXPECT_EQ(b.GetBuf(0)->lpBuf[9437183], 4);
    EXPECT_EQ(b.GetBuf(1)->lpBuf[0], 5);
    EXPECT_EQ(b.GetBuf(1)->lpBuf[3], 8);
    // 9999996 + 8 is 10000004, past the end, so the copy is refused as a whole and not shortened
    // to fit.
    EXPECT_FALSE(b.CopyFrom(9999996, mark, 8));
    // The last bytes of the buffer, and one past them.
    EXPECT_TRUE(b.CopyFrom(9999996, mark, 4));
    EXPECT_EQ(b.GetBuf(1)->lpBuf[562815], 4);
    EXPECT_FALSE(b.CopyFrom(9999996, mark + 4, 5));
    // Still 1 from the copy that fitted; a partial write by the refused call would have left 5
    // here.
    EXPECT_EQ(b.GetBuf(1)->lpBuf[562812], 1);
    EXPECT_EQ(b.GetAddress(9999999), b.GetBuf(1)->lpBuf + 562815);
    EXPECT_EQ(b.GetAddress(10000000), nullptr);

    // Asking for the size already held keeps the chunks and their bytes, so the mark written
    // earlier must still read back.
    ASSERT_TRUE(b.Allocate(10000000));
    uint8_t back[8] = {};
    ASSERT_TRUE(b.CopyTo(9437180, back, 8));
    EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(mark, mark + 8));
    EXPECT_FALSE(b.CopyTo(9999996, back, 8));
    EXPECT_FALSE(b.CopyTo(9999996, back, 5));
    EXPECT_TRUE(b.CopyTo(9999996, back, 4));
    EXPECT_EQ(back[3], 4);

    EXPECT_FALSE(b.Allocate(0));  // frees the chunks
    EXPECT_EQ(b.GetBufCount(), 0);
    EXPECT_TRUE(b.Allocate(0));  // size already matches
}

TEST(MassiveBuf, FillRepeatsThePatternAcrossChunks) {
    CMassiveBuf b(10);
    ASSERT_TRUE(b.Allocate(25));
    const uint8_t pattern[5] = {1, 2, 3, 9, 9};
    // Chunks are 10, 10 and 5 bytes and 3 doesn't divide 10, so the pattern must carry on over the
    // border: the first chunk ends with 1 and the second starts with 2. The 25th byte begins a
    // ninth repeat.
    b.FillWith(pattern, 3);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1,
                                              2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
    const std::vector<uint8_t> before = Bytes(b);
    b.FillWith(pattern, 5);  // at least half a chunk: ignored
    b.FillWith(nullptr, 3);
    EXPECT_EQ(Bytes(b), before);
}

TEST(MassiveBuf, ChunkListEditing) {
    CMassiveBuf b(4);
    for (uint8_t tag : {'A', 'B', 'C', 'D'}) {
        auto* c = new CMassiveBuf::SBuf;
        c->lpBuf = new uint8_t[1]{tag};
        c->bufSize = 1;
        ASSERT_TRUE(b.AddBuf(c));
    }
    CMassiveBuf::SBuf empty;
    // A chunk without data is refused, which matters here because this one lives on the stack and
    // must not end up in the list.
    EXPECT_FALSE(b.AddBuf(&empty));
    EXPECT_FALSE(b.AddBuf(nullptr));
    CMassiveBuf::SBuf* a = b.RemoveAt(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lpBuf[0], 'A');
    // A chunk taken out with RemoveAt belongs to the caller, unlike the ones still in the list,
    // which the test never deletes.
    delete a;
    // Three chunks remain, so index 3 is one past the last; a bad index gives null here and leaves
    // the list unchanged in DeleteBlock.
    EXPECT_EQ(b.RemoveAt(3), nullptr);
    b.DeleteBlock(7);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{'B', 'C', 'D'}));
    b.DeleteBlock(1);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{'B', 'D'}));

    CMassiveBuf copy(100);
    // Copying takes over the source's block size as well, so the 100 given at construction is
    // replaced by 4.
    ASSERT_TRUE(copy.CopyFrom(b));
    EXPECT_EQ(copy.GetBlockSize(), 4u);
    EXPECT_EQ(Bytes(copy), (std::vector<uint8_t>{'B', 'D'}));
}

TEST(MassiveBuf, CompressedStreamMatchesZlibAtLevelOne) {
    const std::vector<uint8_t> data = Sample(10500);
    const std::string raw = Home("raw.bin");
    ASSERT_TRUE(fenxtest::WriteFile(raw, std::string(data.begin(), data.end())));

    CMassiveBuf b(1000);
    ASSERT_TRUE(b.Allocate(uint32_t(data.size())));
    ASSERT_TRUE(b.CopyFrom(0, data.data(), uint32_t(data.size())));
    // The 10500 bytes lie in eleven chunks, so the checksum has to be carried from one chunk to
    // the next to match a single pass over the file.
    EXPECT_EQ(std::to_string(b.CalCRC32()) + "\n",
              Python("import zlib; print(zlib.crc32(open('" + raw + "','rb').read()))"));

    std::ostringstream out;
    ASSERT_EQ(b.CompressToFile(out), RC_OK);
    const std::string packed = Home("packed.z");
    ASSERT_TRUE(fenxtest::WriteFile(packed, out.str()));
    EXPECT_EQ(
        Python("import zlib; d=open('" + raw + "','rb').read(); print(zlib.compress(d,1)==open('" +
               packed + "','rb').read())"),
        "True\n");

    std::vector<uint8_t> mem(out.str().size() + 16);
    uint32_t len = 0;
    // len starts at 0 and comes back as the number of bytes written; the 16 spare bytes in mem are
    // left out of the comparison.
    ASSERT_EQ(b.CompressToBuff(mem.data(), len), RC_OK);
    EXPECT_EQ(std::string(mem.begin(), mem.begin() + len), out.str());

    CMassiveBuf empty(1000);
    std::ostringstream none;
    ASSERT_EQ(empty.CompressToFile(none), RC_OK);
    // The explicit length of 8 is needed because the stream holds zero bytes, which would
    // otherwise end the string early.
    EXPECT_EQ(none.str(),
              std::string("\x78\x01\x03\x00\x00\x00\x00\x01", 8));  // zlib.compress(b'',1)
}

TEST(MassiveBuf, DecompressionGrowsByChunksAndTrimsTheLast) {
    // Streams made by python's zlib; chunk size 1000.
    struct Row {
        int decoded;
        std::vector<uint32_t> chunks;
    } rows[] = {
        {1001, {1000, 1}},
        {1000, {1000}},
        {2500, {1000, 1000, 500}},
        {0, {}},
    };
    // 1001 bytes must leave a second chunk trimmed to 1, while exactly 1000 must not leave an
    // empty one behind. Both the memory and the file route have to give the same chunk sizes.
    for (const Row& r : rows) {
        const std::string path = Home("s" + std::to_string(r.decoded) + ".z");
        Python("import zlib; open('" + path +
               "','wb').write(zlib.compress((bytes(range(256))*20)[:" + std::to_string(r.decoded) +
               "], 6))");
        const std::string z = fenxtest::ReadFile(path);
        CMassiveBuf b(1000);
        ASSERT_EQ(
            b.UncompressFromBuff(reinterpret_cast<const uint8_t*>(z.data()), uint32_t(z.size())),
            RC_OK)
            << r.decoded;
        EXPECT_EQ(Sizes(b), r.chunks) << r.decoded;
        const std::vector<uint8_t> got = Bytes(b);
        for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], uint8_t(i % 256)) << i;

        std::ifstream in(path, std::ios::binary);
        CMassiveBuf f(1000);
        ASSERT_EQ(f.UncompressFromFile(in, int64_t(z.size())), RC_OK) << r.decoded;
        EXPECT_EQ(Sizes(f), r.chunks);
        // tellg returns -1 once a read has failed, so running into the end of the file would show
        // up here too.
        EXPECT_EQ(in.tellg(), std::streampos(z.size()));  // nothing read past the stream
    }
}

TEST(MassiveBuf, BrokenStreamsAreFailures) {
    const std::string path = Home("long.z");
    Python("import zlib; open('" + path + "','wb').write(zlib.compress(bytes(range(256))*40, 1))");
    const std::string z = fenxtest::ReadFile(path);
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"cut short", z.substr(0, z.size() / 2)},
        {"last byte missing", z.substr(0, z.size() - 1)},
        {"garbage", std::string(40, '\x55')},
        {"empty", std::string()},
    };
    for (const Row& r : rows) {
        CMassiveBuf b(1000);
        EXPECT_EQ(b.UncompressFromBuff(reinterpret_cast<const uint8_t*>(r.bytes.data()),
                                       uint32_t(r.bytes.size())),
                  RC_GENERAL_FAILURE)
            << r.name;
        std::istringstream in(r.bytes);
        CMassiveBuf f(1000);
        // The size passed is that of the whole stream, so the shortened inputs run out before the
        // promised count is reached.
        EXPECT_EQ(f.UncompressFromFile(in, int64_t(z.size())), RC_GENERAL_FAILURE) << r.name;
    }
}

TEST(MassiveBuf, DecodingStopsAtTheExpectedSize) {
    const std::string path = Home("zeros.z");
    Python("import zlib; open('" + path + "','wb').write(zlib.compress(bytes(100000), 9))");
    const std::string z = fenxtest::ReadFile(path);
    const auto* in = reinterpret_cast<const uint8_t*>(z.data());
    struct Row {
        int64_t limit;
        uint32_t rc;
    } rows[] = {{100000, RC_OK}, {99999, RC_GENERAL_FAILURE}, {4096, RC_GENERAL_FAILURE}};
    // The limit is inclusive: 100000 zeros pass at 100000 and fail at 99999. The size bound is
    // checked on failed rows as well, so with a limit of 4096 the buffer may hold at most 5096
    // bytes.
    for (const Row& r : rows) {
        CMassiveBuf b(1000);
        b.SetUncompressLimit(r.limit);
        EXPECT_EQ(b.UncompressFromBuff(in, uint32_t(z.size())), r.rc) << r.limit;
        EXPECT_LE(b.GetTotalSize(), r.limit + 1000) << r.limit;  // never past one more chunk
        std::ifstream file(path, std::ios::binary);
        CMassiveBuf f(1000);
        f.SetUncompressLimit(r.limit);
        EXPECT_EQ(f.UncompressFromFile(file, int64_t(z.size())), r.rc) << r.limit;
    }
}

TEST(MassiveBuf, RawFileRoundTripAndShortRead) {
    CMassiveBuf b(8);
    ASSERT_TRUE(b.Allocate(20));
    const std::vector<uint8_t> data = Sample(20);
    ASSERT_TRUE(b.CopyFrom(0, data.data(), 20));
    std::stringstream s;
    ASSERT_TRUE(b.WriteToFile(s));
    EXPECT_EQ(s.str(), std::string(data.begin(), data.end()));

    CMassiveBuf back(8);
    ASSERT_TRUE(back.Allocate(20));
    // ReadFromFile takes no length and fills what is already allocated, so Allocate must come
    // first.
    ASSERT_TRUE(back.ReadFromFile(s));
    EXPECT_EQ(Bytes(back), data);

    std::istringstream shortFile(std::string(data.begin(), data.begin() + 12));
    // Twelve bytes fill the first chunk of 8 and half of the second; a source shorter than the 20
    // allocated counts as a failure.
    EXPECT_FALSE(back.ReadFromFile(shortFile));
}
