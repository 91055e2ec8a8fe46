// The dialog's push buttons: measuring the original colours, the colour and
// coefficient files, and folding the coefficients into the calibration
// coefficient grid.
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "AmtFile.h"
#include "CalibrationGlobal.h"
#include "ColorGamutAdjustDlg.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "ICaliBlendlineLogic.h"
#include "IChromameterDlg.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace calibration;

namespace {
// The largest 32-bit int, handed to each message box of this file as its last argument.
constexpr int kNeverClose = 2147483647;

// The senders selected on the calibration page, in sender order.
QList<int> CalibrationSenders() {
    QList<int> out;
    // Without project or runtime data the list is empty, so the loops over it send nothing.
    if (g_pProjectData == nullptr || g_pRuntimeData == nullptr) return out;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pRuntimeData->IsSenderSelected(enCalibrationDlg, i)) out << i;
    return out;
}

void StyleMenu(QMenu& menu) {
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
}

// A coefficient word from the product: cut toward zero and held in 0..65535.
uint16_t Word(double product) {
    // The range is tested before the conversion, because turning a float that does not fit into an
    // int is undefined.
    const float f = float(product);
    // Written as a negation so that NaN also ends as 0. Further examples are 1234.9, which gives
    // 1234, and 70000, which gives 65535.
    if (!(f > 0.0f)) return 0;
    if (f >= 65535.0f) return 65535;
    return uint16_t(int(f));
}
}  // namespace

void CColorGamutAdjustDlg::PushButtonSlots(int nID) {
    // Clicks that arrive while the controls are being refreshed are dropped.
    if (m_bRefreshing) return;
    switch (nID) {
        case 0:
            AutoMeasure();
            break;
        case 1:
        case 3:
            DoImportLXY(nID);
            break;
        case 2:
        case 4:
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->DoExportLXY(this, nID == 2 ? &m_oriRGBW : &m_realRGBW,
                                                 QString(), false, false);
            break;
        case 5:
            DoImportCoef(5);
            break;
        case 6:
            ExportCoef();
            break;
        case 7:
            // The real triangle is tested before the question is asked, since the step behind it
            // rewrites the whole grid.
            if (IsOutOriTriangle(false)) {
                CCustomMessageBox::information(
                    this, tr("实际色域三角形超出原始色域三角形，无法计算调整系数。"), CMB_Ok,
                    CMB_Ok, kNeverClose);
                return;
            }
            if (CCustomMessageBox::information(
                    this, tr("色域调整将应用于全部校正系数且无法撤回，是否继续？"), CMB_YesNo,
                    CMB_Ok, kNeverClose) == CMB_Yes)
                ApplyColorGamutToCCoef();
            break;
        default:
            break;
    }
}

void CColorGamutAdjustDlg::AutoMeasure() {
    IChromameterDlg* dlg = CreateMeasureDialog(this);
    if (dlg != nullptr) {
        dlg->SetRepeatTimes(5);
        dlg->SetColorMode(enMesureColorRGB);
        // The leading 1 is the mark Qt's SLOT macro puts before a slot. The slot is found by this
        // text at run time, so renaming SenderScrColor or changing its parameter breaks the link
        // without a compile error.
        dlg->ConnectToScrColorSignal(this, "1SenderScrColor(QColor)");
        dlg->ShowMeasureDlg();
        // The dialog fills a copy, and the original set takes it over only when the measurement
        // succeeded and the calculation returned 0.
        CLxy measured = m_oriRGBW;
        if (dlg->GetMeasureStatus() == enMesureSucceed &&
            dlg->GetMesureDataAutoCalced(&measured) == 0) {
            m_oriRGBW = measured;
            CalRGBWorCMYBrightVal(&m_oriRGBW, &m_oriCMY, true);
            SetOriTableData();
            RefreshCIEWnd(false);
        }
    }
    // The measuring pattern ends whatever the measurement gave.
    if (g_pSenderLogic)
        for (int s : CalibrationSenders()) g_pSenderLogic->SetTestModeForMeasureGamut(s, 0, 0);
    // The dialog is freed here instead of living on as a child of this one; delete accepts the
    // null pointer of a dialog that was not created.
    delete dlg;
}

void CColorGamutAdjustDlg::SenderScrColor(QColor clr) {
    // The first full channel decides: pure green gives 2, and white gives 1 because red is tested
    // first. A colour without a full channel gives 0, still with the last argument 1, unlike the
    // 0, 0 that ends the pattern in AutoMeasure.
    const int code = clr.red() == 255 ? 1 : clr.green() == 255 ? 2 : clr.blue() == 255 ? 3 : 0;
    if (g_pSenderLogic)
        for (int s : CalibrationSenders()) g_pSenderLogic->SetTestModeForMeasureGamut(s, code, 1);
}

