// "Save project" from the menu while the layout page shows a read-back
// wall: the window stays the active one, so the page's undo and redo
// buttons answer their keys without a click on the canvas first.
#include "WholeProgram.h"

#include <QMenuBar>
#include <QSignalSpy>

#include "ConnectionSidePanelDlg.h"
#include "CustomMessageBox.h"
#include "Layout.h"
#include "Port.h"
#include "ProjectUndoRedo.h"
#include "QMenuArea.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"
#include "ToolBarDlg.h"
#include "ToolButton.h"

namespace {

using namespace wholeprogram;

class SaveProjectShortcuts : public WholeProgram {
protected:
    void TearDown() override {
        CManagerLedSetting::SetFileDialogRunner(nullptr);
        CCustomMessageBox::SetShowHook(nullptr);
        WholeProgram::TearDown();
    }
    CLayout* Page() const { return dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg)); }
    int Cabinets() const {
        int n = 0;
        CSender* s = GetProjectData()->GetSender(0);
        for (int p = 0; s && p < s->GetPortCount(); ++p)
            n += s->GetPort(p)->m_portProject.GetTileSet()->GetCount();
        return n;
    }
    // The button's keys pressed on the window: true once they clicked it
    // (a shortcut clicks its tool button a moment later).
    bool Key(QAbstractButton* button) {
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keySequence(m_window.get(), button->shortcut());
        const bool done = clicked.count() > 0 || clicked.wait(10000);
        Settle();
        return done;
    }
    // The project menu's entry of that text, triggered.
    void Choose(const QString& text) {
        QAction* found = nullptr;
        for (QAction* a : m_host->GetMenuArea()->GetMenuBar()->findChildren<QAction*>())
            if (a->text() == text) found = a;
        ASSERT_NE(found, nullptr) << text.toStdString();
        found->trigger();
        Settle();
    }
};

TEST_F(SaveProjectShortcuts, UndoAndRedoAnswerTheirKeysAfterTheSave) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);
    QStringList said;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        said << box->Text();
        box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
    });
    // The demo cards read back: one undo step per port.
    Page()->GetConnectionSidePanelDlg()->ReadBackButton()->click();
    Settle();
    const int wall = Cabinets();
    ASSERT_GT(wall, 0) << said.join(" | ").toStdString();
    CProjectUndoRedo* history = GetRuntimeData()->GetUndoRedoInfo();
    const int steps = history->GetCanUndoStep();
    ASSERT_GT(steps, 0);
    m_window->activateWindow();
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), m_window.get());

    // Saved twice: once through the file chooser, once to its file.
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/wall.prj";
    CManagerLedSetting::SetFileDialogRunner(
        [path](QWidget*, bool, const QString&, const QString&, const QString&) { return path; });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Choose(Tr("QMenuArea", "保存工程"));
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(QApplication::activeWindow(), m_window.get());
        CToolBarDlg* bar = Page()->GetToolBarDlg();
        ASSERT_EQ(bar->Button(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_TRUE(bar->Button(2)->isEnabled()) << "undo";
        EXPECT_EQ(history->GetCanUndoStep(), steps - round);

        // Ctrl+Z takes the last read-back port off, the redo keys put it back;
        // then Ctrl+Z once more for the next round.
        ASSERT_TRUE(Key(bar->Button(2))) << "Ctrl+Z unanswered";
        EXPECT_EQ(history->GetCanUndoStep(), steps - round - 1);
        EXPECT_LT(Cabinets(), wall);
        EXPECT_TRUE(bar->Button(3)->isEnabled()) << "redo";
        ASSERT_TRUE(Key(bar->Button(3))) << "the redo keys unanswered";
        EXPECT_EQ(history->GetCanUndoStep(), steps - round);
        if (round == 0) {
            ASSERT_TRUE(Key(bar->Button(2)));
            EXPECT_EQ(history->GetCanUndoStep(), steps - 1);
        }
    }
}

}  // namespace
