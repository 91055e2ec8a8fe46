/*
 * Holds a scene's windows as cells with source fields, a name and a rectangle, next to the size of
 * the canvas they lie on. PushBackWndData makes a cell, which is then filled in through the
 * returned pointer.
 */
#pragma once
// The windows of one preset scene, as the manager's preview draws them.
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CSceneCallPreviewWndCellData {
public:
    explicit CSceneCallPreviewWndCellData(uint8_t index) : m_index(index) {}
    void SetWindowIndex(uint8_t index) { m_index = index; }
    uint8_t GetWindowIndex() const { return m_index; }
    QRect GetWndCRect() const { return m_rect; }
    void SetWndCRect(const QRect& r) { m_rect = r; }
    void Reset();

    int m_sourceByte = 0;
    int m_boardSeq = 0;
    int m_firstId = 0;
    int m_secondId = 0;
    QString m_name;

private:
    uint8_t m_index;
    QRect m_rect;
};

class FEEDSTAGE_EXPORT CSceneCallPreviewWndData {
public:
    CSceneCallPreviewWndCellData* PushBackWndData();
    int GetWndCount() const { return static_cast<int>(m_windows.size()); }
    CSceneCallPreviewWndCellData* GetWndData(int index) const;
    // Destroys the cells, so pointers from PushBackWndData or GetWndData must not be used
    // afterwards.
    void ClearWndData() { m_windows.clear(); }
    void SetCanvasSize(int w, int h) {
        m_width = w;
        m_height = h;
    }
    void GetCanvasSize(int& w, int& h) const {
        w = m_width;
        h = m_height;
    }
    // The canvas the windows need: their largest right and bottom edges.
    void GetVideoMinRectange(int& w, int& h) const;

private:
    // Held by pointer so that a cell keeps its address when the vector grows and pointers handed
    // out earlier stay usable.
    std::vector<std::unique_ptr<CSceneCallPreviewWndCellData>> m_windows;
    int m_width = 1920;
    int m_height = 1080;
};
