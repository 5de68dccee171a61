// radix-cli: evaluate expressions and convert text to and from byte strings.
#include "cli/Commands.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
void PrintUsage(std::FILE* to) {
    std::fputs("usage:\n"
               "  radix-cli eval [--type NAME] [--var NAME=EXPR]... [--json] [EXPR...]\n"
               "  radix-cli encode --cp N TEXT\n"
               "  radix-cli decode --cp N BYTES\n"
               "  radix-cli encodings\n",
               to);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "eval") return Tarnix::Cli::RunEval(args);
    if (command == "encode") return Tarnix::Cli::RunEncode(args);
    if (command == "decode") return Tarnix::Cli::RunDecode(args);
    if (command == "encodings") return Tarnix::Cli::RunEncodings(args);
    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(stdout);
        return 0;
    }
    std::fprintf(stderr, "radix-cli: unknown command '%s'\n", command.c_str());
    PrintUsage(stderr);
    return 2;
}
