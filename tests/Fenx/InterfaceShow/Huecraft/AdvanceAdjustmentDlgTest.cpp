// The advanced adjustment dialog: its tables, chart and coefficient boxes,
// what its drags, switches and buttons do, and its saves into the cards.
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "ConstantData.h"
#include "AdvanceAdjustmentDlg.h"
#include "ChromaticityDlgWnd.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "GamutCoef.h"
#include "HuecraftFixture.h"

namespace huecrafttest {
namespace {

// Sender 0 with three single-card cabinets on port 0, all selected and
// gamut-capable; the first holds the original values below and neutral
// coefficients with the adjustment on.
class AdvanceDlg : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        GetConfigData()->SetEnableGamutRGB(true);
        s = AddSender();
        Runtime().SetAllDisselected(kPage);
        Runtime().SetSenderSelected(kPage, 0);
        for (int r = 0; r < 3; ++r) {
            AddTile(s, 0, QRect(r * 64, 0, 64, 64), r, 1, true);
            receiver.gamut << Key(0, 0, r);
        }
        CLxy ori;
        ori.SetLxy(0, 200.0f, 0.68f, 0.31f);
        ori.SetLxy(1, 600.0f, 0.17f, 0.72f);
        ori.SetLxy(2, 60.0f, 0.14f, 0.05f);
        ori.CalWhiteLxy();
        bright.brights[Key(0, 0, 0)] = ori;
        bright.tens[Key(0, 0, 0)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
    }
    void TearDown() override {
        dlg.reset();
        GetConfigData()->SetEnableGamutRGB(true);
        CHuecraftFixture::TearDown();
    }
    CAdvanceAdjustmentDlg& Make() {
        dlg = std::make_unique<CAdvanceAdjustmentDlg>(nullptr);
        bright.calls.clear();
        return *dlg;
    }
    QString Cell(int table, int row, int column) {
        return dlg->GetTable(table)->GetModel()->item(row, column)->text();
    }
    QStringList Saves() const { return bright.calls.filter("SaveCoef"); }

    CSender* s = nullptr;
    std::unique_ptr<CAdvanceAdjustmentDlg> dlg;
};

TEST_F(AdvanceDlg, TablesAndSizesFollowTheMode) {
    CAdvanceAdjustmentDlg& d = Make();
    EXPECT_EQ(d.windowTitle(), "高级调整");
    EXPECT_EQ(d.size(), QSize(965, 622));
    const QSize shapes[3] = {QSize(8, 4), QSize(8, 3), QSize(8, 5)};
    for (int t = 0; t < 3; ++t) {
        QStandardItemModel* m = d.GetTable(t)->GetModel();
        EXPECT_EQ(QSize(m->columnCount(), m->rowCount()), shapes[t]) << t;
        EXPECT_EQ(d.GetTable(t)->width(), 400);
        for (int c = 4; c <= 6; ++c) EXPECT_TRUE(d.GetTable(t)->isColumnHidden(c));
        EXPECT_FALSE(d.GetTable(t)->isColumnHidden(7));
    }
    EXPECT_TRUE(d.GetSwitch(3)->isHidden());
    EXPECT_FALSE(d.GetSwitch(6)->isHidden());
    EXPECT_TRUE(d.GetRadio(0)->isChecked());
    // The card's values: luminance general, x and y with four decimals.
    EXPECT_EQ(Cell(0, 0, 0), "原始色域");
    EXPECT_EQ(Cell(0, 1, 1), "200");
    EXPECT_EQ(Cell(0, 2, 1), "0.6800");
    EXPECT_EQ(Cell(0, 3, 2), "0.7200");
    EXPECT_EQ(Cell(2, 4, 0), "同原始色");
    EXPECT_EQ(Cell(1, 1, 3), "0.1400");
    // Of the real luminances only white's can be typed.
    CCustomTableView* real = d.GetTable(2);
    EXPECT_FALSE(real->IsCellEditable(real->GetModel()->index(1, 1)));
    EXPECT_TRUE(real->IsCellEditable(real->GetModel()->index(1, 7)));
    EXPECT_TRUE(real->IsCellEditable(real->GetModel()->index(2, 1)));
    EXPECT_FALSE(d.GetTable(0)->IsCellEditable(d.GetTable(0)->GetModel()->index(2, 1)));
    EXPECT_EQ(d.GetCoefEdit(0)->value(), 1.0);
    EXPECT_EQ(d.GetCoefEdit(1)->value(), 0.0);

    dlg.reset();
    GetConfigData()->SetEnableGamutRGB(false);
    CAdvanceAdjustmentDlg& c = Make();
    EXPECT_EQ(c.size(), QSize(1210, 622));
    EXPECT_TRUE(c.GetRadio(1)->isChecked());
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(c.GetTable(t)->width(), 640);
        EXPECT_FALSE(c.GetTable(t)->isColumnHidden(5));
    }
    EXPECT_FALSE(c.GetSwitch(4)->isHidden());
    // Cyan of the original lies halfway between its green and blue.
    EXPECT_EQ(Cell(0, 2, 4), "0.1550");
}

