// Starts the built program under a virtual X server (Xvfb) and looks at it
// from outside: its main window, the second start and a picture of the
// window.
#include <iostream>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <QTranslator>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "TestEnv.h"

namespace {

// The program's English for a text, as the program shows it under an
// English system language.
// A missing translation fails here rather than as a window never found.
QString EnglishOf(const char* context, const char* source) {
    QTranslator english;
    const bool loaded =
        english.load("Fenx_en", QCoreApplication::applicationDirPath() + "/Language");
    EXPECT_TRUE(loaded) << "Language/Fenx_en.qm beside the test";
    const QString text = loaded ? english.translate(context, source) : QString();
    EXPECT_FALSE(text.isEmpty()) << context << ": " << source;
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

struct SWindow {
    bool found = false;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// A piece of the window (x, y, w, h) and how many of its pixels may have
// its colours ("r g b", the counts of several added up).
struct SRegion {
    int x, y, w, h;
    std::vector<const char*> rgb;
    int atLeast;
    int atMost = INT_MAX;
};
using SRegions = std::vector<SRegion>;

// A page opened from its button of the menu row (x, y in the window) with
// the screen dumped afterwards; Count answers how many pixels of a piece of
// the window have a colour ("r g b").
struct SPageShot {
    std::string dump, picture;
    SWindow w;
    // Takes the frame as it is now into dump.
    bool Take(const QString& frame) {
        counted.clear();
        QFile::remove(QString::fromStdString(dump));
        return QFile::copy(frame, QString::fromStdString(dump));
    }
    int Count(int x, int y, int cw, int ch, const char* rgb) const {
        const std::string where = std::to_string(w.x + x) + " " + std::to_string(w.y + y) + " " +
                                  std::to_string(cw) + " " + std::to_string(ch) + " " + rgb;
        // A readiness test and the checks after it count the same pieces of
        // one frame.
        const auto known = counted.find(where);
        if (known != counted.end()) return known->second;
        std::string text;
        const std::string cmd = "python3 '" + fenxtest::SourceDir() +
                                "/tests/Fenx/Fenx/xwd_to_png.py' '" + dump + "' '" + picture +
                                "' " + std::to_string(w.x) + " " + std::to_string(w.y) +
                                " 1600 900 " + where;
        EXPECT_EQ(fenxtest::RunCommand(cmd, &text), 0) << text;
        int hits = 0, total = 0;
        EXPECT_EQ(sscanf(text.c_str(), "%d %d", &hits, &total), 2) << text;
        counted[where] = hits;
        return hits;
    }
    int Count(const SRegion& r) const {
        int hits = 0;
        for (const char* rgb : r.rgb) hits += Count(r.x, r.y, r.w, r.h, rgb);
        return hits;
    }
    // Every row holds (the first that does not ends the look).
    bool Holds(const SRegions& rows) const {
        return std::all_of(rows.begin(), rows.end(), [this](const SRegion& r) {
            const int n = Count(r);
            return n >= r.atLeast && n <= r.atMost;
        });
    }
    // The first x in [x0, x1) of row y with the colour, or -1: the pages'
    // widths follow their texts, so edges are found rather than assumed.
    int FirstX(int y, int x0, int x1, const char* rgb) const {
        if (Count(x0, y, x1 - x0, 1, rgb) == 0) return -1;
        int lo = x0, hi = x1 - 1;  // the answer lies in [lo, hi]
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (Count(x0, y, mid - x0 + 1, 1, rgb) > 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }
    mutable std::map<std::string, int> counted;
};

using SReady = std::function<bool(const SPageShot&)>;

// The readiness test of a table: the frame is taken again until every row
// holds. A row that wants some colour must be among them, or a frame of a
// page not yet painted would pass rows that want none.
SReady ReadyWhen(const SRegions& rows) {
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const SRegion& r) {
        return r.atLeast > 0;
    })) << "a table without a row that wants its colour";
    return [rows](const SPageShot& s) { return s.Holds(rows); };
}

// Checks each row of the table in the frame.
void ExpectRegions(const SPageShot& shot, const SRegions& rows) {
    for (const SRegion& r : rows) {
        std::ostringstream row;
        row << r.x << " " << r.y << " " << r.w << " x " << r.h;
        for (const char* rgb : r.rgb) row << " (" << rgb << ")";
        const int n = shot.Count(r);
        EXPECT_GE(n, r.atLeast) << row.str() << "; picture: " << shot.picture;
        EXPECT_LE(n, r.atMost) << row.str() << "; picture: " << shot.picture;
    }
}

class FenxProgram : public ::testing::Test {
public:
    // A window opened from a menu of the main window: its place in the main
    // window and its size, with the screen taken once it showed.
    struct SMenuWindow {
        bool found = false;
        int x = 0, y = 0, width = 0, height = 0;
    };

protected:
    // A click on the menu's title at menuX in the menu bar, then the keys;
    // waits for one new viewable window of the title and takes the screen
    // into shot ("fenx_<name>.png") until the window shows the rows it is
    // to show where it stands.
    SMenuWindow OpenFromMenu(QProcess* program, const SWindow& w, int menuX,
                             const std::string& keys, const QString& title, const std::string& name,
                             SPageShot* shot,
                             const std::function<SRegions(const SMenuWindow&)>& rows);

    void SetUp() override {
        FENX_REQUIRE_TOOL("Xvfb", "xvfb");
        FENX_REQUIRE_TOOL("xwininfo", "x11-utils");
        FENX_REQUIRE_TOOL("python3", "python3");
        m_frameDir = QString::fromStdString(fenxtest::HomeDir()) + "/fb";
        QDir().mkpath(m_frameDir);
        ASSERT_TRUE(StartServer());
    }

    void TearDown() override {
        for (auto& p : m_programs) Stop(p.get());
        Stop(m_server.get());
        if (HasFailure())
            for (const QString& log : m_logs)
                std::cerr << "log " << log.toStdString() << ":\n" << ProgramLog(log).toStdString();
    }

