#pragma once
// Receiver logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
class IReceiverLogic {
protected:
    ~IReceiverLogic() = default;
};
