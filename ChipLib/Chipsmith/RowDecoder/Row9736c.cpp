// Copies of the row-decoder code words inside the driver-chip register
// region for boards without the 9736C.
#include "RowDecoder.h"
#include "configDLL6619.h"

namespace {

struct Copy {
    int source;
    std::initializer_list<int> targets;
};

void CopyWords(std::initializer_list<Copy> copies, int spread) {
    const int l = LS9929ADDR;
    for (int i = 0; i < spread; ++i)
        for (const Copy& c : copies) {
            const int s = l + c.source + i;
            if (s < 0 || s >= kImageWords) continue;
            for (int t : c.targets) {
                const int d = l + t + i;
                if (d >= 0 && d < kImageWords) usMain[d] = usMain[s];
            }
        }
}

}  // namespace

void deal9736c() {
    if (nchipID == 22 || m_n9736CFlag != 0) return;
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int mode = m_n9739Mode;
    const bool m678 = mode == 6 || mode == 7 || mode == 8;
    const bool m1011 = mode == 10 || mode == 11;
    if (!m678 && !m1011) return;
    if (id == 7 || id == 11) {
        if (m678) CopyWords({{27, {139}}, {31, {143}}}, 1);
    } else if (id == 9) {
        if (m678) CopyWords({{15, {71}}}, 1);
    } else if (id == 12) {
        if (m678)
            CopyWords({{23, {107, 111, 119, 139, 143}}}, 1);
        else
            CopyWords({{21, {105, 109, 117, 137, 141}}}, 3);
    } else if (id == 17 || id == 20) {
        return;
    } else if (id == 8 && (ver == 9 || ver == 10)) {
        if (m678)
            CopyWords({{3, {75, 83, 87, 95, 99}}}, 1);
        else
            CopyWords({{1, {73, 81, 85, 93, 97}}}, 3);
    } else if (id == 8 || id == 13) {
        return;
    } else if (id == 6 || (id == 4 && (ver == 3 || ver == 8)) || (id == 10 && ver == 8)) {
        if (m678)
            CopyWords({{27, {147, 155, 171, 179, 195}}, {31, {151, 159, 175, 183, 199}}}, 1);
        else
            CopyWords({{25, {145, 153, 169, 177, 193}}, {29, {149, 157, 173, 181, 197}}}, 3);
    } else if (id == 4 || id == 10) {
        if (m678)
            CopyWords({{43, {131, 227}}, {47, {135, 231}}}, 1);
        else
            CopyWords({{41, {73, 81, 89, 129, 225}}, {45, {77, 85, 93, 133, 229}}}, 3);
    }
}
