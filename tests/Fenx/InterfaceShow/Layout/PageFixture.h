#pragma once
// The layout page made through its entry against the recording host, with
// the fakes of the logic interfaces put back in place afterwards.
#include <QSplitter>
#include <QWidget>
#include <memory>

#include "Layout.h"
#include "LayoutFixture.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"

namespace layouttest {

class CPageFixture : public CLayoutFixture {
protected:
    void TearDown() override {
        parent.reset();
        CLayoutFixture::TearDown();
    }
    CLayout* MakePage() {
        IFenxLabel* face = nullptr;
        if (!Layout_Init(&host, &face)) return nullptr;
        layout::g_pSenderLogic = &sender;
        layout::g_pReceiverLogic = &receiver;
        layout::g_pMonitorLogic = &monitor;
        page = dynamic_cast<CLayout*>(face);
        return page;
    }
    CLayoutTreeWidget* Tree() { return page->GetLayoutTreeDlg()->GetTreeWidget(); }
    // Selects one item alone in one step, as a click does.
    void Click(QTreeWidgetItem* item) { Tree()->setCurrentItem(item); }

    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CLayout* page = nullptr;

    void SetUp() override {
        CLayoutFixture::SetUp();
        host.parent = parent.get();
        parent->resize(1600, 900);
    }
};

}  // namespace layouttest
