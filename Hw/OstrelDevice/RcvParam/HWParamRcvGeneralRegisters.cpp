// Chip registers and defaults: the chip control record, GCLK counts and the register blocks.
#include "HWParamRcvGeneral.h"

#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <map>
#include <set>
#include <vector>

#include <zlib.h>

#include "ChipCurrentCalculator.h"
#include "ChipLibFrame.h"
#include "ChipParamCalculator.h"
#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "HX8864ChipCustomPlus.h"
#include "MultiOneModuleTypeInfo.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "RcvParamPacks.h"
#include "ScanCalculator.h"
#include "SendAndSaveRcvParam.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "GammaTableCalculator.h"
#include "OneRefreshTimeCalculator.h"
#include "LEDSysConfigDir.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ICN2055Custom.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

#include "HWParamRcvGeneralDetail.h"

// ======================================================================
// Chip control record and GCLK counts
// ======================================================================

namespace {

// Writes a row of up to 20 hex bytes; ".." keeps the byte.
void ApplyControlRow(SChipControl& c, const char* row, int first = 0) {
    // The index i starts at first, so a short row can patch the middle of the record: "02 42 02
    // 30" with first = 10 writes bytes 10 to 13 and nothing else. Bytes after the last token keep
    // their value, and the test i < 20 stops a long row at the end of the record.
    int i = first;
    for (const char* p = row; *p && i < 20;) {
        while (*p == ' ') ++p;
        // Trailing spaces bring p to the terminator here. Without this break the code below would
        // build a two-character string past the end of the row.
        if (!*p) break;
        if (p[0] != '.')
            c[i] = static_cast<uint8_t>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16));
        // The step is a fixed two characters, so a token has to be exactly two long, as "0E" or
        // "..". A one-character token at the end would carry p beyond the terminator.
        p += 2;
        ++i;
    }
}

}  // namespace

