#pragma once
// The flat XML files of the colour classes: one root element holding one
// element per value, each value in fixed notation with six decimals.
#include <QString>
#include <cstdint>
#include <string>

namespace ColorXmlFile {

// Writes the values under the root; the ending is appended to a path that
// does not end in it (case-sensitive). The previous file survives a failed
// write.
uint32_t Write(const std::wstring& path, const char* ending, const char* root,
               const char* const* names, const float* values, int count);

// Reads the values by name from the first child elements of the root
// (missing or not a number gives 0). When the root has no element named
// names[0] and fallback names are given, those are read instead. present[i]
// tells whether element i was found.
uint32_t Read(const std::wstring& path, const char* ending, const char* const* names,
              const char* const* fallbackNames, int count, float* values, bool* present);

// Why the last Read of this thread refused its file as XML, with the line,
// for the user; empty when it read the file or failed for another cause.
QString LastRefusal();

}  // namespace ColorXmlFile
