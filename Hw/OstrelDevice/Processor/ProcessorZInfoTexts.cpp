// Model names and version texts of the Z-family senders.
#include <cstdio>
#include <cstring>

#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"

namespace {

// Builds one short label through snprintf. The buffer takes 63 characters and the closing zero, so
// a longer text is cut. The values pass as C variadic arguments: give numbers or C strings that
// match the form, not a std::string.
template <typename... T>
std::string Format(const char* form, T... values) {
    char text[64];
    std::snprintf(text, sizeof text, form, values...);
    return text;
}

// A linear search is enough for the short lists of sender types that pick a label or a text form.
bool In(uint32_t v, std::initializer_list<uint32_t> list) {
    for (uint32_t x : list)
        if (x == v) return true;
    return false;
}

// Copies the text cut to the buffer with its zero; the copied length.
int CopyCut(const std::string& text, char* buffer, int size) {
    // Returns the characters copied without the closing zero, for which one byte is kept: a
    // 20-character text with size 17 gives 16 characters, a zero and the result 16. A null buffer
    // or a size below 1 writes nothing and returns 0.
    if (!buffer || size <= 0) return 0;
    const int n = std::min(int(text.size()), size - 1);
    std::memcpy(buffer, text.data(), size_t(n));
    buffer[n] = '\0';
    return n;
}

// The high byte is the major number and the low byte the minor one; a minor of 0 selects the
// second form. With the forms of GetSenderTypeVersionDesp, 0x0105 gives " 1.05" and 0x0200 gives "
// 2.0". The leading space parts the version from a name in front.
std::string VersionPart(uint16_t version, const char* formWithMinor, const char* formNoMinor) {
    const int major = version >> 8, minor = version & 0xFF;
    return Format(minor ? formWithMinor : formNoMinor, major, minor);
}

// Every label slot of the version detail.
struct SLabels {
    // A slot stays empty when the sender reports no such program, so the slots can be joined
    // without testing them. GetSenderTypeVersionDetail copies these arrays out whole, so their
    // sizes are part of what its callers rely on.
    std::string mainFpga[2], backFpga, hdmiFpga[4], dvi[4], sdi[8], dviHdmi[2], doubleDvi[2],
        fourInOne[2], threeInOne[4], boards[4], mainArm, hdmiArm[4], network, fibre[2];
};

// Sorts the reported programs into fixed slots by their type number, so the order of the labels
// does not depend on the order of the report. When two entries fall into one slot, the later
// replaces the earlier; an unlisted type number gives no label.
SLabels LabelsOf(const SNewSenderCardInfo& r) {
    SLabels l;
    const bool dp = (r.statusWord0 >> 20) & 1;
    const uint32_t st = r.senderType;
    // The count comes from the record, so the second test keeps the index below 16 whatever the
    // count says.
    for (unsigned i = 0; i < r.extProgramCount && i < 16; ++i) {
        const SZExtProgramEntry& e = r.extPrograms[i];
        const unsigned t = e.extType;
        const int major = e.extInfo[1], minor = e.extInfo[2];
        // The leading space separates the labels once they are joined: the name "DVI2-FPGA" with
        // major 1 and minor 5 gives " DVI2-FPGA:1.05".
        auto fpga = [&](const std::string& name) {
            return " " + name + Format(":%d.%.2d", major, minor);
        };
        if (t == 0 && e.extSub == 0) {
            l.mainFpga[0] = fpga(
                In(st, {19, 20, 21, 22, 24, 30, 34, 42, 43, 45, 54}) ? "Main-FPGA" : "Main-FPGA1");
        } else if ((t == 0 && e.extSub == 1) || t == 64 || t == 80 || t == 241) {
            l.mainFpga[1] = fpga("Main-FPGA2");
        } else if (t >= 1 && t <= 4) {
            l.dvi[t - 1] = fpga(Format("DVI%u-FPGA", t));
        } else if (t >= 16 && t <= 19) {
            l.hdmiFpga[t - 16] = fpga(Format(dp ? "HDMI&DP%u-FPGA" : "HDMI%u-FPGA", t - 15));
        } else if (t >= 32 && t <= 39) {
            // Two programs share one SDI number: type 35 is offset 3, so 3 / 2 + 1 and 3 % 2 + 1
            // give "SDI2-FPGA2" in slot 3.
            l.sdi[t - 32] = fpga(Format("SDI%u-FPGA%u", (t - 32) / 2 + 1, (t - 32) % 2 + 1));
        } else if (t == 96 || t == 97) {
            l.dviHdmi[t - 96] = fpga(Format("DVI&HDMI%u-FPGA", t - 95));
        } else if (t == 112 || t == 113) {
            l.fourInOne[t - 112] = fpga("4IN1-FPGA");
        } else if (t >= 120 && t <= 123) {
            l.threeInOne[t - 120] = fpga("3IN1-FPGA");
        } else if (t == 128 || t == 129) {
            l.doubleDvi[t - 128] = fpga("DVI*2-FPGA");
        } else if (t >= 144 && t <= 146) {
            // One type number carries different names by sender type: 145 is "Main-FPGA3" for
            // sender types 39, 40, 41 and 49 and "Output Board2" for the rest. Types 192 and 193
            // below use slots 0 and 1 as well.
            l.boards[t - 144] = fpga(In(st, {39, 40, 41, 49}) ? Format("Main-FPGA%u", t - 142)
                                                              : Format("Output Board%u", t - 143));
        } else if (t == 147) {
            l.boards[3] = fpga("Output Board4");
        } else if (t == 192 || t == 193) {
            l.boards[t - 192] = fpga(In(st, {50, 51, 66, 69}) ? Format("Output Board%u", t - 191)
                                                              : Format("Main-FPGA%u", t - 190));
        } else if (t == 176 || t == 177) {
            l.fibre[t - 176] = fpga(Format("Fiber-FPGA%u", t - 175));
        } else if (t == 240) {
            l.backFpga = fpga("Back-FPGA");
        }
    }
    for (unsigned i = 0; i < r.programCount && i < 16; ++i) {
        const SZProgramEntry& p = r.programs[i];
        const unsigned t = p.programType;
        if (t == 0) {
            l.mainArm = Format(" Main-ARM:%d.%.2d(%d)", p.programInfo[2], p.programInfo[3],
                               p.programWords[0]);
        } else if (t >= 16 && t <= 19) {
            l.hdmiArm[t - 16] = Format(dp ? " HDMI&DP%u-ARM:%d.%.2d" : " HDMI%u-ARM:%d.%.2d",
                                       t - 15, p.programInfo[2], p.programInfo[3]);
        }
    }
    if (r.auxEntryCount)
        l.network = Format(" Network:%d.%.2d(%d)", r.auxEntries[0].aux0, r.auxEntries[0].aux1,
                           r.auxEntries[0].auxWord);
    return l;
}

}  // namespace

