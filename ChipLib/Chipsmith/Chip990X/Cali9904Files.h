#pragma once
// Reading of the 9904 coefficient texts, shared by the conversions.
#include <cstdio>
#include <vector>

#include "cali9904.h"

namespace cali9904 {

enum Code { kOk = 0, kNoFile = -1, kBadHeader = -2, kBadSize = -3 };
enum Kind { kNone, kT9, kVu30 };

// An open coefficient file past its tag and size lines. It gives its point
// lines up to the first incomplete one, and no more than the longest stream.
class CCoefFile {
public:
    CCoefFile() = default;
    ~CCoefFile();
    CCoefFile(const CCoefFile&) = delete;
    CCoefFile& operator=(const CCoefFile&) = delete;

    // With print the reasons go to standard output as the readers print them.
    int Open(const char* path, bool print);
    // The next complete point line.
    bool Next(pixelcali& point);
    // Up to the store's records into records; the grid spans the largest
    // column and row read. Returns the count.
    int ReadAll(pixelcali* records, int& width, int& height);
    Kind KindOf() const { return m_kind; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    // A point line read straight from the buffer when it has the plain form
    // our writers give; false leaves anything else to the stream's scanner.
    bool ParseBuffered(pixelcali& point);
    bool ScanStream(pixelcali& point);
    bool Refill();

    FILE* m_file = nullptr;
    // The bytes after the file's offset m_bufferAt, read ahead of the stream.
    std::vector<char> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    long m_bufferAt = -1;
    bool m_atEnd = false;
    bool m_plainNumbers = false;
    Kind m_kind = kNone;
    int m_width = 0;
    int m_height = 0;
    int m_lines = 0;
    int m_read = 0;
};

void WritePoint(FILE* f, Kind kind, const pixelcali& point);
void WriteHead(FILE* f, Kind kind, int width, int height);
// gain x coefficient toward zero, lowered to 1023.
int Level(int gain, double coef);

}  // namespace cali9904
