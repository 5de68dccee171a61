#!/usr/bin/env bash
# End-to-end checks of radix-cli eval and of the program as a whole: forms, JSON, messages, types,
# variables, standard input and blank lines, help and version, exit codes and hostile input.
# usage: eval_cli_test.sh PATH-TO-RADIX-CLI PROJECT-VERSION
set -u
cli=$1
version=$2
source "$(dirname "$0")/check.sh"

# One JSON line for a value, in the order of the keys.
json() { # expr message raw hex int uint float double oct bin
    printf '{"expr": %s, "message": %s, "raw": "%s", "Hex": "%s", "INT": "%s", "UINT": "%s", "FLOAT": "%s", "DOUBLE": "%s", "OCT": "%s", "BIN": "%s"}' "$@"
}
json_msg() { # expr message raw at reason: a result that is no value, with where and why
    local m=$2
    printf '{"expr": %s, "message": "%s", "raw": "%s", "Hex": "%s", "INT": "%s", "UINT": "%s", "FLOAT": "%s", "DOUBLE": "%s", "OCT": "%s", "BIN": "%s", "error": {"at": %s, "reason": "%s"}}' "$1" "$m" "$3" "$m" "$m" "$m" "$m" "$m" "$m" "$m" "$4" "$5"
}

seven=$'Hex    7\nINT    7\nUINT   7\nFLOAT  1e-44\nDOUBLE 3.5e-323\nOCT    7\nBIN    111'
check "seven forms in the order of the expression page" 0 "$seven" "" -- eval "1+2*3"
check "blocks of several expressions start with the expression" 0 $'1+2*3\n'"$seven"$'\n\n(1+2)*2+1\n'"$seven" "" \
    -- eval "1+2*3" "(1+2)*2+1"
check "signed 8-bit -1 as JSON" 0 "$(json '"-1"' null FFFFFFFFFFFFFFFF FF -1 255 NaN NaN 377 11111111)" "" \
    -- eval --type Int8 --json -- -1
check "a leading minus is an expression, not an option" 0 "$(json '"-1"' null FFFFFFFFFFFFFFFF FF -1 255 NaN NaN 377 11111111)" "" \
    -- eval --json --type int8 -1
check "type names in any case" 0 "$(json '"0-1"' null 000000000000FFFF FFFF -1 65535 9.1834e-41 3.23786e-319 177777 1111111111111111)" "" \
    -- eval --json --type UINT16 "0-1"
check "Inherit is signed 64-bit" 0 "$(json '"max"' null 7FFFFFFFFFFFFFFF 7FFFFFFFFFFFFFFF 9223372036854775807 9223372036854775807 NaN NaN 777777777777777777777 111111111111111111111111111111111111111111111111111111111111111)" "" \
    -- eval --json --type inherit max
check "single precision and infinity" 0 "$(json "\"'1/0\"" null 000000007F800000 7F800000 2139095040 2139095040 ∞ 1.0568533725e-314 17740000000 1111111100000000000000000000000)" "" \
    -- eval --json "'1/0"
check "double precision reads back minus infinity" 0 "$(json "\"''-∞\"" null FFF0000000000000 FFF0000000000000 -4503599627370496 18442240474082181120 0 -∞ 1777600000000000000000 1111111111110000000000000000000000000000000000000000000000000000)" "" \
    -- eval --json "''-∞"
check "a message replaces the seven forms" 1 "$(json_msg '"6/0"' undefined 0000000000000006 null "division by zero: 6 / 0")" "" -- eval --json "6/0"
undefined=$'Hex    undefined\nINT    undefined\nUINT   undefined\nFLOAT  undefined\nDOUBLE undefined\nOCT    undefined\nBIN    undefined'
check "a message in the text forms" 1 "$undefined" "" -- eval "1<<64"
check "not an expression: empty message" 1 "$(json_msg '"1+"' "" 0000000000000000 2 "missing operand after +")" "" -- eval --json "1+"
check "not an expression: said on standard error, nothing on standard output" 1 "" \
    '^radix-cli: not an expression: \(1$'$'\n''^radix-cli: at 3: unclosed bracket$' -- eval "(1"
