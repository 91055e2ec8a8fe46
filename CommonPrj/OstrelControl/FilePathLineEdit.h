#pragma once
// Line edit for a path, completing from the file system.
#include <QLineEdit>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CFilePathLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFilePathLineEdit(QWidget* parent = nullptr);
};
