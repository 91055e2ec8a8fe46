// Gamma and 16-to-16 flags and the row reverse flag.
#include "GammaFlags.h"
#include "ChipFamilies.h"

#include <algorithm>
#include <cmath>

#include "NeighbourServices.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

}  // namespace

int SetCustomGammaFlag(int flag) {
    if (Is990X(nchipID)) return SetCustomGammaFlag990X(flag);
    if (bIni != 1) return 3;
    if (bLoad != 1) return 5;
    if (flag != 0 && flag != 1) return 6;
    m_n16to16DirectMode = 0;
    m_nCustomGammaFlag = flag;
    Write(1017, 14, 14, flag);
    return 0;
}

int SetGammaPara(double exponent) {
    if (Is990X(nchipID)) return SetGammaPara990X(exponent);
    if (bLoad != 1) return 5;
    // Also NaN falls back to the default.
    if (!(exponent >= 1.0 && exponent <= 4.0)) exponent = 2.8;
    m_n16to16DirectMode = 0;
    m_dGammaPara = exponent;
    m_nGammaParaEnable = 1;
    Write(1017, 15, 15, 1);
    SetBit16Direct(1006, 8, 15, static_cast<uint16_t>(static_cast<int>(exponent * 10 + 0.5)));
    return 0;
}

int GetGammaPara(double* exponent) {
    if (Is990X(nchipID)) return GetGammaPara990X(exponent);
    if (exponent != nullptr) *exponent = m_dGammaPara;
    return 0;
}

int SetSunPara(int flag, double r0) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    if ((id != 8 && id != 12 && id != 17) || InModes({2, 10, 11})) return 0;
    if (flag == ifgonggong) return 0;
    m_n16to16DirectMode = 0;
    ifgonggong = flag;
    r0modify = r0;
    Write(967, 0, 0, flag);
    // The word holds 0..65535; a value beyond, or no number, is held there.
    const double hundredths = std::isnan(r0) ? 0.0 : std::trunc(r0 * 100);
    usMain[966] = static_cast<uint16_t>(std::min(std::max(hundredths, 0.0), 65535.0));
    calcBlack();
    return 0;
}

int GetNew16to16(int* mode) {
    if (bLoad != 1) return 5;
    if (mode != nullptr) *mode = m_nJianModeNuvalo;
    return 0;
}

int Set65535Align(int flag) {
    if (bLoad != 1) return 5;
    if (flag != 0 && flag != 1) return 6;
    if (flag == m_nIfNot65535Align || m_n16to16Version != 3) return 0;
    m_n16to16DirectMode = 0;
    m_nIfNot65535Align = flag;
    Write(1003, 6, 6, flag);
    GetGenParamToBuf6619(nullptr, 0);
    return 0;
}

int GetRowReverseFlag(int* flag) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    const bool wide = m_nScan > 7;
    int v = 0;
    if (id == 4 || id == 10 || id == 6 || id == 13) {
        v = InModes({3, 4, 9, 13, 14, 15, 16, 17, 18, 19}) || (m_n9739Mode == 8 && wide);
    } else if (id == 20) {
        v = InModes({0, 1, 5, 6, 7, 12}) || (m_n9739Mode == 8 && !wide);
    } else if (id == 7 || id == 11 || id == 9 || id == 8 || id == 12 || id == 17) {
        v = InModes({0, 1, 2, 5, 12}) || (m_n9739Mode == 8 && !wide);
    }
    if (flag != nullptr) *flag = v;
    return 0;
}
