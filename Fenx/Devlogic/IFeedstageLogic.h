#pragma once
// Video-source logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
class IFeedstageLogic {
protected:
    ~IFeedstageLogic() = default;
};
