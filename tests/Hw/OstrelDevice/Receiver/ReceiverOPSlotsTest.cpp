// The receiver operations keep their places in the table of virtual
// functions.
#include <gtest/gtest.h>

#include "ReceiverOP.h"
#include "VirtualSlot.h"

#if defined(FENX_HAS_VIRTUAL_SLOT)
namespace {

using fenxtest::VirtualSlot;

// The 141 slots of the card interface and its destructor come first (0 to
// 142); the object's own operations follow it: the upgrade operations of the
// second interface with the second controller's font between the font and
// the other firmware, then the rest. Three of them once sat elsewhere, moving
// every later slot.
TEST(ReceiverOPSlots, TheObjectsOwnOperationsFollowTheCardInterface) {
    EXPECT_EQ(VirtualSlot(&CReceiverOP::SetCaliCoefSet), 0);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::SendModuleLabel), 113);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::SavePictureDataToOneRcv), 140);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::QuickDetectRcvUpgrade), 143);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::QuickUpgradeRcv), 144);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::SlowUpgradeRcv), 145);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::QuickReadRcvProgram), 146);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::SlowReadRcvProgram), 147);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::UpgradeModule), 148);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::WriteFontToRcv), 149);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::WriteFontOrLogoToRcvLcd), 150);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::UpgradeOtherRcvFirmware), 151);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::ClearRcvArmFlash1KB), 152);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::ClearRcvLcdFlash64kB), 153);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::WriteCurrentBrightParam), 154);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::GetParamPacksEx), 155);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::GetParamPacksLayout), 156);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::DoReadOneRcvPixelDetectInfo2), 157);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::GetParamUnitSet), 158);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::DeseamCoefConvert), 159);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::GetDeseamCoefBlockInfo), 160);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::DetectRcvModuleMonitorInfo), 161);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::DetectPortModuleStateInfo), 162);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::DetectModuleMonitorInfo), 163);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::QuickDetectModuleInfo), 164);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::SetWriteModuleEnable), 165);
    EXPECT_EQ(VirtualSlot(&CReceiverOP::EnableCalcRcvLcdCrcByHw), 166);
}

// The second interface keeps its own order.
TEST(ReceiverOPSlots, TheUpgradeInterfaceKeepsItsOrder) {
    EXPECT_EQ(VirtualSlot(&IReceiverUpgrade::QuickDetectRcvUpgrade), 0);
    EXPECT_EQ(VirtualSlot(&IReceiverUpgrade::SlowReadRcvProgram), 4);
    EXPECT_EQ(VirtualSlot(&IReceiverUpgrade::UpgradeOtherRcvFirmware), 7);
}

}  // namespace
#endif