// A fresh dialog: no point edited, no colour pinned, the share label still
// showing its first text.
TEST_F(AdvanceDlg, AFreshDialogStartsFromItsFirstState) {
    CAdvanceAdjustmentDlg& d = Make();
    EXPECT_EQ(d.m_nCurIndex, -1);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(d.m_bLock[i]) << i;
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(d.GetSwitch(i)->isOpen()) << i;
    EXPECT_EQ(d.GetLabel(1)->text(), "目标色域占比：100%");
    EXPECT_EQ(d.GetLabel(2)->text(), "Rr");
    EXPECT_EQ(d.GetLabel(10)->text(), "Bb");
    EXPECT_EQ(d.GetSaveButton()->text(), "保存");
    EXPECT_EQ(d.GetPushButton(4)->text(), "回读");
}

TEST_F(AdvanceDlg, NanCellsCannotBeEdited) {
    CAdvanceAdjustmentDlg& d = Make();
    d.m_lxyReal.Setxy(0, std::nanf(""), 0.3f, false);
    d.SetRealTableData();
    CCustomTableView* real = d.GetTable(2);
    EXPECT_EQ(Cell(2, 2, 1), "nan");
    EXPECT_FALSE(real->IsCellEditable(real->GetModel()->index(2, 1)));
    EXPECT_TRUE(real->IsCellEditable(real->GetModel()->index(3, 1)));
    d.m_lxyReal.Setxy(0, 0.6f, 0.3f, false);
    d.SetRealTableData();
    EXPECT_EQ(Cell(2, 2, 1), "0.6000");
    EXPECT_TRUE(real->IsCellEditable(real->GetModel()->index(2, 1)));
}

// In cyan/magenta/yellow mode white's luminance shows its whole part and
// cyan's six significant digits; a NaN worked out as 0/0 carries the sign bit
// here, and still reads "nan".
TEST_F(AdvanceDlg, CyanLuminanceIsGeneralAndAnyNanReadsNan) {
    GetConfigData()->SetEnableGamutRGB(false);
    CAdvanceAdjustmentDlg& d = Make();
    d.m_lxyReal.m_w.m_lumi = 1234.9f;
    d.m_lxyRealCMY.m_r.m_lumi = 1234.9f;
    d.m_lxyRealCMY.m_g.m_lumi = -std::nanf("");
    d.SetRealTableData();
    EXPECT_EQ(Cell(2, 1, 7), "1234");
    EXPECT_EQ(Cell(2, 1, 4), "1234.9");
    EXPECT_EQ(Cell(2, 1, 5), "nan");
    d.m_lxyOriCMY.m_g.m_lumi = -std::nanf("");
    d.SetOriTableData();
    EXPECT_EQ(Cell(0, 1, 5), "nan");
}

// Red, green, blue and white luminances show their whole part, also one read
// from a file beyond any integer type (float 1e20 is 100000002004087734272).
TEST_F(AdvanceDlg, RealLuminancesShowTheirWholePart) {
    CAdvanceAdjustmentDlg& d = Make();
    d.m_lxyReal.SetL(3, 1234.9f);
    d.m_lxyReal.SetL(0, 1e20f);
    d.SetRealTableData();
    EXPECT_EQ(Cell(2, 1, 7), "1234");
    EXPECT_EQ(Cell(2, 1, 1), "100000002004087734272");
}

