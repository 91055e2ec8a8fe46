// The dialogs on the built-in demo device set, through the real logic layer.
#include <gtest/gtest.h>

#include <QPushButton>

#include "Devlogic.h"
#include "Dialogkit.h"
#include "FenxData.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RecordingHost.h"
#include "Sender.h"
#include "SetCanvasDlg.h"
#include "SetDepthRateDlg.h"
#include "EdidSetDlg.h"

namespace {

TEST(DialogsInDemoMode, OpenOnTheDemoSenderAndReachTheLogic) {
    QuarvelindData_Init();
    Devlogic_Init();
    CRecordingHost host;
    DialogkitInit(&host);
    CProjectData* project = GetProjectData();
    project->SetDemoModeEnable(true);
    project->SetDemoSenderType(21);
    GetHwSenderLogic()->InitDemoData();
    if (project->GetSenderCount() == 0) project->NewSender();
    ASSERT_TRUE(GetHwSenderLogic()->IsSenderOnline(0));
    {
        CSetCanvasDlg canvas;
        canvas.ButtonClicked(3);
        EXPECT_EQ(canvas.result(), 1);
        EXPECT_EQ(canvas.GetCanvasSize(), project->GetCurrentSender()->GetCanvasSize());
    }
    {
        CSetDepthRateDlg depth;
        depth.ButtonClicked(2);
        EXPECT_EQ(depth.result(), 1);
        ASSERT_EQ(host.refreshes.size(), 1);
        EXPECT_EQ(host.refreshes[0].mask, 0xC00u);
    }
    {
        // The demo set has no video-source logic behind the EDID: the
        // built-in answers accept the send in demo mode.
        QVector<int> waits;
        CEdidSetDlg::SetStepWaiter([&waits](int ms) { waits << ms; });
        CEdidSetDlg edid(nullptr, 16, false);
        edid.OnOKPushButtonClicked();
        CEdidSetDlg::SetStepWaiter(nullptr);
        EXPECT_EQ(edid.result(), 1);
        ASSERT_EQ(waits.size(), 97);
        EXPECT_EQ(waits[0], 10);  // demo pace
    }
    DialogkitInit(nullptr);
    Devlogic_Release();
    QuarvelindData_Release();
}

}  // namespace
