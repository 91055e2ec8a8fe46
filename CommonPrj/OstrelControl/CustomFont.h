#pragma once
// Interface fonts per language and the text helpers built on them.
#include <QString>
#include <Qt>

#include "OstrelControlExport.h"

class QWidget;

// The interface language (a Windows language ID, 2052 Chinese, 1033 English).
OSTRELCONTROL_EXPORT void SetLanguageType(int language);
OSTRELCONTROL_EXPORT int GetLanguageType();
// "Segoe UI" for 1033, 1034, 1036, 1049 and 2070, "Yu Gothic UI" for 1041,
// "Malgun Gothic" for 1042, "Microsoft YaHei" for any other language.
OSTRELCONTROL_EXPORT QString GetFontFamily();
// The style followed by selector + "{font:normal <size>px <family>;}"; empty
// for an empty style.
OSTRELCONTROL_EXPORT QString GetFontStyleSheet(const QString& style, const QString& selector,
                                               int pixelSize);
// The text elided to the pixel width, measured in the 12-pixel interface font.
OSTRELCONTROL_EXPORT QString ElideText(const QString& text, int width, QWidget* widget,
                                       Qt::TextElideMode mode);
// The width a control is laid out with: `width`, or the control's styled size
// hint when that is more (a translation longer than the text the width was
// made for; the style sheet's font and padding count).
OSTRELCONTROL_EXPORT int FitWidth(QWidget* control, int width);
