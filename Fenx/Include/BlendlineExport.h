/*
 * Exports marked symbols when BLENDLINE_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(BLENDLINE_LIBRARY)
#define BLENDLINE_EXPORT Q_DECL_EXPORT
#else
#define BLENDLINE_EXPORT Q_DECL_IMPORT
#endif
