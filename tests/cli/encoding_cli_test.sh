#!/usr/bin/env bash
# End-to-end checks of radix-cli encode, decode and encodings: arguments, standard input, counted
# replacements and --strict, help, and a round trip in every code page.
# usage: encoding_cli_test.sh PATH-TO-RADIX-CLI
set -u
cli=$1
source "$(dirname "$0")/check.sh"


# check_help NAME ARGS...: exit 0, nothing on stderr, the usage line first, options and examples.
check_help() {
    local name=$1
    shift
    local out rc err
    err=$(mktemp)
    out=$("$cli" "$@" 2>"$err")
    rc=$?
    local problems=""
    [[ $rc == 0 ]] || problems+=" exit $rc;"
    [[ ! -s $err ]] || problems+=" unexpected stderr '$(cat "$err")';"
    [[ $out == "usage: radix-cli $1"* ]] || problems+=" no usage line first;"
    [[ $out == *$'\noptions:\n'* && $out == *"--help"* ]] || problems+=" no options;"
    [[ $out == *$'\nexamples:\n  radix-cli '"$1"* ]] || problems+=" no examples;"
    rm -f "$err"
    tally "$name" "$problems"
}

check "Hi in UTF-16LE has no byte-order mark" 0 "48 00 69 00" "" -- encode --cp 1200 Hi
check "Hi in UTF-16BE" 0 "00 48 00 69" "" -- encode --cp 1201 Hi
check "Hi in UTF-8" 0 "48 69" "" -- encode --cp 65001 Hi
check "Japanese in 932" 0 "93 FA 96 7B 8C EA" "" -- encode --cp 932 "日本語"
check "unrepresentable character" 0 "41 3F" '^radix-cli encode: 1 character replaced by "\?" in code page 20127$' \
    -- encode --cp 20127 "Aé"
check "replacements counted" 0 "3F 3F 3F" "2 characters replaced" -- encode --cp 20127 "é?ü"
check "a question mark of the text is no replacement" 0 "41 3F" "" -- encode --cp 20127 "A?"
check "--strict fails a lossy encode and prints its bytes" 1 "41 3F" "1 character replaced" \
    -- encode --strict --cp 20127 "Aé"
check "--strict passes a faithful encode" 0 "41 42" "" -- encode --cp 20127 AB --strict
check "HZ closes its GB run" 0 "48 69 7E 7B 56 50 4E 44 7E 7D" "" -- encode --cp 52936 "Hi中文"
check "HZ in ASCII writes no shift" 0 "61" "" -- encode --cp 52936 a
check "HZ of one ideograph" 0 "7E 7B 56 50 7E 7D" "" -- encode --cp 52936 "中"
check "ISO-2022-JP ends in ASCII" 0 "1B 24 42 43 66 1B 28 42" "" -- encode --cp 50220 "中"
check "argument bytes that are not UTF-8" 0 "EF BF BD 41" "" -- encode --cp 65001 $'\xff''A'
check "empty text" 0 "" "" -- encode --cp 65001 ""
check "option after the text" 0 "48 69" "" -- encode Hi --cp 65001
check "text starting with a dash after --" 0 "2D 31" "" -- encode --cp 65001 -- -1
check "decode to UTF-8" 0 "日本語" "" -- decode --cp 932 "93 FA 96 7B 8C EA"
check "decode loose forms" 0 "Hi" "" -- decode --cp 65001 $'0x48,\t0X69\r\n'
check "decode pairs written together" 0 "Hi" "" -- decode --cp 65001 4869
check "decode ISO-2022-JP" 0 "日" "" -- decode --cp 50220 "1B 24 42 46 7C 1B 28 42"
check "bytes that do not decode" 0 "A�" '^radix-cli decode: 1 character replaced by U\+FFFD in code page 65001$' \
    -- decode --cp 65001 "41 C3"
check "each bad sequence counted" 0 "�A�" "2 characters replaced" -- decode --cp 65001 "FF 41 C3"
check "a U+FFFD of the bytes is no replacement" 0 "�" "" -- decode --cp 65001 "EF BF BD"
check "--strict fails a lossy decode and prints its text" 1 "A�" "1 character replaced" \
    -- decode --cp 65001 --strict "41 C3"
check "--strict passes a clean decode" 0 "Hi" "" -- decode --strict --cp 65001 "48 69"
check "incomplete last byte dropped" 0 "H" "" -- decode --cp 65001 "48 6"
check "blank byte string" 0 "" "" -- decode --cp 65001 "   "
check "bytes that decode to no character" 0 "" "" -- decode --cp 65000 "2B 41 2D"
check "invalid byte string" 1 "" "holds no complete byte" -- decode --cp 65001 "48 G9"
check "skipped code page" 2 "" "code page 1361" -- encode --cp 1361 Hi
check "unknown code page" 2 "" "code page 874" -- decode --cp 874 48
check "code page not a number" 2 "" "code page 'utf8'" -- encode --cp utf8 Hi
check "missing code page" 2 "" "usage: radix-cli encode" -- encode Hi
check "no bytes: standard input, here empty" 0 "" "" -- decode --cp 65001
check "no text: standard input, here empty" 0 "" "" -- encode --cp 65001

check_stdin "text from standard input, its line end dropped" 0 "48 69" "" 'Hi\n' -- encode --cp 65001
check_stdin "one CR LF dropped" 0 "48 69" "" 'Hi\r\n' -- encode --cp 65001
check_stdin "only one line end dropped" 0 "48 69 0A" "" 'Hi\n\n' -- encode --cp 65001
check_stdin "a text without a line end" 0 "48 69" "" 'Hi' -- encode --cp 65001
check_stdin "a lone CR is text" 0 "48 0D" "" 'H\r' -- encode --cp 65001
check_stdin "inner line ends are text" 0 "61 0A 62" "" 'a\nb\n' -- encode --cp 65001
check_stdin "a blank line is one line end" 0 "" "" '\n' -- encode --cp 65001
check_stdin "standard input counts its replacements" 1 "3F" "1 character replaced" 'é\n' \
    -- encode --cp 20127 --strict
