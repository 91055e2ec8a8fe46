// The gamut adjustment dialog: its computation compared with values worked
// in python3 (single precision where the computation is), its controls, the
// scripted colour meter, the coefficient file checked with xmllint and the
// coefficients folded into the calibration coefficient grid.
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVector>
#include <QApplication>

#include "Calibration.h"
#include "CalibrationFixture.h"
#include "CalibrationSiderPanelDlg.h"
#include "ChromaticityDlgWnd.h"
#include "ColorGamutAdjustDlg.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "IChromameterDlg.h"
#include "NullColorBrightLogic.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"
#include "Tile.h"

namespace calitest {
namespace {

QString Dlg(const char* text) {
    return QCoreApplication::translate("CColorGamutAdjustDlg", text);
}

// The matrix the Rec.2020 original at 300/600/100 needs for the sRGB real
// gamut with the D65 white.
const float kRec2020ToSrgb[9] = {0.48619f, 0.06910f, 0.00860f, 0.25517f, 0.91954f,
                                 0.04619f, 0.03356f, 0.01136f, 0.47000f};

void SetRgbw(CLxy& set, const float (&v)[12]) {
    for (int c = 0; c < 4; ++c) {
        SLxy& s = c == 0 ? set.m_r : c == 1 ? set.m_g : c == 2 ? set.m_b : set.m_w;
        s.m_lumi = v[3 * c];
        s.m_coord = SChromCoordinate(v[3 * c + 1], v[3 * c + 2]);
    }
}

const float kRec2020Ori[12] = {300, 0.708f, 0.292f, 600,  0.17f,    0.797f,
                               100, 0.131f, 0.046f, 1000, 0.28835f, 0.25290f};
const float kSrgbOri[12] = {300, 0.64f, 0.33f, 600,  0.30f,   0.60f,
                            100, 0.15f, 0.06f, 1000, 0.3127f, 0.329f};

class CGridCaliLogic : public CFakeCaliLogic {
public:
    int width = 0, height = 0;
    QVector<SHw9WordCoef> grid;
    bool showScreen = false;
    QList<unsigned int> flags;
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }
    SHw9WordCoef GetParam(int x, int y, int) override { return grid.value(y * width + x); }
    void SetParam(int x, int y, SHw9WordCoef v) override { grid[y * width + x] = v; }
    bool GetShowScreen() override { return showScreen; }
    void NormalBlendlineFlagAdd(unsigned int m) override { flags << m; }
};

class CMeasureSenderLogic : public CCaliSenderLogic {
public:
    QStringList patterns;
    uint32_t SetTestModeForMeasureGamut(int s, int mode, uint8_t level) override {
        patterns << QString("%1:%2:%3").arg(s).arg(mode).arg(level);
        return 0;
    }
};

class CGamutCardLogic : public CNullColorBrightLogic {
public:
    CLxy bright;
    float coef[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
    QStringList calls;
    bool GetBrightRGB(int s, int p, int r, CLxy* out) override {
        calls << QString("GetBrightRGB(%1,%2,%3)").arg(s).arg(p).arg(r);
        *out = bright;
        return true;
    }
    bool GetCoeff(int s, int p, int r, float* out) override {
        calls << QString("GetCoeff(%1,%2,%3)").arg(s).arg(p).arg(r);
        std::copy(coef, coef + 10, out);
        return true;
    }
};

class CGamutReceiverLogic : public CCaliReceiverLogic {
public:
    QList<int> gamutCards;
    bool IsRcvSupportGamut(int, int, int r) override { return gamutCards.contains(r); }
};

// The colour meter's dialog as a script: asks for its colours, then hands
// back its measurement.
class CScriptedMeter : public IChromameterDlg {
public:
    QList<QColor> colours;
    int status = enMesureSucceed;
    uint32_t dataResult = 0;
    CLxy data;
    int repeat = 0;
    int mode = -1;
    bool* deleted = nullptr;
    ~CScriptedMeter() override {
        if (deleted) *deleted = true;
    }
    uint32_t SetWatcher(IMultiColorMeasurementWatcher*) override { return 0; }
    void SetColorMode(enChromameterMesureColorMode m) override { mode = int(m); }
    enChromameterMesureColorMode GetColorMode() override {
        return enChromameterMesureColorMode(mode);
    }
    int32_t GetMeasureStatus() override { return status; }
    void SetRepeatTimes(unsigned int t) override { repeat = int(t); }
    uint32_t ShowMeasureDlg() override {
        for (const QColor& c : colours)
            if (receiver) QMetaObject::invokeMethod(receiver, method.constData(), Q_ARG(QColor, c));
        return 0;
    }
    uint32_t GetMesureDataAutoCalced(CLxy* out) override {
        if (dataResult == 0) *out = data;
        return dataResult;
    }
    // Takes a slot in the form SLOT() makes of it: "1Name(QColor)".
    bool ConnectToScrColorSignal(const QObject* r, const char* slot) const override {
        const QByteArray s(slot);
        if (!s.startsWith('1') || !s.endsWith("(QColor)")) return false;
        receiver = const_cast<QObject*>(r);
        method = s.mid(1, s.indexOf('(') - 1);
        return true;
    }
    uint32_t BeginMeasure() override { return 0; }
    mutable QObject* receiver = nullptr;
    mutable QByteArray method;
};

class CGamutHost : public CRecordingPageHost {
public:
    bool lxyRead = false;
    CLxy lxy;
    bool coefRead = false;
    float coef[9] = {};
    QStringList calls;
    bool DoImportLXY(QMenu*, CLxy* out) override {
        calls << "DoImportLXY";
        if (lxyRead) *out = lxy;
        return lxyRead;
    }
    void DoImportCoef(QMenu*, float* out) override {
        calls << "DoImportCoef";
        if (coefRead) std::copy(coef, coef + 9, out);
    }
    bool DoExportLXY(QWidget*, CLxy* set, QString file, bool a, bool b) override {
        calls << QString("DoExportLXY(%1,%2,%3,%4)")
                     .arg(double(set->m_r.m_lumi))
                     .arg(file.isEmpty() ? "empty" : file)
                     .arg(a)
                     .arg(b);
        return true;
    }
};

class GamutDlg : public CCalibrationFixture {
protected:
    void SetUp() override {
        CCalibrationFixture::SetUp();
        calibration::g_pCaliBlendlineLogic = &grid;
        calibration::g_pSenderLogic = &meterSender;
        calibration::g_pColorBrightLogic = &card;
        calibration::g_pReceiverLogic = &receiver;
        calibration::g_pIQuarvelindLabel = &gamutHost;
        CCustomProgressbar::SetCreateHook([](CCustomProgressbar*) {});
    }
    void TearDown() override {
        calibration::SetMeasureDlgFactory(nullptr);
        calibration::SetFileRunners(nullptr, nullptr, nullptr);
        calibration::g_pColorBrightLogic = nullptr;
        CCustomProgressbar::SetCreateHook(nullptr);
        CCalibrationFixture::TearDown();
    }
    std::unique_ptr<CColorGamutAdjustDlg> Open() {
        return std::make_unique<CColorGamutAdjustDlg>(parent.get());
    }
    static void ExpectCoef(const float* got, const float* want, double tol) {
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], want[i], tol) << "element " << i;
    }
    static QString Cell(CColorGamutAdjustDlg& d, int table, int row, int column) {
        return d.GetModel(table)->item(row, column)->data(Qt::DisplayRole).toString();
    }
    CGridCaliLogic grid;
    CMeasureSenderLogic meterSender;
    CGamutCardLogic card;
    CGamutReceiverLogic receiver;
    CGamutHost gamutHost;
};

