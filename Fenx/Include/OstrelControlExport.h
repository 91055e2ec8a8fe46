/*
 * Exports marked symbols when OSTRELCONTROL_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(OSTRELCONTROL_LIBRARY)
#define OSTRELCONTROL_EXPORT Q_DECL_EXPORT
#else
#define OSTRELCONTROL_EXPORT Q_DECL_IMPORT
#endif
