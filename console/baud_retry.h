// The main window's baud retry over Timer2: each tick reopens the port at the
// next rate of BaudList and notes the rate in the monitor, until RetryCount
// reaches its limit. Nothing in the window enables Timer2, and the buttons
// that belong to it, Command4 ("停止") and Command5, stay hidden.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

class frmMain;

// RetryCount at which a tick gives up.
inline constexpr std::uint8_t kRetryLimit = 10;

// Attaches the Timer2 tick and the Command4 and Command5 clicks.
void connectBaudRetry(frmMain& window);

// Timer2's tick. At the limit: Timer2 off and the "未找到" box. Otherwise
// the port is closed, RetryCount goes up by one, the port is opened at the
// BaudList entry at RetryCount, Command5 runs, and the monitor text gains
// "使用<rate>波特率连接", a TAB and CR LF, its caret left where it is. A
// RetryCount past the list's end skips the steps that need its entry.
void Timer2_Timer(frmMain& window);

// Stops the retry.
void Command4_Click(frmMain& window);
// Does nothing.
void Command5_Click(frmMain& window);

// The port wrappers of the retry. Their bodies hold nothing that can fail,
// so they return at once without touching the port or the window, and
// their failure boxes never show. The rate is not read.
void ClosePortSafe(frmMain& window, std::string_view port);
void OpenPortSafe(frmMain& window, std::string_view port, std::int32_t rate);

// The texts of those failure boxes; error is the description of the failure.
std::string closePortFailureText();
std::string openPortFailureText(std::string_view port, std::string_view error);

}  // namespace console
