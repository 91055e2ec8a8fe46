#include "DialogFeedstage.h"

namespace {

class CNoInputInformation : public IDialogFeedstage {
public:
    float GetAllInputMaxRate(int) override { return 0.0f; }
    bool IsMustBeTmodeByOutput(int, unsigned&) override { return false; }
};

CNoInputInformation g_builtIn;
IDialogFeedstage* g_pFace = &g_builtIn;

}  // namespace

void SetDialogFeedstage(IDialogFeedstage* face) {
    g_pFace = face ? face : &g_builtIn;
}

IDialogFeedstage* GetDialogFeedstage() {
    return g_pFace;
}
