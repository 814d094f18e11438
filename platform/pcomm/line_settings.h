// Rate codes and mode words of sio_ioctl, as termios settings.
#ifndef TQ8_PCOMM_LINE_SETTINGS_H
#define TQ8_PCOMM_LINE_SETTINGS_H

#include <termios.h>

#include <cstdint>

namespace pcomm {

// The rate of a rate code 0-19 in bit/s; -1 for any other code.
std::int32_t rateOfCode(std::int32_t code);

// Puts data bits, stop bits and parity of a mode word into `tio`; false (and
// `tio` untouched) when the word holds bits or a parity value it cannot mean.
bool applyModeWord(std::int32_t mode, termios& tio);

}  // namespace pcomm

#endif
