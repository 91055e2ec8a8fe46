/*
 * Declares a set that keeps three gains for each point, on a scale where the previews take 65535
 * as full gain. The overrides cover editing, file exchange and previews, and the private helpers
 * are the shared way to the points. Previews write into the caller's picture and need
 * m_pCaliOperation to be set. GetFloatCoef hands out the separate CChromaCorrectCoef object that
 * the set refers to.
 */
#pragma once
// Brightness coefficient set: three 16-bit gains per pixel in a block grid.
#include <cstdint>

#include "CaliOperation.h"
#include "ColorCorrectCoef.h"

// Held through pointers alone, so a declaration is enough here; the source file includes the full
// types.
class CChromaCorrectCoef;
class CCaliOperationData;
template <typename T>
class CMatrix;

// Each method marked override must match a virtual of the base class exactly, so a changed
// parameter here has to change there too. Declaring SetParam and GetParam also hides base
// overloads of those names, so calls through this type find just the ones listed.
class CCNewBrightCorrectCoef : public CColorCorrectCoef {
public:
    // The three pointer members have no initial value in the class, so the constructor has to set
    // them before a preview tests m_pCaliOperation.
    CCNewBrightCorrectCoef();
    ~CCNewBrightCorrectCoef() override;

    // The sides are unsigned short, so each can be at most 65535; an int of 65536 would arrive as
    // 0.
    uint32_t AllocateCaliBuf(unsigned short width, unsigned short height) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetIsAnotherProgress(bool another) override;
    // The gains of a point are indexed 0 to 2; the previews put them in the red, green and blue
    // bytes in that order.
    void AdjustComponentValue(int component, int x, int y, float value, EOperation step) override;
    void AdjustComponentValue(int component, int x, int y, int width, int height, float value,
                              EOperation step, SProgressWatcherEx2* watcher) override;
    // One value for the whole area; the part outside the set is dropped. Passing a pointer instead
    // selects an overload that reads separate values.
    void SetParam(int x, int y, int width, int height, S3WordCoef value) override;
    void SetParam(int x, int y, int width, int height, S3WordCoef* values) override;
    // Takes width x height values, packed row by row, and converts each gain to a word. A null
    // array or an empty area changes nothing.
    void SetParam(int x, int y, int width, int height, S3FloatCoef* values) override;
    void SetParam(int x, int y, S3WordCoef value) override;
    // Does nothing in this set: the gains stay as they are and the watcher is not called.
    void SetParam(int x, int y, int width, int height, S9WordCoef value,
                  SProgressWatcherEx2* watcher) override;
    void SetParam(int x, int y, int width, int height, S9WordCoef* values) override;
    void SetParam(int x, int y, int width, int height, S9FloatCoef* values) override;
    void SetParam(int x, int y, S9WordCoef value) override;
    void SetParam(int x, int y, int width, int height, S3ByteCoef* values) override;
    void SetParam(int x, int y, int unused1, int unused2, int width, int height, int gainStride,
                  int nonZero, float* gains) override;
    uint32_t GetParam(int x, int y, int width, int height, S3WordCoef* out) override;
    float GetParamComponent(int component, int x, int y) override;
    void GetParamComponent(int component, int x, int y, int width, int height, float* out) override;
    uint32_t GetParam(int x, int y, int width, int height, S9WordCoef* out) override;
    uint32_t CopyParamAreaFromFront(int toX, int toY, int fromX, int fromY, int width,
                                    int height) override;
    uint32_t CopyParamAreaFromFrontFromRight(int toX, int toY, int fromX, int fromY, int width,
                                             int height) override;
    uint32_t CopyParamAreaFromBack(int toX, int toY, int fromX, int fromY, int width,
                                   int height) override;
    uint32_t CopyCaliParamToBuf(void* snapshot) override;
    uint32_t CopyBufToCaliParam(void* snapshot) override;
    uint32_t ExportToFile(const char* path) override;
    uint32_t ExportToFile(const char* path, SRect rect) override;
    uint32_t CompressTo9FloatsCoefFile(const char* path, void* source) override;
    uint32_t CompressTo3FloatsCoefFile(const char* path, void* source) override;
    uint32_t CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect) override;
    uint32_t CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect) override;
    uint32_t CompressTo9BytesCoefFile(const char* path, void* source) override;
    uint32_t CompressTo3BytesCoefFile(const char* path, void* source) override;
    uint32_t CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect) override;
    uint32_t CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect) override;
    uint32_t CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect,
                                               int rotation) override;
    uint32_t CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect, int rotation) override;
    uint32_t CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect,
                                               int rotation) override;
    uint32_t CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect, int rotation) override;
    uint32_t ImportFromFile(const char* path) override;
    // Takes a tagRECT, unlike the by-region forms below, which take an SRect; both are non-const
    // references, so pass a variable that the call may change.
    uint32_t ImportFromFile(const char* path, tagRECT& rect, bool limitToRect) override;
    uint32_t ImportFromCompressed9BytesCoefFile(const char* path) override;
    uint32_t ImportFromCompressed3BytesCoefFile(const char* path) override;
    uint32_t ImportFromCompressed9FloatsCoefFile(const char* path) override;
    uint32_t ImportFromCompressed3FloatsCoefFile(const char* path) override;
    uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(const char* path,
                                                          SProgressWatcherEx2* watcher) override;
    uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(const char* path,
                                                          SProgressWatcherEx2* watcher) override;
    uint32_t ImportFromVUCoefFile(const char* path, int x, int y, int& width, int& height,
                                  bool diagonalOnly) override;
    uint32_t ImportFromTxtCoefFile(const char* path, int x, int y, int& width, int& height,
                                   bool diagonalOnly) override;
    uint32_t ImportFromVUCoefFile(SProgressWatcherEx2* watcher, const char* path, int x, int y,
                                  int& width, int& height, bool diagonalOnly) override;
    // The flags b0 to b8 share one type with limitToRect, so a call with two of them swapped still
    // compiles; keep the order the same as in the other nine-flag imports.
    uint32_t ImportFromCompressed9BytesCoefFileByRegion(const char* path, SRect& rect,
                                                        bool limitToRect, bool b0, bool b1, bool b2,
                                                        bool b3, bool b4, bool b5, bool b6, bool b7,
                                                        bool b8) override;
    uint32_t ImportFromCompressed3FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                         bool limitToRect, bool red, bool green,
                                                         bool blue) override;
    uint32_t ImportFromCompressed9FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                         bool limitToRect, bool b0, bool b1,
                                                         bool b2, bool b3, bool b4, bool b5,
                                                         bool b6, bool b7, bool b8) override;
    uint32_t ImportFromCompressed3BytesCoefFileByRegion(const char* path, SRect& rect,
                                                        bool limitToRect, bool red, bool green,
                                                        bool blue) override;
    uint32_t ImportFromVUCoefFileByRegion(const char* path, SRect& rect, bool limitToRect, bool b0,
                                          bool b1, bool b2, bool b3, bool b4, bool b5, bool b6,
                                          bool b7, bool b8) override;
    uint32_t ImportFromTxtFileCoefFileByRegion(const char* path, SRect& rect, bool limitToRect,
                                               bool b0, bool b1, bool b2, bool b3, bool b4, bool b5,
                                               bool b6, bool b7, bool b8) override;
    uint32_t GetWHFromCompressed3FloatsCoefFile(const char* path, int& width, int& height) override;
    uint32_t GetWHFromCompressed9FloatsCoefFile(const char* path, int& width, int& height) override;
    uint32_t GetWHFromCompressed9BytesCoefFile(const char* path, int& width, int& height) override;
    uint32_t GetWHFromCompressed3BytesCoefFile(const char* path, int& width, int& height) override;
    void CopyRegionComponent(int component, float* out, int x, int y, int width,
                             int height) override;
    uint32_t ApplySeamDataToBuf(unsigned char* seamBytes, CDeseamCoef* seam) override;
    // Returns RC_GENERAL_FAILURE in this set for any arguments, without touching the points or the
    // watcher.
    uint32_t ApplyBatchCoefToChromaCoef(int x, int y, int width, int height, S9FloatCoef batch,
                                        SProgressWatcherEx2* watcher) override;
    // The picture is an array of 32-bit pixels with alpha in the top byte, overwritten in place;
    // picture2 and unused are ignored. Arguments that fail the check, or a null m_pCaliOperation,
    // give RC_NULL_OUTPUT.
    uint32_t EnablePcColorCorrect(int ox, int oy, int x0, int y0, int width, int height, int n,
                                  void* picture, void* picture2, int picWidth, int picHeight,
                                  bool unused, bool pixelShader) override;
    // The refresh flags matter just with pixelShader set; picture2 is ignored here too.
    uint32_t EnablePcCorrectWithDeseam(CDeseamCoef* seam, int ox, int oy, int x0, int y0, int width,
                                       int height, int n, void* picture, void* picture2,
                                       int picWidth, int picHeight, bool refresh1, bool refresh2,
                                       bool pixelShader) override;
    S3WordCoef GetParam(int x, int y) override;

    // Conversions between the record forms.
    static uint32_t Trans3FloatTo3Word(S3FloatCoef* in, S3WordCoef* out);
    // Static, so it needs no set. On the scale of the previews word 65535 is 1.0 and 32768 about
    // 0.5.
    static uint32_t Trans3WordTo3Float(S3WordCoef* in, S3FloatCoef* out);
    static uint32_t Trans9FloatTo9Word(S9FloatCoef* in, S9WordCoef* out);
    static uint32_t Trans9WordTo9Float(S9WordCoef* in, S9FloatCoef* out);

    // Between the word grid and the float working buffer.
    uint32_t TransOldBufToNewCaliBuf(SRect dst, SRect src);
    uint32_t TransNewBufToOldCaliBuf(SRect rc);
    uint32_t TransNewBufToOldCaliBuf();
    // The block and all positions are unsigned, so the caller must have clipped them already: -1
    // would arrive as 4294967295.
    uint32_t DoTranslateOldToNewBuf(unsigned int block, unsigned int x0, unsigned int y0,
                                    unsigned int width, unsigned int height, unsigned int fx,
                                    unsigned int fy);
    uint32_t DoTranslateNewToOldBuf(unsigned int block, unsigned int x0, unsigned int y0,
                                    unsigned int width, unsigned int height, unsigned int fx,
                                    unsigned int fy);

    // This name, CompressTo3WordCoefFile and ImportFrom3FloatFile are also given to the shared
    // include by macro in the source file; a rename has to cover both places.
    uint32_t ImportFrom3WordFile(const char* path, int x, int y);
    uint32_t CompressTo3WordCoefFile(const char* path);
    uint32_t CompressTo3WordCoefFile(const char* path, SRect rc);
    uint32_t ImportFrom3FloatFile(const char* path);
    uint32_t ImportFrom3FloatFile(const char* path, tagRECT& rect, bool limitToRect);

    // One point scaled by a gain, and by the gain of a seam byte.
    void DoApplyCali(float gain, S3WordCoef* point);
    // Seam bytes are codes of the CDeseamCoef factor table, where 160 is 1.125, 128 is 1.0 and 0
    // is 0.
    void DoApplySeam(unsigned char seamByte, S3WordCoef* point, CDeseamCoef* seam);

    // Picture-side preview forms.
    uint32_t EnablePcColorCorrectNormal(int ox, int oy, int x0, int y0, int width, int height,
                                        int n, void* picture, int picWidth, int picHeight);
    // Ignores ox, oy and unused: it stores gains, so no reference pixel is needed.
    uint32_t EnablePcColorCorrectPs(int ox, int oy, int x0, int y0, int width, int height, int n,
                                    void* picture, int picWidth, int picHeight, bool unused);
    // The seam object itself must not be null, but it may have no code map; the gains are then
    // used alone.
    uint32_t EnablePcCorrectWithDeseamNormal(CDeseamCoef* seam, int ox, int oy, int x0, int y0,
                                             int width, int height, int n, void* picture,
                                             int picWidth, int picHeight);
    // Unlike the normal form, this one leaves the picture as it is and returns RC_OK when the seam
    // object has no code map.
    uint32_t EnablePcCorrectWithDeseamPs(CDeseamCoef* seam, int ox, int oy, int x0, int y0,
                                         int width, int height, int n, void* picture, int picWidth,
                                         int picHeight);
    // Selected when pixelShader is set and neither refresh flag is.
    uint32_t EnablePcCorrectWithDeseamPsNoChangeOrApply(CDeseamCoef* seam, int ox, int oy, int x0,
                                                        int y0, int width, int height, int n,
                                                        void* picture, int picWidth, int picHeight);

    // Hands out the member pointer itself, so changes made through it reach the object this set
    // uses.
    CChromaCorrectCoef* GetFloatCoef() { return m_pFloatCoef; }