// Fills the record for the current chip type, mostly from a row of hex text. Bytes given as ".."
// or not named by a case survive from the previous contents, so the result can depend on what the
// record held before. Bytes 10-11 and 12-13 are two big-endian counts, the same ones that
// SetGclkNumsOfChipControlByChipCustom later works out from the registers; "04 01" is 1025, for
// example.
void CHWParamRcvGeneral::ResetChipControl() {
    SChipControl& c = m_chipControl;
    // Cleared before the switch, so cases that never name byte 17, such as 120 or 249, still leave
    // it at 0. Rows that need another value, as 0x20 for chip 54, write it afterwards.
    c[17] = 0;
    const int chip = static_cast<int16_t>(m_chipType);
    const char* r16 = "00 0E 01 0B 00 01 03 00 00 00 04 00 04 00 00 .. .. 00 .. ..";
    const char* r18 = "00 0E 01 04 00 01 03 00 00 00 04 01 04 01 00 .. .. 00 .. ..";
    const char* r71 = "00 0E 01 05 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02";
    const char* r133 = "00 0E 05 04 06 01 03 00 00 00 00 8A 00 8A 00 08 .. 00 0A 02";
    const char* r86 = "00 0E 07 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C 06";
    const char* r116 = "00 0E 07 05 05 01 03 .. .. .. 00 5B 00 5B 00 05 .. 00 05 05";
    switch (chip) {
        case 16:
        case 19:
        case 44:
        case 80:
            ApplyControlRow(c, r16);
            break;
        case 18:
        case 27:
        case 28:
            ApplyControlRow(c, r18);
            break;
        case 17:
            ApplyControlRow(c, r18);
            // Must follow the row, which writes 00 to byte 14.
            c[14] = 0x03;
            break;
        case 20:
        case 24:
        case 25:
        case 57:
            ApplyControlRow(c, "01 00 01 00 00 00 04 00 00 00 02 01 02 01 00 .. .. 00 .. ..");
            break;
        case 54:
        case 64:
            ApplyControlRow(c, "01 00 01 00 00 00 05 00 00 00 02 01 02 01 00 .. 00 20 .. ..");
            break;
        case 139:
            ApplyControlRow(c, "01 00 01 00 00 00 05 00 00 00 01 01 01 01 00 .. 00 20 .. ..");
            break;
        case 30:
        case 43:
        case 45:
        case 55:
        case 242:
            ApplyControlRow(c, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 13 00 .. .. 00 .. ..");
            break;
        case 129:
        case 132:
            ApplyControlRow(c, "00 0E 03 0B 08 01 03 00 00 00 01 11 01 21 00 0D .. 00 .. ..");
            break;
        case 130:
            ApplyControlRow(c, "00 0E 02 0B 08 01 03 00 00 00 04 11 04 21 00 .. .. 00 .. ..");
            break;
        case 42:
        case 52:
            ApplyControlRow(c, "00 0E 02 04 08 01 02 .. .. .. 04 01 04 01 00 .. .. 00 .. ..");
            break;
        case 47:
        case 65:
        case 196:
        case 202:
        case 227:
            ApplyControlRow(c, "00 0E 03 04 08 01 02 00 00 00 02 01 02 01 00 10 .. 00 .. ..");
            break;
        case 71:
        case 187:
        case 214:
        case 272:
            ApplyControlRow(c, r71);
            break;
        case 193:
        case 194:
            ApplyControlRow(c, "00 0E 01 05 06 01 03 .. .. .. 00 8A 00 8A 00 08 .. 00 0A 02");
            break;
        case 133:
        case 206:
        case 226: {
            // Row r133 writes 00 to byte 7, so the old value is saved first and put back for the
            // FM6356 series. The 0x8E in byte 13 is the second count of that series: 138 with bit
            // 2 set is 142, as in the count calculation for chips 133 and 206.
            const uint8_t keep7 = c[7];
            ApplyControlRow(c, r133);
            if (IsFM6356Series()) {
                c[7] = keep7;
                c[13] = 0x8E;
            }
            break;
        }
        case 207:
            ApplyControlRow(c, r133);
            // Replaces the low bytes of both counts from r133. 0x4A is 74, that is 2^6 + 10, which
            // the count calculation gives for a field value of 3; 0x4E is the fixed 78 it uses for
            // the FM6363 series.
            c[11] = c[13] = 0x4A;
            if (IsFM6363Series()) c[13] = 0x4E;
            break;
        case 86:
            ApplyControlRow(c, r86);
            break;
        case 253:
            ApplyControlRow(c, r86);
            c[7] = 0x02;
            break;
        case 198:
        case 221:
            ApplyControlRow(c, "00 0E 04 04 08 01 03 00 00 00 00 83 00 86 00 10 .. 00 0C ..");
            break;
        case 131:
        case 197:
            ApplyControlRow(c, "00 0E 04 04 04 01 02 .. 00 00 02 01 02 01 00 04 .. 00 04 ..");
            break;
        case 200:
            ApplyControlRow(c, "00 0E 06 04 08 01 02 40 40 40 02 02 02 02 00 10 .. 00 12 0D");
            break;
        case 218:
            ApplyControlRow(c, "00 0E 0E 04 08 01 02 40 40 40 02 02 02 02 40 10 .. 00 12 0D");
            break;
        case 224:
            ApplyControlRow(c, "00 0E 10 04 08 01 02 40 40 40 04 02 04 02 40 10 .. 00 12 0D");
            break;
        case 228:
            ApplyControlRow(c, "00 0E 10 04 08 01 02 00 00 00 02 02 02 02 00 10 .. 00 12 0D");
            break;
        case 223:
            ApplyControlRow(c, "00 0E 09 04 05 01 02 40 40 40 10 02 10 02 40 06 01 00 07 08");
            break;
        case 199:
            ApplyControlRow(c, "00 0E 09 05 06 01 03 .. 00 00 04 01 04 01 00 04 .. 00 07 08");
            break;
        case 210:
            ApplyControlRow(c, "00 0E 09 05 06 01 03 40 40 40 02 02 02 02 00 04 .. 00 07 08");
            break;
        case 116:
            ApplyControlRow(c, r116);
            break;
        case 229:
            ApplyControlRow(c, r116);
            c[2] = 0x01;
            break;
        case 119:
            ApplyControlRow(c, "00 0E 07 0A 0A 01 00 00 00 00 01 20 01 80 00 08 .. 00 08 0C");
            break;
        case 257:
            ApplyControlRow(c, "00 0E 05 04 08 01 02 00 00 00 00 00 00 00 00 10 00 00 0A 0C");
            break;
        case 191:
            ApplyControlRow(c, "01 00 06 00 00 00 04 01 00 00 02 00 02 00 00 .. 01 00 .. ..");
            // A side effect outside the record: chips 191 and 203 also switch this member on. The
            // other cases here do not touch it, so it is not switched off again when the chip type
            // changes.
            m_bShowWhenSendCmd = true;
            break;
        case 203:
            ApplyControlRow(c, "01 00 03 00 00 00 04 01 00 00 02 00 02 00 00 .. 01 00 .. ..");
            m_bShowWhenSendCmd = true;
            break;
        case 205:
        case 273:
            // Byte 2 follows the chip count instead of a constant: 16 chips give 2 * 16 + 27 = 59.
            // The record therefore has to be reset again after the chip count changes.
            c[2] = static_cast<uint8_t>(2 * GetChipNumber() + 27);
            break;
        case 53:
        case 82:
            // Nothing but byte 17 changes for these two chips; the empty case keeps them from
            // reaching the default, which would clear the record.
            break;
        // Rows that write only the bytes they name.
        case 22:
            // The row has 16 bytes, so bytes 18 and 19 are kept. The first count is 1024 and the
            // second 0, which fits the count calculation: for this chip it writes the first count
            // only.
            ApplyControlRow(c, "00 0F 01 0B 00 01 03 00 00 00 04 00 00 00 00 00");
            break;
        case 46:
            ApplyControlRow(c, r16);
            c[1] = 0x0F;
            break;
        case 81:
            ApplyControlRow(c, r16);
            c[3] = 0x08;
            c[6] = 0x02;
            break;
        case 83:
            ApplyControlRow(c, r16);
            c[1] = 0x0C;
            c[3] = 0x0A;
            c[6] = 0x02;
            break;
        case 120:
            c[1] = 0x10;
            c[2] = 0x12;
            break;
        case 122:
            c[2] = 0x01;
            break;
        case 124:
            c[0] = 0x01;
            c[2] = 0x38;
            ApplyControlRow(c, "02 42 02 30", 10);
            break;
        case 137:
            ApplyControlRow(c, "10 00 10 00", 10);
            break;
        case 163:
        case 177:
            c[9] = 0x01;
            break;
        case 164:
        case 165:
            c[0] = 0x00;
            c[1] = 0x0E;
            c[9] = 0x02;
            break;
        case 222:
            ApplyControlRow(c, "00 0E 02 04 08 01 03 00 00 00 01 01 01 01 00 10");
            break;
        case 232:
            c[2] = 0x0C;
            break;
        case 237:
            c[0] = 0x01;
            break;
        case 245:
            ApplyControlRow(c, "00 0F 04 08 04 01 02");
            // Two calls leave a gap on purpose: the first writes bytes 0 to 6, the second bytes 10
            // to 13, and bytes 7 to 9 keep their value.
            ApplyControlRow(c, "01 00 01 00", 10);
            c[15] = 0x05;
            c[18] = 0x08;
            break;
        case 249:
            c[2] = 0x28;
            break;
        case 256:
            ApplyControlRow(c, "0E 03 04 08 01 02", 1);
            c[15] = 0x10;
            break;
        case 261:
            c[1] = 0x0E;
            ApplyControlRow(c, "04 0A 08", 2);
            c[6] = 0x03;
            c[15] = 0x0C;
            c[18] = 0x16;
            break;
        default:
            // A chip without a case gets a record of cleared bytes, not the leftovers of the
            // previous chip.
            c.Clear();
            break;
    }
}

// Derives two counts from register fields and stores them in the control record: a in bytes 10-11
// and b in bytes 12-13, high byte first. Most cases set both to one value through the both helper.
// The chip type comes from the argument but its variant from m_chipTypeEx, so that member has to
// match the chip being calculated. The register blocks are copies; only control is changed, and a
// few cases also set its bytes 2, 7 or 8.
void CHWParamRcvGeneral::SetGclkNumsOfChipControlByChipCustom(SChipControl& control,
                                                              SChipCustom custom,
                                                              SChipGrobalConfig global,
                                                              SChipCustomPlus plus, int chipType) {
    const uint8_t* c = custom.data;
    const uint8_t* p = plus.data;
    (void)global;
    const int ex = static_cast<int16_t>(m_chipTypeEx);
    int a = -1, b = -1;
    auto both = [&a, &b](int v) { a = b = v; };
    // A negative exponent gives 0, because shifting by a negative amount is undefined in C++.
    auto pow2 = [](int n) { return n >= 0 ? (1 << n) : 0; };
    switch (chipType) {
        case 18:
        case 27:
        case 28:
            // With bit 6 of c[3] clear the count is 2^10 + 1 = 1025, the value the default row
            // holds as 04 01; with the bit set it is 2^9 + 1 = 513.
            both(pow2(10 - Bit(c[3], 6)) + 1);
            break;
        case 42:
        case 52:
            both(pow2(10 - Bit(c[3], 6) - Bit(c[3], 7)) + 1);
            break;
        case 65:
            both(pow2(10 - Bit(c[3], 6) - Bit(c[3], 7) - Bit(c[8], 2)) + 1);
            break;
        case 47:
            // Three variants of chip 47 place the divider in different fields. Variant 138 reads
            // bits 5-6 of c[2]; its defaults set both bits, so the result is 2^(10 - 3) + 1 = 129.
            // The last variant starts one power lower, giving 513 when both of its bits are clear.
            if (ex == 258)
                both(pow2(10 - Bit(c[3], 6) - Bit(c[3], 7) - Bit(c[8], 2)) + 1);
            else if (ex == 138)
                both(pow2(10 - ((c[2] >> 5) & 3)) + 1);
            else
                both(pow2(10 - 1 - Bit(c[3], 6) - Bit(c[8], 2)) + 1);
            break;
        case 196:
            both(pow2(10 - 1 - Bit(c[3], 6) - Bit(c[8], 2)) + 1);
            break;
        case 54:
            both(Bit(c[8], 0) ? 129 : 513);
            break;
        case 64:
            both((c[8] & 3) == 0 ? 513 : 257);
            break;
        case 139: {
            // The table is indexed by the raw two-bit field and is not in order of size: 1 selects
            // 129 while 2 selects 257. Sorting it would break the mapping.
            static const int k[4] = {513, 129, 257, 65};
            both(k[c[8] & 3]);
            break;
        }
        case 20:
            both(c[2] == 0 ? 513 : 129);
            control[7] = c[8];
            control[8] = c[9];
            break;
        case 24:
        case 25:
        case 57:
            both(Bit(c[2], 0) ? 129 : 513);
            control[7] = c[8];
            control[8] = c[9];
            break;
        case 200:
            if (ex == 208) {
                // For variant 208 the field s picks the rule, and n or its upper bit l picks the
                // count within it. With s = 0 or 1 only bit 7 of c[3] matters; with s = 2 or 3
                // both bits do, so s = 3 and n = 1 give 258.
                const int s = (c[8] >> 1) & 3;
                const int n = (c[3] >> 6) & 3;
                const bool l = Bit(c[3], 7);
                int v;
                if (s == 0)
                    v = l ? 514 : 1026;
                else if (s == 1)
                    v = l ? 258 : 1026;
                else if (s == 2)
                    v = n == 0 ? 1026 : n == 1 ? 514 : 258;
                else
                    v = n == 0 ? 514 : n == 1 ? 258 : 130;
                both(v);
            } else {
                // Both bits clear give 2^9 + 2 = 514, which is the 02 02 of the default row.
                both(pow2(10 - (1 + Bit(c[3], 6) + Bit(c[8], 2))) + 2);
            }
            break;
        case 218: {
            int k = 1 + Bit(c[3], 6) + Bit(c[8], 2);
            // Variant 234 adds two more halvings when bit 7 of c[3] is set and bit 2 of c[8] is
            // clear. With bit 6 clear as well, k is 3 and the power is 128.
            if (ex == 234 && !Bit(c[8], 2) && Bit(c[3], 7)) k += 2;
            // The mask 14 leaves an even number from 0 to 14, which is doubled and added. With k =
            // 1 and p[0] = 0x06 the count is 512 + 2 + 12 = 526.
            both(pow2(10 - k) + 2 + 2 * (p[0] & 14));
            break;
        }
        case 224:
            // Bit 6 of c[8] halves the starting value, and two further bits shift it right by up
            // to 2 more. With all of them clear and p[19] = 0 the result is 1024 + 2 = 1026, the
            // 04 02 of the default row.
            both((p[19] & 31) + (((c[8] & 0x40) ? 512 : 1024) >> (Bit(c[8], 2) + Bit(c[3], 6))) +
                 2);
            break;
        case 30:
        case 43:
        case 45:
        case 55:
        case 242: {
            // Here the two counts differ. For v = 0 they are 1041 and 1043, the 04 11 and 04 13 of
            // the default row. Chips 129, 130 and 132 use the same shape with 33 as the second
            // addend.
            const int v = (c[2] >> 3) & 3;
            a = pow2(10 - v) + 17;
            b = pow2(10 - v) + 19;
            break;
        }
        case 129:
        case 132: {
            const int v = (c[2] >> 3) & 3;
            if (chipType == 132 || ex == 230 || ex == 265) {
                // Bit 2 of c[15] halves the power but not the addends: v = 0 gives 1041 and 1057
                // with the bit clear, 529 and 545 with it set.
                const int d = Bit(c[15], 2) ? 2 : 1;
                a = pow2(10 - v) / d + 17;
                b = pow2(10 - v) / d + 33;
            } else {
                a = pow2(10 - v) + 17;
                b = pow2(10 - v) + 33;
            }
            break;
        }
        case 130: {
            const int v = (c[2] >> 3) & 3;
            a = pow2(10 - v) + 17;
            b = pow2(10 - v) + 33;
            break;
        }
        case 261: {
            const int v = (c[2] >> 4) & 3;
            // Bit 3 of c[9] is tested first and wins over bit 2 of c[15]. With v = 0 the powers
            // are 2^8, 2^9 or 2^10, so the bit in c[9] gives 273 and 289.
            const int e = Bit(c[9], 3) ? 8 : Bit(c[15], 2) ? 9 : 10;
            a = pow2(e - v) + 17;
            b = pow2(e - v) + 33;
            break;
        }
        case 119: {
            const int v = (c[2] >> 4) & 3;
            a = pow2(10 - v) + 32;
            b = pow2(10 - v) + 128;
            break;
        }
        case 86:
        case 221:
        case 253: {
            const int m = (c[2] >> 5) & 3;
            // A field of 0 is a special case and selects 2^6, the smallest power, instead of 2^10.
            // So m = 0 gives 67 and 70, m = 1 gives 515 and 518, and m = 3 gives 131 and 134, the
            // 83 and 86 of the default row. Chip 198 has no such exception: there m = 0 gives 1027
            // and 1030.
            const int n = m == 0 ? 6 : 10 - m;
            a = pow2(n) + 3;
            b = pow2(n) + 6;
            break;
        }
        case 198: {
            const int m = (c[2] >> 5) & 3;
            a = pow2(10 - m) + 3;
            b = pow2(10 - m) + 6;
            break;
        }
        case 133:
        case 206: {
            const int l = (c[3] >> 4) & 3;
            a = b = pow2(10 - l) + 10;
            // The second count is the first with bit 2 set: for l = 3 they are 138 and 142.
            if (IsFM6356Series()) b = a | 4;
            break;
        }
        case 207: {
            const int l = (c[3] >> 4) & 3;
            a = b = pow2(9 - l) + 10;
            if (IsFM6363Series()) b = 78;
            break;
        }
        case 203: {
            static const int k[4] = {512, 128, 256, 64};
            both(k[c[2] & 3]);
            break;
        }
        case 245: {
            const int f = (c[11] >> 3) & 3;
            both(f == 1 ? 512 : f == 2 ? 1024 : 256);
            break;
        }
        case 257: {
            const int sv = (c[3] >> 5) & 3;
            const bool l = Bit(c[3], 7);
            // The columns follow the gray code that SetRegisterGray writes for chip 257: 0 to 3
            // stand for levels 12, 14, 11 and 13. In kN the count is 2^(level - 7) + 4, so level
            // 12 gives 36 and level 14 gives 132. In kL the power is halved: 20 and 68.
            static const int kL[4] = {20, 68, 12, 36};
            static const int kN[4] = {36, 132, 20, 68};
            both(l ? kL[sv] : kN[sv]);
            break;
        }
        case 131:
        case 197: {
            const uint8_t* g = m_chipGlobalConfig.data;
            // The exponent loses a two-bit field and one more bit, and a further bit chooses
            // between adding 1 and 2. With all of them 0 the count is 1025. The fields are taken
            // from the stored global configuration, so it has to be up to date before the call.
            const int k = ((g[0] >> 2) & 3) + Bit(g[1], 4);
            const int u = 1 + Bit(g[1], 3);
            both(pow2(10 - k) + u);
            break;
        }
        case 199: {
            const uint8_t v = m_chipCustomPlus[1];
            const int bb = (v >> 4) & 7;
            const bool h = Bit(v, 7);
            both(bb <= 1 ? (h ? 513 : 1025) : bb <= 3 ? (h ? 257 : 513) : (h ? 65 : 129));
            break;
        }
        case 210:
            both(Bit(p[1], 7) ? 258 : 514);
            break;
        case 223: {
            const int f = Bit(p[1], 4), d = Bit(p[1], 5), m = (p[1] >> 6) & 3;
            // Bit 5 of p[2] matters only when m is 2 or 3; then d is ignored and 2 is added
            // instead. With m = 2 and f = d = 0, k is 4 and the count 258 when the bit is set, but
            // 2 and 1026 when it is clear.
            const int k = (Bit(p[2], 5) && (m == 2 || m == 3)) ? m + 2 + f : m + f + d;
            both(pow2(12 - k) + 2);
            break;
        }
        case 124: {
            const int t = (p[0] >> 5) & 3;
            const int o = (p[0] >> 1) & 3;
            static const int kShift[4] = {0, 3, 4, 5};
            // The field t is 14 minus the gray level, as SetRegisterGray stores it, so 16384 >> t
            // is 2^level. For level 12 and o = 1 the base is 4096 >> 3 = 512. Note that a is built
            // on b, so b has to be computed first: p[13] = 48 and p[12] = 18 give b = 560 and a =
            // 578.
            const int base = (16384 >> t) >> kShift[o];
            b = base + p[13];
            a = b + p[12];
            break;
        }
        case 117: {
            control[2] = 12;
            // Puts back together the three-bit number that SetRegisterGray spreads over bit 1 of
            // p[0], p[6] and p[12], lowest bit first. It is 16 minus the level, except that 7
            // stands for an exponent of 8. For m = 3 the exponent is 13 and, with the bit in p[14]
            // clear, the count is (8192 + 5) * 2 = 16394.
            const int m = 4 * Bit(p[12], 1) + 2 * Bit(p[6], 1) + Bit(p[0], 1);
            const int e = m == 7 ? 8 : 16 - m;
            both(static_cast<uint16_t>((pow2(e) + 5) * (Bit(p[14], 1) ? 4 : 2)));
            break;
        }
        case 229: {
            int n = 0;
            for (int i = 0; i < 3; ++i) {
                // One value is computed for each of three register sets and the largest is used.
                // With p[13] = 0x21, p[9] = 20 and p[17] = 1 the first is ((1 + 2) * 2 + 80 + 8) /
                // 2 = 47. The + 1 in the divisor keeps it from being 0, and the division drops the
                // remainder.
                const int v =
                    (((p[13 + i] & 15) + (p[13 + i] >> 4)) * 2 + (p[9 + i] & 127) * 4 + 8) /
                    ((p[17 + i] & 7) + 1);
                n = v > n ? v : n;
            }
            both(n);
            break;
        }
        case 71:
            both(SHX8864ChipCustomPlus(plus).GetDclkCount());
            break;
        case 187:
            both(SSM16389ChipCustomPlus(plus).GetScanCycleLevel());
            break;
        case 272:
            both(SSM16509ChipCustomPlus(plus).GetScanCycleLevel());
            break;
        case 228: {
            int scramble, gclk;
            GetMBI5264ScrambleAndGclk(scramble, gclk);
            both(gclk);
            break;
        }
        case 256:
            control[2] = 3;
            // The calculator is given this object, so the count comes from the object's current
            // state and not from the custom and plus copies passed in.
            both(CChipParamCalculator(this).GetGclkCount());
            break;
        case 226:
            both(ex == 266 ? 69 : 133);
            break;
        case 137:
            both(4096);
            break;
        case 22:
            PutBE16(&control[10], 1024);
            // Returns early so that bytes 12 and 13 stay as they are; falling through to the end
            // would store the second count too.
            return;
        default:
            // Chips without a rule leave the record untouched, so counts already in it remain
            // valid. The initial -1 in a and b therefore never gets stored.
            return;
    }
    PutBE16(&control[10], static_cast<unsigned>(a));
    PutBE16(&control[12], static_cast<unsigned>(b));
}

std::string CHWParamRcvGeneral::GetGclkClockFrequencyByChip() {
    const uint8_t* p = m_chipCustomPlus.data;
    const uint8_t* c = m_chipCustom.data;
    const uint8_t* g = m_chipGlobalConfig.data;
    const double d = GetSerialClockFrequency();
    // The base is 125 divided by the serial clock setting, so a setting of 5 gives 25. A setting
    // of 0 gives a base of 0 and avoids a division by zero.
    const double base = d > 0 ? 125.0 / d : 0.0;
    // Multiplier and divider fields of 0 count as 1, which also keeps the divisors below from
    // being 0.
    auto orOne = [](int x) { return x == 0 ? 1 : x; };
    // Field values 0, 1 and 2 all count as 2; from 3 on the value is used as it is.
    auto maxq = [](int x) { return x < 3 ? 2 : x; };
    // Field values 0 and 1 both give 1, then 2 gives 2 and 3 gives 4. With a base of 25, a
    // multiplier of 6, a divider of 1 and a field of 3 the ICN2055 formula gives 25 * 6 / 4 =
    // 37.5.
    auto pwrField = [](int field) { return field == 0 ? 1.0 : std::pow(2.0, field - 1); };
    const int chip = static_cast<int16_t>(m_chipType);
    double f = 0;
    if (IsICN2055Series()) {
        if (IsICN2076Series())
            f = base * orOne(p[5] & 31) / (orOne(p[4] & 31) * pwrField(p[3] & 3));
        else
            f = base * orOne(p[13] & 31) / (orOne(p[9] & 31) * pwrField(p[17] & 3));
    } else if (IsICN2200Series()) {
        if (chip == 201) {
            // The product starts with the double base, so the division is done in floating point.
            // Grouping the two integers first would cut off the fraction.
            f = base * std::max(p[9] & 31, 1) / std::max(p[8] & 31, 1);
        } else {
            const int top = (p[9] >> 6) & 3;
            // Bit 7 is the upper bit of top, so once it is set top can only be 2 or 3, giving
            // dividers of 2 and 4.
            const int div = !Bit(p[9], 7) ? 1 : top == 2 ? 2 : 4;
            f = base * orOne(p[9] & 31) / (orOne(p[8] & 31) * div);
        }
    } else if (IsMBI5264Series()) {
        const uint8_t dd = p[49];
        // The multiplier is a seven-bit number across two bytes: the low six bits of p[48] above
        // the top bit of p[49]. For p[48] = 0x0C and p[49] = 0x0B, e is 24, q is 2 and m is 1, so
        // a base of 25 gives 25 * 0.5 * 24 / 2 = 150.
        const int e = ((p[48] << 1) & 127) | (dd >> 7);
        const int q = (dd >> 2) & 31;
        const int m = 1 << (3 - (dd & 3));
        f = base * 0.5 * maxq(e) / (m * maxq(q));
    } else if (IsMBI5754SeriesDLLMode()) {
        const int i = (p[55] >> 2) & 7;
        // Codes 0 to 4 give multipliers of 12, 14, 16, 18 and 20; the remaining codes 5 to 7 fall
        // back to 16.
        f = base * (i <= 4 ? 12 + 2 * i : 16);
    } else if (IsDP5525Series()) {
        f = base * ((p[17] & 7) + 1);
    } else if (IsSM16389Series()) {
        const int low = p[17] & 3;
        const int div = !Bit(p[17], 1) ? 1 : low == 2 ? 2 : 4;
        f = base * orOne(p[13] & 31) / (orOne(p[9] & 31) * div);
    } else if (IsTLC6983Series()) {
        f = base * ((c[4] >> 4) + 1);
    } else if (chip == 205) {
        const int e = p[8] >> 1;
        // A five-bit divider split over two bytes: its top bit is the lowest bit of p[8] and the
        // other four are the upper half of p[9].
        const int gg = ((p[8] & 1) << 4) | (p[9] >> 4);
        const int m = 1 << (3 - (p[9] & 3));
        f = base * maxq(e) / (m * maxq(gg));
    } else if (chip == 273) {
        const int m = orOne((p[0] & 15) * 2 + (p[1] >> 7));
        static const int kW[4] = {8, 4, 2, 1};
        // Multipliers below 20 are raised to 20, and m is at least 1, so no register contents can
        // make the divisor 0.
        f = base * std::max(p[1] & 127, 20) / (m * ((p[8] >> 5) + 1) * kW[(p[0] >> 4) & 3]);
    } else if (IsHX8864Series()) {
        auto factor = [](int v) { return v == 0 ? 1 : v == 1 ? 2 : 4; };
        const int k = factor((p[53] >> 6) & 3) * factor((p[53] >> 4) & 3);
        f = base * (((p[53] >> 1) & 7) + 9) / k;
    } else if (IsCFD555ASeries()) {
        f = base * ((g[1] & 63) + 1) / ((g[0] & 3) + 1);
    } else if (IsD8027Series()) {
        f = base;
    } else if (IsDP3263Series()) {
        f = base;
        // The two adjustments are independent and cancel out when both bits are set.
        if (GetLockRefresh() & 1) f /= 2;
        if (p[25] & 1) f *= 2;
    } else if (chip == 114) {
        f = 0.8;
    } else if (chip == 269) {
        f = 0.61;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MHz", f);
    return text;
}

// ======================================================================
// Register blocks: scan and gray fields, chip defaults, decoder images
// ======================================================================

namespace {

// Sets bits lo..hi of a byte to v.
void SetField(uint8_t& byte, int lo, int hi, unsigned v) {
    // Bits of v above the field are cut off and never spill into neighbouring bits: lo = 2, hi = 3
    // and v = 5 write 1 into the field. The rest of the byte is kept.
    const unsigned mask = ((1u << (hi - lo + 1)) - 1u) << lo;
    byte = static_cast<uint8_t>((byte & ~mask) | ((v << lo) & mask));
}

// Sets bits lo..hi of the big-endian word at p to v.
void SetWordField(uint8_t* p, int lo, int hi, unsigned v) {
    // Needed for fields that cross the byte boundary. Bits 7 to 10 with v = 15 are 0x0780, that is
    // bits 0 to 2 of the first byte and bit 7 of the second.
    unsigned w = (static_cast<unsigned>(p[0]) << 8) | p[1];
    const unsigned mask = ((1u << (hi - lo + 1)) - 1u) << lo;
    w = (w & ~mask) | ((v << lo) & mask);
    p[0] = static_cast<uint8_t>(w >> 8);
    p[1] = static_cast<uint8_t>(w);
}

// Turns a scan count into a register value of count minus 1, limited to cap - 1. Zero counts as 1:
// with a cap of 8, counts of 0, 5 and 16 give 0, 4 and 7.
unsigned Clamped(int s, int cap) {
    if (s == 0) s = 1;
    return static_cast<unsigned>((s < cap ? s : cap) - 1);
}

// Also gives count minus 1, but wraps instead of limiting. With a mask of 31 a count of 33 gives
// 0, where Clamped with a cap of 32 gives 31; a count of 0 becomes 255 and so fills the field with
// ones. The two helpers agree only for counts within the field, so they cannot be swapped freely.
unsigned Masked(int s, unsigned mask) {
    return static_cast<uint8_t>(s - 1) & mask;
}

// Writes the same field into three bytes two apart: first = 2 reaches bytes 2, 4 and 6.
void Triple(uint8_t* c, int first, int lo, int hi, unsigned v) {
    for (int i = 0; i < 3; ++i) SetField(c[first + 2 * i], lo, hi, v);
}

void WordTriple(uint8_t* c, int lo, int hi, unsigned v) {
    for (int i = 0; i < 3; ++i) SetWordField(c + 2 + 2 * i, lo, hi, v);
}

}  // namespace

// Stores the scan count in the field where the current chip keeps it. The work is done on copies
// of the four register blocks, which are all stored back at the end, so other fields keep their
// values and a chip without a case stores its blocks unchanged. ResetChipCustom calls this after
// storing its own rows and then reads the blocks again.
void CHWParamRcvGeneral::SetChipRegScan(uint8_t scanCount) {
    SChipCustom custom = GetChipCustom();
    SChipCustomEX ex = GetChipCustomEX();
    SChipGrobalConfig global = GetChipGrobalConfig();
    SChipCustomPlus plus = GetChipCustomPlus();
    uint8_t* c = custom.data;
    uint8_t* x = ex.data;
    uint8_t* p = plus.data;
    const int s = scanCount;
    const int chip = static_cast<int16_t>(m_chipType);
    const int alt = static_cast<int16_t>(m_chipTypeEx);
    switch (chip) {
        case 17:
        case 52:
            Triple(c, 2, 0, 2, Clamped(s, 8));
            break;
        case 21:
        case 23:
            SetField(c[2], 0, 2, Clamped(s, 8));
            break;
        case 27:
            // The field is five bits wide although the value stops at 7, so bits 3 and 4 are
            // cleared as well. Chips 17 and 52 have the same limit but leave those bits alone.
            Triple(c, 2, 0, 4, Clamped(s, 8));
            break;
        case 18:
        case 28:
        case 47:
        case 65:
        case 133:
        case 196:
        case 206:
            Triple(c, 2, 0, 4, Clamped(s, 32));
            break;
        case 226:
            if (alt == 266)
                Triple(c, 2, 0, 5, Clamped(s, 64));
            else
                Triple(c, 2, 0, 4, Clamped(s, 32));
            break;
        case 198:
            Triple(c, 2, 0, 4, Masked(s, 31));
            break;
        case 200:
            if (alt == 208)
                Triple(c, 2, 0, 2, Clamped(s, 8));
            else
                Triple(c, 2, 0, 4, Masked(s, 31));
            break;
        case 218:
            if (alt == 233) {
                Triple(c, 2, 0, 4, Clamped(s, 16));
            } else if (alt == 234) {
                Triple(c, 2, 0, 4, Clamped(s, 32));
            } else {
                Triple(c, 2, 0, 4, Masked(s, 31));
                // The five-bit field holds counts up to 32, so bit 5 of count minus 1 goes into
                // bit 2 of three other registers. A count of 40 is 39, which splits into 7 in the
                // low field and 1 here.
                for (int i : {13, 15, 17}) SetField(p[i], 2, 2, (Masked(s, 0xFF) >> 5) & 1);
            }
            break;
        case 224:
            Triple(c, 2, 0, 4, Masked(s, 31));
            for (int i : {13, 15, 17}) SetField(p[i], 2, 2, (Masked(s, 0xFF) >> 5) & 1);
            break;
        case 228:
            Triple(c, 2, 0, 4, Masked(s, 31));
            if (alt == 121) {
                for (int i : {13, 15, 17}) SetField(p[i], 2, 2, (Masked(s, 0xFF) >> 5) & 1);
                for (int i : {18, 20, 22}) SetField(p[i], 6, 6, (Masked(s, 0xFF) >> 6) & 1);
            } else {
                for (int i : {13, 15, 17})
                    SetField(p[i], 2, 2, (static_cast<unsigned>(s) >> 5) & 1);
            }
            break;
        case 42:
            Triple(c, 2, 0, 3, Clamped(s, 16));
            break;
        case 222:
            Triple(c, 2, 0, 3, Masked(s, 15));
            break;
        case 207:
            // Outside the FM6363 series a count below 33 is raised to 33, so the field holds 32 to
            // 63. ResetChipCustom applies the same limit to its own rows for this chip, and the
            // two need to stay in step.
            Triple(c, 2, 0, 5, IsFM6363Series() ? Masked(s, 63) : Clamped(s < 33 ? 33 : s, 64));
            break;
        case 20: {
            const unsigned g = Clamped(s, 8);
            // The two-bit code is in Gray order: counts of 1, 2, 3 and 4 are written as 0, 1, 3
            // and 2. Larger counts write 3.
            static const unsigned kMap[4] = {0, 1, 3, 2};
            SetField(c[2], 2, 3, g < 4 ? kMap[g] : 3);
            break;
        }
        case 24:
            Triple(c, 2, 2, 4, Clamped(s, 8));
            break;
        case 25:
        case 57:
            Triple(c, 2, 2, 5, Clamped(s, 16));
            break;
        case 54:
        case 64:
            Triple(c, 8, 2, 5, Clamped(s, 16));
            break;
        case 139:
            Triple(c, 8, 2, 6, Masked(s, 31));
            break;
        case 191:
            // This field computes min(S, 32) - 1 in 5 bits: S = 0 gives 31.
            SetField(c[2], 2, 6, s == 0 ? 31u : Clamped(s, 32));
            break;
        case 203:
            SetField(c[2], 2, 6, Masked(s, 31));
            break;
        case 256:
            Triple(c, 2, 2, 7, Masked(s, 63));
            break;
        case 257:
            Triple(c, 2, 1, 7, Masked(s, 127));
            break;
        case 171:
        case 172:
        case 178:
            // These chips store the count itself, not count minus 1, which is why 1 is added back:
            // 0 is stored as 1 and anything over 32 as 32. The field has six bits so that 32 fits.
            Triple(c, 8, 1, 6, Clamped(s, 32) + 1);
            break;
        case 232:
            SetField(c[5], 0, 4, Clamped(s, 32));
            break;
        case 26:
        case 53:
        case 58:
        case 59: {
            // The low four bits of the count are stored without subtracting 1 and are split over
            // two bytes. A count of 13, binary 1101, puts 3 in bits 0-1 of c[11] and 1 in bits 6-7
            // of c[12].
            const unsigned v = static_cast<unsigned>(s) & 15;
            SetField(c[11], 0, 1, (v >> 2) & 3);
            SetField(c[12], 6, 7, v & 3);
            break;
        }
        case 30:
        case 130:
            WordTriple(c, 7, 10, Clamped(s, 16));
            break;
        case 55:
            WordTriple(c, 6, 9, Masked(s, 15));
            break;
        case 43:
        case 45:
        case 132:
        case 242:
            WordTriple(c, 6, 10, Masked(s, 31));
            break;
        case 129:
            WordTriple(c, 6, 10, (alt == 230 || alt == 265) ? Clamped(s, 32) : Masked(s, 31));
            break;
        case 119:
        case 261:
            WordTriple(c, 6, 11, Masked(s, 63));
            break;
        case 86:
        case 221:
        case 253:
            WordTriple(c, 7, 12, Masked(s, 63));
            break;
        case 131:
        case 197:
            // For these two chips the field is in the global configuration, in the word formed by
            // its first two bytes. SetRegisterGray writes the same field from m_scanMode.
            SetWordField(global.data, 5, 9, Clamped(s, 32));
            break;
        case 184:
            if (alt == 186) {
                // Variant 186 has a six-bit field where the others have five. The count is stored
                // as it is, without subtracting 1, once in the custom block and twice in the
                // extension.
                SetField(c[14], 0, 5, static_cast<unsigned>(s) & 63);
                SetField(x[0], 0, 5, static_cast<unsigned>(s) & 63);
                SetField(x[2], 0, 5, static_cast<unsigned>(s) & 63);
            } else {
                SetField(c[14], 0, 4, static_cast<unsigned>(s) & 31);
                SetField(x[0], 0, 4, static_cast<unsigned>(s) & 31);
                SetField(x[2], 0, 4, static_cast<unsigned>(s) & 31);
            }
            break;
        case 71:
        case 187:
        case 229:
        case 272:
            for (int i : {1, 2, 3}) SetField(p[i], 0, 5, Masked(s, 63));
            break;
        case 193:
        case 194:
            // Writes the whole byte, so bits 6 and 7 are cleared. The case above it goes through
            // SetField and keeps them.
            for (int i : {1, 2, 3}) p[i] = static_cast<uint8_t>(Masked(s, 63));
            break;
        case 120:
            for (int i : {31, 33, 35}) SetField(p[i], 0, 5, Masked(s, 63));
            break;
        case 223:
            SetField(p[0], 0, 5, Masked(s, 63));
            break;
        case 199:
        case 205:
            SetField(p[0], 0, 4, Masked(s, 31));
            break;
        case 273:
            SetField(p[4], 0, 4, Masked(s, 31));
            break;
        case 210:
            SetField(p[0], 0, 4, Clamped(s, 32));
            break;
        case 124:
            // Counts outside 1 to 8 do not fit three bits and leave the registers alone. The value
            // is split: a count of 6 is 5, binary 101, so bit 0 of the even bytes gets 1 and bits
            // 6-7 of the odd bytes get 1.
            if (s >= 1 && s <= 8) {
                const unsigned v = static_cast<unsigned>(s - 1);
                for (int i : {0, 2, 4}) SetField(p[i], 0, 0, (v >> 2) & 1);
                for (int i : {1, 3, 5}) SetField(p[i], 6, 7, v & 3);
            }
            break;
        case 204:
            Triple(c, 8, 3, 5, 7);
            break;
        case 114:
        case 269:
            // These chips keep their scan count in a separate register object, which is changed
            // directly; the four blocks are stored back below without a change.
            m_xm11202gRegData->SetScanNum(scanCount);
            break;
        default:
            break;
    }
    SetChipCustom(custom);
    SetChipCustomEX(ex);
    SetChipGrobalConfig(global);
    SetChipCustomPlus(plus);
}

// Encodes the gray level in the registers of the current chip. Only the blocks a case changes are
// stored, and chips without a case are left alone. Most cases use m_grayLevel directly, while
// chips 65, 131, 197 and 257 ask GetGrayLevel(), so the two sources must not be merged without
// checking that they agree.
void CHWParamRcvGeneral::SetRegisterGray() {
    const int chip = static_cast<int16_t>(m_chipType);
    const int l = m_grayLevel;
    SChipCustom custom = GetChipCustom();
    SChipCustomEX ex = GetChipCustomEX();
    SChipGrobalConfig global = GetChipGrobalConfig();
    SChipCustomPlus plus = GetChipCustomPlus();
    uint8_t* c = custom.data;
    uint8_t* x = ex.data;
    uint8_t* g = global.data;
    uint8_t* p = plus.data;
    switch (chip) {
        case 53:
            SetField(x[0], 0, 1, static_cast<unsigned>(l) & 3);
            SetChipCustomEX(ex);
            break;
        case 65: {
            const int e = GetGrayLevel();
            // Levels other than 14 and 16 have no code for this chip, so the registers keep their
            // last valid setting.
            if (e != 14 && e != 16) break;
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, e == 14 ? 1 : 0);
            // The count calculation for this chip reads only c[3] and c[8]. Their divider bits are
            // copied to the matching registers of the other two sets, so that all three run with
            // the same count.
            SetField(c[5], 6, 6, Bit(c[3], 6));
            SetField(c[7], 6, 6, Bit(c[3], 6));
            SetField(c[10], 2, 2, Bit(c[8], 2));
            SetField(c[12], 2, 2, Bit(c[8], 2));
            SetChipCustom(custom);
            break;
        }
        case 117:
            if (m_highRefreshStyle & 0x10) {
                // Levels 10 to 16 become 6 down to 0, and any other level becomes 7. The bits go
                // into three registers, lowest first, in the order in which the count calculation
                // puts them together: level 13 is 3, so p[0] and p[6] get 1 and p[12] gets 0.
                const unsigned f = (l >= 10 && l <= 16) ? static_cast<unsigned>(16 - l) : 7u;
                SetField(p[0], 1, 1, f & 1);
                SetField(p[6], 1, 1, (f >> 1) & 1);
                SetField(p[12], 1, 1, (f >> 2) & 1);
            } else {
                // All three bits set form the code 7, which the count calculation treats as an
                // exponent of 8. The level itself then goes into p[26] instead: level 12 gives 2^3
                // = 8.
                for (int i : {0, 6, 12}) SetField(p[i], 1, 1, 1);
                // Low 8 bits of 2^(L - 9); a level read from a file may be
                // large, and from 2^8 on those bits are 0.
                p[26] = (l < 9 || l - 9 >= 8) ? 0 : static_cast<uint8_t>(1u << (l - 9));
            }
            SetChipCustomPlus(plus);
            break;
        case 119:
            for (uint8_t* b : {&c[15], &x[1], &x[3]})
                SetField(*b, 2, 3, static_cast<unsigned>(16 - l) & 3);
            SetChipCustom(custom);
            SetChipCustomEX(ex);
            break;
        case 124:
            if (l >= 12 && l <= 14) {
                // Level 14 is stored as 0, 13 as 1 and 12 as 2, the number of right shifts that
                // the count calculation applies to 16384.
                for (int i : {0, 2, 4}) SetField(p[i], 5, 6, static_cast<unsigned>(14 - l));
                SetChipCustomPlus(plus);
            }
            break;
        case 131:
        case 197: {
            const int e = GetGrayLevel();
            SetField(g[0], 4, 5, static_cast<unsigned>(16 - e) & 3);
            // Rewrites the scan field together with the gray field, with the same limit of 32 as
            // SetChipRegScan, so both fields of the block are current when it is stored.
            SetWordField(g, 5, 9, Clamped(m_scanMode, 32));
            SetChipGrobalConfig(global);
            break;
        }
        case 200: {
            const unsigned v =
                m_chipTypeEx == 208 ? (static_cast<unsigned>(l) & 1) : (l == 13 ? 1 : 0);
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, v);
            SetChipCustom(custom);
            break;
        }
        case 204:
            for (int i : {2, 4, 6}) SetField(c[i], 5, 6, static_cast<unsigned>(l + 3) & 3);
            SetChipCustom(custom);
            break;
        case 205:
            SetField(p[1], 6, 6, static_cast<unsigned>(l) & 1);
            SetChipCustomPlus(plus);
            break;
        case 210:
            SetField(p[1], 4, 6, static_cast<unsigned>(16 - l) & 7);
            SetChipCustomPlus(plus);
            break;
        case 218:
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, l == 13 ? 1 : 0);
            SetChipCustom(custom);
            break;
        case 223:
            SetField(p[1], 6, 7, static_cast<unsigned>(16 - l) & 3);
            SetChipCustomPlus(plus);
            break;
        case 224:
        case 228: {
            // Level 16 is 0, 15 is 1, 14 is 2 and 13 is 3. The low bit goes to bit 7 of c[3], c[5]
            // and c[7], the high bit to bit 6 of c[8], c[10] and c[12]; level 14 therefore sets
            // only the second group.
            const unsigned v = static_cast<unsigned>(16 - l) & 3;
            for (int i : {3, 5, 7}) SetField(c[i], 7, 7, v & 1);
            for (int i : {8, 10, 12}) SetField(c[i], 6, 6, (v >> 1) & 1);
            SetChipCustom(custom);
            break;
        }
        case 256:
            for (int i : {2, 4, 6}) SetField(c[i], 0, 0, l == 13 ? 1 : 0);
            SetChipCustom(custom);
            break;
        case 257: {
            const int e = GetGrayLevel();
            // The codes do not follow the order of the levels, and the count tables for chip 257
            // are indexed by them. Levels outside 11 to 14 give -1 and leave the registers
            // unchanged.
            const int v = e == 12 ? 0 : e == 14 ? 1 : e == 11 ? 2 : e == 13 ? 3 : -1;
            if (v < 0) break;
            for (int i : {3, 5, 7}) SetField(c[i], 5, 6, static_cast<unsigned>(v));
            SetChipCustom(custom);
            break;
        }
        case 261:
            for (int i : {9, 11, 13}) SetField(c[i], 2, 2, static_cast<unsigned>(l) & 1);
            SetChipCustom(custom);
            break;
        case 273:
            SetField(p[5], 4, 5, static_cast<unsigned>(16 - l) & 3);
            SetChipCustomPlus(plus);
            break;
        default:
            break;
    }
}

