// The dialogs of the video-source page's tree and canvas (and the layout
// canvas's frame rate and colour depth), opened from their context menus the
// way a user opens them, in demo mode.
#include "WholeProgram.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageTreeWidget.h"
#include "HotBackupDlg.h"
#include "HotBackupDlgUlvestra.h"
#include "IFeedstageLogic.h"
#include "OtherVSyncSettingDlg.h"
#include "ST2110Dlg.h"
#include "VSyncSettingDlg.h"
#include "VideoMosaicDlg.h"
#include "VideoMosaicLorvenneProDlg.h"
#include "CustomRectItem.h"
#include "LayoutGlobal.h"
#include "TilesViewArea.h"

namespace {

using namespace wholeprogram;

constexpr int kGestrin = 21;
constexpr int kVerrandelPro = 35;
constexpr int kYarrowin = 0x20002;

// The tree's first node whose text starts with `node`, or null.
QTreeWidgetItem* Node(QTreeWidget* tree, const QString& node) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(node)) return *it;
    return nullptr;
}

// Runs `open`, which makes the page build a context menu, and chooses the
// entry whose text is `entry`; the menu is taken as the page builds it.
void ChooseFromMenu(const std::function<void()>& open, const QString& where, const QString& entry) {
    QStringList offered;
    bool found = false;
    const auto choose = [&](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            offered << a->text();
            if (a->text() == entry && a->isEnabled()) {
                found = true;
                return a;
            }
        }
        return nullptr;
    };
    feedstage::SetMenuRunner(choose);
    layout::SetMenuRunner(choose);
    struct SRestore {
        ~SRestore() {
            feedstage::SetMenuRunner(nullptr);
            layout::SetMenuRunner(nullptr);
        }
    } restore;
    open();
    EXPECT_TRUE(found) << where.toStdString() << ": no entry " << entry.toStdString() << " in "
                       << offered.join(" | ").toStdString();
}

// Clicks the tree's node and opens its context menu.
void OpenNodeMenu(CFeedstageTreeWidget* tree, const QString& node) {
    tree->expandAll();
    QTreeWidgetItem* item = Node(tree, node);
    ASSERT_NE(item, nullptr) << node.toStdString();
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
}

// The entries of the menu `open` makes the page build; none is chosen.
QStringList Offered(const std::function<void()>& open) {
    QStringList offered;
    feedstage::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) offered << a->text();
        return nullptr;
    });
    open();
    feedstage::SetMenuRunner(nullptr);
    return offered;
}

// Right-clicks the canvas where no layer lies.
void OpenCanvasMenu(CFeedstageLayerView* view) {
    QWidget* port = view->viewport();
    for (int y = port->height() - 5; y > 0; y -= 10)
        for (int x = port->width() - 5; x > 0; x -= 10) {
            bool layer = false;
            for (const QGraphicsItem* item : view->items(QPoint(x, y)))
                layer = layer || item->type() == QGraphicsItem::UserType + 4;
            if (layer) continue;
            QTest::mousePress(port, Qt::RightButton, {}, QPoint(x, y));
            QTest::mouseRelease(port, Qt::RightButton, {}, QPoint(x, y));
            return;
        }
    ADD_FAILURE() << "no place on the canvas without a layer";
}

// Right-clicks the layout canvas where no cabinet lies.
void OpenLayoutCanvasMenu(CTilesViewArea* view) {
    QWidget* port = view->viewport();
    for (int y = port->height() - 5; y > 0; y -= 10)
        for (int x = port->width() - 5; x > 0; x -= 10) {
            const QGraphicsItem* item =
                view->scene()
                    ? view->scene()->itemAt(view->mapToScene(QPoint(x, y)), view->transform())
                    : nullptr;
            if (item && (item->type() == LAYOUT_ITEM_RECT || item->type() == LAYOUT_ITEM_GROUP))
                continue;
            QTest::mousePress(port, Qt::RightButton, {}, QPoint(x, y));
            QTest::mouseRelease(port, Qt::RightButton, {}, QPoint(x, y));
            return;
        }
    ADD_FAILURE() << "no place on the layout canvas without a cabinet";
}

