/*
 * Exports marked symbols when HUECRAFT_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(HUECRAFT_LIBRARY)
#define HUECRAFT_EXPORT Q_DECL_EXPORT
#else
#define HUECRAFT_EXPORT Q_DECL_IMPORT
#endif
