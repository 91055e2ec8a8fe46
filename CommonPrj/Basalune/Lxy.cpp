/*
 * Keeps luminance and chromaticity records for red, green, blue and white, turns them into
 * tristimulus values where light has to be added, and moves them to and from a file. The setters
 * change one record and leave the others alone, so the white does not follow a changed primary by
 * itself. CalWhiteLxy then derives the white from the primaries, while ErrorCompensation goes the
 * other way and fits the primaries' luminances to the white. Both divide by y and therefore test
 * the records first.
 */
#include "Lxy.h"

#include <cmath>

#include "ColorXmlFile.h"
#include "MatrixOperate.h"

namespace {
// Three names per colour, in the order luminance, x, y, with the white last. The value arrays
// below follow this order, and LoadFromFile finds each y by its index (2, 5, 8, 11), so a new
// order here has to be carried through there.
const char* const kNames[12] = {
    "RedBrightness",  "RedX",  "RedY",  "GreenBrightness", "GreenX", "GreenY",
    "BlueBrightness", "BlueX", "BlueY", "WhiteBrightness", "WhiteX", "WhiteY"};

bool IsValidRecord(const SLxy& r) {
    return IsValidLuminance(r.m_lumi) && IsValidChromaticity(r.m_coord.m_x, r.m_coord.m_y);
}

// Tristimulus X and Z of a record, in single precision.
float TriX(const SLxy& r) {
    // The caller makes sure that y is not zero. Luminance 244 with x 0.687 and y 0.3128 gives X of
    // about 535.9.
    return r.m_lumi * r.m_coord.m_x / r.m_coord.m_y;
}
float TriZ(const SLxy& r) {
    return r.m_lumi * (1.0f - r.m_coord.m_x - r.m_coord.m_y) / r.m_coord.m_y;
}

void Assign(SLxy& r, float lumi, float x, float y) {
    r.m_lumi = lumi;
    r.m_coord = SChromCoordinate(x, y);
}
}  // namespace

CLxy::CLxy() {
    // CalWhiteLxy writes the white only when it finds a usable one, so the white gets defined
    // values beforehand.
    Assign(m_w, 0.0f, 0.0f, 0.0f);
    SetDefault();
}

void CLxy::SetDefault() {
    Assign(m_r, 244.0f, 0.687f, 0.3128f);
    Assign(m_g, 584.0f, 0.188f, 0.711f);
    Assign(m_b, 55.0f, 0.137f, 0.051f);
    // The defaults add up to luminance 244 + 584 + 55 = 883 at about x 0.3127, y 0.3295.
    CalWhiteLxy();
}

// An unknown index gives null, which the setters report as BASALUNE_BAD_VALUE; GetLxy differs and
// answers it with the white.
SLxy* CLxy::Record(int index) {
    switch (index) {
        case COLOR_RED:
            return &m_r;
        case COLOR_GREEN:
            return &m_g;
        case COLOR_BLUE:
            return &m_b;
        case COLOR_WHITE:
            return &m_w;
        default:
            return nullptr;
    }
}

uint32_t CLxy::SetLxy(int index, float lumi, float x, float y) {
    SLxy* r = Record(index);
    if (r == nullptr || !IsValidLuminance(lumi)) return BASALUNE_BAD_VALUE;
    // Stored before x and y are tested: a call refused for its chromaticity has already changed
    // the luminance.
    r->m_lumi = lumi;
    if (!IsValidChromaticity(x, y)) return BASALUNE_BAD_VALUE;
    r->m_coord = SChromCoordinate(x, y);
    return RC_OK;
}

uint32_t CLxy::SetLxy(int index, const SLxy& lxy) {
    return SetLxy(index, lxy.m_lumi, lxy.m_coord.m_x, lxy.m_coord.m_y);
}

uint32_t CLxy::SetL(int index, float lumi) {
    SLxy* r = Record(index);
    if (r == nullptr || !IsValidLuminance(lumi)) return BASALUNE_BAD_VALUE;
    r->m_lumi = lumi;
    return RC_OK;
}

uint32_t CLxy::Setxy(int index, float x, float y, bool check) {
    SLxy* r = Record(index);
    if (r == nullptr) return BASALUNE_BAD_VALUE;
    // With check false any pair is stored, and its validity shows only when IsValid or a
    // calculation tests the record.
    if (check && !IsValidChromaticity(x, y)) return BASALUNE_BAD_VALUE;
    r->m_coord = SChromCoordinate(x, y);
    return RC_OK;
}

uint32_t CLxy::Setxy(int index, const SChromCoordinate& coord) {
    return Setxy(index, coord.m_x, coord.m_y, true);
}

uint32_t CLxy::SetXYZ(int index, float X, float Y, float Z) {
    SLxy* r = Record(index);
    if (r == nullptr) return BASALUNE_BAD_VALUE;
    // Values that give no chromaticity are ignored, not refused.
    if (!(X >= 0.0f) || !(Y > 0.0f) || !(Z >= 0.0f)) return RC_OK;
    const float sum = X + Y + Z;
    const float x = X / sum;
    const float y = Y / sum;
    // The conditions are negated so that a NaN, for instance from an infinite sum, fails them too.
    // X 95, Y 100, Z 109 sum to 304 and pass with x 0.3125 and y 0.3289.
    if (!(x >= 0.0f && x < 1.0f) || !(y <= 1.0f && double(y) > 0.00001)) return RC_OK;
    Assign(*r, Y, x, y);
    return RC_OK;
}

const SLxy& CLxy::GetLxy(int index) const {
    switch (index) {
        case COLOR_RED:
            return m_r;
        case COLOR_GREEN:
            return m_g;
        case COLOR_BLUE:
            return m_b;
        default:
            return m_w;
    }
}

