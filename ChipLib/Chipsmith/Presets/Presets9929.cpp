// Presets of the 9929 and their INI reader. The file is text with CR LF line
// ends, read byte by byte; a preset is one "[name]" section of key lines.
#include "Presets9929.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ColourFields.h"
#include "ExplainData.h"
#include "NeighbourServices.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

namespace {

constexpr int kLineBuffer = 1024;
constexpr const char kPresetNames[] = "preset0$prest1$preset2$preset3$preset4$custom$";

char s_value[kLineBuffer];

bool StartsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Opens a regular file only: a device or a pipe could be read without end.
FILE* OpenRegular(const char* path) {
    if (path == nullptr || path[0] == '\0') return nullptr;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return nullptr;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// What a finished line means for the search.
enum class ELine { Next, Found, SectionEnd };

ELine Examine(const char* line, const std::string& header, const char* key, bool& begun) {
    if (begun && line[0] == '[') return ELine::SectionEnd;
    const char* eq = std::strchr(line, '=');
    if (eq != nullptr && begun) {
        if (std::strstr(line, key) == nullptr || StartsWith(line, "#") || StartsWith(line, "//"))
            return ELine::Next;
        std::strcpy(s_value, eq + 1);
        return ELine::Found;
    }
    if (StartsWith(line, header.c_str())) begun = true;
    return ELine::Next;
}

}  // namespace

const char* GetIniKeyString(const char* section, const char* key, const char* path) {
    s_value[0] = '\0';
    FILE* f = OpenRegular(path);
    if (f == nullptr) {
        std::printf("have   no   such   file \n");
        return s_value;
    }
    const std::string header = std::string("[") + (section != nullptr ? section : "") + "]";
    const char* k = key != nullptr ? key : "";
    char line[kLineBuffer];
    int length = 0;
    bool tooLong = false;
    bool begun = false;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF) {
        if (c != '\n') {
            // A line longer than the buffer is skipped whole.
            if (length < kLineBuffer - 1)
                line[length++] = static_cast<char>(c);
            else
                tooLong = true;
            continue;
        }
        // The CR of a CR LF end goes with the LF; a bare LF ends a line too.
        if (length > 0 && line[length - 1] == '\r') --length;
        if (length > kLineBuffer - 2) tooLong = true;
        line[length] = '\0';
        const bool skip = tooLong;
        length = 0;
        tooLong = false;
        if (skip) continue;
        const ELine what = Examine(line, header, k, begun);
        if (what == ELine::Found) break;
        if (what == ELine::SectionEnd) {
            s_value[0] = '\0';
            break;
        }
    }
    std::fclose(f);
    return s_value;
}

int GetIniKeyInt(const char* section, const char* key, const char* path) {
    const char* text = GetIniKeyString(section, key, path);
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

namespace {

const char* const kFixedOEKeys[8] = {
    "KaiLieShangLa0",   "KaiLieShangLa1", "XiaoDianLiangHang", "XiaoSuoYouHang",
    "GuanHangXiaoYing", "KaiLieShangLa2", "LieShangLaFangKai", "KaiHang",
};

// Key triples, red, green, blue, and the setter each goes to.
struct STriple {
    const char* keys[3];
    int (*apply)(int, int, int);
};

const STriple kTriples[] = {
    {{"LieXiaoYingShangLaDianR", "LieXiaoYingShangLaDianG", "LieXiaoYingShangLaDianB"}, SetMCup},
    {{"LieXiaoYingDianYaR", "LieXiaoYingDianYaG", "LieXiaoYingDianYaB"}, SetBlSel},
    {{"LieXiaoYingQuDongR", "LieXiaoYingQuDongG", "LieXiaoYingQuDongB"}, SetIges},
    {{"ShutR", "ShutG", "ShutB"}, SetShut},
    {{"HangXiaoYingMoShiR", "HangXiaoYingMoShiG", "HangXiaoYingMoShiB"}, SetRowBankingMode},
    {{"HangXiaoYingDianYaR", "HangXiaoYingDianYaG", "HangXiaoYingDianYaB"}, SetRowBankVoltage},
    {{"HangXiaLaDianYaDianR", "HangXiaLaDianYaDianG", "HangXiaLaDianYaDianB"}, SetRowPullVoltage},
    {{"HangXiaLaDianYaQianWeiDianR", "HangXiaLaDianYaQianWeiDianG", "HangXiaLaDianYaQianWeiDianB"},
     SetRowPullVoltageCut},
    {{"HengLiuYuZhiDianYaR", "HengLiuYuZhiDianYaG", "HengLiuYuZhiDianYaB"}, SetSelVds},
};

// Offsets from FIXOEADDR of the words that take fixed-OE value i, ending in 0.
const int* FixedOEOffsets() {
    static const int kOne[] = {4, 0};
    static const int kMode2[] = {4, 25, 46, 0};
    static const int kBlocks[] = {4, 33, 62, 0};
    static const int kOther[] = {4, 20, 0};
    static const int kNone[] = {0};
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 5 || id == 6 || id == 13 || ((id == 4 || id == 10) && ver == 8)) return kOne;
    if (id != 4) return kNone;
    if (m_n9739Mode == 2) return kMode2;
    if (m_n9739Mode == 10 || m_n9739Mode == 11) return kBlocks;
    return kOther;
}

void ApplyPreset(const char* name, const char* path) {
    SetColBlankingStatus6619(GetIniKeyInt(name, "LieXiaoYingMoShi", path));
    const int floor = m_nPulse + m_nLowPulse;
    const int* offsets = FixedOEOffsets();
    for (int i = 0; i < 8; ++i) {
        int v = GetIniKeyInt(name, kFixedOEKeys[i], path);
        if (v < floor) v = floor;
        // Bits 3-15 hold at most 8191.
        if (v > 8191) v = 8191;
        for (const int* o = offsets; *o != 0; ++o)
            SetBit16(FIXOEADDR + *o + i, 3, 15, static_cast<uint16_t>(v), false, false);
    }
    ExplainData();
    for (const STriple& t : kTriples) {
        const int r = GetIniKeyInt(name, t.keys[0], path);
        const int g = GetIniKeyInt(name, t.keys[1], path);
        const int b = GetIniKeyInt(name, t.keys[2], path);
        t.apply(r, g, b);
    }
    calcBlack();
}

}  // namespace

int SetPreSet9929(char* name, int number) {
    if (bLoad != 1) return 5;
    if (number != 0) {
        std::string path;
        ModuleFilePath("preset.ini", path);
        ApplyPreset(name != nullptr ? name : "", path.c_str());
    }
    if (usMain[985] != static_cast<uint16_t>(number)) m_n16to16DirectMode = 0;
    usMain[985] = static_cast<uint16_t>(number);
    return 0;
}

int GetPreSet9929(int* number) {
    if (bLoad != 1) return 5;
    if (number != nullptr) *number = usMain[985];
    return 0;
}

int GetPreSetList9929(char* buffer, int, int*) {
    if (buffer != nullptr) std::memcpy(buffer, kPresetNames, sizeof(kPresetNames));
    return 0;
}
