#include "modbus_server.h"

#include <modbus.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tq8sim {
namespace {

// Registers 0x0000 to 0x025F: every address of both maps.
constexpr int kMappedRegisters = 0x0260;
// All bytes of a burst are in the socket before libmodbus reads, so a frame
// that is still short after this long never completes.
constexpr std::uint32_t kByteTimeoutUs = 20000;

int bytesWaiting(int fd) {
    int count = 0;
    return ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

}  // namespace

ModbusServer::ModbusServer() {
    std::array<int, 2> pair{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()) != 0) {
        throw std::runtime_error(std::string("socketpair: ") + std::strerror(errno));
    }
    ours_ = pair[0];
    modbus_ = pair[1];
    mapping_ = modbus_mapping_new_start_address(0, 0, 0, 0, 0, kMappedRegisters, 0, 0);
    if (!mapping_) {
        throw std::runtime_error("modbus_mapping_new_start_address failed");
    }
    renewContext(kFactoryLine.station);
}

ModbusServer::~ModbusServer() {
    if (ctx_) {
        modbus_free(ctx_);
    }
    if (mapping_) {
        modbus_mapping_free(mapping_);
    }
    close(ours_);
    close(modbus_);
}

// A fresh context per burst and after every frame for another station:
// libmodbus's RTU server takes the frame after a foreign request as that
// station's reply and skips it, which on our one-module line would eat the
// next request.
void ModbusServer::renewContext(int station) {
    if (ctx_) {
        modbus_free(ctx_);
    }
    // The device name is never opened: libmodbus reads and writes our socket.
    ctx_ = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
    if (!ctx_) {
        throw std::runtime_error("modbus_new_rtu failed");
    }
    modbus_set_socket(ctx_, modbus_);
    modbus_set_slave(ctx_, station);
    modbus_set_byte_timeout(ctx_, 0, kByteTimeoutUs);
    modbus_set_indication_timeout(ctx_, 0, kByteTimeoutUs);
}

std::vector<std::uint8_t> ModbusServer::takeReply() {
    std::vector<std::uint8_t> reply;
    std::array<std::uint8_t, 512> buffer{};
    for (;;) {
        const ssize_t n = recv(ours_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n <= 0) {
            break;
        }
        reply.insert(reply.end(), buffer.begin(), buffer.begin() + n);
    }
    return reply;
}

void ModbusServer::drain() {
    std::array<std::uint8_t, 512> buffer{};
    while (bytesWaiting(modbus_) > 0 &&
           recv(modbus_, buffer.data(), buffer.size(), MSG_DONTWAIT) > 0) {
    }
}

BurstOutcome ModbusServer::handleBurst(std::span<const std::uint8_t> burst, Module& module,
                                       std::int64_t nowMs) {
    BurstOutcome outcome;
    if (burst.empty()) {
        return outcome;
    }
    renewContext(module.active().station);
    if (send(ours_, burst.data(), burst.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(burst.size())) {
        outcome.notes.push_back(std::string("cannot pass the burst on: ") + std::strerror(errno));
        return outcome;
    }
    std::array<std::uint8_t, MODBUS_RTU_MAX_ADU_LENGTH> request{};
    while (bytesWaiting(modbus_) > 0) {
        const int length = modbus_receive(ctx_, request.data());
        if (length < 0) {
            outcome.notes.push_back(std::string("dropped: ") + modbus_strerror(errno));
            drain();
            break;
        }
        if (length == 0) {
            outcome.notes.push_back("ignored: for another station");
            renewContext(module.active().station);
            continue;
        }
        // libmodbus sends nothing for the broadcast address; the module
        // answers it as if addressed, so its reply names its own address.
        if (request[0] == 0) {
            request[0] = static_cast<std::uint8_t>(module.active().station);
        }
        const Verdict verdict =
            module.handle(std::span(request.data(), static_cast<std::size_t>(length)), nowMs);
        if (verdict.exception) {
            modbus_reply_exception(ctx_, request.data(), *verdict.exception);
        } else {
            for (int address = 0; address < kMappedRegisters; ++address) {
                mapping_->tab_registers[address] =
                    module.value(static_cast<std::uint16_t>(address)).value_or(0);
            }
            modbus_reply(ctx_, request.data(), length, mapping_);
        }
        outcome.replies.push_back(takeReply());
        if (verdict.event == Event::Restart) {
            outcome.notes.push_back("restart by command");
        } else if (verdict.event == Event::Reset) {
            outcome.notes.push_back("line settings reset by command");
        }
        if (verdict.event != Event::None) {
            renewContext(module.active().station);
        }
    }
    return outcome;
}

}  // namespace tq8sim
