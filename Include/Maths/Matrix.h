#pragma once
// Dense matrix stored as separately allocated rows, so that a row can be
// handed out as a plain pointer.
#include <new>

struct SMatrixDim {
    int cx;  // columns
    int cy;  // rows
};

template <typename T>
class CMatrix {
public:
    CMatrix(int cx, int cy) : m_matrixDim{cx, cy}, m_ppMatrix(nullptr), m_bAlloc(false) {
        AllocMem();
    }
    CMatrix(const CMatrix& other) : m_matrixDim{0, 0}, m_ppMatrix(nullptr), m_bAlloc(false) {
        *this = other;
    }
    virtual ~CMatrix() { FreeMem(); }

    // Allocates cy rows of cx elements when no memory is held; false when
    // memory is already held, the size is empty or the allocation fails.
    virtual bool AllocMem() {
        if (m_ppMatrix != nullptr) return false;
        if (m_matrixDim.cx <= 0 || m_matrixDim.cy <= 0) return false;
        T** rows = new (std::nothrow) T*[m_matrixDim.cy];
        if (rows == nullptr) return false;
        for (int i = 0; i < m_matrixDim.cy; ++i) {
            rows[i] = new (std::nothrow) T[m_matrixDim.cx];
            if (rows[i] == nullptr) {
                for (int k = 0; k < i; ++k) delete[] rows[k];
                delete[] rows;
                return false;
            }
        }
        m_ppMatrix = rows;
        m_bAlloc = true;
        return true;
    }

    CMatrix& operator=(const CMatrix& other) {
        if (this == &other) return *this;
        FreeMem();
        m_matrixDim = other.m_matrixDim;
        if (other.m_ppMatrix != nullptr && AllocMem()) {
            for (int i = 0; i < m_matrixDim.cy; ++i)
                for (int j = 0; j < m_matrixDim.cx; ++j) m_ppMatrix[i][j] = other.m_ppMatrix[i][j];
        }
        return *this;
    }

    T* operator[](int row) { return m_ppMatrix[row]; }
    const T* operator[](int row) const { return m_ppMatrix[row]; }

    // Ones on the leading diagonal, zeros elsewhere; false without memory.
    bool SetUnitMatrix() {
        if (m_ppMatrix == nullptr) return false;
        for (int i = 0; i < m_matrixDim.cy; ++i)
            for (int j = 0; j < m_matrixDim.cx; ++j) m_ppMatrix[i][j] = (i == j) ? T(1) : T(0);
        return true;
    }

    int Cols() const { return m_matrixDim.cx; }
    int Rows() const { return m_matrixDim.cy; }
    bool HasMem() const { return m_ppMatrix != nullptr; }

    SMatrixDim m_matrixDim;
    T** m_ppMatrix;
    bool m_bAlloc;

private:
    void FreeMem() {
        if (m_ppMatrix != nullptr) {
            for (int i = 0; i < m_matrixDim.cy; ++i) delete[] m_ppMatrix[i];
            delete[] m_ppMatrix;
        }
        m_ppMatrix = nullptr;
        m_bAlloc = false;
    }
};
