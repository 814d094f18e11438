// The serial-port object: the program's only way to the serial line.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "forms/event.h"
#include "forms/interval_timer.h"
#include "link/frame_codec.h"
#include "link/pcomm_api.h"
#include "win/tick_count.h"

namespace serial {

struct PortSettings {
    bool PortOpen = false;
    std::int32_t PortNo = 1;
    std::int16_t BaudCode = 12;  // 9600 bit/s
    std::int16_t ParityCode = 0;
    std::int16_t DataBitsCode = 3;  // 8 data bits
    std::int16_t StopBitsCode = 0;
    std::int16_t HwFlow = 0;
    std::int16_t SwFlow = 0;
    std::int16_t DtrOn = 1;
    std::int16_t RtsOn = 1;
};

class cComm {
  public:
    static constexpr int kReadBuffSize = 1024;
    static constexpr int kDataBuffSize = 20480;

    explicit cComm(PcommApi& api = systemPcomm(), win::TickSource ticks = win::GetTickCount);
    cComm(const cComm&) = delete;
    cComm& operator=(const cComm&) = delete;
    ~cComm();

    // Lends the receive poll timer: disabled, 50 ms, polled from now on. The
    // timer must outlive this object, which lets go of it when destroyed.
    void InitObject(forms::IntervalTimer& oFrmTimer);
    // Tries COM1..COM100; outComPortList gets 100 entries, the open ones first.
    std::int32_t GetComPortList(std::vector<std::int32_t>& outComPortList);
    // 0 opened, 1 the port or its settings refused, 2 already open, 3 rate not taken.
    std::int32_t OpenComm(std::int32_t ComPort, std::int32_t Baudrate, std::int32_t StopBit,
                          std::int32_t Parity);
    void CloseComm();
    bool PortOpen() const { return settings_.PortOpen; }

    // Writes the frame with a write time-out of 512 bit times (at least 512 ms;
    // a rate reported as 0 or below counts as 1000 bit/s), restores the time-out
    // in force before, then raises OnSend with arrData itself. The caller checks PortOpen.
    void SendData(const Frame& arrData);
    // The bytes gathered since the last call (position 0 alone when none). At
    // most kDataBuffSize bytes are kept between calls; later ones are dropped.
    Frame GetData();
    std::int32_t DataLen() const { return DataLen_; }

    // A received burst is complete: bytes were followed by more than 100 ms of quiet.
    forms::Event<>& OnComm() { return onComm_; }
    forms::Event<const Frame&>& OnSend() { return onSend_; }

    // Read-only views for tests and diagnostics.
    const PortSettings& settings() const { return settings_; }
    bool recvIdle() const { return RecvIdle_; }

  private:
    bool SetPortParams();
    void PollReceive();

    PcommApi& api_;
    win::TickSource ticks_;
    PortSettings settings_;
    std::vector<unsigned char> arrReadBuff_;
    std::vector<std::uint8_t> arrDataBuff_;
    std::int32_t DataLen_ = 0;
    bool RecvIdle_ = true;
    std::uint32_t LastRecvTick_ = 0;
    std::int32_t IdleGapMs_ = 100;
    forms::IntervalTimer* oTimer_ = nullptr;
    forms::HandlerId pollHandler_ = 0;
    forms::Event<> onComm_;
    forms::Event<const Frame&> onSend_;
};

}  // namespace serial
