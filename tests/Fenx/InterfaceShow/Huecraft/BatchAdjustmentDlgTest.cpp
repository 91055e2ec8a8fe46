// The multi-batch dialog: batches from the selected cards, the target typed,
// dragged and computed, and each batch's coefficients written to its cards.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "BatchAdjustmentDlg.h"
#include "ChromaticityDlgWnd.h"
#include "HuecraftFixture.h"
#include "SidePanelHuecraftDlg.h"

namespace huecrafttest {
namespace {

CLxy Primaries(float rx, float ry, float gx, float gy, float bx, float by) {
    CLxy set;
    set.SetLxy(0, 200.0f, rx, ry);
    set.SetLxy(1, 600.0f, gx, gy);
    set.SetLxy(2, 60.0f, bx, by);
    set.CalWhiteLxy();
    return set;
}

// Four selected cabinets of sender 0: cards 0 and 1 of one batch, 2 and 3
// of another.
class BatchDlg : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        s = AddSender();
        Runtime().SetAllDisselected(kPage);
        Runtime().SetSenderSelected(kPage, 0);
        const CLxy first = Primaries(0.68f, 0.31f, 0.17f, 0.72f, 0.14f, 0.05f);
        const CLxy second = Primaries(0.66f, 0.32f, 0.2f, 0.7f, 0.15f, 0.06f);
        for (int r = 0; r < 4; ++r) {
            AddTile(s, 0, QRect(r * 64, 0, 64, 64), r, 1, true);
            bright.brights[Key(0, 0, r)] = r < 2 ? first : second;
        }
        receiver.counts["0/0"] = 4;
    }
    void TearDown() override {
        dlg.reset();
        CHuecraftFixture::TearDown();
    }
    CBatchAdjustmentDlg& Make() {
        dlg = std::make_unique<CBatchAdjustmentDlg>(nullptr);
        bright.calls.clear();
        return *dlg;
    }
    QStringList Saves() const { return bright.calls.filter("SaveCoef"); }

    CSender* s = nullptr;
    std::unique_ptr<CBatchAdjustmentDlg> dlg;
};

TEST_F(BatchDlg, CardsFormBatchesListedWithTheirValues) {
    CBatchAdjustmentDlg& d = Make();
    EXPECT_EQ(d.windowTitle(), "多批次调整");
    EXPECT_EQ(d.size(), QSize(800, 470));
    ASSERT_EQ(d.GetBatchList()->count(), 2);
    EXPECT_EQ(d.GetBatchList()->item(0)->text(), "批次1");
    EXPECT_EQ(d.GetBatchList()->item(1)->text(), "批次2");
    EXPECT_EQ(d.Management().GetBatchInfo(0)->rcvList.size(), 2u);
    EXPECT_EQ(d.GetLineEdit(0)->text(), "200");
    EXPECT_EQ(d.GetLineEdit(1)->text(), "0.6800");
    EXPECT_EQ(d.GetLineEdit(9)->text(), "860");  // white from the primaries
    for (int i = 0; i < 9; ++i) ASSERT_NE(d.GetSpinBox(i), nullptr);
    EXPECT_NEAR(d.GetSpinBox(0)->value(), d.Management().GetTargetInfo()->GetLxy(0).m_coord.x(),
                1e-4);

    d.GetBatchList()->setCurrentRow(1);
    EXPECT_EQ(d.CurrentBatch(), 1);
    EXPECT_EQ(d.GetLineEdit(1)->text(), "0.6600");
    EXPECT_EQ(d.GetChart()->GetChromaGroupByIndex(1)->nPenStyle, 2);
    EXPECT_EQ(d.GetChart()->GetChromaGroupByIndex(0)->nPenStyle, 1);
    SChromaGroupInfo* target = d.GetChart()->GetChromaGroupByIndex(CBatchAdjustmentDlg::kTargetKey);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->Editable(0));
    EXPECT_FALSE(d.GetChart()->GetChromaGroupByIndex(0)->Editable(0));
}