bool CProcessorZInfo::GetSenderName(unsigned int id, char* buffer, int& length) {
    if (!buffer || length <= 0) return false;
    std::memset(buffer, 0, size_t(length));
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return false;
    // The read is bounded by strnlen, so the record's field need not end in a zero. The length
    // goes in as the buffer size and comes back as the count copied; callers take the text by that
    // count.
    const size_t n = std::min(strnlen(r->senderName, sizeof r->senderName), size_t(length));
    std::memcpy(buffer, r->senderName, n);
    length = int(n);
    return true;
}

// Tries the names in order: the custom name if it is set and shown, then the variant name, then
// the table of CProcessorSInfo. Without a record it returns false, leaves "Unknow Type" in the
// buffer and does not change the length.
bool CProcessorZInfo::TypeNameOf(const SNewSenderCardInfo* r, uint8_t type, char* buffer,
                                 int& length) {
    if (!buffer || length <= 0) return false;
    std::memset(buffer, 0, size_t(length));
    const int size = length;
    CopyCut("Unknow Type", buffer, size);
    if (!r) return false;
    if (r->customTypeSet && r->showCustomType) {
        std::memset(buffer, 0, size_t(size));
        const std::string custom(r->customTypeName,
                                 strnlen(r->customTypeName, sizeof r->customTypeName));
        // 17 bytes hold 16 characters and the zero, so a custom name is cut to 16 characters even
        // in a larger buffer.
        length = CopyCut(custom, buffer, std::min(size, 17));
        return true;
    }
    if (((r->statusWord1 >> 8) & 1) && (type == 8 || type == 21)) {
        std::memset(buffer, 0, size_t(size));
        length = CopyCut("Gestrin(Marrowind)", buffer, size);
        return true;
    }
    std::memset(buffer, 0, size_t(size));
    return CProcessorSInfo::_GetSenderTypeNameEx(type, buffer, length);
}

bool CProcessorZInfo::GetSenderTypeName(unsigned int id, char* buffer, int& length) {
    // The type is taken from the set, not from the record; detection adds only records whose type
    // equals the set's.
    return TypeNameOf(GetSenderZInfoByID(id), uint8_t(m_setInfo.prcType), buffer, length);
}

