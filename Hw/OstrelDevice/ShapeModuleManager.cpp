#include "ShapeModuleManager.h"

void CShapeModuleManager::Copy(const CShapeModuleManager& other) {
    if (&other != this) *this = other;
}

void CShapeModuleManager::DeleteAllShapeData() {
    *this = CShapeModuleManager();
}

void CShapeModuleManager::GetCabinetSize(int& width, int& height) const {
    width = 0;
    height = 0;
}

int CShapeModuleManager::GetAngleByRotaion(int rotation) {
    return rotation == 1 ? 90 : rotation == 2 ? 180 : rotation == 3 ? 270 : 0;
}
