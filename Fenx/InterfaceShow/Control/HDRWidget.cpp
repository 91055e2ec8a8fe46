/*
 * Shows the HDR settings of the first selected sender and sends each user choice to the current
 * send targets. RefreshWindow reads the sender's state into the buttons, picks one of two layouts
 * from the current HDR label, and then applies visibility and geometry in that order. The click
 * handlers go the other way, from button index to a call on the sender logic. The layout kind and
 * the sender index are shared state that SetControlStatus reads, so both must be set before it
 * runs.
 */
#include "HDRWidget.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QRadioButton>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "SendCardTypeDefine.h"

using namespace control;

namespace {
CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

// The status each mode button sends and checks: HLG is 5, not 3.
const uint8_t kModeCode[4] = {0, 1, 2, 5};

// The width is fixed to the measured text plus the given extra pixels, so a longer translation
// widens the button.
QRadioButton* MakeRadio(const QString& text, int extra, QWidget* parent) {
    auto* b = new QRadioButton(text, parent);
    b->setStyleSheet(GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedHeight(23);
    b->setFixedWidth(QFontMetrics(b->font()).horizontalAdvance(text) + extra);
    return b;
}
}  // namespace

CHDRWidget::CHDRWidget(QWidget* parent) : CBaseWidget(QString(), "HDR", parent, false) {
    // The kind must be set before SetControlRect, which branches on it, and the widgets must exist
    // before they are laid out and connected.
    m_nKind = 1;
    InitControl();
    SetControlRect();
    SetConnection();
}

void CHDRWidget::InitControl() {
    QWidget* content = GetContent();
    // QT_TRANSLATE_NOOP just marks the texts for extraction; tr() looks them up at run time, so
    // the context given here has to stay the class name.
    const char* modes[4] = {QT_TRANSLATE_NOOP("CHDRWidget", "关闭"),
                            QT_TRANSLATE_NOOP("CHDRWidget", "自动"),
                            QT_TRANSLATE_NOOP("CHDRWidget", "强制为HDR10(Rec.2020)"),
                            QT_TRANSLATE_NOOP("CHDRWidget", "强制为HLG(Rec.2020)")};
    // All seven radio buttons share one parent, and Qt would make such siblings exclusive
    // together. The two groups keep mode and conversion independent, so that choosing one does not
    // uncheck the other. The ids equal the list positions.
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_modes << MakeRadio(tr(modes[i]), 91, content);
        m_pModeGroup->addButton(m_modes[i], i);
    }
    m_modes[0]->setChecked(true);
    const char* conversions[3] = {QT_TRANSLATE_NOOP("CHDRWidget", "转换到DCI-P3"),
                                  QT_TRANSLATE_NOOP("CHDRWidget", "转换到Rec.709"),
                                  QT_TRANSLATE_NOOP("CHDRWidget", "转换到显示屏颜色")};
    m_pConvGroup = new QButtonGroup(this);
    m_pConvGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        m_conversions << MakeRadio(tr(conversions[i]), 81, content);
        m_pConvGroup->addButton(m_conversions[i], i);
    }
    m_conversions[0]->setChecked(true);
    const QString plain = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString warn = GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12);
    m_pOptions = new CCustomLabel(tr("选项"), content);
    m_pOptions->setStyleSheet(plain);
    m_pConversion = new CCustomLabel(tr("视频颜色转换"), content);
    m_pConversion->setStyleSheet(plain);
    m_pExactWarn = new CCustomLabel(tr("显示HDR时，需启用精确颜色管理功能。"), content);
    m_pExactWarn->setStyleSheet(warn);
    m_pExactWarn->setMaximumWidth(450);
    m_pCaliWarn = new CCustomLabel(
        tr("请确保显示屏校正前后的颜色和亮度正确（精确颜色管理界面查看）。"), content);
    m_pCaliWarn->setStyleSheet(warn);
    m_pCaliWarn->setMaximumWidth(450);
    m_pCaliWarn->hide();
    m_pLine = new QFrame(content);
    m_pLine->setFrameShape(QFrame::VLine);
    m_pLine->setStyleSheet("QFrame{color:rgb(65,65,65); background:rgb(65,65,65);}");
    m_pLine->setFixedWidth(1);
    m_pCali = new QCheckBox(tr("HDR动态校正"), content);
    m_pCali->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pCali->setFocusPolicy(Qt::NoFocus);
    // The conversion layout until a refresh says otherwise.
    m_modes[3]->hide();
    m_pCali->hide();
}

