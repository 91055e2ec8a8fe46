/*
 * Holds a grid of per-pixel matrices and converts it to and from other record buffers, compressed
 * files and text files. The size fields and the record buffer are the state the members share, and
 * the two have to agree. The size must be set and the buffer filled before the fast accessors are
 * used, because they go straight to a record. File and buffer conversions exist in whole-area,
 * per-component and region forms, and private helpers templated on the record type or on a
 * callable are declared for the work these forms have in common.
 */
#pragma once
// Chroma correction coefficients of one screen area as floats: one 3 x 3
// matrix per pixel, in a chunked buffer of 262,144 records per chunk.
#include <cstdint>

#include "CaliCoefBuf.h"
#include "CaliOperation.h"

// A forward declaration is enough here because the class only passes pointers to it; code that
// calls into a watcher needs the full definition.
struct SProgressWatcherEx2;

// One parsed pixel line of a text coefficient file.
struct SVUParamPoint {
    // Signed 32-bit, so a parsed line can carry a negative position or one beyond the grid; the
    // position has to be tested against the grid before it is used as a pixel.
    int32_t x;
    int32_t y;
    // Holds as many floats as one grid record has components, indices 0 to 8.
    float coef[9];
};

class CChromaCorrectCoef {
public:
    // The largest grid there is: its nine-float storage stays below 4 GiB.
    static constexpr uint64_t kMaxGridPixels = 0xFFFFFFFFull / sizeof(S9FloatCoef);

    CChromaCorrectCoef();
    // The members are raw pointers, so an implicit memberwise copy would leave two objects
    // pointing at the same buffers. Declaring the copy operations also suppresses the implicit
    // moves: std::move on a grid still ends in a copy.
    CChromaCorrectCoef(const CChromaCorrectCoef& other);
    CChromaCorrectCoef& operator=(const CChromaCorrectCoef& other);
    ~CChromaCorrectCoef();

    void ClearBuffer();
    void AllocateBuffer();
    // The sides arrive as int but are stored in 16 bits, so 65,535 is the largest that survives.
    // Narrowed unchecked, 65,536 would become 0 and 70,000 would become 4,464.
    void ChangeWidthHeight(int width, int height);
    void Reset();
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Asks the buffer, not the size fields, so a non-zero width and height do not by themselves
    // mean that there are records to read.
    bool IsEmpty() const { return !m_pCaliCoef->NotEmpty(); }

    // Do not take this pointer as the start of one flat array for the whole grid: a 1024 x 1024
    // area has 1,048,576 records, which is four chunks.
    S9FloatCoef* GetFirstAddress();
    // No capacity is passed along with out, so the caller has to provide enough room beforehand.
    bool CopyTo(S9FloatCoef* out) const;

    const S9FloatCoef* GetParam(int x, int y) const;
    S9FloatCoef* GetParamBuf(int x, int y);
    // Hands x and y to the buffer without comparing them with the width and height. The caller
    // must already know that the pixel is inside and that the buffer is filled.
    S9FloatCoef* GetParamBufFast(int x, int y) { return m_pCaliCoef->Record(x, y); }
    void SetParam(int x, int y, const S9FloatCoef* coef);
    float GetParamComponent(int component, int x, int y) const;
    // Dereferences the record at once and indexes it directly, so besides a valid pixel it needs a
    // component from 0 to 8.
    float GetParamComponentFast(int component, int x, int y) const {
        return m_pCaliCoef->Record(x, y)->coef[component];
    }
    void SetParamComponent(int component, int x, int y, float value);
    // Unlike the void setter above, this one gives the caller a result to test.
    bool SetParamComponentEx(int component, int x, int y, float value);

