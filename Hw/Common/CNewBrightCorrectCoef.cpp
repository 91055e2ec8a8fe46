/*
 * Reads and writes the three gains of each point and draws previews of them into a 32-bit picture.
 * The macros give the shared include its class, point type and file functions, and the methods
 * reach points through PointAt, ForClipped, WalkBlocks or WalkPicture. EnablePcColorCorrect and
 * EnablePcCorrectWithDeseam pick a preview form: the normal forms compute corrected colours from a
 * reference pixel, while the Ps forms defined here store the gains themselves in the pixels.
 */
#include "CNewBrightCorrectCoef.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "CaliOperationData.h"
#include "ChromaCorrectCoef.h"
#include "DeseamCoef.h"
#include "Gamma.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SafeFileWrite.h"
#include "WordCoefTraits.h"

// The include below takes these names as its parameters, so they must be defined first.
#define FENX_SET CCNewBrightCorrectCoef
#define FENX_POINT S3WordCoef
#define FENX_PARAM_READER ImportFrom3FloatFile
#define FENX_WORD_READER ImportFrom3WordFile
#define FENX_WORD_WRITER CompressTo3WordCoefFile
#include "WordCoefSetCommon.inc"

// A position without a point gives the default gains, so callers cannot tell it from a point that
// holds them.
S3WordCoef CCNewBrightCorrectCoef::GetParam(int x, int y) {
    const S3WordCoef* p = PointAt(x, y);
    return p != nullptr ? *p : Tr::Default();
}

void CCNewBrightCorrectCoef::SetParam(int x, int y, int width, int height, S3WordCoef value) {
    int w = width, h = height;
    ForClipped(x, y, w, h, [&](S3WordCoef& p, uint32_t, uint32_t) { p = value; });
}

void CCNewBrightCorrectCoef::SetParam(int x, int y, int width, int height, S3FloatCoef* values) {
    // Not clipped: points beyond the set inside its blocks are written too.
    if (values == nullptr || width <= 0 || height <= 0) return;
    // The walk splits the area by block. Inside a block a point lies at row * 256 + column, so
    // column 3 of row 2 is index 515; the input is packed instead, with rows of width values, and
    // ax, ay say where this block's share begins.
    wordcoef::WalkBlocks(
        x, y, width, height,
        [&](uint32_t b, uint32_t bx, uint32_t by, uint32_t cols, uint32_t rows, uint32_t ax,
            uint32_t ay) {
            S3WordCoef* pts = BlockPoints(b);
            // A block without points is skipped and the rest of the area is still written.
            if (pts == nullptr) return true;
            for (uint32_t j = 0; j < rows; ++j)
                for (uint32_t i = 0; i < cols; ++i) {
                    const S3FloatCoef& v = values[size_t(ay + j) * size_t(width) + ax + i];
                    for (int k = 0; k < 3; ++k)
                        pts[(by + j) * 256 + bx + i].coef[k] = wordcoef::FloatToWord(v.coef[k]);
                }
            return true;
        });
}

void CCNewBrightCorrectCoef::SetParam(int, int, int, int, S9WordCoef, SProgressWatcherEx2*) {}

// The gains are scaled in place, so a second call scales the already scaled values.
void CCNewBrightCorrectCoef::DoApplyCali(float gain, S3WordCoef* point) {
    if (point == nullptr) return;
    for (int k = 0; k < 3; ++k) point->coef[k] = wordcoef::ScaleWord(point->coef[k], gain);
}

uint32_t CCNewBrightCorrectCoef::ApplyBatchCoefToChromaCoef(int, int, int, int, S9FloatCoef,
                                                            SProgressWatcherEx2*) {
    return RC_GENERAL_FAILURE;
}

uint32_t CCNewBrightCorrectCoef::EnablePcColorCorrect(int ox, int oy, int x0, int y0, int width,
                                                      int height, int n, void* picture, void*,
                                                      int picWidth, int picHeight, bool,
                                                      bool pixelShader) {
    // Cleared before and set after the drawing, whatever the result: the flag tells that the call
    // has ended, and rc tells whether it worked.
    m_bPcCorrectDone = false;
    const uint32_t rc = pixelShader ? EnablePcColorCorrectPs(ox, oy, x0, y0, width, height, n,
                                                             picture, picWidth, picHeight, false)
                                    : EnablePcColorCorrectNormal(ox, oy, x0, y0, width, height, n,
                                                                 picture, picWidth, picHeight);
    m_bPcCorrectDone = true;
    return rc;
}

uint32_t CCNewBrightCorrectCoef::EnablePcCorrectWithDeseam(
    CDeseamCoef* seam, int ox, int oy, int x0, int y0, int width, int height, int n, void* picture,
    void*, int picWidth, int picHeight, bool refresh1, bool refresh2, bool pixelShader) {
    m_bPcCorrectDone = false;
    uint32_t rc;
    // Without the pixel shader the refresh flags have no effect; with it, either flag is enough to
    // select EnablePcCorrectWithDeseamPs.
    if (!pixelShader)
        rc = EnablePcCorrectWithDeseamNormal(seam, ox, oy, x0, y0, width, height, n, picture,
                                             picWidth, picHeight);
    else if (refresh1 || refresh2)
        rc = EnablePcCorrectWithDeseamPs(seam, ox, oy, x0, y0, width, height, n, picture, picWidth,
                                         picHeight);
    else
        rc = EnablePcCorrectWithDeseamPsNoChangeOrApply(seam, ox, oy, x0, y0, width, height, n,
                                                        picture, picWidth, picHeight);
    m_bPcCorrectDone = true;
    return rc;
}

