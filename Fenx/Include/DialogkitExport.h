/*
 * Exports marked symbols when DIALOGKIT_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(DIALOGKIT_LIBRARY)
#define DIALOGKIT_EXPORT Q_DECL_EXPORT
#else
#define DIALOGKIT_EXPORT Q_DECL_IMPORT
#endif