TEST_F(AdvanceDlg, ChartHoldsTheThreeGamuts) {
    CAdvanceAdjustmentDlg& d = Make();
    CChromaticityDlgWnd* chart = d.GetChart();
    SChromaGroupInfo* ori = chart->GetChromaGroupByIndex(0);
    SChromaGroupInfo* dest = chart->GetChromaGroupByIndex(16);
    SChromaGroupInfo* real = chart->GetChromaGroupByIndex(256);
    ASSERT_TRUE(ori && dest && real);
    EXPECT_EQ(QColor(ori->cRed, ori->cGreen, ori->cBlue), QColor(0, 0, 0));
    EXPECT_EQ(ori->nPenStyle, 1);
    EXPECT_FALSE(ori->Editable(0));
    EXPECT_TRUE(ori->bShowWhite);
    EXPECT_EQ(QColor(dest->cRed, dest->cGreen, dest->cBlue), QColor(119, 136, 153));
    EXPECT_EQ(dest->nPenStyle, 2);
    EXPECT_FALSE(dest->Editable(3));
    EXPECT_FALSE(dest->bShowWhite);
    EXPECT_EQ(QColor(real->cRed, real->cGreen, real->cBlue), QColor(255, 255, 255));
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(real->Editable(p));
    EXPECT_TRUE(real->bShowRed && real->bShowGreen && real->bShowBlue && real->bShowWhite);
    EXPECT_FLOAT_EQ(real->fRedX, 0.68f);
    EXPECT_FLOAT_EQ(ori->fGreenY, 0.72f);
    EXPECT_EQ(chart->size(), QSize(450, 500));

    // The real triangle, pulled inside the original, is drawn in white along
    // its red-blue side.
    real->fRedX = 0.5f;
    real->fRedY = 0.33f;
    bool handled = false;
    emit chart->OnPositionChangeSignal(256, 0, handled);
    const QPointF px = chart->ToPixel(CPointEx<float>((0.5f + 0.14f) / 2, (0.33f + 0.05f) / 2));
    // The whitest pixel around the side's midpoint.
    auto whitest = [&] {
        const QImage image = chart->grab().toImage();
        int best = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = image.pixelColor(int(px.x()) + dx, int(px.y()) + dy);
                best = qMax(best, qMin(c.red(), qMin(c.green(), c.blue())));
            }
        }
        return best;
    };
    const int drawn = whitest();
    real->bVisible = false;
    const int hidden = whitest();
    EXPECT_GT(drawn, 230);
    EXPECT_LT(hidden, drawn - 40);
}

TEST_F(AdvanceDlg, DraggingRealRedGivesCoefficientsThatRealiseIt) {
    CAdvanceAdjustmentDlg& d = Make();
    const QString percent = d.GetLabel(1)->FullText();
    SChromaGroupInfo* real = d.GetChart()->GetChromaGroupByIndex(256);
    real->fRedX = 0.6f;
    real->fRedY = 0.33f;
    bool handled = false;
    emit d.GetChart()->OnPositionChangeSignal(256, 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.6f);
    EXPECT_EQ(d.GetLabel(11)->FullText(), "");
    EXPECT_NE(d.GetLabel(1)->FullText(), percent);
    EXPECT_GT(d.m_fNewCoef[1] + d.m_fNewCoef[2], 0.0f);  // red takes some green or blue
    // What the card shows with the new coefficients is the dragged red.
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = d.m_fNewCoef[i];
    CLxy shown;
    G_CalcDstInfo(&d.m_lxyOri, &k, &shown);
    EXPECT_NEAR(shown.GetLxy(0).m_coord.x(), 0.6f, 1e-3);
    EXPECT_NEAR(shown.GetLxy(0).m_coord.y(), 0.33f, 1e-3);
    EXPECT_NEAR(d.GetCoefEdit(0)->value(), d.m_fNewCoef[0], 1e-4);
    EXPECT_EQ(Cell(2, 2, 1), "0.6000");
}

// A drag after a typed real white keeps that white. With no point to re-check
// (a drag leaves none) the chart only clears negative coordinates and answers
// true, so the whites saved when the edit started are not put back.
TEST_F(AdvanceDlg, ADragAfterATypedWhiteKeepsIt) {
    CAdvanceAdjustmentDlg& d = Make();
    const float oldX = d.m_lxyReal.GetLxy(3).m_coord.x();
    const float typed = oldX + 0.005f;
    d.TableEditBefore();
    d.TableModifyKillFocus(2, d.GetTable(2)->GetModel()->index(2, 7), typed);
    ASSERT_FLOAT_EQ(d.m_lxyReal.GetLxy(3).m_coord.x(), typed);
    SChromaGroupInfo* real = d.GetChart()->GetChromaGroupByIndex(256);
    real->fRedX = 0.6f;
    real->fRedY = 0.33f;
    bool handled = false;
    emit d.GetChart()->OnPositionChangeSignal(256, 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.6f);
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(3).m_coord.x(), typed);
    EXPECT_EQ(Cell(2, 2, 7), QString::number(double(typed), 'f', 4));
}

// A typed red-in-red of 0.5 halves the real red (200 to 100) and keeps its
// chromaticity; the real table follows.
TEST_F(AdvanceDlg, ATypedCoefficientMovesTheRealGamut) {
    CAdvanceAdjustmentDlg& d = Make();
    d.GetCoefEdit(0)->setValue(0.5);
    EXPECT_NEAR(d.m_lxyReal.GetLxy(0).m_lumi, 100.0f, 1e-3f);
    EXPECT_NEAR(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.68f, 1e-5f);
    EXPECT_NEAR(d.m_lxyReal.GetLxy(1).m_lumi, 600.0f, 1e-3f);
}

