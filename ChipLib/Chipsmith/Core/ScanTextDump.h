#pragma once
// The scan text file of the OE calculations, which the engine reads back as
// the card's scan table: written whenever a path has been set with
// SetScanTxtPathLinux and that path passes its check.
#include <string>

#include "ChipsmithExport.h"

// Absolute, without "." or ".." components, and naming a file in a folder
// that exists; the checked path goes to checked.
CHIPSMITH_EXPORT bool ScanTextPathChecked(const char* path, std::string& checked);
// Whether a scan text file is to be written now, and where.
CHIPSMITH_EXPORT bool ScanTextWanted(std::string& path);
