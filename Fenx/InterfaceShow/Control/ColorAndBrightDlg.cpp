/*
 * Moves the primaries' luminance and x/y between a sender, the boxes and .lxy files. The boxes are
 * the working copy, and a CLxy is built from them whenever one is needed. A change in a box runs
 * RefreshWhite and then CheckAllParamLegal, in that order, because the check reads the white
 * fields too. The warning label also serves as state: the save button refuses while it holds text.
 * With "unknown" ticked the check passes at once and saving sends a fixed white.
 */
#include "ColorAndBrightDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "ColorXmlFile.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "Lxy.h"
#include "ModuleDataControl.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Looked up again on each use, so a changed selection takes effect on the next read or save. Gives
// -1 when the data control does not exist yet.
int SenderIndex() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    return data ? data->GetSelFirstOnScIndex() : -1;
}

// Values a hair from 0 or 1 are taken as 0 or 1.
float Snap(float v) {
    // Float noise is dropped here: 0.0000005 becomes 0 and 0.9999995 becomes 1, while 0.3127
    // passes unchanged.
    if (std::fabs(v) < 1e-6f) return 0.0f;
    if (std::fabs(v - 1.0f) < 1e-6f) return 1.0f;
    return v;
}

CCustomSpinBox* Box(int decimals, double min, double max, QWidget* parent) {
    auto* b = new CCustomSpinBox(decimals, parent);
    b->SetMinMax(min, max);
    b->setMinimum(min);
    // One step moves the last of the four decimals; boxes for whole numbers keep the step they
    // were built with.
    if (decimals > 0) b->setSingleStep(0.0001);
    return b;
}
}  // namespace

// InitControl must come first, since the second sizing needs its layout and InitConnection its
// widgets. The last two calls are made outright because Qt signals a change only when a value
// really differs, so a sender holding the starting values would trigger nothing.
CColorAndBrightDlg::CColorAndBrightDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("显示屏颜色和亮度"));
    setFixedSize(430, 245);
    InitControl();
    // Room for what the layout holds in every language ("Import...").
    setFixedSize(size().expandedTo(layout()->minimumSize()));
    InitConnection();
    RefreshRGBFromSender();
    RefreshControlEnable();
    CheckAllParamLegal();
}

// Appends to the widget lists that the other methods index by colour (0 red, 1 green, 2 blue), so
// it may run only once.
void CColorAndBrightDlg::InitControl() {
    m_pUnknown = new QCheckBox(tr("未知"), this);
    m_pUnknown->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pWarning = new CCustomLabel(this);
    m_pWarning->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pImport = new QPushButton(tr("导入..."), this);
    m_pExport = new QPushButton(tr("导出..."), this);
    m_pSave = new QPushButton(tr("保存"), this);
    for (QPushButton* b : {m_pImport, m_pExport, m_pSave}) b->setStyleSheet(button);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QStringList names = {tr("红"), tr("绿"), tr("蓝"), tr("白")};
    // m_labels is filled in four blocks of four: names 0-3, luminance 4-7, X 8-11, Y 12-15. The
    // grid below relies on this order; the blue row (r = 2) takes labels 2, 6, 10 and 14.
    for (const QString& n : names) m_labels << new CCustomLabel(n, this);
    for (int i = 0; i < 4; ++i) m_labels << new CCustomLabel(tr("亮度"), this);
    for (int i = 0; i < 4; ++i) m_labels << new CCustomLabel("X", this);
    for (int i = 0; i < 4; ++i) m_labels << new CCustomLabel("Y", this);
    for (CCustomLabel* l : m_labels) l->setStyleSheet(label);
    for (int i = 0; i < 3; ++i) m_lumi << Box(0, 1, 9999, this);
    for (int i = 0; i < 3; ++i) m_x << Box(4, 0.0001, 0.9999, this);
    for (int i = 0; i < 3; ++i) m_y << Box(4, 0.0001, 0.9999, this);
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(this);
        e->setEnabled(false);
        e->setStyleSheet(
            "QLineEdit{background:#1b1b1b; color:white; border:1px solid #3a3a3a;}"
            "QLineEdit:disabled{color:#808080;}");
        m_white << e;
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 14, 24, 14);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    const int stretch[7] = {5, 5, 4, 2, 4, 2, 4};
    for (int c = 0; c < 7; ++c) grid->setColumnStretch(c, stretch[c]);
    grid->addWidget(m_pUnknown, 0, 0, 1, 7);
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(m_labels[r], r + 1, 0, Qt::AlignLeft);
        grid->addWidget(m_labels[4 + r], r + 1, 1, Qt::AlignLeft);
        grid->addWidget(m_labels[8 + r], r + 1, 3, Qt::AlignCenter);
        grid->addWidget(m_labels[12 + r], r + 1, 5, Qt::AlignCenter);
        // The fourth row is the white, which has read-only line edits for luminance, x and y
        // instead of spin boxes.
        if (r < 3) {
            grid->addWidget(m_lumi[r], r + 1, 2);
            grid->addWidget(m_x[r], r + 1, 4);
            grid->addWidget(m_y[r], r + 1, 6);
        } else {
            grid->addWidget(m_white[0], r + 1, 2);
            grid->addWidget(m_white[1], r + 1, 4);
            grid->addWidget(m_white[2], r + 1, 6);
        }
    }
    grid->addWidget(m_pWarning, 5, 0, 1, 7);
    grid->addWidget(m_pImport, 6, 0);
    grid->addWidget(m_pExport, 6, 1);
    grid->addWidget(m_pSave, 6, 5, 1, 2);
}

