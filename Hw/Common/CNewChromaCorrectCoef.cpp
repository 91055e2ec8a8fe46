/*
 * Edits the 3 x 3 word matrices of a chroma grid and renders previews of them into caller
 * pictures. Rectangles are cut by WalkBlocks into pieces that each lie in one block, and a piece
 * is then changed directly in the block's memory. The two EnablePc entry calls pick a preview form
 * by flags; the forms defined here share WalkPicture and differ in the function they hand it,
 * which reads points without changing the grid. Row r, column c of a matrix is coef[3 * c + r]
 * throughout.
 */
#include "CNewChromaCorrectCoef.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "CaliOperationData.h"
#include "ChromaCorrectCoef.h"
#include "DeseamCoef.h"
#include "Gamma.h"
#include "Matrix.h"
#include "MatrixOperate.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SafeFileWrite.h"
#include "WordCoefTraits.h"

// These macros name the class, the point type and the file methods for the text of
// WordCoefSetCommon.inc, so they have to be defined above that include.
#define FENX_SET CCNewChromaCorrectCoef
#define FENX_POINT S9WordCoef
#define FENX_PARAM_READER ImportFrom9FloatFile
#define FENX_WORD_READER ImportFrom9WordFile
#define FENX_WORD_WRITER CompressTo9WordCoefFile
#include "WordCoefSetCommon.inc"

S9WordCoef CCNewChromaCorrectCoef::GetParam(int x, int y, int) {
    const S9WordCoef* p = PointAt(x, y);
    return p != nullptr ? *p : Tr::Default();
}

// Fills the rectangle first and reports afterwards, so the points are already written when
// progress arrives. The size goes to ForClipped by reference, which is why copies are passed and
// reused by the second walk.
void CCNewChromaCorrectCoef::SetParam(int x, int y, int width, int height, S9WordCoef value,
                                      SProgressWatcherEx2* watcher) {
    // A refused rectangle neither records the watcher nor reports progress.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > GetWidth() || y > GetHeight()) return;
    if (watcher != nullptr) SetpWatcherInfo(watcher);
    // The step comes from the block count of the whole grid, not of the rectangle. With 45 blocks
    // it is 45 / 10 = 4, so a walk of 45 pieces reports at pieces 0, 4, 8 up to 44, with values
    // 0.1, 0.2 and so on, held at 1.0 from the tenth report.
    const uint32_t blocks = m_pCaliOperation != nullptr && m_pCaliOperation->m_pCaliBuf != nullptr
                                ? m_pCaliOperation->m_pCaliBuf->GetBlkCount()
                                : 0;
    // Fewer than ten blocks report after every block.
    const int64_t every = std::max<int64_t>(1, blocks / 10);
    int64_t piece = 0, reports = 0;
    int64_t lastPiece = -1;
    int w = width, h = height;
    ForClipped(x, y, w, h, [&](S9WordCoef& p, uint32_t, uint32_t) { p = value; });
    if (watcher == nullptr) return;
    // Progress counts the pieces of the same walk.
    wordcoef::WalkBlocks(x, y, w, h,
                         [&](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
                             if (piece % every == 0 && piece != lastPiece) {
                                 ++reports;
                                 NotifyProgress(std::min(1.0f, 0.1f * float(reports)), false);
                                 lastPiece = piece;
                             }
                             ++piece;
                             return true;
                         });
}

// The three-value overloads have empty bodies: on this nine-word set they change no point.
void CCNewChromaCorrectCoef::SetParam(int, int, int, int, S3WordCoef) {}
void CCNewChromaCorrectCoef::SetParam(int, int, int, int, S3FloatCoef*) {}

void CCNewChromaCorrectCoef::DoApplyCali(float gain, S9WordCoef* point) {
    if (point != nullptr) wordcoef::ScaleChroma(*point, gain);
}

