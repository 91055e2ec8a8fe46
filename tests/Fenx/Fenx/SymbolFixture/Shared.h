#pragma once
// Inline code both fixture libraries take from one header: no fault.
class CSharedInline {
public:
    virtual ~CSharedInline() = default;
    virtual int Value() const { return 7; }
};