TEST_F(AdvanceDlg, LocksHoldTheOriginalUntilThePointMoves) {
    CAdvanceAdjustmentDlg& d = Make();
    d.m_lxyReal.Setxy(0, SChromCoordinate(0.6f, 0.33f));
    d.SwitchButtonSlots(0);
    EXPECT_TRUE(d.m_bLock[0]);
    EXPECT_TRUE(d.GetSwitch(0)->isOpen());
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.68f);
    // A coefficient edit elsewhere keeps the locked colour where it is.
    d.SwitchButtonSlots(6);
    EXPECT_TRUE(d.m_bLock[3]);
    EXPECT_TRUE(d.GetSwitch(6)->isOpen());

    SChromaGroupInfo* real = d.GetChart()->GetChromaGroupByIndex(256);
    real->fRedX = 0.6f;
    bool handled = false;
    emit d.GetChart()->OnPositionChangeSignal(256, 0, handled);
    EXPECT_FALSE(d.m_bLock[0]);
    EXPECT_FALSE(d.GetSwitch(0)->isOpen());
    EXPECT_TRUE(d.m_bLock[3]);
}

TEST_F(AdvanceDlg, AWarningBlocksTheSave) {
    CAdvanceAdjustmentDlg& d = Make();
    d.GetCoefEdit(3)->setValue(0.5);  // the red column now sums to 1.5
    EXPECT_EQ(d.GetLabel(11)->FullText(), "r分量过大。");
    EXPECT_FALSE(d.SaveCoef(false));
    EXPECT_EQ(messages, QStringList({"请输入合法系数。"}));
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_FALSE(bright.calls.contains("Load(-1,-1,-1)"));
}

TEST_F(AdvanceDlg, CoefficientExportIsConfirmedOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plain");
    huecraft::SetFileRunners(nullptr, [&](QWidget*, const QString& title, const QString& proposed,
                                          const QString& filter) {
        EXPECT_EQ(title, "导出");
        EXPECT_TRUE(proposed.endsWith("/AMT/new.amt"));
        EXPECT_EQ(filter, "Parameter(*.amt)");
        return path;
    });
    CAdvanceAdjustmentDlg& d = Make();
    d.PushButtonSlots(3);
    EXPECT_EQ(messages, QStringList({"导出成功。"}));
    EXPECT_TRUE(QFile::exists(path));

    // Cancelled: nothing shown.
    messages.clear();
    huecraft::SetFileRunners(nullptr, [](QWidget*, const QString&, const QString&, const QString&) {
        return QString();
    });
    d.PushButtonSlots(3);
    EXPECT_TRUE(messages.isEmpty());
}

// The host's reader left the coefficients alone (cancelled): they are
// clamped, shown cut to four decimals, checked again, the real gamut comes
// from them and the locks end.
TEST_F(AdvanceDlg, ACancelledCoefficientImportStillClampsChecksAndRecomputes) {
    CAdvanceAdjustmentDlg& d = Make();
    d.SwitchButtonSlots(0);
    ASSERT_TRUE(d.m_bLock[0]);
    d.m_fNewCoef[0] = 1.2f;
    d.m_fNewCoef[1] = 0.123456f;
    d.PushButtonSlots(2);
    EXPECT_EQ(d.m_fNewCoef[0], 1.0f);
    EXPECT_DOUBLE_EQ(d.GetCoefEdit(0)->value(), 1.0);
    EXPECT_DOUBLE_EQ(d.GetCoefEdit(1)->value(), 0.1234);
    // Column g: 0.123456 + 1.
    EXPECT_EQ(d.GetLabel(11)->FullText(), "g分量过大。");
    EXPECT_FALSE(d.m_bLock[0]);
    // Red: 200 of its own and 0.123456 of green's 600.
    EXPECT_NEAR(d.m_lxyReal.m_r.m_lumi, 200 + 0.123456 * 600, 1e-3);
    EXPECT_TRUE(messages.isEmpty());
}

// A host whose colour-file reader hands back a set.
class LxyHost : public CRecordingHost {
public:
    CLxy set;
    bool DoImportLXY(QMenu*, CLxy* out) override {
        *out = set;
        return true;
    }
};

