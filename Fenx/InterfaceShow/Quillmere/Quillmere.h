#pragma once
// The print library's one way in: prepares a printer behind a progress bar
// and runs the print dialog with it.
#include "QuillmereExport.h"

class IQuarvelindLabel;

class QUILLMERE_EXPORT Quillmere {
public:
    Quillmere() = default;
};

// True when the print dialog ran and closed; false for a null host or when
// no printer was ready within about 4 s.
QUILLMERE_EXPORT bool QuillmereInit(IQuarvelindLabel* host);