// Replaces each matrix of the piece by its product with batch. The piece must lie inside one block
// of 256 columns and 128 rows; a null block or an empty piece gives RC_CALI_NULL_PTR.
uint32_t CCNewChromaCorrectCoef::DoApplyBatchCoefToBuf(unsigned int block, unsigned int x0,
                                                       unsigned int y0, unsigned int width,
                                                       unsigned int height,
                                                       CMatrix<double>& batch) {
    S9WordCoef* pts = BlockPoints(block);
    if (pts == nullptr || width == 0 || height == 0) return RC_CALI_NULL_PTR;
    // The sums are made in 64 bits so that a large x0 or y0 cannot wrap round and pass the test.
    if (uint64_t(x0) + width > 256 || uint64_t(y0) + height > 128) return RC_NULL_OUTPUT;
    CMatrix<double> m(3, 3), out(3, 3);
    if (!m.HasMem() || !out.HasMem()) return RC_GENERAL_FAILURE;
    for (unsigned int j = 0; j < height; ++j)
        for (unsigned int i = 0; i < width; ++i) {
            S9WordCoef& p = pts[(y0 + j) * 256 + x0 + i];
            // Words 0 to 2 form the first column, and 65535 becomes 1.0. The write-back below uses
            // the same index; changing just one of them would transpose the matrix.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] = p.coef[3 * c + r] / 65535.0;
            CMatrixOperate<double>::MatrixMul(m, batch, out);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    // Products outside 0 to 1 saturate.
                    const double v = out[r][c] * 65535.0;
                    // Testing for "not greater than zero" makes a NaN store 0 as well. Values in
                    // range are cut, not rounded: 0.5 gives 32767.5 and stores 32767.
                    p.coef[3 * c + r] = !(v > 0.0) ? 0 : (v >= 65535.0 ? 65535 : uint16_t(v));
                }
        }
    return RC_OK;
}

// Clips the rectangle to the grid and multiplies it piece by piece. The points change in place, so
// a second call applies the batch on top of the first.
uint32_t CCNewChromaCorrectCoef::ApplyBatchCoefToChromaCoef(int x, int y, int width, int height,
                                                            S9FloatCoef batch,
                                                            SProgressWatcherEx2* watcher) {
    if (m_pCaliOperation == nullptr) return RC_CALI_NULL_PTR;
    const int W = GetWidth(), H = GetHeight();
    if (x < 0 || y < 0 || x > W || y > H) return RC_NULL_OUTPUT;
    if (watcher != nullptr) SetpWatcherInfo(watcher);
    CMatrix<double> b(3, 3);
    if (!b.HasMem()) return RC_GENERAL_FAILURE;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) b[r][c] = double(batch.coef[3 * c + r]);
    int w = width, h = height;
    if (int64_t(x) + w > W) w = W - x;
    if (int64_t(y) + h > H) h = H - y;
    const int64_t total = wordcoef::CountPieces(x, y, w, h);
    int64_t k = 0;
    uint32_t rc = RC_OK;
    wordcoef::WalkBlocks(x, y, w, h,
                         [&](uint32_t blk, uint32_t bx, uint32_t by, uint32_t cols, uint32_t rows,
                             uint32_t, uint32_t) {
                             const uint32_t piece =
                                 DoApplyBatchCoefToBuf(blk, bx, by, cols, rows, b);
                             if (watcher == nullptr) {
                                 rc = piece;
                                 return true;
                             }
                             // Progress is pieces done over the total counted beforehand. A result
                             // other than RC_OK makes the lambda return false, and pieces
                             // multiplied up to then keep their new values.
                             ++k;
                             rc = NotifyProgress(float(k) / float(total), true);
                             return rc == RC_OK;
                         });
    return rc;
}

