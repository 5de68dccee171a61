// radix-cli encode, decode and encodings: the text encoding converter on the command line.
#include "cli/Commands.h"

#include "encoding/CodePageConverter.h"
#include "encoding/Encoding.h"
#include "encoding/Utils.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarnix::Cli {

namespace {

using CalcHelper::Encoding;

// Printed with fputs, so a percent sign in it would need no doubling. The examples hold UTF-8 as
// hex escapes, and such an escape swallows every hexadecimal digit that follows it: text starting
// with a digit or a to f right after one needs a split literal. In the 52936 example 7E 7B opens
// the two-byte mode, 56 50 4E 44 are the two characters and 7E 7D returns to ASCII, which is the
// initial state the text speaks of.
constexpr const char* kEncodeHelp =
    "usage: radix-cli encode --cp N [--strict] [--] [TEXT]\n"
    "\n"
    "Prints the bytes of TEXT in code page N as a byte string: two upper-case hexadecimal digits\n"
    "a byte, separated by single spaces. The bytes start and end in the code page's initial state.\n"
    "Without TEXT the text is all of standard input, read as UTF-8, less one final line end (LF or\n"
    "CR LF) if it has one; any other line ends are part of the text.\n"
    "\n"
    "A character the code page lacks is written as \"?\", and standard error says how many were.\n"
    "\n"
    "options:\n"
    "  --cp N, --cp=N  the code page (radix-cli encodings lists them)\n"
    "  --strict        exit with status 1 when a character was replaced (the bytes are printed)\n"
    "  --              ends the options, for a text that starts with \"-\"\n"
    "  --help          prints this help\n"
    "\n"
    "exit status: 0 done, 1 a character was replaced under --strict, 2 a usage error, 3 standard\n"
    "input could not be read or standard output not written\n"
    "\n"
    "examples:\n"
    "  radix-cli encode --cp 65001 Hi                 48 69\n"
    "  radix-cli encode --cp 1200 Hi                  48 00 69 00\n"
    "  radix-cli encode --cp 52936 'Hi\xE4\xB8\xAD\xE6\x96\x87'           48 69 7E 7B 56 50 4E 44 7E 7D\n"
    "  radix-cli encode --cp 20127 --strict 'caf\xC3\xA9'    63 61 66 3F, exit status 1\n"
    "  printf 'a\\n' | radix-cli encode --cp 65001   61\n";

constexpr const char* kDecodeHelp =
    "usage: radix-cli decode --cp N [--strict] [--] [BYTES]\n"
    "\n"
    "Prints the text that code page N decodes from the byte string BYTES, as UTF-8. A byte is two\n"
    "hexadecimal digits of either case, optionally after 0x; spaces, tabs, line ends and commas may\n"
    "stand between bytes, and pairs may also be written together (4869). An incomplete last byte is\n"
    "dropped. Without BYTES the byte string is all of standard input (its line ends separate bytes).\n"
    "\n"
    "Bytes that do not decode become U+FFFD, and standard error says how many characters were\n"
    "replaced.\n"
    "\n"
    "options:\n"
    "  --cp N, --cp=N  the code page (radix-cli encodings lists them)\n"
    "  --strict        exit with status 1 when bytes did not decode (the text is printed)\n"
    "  --              ends the options\n"
    "  --help          prints this help\n"
    "\n"
    "exit status: 0 done, 1 the byte string is invalid, or bytes did not decode under --strict,\n"
    "2 a usage error, 3 standard input could not be read or standard output not written\n"
    "\n"
    "examples:\n"
    "  radix-cli decode --cp 65001 '48 69'                 Hi\n"
    "  radix-cli decode --cp 65001 0x48,0x69               Hi\n"
    "  radix-cli decode --cp 932 '93 FA 96 7B'             \xE6\x97\xA5\xE6\x9C\xAC\n"
    "  radix-cli decode --cp 65001 --strict '41 C3'        A\xEF\xBF\xBD, exit status 1\n"
    "  radix-cli encode --cp 50220 x | radix-cli decode --cp 50220\n";

// The first example quotes the start of the list that RunEncodings prints, so it has to follow any
// change to the converter's order.
constexpr const char* kEncodingsHelp =
    "usage: radix-cli encodings\n"
    "\n"
    "Lists the code pages that encode and decode take, one a line in the converter's order: the\n"
    "code page number, a tab and the encoding's web name. Two code pages may share a web name\n"
    "(50220 and 50222 are both iso-2022-jp); the number tells them apart.\n"
    "\n"
    "options:\n"
    "  --help  prints this help\n"
    "\n"
    "exit status: 0 done, 2 a usage error, 3 standard output could not be written\n"
    "\n"
    "examples:\n"
    "  radix-cli encodings                 932<TAB>shift_jis, 936<TAB>gb2312, ...\n"
    "  radix-cli encodings | grep -i utf\n";

// What ParseArgs hands to RunEncode and RunDecode. It is complete only when ParseArgs returns
// nullopt; after a returned status, encoding may still be null and the other fields half filled.
struct Request {
    const Encoding* encoding = nullptr;
    // An empty argument is still a value: encode --cp 65001 "" converts the empty text and does
    // not wait for standard input.
    std::optional<std::string> value; // none: read standard input
    bool strict = false;
};

// Reads "--cp N [--strict] [VALUE]" in any order ("--cp=N" too). Returns the exit status when the
// command ends here: 0 after --help, 2 after a usage error (one line on stderr).
std::optional<int> ParseArgs(const char* command, const char* help, const std::vector<std::string>& args,
                             Request& request) {
    // Kept as text until the loop ends, so a repeated option simply overwrites it: --cp 932 --cp
    // 1200 selects 1200. Mistakes in the options are therefore reported before a bad number is.
    std::string codePageText;
    bool haveCodePage = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" is dropped. A second one comes after optionsEnded is set, fails all
        // the option tests and becomes the value.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            // Arguments are handled from left to right, so help wins over a missing --cp or a
            // later mistake, but an unknown option before it has already ended the command with 2.
            std::fputs(help, stdout);
            return 0;
        } else if (!optionsEnded && arg == "--strict") {
            request.strict = true;
        } else if (!optionsEnded && arg == "--cp") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "radix-cli %s: --cp needs a code page number\n", command);
                return 2;
            }
            // The next argument is taken whatever it looks like: in "--cp --strict" the word
            // --strict becomes the code page text and is refused below as no number.
            codePageText = args[++i];
            haveCodePage = true;
        } else if (!optionsEnded && arg.rfind("--cp=", 0) == 0) {
            codePageText = arg.substr(5);
            // A lone "-" is a value, not an option. A value such as -x has to follow "--", or it
            // is refused here.
            haveCodePage = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "radix-cli %s: unknown option '%s'\n", command, arg.c_str());
            return 2;
        } else if (request.value) {
            std::fprintf(stderr, "radix-cli %s: one argument expected, more given (quote it)\n", command);
            return 2;
        } else {
            request.value = arg;
        }
    }
    // Can be tested only after the loop, because --cp may stand after the value.
    if (!haveCodePage) {
        std::fprintf(stderr, "usage: radix-cli %s --cp N [--strict] [%s] (radix-cli %s --help)\n", command,
                     std::string_view(command) == "encode" ? "TEXT" : "BYTES", command);
        return 2;
    }
    int codePage = 0;
    const char* first = codePageText.data();
    const char* last = first + codePageText.size();
    const auto [end, ec] = std::from_chars(first, last, codePage);
    // The whole text must be the number. from_chars skips no white space and takes no plus sign,
    // so " 932" and "+932" fail, "932x" stops at the x with end before last, and a number too
    // large for int sets ec. A minus sign does parse, and FindEncoding then decides.
    if (ec != std::errc() || end != last || codePageText.empty()) {
        std::fprintf(stderr, "radix-cli %s: code page '%s' is not a number\n", command, codePageText.c_str());
        return 2;
    }
    request.encoding = CalcHelper::FindEncoding(codePage);
    if (request.encoding == nullptr) {
        std::fprintf(stderr, "radix-cli %s: code page %d is not offered (see radix-cli encodings)\n", command,
                     codePage);
        return 2;
    }
    // No status means the command goes on, with request.encoding not null.
    return std::nullopt;
}

