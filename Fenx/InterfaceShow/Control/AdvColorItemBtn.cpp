/*
 * Builds a checkable button whose face is made of child labels in a row instead of the button's
 * own text and icon. The style sheet handles the hover and checked backgrounds, while the toggled
 * signal shows or hides the indicator bar. The width is measured once, at the end of construction,
 * from the finished layout.
 */
#include "AdvColorItemBtn.h"

#include <QBoxLayout>
#include <QFile>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "StyleSheetDefine.h"

CAdvColorItemBtn::CAdvColorItemBtn(QString text, QString iconPath, QWidget* parent)
    : QPushButton(parent) {
    setCheckable(true);
    setFixedSize(190, 56);
    setMouseTracking(true);
    setStyleSheet(
        "QPushButton{background:transparent; border: 0px; border-radius:6px;}"
        "QPushButton:hover{background:#18191B; border-radius:6px; border:0px;}"
        "QPushButton:checked{background:#121212; border-radius:6px; border:0px;}");
    m_pIndicator = new CCustomLabel(this);
    m_pIndicator->setFixedSize(2, 23);
    m_pIndicator->setStyleSheet("QLabel{background:#2FA1FF; border:0px; border-radius:1px;}");
    // The bar shows only on the checked item, yet keeps its room on every
    // item so that the width measured below holds for the checked one too.
    QSizePolicy keep = m_pIndicator->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_pIndicator->setSizePolicy(keep);
    m_pIndicator->hide();
    // When the file does not exist m_pIcon stays null, and SetControlRect leaves the icon out of
    // the row.
    if (QFile::exists(iconPath)) {
        m_pIcon = new CCustomLabel(this);
        m_pIcon->setFixedSize(28, 28);
        m_pIcon->setStyleSheet("QLabel{background:transparent; image:url(" + iconPath +
                               "); color:white;border:0px; }");
    }
    m_pText = new CCustomLabel(text, this);
    m_pText->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pText->setFixedHeight(24);
    m_pText->setMinimumWidth(control::FitWidth(m_pText, 60));
    // The layout must exist before the width is set, because its minimum size is what gets
    // measured, and the labels must exist before the layout.
    SetControlRect();
    // Wider than 190 only where the text needs it (English runs longer).
    setFixedWidth(qMax(190, layout()->minimumSize().width()));
    // toggled also fires when the exclusive group unchecks this button because another was
    // clicked; clicked would not, and the bar would stay on.
    connect(this, &QPushButton::toggled, m_pIndicator, &QWidget::setVisible);
}

void CAdvColorItemBtn::SetControlRect() {
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(1, 0, 0, 0);
    box->addWidget(m_pIndicator);
    // The stretches on both sides centre the icon and text, while the bar keeps to the left edge.
    box->addStretch();
    if (m_pIcon) box->addWidget(m_pIcon);
    box->addSpacing(10);
    box->addWidget(m_pText);
    box->addStretch();
}

void CAdvColorItemBtn::enterEvent(QEvent* event) {
    QPushButton::enterEvent(event);
}

void CAdvColorItemBtn::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
}
