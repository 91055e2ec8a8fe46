// The shaped-module owner: which manager each operation reaches, blocks by
// their wiring byte, turning the cabinet by the difference of two rotation
// codes, and removing the modules of groups that no longer exist.
#include <gtest/gtest.h>

#include <vector>

#include "ResultCode.h"
#include "ShapeFixture.h"
#include "ShapeModuleManager.h"

using namespace shapetest;

namespace {

// A parallel and a serial model that differ in everything the owner reports.
void Fill(CShapeModuleManager& o) {
    // Both managers are filled whatever the wiring flag says, so an answer taken from the wrong
    // one shows up as a wrong number.
    CShapeModuleParallelManager& p = *o.GetShapeModuleParallelManager();
    const CShapeModuleParallelOneRouteInfo pr = ParRoute(1, 16, 8, 1, 20);
    p.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&pr);
    Add(*p.GetShapeModuleParallelAllRectInfo(), ParRect(1, 1, 1, 0, 0, 16, 8, 1, 1, 20));
    // The far corner of this module sets the cabinet size: 48 + 16 = 64 wide and 24 + 8 = 32 high.
    // It also opens a second group.
    Add(*p.GetShapeModuleParallelAllRectInfo(), ParRect(1, 2, 1, 48, 24, 16, 8, 2, 1, 20));
    CShapeModuleSerialManager& s = *o.GetShapeModuleSerialManager();
    for (int t : {1, 2}) {
        const CShapeModuleSerailOneRouteInfo sr = SerRoute(t, 4, 4, 1, 7, 5);
        s.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&sr);
    }
    // The second serial type stays in the list but is marked as not set up. It still counts as a
    // route type, yet it is left out of a saved block, which the loading test relies on.
    s.GetShapeModuleSerailAllRouteInfo()->QueryRouteInfoByIndex(1)->SetIsInited(false);
    Add(*s.GetShapeModuleSerailAllRectInfo(), SerRect(1, 1, 1, 0, 0, 4, 4, 1, 1, 7, 5));
}

}  // namespace

