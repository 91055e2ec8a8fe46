/*
 * Divides a screen into equal blocks addressed by one index, so that points can be set, read,
 * compressed and exported block by block or by rectangle. SCaliBlock is the form in memory and
 * SBlockHeader the form in files. On the way in, a stored header and an offset are turned into
 * SBlockInfo pieces, each naming a destination block and a rectangle, and the unpacked points are
 * then spread over those blocks. The per-point length fixes both the block size in bytes and the
 * number of word planes.
 */
#pragma once
// Per-pixel word coefficients of one screen, held as separately allocated
// blocks of 256 x 128 points reached through a table of block pointers.
// In files each block is stored as LZ4 streams, one per 16-bit word plane.
#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "HwCommonDef.h"

struct SCaliBlock {
    uint32_t index;
    uint32_t x;
    uint32_t y;
    uint32_t byteSize;
    uint8_t* pData;  // owned
};

#pragma pack(push, 1)
// The fields take 20 bytes before planeLen and 36 in it, which gives the 56 asserted below.
// Adding, widening or reordering a field changes the file layout.
struct SBlockHeader {
    uint32_t blockIndex;
    uint32_t x;
    uint32_t y;
    uint16_t width;
    uint16_t height;
    uint32_t compressedLen;
    uint32_t planeLen[9];
};
#pragma pack(pop)
static_assert(sizeof(SBlockHeader) == 56, "block header is 56 bytes in files");

struct SBlockInfo {
    uint32_t index;  // destination block; kNoBlock when outside the table
    SRect rc;
};

class CCaliBuf {
public:
    // A block holds 256 x 128 = 32,768 points. With 512 blocks to a row and 262,144 in the table
    // there are 512 rows, so the table spans 131,072 x 65,536 points.
    static constexpr uint32_t kBlockW = 256;
    static constexpr uint32_t kBlockH = 128;
    static constexpr uint32_t kBlockPoints = kBlockW * kBlockH;
    static constexpr uint32_t kBlockCols = 512;
    static constexpr uint32_t kBlockCount = 512 * 512;
    static constexpr uint32_t kNoBlock = 0xFFFFFFFFu;
    static constexpr uint32_t kFileHeaderLen = 168;  // 40 bytes of fields, 128 reserved

    explicit CCaliBuf(uint16_t perPointLen);
    // Blocks are owned through raw pointers, so a member-wise copy would leave two objects owning
    // the same memory.
    CCaliBuf(const CCaliBuf&) = delete;
    CCaliBuf& operator=(const CCaliBuf&) = delete;
    virtual ~CCaliBuf();

    void SetPerPointLen(uint16_t perPointLen);
    void SetIsAnotherProgress(bool another);
    uint32_t AllocateCaliBuf(uint32_t width, uint32_t height);
    void ReleaseCaliBuf();
    uint32_t GetBufWidth() const { return m_width; }
    uint32_t GetBufHeight() const { return m_height; }

    uint32_t AddUnpressCaliBuf(uint32_t index, uint32_t x, uint32_t y);
    uint32_t AddCaliDataToBuf(uint32_t index, uint32_t x, uint32_t y, const uint8_t* source,
                              bool fillDefault);
    uint32_t SetValue(uint32_t index, const uint8_t* source, bool fillDefault);
    uint32_t SetToDefault(uint32_t index);
    uint32_t CopyToBuf(uint32_t index, const uint8_t* source);
    uint32_t CopyBufFormRc(uint32_t index, const uint8_t* source, const SRect& rc);
    void GetBufWithRect(uint32_t index, const SRect& rc, uint8_t* dest) const;
    uint8_t* GetRectCaliBuf(uint32_t index) const;
    uint32_t GetBlkCount() const { return uint32_t(m_pBlockOrder.size()); }
    uint32_t GetBlkCount(const SRect& rc) const;
    void GetBufIndexInRect(const SRect& rc, std::vector<uint32_t>& indices) const;
    static bool GetInterRect(const SRect& a, const SRect& b, SRect& out);

    // dest must hold per-point length x 65,536 bytes for a whole block.
    uint32_t DoCompress(uint8_t* dest, uint32_t& total, const uint8_t* points, uint32_t* planeLen,
                        uint16_t width, uint16_t height) const;
    // source holds header.compressedLen bytes; out holds width x height points.
    uint32_t DoUncompress(const SBlockHeader& header, const uint8_t* source, uint8_t* out,
                          uint32_t& outLen) const;

    uint32_t ExportToFile(std::ostream& stream);
    uint32_t ExportToFile(std::ostream& stream, const SRect& rc);
    uint32_t ImportFormFile(std::istream& stream, uint32_t x, uint32_t y);
    // Offsets are signed, so a stored block can move either way. A shift that is no multiple of
    // the block size, such as 10 points to the right, makes one stored block straddle neighbours,
    // hence a list of pieces.
    uint32_t CalCulateBlockInfoWithZeroOffset(int32_t offX, int32_t offY,
                                              const SBlockHeader& header,
                                              std::vector<SBlockInfo>* pieces) const;

private:
    // A point of 18 bytes is nine 16-bit words, one per plane; every other length is handled as
    // three planes. Nine is also the size of planeLen in the header.
    int PlaneCount() const { return m_perPointLen == 18 ? 9 : 3; }
    uint32_t BlockBytes() const { return uint32_t(m_perPointLen) * kBlockPoints; }
    void FillBlock(SCaliBlock* block, const uint8_t* source, bool fillDefault) const;
    bool RectInBlock(const SCaliBlock* block, const SRect& rc) const;
    uint32_t CompressUnpressDataToFile(std::ostream& stream, const SCaliBlock* block,
                                       std::vector<uint8_t>& out,
                                       std::vector<SBlockHeader>& headers);
    uint32_t CompressUnpressDataToFile(std::ostream& stream, const SCaliBlock* block,
                                       const SRect& clip, std::vector<uint8_t>& packed,
                                       std::vector<uint8_t>& out,
                                       std::vector<SBlockHeader>& headers);
    void DealWithUnpressBlockToHeap(const SBlockInfo& piece, const SRect& stored,
                                    uint16_t storedWidth, const uint8_t* points);
    void AnalysicsSplitBlockBufToHeap(const std::vector<SBlockInfo>& pieces, const SRect& stored,
                                      uint16_t storedWidth, const uint8_t* points);

    // Counted in 32 bits: at 589,824 bytes per block it can express 7,281 blocks before it would
    // wrap, far fewer than the table has entries.
    uint32_t m_allocatedBytes = 0;
    uint16_t m_perPointLen;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    std::vector<SCaliBlock*> m_blocks;
    std::vector<uint32_t> m_pBlockOrder;
    uint32_t m_memoryBudget;
};
