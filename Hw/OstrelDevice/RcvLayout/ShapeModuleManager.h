#pragma once
// The geometry of a shaped-module cabinet, as the receiving-card model holds
// it: a parallel and a serial wiring manager, and which of them the cabinet
// uses. Common settings reach both managers; the rest goes to the one in use.
#include <cstdint>
#include <memory>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"
#include "ShapeModuleParallelManager.h"
#include "ShapeModuleSerialManager.h"

class OSTRELDEVICE_EXPORT CShapeModuleManager {
public:
    CShapeModuleManager();
    ~CShapeModuleManager();
    CShapeModuleManager(const CShapeModuleManager&) = delete;
    CShapeModuleManager& operator=(const CShapeModuleManager&) = delete;

    bool GetIsSerails() const { return m_bSerial; }
    void SetIsSerails(bool serial) { m_bSerial = serial; }
    CShapeModuleParallelManager* GetShapeModuleParallelManager() const { return m_parallel.get(); }
    CShapeModuleSerialManager* GetShapeModuleSerialManager() const { return m_serial.get(); }

    // The serial flag and both managers of another owner; null does nothing.
    void Copy(const CShapeModuleManager* other);
    void DeleteAllShapeData();
    void SetScanNum(int n);
    void SetChannalNum(int n);
    void SetSendType(uint8_t t);
    // Serial wiring only.
    void SetIsUseChipRealPinNum(bool use);

    int GetNeedBlockLen() const;
    // The block of the wiring in use.
    uint32_t SaveBufToBuffer(uint8_t* buffer, int& length) const;
    // Wiring 1 loads the parallel manager, 2 the serial one, any other
    // value nothing (result 0); the serial flag stays.
    uint32_t LoadBufFromBuffer(const uint8_t* buffer, uint8_t wiring, int length);
    uint32_t ShapeModuleDataConversion();
    int GetPscMaxMax() const;
    int GetPscFullMax() const;
    int GetValidGroupNumber() const;
    void CalMaxPscAndValidGroup(int channels);
    int GetAllModuleRouteTypeCount() const;
    void GetCabinetSize(int& width, int& height) const;
    // Removes the rectangles of groups above largestGroup.
    void DeleteAllInvaildRectGroupIndex(int largestGroup);
    void SetCabinetRotationAngle(uint8_t code);
    static int GetAngleByRotaion(ERotationAngle code);
    static ERotationAngle GetRotaionByAngle(int degrees);
    // Turns rectangles and routes of the wiring in use by the difference
    // of the two cabinet rotations.
    uint32_t RotationModuleRouteAndPos(ERotationAngle from, ERotationAngle to);

private:
    bool m_bSerial = false;
    std::unique_ptr<CShapeModuleParallelManager> m_parallel;
    std::unique_ptr<CShapeModuleSerialManager> m_serial;
};
