/*
 * Builds and searches the list of preview windows and works out the extent they cover.
 */
#include "SceneCallPreviewWndData.h"

#include <algorithm>

void CSceneCallPreviewWndCellData::Reset() {
    m_index = 255;
    m_sourceByte = 0;
    m_rect = QRect();
}

// The new cell is numbered by its position, the first as 0; the list keeps ownership of it.
CSceneCallPreviewWndCellData* CSceneCallPreviewWndData::PushBackWndData() {
    m_windows.emplace_back(
        new CSceneCallPreviewWndCellData(static_cast<uint8_t>(m_windows.size())));
    return m_windows.back().get();
}

// Compares the stored index, which SetWindowIndex may have changed, not the position; null when
// none matches.
CSceneCallPreviewWndCellData* CSceneCallPreviewWndData::GetWndData(int index) const {
    for (const auto& w : m_windows)
        if (w->GetWindowIndex() == index) return w.get();
    return nullptr;
}

void CSceneCallPreviewWndData::GetVideoMinRectange(int& w, int& h) const {
    w = 0;
    h = 0;
    for (const auto& win : m_windows) {
        w = std::max(w, win->GetWndCRect().right());
        h = std::max(h, win->GetWndCRect().bottom());
    }
}