// Each batch is drawn in its own colour as a fixed outline without points;
// the target in the last colour, with its four points shown, movable and
// named in the legend.
TEST_F(BatchDlg, ChartGroupsCarryTheirColoursPointsAndNames) {
    CBatchAdjustmentDlg& d = Make();
    const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 0)};
    const int keys[3] = {0, 1, CBatchAdjustmentDlg::kTargetKey};
    EXPECT_EQ(CBatchAdjustmentDlg::kTargetKey, 2147483647);
    for (int k = 0; k < 3; ++k) {
        const SChromaGroupInfo* g = d.GetChart()->GetChromaGroupByIndex(keys[k]);
        ASSERT_NE(g, nullptr) << k;
        const bool target = k == 2;
        EXPECT_EQ(QColor(g->cRed, g->cGreen, g->cBlue), colours[k]) << k;
        EXPECT_EQ(g->nPenStyle, k == 0 ? 2 : 1) << k;  // the selected batch dashed
        EXPECT_EQ(g->fLineWidth, 1.0f) << k;
        EXPECT_TRUE(g->bCustomColor) << k;
        EXPECT_TRUE(g->bVisible) << k;
        EXPECT_TRUE(g->bRGBMode) << k;
        EXPECT_TRUE(g->bShowNote) << k;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g->Editable(c), target) << k << " " << c;
        EXPECT_EQ(g->bShowRed, target) << k;
        EXPECT_EQ(g->bShowGreen, target) << k;
        EXPECT_EQ(g->bShowBlue, target) << k;
        EXPECT_EQ(g->bShowWhite, target) << k;
        EXPECT_EQ(g->strNote, target ? QString("目标色域") : QString()) << k;
    }
    EXPECT_FLOAT_EQ(d.GetChart()->GetChromaGroupByIndex(1)->fRedX, 0.66f);
    EXPECT_FLOAT_EQ(d.GetChart()->GetChromaGroupByIndex(1)->fBlueY, 0.06f);
}

// The nine target boxes: x up to 0.8, y up to 0.9 in steps of 0.0001 with
// four decimals; the white luminance 1 to 9999 whole.
TEST_F(BatchDlg, TargetBoxesTakeTheirRanges) {
    CBatchAdjustmentDlg& d = Make();
    for (int i = 0; i < 9; ++i) {
        const QDoubleSpinBox* box = d.GetSpinBox(i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), QSize(66, 24)) << i;
        if (i == 6) {
            EXPECT_EQ(box->minimum(), 1.0);
            EXPECT_EQ(box->maximum(), 9999.0);
            EXPECT_EQ(box->decimals(), 0);
            EXPECT_EQ(box->singleStep(), 1.0);
            continue;
        }
        const bool x = i < 6 ? i % 2 == 0 : i == 7;
        EXPECT_EQ(box->minimum(), 0.0) << i;
        EXPECT_DOUBLE_EQ(box->maximum(), x ? 0.8 : 0.9) << i;
        EXPECT_EQ(box->decimals(), 4) << i;
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.0001) << i;
    }
}

// Target luminances show their whole part, also one beyond any integer type
// (float 1e20 is 100000002004087734272).
TEST_F(BatchDlg, TargetLuminancesShowTheirWholePart) {
    CBatchAdjustmentDlg& d = Make();
    ASSERT_EQ(d.Management().GetTargetInfo()->SetL(0, 1e20f), 0u);
    ASSERT_EQ(d.Management().GetTargetInfo()->SetL(1, 1234.9f), 0u);
    d.GetBatchList()->setCurrentRow(1);
    ASSERT_EQ(d.CurrentBatch(), 1);
    EXPECT_EQ(d.GetLineEdit(12)->text(), "100000002004087734272");
    EXPECT_EQ(d.GetLineEdit(13)->text(), "1234");
}

TEST_F(BatchDlg, SavingFourCardsMovesTheProgress) {
    CBatchAdjustmentDlg& d = Make();
    SProgressLog log;
    d.PushButtonSlots(1);
    EXPECT_EQ(Saves(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)",
                                    "SaveCoef(0/0/3)"}));
    EXPECT_TRUE(bright.calls.contains("Load(-1,-1,-1)"));
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
    ASSERT_EQ(log.bars.size(), 1);
    EXPECT_EQ(log.bars[0], QList<int>({2, 5, 28, 50, 73, 95, 100}));
    // The coefficients stay within 0 to 1.
    for (int i = 0; i < 9; ++i) {
        const float c = d.Management().GetBatchInfo(1)->coef[i];
        EXPECT_TRUE(c >= 0.0f && c <= 1.0f) << i;
    }
}

