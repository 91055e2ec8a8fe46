#pragma once
// The layout page with its tree built from the project, right clicks on
// its items answered by the menu runner, a sender logic that tells how many
// senders it found, and a receiver logic that switches the lamps.
#include <QContextMenuEvent>
#include <QMutex>
#include <QSemaphore>
#include <atomic>

#include "ToolBarFixture.h"

// Menus read as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}

namespace layouttest {

class CTreeSenderLogic : public CFakeSenderLogic {
public:
    int found = 1;
    QString ip = "192.168.0.10";
    int GetSenderCount() override { return found; }
    int GetFirstONScIndex() override { return 0; }
    QString GetSenderIPString(int) override { return ip; }
    uint32_t SetSenderName(int i, QString name) override {
        calls << QString("SetSenderName(%1,%2)").arg(i).arg(name);
        return 0;
    }
    void UpDateDataSenderToProject() override { calls << "UpDateDataSenderToProject"; }
    void UpdateSetSenderInfo(bool addNew) override {
        calls << QString("UpdateSetSenderInfo(%1)").arg(addNew);
    }
};

// Lamp switching answers `ledResult`; with `hold` set it waits for a release
// first, as a slow link does.
class CTreeReceiverLogic : public CToolBarReceiverLogic {
public:
    std::atomic<uint32_t> ledResult{0};
    std::atomic<bool> hold{false};
    QSemaphore release;
    QMutex mutex;
    QStringList ledCalls;
    uint32_t SetSingleRcvLedLightTurnOn(int sender, int port, int rcv, bool on) override {
        {
            QMutexLocker lock(&mutex);
            ledCalls << QString("%1,%2,%3,%4").arg(sender).arg(port).arg(rcv).arg(on);
        }
        if (hold) release.acquire();
        return ledResult;
    }
    QStringList LedCalls() {
        QMutexLocker lock(&mutex);
        return ledCalls;
    }
};

class CTreeFixture : public CToolBarFixture {
protected:
    void TearDown() override {
        receiver2.hold = false;
        receiver2.release.release(8);
        layout::SetAddSendersRunners(nullptr, nullptr);
        CToolBarFixture::TearDown();
    }
    static QString T(const char* text) { return Tr("CLayoutTreeWidget", text); }
    // The texts of the backup operations' menus.
    static QString Q(const char* text) { return Tr("QObject", text); }
    // `count` senders of `ports` ports, the page open on port `port` of
    // sender 0 and the tree built from the project.
    void OpenSenders(int count, int ports = 4, int port = 0) {
        for (int i = 1; i < count; ++i) AddSender(ports);
        LoadUiSettings("SupportBaseParamSave=1\nEnableBaseParamSave=1\n");
        Open(ports, port);
        layout::g_pSenderLogic = &logic;
        layout::g_pReceiverLogic = &receiver2;
        Tree()->UpdateTree();
    }
    // Right click on an item; the menu offered (with "~" before disabled
    // entries and "[x]" after ticked ones), or empty when none opened. A
    // pick is triggered as the menu itself would.
    QStringList RightClick(QTreeWidgetItem* item, const QString& pick = QString()) {
        QStringList offered;
        bool opened = false;
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            opened = true;
            offered = Entries(menu, true);
            QAction* a = pick.isEmpty() ? nullptr : FindAction(menu, pick);
            if (a) a->trigger();
            return a;
        });
        Tree()->scrollToItem(item);
        const QPoint at = Tree()->visualItemRect(item).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Tree()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Tree()->viewport(), &event);
        layout::SetMenuRunner(nullptr);
        EXPECT_TRUE(opened || offered.isEmpty());
        return offered;
    }
    CProcessorTreeWidgetItem* Root() { return Tree()->GetRootNode(); }
    // Selects the items alone, the first one current.
    void Select(QList<QTreeWidgetItem*> items) {
        Tree()->setCurrentItem(items.first());
        for (QTreeWidgetItem* it : items) it->setSelected(true);
    }
    // Port `port` of `dest` mirrors port `srcPort` of sender `src`.
    void Mirror(int dest, int port, int src, int srcPort) {
        CPort* p = SenderAt(dest)->GetPort(port);
        p->m_bBackupDest = true;
        p->m_backupSrcSenderId = SenderAt(src)->GetId();
        p->m_backupSrcPortIndex = srcPort;
    }

    CTreeSenderLogic logic;
    CTreeReceiverLogic receiver2;
};

}  // namespace layouttest
