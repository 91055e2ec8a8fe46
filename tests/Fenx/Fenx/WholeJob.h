// The steps of a newcomer's whole job as a user takes them, shared by the
// job in demo mode and on a simulated sender: the menus and drags of the
// layout page, the control page's sender menu, the messages shown, and the
// project and parameter files as python3 reads them.
#pragma once

#include "WholeProgram.h"

#include <QContextMenuEvent>
#include <QMap>
#include <QProcess>
#include <QTreeWidget>

#include <cmath>
#include <memory>

#include "BlendlineGlobal.h"
#include "DeseamCoef.h"
#include "BlendlineViewArea.h"
#include "ChangeTileTypeDlg.h"
#include "ConnectionSidePanelDlg.h"
#include "ConnectionViewDlg.h"
#include "ControlGlobal.h"
#include "ControlTreeView.h"
#include "CustomSpinBox.h"
#include "Layout.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "Port.h"
#include "ICaliBlendlineLogic.h"
#include "ISenderLogic.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "SaveRcvParameterDlg.h"
#include "Sender.h"
#include "TestEnv.h"
#include "SimulatedSender.h"
#include "Statusboard.h"
#include "Tile.h"
#include "TileSet.h"
#include "TilesViewArea.h"

namespace wholeprogram {

// One of the cabinet types the first start installs, its size in pixels
// and what its parameter file gives the cards (the module width, the scan
// and the driver chip).
inline const char* const kCabinet = "P3 indoor 64x64 1-32 scan";
inline const QSize kCabinetSize(192, 192);

// The entry of the menu bar's menus with the text.
inline QAction* MenuBarEntry(CManagerLedSetting* host, const QString& text) {
    for (QAction* menu : host->GetMenuArea()->GetMenuBar()->actions())
        if (QAction* a = MenuEntryAnywhere(menu->menu(), text)) return a;
    return nullptr;
}

// Every message shown while it lives, answered with `answer`.
struct SMessages {
    SMessages() {
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            texts << box->Text();
            box->Answer(answer);
        });
    }
    ~SMessages() { CCustomMessageBox::SetShowHook(nullptr); }
    QStringList Take() {
        QStringList t = texts;
        texts.clear();
        return t;
    }
    QStringList texts;
    // One hook at a time: the answer changes, not the hook.
    StandardButton answer = CMB_Ok;
};

// Runs python3 on `script` with the arguments; its output.
inline QString Python(const QString& script, const QStringList& args) {
    QProcess p;
    p.start("python3", QStringList{"-c", script} + args);
    if (!p.waitForStarted(20000)) return "python3 missing";
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput()) +
           QString::fromUtf8(p.readAllStandardError());
}

// The project file as python's zipfile and XML parser read it: its
// entries, the first sender's model, class and port count, the cabinets of
// its first port as "tile x y width height type", the gammas it keeps per
// type as "gamma type value" and the cabinet-type files it names as
// "typefile md5 name"; then the MD5 hashlib gives the file of
// `typeFile`. The document is read with its U+0000 and U+0001 characters
// dropped: the format writes a cabinet's type with a U+0000 after its
// digest, and a custom cabinet's digest as U+0001 characters, which XML has
// no place for.
inline QString ReadProjectFile(const QString& path, const QString& typeFile) {
    return Python(
        "import sys,zipfile,hashlib,xml.etree.ElementTree as E\n"
        "z=zipfile.ZipFile(sys.argv[1])\n"
        "print('entries', ' '.join(sorted(z.namelist())))\n"
        "names=[n for n in z.namelist() if n.endswith('.prj')]\n"
        "r=E.fromstring(z.read(names[0]).replace(b'\\x00', b'').replace(b'\\x01', b''))\n"
        "print('root', r.tag)\n"
        "s=[e for e in r.iter() if e.tag.startswith('Sender_')]\n"
        "print('senders', len(s))\n"
        "print('model', s[0].get('SenderType'))\n"
        "print('class', s[0].get('DeviceClass'))\n"
        "print('ports', s[0].get('PortCount'), len([c for c in s[0] if "
        "c.tag.startswith('Port_')]))\n"
        "p=s[0].find('Port_1')\n"
        "for t in sorted([c for c in p.iter() if c.tag.startswith('Tile_')],"
        " key=lambda t: int(t.get('index'))):\n"
        "    print('tile', t.get('X'), t.get('Y'), t.get('Width'), t.get('Height'), "
        "t.get('Type'))\n"
        "g=r.find('TileTypeGamma')\n"
        "for c in (list(g) if g is not None else []):\n"
        "    print('gamma', c.get('TileType'), c.get('Gamma'))\n"
        "f=r.find('ParameterFile')\n"
        "for c in (list(f) if f is not None else []):\n"
        "    print('typefile', c.get('Md5'), c.get('Name'))\n"
        "print('md5', hashlib.md5(open(sys.argv[2],'rb').read()).hexdigest())\n",
        {path, typeFile});
}

