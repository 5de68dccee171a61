// radix-cli eval: the expression engine on the command line.
//
//   radix-cli eval [--type NAME] [--var NAME=EXPR]... [--as FORMAT[:FORM]] [--json] [EXPR...]
//
// Each EXPR, or each line of standard input when none is given, is evaluated and shown in the seven
// result forms. Uses only the number core and the expression engine.
#include "cli/Commands.h"

#include "core/CopyFormats.h"

#include "expression/ExpHelper2.h"
#include "expression/ExpressionDiagnosis.h"
#include "expression/ExpressionHooks.h"
#include "expression/ResultForms.h"
#include "expression/VariableNames.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

namespace Tarnix::Cli {

namespace {

using CalcHelper::ExpHelper2;
using CalcHelper::ExpNumber;
using CalcHelper::ResultForms;
using CalcHelper::UnionNumber;

// ---- UTF-8 in and out ----

// Appends the UTF-16 form of UTF-8 bytes; every ill-formed sequence (each maximal invalid subpart)
// becomes U+FFFD. NUL bytes are kept as U+0000.
void AppendUtf16(std::string_view in, std::u16string& out) {
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    const std::size_t base = out.size();
    out.resize(base + n); // one UTF-16 unit per byte at most
    char16_t* o = out.data() + base;
    std::size_t i = 0;
    while (i < n) {
        const unsigned b = s[i];
        if (b < 0x80) {
            *o++ = (static_cast<char16_t>(b));
            ++i;
            continue;
        }
        int need;
        std::uint32_t cp;
        unsigned lo = 0x80, hi = 0xBF; // the allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F; // no encoded surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            *o++ = (u'\uFFFD');
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            const unsigned lower = k == 0 ? lo : 0x80u;
            const unsigned upper = k == 0 ? hi : 0xBFu;
            if (j >= n || s[j] < lower || s[j] > upper) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        if (!ok) {
            *o++ = (u'\uFFFD');
            i = j; // the maximal subpart that was valid so far is replaced by one U+FFFD
            continue;
        }
        if (cp < 0x10000) {
            *o++ = (static_cast<char16_t>(cp));
        } else {
            cp -= 0x10000;
            *o++ = (static_cast<char16_t>(0xD800 + (cp >> 10)));
            *o++ = (static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        i = j;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
}

std::u16string ToUtf16(std::string_view in) {
    std::u16string out;
    out.reserve(in.size());
    AppendUtf16(in, out);
    return out;
}

// Standard output through one large buffer; bytes are written in place, with room made first.
class Output {
public:
    Output() : _buf(kSize) {}
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more bytes at Cursor().
    char* Room(std::size_t n) {
        if (static_cast<std::size_t>(_buf.size() - _used) < n) {
            Flush();
            if (_buf.size() < n) _buf.resize(n);
        }
        return _buf.data() + _used;
    }
    void Advance(char* end) { _used = static_cast<std::size_t>(end - _buf.data()); }
    void Put(std::string_view s) {
        char* p = Room(s.size());
        std::memcpy(p, s.data(), s.size());
        Advance(p + s.size());
    }
    void Put(char c) {
        char* p = Room(1);
        *p = c;
        Advance(p + 1);
    }
    // Drops trailing blanks of what is buffered.
    void TrimBlanks() {
        while (_used > 0 && _buf[_used - 1] == ' ') --_used;
    }
    void Flush() {
        if (_used > 0) std::fwrite(_buf.data(), 1, _used, stdout);
        _used = 0;
    }

private:
    static constexpr std::size_t kSize = 1 << 20;
    std::vector<char> _buf;
    std::size_t _used = 0;
};

// Writes the UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD. At most 3 bytes per
// UTF-16 unit.
char* WriteUtf8(std::u16string_view in, char* out) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        std::uint32_t cp = in[i];
        if (cp < 0x80) {
            *out++ = static_cast<char>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (cp >> 18));
            *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

void PutUtf8(Output& out, std::u16string_view text) {
    char* p = out.Room(3 * text.size());
    out.Advance(WriteUtf8(text, p));
}

// A JSON string: quotation marks, backslashes and control characters escaped (at most 6 bytes per
// UTF-16 unit).
void PutJsonString(Output& out, std::u16string_view in) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* p = out.Room(6 * in.size() + 2);
    *p++ = '"';
    std::size_t from = 0;
    for (std::size_t i = 0; i <= in.size(); ++i) {
        const bool atEnd = i == in.size();
        const char16_t c = atEnd ? 0 : in[i];
        if (!atEnd && c >= 0x20 && c != u'"' && c != u'\\') continue;
        p = WriteUtf8(in.substr(from, i - from), p);
        from = i + 1;
        if (atEnd) break;
        *p++ = '\\';
        switch (c) {
        case u'"': *p++ = '"'; break;
        case u'\\': *p++ = '\\'; break;
        case u'\n': *p++ = 'n'; break;
        case u'\r': *p++ = 'r'; break;
        case u'\t': *p++ = 't'; break;
        case u'\b': *p++ = 'b'; break;
        case u'\f': *p++ = 'f'; break;
        default:
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = kHex[c >> 4];
            *p++ = kHex[c & 15];
        }
    }
    *p++ = '"';
    out.Advance(p);
}

// ---- Variables ----

struct Variable {
    std::u16string name;
    UnionNumber value;
};

std::vector<Variable>& Variables() {
    static std::vector<Variable> vars;
    return vars;
}

// The names of Variables(), each under its position.
CalcHelper::VariableNames& VariableIndex() {
    static CalcHelper::VariableNames names;
    return names;
}

// Defines a variable; a name defined again keeps its place and takes the new value.
void DefineVariable(const std::u16string& name, UnionNumber value) {
    auto& vars = Variables();
    if (const std::optional<std::uint64_t> at = VariableIndex().Find(name)) {
        vars[*at].value = value;
        return;
    }
    VariableIndex().Add(name, vars.size());
    vars.push_back({name, value});
}

// The first variable, in the order defined, whose name the text after "$" begins with.
std::size_t LookUpVariable(std::u16string_view rest, UnionNumber& value) {
    const std::optional<CalcHelper::VariableNames::Match> match = VariableIndex().FirstPrefixOf(rest);
    if (!match) return 0;
    value = Variables()[match->key].value;
    return match->length;
}

bool IsWhite(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsBlank(std::u16string_view s) {
    for (char16_t c : s)
        if (!IsWhite(c)) return false;
    return true;
}

// The variable editor's name rule: one word; surrounding white space is dropped, inner white space
// makes the name empty.
std::u16string TrimEx(std::u16string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsWhite(s[i])) ++i;
    const std::size_t begin = i;
    while (i < s.size() && !IsWhite(s[i])) ++i;
    const std::size_t end = i;
    while (i < s.size() && IsWhite(s[i])) ++i;
    if (i < s.size()) return {};
    return std::u16string(s.substr(begin, end - begin));
}

// ---- Types ----

struct TypeName {
    const char* name;
    int size;
    bool isSigned;
};
// Inherit is the entry type, signed 64-bit at start.
constexpr std::array<TypeName, 9> kTypes{{{"inherit", 8, true},
                                          {"int8", 1, true},
                                          {"int16", 2, true},
                                          {"int32", 4, true},
                                          {"int64", 8, true},
                                          {"uint8", 1, false},
                                          {"uint16", 2, false},
                                          {"uint32", 4, false},
                                          {"uint64", 8, false}}};

const TypeName* FindType(std::string_view text) {
    for (const TypeName& t : kTypes) {
        const std::string_view name(t.name);
        if (name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == name[i];
        }
        if (same) return &t;
    }
    return nullptr;
}

void SetType(int size, bool isSigned) {
    ExpNumber::SetNumSize(size);
    ExpNumber::SetSigned(isSigned);
}

// ---- Output ----

class Printer {
public:
    explicit Printer(bool json) : _json(json) {}

    // In text mode each block starts with its expression when more than one is evaluated.
    void SetHeaded(bool headed) { _headed = headed; }

    // --as: each result copied in one format from one of its forms, one line each.
    void SetAs(const CalcHelper::CopyFormatInfo* format, CalcHelper::ResultForm form) {
        _as = format;
        _asForm = form;
    }

    // Shows one result, which Calc has just given; returns true when it is a value without message.
    bool Show(std::u16string_view expr, const ExpNumber& r) {
        if (r.HasMessage()) _diagnosis = CalcHelper::Diagnose(expr, r, ExpHelper2::LastStop());
        if (_json) {
            CalcHelper::FormatResult(r, _forms);
            ShowJson(expr, r);
        } else if (&r == &ExpNumber::Empty) {
            NotAnExpression(expr);
        } else if (_as != nullptr) {
            ShowAs(r);
        } else {
            CalcHelper::FormatResult(r, _forms);
            ShowText(expr);
        }
        return r.Message() == nullptr;
    }

    // A blank input line: one object in JSON, so that output lines stay aligned with input lines;
    // nothing in text mode.
    void ShowBlank(std::u16string_view line) {
        if (!_json) return;
        _out.Put("{\"expr\": ");
        PutJsonString(_out, line);
        _out.Put(", \"blank\": true}\n");
    }

    void Flush() {
        _out.Flush();
        std::fflush(stdout);
    }

private:
    // Standard output first, so that the two streams keep their order where they meet.
    void NotAnExpression(std::u16string_view expr) {
        Flush();
        static constexpr std::string_view kLead = "radix-cli: not an expression: ";
        _err.resize(kLead.size() + 3 * expr.size() + 1);
        std::memcpy(_err.data(), kLead.data(), kLead.size());
        char* end = WriteUtf8(expr, _err.data() + kLead.size());
        *end++ = '\n';
        std::fwrite(_err.data(), 1, static_cast<std::size_t>(end - _err.data()), stderr);
        // Counted from 1 for people, as the window counts; JSON counts from 0.
        std::string why = "radix-cli: at " + std::to_string(CharacterIndex(expr, _diagnosis.at) + 1) + ": ";
        const std::size_t lead = why.size();
        why.resize(lead + 3 * _diagnosis.reason.size() + 1);
        end = WriteUtf8(_diagnosis.reason, why.data() + lead);
        *end++ = '\n';
        std::fwrite(why.data(), 1, static_cast<std::size_t>(end - why.data()), stderr);
    }

    // A position in UTF-16 units as a count of characters: a surrogate pair is one.
    static std::size_t CharacterIndex(std::u16string_view text, std::size_t at) {
        std::size_t n = 0;
        for (std::size_t k = 0; k < at && k < text.size(); ++k)
            if (!(text[k] >= 0xDC00 && text[k] <= 0xDFFF && k > 0 && text[k - 1] >= 0xD800 &&
                  text[k - 1] <= 0xDBFF))
                ++n;
        return n;
    }

    void Line(std::string_view label, const std::u16string& value) {
        _out.Put(label);
        if (value.empty()) _out.TrimBlanks(); // no trailing blanks
        else PutUtf8(_out, value);
        _out.Put('\n');
    }

    // The forms in the order of the expression page.
    void ShowText(std::u16string_view expr) {
        if (_blocks++ > 0) _out.Put('\n');
        if (_headed) {
            PutUtf8(_out, expr);
            _out.Put('\n');
        }
        Line("Hex    ", _forms.Hex);
        Line("INT    ", _forms.INT);
        Line("UINT   ", _forms.UINT);
        Line("FLOAT  ", _forms.FLOAT);
        Line("DOUBLE ", _forms.DOUBLE);
        Line("OCT    ", _forms.OCT);
        Line("BIN    ", _forms.BIN);
    }

    // A result with a message shows the message, as every form does.
    std::string AsText(const ExpNumber& r) const {
        if (r.Message() != nullptr) return {};
        const CalcHelper::CopySource source = CalcHelper::ResultFormSource(
            r.ValueBuffer(), ExpNumber::NumSize(), ExpNumber::Signed(), _asForm);
        return CalcHelper::FormatCopy(_as->Format, source);
    }

    void ShowAs(const ExpNumber& r) {
        if (r.Message() != nullptr) PutUtf8(_out, r.Message());
        else _out.Put(AsText(r));
        _out.Put('\n');
    }

    void Field(std::string_view key, const std::u16string& value) {
        _out.Put(key);
        PutJsonString(_out, value);
    }

    void ShowJson(std::u16string_view expr, const ExpNumber& r) {
        _out.Put("{\"expr\": ");
        PutJsonString(_out, expr);
        _out.Put(", \"message\": ");
        if (r.Message() == nullptr) _out.Put("null");
        else PutJsonString(_out, r.Message());
        static constexpr char kHex[] = "0123456789ABCDEF";
        const std::uint64_t raw = r.ValueBuffer().UInt64();
        char* p = _out.Room(11 + 16 + 1);
        std::memcpy(p, ", \"raw\": \"", 10);
        p += 10;
        for (int shift = 60; shift >= 0; shift -= 4) *p++ = kHex[(raw >> shift) & 15];
        *p++ = '"';
        _out.Advance(p);
        Field(", \"Hex\": ", _forms.Hex);
        Field(", \"INT\": ", _forms.INT);
        Field(", \"UINT\": ", _forms.UINT);
        Field(", \"FLOAT\": ", _forms.FLOAT);
        Field(", \"DOUBLE\": ", _forms.DOUBLE);
        Field(", \"OCT\": ", _forms.OCT);
        Field(", \"BIN\": ", _forms.BIN);
        if (_as != nullptr) {
            _out.Put(", \"as\": ");
            const std::string text = AsText(r);
            PutJsonString(_out, ToUtf16(text));
        }
        if (r.HasMessage()) {
            _out.Put(", \"error\": {\"at\": ");
            if (_diagnosis.hasPosition)
                _out.Put(std::to_string(CharacterIndex(expr, _diagnosis.at)));
            else
                _out.Put("null");
            _out.Put(", \"reason\": ");
            PutJsonString(_out, _diagnosis.reason);
            _out.Put("}");
        }
        _out.Put("}\n");
    }

    bool _json;
    bool _headed = false;
    const CalcHelper::CopyFormatInfo* _as = nullptr;
    CalcHelper::ResultForm _asForm = CalcHelper::ResultForm::Hex;
    Output _out;
    ResultForms _forms;
    std::size_t _blocks = 0; // text blocks shown
    std::string _err;
    CalcHelper::ExpressionDiagnosis _diagnosis; // of the result being shown, when it is no value
};

// Reads up to n bytes of standard input; 0 at its end, -1 on a read error (errno tells which). A
// terminal gives each line as soon as it is typed.
ssize_t ReadInput(char* to, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, to, n);
        if (got >= 0 || errno != EINTR) return got;
    }
}

// Evaluates every line of standard input (without its "\n" or "\r\n"). Blank lines are no
// expressions and leave the exit status alone. Text output is headed by the expressions when more
// than one line is evaluated, so the first is held back until a second one comes; on a terminal
// each answer follows its typed line at once, with no heading. A failed read ends the input after
// its last complete line and sets readFailed (errno tells why).
bool EvalStdin(Printer& printer, bool json, bool& readFailed) {
    const bool interactive = ::isatty(STDIN_FILENO) == 1;
    bool allValues = true;
    std::string pending; // bytes of the line being read
    std::u16string text;
    std::u16string first; // text mode: the first expression, until another one comes
    bool holdingFirst = false;
    std::size_t evaluated = 0;
    std::vector<char> block(1 << 16);
    auto show = [&](std::u16string_view expr) {
        allValues = printer.Show(expr, ExpHelper2::Calc(expr)) && allValues;
    };
    auto evalLine = [&](std::string_view bytes) {
        if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
        text.clear();
        AppendUtf16(bytes, text);
        if (IsBlank(text)) {
            printer.ShowBlank(text);
        } else if (json || interactive) {
            show(text);
        } else if (evaluated++ == 0) {
            first.swap(text);
            holdingFirst = true;
        } else {
            if (holdingFirst) {
                printer.SetHeaded(true);
                show(first);
                std::u16string().swap(first);
                holdingFirst = false;
            }
            show(text);
        }
        if (interactive) printer.Flush();
    };
    for (;;) {
        const ssize_t got = ReadInput(block.data(), block.size());
        if (got < 0) {
            readFailed = true;
            pending.clear(); // a line cut off by the failure is not the line that was sent
            break;
        }
        if (got == 0) break;
        std::string_view chunk(block.data(), static_cast<std::size_t>(got));
        for (;;) {
            const std::size_t nl = chunk.find('\n');
            if (nl == std::string_view::npos) break;
            if (pending.empty()) {
                evalLine(chunk.substr(0, nl));
            } else {
                pending.append(chunk.substr(0, nl));
                evalLine(pending);
                pending.clear();
            }
            chunk.remove_prefix(nl + 1);
        }
        pending.append(chunk);
    }
    if (!pending.empty()) evalLine(pending);
    if (holdingFirst) show(first);
    return allValues;
}

constexpr const char* kEvalHelp =
    "usage: radix-cli eval [--type NAME] [--var NAME=EXPR]... [--as FORMAT[:FORM]] [--json] [EXPR...]\n"
    "\n"
    "Evaluates each EXPR, or each line of standard input when none is given, and shows the result in\n"
    "seven forms: Hex, INT (signed decimal), UINT (unsigned decimal), FLOAT (the low 32 bits as a\n"
    "single float), DOUBLE (the 64 bits as a double float), OCT and BIN. When more than one is\n"
    "evaluated, each block starts with its expression. A blank line of standard input is no\n"
    "expression: it prints nothing (with --json a blank object) and leaves the exit status alone.\n"
    "\n"
    "options:\n"
    "  --type NAME      the number type: Inherit (the default, signed 64-bit), Int8, Int16, Int32,\n"
    "                   Int64, UInt8, UInt16, UInt32 or UInt64, in any case; its width and signedness\n"
    "                   rule integer arithmetic and the Hex, INT, UINT, OCT and BIN forms\n"
    "  --var NAME=EXPR  defines the variable $NAME as the value of EXPR, evaluated as Int64 in the\n"
    "                   order given, so that later ones may use earlier ones; a name given again\n"
    "                   takes the new value\n"
    "  --as FORMAT[:FORM]\n"
    "                   one line a result instead of the seven forms: the form FORM (hex, int,\n"
    "                   uint, oct or bin, hex by default; float or double, float by default, for\n"
    "                   the float formats) copied as FORMAT, as the window's Copy as menu gives it:\n"
    "                     plain        the digits a copy gives (1F)\n"
    "                     prefixed     with the radix prefix (0x1F, 0b11111, 0o37)\n"
    "                     padded       zero-padded to the width (0x0000001F)\n"
    "                     c            a C/C++ literal (0x0000'001Fu, -5ll)\n"
    "                     csharp       a C# literal (0x0000_001F)\n"
    "                     rust         a Rust literal (0x1F_u32)\n"
    "                     python       a Python literal (0x1F, -0x5)\n"
    "                     float        the float literal that reads back to the same bits (1.5f);\n"
    "                                  infinity is std::numeric_limits<T>::infinity(), NaN\n"
    "                                  std::bit_cast<T>(its bits)\n"
    "                     hex-float    the exact value as a hexadecimal float (0x1.8p+0f)\n"
    "                     bytes-le     the bytes in memory order ({ 0x1F, 0x00, 0x00, 0x00 })\n"
    "                     bytes-be     the bytes, most significant first\n"
    "                     byte-string  the bytes in memory order, escaped (\"\\x1F\\x00\\x00\\x00\")\n"
    "                   a result with a message shows the message; with --json each object gains\n"
    "                   \"as\", empty for a message\n"
    "  --json           one JSON object a line: expr, message (null for a value), raw (the 64-bit\n"
    "                   pattern in hexadecimal), the seven forms and, for a result that is no value,\n"
    "                   error with at and reason; a blank line of standard input\n"
    "                   gives {\"expr\": TEXT, \"blank\": true}\n"
    "  --               the arguments that follow are expressions, even those starting with --\n"
    "  -h, --help       this help\n"
    "\n"
    "Integer expressions (the default):\n"
    "  numbers    decimal 255, 1,000 or 1_000 (commas and underscores separate digits); hexadecimal\n"
    "             FF, 1F or 0x1F (a letter A-F anywhere makes a number hexadecimal: 1e is 30); octal\n"
    "             @377; binary #1010; max and min, the limits of the type\n"
    "  operators  from the loosest binding to the tightest:\n"
    "               |   ^   &   << >> >>> < >   + -   * / %   prefix - and ~\n"
    "             >> shifts arithmetically in signed types, >>> logically; < and > rotate left and\n"
    "             right; brackets group, and a bracket right after an operand multiplies: 2(3) is 6\n"
    "  a minus sign before an operand (a negative number or prefix -) needs a signed type\n"
    "Floating expressions, chosen by the first character that is not a space:\n"
    "  '          single precision (the low 32 bits)\n"
    "  '' or \"    double precision (all 64 bits)\n"
    "  numbers    1.5, .5, 2e-3, -4.25; a bit pattern with 0x, @ or # ('0x3F800000 is 1.0); e, pi,\n"
    "             inf or \u221E, nan; max and min, the largest finite value and its negative\n"
    "  operators  + - * / % (the remainder takes the sign of the left operand) and prefix -, bound\n"
    "             as above; brackets\n"
    "  functions  sin cos tan (in radians) sinh cosh tanh asin acos atan sqrt exp, in (natural\n"
    "             logarithm), lg (base 10), lb or ld (base 2), cif and cuf (a signed or unsigned\n"
    "             integer pattern to its floating value); pow(x,y) is x to the power y, log(x,b)\n"
    "             the logarithm of x to base b\n"
    "In both:\n"
    "  $NAME      a variable given by --var; names are case-sensitive, and the first one defined\n"
    "             that the text after $ starts with is taken\n"
    "  nb1..nb4   the calculator window's number boxes; radix-cli has none, so they are no\n"
    "             expression here\n"
    "  Spaces may stand between tokens; letters may be of either case, except in variable names.\n"
    "\n"
    "Integer arithmetic wraps at the width. Division or remainder by zero and a shift or rotation\n"
    "count out of range give \"undefined\", a cif or cuf that fails \"conversion fault\"; floating\n"
    "arithmetic gives infinities and NaN instead. A text that is not an expression is reported on\n"
    "standard error as \"radix-cli: not an expression: TEXT\" and, on the next line, where reading\n"
    "stopped and why: \"radix-cli: at 3: missing operand after +\" (counted in characters from 1). With\n"
    "--json it has \"message\": \"\", and every result that is no value gains \"error\": {\"at\": N,\n"
    "\"reason\": TEXT}, where \"at\" counts characters from 0, and is null for a message, which has no\n"
    "one place.\n"
    "\n"
    "Exit status: 0 when every expression gave a value, 1 when one gave a message or was not an\n"
    "expression, 2 on a usage error, 3 when standard input could not be read or standard output not\n"
    "written.\n"
    "\n"
    "examples:\n"
    "  radix-cli eval '1+2*3'\n"
    "  radix-cli eval --type UInt16 '(0x1F << 3) | 0xFF00'\n"
    "  radix-cli eval --type Int8 -- -128/-1             # wraps to -128\n"
    "  radix-cli eval \"'1.5+2\" \"''sqrt(2)\" \"'pow(2,10)\"\n"
    "  radix-cli eval --var a=5 --var 'b=$a*3' '$b-1'\n"
    "  radix-cli eval --type UInt32 --as c 0x1F          # 0x0000'001Fu\n"
    "  radix-cli eval --as hex-float:double \"''1/3\"\n"
    "  printf '1+1\\n\\nFF\\n' | radix-cli eval --json    # three objects, the second one blank\n";

int Usage(const char* problem, const std::string& detail = {}) {
    std::fprintf(stderr, "radix-cli eval: %s%s (usage: radix-cli eval [--type NAME] [--var NAME=EXPR]... "
                         "[--as FORMAT[:FORM]] [--json] [EXPR...])\n",
                 problem, detail.c_str());
    return 2;
}

// Reads FORMAT[:FORM] of --as; false when either is unknown or the format does not fit the form.
bool ParseAs(std::string_view text, const CalcHelper::CopyFormatInfo*& format, CalcHelper::ResultForm& form) {
    using CalcHelper::ResultForm;
    const std::size_t colon = text.find(':');
    format = CalcHelper::FindCopyFormat(text.substr(0, colon));
    if (format == nullptr) return false;
    if (colon == std::string_view::npos) {
        form = format->ForInteger ? ResultForm::Hex : ResultForm::Float;
        return true;
    }
    static constexpr std::pair<std::string_view, ResultForm> kForms[] = {
        {"hex", ResultForm::Hex},     {"int", ResultForm::Int},       {"uint", ResultForm::UInt},
        {"float", ResultForm::Float}, {"double", ResultForm::Double}, {"oct", ResultForm::Oct},
        {"bin", ResultForm::Bin}};
    for (const auto& [name, f] : kForms) {
        if (name != text.substr(colon + 1)) continue;
        form = f;
        const bool isFloat = f == ResultForm::Float || f == ResultForm::Double;
        return isFloat ? format->ForFloat : format->ForInteger;
    }
    return false;
}

int RunEvalCore(const std::vector<std::string>& args) {
    const TypeName* type = &kTypes[0];
    std::vector<std::string> varArgs;
    std::vector<std::string> exprs;
    bool json = false;
    const CalcHelper::CopyFormatInfo* asFormat = nullptr;
    CalcHelper::ResultForm asForm = CalcHelper::ResultForm::Hex;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 2 && arg.compare(0, 2, "--") == 0;
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) { // "-h" is never an expression
            std::fputs(kEvalHelp, stdout);
            return 0;
        } else if (isOption && (arg == "--type" || arg.rfind("--type=", 0) == 0)) {
            std::string name;
            if (arg == "--type") {
                if (i + 1 >= args.size()) return Usage("--type needs a type name");
                name = args[++i];
            } else {
                name = arg.substr(7);
            }
            type = FindType(name);
            if (type == nullptr)
                return Usage("unknown type '", name + "', expected one of Inherit, Int8, Int16, Int32, Int64, "
                                                       "UInt8, UInt16, UInt32, UInt64");
        } else if (isOption && (arg == "--var" || arg.rfind("--var=", 0) == 0)) {
            if (arg == "--var") {
                if (i + 1 >= args.size()) return Usage("--var needs NAME=EXPR");
                varArgs.push_back(args[++i]);
            } else {
                varArgs.push_back(arg.substr(6));
            }
        } else if (isOption && (arg == "--as" || arg.rfind("--as=", 0) == 0)) {
            std::string name;
            if (arg == "--as") {
                if (i + 1 >= args.size()) return Usage("--as needs a format");
                name = args[++i];
            } else {
                name = arg.substr(5);
            }
            if (!ParseAs(name, asFormat, asForm))
                return Usage("unknown format or form '", name + "' for --as (see radix-cli eval --help)");
        } else if (isOption && arg == "--json") {
            json = true;
        } else if (isOption) {
            return Usage("unknown option '", arg + "'");
        } else {
            exprs.push_back(arg);
        }
    }