void CColorAndBrightDlg::InitConnection() {
    connect(m_pUnknown, &QCheckBox::stateChanged, this, [this] {
        RefreshControlEnable();
        RefreshWhite();
        CheckAllParamLegal();
    });
    for (QList<CCustomSpinBox*>* list : {&m_lumi, &m_x, &m_y})
        for (CCustomSpinBox* b : *list)
            connect(b, &QDoubleSpinBox::textChanged, this, [this] {
                RefreshWhite();
                CheckAllParamLegal();
            });
    // The white is worked out again after the import, so the one from the file stays only if
    // CalWhiteLxy fails.
    connect(m_pImport, &QPushButton::clicked, this, [this] {
        DoImport();
        RefreshWhite();
        RefreshControlEnable();
    });
    connect(m_pExport, &QPushButton::clicked, this, &CColorAndBrightDlg::DoExport);
    connect(m_pSave, &QPushButton::clicked, this, [this] {
        // The text left by the last CheckAllParamLegal decides here; the check is not repeated on
        // the click. Any new way of changing the values must therefore run it.
        if (m_pWarning->FullText().isEmpty())
            DoSave();
        else
            Inform(this, m_pWarning->FullText());
    });
}

void CColorAndBrightDlg::RefreshWindow() {
    RefreshRGBFromSender();
    RefreshControlEnable();
    CheckAllParamLegal();
}

// With no online sender the controls keep what they show.
void CColorAndBrightDlg::RefreshRGBFromSender() {
    const int index = SenderIndex();
    if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(index)) return;
    SHwHDRColorBright record;
    // Zeroed so that a field the call does not fill reads as 0 and not as stack contents.
    memset(static_cast<void*>(&record), 0, sizeof record);
    g_pSenderLogic->GetHDRColorAndBrightInfo(index, record);
    m_pUnknown->setChecked(record.bUseDefault != 0);
    for (int i = 0; i < 3; ++i) {
        m_lumi[i]->setValue(std::trunc(record.colors[i].lumi));
        m_x[i]->setValue(Snap(record.colors[i].x));
        m_y[i]->setValue(Snap(record.colors[i].y));
    }
    // Each setValue above may already have recalculated the white from a mix of new and old
    // values; this pass uses the complete set.
    RefreshWhite();
}

void CColorAndBrightDlg::RefreshControlEnable() {
    const bool on = !m_pUnknown->isChecked();
    for (QList<CCustomSpinBox*>* list : {&m_lumi, &m_x, &m_y})
        for (CCustomSpinBox* b : *list) b->setEnabled(on);
    m_pImport->setEnabled(on);
    m_pExport->setEnabled(on);
    // The white is derived, so it stays locked in both states. The tick box and the save button
    // stay usable, or "unknown" could be neither cleared nor stored.
    for (QLineEdit* e : m_white) e->setEnabled(false);
    m_pUnknown->setEnabled(true);
    m_pSave->setEnabled(true);
}

// Index 3 is the white, read back from its text; a field that holds no number counts as 0.
void CColorAndBrightDlg::GetLXYFromCtl(CLxy& lxy) {
    for (int i = 0; i < 3; ++i)
        lxy.SetLxy(i, float(std::trunc(m_lumi[i]->value())), float(m_x[i]->value()),
                   float(m_y[i]->value()));
    lxy.SetLxy(3, float(std::trunc(m_white[0]->text().toDouble())), m_white[1]->text().toFloat(),
               m_white[2]->text().toFloat());
}

void CColorAndBrightDlg::SetLXYToCtl(const CLxy& lxy) {
    for (int i = 0; i < 3; ++i) {
        const SLxy& c = lxy.GetLxy(i);
        m_lumi[i]->setValue(double(c.m_lumi));
        m_x[i]->setValue(double(c.m_coord.m_x));
        m_y[i]->setValue(double(c.m_coord.m_y));
    }
    // The white goes in last, because filling the boxes fires textChanged and RefreshWhite would
    // overwrite it.
    const SLxy& w = lxy.GetLxy(3);
    m_white[0]->setText(QString::number(double(w.m_lumi), 'g', 6));
    m_white[1]->setText(QString::number(double(w.m_coord.m_x), 'f', 4));
    m_white[2]->setText(QString::number(double(w.m_coord.m_y), 'f', 4));
}

