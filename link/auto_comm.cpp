#include "link/auto_comm.h"

#include <utility>

#include "link/global.h"
#include "link/pcomm_api.h"
#include "link/probe_window.h"

namespace serial {

namespace {

constexpr std::int32_t kLastPort = 16;   // COM16: the scan ends after it
constexpr int kReplyCollectMs = 300;     // bytes are taken this long after the last burst
constexpr int kBetweenProbesMs = 10;     // the pause before the next probe
constexpr std::int32_t kOneStopBit = 0;  // OpenComm's list position of one stop bit
constexpr std::int32_t kNoParity = 0;    // and of no parity

// Runs a step that goes on whatever it raises: every error is passed over,
// the serial library's included.
template <typename Step>
void passOver(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        // The next step runs.
    }
}

// Marks a step as running for as long as it lasts; a step that released the
// detector leaves the mark alone, since it went with the detector.
class RunningStep {
  public:
    RunningStep(bool& running, std::weak_ptr<const bool> alive)
        : running_(running), alive_(std::move(alive)) {
        running_ = true;
    }
    ~RunningStep() {
        if (!alive_.expired()) {
            running_ = false;
        }
    }
    RunningStep(const RunningStep&) = delete;
    RunningStep& operator=(const RunningStep&) = delete;

  private:
    bool& running_;
    std::weak_ptr<const bool> alive_;
};

}  // namespace

cAutoComm::cAutoComm(forms::EventPump* events)
    : arrDetectBaud_(initArr_Long(Global::kBaudListText).value_or(std::vector<std::int32_t>{})),
      pump_(events) {}

cAutoComm::~cAutoComm() {
    letGo();
}

void cAutoComm::InitComm(cComm& oFrmComm, forms::IntervalTimer& oFrmTimer,
                         const Frame& arrSendBuff) {
    passOver([&] { oFrmComm.CloseComm(); });
    passOver([&] {
        oFrmTimer.setEnabled(false);
        oFrmTimer.setInterval(kReplyCollectMs);
    });
    passOver([&] {
        letGo();
        oComm_ = &oFrmComm;
        oTimer_ = &oFrmTimer;
        commHandler_ = oComm_->OnComm().attach([this] { oComm_OnComm(); });
        sendHandler_ = oComm_->OnSend().attach([this](const Frame& sent) { oComm_OnSend(sent); });
        tickHandler_ = oTimer_->Timer().attach([this] { onTick(); });
    });
    passOver([&] { arrProbeFrame_ = arrSendBuff; });
    DetectState_ = DetectIdle;
    DetectPort_ = 0;
    BaudIndex_ = -1;
}

void cAutoComm::StartAutoDetect() {
    DetectState_ = DetectNext;
    DetectPort_ = 0;
    BaudIndex_ = -1;
    if (oTimer_ != nullptr) {
        oTimer_->setEnabled(true);
    }
}

void cAutoComm::oComm_OnSend(const Frame& /*SendBytes*/) {}

void cAutoComm::oComm_OnComm() {
    if (oTimer_ != nullptr) {
        rearm(kReplyCollectMs);
    }
    DetectState_ = DetectGotReply;
}

bool cAutoComm::CheckCRC(const Frame& Data, std::int16_t Nums) const {
    return serial::CheckCRC(Data, Nums);
}

void cAutoComm::GetCRC(const Frame& Data, std::int16_t Nums, std::uint8_t& crcL,
                       std::uint8_t& crcH) const {
    serial::GetCRC(Data, Nums, crcL, crcH);
}

std::string cAutoComm::GetHEXString(const Frame& bData) const {
    return serial::GetHEXString(bData);
}

std::optional<Frame> cAutoComm::GetByteArrForHexString(std::string_view inHexString,
                                                       std::string_view Delimiter) const {
    return serial::GetByteArrForHexString(inHexString, Delimiter);
}

std::int32_t cAutoComm::Baudrate() const {
    if (BaudIndex_ < 0 || BaudIndex_ >= static_cast<std::int32_t>(arrDetectBaud_.size())) {
        return 0;
    }
    return arrDetectBaud_[static_cast<std::size_t>(BaudIndex_)];
}

void cAutoComm::letGo() {
    if (oComm_ != nullptr) {
        oComm_->OnComm().detach(commHandler_);
        oComm_->OnSend().detach(sendHandler_);
    }
    if (oTimer_ != nullptr) {
        oTimer_->Timer().detach(tickHandler_);
    }
    oComm_ = nullptr;
    oTimer_ = nullptr;
    commHandler_ = sendHandler_ = tickHandler_ = 0;
}

// Where each tick arrives. A tick that comes while a step runs (from an
// event loop inside it: a pump call, a handler's modal box) starts no step,
// leaves the timer alone and is not run later either: the running step arms
// the timer at its end (the whole probe window, or 10 ms) or, at AllOK,
// arms nothing, and that alone decides when the next step comes.
//
// The serial library's binding error, where a step does not pass it over
// (the probe's send, a handler), leaves the tick once the timer is disabled
// and the port closed: the holder reports it and ends the program. Any other
// error that a step does not pass over (one raised by a handler of
// RecvData, EndDetect or AllOK) stops here and ends the scan; it never
// reaches the event loop.
void cAutoComm::onTick() {
    if (stepRunning_) {
        return;
    }
    const std::weak_ptr<const bool> alive = alive_;
    const RunningStep running(stepRunning_, alive);
    raisingAllOK_ = false;
    try {
        DetectStep();
    } catch (const PcommBindingError&) {
        if (!alive.expired()) {
            raisingAllOK_ = false;
            standStill();
        }
        throw;
    } catch (...) {
        if (!alive.expired()) {
            endAfterError();
        }
    }
}

