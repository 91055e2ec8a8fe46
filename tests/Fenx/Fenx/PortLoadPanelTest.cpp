// The layout page's port-load panel after a project change.
#include "ConnectionSidePanelDlg.h"
#include "CustomLoadpercent.h"
#include "Layout.h"
#include "ProjectData.h"
#include "Sender.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

using PortLoadPanel = WholeProgram;

// The layout page's port-load panel shows the ports of the project just
// opened: a 6-port project opened right after a 20-port one, on the page or
// from another page, shows 6 (reported as showing 20 until a port was
// clicked).
TEST_F(PortLoadPanel, FollowsTheProjectJustOpened) {
    QTemporaryDir dir;
    QStringList paths;
    QList<int> ports;
    for (int model : {35, 21}) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        CSender* s = GetProjectData()->GetSender(0);
        ASSERT_NE(s, nullptr);
        paths << dir.filePath(QString("m%1.prj").arg(model));
        ASSERT_TRUE(m_host->ProjectSave(paths.last()));
        ports << s->GetPortCount();
    }
    ASSERT_EQ(ports, QList<int>({20, 6}));
    m_window->resize(kSizes[0]);
    m_window->show();
    for (bool fromOther : {false, true}) {
        for (int i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(QString("%1 %2").arg(fromOther).arg(i).toStdString());
            ASSERT_TRUE(
                m_host->SwitchInterfaceType(fromOther ? enDeviceInfoDlg : enLayoutDesignDlg));
            CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_No); });
            fenxtest::WhileModal([&] { m_host->ProjectOpen(paths[i], false, false, -1); },
                                 [](QWidget*) {});
            CCustomMessageBox::SetShowHook(nullptr);
            ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
            Settle();
            auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
            ASSERT_NE(page, nullptr);
            auto* panel = page->findChild<CConnectionSidePanelDlg*>();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), ports[i]);
            EXPECT_EQ(panel->LoadView()->GetPortCount(), ports[i]);
        }
    }
}

}  // namespace