void CColorAndBrightDlg::RefreshWhite() {
    CLxy lxy;
    GetLXYFromCtl(lxy);
    // When no white can be calculated, the previous one stays on show.
    if (lxy.CalWhiteLxy() != 0) return;
    const SLxy& w = lxy.GetLxy(3);
    // Written as plain digits, 883.7 giving "883", because CheckAllParamLegal parses this field
    // with toInt.
    m_white[0]->setText(QString::number(std::trunc(double(w.m_lumi)), 'f', 0));
    m_white[1]->setText(QString::number(double(w.m_coord.m_x), 'f', 4));
    m_white[2]->setText(QString::number(double(w.m_coord.m_y), 'f', 4));
}

// The tests run in a fixed order and each failure replaces the text before it, so the sum of x and
// y has the last word over y, x and luminance.
bool CColorAndBrightDlg::CheckAllParamLegal() {
    m_pWarning->setText(QString());
    if (m_pUnknown->isChecked()) return true;
    bool whole = false;
    int lumi = m_white[0]->text().toInt(&whole);
    // Text that is not a plain integer, such as an empty field or "883.5", counts as 0 and so
    // raises the luminance warning.
    if (!whole) lumi = 0;
    const float x[4] = {m_white[1]->text().toFloat(), float(m_x[0]->value()),
                        float(m_x[1]->value()), float(m_x[2]->value())};
    const float y[4] = {m_white[2]->text().toFloat(), float(m_y[0]->value()),
                        float(m_y[1]->value()), float(m_y[2]->value())};
    if (lumi <= 0) m_pWarning->setText(tr("亮度不能小于0"));
    if (lumi >= 10000) m_pWarning->setText(tr("亮度不能大于9999"));
    auto bad = [](float v) { return v <= 0.0f || v > 1.0f; };
    bool badX = false, badY = false, badSum = false;
    for (int i = 0; i < 4; ++i) {
        badX = badX || bad(x[i]);
        badY = badY || bad(y[i]);
        // Two coordinates can each be in range and still fail together: 0.7 and 0.4 add up to 1.1,
        // while 0.64 and 0.33 give 0.97 and pass.
        badSum = badSum || bad(x[i] + y[i]);
    }
    if (badX) m_pWarning->setText(tr("x值需大于0，且小于等于1"));
    if (badY) m_pWarning->setText(tr("y值需大于0，且小于等于1"));
    if (badSum) m_pWarning->setText(tr("x+y值需大于0，且小于等于1"));
    return m_pWarning->FullText().isEmpty();
}

void CColorAndBrightDlg::DoSave() {
    if (!g_pSenderLogic) return;
    // Three floats per colour in the order luminance, x, y: red at 0, green at 3, blue at 6, white
    // at 9. Green's y is thus v[5].
    float v[12];
    for (int i = 0; i < 3; ++i) {
        v[3 * i] = float(m_lumi[i]->value());
        v[3 * i + 1] = float(m_x[i]->value());
        v[3 * i + 2] = float(m_y[i]->value());
    }
    const bool unknown = m_pUnknown->isChecked();
    // With "unknown" ticked a fixed white replaces the fields, while the boxes' own values are
    // still sent. The last argument of the send is then false.
    v[9] = unknown ? 883.0f : m_white[0]->text().toFloat();
    v[10] = unknown ? 0.313f : m_white[1]->text().toFloat();
    v[11] = unknown ? 0.313f : m_white[2]->text().toFloat();
    for (int i = 0; i < 4; ++i) {
        v[3 * i + 1] = Snap(v[3 * i + 1]);
        v[3 * i + 2] = Snap(v[3 * i + 2]);
    }
    const uint32_t rc = g_pSenderLogic->SetSrcBrightAndColor(SenderIndex(), v, !unknown);
    Inform(this, rc == 0 ? tr("设置成功。") : tr("设置失败。"));
}

void CColorAndBrightDlg::DoImport() {
    const QString path =
        RunFileDialog(this, false, tr("导入显示屏颜色与亮度系数"), QString(), "Parameter(*.lxy)");
    // An empty path means the dialog was cancelled, which is not reported as a failure.
    if (path.isEmpty()) return;
    CLxy lxy;
    if (lxy.LoadFromFile(path.toStdWString()) != 0) {
        // The reason may be empty, and then the plain failure text is shown.
        const QString reason = ColorXmlFile::LastRefusal();
        Inform(this, reason.isEmpty() ? tr("导入失败。") : tr("导入失败。%1").arg(reason));
        return;
    }
    SetLXYToCtl(lxy);
    Inform(this, tr("导入成功。"));
}

void CColorAndBrightDlg::DoExport() {
    const QString folder = CConstantData::GetGamutDir() + "/LXY/";
    // Creates the missing folders so that the suggested path exists when the dialog opens; an
    // existing folder is left as it is.
    QDir().mkpath(folder);
    const QString path = RunFileDialog(this, true, tr("导出显示屏颜色与亮度系数"), folder + "new",
                                       "Parameter(*.lxy)");
    if (path.isEmpty()) return;
    CLxy lxy;
    GetLXYFromCtl(lxy);
    Inform(this, lxy.SaveToFile(path.toStdWString()) == 0 ? tr("导出成功。") : tr("导出失败。"));
}
