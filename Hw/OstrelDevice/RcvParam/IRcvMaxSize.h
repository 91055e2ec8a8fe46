#pragma once
// Supplier of a receiver's maximum width and height (the receiver layout).
class IRcvMaxSize {
public:
    virtual int GetRcvMaxWidth() = 0;
    virtual int GetRcvMaxHeight() = 0;

protected:
    ~IRcvMaxSize() = default;
};
