// Leaks one block from inside a Qt callback, for the test that the leak
// suppressions still let such a leak of our own through.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {
void* g_kept = nullptr;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, [] {
        g_kept = new char[4321];
        g_kept = nullptr;  // dropped: a leak made by our code, called by Qt
        QCoreApplication::quit();
    });
    const int rc = app.exec();
    std::printf("probe done\n");
    std::fflush(stdout);  // the leak check ends the program without flushing
    return rc;
}
