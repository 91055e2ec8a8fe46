/*
 * Marks a class as exported while SMTPCLIENT_LIBRARY is defined, as imported otherwise.
 */
#pragma once
#include <QtGlobal>

#ifdef SMTPCLIENT_LIBRARY
#define SMTPCLIENT_EXPORT Q_DECL_EXPORT
#else
#define SMTPCLIENT_EXPORT Q_DECL_IMPORT
#endif