void cAutoComm::DetectStep() {
    oTimer_->setEnabled(false);
    switch (DetectState_) {
        case DetectNext:
            stepNext();
            break;
        case DetectWaitReply:
            stepWaitReply();
            break;
        case DetectGotReply:
            stepGotReply();
            break;
        default:
            break;  // idle: the timer stays disabled
    }
}

void cAutoComm::stepNext() {
    const std::weak_ptr<const bool> alive = alive_;
    const auto lastBaudIndex = static_cast<std::int32_t>(arrDetectBaud_.size()) - 1;
    if (BaudIndex_ == lastBaudIndex || DetectPort_ == 0) {
        BaudIndex_ = -1;
        ++DetectPort_;
        if (DetectPort_ > kLastPort) {
            raiseAllOK();  // the timer stays disabled
            return;
        }
    }
    ++BaudIndex_;
    const std::int32_t rate = Baudrate();
    passOver([&] {
        const std::shared_ptr<Events> events = events_;
        events->StartDetect.raise(DetectPort_, rate);
    });
    if (alive.expired()) {
        return;
    }
    passOver([this] { oComm_->CloseComm(); });
    passOver([this] { letEventsRun(); });
    if (alive.expired()) {
        return;
    }
    // The status is not read: PortOpen alone tells whether the port opened.
    passOver([&] { oComm_->OpenComm(DetectPort_, rate, kOneStopBit, kNoParity); });
    if (oComm_->PortOpen()) {
        oComm_->SendData(arrProbeFrame_);
        if (!letEventsRun()) {
            return;
        }
        // An OnComm handled meanwhile is overridden here; its bytes stay in
        // the port object's buffer for the next GetData.
        DetectState_ = DetectWaitReply;
        rearm(probeWindowMs(arrProbeFrame_.size(), rate));
        return;
    }
    if (!raiseEndDetect(false)) {
        return;
    }
    BaudIndex_ = lastBaudIndex;  // the port's other rates are skipped
    rearm(kBetweenProbesMs);
    DetectState_ = DetectNext;
}

void cAutoComm::stepWaitReply() {
    passOver([this] { oComm_->CloseComm(); });
    rearm(kBetweenProbesMs);
    DetectState_ = DetectNext;
    raiseEndDetect(false);
}

void cAutoComm::stepGotReply() {
    passOver([this] { arrDetectReply_ = oComm_->GetData(); });
    ContinueScan_ = false;
    passOver([this] { oComm_->CloseComm(); });
    {
        // The handler gets copies, written back afterwards, so that one that
        // releases the detector still writes into live objects.
        const std::weak_ptr<const bool> alive = alive_;
        const std::shared_ptr<Events> events = events_;
        Frame outData = arrDetectReply_;
        bool isContinue = ContinueScan_;
        events->RecvData.raise(outData, isContinue);
        if (alive.expired()) {
            return;
        }
        arrDetectReply_ = std::move(outData);
        ContinueScan_ = isContinue;
    }
    if (!raiseEndDetect(true)) {
        return;
    }
    if (!ContinueScan_) {
        raiseAllOK();  // the timer stays disabled
        return;
    }
    rearm(kBetweenProbesMs);
    DetectState_ = DetectNext;
}

void cAutoComm::rearm(int milliseconds) {
    oTimer_->setEnabled(false);
    oTimer_->setInterval(milliseconds);
    oTimer_->setEnabled(true);
}

void cAutoComm::standStill() {
    passOver([this] { oTimer_->setEnabled(false); });
    passOver([this] { oComm_->CloseComm(); });
    DetectState_ = DetectIdle;
}

void cAutoComm::endAfterError() {
    const bool allOKFailed = raisingAllOK_;
    raisingAllOK_ = false;
    standStill();
    if (!allOKFailed) {
        // Its handler's own error has nowhere further to go.
        passOver([this] { raiseAllOK(); });
    }
}

bool cAutoComm::letEventsRun() {
    const std::weak_ptr<const bool> alive = alive_;
    if (pump_ != nullptr) {
        pump_->DoEvents();
    }
    return !alive.expired();
}

bool cAutoComm::raiseEndDetect(bool isOK) {
    const std::weak_ptr<const bool> alive = alive_;
    const std::shared_ptr<Events> events = events_;
    events->EndDetect.raise(DetectPort_, Baudrate(), isOK);
    return !alive.expired();
}

bool cAutoComm::raiseAllOK() {
    const std::weak_ptr<const bool> alive = alive_;
    const std::shared_ptr<Events> events = events_;
    raisingAllOK_ = true;
    events->AllOK.raise();
    if (alive.expired()) {
        return false;
    }
    raisingAllOK_ = false;
    return true;
}

}  // namespace serial
