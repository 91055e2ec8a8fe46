#include "configDLL990X.h"

#include <cstring>

#include "sc9904.h"
#include "sc9904n.h"

uint16_t usMain0x[kImageWords];
unsigned char bIni0x = 0;
unsigned char bLoad0x = 0;
int32_t nchipID0x = 0;
char m_strModulePath0x[kModulePathSize];

int32_t START_LINE = 0, IP_ADDR_0X = 16, m_nVersionID0x = 0, if9904nf = 0, m_n16to16Version0x = 0,
        m_rgbSeq0x = 0, m_nCustomGammaFlag0x = 0;
int32_t Tsclk0x = 0, m_nFieldFrequence0x = 0, m_nBrightBF0x = 100, m_nMinPulse0x = 5;
double m_dDeltaK0x = 0.0, m_dR0Scale0x = 1.9, m_dGammaPara0x = 2.8;
int32_t m_nFixValue0x = 0, m_nGammaStep0x = 1, m_nGammaMax0x = 0, m_nGammaStart0x = 0;
double m_dErrorSet0R0x = 3.0, m_dErrorSet1R0x = 3.0, m_dErrorSet2R0x = 3.0;
double m_dErrorSet0G0x = 0.0, m_dErrorSet1G0x = 0.0, m_dErrorSet2G0x = 0.0;
double m_dErrorSet0B0x = 0.0, m_dErrorSet1B0x = 0.0, m_dErrorSet2B0x = 0.0;
int32_t m_n3DPara0x = 0, m_nICNumPer0x = 40, m_nFrameNum = 64, frequence0x = 0;
double dFrequence0x = 0.0;
int32_t m_nShiftLen0x = 0, m_nClockPhase0x = 0;
int32_t m_nCurrentR0x = 0, m_nCurrentG0x = 0, m_nCurrentB0x = 0;
int32_t m_nPreCurrentR0x = 0, m_nPreCurrentG0x = 0, m_nPreCurrentB0x = 0;
int32_t m_n16to16Mode0x = 0, m_nGearCurrent = 0, m_nIPVersion0x = 0, m_nControlCardId0x = 1;

const int SOFT_FLAG_LINE = 8, COL_ID_LINE = 9, ROW_ID_LINE = 10, PM_VERSION_LINE = 11,
          SEG0_LINE = 12;

namespace {

constexpr int kLoadedWords = 16384;
constexpr int kSettingsWords = 28;
// The 9904 register block with the words the interface keeps behind it.
constexpr int kRegisterWords = 25;
constexpr int kChip16Settings = 1024;

// Where the settings and register blocks of an image lie, from its words.
template <typename WordAt>
bool Layout(int chip, WordAt word, int& start, int& ip) {
    if (chip == 16) {
        start = kChip16Settings;
        ip = 0;
        return true;
    }
    start = word(SEG0_LINE);
    if (start > kImageWords - kSettingsWords) return false;
    ip = word(start);
    return ip <= kImageWords - kRegisterWords;
}

int Field(int word, int low, int high) {
    unsigned short v = 0;
    GetBit160x(word, low, high, &v);
    return v;
}

// Chip 16's current code c from its group-0 words: (high << 5) | low.
int Chip16Current(int colour) {
    return (Field(163 + colour, 0, 4) << 5) | Field(160 + colour, 0, 4);
}

}  // namespace

int iniDLL990X(int chipID) {
    ReadExecutableFolder(m_strModulePath0x);
    bIni0x = 1;
    nchipID0x = chipID;
    std::memset(usMain0x, 0, sizeof(usMain0x));
    return 0;
}

int uniniDLL990X(int /*unused*/) {
    bIni0x = 0;
    return 0;
}

int loadConfigBuffe990X(unsigned char* buffer, int length) {
    if (length == 0 || length > 32768) return 7;
    // A negative length or no buffer has nothing to load: refused rather
    // than reported as a loaded empty image.
    if (buffer == nullptr || length < 0) return 6;
    const int chip = nchipID0x;
    if (chip != 16) {
        // The chip byte is the low byte of word 9.
        if (length <= 2 * COL_ID_LINE) return 7;
        if (buffer[2 * COL_ID_LINE] != static_cast<unsigned>(chip & 0xFF)) return 1;
    }
    auto word = [buffer, length](int w) {
        const long at = 2L * w;
        if (at + 1 >= length) return at < length ? static_cast<int>(buffer[at]) : 0;
        return buffer[at] | (buffer[at + 1] << 8);
    };
    int start = 0;
    int ip = 0;
    if (!Layout(chip, word, start, ip)) return 7;
    std::memset(usMain0x, 0, sizeof(usMain0x));
    for (int i = 0; i < length / 2 && i < kLoadedWords; ++i)
        usMain0x[i] = static_cast<uint16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
    bLoad0x = 1;
    ExplainData0x();
    return 0;
}