    // The matrix is taken by value, so a record of this same grid can be the fill value even when
    // it lies inside the rectangle being overwritten.
    void SetParam(int x, int y, int width, int height, S9FloatCoef coef);
    void SetParamComponent(int component, int x, int y, int width, int height, float value);
    void GetAreaParam(int x, int y, int width, int height, S9FloatCoef* out) const;
    void CopyRegionComponent(int component, float* out, int x, int y, int width, int height) const;
    bool ImportFrom(CChromaCorrectCoef* source, int x, int y);
    uint32_t ImportFrom(CCaliCoefBuf<S9FloatCoef>* buffer, int x, int y, int width, int height);
    // Differs from the overload above only in the type of the first argument, so a literal nullptr
    // there is ambiguous and does not compile.
    uint32_t ImportFrom(S9FloatCoef* records, int x, int y, int width, int height);
    void ImportFrom(CChromaCorrectCoef* source, int toX, int toY, int fromX, int fromY, int width,
                    int height);
    // Source and target lie in the same grid and may overlap, and then the walking order decides
    // the result. Shifting a row right by one pixel while walking left to right writes pixel 0
    // over pixel 1 before pixel 1 is read, which spreads pixel 0 along the row. Pick among these
    // three copies by the direction of the shift.
    uint32_t CopyParamAreaFromFront(int toX, int toY, int fromX, int fromY, int width, int height);
    uint32_t CopyParamAreaFromFrontFromRight(int toX, int toY, int fromX, int fromY, int width,
                                             int height);
    uint32_t CopyParamAreaFromBack(int toX, int toY, int fromX, int fromY, int width, int height);

    void Add(bool limitColumn, float value, int component, int x, int y, int width, int height);
    void Sub(bool limitColumn, float value, int component, int x, int y, int width, int height);
    void Multi(bool limitColumn, float value, int component, int x, int y, int width, int height);
    void Divide(bool limitColumn, float value, int component, int x, int y, int width, int height);
    void Set(bool limitColumn, float value, int component, int x, int y, int width, int height);

    // The uncompressed parameter file.
    uint32_t SaveToFile(const char* path) const;
    uint32_t LoadFromFile(const char* path);

    // Conversions to and from buffers of other record forms; buffer record
    // (i, j) is pixel (x + i, y + j).
    uint32_t LoadFrom9FloatsCoefBuf(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y, int width,
                                    int height);
    // The nine flags match the nine components by position. They are plain bools in a row, so the
    // compiler does not notice two that are swapped. For the placement, with x = 100 and y = 50,
    // buffer record (3, 2) belongs to pixel (103, 52).
    uint32_t LoadFrom9FloatsCoefBufEx(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y, int width,
                                      int height, bool b0, bool b1, bool b2, bool b3, bool b4,
                                      bool b5, bool b6, bool b7, bool b8,
                                      SProgressWatcherEx2* watcher);
    uint32_t LoadFrom9BytesCoefBuf(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y, int width,
                                   int height);
    uint32_t LoadFrom9BytesCoefBufEx(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y, int width,
                                     int height, bool b0, bool b1, bool b2, bool b3, bool b4,
                                     bool b5, bool b6, bool b7, bool b8);
    uint32_t LoadFrom3FloatsCoefBuf(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y, int width,
                                    int height, SProgressWatcherEx2* watcher);
    uint32_t LoadFrom3FloatsCoefBufEx(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y, int width,
                                      int height, bool red, bool green, bool blue);
    uint32_t LoadFrom3BytesCoefBuf(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y, int width,
                                   int height);
    uint32_t LoadFrom3BytesCoefBufEx(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y, int width,
                                     int height, bool red, bool green, bool blue);
    uint32_t LoadFrom4BytesCoefBuf(CCaliCoefBuf<S4ByteCoef>* buf, int x, int y, int width,
                                   int height);

    uint32_t SaveTo9FloatsCoefBuf(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y, int width,
                                  int height);
    uint32_t SaveTo3FloatsCoefBuf(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y, int width,
                                  int height);
    uint32_t SaveTo9BytesCoefBuf(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y, int width,
                                 int height);
    uint32_t SaveTo3BytesCoefBuf(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y, int width,
                                 int height);
    uint32_t SaveTo4BytetsCoefBuf(CCaliCoefBuf<S4ByteCoef>* buf, int x, int y, int width,
                                  int height);
    // Only the trailing rotation separates this from the overload above, so leaving it out
    // silently selects the unrotated save. A quarter turn exchanges the sides: an area 4 wide and
    // 3 high covers 3 by 4 records afterwards.
    uint32_t SaveTo9FloatsCoefBuf(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y, int width,
                                  int height, int rotation);
    uint32_t SaveTo3FloatsCoefBuf(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y, int width,
                                  int height, int rotation);
    uint32_t SaveTo9BytesCoefBuf(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y, int width, int height,
                                 int rotation);
    uint32_t SaveTo3BytesCoefBuf(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y, int width, int height,
                                 int rotation);