TEST_F(GamutDlg, CoefficientsMapTheOriginalPrimariesOntoTheRealOnesWithTheRealWhite) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kRec2020Ori);
    SetRgbw(d->m_realRGBW, kSrgbOri);
    d->CalculateCoef();
    ExpectCoef(d->m_curCoef, kRec2020ToSrgb, 2e-6);
    const double sums[3] = {0.77492, 1.0, 0.52479};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(d->m_curCoef[k] + d->m_curCoef[3 + k] + d->m_curCoef[6 + k], sums[k], 2e-5);
    // The spin boxes show each value cut to four decimals in single precision
    // (a cut in double would show 0.0690 and 0.4699).
    const double shown[9] = {0.4861, 0.0691, 0.0086, 0.2551, 0.9195, 0.0461, 0.0335, 0.0113, 0.47};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(d->GetCoefEdit(i)->value(), shown[i]) << i;
    EXPECT_EQ(d->GetLabel(11)->text(), QString());
}

TEST_F(GamutDlg, TheRealGamutOfAMatrixAndItsReadouts) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kRec2020Ori);
    std::copy(kRec2020ToSrgb, kRec2020ToSrgb + 9, d->m_curCoef);
    d->TransBXYFromOriAndCoef(false);
    const CLxy real = d->m_realRGBW;
    const float want[12] = {188.18f, 0.64f, 0.33f, 632.89f, 0.30f,   0.60f,
                            63.88f,  0.15f, 0.06f, 884.95f, 0.3127f, 0.329f};
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = real.GetLxy(c);
        EXPECT_NEAR(v.m_lumi, want[3 * c], 0.01) << c;
        EXPECT_NEAR(v.m_coord.x(), want[3 * c + 1], 5e-5) << c;
        EXPECT_NEAR(v.m_coord.y(), want[3 * c + 2], 5e-5) << c;
    }

    d->SetStandardGamut(1);
    d->CalculatePercent();
    d->CalculateWhiteColorTmp();
    EXPECT_EQ(d->GetLabel(1)->text(), Dlg("目标色域占比：%1%").arg("100"));
    EXPECT_EQ(d->GetLabel(0)->text(), Dlg("白点色温：%1").arg(6500));
}

TEST_F(GamutDlg, TargetsOutsideTheOriginalAreClampedOntoItsEdges) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_destRGBW.Setxy(0, 0.60f, 0.25f, true);
    d->m_destRGBW.Setxy(1, 0.25f, 0.65f, true);
    d->m_destRGBW.Setxy(2, 0.10f, 0.20f, true);
    EXPECT_TRUE(d->IsOutOriTriangle(true));
    d->DoAdjustmentValue();
    const float want[6] = {0.57550f, 0.29446f, 0.30f, 0.60f, 0.18252f, 0.17708f};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(d->m_realRGBW.GetLxy(c).m_coord.x(), want[2 * c], 1e-5) << c;
        EXPECT_NEAR(d->m_realRGBW.GetLxy(c).m_coord.y(), want[2 * c + 1], 1e-5) << c;
    }
    EXPECT_FALSE(d->IsOutOriTriangle(false));

    // Cyan, magenta and yellow: luminances added, chromaticities midpoints.
    CLxy cmy;
    d->CalRGBWorCMYBrightVal(&d->m_oriRGBW, &cmy, true);
    const float comp[9] = {700, 0.225f, 0.330f, 400, 0.395f, 0.195f, 900, 0.470f, 0.465f};
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(cmy.GetLxy(c).m_lumi, comp[3 * c]) << c;
        EXPECT_NEAR(cmy.GetLxy(c).m_coord.x(), comp[3 * c + 1], 1e-6) << c;
        EXPECT_NEAR(cmy.GetLxy(c).m_coord.y(), comp[3 * c + 2], 1e-6) << c;
    }
    EXPECT_FLOAT_EQ(cmy.m_w.m_lumi, 1000.0f);
}

// A preset beyond the original gives the original primaries with the
// preset's white; a typed white luminance then scales from the luminance
// those coefficients give (838.96 here), not from the one at opening.
TEST_F(GamutDlg, APresetThenATypedWhiteLuminanceScalesFromTheCurrentWhite) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_oriRGBW.CalWhiteLxy();
    d->GetRadio(2)->click();
    const float diag[9] = {0.59465f, 0, 0, 0, 1, 0, 0, 0, 0.60567f};
    ExpectCoef(d->m_curCoef, diag, 2e-6);
    EXPECT_TRUE(d->GetRadio(2)->isChecked());
    EXPECT_NEAR(d->m_realRGBW.m_w.m_lumi, 838.96f, 0.01);

    ASSERT_TRUE(d->ChangeRGBWCMYValue(2, 1, 7, 700.0f));
    const float scaled[9] = {0.49672f, 0, 0, 0, 0.83532f, 0, 0, 0, 0.50593f};
    ExpectCoef(d->m_curCoef, scaled, 2e-5);
    // The real set follows the scaled matrix: red 0.49672 x 300.
    EXPECT_NEAR(d->m_realRGBW.m_r.m_lumi, 149.017f, 0.01);
}

TEST_F(GamutDlg, WhiteScalingDownAndTheRiseTheColumnsRefuse) {
    auto d = Open();
    const float diag[9] = {0.59465f, 0, 0, 0, 1, 0, 0, 0, 0.60567f};
    std::copy(diag, diag + 9, d->m_curCoef);
    d->m_realRGBW.SetLxy(3, 700.0f, 0.3127f, 0.329f);
    EXPECT_TRUE(d->FineAdjustWhite(838));
    const float scaled[9] = {0.49672f, 0, 0, 0, 0.83532f, 0, 0, 0, 0.50593f};
    ExpectCoef(d->m_curCoef, scaled, 2e-5);
    EXPECT_NEAR(d->GetCoefEdit(4)->value(), 0.8353, 1e-9);

    // Green already at full drive: no factor above 1 fits, the white takes
    // the reference and the matrix stays.
    std::copy(diag, diag + 9, d->m_curCoef);
    d->m_realRGBW.SetL(3, 900.0f);
    EXPECT_FALSE(d->FineAdjustWhite(838));
    ExpectCoef(d->m_curCoef, diag, 0);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_lumi, 838.0f);
}

TEST_F(GamutDlg, CoefficientChecksNameTheFirstOverfullColumn) {
    auto d = Open();
    struct Case {
        float coef[9];
        bool ok;
        const char* text;
    } cases[] = {
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, true, ""},
        {{0.6f, 0, 0, 0.40009f, 1, 0, 0, 0, 1}, true, ""},
        {{0.6f, 0, 0, 0.4002f, 1, 0, 0, 0, 1}, false, "r分量过大。"},
        {{1, 0.5f, 0, 0, 0.6f, 0, 0, 0, 1}, false, "g分量过大。"},
        {{1, 0, 0, 0, 1, 0, 0, 0, 1.0002f}, false, "b分量过大。"},
        // One element above 1 fails even when its column sums to less.
        {{1.0002f, 0, 0, -0.5f, 1, 0, 0, 0, 1}, false, "r分量过大。"},
        {{1, 0, -0.5f, 0, 1, 0, 0, 0, 1.0002f}, false, "b分量过大。"},
        {{0, 0, 0, 1.0002f, 1, 0, -0.5f, 0, 1}, false, "r分量过大。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d->CheckCoefValue(c.coef), c.ok) << c.text;
        EXPECT_EQ(d->GetLabel(11)->text(), c.ok ? QString() : Dlg(c.text));
    }
}