TEST_F(BatchDlg, AFailingCardSkipsTheRestOfItsBatchOnly) {
    bright.failing << Key(0, 0, 0);
    CBatchAdjustmentDlg& d = Make();
    d.PushButtonSlots(1);
    EXPECT_EQ(Saves(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/2)", "SaveCoef(0/0/3)"}));
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(BatchDlg, WithoutABatchNothingIsWrittenAndSaid) {
    bright.brights.clear();
    CBatchAdjustmentDlg& d = Make();
    EXPECT_EQ(d.GetBatchList()->count(), 0);
    d.PushButtonSlots(1);
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_EQ(messages, QStringList({"没有可保存的接收卡。"}));
}

// A failed automatic calculation saved the unscaled values of the batches
// before the failing one.
TEST_F(BatchDlg, AFailedCalculationWritesNothing) {
    // The second batch's green has no luminance: no inverse.
    CLxy point = Primaries(0.66f, 0.32f, 0.2f, 0.7f, 0.15f, 0.06f);
    point.m_g.m_lumi = 0;
    for (int r = 2; r < 4; ++r) bright.brights[Key(0, 0, r)] = point;
    CBatchAdjustmentDlg& d = Make();
    ASSERT_EQ(d.GetBatchList()->count(), 2);
    d.PushButtonSlots(1);
    EXPECT_EQ(messages, QStringList({"应用失败，重新设定目标色域。"}));
    EXPECT_TRUE(Saves().isEmpty());
}

TEST_F(BatchDlg, ARefusedValueBlocksSavingUntilTheAutomaticCalculation) {
    CBatchAdjustmentDlg& d = Make();
    const float x = d.Management().GetTargetInfo()->GetLxy(0).m_coord.x();
    d.GetSpinBox(0)->setValue(0.8);  // red x + y above 1
    EXPECT_TRUE(d.IsEditError(0));
    EXPECT_FALSE(d.IsEditError(1));
    EXPECT_FLOAT_EQ(d.Management().GetTargetInfo()->GetLxy(0).m_coord.x(), x);
    d.PushButtonSlots(1);
    EXPECT_EQ(messages, QStringList({"应用失败，重新设定目标色域。"}));
    EXPECT_TRUE(Saves().isEmpty());

    d.PushButtonSlots(0);
    EXPECT_FALSE(d.IsEditError(0));
    EXPECT_NEAR(d.GetSpinBox(0)->value(), x, 1e-4);
    messages.clear();
    d.PushButtonSlots(1);
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
}

TEST_F(BatchDlg, ADraggedPrimaryStaysWhereEveryBatchCanShowIt) {
    CBatchAdjustmentDlg& d = Make();
    d.show();
    CChromaticityDlgWnd* chart = d.GetChart();
    SChromaGroupInfo* target = chart->GetChromaGroupByIndex(CBatchAdjustmentDlg::kTargetKey);
    ASSERT_NE(target, nullptr);
    auto drag = [&](float x, float y) {
        const QPoint from = chart->ToPixel(target->Point(0)).toPoint();
        const QPoint to = chart->ToPixel(CPointEx<float>(x, y)).toPoint();
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 5; ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * i / 5), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(chart, &move);
        }
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);
        return target->Point(0);
    };
    // Inside every batch's triangle the red follows the mouse.
    const CPointEx<float> inner = drag(0.5f, 0.33f);
    EXPECT_NEAR(inner.m_x, 0.5f, 0.01f);
    EXPECT_NEAR(inner.m_y, 0.33f, 0.01f);
    EXPECT_NEAR(d.GetSpinBox(0)->value(), d.Management().GetTargetInfo()->GetLxy(0).m_coord.x(),
                1e-4);
    // Beyond both batches' red it stops where every batch can show it.
    const CPointEx<float> red = drag(0.75f, 0.25f);
    EXPECT_GT(std::fabs(red.m_x - 0.75f) + std::fabs(red.m_y - 0.25f), 0.02f);
    EXPECT_GT(red.m_x, inner.m_x);
    const SChromCoordinate point(red.m_x, red.m_y);
    for (int b = 0; b < d.Management().GetBatchCount(); ++b)
        EXPECT_TRUE(G_IsTargetValid(&d.Management().GetBatchInfo(b)->oriLxy, &point)) << b;
}

