/*
 * Builds a fixed-size form with a width box, a height box and two buttons, and ends it with 1 for
 * OK or 0 for Cancel. An edit in either box runs one handler that pulls both values back to their
 * upper limits. The caller's size is output only: it is not read, so the form opens at 1920 by
 * 1080 whatever it holds.
 */
#include "WndSizeDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kMaxWidth = 32768;
constexpr int kMaxHeight = 16384;
}  // namespace

// Keeps the pointer, not a copy, so the caller's size must live until the dialog has closed. Null
// is accepted; the result is then dropped.
CWndSizeDlg::CWndSizeDlg(QSize* size, QWidget* parent)
    : CCustomDialog(parent, false), m_pSize(size) {
    setWindowTitle(tr("分辨率设置"));
    setFixedSize(300, 115);
    InitControl();
}

void CWndSizeDlg::InitControl() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pWidthLabel = new CCustomLabel(tr("宽"), this);
    m_pHeightLabel = new CCustomLabel(tr("高"), this);
    m_pWidthLabel->setStyleSheet(label);
    m_pHeightLabel->setStyleSheet(label);
    m_pWidth = new CCustomSpinBox(0, this);
    m_pHeight = new CCustomSpinBox(0, this);
    m_pWidth->SetMinMax(64, kMaxWidth);
    m_pHeight->SetMinMax(64, kMaxHeight);
    m_pWidth->setFixedHeight(26);
    m_pHeight->setFixedHeight(26);
    m_pWidth->setValue(1920);
    m_pHeight->setValue(1080);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setStyleSheet(button);
        b->setFixedSize(80, 26);
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, 1);
    grid->addWidget(m_pWidthLabel, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_pWidth, 0, 1, Qt::AlignCenter);
    grid->addWidget(m_pHeightLabel, 0, 2, Qt::AlignCenter);
    grid->addWidget(m_pHeight, 0, 3, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(40, 0, 40, 0);
    buttons->setSpacing(40);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->addLayout(grid);
    main->addLayout(buttons);

    // Connected after the start values are set, so filling the boxes above does not run the
    // handler.
    connect(m_pWidth, &QDoubleSpinBox::textChanged, this, [this] { OnSpinBoxValueChanged(0); });
    connect(m_pHeight, &QDoubleSpinBox::textChanged, this, [this] { OnSpinBoxValueChanged(1); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnBtnClicked(eOk); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { OnBtnClicked(eCancel); });
}

// The index is ignored and both boxes are checked. A correction changes the text and so enters
// this handler again, but the value then equals the limit and the second pass does nothing: 40000
// as width would become 32768 and stay there.
void CWndSizeDlg::OnSpinBoxValueChanged(int) {
    if (m_pWidth->value() > kMaxWidth) m_pWidth->setValue(kMaxWidth);
    if (m_pHeight->value() > kMaxHeight) m_pHeight->setValue(kMaxHeight);
}

void CWndSizeDlg::OnBtnClicked(int id) {
    if (id == eOk) {
        // The boxes hold doubles; int() drops any fraction.
        if (m_pSize) *m_pSize = QSize(int(m_pWidth->value()), int(m_pHeight->value()));
        done(1);
    } else if (id == eCancel) {
        done(0);
    }
}