uint32_t CLxy::IsValid() const {
    const bool ok =
        IsValidRecord(m_r) && IsValidRecord(m_g) && IsValidRecord(m_b) && IsValidRecord(m_w);
    return ok ? RC_OK : BASALUNE_BAD_VALUE;
}

uint32_t CLxy::CalWhiteLxy() {
    if (!IsValidRecord(m_r) || !IsValidRecord(m_g) || !IsValidRecord(m_b))
        return BASALUNE_BAD_VALUE;
    // Single-precision addition depends on its grouping, so moving the brackets can change the
    // last digits of the white.
    const float X = TriX(m_b) + (TriX(m_g) + TriX(m_r));
    const float Y = m_b.m_lumi + (m_r.m_lumi + m_g.m_lumi);
    const float Z = TriZ(m_b) + (TriZ(m_g) + TriZ(m_r));
    const float sum = (Y + X) + Z;
    const float x = X / sum;
    const float y = Y / sum;
    // When the sum has no usable chromaticity the former white stays and the call still returns
    // RC_OK; the return code speaks only for the primaries.
    if (X >= 0.0f && Y > 0.0f && Z >= 0.0f && x >= 0.0f && x < 1.0f && double(y) > 0.00001 &&
        y <= 1.0f)
        Assign(m_w, Y, x, y);
    return RC_OK;
}

// Solves three linear equations for the luminances at which the primaries mix to the stored white.
// The chromaticities and the white itself stay as they are.
uint32_t CLxy::ErrorCompensation() {
    if (IsValid() != RC_OK) return BASALUNE_BAD_VALUE;
    const SLxy* prim[3] = {&m_r, &m_g, &m_b};
    CMatrix<double> m(3, 3);
    if (!m.HasMem()) return BASALUNE_BAD_VALUE;
    // Column c holds X, Y and Z of a primary at luminance 1, so the solution is directly the three
    // luminances. The row of ones makes them add up to the white's luminance.
    for (int c = 0; c < 3; ++c) {
        const float x = prim[c]->m_coord.m_x;
        const float y = prim[c]->m_coord.m_y;
        m[0][c] = double(x / y);
        m[1][c] = 1.0;
        m[2][c] = double((1.0f - x - y) / y);
    }
    const float lw = m_w.m_lumi;
    const float xw = m_w.m_coord.m_x;
    const float yw = m_w.m_coord.m_y;
    const double w[3] = {double(lw * xw / yw), double(lw), double((1.0f - xw - yw) * lw / yw)};
    double s[3] = {0.0, 0.0, 0.0};
    // Primaries on one line give no solution; the set is left as it was.
    if (!CMatrixOperate<double>::SolveEqu(m, w, s)) return BASALUNE_BAD_VALUE;
    // Tested after narrowing, because a finite double can become infinite as a float. All three
    // are tested before the first is stored, so a refusal leaves the set unchanged.
    for (double v : s)
        if (!std::isfinite(float(v))) return BASALUNE_BAD_VALUE;
    m_r.m_lumi = float(s[0]);
    m_g.m_lumi = float(s[1]);
    m_b.m_lumi = float(s[2]);
    return RC_OK;
}

uint32_t CLxy::SaveToFile(const std::wstring& path) const {
    // A set read from a file without its white has none to write: it is
    // saved without one, as it was read, so that it opens again.
    if (!IsValidRecord(m_w)) return SaveToFileNoWhite(path);
    const float v[12] = {m_r.m_lumi,      m_r.m_coord.m_x, m_r.m_coord.m_y, m_g.m_lumi,
                         m_g.m_coord.m_x, m_g.m_coord.m_y, m_b.m_lumi,      m_b.m_coord.m_x,
                         m_b.m_coord.m_y, m_w.m_lumi,      m_w.m_coord.m_x, m_w.m_coord.m_y};
    return ColorXmlFile::Write(path, ".lxy", "Original_Color_Brightness", kNames, v, 12);
}

// The same file without the three white elements.
uint32_t CLxy::SaveToFileNoWhite(const std::wstring& path) const {
    // With a count of 9 the shared name table is used only up to BlueY.
    const float v[9] = {m_r.m_lumi, m_r.m_coord.m_x, m_r.m_coord.m_y,
                        m_g.m_lumi, m_g.m_coord.m_x, m_g.m_coord.m_y,
                        m_b.m_lumi, m_b.m_coord.m_x, m_b.m_coord.m_y};
    return ColorXmlFile::Write(path, ".lxy", "Original_Color_Brightness", kNames, v, 9);
}

uint32_t CLxy::LoadFromFile(const std::wstring& path) {
    // Values are read into locals and assigned after every test has passed, so a failed load
    // leaves the object as it was.
    float v[12];
    bool present[12];
    const uint32_t rc = ColorXmlFile::Read(path, ".lxy", kNames, nullptr, 12, v, present);
    if (rc != RC_OK) return rc;
    // Each y divides in the white and in the compensation: a primary without
    // one is refused, and so is a white that is given without one. A file
    // saved without its white loads with the white zero.
    const bool hasWhite = present[9] || present[10] || present[11];
    for (int i = 0; i < 12; ++i) {
        if (!std::isfinite(v[i])) return BASALUNE_BAD_VALUE;
        const bool isY = (i % 3) == 2;
        if (isY && (i < 9 || hasWhite) && !(v[i] > 0.0f)) return BASALUNE_BAD_VALUE;
    }
    Assign(m_r, v[0], v[1], v[2]);
    Assign(m_g, v[3], v[4], v[5]);
    Assign(m_b, v[6], v[7], v[8]);
    Assign(m_w, v[9], v[10], v[11]);
    return RC_OK;
}
