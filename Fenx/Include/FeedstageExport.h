/*
 * Exports marked symbols when FEEDSTAGE_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(FEEDSTAGE_LIBRARY)
#define FEEDSTAGE_EXPORT Q_DECL_EXPORT
#else
#define FEEDSTAGE_EXPORT Q_DECL_IMPORT
#endif
