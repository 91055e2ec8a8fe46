#pragma once
// Style sheets of the dark theme, shared by every page. They hold no font
// rule: callers append one with GetFontStyleSheet.
#include <QString>

#include "OstrelControlExport.h"

extern OSTRELCONTROL_EXPORT const QString g_menuStyle;
extern OSTRELCONTROL_EXPORT const QString g_pushButtonStyle;
extern OSTRELCONTROL_EXPORT const QString g_pushButtonNoArrow;
extern OSTRELCONTROL_EXPORT const QString g_labelNoFrameStyle;
extern OSTRELCONTROL_EXPORT const QString g_labelFrameStyle;
extern OSTRELCONTROL_EXPORT const QString g_labelWarnStyle;
extern OSTRELCONTROL_EXPORT const QString g_lineEditStyle;
extern OSTRELCONTROL_EXPORT const QString g_lineEditStyleLeft;
extern OSTRELCONTROL_EXPORT const QString g_spinBoxStyle;
extern OSTRELCONTROL_EXPORT const QString g_doubleSpinBoxStyle;
extern OSTRELCONTROL_EXPORT const QString g_doubleSpinBoxErrorStyle;
extern OSTRELCONTROL_EXPORT const QString g_checkBoxStyle;
extern OSTRELCONTROL_EXPORT const QString g_radioBtnStyle;
extern OSTRELCONTROL_EXPORT const QString g_scrollBarVer;
extern OSTRELCONTROL_EXPORT const QString g_scrollBarHor;
extern OSTRELCONTROL_EXPORT const QString g_sliderHor;
extern OSTRELCONTROL_EXPORT const QString g_redSliderStyle;
extern OSTRELCONTROL_EXPORT const QString g_greenSliderStyle;
extern OSTRELCONTROL_EXPORT const QString g_blueSliderStyle;
extern OSTRELCONTROL_EXPORT const QString g_iconToolStyle;
extern OSTRELCONTROL_EXPORT const QString g_comboxToolStyle;
extern OSTRELCONTROL_EXPORT const QString g_comboxNoArrowStyle;
extern OSTRELCONTROL_EXPORT const QString g_widgetFrameStyle;
extern OSTRELCONTROL_EXPORT const QString g_widgetNoFrameStyle;
extern OSTRELCONTROL_EXPORT const QString g_treeWidgetStyle;
