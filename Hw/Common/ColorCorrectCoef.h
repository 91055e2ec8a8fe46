/*
 * Declares the interface through which callers work on a coefficient set without knowing how it
 * stores its pixels. Subclasses supply storage, file formats and picture correction through the
 * pure virtual functions. The base class contributes the gamma tables, the display scale and the
 * progress calls, which work on the protected members at the end. A caller who wants progress from
 * NotifyProgress stores a watcher with SetpWatcherInfo first.
 */
#pragma once
// The abstract per-pixel coefficient set: every operation that the
// calibration transfer and the calibration logic perform on a set is one of
// its virtual operations. The slot order is part of the contract.
#include <cstdint>

#include "CaliOperation.h"
#include "HwCommonDef.h"

class CGamma;
class CDeseamCoef;
class IProgressNotify;
struct SProgressWatcherEx2;

class CColorCorrectCoef {
public:
    CColorCorrectCoef();
    // The object owns raw pointers that its destructor frees, so a member-wise copy would free
    // them twice.
    CColorCorrectCoef(const CColorCorrectCoef&) = delete;
    CColorCorrectCoef& operator=(const CColorCorrectCoef&) = delete;
    // Virtual, so deleting a subclass object through a base pointer also runs the subclass
    // destructor.
    virtual ~CColorCorrectCoef();

