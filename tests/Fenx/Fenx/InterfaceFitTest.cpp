// The whole program in English as a user sees it, at the program's first
// window size and at full HD: every visible control inside its panel, no
// text cut or clipped, on every page and in the shell's dialogs; and the
// project name the program gave following the language.

#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

constexpr int kDemoModel = 21;  // the model a start without hardware shows

// The dialogs the shell test opens: settings, its hot keys, the port
// capacity and the screen preview.
const char* const kShellDialogs[] = {"CSettingDlg", "CHotkeyDlg", "CPortCapacityDlg",
                                     "CScreenPreview"};

// Each page, the soft-edge page in both its modes, at both sizes.
TEST_F(WholeProgram, EveryPageInEnglishFitsItsWindowAndCutsNoText) {
    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    Language(enLanguageEnglish);
    QStringList problems;
    for (const QSize& size : kSizes) {
        m_window->resize(size);
        m_window->show();
        for (EInterfaceDlg page : kPages) {
            ASSERT_TRUE(m_host->SwitchInterfaceType(page)) << page;
            Settle();
            const QString at =
                QString("%1x%2 page %3").arg(size.width()).arg(size.height()).arg(page);
            problems << Unfit(at, m_window.get());
            // The control page's tabs, each shown in turn.
            if (page != enSenderControlDlg) continue;
            for (CControlToolBar* bar : m_window->findChildren<CControlToolBar*>()) {
                for (QToolButton* tab : bar->findChildren<QToolButton*>()) {
                    if (!tab->isVisible() || !tab->isCheckable()) continue;
                    tab->click();
                    SlideToTab(bar);
                    problems << Unfit(at + " tab " + tab->text(), m_window.get());
                }
            }
        }
    }
    // The soft-edge page's advanced panel.
    SwitchPages(
        "SupportBlendline=1\nShowBlendline=1\nSupportNormalBlendline=1\n"
        "ShowNormalBlendline=0\n");
    for (const QSize& size : kSizes) {
        m_window->resize(size);
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        problems << Unfit(QString("%1x%2 advanced soft edge").arg(size.width()).arg(size.height()),
                          m_window.get());
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The other demo models at both sizes: the video-source page with their
// input boards' rows, and every tab each shows on the control page, the
// advanced colour tab with each item of its column checked in turn (the
// colour cube and curve pages), the Art-Net tab, and the Yarrowin's
// general tab with its fibre settings.
// One case per model, each a fraction of the whole under the sanitizers.
struct SOtherModel {
    int model;
    bool artNet, advancedColour, colourCube;
};
void PrintTo(const SOtherModel& m, std::ostream* os) {
    *os << "model " << m.model;
}
class WholeProgramModels : public WholeProgram,
                           public ::testing::WithParamInterface<SOtherModel> {};

TEST_P(WholeProgramModels, EveryTabOfTheOtherDemoModelsFits) {
    const SOtherModel m = GetParam();
    QStringList problems;
    {
        ASSERT_TRUE(m_host->StartDemoProject(m.model));
        Language(enLanguageEnglish);
        for (const QSize& size : kSizes) {
            m_window->resize(size);
            m_window->show();
            const QString at =
                QString("model %1 at %2x%3").arg(m.model).arg(size.width()).arg(size.height());
            ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
            Settle();
            problems << Unfit(at + " video source", m_window.get());
            ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
            Settle();
            auto* bar = m_window->findChild<CControlToolBar*>();
            ASSERT_NE(bar, nullptr);
            // The tabs this model is known to have, so that none is left out unseen.
            EXPECT_EQ(bar->GetTabButton(2)->isVisible(), m.advancedColour) << at.toStdString();
            EXPECT_EQ(bar->GetTabButton(3)->isVisible(), m.artNet) << at.toStdString();
            bool cubeSeen = false;
            for (int i = 0; CCustomToolButton* tab = bar->GetTabButton(i); ++i) {
                if (!tab->isVisible()) continue;
                tab->click();
                SlideToTab(bar);
                const QString where = at + " tab " + tab->GetText();
                problems << Unfit(where, m_window.get());
                auto* column = m_window->findChild<CAdvColorAdjWidget*>();
                if (!column || !column->isVisible()) continue;
                for (int item = 1; column->Button(item); ++item) {
                    if (!column->Button(item)->isVisible()) continue;
                    cubeSeen |= item == 1;
                    column->Button(item)->click();
                    Settle();
                    problems << Unfit(where + " item " + column->Button(item)->TextLabel()->text(),
                                      m_window.get());
                }
                column->Button(0)->click();
                Settle();
            }
            EXPECT_EQ(cubeSeen, m.colourCube) << at.toStdString();
        }
        Language(enLanguageChinese);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, WholeProgramModels,
                         ::testing::Values(SOtherModel{16, true, false, false},
                                           SOtherModel{17, true, false, false},
                                           SOtherModel{35, true, true, false},
                                           SOtherModel{46, true, true, false},
                                           SOtherModel{0x20002, false, true, true}),
                         [](const ::testing::TestParamInfo<SOtherModel>& info) {
                             return "Model" + std::to_string(info.param.model);
                         });

// The shell's own dialogs in English at both sizes of the main window. Each
// of them must have been seen: a command that opened none would otherwise
// leave nothing to measure and pass.
TEST_F(WholeProgram, ShellDialogsInEnglishKeepTheirControlsInside) {
    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    // Every page and feature switch of the settings dialog offered.
    SwitchPages(std::string(kAllPagesOn) +
                "SupportBlendline=1\nSupportNetworkSender=1\nSupportDemo=1\n");
    Language(enLanguageEnglish);
    QStringList problems;
    for (const QSize& size : kSizes) {
        m_window->resize(size);
        m_window->show();
        Settle();
        const QString at = QString("%1x%2 ").arg(size.width()).arg(size.height());
        QStringList seen;
        CManagerLedSetting::SetDialogRunner([&](QDialog* d) {
            d->show();
            Settle();
            seen << d->metaObject()->className();
            problems << Unfit(at + d->metaObject()->className(), d);
            if (auto* settings = qobject_cast<CSettingDlg*>(d)) settings->GetHotkeys()->click();
            d->hide();
            return int(QDialog::Rejected);
        });
        m_host->ShowSettings();
        m_host->ShowPortCapacity();
        CManagerLedSetting::SetDialogRunner(nullptr);
        m_host->ShowScreenPreview();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CScreenPreview*>(w) && w->isVisible()) {
                Settle();
                seen << "CScreenPreview";
                problems << Unfit(at + "CScreenPreview", w);
                w->hide();
            }
        const int modals =
            fenxtest::WhileModal([&] { m_host->DemoProjectNew(); },
                                 [&](QWidget* w) {
                                     Settle();
                                     problems << Unfit(at + w->metaObject()->className(), w);
                                 });
        for (const char* dialog : kShellDialogs)
            EXPECT_TRUE(seen.contains(dialog))
                << at.toStdString() << dialog
                << " was not seen; seen: " << seen.join(' ').toStdString();
        EXPECT_GT(modals, 0) << at.toStdString() << "the new project's question was not seen";
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Every window a user opens from the menus, the pages' tool bars and side
// panels, in both languages at both sizes: all their controls inside, no
// text cut, clipped or lower than its line, and every picture found.
TEST_F(WholeProgram, EveryDialogFromTheMenusAndToolBarsFitsInBothLanguages) {
    CMissingPictures pictures;
    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    // The address list of the settings is open with the specified-address
    // strategy.
    const EnHwDetectStrategy strategy = GetConfigData()->GetDetectStrategy();
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    struct SStrategy {
        EnHwDetectStrategy strategy;
        ~SStrategy() { GetConfigData()->SetDetectStrategy(strategy); }
    } restore{strategy};
    QStringList problems, seen;
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        Language(language);
        for (const QSize& size : kSizes) {
            m_window->resize(size);
            m_window->show();
            Settle();
            const QString at = QString("%1 %2x%3")
                                   .arg(language == enLanguageEnglish ? "English" : "Chinese")
                                   .arg(size.width())
                                   .arg(size.height());
            // The menus, less what leaves or closes the project.
            QMenuBar* bar = m_host->GetMenuArea()->GetMenuBar();
            for (QAction* menu : bar->actions()) {
                if (!menu->menu()) continue;
                for (QAction* a : menu->menu()->actions()) {
                    if (a->isSeparator() || !a->isEnabled() || a->menu()) continue;
                    const QString text = QCoreApplication::translate("QMenuArea", "退出");
                    if (a->text() == text ||
                        a->text() == QCoreApplication::translate("QMenuArea", "关闭工程") ||
                        a->text() == QCoreApplication::translate("QMenuArea", "新建工程") ||
                        a->text() == QCoreApplication::translate("QMenuArea", "新建演示工程"))
                        continue;
                    MeasureWhatOpens([&] { a->trigger(); }, at + " menu " + a->text(), problems,
                                     seen);
                }
            }
            if (!GetProjectData()->GetDemoModeEnable()) {
                ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
            }
            MeasurePageButtons(at, problems, seen);
        }
    }
    seen.removeDuplicates();
    // The shell's and the pages' dialogs were reached, not only a few.
    for (const char* dialog :
         {"CSettingDlg", "CHotkeyDlg", "CPortCapacityDlg", "CScreenPreview", "CTileTypeManageDlg",
          "CMonitorSettingDlg", "CIPListSetDlg", "CSetIPOfflineDlg"})
        EXPECT_TRUE(seen.contains(dialog)) << dialog << " in " << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    QStringList missing = CMissingPictures::Taken();
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

// A name the program gave reads in the language shown; a name from the
// user's file stays as typed.
TEST_F(WholeProgram, AGivenProjectNameFollowsTheLanguageATypedOneStays) {
    Language(enLanguageEnglish);
    ASSERT_TRUE(m_host->StartDemoProject(kDemoModel));
    const QString english = Tr("CManagerLedSetting", "演示工程");
    ASSERT_NE(english, QStringLiteral("演示工程")) << "the English translation is loaded";
    EXPECT_EQ(GetProjectData()->GetCurProjectName(), english);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
    Language(enLanguageChinese);
    Settle();
    EXPECT_EQ(GetProjectData()->GetCurProjectName(), QStringLiteral("演示工程"));
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral("演示工程")))
        << m_window->windowTitle().toStdString();
    QStringList shown;
    for (const QLabel* l : m_window->findChildren<QLabel*>())
        if (l->isVisible()) shown << l->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("当前工程：演示工程")))
        << shown.join('|').toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(m_host->ProjectSave(dir.filePath(QStringLiteral("演示工程.prj"))));
    Language(enLanguageEnglish);
    EXPECT_EQ(GetProjectData()->GetCurProjectName(), QStringLiteral("演示工程"))
        << "the user's own file name";
}

}  // namespace