// The lines of `out` that start with `key`, the key taken off.
inline QStringList Lines(const QString& out, const QString& key) {
    QStringList found;
    for (const QString& l : out.split('\n'))
        if (l.startsWith(key + " ")) found << l.mid(key.size() + 1).trimmed();
    return found;
}

// A parameter file as python's XML parser reads it: its root, the number of
// processors it names and holds, the first one's sections and each of its
// values as "value <path> <text>".
inline QString ReadParameterFile(const QString& path) {
    return Python(
        "import sys,xml.etree.ElementTree as E\n"
        "r=E.parse(sys.argv[1]).getroot()\n"
        "p=[c for c in r if c.tag.startswith('Processor_')]\n"
        "n=r.get('ProcessorCount') or r.findtext('ProcessorCount')\n"
        "print('root', r.tag, n, len(p))\n"
        "print('sections', ' '.join(c.tag for c in p[0]) if p else '')\n"
        "def walk(e, at):\n"
        "    if len(e) == 0:\n"
        "        print('value', at, (e.text or '').strip())\n"
        "    for c in e:\n"
        "        walk(c, at + '/' + c.tag if at else c.tag)\n"
        "if p: walk(p[0], '')\n",
        {path});
}

// The "value" lines of ReadParameterFile by path.
inline QMap<QString, QString> Values(const QString& read) {
    QMap<QString, QString> out;
    for (const QString& l : read.split('\n')) {
        if (!l.startsWith("value ")) continue;
        const QString rest = l.mid(6);
        const int space = rest.indexOf(' ');
        out[space < 0 ? rest : rest.left(space)] = space < 0 ? QString() : rest.mid(space + 1);
    }
    return out;
}

inline QString Line(const QString& out, const QString& key) {
    for (const QString& l : out.split('\n'))
        if (l.startsWith(key + " ") || l == key) return l.mid(key.size() + 1).trimmed();
    return QString();
}

// The rectangles moved so that their bounding box starts at the origin.
inline QList<QRect> AtOrigin(QList<QRect> rects) {
    QRect box;
    for (const QRect& r : rects) box |= r;
    for (QRect& r : rects) r.translate(-box.topLeft());
    return rects;
}

// The cabinets of ReadProjectFile's "tile" lines: the rectangles with the
// type's digest.
inline QStringList TileLines(const QList<QRect>& rects, const QString& md5) {
    QStringList tiles;
    for (const QRect& r : rects)
        tiles << QString("%1 %2 %3 %4 %5")
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(md5);
    return tiles;
}

// A press on the canvas at scene point `from`, a move to `to` and the
// release there.
inline void DragOnCanvas(CTilesViewArea* canvas, const QPointF& from, const QPointF& to) {
    QWidget* vp = canvas->viewport();
    // The pixel whose scene point is not left of or above p: the view's
    // rounding would otherwise put the press a scene pixel short.
    const auto pixelOf = [canvas](const QPointF& p) {
        QPoint px = canvas->mapFromScene(p);
        const QPointF back = canvas->mapToScene(px);
        if (back.x() < p.x()) px.rx() += 1;
        if (back.y() < p.y()) px.ry() += 1;
        return px;
    };
    const QPoint press = pixelOf(from);
    const QPoint at = pixelOf(to);
    // Events of their own: QTest takes a press at the viewport's corner,
    // (0, 0), for one at its centre.
    QMouseEvent down(QEvent::MouseButtonPress, press, vp->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &down);
    QMouseEvent move(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &up);
}