    static QString ProgramLog(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The log of the first program started.
    QString FirstLog() const { return m_logs.empty() ? QString() : ProgramLog(m_logs.front()); }

    static void Stop(QProcess* p) {
        if (!p || p->state() == QProcess::NotRunning) return;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

    // A display number no other server holds; 96 dots per inch, so that a
    // window's pixels are its device-independent size.
    bool StartServer() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int display = 300 + int((getpid() + attempt * 7) % 600);
            if (QFile::exists(QString("/tmp/.X%1-lock").arg(display))) continue;
            m_display = QString(":%1").arg(display);
            m_server = std::make_unique<QProcess>();
            m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_server->start("Xvfb", {m_display, "-screen", "0", "1920x1080x24", "-dpi", "96",
                                     "-fbdir", m_frameDir, "-nolisten", "tcp", "-noreset"});
            if (!m_server->waitForStarted(5000)) return false;
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 10000 && m_server->state() == QProcess::Running) {
                if (Xwininfo({"-root"}).contains("Width")) return true;
                QThread::msleep(100);
            }
            Stop(m_server.get());
        }
        return false;
    }

    QString Xwininfo(const QStringList& args) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        p.setProcessEnvironment(env);
        p.start("xwininfo", args);
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QProcessEnvironment ProgramEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANG", "C.UTF-8");
        // The message boxes' texts go to the log, where the cases read them.
        env.insert("QT_LOGGING_RULES", "fenx.messagebox.info=true");
        env.remove("LANGUAGE");
        env.remove("LC_ALL");
        // Under the sanitizers the X platform plugin's D-Bus and X
        // connections keep allocations the leak checker cannot name; the
        // program's own code is leak-checked in the offscreen shell tests.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        return env;
    }

    // The program reads its feature switches from the settings file in the
    // documents folder of the HOME it is given; without one it shows none
    // of the optional pages.
    static void SwitchOptionalPagesOn() {
        const QString dir =
            QString::fromStdString(fenxtest::HomeDir()) + "/Documents/Fenx/LedConfig";
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(fenxtest::WriteFile(
            (dir + "/SystemConfigUI.ini").toStdString(),
            "[Config]\nSupportCalibration=1\nShowCalibration=1\nSupportNormalBlendline=1\n"
            "ShowNormalBlendline=1\nSupportGamutAdjustment=1\nShowGamutAdjustment=1\n"
            "SupportMonitor=1\nShowMonitor=1\n"));
    }

    static bool OwnNetworkPossible() {
        static const bool possible = fenxtest::RunCommand("unshare -n true 2>/dev/null") == 0;
        return possible;
    }

    QProcess* StartProgram() {
        m_programs.push_back(std::make_unique<QProcess>());
        QProcess* p = m_programs.back().get();
        p->setProcessEnvironment(ProgramEnvironment());
        p->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // The program's log, read by the cases and shown when one fails.
        m_logs.push_back(QString::fromStdString(fenxtest::HomeDir()) +
                         QString("/program-%1.log").arg(m_programs.size()));
        QFile::remove(m_logs.back());
        p->setStandardErrorFile(m_logs.back());
        // Its own loopback-only network, so that its start-up discovery
        // never meets the device simulators of tests running beside it;
        // the X server is reached through its socket file all the same.
        if (OwnNetworkPossible())
            p->start("unshare", {"-n", "sh", "-c", "ip link set lo up 2>/dev/null; exec \"$0\"",
                                 QString(FENX_PROGRAM)});
        else
            p->start(QString(FENX_PROGRAM), QStringList());
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // Starts the program and waits for its main window; a loaded machine
    // can take well over half a minute to bring it up.
    QProcess* StartUntilMainWindow(SWindow* window) {
        QProcess* p = StartProgram();
        const SWindow w = WaitForMainWindow(p, 60000);
        if (w.found) {
            if (window != nullptr) *window = w;
            return p;
        }
        std::cerr << "no main window; the program "
                  << (p->state() == QProcess::Running ? "runs" : "ended") << "; windows on "
                  << m_display.toStdString() << ":\n"
                  << Xwininfo({"-root", "-tree"}).toStdString();
        return nullptr;
    }

    // The main window's title begins with the product word and a dash (the
    // splash is titled with the product word alone).
    SWindow WaitForMainWindow(QProcess* program, int ms) const {
        static const QRegularExpression line(
            "\"Fenx - [^\"]*\":[^\\n]*\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)");
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && program->state() == QProcess::Running) {
            const auto m = line.match(Xwininfo({"-root", "-tree"}));
            if (m.hasMatch())
                return {true, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                        m.captured(4).toInt()};
            // Also takes note of the program's end, which no event loop here
            // would report.
            program->waitForFinished(100);
        }
        return {};
    }

    // False when the program did not come up or did not survive the click.
    // Opens a page from its button and takes the frame, again, up to 2
    // minutes, until the page shows what ready looks for (a large page is
    // slow to build under the sanitizers or a busy machine).
    bool OpenPage(int bx, int by, const std::string& name, SPageShot* shot, const SReady& ready) {
        QProcess* program = StartUntilMainWindow(&shot->w);
        EXPECT_NE(program, nullptr) << "the main window never showed";
        if (!program) return false;
        QThread::msleep(1500);
        return ClickAndTake(program, bx, by, name, shot, ready);
    }

    // Clicks a point of the window and takes the frame, again until ready.
    bool ClickAndTake(QProcess* program, int bx, int by, const std::string& name, SPageShot* shot,
                      const SReady& ready) {
        std::string out;
        const std::string click = "DISPLAY=" + m_display.toStdString() + " python3 '" +
                                  fenxtest::SourceDir() + "/tests/Fenx/Fenx/xtest_click.py' " +
                                  std::to_string(shot->w.x + bx) + " " +
                                  std::to_string(shot->w.y + by);
        EXPECT_EQ(fenxtest::RunCommand(click, &out), 0) << out;
        QThread::msleep(1500);
        EXPECT_EQ(program->state(), QProcess::Running);
        if (program->state() != QProcess::Running) return false;
        shot->dump = fenxtest::HomeDir() + "/" + name + ".xwd";
        shot->picture = std::string(FENX_SHOT_DIR) + "/fenx_" + name + "_page.png";
        TakeUntil(shot, ready);
        return true;
    }

    // Takes the frame into shot, again every half second up to 2 minutes
    // until ready holds; false when it never did.
    bool TakeUntil(SPageShot* shot, const SReady& ready) const {
        EXPECT_TRUE(shot->Take(m_frameDir + "/Xvfb_screen0"));
        for (int k = 0; k < 240; ++k) {
            if (ready(*shot)) return true;
            QThread::msleep(500);
            EXPECT_TRUE(shot->Take(m_frameDir + "/Xvfb_screen0"));
        }
        return ready(*shot);
    }

    // Clicks a point of the window and lets the program answer.
    bool Click(QProcess* program, const SWindow& w, int x, int y) {
        std::string out;
        const std::string click = "DISPLAY=" + m_display.toStdString() + " python3 '" +
                                  fenxtest::SourceDir() + "/tests/Fenx/Fenx/xtest_click.py' " +
                                  std::to_string(w.x + x) + " " + std::to_string(w.y + y);
        EXPECT_EQ(fenxtest::RunCommand(click, &out), 0) << out;
        QThread::msleep(1500);
        EXPECT_EQ(program->state(), QProcess::Running);
        return program->state() == QProcess::Running;
    }

    // Waits up to 2 minutes, a loaded machine being slow to open a window.
    bool WaitUntil(const std::function<bool()>& done) const {
        for (int k = 0; k < 240; ++k) {
            if (done()) return true;
            QThread::msleep(500);
        }
        return done();
    }

    // The frame as it is now, for counting colours.
    SPageShot Frame(const SWindow& w) const {
        SPageShot shot;
        shot.w = w;
        shot.dump = fenxtest::HomeDir() + "/frame.xwd";
        shot.picture = fenxtest::HomeDir() + "/frame.png";
        EXPECT_TRUE(shot.Take(m_frameDir + "/Xvfb_screen0"));
        return shot;
    }

    // A new demo project of another model, the way the user makes one: the
    // start page's demo project button, the model box of its dialog (285 by
    // 120, centred on the window) and the model's entry (0 Gestrin to 5
    // Yarrowin), then OK; then the control page from its button.
    bool OpenControlPageOfDemoModel(int model, SPageShot* shot) {
        QProcess* program = StartUntilMainWindow(&shot->w);
        EXPECT_NE(program, nullptr) << "the main window never showed";
        if (!program) return false;
        QThread::msleep(1500);
        const SWindow& w = shot->w;
        // The system language here is English: the dialog's English title.
        const QString dialog = "\"" + EnglishOf("CDemoProjectConfigDlg", "演示工程配置") + "\"";
        auto dialogShown = [&] { return Xwininfo({"-root", "-tree"}).contains(dialog); };
        // The start page: its button selected and the demo project button's
        // (56, 56, 56) left of its text.
        if (!Click(program, w, 53, 40)) return false;
        EXPECT_TRUE(WaitUntil([&] {
            const SPageShot start = Frame(w);
            return start.Count(23, 32, 60, 16, "0 120 215") >= 60 * 16 / 2 &&
                   start.Count(665, 176, 20, 24, "56 56 56") >= 20 * 24 * 9 / 10;
        })) << "no start page";
        if (!Click(program, w, 731, 188)) return false;
        EXPECT_TRUE(WaitUntil(dialogShown)) << "no demo project dialog";
        // The model menu's (50, 50, 50) below the box.
        auto menuShown = [&] {
            return Frame(w).Count(770, 470, 80, 80, "50 50 50") >= 80 * 80 / 2;
        };
        if (!Click(program, w, 837, 387)) return false;
        EXPECT_TRUE(WaitUntil(menuShown)) << "no model menu";
        // The entry taken closes the menu; OK only then.
        if (!Click(program, w, 820, 418 + 25 * model)) return false;
        EXPECT_TRUE(WaitUntil([&] { return !menuShown(); })) << "the model menu stayed";
        if (!Click(program, w, 731, 432)) return false;
        EXPECT_TRUE(WaitUntil([&] { return !dialogShown(); })) << "the dialog stayed";
        return ClickAndTake(program, 374, 40, "control", shot, [](const SPageShot& s) {
            return s.Count(260, 62, 250, 30, "42 42 42") >= 250 * 30 * 9 / 10;
        });
    }

    QString m_display;
    QString m_frameDir;
    std::unique_ptr<QProcess> m_server;
    std::vector<std::unique_ptr<QProcess>> m_programs;
    std::vector<QString> m_logs;
};