check_stdin "an argument wins over standard input" 0 "61" "" 'b\n' -- encode --cp 65001 a
check_stdin "byte string from standard input" 0 "Hi" "" '48 69\n' -- decode --cp 65001
check_stdin "its line ends separate bytes" 0 "Hi" "" '48\r\n69\n' -- decode --cp 65001
check_stdin "invalid byte string on standard input" 1 "" "standard input holds no complete byte" 'zz\n' \
    -- decode --cp 65001
check_stdin "stateful bytes from standard input" 0 "Hi中文" "" '48 69 7E 7B 56 50 4E 44 7E 7D\n' \
    -- decode --cp 52936

check_help "encode --help" encode --help
check_help "decode --help" decode --help
check_help "encodings --help" encodings --help
check_help "help after other arguments" encode --cp 65001 x --help
check "two texts" 2 "" "one argument expected" -- encode --cp 65001 a b
check "encodings takes no argument" 2 "" "usage: radix-cli encodings" -- encodings x
check "unknown option" 2 "" "unknown option '--strikt'" -- encode --strikt --cp 65001 a

expected_list=$'932\tshift_jis\n936\tgb2312\n949\tks_c_5601-1987\n950\tbig5\n1200\tutf-16\n1201\tutf-16BE
12000\tutf-32\n12001\tutf-32BE\n20127\tus-ascii\n20932\tEUC-JP\n20936\tx-cp20936\n20949\tx-cp20949
50220\tiso-2022-jp\n50221\tcsISO2022JP\n50222\tiso-2022-jp\n50225\tiso-2022-kr\n50227\tx-cp50227
51932\teuc-jp\n51936\tEUC-CN\n51949\teuc-kr\n52936\thz-gb-2312\n54936\tGB18030\n57002\tx-iscii-de
57003\tx-iscii-be\n57004\tx-iscii-ta\n57005\tx-iscii-te\n57006\tx-iscii-as\n57007\tx-iscii-or
57008\tx-iscii-ka\n57009\tx-iscii-ma\n57010\tx-iscii-gu\n57011\tx-iscii-pa\n65000\tutf-7\n65001\tutf-8
1250\twindows-1250\n1251\twindows-1251\n1252\twindows-1252\n1253\twindows-1253\n1254\twindows-1254
1255\twindows-1255\n1256\twindows-1256\n1257\twindows-1257\n1258\twindows-1258\n28591\tiso-8859-1
28592\tiso-8859-2\n28593\tiso-8859-3\n28594\tiso-8859-4\n28595\tiso-8859-5\n28596\tiso-8859-6
28597\tiso-8859-7\n28598\tiso-8859-8\n28599\tiso-8859-9\n28600\tiso-8859-10\n28601\tiso-8859-11
28603\tiso-8859-13\n28604\tiso-8859-14\n28605\tiso-8859-15\n437\tIBM437\n850\tibm850\n20866\tkoi8-r
21866\tkoi8-u\n10000\tmacintosh\n37\tIBM037\n500\tIBM500\n1047\tIBM01047'
# ISO 8859-16 is offered where ICU has its table (Debian 12's has none).
if "$cli" encode --cp 28606 a >/dev/null 2>&1; then
    expected_list=${expected_list/$'28605\tiso-8859-15\n'/$'28605\tiso-8859-15\n28606\tiso-8859-16\n'}
fi
check "the offered encodings in list order" 0 "$expected_list" "" -- encodings
check "an EBCDIC page" 0 "C8 89 40 6F" 'radix-cli encode: 1 character replaced by "\?" in code page 37' \
    -- encode --cp 37 $'Hi \u4E2D'
check "a DOS page keeps each control its own byte" 0 "1A 1C 7F" "" -- encode --cp 437 $'\x1A\x1C\x7F'
check "Mac Roman decodes" 0 "café" "" -- decode --cp 10000 "63 61 66 8E"

# Every offered code page round-trips through the command line, by argument and by pipe, and a
# line piped in gives the bytes of the same text as an argument.
while IFS=$'\t' read -r cp _; do
    bytes=$("$cli" encode --cp "$cp" "Radix 42")
    check "round trip in $cp" 0 "Radix 42" "" -- decode --cp "$cp" "$bytes"
    check_stdin "a piped line in $cp" 0 "$bytes" "" 'Radix 42\n' -- encode --cp "$cp"
    check_stdin "piped bytes in $cp" 0 "Radix 42" "" "$bytes\n" -- decode --cp "$cp"
done < <("$cli" encodings)

# A failed read or write is an error of its own, never a success: exit status 3 and one line.
dir=$(mktemp -d)
if [[ -w /dev/full ]]; then
    io_check "encode to a full disk" 3 "^radix-cli encode: cannot write standard output: " /dev/null /dev/full \
        -- encode --cp 65001 Hi
    io_check "decode to a full disk" 3 "^radix-cli decode: cannot write standard output: " /dev/null /dev/full \
        -- decode --cp 65001 "48 69"
    io_check "encodings to a full disk" 3 "^radix-cli encodings: cannot write standard output: " /dev/null /dev/full \
        -- encodings
fi
io_check "encode from a directory" 3 "^radix-cli encode: cannot read standard input: " "$dir" /dev/null \
    -- encode --cp 65001
io_check "decode from a directory" 3 "^radix-cli decode: cannot read standard input: " "$dir" /dev/null \
    -- decode --cp 65001
rm -rf "$dir"

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
