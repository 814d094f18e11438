/* A serial-port library with only two of the routines, for the binding test:
 * sio_open opens port 7 alone, sio_getbaud reports 4800. */
#include "pcomm.h"

PCOMM_API sio_open(int32_t port) {
    return port == 7 ? 0 : -1;
}
PCOMM_API sio_getbaud(int32_t port) {
    (void)port;
    return 4800;
}
