/*
 * Resolves OSTRELDEVICE_EXPORT to export while building the library and import for its users.
 */
#pragma once

#if defined(_WIN32)
#if defined(OSTRELDEVICE_LIBRARY)
#define OSTRELDEVICE_EXPORT __declspec(dllexport)
#else
#define OSTRELDEVICE_EXPORT __declspec(dllimport)
#endif
#else
#define OSTRELDEVICE_EXPORT __attribute__((visibility("default")))
#endif
