/* libpcomm: the serial-port routines the TQ8 consoles drive a line with.
 * Ports are numbered from 1 (COM1). Every routine returns 0 on success unless
 * noted; a negative value is an error. */
#ifndef TQ8_PCOMM_H
#define TQ8_PCOMM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define PCOMM_API __declspec(dllimport) int32_t __stdcall
#else
#define PCOMM_API __attribute__((visibility("default"))) int32_t
#endif

/* Opens the port for this program alone: 0 when it is now open. */
PCOMM_API sio_open(int32_t port);
PCOMM_API sio_close(int32_t port);
/* baud: rate code 0-19 (50 ... 921600 bit/s); mode: data bits (0-3 = 5-8) |
 * stop bits (0 one, 4 two) | parity (0 none, 8 odd, 24 even, 40 mark, 56 space). */
PCOMM_API sio_ioctl(int32_t port, int32_t baud, int32_t mode);
/* mode: 3 hardware flow control (CTS/RTS), 12 software flow control (XON/XOFF), 0 none. */
PCOMM_API sio_flowctrl(int32_t port, int32_t mode);
PCOMM_API sio_DTR(int32_t port, int32_t mode);
PCOMM_API sio_RTS(int32_t port, int32_t mode);
/* Never waits: returns how many bytes now stand at buf (0 when none). */
PCOMM_API sio_read(int32_t port, unsigned char* buf, int32_t len);
/* Waits until all bytes are out or the write time-out has passed; returns
 * how many bytes were written. */
PCOMM_API sio_write(int32_t port, const unsigned char* buf, int32_t len);
/* The open port's rate in bit/s. */
PCOMM_API sio_getbaud(int32_t port);
PCOMM_API sio_GetWriteTimeouts(int32_t port, int32_t* timeout_ms);
PCOMM_API sio_SetWriteTimeouts(int32_t port, int32_t timeout_ms);

#ifdef __cplusplus
}
#endif

#endif
