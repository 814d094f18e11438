// The port panel of the main window: port list, PC baud list, stop bits,
// parity, "打开" and "关闭", and the two positions it remembers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QPushButton;
class QWidget;

namespace console {

// A list position as the program stores it: decimal digits only, within the
// 32-bit range. Anything else (empty, a sign, a fraction, letters) is none.
std::optional<int> parseStoredPosition(std::string_view text);

struct OpenRequest {
    std::int32_t port;     // 1 = COM1
    std::int32_t rate;     // bit/s
    std::int32_t stopBit;  // 0 one, 1 two
    std::int32_t parity;   // 0 none, 1 odd, 2 even
};

class PortPanel {
  public:
    inline static const std::string kSection = "Config";
    inline static const std::string kPortKey = "ComPort";
    inline static const std::string kBaudKey = "Baudrate";

    // Finds its controls on the window by name; settingsName is where the
    // positions are remembered.
    PortPanel(QWidget& window, std::string settingsName);

    // Port list and "打开" usable while closed, "关闭" while open.
    void SetButtonState(bool portOpen);
    // One stop bit, no parity.
    void selectLineDefaults();
    // "COM" + number for the first count numbers, then the remembered port
    // position, when the list reaches it.
    void fillPortList(const std::vector<std::int32_t>& numbers, std::int32_t count);
    // The remembered rate position; "300" when none or out of the list.
    void restoreBaud();

    // What "打开" opens; none when no port entry is chosen.
    std::optional<OpenRequest> openRequest() const;
    // Writes the port position, then the rate position.
    void rememberSelection();
    void setAutoFindEnabled(bool enabled);
    // Chooses the port entry "COM<port>"; without one the choice stays.
    void selectPortEntry(std::int32_t port);
    // Chooses the first rate entry whose number is rate; without one the choice stays.
    void selectRate(std::int32_t rate);

  private:
    std::optional<int> storedPosition(const std::string& key) const;

    std::string settingsName_;
    QComboBox* ComboPort_;
    QComboBox* Combt_;
    QComboBox* StopBit_;
    QComboBox* Parity_;
    QPushButton* cmdOpenPort_;
    QPushButton* cmdClosePort_;
    QPushButton* Command1_;
};

}  // namespace console
