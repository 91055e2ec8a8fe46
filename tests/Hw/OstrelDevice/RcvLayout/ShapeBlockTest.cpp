// The shaped-module block of both wirings: header, records, CRC, the plain
// form below 64 KiB and the zlib form above, and the refusals of the
// loader. Expected blocks are built by python3's struct and zlib.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ResultCode.h"
#include "ShapeFixture.h"

using namespace shapetest;

namespace {

// Two module types (saved in list order, loaded in type order) and four
// modules, one of them not in use.
void FillParallel(CShapeModuleParallelManager& m) {
    CShapeModuleParallelOneRouteInfo arc = ParRoute(2, 2, 1, 1, 3);
    arc.SetName("Arc", 3);
    arc.SetIsPointScan(1);
    arc.GetPixelSequence()[0] = SPixelSequenceEx{0, 0, 0, 0};
    arc.GetPixelSequence()[1] = SPixelSequenceEx{0, 1, 1, 0};
    const uint8_t row[] = {0, 1, 0};
    std::memcpy(arc.GetVoidFlag(), row, 3);
    arc.GetOneScanValidPoint()[0] = 2;
    arc.GetOneScanVoidPoint()[0] = 1;
    CShapeModuleParallelOneRouteInfo dot = ParRoute(1, 1, 1, 2, 1);
    dot.GetPixelSequence()[0] = SPixelSequenceEx{1, 0, 0, 0};
    dot.GetVoidFlag()[16384] = 0;
    dot.GetOneScanValidPoint()[1] = 1;
    m.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&arc);
    m.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&dot);
    CShapeModuleParallelAllRectInfo& l = *m.GetShapeModuleParallelAllRectInfo();
    Add(l, ParRect(2, 9, 0x03, 4, 8, 2, 1, 1, 1, 3));
    Add(l, ParRect(1, 5, 0x01, 0, 0, 1, 1, 2, 1, 1));
    Add(l, ParRect(2, 3, 0x00, 7, 7, 2, 1, 1, 3, 3));
    Add(l, ParRect(2, 1, 0x19, 6, 8, 2, 1, 1, 2, 3));
    m.SetCabinetRotationAngle(3);
}

const char* kParallelBody =
    "pbasic(2, 5, 2, 1, 'Arc', 1, 3) + pbasic(1, 1, 1, 1, '', 2, 1)"
    " + pdetail(2, 1, 1, {0: (0, 0, 0, 0), 1: (0, 1, 1, 0)}, {0: 0, 1: 1, 2: 0}, [2], [1])"
    " + pdetail(1, 1, 2, {0: (1, 0, 0, 0)}, {16384: 0}, [0, 1], [0, 0])"
    " + prect(2, 9, 3, 4, 8, 2, 1, 1, 1, 3) + prect(1, 5, 1, 0, 0, 1, 1, 2, 1, 1)"
    " + prect(2, 1, 0x19, 6, 8, 2, 1, 1, 2, 3)";

void FillSerial(CShapeModuleSerialManager& m) {
    CShapeModuleSerailOneRouteInfo ring = SerRoute(3, 2, 1, 1, 6, 2);
    ring.SetName("Ring", 4);
    ring.GetPixelSequence()[0] = SPixelSequenceEx{0, 0, 0, 0};
    ring.GetPixelSequence()[1] = SPixelSequenceEx{0, 1, 1, 0};
    for (uint16_t k = 0; k < 6; ++k)
        ring.GetPinPositionInfo()[k] =
            SPinPositionInfo{0, uint16_t(k / 3), k, uint16_t(k % 3), k, 0};
    CShapeModuleSerailOneRouteInfo dot = SerRoute(1, 1, 1, 1, 1, 1);
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&ring);
    m.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&dot);
    CShapeModuleSerailAllRectInfo& l = *m.GetShapeModuleSerailAllRectInfo();
    Add(l, SerRect(3, 4, 0x01, 10, 0, 2, 1, 1, 1, 6, 2));
    Add(l, SerRect(1, 2, 0x03, 0, 1, 1, 1, 2, 1, 1, 1));
    Add(l, SerRect(3, 8, 0x00, 14, 0, 2, 1, 1, 3, 6, 2));
    Add(l, SerRect(3, 6, 0x01, 12, 0, 2, 1, 1, 2, 6, 2, 4));
    m.SetCabinetRotationAngle(1);
}

