/*
 * Marks symbols: on Windows TONEPLATE_LIBRARY turns import into export; elsewhere visibility is
 * default.
 */
#pragma once

#if defined(_WIN32)
#if defined(TONEPLATE_LIBRARY)
#define TONEPLATE_EXPORT __declspec(dllexport)
#else
#define TONEPLATE_EXPORT __declspec(dllimport)
#endif
#else
#define TONEPLATE_EXPORT __attribute__((visibility("default")))
#endif