check "not an expression among others: only the values get blocks" 1 $'1+2*3\n'"$seven"$'\n\n6/0\n'"$undefined" \
    '^radix-cli: not an expression: 1\+$'$'\n''^radix-cli: at 3: missing operand after \+$' -- eval "1+2*3" "1+" "6/0"
check "where and why reading stopped, on the line after the text" 1 "" \
    '^radix-cli: not an expression: 200$'$'\n''^radix-cli: at 1: 200 does not fit Int8 \(-128 to 127\)$' -- eval --type Int8 200
check "a reason in floating mode" 1 "" \
    "^radix-cli: not an expression: 'ln\\(2\\)$"$'\n'"^radix-cli: at 3: no function ln \\(natural logarithm is in\\)$" -- eval "'ln(2)"
check "the place is counted in characters, a pair of surrogates being one" 1 "$(json_msg $'"$\xf0\x9f\x98\x80+$x"' "" 0000000000000000 4 'no variable $x')" "" \
    -- eval --json --var $'\xf0\x9f\x98\x80=1' $'$\xf0\x9f\x98\x80+$x'
check "a shift count out of range has no one place" 1 "$(json_msg '"1<<70"' undefined 0000000000000001 null "shift count 70 out of range for 64 bits (0 to 63)")" "" \
    -- eval --json "1<<70"
check "an empty argument is not an expression" 1 "" '^radix-cli: not an expression: $'$'\n''^radix-cli: at 1: empty expression$' -- eval ""
check "one invalid among valid ones fails the run" 1 "$(json '"1"' null 0000000000000001 1 1 1 1e-45 5e-324 1 1)"$'\n'"$(json_msg '"x"' "" 0000000000000000 0 "unknown name x")" "" \
    -- eval --json 1 x
check "number boxes do not exist here" 1 "$(json_msg '"nb1"' "" 0000000000000000 2 "no number boxes here (nb1)")" "" -- eval --json nb1
check "a quotation mark is escaped" 0 "$(json '"\"1.5+2"' null 400C000000000000 400C000000000000 4615063718147915776 4615063718147915776 0 3.5 400140000000000000000 100000000001100000000000000000000000000000000000000000000000000)" "" \
    -- eval --json '"1.5+2'
check "a backslash is escaped" 1 "$(json_msg '"1\\2"' "" 0000000000000000 1 'unexpected character \\')" "" -- eval --json '1\2'

# Variables.
check "a variable" 0 "$(json '"$a*2"' null 000000000000000A A 10 10 1.4e-44 5e-323 12 1010)" "" \
    -- eval --json --var a=5 '$a*2'
check "variables defined in order use the earlier ones" 0 "$(json '"$b"' null 0000000000000006 6 6 6 8e-45 3e-323 6 110)" "" \
    -- eval --json --var a=2 --var 'b=$a*3' '$b'
check "a name defined again keeps its place" 1 "$(json '"$a"' null 0000000000000003 3 3 3 4e-45 1.5e-323 3 11)"$'\n'"$(json_msg '"$ab"' "" 0000000000000000 2 "missing operator before b")" "" \
    -- eval --json --var a=1 --var ab=2 --var a=3 '$a' '$ab'
check "the name is trimmed" 0 "$(json '"$x"' null 0000000000000007 7 7 7 1e-44 3.5e-323 7 111)" "" \
    -- eval --json --var ' x =7' '$x'
check "values are signed 64-bit whatever --type says" 0 "$(json '"$m"' null FFFFFFFFFFFFFFFF FF -1 255 NaN NaN 377 11111111)" "" \
    -- eval --json --type int8 --var m=-1 '$m'
check "the name ends at the first =" 2 "" "does not evaluate: '=1'" -- eval --var 'v==1' '$v'
check "variable names are case-sensitive" 1 "$(json_msg '"$A"' "" 0000000000000000 1 'no variable $A')" "" -- eval --json --var a=1 '$A'

