#pragma once
// The data-remapping sheet of a receiving card: for each output slot of a
// data line, the input slot whose data goes there, cut into segments that
// the target card can hold.
#include <cstdint>
#include <vector>

#include "RcvParamTypes.h"

class CHWParamRcvGeneral;

#pragma pack(push, 1)
struct SDataRemappingSheet {
    uint8_t gatheringWay;
    uint16_t maxSegSize;
    uint16_t lastSegSize;
    uint16_t pxNumBeforeMap;
    uint16_t pxNumAfterMap;
    uint8_t remappingTable[4096];  // 2048 entries, high byte first
};
#pragma pack(pop)

class CDataRemappingManager {
public:
    static constexpr int kTableEntries = 2048;
    static constexpr int kPackCount = 64;

    CDataRemappingManager();
    virtual ~CDataRemappingManager();
    CDataRemappingManager(const CDataRemappingManager&) = delete;
    CDataRemappingManager& operator=(const CDataRemappingManager&) = delete;

    void SetParam(CHWParamRcvGeneral* pParam) { m_pParam = pParam; }
    void SetRemappingSize(int size) { remappingSize = size; }

    // False, with an empty sheet, for a line longer than the sheet's slots.
    bool GenerateDataRemapping();
    void GenerateCustomDataRemappingTable();

    uint8_t GetGatheringWay() const { return remapSheet->gatheringWay; }
    uint16_t GetMaxSegSize() const { return remapSheet->maxSegSize; }
    uint16_t GetLastSegSize() const { return remapSheet->lastSegSize; }
    uint16_t GetPXNumBeforeMap() const { return remapSheet->pxNumBeforeMap; }
    uint16_t GetPXNumAfterMap() const { return remapSheet->pxNumAfterMap; }
    uint16_t GetDataRemappingTablePixelCount() const { return remapSheet->pxNumAfterMap; }
    const uint8_t* GetRemappingTable() const { return remapSheet->remappingTable; }
    int GetBlockCount() const { return blockCount; }

    void InitDtaRemappingTableInfo();
    void InitGatheringWay();
    void InitPXNumBeforeMap();
    void InitPXNumAfterMap();
    void InitMaxSegSize();
    void InitLastSegSize();
    void InitBlockCount();
    void InitAntiPixelSeqInfo();
    bool IsDataSupportDataRemapping();
    bool IsSupportDataRemapping();
    void GenerateDataRemappingTable();
    void CalDefaultDataRemappingTable();
    void CalDataRemappingTable(std::vector<uint16_t>& list);
    void CalDataRemappingTableForSeg(std::vector<uint16_t>& list, int first, int last, int& next);
    void CalReadAntiPixelTableForMBI(std::vector<uint16_t>& list, int count);
    void CalReadAntiPixelTableForMY(std::vector<uint16_t>& list, int count);
    void CalReadAntiPixelTableForVertical(std::vector<uint16_t>& list);
    void CalReadAntiPixelTableEnforceVertical(std::vector<uint16_t>& list);
    void GetIndexSeqForVertical(std::vector<int>& indices);
    int GetLineIndexForVertical(int r);
    int GetLineIndexForEnforceVertical(int r);
    void CalReadVoidLineTable(std::vector<uint16_t>& list, int count);
    uint16_t GetValueAfterVoidLine(uint16_t value);
    int GetVoidPointNum(int first, int last);
    uint16_t GetDataRemappingAddress(const std::vector<uint16_t>& list, uint16_t value);
    void GetYValueAndMaxPixelIndex(int& row, int& maxIndex);
    void SetRemappingTable(uint16_t value, int bytePos);

protected:
    // Services of the configuration: its anti-pixel packs (returns the number
    // filled; more than the capacity means refused), its one-line anti-pixel
    // sequence, its void-line information and its custom sheet.
    virtual int FetchAntiPixelPacks(SAntiPixelSequencePack* packs, int capacity);
    virtual void FetchOneLineAntiPixelSequence(uint16_t* entries, int count);
    virtual bool FetchVoidLines(uint8_t* info, int length);
    virtual const SDataRemappingSheet* CustomSheet();

    CHWParamRcvGeneral* m_pParam = nullptr;

private:
    int Row(int k) const;
    int Column(int k) const;
    bool IsVoidSlot(int k) const;
    bool IsVoidLine(int j) const;
    int SegmentLength(int b) const;
    void Append(std::vector<uint16_t>& list, size_t& at, uint32_t v) const;

    SDataRemappingSheet* remapSheet;
    int remappingSize = 0;
    SAntiPixelSequencePack* antiPixelPacks;
    int antiPixelPackCount = 0;
    int blockCount = 1;
    std::vector<uint8_t> m_voidLines;
    SDataRemappingSheet m_customSheet{};
};
