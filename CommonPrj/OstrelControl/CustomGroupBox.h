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

private:
    QLabel* m_pTitle = nullptr;
    QWidget* m_pMainView = nullptr;
};