// ---- SL9736 P values ------------------------------------------------------

namespace {
// Keeps the top two bits of the byte, so a new scan count does not disturb the flags that the
// default tables put there.
void SetLow6(uint8_t& b, int v) {
    b = static_cast<uint8_t>((b & 0xC0) | (v & 63));
}
}  // namespace

// Gives the starting values for entries 3 to 6; entries 0 to 2 stay 0. From a count of 2 up, the
// results lie between 0 and S - 1, which PValue relies on. A count of 16 gives 11, 9, 13 and 15.
// Counts of 2, 3 and 4 have rows of their own, because S - 5 would be negative for them.
void SLS9736Base::PValues(uint8_t S, uint8_t pv[7]) {
    for (int i = 0; i < 7; ++i) pv[i] = 0;
    if (S < 2) return;
    if (S == 2) {
        pv[3] = pv[4] = pv[5] = pv[6] = 1;
    } else if (S == 3) {
        pv[3] = 1;
        pv[4] = 2;
        pv[5] = 0;
        pv[6] = 2;
    } else if (S == 4) {
        pv[3] = 3;
        pv[4] = 1;
        pv[5] = 1;
        pv[6] = 3;
    } else {
        pv[3] = static_cast<uint8_t>(S - 5);
        // For counts of 5 and 6, S - 7 is negative, so S is added once: a count of 5 gives 3 and 6
        // gives 5.
        pv[4] = static_cast<uint8_t>(S >= 7 ? S - 7 : 2 * S - 7);
        pv[5] = static_cast<uint8_t>(S - 3);
        pv[6] = static_cast<uint8_t>(S - 1);
    }
}