// A real gamut read from a file that equals the original gives the neutral
// coefficients and ends every lock.
TEST_F(AdvanceDlg, ARealGamutFileLikeTheOriginalGivesTheNeutralSet) {
    CAdvanceAdjustmentDlg& d = Make();
    d.m_lxyReal.Setxy(0, SChromCoordinate(0.6f, 0.33f));
    d.CalculateCoef();
    ASSERT_GT(d.m_fNewCoef[1] + d.m_fNewCoef[2], 0.0f);
    d.SwitchButtonSlots(6);
    ASSERT_TRUE(d.m_bLock[3]);
    LxyHost file;
    file.set = d.m_lxyOri;
    huecraft::g_pIQuarvelindLabel = &file;
    const bool read = d.DoImportRealXY();
    huecraft::g_pIQuarvelindLabel = &host;
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(d.m_lxyReal.m_r.m_coord.x(), 0.68f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(d.m_fNewCoef[i], i % 4 == 0 ? 1.0f : 0.0f) << i;
    for (bool lock : d.m_bLock) EXPECT_FALSE(lock);
    EXPECT_EQ(messages, QStringList({"导入成功。"}));
}

TEST_F(AdvanceDlg, RealGamutExportWritesTheRealSet) {
    QTemporaryDir dir;
    const QString path = dir.filePath("noextension");
    QStringList asked;
    huecraft::SetFileRunners(nullptr, [&](QWidget*, const QString& title, const QString& proposed,
                                          const QString& filter) {
        asked << title + "|" + proposed + "|" + filter;
        return path;
    });
    CAdvanceAdjustmentDlg& d = Make();
    d.PushButtonSlots(1);
    EXPECT_EQ(asked, QStringList({"导出|" + CConstantData::GetGamutDir() +
                                  "/LXY/new.lxy|Parameter(*.lxy)"}));
    EXPECT_EQ(messages, QStringList({"导出成功。"}));
    // The colour library gives the file its ending.
    CLxy back;
    ASSERT_EQ(back.LoadFromFile((path + ".lxy").toStdWString()), 0u);
    EXPECT_FLOAT_EQ(back.GetLxy(1).m_coord.y(), 0.72f);
}

TEST_F(AdvanceDlg, SavingThreeCardsMovesTheProgress) {
    CAdvanceAdjustmentDlg& d = Make();
    SProgressLog log;
    EXPECT_TRUE(d.SaveCoef(false));
    EXPECT_EQ(bright.calls, QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)",
                                         "Load(-1,-1,-1)"}));
    ASSERT_EQ(log.bars.size(), 1);
    EXPECT_EQ(log.bars[0], QList<int>({35, 65, 95, 100}));
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
}

// Only gamut-capable cards are written; with none the cards still reload
// and the save reports failure.
TEST_F(AdvanceDlg, CardsWithoutGamutSupportAreNotWritten) {
    receiver.gamut.remove(Key(0, 0, 1));
    CAdvanceAdjustmentDlg& d = Make();
    EXPECT_TRUE(d.SaveCoef(true));
    EXPECT_EQ(bright.calls, QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/2)", "Load(-1,-1,-1)"}));
    receiver.gamut.clear();
    bright.calls.clear();
    messages.clear();
    EXPECT_FALSE(d.SaveCoef(true));
    EXPECT_EQ(bright.calls, QStringList({"Load(-1,-1,-1)"}));
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(AdvanceDlg, AFailingCardStopsTheSave) {
    CAdvanceAdjustmentDlg& d = Make();
    bright.failing << Key(0, 0, 1);
    EXPECT_FALSE(d.SaveCoef(false));
    EXPECT_EQ(bright.calls, QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "Load(-1,-1,-1)"}));
    EXPECT_EQ(messages, QStringList({"保存失败。"}));

    // No selected cabinet: nothing written, the reload still asked for.
    CTileSet all;
    s->GetTileSet(all);
    for (int t = 0; t < all.GetCount(); ++t) all.GetTile(t)->SetSelected(false, kPage, -1);
    bright.calls.clear();
    messages.clear();
    EXPECT_FALSE(d.SaveCoef(false));
    EXPECT_EQ(bright.calls, QStringList({"Load(-1,-1,-1)"}));
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(AdvanceDlg, ReadBackNeverRestoresValuesTheCardRefused) {
    CAdvanceAdjustmentDlg& d = Make();
    SChromaGroupInfo* real = d.GetChart()->GetChromaGroupByIndex(256);
    real->fRedX = 0.6f;
    real->fRedY = 0.33f;
    bool handled = false;
    emit d.GetChart()->OnPositionChangeSignal(256, 0, handled);
    ASSERT_GT(d.m_fNewCoef[1] + d.m_fNewCoef[2], 0.0f);
    bright.failing << Key(0, 0, 0);
    EXPECT_FALSE(d.SaveCoef(false));
    EXPECT_EQ(d.m_fCardCoef[1], 0.0f);
    EXPECT_EQ(d.m_fCardCoef[2], 0.0f);
    d.PushButtonSlots(4);
    EXPECT_EQ(d.GetCoefEdit(1)->value(), 0.0);
    EXPECT_EQ(d.GetCoefEdit(2)->value(), 0.0);
    EXPECT_EQ(d.m_fNewCoef[1], 0.0f);
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.68f);

    // A card that took them makes them the card's.
    emit d.GetChart()->OnPositionChangeSignal(256, 0, handled);
    bright.failing.clear();
    EXPECT_TRUE(d.SaveCoef(false));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.m_fCardCoef[i], d.m_fNewCoef[i]) << i;
}

