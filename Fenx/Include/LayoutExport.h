/*
 * Exports marked symbols when LAYOUT_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(LAYOUT_LIBRARY)
#define LAYOUT_EXPORT Q_DECL_EXPORT
#else
#define LAYOUT_EXPORT Q_DECL_IMPORT
#endif