void CHDRWidget::SetConnection() {
    connect(m_pCali, &QCheckBox::stateChanged, this,
            [this](int state) { OnCalibration(state == Qt::Checked); });
    // Radio buttons are connected to clicked, which setChecked does not emit, so a refresh that
    // checks one of them sends nothing.
    for (int i = 0; i < 4; ++i)
        connect(m_modes[i], &QRadioButton::clicked, this, [this, i] { OnMode(i); });
    for (int i = 0; i < 3; ++i)
        connect(m_conversions[i], &QRadioButton::clicked, this, [this, i] { OnConversion(i); });
}

void CHDRWidget::SetHDRMode(EHDRLabel label) {
    // Kind 0 is the exact colour layout with the calibration switch, kind 1 the conversion layout.
    // The next RefreshWindow sets the kind again from the data control's label.
    m_nKind = label == HDR_LABEL_EXACT_COLOR ? 0 : 1;
    SetControlStatus();
    SetControlRect();
}

void CHDRWidget::RefreshWindow() {
    if (!g_pSenderLogic || !Data()) return;
    m_nSender = Data()->GetSelFirstOnScIndex();
    // With nothing selected the page shows sender 0.
    if (m_nSender == -1) m_nSender = 0;
    // Only the low byte is compared with the mode codes: a status of 0x0105 counts as 5 and checks
    // the HLG button.
    const uint8_t status = uint8_t(g_pSenderLogic->GetHDRStatus(m_nSender) & 0xFF);
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(m_nSender) : nullptr) {
        // A switch that changes here is sent to the targets, as a click is.
        const bool cali = s->IsHDRDynamicCali();
        m_pCali->setCheckState(cali ? Qt::Checked : Qt::Unchecked);
        m_pCali->setChecked(cali);
        const int trans = s->GetColorSpaceTransMode();
        // A stored conversion outside 0 to 2 shows the first button, which also keeps the index
        // within the list.
        m_conversions[trans >= 0 && trans <= 2 ? trans : 0]->setChecked(true);
    }
    // Button 0 is the fallback for a status without a matching code. Status 5 checks button 3,
    // while status 3 matches no code and checks button 0.
    int checked = 0;
    for (int i = 1; i < 4; ++i)
        if (status == kModeCode[i]) checked = i;
    m_modes[checked]->setChecked(true);
    // The reminder needs both an HDR mode other than off and a sender that supports exact colour
    // management.
    m_pExactWarn->setVisible(checked != 0 && g_pSenderLogic->IsSupportExactColor(m_nSender));
    m_nKind = Data()->HDRLabelSelect() == HDR_LABEL_EXACT_COLOR ? 0 : 1;
    SetControlStatus();
    SetControlRect();
    // A locked page still shows the current values but takes no input.
    const bool enable = !IsPageLocked();
    for (QRadioButton* b : m_modes) b->setEnabled(enable);
    for (QRadioButton* b : m_conversions) b->setEnabled(enable);
    m_pCali->setEnabled(enable);
}