uint8_t SLS9736Base::GetValidPValue(uint8_t S, uint8_t P, uint8_t c) {
    // Without this test a count of 0 would leave the loop below adding 0 to a negative number for
    // ever.
    if (S == 0) return 0;
    int v = int(P) - 8 * int(c) + S;
    while (v < 0) v += S;
    return static_cast<uint8_t>(v);
}

uint8_t SLS9736Base::PValue(uint8_t S, uint8_t P, uint8_t c) {
    // Steps back 8 for each unit of c and wraps around at S. With S = 16, P = 11 and c = 3 the
    // difference is -13, and adding 16 gives 3. A difference that is not negative needs no wrap,
    // as P is already below S.
    const int v = int(P) - 8 * int(c);
    return v >= 0 ? static_cast<uint8_t>(v) : GetValidPValue(S, P, c);
}

// Maps a pin and an entry number to a byte of the record. Pin 15 uses the value bytes of the
// register pairs at the front: k = 3 to 6 are bytes 29, 31, 33 and 35. Pins 8 to 14 use groups of
// seven bytes from 42 on, so k = 3 with pin 14 is byte 42 and with pin 8 byte 48. The remaining
// pins count down from byte 75 and ignore k. Positions outside these ranges are dropped.
void SLS9736Custom::SetPValue(uint8_t pin, uint8_t k, uint8_t value) {
    int index;
    if (pin == 15) {
        if (k >= 10) return;
        index = 23 + 2 * k;
    } else if (pin >= 8 && pin <= 14) {
        const int ch = 7 * k - pin - 7;
        if (ch < 0 || ch > 33) return;
        index = 42 + ch;
    } else if (pin >= 2 && pin <= 35) {
        index = 42 + 35 - pin;
    } else {
        return;
    }
    SetLow6(data[index], value);
}