// A simulated sender answering on a free loopback address; null, with the
// failure noted, when it could not start.
inline std::unique_ptr<fenxtest::CSimulatedSender> StartedSender(
    const fenxtest::CSimulatedSender::SOptions& o) {
    auto sim = std::make_unique<fenxtest::CSimulatedSender>(o);
    std::string why;
    if (sim->StartOnFreeAddress(&why)) return sim;
    ADD_FAILURE() << why;
    return nullptr;
}
// One of the family with `ports` of `cards` cards (and the sender type, 0
// for the family's own; each card's area of cardSize).
inline std::unique_ptr<fenxtest::CSimulatedSender> StartedSender(char model, unsigned ports,
                                                                 unsigned cards, unsigned type = 0,
                                                                 QSize cardSize = QSize(128, 128)) {
    fenxtest::CSimulatedSender::SOptions o;
    o.model = model;
    o.ports = ports;
    o.cardsPerPort = cards;
    o.senderType = type;
    o.cardWidth = unsigned(cardSize.width());
    o.cardHeight = unsigned(cardSize.height());
    return StartedSender(o);
}

// The tree's first sender node clicked, as the user picks a sender.
inline void ClickFirstSenderNode(CProcessorTreeWidget* tree) {
    for (CProcessorTreeWidgetItem* item : tree->AllNodes())
        if (item->GetNodeType() == EnProcessorNode) {
            tree->scrollToItem(item);
            WholeProgram::Settle();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(item).center());
            WholeProgram::Settle();
            return;
        }
}
// The sender's node clicked in each visible tree of the window, every node
// shown first.
inline void ChooseSenderInTrees(QWidget* window) {
    for (CProcessorTreeWidget* tree : window->findChildren<CProcessorTreeWidget*>()) {
        if (!tree->isVisible()) continue;
        tree->expandAll();
        WholeProgram::Settle();
        ClickFirstSenderNode(tree);
    }
}

// The cabinet parameters dialog, when `w` is it, given the type of `md5`
// and `gamma`, then "Save" pressed; `saved` once it was.
inline void SaveParametersOfType(QWidget* w, const SMD5& md5, double gamma, bool& saved) {
    auto* dlg = qobject_cast<CSaveRcvParameterDlg*>(w);
    if (!dlg) return;
    const int index = dlg->Types().indexOf(md5);
    ASSERT_GE(index, 0) << "the placed type is not offered";
    dlg->SetCurrentIndex(index);
    dlg->SpinBox()->setValue(gamma);
    WholeProgram::Settle();
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (!saved && b->isVisible() && b->text() == Tr("CSaveRcvParameterDlg", "保存")) {
            QTest::mouseClick(b, Qt::LeftButton);
            saved = true;
        }
}

// The device page's detection pressed; the page, null when missing.
inline CStatusboard* DetectOnDevicePage(CManagerLedSetting* host) {
    if (!host->SwitchInterfaceType(enDeviceInfoDlg)) return nullptr;
    WholeProgram::Settle();
    auto* page = dynamic_cast<CStatusboard*>(host->GetPage(enDeviceInfoDlg));
    if (!page) return nullptr;
    page->DetectButton()->click();
    WholeProgram::Settle();
    return page;
}

// The network of the faulty runs: 1 % of the answers lost, 20 % late and
// 20 % sent twice.
inline fenxtest::CSimFaults::SRates LostLateAndDuplicated() {
    fenxtest::CSimFaults::SRates rates;
    rates.loss = 0.01;
    rates.late = 0.2;
    rates.dup = 0.2;
    return rates;
}

// A step on a sender whose answers may be lost, late or repeated (`faulty`) ends in
// the success it names and nothing against it, or in a failure the user is
// told; true for the success.
inline bool EndsInSuccess(const QStringList& said, const QString& done, bool faulty) {
    if (said == QStringList{done}) return true;
    EXPECT_TRUE(faulty) << said.join(" | ").toStdString();
    // The step's own retries: each failure told and the user asked to try
    // again, the last try succeeding.
    if (said.size() > 1 && said.last() == done && said.count(done) == 1) return true;
    EXPECT_FALSE(said.isEmpty() || said.contains(done)) << said.join(" | ").toStdString();
    return false;
}

// A right click on the layout tree's item, as a user opens its menu: the
// item scrolled into view and clicked first.
inline void RightClickTreeItem(CLayoutTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    WholeProgram::Settle();
    const QPoint at = tree->CellRect(item, 0).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &e);
}

