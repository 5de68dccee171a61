#pragma once
// Subcommands of radix-cli. Each takes the arguments after its name and returns the exit status:
// 0 success, 1 a result carried a message or was invalid, 2 a usage error.
#include <string>
#include <vector>

namespace Tarnix::Cli {
int RunEval(const std::vector<std::string>& args);
int RunEncode(const std::vector<std::string>& args);
int RunDecode(const std::vector<std::string>& args);
int RunEncodings(const std::vector<std::string>& args);
} // namespace Tarnix::Cli
