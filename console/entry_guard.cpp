#include "console/entry_guard.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace console {

namespace {

bool failed = false;

}  // namespace

void reportBindingError(Services& services, const std::string& title, const std::string& what) {
    if (failed) {
        return;
    }
    // Set before the box opens: handlers that run while it is up stand aside.
    failed = true;
    if (services.messages != nullptr) {
        services.messages->show(
            {"无法使用串口函数库：" + what, title, forms::MessageIcon::Critical});
    }
    // Queued, so that it also ends a program whose event loop has not started yet.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(kExitBindingError); }, Qt::QueuedConnection);
    }
}

bool bindingFailed() {
    return failed;
}

void clearBindingFailure() {
    failed = false;
}

}  // namespace console