const char* kSerialBody =
    "sbasic(3, 1, 2, 1, 'Ring', 1, 6, 2) + sbasic(1, 1, 1, 1, '', 1, 1, 1)"
    " + sdetail(2, 1, 1, 6, {0: (0, 0, 0, 0), 1: (0, 1, 1, 0)},"
    "           {k: (0, k // 3, k, k % 3, k, 0) for k in range(6)})"
    " + sdetail(1, 1, 1, 1)"
    " + srect(3, 4, 1, 10, 0, 2, 1, 1, 1, 6, 2, 1) + srect(1, 2, 3, 0, 1, 1, 1, 2, 1, 1, 1, 1)"
    " + srect(3, 6, 1, 12, 0, 2, 1, 1, 2, 6, 2, 4)";

// A parallel model of one route of w x 1 fresh places and `rects` modules.
void FillPlaces(CShapeModuleParallelManager& m, int w, int scan, int rects) {
    CShapeModuleParallelOneRouteInfo r = ParRoute(1, w, 1, scan, 16);
    m.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&r);
    for (int i = 0; i < rects; ++i)
        Add(*m.GetShapeModuleParallelAllRectInfo(), ParRect(1, i + 1, 1, 0, 0, w, 1, 1, i + 1, 16));
}

std::string PlacesBody(int w, int scan, int rects) {
    return "pbasic(1, 1, " + std::to_string(w) + ", 1, '', " + std::to_string(scan) +
           ", 16) + pdetail(" + std::to_string(w) + ", 1, " + std::to_string(scan) +
           ") + b''.join(prect(1, i + 1, 1, 0, 0, " + std::to_string(w) +
           ", 1, 1, i + 1, 16) for i in range(" + std::to_string(rects) + "))";
}

}  // namespace

TEST(ShapeBlock, EmptyModelsGiveTheBareHeader) {
    CShapeModuleParallelManager p;
    CShapeModuleSerialManager s;
    p.SetCabinetRotationAngle(2);
    EXPECT_EQ(p.GetNeedBlockLen(), 49);
    EXPECT_EQ(s.GetNeedBlockLen(), 49);
    EXPECT_EQ(Save(p), Make("block(b'', 1, 0, 0, 2)"));
    EXPECT_EQ(Save(s), Make("block(b'', 2, 0, 0, 0)"));

    CShapeModuleParallelManager back;
    FillParallel(back);
    ASSERT_EQ(back.LoadBufFromBuffer(Save(p).data(), 49), 0u);
    EXPECT_EQ(back.GetShapeModuleParallelAllRouteInfo()->GetRouteInfoCount(), 0);
    EXPECT_EQ(back.GetShapeModuleParallelAllRectInfo()->GetRectInfoCount(), 0);
}

