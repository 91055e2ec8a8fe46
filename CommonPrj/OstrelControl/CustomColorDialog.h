#pragma once
// Themed colour picker started on a colour; cancelling puts the starting
// colour back as the current colour before it closes.
#include <QColorDialog>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomColorDialog : public QColorDialog {
    Q_OBJECT
public:
    explicit CCustomColorDialog(const QColor& initial, QWidget* parent = nullptr);

public slots:
    void reject() override;

private:
    QColor m_initial;
};