    // Variables: evaluated as signed 64-bit, in the order given; a name defined again keeps its
    // place and takes the new value.
    CalcHelper::SetVariableHook(&LookUpVariable);
    Variables().clear(); // a command run again in the same process starts with none
    VariableIndex().Clear();
    SetType(8, true);
    for (const std::string& def : varArgs) {
        const std::size_t eq = def.find('=');
        if (eq == std::string::npos) return Usage("--var needs NAME=EXPR, got '", def + "'");
        const std::u16string name = TrimEx(ToUtf16(std::string_view(def).substr(0, eq)));
        if (name.empty()) return Usage("--var name is empty or has inner white space: '", def.substr(0, eq) + "'");
        const ExpNumber& r = ExpHelper2::Calc(ToUtf16(std::string_view(def).substr(eq + 1)));
        if (r.Message() != nullptr)
            return Usage("--var value does not evaluate: '", def.substr(eq + 1) + "'");
        DefineVariable(name, r.ValueBuffer());
    }

    SetType(type->size, type->isSigned);
    Printer printer(json);
    if (asFormat != nullptr) printer.SetAs(asFormat, asForm);
    bool allValues = true;
    bool readFailed = false;
    if (exprs.empty()) {
        allValues = EvalStdin(printer, json, readFailed);
    } else {
        printer.SetHeaded(exprs.size() > 1);
        for (const std::string& e : exprs) {
            const std::u16string text = ToUtf16(e);
            allValues = printer.Show(text, ExpHelper2::Calc(text)) && allValues;
        }
    }
    if (readFailed) {
        const int error = errno;
        printer.Flush();
        errno = error;
        return InputError("eval");
    }
    printer.Flush();
    return allValues ? 0 : 1;
}

} // namespace

int RunEval(const std::vector<std::string>& args) {
    try {
        return RunEvalCore(args);
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        std::fputs("radix-cli eval: out of memory\n", stderr);
        return 1;
    }
}

} // namespace Tarnix::Cli
