// The monitoring page in its views and the dialogs its tool bar, signal
// view and settings open, in English: no Chinese text left and none cut off
// by its control; without the translation the page shows its Chinese texts.
#include <QApplication>
#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "InterfaceTexts.h"
#include "MailReceiverSetDlg.h"
#include "MailSenderSetDlg.h"
#include "MultiLabel.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "MonitorToolBarDlg.h"
#include "MonitorTreeDlg.h"
#include "MonitoringFixture.h"
#include "SignalSetDlg.h"
#include "VideoInputSetDlg.h"

using namespace monitoringtest;

namespace {

using fenxtest::Describe;
using fenxtest::SShownText;

using SShown = fenxtest::SShownWindow;

// ShowAll drives the page and its dialogs and stores one record per window in `shown`, while
// message box texts gather in `messages`. The tests then only compare these lists, so they differ
// in whether the translation is loaded first.
class MonitoringLanguage : public CMonitoringFixture {
protected:
    void SetUp() override {
        CMonitoringFixture::SetUp();
        // Each box is answered at once with OK, so none waits for a user in the middle of ShowAll.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
        AddSender();
        AddSender();
        SelectNode(EnProcessorNode);
    }
    // The shared checks, the clipped texts among them, and the side panel's
    // titles, which are painted rather than label texts.
    void Read(const QString& name, const QWidget* w) {
        // The record from the shared checks is extended here before it is stored, so a title
        // counts like any other text of the window.
        SShown s = fenxtest::ReadWindow(name, w);
        for (const CMultiLabel* l : w->findChildren<CMultiLabel*>()) {
            // Hidden or empty titles are skipped, as nothing of them is on screen to be wrong.
            if (!l->isVisible() || l->GetText().isEmpty()) continue;
            const SShownText t{fenxtest::WidgetPath(l), l->GetText()};
            if (fenxtest::HasCjk(t.text)) s.chinese.push_back(t);
            // The wrapped text is measured centred in the label, so text that is too high sticks
            // out at both ends. Two lines needing 30 pixels in a label 20 high start at -5, and
            // the label no longer contains them.
            const QRect need = l->fontMetrics().boundingRect(
                l->rect(), Qt::AlignCenter | Qt::TextWordWrap, t.text);
            if (!l->rect().contains(need)) s.cut.push_back(t);
        }
        shown.push_back(s);
    }
    // The page at its usual size in each view, the dialogs of the tool
    // bar's settings and log buttons as they show, and the dialogs the
    // settings and the signal view open.
    void ShowAll() {
        // Leaving early keeps `shown` empty, which the comparison with kWindows then reports as a
        // failure.
        if (!MakePage()) return;
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        // A child widget counts as visible only once its ancestors are shown; without this Read
        // would skip every title.
        parent->show();
        const struct {
            const char* name;
            SMonitorShow show;
        } views[] = {
            {"receiver view", {erp_SingleSender, ert_Receiver}},
            {"video source view", {erp_SingleSender, ert_Feedstage}},
            {"temperature view", {erp_SingleSender, ert_RcvTemperature}},
            {"all senders view", {erp_AllSender, ert_Receiver}},
        };
        for (const auto& v : views) {
            CModuleDataMonitoring::m_instance->SetCurrentMonitorShow(v.show);
            page->RefreshWindow(0xFFFFFFFF, false, false);
            // Pending layout and paint events have to run first, or the sizes read would be those
            // from before the refresh.
            QApplication::processEvents();
            Read(v.name, page);
        }

        CMonitorToolBarDlg* bar = page->GetToolBarDlg();
        // The slot blocks while its dialog is open, so the dialog is read from the second
        // callback. A result of 0 means that none appeared.
        for (int button : {0, 3}) {  // settings, log
            EXPECT_GT(
                fenxtest::WhileModal([&] { bar->ActionSlots(button); },
                                     [&](QWidget* d) { Read(d->metaObject()->className(), d); }),
                0)
                << "no dialog from tool-bar button " << button;
        }

        // The tree's context menu on the root and on a sender.
        monitoring::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            // The menu is read while the runner holds it, and the null result picks no entry.
            shown.push_back(fenxtest::ReadMenuWindow("tree menu", menu));
            return nullptr;
        });
        CProcessorTreeWidget* tree = page->GetTreeDlg()->GetTreeWidget();
        // The second place stays null when sender 0 has no node. The loop below then skips it, and
        // the missing "tree menu" shows up in the name comparison.
        CProcessorTreeWidgetItem* nodes[2] = {tree->GetRootNode(), nullptr};
        for (CProcessorTreeWidgetItem* i : tree->AllNodes())
            if (i->GetNodeType() == EnProcessorNode && i->GetNodeIndex() == 0) nodes[1] = i;
        for (CProcessorTreeWidgetItem* node : nodes) {
            if (!node) continue;
            tree->clearSelection();
            node->setSelected(true);
            const QPoint pos = tree->visualItemRect(node).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos,
                                    tree->viewport()->mapToGlobal(pos));
            // The event lives on the stack, so it must be handled within this emit.
            emit tree->OpenMenu(&event);
        }

        CMonitorInterfaceData data;
        GetMonitorData()->GetInterfaceData(data);
        // Factories rather than finished dialogs: each one is built on its turn and destroyed
        // before the next.
        const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
            [&] { return std::make_unique<CMailSenderSetDlg>(data, parent.get()); },
            [&] { return std::make_unique<CMailReceiverSetDlg>(true, data, parent.get()); },
            [&] { return std::make_unique<CVideoInputSetDlg>(parent.get()); },
            [&] {
                return std::make_unique<CSignalSetDlg>(0, parent.get(), QString(),
                                                       SSignalPosInfo());
            },
        };
        for (const auto& make : dialogs) {
            const std::unique_ptr<QDialog> d = make();
            d->show();
            QApplication::processEvents();
            Read(d->metaObject()->className(), d.get());
        }
    }

    std::vector<SShown> shown;
    QStringList messages;
};

