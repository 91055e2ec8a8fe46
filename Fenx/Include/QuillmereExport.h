/*
 * Exports marked symbols when QUILLMERE_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(QUILLMERE_LIBRARY)
#define QUILLMERE_EXPORT Q_DECL_EXPORT
#else
#define QUILLMERE_EXPORT Q_DECL_IMPORT
#endif
