#pragma once
// Calibration and soft-edge logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
class ICaliBlendlineLogic {
protected:
    ~ICaliBlendlineLogic() = default;
};
