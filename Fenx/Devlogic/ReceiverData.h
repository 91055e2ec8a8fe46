#pragma once
// Receiving cards as the last detection read them.
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CReceiverData {
public:
    CReceiverData() = default;
    CReceiverData(const CReceiverData&) = delete;
    CReceiverData& operator=(const CReceiverData&) = delete;

    // The live store keeps what the engine holds; nothing to forget here.
    void RemovePortRcvs(unsigned int, int) {}
};
