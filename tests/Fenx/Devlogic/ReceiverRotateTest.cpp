// Rotated cabinets: the port areas that follow them, the sender's table
// limit and the rotation setter's refusal passed on, never success.
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderData.h"

using namespace devlogictest;

namespace {

class RotateSave : public CReceiverFixture {
public:
    // Two Z senders of 4 ports (the model that takes rotation); three
    // 64 x 32 cabinets on port 1 of the first, from (100, 50).
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 2, 4, 23);
        Cabinets(0, 1, 3, 64, 32, 100, 50);
    }
    std::vector<int> Area(unsigned id, int port) {
        const SZPortArea& a = Store().GetNewSenderInfoById(id)->portAreas[port];
        return {a.x, a.y, a.width, a.height};
    }
};

}  // namespace

TEST_F(RotateSave, PortAreasFollowTheCabinetsBound) {
    ASSERT_EQ(Logic().SavePortNetPortArea(0, 1), RC_OK);
    EXPECT_EQ(Area(0, 1), (std::vector<int>{100, 50, 192, 32}));
    EXPECT_EQ(Area(1, 1), (std::vector<int>{0, 0, 0, 0})) << "only the sender asked for";
    Cabinets(1, 1, 1, 16, 8, 4, 2);
    ASSERT_EQ(Logic().SavePortNetPortArea(-1, 1), RC_OK);
    EXPECT_EQ(Area(1, 1), (std::vector<int>{4, 2, 16, 8}));
    EXPECT_EQ(Logic().SavePortNetPortArea(-1, -1), RC_OK) << "no such port: nothing";
}

TEST_F(RotateSave, RotationSaveNeedsAnOnlineSenderAndRoomInTheTable) {
    EXPECT_EQ(Logic().SaveRotateConnection(5, 1), RC_GENERAL_FAILURE) << "no such sender";

    // 1024 x 4096 pixels take 128 units beside the cabinet's own: 129.
    CTile* big = GetProjectData()->GetSender(0)->GetPort(2)->m_portProject.GetTileSet()->GetTile(0);
    EXPECT_EQ(big, nullptr);
    Cabinets(0, 2, 1, 1024, 4096);
    big = GetProjectData()->GetSender(0)->GetPort(2)->m_portProject.GetTileSet()->GetTile(0);
    SRotateParam r;
    r.m_Width = 1024;
    r.m_Height = 4096;
    r.m_Angle = 30;
    big->SetTileRotateParam(&r);
    EXPECT_EQ(Logic().SaveRotateConnection(0, 1), RC_GENERAL_FAILURE)
        << "a full table is not reported as saved";
    EXPECT_EQ(Area(0, 1), (std::vector<int>{0, 0, 0, 0})) << "stopped before the port areas";

    // 1024 x 4064 pixels take 127 units: 128 fit.
    r.m_Height = 4064;
    big->SetTileRotateParam(&r);
    const uint32_t rc = Logic().SaveRotateConnection(0, 1);
    EXPECT_NE(rc, RC_OK) << "the sender logic cannot set rotation yet; its refusal is passed on";
    EXPECT_EQ(rc, g_pSenderLogic->SetRotateParam(0, 0, false, nullptr, 0));
    EXPECT_EQ(Area(0, 1), (std::vector<int>{100, 50, 192, 32})) << "the port areas still go out";
}