# Usage errors.
check "unknown type" 2 "" "unknown type 'Int128'" -- eval --type Int128 1
check "missing type" 2 "" "--type needs" -- eval --type
check "unknown option" 2 "" "unknown option '--hex'" -- eval --hex 1
check "variable without =" 2 "" "NAME=EXPR" -- eval --var a 1
check "variable name with inner space" 2 "" "name is empty or has inner white space" -- eval --var 'a b=1' 1
check "empty variable name" 2 "" "name is empty" -- eval --var ' =1' 1
check "variable value that does not evaluate" 2 "" "does not evaluate: '1\+'" -- eval --var a=1+ 1
check "variable value with a message" 2 "" "does not evaluate" -- eval --var a=1/0 1
check "missing variable" 2 "" "--var needs" -- eval 1 --var

# Standard input.
check_stdin "lines of standard input, CRLF and a last line without end" 0 \
    "$(json '"1"' null 0000000000000001 1 1 1 1e-45 5e-324 1 1)"$'\n'"$(json '"2"' null 0000000000000002 2 2 2 3e-45 1e-323 2 10)"$'\n'"$(json '"FF"' null 00000000000000FF FF 255 255 3.57e-43 1.26e-321 377 11111111)" "" \
    '1\r\n2\nFF' -- eval --json
check_stdin "blank lines keep their place in JSON and leave the exit status alone" 0 \
    '{"expr": "", "blank": true}'$'\n'"$(json '"7"' null 0000000000000007 7 7 7 1e-44 3.5e-323 7 111)"$'\n''{"expr": " \t'$'\xe3\x80\x80''", "blank": true}' \
    "" '\n7\r\n \t\xe3\x80\x80\n' -- eval --json
check_stdin "a blank line does not hide an invalid one" 1 \
    '{"expr": "", "blank": true}'$'\n'"$(json_msg '"x"' "" 0000000000000000 0 "unknown name x")" "" '\nx\n' -- eval --json
check_stdin "blank lines print nothing in text mode" 0 "" "" '\n  \n\t\r\n' -- eval
check_stdin "one line among blank ones has no heading" 0 "$seven" "" '\n1+2*3\n\n' -- eval
check_stdin "several lines are headed, blank ones skipped" 0 $'7\n'"$seven"$'\n\n1+2*3\n'"$seven" "" '7\n\n \n1+2*3' -- eval
check_stdin "an invalid first line still heads the lines after it" 1 $'7\n'"$seven" '^radix-cli: not an expression: x$'$'\n''^radix-cli: at 1: unknown name x$' \
    'x\n7\n' -- eval
check_stdin "a single invalid line" 1 "" '^radix-cli: not an expression: 1\+$'$'\n''^radix-cli: at 3: missing operand after \+$' '1+\n' -- eval
check_stdin "no input, no output" 0 "" "" '' -- eval --json
check_stdin "bytes that are not UTF-8 become U+FFFD" 1 "$(json_msg $'"1\xef\xbf\xbd"' "" 0000000000000000 1 $'unexpected character \xef\xbf\xbd')" "" '1\xff' -- eval --json
check_stdin "a NUL byte is a control character" 1 "$(json_msg '"1\u00002"' "" 0000000000000000 1 "unexpected character U+0000")" "" '1\x002' -- eval --json
check_stdin "a tab is escaped" 1 "$(json_msg '"1\t2"' "" 0000000000000000 1 "unexpected character U+0009")" "" '1\t2' -- eval --json
check_stdin "arguments win over standard input" 0 "$(json '"3"' null 0000000000000003 3 3 3 4e-45 1.5e-323 3 11)" "" '1\n' -- eval --json 3

# Standard output and the message on standard error keep their order in one stream.
both=$("$cli" eval 7 x 7 2>&1)
if [[ $both == $'7\n'"$seven"$'\nradix-cli: not an expression: x\nradix-cli: at 1: unknown name x\n\n7\n'"$seven" ]]; then passes=$((passes + 1)); else
    echo "FAIL output and message out of order: '$both'"; failures=$((failures + 1))
fi

# Typed on a terminal, each answer comes as soon as its line is entered, without a heading.
coproc TERM_EVAL { timeout 60 script -qfec "'$cli' eval" /dev/null; }
printf '1+2*3\n' >&"${TERM_EVAL[1]}"
answer=""
while IFS= read -r -t 20 line <&"${TERM_EVAL[0]}"; do
    line=${line%$'\r'}
    [[ $line == "1+2*3" ]] && continue # the terminal's echo
    answer+=${answer:+$'\n'}$line
    [[ $line == BIN* ]] && break
