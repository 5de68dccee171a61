#!/usr/bin/env bash
# End-to-end checks of radix-cli eval: forms, JSON, messages, types, variables, standard input,
# exit codes and hostile input.
# usage: eval_cli_test.sh PATH-TO-RADIX-CLI
set -u
cli=$1
source "$(dirname "$0")/check.sh"

# check_in NAME EXPECTED-EXIT EXPECTED-STDOUT STDERR-PATTERN INPUT -- ARGS...   (INPUT as printf %b)
check_in() {
    local name=$1 want_rc=$2 want_out=$3 err_pattern=$4 input=$5
    shift 6
    local f
    f=$(mktemp)
    printf '%b' "$input" >"$f"
    run_check "$name" "$want_rc" "$want_out" "$err_pattern" "$f" "$@"
    rm -f "$f"
}

# One JSON line for a value, in the order of the keys.
json() { # expr message raw hex int uint float double oct bin
    printf '{"expr": %s, "message": %s, "raw": "%s", "Hex": "%s", "INT": "%s", "UINT": "%s", "FLOAT": "%s", "DOUBLE": "%s", "OCT": "%s", "BIN": "%s"}' "$@"
}
json_msg() { # expr message raw
    local m=$2
    printf '{"expr": %s, "message": "%s", "raw": "%s", "Hex": "%s", "INT": "%s", "UINT": "%s", "FLOAT": "%s", "DOUBLE": "%s", "OCT": "%s", "BIN": "%s"}' "$1" "$m" "$3" "$m" "$m" "$m" "$m" "$m" "$m" "$m"
}

seven=$'Hex    7\nINT    7\nUINT   7\nFLOAT  1e-44\nDOUBLE 3.5e-323\nBIN    111\nOCT    7'
check "seven forms in their order" 0 "$seven" "" -- eval "1+2*3"
check "a blank line between expressions" 0 "$seven"$'\n\n'"$seven" "" -- eval "1+2*3" "(1+2)*2+1"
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
check "a message replaces the seven forms" 1 "$(json_msg '"6/0"' undefined 0000000000000006)" "" -- eval --json "6/0"
check "a message in the text forms" 1 $'Hex    undefined\nINT    undefined\nUINT   undefined\nFLOAT  undefined\nDOUBLE undefined\nBIN    undefined\nOCT    undefined' "" \
    -- eval "1<<64"
check "not an expression: empty message" 1 "$(json_msg '"1+"' "" 0000000000000000)" "" -- eval --json "1+"
check "not an expression: seven empty lines" 1 $'Hex\nINT\nUINT\nFLOAT\nDOUBLE\nBIN\nOCT' "" -- eval "(1"
check "one invalid among valid ones fails the run" 1 "$(json '"1"' null 0000000000000001 1 1 1 1e-45 5e-324 1 1)"$'\n'"$(json_msg '"x"' "" 0000000000000000)" "" \
    -- eval --json 1 x
check "number boxes do not exist here" 1 "$(json_msg '"nb1"' "" 0000000000000000)" "" -- eval --json nb1
check "a quotation mark is escaped" 0 "$(json '"\"1.5+2"' null 400C000000000000 400C000000000000 4615063718147915776 4615063718147915776 0 3.5 400140000000000000000 100000000001100000000000000000000000000000000000000000000000000)" "" \
    -- eval --json '"1.5+2'
check "a backslash is escaped" 1 "$(json_msg '"1\\2"' "" 0000000000000000)" "" -- eval --json '1\2'

# Variables.
check "a variable" 0 "$(json '"$a*2"' null 000000000000000A A 10 10 1.4e-44 5e-323 12 1010)" "" \
    -- eval --json --var a=5 '$a*2'
check "variables defined in order use the earlier ones" 0 "$(json '"$b"' null 0000000000000006 6 6 6 8e-45 3e-323 6 110)" "" \
    -- eval --json --var a=2 --var 'b=$a*3' '$b'
check "a name defined again keeps its place" 1 "$(json '"$a"' null 0000000000000003 3 3 3 4e-45 1.5e-323 3 11)"$'\n'"$(json_msg '"$ab"' "" 0000000000000000)" "" \
    -- eval --json --var a=1 --var ab=2 --var a=3 '$a' '$ab'
check "the name is trimmed" 0 "$(json '"$x"' null 0000000000000007 7 7 7 1e-44 3.5e-323 7 111)" "" \
    -- eval --json --var ' x =7' '$x'
check "values are signed 64-bit whatever --type says" 0 "$(json '"$m"' null FFFFFFFFFFFFFFFF FF -1 255 NaN NaN 377 11111111)" "" \
    -- eval --json --type int8 --var m=-1 '$m'
check "the name ends at the first =" 2 "" "does not evaluate: '=1'" -- eval --var 'v==1' '$v'
check "variable names are case-sensitive" 1 "$(json_msg '"$A"' "" 0000000000000000)" "" -- eval --json --var a=1 '$A'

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
check_in "lines of standard input, CRLF and a last line without end" 0 \
    "$(json '"1"' null 0000000000000001 1 1 1 1e-45 5e-324 1 1)"$'\n'"$(json '"2"' null 0000000000000002 2 2 2 3e-45 1e-323 2 10)"$'\n'"$(json '"FF"' null 00000000000000FF FF 255 255 3.57e-43 1.26e-321 377 11111111)" "" \
    '1\r\n2\nFF' -- eval --json
check_in "an empty line is not an expression" 1 "$(json_msg '""' "" 0000000000000000)" "" '\n' -- eval --json
check_in "no input, no output" 0 "" "" '' -- eval --json
check_in "bytes that are not UTF-8 become U+FFFD" 1 "$(json_msg $'"1\xef\xbf\xbd"' "" 0000000000000000)" "" '1\xff' -- eval --json
check_in "a NUL byte is a control character" 1 "$(json_msg '"1\u00002"' "" 0000000000000000)" "" '1\x002' -- eval --json
check_in "a tab is escaped" 1 "$(json_msg '"1\t2"' "" 0000000000000000)" "" '1\t2' -- eval --json
check_in "arguments win over standard input" 0 "$(json '"3"' null 0000000000000003 3 3 3 4e-45 1.5e-323 3 11)" "" '1\n' -- eval --json 3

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

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