TEST_F(GamutDlg, RealBeyondTheOriginalOrWithoutChromaticityGivesNoMatrix) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    SetRgbw(d->m_realRGBW, kRec2020Ori);
    const QString outside = Dlg("实际色域三角形超出原始色域三角形，无法计算调整系数。");
    d->CalculateCoef();
    EXPECT_EQ(d->GetLabel(11)->text(), outside);
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    ExpectCoef(d->m_curCoef, identity, 0);

    // A real white with y of 0 inside the triangle: refused, no NaN kept.
    SetRgbw(d->m_realRGBW, kSrgbOri);
    d->m_realRGBW.m_r.m_coord = SChromCoordinate(0.6f, 0.33f);
    d->m_realRGBW.m_w.m_coord = SChromCoordinate(0.3f, 0.0f);
    d->GetLabel(11)->setText(QString());
    d->CalculateCoef();
    EXPECT_EQ(d->GetLabel(11)->text(), outside);
    ExpectCoef(d->m_curCoef, identity, 0);
}

// A matrix that passes its check clears the warning a refused one left.
TEST_F(GamutDlg, AGoodMatrixClearsTheWarning) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kRec2020Ori);
    SetRgbw(d->m_realRGBW, kSrgbOri);
    d->GetLabel(11)->setText(Dlg("实际色域三角形超出原始色域三角形，无法计算调整系数。"));
    d->CalculateCoef();
    EXPECT_EQ(d->GetLabel(11)->text(), QString());
    ExpectCoef(d->m_curCoef, kRec2020ToSrgb, 2e-6);
}

// A target edit that moves a locked real colour clears its lock and its
// switch; an original edit redoes the original companions.
TEST_F(GamutDlg, TargetAndOriginalEditsRedoLocksAndCompanions) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    d->m_bLock[0] = true;
    d->GetSwitch(0)->setOpen(true, false);
    ASSERT_TRUE(d->ChangeRGBWCMYValue(1, 1, 1, 0.62f));
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_r.m_coord.x(), 0.62f);
    EXPECT_FALSE(d->m_bLock[0]);
    EXPECT_FALSE(d->GetSwitch(0)->isOpen());

    // Red at 400: magenta = blue + red, yellow = green + red.
    ASSERT_TRUE(d->ChangeRGBWCMYValue(0, 1, 1, 400.0f));
    EXPECT_FLOAT_EQ(d->m_oriCMY.GetLxy(1).m_lumi, 500.0f);
    EXPECT_FLOAT_EQ(d->m_oriCMY.GetLxy(2).m_lumi, 1000.0f);
    EXPECT_FLOAT_EQ(d->m_oriCMY.GetLxy(0).m_lumi, 700.0f);
}

TEST_F(GamutDlg, TableEditsFollowTheirTable) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    // Within 5e-5 of the present value: nothing changes.
    EXPECT_FALSE(d->ChangeRGBWCMYValue(1, 1, 1, 0.64004f));
    // An original primary: the original white becomes red + green + blue.
    ASSERT_TRUE(d->ChangeRGBWCMYValue(0, 1, 1, 400.0f));
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_w.m_lumi, 1100.0f);
    EXPECT_EQ(d->m_nEditIndex, -1);
    // A target x: the target and the real red follow it.
    ASSERT_TRUE(d->ChangeRGBWCMYValue(1, 1, 1, 0.62f));
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.x(), 0.62f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_r.m_coord.x(), 0.62f);
    EXPECT_TRUE(d->GetRadio(7)->isChecked());
}

// A value equal to the present one is refused but keeps the colour it was
// typed for as the one being edited.
TEST_F(GamutDlg, ARefusedEqualValueKeepsTheEditedColour) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    EXPECT_FALSE(d->ChangeRGBWCMYValue(0, 2, 2, 0.30002f));
    EXPECT_EQ(d->m_nEditIndex, 1);
    EXPECT_FALSE(d->ChangeRGBWCMYValue(2, 3, 5, d->m_realRGBW.m_w.m_coord.y() + 4e-5f));
    EXPECT_EQ(d->m_nEditIndex, 3);
}

// A target change takes the target white into the real white only when the
// white changed too.
TEST_F(GamutDlg, ATargetChangeTakesTheWhiteOnlyWhenAsked) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    SetRgbw(d->m_realRGBW, kSrgbOri);
    SetRgbw(d->m_destRGBW, kSrgbOri);
    d->m_destRGBW.Setxy(0, 0.62f, 0.33f, true);
    d->m_destRGBW.Setxy(3, 0.30f, 0.31f, true);
    d->DoTarGamutChanged(false);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_r.m_coord.x(), 0.62f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.x(), 0.3127f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.y(), 0.329f);
    // The companions follow the real set: cyan is the green-blue midpoint,
    // its white the real white.
    EXPECT_FLOAT_EQ(d->m_realCMY.m_r.m_coord.x(), 0.225f);
    EXPECT_FLOAT_EQ(d->m_realCMY.m_w.m_coord.x(), 0.3127f);
    d->DoTarGamutChanged(true);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.x(), 0.30f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.y(), 0.31f);
    EXPECT_FLOAT_EQ(d->m_realCMY.m_w.m_coord.x(), 0.30f);
}

TEST_F(GamutDlg, OpensAtTheIdentityWithoutACard) {
    auto d = Open();
    EXPECT_EQ(d->size(), QSize(1020, 580));
    EXPECT_EQ(d->windowTitle(), Dlg("色域调整"));
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(d->GetCoefEdit(i)->value(), identity[i]) << i;
    for (int c : {1, 2, 3, 7}) {
        EXPECT_EQ(Cell(*d, 0, 1, c), "0");
        EXPECT_EQ(Cell(*d, 0, 2, c), "0.0000");
    }
    for (int t = 0; t < 3; ++t)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(d->GetTable(t)->isColumnHidden(c), c >= 4 && c <= 6) << t << c;
    EXPECT_FALSE(d->GetSwitch(3)->isVisibleTo(d.get()));
    EXPECT_TRUE(d->GetSwitch(6)->isVisibleTo(d.get()));
    const char* labels[8] = {"Rec.601",  "sRGB/Rec.709", "Rec.2020", "DCI-P3",
                             "adobeRGB", "PAL",          "NTSC",     nullptr};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d->GetRadio(i)->text(), labels[i]);
    EXPECT_EQ(d->GetRadio(7)->text(), Dlg("自定义"));
    EXPECT_TRUE(d->GetRadio(7)->isChecked());
    // The readouts follow the empty sets rather than show a number of them.
    EXPECT_EQ(d->GetLabel(0)->text(), Dlg("白点色温超限！"));
    EXPECT_FALSE(d->GetLabel(1)->text().contains("nan"));
    for (int key : {0, 16, 256}) EXPECT_NE(d->GetChart()->GetChromaGroupByIndex(key), nullptr);
    // The fresh state: no edit under way, RGBW only, no lock, no guard up.
    EXPECT_EQ(d->m_nEditIndex, -1);
    EXPECT_TRUE(d->m_bRGBWOnly);
    EXPECT_FALSE(d->m_bRefreshing);
    EXPECT_FALSE(d->m_bSettingCoef);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(d->m_bLock[i]) << i;
        EXPECT_FALSE(d->GetSwitch(i)->isOpen()) << i;
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(d->m_readCoef[i], float(identity[i])) << i;
        EXPECT_FLOAT_EQ(d->m_curCoef[i], float(identity[i])) << i;
    }
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_w.m_coord.x(), 0.0f);
    EXPECT_FLOAT_EQ(d->m_realCMY.m_r.m_lumi, 0.0f);
}

