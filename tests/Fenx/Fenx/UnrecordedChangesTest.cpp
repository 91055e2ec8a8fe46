// Changes the project keeps that its undo history does not record (a port
// lock, a port backup) count as modifications: Quit, New and Open ask to
// save them, and a save, an open or a new project clears that.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <functional>

#include "CustomMessageBox.h"
#include "Fenx.h"
#include "FenxData.h"
#include "Layout.h"
#include "ManagerLedSetting.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "TestEnv.h"

namespace {

QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

struct SAnswers {
    explicit SAnswers(StandardButton answer) {
        CCustomMessageBox::SetShowHook([this, answer](CCustomMessageBox* box) {
            texts << box->Text();
            box->Answer(answer);
        });
    }
    ~SAnswers() { CCustomMessageBox::SetShowHook(nullptr); }
    QStringList texts;
};

}  // namespace

TEST(UnrecordedChanges, APortLockOrBackupIsAModificationUntilSaved) {
    auto window = std::make_unique<CFenx>();
    CManagerLedSetting* host = window->GetHost();
    ASSERT_NE(host, nullptr);
    const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/unrecorded.prj";
    const QStringList asked = {Tr("CManagerLedSetting", "工程已修改，是否保存？")};
    struct SCase {
        const char* name;
        std::function<void()> step;
        std::function<bool(CSender*)> held;  // the change is in the project
    };
    const SCase cases[] = {
        {"port lock", [] { CModuleOperation::m_pInstance->DoLockMenu(1, -1); },
         [](CSender* s) { return s->GetPort(0)->IsFlagLock(); }},
        // Port 0, the current one, becomes the backup of port 1.
        {"port backup", [] { CModuleOperation::m_pInstance->DoBackupMenuEx(4 + 1); },
         [](CSender* s) {
             return s->GetPort(0)->m_bBackupDest && s->GetPort(0)->m_backupSrcPortIndex == 1;
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host->StartDemoProject(21));
        ASSERT_TRUE(host->SwitchInterfaceType(enLayoutDesignDlg));
        ASSERT_NE(CModuleOperation::m_pInstance, nullptr);
        ASSERT_TRUE(host->ProjectSave(path));
        EXPECT_FALSE(host->IsProjectModified());

        c.step();
        ASSERT_TRUE(c.held(GetProjectData()->GetSender(0)));
        EXPECT_TRUE(host->IsProjectModified());
        {
            // Quit asks, and cancel keeps the window and the change.
            SAnswers answers(CMB_Cancel);
            EXPECT_FALSE(window->close());
            EXPECT_EQ(answers.texts, asked);
            // New asks.
            answers.texts.clear();
            EXPECT_FALSE(host->ProjectNew());
            EXPECT_EQ(answers.texts, asked);
            // Open asks.
            answers.texts.clear();
            EXPECT_FALSE(host->ProjectOpen(path, false, false, -1));
            EXPECT_EQ(answers.texts, asked);
        }
        EXPECT_TRUE(c.held(GetProjectData()->GetSender(0)));

        // Saved, the change is in the file and nothing is asked.
        ASSERT_TRUE(host->ProjectSave(path));
        EXPECT_FALSE(host->IsProjectModified());
        {
            SAnswers answers(CMB_Cancel);
            ASSERT_TRUE(host->ProjectOpen(path, false, false, -1));
            EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join('|').toStdString();
        }
        EXPECT_TRUE(c.held(GetProjectData()->GetSender(0))) << "the saved file holds it";
        EXPECT_FALSE(host->IsProjectModified()) << "an open starts unmodified";
        ASSERT_TRUE(host->ProjectNew());
        EXPECT_FALSE(host->IsProjectModified()) << "so does a new project";
    }
    QFile::remove(path);
}