void SLS9736Custom::SetP3toP6(uint8_t S) {
    uint8_t pv[7];
    PValues(S, pv);
    // This loop fills bytes 42 to 69 and the four pair bytes for pin 15; the line after it fills
    // bytes 70 to 75 for pins 7 down to 2, using entry 3 only. Together they cover the whole area
    // behind the register pairs.
    for (uint8_t pin = 8; pin <= 15; ++pin)
        for (uint8_t k = 3; k <= 6; ++k) SetPValue(pin, k, PValue(S, pv[k], pin));
    for (int i = 0; i < 6; ++i) SetLow6(data[75 - i], PValue(S, pv[3], uint8_t(2 + i)));
}

void SLS9736Custom::SetScanNum(uint8_t S) {
    // Counts that cannot be held as S - 1 in six bits are ignored, and the previous scan settings
    // stay in place.
    if (S < 1 || S > 64) return;
    SetP3toP6(S);
    SetLow6(data[13], S - 1);
}

void SLS9736CustomEx::SetP3toP6(uint8_t S) {
    uint8_t pv[7];
    PValues(S, pv);
    // Fills bytes 0 to 25: two bytes for entry 3, then eight bytes each for entries 4, 5 and 6,
    // stored with the highest offset first. For S = 16 byte 9 holds 9, and byte 8 holds 9 - 8 = 1.
    SetLow6(data[1], pv[3]);
    SetLow6(data[0], PValue(S, pv[3], 1));
    for (uint8_t i = 0; i < 8; ++i) {
        SetLow6(data[9 - i], PValue(S, pv[4], i));
        SetLow6(data[17 - i], PValue(S, pv[5], i));
        SetLow6(data[25 - i], PValue(S, pv[6], i));
    }
}

