#pragma once
// What every chip-library binding shares: where the libraries lie, how a
// path is composed, and opening, looking up and closing a library by name.
// A build configured with FENX_CHIPLIB_OPEN_NONE opens nothing, so every
// load fails with RC_GENERAL_FAILURE and every wrapper gives its absent result.
#include <cstdint>
#include <string>
#include <vector>

// The working directory, ending with one path separator ("" when unreadable).
std::string GetAppPath();

// The folder of the running program, ending with one path separator.
std::string GetProgramDir();

// Wide form of a byte string in the user's default locale.
std::wstring s2ws(const std::string& s);

// Full path of a chip library given by its relative Windows name
// ("ChipData\\cks\\Toneplate.dll" -> "<program dir>ChipData/cks/libToneplate.so").
// Libraries come from the program's own folder, never the working directory.
std::string ChipLibraryPath(const std::string& relative);

// Opens the library at the absolute path; null when the path is relative, the
// library cannot be opened or the build opens none.
void* OpenChipLibrary(const std::wstring& path);
// Looks an entry up by its exported name; null when absent.
void* FindChipEntry(void* handle, const char* name);
void CloseChipLibrary(void* handle);

// Reads at most `capacity` bytes of a configuration file into `buffer`, which
// is left `capacity` bytes long with zeros past what was read. Returns the
// number of bytes read, or -1 when the file cannot be opened.
int ReadChipConfigFile(const char* path, size_t capacity, std::vector<unsigned char>& buffer);

// Typed lookup of an entry.
template <typename TFn>
void BindChipEntry(void* handle, const char* name, TFn& entry) {
    entry = reinterpret_cast<TFn>(FindChipEntry(handle, name));
}

// Colour order of the configuration libraries, passed as a 32-bit value 0 to 5.
enum EnRGBSeq : int32_t {
    enRGBSeq0 = 0,
    enRGBSeq1,
    enRGBSeq2,
    enRGBSeq3,
    enRGBSeq4,
    enRGBSeq5,
};