// Where a row's dialog opens from: the context menu of a node of the
// video-source tree, of the video-source canvas or of the layout canvas, or
// a button of the control page's first tab.
enum EWhere { kTree, kCanvas, kLayoutCanvas, kControlButton };

// The modal dialogs `open` brings up, measured; in a dialog of class
// `lister` the picture buttons named `follow` (their tool tips) are clicked
// and what they open is measured too.
void MeasureAndFollow(const std::function<void()>& open, const QString& at, QStringList& problems,
                      QStringList& seen, const char* lister, const QStringList& follow) {
    fenxtest::WhileModal(open, [&](QWidget* w) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QString name = at + " " + w->metaObject()->className();
        seen << w->metaObject()->className();
        problems << Unfit(name, w);
        if (qstrcmp(w->metaObject()->className(), lister) != 0) return;
        for (QToolButton* b : w->findChildren<QToolButton*>()) {
            if (!follow.contains(b->toolTip()) || !b->isVisible() || !b->isEnabled()) continue;
            QPointer<QToolButton> guard(b);
            MeasureWhatOpens(
                [&] {
                    if (guard) guard->click();
                },
                name + " " + b->toolTip(), problems, seen);
        }
    });
}

struct SEntry {
    EWhere where;
    const char* node;    // the start of the tree node's text
    const char* entry;   // the menu entry's or the button's source text
    const char* dialog;  // the class of a dialog it opens
};

class VideoSourceTreeDialogs : public WholeProgram {
protected:
    // The video-source page shown, and its tree.
    void FeedstageTree(CFeedstageTreeWidget*& tree) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
        Settle();
        tree = m_window->findChild<CFeedstageTreeWidget*>();
        ASSERT_NE(tree, nullptr);
    }
    // Lets the open dialog settle, notes its class and whatever of it does not fit.
    static void Measure(const QString& at, QWidget* w, QStringList& seen, QStringList& problems) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        seen << w->metaObject()->className();
        problems << Unfit(at + " " + seen.last(), w);
    }
    // Opens each row's dialog from its page of demo `model` in both
    // languages at both sizes; each row opens its dialog, and every dialog
    // fits.
    void OpenEach(int model, const std::vector<SEntry>& rows) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        QStringList problems;
        InEveryLanguageAndSize([&](const QString& at) {
            for (const SEntry& row : rows) {
                const EInterfaceDlg page = row.where == kLayoutCanvas    ? enLayoutDesignDlg
                                           : row.where == kControlButton ? enSenderControlDlg
                                                                         : enFeedstageDlg;
                ASSERT_TRUE(m_host->SwitchInterfaceType(page));
                Settle();
                static const char* const contexts[] = {"CFeedstageTreeWidget",
                                                       "CFeedstageLayerView", "CTilesViewArea",
                                                       "CFeedstageWidget"};
                // The layout canvas adds the dots after the translated text.
                const QString entry =
                    Tr(contexts[row.where], row.entry) + (row.where == kLayoutCanvas ? "..." : "");
                const QString where = at + " " + contexts[row.where] + " " + row.node + " " + entry;
                const auto open = [&] {
                    if (row.where == kTree) {
                        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
                        ASSERT_NE(tree, nullptr);
                        OpenNodeMenu(tree, row.node);
                    } else if (row.where == kCanvas) {
                        auto* view = m_window->findChild<CFeedstageLayerView*>();
                        ASSERT_NE(view, nullptr);
                        OpenCanvasMenu(view);
                    } else if (row.where == kLayoutCanvas) {
                        CTilesViewArea* view = nullptr;
                        for (CTilesViewArea* v : m_window->findChildren<CTilesViewArea*>())
                            if (v->isVisible()) view = v;
                        ASSERT_NE(view, nullptr);
                        OpenLayoutCanvasMenu(view);
                    }
                };
                QPointer<QPushButton> button;
                if (row.where == kControlButton) {
                    auto* bar = m_window->findChild<CControlToolBar*>();
                    ASSERT_NE(bar, nullptr);
                    ASSERT_NE(bar->GetTabButton(0), nullptr);
                    bar->GetTabButton(0)->click();
                    SlideToTab(bar);
                    for (QPushButton* b : m_window->findChildren<QPushButton*>())
                        if (b->isVisible() && b->isEnabled() && b->text() == entry) button = b;
                    ASSERT_TRUE(button) << where.toStdString();
                }
                QStringList seen;
                MeasureAndFollow(
                    [&] {
                        if (row.where != kControlButton)
                            ChooseFromMenu(open, where, entry);
                        else if (button)
                            button->click();
                    },
                    where, problems, seen, "CEdidSetListDlg",
                    {Tr("CEdidSetListDlg", "添加"), Tr("CEdidSetListDlg", "编辑")});
                EXPECT_TRUE(seen.contains(row.dialog))
                    << where.toStdString() << ": " << row.dialog << " not in "
                    << seen.join(' ').toStdString();
                Settle();
            }
        });
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
};

