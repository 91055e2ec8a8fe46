#pragma once
// The layout page with its tool bar and canvas against a receiver logic that
// records the card commands and serves cabinet sizes of parameter files, the
// message boxes answered and recorded, and the menus answered by text.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <cstring>
#include <functional>

#include "ConnectionViewDlg.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "ModuleOperation.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "PageFixture.h"
#include "ProjectUndoRedo.h"
#include "ShortCutkeyOPLayout.h"
#include "TilesViewArea.h"
#include "ToolBarDlg.h"

namespace layouttest {

class CToolBarReceiverLogic : public CFakeReceiverLogic {
public:
    QMap<QString, QSize> sizes;
    QSet<QString> multi;
    uint32_t readBackResult = 0;
    bool EepromDemarcateEnable(int sender, int port, int rcv, bool on) override {
        calls
            << QString("EepromDemarcateEnable(%1,%2,%3,%4)").arg(sender).arg(port).arg(rcv).arg(on);
        return true;
    }
    uint32_t ReadRcvParamToFile(int sender, int port, unsigned short rcv, QString path) override {
        calls
            << QString("ReadRcvParamToFile(%1,%2,%3,%4)").arg(sender).arg(port).arg(rcv).arg(path);
        return readBackResult;
    }
    uint32_t GetTileSizeFromRcvParamFile(QString path, int& w, int& h) override {
        calls << "GetTileSizeFromRcvParamFile(" + path + ")";
        const QSize s = sizes.value(path);
        w = s.width();
        h = s.height();
        return s.isValid() ? 0 : 1;
    }
    bool IsRcvsInCabinet(QString path) override { return multi.contains(path); }
    // Cabinet records and card layouts of parameter files.
    QMap<QString, SHwCabinetInfo> infos;
    QMap<QString, SHwRcvInCabinetInfo> cards;
    SHwCabinetInfo GetCabinetInfo(QString path) override { return infos.value(path); }
    uint32_t GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) override {
        if (!cards.contains(path)) return 1;
        info = cards.value(path);
        return 0;
    }
    QMap<int, int> rcvCounts;  // by port
    int GetRcvCount(int, int port) override { return rcvCounts.value(port); }
};

