// libmodbus's RTU server in front of the module. libmodbus frames and checks
// each request and builds each reply with its CRC; the module decides what a
// request may do. libmodbus talks to one end of a socket pair so that we see
// every reply before it goes on the line (and can put a fault on it).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "module.h"

struct _modbus;
struct _modbus_mapping_t;

namespace tq8sim {

struct BurstOutcome {
    std::vector<std::vector<std::uint8_t>> replies;  // each with its CRC, in order
    std::vector<std::string> notes;                  // what happened, for the log
};

class ModbusServer {
  public:
    // Throws std::runtime_error when libmodbus or the socket pair fails.
    ModbusServer();
    ~ModbusServer();
    ModbusServer(const ModbusServer&) = delete;
    ModbusServer& operator=(const ModbusServer&) = delete;

    // Handles the bytes of one received burst: the module's station address
    // and the broadcast address 0 are answered, other stations are ignored.
    BurstOutcome handleBurst(std::span<const std::uint8_t> burst, Module& module,
                             std::int64_t nowMs);

  private:
    void renewContext(int station);
    std::vector<std::uint8_t> takeReply();
    void drain();

    int ours_ = -1;    // our end: requests go in, replies come out
    int modbus_ = -1;  // libmodbus's end
    _modbus* ctx_ = nullptr;
    _modbus_mapping_t* mapping_ = nullptr;
};

}  // namespace tq8sim