// Types text into a cell through the cell's own editor and commits it with
// Return, as a user does.
void TypeCell(CColorGamutAdjustDlg& d, int table, int row, int column, const QString& text) {
    CCustomTableView* view = d.GetTable(table);
    const QModelIndex index = d.GetModel(table)->index(row, column);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* editor = qobject_cast<QDoubleSpinBox*>(view->indexWidget(index));
    ASSERT_NE(editor, nullptr) << table << row << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // The delegate commits on Return through a queued call.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh dialog holds no original colour: a measured primary's x waits for
// its y and the point is checked once both are in. Before, the x was
// refused while y was 0 and the y then undone, as (0, y) lies off the chart.
TEST_F(GamutDlg, APrimaryIsTypedXThenYFromAFreshDialog) {
    auto d = Open();
    d->show();
    TypeCell(*d, 0, 2, 1, "0.64");
    EXPECT_EQ(Cell(*d, 0, 2, 1), "0.6400");
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_r.m_coord.x(), 0.0f) << "an x alone is no point yet";
    TypeCell(*d, 0, 3, 1, "0.33");
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_r.m_coord.x(), 0.64f);
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_r.m_coord.y(), 0.33f);
    EXPECT_EQ(Cell(*d, 0, 2, 1), "0.6400");
    EXPECT_EQ(Cell(*d, 0, 3, 1), "0.3300");

    // Green with its luminance first, then y before x.
    TypeCell(*d, 0, 1, 2, "600");
    TypeCell(*d, 0, 3, 2, "0.6");
    EXPECT_EQ(Cell(*d, 0, 3, 2), "0.6000");
    TypeCell(*d, 0, 2, 2, "0.3");
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_g.m_lumi, 600.0f);
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_g.m_coord.x(), 0.3f);
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_g.m_coord.y(), 0.6f);

    // A target point typed the same way; the real red follows it.
    TypeCell(*d, 1, 1, 1, "0.64");
    TypeCell(*d, 1, 2, 1, "0.33");
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.x(), 0.64f);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.y(), 0.33f);

    // Both values in, a point off the chart is still undone.
    TypeCell(*d, 0, 2, 3, "0.05");
    TypeCell(*d, 0, 3, 3, "0.05");
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_b.m_coord.x(), 0.0f);
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_b.m_coord.y(), 0.0f);
    EXPECT_EQ(Cell(*d, 0, 2, 3), "0.0000");
    EXPECT_EQ(Cell(*d, 0, 3, 3), "0.0000");
}

TEST_F(GamutDlg, OpensOnTheFirstGamutCardOfTheColourPage) {
    GetRuntimeData()->SetAllDisselected(enColorBrightDlg);
    CSender* s = NewSender(1);
    CTile* t = Card(s, 0, 0, 0, 64, 64, 0);
    t->SetSelected(true, enColorBrightDlg, -1);
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 0);
    receiver.gamutCards << t->GetBeginRcvCnnt();
    SetRgbw(card.bright, kRec2020Ori);
    std::copy(kRec2020ToSrgb, kRec2020ToSrgb + 9, card.coef);
    auto d = Open();
    ASSERT_EQ(card.calls.size(), 2);
    EXPECT_EQ(Cell(*d, 0, 1, 1), "300");
    EXPECT_EQ(Cell(*d, 0, 2, 1), "0.7080");
    // The real set is what the card's coefficients give; the target equals it.
    EXPECT_EQ(Cell(*d, 2, 1, 1), "188");
    EXPECT_EQ(Cell(*d, 2, 1, 7), "884");
    EXPECT_EQ(Cell(*d, 1, 1, 1), "0.6400");
    EXPECT_TRUE(d->GetRadio(1)->isChecked());
    EXPECT_NEAR(d->GetCoefEdit(1)->value(), 0.0691, 1e-9);
    // The target's companions follow it: cyan midway between green and blue.
    EXPECT_NEAR(d->m_destCMY.m_r.m_coord.x(), (0.30 + 0.15) / 2, 1e-4);
    EXPECT_NEAR(d->m_destCMY.m_r.m_coord.y(), (0.60 + 0.06) / 2, 1e-4);
    EXPECT_NEAR(d->m_destCMY.m_w.m_lumi, 884.955, 0.01);  // the column sums by 300/600/100
}

TEST_F(GamutDlg, TheChartDrawsTheRealTriangleInWhite) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    d->RefreshCIEWnd(false);
    d->show();
    CChromaticityDlgWnd* chart = d->GetChart();
    const QImage before = chart->grab().toImage();
    // Moving the real set to another triangle changes the chart's pixels
    // where the white outline ran.
    d->RadioSlots(4);
    d->RefreshCIEWnd(false);
    const QImage after = chart->grab().toImage();
    ASSERT_EQ(before.size(), after.size());
    int whiteBefore = 0, whiteAfter = 0, differ = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) ++differ;
            whiteBefore += before.pixel(x, y) == qRgb(255, 255, 255);
            whiteAfter += after.pixel(x, y) == qRgb(255, 255, 255);
        }
    EXPECT_GT(whiteBefore, 0);
    EXPECT_GT(differ, 0);
    EXPECT_GT(whiteAfter, 0);
}

TEST_F(GamutDlg, MeasurementAsksForColoursAndTakesTheOriginalOnly) {
    GetRuntimeData()->SetAllDisselected(enCalibrationDlg);
    NewSender(1);
    NewSender(1);
    NewSender(1);
    GetRuntimeData()->SetSenderSelected(enCalibrationDlg, 0);
    GetRuntimeData()->SetSenderSelected(enCalibrationDlg, 2);
    bool deleted = false;
    CScriptedMeter* meter = nullptr;
    calibration::SetMeasureDlgFactory([&](QWidget*) {
        meter = new CScriptedMeter;
        meter->colours = {QColor(255, 255, 255), QColor(0, 255, 255), QColor(0, 0, 255),
                          QColor(10, 20, 30)};
        SetRgbw(meter->data, kSrgbOri);
        meter->deleted = &deleted;
        return meter;
    });
    auto d = Open();
    d->m_curCoef[0] = 0.9f;
    d->AutoMeasure();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(meterSender.patterns, QStringList({"0:1:1", "2:1:1", "0:2:1", "2:2:1", "0:3:1",
                                                 "2:3:1", "0:0:1", "2:0:1", "0:0:0", "2:0:0"}));
    EXPECT_EQ(Cell(*d, 0, 1, 1), "300");
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_g.m_coord.x(), 0.30f);
    EXPECT_FLOAT_EQ(d->m_curCoef[0], 0.9f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_r.m_lumi, 0.0f);

    // Not finished: the original stays, the pattern still ends.
    calibration::SetMeasureDlgFactory([&](QWidget*) {
        auto* m = new CScriptedMeter;
        m->status = enMesureError;
        m->data.SetDefault();
        return m;
    });
    meterSender.patterns.clear();
    d->AutoMeasure();
    EXPECT_EQ(meterSender.patterns, QStringList({"0:0:0", "2:0:0"}));
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_r.m_lumi, 300.0f);
}