// All of standard input, as bytes; none when it could not be read (errno tells why).
std::optional<std::string> ReadStandardInput() {
    std::string all;
    char chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) all.append(chunk, n);
    // fread gives 0 both at the end of input and on an error; ferror tells them apart. What was
    // read before an error is dropped, so a cut-off text is not converted as if it were whole.
    if (std::ferror(stdin)) return std::nullopt;
    return all;
}

// Drops one final line end, LF or CR LF: what a shell's echo or a file's last line adds.
void StripOneLineEnd(std::string& text) {
    // Removes one line end at most: "a\r\n" becomes "a", "a\n\n" becomes "a\n", and a carriage
    // return with no line feed after it stays.
    if (text.empty() || text.back() != '\n') return;
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
}

void PrintLine(std::u16string_view text) {
    const std::string utf8 = CalcHelper::ToUtf8(text);
    // Written by length, since decoded text may contain U+0000, where fputs would stop.
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

// Says on stderr how many characters a lossy conversion replaced; the exit status that follows.
int ReportReplacements(const char* command, std::size_t replaced, const char* by, const Request& request) {
    // With nothing replaced, stderr stays silent. Otherwise the count is reported with or without
    // --strict, which changes only the status.
    if (replaced == 0) return 0;
    std::fprintf(stderr, "radix-cli %s: %zu character%s replaced by %s in code page %d\n", command, replaced,
                 replaced == 1 ? "" : "s", by, request.encoding->CodePage);
    return request.strict ? 1 : 0;
}

// True for the empty string as well, as find_first_not_of finds nothing there. The set holds the
// separators that the decode help allows between bytes.
bool IsBlank(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n,") == std::string_view::npos;
}

} // namespace

