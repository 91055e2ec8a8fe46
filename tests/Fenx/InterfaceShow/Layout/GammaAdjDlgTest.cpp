// The gamma editor: what it loads from the receiver logic, the table image
// and control points it saves, its refusals and its presets.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <sys/stat.h>

#include "CabinetFixture.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "GammaAdjDlg.h"
#include "GammaValueDlg.h"

namespace layouttest {
namespace {

const QString kFile = "/cabinets/A.rcvp";

class GammaAdjDlgTest : public CCabinetFixture {
protected:
    QString Msg(const char* text) { return Tr("CGammaAdjDlg", text); }
    QList<QPointF> Points(CGammaAdjDlg& dlg, EGammalineShow c) {
        return *dlg.CurveWnd()->GetCtrlPtArray(c);
    }
};

TEST_F(GammaAdjDlgTest, OpensWithTheFileCurvesAndMode) {
    rcv.maxValue = 1000;
    rcv.SetRecord(0, {{0, 0}, {0.5, 0.2}, {1, 1}});
    {
        CGammaAdjDlg dlg(kFile);
        EXPECT_EQ(dlg.size(), QSize(800, 600));
        EXPECT_TRUE(dlg.windowTitle().endsWith("(A.rcvp)"));
        EXPECT_TRUE(dlg.IsOneGamma());
        EXPECT_EQ(dlg.CurveWnd()->GetLineShowState(), 1);
        // The red, green and blue curves are copies of the common one.
        for (EGammalineShow c : {enGammaLineRGB, enGammaLineR, enGammaLineG, enGammaLineB})
            EXPECT_EQ(Points(dlg, c), QList<QPointF>({{0, 0}, {0.5, 0.2f}, {1, 1}}));
        int curve = 0, point = -1;
        dlg.CurveWnd()->GetCurCtrlLineAndPt(&curve, &point, nullptr);
        EXPECT_EQ(curve, enGammaLineRGB);
        EXPECT_EQ(point, 0);
        EXPECT_FALSE(dlg.SaveButton()->isEnabled());
    }
    rcv.separate = true;
    rcv.SetRecord(1, {{0, 0}, {1, 0.9}});
    rcv.SetRecord(2, {{0, 0}, {1, 0.8}});
    rcv.SetRecord(3, {{0, 0}, {1, 0.7}});
    CGammaAdjDlg dlg(kFile);
    EXPECT_FALSE(dlg.IsOneGamma());
    EXPECT_EQ(dlg.CurveWnd()->GetLineShowState(), 14);
    int curve = 0;
    dlg.CurveWnd()->GetCurCtrlLineAndPt(&curve, nullptr, nullptr);
    EXPECT_EQ(curve, enGammaLineR);
    EXPECT_EQ(Points(dlg, enGammaLineRGB), Points(dlg, enGammaLineR));
    EXPECT_EQ(Points(dlg, enGammaLineB), QList<QPointF>({{0, 0}, {1, 0.7f}}));
    // An edit (the fifth calculation) enables saving.
    dlg.ActionSlots(11, 1);
    EXPECT_TRUE(dlg.SaveButton()->isEnabled());
}

// The bit depth: the grey level, plus one with the normal scan method in
// use, as the chip shows it.
TEST_F(GammaAdjDlgTest, EditBitsFollowTheGreyLevelAndScanMethod) {
    rcv.grayLevel = 13;
    const struct {
        bool support, normal;
        int asked;
    } rows[] = {{false, false, 13}, {true, false, 13}, {false, true, 13}, {true, true, 14}};
    for (const auto& r : rows) {
        rcv.supportNormal = r.support;
        rcv.normal = r.normal;
        rcv.showGrayAsked.clear();
        CGammaAdjDlg dlg(kFile);
        ASSERT_FALSE(rcv.showGrayAsked.isEmpty());
        EXPECT_EQ(rcv.showGrayAsked.first(), r.asked);
    }
}

// Level j takes sample 8j, level 255 sample 2047, times the maximum,
// rounded half away from zero, at the edit bit depth (16 bits: 8 to the left).
TEST_F(GammaAdjDlgTest, SavingOneCurveWritesItsLevelsToAllThreeColours) {
    rcv.maxValue = 2045;
    rcv.SetRecord(0, {{0, 0}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    dlg.SetGammaData(false);
    ASSERT_EQ(rcv.saves.size(), 1);
    const SSavedGamma& s = rcv.saves[0];
    EXPECT_EQ(s.path, kFile);
    EXPECT_TRUE(s.newPath.isEmpty());
    EXPECT_TRUE(s.useModified);
    EXPECT_TRUE(s.oneForAll);
    // round(8j / 2047 * 2045): 10 -> 80, 63 -> 504, 64 -> 511, 100 -> 799;
    // 255 -> 2045.
    const struct {
        int level;
        uint32_t value;
        int red, green, blue;
    } rows[] = {{0, 0, 0, 256, 320},     {10, 80, 10, 266, 330},    {63, 504, 63, 319, 383},
                {64, 511, 64, 384, 576}, {100, 799, 100, 420, 612}, {255, 2045, 255, 575, 767}};
    for (const auto& r : rows) {
        EXPECT_EQ(EntryValue(s.table, r.red), r.value << 8) << r.level;
        EXPECT_EQ(EntryValue(s.table, r.green), r.value << 8) << r.level;
        EXPECT_EQ(EntryValue(s.table, r.blue), r.value << 8) << r.level;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.records[i].count, 2);
        EXPECT_EQ(s.records[i].x[1], 1.0f);
        EXPECT_EQ(s.records[i].y[1], 1.0f);
        EXPECT_EQ(s.records[i].x[2], 0.0f);
    }
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
}

TEST_F(GammaAdjDlgTest, SavingSeparateCurvesRoundsHalfAwayFromZero) {
    rcv.maxValue = 2045;
    rcv.separate = true;
    rcv.SetRecord(1, {{0, 0}, {1, 1}});
    rcv.SetRecord(2, {{0, 0.5}, {1, 0.5}});    // 1022.5 -> 1023
    rcv.SetRecord(3, {{0, 0.25}, {1, 0.25}});  // 511.25 -> 511
    CGammaAdjDlg dlg(kFile);
    dlg.SetGammaData(false);
    ASSERT_EQ(rcv.saves.size(), 1);
    const QByteArray& t = rcv.saves[0].table;
    EXPECT_FALSE(rcv.saves[0].oneForAll);
    EXPECT_EQ(EntryValue(t, 255), 2045u << 8);
    EXPECT_EQ(EntryValue(t, 10), 80u << 8);
    for (int entry : {256 + 3, 320 + 200, 320 + 255}) EXPECT_EQ(EntryValue(t, entry), 1023u << 8);
    for (int entry : {320 + 3, 512 + 200, 512 + 255}) EXPECT_EQ(EntryValue(t, entry), 511u << 8);
}

TEST_F(GammaAdjDlgTest, AnOvershootingCurveIsNamedAndNothingIsSaved) {
    rcv.maxValue = 1000;
    rcv.SetRecord(0, {{0, 0}, {0.5, 1}, {1, 1}});
    {
        CGammaAdjDlg dlg(kFile);
        const double* s = dlg.CurveWnd()->GetGammaPoint(enGammaLineRGB);
        ASSERT_GT(*std::max_element(s, s + CGammaCurveWnd::kSamples), 1.0);
        dlg.SetGammaData(false);
        dlg.SetGammaData(true);
    }
    EXPECT_TRUE(rcv.saves.isEmpty());
    EXPECT_EQ(shown, QStringList(
                         {Msg("RGB曲线Y值超出范围（0~1）。"), Msg("RGB曲线Y值超出范围（0~1）。")}));
    shown.clear();
    rcv.separate = true;
    rcv.SetRecord(1, {{0, 0}, {1, 1}});
    rcv.SetRecord(2, {{0, 0}, {0.5, 1}, {1, 1}});
    rcv.SetRecord(3, {{0, 0}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    dlg.SetGammaData(false);
    EXPECT_TRUE(rcv.saves.isEmpty());
    EXPECT_EQ(shown, QStringList{Msg("G曲线Y值超出范围（0~1）。")});
}

TEST_F(GammaAdjDlgTest, SaveAsOffersTheFileKindAndReportsTheResult) {
    rcv.maxValue = 100;
    rcv.SetRecord(0, {{0, 0}, {1, 1}});
    QStringList filters;
    QString answer;
    layout::SetFileRunners(
        nullptr, [&](QWidget*, const QString&, const QString& dir, const QString& filter) {
            EXPECT_EQ(dir, "./");
            filters << filter;
            return answer;
        });
    {
        CGammaAdjDlg dlg("/c/B.rcvbp");
        dlg.ActionSlots(13, 0);  // cancelled
        EXPECT_TRUE(rcv.saves.isEmpty());
        EXPECT_TRUE(shown.isEmpty());
        answer = "/c/B2.rcvbp";
        rcv.saveResult = 0x80000008;
        dlg.ActionSlots(13, 0);
    }
    ASSERT_EQ(rcv.saves.size(), 1);
    EXPECT_EQ(rcv.saves[0].path, "/c/B.rcvbp");
    EXPECT_EQ(rcv.saves[0].newPath, "/c/B2.rcvbp");
    EXPECT_EQ(shown, QStringList{Msg("保存失败。")});
    CGammaAdjDlg single("/c/C.rcvbpx");
    single.ActionSlots(13, 0);
    EXPECT_EQ(filters, QStringList({"File(*.rcvbp)", "File(*.rcvbp)", "File(*.rcvp)"}));
}

// A file the user made read-only (the writer refuses it) is named in the
// message, the linked file when saved through a link, on Save and Save as.
TEST_F(GammaAdjDlgTest, AReadOnlyFileIsNamedInTheMessage) {
    rcv.maxValue = 100;
    rcv.SetRecord(0, {{0, 0}, {1, 1}});
    const QString real = QDir::homePath() + "/shared/A.rcvp";
    const QString link = QDir::homePath() + "/A.rcvp";
    ASSERT_TRUE(WriteFile(real, "previous"));
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(real, link));
    QString answer;
    layout::SetFileRunners(
        nullptr, [&](QWidget*, const QString&, const QString&, const QString&) { return answer; });
    rcv.saveResult = 0xE0830012;
    const QString text =
        Msg("接收卡参数文件“%1”是只读的，未保存。请另存为其他文件，或先取消它的只读属性。");
    for (const QString& path : {real, link}) {
        shown.clear();
        {
            CGammaAdjDlg dlg(path);
            dlg.SetGammaData(false);
            answer = path;
            CGammaAdjDlg other("/c/B.rcvp");
            other.ActionSlots(13, 0);
        }
        EXPECT_EQ(shown, QStringList({text.arg(real), text.arg(real)})) << path.toStdString();
        EXPECT_EQ(ReadFile(real), "previous");
    }
    // Any other failure keeps the plain text.
    shown.clear();
    {
        CGammaAdjDlg dlg(kFile);
        dlg.SetGammaData(false);
    }
    EXPECT_EQ(shown, QStringList{Msg("保存失败。")});
    chmod(QFile::encodeName(real).constData(), 0644);
}

// A stored set of one point makes no curve: it opens as the nine default
// points read from the table (level round(255 x) over the maximum).
TEST_F(GammaAdjDlgTest, OneStoredPointOpensWithTheDefaults) {
    rcv.maxValue = 1020;
    for (int j = 0; j < 256; ++j) rcv.SetEntry(j, uint32_t(4 * j) << 8);
    rcv.SetRecord(0, {{0.5, 0.5}});
    CGammaAdjDlg dlg(kFile);
    const QList<QPointF> pts = Points(dlg, enGammaLineRGB);
    const int levels[9] = {0, 32, 64, 96, 128, 159, 191, 223, 255};
    ASSERT_EQ(pts.size(), 9);
    for (int k = 0; k < 9; ++k) {
        EXPECT_DOUBLE_EQ(pts[k].x(), k * 0.125);
        EXPECT_NEAR(pts[k].y(), 4.0 * levels[k] / 1020, 1e-9) << k;
    }
    // The curve runs through them.
    EXPECT_NEAR(dlg.CurveWnd()->GetGammaPoint(enGammaLineRGB)[2047], 1.0, 1e-9);
}

TEST_F(GammaAdjDlgTest, TypedCoordinatesStayBetweenTheNeighbours) {
    rcv.maxValue = 200;
    rcv.SetRecord(0, {{0, 0}, {0.4, 0.3}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    dlg.CurveWnd()->SetCurCtrlLineAndPt(enGammaLineRGB, 1);
    EXPECT_TRUE(dlg.XField()->isEnabled());
    EXPECT_DOUBLE_EQ(dlg.XField()->minimum(), 0.0125);
    EXPECT_DOUBLE_EQ(dlg.XField()->maximum(), 0.9875);
    dlg.XField()->setValue(0.7);
    EXPECT_NEAR(Points(dlg, enGammaLineRGB)[1].x(), 0.7, 1e-6);
    // With the grey-level display the Y field shows table values.
    dlg.ActionSlots(8, 0);
    EXPECT_DOUBLE_EQ(dlg.YField()->maximum(), 200);
    EXPECT_NEAR(dlg.YField()->value(), 60, 1e-9);
    dlg.YField()->setValue(100);
    EXPECT_NEAR(Points(dlg, enGammaLineRGB)[1].y(), 0.5, 1e-6);
    // The first point's X is not editable.
    dlg.CurveWnd()->SetCurCtrlLineAndPt(enGammaLineRGB, 0);
    EXPECT_FALSE(dlg.XField()->isEnabled());
}

// Each flip of the first-quarter view leaves a current point beyond X 0.25
// for the curve's first point; one within it stays current.
TEST_F(GammaAdjDlgTest, TheQuarterSwitchSelectsTheFirstPointBeyondAQuarter) {
    rcv.SetRecord(0, {{0, 0}, {0.2, 0.1}, {0.5, 0.3}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    CGammaCurveWnd& wnd = *dlg.CurveWnd();
    auto current = [&wnd] {
        int point = -1;
        wnd.GetCurCtrlLineAndPt(nullptr, &point, nullptr);
        return point;
    };
    wnd.SetCurCtrlLineAndPt(enGammaLineRGB, 1);
    dlg.ActionSlots(2, 0);
    EXPECT_TRUE(wnd.IsShowDetail());
    EXPECT_EQ(current(), 1);
    wnd.SetCurCtrlLineAndPt(enGammaLineRGB, 2);
    dlg.ActionSlots(2, 0);
    EXPECT_FALSE(wnd.IsShowDetail());
    EXPECT_EQ(current(), 0);
    wnd.SetCurCtrlLineAndPt(enGammaLineRGB, 2);
    dlg.ActionSlots(2, 0);
    EXPECT_TRUE(wnd.IsShowDetail());
    EXPECT_EQ(current(), 0);
}

// A maximum table value of 0 would turn a typed grey value into 0 / 0.
TEST_F(GammaAdjDlgTest, AGreyMaximumOfZeroRefusesTypedValues) {
    rcv.maxValue = 0;
    rcv.SetRecord(0, {{0, 0}, {0.4, 0.3}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    dlg.CurveWnd()->SetCurCtrlLineAndPt(enGammaLineRGB, 1);
    dlg.ActionSlots(8, 0);
    dlg.ActionSlots(10, 0);
    const QPointF p = Points(dlg, enGammaLineRGB)[1];
    EXPECT_EQ(p, QPointF(0.4f, 0.3f));
    const double* s = dlg.CurveWnd()->GetGammaPoint(enGammaLineRGB);
    EXPECT_TRUE(
        std::all_of(s, s + CGammaCurveWnd::kSamples, [](double v) { return std::isfinite(v); }));
}

TEST_F(GammaAdjDlgTest, PresetsReplaceOnlyTheCurrentCurve) {
    rcv.maxValue = 100;
    rcv.separate = true;
    for (int c = 1; c <= 3; ++c) rcv.SetRecord(c, {{0, 0}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    dlg.ActionSlots(11, 2);  // gamma 2.4 on red
    const QList<QPointF> red = Points(dlg, enGammaLineR);
    ASSERT_EQ(red.size(), 9);
    for (int k = 0; k < 9; ++k)
        EXPECT_FLOAT_EQ(float(red[k].y()), std::pow(float(k) / 8.0f, 2.4f)) << k;
    EXPECT_NEAR(dlg.CurveWnd()->GetGammaPoint(enGammaLineR)[1500], std::pow(1500 / 2047.0, 2.4),
                1e-6);
    EXPECT_EQ(Points(dlg, enGammaLineG).size(), 2);
    // The custom value: cancelling changes nothing, OK applies it.
    OnModal([](QWidget* w) { static_cast<CGammaValueDlg*>(w)->ActionSlots(1); });
    dlg.ActionSlots(11, 5);
    EXPECT_EQ(Points(dlg, enGammaLineR), red);
    OnModal([](QWidget* w) {
        auto* value = static_cast<CGammaValueDlg*>(w);
        value->SpinBox()->setValue(3.0);
        value->ActionSlots(0);
    });
    dlg.ActionSlots(11, 5);
    EXPECT_FLOAT_EQ(float(Points(dlg, enGammaLineR)[4].y()), std::pow(0.5f, 3.0f));
    // Back to the file's values.
    dlg.ActionSlots(11, 0);
    EXPECT_EQ(Points(dlg, enGammaLineR), QList<QPointF>({{0, 0}, {1, 1}}));
}

}  // namespace
}  // namespace layouttest

namespace layouttest {
namespace {

template <class T>
T* Child(QWidget& parent, const QString& text) {
    for (T* w : parent.findChildren<T*>())
        if (w->text() == text) return w;
    return nullptr;
}

// The curve-mode radio buttons and the colour boxes: which curves show
// and which is current.
TEST_F(GammaAdjDlgTest, ColourBoxesAndModeButtonsChooseTheShownCurves) {
    rcv.separate = true;
    for (int c = 1; c <= 3; ++c) rcv.SetRecord(c, {{0, 0}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    CGammaCurveWnd& wnd = *dlg.CurveWnd();
    QCheckBox* r = Child<QCheckBox>(dlg, "R");
    QCheckBox* g = Child<QCheckBox>(dlg, "G");
    QRadioButton* rgb = Child<QRadioButton>(dlg, "RGB");
    QRadioButton* separate = Child<QRadioButton>(dlg, "R/G/B");
    CCustomComboBox* reset = Child<CCustomComboBox>(dlg, Msg("重置曲线"));
    ASSERT_TRUE(r && g && rgb && separate && reset);
    EXPECT_TRUE(r->isChecked() && g->isChecked());
    EXPECT_TRUE(separate->isChecked());
    auto current = [&wnd] {
        int curve = 0, point = -1;
        wnd.GetCurCtrlLineAndPt(&curve, &point, nullptr);
        return QPair<int, int>(curve, point);
    };
    // Green off while red is current: red stays.
    g->click();
    EXPECT_EQ(wnd.GetLineShowState(), 10);
    EXPECT_EQ(current(), qMakePair(int(enGammaLineR), 0));
    // Red off while current: no curve, nothing to reset.
    r->click();
    EXPECT_EQ(wnd.GetLineShowState(), 8);
    EXPECT_EQ(current().first, 0);
    EXPECT_FALSE(reset->isEnabled());
    // Green on: current without a point.
    g->click();
    EXPECT_EQ(wnd.GetLineShowState(), 12);
    EXPECT_EQ(current(), qMakePair(int(enGammaLineG), -1));
    EXPECT_TRUE(reset->isEnabled());
    // One curve for all, then back to the boxes still checked.
    rgb->click();
    EXPECT_TRUE(dlg.IsOneGamma());
    EXPECT_EQ(wnd.GetLineShowState(), 1);
    EXPECT_EQ(current(), qMakePair(int(enGammaLineRGB), -1));
    EXPECT_TRUE(r->isHidden());
    // Pressed again it changes nothing.
    wnd.SetCurCtrlLineAndPt(enGammaLineRGB, 1);
    rgb->click();
    EXPECT_EQ(current(), qMakePair(int(enGammaLineRGB), 1));
    separate->click();
    EXPECT_FALSE(dlg.IsOneGamma());
    EXPECT_EQ(wnd.GetLineShowState(), 12);
    EXPECT_EQ(current().first, 0);
    EXPECT_FALSE(r->isHidden());
}

// No stored points and a maximum of 0: the defaults are the table values
// over 1.
TEST_F(GammaAdjDlgTest, DefaultPointsOverAMaximumOfZero) {
    rcv.maxValue = 0;
    for (int j = 0; j < 256; ++j) rcv.SetEntry(j, uint32_t(j) << 8);
    CGammaAdjDlg dlg(kFile);
    const QList<QPointF> pts = Points(dlg, enGammaLineRGB);
    const int levels[9] = {0, 32, 64, 96, 128, 159, 191, 223, 255};
    ASSERT_EQ(pts.size(), 9);
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(pts[k].y(), levels[k]) << k;
}

// Choosing another point fills the fields without moving the point: the
// field ranges change under the guard.
TEST_F(GammaAdjDlgTest, ChoosingAPointLeavesItWhereItWas) {
    rcv.SetRecord(0, {{0, 0}, {0.125, 0.1}, {0.5, 0.3}, {0.625, 0.5}, {1, 1}});
    CGammaAdjDlg dlg(kFile);
    const QList<QPointF> before = Points(dlg, enGammaLineRGB);
    dlg.CurveWnd()->SetCurCtrlLineAndPt(enGammaLineRGB, 1);
    dlg.CurveWnd()->SetCurCtrlLineAndPt(enGammaLineRGB, 3);
    EXPECT_EQ(Points(dlg, enGammaLineRGB), before);
    EXPECT_NEAR(dlg.XField()->value(), 0.625, 1e-9);
    EXPECT_NEAR(dlg.YField()->value(), 0.5, 1e-9);
    EXPECT_FALSE(dlg.SaveButton()->isEnabled());
}

}  // namespace
}  // namespace layouttest
