#include "console/port_panel.h"

#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <charconv>
#include <stdexcept>

#include "win/settings_store.h"

namespace console {

namespace {

template <typename T>
T* require(QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string("port panel control missing: ") + name);
    }
    return widget;
}

// Selects position when the list reaches it; otherwise fallback (-1: none).
void selectPosition(QComboBox& list, std::optional<int> position, int fallback) {
    const bool inList = position && *position < list.count();
    list.setCurrentIndex(inList ? *position : fallback);
}

QString portEntryText(std::int32_t port) {
    return QStringLiteral("COM%1").arg(port);
}

}  // namespace

std::optional<int> parseStoredPosition(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

PortPanel::PortPanel(QWidget& window, std::string settingsName)
    : settingsName_(std::move(settingsName)),
      ComboPort_(require<QComboBox>(window, "ComboPort")),
      Combt_(require<QComboBox>(window, "Combt")),
      StopBit_(require<QComboBox>(window, "StopBit")),
      Parity_(require<QComboBox>(window, "Parity")),
      cmdOpenPort_(require<QPushButton>(window, "cmdOpenPort")),
      cmdClosePort_(require<QPushButton>(window, "cmdClosePort")),
      Command1_(require<QPushButton>(window, "Command1")) {}

void PortPanel::SetButtonState(bool portOpen) {
    ComboPort_->setEnabled(!portOpen);
    cmdOpenPort_->setEnabled(!portOpen);
    cmdClosePort_->setEnabled(portOpen);
}

void PortPanel::selectLineDefaults() {
    StopBit_->setCurrentIndex(0);
    Parity_->setCurrentIndex(0);
}

void PortPanel::fillPortList(const std::vector<std::int32_t>& numbers, std::int32_t count) {
    ComboPort_->clear();
    for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(numbers.size()); ++i) {
        ComboPort_->addItem(portEntryText(numbers[static_cast<std::size_t>(i)]));
    }
    selectPosition(*ComboPort_, storedPosition(kPortKey), -1);
}

void PortPanel::restoreBaud() {
    selectPosition(*Combt_, storedPosition(kBaudKey), 0);
}

std::optional<OpenRequest> PortPanel::openRequest() const {
    const QString entry = ComboPort_->currentText();
    if (entry.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const int port = entry.mid(3).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    // The rates are the list's own entries; a rate the link does not take
    // is refused by the open and leaves the port closed.
    return OpenRequest{port, Combt_->currentText().toInt(), StopBit_->currentIndex(),
                       Parity_->currentIndex()};
}

void PortPanel::rememberSelection() {
    win::SaveSetting(settingsName_, kSection, kPortKey, std::to_string(ComboPort_->currentIndex()));
    win::SaveSetting(settingsName_, kSection, kBaudKey, std::to_string(Combt_->currentIndex()));
}

void PortPanel::setAutoFindEnabled(bool enabled) {
    Command1_->setEnabled(enabled);
}

void PortPanel::selectPortEntry(std::int32_t port) {
    const int at = ComboPort_->findText(portEntryText(port), Qt::MatchExactly);
    if (at >= 0) {
        ComboPort_->setCurrentIndex(at);
    }
}

void PortPanel::selectRate(std::int32_t rate) {
    for (int i = 0; i < Combt_->count(); ++i) {
        bool isNumber = false;
        if (Combt_->itemText(i).toInt(&isNumber) == rate && isNumber) {
            Combt_->setCurrentIndex(i);
            return;
        }
    }
}

std::optional<int> PortPanel::storedPosition(const std::string& key) const {
    return parseStoredPosition(win::GetSetting(settingsName_, kSection, key, "0"));
}

}  // namespace console
