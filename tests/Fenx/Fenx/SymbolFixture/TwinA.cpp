// A class whose code is all inline, of the same name as TwinB.cpp's: both
// libraries export its weak symbols, of equal sizes.
#include "Shared.h"

class CTwin {
public:
    virtual ~CTwin() = default;
    virtual int Value() const { return 1; }
};

__attribute__((visibility("default"))) int TwinA() {
    CTwin* t = new CTwin;
    CSharedInline* s = new CSharedInline;
    const int v = t->Value() + s->Value();
    delete t;
    delete s;
    return v;
}
