#pragma once
// The scan text files of the OE calculations: a debug aid, written only while
// the environment variable CHIPSMITH_DEBUG is set (not empty, not "0") and
// the path set by SetScanTxtPathLinux passes its check.
#include <string>

#include "ChipsmithExport.h"

// Absolute, without "." or ".." components, and naming a file in a folder
// that exists; the checked path goes to checked.
CHIPSMITH_EXPORT bool ScanTextPathChecked(const char* path, std::string& checked);
// Whether a scan text file is to be written now, and where.
CHIPSMITH_EXPORT bool ScanTextWanted(std::string& path);