uint32_t CCNewBrightCorrectCoef::EnablePcColorCorrectNormal(int ox, int oy, int x0, int y0,
                                                            int width, int height, int n,
                                                            void* picture, int picWidth,
                                                            int picHeight) {
    if (!PreviewArgsOk(picture, picWidth, picHeight, width, height, n) ||
        m_pCaliOperation == nullptr)
        return RC_NULL_OUTPUT;
    auto* pic = static_cast<uint32_t*>(picture);
    // Read before the walk, because the walk overwrites pixels of the same picture, possibly this
    // one.
    const uint32_t ref = ReferencePixel(pic, ox, oy, x0, y0, picWidth, picHeight);
    const uint32_t a = ref >> 24;
    float L[3];
    ReferenceLevels(m_pGamma, ref, L);
    return WalkPicture(
        x0, y0, width, height, picWidth, picHeight, false, [&](const S3WordCoef& p, size_t at) {
            // Gain 65535 keeps the whole reference level and 32768 about half; the inverse gamma
            // then turns the result into an 8-bit channel. The shifts below need each result to
            // stay within 0 to 255.
            const uint32_t r = m_pGamma->Get8BitInvertGamma(p.coef[0] / 65535.0f * L[0]);
            const uint32_t g = m_pGamma->Get8BitInvertGamma(p.coef[1] / 65535.0f * L[1]);
            const uint32_t b = m_pGamma->Get8BitInvertGamma(p.coef[2] / 65535.0f * L[2]);
            pic[at] = a << 24 | r << 16 | g << 8 | b;
        });
}

uint32_t CCNewBrightCorrectCoef::EnablePcCorrectWithDeseamNormal(CDeseamCoef* seam, int ox, int oy,
                                                                 int x0, int y0, int width,
                                                                 int height, int n, void* picture,
                                                                 int picWidth, int picHeight) {
    if (!PreviewArgsOk(picture, picWidth, picHeight, width, height, n) ||
        m_pCaliOperation == nullptr || seam == nullptr)
        return RC_NULL_OUTPUT;
    auto* pic = static_cast<uint32_t*>(picture);
    const uint32_t ref = ReferencePixel(pic, ox, oy, x0, y0, picWidth, picHeight);
    const uint32_t a = ref >> 24;
    float L[3];
    ReferenceLevels(m_pGamma, ref, L);
    return WalkPicture(
        x0, y0, width, height, picWidth, picHeight, false, [&](const S3WordCoef& p, size_t at) {
            // The picture index finds the seam code and the table gives its factor; a seam object
            // without codes counts as 1.0.
            const float m =
                seam->m_pData != nullptr ? seam->m_pFloatData[SeamByteAt(seam, at)] : 1.0f;
            // Seam factors can exceed 1.0, so the product is capped: gain 60000 with code 160,
            // factor 1.125, gives 67500, which is above 65535 and is held at 1.0.
            uint32_t c[3];
            for (int k = 0; k < 3; ++k)
                c[k] =
                    m_pGamma->Get8BitInvertGamma(std::min(1.0f, p.coef[k] * m / 65535.0f) * L[k]);
            pic[at] = a << 24 | c[0] << 16 | c[1] << 8 | c[2];
        });
}

uint32_t CCNewBrightCorrectCoef::EnablePcColorCorrectPs(int, int, int x0, int y0, int width,
                                                        int height, int n, void* picture,
                                                        int picWidth, int picHeight, bool) {
    if (!PreviewArgsOk(picture, picWidth, picHeight, width, height, n) ||
        m_pCaliOperation == nullptr)
        return RC_NULL_OUTPUT;
    auto* pic = static_cast<uint32_t*>(picture);
    return WalkPicture(x0, y0, width, height, picWidth, picHeight, true,
                       [&](const S3WordCoef& p, size_t at) {
                           // The top byte of each gain is stored, not a corrected colour: gains
                           // 0xFFFF, 0x8000 and 0x4000 give pixel 0xFFFF8040.
                           pic[at] = 0xFFu << 24 | uint32_t(p.coef[0] >> 8) << 16 |
                                     uint32_t(p.coef[1] >> 8) << 8 | uint32_t(p.coef[2] >> 8);
                       });
}

uint32_t CCNewBrightCorrectCoef::EnablePcCorrectWithDeseamPs(CDeseamCoef* seam, int, int, int x0,
                                                             int y0, int width, int height, int n,
                                                             void* picture, int picWidth,
                                                             int picHeight) {
    if (!PreviewArgsOk(picture, picWidth, picHeight, width, height, n) ||
        m_pCaliOperation == nullptr || seam == nullptr)
        return RC_NULL_OUTPUT;
    if (seam->m_pData == nullptr) return RC_OK;
    auto* pic = static_cast<uint32_t*>(picture);
    return WalkPicture(
        x0, y0, width, height, picWidth, picHeight, false, [&](const S3WordCoef& p, size_t at) {
            // Alpha carries the seam code rather than opacity: a neutral point has 0x80 there, so
            // gains 0xFFFF, 0x8000 and 0x4000 give 0x80FF8040.
            pic[at] = uint32_t(SeamByteAt(seam, at)) << 24 | uint32_t(p.coef[0] >> 8) << 16 |
                      uint32_t(p.coef[1] >> 8) << 8 | uint32_t(p.coef[2] >> 8);
        });
}