TEST_F(GamutDlg, ColourAndCoefficientImportsThroughTheHost) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    std::fill(d->m_bLock, d->m_bLock + 7, true);

    // Nothing read: nothing changes.
    d->PushButtonSlots(3);
    EXPECT_TRUE(d->m_bLock[0]);

    // Real colours read: the four locks go, the coefficients follow.
    gamutHost.lxyRead = true;
    SetRgbw(gamutHost.lxy, kSrgbOri);
    gamutHost.lxy.m_r.m_coord = SChromCoordinate(0.6f, 0.33f);
    d->PushButtonSlots(3);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(d->m_bLock[i]) << i;
    EXPECT_TRUE(d->m_bLock[4]);
    EXPECT_LT(d->m_curCoef[0], 1.0f);

    // Original colours read: the locks stay.
    std::fill(d->m_bLock, d->m_bLock + 7, true);
    d->PushButtonSlots(1);
    EXPECT_TRUE(d->m_bLock[0]);

    // Coefficients read: shown, the real set recomputed, every lock cleared.
    gamutHost.coefRead = true;
    std::copy(kRec2020ToSrgb, kRec2020ToSrgb + 9, gamutHost.coef);
    d->PushButtonSlots(5);
    EXPECT_NEAR(d->GetCoefEdit(8)->value(), 0.47, 1e-9);
    EXPECT_NEAR(d->m_realRGBW.m_g.m_lumi, 0.25517f * 300 + 0.91954f * 600 + 0.04619f * 100, 0.1);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(d->m_bLock[i]) << i;

    d->PushButtonSlots(4);
    EXPECT_EQ(gamutHost.calls.last(),
              QString("DoExportLXY(%1,empty,0,0)").arg(double(d->m_realRGBW.m_r.m_lumi)));
}

TEST_F(GamutDlg, TheCoefficientFileHoldsTheCutValuesAndPassesXmllint) {
    QTemporaryDir dir;
    const QString path = dir.filePath("k.amt");
    QString proposed, filter;
    calibration::SetFileRunners(
        nullptr,
        [&](QWidget*, const QString&, const QString& p, const QString& f, QString*) {
            proposed = p;
            filter = f;
            return path;
        },
        nullptr);
    auto d = Open();
    std::copy(kRec2020ToSrgb, kRec2020ToSrgb + 9, d->m_curCoef);
    d->m_curCoef[7] = 1.2f;
    d->PushButtonSlots(6);
    EXPECT_TRUE(proposed.endsWith("/AMT/new.amt")) << proposed.toStdString();
    EXPECT_EQ(filter, "Parameter(*.amt)");
    EXPECT_EQ(shown.value(0), Dlg("导出成功。"));
    EXPECT_FLOAT_EQ(d->m_curCoef[7], 1.0f);

    QProcess lint;
    lint.start("xmllint", {"--noout", path});
    ASSERT_TRUE(lint.waitForFinished(10000)) << "xmllint missing";
    EXPECT_EQ(lint.exitCode(), 0);
    const char* names[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};
    const char* want[9] = {"0.4861", "0.0691", "0.0086", "0.2551", "0.9195",
                           "0.0461", "0.0335", "1",      "0.47"};
    for (int i = 0; i < 9; ++i) {
        QProcess q;
        q.start("xmllint",
                {"--xpath", QString("string(/GamutCoefAdjustmentValue/%1)").arg(names[i]), path});
        ASSERT_TRUE(q.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(q.readAllStandardOutput()).trimmed(), want[i]) << names[i];
    }

    // A file that cannot be written.
    calibration::SetFileRunners(
        nullptr,
        [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
            return dir.filePath("missing/k.amt");
        },
        nullptr);
    d->PushButtonSlots(6);
    EXPECT_EQ(shown.value(1), Dlg("导出失败。"));
}

TEST_F(GamutDlg, ApplyFoldsTheMatrixIntoEveryPointOfTheGrid) {
    grid.width = 2;
    grid.height = 1;
    SHw9WordCoef neutral{{65535, 0, 0, 0, 65535, 0, 0, 0, 65535}};
    SHw9WordCoef mixed{{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}};
    grid.grid = {neutral, mixed};
    grid.showScreen = true;
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kRec2020Ori);
    SetRgbw(d->m_realRGBW, kSrgbOri);
    std::copy(kRec2020ToSrgb, kRec2020ToSrgb + 9, d->m_curCoef);

    answer = CMB_No;
    d->PushButtonSlots(7);
    EXPECT_EQ(shown, QStringList({Dlg("色域调整将应用于全部校正系数且无法撤回，是否继续？")}));
    EXPECT_EQ(grid.grid[0].coef[1], 0);

    shown.clear();
    answer = CMB_Yes;
    d->PushButtonSlots(7);
    const uint16_t want[9] = {31862, 4528, 563, 16722, 60262, 3027, 2199, 744, 30801};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(grid.grid[0].coef[i], want[i]) << i;
    // Row (1000, 2000, 3000) of the second point, worked in double.
    EXPECT_EQ(grid.grid[1].coef[0], 1097);
    EXPECT_EQ(shown.last(), Dlg("设置成功。"));
    ASSERT_EQ(gamutHost.refreshes.size(), 2);
    EXPECT_EQ(gamutHost.refreshes[0].mask, 0x24800u);
    EXPECT_TRUE(gamutHost.refreshes[0].relayed);
    EXPECT_EQ(gamutHost.refreshes[1].mask, 0x80000u);
    EXPECT_EQ(grid.flags, QList<unsigned int>({2u}));
}

TEST_F(GamutDlg, ApplyOfTheIdentityChangesNothingAndWordsStayInRange) {
    grid.width = 1;
    grid.height = 1;
    SHw9WordCoef mixed{{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 65535}};
    grid.grid = {mixed};
    auto d = Open();
    d->ApplyColorGamutToCCoef();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(grid.grid[0].coef[i], mixed.coef[i]) << i;

    // 1.00009 passes the check but would carry 65535 past 16 bits.
    const float over[9] = {1.00009f, 0, 0, 0, 1, 0, 0, 0, 1.00009f};
    std::copy(over, over + 9, d->m_curCoef);
    EXPECT_TRUE(d->CheckCoefValue(d->m_curCoef));
    d->ApplyColorGamutToCCoef();
    EXPECT_EQ(grid.grid[0].coef[8], 65535);
    EXPECT_EQ(grid.grid[0].coef[0], 1000);

    // An empty grid is touched nowhere and still reports success.
    grid.width = 0;
    shown.clear();
    d->ApplyColorGamutToCCoef();
    EXPECT_EQ(shown, QStringList({Dlg("设置成功。")}));
}

TEST_F(GamutDlg, ApplyRefusesARealGamutBeyondTheOriginal) {
    grid.width = 1;
    grid.height = 1;
    SHw9WordCoef mixed{{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}};
    grid.grid = {mixed};
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    SetRgbw(d->m_realRGBW, kRec2020Ori);
    d->m_curCoef[0] = 0.5f;
    d->PushButtonSlots(7);
    EXPECT_EQ(shown, QStringList({Dlg("实际色域三角形超出原始色域三角形，无法计算调整系数。")}));
    EXPECT_EQ(grid.grid[0].coef[0], 1000);
}