// The default demo model: the frame rate and colour depth from the
// video-source canvas and from the layout canvas; the EDID from the control
// page.
TEST_F(VideoSourceTreeDialogs, GestrinCanvasesAndControlPageOpenTheirDialogs) {
    OpenEach(kGestrin, {{kCanvas, "", "帧率和色深设置...", "CSetDepthRateDlg"},
                        {kLayoutCanvas, "", "帧率和色深设置", "CSetDepthRateDlg"},
                        {kControlButton, "", "EDID设置...", "CEdidSetDlg"}});
}

// A Verrandel PRO: the crop and the EDID of its HDMI and DVI inputs, and its
// canvas's frame rate and colour depth.
TEST_F(VideoSourceTreeDialogs, VerrandelProInputsAndCanvasOpenTheirDialogs) {
    OpenEach(kVerrandelPro, {{kTree, "HDMI1", "裁剪...", "CSettingCutDlg"},
                             {kTree, "HDMI1", "EDID...", "CEdidSetDlg"},
                             {kTree, "DVI1", "EDID...", "CEdidSetDlg"},
                             {kCanvas, "", "帧率和色深设置...", "CSetDepthRateDlg"}});
}

// A Yarrowin: its signal synchronisation, an HDMI input's crop,
// equalisation and EDID list with the EDID editor it opens, and its
// canvas's frame rate and colour depth.
TEST_F(VideoSourceTreeDialogs, YarrowinProcessorAndInputsOpenTheirDialogs) {
    OpenEach(kYarrowin, {{kTree, "Yarrowin", "信号同步...", "COtherVSyncSettingDlg"},
                         {kTree, "1-HDMI1", "裁剪...", "CSettingCutDlg"},
                         {kTree, "1-HDMI1", "均衡设置...", "CBalancedSetDlg"},
                         {kTree, "1-HDMI1", "EDID...", "CEdidSetListDlg"},
                         {kTree, "1-HDMI1", "EDID...", "CEdidDetailDlg"},
                         {kCanvas, "", "帧率和色深设置...", "CSetDepthRateDlg"}});
}

