#pragma once
// IPv4 address box of four parts, 0 to 255 each.
#include <QWidget>

#include "OstrelControlExport.h"

class QLineEdit;

class OSTRELCONTROL_EXPORT CCustomIPEdit : public QWidget {
    Q_OBJECT
public:
    explicit CCustomIPEdit(QWidget* parent = nullptr);

    // The four parts as decimal numbers joined by "."; an empty part reads 0.
    QString text() const;
    // Dotted text of four numbers 0 to 255; anything else leaves the box as
    // it was.
    void setText(const QString& text);
    // First octet most significant.
    void GetAddress(unsigned& address) const;
    void SetAddress(int first, int second, int third, int fourth);
    QLineEdit* Part(int index) const { return m_parts[index]; }

signals:
    void textChanged(const QString& text);

private:
    QLineEdit* m_parts[4] = {};
};
