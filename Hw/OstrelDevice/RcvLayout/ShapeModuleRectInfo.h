#pragma once
// One rectangle of a shaped cabinet with its data group, counted from 1.
class CShapeModuleRectInfo {
public:
    explicit CShapeModuleRectInfo(int group = 0) : m_group(group) {}
    int GetGroupIndex() const { return m_group; }
    void SetGroupIndex(int group) { m_group = group; }

private:
    int m_group;
};
