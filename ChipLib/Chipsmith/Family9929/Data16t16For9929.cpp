// 16t16 data of the 9929 family: the light of the test gray levels from the
// OE back-up, the float method in the jian mode, the scaled test data and the
// three 16t16 areas of the image.
#include <cmath>

#include "NeighbourServices.h"
#include "Oe9929Family.h"
#include "OeArray.h"
#include "OeRoutines.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

// Gives the first of the 256 codes as a plain pointer, or null when the record carries no table.
// The const cast is there only to fit the parameter types of the calls below.
int32_t* Codes(const int32_t (*table)[256]) {
    return table != nullptr ? const_cast<int32_t*>(*table) : nullptr;
}

}  // namespace

// Works in a fixed order on shared arrays: test codes are set first, then the light of each colour
// is computed, scaled and turned into image words. Nothing is returned; a refusal shows in
// m_nOeTablesRefused. With the 16t16 mode off it leaves at once and touches nothing.
void calc_16t16_for_9929_9926_9961_9930() {
    if (m_n16to16Mode == 0) return;
    // A row it cannot use, or a file entry that refuses, leaves the tables of
    // an earlier mode: the dispatch reports it.
    if (m_nDefaultIndex < 0 || m_nDefaultIndex >= kResultRows) {
        m_nOeTablesRefused = 1;
        return;
    }
    ScanModeResult& row = m_ResultTable[m_nDefaultIndex];
    ntmodext& m = row.mode;
    const int t2 = m.nT2;
    int f = 0;
    double s = 1.0;
    GetFixValue(&f, &s);
    int32_t* bak = get_bakoetbl();
    const long long plane = 1LL * m.nT * m.nSub;
    // The back-up holds the three planes only for rows that fit it.
    if (m.nT < 1 || m.nSub < 1 || 3 * plane > 8192) {
        m_nOeTablesRefused = 1;
        return;
    }
    // One plane of nT x nSub slots per colour, back to back. With 16 slots and 64 sub-frames a
    // plane is 1024 entries, so the three start at 0, 1024 and 2048.
    int32_t* block[3] = {bak, bak + plane, bak + 2 * plane};
    // Cut, not rounded, to four decimals: 0.12349 becomes 0.1234.
    const double dk = std::trunc(m_dDeltaK * 10000) / 10000.0;
    const double product = dk * row.dSlotClocks;
    // A product outside the int range, or NaN, fails the comparisons and gives 0, because
    // converting it would be undefined.
    const int length =
        product > -2147483648.0 && product < 2147483647.0 ? static_cast<int>(product) : 0;

    const bool jian = m_nJianMode == 1;
    const bool nuvalo = jian && m_nJianModeNuvalo == 1;
    if (nuvalo) {
        sc9929settestgammajianNuvalo(&m, s);
        if (ifUseOuterMode != 0) {
            // The outer list goes with the count of the test file's block.
            m.pLowTbl = UsableCode;
            m.pLowCode = UsableCode;
            m.nLowTbl = codeline;
            m.nLowCode = codeline;
        }
    } else if (jian) {
        sc9929settestgammajian(&m, s);
    } else {
        sc9929settestgamma(&m, s);
    }

    GetFixValue(&f, &s);
    double* light[3] = {m_dInputR, m_dInputG, m_dInputB};
    const double err[3][3] = {{m_dErrorSet0R, m_dErrorSet1R, m_dErrorSet2R},
                              {m_dErrorSet0G, m_dErrorSet1G, m_dErrorSet2G},
                              {m_dErrorSet0B, m_dErrorSet1B, m_dErrorSet2B}};
    int32_t* gamma = jian ? Codes(m.pTestGamma16t16) : Codes(m.pTestGamma);
    // The gamma-code argument is null, so these calls only write the light of the 256 test codes.
    // Handing over the colour's back-up plane makes the model copy it instead of running the
    // record's OE routine.
    for (int c = 0; c < 3; ++c) {
        if (jian)
            calc_9929_gamma_code_by_delta_jian(
                &m, length, f, m_nMinPulse, err[c][0], err[c][1], err[c][2], m_dGammPara,
                m_nGammaStart, m_nGammaStep, s, m_nGammaMax, 0, gamma, nullptr, light[c], block[c]);
        else
            calc_9929_gamma_code_by_delta(&m, length, f, m_nMinPulse, err[c][0], err[c][1],
                                          err[c][2], m_dGammPara, m_nGammaStart, m_nGammaStep, s,
                                          m_nGammaMax, 0, gamma, nullptr, light[c], block[c]);
    }
    // bNotAligned has to be set before the call, which reads it when it picks the sample levels.
    // Only the first colour's plane goes in, so one set of float data serves all three colours.
    if (jian) {
        new16t16tmpmem_2.bNotAligned = m_nIfNot65535Align;
        calc_16T16_9929_float(&m, &new16t16tmpmem_2, length, m_nMinPulse, f, s, m_dErrorSet0R,
                              m_dErrorSet1R, m_dErrorSet2R, t_16t16, t_tbl_16t16_delta, 0,
                              block[0]);
        gGammaStart =
            m_nIfNot65535Align != 0 ? new16t16tmpmem_2.nGammaStartNA : new16t16tmpmem_2.nGammaStart;
        gGammaStep =
            m_nIfNot65535Align != 0 ? new16t16tmpmem_2.nGammaStepNA : new16t16tmpmem_2.nGammaStep;
    }
    // Ordinary test data exists for 4 to 8 slots only (records 0 to 4).
    const testdataoff* data = nullptr;
    // The record index falls as the slots rise: 8 slots take record 0 with 128 steps, 6 slots
    // record 2 with 32 steps. The jian modes take a fixed record whatever t2 is.
    if (nuvalo)
        data = &testdatainfo[1];
    else if (jian)
        data = &testdatainfo[0];
    else if (t2 >= 4 && t2 <= 8)
        data = &testdatainfo[8 - t2];
    for (int c = 0; c < 3 && data != nullptr; ++c) {
        if (nuvalo)
            sc9929dealtestdatajianNuvalo(&m, data, light[c], 256, s);
        else if (jian)
            sc9929dealtestdatajian(&m, data, light[c], 256, s);
        else
            sc9929dealtestdata(&m, data, light[c], 256, s);
    }
    // Above 8 slots the work ends here, so neither the file entries nor the version 3 copy below
    // touch the image.
    if (t2 > 8) return;
    if (data != nullptr) {
        // The file entries answer -1 when their tables are written.
        int filed = -1;
        if (nuvalo) {
            filed = calc_16t16_file_Nuvalo_v1(
                data, t2, m_dInputR, m_dInputG, m_dInputB, Codes(m.pTestGamma16t16), &usMain[1024],
                &usMain[2048], &usMain[3072], const_cast<int32_t*>(m.pLowTbl), m.nLowTbl);
        } else if (jian) {
            filed = calc_16t16_3lv_file_v1(
                data, t2, m_dInputR, m_dInputG, m_dInputB, Codes(m.pTestGamma16t16), &usMain[1024],
                &usMain[2048], &usMain[3072], const_cast<int32_t*>(m.pLowTbl), m.nLowTbl);
            calc_gamma_code_by_16t16dm_old_jian(&new16t16tmpmem, m_nGammaStart, m_nGammaStep,
                                                m_nBrightBF * 65535 / 100, m_dGammaPara);
        } else if (IP_ADDR >= 0 && IP_ADDR + 16 < kImageWords) {
            filed = calc_16t16_file_v4(data, t2, m_dInputR, m_dInputG, m_dInputB,
                                       Codes(m.pTestGamma), 1.0, 1.0, 1.0, &usMain[1024],
                                       &usMain[2048], &usMain[3072], &usMain[IP_ADDR + 16],
                                       const_cast<int32_t*>(m.pLowCode), m.nLowCode);
        }
        if (filed != -1) m_nOeTablesRefused = 1;
    }
    // Runs last because it replaces words 1024 to 5119, the same areas the file entries were
    // given. Each C entry fills two words, low half first: 0x00012345 is stored as 0x2345, then
    // 0x0001.
    if (m_n16to16Version == 3) {
        for (int i = 0; i < 1024; ++i) {
            usMain[1024 + i] = static_cast<uint16_t>(new16t16tmpmem_2.nDmWordsA[i] & 0xFFFF);
            usMain[2048 + i] = static_cast<uint16_t>(new16t16tmpmem_2.nDmWordsB[i] & 0xFFFF);
            const uint32_t v = static_cast<uint32_t>(new16t16tmpmem_2.nDmWordsC[i]);
            usMain[3072 + 2 * i] = static_cast<uint16_t>(v & 0xFFFF);
            usMain[3073 + 2 * i] = static_cast<uint16_t>(v >> 16);
        }
    }
}
