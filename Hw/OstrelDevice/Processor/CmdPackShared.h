#pragma once
// Pieces the family packers have in common.
#include <cstddef>
#include <cstdint>

#include "SendCmdReceiveData.h"

namespace CmdPackShared {

struct SCommandByte {
    unsigned int op;
    uint8_t commandByte;
};

// Command byte of op in a family's table; false for an op not in it.
template <size_t N>
bool LookUpCommandByte(const SCommandByte (&table)[N], unsigned int op, uint8_t& commandByte) {
    for (const auto& e : table) {
        if (e.op == op) {
            commandByte = e.commandByte;
            return true;
        }
    }
    return false;
}

// The receiving-card reads every family passes on to the cards.
inline bool IsReceiverReadOp(unsigned int op) {
    switch (op) {
        case 0xFF08:
        case 0xFF09:
        case 0xFF0D:
        case 0xFF14:
        case 0xFF59:
        case 0xFF71:
        case 0xFFE8:
        case 0xFFE9:
        case 0xFFF2:
        case 0xFFF4:
        case 0xFFF6:
        case 0xFFF8:
            return true;
        default:
            return false;
    }
}

// A record holding nothing but its class and op.
inline void ResetRecord(CSendCmdReceiveData* record, EnPrcClass prcClass, unsigned int op) {
    record->SetToDefault();
    record->SetPrcClass(prcClass);
    record->SetOpType(op);
}

// Replies of unpack type 1 carry four bytes ahead of the frame.
inline bool UnpackFrameHeader(CSendCmdReceiveData* record) {
    if (!record) return false;
    if (record->GetUnpackType() == 1) record->RemoveFront4Byte();
    return true;
}

}  // namespace CmdPackShared
