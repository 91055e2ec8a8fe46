#pragma once
// Tab button of the page tool bar: an icon label beside a text label, the
// icon highlighted on hover and while checked.
#include <QSize>
#include <QString>
#include <QToolButton>

#include "ControlExport.h"

class QLabel;

class CONTROL_EXPORT CCustomToolButton : public QToolButton {
    Q_OBJECT
public:
    CCustomToolButton(QWidget* parent, QString normalIcon, QString highlightIcon, QString text);

    void SetIcon(const QString& path);
    void SetIconSize(QSize size);
    void SetText(const QString& text);
    QString GetText() const;
    QLabel* GetIconLabel() const { return m_pIconLabel; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitControl();
    void SetControlRect();

    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QString m_normalIcon;
    QString m_highlightIcon;
    QSize m_iconSize{20, 20};
};