class CToolBarFixture : public CPageFixture {
protected:
    void SetUp() override {
        CPageFixture::SetUp();
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(answers.isEmpty() ? CMB_Ok : answers.takeFirst());
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        layout::SetMenuRunner(nullptr);
        layout::SetFileRunners(nullptr, nullptr);
        layout::SetWaitFn(nullptr);
        CPageFixture::TearDown();
    }
    static QString Tr(const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    }
    // The page shown with one sender of `ports` ports, its port `port`
    // current and selected in the tree, and its history started.
    CSender* Open(int ports = 4, int port = 0) {
        CSender* s = AddSender(ports);
        s->SetRecentPortIndex(port);
        EXPECT_NE(MakePage(), nullptr);
        layout::g_pReceiverLogic = &rcv;
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
        // The page's first resizes fit the canvas to the view; the cases
        // work at scale 1 from the canvas's origin.
        page->GetConnectionViewDlg()->SetScale(1.0f);
        page->GetConnectionViewDlg()->SetStartPos(QPoint(0, 0));
        // The tree's node is kept per page.
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        SelectPort(0, port);
        GetRuntimeData()->GetUndoRedoInfo()->SenderUndoRedoInit(s);
        return s;
    }
    void SelectPort(int senderIndex, int port) {
        SNodeSelect node;
        node.nodeType = EnPortNode;
        node.nodeSenderIndex = senderIndex;
        node.nodePortIndex = port;
        GetRuntimeData()->SetCurSelectNode(node);
        Project().SetCurrentSender(senderIndex);
        SenderAt(senderIndex)->SetRecentPortIndex(port);
    }
    CToolBarDlg* Bar() { return page->GetToolBarDlg(); }
    CTilesViewArea* View() { return page->GetConnectionViewDlg()->GetViewArea(); }
    CShortCutkeyOPLayout* Op() { return CModuleOperation::m_pInstance->GetShortCutkeyOP(); }
    CProjectUndoRedo* History() { return GetRuntimeData()->GetUndoRedoInfo(); }
    // The texts of a menu's entries, sub-menus as "title>" followed by theirs
    // and "<"; with states, "~" before a disabled entry and "[x]" after a
    // ticked one.
    static QStringList Entries(QMenu* menu, bool states = false) {
        QStringList out;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                out << "-";
            } else if (a->menu()) {
                out << a->text() + ">";
                out << Entries(a->menu(), states);
                out << "<";
            } else if (states) {
                out << (a->isEnabled() ? "" : "~") + a->text() + (a->isChecked() ? "[x]" : "");
            } else {
                out << a->text();
            }
        }
        return out;
    }
    static QAction* FindAction(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                if (QAction* in = FindAction(a->menu(), text)) return in;
            } else if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    // Answers the next menus with the entry of that text (none: the menu is
    // only read) and keeps what they offered.
    void AnswerMenus(const QString& pick) {
        layout::SetMenuRunner([this, pick](QMenu* menu, const QPoint&) -> QAction* {
            menus << Entries(menu);
            return pick.isEmpty() ? nullptr : FindAction(menu, pick);
        });
    }
    // One undo step of that kind on the port: its first cabinet moves one
    // unit (one is added on an empty port) so that the step changes the
    // sender, as every recorded step does.
    void Step(CSender* s, int port, CSenderRecordItem::VIEW_OPERATION_TYPE type) {
        s->SetRecentPortIndex(port);
        CTileSet& tiles = Tiles(s, port);
        if (tiles.GetCount() == 0)
            AddTile(s, port, 0, 0, 64, 64);
        else
            tiles.GetTile(0)->Offset(1, 0);
        ASSERT_TRUE(History()->AddOneStep(type));
    }
    // Runs fn once the next modal dialog is up.
    static void OnModal(std::function<void(QWidget*)> fn) {
        QTimer::singleShot(0, [fn] {
            QWidget* w = QApplication::activeModalWidget();
            if (w) fn(w);
        });
    }

    static SMD5 Type(char c) {
        SMD5 t;
        std::memset(t.Md5, c, 32);
        return t;
    }
    static bool Write(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    }
    CProductDirectory* Library() {
        return GetRuntimeData()->GetProductDirectorySet()->GetProductDirectory();
    }
    // A library type with a file of its own, in `dir` (the root when null).
    CProduct* AddProduct(const QString& name, char type, uint32_t menuId, QSize size,
                         CProductDirectory* dir = nullptr) {
        auto* p = new CProduct;
        p->SetMd5(Type(type));
        p->SetMenuID(menuId);
        const QString path = CProductDirectorySet::GetRootDir() + name + ".rcvp";
        EXPECT_TRUE(Write(path));
        p->SetParamPath(path);
        p->SetPixelWidth(uint16_t(size.width()));
        p->SetPixelHeight(uint16_t(size.height()));
        (dir ? dir : Library())->AddProduct(p);
        return p;
    }
    // A parameter-file entry of the project with its file in the temporary
    // folder (unless the name would leave it).
    void AddEntry(const QString& name, char type, bool withFile = true) {
        auto* e = new SParameterFileInfo;
        e->fileName = name;
        e->md5 = Type(type);
        Project().GetParamFileInfo().append(e);
        if (withFile && !name.contains('/') && !name.contains("..")) {
            EXPECT_TRUE(Write(CConstantData::GetProjectParamFileTemp() + name + ".rcvbp"));
        }
    }
    QStringList EntryNames() {
        QStringList out;
        for (const SParameterFileInfo* e : Project().GetParamFileInfo()) out << e->fileName;
        return out;
    }

    CToolBarReceiverLogic rcv;
    QStringList shown;
    QList<StandardButton> answers;
    QList<QStringList> menus;
};

}  // namespace layouttest