// Demo processors offer no hot backup and no demo model is an Ulvestra, so
// on the demo Yarrowin the command is run as the tree runs it, the
// single-pair dialog is opened as it opens it, and both are measured.
TEST_F(VideoSourceTreeDialogs, HotBackupDialogsFitOnTheDemoProcessor) {
    ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        CFeedstageTreeWidget* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(FeedstageTree(tree));
        const auto measure = [&](QWidget* w) { Measure(at, w, seen, problems); };
        fenxtest::WhileModal([&] { CHotBackupDlg::Open(tree); }, measure);
        fenxtest::WhileModal(
            [&] {
                CHotBackupDlgUlvestra dlg(tree);
                dlg.exec();
            },
            measure);
        Settle();
    });
    EXPECT_EQ(seen.count("CHotBackupDlg"), 4) << seen.join(' ').toStdString();
    EXPECT_EQ(seen.count("CHotBackupDlgUlvestra"), 4) << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The demo Yarrowin's signal synchronisation from its processor node, in
// each language. Its model is not one the four-source dialog serves, so the
// three-source dialog opens, drawn from the demo processor's zero record;
// every change it accepts reaches the processor at once, and opened again it
// shows what the processor holds.
TEST_F(VideoSourceTreeDialogs, YarrowinSignalSyncChangesReachTheDemoProcessor) {
    const auto held = [] {
        SVSyncInfo v{};
        EXPECT_TRUE(feedstage::g_pFeedstageLogic &&
                    feedstage::g_pFeedstageLogic->GetVSyncInfo(0, &v));
        return v;
    };
    const auto tr = [](const char* text) { return Tr("COtherVSyncSettingDlg", text); };
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        // The demo processor keeps what the round before wrote to it, as a
        // real one would: each round starts from the model's record.
        if (g_pDemoSenderData) g_pDemoSenderData->Init();
        ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
        Language(language);
        m_window->resize(kSizes[0]);
        m_window->show();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
        Settle();
        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        QStringList messages;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
        const QString entry = Tr("CFeedstageTreeWidget", "信号同步...");
        const auto open = [&] {
            ChooseFromMenu([&] { OpenNodeMenu(tree, "Yarrowin"); }, "", entry);
        };
        QString chosen;
        // A busy machine may show a progress window first: only the sync
        // dialog is counted.
        int opened = 0;
        fenxtest::WhileModal(open, [&](QWidget* w) {
            auto* d = qobject_cast<COtherVSyncSettingDlg*>(w);
            if (!d) return;
            ++opened;
            EXPECT_EQ(d->windowTitle(), tr("信号同步"));
            EXPECT_EQ(d->size(), QSize(450, 260));
            EXPECT_EQ(d->SourceButton(0)->text(), tr("输入信号"));
            EXPECT_EQ(d->SourceButton(1)->text(), "Genlock");
            EXPECT_EQ(d->SourceButton(2)->text(), tr("自生成信号"));
            // The zero record: the input source on the first input, whose
            // signal is 4096 x 2160 at 60 Hz, 8 bit, RGB.
            EXPECT_TRUE(d->SourceButton(0)->isChecked());
            EXPECT_TRUE(d->InputPanel()->isVisible());
            EXPECT_FALSE(d->GenlockPanel()->isVisible());
            EXPECT_FALSE(d->RatePanel()->isVisible());
            EXPECT_EQ(d->InputList()->text(), "1-HDMI1 (4096x2160@60Hz,8bit,RGB)");
            // Genlock: the demo has no reference connected.
            d->SourceButton(1)->click();
            EXPECT_EQ(held().VSyncSource, 1u);
            EXPECT_TRUE(d->GenlockPanel()->isVisible());
            EXPECT_FALSE(d->InputPanel()->isVisible());
            EXPECT_EQ(d->GenlockState()->text(), tr("未连接"));
            EXPECT_TRUE(d->GenlockRate()->text().isEmpty());
            // The input source, locked to the first board's second input
            // (slot 16, input 1).
            d->SourceButton(0)->click();
            EXPECT_EQ(held().VSyncSource, 0u);
            ASSERT_GE(d->InputMenu()->actions().size(), 2);
            QAction* second = d->InputMenu()->actions()[1];
            EXPECT_EQ(second->text(), "1-DP2 (4096x2160@60Hz,8bit,RGB)");
            second->trigger();
            EXPECT_EQ(held().SlotNum, 16u);
            EXPECT_EQ(held().SourceIndex, 1u);
            EXPECT_EQ(d->InputList()->text(), second->text());
            chosen = second->text();
            // Self-generated: the zero rate reads as the custom 23.98; then
            // "120.00" from the rate menu sends 12000.
            d->SourceButton(2)->click();
            EXPECT_EQ(held().VSyncSource, 2u);
            EXPECT_TRUE(d->RatePanel()->isVisible());
            EXPECT_EQ(d->RateList()->text(), tr("自定义"));
            EXPECT_TRUE(d->RateBox()->isVisible());
            EXPECT_DOUBLE_EQ(d->RateBox()->value(), 23.98);
            ASSERT_EQ(d->RateMenu()->actions().size(), 6);
            EXPECT_EQ(d->RateMenu()->actions()[4]->text(), "120.00");
            d->RateMenu()->actions()[4]->trigger();
            EXPECT_EQ(held().TimeInterval, 12000u);
            EXPECT_EQ(d->RateList()->text(), "120.00");
            EXPECT_FALSE(d->RateBox()->isVisible());
        });
        EXPECT_EQ(opened, 1);
        opened = 0;
        fenxtest::WhileModal(open, [&](QWidget* w) {
            auto* d = qobject_cast<COtherVSyncSettingDlg*>(w);
            if (!d) return;
            ++opened;
            EXPECT_TRUE(d->SourceButton(2)->isChecked());
            EXPECT_TRUE(d->RatePanel()->isVisible());
            EXPECT_EQ(d->RateList()->text(), "120.00");
            EXPECT_FALSE(d->RateBox()->isVisible());
            d->SourceButton(0)->click();
            EXPECT_EQ(d->InputList()->text(), chosen);
        });
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        CCustomMessageBox::SetShowHook(nullptr);
        Settle();
    }
}

