// Program entry: high-DPI setup, the single-instance check, the splash, the
// main window with the start project, the event loop and the shutdown.
#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>

#include "CustomMessageBox.h"
#include "Fenx.h"
#include "ManagerLedSetting.h"
#include "SingleInstance.h"

namespace {
// Seconds the "already running" box stays before the second start exits.
constexpr int kAlreadyRunningSeconds = 3;

QPixmap SplashPicture() {
    QPixmap picture(480, 270);
    picture.fill(QColor(40, 40, 40));
    QPainter painter(&picture);
    painter.setPen(QColor(217, 219, 221));
    QFont font = painter.font();
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "Fenx");
    painter.fillRect(QRect(0, 262, 480, 8), QColor(0, 120, 215));
    return picture;
}
}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Fenx");
    QCoreApplication::setApplicationVersion(FENX_VERSION);

    CSingleInstance instance("Fenx");
    if (instance.IsAnotherRunning()) {
        // The settings are not read yet: the system language picks the texts.
        CFenx::InstallTranslator(QLocale::system().language() == QLocale::Chinese ? 2052 : 1033);
        CCustomMessageBox::information(nullptr, QObject::tr("程序已经在运行。"), CMB_Ok, CMB_Ok,
                                       kAlreadyRunningSeconds);
        return 0;
    }

    QSplashScreen splash(SplashPicture());
    splash.show();
    app.processEvents();

    int result = 0;
    {
        CFenx window;
        window.GetHost()->OpenStartProject();
        window.GetHost()->StartAutoDetect();
        window.resize(1600, 900);
        window.setMinimumSize(1300, 500);
        window.showMaximized();
        splash.finish(&window);
        result = app.exec();
        window.ReleaseGlobalData();
    }
    return result;
}
