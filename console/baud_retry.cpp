#include "console/baud_retry.h"

#include <QComboBox>
#include <exception>
#include <functional>
#include <optional>

#include "console/frm_main.h"

namespace console {

namespace {

constexpr std::string_view kNotFoundText = "未找到\r\n请确定硬件连接是否正常\r\n";

// Runs body; a failure inside it is shown in an untitled box with the text
// that failureText makes of its description, and goes no further.
void runShowingFailure(frmMain& window, const std::function<void()>& body,
                       const std::function<std::string(std::string_view)>& failureText) {
    try {
        body();
    } catch (const std::exception& failure) {
        window.services().messages->show(
            {failureText(failure.what()), window.applicationTitle(), forms::MessageIcon::None});
    }
}

std::string portText(const frmMain& window) {
    const auto* list = window.control<QComboBox>("ComboPort");
    return list != nullptr ? list->currentText().toStdString() : std::string();
}

std::optional<std::int32_t> baudAt(const frmMain& window, std::size_t position) {
    if (position >= window.BaudList.size()) {
        return std::nullopt;
    }
    return window.BaudList[position];
}

}  // namespace

void connectBaudRetry(frmMain& window) {
    window.Timer2().Timer().attach([&window] { Timer2_Timer(window); });
    window.onClick("Command4", [&window] { Command4_Click(window); });
    window.onClick("Command5", [&window] { Command5_Click(window); });
}

void Timer2_Timer(frmMain& window) {
    if (window.RetryCount >= kRetryLimit) {
        window.Timer2().setEnabled(false);
        window.services().messages->show(
            {std::string(kNotFoundText), window.applicationTitle(), forms::MessageIcon::None});
        return;
    }
    const std::string port = portText(window);
    ClosePortSafe(window, port);
    ++window.RetryCount;
    const std::optional<std::int32_t> rate = baudAt(window, window.RetryCount);
    if (rate) {
        OpenPortSafe(window, port, *rate);
    }
    Command5_Click(window);
    if (rate) {
        window.monitor().appendLeavingCaret("使用" + std::to_string(*rate) + "波特率连接\t\r\n");
    }
}

void Command4_Click(frmMain& window) {
    window.Timer2().setEnabled(false);
}

void Command5_Click(frmMain& window) {
    static_cast<void>(window);
}

void ClosePortSafe(frmMain& window, std::string_view port) {
    static_cast<void>(port);
    runShowingFailure(
        window, [] {}, [](std::string_view) { return closePortFailureText(); });
}

void OpenPortSafe(frmMain& window, std::string_view port, std::int32_t rate) {
    static_cast<void>(rate);
    runShowingFailure(
        window, [] {}, [port](std::string_view error) { return openPortFailureText(port, error); });
}

std::string closePortFailureText() {
    return "关闭串口出错";
}

std::string openPortFailureText(std::string_view port, std::string_view error) {
    std::string text = "打开串口出错\r\n串口号：";
    text += port;
    text += "\r\n\r\n";
    text += error;
    return text;
}

}  // namespace console