int getConfigBuffer990X(unsigned short* buffer, int length) {
    if (bIni0x != 1) return 3;
    if (bLoad0x != 1) return 5;
    if (buffer == nullptr || length <= 0 || length > 32768) return 7;
    auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    for (int i = 0; i < length / 2; ++i) {
        bytes[2 * i] = static_cast<unsigned char>(usMain0x[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(usMain0x[i] >> 8);
    }
    return 0;
}

int ExplainData0x() {
    const int chip = nchipID0x;
    int start = 0;
    int ip = 0;
    if (!Layout(
            chip, [](int w) { return static_cast<int>(usMain0x[w]); }, start, ip))
        return 7;
    START_LINE = start;
    IP_ADDR_0X = ip;
    const int s = START_LINE;
    m_n16to16Version0x = Field(s + 8, 8, 15);
    m_rgbSeq0x = Field(s + 9, 4, 6);
    m_nCustomGammaFlag0x = Field(s + 9, 7, 7);
    Tsclk0x = Field(s + 10, 8, 15);
    m_nFieldFrequence0x = Field(s + 10, 0, 7);
    m_nBrightBF0x = Field(s + 11, 0, 7);
    m_nMinPulse0x = Field(s + 11, 8, 15);
    m_dDeltaK0x = usMain0x[s + 12] / 10000.0;
    m_dR0Scale0x = usMain0x[s + 13];
    m_nFixValue0x = usMain0x[s + 14];
    m_nGammaStep0x = Field(s + 15, 0, 7);
    m_dGammaPara0x = Field(s + 15, 8, 15) / 10.0;
    m_nGammaMax0x = usMain0x[s + 16];
    m_nGammaStart0x = usMain0x[s + 17];
    double* errors[9] = {&m_dErrorSet0R0x, &m_dErrorSet1R0x, &m_dErrorSet2R0x,
                         &m_dErrorSet0G0x, &m_dErrorSet1G0x, &m_dErrorSet2G0x,
                         &m_dErrorSet0B0x, &m_dErrorSet1B0x, &m_dErrorSet2B0x};
    for (int i = 0; i < 9; ++i) *errors[i] = usMain0x[s + 18 + i] / 100.0;
    m_n3DPara0x = usMain0x[s + 27];

    Init_SC9904_PM_REG(usMain0x, IP_ADDR_0X);
    const int r = IP_ADDR_0X;
    if (chip == 16) {
        if9904nf = Field(s + 9, 0, 0);
        m_nICNumPer0x = Field(s + 7, 0, 7);
        m_nFrameNum = 64;
        frequence0x = Get_sc9904n_reg_by_name("CLK_DIV");
        m_nShiftLen0x = Get_sc9904n_reg_by_name("IC_NUM");
        m_nCurrentR0x = Chip16Current(0);
        m_nCurrentG0x = Chip16Current(1);
        m_nCurrentB0x = Chip16Current(2);
        m_n16to16Mode0x = Field(8, 12, 12);
        return 0;
    }
    m_nVersionID0x = usMain0x[PM_VERSION_LINE];
    frequence0x = Get_sc9904_reg_by_name("CLK_DIV");
    m_nClockPhase0x = Get_sc9904_reg_by_name("CLK_PH");
    m_nShiftLen0x = Get_sc9904_reg_by_name("IC_NUM");
    m_nFrameNum = (Get_sc9904_reg_by_name("N3_INI") + 1) * 8;
    unsigned short red = 0, green = 0, blue = 0;
    GetExchangeSeqGet0x(static_cast<unsigned short>(Field(r + 14, 0, 6)),
                        static_cast<unsigned short>(Field(r + 15, 0, 6)),
                        static_cast<unsigned short>(Field(r + 16, 0, 6)), &red, &green, &blue);
    m_nCurrentR0x = red;
    m_nCurrentG0x = green;
    m_nCurrentB0x = blue;
    red = green = blue = 0;
    GetExchangeSeqGet0x(static_cast<unsigned short>(Field(r + 17, 0, 6)),
                        static_cast<unsigned short>(Field(r + 18, 0, 6)),
                        static_cast<unsigned short>(Field(r + 19, 0, 6)), &red, &green, &blue);
    m_nPreCurrentR0x = red;
    m_nPreCurrentG0x = green;
    m_nPreCurrentB0x = blue;
    m_n16to16Mode0x = Field(r + 20, 0, 0);
    m_nGearCurrent = Field(r + 13, 0, 2);
    return 0;
}

namespace {

uint16_t Mask(int low, int high) {
    low = low < 0 ? 0 : (low > 15 ? 15 : low);
    high = high < 0 ? 0 : (high > 15 ? 15 : high);
    uint32_t m = 0;
    for (int b = low; b <= high; ++b) m |= 1u << b;
    return static_cast<uint16_t>(m);
}

int Low(int low) {
    return low < 0 ? 0 : (low > 15 ? 15 : low);
}

}  // namespace

void GetBit160x(int word, int low, int high, unsigned short* value) {
    if (value == nullptr || word < 0 || word >= kImageWords) return;
    *value = static_cast<unsigned short>((usMain0x[word] & Mask(low, high)) >> Low(low));
}

void SetBit160x(int word, int low, int high, unsigned short value) {
    if (word < 0 || word >= kImageWords) return;
    const uint16_t m = Mask(low, high);
    usMain0x[word] = static_cast<uint16_t>((usMain0x[word] & ~m) | (value << Low(low)));
}

void GetExchangeSeq10x(tagRGBSeq order, unsigned short red, unsigned short green,
                       unsigned short blue, unsigned short* first, unsigned short* second,
                       unsigned short* third) {
    if (first == nullptr || second == nullptr || third == nullptr) return;
    unsigned short v[3];
    switch (order) {
        case RGB:
            v[0] = red, v[1] = green, v[2] = blue;
            break;
        case BGR:
            v[0] = blue, v[1] = green, v[2] = red;
            break;
        case RBG:
            v[0] = red, v[1] = blue, v[2] = green;
            break;
        case GRB:
            v[0] = green, v[1] = red, v[2] = blue;
            break;
        case GBR:
            v[0] = green, v[1] = blue, v[2] = red;
            break;
        case BRG:
            v[0] = blue, v[1] = red, v[2] = green;
            break;
        default:
            return;
    }
    *first = v[0];
    *second = v[1];
    *third = v[2];
}

void GetExchangeSeq0x(unsigned short red, unsigned short green, unsigned short blue,
                      unsigned short* first, unsigned short* second, unsigned short* third) {
    GetExchangeSeq10x(static_cast<tagRGBSeq>(m_rgbSeq0x), red, green, blue, first, second, third);
}

void GetExchangeSeqGet0x(unsigned short first, unsigned short second, unsigned short third,
                         unsigned short* red, unsigned short* green, unsigned short* blue) {
    if (red == nullptr || green == nullptr || blue == nullptr) return;
    switch (m_rgbSeq0x) {
        case 0:
            *red = first, *green = second, *blue = third;
            break;
        case 1:
            *red = third, *green = second, *blue = first;
            break;
        case 2:
            *red = first, *green = third, *blue = second;
            break;
        case 3:
            *red = second, *green = first, *blue = third;
            break;
        case 4:
            *red = third, *green = first, *blue = second;
            break;
        case 5:
            *red = second, *green = third, *blue = first;
            break;
        default:
            break;
    }
}

int WriteLine990X(int word, int value) {
    if (bLoad0x != 1) return 5;
    if (word < 0 || word > 2047) return 7;
    const uint16_t old = usMain0x[word];
    usMain0x[word] = static_cast<uint16_t>(value);
    if (ExplainData0x() != 0) {
        usMain0x[word] = old;
        return 7;
    }
    return 0;
}

int ReadLine990X(int word, int* value) {
    if (bLoad0x != 1) return 5;
    if (word < 0 || word > 2047) return 7;
    if (value != nullptr) *value = usMain0x[word];
    return 0;
}
