#include "console/apply_updates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <type_traits>
#include <variant>

#include "console/frm_main.h"
#include "console/qt_text.h"

namespace console {

namespace {

void setText(frmMain& window, const SetText& update) {
    if (auto* box = window.control<QLineEdit>(update.control)) {
        box->setText(toQString(update.text));
    } else if (auto* list = window.control<QComboBox>(update.control);
               list != nullptr && list->isEditable()) {
        list->setEditText(toQString(update.text));
    }
}

void selectEntry(frmMain& window, const SelectEntry& update) {
    auto* list = window.control<QComboBox>(update.control);
    if (list == nullptr || update.position < -1 || update.position >= list->count()) {
        return;
    }
    list->setCurrentIndex(update.position);
}

void disableTimer(frmMain& window, const DisableTimer& update) {
    // A timer this window does not have: nothing runs, nothing to stop.
    if (GuardedTimer* timer = window.timer(update.timer)) {
        timer->setEnabled(false);
    }
}

}  // namespace

void showNotice(frmMain& window, const Notice& notice) {
    window.services().messages->show({notice.text, window.applicationTitle(), notice.icon});
}

void applyUpdate(frmMain& window, const ControlUpdate& update) {
    std::visit(
        [&window](const auto& change) {
            using T = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<T, SetText>) {
                setText(window, change);
            } else if constexpr (std::is_same_v<T, SelectEntry>) {
                selectEntry(window, change);
            } else if constexpr (std::is_same_v<T, ShowNotice>) {
                showNotice(window, change.notice);
            } else {
                disableTimer(window, change);
            }
        },
        update);
}

void applyUpdates(frmMain& window, std::span<const ControlUpdate> updates) {
    for (const ControlUpdate& update : updates) {
        applyUpdate(window, update);
    }
}

}  // namespace console
