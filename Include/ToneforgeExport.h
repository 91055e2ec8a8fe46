/*
 * Marks symbols: on Windows TONEFORGE_LIBRARY turns import into export; elsewhere visibility is
 * default.
 */
#pragma once

#if defined(_WIN32)
#if defined(TONEFORGE_LIBRARY)
#define TONEFORGE_EXPORT __declspec(dllexport)
#else
#define TONEFORGE_EXPORT __declspec(dllimport)
#endif
#else
#define TONEFORGE_EXPORT __attribute__((visibility("default")))
#endif
