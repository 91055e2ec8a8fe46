#pragma once
// Themed group box: a title line above a content widget that takes the
// caller's layout.
#include <QWidget>

#include "OstrelControlExport.h"

class QLabel;

class OSTRELCONTROL_EXPORT CCustomGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit CCustomGroupBox(QWidget* parent = nullptr);
    explicit CCustomGroupBox(const QString& title, QWidget* parent = nullptr);

    QWidget* GetMainView() const { return m_pMainView; }
    // Sets the title and shows it (an untitled box shows none).
    void SetText(const QString& title);
    QString GetText() const;
    // The box's own background: a whole style sheet, or declarations for the
    // box alone (such as "background:rgb(30,30,30);").
    void SetBkStyle(const QString& style);
    // Enables or disables the title and everything in the content widget.
    void SetEnable(bool enable);

private:
    QLabel* m_pTitle = nullptr;
    QWidget* m_pMainView = nullptr;
};
