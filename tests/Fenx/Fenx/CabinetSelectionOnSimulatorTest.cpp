// The cabinet selection the layout page shows against the one the program
// holds, on a simulated Z sender with its cards (in this process, on
// loopback): a cabinet selected, the read-back of its card's parameters
// failing (every answer lost), then the user's detection on the device page
// and back on the layout page. What the canvas shows selected is what the
// project holds selected, and a click on the cabinet selects it with the
// read-back entry in its menu.
#include "WholeJob.h"

#include <QGraphicsItem>
#include <QSet>

#include "CustomRectItem.h"

namespace {

using namespace wholeprogram;

constexpr unsigned kCards = 3;

class CabinetSelectionOnSimulator : public SimulatorJob {
protected:
    void SetUp() override {
        StartOn('Z', 1, kCards, 0, kCabinetSize);
        if (IsSkipped() || HasFatalFailure()) return;
    }
    // Each cabinet of the port whose selection the canvas shows otherwise
    // than the project holds it, as "connection: shown/held"; a cabinet
    // with no item of its own, or an item of a tile the project no longer
    // has, as "connection: no item" or "an item of no cabinet".
    std::string Differences() const {
        std::string out;
        QSet<const CTile*> project, drawn;
        for (int i = 0; i < Tiles()->GetCount(); ++i) project << Tiles()->GetTile(i);
        for (CCustomRectItem* item : Canvas()->CabinetItems()) {
            const CTile* t = item->GetBindTile();
            if (!t) continue;
            if (!project.contains(t)) {
                out += "an item of no cabinet ";
                continue;
            }
            drawn << t;
            bool shown = item->isSelected();
            for (QGraphicsItem* p = item->parentItem(); p && !shown; p = p->parentItem())
                shown = p->isSelected();
            const bool held = t->IsSelected(enLayoutDesignDlg);
            if (shown != held)
                out += std::to_string(t->GetConnectionIndex()) + ": " + (shown ? "shown" : "not") +
                       "/" + (held ? "held " : "not held ");
        }
        for (const CTile* t : project)
            if (!drawn.contains(t)) out += std::to_string(t->GetConnectionIndex()) + ": no item ";
        return out;
    }
    void DetectAndComeBack(SMessages& messages) {
        ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
        messages.Take();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
    }
    bool ReadBackFromMenu(bool mayLack) {
        return FromCabinetMenu(
            1, false, {Tr("CTilesViewArea", "箱体参数"), Tr("CTilesViewArea", "回读箱体参数...")},
            [](QWidget*) {}, mayLack);
    }
};

TEST_F(CabinetSelectionOnSimulator, AFailedReadBackAndADetectionLeaveTheShownSelectionHeld) {
    SMessages messages;
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(700, 400)));
    messages.Take();
    // The cards take the cabinets' parameters, which the read-back reads.
    ASSERT_EQ(ChangeTypeAndSaveParameters(messages, 2.6, true),
              QStringList{Tr("CSaveRcvParameterDlg", "保存成功。")});
    // Cabinets drawn together may stand in a group: taken apart, so that a
    // click selects one.
    FromCabinetMenu(
        1, false, {Tr("CTilesViewArea", "拆组")}, [](QWidget*) {}, true);
    messages.Take();
    m_layoutAnswer = m_dir.filePath("card.rcvbp");
    // A detection on the device page, back on the layout page: the canvas
    // built again with nothing selected.
    ASSERT_NO_FATAL_FAILURE(DetectAndComeBack(messages));
    EXPECT_EQ(Differences(), "") << "after the first detection";

    // Every answer lost: the read-back of the second cabinet's card fails.
    fenxtest::CSimFaults::SRates lost;
    lost.loss = 1;
    m_sim->SetFaults(lost);
    ASSERT_TRUE(ReadBackFromMenu(false));
    EXPECT_EQ(messages.Take(), QStringList{Tr("CShortCutkeyOPLayout", "回读失败。")});
    m_sim->Mend();
    EXPECT_EQ(Differences(), "") << "after the failed read-back";

    // The user detects again and comes back to the layout page.
    ASSERT_NO_FATAL_FAILURE(DetectAndComeBack(messages));
    EXPECT_EQ(Differences(), "") << "after the detection";

    // A click on the cabinet selects it, and its menu reads its card back.
    ASSERT_TRUE(ReadBackFromMenu(true)) << Differences();
    EXPECT_EQ(messages.Take(), QStringList{Tr("CShortCutkeyOPLayout", "回读成功。")});
    const CTile* second = Tiles()->GetTileByConnection(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(Differences(), "");
    m_layoutAnswer.clear();
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

}  // namespace
