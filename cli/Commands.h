#pragma once
// Subcommands of radix-cli. Each takes the arguments after its name and returns the exit status:
// 0 success, 1 a result carried a message or was invalid, 2 a usage error, 3 a failed read or write.
#include <string>
#include <vector>

namespace Tarnix::Cli {
inline constexpr int kExitIoError = 3;

// Says on stderr that standard input could not be read (errno tells why); the exit status that follows.
int InputError(const char* command);

int RunEval(const std::vector<std::string>& args);
int RunEncode(const std::vector<std::string>& args);
int RunDecode(const std::vector<std::string>& args);
int RunEncodings(const std::vector<std::string>& args);
} // namespace Tarnix::Cli