private:
    using Point = S3WordCoef;
    // Null when the position has no point, so test the result before use, as GetParam does.
    Point* PointAt(int x, int y);
    // Null for a block that has no points; otherwise an array with 256 points to a row.
    Point* BlockPoints(uint32_t block);
    uint32_t WriteWordFile(const char* path, const SRect* rc);
    uint32_t ReadWordFile(const char* path, int x, int y);
    uint32_t ReadSetHeader(const char* path, int& width, int& height);
    template <typename Reader, typename Size>
    uint32_t ImportWhole(const char* path, Size size, Reader reader);
    template <typename Reader, typename Size>
    uint32_t ImportRegion(SRect& rc, Size size, Reader reader);
    template <typename Reader, typename Size>
    uint32_t ImportPlaced(int x, int y, int& width, int& height, Size size, Reader reader);
    template <typename Writer>
    uint32_t ExportWhole(Writer writer);
    template <typename Writer>
    uint32_t ExportRegion(const SRect& rc, Writer writer);
    // One routine serves both directions, so a wrong toSnapshot overwrites the side that was to be
    // kept.
    uint32_t CopySnapshot(void* snapshot, bool toSnapshot);
    // Width and height are references that clipping may reduce, so SetParam passes copies. The
    // callback gets the point by reference, to change it in place.
    template <typename F>
    void ForClipped(int x, int y, int& width, int& height, F f);
    void StorePoint(int x, int y, const Point& p);
    uint32_t ReadRect(int x, int y, int width, int height, Point* out);
    // The callback gets a point and the index of the picture pixel to write; the returned code
    // becomes the result of the preview.
    template <typename F>
    uint32_t WalkPicture(int x0, int y0, int width, int height, int picWidth, int picHeight,
                         bool report, F f);

    // Null is a tested state: the previews then return RC_NULL_OUTPUT before they touch the
    // picture.
    CCaliOperation<Point>* m_pCaliOperation;
    CChromaCorrectCoef* m_pFloatCoef;
    CCaliOperationData* m_pOperationData;
};
