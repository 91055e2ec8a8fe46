#include "SetCanvasDlg.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "DialogkitGlobal.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxWidth = 32768;
constexpr int kMaxHeight = 16384;

struct SPreset {
    const char* text;
    int width, height;
};
const SPreset kPresets[3] = {
    {"1920×1080", 1920, 1080}, {"3840×2160", 3840, 2160}, {"4096×2160", 4096, 2160}};
constexpr uint32_t kVerrandel = 17;  // offers no 4096 x 2160 preset

// The number the box shows, also while typed digits are below its minimum.
int BoxValue(const CCustomSpinBox* box) {
    bool ok = false;
    const double typed = box->cleanText().toDouble(&ok);
    return static_cast<int>(ok ? typed : box->value());
}

SSenderLoadParameter LoadLimits(int sender) {
    SSenderLoadParameter load;
    load.loadWidth = kMaxWidth;
    load.loadHeight = kMaxHeight;
    load.loadArea = 0x20000000;
    if (g_pSenderLogic) g_pSenderLogic->GetSenderLoadParameter(sender, load);
    return load;
}

int CurrentSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

}  // namespace

CSetCanvasDlg::CSetCanvasDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("画布大小设置"));
    setFixedSize(300, 125);
    InitControl();
    InitStyle();
    SetControlRect();
    InitConnect();
    SetControlValue();
    IsShowError();
}

void CSetCanvasDlg::InitControl() {
    const int sender = CurrentSender();
    m_pSelector = new CCustomComboBox(this);
    m_pMenu = new QMenu(this);
    const bool verrandel =
        g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(sender) == kVerrandel;
    for (int i = 0; i < (verrandel ? 2 : 3); ++i)
        m_pMenu->addAction(QString::fromUtf8(kPresets[i].text))->setData(i);
    m_pMenu->setFixedWidth(242);
    m_pSelector->setMenu(m_pMenu);
    m_pWidthLabel = new QLabel(tr("宽"), this);
    m_pHeightLabel = new QLabel(tr("高"), this);
    m_pWidth = new CCustomSpinBox(0, this);
    m_pHeight = new CCustomSpinBox(0, this);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    m_pOk->setCheckable(true);
    m_pCancel->setCheckable(true);
    m_pWarning = new CCustomLabel(this);
    m_pWarning->setWordWrap(true);
    m_pWarning->setMaximumHeight(60);
    m_pWarning->hide();

    // The boxes take the fixed maximum bounds and any size from 1 up; sizes
    // below 64 and above an online sender's load limits are reported by the
    // validation, so the user sees why a size is refused instead of having
    // it cut back silently.
    m_pWidth->SetMinMax(1, kMaxWidth);
    m_pHeight->SetMinMax(1, kMaxHeight);

    QSize canvas(1920, 1080);
    CSender* current = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (current) canvas = current->GetCanvasSize();
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(sender) &&
        g_pSenderLogic->IsSupportSplitLine(sender)) {
        const CSender* atIndex = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
        if (atIndex) canvas = atIndex->GetCanvasSize();
        if (canvas == QSize(0, 0)) canvas = QSize(1920, 1080);
    }
    m_bUpdating = true;
    m_pWidth->setValue(std::max(canvas.width(), kMinSide));
    m_pHeight->setValue(std::max(canvas.height(), kMinSide));
    m_bUpdating = false;
    m_canvasSize = canvas;
}

void CSetCanvasDlg::InitStyle() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pWidthLabel->setStyleSheet(label);
    m_pHeightLabel->setStyleSheet(label);
    m_pWidthLabel->setAlignment(Qt::AlignCenter);
    m_pHeightLabel->setAlignment(Qt::AlignCenter);
    m_pWidth->setAlignment(Qt::AlignCenter);
    m_pHeight->setAlignment(Qt::AlignCenter);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pOk->setStyleSheet(button);
    m_pCancel->setStyleSheet(button);
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pWarning->setStyleSheet(g_labelWarnStyle);
    for (QWidget* w : {static_cast<QWidget*>(m_pSelector), static_cast<QWidget*>(m_pWidth),
                       static_cast<QWidget*>(m_pHeight), static_cast<QWidget*>(m_pOk),
                       static_cast<QWidget*>(m_pCancel)})
        w->setFixedHeight(26);
}

