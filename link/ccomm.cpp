#include "link/ccomm.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "link/global.h"

namespace serial {

namespace {

constexpr int kPollIntervalMs = 50;
constexpr std::int32_t kMinWriteTimeoutMs = 100;  // the floor of the line's write time-out
constexpr double kSendBitTimes = 512.0;           // a send may take 512 bit times

// Milliseconds per bit at the rate the library reports, at least 1: a report
// of 0 or below (no rate known) counts as 1000 bit/s rather than dividing by it.
double bitTimeMs(std::int32_t reportedRate) {
    if (reportedRate <= 0) {
        return 1.0;
    }
    return std::max(1000.0 / reportedRate, 1.0);
}

// OpenComm's parity argument 0, 1, 2 stands for these rows of the parity table.
constexpr std::string_view kParityArguments[] = {"None", "Odd", "Even"};

// OpenComm's stop-bit argument is the row of the stop-bit table ("1", "2");
// nothing for an argument outside its rows.
std::optional<std::int16_t> stopBitsCodeOf(std::int32_t StopBit) {
    if (StopBit < 0 || static_cast<std::size_t>(StopBit) >= std::size(Global::kStopBitsTable)) {
        return std::nullopt;
    }
    return Global::kStopBitsTable[StopBit].code;
}

std::optional<std::int16_t> parityCodeOf(std::int32_t Parity) {
    if (Parity < 0 || static_cast<std::size_t>(Parity) >= std::size(kParityArguments)) {
        return std::nullopt;
    }
    for (const Global::CodeRow& row : Global::kParityTable) {
        if (row.name == kParityArguments[Parity]) {
            return row.code;
        }
    }
    return std::nullopt;
}

// Nearest whole number, halves to even (the default rounding mode).
std::int32_t roundHalfEven(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

cComm::cComm(PcommApi& api, win::TickSource ticks) : api_(api), ticks_(std::move(ticks)) {
    Global::InitPortTables();
    IdleGapMs_ = 100;
    arrReadBuff_.assign(kReadBuffSize, 0);
    arrDataBuff_.assign(kDataBuffSize, 0);
    settings_ = PortSettings{};
    RecvIdle_ = true;
}

cComm::~cComm() {
    if (oTimer_ != nullptr) {
        oTimer_->setEnabled(false);
        oTimer_->Timer().detach(pollHandler_);
    }
    try {
        CloseComm();
    } catch (const PcommBindingError&) {
        // Without the library no port can be open, so there is nothing to close.
    }
}

void cComm::InitObject(forms::IntervalTimer& oFrmTimer) {
    if (oTimer_ != nullptr) {
        oTimer_->Timer().detach(pollHandler_);
    }
    oFrmTimer.setEnabled(false);
    oFrmTimer.setInterval(kPollIntervalMs);
    oTimer_ = &oFrmTimer;
    pollHandler_ = oTimer_->Timer().attach([this] { PollReceive(); });
}

std::int32_t cComm::GetComPortList(std::vector<std::int32_t>& outComPortList) {
    constexpr std::int32_t kLastPort = 100;
    outComPortList.assign(kLastPort, 0);
    std::int32_t count = 0;
    for (std::int32_t n = 1; n <= kLastPort; ++n) {
        if (api_.sio_open(n) == 0) {
            outComPortList[count] = n;
            ++count;
        }
        api_.sio_close(n);
    }
    return count;
}

std::int32_t cComm::OpenComm(std::int32_t ComPort, std::int32_t Baudrate, std::int32_t StopBit,
                             std::int32_t Parity) {
    if (settings_.PortOpen) {
        return 2;
    }
    settings_.PortNo = ComPort;
    settings_.BaudCode = static_cast<std::int16_t>(Global::GetBaudCode(Baudrate));
    // An argument outside the tables leaves the code as it was.
    settings_.StopBitsCode = stopBitsCodeOf(StopBit).value_or(settings_.StopBitsCode);
    settings_.ParityCode = parityCodeOf(Parity).value_or(settings_.ParityCode);
    if (settings_.BaudCode == -1) {
        return 3;
    }
    if (oTimer_ != nullptr) {
        oTimer_->setEnabled(false);
    }
    if (api_.sio_open(settings_.PortNo) != 0 || !SetPortParams()) {
        api_.sio_close(settings_.PortNo);
        return 1;
    }
    settings_.PortOpen = true;
    if (oTimer_ != nullptr) {
        oTimer_->setEnabled(true);
    }
    return 0;
}

bool cComm::SetPortParams() {
    const std::int32_t port = settings_.PortNo;
    const std::int32_t mode =
        settings_.ParityCode | settings_.DataBitsCode | settings_.StopBitsCode;
    if (api_.sio_ioctl(port, settings_.BaudCode, mode) != 0) {
        return false;
    }
    const std::int32_t flow = (settings_.HwFlow == 1 ? Global::kHwFlowCode : 0) |
                              (settings_.SwFlow == 1 ? Global::kSwFlowCode : 0);
    if (api_.sio_flowctrl(port, flow) != 0) {
        return false;
    }
    if (api_.sio_DTR(port, settings_.DtrOn) != 0) {
        return false;
    }
    if (settings_.HwFlow == 0 && api_.sio_RTS(port, settings_.RtsOn) != 0) {
        return false;
    }
    // Three bit times, rounded, but never under 100 ms.
    const std::int32_t reported = api_.sio_getbaud(port);
    std::int32_t t = reported > 0 ? roundHalfEven(1000.0 / reported) : 1;
    t = std::max(t, 1) * 3;
    api_.sio_SetWriteTimeouts(port, std::max(t, kMinWriteTimeoutMs));
    return true;
}

void cComm::CloseComm() {
    api_.sio_close(settings_.PortNo);
    settings_.PortOpen = false;
}

void cComm::SendData(const Frame& arrData) {
    const std::int32_t port = settings_.PortNo;
    std::int32_t old = 0;
    api_.sio_GetWriteTimeouts(port, &old);
    const double b = bitTimeMs(api_.sio_getbaud(port));
    api_.sio_SetWriteTimeouts(port, roundHalfEven(b * kSendBitTimes));
    api_.sio_write(port, arrData.data(), static_cast<std::int32_t>(arrData.size()));
    api_.sio_SetWriteTimeouts(port, old);
    onSend_.raise(arrData);
}

Frame cComm::GetData() {
    const auto count = static_cast<std::size_t>(std::max(DataLen_, std::int32_t{1}));
    Frame data(arrDataBuff_.begin(), arrDataBuff_.begin() + static_cast<std::ptrdiff_t>(count));
    DataLen_ = 0;
    return data;
}

void cComm::PollReceive() {
    const std::int32_t n = api_.sio_read(settings_.PortNo, arrReadBuff_.data(), kReadBuffSize);
    if (n > 0) {
        // A library that claims more than the buffer holds still gets no read past it,
        // and bytes beyond the accumulation buffer are dropped until GetData.
        const std::int32_t got = std::min(n, kReadBuffSize);
        const std::int32_t kept = std::min(got, kDataBuffSize - DataLen_);
        std::copy_n(arrReadBuff_.begin(), kept, arrDataBuff_.begin() + DataLen_);
        DataLen_ += kept;
        RecvIdle_ = false;
        LastRecvTick_ = ticks_();
    }
    if (!RecvIdle_) {
        const std::uint32_t elapsed = ticks_() - LastRecvTick_;  // modulo 2^32
        if (elapsed > static_cast<std::uint32_t>(IdleGapMs_)) {
            RecvIdle_ = true;
            onComm_.raise();
        }
    }
}

}  // namespace serial
