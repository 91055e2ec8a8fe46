/*
 * Reads and appends per-sender coefficient images in a little-endian block file. ReadSender opens
 * the file and hands it to ReadBlock, which has FindBlock walk the block heads up to the wanted
 * sender, checks that head against the caller's geometry and only then copies values. AppendSender
 * writes the same block layout at the file's end, so a head's width and height must match the
 * number of values behind it.
 */
#include "SeamCoefFile.h"

#include <QFile>
#include <algorithm>
#include <QtEndian>
#include <cstring>
#include <vector>

#include "ResultCode.h"

namespace {

// Decodes field by field, so neither the struct's padding nor the host's byte order matters; a
// short read returns false and leaves head as it was.
bool ReadHead(QIODevice& file, SSeamCoefBlockHead& head) {
    uint8_t raw[CSeamCoefFile::kBlockHead];
    if (file.read(reinterpret_cast<char*>(raw), sizeof raw) != qint64(sizeof raw)) return false;
    int32_t* fields[] = {&head.sender, &head.receivers, &head.left,
                         &head.top,    &head.width,     &head.height};
    for (int i = 0; i < 6; ++i) *fields[i] = qFromLittleEndian<int32_t>(raw + 4 * i);
    return true;
}

}  // namespace

// Hops from head to head without reading values. A 2 x 3 block at offset 24 has its values at 48
// and the next head at 48 + 24 = 72. After a failure head may hold another sender's fields.
uint32_t CSeamCoefFile::FindBlock(QIODevice& file, int sender, SSeamCoefBlockHead& head,
                                  qint64& valuesAt) {
    const qint64 size = file.size();
    qint64 at = kFileHeader;
    while (at < size) {
        if (!file.seek(at) || !ReadHead(file, head)) return kRcNoBlock;
        if (head.width < 0 || head.height < 0) return kRcNoBlock;
        // w * h stays below 2^62; times 4 it would not, so the values are
        // counted against the room left rather than summed in bytes.
        const qint64 values = qint64(head.width) * qint64(head.height);
        const qint64 room = size - at - kBlockHead;
        if (room < 0 || values > room / 4) return kRcNoBlock;  // the block passes the file's end
        const qint64 block = kBlockHead + values * 4;
        if (head.sender == sender) {
            valuesAt = at + kBlockHead;
            return RC_OK;
        }
        // Grows by at least the 24 head bytes, even for a block of zero area, so the scan ends.
        at += block;
    }
    return kRcNoBlock;
}

uint32_t CSeamCoefFile::ReadBlock(QIODevice& file, int sender, int receivers, const QRect& bound,
                                  float* image, int n) {
    if (sender < 0 || sender > kMaxSender || image == nullptr || n < 0) return RC_NULL_OUTPUT;
    SSeamCoefBlockHead head;
    qint64 valuesAt = 0;
    const uint32_t rc = FindBlock(file, sender, head, valuesAt);
    if (rc != RC_OK) return rc;
    // QRect's right and bottom are inclusive: left 0 with width 128 matches right 127. The sums
    // are made in 64 bits, as a head read from disk may hold values near the int limit.
    if (head.receivers != receivers || head.left != bound.left() ||
        int64_t(head.left) + head.width != int64_t(bound.right()) + 1 || head.top != bound.top() ||
        int64_t(head.top) + head.height - 1 != bound.bottom())
        return kRcMismatch;
    const qint64 count = std::min<qint64>(n, qint64(head.width) * head.height);
    if (!file.seek(valuesAt)) return kRcNoBlock;
    std::vector<uint8_t> raw(size_t(count) * 4);
    if (file.read(reinterpret_cast<char*>(raw.data()), qint64(raw.size())) != qint64(raw.size()))
        return kRcNoBlock;
    for (qint64 i = 0; i < count; ++i) {
        const uint32_t bits = qFromLittleEndian<uint32_t>(raw.data() + 4 * i);
        // Copied as bits, which keeps the float pattern exactly as stored.
        std::memcpy(image + i, &bits, 4);
    }
    return RC_OK;
}

uint32_t CSeamCoefFile::ReadSender(const QString& path, int sender, int receivers,
                                   const QRect& bound, float* image, int n) {
    if (path.isEmpty() || sender < 0 || sender > kMaxSender || image == nullptr || n < 0)
        return RC_NULL_OUTPUT;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return kRcNotOpened;
    return ReadBlock(file, sender, receivers, bound, image, n);
}

uint32_t CSeamCoefFile::AppendSender(const QString& path, const SSeamCoefBlockHead& head,
                                     const float* image, int n) {
    if (path.isEmpty() || head.sender < 0 || head.sender > kMaxSender || image == nullptr ||
        n < 0 || head.width < 0 || head.height < 0)
        return RC_NULL_OUTPUT;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return kRcNotOpened;
    std::vector<uint8_t> raw(size_t{kBlockHead});
    const int32_t fields[] = {head.sender, head.receivers, head.left,
                              head.top,    head.width,     head.height};
    for (int i = 0; i < 6; ++i) qToLittleEndian<int32_t>(fields[i], raw.data() + 4 * i);
    if (file.write(reinterpret_cast<const char*>(raw.data()), qint64(raw.size())) !=
        qint64(raw.size()))
        return kRcNotOpened;
    // The block holds exactly the width x height values its head names, so
    // the blocks after it stay where a reader looks for them: an image
    // shorter than the bound is padded with the neutral 1.0, a longer one cut.
    const qint64 values = qint64(head.width) * qint64(head.height);
    const float neutral = 1.0f;
    constexpr qint64 kChunk = 4096;
    raw.resize(size_t(kChunk) * 4);
    // 5000 values go out as chunks of 4096 and 904; raw is reused, so memory does not grow with
    // the image.
    for (qint64 at = 0; at < values; at += kChunk) {
        const qint64 count = std::min(kChunk, values - at);
        for (qint64 i = 0; i < count; ++i) {
            uint32_t bits;
            std::memcpy(&bits, at + i < n ? image + at + i : &neutral, 4);
            qToLittleEndian<uint32_t>(bits, raw.data() + 4 * i);
        }
        if (file.write(reinterpret_cast<const char*>(raw.data()), count * 4) != count * 4)
            return kRcNotOpened;
    }
    // Buffered bytes may fail to reach the file only here, so RC_OK waits for the flush.
    return file.flush() ? RC_OK : kRcNotOpened;
}
