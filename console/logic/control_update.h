// What the plain logic hands back to the window: changes to its controls and
// the modal boxes to show, to be applied one after another in list order.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "forms/message_box.h"

namespace console {

// A modal box with an OK button. The window gives it the program's
// application title, since none of these boxes has a title of its own.
struct Notice {
    std::string text;
    forms::MessageIcon icon = forms::MessageIcon::None;
    bool operator==(const Notice&) const = default;
};

// Control names are the controls' object names and point into static tables.
struct SetText {
    std::string_view control;
    std::string text;
    bool operator==(const SetText&) const = default;
};

// position -1 leaves the list with no entry chosen.
struct SelectEntry {
    std::string_view control;
    int position = -1;
    bool operator==(const SelectEntry&) const = default;
};

// Shown modally: the next update waits until the user has closed the box.
struct ShowNotice {
    Notice notice;
    bool operator==(const ShowNotice&) const = default;
};

struct DisableTimer {
    std::string_view timer;
    bool operator==(const DisableTimer&) const = default;
};

using ControlUpdate = std::variant<SetText, SelectEntry, ShowNotice, DisableTimer>;

}  // namespace console