uint32_t CCNewChromaCorrectCoef::EnablePcColorCorrect(int ox, int oy, int x0, int y0, int width,
                                                      int height, int n, void* picture,
                                                      void* picture2, int picWidth, int picHeight,
                                                      bool, bool pixelShader) {
    // The flag is down while the preview runs and goes up whatever the result code, so it says the
    // call has ended, not that it succeeded.
    m_bPcCorrectDone = false;
    const uint32_t rc = pixelShader ? EnablePcColorCorrectPs(ox, oy, x0, y0, width, height, n,
                                                             picture, picture2, picWidth, picHeight)
                                    : EnablePcColorCorrectNormal(ox, oy, x0, y0, width, height, n,
                                                                 picture, picWidth, picHeight);
    m_bPcCorrectDone = true;
    return rc;
}

// Without pixelShader a finished 32-bit picture is computed. With it, either refresh flag has both
// 64-bit pictures rewritten, and with neither flag the form called is given picture2 alone.
uint32_t CCNewChromaCorrectCoef::EnablePcCorrectWithDeseam(
    CDeseamCoef* seam, int ox, int oy, int x0, int y0, int width, int height, int n, void* picture,
    void* picture2, int picWidth, int picHeight, bool refresh1, bool refresh2, bool pixelShader) {
    m_bPcCorrectDone = false;
    uint32_t rc;
    if (!pixelShader)
        rc = EnablePcCorrectWithDeseamNormal(seam, ox, oy, x0, y0, width, height, n, picture,
                                             picWidth, picHeight);
    else if (refresh1 || refresh2)
        rc = EnablePcCorrectWithDeseamPs(seam, ox, oy, x0, y0, width, height, n, picture, picture2,
                                         picWidth, picHeight);
    else
        rc = EnablePcCorrectWithDeseamPsNoChangeOrApply(seam, ox, oy, x0, y0, width, height, n,
                                                        picture2, picWidth, picHeight);
    m_bPcCorrectDone = true;
    return rc;
}

namespace {
// Multiplies the matrix by the levels in L, turns each sum into a byte through the inverse gamma
// and packs the three under alpha a. Words 0, 4 and 8 at 65535 with zeros elsewhere pass L through
// unchanged.
uint32_t ChromaPixel(const CGamma* gamma, uint32_t a, const float L[3], const S9WordCoef& p) {
    uint32_t c[3];
    for (int r = 0; r < 3; ++r)
        c[r] = gamma->Get8BitInvertGamma(
            (p.coef[r] / 65535.0f * L[0] + p.coef[r + 3] / 65535.0f * L[1]) +
            p.coef[r + 6] / 65535.0f * L[2]);
    return a << 24 | c[0] << 16 | c[1] << 8 | c[2];
}

// Packs, from the top, the high bytes of words 0 and 4, then words 1, 2 and 3 in full. Diagonal
// words lose their low byte, so 0x80FF and 0x8000 both give 0x80.
uint64_t FirstWord(const S9WordCoef& p) {
    return uint64_t(p.coef[0] >> 8) << 56 | uint64_t(p.coef[4] >> 8) << 48 |
           uint64_t(p.coef[1]) << 32 | uint64_t(p.coef[2]) << 16 | uint64_t(p.coef[3]);
}

// Holds the other four words, with diagonal word 8 cut the same way; the byte this frees carries
// the seam byte.
uint64_t SecondWord(const S9WordCoef& p, uint8_t seamByte) {
    return uint64_t(p.coef[8] >> 8) << 56 | uint64_t(seamByte) << 48 | uint64_t(p.coef[5]) << 32 |
           uint64_t(p.coef[6]) << 16 | uint64_t(p.coef[7]);
}
}  // namespace

