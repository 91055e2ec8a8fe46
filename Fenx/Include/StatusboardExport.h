/*
 * Exports marked symbols when STATUSBOARD_LIBRARY is defined, and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(STATUSBOARD_LIBRARY)
#define STATUSBOARD_EXPORT Q_DECL_EXPORT
#else
#define STATUSBOARD_EXPORT Q_DECL_IMPORT
#endif
