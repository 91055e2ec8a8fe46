// Preset tables: a header line, then presets of a fixed number of decimal
// integers separated by white space. The whole file is read and checked
// before anything changes, so a short or malformed file leaves every setting
// as it was.
#include "PresetIndexFiles.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChipWideSettings.h"
#include "ColourFields.h"
#include "NeighbourServices.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

// For each table, the preset count found by the last Get call and the current selection.
// WriteIndexWord packs both into one 16-bit word, so each has to fit in a byte.
int32_t m_nTotalFlashNum = 0, m_nCurrentFlashSel = 0;
int32_t m_nTotalLeakageNum = 0, m_nCurrentLeakageSel = 0;
int32_t m_nTotalGrayNum = 0, m_nCurrentGraySel = 0;

namespace {

constexpr int kMaxHeader = 1000;
// Far more than 255 presets of ten values take.
constexpr long kMaxFileBytes = 1 << 20;
// Limits both the presets in a file and the index a caller may pass, which runs from 0 to 255.
constexpr int kMaxEntries = 256;

// Missing and Whole are both accepted by the callers, a missing file acting as a table without
// presets. Malformed becomes return code 7 and TooMany code 6.
enum class ERead { Missing, Whole, Malformed, TooMany };

using Preset = std::vector<int>;

// The file's presets of perPreset integers each.
ERead ReadPresets(const char* name, int perPreset, std::vector<Preset>& presets) {
    // After Malformed or TooMany the vector may hold part of the file, so callers look at the
    // result before using it.
    presets.clear();
    std::string path;
    if (!ModuleFilePath(name, path)) return ERead::Missing;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return ERead::Missing;
    // Only a regular file: a device or a pipe could be read without end.
    struct stat st;
    // Checks the handle already open, not the path, so the file tested is the one read.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return ERead::Missing;
    }
    if (st.st_size > kMaxFileBytes) {
        std::fclose(f);
        return ERead::Malformed;
    }
    std::string text;
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) text.append(chunk, n);
    std::fclose(f);

    const size_t lineEnd = text.find('\n');
    // A file without a line break is all header: below 1000 bytes it is a valid table with no
    // presets.
    if (lineEnd == std::string::npos)
        return text.size() < kMaxHeader ? ERead::Whole : ERead::Malformed;
    if (lineEnd >= kMaxHeader) return ERead::Malformed;
    // Line breaks after the header are plain white space, so one preset may span several lines.
    Preset current;
    size_t at = lineEnd + 1;
    while (true) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at >= text.size()) break;
        // A whole token of sign and digits, nothing else.
        size_t end = at;
        if (text[end] == '+' || text[end] == '-') ++end;
        const size_t digits = end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // A sign without digits, or a token starting with another character, ends up here.
        if (end == digits) return ERead::Malformed;
        if (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            return ERead::Malformed;
        // strtol reports overflow through errno and does not clear it, so an old ERANGE would
        // condemn a good number. The int limits are tested as well because long may be wider.
        errno = 0;
        const long v = std::strtol(text.c_str() + at, nullptr, 10);
        if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return ERead::Malformed;
        current.push_back(static_cast<int>(v));
        if (static_cast<int>(current.size()) == perPreset) {
            presets.push_back(current);
            current.clear();
            // The index word holds counts up to 255.
            if (static_cast<int>(presets.size()) >= kMaxEntries) return ERead::TooMany;
        }
        at = end;
    }
    // Leftover numbers mean a cut-off preset: 25 values at 10 per preset leave 5 over, and the
    // whole file is refused.
    return current.empty() ? ERead::Whole : ERead::Malformed;
}

// Ties a file to its preset size, its two counters and the usMain word that holds its index; the
// word differs for some chip ids.
struct STable {
    const char* file;
    int perPreset;
    int32_t* total;
    int32_t* selection;
    int wordFor9919;
    int word;
};

