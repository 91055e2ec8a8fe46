/*
 * Marks symbols: on Windows TINTORIA_LIBRARY turns import into export; elsewhere visibility is
 * default.
 */
#pragma once

#if defined(_WIN32)
#if defined(TINTORIA_LIBRARY)
#define TINTORIA_EXPORT __declspec(dllexport)
#else
#define TINTORIA_EXPORT __declspec(dllimport)
#endif
#else
#define TINTORIA_EXPORT __attribute__((visibility("default")))
#endif
