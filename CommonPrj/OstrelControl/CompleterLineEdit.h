#pragma once
// Line edit that offers the entries of a list that begin with what is typed.
#include <QLineEdit>
#include <QStringList>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCompleterLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCompleterLineEdit(QWidget* parent = nullptr);

    // Replaces the completer by one over the list: prefix completion, case
    // sensitive, in a pop-up of the dark theme.
    void SetSearchStringList(const QStringList& list);
};
