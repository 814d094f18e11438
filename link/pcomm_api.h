// The serial-port routines as the link layer sees them: a table of eleven
// calls that production binds to libpcomm.so and tests replace by a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace serial {

class PcommApi {
  public:
    virtual ~PcommApi() = default;
    virtual std::int32_t sio_open(std::int32_t port) = 0;
    virtual std::int32_t sio_close(std::int32_t port) = 0;
    virtual std::int32_t sio_ioctl(std::int32_t port, std::int32_t baud, std::int32_t mode) = 0;
    virtual std::int32_t sio_flowctrl(std::int32_t port, std::int32_t mode) = 0;
    virtual std::int32_t sio_DTR(std::int32_t port, std::int32_t mode) = 0;
    virtual std::int32_t sio_RTS(std::int32_t port, std::int32_t mode) = 0;
    virtual std::int32_t sio_read(std::int32_t port, unsigned char* buf, std::int32_t len) = 0;
    virtual std::int32_t sio_write(std::int32_t port, const unsigned char* buf,
                                   std::int32_t len) = 0;
    virtual std::int32_t sio_getbaud(std::int32_t port) = 0;
    virtual std::int32_t sio_GetWriteTimeouts(std::int32_t port, std::int32_t* timeout_ms) = 0;
    virtual std::int32_t sio_SetWriteTimeouts(std::int32_t port, std::int32_t timeout_ms) = 0;
};

// The library or one of its routines could not be found. what() names it.
class PcommBindingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The binding to the real library, loaded by name at the first call of any
// routine ("libpcomm.so" beside the executable, then on the library path;
// "PComm.dll" on Windows), each routine looked up at its own first call.
// Throws PcommBindingError from the call that finds something missing.
PcommApi& systemPcomm();

// A binding of its own to the library file libraryName, with the lookup rules
// of systemPcomm(); a name holding a '/' is loaded from that path alone.
// Nothing is loaded before the first routine is called.
std::unique_ptr<PcommApi> makeLibraryPcomm(std::string libraryName);

}  // namespace serial
