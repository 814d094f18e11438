// The one QApplication of a test program over widgets, made at its first use
// and kept to the end of the program.
#pragma once

#include <QApplication>

namespace tq8test {

inline void ensureWidgetApplication() {
    static int argc = 1;
    static char name[] = "platform_widget_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

}  // namespace tq8test
