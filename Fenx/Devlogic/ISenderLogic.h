#pragma once
// Sender logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
class ISenderLogic {
protected:
    ~ISenderLogic() = default;
};