// The whole program with the page switches a first start installs, each
// file chooser answering the path the step set.
class WholeJob : public WholeProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RunFirstStartSettings());
        WholeProgram::SetUp();
        if (HasFatalFailure()) return;
        // The fixture switched every page on: back to the switches installed.
        QFile installed(FENX_SOURCE_DIR "/scripts/SystemConfigUI.ini");
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
        SwitchPages(QString::fromUtf8(installed.readAll()).remove("[Config]\n").toStdString());
        ASSERT_TRUE(m_dir.isValid());
        // No file window opens: each chooser answers the path the step set.
        CManagerLedSetting::SetFileDialogRunner([this](QWidget*, bool, const QString&,
                                                       const QString&,
                                                       const QString&) { return m_answer; });
        control::SetFileDialogRunner([this](QWidget*, bool, const QString&, const QString&,
                                            const QString&) { return m_answer; });
        layout::SetFileRunners(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); },
            [this](QWidget*, const QString&, const QString&, const QString&) {
                return m_layoutAnswer;
            });
    }
    void TearDown() override {
        CManagerLedSetting::SetFileDialogRunner(nullptr);
        control::SetFileDialogRunner(nullptr);
        control::SetMenuRunner(nullptr);
        layout::SetFileRunners(nullptr, nullptr);
        layout::SetMenuRunner(nullptr);
        WholeProgram::TearDown();
    }

    CLayout* LayoutPage() const {
        return dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
    }
    CLayoutTreeWidget* LayoutTree() const {
        return LayoutPage()->GetLayoutTreeDlg()->GetTreeWidget();
    }
    CTilesViewArea* Canvas() const { return LayoutPage()->GetConnectionViewDlg()->GetViewArea(); }
    CTileSet* Tiles(int port = 0, int sender = 0) const {
        return GetProjectData()->GetSender(sender)->GetPort(port)->m_portProject.GetTileSet();
    }
    // The cabinets of the port as (connection, rectangle), in connection order.
    QList<QRect> Cabinets(int port = 0, int sender = 0) const {
        QList<QRect> out;
        CTileSet* tiles = Tiles(port, sender);
        for (int c = 0; c < tiles->GetCount(); ++c)
            if (const CTile* t = tiles->GetTileByConnection(c))
                out << QRect(t->GetPosition(), QSize(t->GetWidth(), t->GetHeight()));
        return out;
    }

    // A right click on the tree's item of the port, its menu answered with
    // the entry of `path`.
    bool ChooseFromPortMenu(int port, const QStringList& path, int sender = 0) {
        bool found = false;
        QString offered;
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            if (found) return nullptr;
            QAction* a = MenuPathEntry(menu, path);
            found = a != nullptr;
            if (!a) offered = MenuTexts(menu);
            return a;
        });
        CProcessorTreeWidgetItem* item = LayoutTree()->PortItem(sender, port);
        if (!item) return false;
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
        RightClickTreeItem(LayoutTree(), item);
        layout::SetMenuRunner(nullptr);
        EXPECT_TRUE(found) << offered.toStdString();
        return found;
    }

    // The port's menu "Add cabinets" with the type, then a drag on the
    // canvas from `at` by `by` (scene pixels) that places and routes a block.
    void DrawBlock(int port, const char* type, QPointF at, QPointF by, int sender = 0) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
        ASSERT_NE(LayoutPage(), nullptr);
        ASSERT_TRUE(ChooseFromPortMenu(port, {Tr("CLayoutTreeWidget", "添加箱体"), type}, sender));
        ASSERT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
        // The page's first layouts fit the canvas to the view; the drag is
        // made at scale 1, where a view pixel is a canvas pixel.
        Settle();
        LayoutPage()->GetConnectionViewDlg()->SetScale(1.0f);
        Settle();
        // The press where the view shows it.
        Canvas()->centerOn(at + by / 2);
        Settle();
        DragOnCanvas(Canvas(), at, at + by);
        Settle();
        ASSERT_EQ(Cabinets(port, sender).size(), Tiles(port, sender)->GetCount())
            << "every cabinet is routed";
    }

    // Draw: the first port's menu "Add cabinets" with the type, then a drag
    // on the canvas that places and routes a block of them. The drag of
    // 350 x 50 scene pixels with 192-pixel cabinets gives
    // (350 + 2 * 192 - 96) / 192 = 3 columns and (50 + 384 - 96) / 192 = 1
    // row, grown down-right from the press at `at`: routed left to right.
    void DrawCabinets(QPointF at = QPointF(100, 400), int port = 0, int sender = 0) {
        ASSERT_NO_FATAL_FAILURE(DrawBlock(port, kCabinet, at, QPointF(350, 50), sender));
        const QList<QRect> drawn = Cabinets(port, sender);
        ASSERT_EQ(AtOrigin(drawn),
                  (QList<QRect>{{0, 0, 192, 192}, {192, 0, 192, 192}, {384, 0, 192, 192}}));
    }

    // A wall of two ports: three cabinets on the first port pressed at `at`
    // (away from the canvas origin), three on the second pressed beside
    // them, at the first block's top-right corner. The blocks' rectangles
    // in connection order.
    void DrawWall(QPointF at, QList<QRect>& first, QList<QRect>& second) {
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(at, 0));
        first = Cabinets(0);
        const QRect bound = Bound(first);
        ASSERT_NE(bound.topLeft(), QPoint(0, 0));
        ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(bound.right() + 1, bound.top()), 1));
        second = Cabinets(1);
        ASSERT_EQ(Cabinets(0), first) << "the first port's cabinets stay";
        ASSERT_EQ(Bound(second).left(), bound.right() + 1) << "the second block is beside";
        ASSERT_EQ(Bound(second).top(), bound.top());
    }
    static QRect Bound(const QList<QRect>& rects) {
        QRect box;
        for (const QRect& r : rects) box |= r;
        return box;
    }
    // The installed page switches and the calibration page, which they
    // leave off, switched on as a site that calibrates switches it on in
    // the same settings file.
    void SwitchCalibrationOn() {
        QFile installed(FENX_SOURCE_DIR "/scripts/SystemConfigUI.ini");
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
        SwitchPages(QString::fromUtf8(installed.readAll()).remove("[Config]\n").toStdString() +
                    "SupportCalibration=1\nShowCalibration=1\n");
        Settle();
    }
    // The layout page's "Save connection" or "Read back connection"; what
    // the program said.
    QStringList PressOnSidePanel(SMessages& messages, bool save) {
        if (!m_host->SwitchInterfaceType(enLayoutDesignDlg)) return {"no layout page"};
        Settle();
        CConnectionSidePanelDlg* panel = LayoutPage()->GetConnectionSidePanelDlg();
        QAbstractButton* b = save ? panel->SaveButton() : panel->ReadBackButton();
        if (!b->isEnabled()) return {"the button is off"};
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        return messages.Take();
    }
    // The sender's node clicked in the visible tree of the page.
    void ChooseSenderInTree() { ChooseSenderInTrees(m_window.get()); }
    // A visible button of the window that is on, by text or tip.
    QAbstractButton* OnButton(const QString& text) const {
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && (b->text() == text || b->toolTip() == text))
                return b;
        return nullptr;
    }
    QAction* AnyMenuEntry(const QString& text) const {
        for (QMenu* menu : m_window->findChildren<QMenu*>())
            if (QAction* a = MenuEntryAnywhere(menu, text)) return a;
        return nullptr;
    }
    // "Get screen information" on the page (its side panel's button of
    // `context`), the sender chosen in its tree first; what the page said.
    // The page has the screen when the runtime says so.
    QStringList ScreenInformation(SMessages& messages, EInterfaceDlg page, const char* context) {
        if (!m_host->SwitchInterfaceType(page)) return {"no page"};
        Settle();
        ChooseSenderInTree();
        messages.Take();
        QAbstractButton* read = OnButton(Tr(context, "获取屏幕信息"));
        if (!read) return {QString("no button on page %1").arg(int(page))};
        fenxtest::WhileModal([&] { read->click(); }, [](QWidget*) {});
        Settle();
        QStringList said = messages.Take();
        if (!GetRuntimeData()->IsGotScreenInfo()) said << "no screen information";
        return said;
    }

    // On the soft-edge page, its screen read: a brightness correction from
    // the cards switched on, the seams reset to 0.85, seam mode, the seam at
    // canvas point `seamAt` picked, "+1%", and, when `save`, "Save
    // coefficients > to the receiving cards" then "Read back > coefficients
    // from the receiving cards". The page's exports (its tool bar's
    // "Export") after the reset, the save and the read-back, into `dir`.
    struct SSeamWork {
        QByteArray reset, saved, readBack;
        // Each pixel's first three coefficients with its seam factor, as the
        // page holds them after the save and after the read-back.
        QVector<float> savedValues, readBackValues;
        int width = 0;
    };
    // The coefficients the page works with: the set's times the seam grid.
    static QVector<float> SeamedCoefficients(int& width) {
        ICaliBlendlineLogic* l = blendline::g_pCaliBlendlineLogic;
        width = l->GetWidth();
        const int height = l->GetHeight();
        QVector<float> out;
        out.reserve(width * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    out << l->GetValue(x, y, c) * l->GetDeseamCoef()->Get(x, y);
        return out;
    }
    // The largest difference of two value grids, with where it lies.
    static float LargestDifference(const QVector<float>& a, const QVector<float>& b, int width,
                                   QPoint* at = nullptr) {
        if (a.size() != b.size() || width < 1) return 1e9f;
        float most = 0;
        for (int i = 0; i < a.size(); ++i)
            if (std::fabs(a[i] - b[i]) > most) {
                most = std::fabs(a[i] - b[i]);
                if (at) *at = QPoint(i / 3 % width, i / 3 / width);
            }
        return most;
    }
    SSeamWork SeamChangedAndSaved(SMessages& messages, QPoint seamAt, const QString& dir,
                                  bool save = true) {
        SSeamWork out;
        const char* ctx = "CSidePanelNormalBlendlineDlg";
        QAction* on = AnyMenuEntry(Tr(ctx, "启用亮度校正（来自接收卡）"));
        EXPECT_NE(on, nullptr);
        if (!on) return out;
        messages.answer = CMB_Yes;
        on->trigger();
        Settle();
        messages.answer = CMB_Ok;
        messages.Take();
        QAction* reset = AnyMenuEntry(Tr(ctx, "重置为0.85"));
        EXPECT_NE(reset, nullptr);
        if (!reset) return out;
        reset->trigger();
        Settle();
        EXPECT_EQ(messages.Take(), QStringList());
        QAbstractButton* seamMode = OnButton(Tr(ctx, "修缝模式"));
        EXPECT_NE(seamMode, nullptr) << "no seam mode after the reset";
        if (!seamMode) return out;
        seamMode->click();
        Settle();
        QString target;
        blendline::SetFileDialogRunner([&](QWidget*, bool, const QString&, const QString&,
                                           const QString& filter, QString* selected) {
            if (selected) *selected = filter;
            return target;
        });
        const QString kind = blendline::g_pCaliBlendlineLogic->GetChroma() ? "9wCoef" : "3wCoef";
        const auto exportTo = [&](const QString& name) {
            target = dir + "/" + name + "." + kind;
            QAbstractButton* b = OnButton(Tr("CToolBarBlendline", "导出（Ctrl+E）"));
            if (!b) return QByteArray();
            b->click();
            Settle();
            EXPECT_EQ(messages.Take(), QStringList{Tr("CImportExportManage", "导出成功。")})
                << name.toStdString();
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        out.reset = exportTo("reset");
        auto* canvas = m_window->findChild<CBlendlineViewArea*>();
        EXPECT_NE(canvas, nullptr);
        if (canvas) {
            canvas->centerOn(QPointF(seamAt));
            Settle();
            QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                              canvas->mapFromScene(QPointF(seamAt)));
            Settle();
        }
        EXPECT_NE(blendline::g_pCaliBlendlineLogic->CurLineGetLine(), nullptr)
            << "no seam picked at " << seamAt.x() << "," << seamAt.y();
        if (QAbstractButton* plus = OnButton("+1%")) {
            plus->click();
            Settle();
        } else {
            ADD_FAILURE() << "no +1%";
        }
        EXPECT_EQ(messages.Take(), QStringList());
        if (save) {
            if (QAction* toCards = AnyMenuEntry(Tr(ctx, "保存校正系数到接收卡"))) {
                toCards->trigger();
                Settle();
                EXPECT_EQ(messages.Take(), QStringList{Tr(ctx, "保存成功。")});
            } else {
                ADD_FAILURE() << "no save to the cards";
            }
            EXPECT_FALSE(blendline::g_pCaliBlendlineLogic->IsDataModified());
            // The seams are in the saved coefficients: none is picked any
            // more, and the page's seam steps say so.
            EXPECT_EQ(blendline::g_pCaliBlendlineLogic->CurLineGetLine(), nullptr);
            EXPECT_EQ(OnButton("+1%"), nullptr) << "a seam step is on with no seam picked";
            out.saved = exportTo("saved");
            out.savedValues = SeamedCoefficients(out.width);
            // "Read back > coefficients from the receiving cards".
            if (QAction* fromCards = AnyMenuEntry(Tr(ctx, "从接收卡回读校正系数"))) {
                fromCards->trigger();
                Settle();
                EXPECT_EQ(messages.Take(), QStringList());
                out.readBack = exportTo("readback");
                out.readBackValues = SeamedCoefficients(out.width);
            } else {
                ADD_FAILURE() << "no read back from the cards";
            }
        }
        blendline::SetFileDialogRunner(nullptr);
        return out;
    }

    // The entry of `path` in the canvas menu of the cabinet of connection
    // `connection` (every cabinet selected first when `all`, else what a
    // click on it selects), `inside` seeing the windows it opens; false when
    // the menu lacked it (a failure unless `mayLack`).
    bool FromCabinetMenu(
        int connection, bool all, const QStringList& path,
        const std::function<void(QWidget*)>& inside = [](QWidget*) {}, bool mayLack = false) {
        const CTile* t = Tiles()->GetTileByConnection(connection);
        if (!t) return false;
        const QPointF centre =
            QPointF(t->GetPosition()) + QPointF(t->GetWidth() / 2.0, t->GetHeight() / 2.0);
        bool found = false;
        QString menus;
        layout::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* a = MenuPathEntry(menu, path);
            if (!a) menus += MenuTexts(menu);
            found = found || a;
            return a;
        });
        fenxtest::WhileModal(
            [&] {
                QWidget* vp = Canvas()->viewport();
                const QPoint at = Canvas()->mapFromScene(centre);
                if (all) {
                    QTest::keyClick(vp, Qt::Key_A, Qt::ControlModifier);
                } else {
                    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
                }
                Settle();
                QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, at);
                QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, at);
            },
            inside);
        layout::SetMenuRunner(nullptr);
        Settle();
        EXPECT_TRUE(found || mayLack)
            << path.join(" > ").toStdString() << " " << menus.toStdString();
        return found;
    }

    // The type chosen for the cabinets selected (the cabinets read back are
    // custom ones) and its parameters sent with `gamma`, each from the
    // selected cabinets' menu: "Cabinet parameters > Change cabinet type..."
    // then "> Save cabinet parameters...". The selection is every cabinet
    // when `all`, else what a click on the first one selects. What the save
    // said.
    QStringList ChangeTypeAndSaveParameters(SMessages& messages, double gamma, bool all = true) {
        const char* c = "CTilesViewArea";
        int changes = 0;
        FromCabinetMenu(0, all, {Tr(c, "箱体参数"), Tr(c, "更改箱体类型") + "..."},
                        [&](QWidget* w) {
                            auto* dlg = qobject_cast<CChangeTileTypeDlg*>(w);
                            if (!dlg) return;
                            ++changes;
                            QAction* type = MenuEntryAnywhere(dlg->Menu(), kCabinet);
                            ASSERT_NE(type, nullptr) << MenuTexts(dlg->Menu()).toStdString();
                            type->trigger();
                            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                                if (b->isVisible() && b->text() == Tr("CChangeTileTypeDlg", "确定"))
                                    b->click();
                        });
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(messages.Take(), QStringList());
        int dialogs = 0;
        QStringList offered;
        FromCabinetMenu(0, all, {Tr(c, "箱体参数"), Tr(c, "保存箱体参数...")}, [&](QWidget* w) {
            auto* dlg = qobject_cast<CSaveRcvParameterDlg*>(w);
            if (!dlg) return;
            ++dialogs;
            int chosen = -1;
            for (int i = 0; i < dlg->Types().size(); ++i) {
                offered << dlg->GetTypeName(i);
                if (dlg->GetTypeName(i) == kCabinet) chosen = i;
            }
            if (chosen < 0) return;
            dlg->SetCurrentIndex(chosen);
            dlg->SpinBox()->setValue(gamma);
            Settle();
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == Tr("CSaveRcvParameterDlg", "保存")) {
                    b->click();
                    break;
                }
        });
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(offered.contains(kCabinet)) << offered.join('|').toStdString();
        return messages.Take();
    }

    // Project > Save as... to `path`; what the program said.
    QStringList SaveProjectAs(SMessages& messages, const QString& path) {
        QAction* save = MenuBarEntry(m_host, Tr("QMenuArea", "工程另存为..."));
        if (!save) return {"no save-as entry"};
        m_answer = path;
        save->trigger();
        Settle();
        return messages.Take();
    }
    // Project > Open project... of `path`, the current one not saved; what
    // the program said.
    QStringList OpenProject(SMessages& messages, const QString& path) {
        QAction* open = MenuBarEntry(m_host, Tr("QMenuArea", "打开工程..."));
        if (!open) return {"no open entry"};
        m_answer = path;
        messages.answer = CMB_No;
        open->trigger();
        Settle();
        messages.answer = CMB_Ok;
        return messages.Take();
    }

    // The entry of the control page's tree menu of the sender, null when the
    // menu lacks it (`offered` then lists what it has).
    QAction* SenderMenuEntry(const char* entry, QString* offered = nullptr) {
        if (!m_host->SwitchInterfaceType(enSenderControlDlg)) return nullptr;
        Settle();
        auto* view = m_window->findChild<CControlTreeView*>();
        if (!view) return nullptr;
        CProcessorTreeWidget* tree = view->GetTreeWidget();
        CProcessorTreeWidgetItem* sender = nullptr;
        for (CProcessorTreeWidgetItem* item : tree->AllNodes())
            if (item->GetNodeType() == EnProcessorNode && !sender) sender = item;
        if (!sender) return nullptr;
        tree->setCurrentItem(sender);
        tree->scrollToItem(sender);
        Settle();
        // The tree's press builds the menu the tree then shows.
        const QPoint pos = tree->visualItemRect(sender).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
        emit tree->OpenMenu(&event);
        QAction* a = nullptr;
        for (QMenu* menu : view->findChildren<QMenu*>()) {
            if (!a) a = MenuEntryAnywhere(menu, Tr("CControlTreeView", entry));
            if (!a && offered) *offered += MenuTexts(menu);
        }
        return a;
    }
    // The control page's tree menu of the sender, answered with `entry`.
    void FromSenderMenu(const char* entry) {
        QString offered;
        QAction* a = SenderMenuEntry(entry, &offered);
        ASSERT_NE(a, nullptr) << entry << " " << offered.toStdString();
        a->trigger();
        Settle();
    }

    QTemporaryDir m_dir;
    // The path the program's and the control page's choosers answer.
    QString m_answer;
    // The path the layout page's save chooser answers; its open chooser
    // answers none.
    QString m_layoutAnswer;
};

