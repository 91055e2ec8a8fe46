#pragma once
// Themed label that keeps its full text; elided to its maximum width when
// one is set.
#include <QLabel>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomLabel : public QLabel {
    Q_OBJECT
public:
    explicit CCustomLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit CCustomLabel(const QString& text, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    void setText(const QString& text);
    QString FullText() const { return m_fullText; }
    void setMaximumWidth(int width);

private:
    void ShowText();
    QString m_fullText;
    int m_nElideWidth = 0;
};
