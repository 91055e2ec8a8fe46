/*
 * Exports marked symbols when MONITORING_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(MONITORING_LIBRARY)
#define MONITORING_EXPORT Q_DECL_EXPORT
#else
#define MONITORING_EXPORT Q_DECL_IMPORT
#endif
