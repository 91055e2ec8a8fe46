#pragma once
// Sender blocks of the seam-coefficient file: after the file's 24-byte
// header, any number of blocks of six little-endian 32-bit fields (sender,
// receiver count, left, top, width, height) and width x height floats.
#include <QIODevice>
#include <QRect>
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"

struct SSeamCoefBlockHead {
    int32_t sender = 0;
    int32_t receivers = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class DEVLOGIC_EXPORT CSeamCoefFile {
public:
    static constexpr qint64 kFileHeader = 24;
    static constexpr qint64 kBlockHead = 24;
    static constexpr int kMaxSender = 254;
    static constexpr uint32_t kRcNoBlock = 0xE0831015u;
    static constexpr uint32_t kRcMismatch = 0xE0832008u;
    static constexpr uint32_t kRcNotOpened = 0xE0830011u;

    // The first block of the sender: its head and where its values start.
    // A block that does not fit in the file, or one that would not move the
    // scan on, ends the search as a file without the sender's block.
    static uint32_t FindBlock(QIODevice& file, int sender, SSeamCoefBlockHead& head,
                              qint64& valuesAt);
    // Reads the sender's image (at most n values, never more than the block
    // holds) after checking the block against the receiver count and the
    // bound (inclusive). The file is opened read-only.
    static uint32_t ReadBlock(QIODevice& file, int sender, int receivers, const QRect& bound,
                              float* image, int n);
    static uint32_t ReadSender(const QString& path, int sender, int receivers, const QRect& bound,
                               float* image, int n);
    // Appends one block; the file is created when missing.
    static uint32_t AppendSender(const QString& path, const SSeamCoefBlockHead& head,
                                 const float* image, int n);
};