int RunEncode(const std::vector<std::string>& args) {
    Request request;
    // Tests whether a status is present, not its value: the 0 after --help ends the command too.
    if (const std::optional<int> done = ParseArgs("encode", kEncodeHelp, args, request)) return *done;
    std::string text;
    if (request.value) {
        text = *request.value;
    } else {
        std::optional<std::string> input = ReadStandardInput();
        // InputError reads errno, so it is called straight after the failed read.
        if (!input) return InputError("encode");
        text = std::move(*input);
        // Only piped text loses its line end; one inside an argument was typed on purpose and is
        // encoded.
        StripOneLineEnd(text);
    }
    const std::u16string utf16 = CalcHelper::FromUtf8(text);
    std::size_t replaced = 0;
    // The result is not raw bytes but their hexadecimal text, "48 69" for Hi in 65001, which is
    // why PrintLine can print it.
    const std::u16string bytes = CalcHelper::Utils::StringEncoding(*request.encoding, utf16, &replaced);
    PrintLine(bytes);
    // An empty result is right for an empty text only; for any other it is reported as too long,
    // with status 1. The empty line has been printed by then.
    if (bytes.empty() && !utf16.empty()) {
        std::fprintf(stderr, "radix-cli encode: the text is too long to convert\n");
        return 1;
    }
    return ReportReplacements("encode", replaced, "\"?\"", request);
}

int RunDecode(const std::vector<std::string>& args) {
    Request request;
    if (const std::optional<int> done = ParseArgs("decode", kDecodeHelp, args, request)) return *done;
    // No line end is stripped here, unlike in RunEncode, because line ends merely separate bytes.
    std::optional<std::string> input = request.value ? request.value : ReadStandardInput();
    if (!input) return InputError("decode");
    const std::string& bytes = *input;
    const std::u16string byteString = CalcHelper::FromUtf8(bytes);
    std::size_t replaced = 0;
    PrintLine(CalcHelper::Utils::BytesStringEncoding(*request.encoding, byteString, &replaced));
    // The converter shows the empty text for a byte string it cannot read; say why here. Bytes
    // that do decode to the empty text (a UTF-7 shift with no character in it) are no error.
    std::vector<std::uint8_t> buffer((byteString.size() + 1) / 2);
    // Parses the string a second time just to learn whether it holds a byte. Two digits make a
    // byte, so half the length, rounded up, is room enough: "48 69" has 5 characters, 3 places and
    // 2 bytes. A blank input such as " , " is an empty byte string and ends with 0, while a single
    // "4" is neither blank nor a complete byte and ends with 1.
    if (CalcHelper::Utils::HexStringToBytes(byteString, buffer) == 0 && !IsBlank(bytes)) {
        if (request.value) {
            std::fprintf(stderr, "radix-cli decode: '%s' holds no complete byte\n", bytes.c_str());
        } else {
            std::fprintf(stderr, "radix-cli decode: standard input holds no complete byte\n");
        }
        return 1;
    }
    return ReportReplacements("decode", replaced, "U+FFFD", request);
}

// Does without ParseArgs, which would insist on --cp. Help is recognised only as the sole
// argument; with anything beside it the usage line and status 2 follow.
int RunEncodings(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kEncodingsHelp, stdout);
        return 0;
    }
    if (!args.empty()) {
        std::fprintf(stderr, "usage: radix-cli encodings (radix-cli encodings --help)\n");
        return 2;
    }
    for (const Encoding& e : CalcHelper::AllEncodings()) {
        // The name is printed by its length, so it needs no terminating null; the precision
        // argument of printf must be an int, hence the cast.
        std::printf("%d\t%.*s\n", e.CodePage, static_cast<int>(e.WebName.size()), e.WebName.data());
    }
    return 0;
}

} // namespace Tarnix::Cli