TEST_F(AdvanceDlg, SavingToAllTakesEveryCardOfTheSelectedSenders) {
    // A cabinet of two cards with only its second selected, and a sender
    // that is not selected.
    CTile* multi = AddTile(s, 1, QRect(0, 64, 128, 64), 0, 2);
    multi->SetBeMultiRcvsTile(true);
    multi->SetSelected(true, kPage, 1);
    receiver.gamut << Key(0, 1, 0) << Key(0, 1, 1);
    CSender* other = AddSender();
    AddTile(other, 0, QRect(0, 0, 64, 64), 0, 1, true);
    receiver.gamut << Key(1, 0, 0);
    CTileSet all;
    s->GetTileSet(all);
    for (int t = 0; t < 3; ++t) all.GetTile(t)->SetSelected(t == 2, kPage, -1);
    CAdvanceAdjustmentDlg& d = Make();
    d.SaveCoef(false);
    EXPECT_EQ(Saves(), QStringList({"SaveCoef(0/0/2)", "SaveCoef(0/1/1)"}));
    bright.calls.clear();
    d.SaveCoef(true);
    EXPECT_EQ(Saves(), QStringList({"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)",
                                    "SaveCoef(0/1/0)", "SaveCoef(0/1/1)"}));
}

TEST_F(AdvanceDlg, ModeSwitchClearsTheLocksAndIsKept) {
    CAdvanceAdjustmentDlg& d = Make();
    d.SwitchButtonSlots(0);
    ASSERT_TRUE(d.m_bLock[0]);
    d.RadioSlots(0);  // already red/green/blue: nothing
    EXPECT_TRUE(d.m_bLock[0]);
    d.GetRadio(1)->setChecked(true);
    d.RadioSlots(1);
    EXPECT_FALSE(d.m_bLock[0]);
    EXPECT_FALSE(GetConfigData()->GetEnableGamutRGB());
    EXPECT_EQ(d.size(), QSize(1210, 622));
}

TEST_F(AdvanceDlg, StandardRadiosMoveTheTargetAndTheReal) {
    CAdvanceAdjustmentDlg& d = Make();
    EXPECT_TRUE(d.GetRadio(9)->isChecked());
    d.GetRadio(3)->setChecked(true);
    d.RadioSlots(3);  // sRGB, inside the original triangle
    EXPECT_EQ(Cell(1, 1, 1), "0.6400");
    EXPECT_EQ(Cell(1, 2, 7), "0.3290");
    EXPECT_NEAR(d.m_lxyReal.GetLxy(1).m_coord.x(), 0.3f, 1e-3);
    EXPECT_EQ(d.GetLabel(11)->FullText(), "");
    EXPECT_GT(d.m_fNewCoef[1] + d.m_fNewCoef[2] + d.m_fNewCoef[3], 0.0f);
}

// The save commands: the menu's "保存到所有" and the button's slot with
// action 2 take every card; the default action and action 1 the selection.
TEST_F(AdvanceDlg, SaveCommandsReachTheirCards) {
    CTileSet all;
    s->GetTileSet(all);
    for (int t = 0; t < 3; ++t) all.GetTile(t)->SetSelected(t == 2, kPage, -1);
    CAdvanceAdjustmentDlg& d = Make();
    const QStringList every = {"SaveCoef(0/0/0)", "SaveCoef(0/0/1)", "SaveCoef(0/0/2)"};
    const QStringList chosen = {"SaveCoef(0/0/2)"};
    QMap<QString, QAction*> actions;
    for (QAction* a : d.findChildren<QAction*>()) actions[a->text()] = a;
    ASSERT_TRUE(actions.contains("保存到所有") && actions.contains("保存到当前选择") &&
                actions.contains("保存"));
    struct SRow {
        std::function<void()> run;
        QStringList cards;
    };
    const SRow rows[] = {
        {[&] { actions["保存到所有"]->trigger(); }, every},
        {[&] { actions["保存到当前选择"]->trigger(); }, chosen},
        {[&] { actions["保存"]->trigger(); }, chosen},
        {[&] { d.ToolButtonSlots(0, 2); }, every},
        {[&] { d.ToolButtonSlots(0, 1); }, chosen},
        {[&] { d.ToolButtonSlots(1, 2); }, {}},
    };
    for (const SRow& r : rows) {
        bright.calls.clear();
        r.run();
        EXPECT_EQ(Saves(), r.cards);
    }
}