TEST(ShapeBlock, ParallelRecordsAsTheLayoutGivesThem) {
    CShapeModuleParallelManager m;
    FillParallel(m);
    const std::vector<uint8_t> block = Save(m);
    const std::vector<uint8_t> want = Make("block(" + std::string(kParallelBody) + ", 1, 2, 3, 3)");
    EXPECT_EQ(Diff(block, want), "same");
    EXPECT_EQ(m.GetNeedBlockLen(), static_cast<int>(want.size()));

    // Loaded: routes in type order, modules in type and module order and
    // renumbered from 1 per type, flags as saved.
    CShapeModuleParallelManager back;
    ASSERT_EQ(back.LoadBufFromBuffer(block.data(), static_cast<int>(block.size())), 0u);
    CShapeModuleParallelAllRouteInfo& routes = *back.GetShapeModuleParallelAllRouteInfo();
    ASSERT_EQ(routes.GetRouteInfoCount(), 2);
    EXPECT_EQ(routes.QueryRouteInfoByIndex(0)->GetTypeIndex(), 1);
    EXPECT_TRUE(routes.QueryRouteInfoByIndex(1)->IsPointScan());
    CShapeModuleParallelAllRectInfo& rects = *back.GetShapeModuleParallelAllRectInfo();
    ASSERT_EQ(rects.GetRectInfoCount(), 3);
    struct {
        int type, module, x;
        uint8_t flags;
    } want3[] = {{1, 1, 0, 0x01}, {2, 1, 6, 0x19}, {2, 2, 4, 0x03}};
    for (int i = 0; i < 3; ++i) {
        const CShapeModuleParallelOneRectInfo* r = rects.QueryRectInfo(i);
        EXPECT_EQ(r->GetTypeIndex(), want3[i].type) << i;
        EXPECT_EQ(r->GetModuleIndex(), want3[i].module) << i;
        EXPECT_EQ(r->GetXOffset(), want3[i].x) << i;
        EXPECT_EQ(r->GetFlags(), want3[i].flags) << i;
    }
    // Saved again, the same records in their new order.
    back.SetCabinetRotationAngle(3);
    EXPECT_EQ(
        Diff(Save(back), Make("block(pbasic(1, 1, 1, 1, '', 2, 1) + pbasic(2, 5, 2, 1, 'Arc', 1, 3)"
                              " + pdetail(1, 1, 2, {0: (1, 0, 0, 0)}, {16384: 0}, [0, 1], [0, 0])"
                              " + pdetail(2, 1, 1, {0: (0, 0, 0, 0), 1: (0, 1, 1, 0)},"
                              "           {0: 0, 1: 1, 2: 0}, [2], [1])"
                              " + prect(1, 1, 1, 0, 0, 1, 1, 2, 1, 1)"
                              " + prect(2, 1, 0x19, 6, 8, 2, 1, 1, 2, 3)"
                              " + prect(2, 2, 3, 4, 8, 2, 1, 1, 1, 3), 1, 2, 3, 3)")),
        "same");
}

TEST(ShapeBlock, SerialRecordsAsTheLayoutGivesThem) {
    CShapeModuleSerialManager m;
    FillSerial(m);
    const std::vector<uint8_t> block = Save(m);
    EXPECT_EQ(Diff(block, Make("block(" + std::string(kSerialBody) + ", 2, 2, 3, 1)")), "same");

    CShapeModuleSerialManager back;
    ASSERT_EQ(back.LoadBufFromBuffer(block.data(), static_cast<int>(block.size())), 0u);
    CShapeModuleSerailAllRouteInfo& routes = *back.GetShapeModuleSerailAllRouteInfo();
    ASSERT_EQ(routes.GetRouteInfoCount(), 2);
    EXPECT_EQ(routes.QueryRouteInfoByIndex(0)->GetTypeIndex(), 1);
    SPinPositionInfo pin{};
    routes.QueryRouteInfoByIndex(1)->GetPinPositionInfo(4, &pin);
    EXPECT_EQ(int(pin.link), 1);
    EXPECT_EQ(int(pin.component), 1);
    EXPECT_EQ(int(pin.subColumn), 4);
    CShapeModuleSerailAllRectInfo& rects = *back.GetShapeModuleSerailAllRectInfo();
    ASSERT_EQ(rects.GetRectInfoCount(), 3);
    EXPECT_EQ(rects.QueryRectInfo(1)->GetModuleIndex(), 1);
    EXPECT_EQ(rects.QueryRectInfo(1)->GetXOffset(), 10) << "module 4 of type 3 comes first";
    EXPECT_EQ(rects.QueryRectInfo(2)->GetModuleIndex(), 2);
    EXPECT_EQ(rects.QueryRectInfo(2)->GetScan(), 4);
    EXPECT_EQ(rects.QueryRectInfo(0)->GetFlags(), 0x03);
}