TEST_F(FenxProgram, SecondStartExitsWithZeroWhileTheFirstRuns) {
    QProcess* first = StartUntilMainWindow(nullptr);
    ASSERT_NE(first, nullptr) << "the main window never showed";

    QProcess* second = StartProgram();
    // The second start tells that the program runs and leaves by itself;
    // a loaded machine is slow to start it at all.
    ASSERT_TRUE(second->waitForFinished(120000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(WaitForMainWindow(first, 5000).found);
}

TEST_F(FenxProgram, MainWindowHasItsSizeAndShowsTheDemoSenderInTheTree) {
    SWindow w;
    QProcess* program = StartUntilMainWindow(&w);
    ASSERT_NE(program, nullptr) << "the main window never showed";
    // No window manager runs, so the maximised request leaves the window at
    // its normal size of 1600 by 900.
    EXPECT_EQ(w.width, 1600);
    EXPECT_EQ(w.height, 900);
    ASSERT_GE(w.x, 0);
    ASSERT_GE(w.y, 0);

    // The picture of the window, kept beside the test for a look by eye.
    // The program opens on the device-information page; its current sender
    // row is the one area of the tree in the selection colour, the style's
    // rgba(49, 114, 196, 0.77) over the view's rgb(42, 42, 42): alpha 196
    // of 255, which Qt blends to (48, 98, 161).
    SPageShot shot;
    shot.w = w;
    shot.dump = fenxtest::HomeDir() + "/screen.xwd";
    shot.picture = std::string(FENX_SHOT_DIR) + "/fenx_main_window.png";
    // One selected row of 35 pixels across the tree is at least 300 x 28
    // pixels of that colour, with its text cut out; two rows or a blank
    // tree are not.
    const SRegions rows = {{10, 100, 300, 700, {"48 98 161"}, 300 * 28, 300 * 36}};
    TakeUntil(&shot, ReadyWhen(rows));
    ExpectRegions(shot, rows);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(shot.picture)));
}

