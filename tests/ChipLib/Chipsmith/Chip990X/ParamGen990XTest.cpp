// The 990X regeneration at the edges of its limits: the 9904 prescaler
// steps past 1547 units per frame, chip 16 changes its clock selection past
// 5546 (9904N) or 544 (9904NF) units.
#include <cmath>

#include "Fixture990X.h"
#include "Oe990xRecords.h"
#include "ParamGen990X.h"
#include "sc9904.h"
#include "sc9904n.h"

using fixture990x::CImage;

namespace {

struct SEdge {
    const char* name;
    int mhz, hz, divider;
    int prescaleOrSelect, total;
};

// Units per frame U = mhz x K / hz / 64 / divider, worked by hand:
// 239e6/17/64/142 = 1546.97, 10e6/1/64/101 = 1547.03.
TEST_F(Interface990X, PrescalerStepsPastOneFrameOfWeights) {
    const SEdge cases[] = {
        {"just below", 239, 17, 142, 0, 1546},
        {"just above", 10, 1, 101, 1, 773},
    };
    for (const SEdge& c : cases) {
        CImage image(14);
        image.Timing(c.mhz, c.hz, 100, 10000, 28, 1, 1);
        image.Reg(7) = static_cast<uint16_t>(c.divider);
        image.Reg(0) = 1 << 11;  // "N3_INI" 7: 64 frames
        image.Reg(6) = 3 << 3;
        ASSERT_EQ(Load(14, image), 0) << c.name;
        ASSERT_EQ(m_nFrameNum, 64) << c.name;
        ASSERT_EQ(GetGenParamToBuf990X(nullptr, 0), 0) << c.name;
        EXPECT_EQ(Get_sc9904_reg_by_name("N0_INI"), c.prescaleOrSelect) << c.name;
        EXPECT_EQ(m_sc990xoeclacblk.oeTotal, c.total) << c.name;
    }
}

// Chip 16 (K = 4e6): 245e6x4/11/64/251 = 5545.998 and 249e6x4/23/64/122 =
// 5546.15 for the 9904N; 136e6x4/125/64/125 = 544 exactly and
// 217e6x4/107/64/233 = 544.0014 for the 9904NF.
TEST_F(Interface990X, Chip16ClockSelectionAtItsLimit) {
    struct SCase {
        SEdge edge;
        int nf;
    };
    const SCase cases[] = {
        {{"9904N just below", 245, 11, 251, 1, 5545}, 0},
        {{"9904N just above", 249, 23, 122, 0, 1386}, 0},
        {{"9904NF at the limit", 136, 125, 125, 1, 544}, 1},
        {{"9904NF just above", 217, 107, 233, 0, 136}, 1},
    };
    for (const SCase& s : cases) {
        const SEdge& c = s.edge;
        CImage image(16);
        image.Timing(c.mhz, c.hz, 100, 10000, 28, 1, 1);
        image.Settings(7) = 40;
        image.Settings(9) = static_cast<uint16_t>(s.nf);
        image.Reg(3) = static_cast<uint16_t>(c.divider);
        image.Reg(4) = 80;
        ASSERT_EQ(Load(16, image), 0) << c.name;
        ASSERT_EQ(frequence0x, c.divider) << c.name;
        ASSERT_EQ(if9904nf, s.nf) << c.name;
        ASSERT_EQ(GetGenParamToBuf990X(nullptr, 0), 0) << c.name;
        EXPECT_EQ(Get_sc9904n_reg_by_name("CLK_SEL_DIS"), c.prescaleOrSelect) << c.name;
        EXPECT_EQ(m_sc990xoeclacblk.oeTotal, c.total) << c.name;
    }
}

}  // namespace
