#pragma once
// The Qt application the data-library targets need.
#include <QApplication>

#include "FuzzSupport.h"

namespace fenxfuzz {

// One offscreen application for the whole run.
inline void Application() {
    Home();
    static int argc = 1;
    static char name[] = "fenx-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

}  // namespace fenxfuzz
