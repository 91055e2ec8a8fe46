/*
 * Exports marked symbols when DEVLOGIC_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(DEVLOGIC_LIBRARY)
#define DEVLOGIC_EXPORT Q_DECL_EXPORT
#else
#define DEVLOGIC_EXPORT Q_DECL_IMPORT
#endif