// The whole program that found a simulated sender as hardware at its
// start: the simulator on a free loopback address, the detection set to
// it, the window shown. A derived fixture's SetUp calls StartOn.
class SimulatorJob : public WholeJob {
protected:
    void StartOn(char model, unsigned ports, unsigned cards, unsigned type = 0,
                 QSize cardSize = QSize(128, 128)) {
        fenxtest::CSimulatedSender::SOptions o;
        o.model = model;
        o.ports = ports;
        o.cardsPerPort = cards;
        o.senderType = type;
        o.cardWidth = unsigned(cardSize.width());
        o.cardHeight = unsigned(cardSize.height());
        StartOn(o);
    }
    void StartOn(const fenxtest::CSimulatedSender::SOptions& o) {
        FENX_REQUIRE_ISOLATED_NETWORK();
        m_sim = StartedSender(o);
        ASSERT_NE(m_sim, nullptr);
        WholeJob::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(RestartDetecting(QString::fromStdString(m_sim->Options().ip)));
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
        m_window->resize(kSizes[1]);
        m_window->show();
        Settle();
    }
    void TearDown() override {
        if (m_window) WholeJob::TearDown();
        if (m_sim) m_sim->Stop();
        RestoreDetection();
    }

    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
};

}  // namespace wholeprogram