// Plain up to 65535 bytes, zlib from 65536: one route of 3 scans, w places
// and n modules; the byte counts are worked from the record sizes (69 +
// 3 x 16392 + 7 w + 33 n + 49).
TEST(ShapeBlock, PlainUpTo65535BytesThenCompressed) {
    struct {
        int w, rects, total;
        bool packed;
    } cases[] = {{2306, 3, 65535, false}, {2292, 6, 65536, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        CShapeModuleParallelManager m;
        FillPlaces(m, c.w, 3, c.rects);
        ASSERT_EQ(m.GetNeedBlockLen(), c.total);
        const std::vector<uint8_t> block = Save(m);
        const std::vector<uint8_t> want = Make("block(" + PlacesBody(c.w, 3, c.rects) + ", 1, 1, " +
                                               std::to_string(c.rects) + ")");
        EXPECT_EQ(Diff(block, want), "same");
        EXPECT_EQ(block[9], c.packed ? 0xdf : 0x2e) << "the kind tag";
        int length = static_cast<int>(block.size());
        bool packed = !c.packed;
        ASSERT_EQ(m.LoadHeadFromBuffer(block.data(), length, packed), 0u);
        EXPECT_EQ(packed, c.packed);
        EXPECT_EQ(length, c.packed ? c.total - 4 : static_cast<int>(block.size()))
            << "the plain body and the header";

        CShapeModuleParallelManager back;
        ASSERT_EQ(back.LoadBufFromBuffer(block.data(), static_cast<int>(block.size())), 0u);
        EXPECT_EQ(back.GetNeedBlockLen(), c.total);
        EXPECT_EQ(back.GetShapeModuleParallelAllRectInfo()->GetRectInfoCount(), c.rects);
    }
    // The serial wiring follows the same rule: a python-made compressed
    // serial block of 24 routes loads.
    const std::vector<uint8_t> serial = Make(
        "block(b''.join(sbasic(t, 1, 64, 64, '', 1, 8, 8) for t in range(24))"
        " + b''.join(sdetail(64, 64, 1, 8) for t in range(24)), 2, 24, 0)");
    ASSERT_GT(serial.size(), 49u);
    CShapeModuleSerialManager s;
    ASSERT_EQ(s.LoadBufFromBuffer(serial.data(), static_cast<int>(serial.size())), 0u);
    EXPECT_EQ(s.GetShapeModuleSerailAllRouteInfo()->GetRouteInfoCount(), 24);
    EXPECT_EQ(Diff(Save(s), serial), "same");
}

// Every refusal leaves the model as it was.
TEST(ShapeBlock, RefusedBlocksChangeNothing) {
    CShapeModuleParallelManager pm;
    FillParallel(pm);
    CShapeModuleSerialManager sm;
    FillSerial(sm);
    const std::vector<uint8_t> pb = Save(pm), sb = Save(sm);
    const std::string P = kParallelBody, S = kSerialBody;
    struct Case {
        const char* what;
        bool serial;
        std::vector<uint8_t> block;
        uint32_t rc;
    };
    auto flip = [](std::vector<uint8_t> b, size_t at) {
        b[at] ^= 0x40;
        return b;
    };
    const std::vector<Case> cases = {
        {"tag byte", false, flip(pb, 0), RC_CHECKSUM},
        {"wiring byte", false, flip(pb, 8), RC_CHECKSUM},
        {"a record byte", true, flip(sb, 60), RC_CHECKSUM},
        {"the CRC itself", true, flip(sb, sb.size() - 1), RC_CHECKSUM},
        {"serial block, parallel manager", false, sb, RC_BAD_IMAGE},
        {"parallel block, serial manager", true, pb, RC_BAD_IMAGE},
        {"wiring 2 with a good CRC", false, Make("block(" + P + ", 2, 2, 3)"), RC_BAD_IMAGE},
        {"wiring 1 with a good CRC", true, Make("block(" + S + ", 1, 2, 3)"), RC_BAD_IMAGE},
        {"unknown kind tag", false, Make("sealed(head(49, 1, bytes(16), 0, 0, 0, 0, 0))"),
         RC_BAD_IMAGE},
        {"48 bytes", false, std::vector<uint8_t>(pb.begin(), pb.begin() + 48), RC_BAD_IMAGE},
        // Counts and sizes from the block are checked against its bytes.
        {"one route more than the body", false, Make("block(" + P + ", 1, 3, 3)"), RC_BAD_IMAGE},
        {"rectangle count 2^31", true, Make("block(" + S + ", 2, 2, 0x80000000)"), RC_BAD_IMAGE},
        {"route count 2^31", false, Make("block(" + P + ", 1, 0x80000000, 3)"), RC_BAD_IMAGE},
        {"65536 rectangles, all there", true,
         Make("block(b''.join(srect(1, i, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1) for i in range(65536)),"
              " 2, 0, 65536)"),
         RC_BAD_IMAGE},
        {"route scan 2^31-1", false,
         Make("block(pbasic(1, 1, 1, 1, '', 0x7FFFFFFF, 1) + bytes(64), 1, 1, 0)"), RC_BAD_IMAGE},
        {"route places 2^62", true,
         Make("block(sbasic(1, 1, 0x7FFFFFFF, 0x7FFFFFFF, '', 1, 1, 1) + bytes(64), 2, 1, 0)"),
         RC_BAD_IMAGE},
        {"packed body past the block", false,
         Make("sealed(head(60, 1, TAG_EX, 12, 100, 0, 0, 0) + zlib.compress(bytes(100))[:11])"),
         RC_BAD_IMAGE},
        {"plain length no deflate reaches", false,
         Make("sealed(head(60, 1, TAG_EX, 11, 0xFFFFFFF0, 0, 0, 0) + bytes(11))"), RC_BAD_IMAGE},
        {"packed body not zlib", true,
         Make("sealed(head(60, 2, TAG_EX, 11, 100, 0, 0, 0) + bytes(11))"), RC_CHECKSUM},
        {"plain length one more than packed", false,
         Make("sealed(head(60, 1, TAG_EX, len(zlib.compress(bytes(100))), 101, 0, 0, 0)"
              " + zlib.compress(bytes(100)))"),
         RC_CHECKSUM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.block.empty());
        const int n = static_cast<int>(c.block.size());
        if (c.serial) {
            EXPECT_EQ(sm.LoadBufFromBuffer(c.block.data(), n), c.rc);
            EXPECT_EQ(Save(sm), sb);
        } else {
            EXPECT_EQ(pm.LoadBufFromBuffer(c.block.data(), n), c.rc);
            EXPECT_EQ(Save(pm), pb);
        }
    }
    EXPECT_EQ(pm.LoadBufFromBuffer(nullptr, 100), RC_BAD_IMAGE);
    int length = static_cast<int>(pb.size());
    bool packed = false;
    EXPECT_EQ(sm.LoadHeadFromBuffer(pb.data(), length, packed), RC_BAD_IMAGE);
    EXPECT_EQ(length, static_cast<int>(pb.size()));
}

// The caller's room is checked against the whole block, not only against
// its header: a short buffer is refused and left as it was.
TEST(ShapeBlock, SaveChecksTheWholeLength) {
    CShapeModuleSerialManager m;
    FillSerial(m);
    const int need = m.GetNeedBlockLen();
    for (int room : {0, 45, 49, need - 1}) {
        std::vector<uint8_t> b(static_cast<size_t>(need), 0xEE);
        int length = room;
        EXPECT_EQ(m.SaveBufToBuffer(b.data(), length), RC_BAD_IMAGE) << room;
        EXPECT_EQ(length, room);
        EXPECT_EQ(b, std::vector<uint8_t>(static_cast<size_t>(need), 0xEE)) << room;
    }
    int length = 100;
    EXPECT_EQ(m.SaveBufToBuffer(nullptr, length), RC_BAD_IMAGE);
    std::vector<uint8_t> b(static_cast<size_t>(need) + 10, 0xEE);
    length = need + 10;
    ASSERT_EQ(m.SaveBufToBuffer(b.data(), length), 0u);
    EXPECT_EQ(length, need);
    EXPECT_EQ(b[static_cast<size_t>(need)], 0xEE);
}
