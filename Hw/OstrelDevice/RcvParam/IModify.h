#pragma once
// Change tracking shared by the configuration, the receiver layout and the
// receiver parameter set.
class IModify {
public:
    virtual bool IsModified() = 0;
    virtual void SetModified(bool modified) = 0;
    virtual ~IModify() = default;
};