// The ids of the viewable windows of a title (the message box's is "Fenx").
std::vector<std::string> ViewableWindows(const std::function<QString(const QStringList&)>& info,
                                         const QString& title = "Fenx") {
    std::vector<std::string> ids;
    const QRegularExpression line("(0x[0-9a-f]+) \"" + QRegularExpression::escape(title) +
                                  "\": \\(");
    auto it = line.globalMatch(info({"-root", "-tree"}));
    while (it.hasNext()) {
        const std::string id = it.next().captured(1).toStdString();
        if (info({"-id", QString::fromStdString(id)}).contains("IsViewable")) ids.push_back(id);
    }
    return ids;
}

FenxProgram::SMenuWindow FenxProgram::OpenFromMenu(
    QProcess* program, const SWindow& w, int menuX, const std::string& keys, const QString& title,
    const std::string& name, SPageShot* shot,
    const std::function<SRegions(const SMenuWindow&)>& rows) {
    SMenuWindow out;
    QThread::msleep(1500);
    auto info = [this](const QStringList& args) { return Xwininfo(args); };
    const std::vector<std::string> before = ViewableWindows(info, title);
    const std::string tools = fenxtest::SourceDir() + "/tests/Fenx/Fenx/";
    std::string text;
    if (fenxtest::RunCommand("DISPLAY=" + m_display.toStdString() + " python3 '" + tools +
                                 "xtest_click.py' " + std::to_string(w.x + menuX) + " " +
                                 std::to_string(w.y + 10),
                             &text) != 0) {
        ADD_FAILURE() << text;
        return out;
    }
    // The keys go to the menu once it shows: its (50, 50, 50) left margin
    // below the title, under the pointer's picture.
    if (!WaitUntil(
            [&] { return Frame(w).Count(menuX - 12, 40, 8, 20, "50 50 50") >= 8 * 20 * 9 / 10; })) {
        ADD_FAILURE() << "the menu at " << menuX << " did not open";
        return out;
    }
    if (fenxtest::RunCommand(
            "DISPLAY=" + m_display.toStdString() + " python3 '" + tools + "xtest_keys.py' " + keys,
            &text) != 0) {
        ADD_FAILURE() << text;
        return out;
    }
    // Up to 2 minutes, as for a page: a loaded machine is slow to build a
    // dialog.
    std::vector<std::string> opened;
    for (int k = 0; k < 240 && opened.empty(); ++k) {
        QThread::msleep(500);
        for (const std::string& id : ViewableWindows(info, title))
            if (std::find(before.begin(), before.end(), id) == before.end()) opened.push_back(id);
    }
    EXPECT_EQ(program->state(), QProcess::Running);
    if (opened.size() != 1) {
        ADD_FAILURE() << opened.size() << " new windows \"" << title.toStdString() << "\"";
        return out;
    }
    const QString geometry = Xwininfo({"-id", QString::fromStdString(opened[0])});
    static const QRegularExpression corner(
        "Absolute upper-left X:\\s+(-?\\d+)[\\s\\S]*"
        "Absolute upper-left Y:\\s+(-?\\d+)[\\s\\S]*"
        "Width:\\s+(\\d+)[\\s\\S]*Height:\\s+(\\d+)");
    const auto m = corner.match(geometry);
    if (!geometry.contains("IsViewable") || !m.hasMatch()) {
        ADD_FAILURE() << geometry.toStdString();
        return out;
    }
    out.x = m.captured(1).toInt() - w.x;
    out.y = m.captured(2).toInt() - w.y;
    out.width = m.captured(3).toInt();
    out.height = m.captured(4).toInt();
    shot->w = w;
    shot->dump = fenxtest::HomeDir() + "/" + name + ".xwd";
    shot->picture = std::string(FENX_SHOT_DIR) + "/fenx_" + name + ".png";
    // Mapped is not yet painted: the frame is taken until it shows.
    TakeUntil(shot, ReadyWhen(rows(out)));
    out.found = true;
    return out;
}

