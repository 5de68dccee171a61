/*
 * Reports a failed read of standard input, taking errno before later calls can change it, or EIO
 * when unset.
 */
#include "cli/Commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Tarnix::Cli {

int InputError(const char* command) {
    const int error = errno;
    std::fprintf(stderr, "radix-cli %s: cannot read standard input: %s\n", command,
                 std::strerror(error != 0 ? error : EIO));
    return kExitIoError;
}

} // namespace Tarnix::Cli