    // Compressed float and byte coefficient files.
    uint32_t GetWHFromCompressed9FloatsCoefFile(const char* path, int& width, int& height);
    uint32_t GetWHFromCompressed3FloatsCoefFile(const char* path, int& width, int& height);
    uint32_t GetWHFromCompressed9BytesCoefFile(const char* path, int& width, int& height);
    uint32_t GetWHFromCompressed3BytesCoefFile(const char* path, int& width, int& height);
    uint32_t ImportFromCompressed9FloatsCoefFile(const char* path);
    uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(const char* path,
                                                          SProgressWatcherEx2* watcher);
    uint32_t ImportFromCompressed3FloatsCoefFile(const char* path);
    uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(const char* path,
                                                          SProgressWatcherEx2* watcher);
    uint32_t ImportFromCompressed9BytesCoefFile(const char* path);
    uint32_t ImportFromCompressed9BytesTo3FloatsCoefFile(const char* path);
    uint32_t ImportFromCompressed3BytesCoefFile(const char* path);
    uint32_t ImportFromCompressed3BytesTo9FloatsCoefFile(const char* path);
    // The rectangle is a non-const reference in the region calls: a temporary cannot be passed,
    // and a caller that needs its values later should keep a copy.
    uint32_t ImportFromCompressed9FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                         bool limitToRect, bool b0, bool b1,
                                                         bool b2, bool b3, bool b4, bool b5,
                                                         bool b6, bool b7, bool b8);
    uint32_t ImportFromCompressed9BytesCoefFileByRegion(const char* path, SRect& rect,
                                                        bool limitToRect, bool b0, bool b1, bool b2,
                                                        bool b3, bool b4, bool b5, bool b6, bool b7,
                                                        bool b8);
    uint32_t ImportFromCompressed3FloatsCoefFileByRegion(const char* path, SRect& rect,
                                                         bool limitToRect, bool red, bool green,
                                                         bool blue);
    uint32_t ImportFromCompressed3BytesCoefFileByRegion(const char* path, SRect& rect,
                                                        bool limitToRect, bool red, bool green,
                                                        bool blue);
    // A void pointer accepts any object pointer, so the compiler cannot catch a wrong source type
    // here or in the sibling calls.
    uint32_t CompressTo9FloatsCoefFile(const char* path, void* source);
    uint32_t CompressTo3FloatsCoefFile(const char* path, void* source);
    uint32_t CompressTo9BytesCoefFile(const char* path, void* source);
    uint32_t CompressTo3BytesCoefFile(const char* path, void* source);
    uint32_t CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect);
    uint32_t CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect);
    uint32_t CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect);
    uint32_t CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect);
    uint32_t CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect, int rotation);
    uint32_t CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect, int rotation);
    uint32_t CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect, int rotation);
    uint32_t CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect, int rotation);

    // Text coefficient files.
    uint32_t SaveToTxtFile(const char* path, void* source);
    uint32_t SaveToTxtFile(SProgressWatcherEx2* watcher, const char* path, void* source);
    uint32_t SaveToTxtFileByRegion(const char* path, SRect& rect);
    uint32_t GetWHFromUVCoefFile(SProgressWatcherEx2* watcher, const char* path, int& width,
                                 int& height);
    // In a 3 x 3 matrix stored as nine consecutive values the diagonal sits at indices 0, 4 and 8,
    // whether rows or columns run first.
    uint32_t ImportFromVUCoefFile(const char* path, int x0, int y0, int& width, int& height,
                                  bool diagonalOnly);
    uint32_t ImportFromVUCoefFile(SProgressWatcherEx2* watcher, const char* path, int x0, int y0,
                                  int& width, int& height, bool diagonalOnly);
    uint32_t ImportFromVUCoefFileByRegion(const char* path, SRect& rect, bool limitToRect, bool b0,
                                          bool b1, bool b2, bool b3, bool b4, bool b5, bool b6,
                                          bool b7, bool b8);
    // The same with progress and cancel as the watcher form of the placed
    // import; a null watcher reads silently.
    uint32_t ImportFromVUCoefFileByRegion(SProgressWatcherEx2* watcher, const char* path,
                                          SRect& rect, bool limitToRect, bool b0, bool b1, bool b2,
                                          bool b3, bool b4, bool b5, bool b6, bool b7, bool b8);
    uint32_t GetWHFromTxtCoefFile(const char* path, int& width, int& height);
    uint32_t GetWHFromTxtCoefFile(SProgressWatcherEx2* watcher, const char* path, int& width,
                                  int& height);
    uint32_t ImportFromTxtCoefFile(const char* path, int x0, int y0, int& width, int& height,
                                   bool diagonalOnly);
    uint32_t ImportFromTxtCoefFile(SProgressWatcherEx2* watcher, const char* path, int x0, int y0,
                                   int& width, int& height, bool diagonalOnly);
    uint32_t ImportFromTxtFileCoefFileByRegion(const char* path, SRect& rect, bool limitToRect,
                                               bool b0, bool b1, bool b2, bool b3, bool b4, bool b5,
                                               bool b6, bool b7, bool b8);
    uint32_t ImportFromTxtFileCoefFileByRegion(SProgressWatcherEx2* watcher, const char* path,
                                               SRect& rect, bool limitToRect, bool b0, bool b1,
                                               bool b2, bool b3, bool b4, bool b5, bool b6, bool b7,
                                               bool b8);
    // Takes the parsed point by non-const reference, so a correction changes the caller's values
    // before they are stored in the grid.
    void ResetOutliers(SVUParamPoint& point);

