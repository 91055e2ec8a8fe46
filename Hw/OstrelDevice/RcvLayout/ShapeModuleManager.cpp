/*
 * Passes calls about a shaped cabinet's geometry to its parallel or serial manager. Most calls
 * read m_bSerial at that moment, so the flag must be set before them and stay the same through a
 * sequence such as size, then save. Loading goes by the block's wiring value instead and does not
 * switch the flag. Scan number, channel number and send type are given to both managers, so they
 * still hold after a switch.
 */
#include "ShapeModuleManager.h"

#include "ResultCode.h"

// Both managers exist for the object's whole life, so the forwarding calls need no null check.
CShapeModuleManager::CShapeModuleManager()
    : m_parallel(std::make_unique<CShapeModuleParallelManager>()),
      m_serial(std::make_unique<CShapeModuleSerialManager>()) {}

CShapeModuleManager::~CShapeModuleManager() = default;

// Copies into the existing managers instead of replacing them, so pointers already handed out by
// the getters stay valid.
void CShapeModuleManager::Copy(const CShapeModuleManager* other) {
    if (!other || other == this) return;
    m_bSerial = other->m_bSerial;
    m_parallel->Copy(other->m_parallel.get());
    m_serial->Copy(other->m_serial.get());
}

void CShapeModuleManager::DeleteAllShapeData() {
    m_parallel->DeleteAllShapeData();
    m_serial->DeleteAllShapeData();
}

void CShapeModuleManager::SetScanNum(int n) {
    m_parallel->SetScanNum(n);
    m_serial->SetScanNum(n);
}

void CShapeModuleManager::SetChannalNum(int n) {
    m_parallel->SetChannalNum(n);
    m_serial->SetChannalNum(n);
}

void CShapeModuleManager::SetSendType(uint8_t t) {
    m_parallel->SetSendType(t);
    m_serial->SetSendType(t);
}

void CShapeModuleManager::SetIsUseChipRealPinNum(bool use) {
    m_serial->SetIsUseChipRealPinNum(use);
}

// The parallel and serial lengths are separate, so a buffer sized here fits only a save made with
// the same flag.
int CShapeModuleManager::GetNeedBlockLen() const {
    return m_bSerial ? m_serial->GetNeedBlockLen() : m_parallel->GetNeedBlockLen();
}

uint32_t CShapeModuleManager::SaveBufToBuffer(uint8_t* buffer, int& length) const {
    return m_bSerial ? m_serial->SaveBufToBuffer(buffer, length)
                     : m_parallel->SaveBufToBuffer(buffer, length);
}

// After loading a wiring other than the one in use, the caller must call SetIsSerails, or later
// queries still answer from the other manager.
uint32_t CShapeModuleManager::LoadBufFromBuffer(const uint8_t* buffer, uint8_t wiring, int length) {
    if (wiring == 1) return m_parallel->LoadBufFromBuffer(buffer, length);
    if (wiring == 2) return m_serial->LoadBufFromBuffer(buffer, length);
    return RC_OK;
}

// The parallel conversion recomputes the PSC results itself and returns RC_CANNOT_SERVE, with its
// tables emptied, when the model is too large for a card.
uint32_t CShapeModuleManager::ShapeModuleDataConversion() {
    return m_bSerial ? m_serial->ShapeModuleDataConversion()
                     : m_parallel->ShapeModuleDataConversion();
}

int CShapeModuleManager::GetPscMaxMax() const {
    return m_bSerial ? m_serial->GetPscMaxMax() : m_parallel->GetPscMaxMax();
}

int CShapeModuleManager::GetPscFullMax() const {
    return m_bSerial ? m_serial->GetPscFullMax() : m_parallel->GetPscFullMax();
}

int CShapeModuleManager::GetValidGroupNumber() const {
    return m_bSerial ? m_serial->GetValidGroupNumber() : m_parallel->GetValidGroupNumber();
}

// The channel count matters to the serial computation only. A parallel load keeps the earlier PSC
// results, so run this or the conversion before relying on them for newly loaded data.
void CShapeModuleManager::CalMaxPscAndValidGroup(int channels) {
    if (m_bSerial)
        m_serial->GetShapeModuleSerailAllRectInfo()->CalMaxPscAndValidGroup(channels);
    else
        m_parallel->GetShapeModuleParallelAllRectInfo()->CalMaxPscAndValidGroup();
}

int CShapeModuleManager::GetAllModuleRouteTypeCount() const {
    return m_bSerial ? m_serial->GetShapeModuleSerailAllRouteInfo()->GetRouteInfoCount()
                     : m_parallel->GetShapeModuleParallelAllRouteInfo()->GetRouteInfoCount();
}

void CShapeModuleManager::GetCabinetSize(int& width, int& height) const {
    if (m_bSerial)
        m_serial->GetShapeModuleSerailAllRectInfo()->GetCabinetSize(width, height);
    else
        m_parallel->GetShapeModuleParallelAllRectInfo()->GetCabinetSize(width, height);
}

void CShapeModuleManager::DeleteAllInvaildRectGroupIndex(int largestGroup) {
    // Removed by position in one pass: type and module index need not be
    // unique, so removing by them could take a rectangle that stays.
    if (m_bSerial)
        m_serial->GetShapeModuleSerailAllRectInfo()->DeleteRectInfoAboveGroup(largestGroup);
    else
        m_parallel->GetShapeModuleParallelAllRectInfo()->DeleteRectInfoAboveGroup(largestGroup);
}

// Reaches only the manager in use, unlike the scan and channel numbers, so set the serial flag
// first.
void CShapeModuleManager::SetCabinetRotationAngle(uint8_t code) {
    if (m_bSerial)
        m_serial->SetCabinetRotationAngle(code);
    else
        m_parallel->SetCabinetRotationAngle(code);
}

int CShapeModuleManager::GetAngleByRotaion(ERotationAngle code) {
    switch (code) {
        case enRotation90:
            return 90;
        case enRotation180:
            return 180;
        case enRotation270:
            return 270;
        default:
            return 0;
    }
}

// Only exactly 90, 180 and 270 are matched; 360 or -90 would give enRotationNone, so callers bring
// the angle into 0 to 359 first.
ERotationAngle CShapeModuleManager::GetRotaionByAngle(int degrees) {
    switch (degrees) {
        case 90:
            return enRotation90;
        case 180:
            return enRotation180;
        case 270:
            return enRotation270;
        default:
            return enRotationNone;
    }
}

uint32_t CShapeModuleManager::RotationModuleRouteAndPos(ERotationAngle from, ERotationAngle to) {
    // The turn is relative, so from must be the rotation the data has now. From 270 to 90 gives
    // -180, raised to 180; from 90 to 0 gives -90, raised to 270.
    int d = GetAngleByRotaion(to) - GetAngleByRotaion(from);
    if (d < 0) d += 360;
    const ERotationAngle turn = GetRotaionByAngle(d);
    if (m_bSerial) {
        // Rectangles and routes get the same turn, so that module positions and the pixels inside
        // the modules keep matching.
        m_serial->GetShapeModuleSerailAllRectInfo()->RotationModuleRectInfo(turn);
        m_serial->GetShapeModuleSerailAllRouteInfo()->RotationModuleRouteInfo(turn);
    } else {
        m_parallel->GetShapeModuleParallelAllRectInfo()->RotationModuleRectInfo(turn);
        m_parallel->GetShapeModuleParallelAllRouteInfo()->RotationModuleRouteInfo(turn);
    }
    return RC_OK;
}
