/*
 * Makes one argument per parameter type of a wrapper, calls the wrapper through its member
 * pointer, and hands back the result together with the maker of the arguments. The maker owns the
 * memory behind the pointer arguments, so a test can still check the out-slots and compare the
 * call line after the wrapper has returned. Values and text grow together, one Make call at a
 * time.
 */
#pragma once
// Calls a binding's wrapper with made-up arguments of its declared types:
// numbers count up from 1, out-parameters point at slots preset to -7.
// Also gives the call line a recording stand-in library writes for it.
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ChipLibFrame.h"

class CArgMaker {
public:
    std::string Line() const { return m_line; }
    bool OutsUntouched() const {
        for (int v : m_ints)
            if (v != -7) return false;
        for (double v : m_dbls)
            if (v != -7.0) return false;
        return true;
    }
    // The out-parameters handed out hold the given values.
    bool OutsWritten(int i, double d) const {
        for (size_t k = 0; k < m_nInt; ++k)
            if (m_ints[k] != i) return false;
        for (size_t k = 0; k < m_nDbl; ++k)
            if (m_dbls[k] != d) return false;
        return true;
    }

    // There is no general body: a wrapper parameter of a type without a specialisation below fails
    // to link instead of getting a wrong value.
    template <typename T>
    T Make();

private:
    void Add(const std::string& s) {
        if (!m_line.empty()) m_line += ",";
        m_line += s;
    }
    int m_n = 0;
    std::string m_line;
    // Sized once and not grown, so pointers handed out stay valid; one call can take up to 32 int
    // or enum slots.
    std::vector<int> m_ints = std::vector<int>(32, -7);
    std::vector<double> m_dbls = std::vector<double>(32, -7.0);
    size_t m_nInt = 0, m_nDbl = 0;
    std::vector<unsigned char> m_buf = std::vector<unsigned char>(65536, 0);
    std::vector<wchar_t> m_wbuf = std::vector<wchar_t>(64, 0);
};

template <>
inline int CArgMaker::Make<int>() {
    Add(std::to_string(++m_n));
    return m_n;
}
template <>
inline EnRGBSeq CArgMaker::Make<EnRGBSeq>() {
    ++m_n;
    // Kept to 0 to 5: a counter of 7 is passed and written as 1.
    Add(std::to_string(m_n % 6));
    return static_cast<EnRGBSeq>(m_n % 6);
}
template <>
inline double CArgMaker::Make<double>() {
    ++m_n;
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", m_n + 0.5);
    Add(buf);
    return m_n + 0.5;
}
template <>
inline int* CArgMaker::Make<int*>() {
    Add("p");
    return &m_ints[m_nInt++];
}
template <>
inline EnRGBSeq* CArgMaker::Make<EnRGBSeq*>() {
    Add("p");
    return reinterpret_cast<EnRGBSeq*>(&m_ints[m_nInt++]);
}
template <>
inline double* CArgMaker::Make<double*>() {
    Add("p");
    return &m_dbls[m_nDbl++];
}
template <>
inline unsigned char* CArgMaker::Make<unsigned char*>() {
    Add("p");
    return m_buf.data();
}
template <>
inline unsigned short* CArgMaker::Make<unsigned short*>() {
    Add("p");
    return reinterpret_cast<unsigned short*>(m_buf.data());
}
template <>
inline char* CArgMaker::Make<char*>() {
    Add("p");
    return reinterpret_cast<char*>(m_buf.data());
}
template <>
inline wchar_t* CArgMaker::Make<wchar_t*>() {
    Add("p");
    return m_wbuf.data();
}

// Result of one wrapper call with its argument record.
struct SCallResult {
    int rc;
    std::shared_ptr<CArgMaker> args;
};

template <typename TBinding, typename... TArgs>
SCallResult CallWrapper(TBinding& b, int (TBinding::*fn)(TArgs...)) {
    auto m = std::make_shared<CArgMaker>();
    // The braces make the Make calls run left to right, so the numbers and the line follow the
    // parameter order; plain call arguments have no fixed order.
    std::tuple<TArgs...> args{m->Make<TArgs>()...};
    int rc = std::apply([&](TArgs... a) { return (b.*fn)(a...); }, args);
    return {rc, m};
}
