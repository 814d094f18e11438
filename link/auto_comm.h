// The device detector: looks for the port and rate at which a module answers.
// On the ticks of a lent timer it probes COM1 to COM16, each at the rates of
// the Baud list, with one request frame on a lent serial-port object, and
// reports every probe by its events. Any burst counts as an answer. Two
// steps never overlap, also where a step lets pending events run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/event.h"
#include "forms/event_pump.h"
#include "forms/interval_timer.h"
#include "link/ccomm.h"
#include "link/frame_codec.h"

namespace serial {

class cAutoComm {
  public:
    // Values of DetectState.
    static constexpr std::int32_t DetectIdle = 0;
    static constexpr std::int32_t DetectNext = 1;
    static constexpr std::int32_t DetectWaitReply = 2;
    static constexpr std::int32_t DetectGotReply = 3;

    // events lets pending window events run inside a probe; none: nothing runs.
    explicit cAutoComm(forms::EventPump* events = nullptr);
    // Lets go of the lent objects; the port and the timer stay as they are.
    // The holder may release the detector from inside any of its events: the
    // step in progress then ends without touching it again. (A handler that
    // does so must not write its reference arguments afterwards.)
    ~cAutoComm();
    cAutoComm(const cAutoComm&) = delete;
    cAutoComm& operator=(const cAutoComm&) = delete;

    // Closes the port, disables the timer at 300 ms, takes the two objects
    // (their events reach this detector from now on) and a copy of the
    // probe, and makes the detector idle. Both objects must outlive it.
    void InitComm(cComm& oFrmComm, forms::IntervalTimer& oFrmTimer, const Frame& arrSendBuff);
    // Starts the scan from COM1; the first step comes one timer interval later.
    void StartAutoDetect();
    void oComm_OnSend(const Frame& SendBytes);
    // A burst is complete: its bytes are taken 300 ms after the last one.
    void oComm_OnComm();

    // The frame codec, as members.
    bool CheckCRC(const Frame& Data, std::int16_t Nums) const;
    void GetCRC(const Frame& Data, std::int16_t Nums, std::uint8_t& crcL, std::uint8_t& crcH) const;
    std::string GetHEXString(const Frame& bData) const;
    std::optional<Frame> GetByteArrForHexString(std::string_view inHexString,
                                                std::string_view Delimiter = " ") const;

    // The port under test (1 = COM1; 17 once the ports have run out).
    std::int32_t ComPort() const { return DetectPort_; }
    // The rate under test in bit/s. No rate is under test before the first
    // probe of a port or after a scan that ran out of ports: then 0.
    std::int32_t Baudrate() const;

    // A probe was answered: the bytes received, and whether the scan goes on
    // (false on entry).
    forms::Event<Frame&, bool&>& RecvData() { return events_->RecvData; }
    // A probe begins: port number and rate.
    forms::Event<std::int32_t, std::int32_t>& StartDetect() { return events_->StartDetect; }
    // A probe is over: port number, rate, and whether it was answered.
    forms::Event<std::int32_t, std::int32_t, bool>& EndDetect() { return events_->EndDetect; }
    // The scan is over.
    forms::Event<>& AllOK() { return events_->AllOK; }

    // Read-only views for tests and diagnostics.
    std::int32_t detectState() const { return DetectState_; }
    std::int32_t baudIndex() const { return BaudIndex_; }
    const std::vector<std::int32_t>& detectBauds() const { return arrDetectBaud_; }
    const Frame& probeFrame() const { return arrProbeFrame_; }

  private:
    struct Events {
        forms::Event<Frame&, bool&> RecvData;
        forms::Event<std::int32_t, std::int32_t> StartDetect;
        forms::Event<std::int32_t, std::int32_t, bool> EndDetect;
        forms::Event<> AllOK;
    };

    void letGo();
    void onTick();
    void DetectStep();
    void stepNext();
    void stepWaitReply();
    void stepGotReply();
    void rearm(int milliseconds);
    // Timer disabled, port closed, idle: where a failed step leaves the detector.
    void standStill();
    void endAfterError();
    // Each returns false when the detector was released meanwhile.
    bool letEventsRun();
    bool raiseEndDetect(bool isOK);
    bool raiseAllOK();

    std::int32_t DetectState_ = DetectIdle;
    std::vector<std::int32_t> arrDetectBaud_;
    std::int32_t DetectPort_ = 0;
    std::int32_t BaudIndex_ = 0;
    Frame arrProbeFrame_;
    Frame arrDetectReply_;
    bool ContinueScan_ = false;
    cComm* oComm_ = nullptr;
    forms::IntervalTimer* oTimer_ = nullptr;

    forms::EventPump* pump_;
    forms::HandlerId commHandler_ = 0;
    forms::HandlerId sendHandler_ = 0;
    forms::HandlerId tickHandler_ = 0;
    // Shared so that a raise in progress outlives a release from its handler.
    std::shared_ptr<Events> events_ = std::make_shared<Events>();
    // Expires when the detector goes: a step checks it after every event it raises.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool raisingAllOK_ = false;
    // A step is on the stack: a tick that comes now starts none inside it.
    bool stepRunning_ = false;
};

}  // namespace serial
