// The 3D LUT preview drawn with OpenGL: a virtual X server (Xvfb) gives the
// offscreen platform a GLX context through Mesa, and grabs of the frame
// buffer are compared with the face pictures and the cube's geometry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "3DLUTPreview.h"
#include "TestEnv.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace {

// One X server for the process, ended only after the application has
// closed its connection (at exit): an X server gone first ends the process.
class CXServer {
public:
    ~CXServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // Under load a server now and then fails its own start (its keymap not
    // compiled): it has exited then, and another is started.
    bool Start() {
        if (m_pid > 0) return true;
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (StartOnce()) return true;
            if (m_pid > 0) waitpid(m_pid, nullptr, 0);
            m_pid = 0;
            usleep(200 * 1000);
        }
        return false;
    }

private:
    bool StartOnce() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen",  "0",
                              "640x480x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int rc =
            posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            m_pid = 0;
            close(fds[0]);
            return false;
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }

    pid_t m_pid = 0;
};
CXServer g_server;

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // What the GL driver (Mesa) allocates during a case and keeps
        // until exit is not ours to free.
        __lsan_disable();
#endif
        FENX_REQUIRE_TOOL("Xvfb", "xvfb");
        ASSERT_TRUE(g_server.Start());
    }
    void TearDown() override {
        view.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // A shown view of the given size, painted once.
    C3DLUTPreview* Make(QSize size) {
        view = std::make_unique<C3DLUTPreview>(nullptr);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view.get();
    }
    QImage Grab() {
        QImage img = view->grabFramebuffer();
        return img.convertToFormat(QImage::Format_ARGB32);
    }
    static QImage Face(int i) {
        return QImage(QString(":/Control/3DLUT/side%1.svg").arg(i + 1))
            .convertToFormat(QImage::Format_ARGB32);
    }
    static void ExpectNear(QRgb got, QRgb want, int tolerance, const char* where) {
        EXPECT_NEAR(qRed(got), qRed(want), tolerance) << where;
        EXPECT_NEAR(qGreen(got), qGreen(want), tolerance) << where;
        EXPECT_NEAR(qBlue(got), qBlue(want), tolerance) << where;
        EXPECT_EQ(qAlpha(got), 255) << where;
    }
    static QImage Solid(QColor c) {
        QImage img(80, 80, QImage::Format_ARGB32);
        img.fill(c);
        return img;
    }
    std::unique_ptr<C3DLUTPreview> view;
};

// Unturned, the front face (face 0, side1) fills the middle half of the
// square: its corners show the picture 5 % in from its edges, the
// background stays transparent.
TEST_F(Preview, DrawsTheTexturedFrontFace) {
    Make({180, 180});
    ASSERT_TRUE(view->context() && view->context()->isValid()) << "no GL context under Xvfb";
    EXPECT_TRUE(view->Linked());
    const QImage shot = Grab();
    ASSERT_EQ(shot.size(), QSize(180, 180));
    int drawn = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x) drawn += qAlpha(shot.pixel(x, y)) != 0;
    // The face spans 45 to 135 of the 180 pixels.
    EXPECT_NEAR(drawn, 90 * 90, 400);
    EXPECT_EQ(qAlpha(shot.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(shot.pixel(40, 90)), 0);
    const QImage side1 = Face(0);
    ExpectNear(shot.pixel(90, 90), side1.pixel(40, 40), 6, "centre");
    // Screen top left is (s, t) = (0.95, 0.05): column 76, row 4.
    ExpectNear(shot.pixel(47, 47), side1.pixel(75, 5), 12, "top left");
    // Screen bottom right is (0.05, 0.95): column 4, row 76.
    ExpectNear(shot.pixel(132, 132), side1.pixel(5, 75), 12, "bottom right");
}

TEST_F(Preview, WideViewDrawsInTheCentredSquare) {
    Make({300, 180});
    EXPECT_EQ(view->Viewport(), QRect(60, 0, 180, 180));
    const QImage shot = Grab();
    ASSERT_EQ(shot.size(), QSize(300, 180));
    EXPECT_EQ(qAlpha(shot.pixel(100, 90)), 0);
    EXPECT_EQ(qAlpha(shot.pixel(190, 90)), 255);
    EXPECT_EQ(qAlpha(shot.pixel(200, 90)), 0);
    EXPECT_EQ(qAlpha(shot.pixel(30, 90)), 0);
    ExpectNear(shot.pixel(150, 90), Face(0).pixel(40, 40), 6, "centre");
}

// A new picture changes its own face only, at the next paint.
TEST_F(Preview, ReplacingOneFaceChangesOnlyThatFace) {
    Make({180, 180});
    view->SetTexture(Solid(Qt::blue), 0);
    view->SetTexture(Solid(Qt::red), 1);
    ExpectNear(Grab().pixel(90, 90), qRgb(0, 0, 255), 1, "front face");
    // A quarter turn about x brings face 1 (y = +0.25) to the front.
    view->rotateBy(90 * 16, 0, 0);
    ExpectNear(Grab().pixel(90, 90), qRgb(255, 0, 0), 1, "face 1 in front");
    EXPECT_EQ(view->FaceImage(1), Solid(Qt::red));
    view->SetTexture(Solid(Qt::green), 7);  // no such face
    EXPECT_EQ(view->FaceImage(2).convertToFormat(QImage::Format_ARGB32), Face(2));
}

// Half a degree per pixel: the left button turns x and y, the right x
// and z; every release is a click.
TEST_F(Preview, DraggingTurnsTheCube) {
    Make({180, 180});
    QSignalSpy clicks(view.get(), &C3DLUTPreview::clicked);
    auto send = [this](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &e);
    };
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {13, 12}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(view->XRot(), 16);
    EXPECT_EQ(view->YRot(), 24);
    EXPECT_EQ(view->ZRot(), 0);
    send(QEvent::MouseMove, {14, 15}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(view->XRot(), 40);
    EXPECT_EQ(view->YRot(), 24);
    EXPECT_EQ(view->ZRot(), 8);
    send(QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->XRot(), 40);
    send(QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(view->sizeHint(), QSize(200, 200));
    EXPECT_EQ(view->minimumSizeHint(), QSize(50, 50));
}

TEST(PreviewGeometry, TwentyFourVerticesOfFiveFloats) {
    const QVector<float> g = C3DLUTPreview::Geometry();
    ASSERT_EQ(g.size(), 120);
    auto vertex = [&g](int face, int v) { return g.mid((face * 4 + v) * 5, 5); };
    EXPECT_EQ(vertex(0, 0), (QVector<float>{-0.25f, -0.25f, 0.25f, 0.05f, 0.05f}));
    EXPECT_EQ(vertex(1, 1), (QVector<float>{-0.25f, 0.25f, -0.25f, 0.95f, 0.05f}));
    EXPECT_EQ(vertex(2, 2), (QVector<float>{0.25f, 0.25f, -0.25f, 0.95f, 0.05f}));
    EXPECT_EQ(vertex(4, 0), (QVector<float>{0.25f, -0.25f, 0.25f, 0.05f, 0.95f}));
    EXPECT_EQ(vertex(5, 3), (QVector<float>{0.25f, 0.25f, -0.25f, 0.05f, 0.95f}));
}

}  // namespace
