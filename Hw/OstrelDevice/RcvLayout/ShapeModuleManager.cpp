#include "ShapeModuleManager.h"

void CShapeModuleManager::Copy(const CShapeModuleManager& other) {
    if (&other != this) *this = other;
}

void CShapeModuleManager::DeleteAllShapeData() {
    *this = CShapeModuleManager();
}

void CShapeModuleManager::GetCabinetSize(int& width, int& height) const {
    // No rectangle lists are held yet: the caller's size is left as it is.
    (void)width;
    (void)height;
}

int CShapeModuleManager::GetAngleByRotaion(int rotation) {
    return rotation == 1 ? 90 : rotation == 2 ? 180 : rotation == 3 ? 270 : 0;
}

uint32_t CShapeModuleManager::SaveBufToBuffer(uint8_t* buffer, int& length) {
    if (!buffer || GetNeedBlockLen() <= 0 || length < GetNeedBlockLen()) return 0xE0830001u;
    return 0xE0830001u;
}

uint32_t CShapeModuleManager::LoadBufFromBuffer(uint8_t* block, uint8_t kind, int length) {
    if (!block || length < 45) return 0xE0830001u;
    if (kind != 1 && kind != 2) return 0;
    // The rectangle lists have no serialised form yet; the head alone
    // carries nothing for the managers.
    return 0;
}