void SLS9736CustomEx::SetScanNum(uint8_t S) {
    if (S < 1 || S > 64) return;
    SetP3toP6(S);
}

// The scan settings are spread over two records. Both have to be updated with the same count, or
// their entries would belong to different scans.
void CHWParamRcvGeneral::UpdateSL9736Scan(uint8_t scanCount) {
    m_pDecodeParam->SetScanNum(scanCount);
    m_ls9736CustomEx.SetScanNum(scanCount);
}

void CHWParamRcvGeneral::ResetDecodingChipPara() {
    // The upper five bits select the table and the low three are ignored, so 0x80 to 0x87 are
    // treated alike. Other kinds leave the record as it is.
    const uint8_t kind = m_decodingChip & 0xF8;
    SLS9736Custom& d = *m_pDecodeParam;
    auto pairs = [&d](const uint8_t(&v)[42]) { std::memcpy(d.data, v, 42); };
    if (kind == 0x80) {
        static const uint8_t k9736[42] = {
            0x21, 0x90, 0x29, 0x80, 0x2E, 0x90, 0x11, 0x8A, 0x1C, 0x80, 0x1D, 0xBF, 0x22, 0x80,
            0x12, 0xAF, 0x13, 0xBE, 0x14, 0xAA, 0x15, 0xBE, 0x16, 0xBA, 0x17, 0x87, 0x23, 0x80,
            0x18, 0x80, 0x19, 0x80, 0x1A, 0x80, 0x1B, 0x80, 0x26, 0xA9, 0x27, 0xAA, 0x28, 0xAA};
        pairs(k9736);
        // Clears only the part behind byte 25; bytes 0 to 25 are the ones the scan update fills.
        std::memset(&m_ls9736CustomEx[26], 0, 64 - 26);
        // Has to come after the table is copied, because the scan update changes bytes inside it,
        // such as 13 and 29. In the other order the table would overwrite them. A scan mode
        // outside 1 to 64 leaves the table's own values.
        if (m_scanMode >= 1 && m_scanMode <= 64) UpdateSL9736Scan(m_scanMode);
    } else if (kind == 0xA8) {
        const uint8_t head[4] = {0x50, 0x00, 0x80, 0x0A};
        std::memcpy(d.data, head, 4);
        std::memset(d.data + 4, 0, 53);
    } else if (kind == 0x90) {
        static const uint8_t k9735[42] = {
            0x21, 0x90, 0x29, 0x80, 0x2E, 0x90, 0x11, 0x8A, 0x1C, 0x80, 0x1D, 0xBF, 0x22, 0x87,
            0x12, 0xAF, 0x13, 0xBE, 0x14, 0xBA, 0x15, 0xAB, 0x16, 0xAF, 0x17, 0x86, 0x23, 0x80,
            0x18, 0x87, 0x19, 0x85, 0x1A, 0x83, 0x1B, 0x81, 0x26, 0xA9, 0x27, 0xAA, 0x28, 0xAA};
        pairs(k9735);
        std::memset(d.data + 42, 0, 34);
    }
}

