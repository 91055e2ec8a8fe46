// The advanced adjustment's card: the first gamut-capable receiving card of
// the selected cabinets of the senders selected on the page.
#include "AdvanceAdjustmentCalc.h"
#include "HuecraftFixture.h"

namespace huecrafttest {
namespace {

class OriAndCoff : public CHuecraftFixture {
protected:
    CLxy Set(float rl) {
        CLxy l;
        l.SetLxy(0, rl, 0.68f, 0.31f);
        l.SetLxy(1, 600.0f, 0.17f, 0.72f);
        l.SetLxy(2, 60.0f, 0.14f, 0.05f);
        l.SetLxy(3, 900.0f, 0.3f, 0.32f);
        return l;
    }
};

TEST_F(OriAndCoff, TakesTheFirstGamutCardOfTheSelectedCabinetsOfSelectedSenders) {
    // Sender 0 is not selected on the page; sender 1 is.
    Runtime().SetAllDisselected(kPage);
    CSender* s0 = AddSender();
    CSender* s1 = AddSender();
    AddTile(s0, 0, QRect(0, 0, 64, 64), 0, 1, true);
    receiver.gamut << Key(0, 0, 0);
    // An unselected cabinet with a gamut card, then a selected one of two
    // cards (3 and 4) of which only the second supports the adjustment.
    AddTile(s1, 2, QRect(0, 0, 64, 64), 0, 1, false);
    AddTile(s1, 2, QRect(64, 0, 128, 64), 3, 2, true);
    receiver.gamut << Key(1, 2, 0) << Key(1, 2, 4);
    Runtime().SetSenderSelected(kPage, 1);
    bright.brights[Key(1, 2, 4)] = Set(250.0f);
    bright.tens[Key(1, 2, 4)] = {0.9f, 0.05f, 0, 0, 1, 0, 0.02f, 0, 0.95f, 1.0f};

    CAdvanceAdjustmentCalc calc;
    calc.GetOriAndCoff();

    EXPECT_EQ(receiver.asked, QStringList({Key(1, 2, 3), Key(1, 2, 4)}));
    EXPECT_EQ(bright.calls, QStringList({"GetBrightRGB(1/2/4)", "GetCoeff(1/2/4)"}));
    EXPECT_FLOAT_EQ(calc.m_lxyOri.m_r.m_lumi, 250.0f);
    EXPECT_FLOAT_EQ(calc.m_lxyOri.m_w.m_coord.y(), 0.32f);
    const float want[10] = {0.9f, 0.05f, 0, 0, 1, 0, 0.02f, 0, 0.95f, 1.0f};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(calc.m_fCardCoef[i], want[i]) << i;
        EXPECT_FLOAT_EQ(calc.m_fNewCoef[i], want[i]) << i;
    }
    // The cyan of the original set: green and blue summed, xy averaged.
    EXPECT_FLOAT_EQ(calc.m_lxyOriCMY.m_r.m_lumi, 660.0f);
    EXPECT_FLOAT_EQ(calc.m_lxyOriCMY.m_r.m_coord.x(), 0.155f);
}

TEST_F(OriAndCoff, WithoutAGamutCardTheNeutralSetAndTheDefaultOriginals) {
    CSender* s = AddSender();
    AddTile(s, 0, QRect(0, 0, 64, 64), 0, 1, true);
    Runtime().SetSenderSelected(kPage, 0);
    bright.brights[Key(0, 0, 0)] = Set(250.0f);

    CAdvanceAdjustmentCalc calc;
    calc.GetOriAndCoff();

    EXPECT_TRUE(bright.calls.isEmpty());
    EXPECT_FLOAT_EQ(calc.m_lxyOri.m_r.m_lumi, 244.0f);  // a new set's red
    const float neutral[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(calc.m_fCardCoef[i], neutral[i]) << i;
        EXPECT_FLOAT_EQ(calc.m_fNewCoef[i], i == 9 ? 1.0f : neutral[i]) << i;
    }
}

// A card without records keeps the values the dialog started with.
TEST_F(OriAndCoff, ACardWithoutRecordsLeavesTheStartingValues) {
    CSender* s = AddSender();
    AddTile(s, 1, QRect(0, 0, 64, 64), 5, 1, true);
    receiver.gamut << Key(0, 1, 5);
    Runtime().SetSenderSelected(kPage, 0);

    CAdvanceAdjustmentCalc calc;
    calc.GetOriAndCoff();

    EXPECT_EQ(bright.calls, QStringList({"GetBrightRGB(0/1/5)", "GetCoeff(0/1/5)"}));
    EXPECT_FLOAT_EQ(calc.m_lxyOri.m_g.m_lumi, 584.0f);
    EXPECT_FLOAT_EQ(calc.m_fCardCoef[0], 1.0f);
    EXPECT_FLOAT_EQ(calc.m_fCardCoef[9], 0.0f);
    EXPECT_FLOAT_EQ(calc.m_fNewCoef[9], 1.0f);
}

}  // namespace
}  // namespace huecrafttest
