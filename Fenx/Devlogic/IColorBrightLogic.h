#pragma once
// Colour-gamut and brightness logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
class IColorBrightLogic {
protected:
    ~IColorBrightLogic() = default;
};
