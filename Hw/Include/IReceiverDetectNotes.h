#pragma once
// What the last quick detection of the same object found beside its cards;
// a face of its own, so that the card interface keeps its slots.
#include <cstdint>

class IReceiverDetectNotes {
public:
    // The port's last detection answered with more cards than a port may
    // hold (that detection returned RC_PORT_CHAIN_TOO_LONG); it keeps none.
    virtual bool IsPortChainTooLong(uint32_t sender, int port) = 0;

protected:
    ~IReceiverDetectNotes() = default;
};
