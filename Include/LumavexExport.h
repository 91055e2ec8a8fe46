/*
 * Marks symbols: on Windows LUMAVEX_LIBRARY turns import into export; elsewhere visibility is
 * default.
 */
#pragma once

#if defined(_WIN32)
#if defined(LUMAVEX_LIBRARY)
#define LUMAVEX_EXPORT __declspec(dllexport)
#else
#define LUMAVEX_EXPORT __declspec(dllimport)
#endif
#else
#define LUMAVEX_EXPORT __attribute__((visibility("default")))
#endif
