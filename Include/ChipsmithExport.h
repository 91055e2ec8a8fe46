/*
 * Marks symbols: on Windows CHIPSMITH_LIBRARY turns import into export; elsewhere visibility is
 * default.
 */
#pragma once

#if defined(_WIN32)
#if defined(CHIPSMITH_LIBRARY)
#define CHIPSMITH_EXPORT __declspec(dllexport)
#else
#define CHIPSMITH_EXPORT __declspec(dllimport)
#endif
#else
#define CHIPSMITH_EXPORT __attribute__((visibility("default")))
#endif
