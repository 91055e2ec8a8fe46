// The other class of TwinA.cpp's name.
#include "Shared.h"

// TwinB returns 9, this CTwin's 2 plus the shared 7, as long as its own weak symbols are bound.
class CTwin {
public:
    virtual ~CTwin() = default;
    virtual int Value() const { return 2; }
};

__attribute__((visibility("default"))) int TwinB() {
    CTwin* t = new CTwin;
    CSharedInline* s = new CSharedInline;
    const int v = t->Value() + s->Value();
    delete t;
    delete s;
    return v;
}
