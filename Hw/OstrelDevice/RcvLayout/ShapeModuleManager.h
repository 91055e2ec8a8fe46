#pragma once
// Shaped-cabinet data of a configuration. The cabinet layout work fills in
// the serial and parallel managers; an empty manager answers with neutral
// values.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleParallelManager.h"
#include "ShapeModuleSerialManager.h"

class OSTRELDEVICE_EXPORT CShapeModuleManager {
public:
    CShapeModuleManager() = default;
    void Copy(const CShapeModuleManager& other);
    void DeleteAllShapeData();

    void SetIsSerails(bool serial) { m_bSerial = serial; }
    bool GetIsSerails() const { return m_bSerial; }
    void SetScanNum(int n) { m_scanNum = n; }
    void SetChannalNum(int n) { m_channelNum = n; }
    void SetSendType(uint8_t t) { m_sendType = t; }
    void SetCabinetRotationAngle(uint8_t a) { m_rotation = a; }
    // Whether the cards take the chips' real pin numbers in the pin table.
    void SetIsUseChipRealPinNum(bool use) { m_bUseChipRealPinNum = use; }
    bool GetIsUseChipRealPinNum() const { return m_bUseChipRealPinNum; }
    void GetCabinetSize(int& width, int& height) const;
    int GetPscFullMax() const { return 0; }
    int GetPscMaxMax() const { return 0; }
    int GetValidGroupNumber() const { return 0; }
    // Length of the block SaveBufToBuffer writes beyond the configuration's
    // 45-byte head; 0 while no shaped modules can be serialised.
    int GetNeedBlockLen() const { return 0; }
    // Writes the shaped-cabinet block (u32 total length at offset 4) and sets
    // length; 0xE0830001 when there is nothing to write or no room.
    uint32_t SaveBufToBuffer(uint8_t* buffer, int& length);
    // Loads a block into the parallel (kind 1) or serial (kind 2) manager;
    // other kinds load nothing.
    uint32_t LoadBufFromBuffer(uint8_t* block, uint8_t kind, int length);
    uint32_t ShapeModuleDataConversion() { return 0; }
    CShapeModuleSerialManager* GetShapeModuleSerialManager() { return &m_serial; }
    CShapeModuleParallelManager* GetShapeModuleParallelManager() { return &m_parallel; }
    static int GetAngleByRotaion(int rotation);

private:
    CShapeModuleSerialManager m_serial;
    CShapeModuleParallelManager m_parallel;
    bool m_bSerial = false;
    int m_scanNum = 0;
    int m_channelNum = 0;
    uint8_t m_sendType = 0;
    uint8_t m_rotation = 0;
    bool m_bUseChipRealPinNum = false;
};
