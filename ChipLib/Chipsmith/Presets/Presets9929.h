#pragma once
// Presets of the 9929: named sections of "preset.ini" beside the program,
// applied through the ordinary setters, and the small INI reader they use.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetPreSet9929(char* name, int number);
CHIPSMITH_EXPORT int GetPreSet9929(int* number);
// buffer holds at least 47 bytes; the other two arguments are not used.
CHIPSMITH_EXPORT int GetPreSetList9929(char* buffer, int unused, int* unusedOut);
}

// Value of key in section of the file at path: the text after the first "="
// of the first line of the section that holds the key. The result lives in
// one buffer that the next call overwrites; the empty text when the file, the
// section or the key is missing.
CHIPSMITH_EXPORT const char* GetIniKeyString(const char* section, const char* key,
                                             const char* path);
// The value as a decimal integer, 0 when it holds none.
CHIPSMITH_EXPORT int GetIniKeyInt(const char* section, const char* key, const char* path);
