/*
 * Exports marked symbols when CALIBRATION_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(CALIBRATION_LIBRARY)
#define CALIBRATION_EXPORT Q_DECL_EXPORT
#else
#define CALIBRATION_EXPORT Q_DECL_IMPORT
#endif
