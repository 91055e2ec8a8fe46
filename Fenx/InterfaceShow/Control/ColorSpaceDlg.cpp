/*
 * Builds the dialog that picks an output colour space, loads the sender's present mode and custom
 * coordinates, and sends the choice back on save. Data flows from the sender into m_nMode and
 * m_custom, then into the radio buttons and coordinate boxes; DoSave sends m_nMode or the boxes'
 * values. Clicking a button changes the mode held here but sends nothing. Import and export move
 * coordinates between the boxes and a file through a CColorSpace. The boxes hold four x values and
 * then four y values, while m_custom and the array sent hold x,y pairs, so copying between them
 * reorders.
 */
#include "ColorSpaceDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "ColorSpace.h"
#include "ColorXmlFile.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Asked afresh at each use instead of being stored; -1 stands for no module data object.
int SenderIndex() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    return data ? data->GetSelFirstOnScIndex() : -1;
}

// Index of the last button in m_radios. ModeOfButton tests the same 9 to give mode 15, so the two
// must change together.
const int kCustom = 9;
}  // namespace

CColorSpaceDlg::CColorSpaceDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("色彩空间设置"));
    // The order matters: the widgets must exist before they are connected, the mode must be read
    // before InitControlValue checks a button, and the last two calls look at whether the custom
    // button is checked.
    InitControl();
    InitConnection();
    InitColorSpaceInfo();
    InitControlValue();
    RefreshBaseDlgSize();
    RefreshAdjAareaValue();
}

void CColorSpaceDlg::InitControl() {
    setFixedSize(530, 380);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString warn = GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pRadioArea = new CCustomLabel(this);
    m_pRadioArea->setStyleSheet(label);
    auto* radios = new QVBoxLayout(m_pRadioArea);
    radios->setSpacing(10);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    const QStringList texts = {tr("保持不变"), "sRGB",    "adobeRGB", "PAL",    "NTSC",
                               "Rec.601",      "Rec.709", "Rec.2020", "DCI-P3", tr("自定义")};
    // The position in texts becomes the button's id, and ids 0 to 8 are also the mode codes sent
    // to the sender. Inserting or reordering a text therefore changes which mode a button selects.
    for (int i = 0; i < texts.size(); ++i) {
        auto* r = new QRadioButton(texts[i], m_pRadioArea);
        r->setStyleSheet(GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12));
        m_pGroup->addButton(r, i);
        m_radios << r;
        radios->addWidget(r);
    }

    m_pAdjust = new CCustomGroupBox(this);
    QWidget* area = m_pAdjust->GetMainView();
    for (const QString& n : {tr("红"), tr("绿"), tr("蓝"), tr("白")})
        m_labels << new CCustomLabel(n, area);
    // The list grows in blocks of four: 0 to 3 are the colour names, 4 to 7 the X labels, 8 to 11
    // the Y labels. The grid below relies on this, so row 1 (green) takes labels 1, 5 and 9 and
    // boxes 1 and 5.
    for (int i = 0; i < 4; ++i) m_labels << new CCustomLabel("X", area);
    for (int i = 0; i < 4; ++i) m_labels << new CCustomLabel("Y", area);
    for (CCustomLabel* l : m_labels) {
        l->setStyleSheet(label);
        l->setFixedHeight(24);
    }
    for (int i = 0; i < 8; ++i) {
        auto* b = new CCustomSpinBox(4, area);
        b->SetMinMax(0.0001, 0.9999);
        b->setMinimum(0.0001);
        b->setSingleStep(0.0001);
        b->setFixedHeight(24);
        m_boxes << b;
    }
    m_pWarning = new CCustomLabel(area);
    m_pWarning->setStyleSheet(warn);
    m_pImport = new QPushButton(tr("导入..."), area);
    m_pExport = new QPushButton(tr("导出..."), area);
    m_pHint = new CCustomLabel(tr("不是所有LED显示屏都能达到选中色域。"), this);
    m_pHint->setStyleSheet(warn);
    m_pHint->setWordWrap(true);
    m_pHint->setFixedSize(270, 40);
    m_pSave = new QPushButton(tr("保存"), this);
    m_pSave->setFixedSize(102, 24);
    for (QPushButton* b : {m_pImport, m_pExport, m_pSave}) b->setStyleSheet(button);
    m_pImport->setFixedHeight(24);
    m_pExport->setFixedHeight(24);

    auto* grid = new QGridLayout(area);
    const int stretch[5] = {1, 1, 2, 1, 2};
    for (int c = 0; c < 5; ++c) grid->setColumnStretch(c, stretch[c]);
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(m_labels[r], r, 0, Qt::AlignLeft);
        grid->addWidget(m_labels[4 + r], r, 1, Qt::AlignCenter);
        grid->addWidget(m_boxes[r], r, 2);
        grid->addWidget(m_labels[8 + r], r, 3, Qt::AlignCenter);
        grid->addWidget(m_boxes[4 + r], r, 4);
    }
    grid->addWidget(m_pWarning, 4, 0, 1, 5);
    grid->addWidget(m_pImport, 5, 0, 1, 2);
    grid->addWidget(m_pExport, 5, 2);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(30, 14, 30, 14);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pRadioArea, 150);
    row->addWidget(m_pAdjust, 320);
    outer->addLayout(row);
    outer->addWidget(m_pHint);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(m_pSave);
    outer->addLayout(saveRow);
    // The ten choices keep their line height whatever the font: the label
    // holding them asks for no room of its own.
    m_pRadioArea->setMinimumSize(radios->minimumSize());
    // Takes the larger of the fixed size and the layout's need in each direction: a minimum of 560
    // by 360 would give 560 by 380.
    setFixedSize(size().expandedTo(outer->minimumSize()));
}

