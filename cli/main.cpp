// radix-cli: evaluate expressions and convert text to and from byte strings.
#include "cli/Commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The command names listed here are the ones Run compares against, so a command added there needs
// its line here and in the usage text of UsageError. The text is written with fputs, not as a
// printf format, so a percent sign in it would need no escaping.
constexpr const char* kHelp =
    "radix-cli: the calculator's expression engine and text converter in a terminal.\n"
    "\n"
    "usage: radix-cli COMMAND [ARGS...]\n"
    "\n"
    "commands:\n"
    "  eval       evaluate expressions, each shown as Hex, INT, UINT, FLOAT, DOUBLE, OCT and BIN\n"
    "  encode     convert a text to its bytes in a code page\n"
    "  decode     convert bytes in a code page to their text\n"
    "  encodings  list the code pages that encode and decode offer\n"
    "  help       this help; help COMMAND is COMMAND --help, what that command takes\n"
    "\n"
    "eval computes in one number type (--type): Inherit (signed 64-bit, the default), Int8, Int16,\n"
    "Int32, Int64, UInt8, UInt16, UInt32 or UInt64. Its numbers are decimal (255), hexadecimal (FF,\n"
    "0x1F), octal (@377) or binary (#1010), with C's operators, >>> for a logical shift and < > for\n"
    "rotations. A leading ' computes in single precision and '' or \" in double, with functions like\n"
    "sqrt(x) and pow(x,y). $NAME is a variable given by --var NAME=EXPR. radix-cli eval --help tells\n"
    "the whole language.\n"
    "\n"
    "options:\n"
    "  -h, --help  this help\n"
    "  --version   the version of radix-cli\n"
    "\n"
    "Exit status: 0 on success, 1 when a result carried a message or an input was not valid, 2 on\n"
    "a usage error, 3 when standard input could not be read or standard output not written.\n"
    "\n"
    "examples:\n"
    "  radix-cli eval --type UInt16 '(0x1F << 3) | 0xFF00'\n"
    "  radix-cli eval \"''sqrt(2)\"\n"
    "  radix-cli encode --cp 932 'Hi'\n"
    "  radix-cli decode --cp 65001 'E2 82 AC'\n";

// Usage errors are one line each.
int UsageError(const std::string& problem) {
    // The message goes to standard error, which keeps standard output free for results when it is
    // piped into another program.
    std::fprintf(stderr, "radix-cli: %s (usage: radix-cli eval|encode|decode|encodings|help [ARGS...]; "
                         "radix-cli --help tells more)\n",
                 problem.c_str());
    return 2;
}

// Everything written must have reached standard output: a full disk or a closed file is an error
// of its own, not a success.
int Finish(const std::string& command, int status) {
    // Standard output may be buffered, so a failed write can show up only at the flush. The ferror
    // test catches a write that failed earlier even when the last flush succeeds.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
    // Copied at once because the fprintf below may change errno. It can be 0 when nothing recorded
    // a reason, and EIO then gives strerror something to describe.
    const int error = errno;
    std::fprintf(stderr, "radix-cli%s%s: cannot write standard output: %s\n", command.empty() ? "" : " ",
                 command.c_str(), std::strerror(error != 0 ? error : EIO));
    return Tarnix::Cli::kExitIoError;
}

// Chooses the command by exact, case-sensitive name and passes its exit status back unchanged.
// main hands that status to Finish, which replaces it only when the output could not be written.
int Run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "eval") return Tarnix::Cli::RunEval(args);
    if (command == "encode") return Tarnix::Cli::RunEncode(args);
    if (command == "decode") return Tarnix::Cli::RunDecode(args);
    if (command == "encodings") return Tarnix::Cli::RunEncodings(args);
    return UsageError("unknown command '" + command + "'");
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return UsageError("a command is needed");
    const std::string command = argv[1];
    // With a command and nothing after it, argv + 2 equals argv + argc and the vector is empty.
    // The argc test above must come first, or the range would start past its end.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h" || (command == "help" && args.empty())) {
        std::fputs(kHelp, stdout);
        return Finish({}, 0);
    }
    if (command == "help") {
        if (args.size() > 1) return UsageError("help takes one command name");
        // args[0] exists here because help without arguments was answered above. "help eval"
        // becomes Run("eval", {"--help"}), so each command keeps its own help text in one place.
        return Finish(args[0], Run(args[0], {"--help"}));
    }
    if (command == "--version") {
        std::printf("radix-cli %s\n", RADIX_VERSION);
        return Finish({}, 0);
    }
    return Finish(command, Run(command, args));
}