TEST_F(GamutDlg, TheSidePanelsGamutButtonRunsTheDialog) {
    ASSERT_NE(MakePage(), nullptr);
    calibration::g_pColorBrightLogic = &card;
    calibration::g_pReceiverLogic = &receiver;
    QSize seen;
    QString title;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<CColorGamutAdjustDlg*>(QApplication::activeModalWidget())) {
            seen = d->size();
            title = d->windowTitle();
            d->reject();
        }
    });
    page->GetSidePanel()->GetImageButton(1)->click();
    EXPECT_EQ(seen, QSize(1020, 580));
    EXPECT_EQ(title, Dlg("色域调整"));
}

TEST_F(GamutDlg, TableEditsArriveThroughTheTablesSignals) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_oriRGBW.CalWhiteLxy();
    d->TransBXYFromOriAndCoef(true);
    d->RefreshControl();
    CCustomTableView* target = d->GetTable(1);
    emit target->EditBefore(d->GetModel(1)->index(1, 1), 0.64f);
    emit target->EditEnding(d->GetModel(1)->index(1, 1), 0.62f);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.x(), 0.62f);
    EXPECT_EQ(Cell(*d, 1, 1, 1), "0.6200");
    EXPECT_EQ(Cell(*d, 2, 2, 1), "0.6200");
    // The coefficients followed the target's red.
    EXPECT_GT(d->m_curCoef[1] + d->m_curCoef[2], 0.0f);
    // A luminance of the original leaves the coefficients alone.
    const float before = d->m_curCoef[0];
    emit d->GetTable(0)->EditEnding(d->GetModel(0)->index(1, 2), 650.0f);
    EXPECT_EQ(Cell(*d, 0, 1, 2), "650");
    EXPECT_FLOAT_EQ(d->m_curCoef[0], before);
}

TEST_F(GamutDlg, LocksCopyTheOriginalAndGoWhenTheRealMoves) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_oriRGBW.CalWhiteLxy();
    d->TransBXYFromOriAndCoef(true);
    d->GetRadio(4)->click();  // adobeRGB: green beyond the original
    d->m_realRGBW.Setxy(0, 0.6f, 0.33f, true);
    d->SwitchButtonSlots(0);
    EXPECT_TRUE(d->m_bLock[0]);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_r.m_coord.x(), 0.64f);
    EXPECT_TRUE(d->GetSwitch(0)->isOpen());
    // The white lock takes the original white; the coverage is not redone.
    d->GetLabel(1)->setText("unchanged");
    d->SwitchButtonSlots(6);
    EXPECT_TRUE(d->m_bLock[3]);
    EXPECT_NEAR(d->m_realRGBW.m_w.m_coord.x(), d->m_oriRGBW.m_w.m_coord.x(), 1e-6);
    EXPECT_EQ(d->GetLabel(1)->text(), "unchanged");
    // Switching off only redraws.
    d->SwitchButtonSlots(0);
    EXPECT_FALSE(d->m_bLock[0]);
    // A preset, "custom" included, clears them all and keeps the target.
    d->m_bLock[1] = true;
    const float tx = d->m_destRGBW.m_g.m_coord.x();
    d->GetRadio(7)->click();
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(d->m_bLock[i]) << i;
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_g.m_coord.x(), tx);
    // A target within 0.0001 of a standard checks it, any further is custom.
    d->m_destRGBW.Setxy(1, 0.30009f, 0.6f, true);
    d->m_destRGBW.Setxy(0, 0.64f, 0.33f, true);
    d->m_destRGBW.Setxy(2, 0.15f, 0.06f, true);
    d->m_destRGBW.Setxy(3, 0.3127f, 0.329f, true);
    d->MatchStyle();
    EXPECT_TRUE(d->GetRadio(1)->isChecked());
    d->m_destRGBW.Setxy(1, 0.3002f, 0.6f, true);
    d->MatchStyle();
    EXPECT_TRUE(d->GetRadio(7)->isChecked());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// A typed coefficient that overfills its column is kept and named, but the
// real colours are not recomputed from it; an accepted one recomputes them.
TEST_F(GamutDlg, ARefusedTypedCoefficientLeavesTheRealColours) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    const float greenX = d->m_realRGBW.m_g.m_coord.x();
    ASSERT_FLOAT_EQ(greenX, 0.30f);
    d->GetCoefEdit(3)->setValue(0.5);  // Gr: the r column now sums to 1.5
    EXPECT_FLOAT_EQ(d->m_curCoef[3], 0.5f);
    EXPECT_EQ(d->GetLabel(11)->text(), Dlg("r分量过大。"));
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_g.m_coord.x(), greenX);
    d->GetCoefEdit(0)->setValue(0.5);  // Rr 0.5 + Gr 0.5: full again
    EXPECT_EQ(d->GetLabel(11)->text(), QString());
    // The real green now takes half the original red: it moves towards red.
    EXPECT_GT(d->m_realRGBW.m_g.m_coord.x(), greenX + 0.01f);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// PAL's own blue, the companions of a preset from its x, y alone, and no
// change for an index past the seven standards.
TEST_F(GamutDlg, PresetsCarryTheirCompanionsAndTheRedCornerIsRed) {
    auto d = Open();
    d->SetStandardGamut(5);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_b.m_coord.y(), 0.16f);
    const float cmy[8] = {0.149f, 0.38f, 0.375f, 0.245f, 0.374f, 0.465f, 0.3127f, 0.329f};
    for (int c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(d->m_destCMY.GetLxy(c).m_coord.x(), cmy[2 * c]) << c;
        EXPECT_FLOAT_EQ(d->m_destCMY.GetLxy(c).m_coord.y(), cmy[2 * c + 1]) << c;
    }
    d->SetStandardGamut(7);
    d->SetStandardGamut(-1);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_b.m_coord.y(), 0.16f);

    // Green beyond the original makes the target move in; a red 0.00003 in
    // from both red edges is the original red, not a point of green-blue.
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_destRGBW.Setxy(0, 0.6399751f, 0.33f, true);
    d->m_destRGBW.Setxy(1, 0.25f, 0.65f, true);
    d->m_destRGBW.Setxy(2, 0.15f, 0.06f, true);
    d->DoTarGamutChanged(true);
    EXPECT_NEAR(d->m_realRGBW.m_r.m_coord.x(), 0.64, 1e-6);
    EXPECT_NEAR(d->m_realRGBW.m_r.m_coord.y(), 0.33, 1e-6);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.x(), 0.3127f);
}

TEST_F(GamutDlg, RealAndTargetTableEditsRedoLocksCompanionsPresetAndTemperature) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_oriRGBW.CalWhiteLxy();
    d->TransBXYFromOriAndCoef(true);
    // Column 3 is blue, not the white.
    const float whiteX = d->m_oriRGBW.m_w.m_coord.x();
    ASSERT_TRUE(d->ChangeRGBWCMYValue(0, 2, 3, 0.16f));
    EXPECT_FLOAT_EQ(d->m_oriRGBW.m_b.m_coord.x(), 0.16f);
    EXPECT_NE(d->m_oriRGBW.m_w.m_coord.x(), whiteX);
    ASSERT_TRUE(d->ChangeRGBWCMYValue(0, 2, 3, 0.15f));

    // A real x clears the colour's lock; the white's x, y redo the label.
    d->m_bLock[0] = true;
    ASSERT_TRUE(d->ChangeRGBWCMYValue(2, 2, 1, 0.62f));
    EXPECT_FALSE(d->m_bLock[0]);
    ASSERT_TRUE(d->ChangeRGBWCMYValue(2, 2, 7, 0.3127f));
    ASSERT_TRUE(d->ChangeRGBWCMYValue(2, 3, 7, 0.329f));
    EXPECT_EQ(d->GetLabel(0)->text(), Dlg("白点色温：%1").arg(6500));

    // Target: the companions follow, and typing back sRGB's values checks it.
    ASSERT_TRUE(d->ChangeRGBWCMYValue(1, 1, 7, 0.3127f));
    ASSERT_TRUE(d->ChangeRGBWCMYValue(1, 2, 7, 0.329f));
    ASSERT_TRUE(d->ChangeRGBWCMYValue(1, 1, 1, 0.62f));
    EXPECT_FLOAT_EQ(d->m_destCMY.m_g.m_coord.x(), (0.15f + 0.62f) * 0.5f);
    EXPECT_TRUE(d->GetRadio(7)->isChecked());
    ASSERT_TRUE(d->ChangeRGBWCMYValue(1, 1, 1, 0.64f));
    EXPECT_TRUE(d->GetRadio(1)->isChecked());
}

