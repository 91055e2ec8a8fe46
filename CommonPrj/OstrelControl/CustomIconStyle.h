#pragma once
// Style of the menus whose entries carry icons: the icons are drawn at the
// size given, whatever the platform style would choose.
#include <QProxyStyle>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CCustomIconStyle(int iconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int GetIconSize() const { return m_nIconSize; }

private:
    int m_nIconSize;
};
