#pragma once
// Receiver logic.
#include "DevlogicExport.h"
#include "IReceiverLogic.h"

class DEVLOGIC_EXPORT CReceiverLogic : public IReceiverLogic {
public:
    CReceiverLogic() = default;
    CReceiverLogic(const CReceiverLogic&) = delete;
    CReceiverLogic& operator=(const CReceiverLogic&) = delete;

    // Forgets the receiving cards behind one port of a sender.
    void RemovePortRcvs(int sender, int port);
    // Receiving cards the engine holds behind one port of a sender.
    int GetRcvCount(int sender, int port);
};
