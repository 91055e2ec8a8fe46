// The receiver layout image in full: the body and its block, the compressed
// and plain containers, older block versions and the older body, refusals
// of malformed images, files, and turning a free list into a grid. Expected
// images are built and checked by python3's zlib and struct from the format.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "RcvLayout.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace layouttest;

namespace {

// Shared by the scripts: the image CRC (register from 0, no inversion), the
// two containers, a default port record and a 15-byte receiver record.
const char* kPyLib = R"(import zlib, struct, sys
def crc(b): return ~zlib.crc32(b, 0xFFFFFFFF) & 0xFFFFFFFF
TAG_EX = bytes.fromhex('39A8849310C16545891262B3F8392CD8')
TAG = bytes.fromhex('97FB0ABAC7EE7C4CBF48D2590E3E803E')
def packed(payload, stored=None):
    c = zlib.compress(payload)
    h = TAG_EX + struct.pack('<IIII', 4, len(c), len(payload) if stored is None else stored, 0) + c
    return h + struct.pack('<I', crc(h))
def plain(payload):
    h = TAG + bytes(4) + payload
    return h + struct.pack('<I', crc(h))
def block(body, version=10, kind=0x80):
    return struct.pack('<I', (kind << 24) | (version << 16) | (len(body) + 4)) + body
def port(x=0, y=0, w=512, h=512, bs=255, bp=255, show=1):
    return struct.pack('<iiiiBBB9x', x, y, w, h, bs, bp, show)
def rcv(card, flags, s, p, x, y, w, h):
    return struct.pack('<hBHHHHHH', card, flags, s, p, x, y, w, h)
def head(auto=1):
    return bytes([2, auto]) + bytes(62)
def fixed(style, n, rows, cols, senders):
    return struct.pack('<BHHHHHH', style, n, rows, cols, 0, 0, senders)
def sender(ports):
    return struct.pack('<H', len(ports)) + bytes(30) + b''.join(ports)
)";