// A gamut radio that the click leaves unchecked does nothing; "Rec.2020"
// lies beyond the original, and the real gamut then is what the new
// coefficients give on the original.
TEST_F(AdvanceDlg, GamutRadiosActOnlyWhenChecked) {
    CAdvanceAdjustmentDlg& d = Make();
    const SLxy before = d.m_lxyDest.GetLxy(0);
    ASSERT_FALSE(d.GetRadio(4)->isChecked());
    d.RadioSlots(4);
    EXPECT_EQ(d.m_lxyDest.GetLxy(0).m_coord.x(), before.m_coord.x());
    d.GetRadio(4)->setChecked(true);
    d.SwitchButtonSlots(0);
    d.RadioSlots(4);
    EXPECT_FLOAT_EQ(d.m_lxyDest.GetLxy(0).m_coord.x(), 0.708f);
    EXPECT_FALSE(d.m_bLock[0]);
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = d.m_fNewCoef[i];
    CLxy given;
    G_CalcDstInfo(&d.m_lxyOri, &k, &given);
    for (int c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(c).m_lumi, given.GetLxy(c).m_lumi) << c;
        EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(c).m_coord.x(), given.GetLxy(c).m_coord.x()) << c;
    }
}

// The white switch puts the original white into both forms of the real gamut.
TEST_F(AdvanceDlg, WhiteSwitchSetsBothForms) {
    GetConfigData()->SetEnableGamutRGB(false);
    CAdvanceAdjustmentDlg& d = Make();
    d.m_lxyReal.Setxy(3, SChromCoordinate(0.3f, 0.31f));
    d.m_lxyRealCMY.Setxy(3, SChromCoordinate(0.3f, 0.31f));
    d.SwitchButtonSlots(6);
    EXPECT_TRUE(d.m_bLock[3]);
    EXPECT_TRUE(d.GetSwitch(6)->isOpen());
    for (const CLxy* set : {&d.m_lxyReal, &d.m_lxyRealCMY}) {
        EXPECT_EQ(set->GetLxy(3).m_coord.x(), d.m_lxyOri.GetLxy(3).m_coord.x());
        EXPECT_EQ(set->GetLxy(3).m_coord.y(), d.m_lxyOri.GetLxy(3).m_coord.y());
    }
}