// Where no demo model qualifies, the entries stay out: signal
// synchronisation needs a video processor, and only the Yarrowin is one;
// the Yarrowin's inputs hold no mosaic signal and no ST 2110 board, so none
// offers the mosaic or the network information.
TEST_F(VideoSourceTreeDialogs, DemoModelsOfferOnlyTheProcessorEntriesTheyQualifyFor) {
    const struct {
        int model;
        const char* node;
    } senders[] = {{kGestrin, "Gestrin"},
                   {46, "Oskarel PRO"},
                   {16, "Rostavel"},
                   {17, "Verrandel"},
                   {kVerrandelPro, "Verrandel PRO"},
                   {kYarrowin, "Yarrowin"}};
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        Language(language);
        const QString sync = Tr("CFeedstageTreeWidget", "信号同步...");
        const QString mosaic = Tr("CFeedstageTreeWidget", "拼接方式...");
        const QString network = Tr("CFeedstageTreeWidget", "显示网络讯息...");
        for (const auto& sender : senders) {
            ASSERT_TRUE(m_host->StartDemoProject(sender.model));
            m_window->resize(kSizes[0]);
            m_window->show();
            ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
            Settle();
            auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
            ASSERT_NE(tree, nullptr);
            const QStringList offered = Offered([&] { OpenNodeMenu(tree, sender.node); });
            EXPECT_EQ(offered.contains(sync), sender.model == kYarrowin)
                << sender.node << ": " << offered.join(" | ").toStdString();
            QTreeWidgetItem* node = Node(tree, sender.node);
            ASSERT_NE(node, nullptr) << sender.node;
            if (sender.model != kYarrowin) continue;
            QStringList inputs;
            for (QTreeWidgetItemIterator it(node); *it; ++it)
                if ((*it)->parent() == node) inputs << (*it)->text(0);
            // Six input boards of 2, 2, 4, 4, 4 and 4 inputs.
            EXPECT_EQ(inputs.size(), 20) << inputs.join(" | ").toStdString();
            for (const QString& input : inputs) {
                const QStringList entries = Offered([&] { OpenNodeMenu(tree, input); });
                EXPECT_FALSE(entries.contains(mosaic) || entries.contains(network))
                    << input.toStdString() << ": " << entries.join(" | ").toStdString();
            }
        }
    }
}

