/*
 * Draws a tool button through two child labels, one for the icon and one for the text, instead of
 * the button's own icon and caption. Hover events and the toggled signal both end in SetIcon,
 * which swaps the icon label's style sheet.
 */
#include "CustomToolButton.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomToolButton::CCustomToolButton(QWidget* parent, QString normalIcon, QString highlightIcon,
                                     QString text)
    : QToolButton(parent), m_normalIcon(normalIcon), m_highlightIcon(highlightIcon) {
    InitControl();
    m_pTextLabel->setText(text);
    SetIcon(m_normalIcon);
    SetControlRect();
    // Fires for changes made by code or by a button group too, not just for clicks.
    connect(this, &QToolButton::toggled, this,
            [this](bool on) { SetIcon(on ? m_highlightIcon : m_normalIcon); });
}

void CCustomToolButton::InitControl() {
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setFixedSize(m_iconSize);
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setFixedHeight(20);
    m_pTextLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    setMouseTracking(true);
}

void CCustomToolButton::SetControlRect() {
    // A widget accepts one layout at a time, so the old one has to go first.
    delete layout();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(3);
    row->addStretch();
    row->addWidget(m_pIconLabel);
    row->addWidget(m_pTextLabel);
    row->addStretch();
    // The width is fitted to the present text, which is why the constructor sets the text before
    // this call.
    setFixedWidth(row->sizeHint().width());
}

void CCustomToolButton::SetIcon(const QString& path) {
    // A missing file leaves the icon shown so far.
    if (!QFile::exists(path)) return;
    m_pIconLabel->setStyleSheet("QLabel{image:url(" + path +
                                "); background:transparent;border:0px;}");
}

void CCustomToolButton::SetIconSize(QSize size) {
    m_iconSize = size;
    m_pIconLabel->setFixedSize(size);
}

void CCustomToolButton::SetText(const QString& text) {
    m_pTextLabel->setText(text);
}

QString CCustomToolButton::GetText() const {
    return m_pTextLabel->text();
}

void CCustomToolButton::enterEvent(QEvent* event) {
    // A checked button already shows the highlight and must keep it when the mouse leaves.
    if (!isChecked()) SetIcon(m_highlightIcon);
    QToolButton::enterEvent(event);
}

void CCustomToolButton::leaveEvent(QEvent* event) {
    if (!isChecked()) SetIcon(m_normalIcon);
    QToolButton::leaveEvent(event);
}