void CColorGamutAdjustDlg::DoImportLXY(int button) {
    if (g_pIQuarvelindLabel == nullptr || (button != 1 && button != 3)) return;
    QMenu menu(this);
    StyleMenu(menu);
    // The import works on a copy, so a cancelled or failed one leaves the set as it was.
    CLxy copy = button == 1 ? m_oriRGBW : m_realRGBW;
    if (!g_pIQuarvelindLabel->DoImportLXY(&menu, &copy)) return;
    if (button == 1) {
        m_oriRGBW = copy;
        CalculateCoef();
        RefreshControl();
        RefreshCIEWnd(false);
        return;
    }
    m_realRGBW = copy;
    // These are the locks of red, green, blue and white; the three secondary colours behind them
    // keep theirs.
    for (int c = 0; c < 4; ++c) m_bLock[c] = false;
    CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
    // On success this replaces the imported luminances with those the coefficients give, so it
    // comes before the tables and the chart are refreshed. On failure the imported colours stay
    // beside the old coefficients.
    CalculateCoef();
    CalculatePercent();
    CalculateWhiteColorTmp();
    RefreshCIEWnd(false);
    RefreshControl();
}

void CColorGamutAdjustDlg::DoImportCoef(int) {
    if (g_pIQuarvelindLabel == nullptr) return;
    QMenu menu(this);
    StyleMenu(menu);
    // Only the nine coefficients are kept for the comparison, so a file holding exactly the
    // current values counts as nothing read and ends the method.
    float before[9];
    std::copy(m_curCoef, m_curCoef + 9, before);
    g_pIQuarvelindLabel->DoImportCoef(&menu, m_curCoef);
    // The host tells nothing: the values changing is the sign of a file read.
    if (std::equal(before, before + 9, m_curCoef)) return;
    SetCoefEditVal(m_curCoef);
    // The check only sets or clears the warning here; its result is not used, so coefficients that
    // are too large stay loaded.
    CheckCoefValue(m_curCoef);
    RealFromCoef(m_curCoef);
    CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
    CalculatePercent();
    CalculateWhiteColorTmp();
    RefreshCIEWnd(false);
    // The real colours have all been computed anew, so no lock can go on holding an earlier value.
    ClearLocks();
    SetRealTableData();
}

void CColorGamutAdjustDlg::ExportCoef() {
    for (int i = 0; i < 9; ++i) {
        float& v = m_curCoef[i];
        // The limit to 0..1 is applied to m_curCoef itself and before the name is asked, so it
        // remains after a cancelled save. 1.2 becomes 1, and a negative value or NaN becomes 0.
        v = v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
    }
    const QString folder = QDir::cleanPath(CConstantData::GetGamutDir() + "/AMT") + "/";
    // The folder is created first so that the save dialog can open in it.
    QDir().mkpath(folder);
    const QString name =
        RunSaveFile(this, tr("导出系数"), folder + "new.amt", "Parameter(*.amt)", nullptr);
    if (name.isEmpty()) return;
    const bool written = AmtWriteAdvanced(name, m_curCoef) == 0;
    CCustomMessageBox::information(this, written ? tr("导出成功。") : tr("导出失败。"), CMB_Ok,
                                   CMB_Ok, kNeverClose);
}

void CColorGamutAdjustDlg::ApplyColorGamutToCCoef() {
    double k[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) k[i][j] = double(m_curCoef[3 * i + j]);
    CCustomProgressbar progress(this, false);
    progress.setLabelText(tr("设置中..."));
    progress.QProgressDialog::setRange(0, 100);
    // Without the logic both sizes are 0, the loops do not run and the pointer is not used in
    // them.
    const int width = g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetWidth() : 0;
    const int height = g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetHeight() : 0;
    // The product is taken in 64 bits because a large grid could overflow an int.
    const float points = float(qint64(width) * qint64(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SHw9WordCoef p = g_pCaliBlendlineLogic->GetParam(x, y, 0);
            for (int r = 0; r < 3; ++r) {
                // The row is copied before it is written, because each of the three new values
                // needs all three old ones. A row of 60000, 0, 0 with a first matrix row of 0.5,
                // 0.25, 0 becomes 30000, 15000, 0.
                const double v[3] = {double(p.coef[3 * r]), double(p.coef[3 * r + 1]),
                                     double(p.coef[3 * r + 2])};
                for (int c = 0; c < 3; ++c)
                    p.coef[3 * r + c] = Word(v[0] * k[0][c] + v[1] * k[1][c] + v[2] * k[2][c]);
            }
            g_pCaliBlendlineLogic->SetParam(x, y, p);
            // Points are counted row by row: in a grid 100 wide and 50 high, the first point of
            // row 25 gives 2500 / 5000, or 50.
            progress.SetValue(int(float(qint64(y) * width + x) / points * 100.0f));
        }
    }
    progress.End();
    CCustomMessageBox::information(this, tr("设置成功。"), CMB_Ok, CMB_Ok, kNeverClose);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x24800, false, true, false);
    if (g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetShowScreen()) {
        // The flag is added before the second refresh is asked for, and only while the logic
        // reports its screen as shown.
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x80000, false, false, false);
    }
}