// No demo model reaches the four-source synchronisation (no demo model is
// one it serves), either mosaic dialog (no demo model is a Yallorin or a
// Lorvenne Pro) or the network information (no demo board is an ST 2110
// one, and demo mode reads no network record): on the demo Yarrowin the
// tree's mosaic and network commands open nothing, and each dialog is opened
// as the tree opens it for a model it serves and measured.
TEST_F(VideoSourceTreeDialogs, DialogsNoDemoModelReachesFitOnTheDemoProcessor) {
    ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
    // A board with every row filled: SFP1 carries both streams, SFP2 is in
    // use, PTP is synchronised and all three versions are set.
    SBoardNetworkCommunicationInfo network;
    network.bValid = network.bRj45Connected = network.bSfp1Link = network.bSfp2Link = true;
    network.bSfp2InUse = network.bSfp1Video = network.bSfp1Audio = network.bSfp2Video = true;
    network.bPtpConnected = network.bPtpSynced = true;
    network.ptpTime = 123456789;
    const uint8_t rj45[4] = {10, 0, 5, 20}, stream[4] = {239, 1, 1, 1};
    std::copy(rj45, rj45 + 4, network.rj45Address);
    std::copy(stream, stream + 4, network.sfp1VideoAddress);
    std::copy(stream, stream + 4, network.sfp2VideoAddress);
    network.sfp1VideoPort = network.sfp2VideoPort = 5004;
    network.swVersion[0] = 1;
    network.swVersionBuild = 45;
    network.pcbVersion[0] = network.fpgaVersion[0] = 2;
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        CFeedstageTreeWidget* tree = nullptr;
        ASSERT_NO_FATAL_FAILURE(FeedstageTree(tree));
        const auto measure = [&](QWidget* w) {
            Measure(at, w, seen, problems);
            // The Chinese captions leave the selectors their 180 pixels.
            if (auto* pro = qobject_cast<CVideoMosaicLorvenneProDlg*>(w);
                pro && at.startsWith("Chinese")) {
                EXPECT_EQ(pro->ComboBox(11)->width(), 180) << at.toStdString();
            }
        };
        // The detection's progress bar may show while the sender is read,
        // as long as the reading takes; no other window opens.
        QStringList opened;
        const auto none = [&](QWidget* w) {
            if (!w->inherits("QProgressDialog")) opened << w->metaObject()->className();
        };
        fenxtest::WhileModal([&] { CVideoMosaicDlg::Open(tree, 0); }, none);
        fenxtest::WhileModal([&] { CST2110Dlg::Open(0, 16); }, none);
        EXPECT_TRUE(opened.isEmpty()) << at.toStdString() << ": " << opened.join(' ').toStdString();
        fenxtest::WhileModal(
            [&] {
                CVSyncSettingDlg dlg(tree);
                dlg.setFocusPolicy(Qt::ClickFocus);
                dlg.exec();
            },
            measure);
        fenxtest::WhileModal(
            [&] {
                CVideoMosaicDlg dlg(tree);
                dlg.exec();
            },
            measure);
        fenxtest::WhileModal(
            [&] {
                CVideoMosaicLorvenneProDlg dlg(tree);
                dlg.exec();
            },
            measure);
        fenxtest::WhileModal(
            [&] {
                CST2110Dlg dlg(&network, nullptr);
                dlg.exec();
            },
            measure);
        Settle();
    });
    for (const char* dialog :
         {"CVSyncSettingDlg", "CVideoMosaicDlg", "CVideoMosaicLorvenneProDlg", "CST2110Dlg"})
        EXPECT_EQ(seen.count(dialog), 4) << dialog << ": " << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
