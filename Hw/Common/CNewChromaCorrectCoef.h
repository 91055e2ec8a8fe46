/*
 * Declares the nine-word chroma grid, with its conversions, file transfer, batch correction and
 * picture previews. Points live in the blocks behind m_pCaliOperation and are reached singly
 * through PointAt or a block at a time through BlockPoints. A float working buffer stands beside
 * the word grid, and the Trans calls move points between the two. Methods report through uint32_t
 * result codes, so a caller has to look at the return value to learn of a refusal.
 */
#pragma once
// Chroma coefficient set: a 3 x 3 matrix of 16-bit values per pixel in a
// block grid.
#include <cstdint>

#include "CaliOperation.h"
#include "ColorCorrectCoef.h"

// Forward declarations are enough here, because the class handles these types through pointers and
// references.
class CChromaCorrectCoef;
class CCaliOperationData;
template <typename T>
class CMatrix;

class CCNewChromaCorrectCoef : public CColorCorrectCoef {
public:
    CCNewChromaCorrectCoef();
    ~CCNewChromaCorrectCoef() override;

#include "WordCoefSetMembers.inc"
    S9WordCoef GetParam(int x, int y, int unused) override;

    // Conversions between the record forms.
    static uint32_t Trans3FloatTo3Word(S3FloatCoef* in, S3WordCoef* out);
    static uint32_t Trans3WordTo3Float(S3WordCoef* in, S3FloatCoef* out);
    static uint32_t Trans9FloatTo9Word(S9FloatCoef* in, S9WordCoef* out);
    static uint32_t Trans9WordTo9Float(S9WordCoef* in, S9FloatCoef* out);

    // Between the word grid and the float working buffer.
    uint32_t TransOldBufToNewCaliBuf(SRect dst, SRect src);
    uint32_t TransNewBufToOldCaliBuf(SRect rc);
    uint32_t TransNewBufToOldCaliBuf();
    uint32_t DoTranslateOldToNewBuf(unsigned int block, unsigned int x0, unsigned int y0,
                                    unsigned int width, unsigned int height, unsigned int fx,
                                    unsigned int fy);
    uint32_t DoTranslateNewToOldBuf(unsigned int block, unsigned int x0, unsigned int y0,
                                    unsigned int width, unsigned int height, unsigned int fx,
                                    unsigned int fy);

    uint32_t ImportFrom9WordFile(const char* path, int x, int y);
    uint32_t CompressTo9WordCoefFile(const char* path);
    uint32_t CompressTo9WordCoefFile(const char* path, SRect rc);
    uint32_t ImportFrom9FloatFile(const char* path);
    // rect is a non-const reference, so the caller's rectangle may come back changed.
    uint32_t ImportFrom9FloatFile(const char* path, tagRECT& rect, bool limitToRect);

    // One point scaled by a gain, and by the gain of a seam byte.
    void DoApplyCali(float gain, S9WordCoef* point);
    void DoApplySeam(unsigned char seamByte, S9WordCoef* point, CDeseamCoef* seam);

    // The batch matrix multiplied into one piece of one block.
    uint32_t DoApplyBatchCoefToBuf(unsigned int block, unsigned int x0, unsigned int y0,
                                   unsigned int width, unsigned int height, CMatrix<double>& batch);

    // Picture-side preview forms.
    uint32_t EnablePcColorCorrectNormal(int ox, int oy, int x0, int y0, int width, int height,
                                        int n, void* picture, int picWidth, int picHeight);
    // The two pictures are written as arrays of 64-bit values, one per pixel, and neither may be
    // null.
    uint32_t EnablePcColorCorrectPs(int ox, int oy, int x0, int y0, int width, int height, int n,
                                    void* first, void* second, int picWidth, int picHeight);
    uint32_t EnablePcCorrectWithDeseamNormal(CDeseamCoef* seam, int ox, int oy, int x0, int y0,
                                             int width, int height, int n, void* picture,
                                             int picWidth, int picHeight);
    uint32_t EnablePcCorrectWithDeseamPs(CDeseamCoef* seam, int ox, int oy, int x0, int y0,
                                         int width, int height, int n, void* first, void* second,
                                         int picWidth, int picHeight);
    // Chosen by EnablePcCorrectWithDeseam when neither refresh flag is set. It receives the second
    // picture only, so the first cannot be updated through it.
    uint32_t EnablePcCorrectWithDeseamPsNoChangeOrApply(CDeseamCoef* seam, int ox, int oy, int x0,
                                                        int y0, int width, int height, int n,
                                                        void* second, int picWidth, int picHeight);

    CChromaCorrectCoef* GetFloatCoef() {
        return m_pFloatCoef;
    }

private:
    using Point = S9WordCoef;
    // May return null, which GetParam turns into the default point; other callers need the same
    // test.
    Point* PointAt(int x, int y);
    // Gives the first point of a block, or null. Points follow row by row with a stride of 256, so
    // column i of row j is at j * 256 + i.
    Point* BlockPoints(uint32_t block);
    uint32_t WriteWordFile(const char* path, const SRect* rc);
    uint32_t ReadWordFile(const char* path, int x, int y);
    uint32_t ReadSetHeader(const char* path, int& width, int& height);
    template <typename Reader, typename Size>
    uint32_t ImportWhole(const char* path, Size size, Reader reader);
    SProgressWatcherEx2 TakeRecordedWatcher();
    template <typename Reader, typename Size>
    uint32_t ImportRegion(SRect& rc, Size size, Reader reader);
    template <typename Reader, typename Size>
    uint32_t ImportPlaced(int x, int y, int& width, int& height, Size size, Reader reader);
    template <typename Writer>
    uint32_t ExportWhole(Writer writer);
    template <typename Writer>
    uint32_t ExportRegion(const SRect& rc, Writer writer);
    uint32_t CopySnapshot(void* snapshot, bool toSnapshot);
    // width and height are in-out: SetParam reads them back for its progress walk, so pass copies
    // if the requested size is still needed.
    template <typename F>
    void ForClipped(int x, int y, int& width, int& height, F f);
    void StorePoint(int x, int y, const Point& p);
    uint32_t ReadRect(int x, int y, int width, int height, Point* out);
    // f receives a point and the index of its pixel in the picture, and does the writing itself.
    template <typename F>
    uint32_t WalkPicture(int x0, int y0, int width, int height, int picWidth, int picHeight,
                         bool report, F f);

    // Reaches the word grid through its m_pCaliBuf. Either pointer can be null, so both are tested
    // before a block count is taken.
    CCaliOperation<Point>* m_pCaliOperation;
    CChromaCorrectCoef* m_pFloatCoef;
    CCaliOperationData* m_pOperationData;
};
