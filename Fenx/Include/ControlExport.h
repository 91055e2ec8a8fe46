/*
 * Exports marked symbols when CONTROL_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(CONTROL_LIBRARY)
#define CONTROL_EXPORT Q_DECL_EXPORT
#else
#define CONTROL_EXPORT Q_DECL_IMPORT
#endif
