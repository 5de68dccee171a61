// radix-cli encode, decode and encodings: the text encoding converter on the command line.
#include "cli/Commands.h"

#include "encoding/CodePageConverter.h"
#include "encoding/Encoding.h"
#include "encoding/Utils.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnix::Cli {

namespace {

using CalcHelper::Encoding;

// Reads "--cp N VALUE" (the option may also follow the value, and "--cp=N" is accepted).
// On a usage error prints one line to stderr and returns nullptr.
const Encoding* ParseArgs(const char* command, const std::vector<std::string>& args, std::string& value) {
    std::string codePageText;
    bool haveCodePage = false;
    bool haveValue = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--cp") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "radix-cli %s: --cp needs a code page number\n", command);
                return nullptr;
            }
            codePageText = args[++i];
            haveCodePage = true;
        } else if (!optionsEnded && arg.rfind("--cp=", 0) == 0) {
            codePageText = arg.substr(5);
            haveCodePage = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "radix-cli %s: unknown option '%s'\n", command, arg.c_str());
            return nullptr;
        } else if (haveValue) {
            std::fprintf(stderr, "radix-cli %s: one argument expected, more given (quote it)\n", command);
            return nullptr;
        } else {
            value = arg;
            haveValue = true;
        }
    }
    if (!haveCodePage || !haveValue) {
        std::fprintf(stderr, "usage: radix-cli %s --cp N %s\n", command,
                     std::string_view(command) == "encode" ? "TEXT" : "BYTES");
        return nullptr;
    }
    int codePage = 0;
    const char* first = codePageText.data();
    const char* last = first + codePageText.size();
    const auto [end, ec] = std::from_chars(first, last, codePage);
    if (ec != std::errc() || end != last || codePageText.empty()) {
        std::fprintf(stderr, "radix-cli %s: code page '%s' is not a number\n", command, codePageText.c_str());
        return nullptr;
    }
    const Encoding* e = CalcHelper::FindEncoding(codePage);
    if (e == nullptr) {
        std::fprintf(stderr, "radix-cli %s: code page %d is not offered (see radix-cli encodings)\n", command,
                     codePage);
    }
    return e;
}

void PrintLine(std::u16string_view text) {
    const std::string utf8 = CalcHelper::ToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

bool IsBlank(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n,") == std::string_view::npos;
}

} // namespace

int RunEncode(const std::vector<std::string>& args) {
    std::string text;
    const Encoding* e = ParseArgs("encode", args, text);
    if (e == nullptr) return 2;
    PrintLine(CalcHelper::Utils::StringEncoding(*e, CalcHelper::FromUtf8(text)));
    return 0;
}

int RunDecode(const std::vector<std::string>& args) {
    std::string bytes;
    const Encoding* e = ParseArgs("decode", args, bytes);
    if (e == nullptr) return 2;
    const std::u16string byteString = CalcHelper::FromUtf8(bytes);
    PrintLine(CalcHelper::Utils::BytesStringEncoding(*e, byteString));
    // The converter shows the empty text for a byte string it cannot read; say why here. Bytes
    // that do decode to the empty text (a UTF-7 shift with no character in it) are no error.
    std::vector<std::uint8_t> buffer((byteString.size() + 1) / 2);
    if (CalcHelper::Utils::HexStringToBytes(byteString, buffer) == 0 && !IsBlank(bytes)) {
        std::fprintf(stderr, "radix-cli decode: '%s' holds no complete byte\n", bytes.c_str());
        return 1;
    }
    return 0;
}

int RunEncodings(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: radix-cli encodings\n");
        return 2;
    }
    for (const Encoding& e : CalcHelper::AllEncodings()) {
        std::printf("%d\t%.*s\n", e.CodePage, static_cast<int>(e.WebName.size()), e.WebName.data());
    }
    return 0;
}

} // namespace Tarnix::Cli
