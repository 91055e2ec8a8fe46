#include <gtest/gtest.h>

#include <type_traits>

#include "CaliOperation.h"
#include "CalibrationData.h"
#include "ColorCorrectData.h"
#include "GamutCoef.h"
#include "ResultCode.h"

namespace {

QRect Coords(int l, int t, int r, int b) {
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

// The engine's coefficient sets and the colour maths share one nine-float
// record: both headers go into one file, and a new record is neutral.
TEST(NineFloatCoef, OneRecordForTheEngineAndTheColourMaths) {
    static_assert(sizeof(S9FloatCoef) == 36 && std::is_trivially_copyable_v<S9FloatCoef>);
    const S9FloatCoef k;
    const float neutral[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(k.coef[i], neutral[i]) << i;
    EXPECT_TRUE(k.AllFinite());
}

// A fresh working state: nothing chosen, nothing to paste, no hardware
// chroma index yet, and a copy that pastes in place.
TEST(CalibrationData, FreshStateHoldsTheDocumentedStartValues) {
    CCalibrationData d;
    EXPECT_EQ(d.GetHwChromaIndex(), -1);
    EXPECT_EQ(d.GetSelType(), 0);
    EXPECT_EQ(d.GetScreenShowType(), 0);
    EXPECT_EQ(d.GetShowColor(), 0);
    EXPECT_FALSE(d.GetChroma());
    EXPECT_FALSE(d.IsLowBrightCali());
    EXPECT_FALSE(d.IsDataModified());
    EXPECT_FALSE(d.IsCalibrationDataValid());
    EXPECT_FALSE(d.IsEnablePCSimulate());
    EXPECT_EQ(d.GetSimulateRect(), Coords(0, 0, -1, -1));
    EXPECT_FALSE(d.IsMoudleValid());
    EXPECT_EQ(d.GetModuleCount(), 0);
    EXPECT_EQ(d.GetModifiedRcvCount(), 0);
    EXPECT_EQ(d.GetCopySource(), Coords(0, 0, -1, -1));
    EXPECT_TRUE(d.IsCopyInPlace());
    EXPECT_FALSE(d.IsCanPastetoRegion());
    EXPECT_EQ(d.GetWidth(), 0);
    EXPECT_EQ(d.GetHeight(), 0);
    EXPECT_TRUE(d.GetModuleRectArray()->isEmpty());
    EXPECT_TRUE(d.GetSelectedModuleInfo()->isEmpty());
    EXPECT_TRUE(d.GetReadBackModuleInfoArray()->isEmpty());
    EXPECT_TRUE(d.Release());
}

TEST(CalibrationData, InitSizesEverythingNeutral) {
    CCalibrationData d;
    EXPECT_EQ(d.Init(0, 5, true), RC_NULL_OUTPUT);
    EXPECT_EQ(d.Init(5, -1, true), RC_NULL_OUTPUT);
    EXPECT_EQ(d.Init(65536, 1, true), RC_NULL_OUTPUT);  // the sets take 16-bit sizes
    ASSERT_EQ(d.Init(4, 3, true), RC_OK);
    EXPECT_EQ(d.GetWidth(), 4);
    EXPECT_EQ(d.GetHeight(), 3);
    EXPECT_EQ(d.GetDeseamCoef()->GetWidth(), 4);
    EXPECT_EQ(d.GetColorCorrectData()->m_scrnWidth, 4);
    EXPECT_EQ(d.GetColorCorrectData()->m_scrnHeight, 3);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(d.GetValue(3, 2, c), 1.0f);
    d.SetChroma(true);
    EXPECT_EQ(d.GetValue(0, 0, 0), 1.0f);
    EXPECT_EQ(d.GetValue(0, 0, 1), 0.0f);
    EXPECT_EQ(d.GetValue(0, 0, 4), 1.0f);
}

// A screen whose chroma set passes the coefficient buffers' memory budget
// gives the set's code, not a program ending; nothing is left half sized.
TEST(CalibrationData, InitReportsBuffersThatCannotBeHad) {
    CCalibrationData d;
    ASSERT_EQ(d.Init(8, 8, true), RC_OK);
    EXPECT_EQ(d.Init(32768, 16384, true), RC_CANNOT_SERVE);
    EXPECT_EQ(d.GetWidth(), 0);
    EXPECT_EQ(d.GetHeight(), 0);
}

TEST(CalibrationData, ResetDataLevels) {
    struct {
        float value;
        uint16_t word;
    } cases[] = {{-0.5f, 0xFFFF}, {2.0f, 0xFFFF}, {0.5f, 32767}, {0.0f, 0}};
    for (const auto& c : cases) {
        CCalibrationData d;
        ASSERT_EQ(d.Init(3, 2, false), RC_OK);
        d.ResetData(c.value);
        EXPECT_EQ(d.GetBrightCoef()->GetParam(2, 1).coef[1], c.word) << c.value;
        d.SetChroma(true);
        d.ResetData(c.value);
        const S9WordCoef m = d.GetChromaCoef()->GetParam(1, 1, 0);
        EXPECT_EQ(m.coef[4], c.word) << c.value;
        EXPECT_EQ(m.coef[1], 0) << c.value;
        EXPECT_FALSE(d.IsDataModified());
    }
}

TEST(CalibrationData, RecordSetParam) {
    struct {
        S9FloatCoef in;
        float k;
        S9FloatCoef want;
    } cases[] = {
        // Each diagonal element becomes 2, then its column is divided by 2.
        {{{1, 0, 0, 0, 1, 0, 0, 0, 1}}, 2.0f, {{1, 0, 0, 0, 1, 0, 0, 0, 1}}},
        {{{0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f}}, 1.0f, {{0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f}}},
        // Column 0 sums to 1.5: divided by it.
        {{{0.6f, 0, 0, 0.6f, 1, 0, 0.3f, 0, 1}}, 1.0f, {{0.4f, 0, 0, 0.4f, 1, 0, 0.2f, 0, 1}}},
    };
    for (auto& c : cases) {
        CCalibrationData::SetParam(&c.in, c.k);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(c.in.coef[i], c.want.coef[i], 1e-6) << i;
    }
}

TEST(CalibrationData, CopyAndPaste) {
    CCalibrationData d;
    ASSERT_EQ(d.Init(16, 4, false), RC_OK);
    const S3WordCoef marked{{100, 200, 300}};
    d.GetBrightCoef()->SetParam(0, 0, marked);
    CColorCorrectData* view = d.GetColorCorrectData();
    view->m_rectSel = QRect();
    EXPECT_FALSE(d.CopyCoef());
    EXPECT_FALSE(d.IsCanPastetoRegion());
    // A selection larger than the set is refused before memory is sized by it.
    view->m_rectSel = Coords(0, 0, 1000000, 1000000);
    EXPECT_FALSE(d.CopyCoef());
    EXPECT_FALSE(d.IsCanPastetoRegion());

    view->m_rectSel = Coords(0, 0, 9, 1);
    ASSERT_TRUE(d.CopyCoef());
    ASSERT_TRUE(d.IsCanPastetoRegion());
    QRect out;
    ASSERT_TRUE(d.PasteCoef(15, 0, &out));
    EXPECT_EQ(out, Coords(15, 0, 15, 1));
    EXPECT_EQ(view->m_rectSel, out);
    EXPECT_TRUE(d.IsDataModified());
    EXPECT_EQ(d.GetBrightCoef()->GetParam(15, 0).coef[2], 300);
    EXPECT_EQ(d.GetBrightCoef()->GetParam(14, 0).coef[2], 0xFFFF);
    EXPECT_FALSE(d.PasteCoef(-1, 0, nullptr));
    EXPECT_FALSE(d.PasteCoef(16, 0, nullptr));  // would start off the set
    d.ClearCopiedCoef();
    EXPECT_FALSE(d.IsCanPastetoRegion());
}

TEST(CalibrationData, OverlappingPastesKeepTheSource) {
    // Pixel (x, y) of a 16 x 8 set marked x + 16 y + 1; each paste overlaps
    // its source, and the destination must hold the source as it was.
    struct {
        QRect source;
        int x, y;
    } cases[] = {
        {Coords(0, 0, 3, 0), 2, 0},  // same row, to the right
        {Coords(4, 0, 7, 0), 2, 0},  // same row, to the left
        {Coords(0, 0, 1, 3), 0, 2},  // below
        {Coords(0, 4, 1, 7), 0, 2},  // above
    };
    for (const auto& c : cases) {
        CCalibrationData d;
        ASSERT_EQ(d.Init(16, 8, false), RC_OK);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                const uint16_t v = uint16_t(x + 16 * y + 1);
                d.GetBrightCoef()->SetParam(x, y, S3WordCoef{{v, v, v}});
            }
        d.GetColorCorrectData()->m_rectSel = c.source;
        ASSERT_TRUE(d.CopyCoef());
        ASSERT_TRUE(d.PasteCoef(c.x, c.y, nullptr));
        for (int j = 0; j < c.source.height(); ++j)
            for (int i = 0; i < c.source.width(); ++i)
                EXPECT_EQ(d.GetBrightCoef()->GetParam(c.x + i, c.y + j).coef[0],
                          c.source.left() + i + 16 * (c.source.top() + j) + 1)
                    << c.source.left() << "," << c.source.top() << " at " << i << "," << j;
    }
}

TEST(CalibrationData, ChromaAndShowColour) {
    CCalibrationData d;
    ASSERT_EQ(d.Init(2, 2, false), RC_OK);
    d.SetShowColor(4);
    EXPECT_EQ(d.GetColorCorrectData()->m_backColor.rgba(), 0xFF56AD68u);
    EXPECT_EQ(d.GetColorCorrectData()->m_curScanWndComponent, 4);
    d.SetChroma(false);  // unchanged: the show colour stays
    EXPECT_EQ(d.GetShowColor(), 4);
    d.SetChroma(true);
    EXPECT_EQ(d.GetShowColor(), 0);
    EXPECT_EQ(d.GetColorCorrectData()->m_backColor.rgba(), 0xFFD03535u);
    d.SetShowColor(7);
    EXPECT_EQ(d.GetColorCorrectData()->m_backColor.rgba(), 0xFF5674ADu);
    d.SetShowColor(-1);
    EXPECT_EQ(d.GetShowColor(), 7);
    d.SetShowColor(9);  // past the nine components: opaque black
    EXPECT_EQ(d.GetColorCorrectData()->m_backColor.rgba(), 0xFF000000u);
}

TEST(CalibrationData, SetValueNeedsASelection) {
    CCalibrationData d;
    ASSERT_EQ(d.Init(4, 4, false), RC_OK);
    d.GetColorCorrectData()->m_rectSel = Coords(-1, 0, 2, 2);
    EXPECT_FALSE(d.SetValue(0.5f, enOpSetValue));
    EXPECT_FALSE(d.IsDataModified());
    EXPECT_FALSE(d.SetValue(0.5f, Coords(3, 0, 2, 2), enOpSetValue));
    EXPECT_FALSE(d.SetValue(0.5f, Coords(0, 3, 2, 2), enOpSetValue));
    d.GetColorCorrectData()->m_rectSel = Coords(1, 1, 2, 2);
    EXPECT_TRUE(d.SetValue(0.5f, enOpSetValue));
    EXPECT_TRUE(d.IsDataModified());
    EXPECT_NEAR(d.GetValue(1, 1, 0), 0.5f, 1e-4);
    EXPECT_EQ(d.GetValue(0, 0, 0), 1.0f);
    // Brightness words by component modulo 3; a negative component is the
    // show colour.
    d.GetBrightCoef()->SetParam(3, 3, S3WordCoef{{13107, 26214, 39321}});
    EXPECT_EQ(d.GetValue(3, 3, 5), 0.6f);  // word 2: 39321 / 65535
    EXPECT_EQ(d.GetValue(3, 3, 7), 0.4f);  // word 1
    d.SetShowColor(3);
    EXPECT_EQ(d.GetValue(3, 3, -1), 0.2f);  // word 0
}

TEST(CalibrationData, ModifiedReceivers) {
    CCalibrationData d;
    d.ClearModifiedRcv(0xFFFFFFFFu);
    EXPECT_EQ(d.GetModifiedRcvCount(), 0);
    d.AddModifiedRcv(0x02030005u);
    d.AddModifiedRcv(0x01000000u);
    d.AddModifiedRcv(0x02030005u);
    d.ClearModifiedRcv(0x02030005u);
    EXPECT_EQ(d.GetModifiedRcvCount(), 1);
    d.ClearModifiedRcv(0xFFFFFFFFu);
    EXPECT_EQ(d.GetModifiedRcvCount(), 0);
}

TEST(CalibrationData, SeamOperators) {
    CCalibrationData d;
    ASSERT_EQ(d.Init(4, 2, true), RC_OK);
    d.SetDeseamCoefValue(1.2f, Coords(0, 0, 1, 0), 4);  // inclusive: two cells
    EXPECT_NE(d.GetDeseamCoef()->Get(1, 0), 1.0f);
    EXPECT_EQ(d.GetDeseamCoef()->Get(2, 0), 1.0f);
    d.SetDeseamCoefValue(200.0f, Coords(3, 1, 3, 1), 1);
    EXPECT_EQ(*d.GetDeseamCoef()->GetBuf(3, 1), 1);
    d.SetDeseamCoefValue(1.0f, Coords(0, 0, 3, 1), 5);  // no such operator
    d.SetDeseamCoefValue(1.0f, Coords(2, 0, 1, 1), 4);  // left above right
    EXPECT_EQ(*d.GetDeseamCoef()->GetBuf(3, 1), 1);
    float buf[2] = {0.75f, 0.75f};
    EXPECT_FALSE(d.SetAreaSeamCoef(0, 0, 0, 1, buf));
    EXPECT_FALSE(d.SetAreaSeamCoef(-1, 0, 2, 1, buf));
    EXPECT_TRUE(d.SetAreaSeamCoef(2, 1, 2, 1, buf));
    float back[2] = {};
    EXPECT_TRUE(d.GetAreaSeamCoef(2, 1, 2, 1, back));
    EXPECT_EQ(back[0], 0.75f);
    EXPECT_FALSE(d.GetAreaSeamCoef(0, -1, 2, 1, back));
    EXPECT_FALSE(d.SetAreaSeamCoef(0, -1, 2, 1, buf));
    EXPECT_FALSE(d.GetAreaSeamCoef(0, 0, 2, 1, nullptr));
    EXPECT_EQ(d.Get(128), 1.0f);
    d.ResetSeamData();
    EXPECT_FALSE(d.GetDeseamCoef()->IsDeseamCoefChange());
}

TEST(CalibrationData, ApplySeamOnlyAtTheSetsSize) {
    CCalibrationData d;
    ASSERT_EQ(d.Init(2, 1, true), RC_OK);
    d.GetDeseamCoef()->Set(0, 0, 0.75f);
    d.ApplySeamData();
    EXPECT_NEAR(d.GetValue(0, 0, 0), 0.75f, 1e-3);
    EXPECT_EQ(d.GetValue(1, 0, 0), 1.0f);
    d.GetDeseamCoef()->ChangeWidthHeight(3, 1);
    d.GetDeseamCoef()->Set(1, 0, 0.75f);
    d.ApplySeamData();
    EXPECT_EQ(d.GetValue(1, 0, 0), 1.0f);
    d.GetDeseamCoef()->ChangeWidthHeight(2, 2);  // the width alone matches
    d.GetDeseamCoef()->Set(1, 0, 0.75f);
    d.ApplySeamData();
    EXPECT_EQ(d.GetValue(1, 0, 0), 1.0f);
}

TEST(CalibrationData, NewViewPosition) {
    struct {
        int a, p, c, q, want;
    } cases[] = {
        {100, 10, 20, 30, 10},   // inside the view
        {10, 20, 100, 0, 20},    // covering it
        {100, 10, 20, 100, 21},  // past the end, view larger: 10 + (120 - 110) + 1
        {10, 10, 20, 15, 14},    // past the end, view smaller: q - 1
        {100, 50, 20, 40, 39},   // before the start, view larger: q - 1
        {10, 50, 20, 30, 41},    // before the start, view smaller: 50 + (50 - 60) + 1
        {100, 10, 20, 0, 1},     // q - 1 below 1 becomes 1
        {20, 10, 20, 15, 14},    // past the end, equal lengths: q - 1
        {20, 50, 20, 40, 41},    // before the start, equal lengths: 50 + (60 - 70) + 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCalibrationData::GetNewPos(c.a, c.p, c.c, c.q), c.want)
            << c.a << " " << c.p << " " << c.c << " " << c.q;
}

}  // namespace