// ---- chip defaults ------------------------------------------------------------

namespace {

// Reads the same kind of text as ApplyControlRow but knows no "keep" token and no limit: it writes
// as many bytes as the text names, so the caller has to make sure that they fit behind dst.
void PutHex(uint8_t* dst, const char* hex) {
    for (const char* p = hex; *p;) {
        while (*p == ' ') ++p;
        if (!*p) break;
        *dst++ = static_cast<uint8_t>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16));
        p += 2;
    }
}

// Defaults of the ICN2055-family register records (addresses 2 to 34).
void ResetIcn2055Plus(SChipCustomPlus& plus) {
    static const uint8_t kRgb[33][3] = {
        {0x1F, 0x1F, 0x1F}, {0x3F, 0x3F, 0x3F}, {0x03, 0x03, 0x03}, {0x0C, 0x0C, 0x0C},
        {0x02, 0x02, 0x02}, {0x20, 0x20, 0x20}, {0x20, 0x20, 0x20}, {0x08, 0x08, 0x08},
        {0x08, 0x08, 0x08}, {0x00, 0x00, 0x00}, {0x01, 0x20, 0x20}, {0x01, 0x01, 0x01},
        {0x04, 0x04, 0x04}, {0x01, 0x01, 0x01}, {0x82, 0x82, 0x82}, {0x21, 0x21, 0x21},
        {0x01, 0x01, 0x01}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00}, {0xF0, 0xF0, 0xF0}, {0x1F, 0x1F, 0x2F}, {0x00, 0x50, 0x00},
        {0x1F, 0x1F, 0x1F}, {0x10, 0x10, 0x10}, {0xD0, 0xD0, 0xD0}, {0xCA, 0xCA, 0xCA},
        {0x42, 0x46, 0x48}, {0x04, 0x20, 0x20}, {0x08, 0x08, 0x10}, {0x01, 0x01, 0x01},
        {0x1C, 0x1C, 0x1C}};
    // Builds 45 records of four bytes, an address followed by three values. The addresses run from
    // 2 to 35, then 0x70 to 0x74, then 0xF0 to 0xF5. The table covers addresses 2 to 34 only, so
    // address 35 and the two upper groups get zeros.
    for (int i = 0; i <= 44; ++i) {
        uint8_t* r = &plus[4 * i];
        const int addr = i <= 33 ? i + 2 : i <= 38 ? 0x70 + (i - 34) : 0xF0 + (i - 39);
        r[0] = static_cast<uint8_t>(addr);
        if (addr >= 2 && addr <= 34) {
            r[1] = kRgb[addr - 2][0];
            r[2] = kRgb[addr - 2][1];
            r[3] = kRgb[addr - 2][2];
        } else {
            r[1] = r[2] = r[3] = 0;
        }
    }
    plus[255] = 5;
}

// Each flag is a single bit, so GroupBlocks can return any combination in one number, and 0 can
// mean that the chip has no entry.
enum : unsigned {
    kBlkCustom = 1,
    kBlkEx = 2,
    kBlkGlobal = 4,
    kBlkPlus = 8,
    kBlkControl = 16,
};

// Rows given by code only: the blocks each writes (with constants of zero
// here, for want of vendor data) before its scan field is set.
unsigned GroupBlocks(int chip, int alt, bool& keepSerial) {
    keepSerial = true;
    static const int kCustomOnly[] = {
        4,   5,   6,   13,  7,   8,   9,   10,  11,  12,  17,  18,  19,  21,  22,
        23,  24,  25,  26,  27,  28,  31,  42,  44,  45,  46,  52,  53,  54,  55,
        57,  58,  59,  64,  79,  80,  82,  83,  87,  89,  90,  91,  92,  130, 134,
        137, 139, 143, 162, 163, 164, 165, 168, 171, 172, 176, 177, 178, 179, 183,
        188, 192, 204, 209, 213, 222, 231, 237, 238, 239, 242, 268, 274, 275, 276};
    static const int kCustomEx[] = {65, 129, 132, 196, 256};
    static const int kCustomExGlobal[] = {131, 197, 198, 202, 206, 221, 226, 245, 259, 261};
    static const int kThreePlus[] = {86, 119, 227, 228, 232, 253, 257};
    static const int kThreePlusControl[] = {200, 218, 224};
    static const int kPlusOnly[] = {116, 117, 120, 122, 124, 187, 199, 201,
                                    205, 214, 215, 249, 260, 267, 272, 273};
    static const int kPlusControl[] = {210, 223, 229};
    auto in = [chip](const int* b, const int* e) { return std::find(b, e, chip) != e; };
#define FENX_IN(a) in(std::begin(a), std::end(a))
    // SUM2033 run as 230 or 265 has a global configuration of its own.
    if (chip == 129 && (alt == 230 || alt == 265)) return kBlkCustom | kBlkEx | kBlkGlobal;
    if (FENX_IN(kCustomOnly)) return kBlkCustom;
    if (FENX_IN(kCustomEx)) return kBlkCustom | kBlkEx;
    if (FENX_IN(kCustomExGlobal)) return kBlkCustom | kBlkEx | kBlkGlobal;
    if (FENX_IN(kThreePlus)) return kBlkCustom | kBlkEx | kBlkGlobal | kBlkPlus;
    if (FENX_IN(kThreePlusControl))
        return kBlkCustom | kBlkEx | kBlkGlobal | kBlkPlus | kBlkControl;
    if (FENX_IN(kPlusOnly)) return kBlkPlus;
    if (FENX_IN(kPlusControl)) return kBlkPlus | kBlkControl;
    if (chip == 182) return kBlkCustom | kBlkControl;
    if (chip == 48 || chip == 49 || chip == 211 || chip == 264) return kBlkCustom;
#undef FENX_IN
    keepSerial = false;
    return 0;
}

}  // namespace

