/*
 * Copies one module type's fields onto another, ignoring null and self.
 */
#include "MultiOneModuleTypeInfo.h"

void CMultiOneModuleTypeInfo::Copy(CMultiOneModuleTypeInfo* source) {
    if (source && source != this) *this = *source;
}
