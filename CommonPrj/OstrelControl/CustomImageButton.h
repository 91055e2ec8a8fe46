#pragma once
// Tool button drawn from the state images of a resource folder:
// "<set>/Normal.svg", "/Disable.svg", "/Checked.svg" and "/Hover.svg".
#include <QToolButton>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomImageButton : public QToolButton {
    Q_OBJECT
public:
    // checkable: the button toggles; disable, checked, hover: the set holds
    // that state's image (otherwise the normal image stands in).
    CCustomImageButton(const QString& imageSet, QWidget* parent = nullptr, bool checkable = false,
                       bool disable = true, bool checked = true, bool hover = true);

    QString ImageSet() const { return m_imageSet; }
    static QString StyleFor(const QString& imageSet, bool disable, bool checked, bool hover);

private:
    QString m_imageSet;
};
