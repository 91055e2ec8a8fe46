// The dialogs on the built-in demo device set, through the real logic layer.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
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

// The libraries started in demo mode with the demo sender of a model; the
// host records what the dialogs ask of the main program.
CProjectData* StartDemo(CRecordingHost& host, int model) {
    QuarvelindData_Init();
    Devlogic_Init();
    DialogkitInit(&host);
    CProjectData* project = GetProjectData();
    project->SetDemoModeEnable(true);
    project->SetDemoSenderType(model);
    GetHwSenderLogic()->InitDemoData();
    if (project->GetSenderCount() == 0) project->NewSender();
    return project;
}

void StopDemo() {
    DialogkitInit(nullptr);
    Devlogic_Release();
    QuarvelindData_Release();
}

TEST(DialogsInDemoMode, OpenOnTheDemoSenderAndReachTheLogic) {
    CRecordingHost host;
    CProjectData* project = StartDemo(host, 21);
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
    StopDemo();
}

// The EDID rows of a demo Verrandel PRO's HDMI input, as the video-source
// tree opens it: its rate menu, the standard row, no connect row.
TEST(DialogsInDemoMode, EdidRowsOfAVerrandelPro) {
    CRecordingHost host;
    CProjectData* project = StartDemo(host, 35);
    ASSERT_EQ(GetHwSenderLogic()->GetSenderTypeValue(0), 35u);
    const int sender = project->GetCurSenderIndex();
    const bool online = GetHwSenderLogic()->IsSenderOnline(sender);
    const bool videoBit = GetHwSenderLogic()->IsVideoBitSupport(sender);
    const bool bits = GetHwSenderLogic()->IsSupport10BitAnd12Bit(sender);
    {
        CEdidSetDlg edid(nullptr, 16, false);
        EXPECT_EQ(edid.RateMenuTexts(), QStringList({"30", "50", "60", "120"}));
        QStringList depth;
        for (QMenu* m : edid.findChildren<QMenu*>())
            if (!m->actions().isEmpty() && m->actions()[0]->text() == "8bit")
                for (QAction* a : m->actions()) depth << a->text();
        // The depth rule on what the logic reports for the demo sender.
        QStringList expected{"8bit"};
        if (!online || videoBit || bits) expected << "10bit";
        if (!online || bits) expected << "12bit";
        EXPECT_EQ(depth, expected) << online << videoBit << bits;
        EXPECT_FALSE(edid.findChild<QCheckBox*>()->isVisibleTo(&edid));
        // Custom row (when the present size is not listed), rate and
        // standard rows, and the message row when a message shows.
        const int rows = (edid.GetResolutionIndex() == 0 ? 4 : 3) + 1 + 1 +
                         (edid.GetMessageText().isEmpty() ? 0 : 1);
        EXPECT_EQ(edid.height(), 32 * rows + 39);
    }
    StopDemo();
}

}  // namespace