private:
    // The size returned can exceed what body holds. For a 4000 x 3000 file read with limits of
    // 1920 x 1080, width and height become 4000 and 3000 but body keeps 1920 x 1080 records, so
    // loops over body must stop at the smaller bound.
    template <typename T>
    // Reads a compressed file's header and body, keeping at most maxW x
    // maxH records of its top-left part in body; width and height get the
    // file's size.
    uint32_t ReadCoefBody(const char* path, const uint8_t* id, bool readWrite, int maxW, int maxH,
                          CCaliCoefBuf<T>& body, int& width, int& height);
    template <typename T>
    uint32_t WriteCoefFile(const char* path, const uint8_t* id, CCaliCoefBuf<T>& body, int width,
                           int height);
    // The withWatcher flag travels beside the pointer, so a call from a form that has no watcher
    // can be told apart from a watcher form that was given null.
    uint32_t ReadTagged(SProgressWatcherEx2* watcher, bool withWatcher, const char* path, int x0,
                        int y0, int& width, int& height, bool diagonalOnly);
    uint32_t ReadPlain(SProgressWatcherEx2* watcher, bool withWatcher, const char* path, int x0,
                       int y0, int& width, int& height, bool diagonalOnly);
    // The array bound is not enforced, since the parameter is really a pointer; the caller must
    // supply nine flags, one per component.
    uint32_t ImportTextByRegion(SProgressWatcherEx2* watcher, bool tagged, const char* path,
                                SRect& rect, bool limitToRect, const bool use[9]);
    bool Inside(int x, int y) const;
    // Only width and height are references, so clipping can report a shorter rectangle but not a
    // moved origin. On a grid 100 wide, x = 90 with width 20 leaves 10 columns.
    bool ClipRect(int x, int y, int& width, int& height) const;
    // The callable is passed by value, so results it gathers must live outside it, for example in
    // variables a lambda captures by reference.
    template <typename F>
    void ForEachClipped(int x, int y, int width, int height, F f);
    template <typename T, typename F>
    uint32_t SaveRotated(CCaliCoefBuf<T>* buf, int x, int y, int width, int height, int rotation,
                         F convert);
    // Target coordinates come first, then the source, the same order as in the area copies.
    void CopyPixel(int toX, int toY, int fromX, int fromY);

    uint32_t m_version = 1;
    // The initialisers also apply in a hand-written copy constructor, so a size it does not copy
    // explicitly stays 0.
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    // Has no initialiser, so the constructors must set it. IsEmpty and the fast accessors
    // dereference it without a test, so it must not be null even when the grid has no records. A
    // const method fixes only this pointer, not the records behind it.
    CCaliCoefBuf<S9FloatCoef>* m_pCaliCoef;
    S9FloatCoef* m_pDefaultCoef;
};
