#pragma once
// Advanced soft-edge logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
class IAdvancedBlendlineLogic {
protected:
    ~IAdvancedBlendlineLogic() = default;
};
