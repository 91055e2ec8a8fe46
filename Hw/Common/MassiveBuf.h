#pragma once
// One large byte array held as a list of separately allocated chunks, with
// copies across chunk boundaries and zlib streaming of the whole array.
// Every chunk but the last is exactly the chunk size.
#include <zlib.h>

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

class CMassiveBuf {
public:
    struct SBuf {
        uint8_t* lpBuf = nullptr;  // owned
        uint32_t bufSize = 0;
        SBuf() = default;
        SBuf(const SBuf&) = delete;
        SBuf& operator=(const SBuf&) = delete;
        ~SBuf() { delete[] lpBuf; }
    };

    explicit CMassiveBuf(uint32_t blockSize);
    CMassiveBuf(const CMassiveBuf&) = delete;
    CMassiveBuf& operator=(const CMassiveBuf&) = delete;
    ~CMassiveBuf();

    void Release();
    bool Allocate(uint32_t size);
    bool AddOneBlock();
    // Takes ownership of a chunk with at least one byte; false (ownership
    // stays with the caller) for a null or empty chunk.
    bool AddBuf(SBuf* buf);
    // Takes the chunk out without freeing it; null for an index outside.
    SBuf* RemoveAt(int index);
    void DeleteBlock(int index);

    bool CopyFrom(uint32_t offset, const void* source, uint32_t length);
    bool CopyTo(uint32_t offset, void* dest, uint32_t length) const;
    bool CopyFrom(const CMassiveBuf& other);
    uint8_t* GetAddress(uint32_t offset);
    void FillWith(const void* pattern, int length);
    bool WriteToFile(std::ostream& stream) const;
    // Reads each chunk's bytes in order; false when the stream ends before
    // every chunk is full.
    bool ReadFromFile(std::istream& stream);
    uint32_t CalCRC32() const;

    void InitStream();
    int CompressInit();
    int Compress(uint8_t* out, uint32_t& length);
    int CompressEnd();
    // Decoding more than this many bytes fails (0: no limit); callers that
    // know the decoded size set it so that a stream cannot grow the buffer
    // beyond it.
    void SetUncompressLimit(int64_t bytes);
    int UncompressInit();
    int Uncompress(const uint8_t* in, uint32_t length);
    int UncompressEnd();
    uint32_t CompressToFile(std::ostream& stream);
    uint32_t CompressToBuff(uint8_t* out, uint32_t& length);
    uint32_t UncompressFromBuff(const uint8_t* in, uint32_t length);
    uint32_t UncompressFromFile(std::istream& stream, int64_t length);

    uint32_t GetBlockSize() const { return m_blockSize; }
    int64_t GetTotalSize() const { return m_totalSize; }
    int GetBufCount() const { return m_bufCount; }
    const SBuf* GetBuf(int index) const { return m_ppBufs[size_t(index)]; }

protected:
    uint32_t m_blockSize;
    int64_t m_totalSize = 0;
    int m_bufCount = 0;
    std::vector<SBuf*> m_ppBufs;
    z_stream m_stream;
    int m_curBuf = 0;
    int m_curPos = 0;
    int64_t m_uncompressLimit = 0;

private:
    int64_t Decoded() const;
    bool OverLimit() const;
    uInt RoomIn(const SBuf* b) const;
    static SBuf* NewChunk(uint32_t size);
    bool Append(SBuf* buf);
    bool TrimLast();
};