done
printf '\004' >&"${TERM_EVAL[1]}"
wait "$TERM_EVAL_PID"
rc=$?
if [[ $answer == "$seven" && $rc == 0 ]]; then passes=$((passes + 1)); else
    echo "FAIL answer on a terminal: '$answer', exit $rc"; failures=$((failures + 1))
fi

# Help and version.
# check_help NAME WORD... -- ARGS...: exit 0, nothing on standard error, every WORD on standard output.
check_help() {
    local name=$1 words=() out err rc problems=""
    shift
    while [[ $1 != -- ]]; do words+=("$1"); shift; done
    shift
    err=$(mktemp)
    out=$("$cli" "$@" </dev/null 2>"$err")
    rc=$?
    [[ $rc == 0 ]] || problems+=" exit $rc;"
    [[ ! -s $err ]] || problems+=" stderr '$(cat "$err")';"
    rm -f "$err"
    for w in "${words[@]}"; do [[ $out == *"$w"* ]] || problems+=" lacks '$w';"; done
    tally "$name" "$problems"
}
eval_words=(Inherit Int8 Int16 Int32 Int64 UInt8 UInt16 UInt32 UInt64 --type --var --json
    "Hex, INT" "OCT and BIN" 0x1F @377 "#1010" max min "<< >> >>> < >" "* / %" "prefix - and ~"
    "'          single" "'' or \"    double" "inf or ∞" nan sin cos tan sinh cosh tanh asin acos atan sqrt exp
    "in (natural" lg "lb or ld" cif cuf "pow(x,y)" "log(x,b)" '$NAME' nb1..nb4 "undefined" "conversion fault"
    "not an expression: TEXT" '"blank": true' "Exit status" examples:)
check_help "eval --help" "${eval_words[@]}" -- eval --help
check_help "eval -h among other options" "${eval_words[@]}" -- eval --json -h 1
check_help "help eval" "${eval_words[@]}" -- help eval
for form in --help -h help; do
    check_help "radix-cli $form" eval encode decode encodings help --version Inherit Int8 UInt64 "#1010" \
        "''" '$NAME' "eval --help" "Exit status" examples: -- "$form"
done
check "--version prints the project's version" 0 "radix-cli $version" "" -- --version
check "after -- a --help is an expression" 1 "" "^radix-cli: not an expression: --help$"$'\n'"^radix-cli: at 3: unknown name help$" -- eval -- --help
check "help of an unknown command" 2 "" "unknown command 'nosuch'" -- help nosuch
check "help takes one command" 2 "" "help takes one command name" -- help eval encode
check "no command" 2 "" "radix-cli --help" --

