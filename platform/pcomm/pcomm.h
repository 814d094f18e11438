/* libpcomm: the serial-port routines the TQ8 consoles drive a line with.
 * Ports are numbered from 1 (COM1) to 100 (COM100). Every routine returns 0 on
 * success unless noted; a negative value is one of the PCOMM_E* errors below. */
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

/* Errors. */
#define PCOMM_EBADPORT (-1) /* port number outside 1..100 */
#define PCOMM_ENOTOPEN (-2) /* the port is not open in this program */
#define PCOMM_EBADARG (-3)  /* rate code, mode word, state, length, buffer or time-out invalid */
#define PCOMM_EBUSY (-4)    /* open already in this program, or held by another program */
#define PCOMM_EOPEN (-5)    /* no such device, no permission, or not a terminal */
#define PCOMM_EIO (-6)      /* the device refused a setting, or a read or write failed */

/* Opens the port for this program alone: 0 when it is now open. */
PCOMM_API sio_open(int32_t port);
/* Closes an open port; PCOMM_ENOTOPEN when it was not open. */
PCOMM_API sio_close(int32_t port);
/* baud: rate code 0-19 (50, 75, 110, 134, 150, 300, 600, 1200, 1800, 2400, 4800,
 * 7200, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600 bit/s);
 * mode: data bits (0-3 = 5-8) | stop bits (0 one, 4 two) |
 * parity (0 none, 8 odd, 24 even, 40 mark, 56 space). */
PCOMM_API sio_ioctl(int32_t port, int32_t baud, int32_t mode);
/* mode bits: 1 and 2 hardware flow control (CTS/RTS, always both together),
 * 4 XON/XOFF on what is sent, 8 XON/XOFF on what is received; 0 none. */
PCOMM_API sio_flowctrl(int32_t port, int32_t mode);
/* mode: 1 raises the line, 0 drops it. A line without modem-control lines
 * takes the call as done. */
PCOMM_API sio_DTR(int32_t port, int32_t mode);
PCOMM_API sio_RTS(int32_t port, int32_t mode);
/* Never waits: returns how many bytes now stand at buf (0 when none), at most len. */
PCOMM_API sio_read(int32_t port, unsigned char* buf, int32_t len);
/* Waits until all bytes are out or the write time-out has passed; returns
 * how many bytes were written (fewer than len when the time-out cut it short). */
PCOMM_API sio_write(int32_t port, const unsigned char* buf, int32_t len);
/* The open port's rate in bit/s. */
PCOMM_API sio_getbaud(int32_t port);
/* The write time-out in ms: 1000 until set, kept while the port stays open. */
PCOMM_API sio_GetWriteTimeouts(int32_t port, int32_t* timeout_ms);
PCOMM_API sio_SetWriteTimeouts(int32_t port, int32_t timeout_ms);

#ifdef __cplusplus
}
#endif

#endif
