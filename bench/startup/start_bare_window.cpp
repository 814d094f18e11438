// The yardstick of the start-up figure: a bare Qt window showing one label,
// timed to its first paint like the splash (see first_paint_probe.h).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::FirstPaintProbe probe;
    app.installEventFilter(&probe);
    QWidget window;
    QLabel label(QStringLiteral("TQ8"), &window);
    window.resize(400, 300);
    window.show();
    return app.exec();
}
