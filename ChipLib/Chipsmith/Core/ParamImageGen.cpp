// The parameter-image builder: the DU9832 route, the route of the 16-bit
// image chips and the route of the 32-bit image chips.
#include "ParamImageGen.h"
#include "ChipFamilies.h"

#include <cmath>
#include <cstring>

#include "FirstLines.h"
#include "FixOEBigValue.h"
#include "LowPowerAndPrePull.h"
#include "MainPart.h"
#include "NeighbourServices.h"
#include "Oe990xRecords.h"
#include "ParaArray.h"
#include "ParamGen990X.h"
#include "RegisterWords.h"
#include "RowDecoder.h"
#include "Sc9935Records.h"
#include "ScanModes.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

int ToInt(double x) {
    return (std::isfinite(x) && x < 2147483647.0 && x > -2147483648.0) ? static_cast<int>(x) : 0;
}

int OeArray(int row) {
    static int count = 0;
    static uint32_t table32[4096];
    static uint16_t table16[4096];
    static unsigned char bytes[4096];
    return GetOEArray(row, nullptr, &count, table32, table16, bytes);
}

// The OE inputs of the timing in force; the scan-mode rows are recomputed
// from them. Returns the row count.
int Recalculate() {
    paraInput in{};
    in.nFieldFrequence = m_nFieldFrequence;
    in.nSysClock = Tsclk;
    in.nShiftLen = m_nShiftLen;
    in.nScan = m_nScan;
    in.dDivider = dFrequence;
    in.dT1 = g_dT1;
    in.dT2 = g_dT2;
    in.nErrorR = static_cast<int32_t>(uData[97]) / 100;
    in.nErrorG = static_cast<int32_t>(uData[98]) / 100;
    in.nErrorB = static_cast<int32_t>(uData[99]) / 100;
    static ParaArray rows[kResultRows];
    int count = 0;
    GetParaArray(&in, nullptr, rows, &count);
    return count;
}

void Field(int word, int low, int high, int value) {
    SetBit16(word, low, high, static_cast<uint16_t>(value), false, false);
}

void CopyOut(unsigned short* buffer, int length, bool asLoaded) {
    if (buffer == nullptr || length <= 1) return;
    const uint16_t* src = asLoaded ? usMainOri : usMain;
    std::memcpy(buffer, src, static_cast<size_t>(length / 2) * sizeof(uint16_t));
}

int RouteDu9832(unsigned short* buffer, int length) {
    const int s = m_DefaultPara.nSubFrameNum;
    // The clock product in 64 bits: no overflow for any stored clock.
    const double clocks = static_cast<double>(static_cast<int64_t>(Tsclk) * 4000000);
    const double per = clocks / m_nScan / m_nFieldFrequence / s / frequence;
    const int q = ToInt(std::ceil(per / 350.0));
    int divider = 1;
    N0_INI0 = 0;
    if (q == 2) {
        N0_INI0 = 1;
        divider = 2;
    } else if (q >= 3) {
        N0_INI0 = 2;
        divider = 4;
    }
    const int w = ToInt(per / divider * m_dDeltaK);
    // No buffer is handed out with OE tables that were not computed.
    if (CalcOeDu9832(usMain, w, s, m_dGammaPara, static_cast<double>(m_nBrightBF), m_nGammaStart,
                     m_nGammaStep) != 0)
        return 7;
    Gen9929Para();
    Gen9739();
    CopyOut(buffer, length, false);
    return 0;
}

int RouteMain(unsigned short* buffer, int length) {
    // The direct mode as the request found it: the OE dispatch re-applies the
    // 16-to-16 version, which clears it.
    const bool asLoaded = m_nDMLoadMode == 1 && m_n16to16DirectMode == 1 && m_nIPVersion >= 160 &&
                          m_nIPVersion <= 214;
    const int rows = Recalculate();
    SetTotalLine(m_nTotalLine);
    const int oe = OeArray(m_nDefaultIndex);
    // No buffer is built from OE tables that were not computed.
    if (oe != 0) return oe;
    // No scan mode fits the timing in force: the blocks below keep what they
    // hold, and the image goes out as it stands (the engine writes what it gets).
    if (rows == 0) {
        CopyOut(buffer, length, asLoaded);
        return 0;
    }
    const DefaultPara& d = m_DefaultPara;
    const int p = d.nSubFrameNum * d.nRepeatNum;
    GenMainPart(d.nHighBitsNum, p, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, p);
    Gen9929Para();
    Gen9739();
    const int id = nchipID;
    if ((id == 6 || ((id == 4 || id == 10) && m_nVersionID == 8))) {
        const int i = m_nDefaultIndex;
        SetPrePullMode(m_ResultTable[(i < 0 || i >= kResultRows) ? 0 : i].mode.nY2);
    }
    Field(12, 9, 9, 0);
    if (id != 5) Field(44, 10, 10, 1);
    Field(44, 12, 13, (m_n9739Mode == 8 && m_nScan > 7) ? 3 : 0);
    Set9931AddBrightMode(m_n9931ModeSel);
    calcFIXOEBigValue();
    deal973x9929double();
    deal9736c();
    dealCRC973x();
    // Only the 12-bit field: the row charge mode and the OE level bits above
    // it are not the record's.
    if (id == 8 && m_nJianModeNuvalo != 0)
        Field(986, 0, 11, static_cast<uint16_t>(data_9935_16t16.rshift) & 0x0FFF);
    CopyOut(buffer, length, asLoaded);
    return 0;
}

int Route32(unsigned short* buffer, int length) {
    if (Recalculate() == 0) return 7;
    const int oe = OeArray(buffer != nullptr ? m_nDefaultIndex : -1);
    if (oe != 0) return oe;
    if (buffer != nullptr && length >= 4)
        std::memcpy(buffer, uData, static_cast<size_t>(length / 4) * sizeof(uint32_t));
    return 0;
}

}  // namespace

int GetGenParamToBuf6619(unsigned short* buffer, int length) {
    const int id = nchipID;
    if (Is990X(id)) return GetGenParamToBuf990X(buffer, length);
    if (bLoad != 1) return 5;
    if (m_nResultNum <= 0) return 7;
    if (buffer != nullptr && (length == 0 || length > 65536)) return 7;
    if (id == 22) return RouteDu9832(buffer, length);
    if (Is16BitImage(id)) return RouteMain(buffer, length);
    return Route32(buffer, length);
}
