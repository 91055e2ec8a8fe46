#pragma once
// Themed scroll area: transparent, without a frame, dark scroll bars.
#include <QScrollArea>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CCustomScrollArea(QWidget* parent = nullptr);
};