void CColorSpaceDlg::InitConnection() {
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CColorSpaceDlg::OnRadioBtnClicked);
    connect(m_pImport, &QPushButton::clicked, this, &CColorSpaceDlg::DoImport);
    connect(m_pExport, &QPushButton::clicked, this, &CColorSpaceDlg::DoExport);
    connect(m_pSave, &QPushButton::clicked, this, &CColorSpaceDlg::DoSave);
}

void CColorSpaceDlg::InitColorSpaceInfo() {
    const int index = SenderIndex();
    // Zeroed first, so that without sender logic the coordinates are all 0 and the mode keeps its
    // initial 0, the first button.
    std::fill(m_custom, m_custom + 8, 0.0f);
    if (!g_pSenderLogic) return;
    m_nMode = g_pSenderLogic->GetHDRColorSpaceMode(index) & 0xFF;
    g_pSenderLogic->GetHDRColorSpaceCustomData(index, m_custom);
}

// Works from the values already held; neither step reads the sender again.
void CColorSpaceDlg::RefreshWindow() {
    RefreshBaseDlgSize();
    RefreshAdjAareaValue();
}

void CColorSpaceDlg::InitControlValue() {
    RefreshRadioArea();
}

void CColorSpaceDlg::RefreshRadioArea() {
    // An exclusive group keeps one check; with no match none may stay.
    m_pGroup->setExclusive(false);
    // Mode 15 checks button 9 through ModeOfButton. A mode from 9 to 14 matches no button, and all
    // ten are then left clear.
    for (int i = 0; i < m_radios.size(); ++i) m_radios[i]->setChecked(ModeOfButton(i) == m_nMode);
    m_pGroup->setExclusive(true);
}

void CColorSpaceDlg::RefreshBaseDlgSize() {
    // Follows the button, not m_nMode, so the buttons must be up to date before this is called.
    // Only the visibility changes, as the dialog's size is fixed.
    m_pAdjust->setVisible(m_radios[kCustom]->isChecked());
}

void CColorSpaceDlg::RefreshAdjAareaValue() {
    if (!m_radios[kCustom]->isChecked()) return;
    for (int i = 0; i < 4; ++i) {
        // Splits the pairs over the two halves of the boxes: for green, i = 1, m_custom[2] goes to
        // box 1 and m_custom[3] to box 5.
        m_boxes[i]->setValue(double(m_custom[2 * i]));
        m_boxes[4 + i]->setValue(double(m_custom[2 * i + 1]));
    }
    ParamCheckValid();
}

// Reached only by a click, since setChecked does not emit idClicked; RefreshRadioArea can
// therefore set the buttons without coming back here.
void CColorSpaceDlg::OnRadioBtnClicked(int id) {
    SHwHDRColorBright record;
    // Cleared so that bUseDefault reads as false when there is no sender logic to fill the record.
    memset(static_cast<void*>(&record), 0, sizeof record);
    if (g_pSenderLogic) g_pSenderLogic->GetHDRColorAndBrightInfo(SenderIndex(), record);
    if (record.bUseDefault) {
        Inform(this, tr("不能切换颜色空间，因为显示屏颜色和亮度信息未知。"));
        // The clicked button is already checked at this point. m_nMode still holds the former
        // mode, so refreshing from it puts the former choice back.
        RefreshRadioArea();
        return;
    }
    m_nMode = m_radios[kCustom]->isChecked() ? 15 : id;
    RefreshBaseDlgSize();
    RefreshAdjAareaValue();
}