// Brings the registers of the current chip to their defaults. The control record comes first, as
// some cases below change single bytes of it. The blocks are then edited in local copies and
// stored together after the switch, and the serial type is settled last, when it is known whether
// the chip had defaults at all.
void CHWParamRcvGeneral::ResetChipCustom() {
    SetAdjustFrameRate(false);
    SetInPutFrameRateIndex(5);
    ResetChipControl();

    const int chip = static_cast<int16_t>(m_chipType);
    const int alt = static_cast<int16_t>(m_chipTypeEx);
    const int s = m_scanMode;
    if (IsPWMChip()) {
        SChipCustom c = GetChipCustom();
        if (IsSCL8060Chip()) {
            c[0] &= 0x7F;
        } else {
            const uint16_t f = GetSerialClockFrequency();
            // Bytes 0 and 1 hold the serial clock setting in 15 bits, high byte first, with bit 7
            // of byte 0 set as a flag. A setting of 500, or 0x1F4, is stored as 81 F4. For the
            // SCL8060 only the flag is cleared.
            c[0] = static_cast<uint8_t>(0x80 | ((f >> 8) & 0x7F));
            c[1] = static_cast<uint8_t>(f);
        }
        SetChipCustom(c);
    }
    SChipCustom custom = GetChipCustom();
    // Starts at byte 2, so the clock setting in bytes 0 and 1 survives the reset.
    std::memset(custom.data + 2, 0, 14);
    SetChipCustom(custom);
    SChipCustomEX ex{};
    SetChipCustomEX(ex);

    // Unlike the custom block and its extension, these two start from their stored contents. A
    // case that does not clear or write them keeps the previous values.
    SChipGrobalConfig global = GetChipGrobalConfig();
    SChipCustomPlus plus = GetChipCustomPlus();
    uint8_t* c = custom.data;
    bool serialToZero = false;
    bool known = true;
    switch (chip) {
        case 16:
            PutHex(c + 2, "86 B0 86 B0 86 B0 00 00 00 00 00 00 00 00");
            break;
        case 20: {
            const uint8_t d = GetDefaultCurrent();
            c[2] = c[4] = c[6] = 0x0E;
            c[3] = c[5] = c[7] = d;
            break;
        }
        case 30:
        case 43:
            PutHex(c + 2, "07 EB 07 EB 07 EB F3 52 34 52 D8 52 00 00");
            break;
        case 33:
        case 68:
            // Starts at byte 0, so for these chips the row also replaces the two clock bytes.
            PutHex(c, "01 F4 03 20");
            break;
        case 47:
            if (alt == 138) {
                // 0x60 sets bits 5 and 6, the divider field that the count calculation reads for
                // this variant. The scan value is put into the same byte, so a count of 16 gives
                // 0x6F. The row has 00 in bytes 2, 4 and 6 as place-holders, which is why v is
                // written after it.
                const uint8_t v = static_cast<uint8_t>(0x60 | Clamped(s, 32));
                PutHex(c + 2, "00 F9 00 F9 00 F9 C4 03 44 03 C4 03 79 00");
                c[2] = c[4] = c[6] = v;
                PutHex(ex.data, "79 00 79 00");
            } else {
                PutHex(c + 2, "DF 2B DF 2B DF 2B 42 00 62 00 62 00 00 21");
                PutHex(ex.data, "00 21 00 21");
            }
            break;
        case 71: {
            static const char* kRows =
                "00 3F 3F 3F 01 0F 0F 0F 02 01 01 01 03 BF BF BF 04 64 64 64 05 17 17 17 06 20 20 "
                "20 "
                "07 21 21 21 08 3D 3D 3D 09 00 00 00 0A 04 04 04 0B 08 08 08 0C 00 00 00 0D 56 56 "
                "56 "
                "0E 00 00 00";
            PutHex(plus.data, kRows);
            break;
        }
        case 114:
        case 269: {
            CXM11202GRegData regs = GetXM11202GRegData();
            // The chip type is set before the reset and the scan count after it, so the reset
            // cannot undo the scan setting.
            regs.chipType = static_cast<uint16_t>(chip);
            if (chip == 114)
                regs.Reset();
            else
                regs.ResetFor10480();
            regs.SetScanNum(static_cast<uint8_t>(s));
            SetXM11202GRegData(regs);
            break;
        }
        case 123:
            c[2] = 0x03;
            SetSerialClockFrequency(157);
            break;
        case 125:
            PutHex(c, "00 C8 01 90 21 08");
            SetSerialClockFrequency(95);
            break;
        case 133:
        case 207: {
            const bool own207 =
                chip == 207 && (alt == 0 || alt == 250 || alt == 252 ||
                                (alt != 241 && alt != 244 && alt != 247 && alt != 235));
            // Variants 244, 247 and 235 use fixed rows that do not depend on the scan count; only
            // the last branch works it in.
            if (alt == 244 || alt == 247) {
                PutHex(c + 2, "1F B8 1F B8 1F B8 53 9C 4B 9C 43 9C 68 B6");
                PutHex(ex.data, "68 B6 68 86");
                PutHex(global.data, "0E 00 0E 70 0E 70");
                if (alt == 247) {
                    plus.Clear();
                    plus[5] = 0x80;
                }
            } else if (alt == 235) {
                PutHex(c + 2, "1F B8 1F B8 1F B8 73 9C 67 9C 57 9C 60 B6");
                PutHex(ex.data, "60 B6 60 B6");
                PutHex(global.data, "1A 00 1A 70 1A 70");
                plus.Clear();
                PutHex(plus.data, "7E 08 7E 08 7E 08");
            } else {
                // Chip 207 without one of the special variants raises the count to at least 33, as
                // SetChipRegScan does: a count of 16 gives 0x20 there and 0x0F for chip 133. The
                // row that follows has zeros in bytes 2, 4 and 6, so v is written after it.
                const uint8_t v =
                    static_cast<uint8_t>(own207 ? Clamped(s < 33 ? 33 : s, 64) : Clamped(s, 32));
                PutHex(c + 2, "00 70 00 70 00 70 7F 9B 73 9B 5F 9B 40 07");
                c[2] = c[4] = c[6] = v;
                PutHex(ex.data, alt == 241 ? "42 07 42 07" : "40 07 40 07");
                if (alt == 241) PutHex(c + 14, "42 07");
                PutHex(global.data, "00 40 00 40 00 40");
            }
            break;
        }
        case 142:
            PutHex(c + 2, "00 7F 00 7F 00 7F");
            FromChipSetSckFrequency(104);
            break;
        case 180:
            SetSumChipCurrent(3);
            break;
        case 184: {
            // The value fills the scan field completely: six bits for variant 186 and five
            // otherwise, the same widths that SetChipRegScan uses for this chip.
            const uint8_t v = alt == 186 ? 0x3F : 0x1F;
            PutHex(c + 2, "FF CE FF CE FF CE F8 62 F0 62 E8 62 00 00");
            c[14] = v;
            ex[0] = v;
            ex[2] = v;
            SetSumChipCurrent(63);
            break;
        }
        case 193:
        case 194:
            ResetIcn2055Plus(plus);
            // Replaces the fixed 0x1F of the first record with the actual count minus 1; a count
            // of 32 gives 0x1F again.
            plus[1] = plus[2] = plus[3] = static_cast<uint8_t>((s - 1) & 63);
            // The control row for chips 193 and 194 leaves bytes 7 to 9 alone, so they get their
            // defaults here.
            m_chipControl[7] = m_chipControl[8] = m_chipControl[9] = 0x7D;
            break;
        case 191:
            // The scan value goes into bits 2 to 6 and the 2 sets bit 1. A count of 0 is treated
            // as 32, as in SetChipRegScan, and both give 0x7E.
            c[2] = static_cast<uint8_t>(((s == 0 ? 31u : Clamped(s, 32)) << 2) | 2);
            PutHex(c + 3, "40 00 40 00 40 44 40 44 40 44 40 00 0F");
            PutHex(ex.data, "00 0F 00 0F");
            PutHex(global.data, "40 06 50 03 60 00");
            PutHex(plus.data, "8B 01 A6 02 AD 03 D0 00 D0 00 D0 00");
            break;
        case 203:
            // Count minus 1 goes into bits 2 to 6, so a count of 16 gives 61. The low bits 01
            // select 128 in the count table for this chip.
            c[2] = static_cast<uint8_t>(4 * (static_cast<uint8_t>(s - 1) & 31) + 1);
            PutHex(c + 3, "3F 00 3F 00 3F 00 C2 01 C1 02 C0 41 00");
            PutHex(ex.data, "00 20 00 40");
            m_closeTimeEnable4051 = 25;
            m_closeTimeSwitch = 125;
            m_closeTimeDisable4051 = 125;
            m_closeTimeEnd = 62;
            m_chipControl[1] = 1;
            break;
        case 263:
            RecreateAXS6018Lib();
            plus.Clear();
            PutHex(plus.data, "01 01 08 00 00 01 00 01 00 06 05 03 03");
            PutHex(plus.data + 45, "0A 06 01 FF 32 FF FF FF");
            break;
        default: {
            bool keep;
            const unsigned blocks = GroupBlocks(chip, alt, keep);
            if (!blocks) {
                // Such a chip still has its cleared custom block stored, but its serial type is
                // set to 0 at the end.
                known = false;
                break;
            }
            if (blocks & kBlkGlobal) global.Clear();
            if (blocks & kBlkPlus) plus.Clear();
            if (blocks & kBlkControl) m_chipControl.Clear();
            // Write the rows first, then the scan field as the scan update does.
            SetChipCustom(custom);
            SetChipCustomEX(ex);
            SetChipGrobalConfig(global);
            SetChipCustomPlus(plus);
            SetChipRegScan(static_cast<uint8_t>(s));
            if (chip == 200 && alt == 208) {
                SChipCustom cc = GetChipCustom();
                // SetChipRegScan limits the count for this variant, while this wraps it: a count
                // of 12 gives 3 here instead of 7. It has to run after that call to take effect.
                Triple(cc.data, 2, 0, 2, static_cast<unsigned>(s - 1) & 7);
                SetChipCustom(cc);
            }
            // The scan field was written to the stored blocks, not to these copies. Without
            // reading them back, the store after the switch would overwrite it with the old
            // values.
            custom = GetChipCustom();
            ex = GetChipCustomEX();
            global = GetChipGrobalConfig();
            plus = GetChipCustomPlus();
            // The fields these rows take from the default current and the
            // chip count.
            if (chip == 44) {
                const uint8_t d = GetDefaultCurrent();
                for (int i : {2, 4, 6}) {
                    // The eight-bit current is split over two bytes: its top two bits go below the
                    // fixed 0x84, and its low six bits move up to bits 2-7 of the next byte. A
                    // current of 0xB5 gives 86 D4.
                    c[i] = static_cast<uint8_t>(0x84 | (d >> 6));
                    c[i + 1] = static_cast<uint8_t>(4 * d);
                }
            } else if (chip == 164 || chip == 165) {
                const uint8_t d = GetDefaultCurrent();
                for (int i : {2, 4, 6}) {
                    c[i] = 0xED;
                    c[i + 1] = static_cast<uint8_t>(d & 63);
                }
            } else if (chip == 205 || chip == 273) {
                const uint16_t n = GetChipNumber();
                plus[51] = static_cast<uint8_t>(n < 256 ? n : 255);
                if (n >= 256) plus[52] = static_cast<uint8_t>(n >> 8);
            }
            break;
        }
    }
    SetChipCustom(custom);
    SetChipCustomEX(ex);
    SetChipGrobalConfig(global);
    SetChipCustomPlus(plus);
    if (chip == 116) {
        SetSumChipCurrent(32);
        SetGrayLevel(12);
    } else if (chip == 209 || chip == 213 || chip == 274) {
        FromChipSetSckFrequency(104);
    }

    // Serial type: the conventional serial modes, the rows without defaults
    // and a few listed chips.
    if (chip >= 1 && chip <= 3) {
        // For chips 1 to 3 the chip number goes into the upper half of the byte and the lower half
        // is 1: chip 2 gives 0x21.
        m_serialType = static_cast<uint8_t>(0x01 | (chip << 4));
    } else if (!known) {
        serialToZero = true;
    } else {
        static const int kZero[] = {7, 9, 10, 12, 87, 120, 162, 168, 179, 182, 184, 192, 238, 239};
        serialToZero = std::find(std::begin(kZero), std::end(kZero), chip) != std::end(kZero);
    }
    if (serialToZero) m_serialType = 0;
}

void CHWParamRcvGeneral::RecreateAXS6018Lib() {
    delete m_pAXS6018Lib;
    // Cleared before the allocation, so that the member does not keep pointing at the deleted
    // object if new throws.
    m_pAXS6018Lib = nullptr;
    m_pAXS6018Lib = new CAXS6018Lib();
    // The flag is only ever lowered here; a successful load leaves it as it was.
    if (!m_pAXS6018Lib->IsLoaded()) m_bChipLibFresh = false;
}
