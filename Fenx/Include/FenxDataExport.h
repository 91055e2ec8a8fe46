/*
 * Exports marked symbols when FENXDATA_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(FENXDATA_LIBRARY)
#define FENXDATA_EXPORT Q_DECL_EXPORT
#else
#define FENXDATA_EXPORT Q_DECL_IMPORT
#endif
