// Weak stand-ins for neighbouring services that are not built into the
// library yet. Each changes nothing: the per-colour and current services
// answer 1 (the setting is not available), the 990X twins 5 (no 990X
// configuration can be loaded without its interface). A real definition
// anywhere in the library replaces the stand-in at link time.
#include "NeighbourServices.h"
#include "configDLL6619.h"

#define STAND_IN __attribute__((weak))

namespace {

int Unavailable() {
    return bLoad == 1 ? 1 : 5;
}

}  // namespace

STAND_IN int calcBlack() {
    return 0;
}
STAND_IN int GetError(int, double*, double*, double*, double*) {
    return Unavailable();
}
STAND_IN int SetError(int, int, double, double, double, double) {
    return Unavailable();
}
STAND_IN int SetCurrent6619(int, int, int) {
    return Unavailable();
}
STAND_IN int SetColBlankingStatus6619(int) {
    return Unavailable();
}

STAND_IN int SetSelVds990X(int, int, int) {
    return 5;
}
STAND_IN int GetSelVds990X(int*, int*, int*) {
    return 5;
}
STAND_IN int SetMPad990X(int, int, int) {
    return 5;
}
STAND_IN int GetMPad990X(int*, int*, int*) {
    return 5;
}
STAND_IN int SetFixValue990X(int, double) {
    return 5;
}
STAND_IN int GetFixValue990X(int*, double*) {
    return 5;
}
STAND_IN int SetControlCardID990X(int) {
    return 5;
}
STAND_IN int GetControlCardID990X(int*) {
    return 5;
}
STAND_IN int SetRGBSeq990X(int) {
    return 5;
}
STAND_IN int GetRGBSeq990X(int*) {
    return 5;
}
STAND_IN int GetDefaultPhase990X(int*) {
    return 5;
}
STAND_IN int ReadLine990X(int, int*) {
    return 5;
}
STAND_IN int WriteLine990X(int, int) {
    return 5;
}

STAND_IN int SetOELoLevel(int) {
    return Unavailable();
}
STAND_IN int SetOEHiLevel(int) {
    return Unavailable();
}
STAND_IN int GetCurrent6619(int*, int*, int*) {
    return Unavailable();
}
STAND_IN int SetRowDownTime(int) {
    return Unavailable();
}
STAND_IN int SetColBankingTime(int) {
    return Unavailable();
}

STAND_IN int GetGenParamToBuf6619(unsigned char*, int) {
    return Unavailable();
}
STAND_IN int SetCurrent6619_9936(int, int, int) {
    return Unavailable();
}
STAND_IN int SetCurrent6619_9930_v5(int, int, int) {
    return Unavailable();
}
STAND_IN int SetCurrent6619_9919(int, int, int) {
    return Unavailable();
}

STAND_IN int SetCustomGammaFlag990X(int) {
    return 5;
}
STAND_IN int GetCustomGammaFlag990X(int*) {
    return 5;
}
STAND_IN int SetGammaPara990X(double) {
    return 5;
}
STAND_IN int GetGammaPara990X(double*) {
    return 5;
}
STAND_IN int SetGearCurrent990X(int) {
    return 5;
}
STAND_IN int GetGearCurrent990X(int*) {
    return 5;
}
STAND_IN int SetRegByName990X(char*, int) {
    return 5;
}
STAND_IN int GetRegByName990X(char*, int*) {
    return 5;
}

STAND_IN int Set9904New(int) {
    return 5;
}
STAND_IN int Get9904New(int*) {
    return 5;
}
STAND_IN int GetMaxShiftLen990X(int*) {
    return 5;
}
STAND_IN int SetDutyRation990X(int) {
    return 5;
}
STAND_IN int GetDutyRation990X(double*, int*) {
    return 5;
}
STAND_IN int GetDefaultDeltaK990X(double*) {
    return 5;
}
STAND_IN int Set3DPara990X(int) {
    return 5;
}
STAND_IN int Get3DPara990X(int*, int*) {
    return 5;
}

STAND_IN int GenMainPart(int, int, int, int, int, int, int, int, int, int, int) {
    return 0;
}

STAND_IN int GetBitsSubFrameNum990X(int*, int*, int*) {
    return 5;
}
STAND_IN int GetParaTable990X(unsigned char*) {
    return 5;
}

STAND_IN int SetLowPower990X(int) {
    return 5;
}
STAND_IN int GetLowPower990X(int*) {
    return 5;
}
STAND_IN int SetPrePullValue990X(int, int, int) {
    return 5;
}
STAND_IN int GetPrePullValue990X(int*, int*, int*) {
    return 5;
}

STAND_IN int SetPreCurrent990X(int, int, int) {
    return 5;
}
STAND_IN int GetPreCurrent990X(int*, int*, int*) {
    return 5;
}