// Runs the script with the library; argv[1] is `in` (written first when
// given), argv[2] an output file returned through `made`.
std::string Py(const std::string& script, const std::vector<uint8_t>& in = {},
               std::vector<uint8_t>* made = nullptr) {
    const std::string dir = fenxtest::HomeDir();
    EXPECT_TRUE(fenxtest::WriteFile(dir + "/check.py", std::string(kPyLib) + script));
    EXPECT_TRUE(fenxtest::WriteFile(dir + "/in.bin", std::string(in.begin(), in.end())));
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand(
                  "python3 " + dir + "/check.py " + dir + "/in.bin " + dir + "/out.bin 2>&1", &out),
              0)
        << out;
    if (made) {
        const std::string bytes = fenxtest::ReadFile(dir + "/out.bin");
        made->assign(bytes.begin(), bytes.end());
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::vector<uint8_t> Make(const std::string& expr) {
    std::vector<uint8_t> made;
    Py("open(sys.argv[2], 'wb').write(" + expr + ")\n", {}, &made);
    return made;
}

std::vector<uint8_t> Save(CRcvLayout& l, bool container) {
    std::vector<uint8_t> image(l.GetFileLength(container));
    int length = static_cast<int>(image.size());
    EXPECT_EQ(l.SaveToBufferEx(image.data(), length, container), RC_OK);
    image.resize(static_cast<size_t>(length));
    return image;
}

uint32_t Load(CRcvLayout& l, const std::vector<uint8_t>& image) {
    return l.LoadFromBufferEx(image.data(), static_cast<uint32_t>(image.size()));
}

// Two senders of two ports, port 1 of sender 1 with an area, a backup and a
// show count; one receiver with output offsets and one void.
void MakeLayout(CRcvLayout& l) {
    l.SetSimpleStyle(false);
    ASSERT_TRUE(l.ChangeTotalCount(2));
    l.SetAutoCalPortArea(false);
    ASSERT_TRUE(l.ChangeSenderInfoV2(2));
    l.ChangeSenderPort(2);
    SSenderPortInfo* p = l.GetSenderInfo(1, 1);
    p->x = -5;
    p->y = 7;
    p->width = 100;
    p->height = 50;
    p->backupSrcSender = 1;
    p->backupSrcPort = 0;
    p->multiCntShow = 3;
    SRcvRegionData* r = l.GetRcvRegion(0);
    r->cardIndex = 1;
    r->flags = kInited | CRcvLayout::FLAG_OUT_OFFSET;
    r->senderIndex = 1;
    r->portIndex = 1;
    r->x = 10;
    r->y = 20;
    r->width = 64;
    r->height = 32;
    for (int i = 0; i < 64; ++i) r->outOffset[i] = static_cast<uint8_t>(i);
    r = l.GetRcvRegion(1);
    r->cardIndex = -1;
    r->flags = kNoUse;
    r->x = 300;
}

const char* kExpectedBody =
    "body = head(0) + fixed(1, 2, 1, 1, 2) + sender([port(), port()])"
    " + sender([port(), port(-5, 7, 100, 50, 1, 0, 3)])"
    " + rcv(1, 9, 1, 1, 10, 20, 64, 32) + rcv(-1, 4, 0, 0, 300, 0, 128, 128) + bytes(range(64))\n";

TEST(RcvLayoutImageForm, BodyBlockAndContainerBytes) {
    CRcvLayout l;
    MakeLayout(l);
    // 77 + 2 x (32 + 2 x 28) + 2 x 15 + 64
    EXPECT_EQ(l.GetSaveNeedBufLen(), 347u);
    EXPECT_EQ(l.GetFileLength(true), 387u);
    std::vector<uint8_t> body(347);
    ASSERT_EQ(l.SaveToBuffer(body.data(), 0), 347u);
    EXPECT_EQ(
        Py(std::string(kExpectedBody) + "print(open(sys.argv[1], 'rb').read() == body)\n", body),
        "True");

    const std::vector<uint8_t> image = Save(l, true);
    EXPECT_EQ(Py(std::string(kExpectedBody) +
                     "d = open(sys.argv[1], 'rb').read(); p = zlib.decompress(d[32:-4])\n"
                     "print(d[:16] == TAG_EX, struct.unpack('<IIII', d[16:32]) == "
                     "(4, len(d) - 36, 351, 0), crc(d[:-4]) == struct.unpack('<I', d[-4:])[0], "
                     "p == block(body))\n",
                 image),
              "True True True True");

    // The bare form is the compressed payload alone; both load back and
    // save to the same bytes.
    const std::vector<uint8_t> bare = Save(l, false);
    EXPECT_EQ(bare, std::vector<uint8_t>(image.begin() + 32, image.end() - 4));
    CRcvLayout back;
    ASSERT_EQ(Load(back, image), RC_OK);
    EXPECT_EQ(Save(back, true), image);
    EXPECT_FALSE(back.IsSimpleStyle());
    EXPECT_EQ(back.GetTotalSenderInfoCount(), 2);
    EXPECT_EQ(int(back.GetSenderInfo(1, 1)->x), -5);
    EXPECT_EQ(back.GetRcvRegion(0)->outOffset[63], 63);
    EXPECT_EQ(Load(back, bare), RC_BAD_IMAGE);  // the bare form has no container
}

TEST(RcvLayoutImageForm, MalformedImagesLeaveTheLayout) {
    CRcvLayout l;
    MakeLayout(l);
    const std::vector<uint8_t> good = Save(l, true);
    std::vector<uint8_t> crc = good, crcLate = good, tag = good;
    crc[16] ^= 1;
    crcLate[good.size() - 5] ^= 0x80;
    tag[0] ^= 1;
    const std::string fixedBody =
        "head() + fixed(0, 1, 1, 1, 1) + sender([]) + rcv(0,0,0,0,0,0,8,8)";
    struct {
        const char* name;
        std::vector<uint8_t> image;
        uint32_t rc;
    } cases[] = {
        {"length byte", crc, RC_CHECKSUM},
        {"last byte before the CRC", crcLate, RC_CHECKSUM},
        {"identifier", tag, RC_BAD_IMAGE},
        {"short", std::vector<uint8_t>(good.begin(), good.begin() + 35), RC_BAD_IMAGE},
        {"stored length not the inflated one", Make("packed(block(" + fixedBody + "), 125)"),
         RC_BAD_IMAGE},
        {"stored length past the cap", Make("packed(block(" + fixedBody + "), 0xFFFFFFF0)"),
         RC_BAD_IMAGE},
        {"not a zlib stream",
         Make("(lambda h: h + struct.pack('<I', crc(h)))(TAG_EX + "
              "struct.pack('<IIII', 4, 8, 8, 0) + bytes(8))"),
         RC_BAD_IMAGE},
        {"block length below 4", Make("packed(struct.pack('<I', 0x800A0002) + bytes(8))"),
         RC_BAD_BLOCK_STREAM},
        {"block past the payload", Make("packed(struct.pack('<I', 0x800A0040) + bytes(8))"),
         RC_BAD_BLOCK_STREAM},
        {"no layout block", Make("packed(block(" + fixedBody + ", 10, 0x81))"),
         RC_BAD_BLOCK_STREAM},
        {"body shorter than its head", Make("packed(block(bytes(40)))"), RC_BAD_BLOCK_STREAM},
        {"sender block missing", Make("packed(block(head() + fixed(0, 1, 1, 1, 1)))"),
         RC_BAD_BLOCK_STREAM},
        {"records missing",
         Make("packed(block(head() + fixed(1, 3, 0, 0, 1) + sender([]) + rcv(0,0,0,0,0,0,8,8)))"),
         RC_BAD_BLOCK_STREAM},
        {"output offsets missing",
         Make("packed(block(head() + fixed(1, 1, 0, 0, 1) + sender([]) + rcv(0,8,0,0,0,0,8,8)))"),
         RC_BAD_BLOCK_STREAM},
    };
    for (const auto& c : cases) {
        CRcvLayout target;
        ASSERT_EQ(target.ChangeColRowCount(3, 1), 0);
        target.SetCurSender(0);
        EXPECT_EQ(Load(target, c.image), c.rc) << c.name;
        EXPECT_TRUE(target.IsSimpleStyle()) << c.name;
        EXPECT_EQ(target.GetColCount(), 3) << c.name;
        EXPECT_EQ(target.GetTotalSenderInfoCount(), 1) << c.name;
        EXPECT_TRUE(target.GetAutoCalPortArea()) << c.name;
    }
}

// A grid whose record count is not its cell count: the grid takes its
// columns and rows, the records fill its first cells, a record past the last
// cell is read and skipped, a cell no record reaches keeps its defaults.
TEST(RcvLayoutImageForm, GridCountOtherThanItsCells) {
    CRcvLayout fewer;
    ASSERT_EQ(Load(fewer, Make("packed(block(head() + fixed(0, 1, 2, 1, 1) + sender([]) + "
                               "rcv(4,1,0,0,0,0,8,6)))")),
              RC_OK);
    ASSERT_TRUE(fewer.IsSimpleStyle());
    EXPECT_EQ(fewer.GetColCount(), 1);
    EXPECT_EQ(fewer.GetRowCount(), 2);
    ASSERT_EQ(fewer.GetTotalCount(), 2);
    EXPECT_EQ(At(fewer, 0).cardIndex, 4);
    EXPECT_EQ(At(fewer, 0).height, 6);
    EXPECT_EQ(At(fewer, 1).width, 128) << "a default cell";
    EXPECT_EQ(At(fewer, 1).y, 6) << "placed below the first";

    CRcvLayout more;
    ASSERT_EQ(Load(more, Make("packed(block(head() + fixed(0, 3, 1, 2, 1) + sender([]) + "
                              "rcv(1,1,0,0,0,0,8,8) + rcv(2,1,0,0,0,0,8,8) + "
                              "rcv(3,9,0,0,0,0,8,8) + bytes(64)))")),
              RC_OK);
    ASSERT_EQ(more.GetTotalCount(), 2);
    EXPECT_EQ(Cards(more), (std::vector<int>{1, 2}));
}

TEST(RcvLayoutImageForm, OlderVersionsAndForms) {
    // Version 2 counts card indexes from 1; below 8 offsets are 32 bytes.
    const std::string rcvs =
        "rcv(1,1,0,0,0,0,8,8) + rcv(2,9,0,0,8,0,8,8) + rcv(3,1,0,0,16,0,8,8) + "
        "rcv(0,1,0,0,24,0,8,8) + bytes(range(1, 33))";
    struct {
        const char* name;
        int version;
        std::vector<int> cards;
    } cases[] = {{"version 2", 2, {0, 1, 2, 0}}, {"version 7", 7, {1, 2, 3, 0}}};
    for (const auto& c : cases) {
        CRcvLayout l;
        // A block of another kind before the layout block is passed over.
        const std::vector<uint8_t> image = Make(
            "packed(block(bytes(6), 1, 0x33) + block(head() + fixed(1, 4, 0, 0, 1) + "
            "sender([]) + " +
            rcvs + ", " + std::to_string(c.version) + "))");
        ASSERT_EQ(Load(l, image), RC_OK) << c.name;
        EXPECT_EQ(Cards(l), c.cards) << c.name;
        const SRcvRegionData* r = l.GetRcvRegion(1);
        EXPECT_EQ(r->outOffset[0], 1) << c.name;
        EXPECT_EQ(r->outOffset[31], 32) << c.name;
        EXPECT_EQ(r->outOffset[32], 0) << c.name;  // the second half is zero
    }

    // The plain container with the older body: 15 senders of 144 bytes over
    // ports 0 to 4, then 13-byte records with one-byte senders and ports.
    CRcvLayout old;
    const std::vector<uint8_t> image = Make(
        "plain(block(head() + port(1, 2, 3, 4) + bytes(2160 - 28) + "
        "struct.pack('<BHHHHH', 1, 2, 0, 0, 0, 0) + "
        "struct.pack('<hBBBHHHH', 0, 1, 2, 5, 40, 50, 60, 70) + "
        "struct.pack('<hBBBHHHH', 1, 1, 0, 3, 0, 0, 8, 8), 9))");
    ASSERT_EQ(Load(old, image), RC_OK);
    EXPECT_FALSE(old.IsSimpleStyle());
    ASSERT_EQ(old.GetTotalCount(), 2);
    const Rec a = At(old, 0);
    EXPECT_EQ(a.senderIndex, 2);
    EXPECT_EQ(a.portIndex, 5);
    EXPECT_EQ(a.x, 40);
    EXPECT_EQ(a.height, 70);
    // Senders up to the highest in use, ports up to the highest in use.
    EXPECT_EQ(old.GetTotalSenderInfoCount(), 3);
    EXPECT_EQ(old.GetPortCount(0), 6);
    EXPECT_EQ(int(old.GetSenderInfo(0, 0)->height), 4);
}

// A sender block of more than 160 ports keeps 160 of them and the reader
// steps over the whole block to the next sender.
TEST(RcvLayoutImageForm, SenderBlockPastTheTableIsSteppedOver) {
    CRcvLayout l;
    ASSERT_EQ(Load(l, Make("packed(block(head() + fixed(1, 1, 0, 0, 2) + "
                           "sender([port(1)] * 161) + sender([port(5, 6)]) + "
                           "rcv(0,1,1,0,0,0,8,8)))")),
              RC_OK);
    ASSERT_EQ(l.GetTotalSenderInfoCount(), 2);
    EXPECT_EQ(l.GetPortCount(0), 160);
    EXPECT_EQ(l.GetSenderInfo(0, 159)->x, 1);
    EXPECT_EQ(l.GetPortCount(1), 1);
    EXPECT_EQ(l.GetSenderInfo(1, 0)->x, 5);
    EXPECT_EQ(l.GetSenderInfo(1, 0)->y, 6);
    EXPECT_EQ(At(l, 0).senderIndex, 1);
}

// The older body has 15 senders: a receiver on a higher sender does not
// raise the count past them.
TEST(RcvLayoutImageForm, OldBodyHoldsFifteenSenders) {
    CRcvLayout l;
    ASSERT_EQ(Load(l, Make("plain(block(head() + bytes(2160) + "
                           "struct.pack('<BHHHHH', 1, 2, 0, 0, 0, 0) + "
                           "struct.pack('<hBBBHHHH', 0, 1, 20, 0, 0, 0, 8, 8) + "
                           "struct.pack('<hBBBHHHH', 0, 1, 3, 4, 8, 0, 8, 8), 9))")),
              RC_OK);
    EXPECT_EQ(l.GetTotalSenderInfoCount(), 15);
    EXPECT_EQ(l.GetPortCount(0), 5);
    EXPECT_EQ(At(l, 0).senderIndex, 20);
}

// The payload walk: a later layout block replaces an earlier one, a block
// shorter than its own header is refused, and the compressed length must
// leave the CRC alone.
TEST(RcvLayoutImageForm, PayloadWalkAndCompressedLength) {
    const std::string one = "block(head() + fixed(1, 1, 0, 0, 0) + rcv(4,1,0,0,0,0,8,8))";
    const std::string two = "block(head() + fixed(1, 2, 0, 0, 0) + rcv(5,1,0,0,0,0,8,8) * 2)";
    CRcvLayout l;
    ASSERT_EQ(Load(l, Make("packed(" + one + " + " + two + ")")), RC_OK);
    EXPECT_EQ(Cards(l), (std::vector<int>{5, 5}));
    ASSERT_EQ(Load(l, Make("packed(" + two + " + " + one + ")")), RC_OK);
    EXPECT_EQ(Cards(l), (std::vector<int>{4}));

    // A first header of length 2: the layout block after it is never reached.
    EXPECT_EQ(Load(l, Make("packed(b'\\x02\\x00' + " + one + ")")), RC_BAD_BLOCK_STREAM);

    // The stored compressed length 4 past the stream runs into the CRC.
    const std::vector<uint8_t> over = Make(
        "(lambda p: (lambda c: (lambda h: h + struct.pack('<I', crc(h)))("
        "TAG_EX + struct.pack('<IIII', 4, len(c) + 4, len(p), 0) + c))(zlib.compress(p)))(" +
        one + ")");
    EXPECT_EQ(Load(l, over), RC_BAD_IMAGE);
    EXPECT_EQ(Cards(l), (std::vector<int>{4}));
}

TEST(RcvLayoutImageForm, CurrentSenderFollowsTheImage) {
    const std::string senders = "sender([]) + sender([]) + sender([])";
    CRcvLayout l;
    l.SetCurSender(5);
    ASSERT_EQ(Load(l, Make("packed(block(head() + fixed(1, 1, 0, 0, 3) + " + senders +
                           " + rcv(0,1,2,0,0,0,8,8)))")),
              RC_OK);
    EXPECT_EQ(l.GetCurSender(), 0);  // not below the 3 senders read
    ASSERT_EQ(Load(l, Make("packed(block(head() + fixed(1, 1, 0, 0, 3) + " + senders +
                           " + rcv(0,3,2,7,0,0,8,8)))")),
              RC_OK);
    EXPECT_EQ(l.GetCurSender(), 2);  // a selected receiver's
    EXPECT_EQ(l.GetCurPort(), 7);
}

// Regression: a layout whose block passed the 16-bit block length was
// saved with the length cut to 16 bits, an image that could not be read.
TEST(RcvLayoutImageForm, OversizedAndShortSaves) {
    CRcvLayout big;
    Fill(big, std::vector<Rcv>(4400, Rcv{0, 0, 0, 0, 0, 8, 8, 0}));
    EXPECT_GT(big.GetSaveNeedBufLen() + 4, 0xFFFFu);
    std::vector<uint8_t> buf(big.GetFileLength(true), 0x5A);
    int length = static_cast<int>(buf.size());
    EXPECT_EQ(big.SaveToBufferEx(buf.data(), length, true), RC_CANNOT_SERVE);
    EXPECT_EQ(buf, std::vector<uint8_t>(buf.size(), 0x5A));

    const std::string path = fenxtest::HomeDir() + "/layout.rcvl";
    CRcvLayout l;
    MakeLayout(l);
    ASSERT_EQ(l.SaveToFile(path.c_str()), RC_OK);
    const std::string before = fenxtest::ReadFile(path);
    EXPECT_EQ(std::vector<uint8_t>(before.begin(), before.end()), Save(l, true));
    EXPECT_EQ(big.SaveToFile(path.c_str()), RC_CANNOT_SERVE);
    EXPECT_EQ(fenxtest::ReadFile(path), before);  // the old file stays
    CRcvLayout back;
    ASSERT_EQ(back.LoadFromFile(path.c_str()), RC_OK);
    EXPECT_EQ(back.GetTotalSenderInfoCount(), 2);

    const std::string shortPath = fenxtest::HomeDir() + "/short.rcvl";
    ASSERT_TRUE(fenxtest::WriteFile(shortPath, before.substr(0, 36)));
    EXPECT_EQ(back.LoadFromFile(shortPath.c_str()), RC_BAD_IMAGE);
    EXPECT_EQ(back.LoadFromFile((fenxtest::HomeDir() + "/none").c_str()), RC_FILE_NOT_OPENED);
    EXPECT_EQ(l.SaveToFile((fenxtest::HomeDir() + "/none/layout.rcvl").c_str()),
              RC_FILE_NOT_OPENED);  // a folder that is not there

    // One byte short of the compressed image: refused, nothing written.
    const size_t k = before.size() - 36;
    std::vector<uint8_t> small(before.size(), 0x33);
    length = static_cast<int>(k + 35);
    EXPECT_EQ(l.SaveToBufferEx(small.data(), length, true), RC_CANNOT_SERVE);
    EXPECT_EQ(small, std::vector<uint8_t>(before.size(), 0x33));
}

// The records an image holds beside the layout's sender blocks (32 + 28 P
// bytes each) and output-offset blocks (64 each), worked by hand from
// 65,535 - 4 - 77: such a layout saves, one record more is refused.
TEST(RcvLayoutImageForm, RecordLimitOfTheSixteenBitBlock) {
    const struct {
        int senders, ports, offsets, limit;
    } cases[] = {
        {1, 0, 0, 4361},   // 65,422 / 15
        {1, 10, 0, 4342},  // 65,142 / 15
        {2, 10, 0, 4322},  // 64,830 / 15
        {1, 10, 2, 4334},  // 65,014 / 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.senders << " senders, " << c.ports << " ports, "
                                        << c.offsets << " offsets");
        for (const int n : {c.limit, c.limit + 1}) {
            CRcvLayout l;
            Fill(l, std::vector<Rcv>(size_t(n), Rcv{0, 0, 0, 0, 0, 8, 8, kInited}));
            ASSERT_TRUE(l.ChangeSenderInfoV2(uint16_t(c.senders)));
            l.ChangeSenderPort(uint16_t(c.ports));
            for (int k = 0; k < c.offsets; ++k)
                l.GetRcvRegion(k)->flags |= CRcvLayout::FLAG_OUT_OFFSET;
            EXPECT_EQ(l.GetImageRecordLimit(), c.limit);
            std::vector<uint8_t> buf(l.GetFileLength(true));
            int length = static_cast<int>(buf.size());
            EXPECT_EQ(l.SaveToBufferEx(buf.data(), length, true),
                      n == c.limit ? RC_OK : RC_CANNOT_SERVE)
                << n;
        }
    }
}