// Asks one owner the same questions under both wirings. The scan, channel, send type and pin
// settings reach both managers, while the rotation code reaches just the one in use.
TEST(ShapeOwner, QueriesFollowTheWiringInUse) {
    CShapeModuleManager o;
    EXPECT_FALSE(o.GetIsSerails());
    Fill(o);
    o.SetScanNum(1);
    o.SetChannalNum(3);
    o.SetSendType(2);
    o.SetIsUseChipRealPinNum(true);
    // The flag is still parallel here, so the values read back from the serial manager show that
    // the setters do not depend on it.
    EXPECT_EQ(o.GetShapeModuleParallelManager()->GetScanNum(), 1);
    EXPECT_EQ(o.GetShapeModuleSerialManager()->GetScanNum(), 1);
    EXPECT_EQ(o.GetShapeModuleParallelManager()->GetChannalNum(), 3);
    EXPECT_EQ(o.GetShapeModuleSerialManager()->GetSendType(), 2);
    EXPECT_TRUE(o.GetShapeModuleSerialManager()->GetIsUseChipRealPinNum());

    // Parallel: PSC 20 in each of two groups gives a window of 32, the next multiple of sixteen,
    // and there is one route type. Serial: one group, two route types and a single 4 x 4 module at
    // 0, 0.
    struct {
        bool serial;
        int pscFull, pscMax, groups, routes, width, height;
    } cases[] = {{false, 32, 32, 2, 1, 64, 32}, {true, 9, 5, 1, 2, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        o.SetIsSerails(c.serial);
        // Has to run before the queries, since the parallel maxima and group count are 0 until a
        // conversion has filled them.
        ASSERT_EQ(o.ShapeModuleDataConversion(), 0u);
        EXPECT_EQ(o.GetPscFullMax(), c.pscFull);
        EXPECT_EQ(o.GetPscMaxMax(), c.pscMax);
        EXPECT_EQ(o.GetValidGroupNumber(), c.groups);
        EXPECT_EQ(o.GetAllModuleRouteTypeCount(), c.routes) << "in use or not";
        int w = 0, h = 0;
        o.GetCabinetSize(w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        const int need = c.serial ? o.GetShapeModuleSerialManager()->GetNeedBlockLen()
                                  : o.GetShapeModuleParallelManager()->GetNeedBlockLen();
        EXPECT_EQ(o.GetNeedBlockLen(), need);
        std::vector<uint8_t> b(static_cast<size_t>(need));
        int length = need;
        ASSERT_EQ(o.SaveBufToBuffer(b.data(), length), 0u);
        // Byte 8 is the wiring, behind the two 32-bit words that open the header.
        EXPECT_EQ(b[8], c.serial ? 2 : 1) << "the block of the wiring in use";
    }
    o.SetIsSerails(false);
    o.SetCabinetRotationAngle(3);
    EXPECT_EQ(o.GetShapeModuleParallelManager()->GetCabinetRotationAngle(), 3);
    EXPECT_EQ(o.GetShapeModuleSerialManager()->GetCabinetRotationAngle(), 0);
    o.SetIsSerails(true);
    o.SetCabinetRotationAngle(1);
    EXPECT_EQ(o.GetShapeModuleSerialManager()->GetCabinetRotationAngle(), 1);
    // Still 3 after the serial manager was given 1, so each manager keeps its own code.
    EXPECT_EQ(o.GetShapeModuleParallelManager()->GetCabinetRotationAngle(), 3);

    CShapeModuleManager copy;
    o.SetIsSerails(true);
    copy.Copy(&o);
    // Copying from null must leave the earlier copy as it was, which the checks below would
    // otherwise miss.
    copy.Copy(nullptr);
    EXPECT_TRUE(copy.GetIsSerails());
    EXPECT_EQ(copy.GetAllModuleRouteTypeCount(), 2);
    EXPECT_EQ(copy.GetShapeModuleParallelManager()
                  ->GetShapeModuleParallelAllRectInfo()
                  ->GetRectInfoCount(),
              2);
    // Clears both models, the parallel one too, although the copy is set to serial.
    copy.DeleteAllShapeData();
    EXPECT_EQ(copy.GetAllModuleRouteTypeCount(), 0);
    EXPECT_EQ(copy.GetShapeModuleParallelManager()
                  ->GetShapeModuleParallelAllRouteInfo()
                  ->GetRouteInfoCount(),
              0);
}

// A block goes to the manager its wiring byte names, whatever the flag
// says; an unknown wiring loads nothing and is not an error.
TEST(ShapeOwner, BlocksLoadByTheirWiringByte) {
    CShapeModuleManager source;
    Fill(source);
    source.SetIsSerails(true);
    std::vector<uint8_t> serial(static_cast<size_t>(source.GetNeedBlockLen()));
    int length = static_cast<int>(serial.size());
    ASSERT_EQ(source.SaveBufToBuffer(serial.data(), length), 0u);

    CShapeModuleManager o;
    // The second argument is the wiring, and 3 names neither manager. The call returns 0, so a
    // caller cannot tell from the result that nothing was loaded.
    EXPECT_EQ(o.LoadBufFromBuffer(serial.data(), 3, length), 0u);
    EXPECT_EQ(
        o.GetShapeModuleSerialManager()->GetShapeModuleSerailAllRouteInfo()->GetRouteInfoCount(),
        0);
    ASSERT_EQ(o.LoadBufFromBuffer(serial.data(), 2, length), 0u);
    // Loading a serial block does not switch the owner to serial; the caller has to set the flag.
    EXPECT_FALSE(o.GetIsSerails());
    // One type and not two, because the one marked as not set up was never written.
    EXPECT_EQ(
        o.GetShapeModuleSerialManager()->GetShapeModuleSerailAllRouteInfo()->GetRouteInfoCount(),
        1);
    EXPECT_EQ(o.LoadBufFromBuffer(serial.data(), 1, length), RC_BAD_IMAGE)
        << "the parallel manager refuses a serial block";
    // Byte 50 lies behind the 45-byte header, so the length, wiring and tag still match and the
    // checksum alone can catch the change.
    serial[50] ^= 1;
    EXPECT_EQ(o.LoadBufFromBuffer(serial.data(), 2, length), RC_CHECKSUM);
}

// Codes without an angle of their own, such as the mirror, give 0, and an angle that is no quarter
// turn, such as 45, gives no rotation.
TEST(ShapeOwner, AnglesAndCodes) {
    EXPECT_EQ(CShapeModuleManager::GetAngleByRotaion(enRotation90), 90);
    EXPECT_EQ(CShapeModuleManager::GetAngleByRotaion(enRotation270), 270);
    EXPECT_EQ(CShapeModuleManager::GetAngleByRotaion(enRotationMirror), 0);
    EXPECT_EQ(CShapeModuleManager::GetRotaionByAngle(180), enRotation180);
    EXPECT_EQ(CShapeModuleManager::GetRotaionByAngle(45), enRotationNone);
}

// The turn is the difference of the two angles: (0, 1) turns by code 1,
// (3, 1) by code 2, (1, 0) by code 3, (2, 2) by nothing. In a 64 x 32
// cabinet a module at 0, 0 of 16 x 8 goes to (24, 0, 8 x 16), (48, 24,
// 16 x 8) and (0, 48, 8 x 16).
TEST(ShapeOwner, TurningTheCabinet) {
    // The difference is taken modulo 4: from 3 to 1 is -2, which is code 2. Code 1 puts the module
    // at x = 32 - 0 - 8 = 24 and swaps its sides, code 2 at 64 - 16 = 48 and 32 - 8 = 24, and code
    // 3 at y = 64 - 0 - 16 = 48.
    struct {
        int from, to;
        int x, y, w, h;
    } cases[] = {
        {0, 1, 24, 0, 8, 16}, {3, 1, 48, 24, 16, 8}, {1, 0, 0, 48, 8, 16}, {2, 2, 0, 0, 16, 8}};
    for (bool serial : {false, true}) {
        for (const auto& c : cases) {
            // Packs the case into one number: serial, from 3 to 1 shows as 131.
            SCOPED_TRACE(serial * 100 + c.from * 10 + c.to);
            CShapeModuleManager o;
            o.SetIsSerails(serial);
            CShapeModuleParallelManager& p = *o.GetShapeModuleParallelManager();
            Add(*p.GetShapeModuleParallelAllRectInfo(), ParRect(1, 1, 1, 0, 0, 16, 8, 1, 1, 20));
            // Stretches the cabinet to 64 x 32. Without it the first module would fill the cabinet
            // and the expected positions would not hold.
            Add(*p.GetShapeModuleParallelAllRectInfo(), ParRect(1, 2, 1, 48, 24, 16, 8, 1, 2, 20));
            CShapeModuleSerailAllRectInfo& s =
                *o.GetShapeModuleSerialManager()->GetShapeModuleSerailAllRectInfo();
            Add(s, SerRect(1, 1, 1, 0, 0, 16, 8, 1, 1, 7, 5));
            Add(s, SerRect(1, 2, 1, 48, 24, 16, 8, 1, 2, 7, 5));
            // A parallel route whose pixel sits at the wrong index: every
            // turn, even by nothing, rebuilds the map from the positions.
            CShapeModuleParallelOneRouteInfo pr = ParRoute(1, 2, 1, 1, 20);
            // Scan 0, number 0, column 1, row 0, stored at index 0. In a map two pixels wide its
            // place is 0 * 2 + 1 = 1.
            pr.GetPixelSequence()[0] = {0, 0, 1, 0};
            p.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&pr);
            ASSERT_EQ(o.RotationModuleRouteAndPos(ERotationAngle(c.from), ERotationAngle(c.to)),
                      0u);
            int x, y, w, h;
            if (serial) {
                const CShapeModuleSerailOneRectInfo* r = s.QueryRectInfo(0);
                x = r->GetXOffset(), y = r->GetYOffset(), w = r->GetWidth(), h = r->GetHeight();
            } else {
                const CShapeModuleParallelOneRectInfo* r =
                    p.GetShapeModuleParallelAllRectInfo()->QueryRectInfo(0);
                x = r->GetXOffset(), y = r->GetYOffset(), w = r->GetWidth(), h = r->GetHeight();
                const SPixelSequenceEx* map = p.GetShapeModuleParallelAllRouteInfo()
                                                  ->QueryRouteInfoByIndex(0)
                                                  ->GetPixelSequence();
                // Looked at for the turn by nothing alone, as a real turn also moves the pixel.
                // Index 0 must now be empty, with x 0xFFFF, and index 1 must hold the pixel.
                if (c.from == c.to) {
                    EXPECT_EQ(int(map[0].x), 0xFFFF);
                    EXPECT_EQ(int(map[1].x), 1);
                }
            }
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
            // The manager not in use is not turned.
            const int other =
                serial ? p.GetShapeModuleParallelAllRectInfo()->QueryRectInfo(1)->GetXOffset()
                       : s.QueryRectInfo(1)->GetXOffset();
            // Each real turn would move this x away from 48: code 1 to 32 - 24 - 8 = 0, code 2 to
            // 64 - 48 - 16 = 0, code 3 to 24.
            EXPECT_EQ(other, 48);
        }
    }
}

// Groups 1, 3, 2, 4 and a largest group of 2: those of groups 1 and 2 stay,
// in their order, even when the modules carry the same numbers.
TEST(ShapeOwner, ModulesOfGroupsThatNoLongerExist) {
    for (bool sameNumbers : {false, true}) {
        CShapeModuleManager o;
        CShapeModuleParallelAllRectInfo& l =
            *o.GetShapeModuleParallelManager()->GetShapeModuleParallelAllRectInfo();
        // Numbers 1 to 4 in one round and 0 for every module in the other, so a removal that
        // picked modules by number would fail the second round.
        int module = 1;
        for (int g : {1, 3, 2, 4})
            Add(l, ParRect(1, sameNumbers ? 0 : module++, 1, g, 0, 1, 1, g, 1, 16));
        // The limit itself is kept: group 2 stays, 3 and 4 go. Group 3 sits between two that stay,
        // so the list has to close the gap.
        o.DeleteAllInvaildRectGroupIndex(2);
        ASSERT_EQ(l.GetRectInfoCount(), 2) << sameNumbers;
        EXPECT_EQ(l.QueryRectInfo(0)->GetGroupIndex(), 1) << sameNumbers;
        EXPECT_EQ(l.QueryRectInfo(1)->GetGroupIndex(), 2) << sameNumbers;
    }
    CShapeModuleManager o;
    o.SetIsSerails(true);
    CShapeModuleSerailAllRectInfo& s =
        *o.GetShapeModuleSerialManager()->GetShapeModuleSerailAllRectInfo();
    // Group 5 comes first, so the module that stays must move from index 1 to index 0.
    for (int g : {5, 1}) Add(s, SerRect(1, g, 1, 0, 0, 1, 1, g, 1, 7, 5));
    o.DeleteAllInvaildRectGroupIndex(2);
    ASSERT_EQ(s.GetRectInfoCount(), 1);
    EXPECT_EQ(s.QueryRectInfo(0)->GetGroupIndex(), 1);
}