// The order is that of ShowAll: four views, two tool bar dialogs, the menu of the root and of a
// sender, then four dialogs.
const QStringList kWindows = {"receiver view",       "video source view",  "temperature view",
                              "all senders view",    "CMonitorSettingDlg", "CQueryLogDlg",
                              "tree menu",           "tree menu",          "CMailSenderSetDlg",
                              "CMailReceiverSetDlg", "CVideoInputSetDlg",  "CSignalSetDlg"};

TEST_F(MonitoringLanguage, EnglishPageAndDialogsShowNoChineseAndNothingCut) {
    // This comes before ShowAll, which creates the page and the dialogs, so their texts are made
    // with the translation in place.
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    ShowAll();
    QStringList names;
    for (const SShown& s : shown) names << s.name;
    // Without this stop an empty or shortened list would pass the loops below unnoticed.
    ASSERT_EQ(names, kWindows);
    for (const SShown& s : shown) {
        EXPECT_TRUE(s.chinese.empty()) << s.name.toStdString() << ":\n" << Describe(s.chinese);
        EXPECT_TRUE(s.cut.empty()) << s.name.toStdString() << ":\n" << Describe(s.cut);
    }
    for (const QString& m : messages) EXPECT_FALSE(fenxtest::HasCjk(m)) << m.toStdString();
}

TEST_F(MonitoringLanguage, WithoutTheTranslationThePageStaysChinese) {
    ShowAll();
    QStringList names;
    for (const SShown& s : shown) names << s.name;
    ASSERT_EQ(names, kWindows);
    // This is also the counterpart of the English test: a window whose texts were not read at all
    // would pass there but fails here.
    for (const SShown& s : shown) EXPECT_FALSE(s.chinese.empty()) << s.name.toStdString();
    EXPECT_EQ(page->GetToolBarDlg()->GetButton(0)->toolTip(), "监控设置");
}

}  // namespace