const STable kFlash = {"def.dat", 10, &m_nTotalFlashNum, &m_nCurrentFlashSel, 937, 971};
const STable kLeakage = {"del.dat", 9, &m_nTotalLeakageNum, &m_nCurrentLeakageSel, 936, 970};
const STable kGray = {"gray.dat", 4, &m_nTotalGrayNum, &m_nCurrentGraySel, 969, 969};

int IndexWord(const STable& t) {
    const int id = nchipID;
    return (id == 7 || id == 11 || id == 9) ? t.wordFor9919 : t.word;
}

void WriteIndexWord(const STable& t) {
    // The count goes in the high byte: 3 presets with selection 2 give 0x0302.
    usMain[IndexWord(t)] = static_cast<uint16_t>((*t.total << 8) | *t.selection);
}

// Takes the selection from the stored word rather than the variable, then writes the corrected
// pair back. A refused call changes neither the counters nor the word.
int GetIndex(const STable& t, int* selection, int* count) {
    if (bLoad != 1) return 5;
    std::vector<Preset> presets;
    const ERead r = ReadPresets(t.file, t.perPreset, presets);
    if (r == ERead::Malformed) return 7;
    if (r == ERead::TooMany) return 6;
    const int total = static_cast<int>(presets.size());
    *t.total = total;
    int sel = usMain[IndexWord(t)] & 0xFF;
    // A selection beyond the file, as after the file has shrunk, falls back to preset 0.
    if (total == 0 || sel >= total) sel = 0;
    *t.selection = sel;
    if (count != nullptr) *count = total;
    if (selection != nullptr) *selection = sel;
    WriteIndexWord(t);
    return 0;
}

// Reads the table and records the selection. apply tells whether there is a
// preset: the one of the index, or the last one when the index lies beyond
// it, counter then being the preset count.
int SelectPreset(const STable& t, int index, Preset& chosen, int& counter, bool& apply) {
    if (bLoad != 1) return 5;
    if (index < 0 || index >= kMaxEntries) return 6;
    std::vector<Preset> presets;
    const ERead r = ReadPresets(t.file, t.perPreset, presets);
    if (r == ERead::Malformed) return 7;
    if (r == ERead::TooMany) return 6;
    // State changes begin here, after the checks, and happen even when the table has no presets.
    m_n16to16DirectMode = 0;
    *t.selection = index;
    apply = !presets.empty();
    if (apply) {
        const int n = static_cast<int>(presets.size());
        // With 5 presets, index 9 gives counter 5 and the preset at position 4, while index 2
        // gives 2 for both.
        counter = index < n ? index : n;
        chosen = presets[static_cast<size_t>(index < n ? index : n - 1)];
    }
    return 0;
}

// Takes 64-bit values, so the sum of two ints arrives whole and is cut only here.
int Clamp(long long v, int lo, int hi) {
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

// Sum held to the int range: file values may lie anywhere in it.
int Add(long long a, long long b) {
    return Clamp(a + b, INT_MIN, INT_MAX);
}

}  // namespace

int GetFlashIndex(int* selection, int* count) {
    return GetIndex(kFlash, selection, count);
}

