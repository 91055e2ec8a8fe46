#include "FeedstageSidePanelDlg.h"

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ProjectData.h"

using namespace feedstage;

namespace {
bool SamePos(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNumber == b.slotNumber && a.boardType == b.boardType &&
           a.boardIndex == b.boardIndex && a.sourceType == b.sourceType &&
           a.sourceIndex == b.sourceIndex;
}

template <class T, class Eq>
bool SameGrid(const QList<QList<T>>& a, const QList<QList<T>>& b, Eq eq) {
    if (a.size() != b.size()) return false;
    for (int r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size()) return false;
        for (int c = 0; c < a[r].size(); ++c)
            if (!eq(a[r][c], b[r][c])) return false;
    }
    return true;
}
}  // namespace

CFeedstageSidePanelDlg::CFeedstageSidePanelDlg(QWidget* parent) : QWidget(parent) {
    setObjectName("FeedstageSidePanel");
    setFixedWidth(kWidth);
    feedstage::FillBackground(this, QColor(42, 42, 42));
}

void CFeedstageSidePanelDlg::RefreshSignalArea() {
    TraceRefresh("side panel signals");
}

void CFeedstageSidePanelDlg::RefreshWndInfoArea() {
    TraceRefresh("side panel window");
}

void CFeedstageSidePanelDlg::RefreshOthersWnd() {
    TraceRefresh("side panel others");
}

void CFeedstageSidePanelDlg::UpdateVSyncLockArea() {
    TraceRefresh("side panel vsync");
}

void CFeedstageSidePanelDlg::RefreshWindow() {
    TraceRefresh("side panel");
    if (!g_pFeedstageLogic || !g_pProjectData) return;
    const int sender = g_pProjectData->GetCurSenderIndex();
    if (sender < 0) return;
    g_pFeedstageLogic->GetSidePanelInfo(sender, m_info);
}

bool CFeedstageSidePanelDlg::IsSignalSelInfoEqual(const SVSSidePanelInfo& a,
                                                  const SVSSidePanelInfo& b) {
    auto same = [](const auto& x, const auto& y) { return x == y; };
    return a.bSingleBoard == b.bSingleBoard && a.nRowCount == b.nRowCount &&
           SameGrid(a.signalPos, b.signalPos, SamePos) && SameGrid(a.drawType, b.drawType, same) &&
           SameGrid(a.signalText, b.signalText, same) && a.nSignalCount == b.nSignalCount &&
           a.nCellCount == b.nCellCount;
}
