// A look at a library file before the dynamic loader maps it. The loader
// trusts the program headers: a segment that reaches past the end of a
// truncated file is mapped anyway, and the first touch of it kills the
// program with a bus error instead of giving an error to report.
#pragma once

#include <optional>
#include <string>

namespace loader {

// Why the file at `path` is not a complete ELF shared object for this build
// ("the file ends at byte 4096, a loadable segment at byte 12288"), or nullopt
// when it is one: e_type ET_DYN, the class, byte order and e_machine of this
// program, the program header table and every PT_LOAD segment's file bytes
// inside the file.
std::optional<std::string> sharedObjectProblem(const std::string& path);

}  // namespace loader