int SetFlashIndex(int index) {
    // Must be read before SelectPreset, which overwrites m_nCurrentFlashSel with the new index.
    const int previous = m_nCurrentFlashSel;
    Preset f;
    int counter = 0;
    bool apply = false;
    const int rc = SelectPreset(kFlash, index, f, counter, apply);
    if (rc != 0) return rc;
    if (apply) {
        int phase = 0;
        GetDefaultPhase9929(&phase);
        // Preset values are offsets: this one is added to the default phase, so selecting the same
        // preset twice does not add it twice.
        SetClockPhase6619(Add(phase, f[1]));
        SetOELoLevel(Add(f[2], 5));
        SetOEHiLevel(Add(f[3], 4));
        double e0 = 0, e1 = 0, e2 = 0, pulse = 0;
        GetError(0, &e0, &e1, &e2, &pulse);
        // The values read for colour 0 go to all three colours; only the last argument comes from
        // the preset, as m_nLowPulse or 63.
        for (int c = 0; c < 3; ++c) SetError(3, c, e0, e1, e2, f[4] == 1 ? m_nLowPulse : 63);
        // A percentage of 0 means a fixed 50 for each colour, not zero current.
        if (f[5] == 0) {
            SetCurrent6619(50, 50, 50);
        } else {
            int cur[3] = {0, 0, 0};
            GetCurrent6619(&cur[0], &cur[1], &cur[2]);
            // The percentage applies to the present current, so it compounds from one selection to
            // the next. Within 15 and 21 the current is doubled first: 40 at 50 percent stays 40,
            // where any other change gives 20.
            const bool pair = (previous == 15 || previous == 21) && (index == 15 || index == 21);
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] =
                    Clamp(static_cast<long long>((pair ? 2.0 * cur[c] : cur[c]) * (f[5] / 100.0)),
                          INT_MIN, INT_MAX);
            SetCurrent6619(v[0], v[1], v[2]);
        }
        int rowPhase = 0;
        GetDefaultRowPhase9929(&rowPhase);
        SetRowPhase(Add(rowPhase, f[6]));
        // Zero leaves the row down time alone instead of setting it to 20.
        if (f[7] != 0) SetRowDownTime(Add(f[7], 20));
    }
    WriteIndexWord(kFlash);
    return 0;
}

int GetLeakageIndex(int* selection, int* count) {
    return GetIndex(kLeakage, selection, count);
}

int SetLeakageIndex(int index) {
    Preset f;
    int counter = 0;
    bool apply = false;
    const int rc = SelectPreset(kLeakage, index, f, counter, apply);
    if (rc != 0) return rc;
    // Counter 23 reads the preset's fields in a different layout. It arises from index 23 in a
    // longer table, and also from any index of 23 or more when the file holds exactly 23 presets.
    if (apply && counter == 23) {
        const int b = Add(f[1], 8);
        SetBlSel(b, b, b);
        SetColBankingTime(Add(f[2], 20));
        if (f[3] != 0) SetColBlankingStatus6619(f[3]);
        SetRowBankVoltage(Add(f[4], 2), Add(f[4], 2), Add(f[4], 2));
        SetRowDownTime(Add(f[5], 20));
        // A stored 0 selects banking mode 1 here, whereas the other layout passes its value on
        // unchanged.
        const int mode = f[6] == 0 ? 1 : f[6];
        SetRowBankingMode(mode, mode, mode);
    } else if (apply) {
        // Held to 0 to 15 after the offset: 10 gives 15, not 18.
        const int b = Clamp(static_cast<long long>(f[1]) + 8, 0, 15);
        SetBlSel(b, b, b);
        // Zero keeps the present banking time.
        if (f[2] != 0) SetColBankingTime(f[2]);
        SetMCup(f[3], f[4], f[5]);
        SetRowPullVoltageCut(f[6], f[6], f[6]);
        SetRowPullVoltage(f[7], f[7], f[7]);
        SetRowBankingMode(f[8], f[8], f[8]);
    }
    WriteIndexWord(kLeakage);
    return 0;
}

int GetGrayIndex(int* selection, int* count) {
    return GetIndex(kGray, selection, count);
}

int SetGrayIndex(int index) {
    Preset f;
    int counter = 0;
    bool apply = false;
    const int rc = SelectPreset(kGray, index, f, counter, apply);
    if (rc != 0) return rc;
    if (apply) {
        for (int c = 0; c < 3; ++c) {
            double e0 = 0, e1 = 0, e2 = 0, pulse = 0;
            // Each colour's own values are read first so that e1 and e2 go back unchanged. The
            // preset's first value is common to the colours, and the next three are added to
            // m_nMinPulse, one per colour.
            GetError(c, &e0, &e1, &e2, &pulse);
            SetError(3, c, f[0], e1, e2, Add(f[static_cast<size_t>(c) + 1], m_nMinPulse));
        }
    }
    // Also written when there were no presets to apply, so the word still records the requested
    // index.
    WriteIndexWord(kGray);
    return 0;
}