// In cyan/magenta/yellow mode the cyan switch takes the original cyan into
// the real CMY form under the cyan lock; a second press lets go and the switch
// follows. A drag moves the CMY point it names and leaves no point to re-check.
TEST_F(AdvanceDlg, CmySwitchesAndDragsWorkOnTheCmyForm) {
    GetConfigData()->SetEnableGamutRGB(false);
    CAdvanceAdjustmentDlg& d = Make();
    ASSERT_FALSE(d.m_bRGBMode);
    d.m_lxyRealCMY.Setxy(0, SChromCoordinate(0.2f, 0.3f));
    d.SwitchButtonSlots(3);
    EXPECT_TRUE(d.m_bLock[4]);  // the locks run red, green, blue, white, cyan...
    EXPECT_FALSE(d.m_bLock[3]);
    EXPECT_TRUE(d.GetSwitch(3)->isOpen());
    EXPECT_EQ(d.m_lxyRealCMY.GetLxy(0).m_coord.x(), d.m_lxyOriCMY.GetLxy(0).m_coord.x());
    EXPECT_EQ(d.m_lxyRealCMY.GetLxy(0).m_coord.y(), d.m_lxyOriCMY.GetLxy(0).m_coord.y());
    d.SwitchButtonSlots(3);
    EXPECT_FALSE(d.m_bLock[4]);
    EXPECT_FALSE(d.GetSwitch(3)->isOpen());

    // Magenta a little towards red, well inside the original triangle.
    const float mx = d.m_lxyRealCMY.GetLxy(1).m_coord.x() + 0.005f;
    const float my = d.m_lxyRealCMY.GetLxy(1).m_coord.y();
    const float redX = d.m_lxyReal.GetLxy(0).m_coord.x();
    d.m_nCurIndex = 1;
    SChromaGroupInfo* real = d.GetChart()->GetChromaGroupByIndex(256);
    real->fGreenX = mx;
    real->fGreenY = my;
    bool handled = false;
    emit d.GetChart()->OnPositionChangeSignal(256, 1, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(d.m_nCurIndex, -1);
    EXPECT_FLOAT_EQ(d.m_lxyRealCMY.GetLxy(1).m_coord.x(), mx);
    EXPECT_FLOAT_EQ(d.m_lxyRealCMY.GetLxy(1).m_coord.y(), my);
    // Red is magenta + yellow - cyan again: it moves with magenta.
    EXPECT_NEAR(d.m_lxyReal.GetLxy(0).m_coord.x(), redX + 0.005f, 1e-4);
}

// Coefficient boxes written by the dialog itself change nothing: the new
// coefficients and the real gamut stay as they were.
TEST_F(AdvanceDlg, CoefficientBoxesWrittenByTheDialogChangeNothing) {
    CAdvanceAdjustmentDlg& d = Make();
    const float red = d.m_lxyReal.GetLxy(0).m_lumi;
    const float shown[10] = {0.5f, 0.25f, 0, 0, 1, 0, 0, 0, 1, 1};
    d.SetCoefEditVal(shown);
    EXPECT_NEAR(d.GetCoefEdit(0)->value(), 0.5, 1e-6);
    EXPECT_EQ(d.m_fNewCoef[0], 1.0f);
    EXPECT_EQ(d.m_fNewCoef[1], 0.0f);
    EXPECT_EQ(d.m_lxyReal.GetLxy(0).m_lumi, red);
}

// Read back takes all ten of the card's values, the switch value included.
TEST_F(AdvanceDlg, ReadBackTakesTheCardsTenValues) {
    bright.tens[Key(0, 0, 0)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    CAdvanceAdjustmentDlg& d = Make();
    d.PushButtonSlots(4);
    EXPECT_EQ(d.m_fNewCoef[9], 0.0f);
}

// A typed real x also gives new coefficients, which realise it.
TEST_F(AdvanceDlg, ATypedRealPointGivesCoefficientsThatRealiseIt) {
    CAdvanceAdjustmentDlg& d = Make();
    d.TableEditBefore();
    d.TableModifyKillFocus(2, d.GetTable(2)->GetModel()->index(2, 1), 0.6f);
    ASSERT_FLOAT_EQ(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.6f);
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = d.m_fNewCoef[i];
    CLxy shown;
    G_CalcDstInfo(&d.m_lxyOri, &k, &shown);
    EXPECT_NEAR(shown.GetLxy(0).m_coord.x(), 0.6f, 1e-3);
}

// The original goes back to its snapshot only when the edited point leaves
// the chart's region; with no edited point it never does.
TEST_F(AdvanceDlg, TheOriginalReturnsToItsSnapshotOnlyForAnEditedPoint) {
    CAdvanceAdjustmentDlg& d = Make();
    d.TableEditBefore();
    ASSERT_EQ(d.m_lxyOri.Setxy(0, SChromCoordinate(0.75f, 0.24f)), 0u);  // beyond the locus
    d.m_nCurIndex = -1;
    d.RefreshCIEWnd(false, false);
    EXPECT_FLOAT_EQ(d.m_lxyOri.GetLxy(0).m_coord.x(), 0.75f);
    d.m_nCurIndex = 0;
    d.RefreshCIEWnd(false, false);
    EXPECT_FLOAT_EQ(d.m_lxyOri.GetLxy(0).m_coord.x(), 0.68f);
}

// A typed target primary moves the real primary, not the real white.
TEST_F(AdvanceDlg, ATypedTargetPrimaryLeavesTheRealWhite) {
    CAdvanceAdjustmentDlg& d = Make();
    const float typed = d.m_lxyReal.GetLxy(3).m_coord.x() + 0.005f;
    d.TableEditBefore();
    d.TableModifyKillFocus(2, d.GetTable(2)->GetModel()->index(2, 7), typed);
    ASSERT_FLOAT_EQ(d.m_lxyReal.GetLxy(3).m_coord.x(), typed);
    d.TableEditBefore();
    d.TableModifyKillFocus(1, d.GetTable(1)->GetModel()->index(1, 1), 0.6f);
    ASSERT_FLOAT_EQ(d.m_lxyDest.GetLxy(0).m_coord.x(), 0.6f);
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(0).m_coord.x(), 0.6f);
    EXPECT_FLOAT_EQ(d.m_lxyReal.GetLxy(3).m_coord.x(), typed);
}

}  // namespace
}  // namespace huecrafttest
