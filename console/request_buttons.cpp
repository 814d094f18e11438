#include "console/request_buttons.h"

#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <string>

#include "console/apply_send.h"
#include "console/apply_updates.h"
#include "console/frm_main.h"
#include "console/logic/channel_panels.h"
#include "console/logic/read_requests.h"
#include "console/logic/reply_match.h"
#include "console/logic/send_command.h"
#include "console/logic/write_requests.h"

namespace console {

namespace {

// The text of a text box or of an editable list; "" when the window lacks it.
std::string textOf(const frmMain& window, std::string_view name) {
    if (name.empty()) {
        return {};  // an empty name would match any child
    }
    if (const auto* box = window.control<QLineEdit>(name)) {
        return box->text().toStdString();
    }
    if (const auto* list = window.control<QComboBox>(name)) {
        return list->currentText().toStdString();
    }
    return {};
}

// The chosen entry's position; -1 when none is chosen. In an editable list,
// text typed over the chosen entry is no choice from the list either.
int positionOf(const frmMain& window, std::string_view name) {
    const auto* list = name.empty() ? nullptr : window.control<QComboBox>(name);
    if (list == nullptr) {
        return -1;
    }
    const int position = list->currentIndex();
    if (position >= 0 && list->isEditable() && list->currentText() != list->itemText(position)) {
        return -1;
    }
    return position;
}

void pressRead(frmMain& window, const ReadButton& row) {
    runRequestPlan(window, readPlan(row, textOf(window, "Slaveaddr"), window.profile()));
}

// What a write row reads of its control: the text of a box, the chosen
// position of a list. The guard writes read no control.
struct ControlValue {
    std::string text;
    int position = -1;
};

ControlValue valueOf(const frmMain& window, const WriteButton& row) {
    if (readsListPosition(row.value)) {
        return {{}, positionOf(window, row.control)};
    }
    return {textOf(window, row.control), -1};
}

WriteInputs inputsOf(std::string_view slaveaddr, const ControlValue& value) {
    return {.slaveaddr = slaveaddr, .text = value.text, .position = value.position};
}

void pressWrite(frmMain& window, const WriteButton& row) {
    const std::string slaveaddr = textOf(window, "Slaveaddr");
    const ControlValue value = valueOf(window, row);
    runRequestPlan(window, writePlan(row, inputsOf(slaveaddr, value), window.profile()));
}

// Every channel's control is read as its own set button reads it.
void pressSetAll(frmMain& window, const ChannelPanel& panel) {
    const std::string slaveaddr = textOf(window, "Slaveaddr");
    const auto rows = channelRows(panel);
    std::array<ControlValue, kChannels> values;
    std::array<WriteInputs, kChannels> inputs;
    for (std::size_t n = 0; n < kChannels; ++n) {
        values[n] = valueOf(window, *rows[n]);
        inputs[n] = inputsOf(slaveaddr, values[n]);
    }
    runRequestPlan(window, setAllPlan(panel, slaveaddr, inputs, window.profile()));
}

}  // namespace

void runRequestPlan(frmMain& window, const RequestPlan& plan) {
    applyUpdates(window, plan.clears);
    if (plan.requestCode) {
        // The header comes from the very frame that is about to be sent.
        window.storeRequest(*plan.requestCode, plan.frameText
                                                   ? requestHeader(frameWithCrc(*plan.frameText))
                                                   : std::nullopt);
    }
    if (plan.frameText) {
        SendCommand(window, *plan.frameText);
    } else if (plan.notice) {
        showNotice(window, *plan.notice);
    }
}

void connectRequestButtons(frmMain& window) {
    for (const ReadButton& row : readButtons()) {
        window.onClick(row.button, [&window, &row] { pressRead(window, row); });
    }
    for (const WriteButton& row : writeButtons()) {
        if (findWriteButton(row.button, window.profile()) != nullptr) {
            window.onClick(row.button, [&window, &row] { pressWrite(window, row); });
        }
    }
    for (const ChannelPanel& panel : channelPanels()) {
        window.onClick(panel.setAllButton, [&window, &panel] { pressSetAll(window, panel); });
        window.onClick(panel.resetButton,
                       [&window, &panel] { runRequestPlan(window, resetPlan(panel)); });
    }
}

}  // namespace console