# Every example of the help texts runs and succeeds.
examples=$( { "$cli" --help; "$cli" eval --help; } | sed -n 's/^  radix-cli /radix-cli /p; s/^  printf \(.*\)/printf \1/p')
ran=0
while IFS= read -r example; do
    example=${example%%  #*}
    if out=$(PATH=$(dirname "$cli"):$PATH bash -c "$example" 2>&1); then ran=$((ran + 1)); else
        echo "FAIL help example '$example': $out"; failures=$((failures + 1))
    fi
done <<<"$examples"
if ((ran >= 8)); then passes=$((passes + 1)); else echo "FAIL only $ran help examples found"; failures=$((failures + 1)); fi

# --as: one line a result, copied in a format of the Copy as menu.
check "--as c of a 32-bit unsigned value" 0 "0x0000'001Fu" "" -- eval --type UInt32 --as c 0x1F
check "--as takes its format after =" 0 "0x1F_u32" "" -- eval --type uint32 --as=rust 1F
check "--as c of the signed 64-bit minimum in decimal" 0 "(-9'223'372'036'854'775'807ll - 1)" "" \
    -- eval --as c:int min
check "--as python of a negative INT" 0 "-5" "" -- eval --type Int16 --as python:int -- -5
check "--as python of a negative Hex is the value" 0 "-0x5" "" -- eval --type Int16 --as python -- -5
check "--as prefixed of OCT" 0 "0o37" "" -- eval --as prefixed:oct 1F
check "--as padded of BIN" 0 "0b00011111" "" -- eval --type UInt8 --as padded:bin 1F
check "--as float of a single" 0 "1.5f" "" -- eval --as float "'1.5"
check "--as hex-float of a double" 0 "0x1.8p+0" "" -- eval --as hex-float:double "''1.5"
check "--as float of a NaN keeps its sign and payload" 0 "std::bit_cast<float>(0x7FC00001u)" "" \
    -- eval --as float "'0x7FC00001"
check "--as bytes-le at the width" 0 "{ 0x1F, 0x00 }" "" -- eval --type UInt16 --as bytes-le 1F
check "--as bytes-be of a double" 0 "{ 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }" "" \
    -- eval --as bytes-be:double "''1.5"
check "--as byte-string" 0 '"\x1F\x00\x00\x00"' "" -- eval --type Int32 --as byte-string 1F
check "--as a message shows the message" 1 $'0x0000_0000_0000_0002L\nundefined' "" -- eval --as csharp 2 1/0
check "--as not an expression" 1 "" "^radix-cli: not an expression: \\)$"$'\n'"^radix-cli: at 1: missing operand before \\)$" -- eval --as plain ")"
check_stdin "--as on standard input, blank lines skipped" 0 $'0x0000\'0000\'0000\'0001ll\n0x0000\'0000\'0000\'0002ll' "" \
    "1\n\n2\n" -- eval --as c --type int64
check_stdin "--as with --json adds \"as\"" 0 \
    "$(json '"1F"' null 000000000000001F 1F 31 31 4.3e-44 1.53e-322 37 11111 | sed 's/}$/, "as": "0x1F"}/')" "" \
    "1F\n" -- eval --json --as prefixed
check "--as an unknown format" 2 "" "unknown format or form 'java'" -- eval --as java 1
check "--as a float format of an integer form" 2 "" "unknown format or form 'float:hex'" -- eval --as float:hex 1
check "--as an integer format of a float form" 2 "" "unknown format or form 'c:double'" -- eval --as c:double 1
check "--as needs a format" 2 "" "--as needs a format" -- eval --as
check_help "eval --help lists every --as format" "--as FORMAT[:FORM]" plain prefixed padded "  c " csharp rust \
    python "  float " hex-float bytes-le bytes-be byte-string -- eval --help

# Hostile input: long lines, deep nesting, random bytes.
long=$(mktemp)
{ printf '%.0s(' $(seq 1 200000); printf 7; printf '%.0s)' $(seq 1 200000); printf '\n'; } >"$long"
run_check "200000 nested brackets" 0 "$(json "\"$(head -c 200000 "$long" | tr -d '\n')7$(printf '%.0s)' $(seq 1 200000))\"" null 0000000000000007 7 7 7 1e-44 3.5e-323 7 111)" "" \
    "$long" eval --json
head -c 3000000 /dev/urandom >"$long"
"$cli" eval --json <"$long" >/dev/null 2>&1
rc=$?
if [[ $rc == 0 || $rc == 1 ]]; then passes=$((passes + 1)); else echo "FAIL random bytes: exit $rc"; failures=$((failures + 1)); fi
rm -f "$long"

# A failed read or write is an error of its own, never a success: exit status 3 and one line.
dir=$(mktemp -d)
write_failed="^radix-cli eval: cannot write standard output: "
if [[ -w /dev/full ]]; then
    for args in "eval 1" "eval --json 1 2" "eval 1/0" "eval --help" "--help" "--version" "help eval"; do
        prefix=$write_failed
        [[ $args == --* ]] && prefix="^radix-cli: cannot write standard output: "
        # shellcheck disable=SC2086
        io_check "writing to a full disk: $args" 3 "$prefix" /dev/null /dev/full -- $args
    done
    printf '1\n2\n' >"$dir/in"
    io_check "lines of standard input written to a full disk" 3 "$write_failed" "$dir/in" /dev/full -- eval
fi
io_check "a directory as standard input" 3 "^radix-cli eval: cannot read standard input: " "$dir" /dev/null -- eval
io_check "a directory as standard input, JSON" 3 "^radix-cli eval: cannot read standard input: " "$dir" /dev/null \
    -- eval --json
rm -rf "$dir"

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
