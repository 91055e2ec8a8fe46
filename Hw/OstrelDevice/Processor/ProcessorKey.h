#pragma once
// The key shared by the engine and the Z-family senders for their protected
// blocks. A setting, not a constant in the code: it starts as the devices'
// default and the client may set it from its own settings. It is never
// written to a log or a frame dump.
#include <string>

// Null or a text that is not 16 decimal digits restores the default.
void SetProcessorKey(const char* key);
std::string GetProcessorKey();