TEST_F(BatchDlg, TheSidePanelOpensItAndRefreshesTheView) {
    ASSERT_NE(MakePage(), nullptr);
    QStringList opened;
    huecraft::SetDialogRunner([&](QDialog* dialog) {
        opened << dialog->windowTitle();
        return 0;
    });
    host.refreshes.clear();
    page->GetSidePanel()->PushButtonSlots(3);
    huecraft::SetDialogRunner(nullptr);
    EXPECT_EQ(opened, QStringList({"多批次调整"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x4000}));
}

// A cabinet of four cards from connection 4 with its second and fourth
// selected gives exactly cards 5 and 7; the ordinary cabinets give theirs.
TEST_F(BatchDlg, AMultiCardCabinetGivesItsSelectedCards) {
    CTile* multi = AddTile(s, 1, QRect(0, 64, 256, 64), 4, 4);
    multi->SetBeMultiRcvsTile(true);
    multi->SetSelected(true, kPage, 1);
    multi->SetSelected(true, kPage, 3);
    for (int k = 0; k < 4; ++k) bright.brights[Key(0, 1, 4 + k)] = bright.brights[Key(0, 0, 0)];
    CBatchAdjustmentDlg& d = Make();
    QStringList cards;
    for (const SBatchRcvCardInfo& c : d.Management().GetBatchInfo(0)->rcvList)
        cards << Key(c.senderIndex, c.portIndex, c.connectionIndex);
    EXPECT_EQ(cards, QStringList({"0/0/0", "0/0/1", "0/1/5", "0/1/7"}));
}

// A refused red y marks only its box; an accepted red x with it clears both.
// A typed white luminance leaves the red, green and blue luminance fields.
TEST_F(BatchDlg, AnAcceptedPartnerClearsTheMark) {
    CBatchAdjustmentDlg& d = Make();
    d.GetSpinBox(1)->setValue(0.45);  // red x + y above 1
    EXPECT_TRUE(d.IsEditError(1));
    EXPECT_FALSE(d.IsEditError(0));
    d.GetSpinBox(0)->setValue(0.45);
    ASSERT_NEAR(d.Management().GetTargetInfo()->GetLxy(0).m_coord.x(), 0.45f, 1e-6);
    EXPECT_NEAR(d.Management().GetTargetInfo()->GetLxy(0).m_coord.y(), 0.45f, 1e-6);
    EXPECT_FALSE(d.IsEditError(0));
    EXPECT_FALSE(d.IsEditError(1));

    const QString red = d.GetLineEdit(12)->text();
    const float lumi = d.Management().GetTargetInfo()->GetLxy(0).m_lumi;
    const double white = std::floor(d.GetSpinBox(6)->value() * 0.9);
    d.GetSpinBox(6)->setValue(white);
    EXPECT_NEAR(d.Management().GetTargetInfo()->GetLxy(3).m_lumi, white, 0.01);
    ASSERT_NE(d.Management().GetTargetInfo()->GetLxy(0).m_lumi, lumi);
    EXPECT_EQ(d.GetLineEdit(12)->text(), red);
}

// Coefficients outside 0 to 1 are written as 0 or 1 and stay so.
TEST_F(BatchDlg, CoefficientsAreHeldToZeroAndOne) {
    CBatchAdjustmentDlg& d = Make();
    SBatchInfo* batch = d.Management().GetBatchInfo(0);
    batch->coef[0] = 1.3f;
    batch->coef[1] = -0.2f;
    d.PushButtonSlots(1);
    EXPECT_EQ(batch->coef[0], 1.0f);
    EXPECT_EQ(batch->coef[1], 0.0f);
}

}  // namespace
}  // namespace huecrafttest