uint32_t CCNewChromaCorrectCoef::EnablePcColorCorrectNormal(int ox, int oy, int x0, int y0,
                                                            int width, int height, int n,
                                                            void* picture, int picWidth,
                                                            int picHeight) {
    if (!PreviewArgsOk(picture, picWidth, picHeight, width, height, n) ||
        m_pCaliOperation == nullptr)
        return RC_NULL_OUTPUT;
    auto* pic = static_cast<uint32_t*>(picture);
    // The reference pixel is read before the walk, because the walk writes into the same picture
    // and may overwrite it. Its top byte becomes the alpha of each pixel written.
    const uint32_t ref = ReferencePixel(pic, ox, oy, x0, y0, picWidth, picHeight);
    float L[3];
    ReferenceLevels(m_pGamma, ref, L);
    return WalkPicture(
        x0, y0, width, height, picWidth, picHeight, true,
        [&](const S9WordCoef& p, size_t at) { pic[at] = ChromaPixel(m_pGamma, ref >> 24, L, p); });
}

uint32_t CCNewChromaCorrectCoef::EnablePcCorrectWithDeseamNormal(CDeseamCoef* seam, int ox, int oy,
                                                                 int x0, int y0, int width,
                                                                 int height, int n, void* picture,
                                                                 int picWidth, int picHeight) {
    if (!PreviewArgsOk(picture, picWidth, picHeight, width, height, n) ||
        m_pCaliOperation == nullptr || seam == nullptr)
        return RC_NULL_OUTPUT;
    auto* pic = static_cast<uint32_t*>(picture);
    const uint32_t ref = ReferencePixel(pic, ox, oy, x0, y0, picWidth, picHeight);
    float L[3];
    ReferenceLevels(m_pGamma, ref, L);
    return WalkPicture(x0, y0, width, height, picWidth, picHeight, false,
                       [&](const S9WordCoef& p, size_t at) {
                           S9WordCoef copy = p;
                           // Without seam data, index 128 picks one gain for the whole picture.
                           // The gain is applied to the copy, so the grid's own point keeps its
                           // value.
                           const uint8_t s = seam->m_pData != nullptr ? SeamByteAt(seam, at) : 128;
                           DoApplyCali(seam->m_pFloatData[s], &copy);
                           pic[at] = ChromaPixel(m_pGamma, ref >> 24, L, copy);
                       });
}

// Writes the coefficients themselves, one 64-bit value per pixel in each of two pictures. No
// reference pixel or gamma is involved, so the first two arguments go unused.
uint32_t CCNewChromaCorrectCoef::EnablePcColorCorrectPs(int, int, int x0, int y0, int width,
                                                        int height, int n, void* first,
                                                        void* second, int picWidth, int picHeight) {
    if (!PreviewArgsOk(first, picWidth, picHeight, width, height, n) || second == nullptr ||
        m_pCaliOperation == nullptr)
        return RC_NULL_OUTPUT;
    auto* a = static_cast<uint64_t*>(first);
    auto* b = static_cast<uint64_t*>(second);
    return WalkPicture(x0, y0, width, height, picWidth, picHeight, false,
                       [&](const S9WordCoef& p, size_t at) {
                           a[at] = FirstWord(p);
                           b[at] = SecondWord(p, 0);
                       });
}

uint32_t CCNewChromaCorrectCoef::EnablePcCorrectWithDeseamPs(CDeseamCoef* seam, int, int, int x0,
                                                             int y0, int width, int height, int n,
                                                             void* first, void* second,
                                                             int picWidth, int picHeight) {
    if (!PreviewArgsOk(first, picWidth, picHeight, width, height, n) || second == nullptr ||
        m_pCaliOperation == nullptr || seam == nullptr)
        return RC_NULL_OUTPUT;
    auto* a = static_cast<uint64_t*>(first);
    auto* b = static_cast<uint64_t*>(second);
    return WalkPicture(
        x0, y0, width, height, picWidth, picHeight, false, [&](const S9WordCoef& p, size_t at) {
            a[at] = FirstWord(p);
            // The gain is not multiplied in here; its byte travels beside the coefficients.
            // Without seam data the byte is 0, where the 32-bit form falls back to 128.
            b[at] = SecondWord(p, seam->m_pData != nullptr ? SeamByteAt(seam, at) : 0);
        });
}
