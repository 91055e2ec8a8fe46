/*
 * Draws a title bar with key and value rows under it. The constructor builds the title label and
 * an empty rows layout; AddRow only stores text, and UpdateShow later turns the stored pairs into
 * labels and fits the widget's fixed height to them.
 */
#include "ST2110InfoWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CST2110InfoWidget::CST2110InfoWidget(QWidget* parent) : QWidget(parent) {
    InitControl();
    SetControlRect();
}

void CST2110InfoWidget::InitControl() {
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setFixedHeight(28);
    m_pTitleLabel->setStyleSheet(
        "QLabel{font:normal bold 12px; background : qlineargradient(spread:pad, x1:0, x2:1, "
        "y1:0,y2:0, stop:0 rgba(67,68,71,255), stop:1 rgba(0, 0, 0,0));color:white;"
        "padding-left:20px;}");
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pRowsLayout = new QVBoxLayout;
    m_pRowsLayout->setContentsMargins(0, 0, 0, 0);
    m_pRowsLayout->setSpacing(10);
}

// Puts the rows layout, made without a parent in InitControl, under the widget's own layout, so
// InitControl has to run first.
void CST2110InfoWidget::SetControlRect() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 5);
    v->setSpacing(5);
    v->addWidget(m_pTitleLabel);
    v->addLayout(m_pRowsLayout, 1);
    setFixedHeight(v->sizeHint().height());
}

void CST2110InfoWidget::SetTitle(const QString& title) {
    m_pTitleLabel->setText(title);
}

QString CST2110InfoWidget::Title() const {
    return m_pTitleLabel->text();
}

void CST2110InfoWidget::AddRow(const QString& key, const QString& value) {
    m_rows.emplace_back(key, value);
}

// Lays out every stored row and removes none already shown, so call it once, after the last
// AddRow.
void CST2110InfoWidget::UpdateShow() {
    for (const auto& r : m_rows) m_pRowsLayout->addLayout(AddLayout(r.first, r.second));
    adjustSize();
    // The constructor fixed the height with no rows in place; without a new value the rows would
    // be squeezed into it.
    setFixedHeight(layout()->sizeHint().height());
}

// A blank side becomes a stretch with the same factor its label would have, 1 for the key and 2
// for the value, which keeps the columns aligned from row to row.
QHBoxLayout* CST2110InfoWidget::AddLayout(const QString& key, const QString& value) {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(5, 0, 5, 0);
    h->setSpacing(0);
    const QString style = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    if (!key.trimmed().isEmpty()) {
        auto* l = new QLabel(key, this);
        l->setObjectName("key");
        l->setStyleSheet(style);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(l, 1);
    } else {
        h->addStretch(1);
    }
    h->addSpacing(5);
    if (!value.trimmed().isEmpty()) {
        auto* l = new QLabel(value, this);
        l->setObjectName("value");
        l->setStyleSheet(style);
        l->setToolTip(value);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        h->addWidget(l, 2);
    } else {
        h->addStretch(2);
    }
    return h;
}