bool CColorSpaceDlg::ParamCheckValid() {
    m_pWarning->setText(QString());
    for (int i = 0; i < 8; ++i) {
        const float v = float(m_boxes[i]->value());
        if (v < 0.0f || v >= 1.0f) {
            m_pWarning->setText(i < 4 ? tr("参数不合法，X值需要大于0且小于1。")
                                      : tr("参数不合法，Y值需要大于0且小于1。"));
            return false;
        }
        // Boxes i and i + 4 belong to one colour, so i = 5 gives colour 1 and pairs boxes 1 and 5.
        // With x 0.6 and y 0.5 the sum is 1.1 and the set is refused.
        const int colour = i % 4;
        const float sum = float(m_boxes[colour]->value()) + float(m_boxes[4 + colour]->value());
        if (sum < 0.0f || sum >= 1.0f) {
            m_pWarning->setText(tr("参数不合法，X+Y值需要大于0且小于1。"));
            return false;
        }
    }
    return true;
}

void CColorSpaceDlg::SetXYToCtl(CColorSpace& space) {
    for (int i = 0; i < 4; ++i) {
        float x = 0, y = 0;
        space.GetCoordinate(i, x, y);
        m_boxes[i]->setValue(double(x));
        m_boxes[4 + i]->setValue(double(y));
    }
}

void CColorSpaceDlg::GetXYFromCtl(CColorSpace& space) {
    for (int i = 0; i < 4; ++i)
        space.SetCoordinate(i, float(m_boxes[i]->value()), float(m_boxes[4 + i]->value()));
}

void CColorSpaceDlg::DoImport() {
    const QString path =
        RunFileDialog(this, false, tr("导入色彩空间系数"), QString(), "Parameter(*.xy)");
    if (path.isEmpty()) return;
    CColorSpace space;
    if (space.LoadFromFile(path.toStdWString()) != 0) {
        const QString reason = ColorXmlFile::LastRefusal();
        Inform(this, reason.isEmpty() ? tr("导入失败。") : tr("导入失败。%1").arg(reason));
        return;
    }
    // Fills only the boxes; m_custom stays as it was and nothing reaches the sender until DoSave.
    SetXYToCtl(space);
    Inform(this, tr("导入成功。"));
}

void CColorSpaceDlg::DoExport() {
    const QString path =
        RunFileDialog(this, true, tr("导出色彩空间系数"),
                      CConstantData::GetGamutDir() + "/LXY/new.xy", "Parameter(*.xy)");
    if (path.isEmpty()) return;
    CColorSpace space;
    GetXYFromCtl(space);
    Inform(this, space.SaveToFile(path.toStdWString()) == 0 ? tr("导出成功。") : tr("导出失败。"));
}

void CColorSpaceDlg::DoSave() {
    if (!g_pSenderLogic) return;
    const int index = SenderIndex();
    // The standard modes carry no coordinates, so one call is enough. If no button is checked, the
    // mode read from the sender is sent back unchanged.
    if (!m_radios[kCustom]->isChecked()) {
        const uint32_t rc = g_pSenderLogic->SetHDRColorSpaceMode(index, uint8_t(m_nMode), true);
        Inform(this, rc == 0 ? tr("设置成功。") : tr("设置失败。"));
        return;
    }
    // Checked before the first send, so refused coordinates leave the sender's mode untouched as
    // well.
    if (!ParamCheckValid()) {
        Inform(this, tr("设置失败。"));
        return;
    }
    const uint32_t mode = g_pSenderLogic->SetHDRColorSpaceMode(index, 15, false);
    Pause(5);
    if (mode != 0) Inform(this, tr("设置失败。"));
    float v[8];
    for (int i = 0; i < 4; ++i) {
        // Back to the pair order that InitColorSpaceInfo reads: boxes 2 and 6, blue, become v[4]
        // and v[5].
        v[2 * i] = float(m_boxes[i]->value());
        v[2 * i + 1] = float(m_boxes[4 + i]->value());
    }
    const uint32_t rc = g_pSenderLogic->SetHDRColorSpaceCustomParam(index, v);
    Inform(this, rc == 0 ? tr("设置成功。") : tr("设置失败。"));
}
