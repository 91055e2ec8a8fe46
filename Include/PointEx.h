#pragma once
// A point with coordinates of any arithmetic type; CPointD is the double form
// the rotation code works in.

template <typename T>
class CPointEx {
public:
    CPointEx() = default;
    CPointEx(T x, T y) : m_x(x), m_y(y) {}

    T x() const { return m_x; }
    T y() const { return m_y; }
    void setX(T x) { m_x = x; }
    void setY(T y) { m_y = y; }
    T& rx() { return m_x; }
    T& ry() { return m_y; }

    bool operator==(const CPointEx& o) const { return m_x == o.m_x && m_y == o.m_y; }
    bool operator!=(const CPointEx& o) const { return !(*this == o); }

    T m_x = T();
    T m_y = T();
};

using CPointD = CPointEx<double>;