// The project menu's command that loads the project kept in the sender, run
// from the keyboard in demo mode: the demo sender keeps no project, and a
// message box says so over the window.
TEST_F(FenxProgram, LoadingTheProjectFromTheSenderTellsItsResultInDemoMode) {
    SWindow w;
    QProcess* program = StartUntilMainWindow(&w);
    ASSERT_NE(program, nullptr) << "the main window never showed";
    // The project menu's sixth entry: new, demo, open, save, save as, load
    // from the sender; the box waits for its answer (the progress dialog
    // went long before).
    SPageShot shot;
    // Its face is the message box's (42, 42, 42) around the text: more than
    // nine tenths of a strip along its top and of one along its bottom.
    const auto face = [](const SMenuWindow& box) -> SRegions {
        return {{box.x + 2,
                 box.y + 2,
                 box.width - 4,
                 6,
                 {"42 42 42"},
                 (box.width - 4) * 6 * 9 / 10 + 1},
                {box.x + 2,
                 box.y + box.height - 8,
                 box.width / 3,
                 6,
                 {"42 42 42"},
                 (box.width / 3) * 6 * 9 / 10 + 1}};
    };
    const SMenuWindow box = OpenFromMenu(program, w, 20, "Down Down Down Down Down Down Return",
                                         "Fenx", "load_from_sender_box", &shot, face);
    ASSERT_TRUE(box.found) << "no message box after the command";
    ExpectRegions(shot, face(box));
    // What it says: the demo sender keeps no project, not that no sender was
    // found while the status bar counts one online.
    const QString log = FirstLog();
    EXPECT_TRUE(log.contains(EnglishOf("CManagerLedSetting", "演示主控不保存工程。")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(EnglishOf("QObject", "没有探测到主控。"))) << log.toStdString();
}

// A dialog's dark (40, 40, 40) face: more than nine tenths of the margin
// along its top, above the first group.
SRegions DialogFace(const FenxProgram::SMenuWindow& d) {
    return {{d.x + 2, d.y + 2, d.width - 4, 8, {"40 40 40"}, (d.width - 4) * 8 * 9 / 10 + 1}};
}

// The settings dialog from the help menu, by the keyboard: it opens with
// its dark (40, 40, 40) face.
TEST_F(FenxProgram, TheSettingsDialogOpensFromTheHelpMenu) {
    SWindow w;
    QProcess* program = StartUntilMainWindow(&w);
    ASSERT_NE(program, nullptr) << "the main window never showed";
    // The help menu's title beside the project menu's.
    SPageShot shot;
    const SMenuWindow d = OpenFromMenu(program, w, 82, "Down Return", "Settings", "settings_dialog",
                                       &shot, DialogFace);
    ASSERT_TRUE(d.found) << "no settings dialog";
    ExpectRegions(shot, DialogFace(d));
}

// The screen-output preview from the view menu (right of the help menu),
// by the keyboard: the demo sender has no cabinets yet, so it is black.
TEST_F(FenxProgram, TheScreenPreviewOpensFromTheViewMenu) {
    SWindow w;
    QProcess* program = StartUntilMainWindow(&w);
    ASSERT_NE(program, nullptr) << "the main window never showed";
    SPageShot shot;
    // Away from the pointer, which the frame shows at the menu title.
    const auto black = [](const SMenuWindow& p) -> SRegions {
        return {{p.x + 200, p.y + 100, 100, 100, {"0 0 0"}, 100 * 100, 100 * 100}};
    };
    const SMenuWindow p = OpenFromMenu(program, w, 125, "Down Return", "Screen output preview",
                                       "screen_preview", &shot, black);
    ASSERT_TRUE(p.found) << "no preview window";
    EXPECT_EQ(p.width, 480);
    EXPECT_EQ(p.height, 270);
    ExpectRegions(shot, black(p));
}

// The port capacity calculation from the view menu, by the keyboard: it
// opens with the dialogs' dark (40, 40, 40) face.
TEST_F(FenxProgram, ThePortCapacityDialogOpensFromTheViewMenu) {
    SWindow w;
    QProcess* program = StartUntilMainWindow(&w);
    ASSERT_NE(program, nullptr) << "the main window never showed";
    SPageShot shot;
    const SMenuWindow d = OpenFromMenu(program, w, 125, "Down Down Return", "Port capacity",
                                       "port_capacity_dialog", &shot, DialogFace);
    ASSERT_TRUE(d.found) << "no port capacity dialog";
    ExpectRegions(shot, DialogFace(d));
}

// The layout page as it opens: its button's face, 60 x 16 pixels around its
// centre, less its text, in the selection colour, and a 300 x 200 piece of
// the view right of the tree on the canvas under the signal's area.
SRegions LayoutPageShown() {
    return {{455, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
            {700, 300, 300, 200, {"71 71 71", "72 72 72"}, 300 * 200 * 9 / 10}};
}

// The layout page opened from its button in demo mode: the button turns to
// the selection colour and the view fits the demo sender's canvas (45, 45,
// 45) from its top-left corner, all of it under the area of the demo's
// 1920 x 1080 input signal, (130, 130, 130) at alpha 80: 45 + 85 * 80 / 255
// makes (71, 71, 71) or (72, 72, 72); below the fitted canvas the view's
// own background, (17, 17, 17).
TEST_F(FenxProgram, TheLayoutPageOpensInDemoMode) {
    SPageShot shot;
    const SRegions rows = [] {
        SRegions shown = LayoutPageShown();
        const std::vector<const char*> area = {"17 17 17"};
        const SRegions more = {
            {700, 300, 300, 200, {"45 45 45"}, 0, 0},
            // The level mark, 64 x 16, 20 pixels inside the view's
            // bottom-right corner (1360, 862): its strokes over the view's
            // background, which shows between them on more than half of it
            // and on all but more than 100 pixels (once the picture was one
            // block of one colour).
            {1276, 826, 64, 16, area, 64 * 16 / 2 + 1, 64 * 16 - 101},
            // Its outline runs along the top and the bottom (fewer than 4
            // pixels of the area), and nothing lies above.
            {1280, 827, 56, 1, area, 0, 3},
            {1280, 840, 56, 1, area, 0, 3},
            {1276, 824, 64, 1, area, 64, 64},
        };
        shown.insert(shown.end(), more.begin(), more.end());
        return shown;
    }();
    // The layout button: the fifth page button of the menu row.
    ASSERT_TRUE(OpenPage(485, 40, "layout", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
    // The backup view's buttons found all their pictures.
    EXPECT_FALSE(FirstLog().contains("Cannot open file")) << FirstLog().toStdString();
}

// The add box beside a port of the layout tree opens the add-cabinet menu
// at the pointer (once a click on "+" did nothing): the sender's row
// expanded by its arrow, then a click on the "+" of its first port at (244,
// 168). The menu's (50, 50, 50) starts at the pointer and covers the canvas
// to its right and below.
TEST_F(FenxProgram, TheLayoutTreesAddBoxOpensTheAddCabinetMenu) {
    SPageShot shot;
    ASSERT_TRUE(OpenPage(485, 40, "layout", &shot, ReadyWhen(LayoutPageShown())));
    ExpectRegions(shot, LayoutPageShown());
    QProcess* program = m_programs.back().get();
    // The ports show below the sender (the sixth one's (91, 163, 132)
    // swatch of 16 by 16), and no menu yet.
    const SRegions ports = {{50, 150, 40, 300, {"91 163 132"}, 16 * 16},
                            {262, 172, 138, 52, {"50 50 50"}, 0, 0}};
    ASSERT_TRUE(ClickAndTake(program, 30, 140, "layout_ports", &shot, ReadyWhen(ports)));
    ExpectRegions(shot, ports);
    const SRegions menu = {
        {262, 172, 138, 52, {"50 50 50"}, 138 * 52 * 3 / 4},
        // Its top edge at the pointer's height, right of the cursor's
        // picture.
        {262, 169, 10, 5, {"50 50 50"}, 10 * 5, 10 * 5},
        {262, 166, 10, 2, {"50 50 50"}, 0, 0},
        {238, 150, 4, 16, {"50 50 50"}, 0, 0},
    };
    ASSERT_TRUE(ClickAndTake(program, 244, 168, "layout_add_menu", &shot, ReadyWhen(menu)));
    ExpectRegions(shot, menu);
}

// With the program's own default settings (no settings file) the menu row
// ends with the layout button: the calibration, soft-edge, colour-adjustment
// and monitoring buttons are hidden, so the row's (32, 32, 32) runs on
// where they stand when switched on, and a click there opens nothing.
TEST_F(FenxProgram, DefaultSettingsHideTheSwitchedOffPagesButtons) {
    SPageShot shot;
    const SRegions rows = {
        // The layout button still shows in its plain (56, 56, 56).
        {455, 32, 60, 16, {"0 120 215"}, 0, 0},
        {455, 32, 60, 16, {"56 56 56"}, 60 * 16 / 2},
        // The device-information page the program opens on stays selected.
        {125, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
        // From the calibration button's place (right of the pointer the
        // frame shows there) to past the monitoring button's.
        {600, 26, 400, 28, {"32 32 32"}, 400 * 28, 400 * 28},
    };
    // Where the calibration button stands when it shows.
    ASSERT_TRUE(OpenPage(585, 40, "default_buttons", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The control page opened from its button in demo mode: the button turns to
// the selection colour, the tool bar strip shows its (42, 42, 42) and the
// main view holds the general panels as rounded (40, 40, 40) tiles of 350
// by 250 on its (18, 18, 18).
TEST_F(FenxProgram, TheControlPageOpensInDemoMode) {
    SPageShot shot;
    SRegions rows = {
        {355, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
        // The tool bar strip left of its tabs.
        {260, 62, 400, 30, {"42 42 42"}, 400 * 30 * 9 / 10},
    };
    // The demo sender's five panels (brightness, colour temperature, test
    // pattern, then the video source its model shows on the control page,
    // and freeze and blackout) in rows of three, at x 315, 749 and 1183 and
    // y 175 and 543: below their controls each tile is its colour from
    // corner to corner, and the last place stays the view's.
    for (int x : {315, 749, 1183})
        for (int y : {175, 543})
            if (x != 1183 || y != 543)
                rows.push_back({x + 12, y + 240, 350 - 24, 8, {"40 40 40"}, 326 * 8, 326 * 8});
    rows.push_back({1183, 543, 350, 250, {"18 18 18"}, 350 * 250, 350 * 250});
    const SRegions tile = {
        // Rounded.
        {315, 175, 2, 2, {"18 18 18"}, 4, 4},
        // 350 by 250: the tile's first and last rows and columns, and the
        // view just outside them.
        {315 + 175, 175 - 1, 1, 1, {"18 18 18"}, 1, 1},
        {315 + 175, 175, 1, 1, {"40 40 40"}, 1, 1},
        {315 + 175, 175 + 249, 1, 1, {"40 40 40"}, 1, 1},
        {315 + 175, 175 + 250, 1, 1, {"18 18 18"}, 1, 1},
        {315 - 1, 175 + 100, 1, 1, {"18 18 18"}, 1, 1},
        {315 + 349, 175 + 100, 1, 1, {"40 40 40"}, 1, 1},
        {315 + 350, 175 + 100, 1, 1, {"18 18 18"}, 1, 1},
    };
    rows.insert(rows.end(), tile.begin(), tile.end());
    // The control button: the fourth page button of the menu row.
    ASSERT_TRUE(OpenPage(385, 40, "control", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The control page's advanced tab opened from its tab in demo mode: the
// main view shows the advanced page alone, a rounded (40, 40, 40) panel at
// the view's top-left corner, with the demo sender's buttons on it.
TEST_F(FenxProgram, TheControlPagesAdvancedTabOpensInDemoMode) {
    SPageShot shot;
    auto general = [](const SPageShot& s) {
        return s.Count(260, 62, 400, 30, "42 42 42") >= 400 * 30 * 9 / 10;
    };
    ASSERT_TRUE(OpenPage(385, 40, "control", &shot, general));
    // The advanced tab, right of the general one in the tool bar. The demo
    // sender (a Gestrin) has low brightness high grey, the fibre output, the
    // IP address and the factory reset: the page is the 600 by 540 of its
    // second and third columns.
    // Where the page stands follows from the frame: its edges, and the
    // separator before the buttons.
    struct SPlaced {
        int left = -1, right = -1, separator = -1;
        SRegions rows;
    };
    const auto place = [](const SPageShot& s) {
        SPlaced p;
        p.rows = {{625, 740, 600, 1, {"40 40 40"}, 600, 600}};
        if (!s.Holds(p.rows)) return p;
        // The page, centred where the 600 of the Chinese texts were (625 to
        // 1224), is as wide as its texts need.
        const int left = p.left = s.FirstX(740, 560, 700, "40 40 40");
        if (left < 0) return p;
        const int right = p.right = left + s.Count(left, 740, 700, 1, "40 40 40") - 1;
        p.rows.insert(p.rows.end(),
                      {
                          {left - 1, 740, 1, 1, {"18 18 18"}, 1, 1},
                          {right + 1, 740, 1, 1, {"18 18 18"}, 1, 1},
                          {right - 75, 213, 1, 1, {"18 18 18"}, 1, 1},
                          {right - 75, 214, 1, 540, {"40 40 40"}, 540, 540},
                          {right - 75, 754, 1, 1, {"18 18 18"}, 1, 1},
                          // Rounded.
                          {left, 214, 2, 2, {"18 18 18"}, 4, 4},
                          // No first column: the left of the
                          // panel is bare.
                          {left + 15, 300, 150, 400, {"40 40 40"}, 150 * 400, 150 * 400},
                      });
        // The separator before the buttons, and the faces of the IP address
        // and reset buttons in the third column, less their texts.
        const int separator = p.separator = s.FirstX(300, left + 160, right, "65 65 65");
        if (separator <= 0) return p;
        p.rows.insert(p.rows.end(),
                      {
                          {separator, 300, 1, 400, {"65 65 65"}, 400, 400},
                          {separator + 22, 257, 168, 24, {"56 56 56"}, 168 * 24 * 2 / 3},
                          {separator + 22, 291, 168, 24, {"56 56 56"}, 168 * 24 * 2 / 3},
                          // Nothing below the two buttons.
                          {separator + 16, 330, 180, 370, {"40 40 40"}, 180 * 370, 180 * 370},
                      });
        return p;
    };
    const auto wide = [](const SPlaced& p) { return p.right - p.left + 1 >= 600; };
    const auto centred = [](const SPlaced& p) { return std::abs(p.left + p.right - 1849) <= 1; };
    ASSERT_TRUE(ClickAndTake(m_programs.back().get(), 895, 79, "control_advanced", &shot,
                             [&](const SPageShot& s) {
                                 const SPlaced p = place(s);
                                 return p.separator > 0 && wide(p) && centred(p) && s.Holds(p.rows);
                             }));
    const std::string& picture = shot.picture;
    const SPlaced p = place(shot);
    ASSERT_GE(p.left, 0) << "picture: " << picture;
    EXPECT_TRUE(wide(p)) << p.left << " to " << p.right << "; picture: " << picture;
    EXPECT_TRUE(centred(p)) << p.left << " to " << p.right << "; picture: " << picture;
    ASSERT_GT(p.separator, 0) << "picture: " << picture;
    ExpectRegions(shot, p.rows);
}

// The colour-adjustment page opened from its button in demo mode: the
// button turns to the selection colour, the tool bar shows its (40, 40, 40),
// the side panel below its groups its (42, 42, 42) and the cabinet view its
// scene (17, 17, 17).
TEST_F(FenxProgram, TheColourAdjustmentPageOpensInDemoMode) {
    SPageShot shot;
    SwitchOptionalPagesOn();
    const SRegions rows = {
        {779, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
        // A 300 x 200 piece of the view right of the tree, the side panel
        // along the right edge, and the tool bar between the zoom and the
        // model name.
        {600, 300, 300, 200, {"17 17 17"}, 300 * 200 * 9 / 10},
        {1400, 500, 150, 300, {"42 42 42"}, 150 * 300 * 9 / 10},
        {900, 64, 300, 20, {"40 40 40"}, 300 * 20 * 9 / 10},
    };
    // The colour-adjustment button: the eighth page button of the menu row.
    ASSERT_TRUE(OpenPage(809, 40, "colour", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The calibration page opened from its button in demo mode: the button turns
// to the selection colour, the tree shows the demo sender as the current
// row, and the tool bar (40, 40, 40) and the edit view (17, 17, 17) fill
// their panes right of the tree.
TEST_F(FenxProgram, TheCalibrationPageOpensInDemoMode) {
    SPageShot shot;
    SwitchOptionalPagesOn();
    const SRegions rows = {
        // The button's face, 60 x 16 pixels around its centre, less its
        // text.
        {555, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
        // One selected sender row across the tree, text cut out.
        {10, 100, 220, 700, {"0 120 215"}, 220 * 20, 220 * 36},
        // The tool bar strip above the view, between its zoom box and the
        // sender's model name, and the by-receiver edit view.
        {950, 65, 400, 25, {"40 40 40"}, 400 * 25 * 9 / 10},
        {400, 200, 600, 400, {"17 17 17"}, 600 * 400 * 9 / 10},
        // The side panel's group boxes (48, 48, 48) stand in the right-hand
        // column below the preview, and nowhere over the view.
        {1390, 300, 200, 400, {"48 48 48"}, 200 * 400 / 2},
        {1000, 300, 200, 400, {"48 48 48"}, 0, 0},
    };
    // The calibration button: the sixth page button of the menu row.
    ASSERT_TRUE(OpenPage(585, 40, "calibration", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The monitoring page opened from its button in demo mode with monitoring
// off: the button turns to the selection colour, the tool bar and the side
// panel show their (40, 40, 40) and the main view the demo sender's strip
// above its receiving-card grid, empty (17, 17, 17) without cabinets.
TEST_F(FenxProgram, TheMonitoringPageOpensInDemoMode) {
    SPageShot shot;
    SwitchOptionalPagesOn();
    const SRegions rows = {
        {902, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
        // A strip of the tool bar right of its buttons, a piece of the main
        // view and the side panel's left margin beside its pictures.
        {900, 75, 300, 10, {"40 40 40"}, 300 * 10 * 9 / 10},
        {700, 300, 300, 200, {"17 17 17"}, 300 * 200 * 9 / 10},
        // The strip's own (70, 70, 70) left of its frame.
        {256, 104, 30, 30, {"70 70 70"}, 30 * 30 * 9 / 10},
        {1600 - 64, 300, 12, 200, {"40 40 40"}, 12 * 200 * 9 / 10},
    };
    // The monitoring button: the ninth page button of the menu row.
    ASSERT_TRUE(OpenPage(932, 40, "monitoring", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The video-source page as it opens: its button in the selection colour,
// the tool bar, the side panel, and the demo's one layer filling the canvas
// in its body colour.
SRegions VideoSourcePageShown() {
    return {{255, 32, 60, 16, {"0 120 215"}, 60 * 16 / 2},
            {600, 70, 400, 20, {"40 40 40"}, 400 * 20 * 9 / 10},
            {1600 - 400, 300, 300, 300, {"42 42 42"}, 300 * 300 * 9 / 10},
            {400, 250, 300, 200, {"45 47 83"}, 300 * 200 * 9 / 10}};
}

// The video-source page opened from its button in demo mode: the button
// turns to the selection colour, the tool bar (40, 40, 40) runs along the
// top of the right area, the side panel (42, 42, 42) along the right edge,
// and the canvas (45, 45, 45) starts right of and below the rulers.
TEST_F(FenxProgram, TheVideoSourcePageOpensInDemoMode) {
    SPageShot shot;
    // The video-source button: the third page button of the menu row.
    ASSERT_TRUE(OpenPage(285, 40, "videosource", &shot, ReadyWhen(VideoSourcePageShown())));
    ExpectRegions(shot, VideoSourcePageShown());
}

// The device-information page, on which the program opens: the demo
// sender's row opened shows its six ports, each with the green picture of a
// connected port at the left of the state column.
TEST_F(FenxProgram, TheDeviceInformationPageDrawsThePortPictures) {
    SPageShot shot;
    const SRegions rows = {{480, 180, 60, 225, {"46 190 100"}, 6 * 20},
                           // Nothing of it in the name column.
                           {20, 180, 250, 225, {"46 190 100"}, 0, 0}};
    // The sender row's branch arrow.
    ASSERT_TRUE(OpenPage(21, 160, "deviceinfo", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The stereo 3D tab of a demo Oskarel PRO: the 3D page, 740 by 320, in the
// middle of the view, with its separator line between the pictures and the
// delay, and "先左眼" checked (disabled while 3D is off).
TEST_F(FenxProgram, TheControlPagesStereo3DTabOpensInDemoMode) {
    SPageShot shot;
    ASSERT_TRUE(OpenControlPageOfDemoModel(1, &shot));
    // Tabs: general, advanced colour, Art-Net, 3D, advanced. The page is
    // there once the line between its columns is; where it stands follows
    // the texts of the left column.
    const SRegions page = {
        {575, 324, 700, 1, {"40 40 40"}, 700, 700},  {575, 323, 700, 1, {"18 18 18"}, 700, 700},
        {575, 643, 700, 1, {"40 40 40"}, 700, 700},  {575, 644, 700, 1, {"18 18 18"}, 700, 700},
        {555, 350, 1, 250, {"40 40 40"}, 250, 250},  {554, 350, 1, 250, {"18 18 18"}, 250, 250},
        {1294, 350, 1, 250, {"40 40 40"}, 250, 250}, {1295, 350, 1, 250, {"18 18 18"}, 250, 250},
    };
    // The line between the columns, and the first delay slider's groove
    // right of it.
    const auto lineRows = [](int line) -> SRegions {
        return {{line, 400, 1, 150, {"0 0 0"}, 150, 150},
                {line + 4, 360, 20, 30, {"60 80 100"}, 10}};
    };
    ASSERT_TRUE(ClickAndTake(m_programs.back().get(), 963, 79, "control_3d", &shot,
                             [&](const SPageShot& s) {
                                 if (!s.Holds(page)) return false;
                                 const int line = s.FirstX(500, 600, 1250, "0 0 0");
                                 return line > 0 && s.Holds(lineRows(line));
                             }));
    ExpectRegions(shot, page);
    const int line = shot.FirstX(500, 600, 1250, "0 0 0");
    ASSERT_GT(line, 0) << "picture: " << shot.picture;
    ExpectRegions(shot, lineRows(line));
}

// The Art-Net tab of a demo Oskarel PRO: the page, 700 by 430, with the
// three port-address boxes wide enough for their values (the net box's
// face runs 135 pixels) and the save button at the bottom right.
TEST_F(FenxProgram, TheControlPagesArtNetTabOpensInDemoMode) {
    SPageShot shot;
    ASSERT_TRUE(OpenControlPageOfDemoModel(1, &shot));
    const SRegions rows = {
        {575, 640, 700, 1, {"40 40 40"}, 700, 700},     {574, 640, 1, 1, {"18 18 18"}, 1, 1},
        {1275, 640, 1, 1, {"18 18 18"}, 1, 1},          {595, 269, 660, 1, {"40 40 40"}, 660, 660},
        {595, 268, 660, 1, {"18 18 18"}, 660, 660},     {595, 698, 660, 1, {"40 40 40"}, 660, 660},
        {595, 699, 660, 1, {"18 18 18"}, 660, 660},     {750, 322, 145, 1, {"56 56 56"}, 120},
        {1170, 655, 80, 22, {"56 56 56"}, 80 * 22 / 2},
    };
    ASSERT_TRUE(
        ClickAndTake(m_programs.back().get(), 874, 79, "control_artnet", &shot, ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// The scene fusion tab of a demo Yarrowin: the page, 540 by 610, its frame
// rows at the top of their framed panel, each frame's "视频源" radio
// checked in the accent colour.
TEST_F(FenxProgram, TheControlPagesSceneFusionTabOpensInDemoMode) {
    SPageShot shot;
    ASSERT_TRUE(OpenControlPageOfDemoModel(5, &shot));
    // Tabs: general, advanced colour, scene fusion, advanced.
    const SRegions rows = {
        {675, 179, 500, 1, {"40 40 40"}, 500, 500},
        {675, 178, 500, 1, {"18 18 18"}, 500, 500},
        {675, 788, 500, 1, {"40 40 40"}, 500, 500},
        {675, 789, 500, 1, {"18 18 18"}, 500, 500},
        {655, 400, 1, 200, {"40 40 40"}, 200, 200},
        {654, 400, 1, 200, {"18 18 18"}, 200, 200},
        {1194, 400, 1, 200, {"40 40 40"}, 200, 200},
        {1195, 400, 1, 200, {"18 18 18"}, 200, 200},
        // The framed panel's sides, and the two frames' checked radios.
        {679, 500, 1, 1, {"70 70 70"}, 1, 1},
        {1170, 500, 1, 1, {"70 70 70"}, 1, 1},
        {730, 280, 100, 50, {"0 120 215"}, 60},
    };
    ASSERT_TRUE(ClickAndTake(m_programs.back().get(), 924, 79, "control_scenefusion", &shot,
                             ReadyWhen(rows)));
    ExpectRegions(shot, rows);
}

// Clicking the demo sender's window keeps it selected on the canvas (the
// tree took the root and the preset page before); back from the preset page
// the canvas shows its top-left corner with the window's title bar.
TEST_F(FenxProgram, TheDemoWindowStaysSelectedAndTheCanvasComesBackAtItsCorner) {
    SPageShot shot;
    ASSERT_TRUE(OpenPage(285, 40, "videosource_window", &shot, ReadyWhen(VideoSourcePageShown())));
    ExpectRegions(shot, VideoSourcePageShown());
    QProcess* program = m_programs.back().get();
    const SRegions selected = {{400, 250, 300, 200, {"62 63 103"}, 300 * 200 * 9 / 10}};
    ASSERT_TRUE(
        ClickAndTake(program, 660, 330, "videosource_selected", &shot, ReadyWhen(selected)));
    ExpectRegions(shot, selected);
    // The root shows the preset page (the sender's picture in its
    // (132, 132, 255)); the sender brings the canvas back.
    const SRegions presets = {{300, 150, 150, 90, {"132 132 255"}, 150 * 90 * 9 / 10}};
    ASSERT_TRUE(ClickAndTake(program, 60, 112, "videosource_presets", &shot, ReadyWhen(presets)));
    ExpectRegions(shot, presets);
    const SRegions corner = {{300, 116, 600, 14, {"65 67 109"}, 600 * 14 * 9 / 10}};
    ASSERT_TRUE(ClickAndTake(program, 96, 140, "videosource_back", &shot, ReadyWhen(corner)));
    ExpectRegions(shot, corner);
}

}  // namespace
