/*
 * Marks symbols: on Windows BASALUNE_LIBRARY turns import into export; elsewhere visibility is
 * default.
 */
#pragma once

#if defined(_WIN32)
#if defined(BASALUNE_LIBRARY)
#define BASALUNE_EXPORT __declspec(dllexport)
#else
#define BASALUNE_EXPORT __declspec(dllimport)
#endif
#else
#define BASALUNE_EXPORT __attribute__((visibility("default")))
#endif
