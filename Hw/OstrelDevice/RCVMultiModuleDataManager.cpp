/*
 * Copies managers and module type records behind self and null checks, and turns rotation codes
 * into degrees.
 */
#include "RCVMultiModuleDataManager.h"

#include "MultiOneModuleTypeInfo.h"

void CRCVMultiModuleDataManager::Copy(const CRCVMultiModuleDataManager& other) {
    if (&other != this) *this = other;
}

void CRCVMultiModuleDataManager::CopyMultiModuleTypeInfo(CMultiOneModuleTypeInfo* destination,
                                                         CMultiOneModuleTypeInfo* source) {
    if (destination && source) destination->Copy(source);
}

void CRCVMultiModuleDataManager::DeleteAllModuleInfo() {}

void CRCVMultiModuleDataManager::GetCabinetSize(int& width, int& height) const {
    width = 0;
    height = 0;
}

// Codes 1, 2 and 3 give 90, 180 and 270; any other value, the mirror code 4 included, gives 0.
int CRCVMultiModuleDataManager::GetAngleByRotaion(int rotation) {
    return rotation == 1 ? 90 : rotation == 2 ? 180 : rotation == 3 ? 270 : 0;
}
