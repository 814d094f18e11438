// The main window's one send routine and its monitor append, shared by every
// request button, the reply path and the auto-find front end.
#pragma once

#include <string>
#include <string_view>

namespace console {

class frmMain;

// Completes the frame text (no CRC yet) with its CRC, writes it when the port
// is open and logs it under "发送: " when the monitor is on; with the port
// closed shows "串口未打开!" and writes nothing. Waits for no reply.
void SendCommand(frmMain& window, std::string inFrameText);

// Appends inText and CR LF to the monitor box, which then shows its end.
void AppendMonitor(frmMain& window, const std::string& inText);

}  // namespace console