    // The unsigned short parameters limit each side to 65535; a larger int passed here is silently
    // reduced modulo 65536.
    virtual uint32_t AllocateCaliBuf(unsigned short width, unsigned short height) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void SetIsAnotherProgress(bool another) = 0;
    virtual void AdjustComponentValue(int component, int x, int y, float value,
                                      EOperation step) = 0;
    virtual void AdjustComponentValue(int component, int x, int y, int width, int height,
                                      float value, EOperation step,
                                      SProgressWatcherEx2* watcher) = 0;
    // The area overloads are told apart by the type of the last argument alone, so a bare nullptr
    // is ambiguous between the pointer forms and needs a cast.
    virtual void SetParam(int x, int y, int width, int height, S3WordCoef value) = 0;
    virtual void SetParam(int x, int y, int width, int height, S3WordCoef* values) = 0;
    virtual void SetParam(int x, int y, int width, int height, S3FloatCoef* values) = 0;
    virtual void SetParam(int x, int y, S3WordCoef value) = 0;
    virtual void SetParam(int x, int y, int width, int height, S9WordCoef value,
                          SProgressWatcherEx2* watcher) = 0;
    virtual void SetParam(int x, int y, int width, int height, S9WordCoef* values) = 0;
    virtual void SetParam(int x, int y, int width, int height, S9FloatCoef* values) = 0;
    virtual void SetParam(int x, int y, S9WordCoef value) = 0;
    virtual void SetParam(int x, int y, int width, int height, S3ByteCoef* values) = 0;
    virtual void SetParam(int x, int y, int unused1, int unused2, int width, int height,
                          int gainStride, int nonZero, float* gains) = 0;
    // Not pure: the base version ignores the position and returns 0xFFFF for all three components.
    // A subclass that declares any GetParam hides the other overloads from calls made through its
    // own type, unless it brings them in with a using declaration.
    virtual S3WordCoef GetParam(int x, int y);
    virtual uint32_t GetParam(int x, int y, int width, int height, S3WordCoef* out) = 0;
    virtual float GetParamComponent(int component, int x, int y) = 0;
    virtual void GetParamComponent(int component, int x, int y, int width, int height,
                                   float* out) = 0;
    // The third argument exists to select the nine-coefficient form, since overloads cannot differ
    // by return type alone. The base version returns 0xFFFF on the diagonal and 0 elsewhere.
    virtual S9WordCoef GetParam(int x, int y, int unused);
    virtual uint32_t GetParam(int x, int y, int width, int height, S9WordCoef* out) = 0;
    virtual uint32_t CopyParamAreaFromFront(int toX, int toY, int fromX, int fromY, int width,
                                            int height) = 0;
    virtual uint32_t CopyParamAreaFromFrontFromRight(int toX, int toY, int fromX, int fromY,
                                                     int width, int height) = 0;
    virtual uint32_t CopyParamAreaFromBack(int toX, int toY, int fromX, int fromY, int width,
                                           int height) = 0;
    // The untyped pointer means the compiler cannot check the snapshot; caller and subclass have
    // to agree on its real type.
    virtual uint32_t CopyCaliParamToBuf(void* snapshot) = 0;
    virtual uint32_t CopyBufToCaliParam(void* snapshot) = 0;
    virtual uint32_t ExportToFile(const char* path) = 0;
    // The rectangle is passed by value here, so an implementation cannot report a changed area.
    // The ByRegion functions take a reference and can.
    virtual uint32_t ExportToFile(const char* path, SRect rect) = 0;
    virtual uint32_t CompressTo9FloatsCoefFile(const char* path, void* source) = 0;
    virtual uint32_t CompressTo3FloatsCoefFile(const char* path, void* source) = 0;
    virtual uint32_t CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect) = 0;
    virtual uint32_t CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect) = 0;
    virtual uint32_t CompressTo9BytesCoefFile(const char* path, void* source) = 0;
    virtual uint32_t CompressTo3BytesCoefFile(const char* path, void* source) = 0;
    virtual uint32_t CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect) = 0;
    virtual uint32_t CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect) = 0;
    // The extra int is what separates the rotating forms from those above; leaving it out compiles
    // and calls the other one.
    virtual uint32_t CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                       int rotation) = 0;
    virtual uint32_t CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect,
                                                      int rotation) = 0;
    virtual uint32_t CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                       int rotation) = 0;
    virtual uint32_t CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect,
                                                      int rotation) = 0;
    virtual uint32_t ImportFromFile(const char* path) = 0;
    // Takes tagRECT where the other region functions take SRect, so the two kinds of rectangle are
    // not interchangeable at the call.
    virtual uint32_t ImportFromFile(const char* path, tagRECT& rect, bool limitToRect) = 0;
    virtual uint32_t ImportFromCompressed9BytesCoefFile(const char* path) = 0;
    virtual uint32_t ImportFromCompressed3BytesCoefFile(const char* path) = 0;
    virtual uint32_t ImportFromCompressed9FloatsCoefFile(const char* path) = 0;
    virtual uint32_t ImportFromCompressed3FloatsCoefFile(const char* path) = 0;
    virtual uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(const char* path,
                                                                  SProgressWatcherEx2* watcher) = 0;
    virtual uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(const char* path,
                                                                  SProgressWatcherEx2* watcher) = 0;
    // width and height are references because they carry the file's size back. Set them before the
    // call, since an implementation may also read them, as the text readers of CChromaCorrectCoef
    // do.
    virtual uint32_t ImportFromVUCoefFile(const char* path, int x, int y, int& width, int& height,
                                          bool diagonalOnly) = 0;
    virtual uint32_t ImportFromTxtCoefFile(const char* path, int x, int y, int& width, int& height,
                                           bool diagonalOnly) = 0;
    virtual uint32_t ImportFromVUCoefFile(SProgressWatcherEx2* watcher, const char* path, int x,
                                          int y, int& width, int& height, bool diagonalOnly) = 0;
    // Nine flags select single coefficients, whereas the three-component imports take one flag for
    // each colour. All are plain bools in a row, so a swapped pair compiles without a warning.
    virtual uint32_t ImportFromCompressed9BytesCoefFileByRegion(const char* path, SRect& rect,
                                                                bool limitToRect, bool b0, bool b1,
                                                                bool b2, bool b3, bool b4, bool b5,
                                                                bool b6, bool b7, bool b8) = 0;
    virtual uint32_t ImportFromCompressed3FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                                 bool limitToRect, bool red,
                                                                 bool green, bool blue) = 0;
    virtual uint32_t ImportFromCompressed9FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                                 bool limitToRect, bool b0, bool b1,
                                                                 bool b2, bool b3, bool b4, bool b5,
                                                                 bool b6, bool b7, bool b8) = 0;
    virtual uint32_t ImportFromCompressed3BytesCoefFileByRegion(const char* path, SRect& rect,
                                                                bool limitToRect, bool red,
                                                                bool green, bool blue) = 0;
    virtual uint32_t ImportFromVUCoefFileByRegion(const char* path, SRect& rect, bool limitToRect,
                                                  bool b0, bool b1, bool b2, bool b3, bool b4,
                                                  bool b5, bool b6, bool b7, bool b8) = 0;
    virtual uint32_t ImportFromTxtFileCoefFileByRegion(const char* path, SRect& rect,
                                                       bool limitToRect, bool b0, bool b1, bool b2,
                                                       bool b3, bool b4, bool b5, bool b6, bool b7,
                                                       bool b8) = 0;
    virtual uint32_t GetWHFromCompressed3FloatsCoefFile(const char* path, int& width,
                                                        int& height) = 0;
    virtual uint32_t GetWHFromCompressed9FloatsCoefFile(const char* path, int& width,
                                                        int& height) = 0;
    virtual uint32_t GetWHFromCompressed9BytesCoefFile(const char* path, int& width,
                                                       int& height) = 0;
    virtual uint32_t GetWHFromCompressed3BytesCoefFile(const char* path, int& width,
                                                       int& height) = 0;
    virtual void CopyRegionComponent(int component, float* out, int x, int y, int width,
                                     int height) = 0;
    virtual uint32_t ApplySeamDataToBuf(unsigned char* seamBytes, CDeseamCoef* seam) = 0;
    virtual uint32_t ApplyBatchCoefToChromaCoef(int x, int y, int width, int height,
                                                S9FloatCoef batch,
                                                SProgressWatcherEx2* watcher) = 0;
    virtual uint32_t EnablePcColorCorrect(int ox, int oy, int x0, int y0, int width, int height,
                                          int n, void* picture, void* picture2, int picWidth,
                                          int picHeight, bool unused, bool pixelShader) = 0;
    virtual uint32_t EnablePcCorrectWithDeseam(CDeseamCoef* seam, int ox, int oy, int x0, int y0,
                                               int width, int height, int n, void* picture,
                                               void* picture2, int picWidth, int picHeight,
                                               bool refresh1, bool refresh2, bool pixelShader) = 0;

    // Refills both tables for gamma 2.8 but makes no call on m_pGamma; the constructor does that
    // as a separate step.
    void InitGammaTable();
    // Returns the result of SetGammaTable, the second of its two calls on m_pGamma.
    uint32_t SetGamma(float gamma);
    // Derives the inverse from the current forward table, which has to ascend for the search to
    // work. It tries up to 255 intervals for each of 65537 entries, close to 17 million steps, so
    // it does not belong in a loop over pixels.
    uint32_t MakeInvertGammaTable();
    // 1 and 2 select a scale; with any other value both conversions return their argument
    // unchanged.
    void SetShowRangeType(unsigned char type) { m_ucShowRangeType = type; }
    unsigned char GetShowRangeType() const { return m_ucShowRangeType; }
    // Type 1 spreads 0 to 1 over -7 to 7, type 2 over 0 to 10 in quarter steps, with results
    // clamped to those ranges. A stored 0.5 shows as 0 or as 5.
    float RangePostiveConversion(float value) const;
    // The inverse is exact for type 2 only on multiples of 0.025: 0.33 shows as 3.25 and comes
    // back as 0.325.
    float RangeReverseConversion(float value) const;
    // Copies the three fields it needs, so the watcher itself may go away afterwards, but the
    // callback object must outlive its use here.
    void SetpWatcherInfo(SProgressWatcherEx2* watcher);
    // Asks for a cancel only if checkCancel is set. With no callback stored the result is RC_OK,
    // so callers need no test of their own.
    uint32_t NotifyProgress(float progress, bool checkCancel);

    // Gives 256 entries of the object's own array, not a copy, so the pointer must not be used
    // after the object is destroyed.
    const float* GetGammaTable() const { return m_pGammaTable; }
    // Has 65537 entries: an input of 0 to 1 scaled by 65536 can reach index 65536, which needs its
    // own place.
    const int32_t* GetInvertGammaTable() const { return m_pInvertGammaTable; }
    // Starts as false, and no base class method sets it, so that is up to a subclass.
    bool IsPcCorrectDone() const { return m_bPcCorrectDone; }

protected:
    // Owned: created in the constructor and deleted in the destructor, like the two tables below.
    CGamma* m_pGamma;
    IProgressNotify* m_pWatcher;  // borrowed
    // Both values are handed back unchanged as the first two arguments of each callback, which
    // lets the receiver tell operations apart.
    uint32_t m_uWatcherArg0;
    uint32_t m_uWatcherArg1;
    bool m_bPcCorrectDone;
    unsigned char m_ucShowRangeType;
    float* m_pGammaTable;
    int32_t* m_pInvertGammaTable;
};