TEST(RcvLayoutImageForm, FreeListToGrid) {
    struct {
        const char* name;
        std::vector<Rcv> rcvs;
        bool ok;
        int rows, cols;
        std::vector<int> voids;  // cells marked void
    } cases[] = {
        {"2 x 2",
         {{0, 0, 0, 0, 0, 64, 64, 0},
          {0, 0, 1, 64, 0, 64, 64, 0},
          {0, 0, 2, 0, 64, 64, 64, 0},
          {0, 0, 3, 64, 64, 64, 64, 0}},
         true,
         2,
         2,
         {}},
        {"moved by 32",
         {{0, 0, 0, 32, 32, 64, 64, 0},
          {0, 0, 1, 96, 32, 64, 64, 0},
          {0, 0, 2, 32, 96, 64, 64, 0},
          {0, 0, 3, 96, 96, 64, 64, 0}},
         true,
         3,
         3,
         {0, 1, 2, 3, 6}},
        {"overlap", {{0, 0, 0, 0, 0, 64, 64, 0}, {0, 0, 1, 32, 32, 64, 64, 0}}, false, 0, 0, {}},
        {"uneven row", {{0, 0, 0, 0, 0, 64, 64, 0}, {0, 0, 1, 64, 0, 64, 32, 0}}, false, 0, 0, {}},
        // Regression: a receiver of no height made the row walk endless.
        {"no height", {{0, 0, 0, 0, 0, 64, 0, 0}}, false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        CRcvLayout l;
        Fill(l, c.rcvs);
        unsigned short rows = 0, cols = 0;
        EXPECT_EQ(l.Complex2SimpleStyle(&rows, &cols), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_FALSE(l.IsSimpleStyle()) << c.name;
            EXPECT_EQ(l.GetTotalCount(), c.rcvs.size()) << c.name;
            continue;
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(cols, c.cols) << c.name;
        EXPECT_TRUE(l.IsSimpleStyle()) << c.name;
        ASSERT_EQ(l.GetTotalCount(), c.rows * c.cols) << c.name;
        for (int i = 0; i < l.GetTotalCount(); ++i) {
            const bool isVoid = std::find(c.voids.begin(), c.voids.end(), i) != c.voids.end();
            EXPECT_EQ(l.IsNoUse(static_cast<unsigned short>(i)), isVoid) << c.name << " " << i;
            EXPECT_FALSE(l.IsInited(static_cast<unsigned short>(i))) << c.name;
        }
        if (c.rows == 3) {
            EXPECT_EQ(At(l, 0).width, 32);  // the corner filler
            EXPECT_EQ(At(l, 0).height, 32);
            EXPECT_EQ(At(l, 4).width, 64);
            EXPECT_EQ(At(l, 4).cardIndex, 0);
            EXPECT_EQ(At(l, 8).cardIndex, 3);
        } else {
            EXPECT_EQ(At(l, 3).x, 64);
            EXPECT_EQ(At(l, 3).cardIndex, 3);
        }
    }
}

// A grid shifted along one axis only: the corner filler takes the other
// size from the first receiver on the edge, the hole below (or beside) it is
// filled, and the cells lose their senders, ports and flags.
TEST(RcvLayoutImageForm, GridShiftedAlongOneAxis) {
    struct Cell {
        int card, x, y, w, h;
        bool isVoid;
    };
    struct {
        const char* name;
        std::vector<Rcv> rcvs;
        std::vector<Cell> cells;  // 2 x 2, row by row
    } cases[] = {
        {"right by 32",
         {{1, 2, 5, 32, 0, 64, 64, kInited | kSelected}, {1, 2, 6, 32, 64, 64, 64, kInited}},
         {{0, 0, 0, 32, 64, true},
          {5, 32, 0, 64, 64, false},
          {0, 0, 64, 32, 64, true},
          {6, 32, 64, 64, 64, false}}},
        {"down by 32",
         {{1, 2, 5, 0, 32, 64, 64, kInited}, {1, 2, 6, 64, 32, 64, 64, kInited}},
         {{0, 0, 0, 64, 32, true},
          {0, 64, 0, 64, 32, true},
          {5, 0, 32, 64, 64, false},
          {6, 64, 32, 64, 64, false}}},
    };
    for (const auto& c : cases) {
        CRcvLayout l;
        Fill(l, c.rcvs);
        unsigned short rows = 0, cols = 0;
        ASSERT_TRUE(l.Complex2SimpleStyle(&rows, &cols)) << c.name;
        EXPECT_EQ(rows, 2) << c.name;
        EXPECT_EQ(cols, 2) << c.name;
        ASSERT_EQ(l.GetTotalCount(), 4) << c.name;
        for (int i = 0; i < 4; ++i) {
            const Rec r = At(l, i);
            const Cell& want = c.cells[static_cast<size_t>(i)];
            EXPECT_EQ(r.cardIndex, want.card) << c.name << " " << i;
            EXPECT_EQ(r.x, want.x) << c.name << " " << i;
            EXPECT_EQ(r.y, want.y) << c.name << " " << i;
            EXPECT_EQ(r.width, want.w) << c.name << " " << i;
            EXPECT_EQ(r.height, want.h) << c.name << " " << i;
            EXPECT_EQ(r.flags, want.isVoid ? kNoUse : 0) << c.name << " " << i;
            EXPECT_EQ(r.senderIndex, 0) << c.name << " " << i;
            EXPECT_EQ(r.portIndex, 0) << c.name << " " << i;
        }
    }
}

}  // namespace

namespace {

// One receiver with an output offset: the body is 77 + 32 + 15 + 64 = 188
// bytes; below block version 8 only 32 offset bytes are read, and version 2
// counts card indexes from 1.
TEST(RcvLayoutImageForm, BlockVersionsOfOneBody) {
    CRcvLayout l;
    l.SetSimpleStyle(false);
    SRcvRegionData* r = l.GetRcvRegion(0);
    r->cardIndex = 3;
    r->flags = CRcvLayout::FLAG_INITED | CRcvLayout::FLAG_OUT_OFFSET;
    for (int i = 0; i < 64; ++i) r->outOffset[i] = static_cast<uint8_t>(i + 1);
    std::vector<uint8_t> body(188 + 8);
    ASSERT_EQ(l.SaveToBuffer(body.data(), 0), 188u);
    struct {
        unsigned version;
        int used, card, lastOffset;
    } cases[] = {{8, 188, 3, 64}, {7, 156, 3, 0}, {2, 156, 2, 0}, {1, 156, 3, 0}};
    for (const auto& c : cases) {
        CRcvLayout m;
        EXPECT_EQ(m.LoadFromBufferV2(body.data(), 188, c.version), c.used) << c.version;
        SRcvRegionData got;
        ASSERT_TRUE(m.GetRcvRegion(uint16_t(0), got)) << c.version;
        EXPECT_EQ(got.cardIndex, c.card) << c.version;
        EXPECT_EQ(got.outOffset[31], 32) << c.version;
        EXPECT_EQ(got.outOffset[63], c.lastOffset) << c.version;
    }
}

// An old body: a selected receiver leaves the current sender and port, the
// sender table ends at the highest sender in use, ports at the highest port.
TEST(RcvLayoutImageForm, OldBodyKeepsTheCurrentPort) {
    std::vector<uint8_t> b(2235 + 13, 0);
    b[2224] = 1;  // complex
    b[2225] = 1;  // one receiver
    uint8_t* q = &b[2235];
    q[2] = CRcvLayout::FLAG_INITED | CRcvLayout::FLAG_SELECTED;
    q[3] = 1;   // sender
    q[4] = 2;   // port
    q[9] = 64;  // width
    q[11] = 32;
    CRcvLayout l;
    ASSERT_EQ(l.LoadFromBuffer(b.data(), static_cast<int>(b.size()), 10), 2248);
    EXPECT_EQ(l.GetCurSender(), 0);
    EXPECT_EQ(l.GetCurPort(), 0);
    EXPECT_EQ(l.GetTotalSenderInfoCount(), 2);
    EXPECT_EQ(l.GetPortCount(0), 3);
    EXPECT_EQ(l.GetInitedCount(1, 2), 1);
}

}  // namespace
