/*
 * Opens the main window on a pseudo-terminal and works its controls as a user would: station,
 * port, speed, then the open button. The window is handed out only once its port reports itself
 * open. Missing controls or list entries surface as exceptions, the other failures as nullptr.
 */
#include "pty_console.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <cstdio>

namespace bench {

PtyConsole::PtyConsole(const char* program)
    : services(benchServices(messages)), program_(program) {}

console::frmMain* PtyConsole::open(const console::EditionProfile& profile) {
    if (pty_.slavePath.empty()) {
        std::fprintf(stderr, "%s: no pseudo-terminal\n", program_);
        return nullptr;
    }
    configHome_.linkPort(1, pty_.slavePath);
    // A further call destroys the earlier window, so pointers from previous calls must no longer
    // be used.
    window_ = std::make_unique<console::frmMain>(profile, services);
    console::frmMain& window = *window_;
    window.show();
    QCoreApplication::processEvents();

    control<QLineEdit>(window, "Slaveaddr").setText(QStringLiteral("1"));
    choose(window, "ComboPort", "COM1");
    choose(window, "Combt", "9600");
    control<QAbstractButton>(window, "cmdOpenPort").click();
    // The click returns no result, so success is read from the port itself.
    if (!window.oComm().PortOpen()) {
        std::fprintf(stderr, "%s: COM1 -> %s did not open\n", program_, pty_.slavePath.c_str());
        return nullptr;
    }
    return &window;
}

void choose(console::frmMain& window, std::string_view list, std::string_view entry) {
    auto& combo = control<QComboBox>(window, list);
    // A string_view need not end in a zero, so its length is passed along.
    const int at = combo.findText(
        QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())), Qt::MatchExactly);
    if (at < 0) {
        throw std::runtime_error(std::string(list) + " has no entry " + std::string(entry));
    }
    combo.setCurrentIndex(at);
}

}  // namespace bench