// Coverage is the share of the target the real triangle covers: sRGB inside
// Rec.2020 covers 52.8871 % of it (python3). A white without temperature
// warns in the warning style.
TEST_F(GamutDlg, CoverageOfTheTargetAndTheTemperatureStyles) {
    auto d = Open();
    SetRgbw(d->m_realRGBW, kSrgbOri);
    SetRgbw(d->m_destRGBW, kRec2020Ori);
    d->CalculatePercent();
    const QString text = d->GetLabel(1)->text();
    const QString prefix = Dlg("目标色域占比：%1%").section("%1", 0, 0);
    ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
    EXPECT_NEAR(text.mid(prefix.size()).chopped(1).toDouble(), 52.8871, 0.001);

    d->m_realRGBW.Setxy(3, 0.2f, 0.2f, true);
    d->CalculateWhiteColorTmp();
    EXPECT_EQ(d->GetLabel(0)->text(), Dlg("白点色温超限！"));
    EXPECT_EQ(d->GetLabel(0)->styleSheet(), GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    d->m_realRGBW.Setxy(3, 0.3127f, 0.329f, true);
    d->CalculateWhiteColorTmp();
    EXPECT_EQ(d->GetLabel(0)->styleSheet(), GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The three chart groups as the dialog lays them out: key, line, markers
// and which points a drag may move.
TEST_F(GamutDlg, TheChartGroupsTheirLinesMarkersAndDraggablePoints) {
    auto d = Open();
    const struct {
        int key;
        const char* name;
        QColor line;
        int pen;
        bool rgbMarkers, whiteMarker, draggable;
    } groups[] = {
        {0, "原始色域", QColor(0, 0, 0), 1, false, true, false},
        {16, "目标色域", QColor(119, 136, 153), 2, false, false, false},
        {256, "实际色域", QColor(255, 255, 255), 1, true, true, true},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.key);
        SChromaGroupInfo* info = d->GetChart()->GetChromaGroupByIndex(g.key);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(QColor(info->cRed, info->cGreen, info->cBlue), g.line);
        EXPECT_EQ(info->nPenStyle, g.pen);
        EXPECT_FLOAT_EQ(info->fLineWidth, 1.0f);
        EXPECT_TRUE(info->bCustomColor);
        EXPECT_TRUE(info->bVisible);
        EXPECT_TRUE(info->bShowNote);
        EXPECT_EQ(info->strNote, Dlg(g.name));
        EXPECT_EQ(info->bShowRed, g.rgbMarkers);
        EXPECT_EQ(info->bShowGreen, g.rgbMarkers);
        EXPECT_EQ(info->bShowBlue, g.rgbMarkers);
        EXPECT_EQ(info->bShowWhite, g.whiteMarker);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(info->Editable(p), g.draggable) << p;
    }
    EXPECT_EQ(d->GetChart()->size(), QSize(450, 500));
}

// Sizes, editable cells and value formats of the three tables, and the
// coefficient boxes' format.
TEST_F(GamutDlg, TablesEditTheirOwnCellsInTheirOwnFormats) {
    auto d = Open();
    const int heights[3] = {112, 84, 140};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(d->GetTable(t)->height(), heights[t]) << t;
        EXPECT_EQ(d->GetTable(t)->width(), 400) << t;
    }
    const struct {
        int table, row, column;
        bool editable;
        int decimals;
        double minimum, maximum, step;
    } cells[] = {
        {0, 1, 1, true, 0, 1, 9999, 1},   {0, 2, 3, true, 4, 0, 1, 0.0001},
        {0, 3, 1, true, 4, 0, 1, 0.0001}, {0, 2, 7, false, 0, 0, 0, 0},
        {0, 1, 7, false, 0, 0, 0, 0},     {1, 1, 7, true, 4, 0, 1, 0.0001},
        {1, 2, 1, true, 4, 0, 1, 0.0001}, {2, 1, 1, false, 0, 0, 0, 0},
        {2, 1, 3, false, 0, 0, 0, 0},     {2, 1, 7, true, 0, 1, 9999, 1},
        {2, 3, 7, true, 4, 0, 1, 0.0001}, {2, 2, 2, true, 4, 0, 1, 0.0001},
        {2, 4, 1, false, 0, 0, 0, 0},     {2, 0, 1, false, 0, 0, 0, 0},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(QString("%1:%2:%3").arg(c.table).arg(c.row).arg(c.column).toStdString());
        CCustomTableView* view = d->GetTable(c.table);
        const QModelIndex index = d->GetModel(c.table)->index(c.row, c.column);
        EXPECT_EQ(view->IsCellEditable(index), c.editable);
        if (!c.editable) continue;
        const CCustomTableView::SFormat f = view->FormatOf(index);
        EXPECT_EQ(f.decimals, c.decimals);
        EXPECT_DOUBLE_EQ(f.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(f.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(f.step, c.step);
    }
    for (int i = 0; i < 9; ++i) {
        QDoubleSpinBox* box = d->GetCoefEdit(i);
        EXPECT_EQ(box->decimals(), 4) << i;
        EXPECT_DOUBLE_EQ(box->minimum(), 0.0) << i;
        EXPECT_DOUBLE_EQ(box->maximum(), 1.0) << i;
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.0001) << i;
        EXPECT_EQ(box->styleSheet(), GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
        EXPECT_EQ(box->size(), QSize(70, 24));
    }
    // Each kind of control in its style with a 12-pixel font.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d->GetPushButton(i)->styleSheet(),
                  GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12) +
                      "QPushButton::menu-indicator{width:0px; image:none;}")
            << i;
        EXPECT_EQ(d->GetPushButton(i)->height(), 25) << i;
        EXPECT_EQ(d->GetRadio(i)->styleSheet(),
                  GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12))
            << i;
        EXPECT_EQ(d->GetRadio(i)->height(), 20) << i;
    }
    for (int i = 2; i <= 10; ++i) {
        EXPECT_EQ(d->GetLabel(i)->styleSheet(),
                  GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        EXPECT_EQ(d->GetLabel(i)->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(d->GetLabel(11)->height(), 40);
    EXPECT_TRUE(d->GetLabel(11)->wordWrap());
    EXPECT_EQ(d->GetLabel(11)->styleSheet(), GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
}

// A point dragged on the chart: the target's sets the target and the real
// colour inside the original, a real one only the real set; both redo the
// tables and the coefficients and accept the move.
TEST_F(GamutDlg, DraggedChartPointsSetTheirSetAndRedoTablesAndCoefficients) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    d->RefreshControl();
    d->RadioSlots(1);  // sRGB, the original itself
    d->MatchStyle();
    ASSERT_TRUE(d->GetRadio(1)->isChecked());
    CChromaticityDlgWnd* chart = d->GetChart();

    // Target green to (0.31, 0.58), inside the original triangle.
    chart->GetChromaGroupByIndex(16)->SetPoint(1, CPointEx<float>(0.31f, 0.58f));
    bool accepted = false;
    emit chart->OnPositionChangeSignal(16, 1, accepted);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_g.m_coord.x(), 0.31f);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_g.m_coord.y(), 0.58f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_g.m_coord.x(), 0.31f);
    EXPECT_NEAR(d->m_destCMY.m_r.m_coord.x(), (0.31 + 0.15) / 2, 1e-6);
    EXPECT_TRUE(d->GetRadio(7)->isChecked());
    EXPECT_EQ(Cell(*d, 1, 1, 2), "0.3100");
    EXPECT_EQ(Cell(*d, 2, 3, 2), "0.5800");
    EXPECT_EQ(d->m_nEditIndex, -1);
    // The real green now leans to red: Gr, the red share of green, is above 0.
    EXPECT_GT(d->m_curCoef[3], 0.001f);
    EXPECT_NEAR(d->GetCoefEdit(3)->value(), d->m_curCoef[3], 1e-4);

    // Real red to (0.62, 0.33): its lock goes, the target stays.
    d->m_bLock[0] = true;
    chart->GetChromaGroupByIndex(256)->SetPoint(0, CPointEx<float>(0.62f, 0.33f));
    accepted = false;
    emit chart->OnPositionChangeSignal(256, 0, accepted);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_r.m_coord.x(), 0.62f);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.x(), 0.64f);
    EXPECT_FALSE(d->m_bLock[0]);
    EXPECT_FALSE(d->GetSwitch(0)->isOpen());
    EXPECT_EQ(Cell(*d, 2, 2, 1), "0.6200");
    EXPECT_EQ(Cell(*d, 1, 1, 1), "0.6400");
    EXPECT_LT(d->m_curCoef[0], 0.999f);
}