void CHDRWidget::SetControlStatus() {
    // Starts with every mode visible and then hides what the model or layout does not offer, so
    // nothing stays hidden from the sender shown before.
    for (QRadioButton* b : m_modes) b->show();
    const uint32_t model = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(m_nSender) : 0;
    bool hdr10 = true;
    // On these two models the forced HDR10 mode depends on a new main board, and without feedstage
    // logic it is hidden. Other models always show it.
    if (model == SEND_CARD_TYPE_Verrandel || model == SEND_CARD_TYPE_ZaberdinPro)
        hdr10 = g_pFeedstageLogic && g_pFeedstageLogic->IsNewMainBoard(m_nSender);
    m_modes[2]->setVisible(hdr10);
    // Forced HLG needs the exact colour layout as well as a suitable model; the conversion layout
    // never shows it.
    m_modes[3]->setVisible(model != SEND_CARD_TYPE_KaldrinPro_VBO && m_nKind != 1);
    const bool conversion = m_nKind == 1;
    for (QRadioButton* b : m_conversions) b->setVisible(conversion);
    m_pOptions->setVisible(conversion);
    m_pConversion->setVisible(conversion);
    m_pLine->setVisible(conversion);
    setFixedSize(conversion ? QSize(660, 250) : QSize(480, 290));
    m_pCali->setVisible(!conversion);
}

void CHDRWidget::SetControlRect() {
    QWidget* content = GetContent();
    // A widget accepts a new layout only once its old one is gone. Deleting the layout removes its
    // nested layouts but not the controls, which belong to content. On the first call the pointer
    // is null and the delete does nothing.
    delete content->layout();
    if (m_nKind == 1) {
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 20, 0, 20);
        row->addStretch();
        auto* left = new QVBoxLayout;
        left->setContentsMargins(10, 0, 0, 40);
        left->setSpacing(5);
        left->addWidget(m_pOptions);
        // Hidden buttons are added too; a box layout gives them no space, so their visibility can
        // change later without a rebuild.
        for (QRadioButton* b : m_modes) left->addWidget(b);
        left->addStretch();
        left->addWidget(m_pExactWarn);
        row->addLayout(left);
        m_pLine->setFixedHeight(120);
        row->addWidget(m_pLine);
        auto* right = new QVBoxLayout;
        right->setContentsMargins(50, 0, 0, 40);
        right->setSpacing(5);
        right->addWidget(m_pConversion);
        for (QRadioButton* b : m_conversions) right->addWidget(b);
        right->addStretch();
        row->addLayout(right);
        row->addStretch();
    } else {
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 20, 0, 30);
        column->setSpacing(10);
        for (QRadioButton* b : m_modes) column->addWidget(b);
        column->addWidget(m_pExactWarn);
        column->addSpacing(16);
        column->addWidget(m_pCali);
        column->addWidget(m_pCaliWarn);
        column->addStretch();
    }
}

void CHDRWidget::OnCalibration(bool checked) {
    if (g_pSenderLogic && Data()) {
        QVector<int> targets;
        const int count = Data()->GetSendTargets(targets);
        // A negative count goes out with a null list instead of the targets, and the other two
        // handlers do the same.
        g_pSenderLogic->SetHDRDynamicCali(count < 0 ? nullptr : targets.data(), count, checked,
                                          true);
    }
    // The reminder follows the box itself, so it appears even when nothing could be sent.
    m_pCaliWarn->setVisible(m_pCali->isChecked());
}

void CHDRWidget::OnMode(int i) {
    if (!g_pSenderLogic || !Data()) return;
    QVector<int> targets;
    const int count = Data()->GetSendTargets(targets);
    // Sends the mode code, not the button index: button 3 sends 5.
    g_pSenderLogic->SetHDRState(count < 0 ? nullptr : targets.data(), count, kModeCode[i], true);
    // Updated from the clicked button without reading the sender back. Support is asked of the
    // sender shown, although the mode goes to the whole target list.
    m_pExactWarn->setVisible(i != 0 && g_pSenderLogic->IsSupportExactColor(m_nSender));
}

void CHDRWidget::OnConversion(int i) {
    if (!g_pSenderLogic || !Data()) return;
    QVector<int> targets;
    const int count = Data()->GetSendTargets(targets);
    // Unlike the mode, the conversion is sent as the button index itself, 0 to 2, the same values
    // RefreshWindow reads back.
    g_pSenderLogic->SetHDRColorSpaceTransModeState(count < 0 ? nullptr : targets.data(), count,
                                                   uint8_t(i), true);
}