void CSetCanvasDlg::SetControlRect() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(25, 10, 25, 10);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    const int stretch[5] = {1, 2, 1, 1, 2};
    for (int c = 0; c < 5; ++c) grid->setColumnStretch(c, stretch[c]);
    grid->addWidget(m_pSelector, 1, 0, 1, 5);
    grid->addWidget(m_pWidthLabel, 2, 0, Qt::AlignCenter);
    grid->addWidget(m_pWidth, 2, 1);
    grid->addWidget(m_pHeightLabel, 2, 3, Qt::AlignCenter);
    grid->addWidget(m_pHeight, 2, 4);
    main->addLayout(grid);
    main->addWidget(m_pWarning);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(2);
    buttons->addWidget(m_pOk, 3);
    buttons->addStretch(2);
    buttons->addWidget(m_pCancel, 3);
    buttons->addStretch(2);
    main->addLayout(buttons);
}

void CSetCanvasDlg::InitConnect() {
    connect(m_pMenu, &QMenu::triggered, this,
            [this](QAction* action) { ComboBoxSelect(action->data().toInt()); });
    connect(m_pWidth, &QDoubleSpinBox::textChanged, this, &CSetCanvasDlg::SpinBoxValueChanged);
    connect(m_pHeight, &QDoubleSpinBox::textChanged, this, &CSetCanvasDlg::SpinBoxValueChanged);
    connect(m_pOk, &QPushButton::clicked, this, [this]() { ButtonClicked(3); });
    connect(m_pCancel, &QPushButton::clicked, this, [this]() { ButtonClicked(4); });
}

void CSetCanvasDlg::SetControlValue() {
    const QString text = m_pSelector->text();
    for (const SPreset& preset : kPresets) {
        if (text == QString::fromUtf8(preset.text)) {
            m_bUpdating = true;
            m_pWidth->setValue(preset.width);
            m_pHeight->setValue(preset.height);
            m_bUpdating = false;
            return;
        }
    }
}

void CSetCanvasDlg::ComboBoxSelect(int data) {
    if (data >= 0 && data < 3) m_pSelector->setText(QString::fromUtf8(kPresets[data].text));
    SetControlValue();
    IsShowError();
}

void CSetCanvasDlg::SpinBoxValueChanged() {
    if (!m_bUpdating) IsShowError();
}

bool CSetCanvasDlg::IsShowError() {
    int w = BoxValue(m_pWidth);
    int h = BoxValue(m_pHeight);
    bool heightCorrected = false;
    m_bUpdating = true;
    if (w > kMaxWidth) {
        w = kMaxWidth;
        m_pWidth->setValue(w);
    }
    if (h > kMaxHeight) {
        h = kMaxHeight;
        m_pHeight->setValue(h);
        heightCorrected = true;
    }
    m_bUpdating = false;
    QString selector = tr("自定义(%1×%2)").arg(w).arg(h);
    if (!heightCorrected)
        for (const SPreset& preset : kPresets)
            if (w == preset.width && h == preset.height) selector = QString::fromUtf8(preset.text);
    m_pSelector->setText(selector);

    QString error;
    const int sender = CurrentSender();
    if (w < kMinSide || h < kMinSide) {
        error = tr("画布的宽或高不能小于%1。").arg(kMinSide);
    } else if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(sender)) {
        const SSenderLoadParameter load = LoadLimits(sender);
        // The first limit broken is the one reported: a width past the
        // limit usually breaks the area too, and the width is the cause.
        if (w > load.loadWidth)
            error = tr("画布的宽不能大于%1。").arg(load.loadWidth);
        else if (h > load.loadHeight)
            error = tr("画布的高不能大于%1。").arg(load.loadHeight);
        else if (static_cast<int64_t>(w) * h > load.loadArea)
            error = tr("画布的面积不能大于%1。").arg(load.loadArea);
    }
    m_strError = error;
    if (!error.isEmpty()) {
        m_pWarning->setText(error);
        ChangeSize(true);
        return false;
    }
    ChangeSize(false);
    return true;
}

void CSetCanvasDlg::ChangeSize(bool error) {
    m_pWarning->setVisible(error);
    m_pOk->setEnabled(!error);
    const int height = error ? 160 : 125;
    if (this->height() != height) setFixedSize(300, height);
}

void CSetCanvasDlg::ButtonClicked(int id) {
    if (id == 3) {
        if (!m_strError.isEmpty()) {
            CCustomMessageBox::information(this, m_strError, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
            return;
        }
        m_canvasSize = QSize(BoxValue(m_pWidth), BoxValue(m_pHeight));
        done(1);
    } else if (id == 4) {
        done(0);
    }
}