// A target primary typed off the chart goes back to the values saved when
// the edit began, and the real white takes the saved target white.
TEST_F(GamutDlg, ATargetPointOffTheChartIsUndoneWithTheRealWhite) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->m_oriRGBW.CalWhiteLxy();
    d->TransBXYFromOriAndCoef(true);
    d->m_destRGBW.Setxy(3, 0.3127f, 0.329f, true);
    d->m_realRGBW.Setxy(3, 0.30f, 0.32f, true);
    d->RefreshControl();
    CCustomTableView* target = d->GetTable(1);
    const QModelIndex redY = d->GetModel(1)->index(2, 1);
    emit target->EditBefore(redY, 0.33f);
    // (0.64, 0.10) lies below the purple line.
    emit target->EditEnding(redY, 0.10f);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.y(), 0.33f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.x(), 0.3127f);
    EXPECT_FLOAT_EQ(d->m_realRGBW.m_w.m_coord.y(), 0.329f);
    EXPECT_EQ(Cell(*d, 1, 2, 1), "0.3300");
}

// While the controls are refreshed the slots do nothing; a coefficient
// index past the nine is ignored.
TEST_F(GamutDlg, SlotsWaitWhileTheControlsRefresh) {
    auto d = Open();
    SetRgbw(d->m_oriRGBW, kSrgbOri);
    d->TransBXYFromOriAndCoef(true);
    gamutHost.calls.clear();
    d->m_bRefreshing = true;
    d->PushButtonSlots(1);
    d->PushButtonSlots(5);
    EXPECT_TRUE(gamutHost.calls.isEmpty());
    d->RadioSlots(2);
    EXPECT_FLOAT_EQ(d->m_destRGBW.m_r.m_coord.x(), 0.64f);
    d->SwitchButtonSlots(0);
    EXPECT_FALSE(d->m_bLock[0]);
    d->GetCoefEdit(0)->setValue(0.5);
    EXPECT_FLOAT_EQ(d->m_curCoef[0], 1.0f);
    d->m_bRefreshing = false;
    d->EditSlots(9);
    d->EditSlots(-1);
    EXPECT_FLOAT_EQ(d->m_curCoef[0], 1.0f);
    d->PushButtonSlots(1);
    EXPECT_EQ(gamutHost.calls, QStringList{"DoImportLXY"});
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// A press on the dialog, or a gamut chosen, takes the focus from the cell
// or box being edited.
TEST_F(GamutDlg, APressOrAChosenGamutTakesTheFocus) {
    auto d = Open();
    d->show();
    QApplication::setActiveWindow(d.get());
    QDoubleSpinBox* box = d->GetCoefEdit(0);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::mouseClick(d.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(d->hasFocus());
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    d->RadioSlots(7);
    EXPECT_TRUE(d->hasFocus());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

class CGamutCardsAt : public CCaliReceiverLogic {
public:
    QStringList cards;  // "sender:port:card"
    QStringList asked;
    bool IsRcvSupportGamut(int s, int p, int r) override {
        const QString at = QString("%1:%2:%3").arg(s).arg(p).arg(r);
        asked << at;
        return cards.contains(at);
    }
};

// The search for the original colours passes over a selected sender without
// a capable card, a sender not selected and a cabinet not selected, and walks
// a cabinet's cards from its first one up.
TEST_F(GamutDlg, TheOriginalComesFromTheFirstCapableCardOfTheSelection) {
    CGamutCardsAt at;
    calibration::g_pReceiverLogic = &at;
    GetRuntimeData()->SetAllDisselected(enColorBrightDlg);
    CSender* s0 = NewSender(1);
    CTile* t0 = Card(s0, 0, 0, 0, 64, 64, 0);
    CSender* s1 = NewSender(1);
    CTile* t1 = Card(s1, 0, 0, 0, 64, 64, 0);
    CSender* s2 = NewSender(2);
    CTile* t2 = Card(s2, 1, 0, 0, 64, 64, 0);
    CTile* t3 = Card(s2, 1, 64, 0, 192, 64, 1);
    t3->SetBeMultiRcvsTile(true);
    t3->SetMultiRcvsSize(QSize(3, 1));
    for (CTile* t : {t0, t1, t3}) t->SetSelected(true, enColorBrightDlg, -1);
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 0);
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 2);
    const int first = t3->GetBeginRcvCnnt();
    at.cards << QString("0:0:%1").arg(t0->GetBeginRcvCnnt() + 1)
             << QString("1:0:%1").arg(t1->GetBeginRcvCnnt())
             << QString("2:1:%1").arg(t2->GetBeginRcvCnnt()) << QString("2:1:%1").arg(first + 1)
             << QString("2:1:%1").arg(first + 2);
    SetRgbw(card.bright, kSrgbOri);
    auto d = Open();
    EXPECT_EQ(at.asked,
              (QStringList{QString("0:0:%1").arg(t0->GetBeginRcvCnnt()),
                           QString("2:1:%1").arg(first), QString("2:1:%1").arg(first + 1)}));
    EXPECT_EQ(card.calls, (QStringList{QString("GetBrightRGB(2,1,%1)").arg(first + 1),
                                       QString("GetCoeff(2,1,%1)").arg(first + 1)}));
    EXPECT_EQ(Cell(*d, 0, 2, 1), "0.6400");
}

}  // namespace
}  // namespace calitest
