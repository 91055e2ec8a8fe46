/*
 * Decides who answers the questions the EDID dialogs ask about a sender. GetDialogFeedstage
 * chooses anew at each call: an installed face first, then the library's video-source logic behind
 * a forwarding object, then the built-in answers. The three share one interface, so a dialog needs
 * no null check and does not know which one it got. The objects are static or owned by whoever
 * installed them, so callers never delete the result.
 */
#include "DialogFeedstage.h"

#include "DialogkitGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "SenderEdidLimit.h"

namespace {

constexpr uint32_t kDevicesUnavailable = 0xE0830001u;

// Without the video-source logic: model limits from the EDID tables, and
// otherwise a sender without input information.
class CNoInputInformation : public IDialogFeedstage {
public:
    float GetAllInputMaxRate(int) override { return 0.0f; }
    bool IsMustBeTmodeByOutput(int, unsigned&) override { return false; }
    // The limit tables are pointed at the sender only while it is online; the lookup itself runs
    // in both cases, with the input code narrowed to one byte.
    bool GetEdidLimitInfo(int sender, int inputCode, CSenderEdidLimitData* limits) override {
        if (Dialogkit::g_pSenderLogic && Dialogkit::g_pSenderLogic->IsSenderOnline(sender))
            CSenderEdidLimit::SetSenderIndex(sender);
        return CSenderEdidLimit::GetEdidInfo(sender, static_cast<uint8_t>(inputCode), limits);
    }
    QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override {
        return QString();
    }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) override { return false; }
    int GetVideoEdidErrorInfo(int width, int height, int limit, QString& message) override {
        return CSenderEdidLimit::GetVideoEdidErrorInfo(width, height, limit, message);
    }
    // Nothing is sent here. Demo mode reports success, and a missing project counts as not being
    // in demo mode.
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) override {
        const bool demo =
            Dialogkit::g_pProjectData && Dialogkit::g_pProjectData->GetDemoModeEnable();
        return demo ? 0 : kDevicesUnavailable;
    }
    uint32_t SetNewSenderCutToValid(int, bool) override { return 0; }
    // The success flag is left untouched, so the caller keeps the value it passed in.
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) override { return false; }
};

// The video-source logic answers.
class CFromLogic : public IDialogFeedstage {
public:
    // Set by GetDialogFeedstage before the object is handed out; the methods below use it without
    // a check.
    IFeedstageLogic* logic = nullptr;
    float GetAllInputMaxRate(int sender) override { return logic->GetAllInputMaxRate(sender); }
    bool IsMustBeTmodeByOutput(int sender, unsigned& flags) override {
        return logic->IsMustBeTmodeByOutput(sender, flags);
    }
    bool GetEdidLimitInfo(int sender, int inputCode, CSenderEdidLimitData* limits) override {
        return logic->GetEdidLimitInfo(sender, inputCode, limits);
    }
    QString GetInputSignalTypeString(int sender, const SSignalPosInfo& pos, bool details) override {
        return logic->GetInputSignalTypeString(sender, pos, details);
    }
    bool GetInputSignalEDIDInfo(int sender, const SSignalPosInfo& pos, SHwEdidInfo& info) override {
        return logic->GetInputSignalEDIDInfo(sender, pos, info);
    }
    int GetVideoEdidErrorInfo(int width, int height, int limit, QString& message) override {
        return int(logic->GetVideoEdidErrorInfo(width, height, limit, message));
    }
    uint32_t SetEdidInfo(int sender, int inputCode, const SHwEdidInfo& info) override {
        return logic->SetEdidInfo(sender, inputCode, info);
    }
    uint32_t SetNewSenderCutToValid(int sender, bool redetect) override {
        return logic->SetNewSenderCutToValid(sender, redetect);
    }
    bool CheckSuccessOldSenderSetEdid(int sender, int width, int height, bool& success) override {
        return logic->CheckSuccessOldSenderSetEdid(sender, width, height, success);
    }
};

CNoInputInformation g_builtIn;
CFromLogic g_fromLogic;
IDialogFeedstage* g_pFace = nullptr;

}  // namespace

// The face is borrowed: it has to live until null or another face is installed.
void SetDialogFeedstage(IDialogFeedstage* face) {
    g_pFace = face;
}

IDialogFeedstage* GetDialogFeedstage() {
    if (g_pFace) return g_pFace;
    if (Dialogkit::g_pFeedstageLogic) {
        g_fromLogic.logic = Dialogkit::g_pFeedstageLogic;
        return &g_fromLogic;
    }
    return &g_builtIn;
}
