#include "DialogFeedstage.h"

#include "DialogkitGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "SenderEdidLimit.h"

namespace {

constexpr uint32_t kDevicesUnavailable = 0xE0830001u;

class CNoInputInformation : public IDialogFeedstage {
public:
    float GetAllInputMaxRate(int sender) override {
        return Dialogkit::g_pFeedstageLogic
                   ? Dialogkit::g_pFeedstageLogic->GetAllInputMaxRate(sender)
                   : 0.0f;
    }
    bool IsMustBeTmodeByOutput(int, unsigned&) override { return false; }
    bool GetEdidLimitInfo(int sender, int inputCode, CSenderEdidLimitData* limits) override {
        if (Dialogkit::g_pSenderLogic && Dialogkit::g_pSenderLogic->IsSenderOnline(sender))
            CSenderEdidLimit::SetSenderIndex(sender);
        return CSenderEdidLimit::GetEdidInfo(sender, static_cast<uint8_t>(inputCode), limits);
    }
    QString GetInputSignalTypeString(int sender, const SSignalPosInfo& pos, bool details) override {
        return Dialogkit::g_pFeedstageLogic
                   ? Dialogkit::g_pFeedstageLogic->GetInputSignalTypeString(sender, pos, details)
                   : QString();
    }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) override { return false; }
    int GetVideoEdidErrorInfo(int width, int height, int limit, QString& message) override {
        return CSenderEdidLimit::GetVideoEdidErrorInfo(width, height, limit, message);
    }
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) override {
        const bool demo =
            Dialogkit::g_pProjectData && Dialogkit::g_pProjectData->GetDemoModeEnable();
        return demo ? 0 : kDevicesUnavailable;
    }
    uint32_t SetNewSenderCutToValid(int, bool) override { return 0; }
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) override { return false; }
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