bool CProcessorZInfo::GetSenderTypeNameCString(unsigned int id, uint8_t type, char* buffer,
                                               int& length) {
    return TypeNameOf(GetSenderZInfoByID(id), type, buffer, length);
}

bool CProcessorZInfo::GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) {
    if (!buffer || length <= 0) return false;
    std::memset(buffer, 0, size_t(length));
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return false;
    char name[64] = {};
    int nameLen = int(sizeof name);
    GetSenderTypeName(id, name, nameLen);
    const std::string text = std::string(name, size_t(std::min(nameLen, 63))) +
                             VersionPart(r->version, " %d.%02d", " %d.%d");
    length = CopyCut(text, buffer, length);
    return true;
}

void CProcessorZInfo::GetSenderTypeVersionDespEx(std::string& text, unsigned int id,
                                                 bool withModelName, bool withoutDetails) {
    text.clear();
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return;
    if (withModelName) {
        char name[64] = {};
        int nameLen = int(sizeof name);
        GetSenderTypeName(id, name, nameLen);
        text.assign(name, size_t(std::min(nameLen, 63)));
    }
    // With version 0x0105 and two programs reported, the full text without a model name reads "
    // 1.05( Main-ARM:1.02(7) Main-FPGA:1.03)".
    text += VersionPart(r->version, " %d.%.2d", " %d.%.1d");
    if (withoutDetails) return;
    const SLabels l = LabelsOf(*r);
    text += "(" + l.mainArm + l.mainFpga[0] + l.mainFpga[1] + l.network + l.backFpga;
    for (int i = 0; i < 4; ++i) text += l.hdmiFpga[i] + l.hdmiArm[i];
    for (const auto& s : l.dvi) text += s;
    for (const auto& s : l.sdi) text += s;
    for (const auto& s : l.dviHdmi) text += s;
    for (const auto& s : l.doubleDvi) text += s;
    for (const auto& s : l.fourInOne) text += s;
    for (const auto& s : l.threeInOne) text += s;
    for (const auto& s : l.boards) text += s;
    for (const auto& s : l.fibre) text += s;
    text += ")";
}

bool CProcessorZInfo::GetSenderTypeVersionDespNoSenderName(unsigned int id, char* buffer,
                                                           int& length) {
    if (!buffer || length <= 0) return false;
    std::memset(buffer, 0, size_t(length));
    if (!GetSenderZInfoByID(id)) return false;
    if (In(m_setInfo.prcType,
           {16, 17, 19, 20, 21, 22, 24, 27, 28, 29, 30, 31, 34, 35, 36, 37, 38, 39, 40, 41, 42,
            43, 44, 45, 46, 49, 50, 51, 52, 53, 54, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 73})) {
        std::string text;
        GetSenderTypeVersionDespEx(text, id, false, false);
        CopyCut(text, buffer, length);
        return true;
    }
    return GetSenderTypeVersionDesp(id, buffer, length);
}

bool CProcessorZInfo::GetSenderTypeVersionDetail(
    unsigned int id, std::string* mainFpga, std::string* backFpga, std::string* hdmiFpga,
    std::string* dviFpga, std::string* sdiFpga, std::string* dviHdmiFpga,
    std::string* doubleDviFpga, std::string* fourInOneFpga, std::string* threeInOneFpga,
    std::string* boards, std::string* mainArm, std::string* hdmiArm, std::string* network,
    std::string* fibreFpga) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return false;
    const SLabels l = LabelsOf(*r);
    // An array that is given must have room for the count passed with it, such as 8 strings for
    // SDI. Empty slots are copied too, so text left from an earlier sender is cleared.
    auto put = [](std::string* out, const std::string* from, int n) {
        if (out)
            for (int i = 0; i < n; ++i) out[i] = from[i];
    };
    put(mainFpga, l.mainFpga, 2);
    put(backFpga, &l.backFpga, 1);
    put(hdmiFpga, l.hdmiFpga, 4);
    put(dviFpga, l.dvi, 4);
    put(sdiFpga, l.sdi, 8);
    put(dviHdmiFpga, l.dviHdmi, 2);
    put(doubleDviFpga, l.doubleDvi, 2);
    put(fourInOneFpga, l.fourInOne, 2);
    put(threeInOneFpga, l.threeInOne, 4);
    put(boards, l.boards, 4);
    put(mainArm, &l.mainArm, 1);
    put(hdmiArm, l.hdmiArm, 4);
    put(network, &l.network, 1);
    put(fibreFpga, l.fibre, 2);
    return true;
}
