/*
 * Lays out four number fields with dots between them and converts them to and from dotted text and
 * a packed integer. Typed and programmatic changes both pass through the fields' textChanged, so
 * setting a new address can emit the widget's signal up to four times, with partly changed
 * addresses in between.
 */
#include "CustomIPEdit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomIPEdit::CCustomIPEdit(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString style = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            auto* dot = new QLabel(".", this);
            dot->setStyleSheet(g_labelNoFrameStyle);
            layout->addWidget(dot);
        }
        m_parts[i] = new QLineEdit(this);
        m_parts[i]->setValidator(new QIntValidator(0, 255, m_parts[i]));
        m_parts[i]->setMaxLength(3);
        m_parts[i]->setStyleSheet(style);
        layout->addWidget(m_parts[i]);
        connect(m_parts[i], &QLineEdit::textChanged, this, [this] { emit textChanged(text()); });
    }
}

QString CCustomIPEdit::text() const {
    QStringList parts;
    for (const QLineEdit* p : m_parts) parts << QString::number(p->text().toInt());
    return parts.join('.');
}

void CCustomIPEdit::setText(const QString& text) {
    const QStringList parts = text.trimmed().split('.');
    if (parts.size() != 4) return;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok || parts[i].isEmpty() || values[i] < 0 || values[i] > 255) return;
    }
    SetAddress(values[0], values[1], values[2], values[3]);
}

void CCustomIPEdit::GetAddress(unsigned& address) const {
    address = 0;
    for (const QLineEdit* p : m_parts)
        address = (address << 8) | (unsigned(p->text().toInt()) & 0xFF);
}

void CCustomIPEdit::SetAddress(int first, int second, int third, int fourth) {
    const int values[4] = {first, second, third, fourth};
    // QLineEdit::setText does not apply the validator, so the range is enforced here: 300 becomes
    // 255 and -1 becomes 0.
    for (int i = 0; i < 4; ++i) m_parts[i]->setText(QString::number(qBound(0, values[i], 255)));
}
