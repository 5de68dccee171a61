# Shared by the radix-cli end-to-end scripts, which source it after setting cli to the executable.
failures=0
passes=0

# tally NAME PROBLEMS: a pass when PROBLEMS is empty, else a failure printed with them.
tally() {
    if [[ -n $2 ]]; then
        echo "FAIL $1:$2"
        failures=$((failures + 1))
    else
        passes=$((passes + 1))
    fi
}

# check_stdin NAME EXPECTED-EXIT EXPECTED-STDOUT STDERR-PATTERN INPUT -- ARGS...   (INPUT as printf %b)
check_stdin() {
    local name=$1 want_rc=$2 want_out=$3 err_pattern=$4 input=$5
    shift 6
    local f
    f=$(mktemp)
    printf '%b' "$input" >"$f"
    run_check "$name" "$want_rc" "$want_out" "$err_pattern" "$f" "$@"
    rm -f "$f"
}

# run_check NAME EXPECTED-EXIT EXPECTED-STDOUT STDERR-PATTERN INPUT-FILE ARGS...
# An empty STDERR-PATTERN expects nothing on standard error; any other expects as many lines as it
# has, each matching its line of the pattern.
run_check() {
    local name=$1 want_rc=$2 want_out=$3 err_pattern=$4 input=$5
    shift 5
    local out err rc
    err=$(mktemp)
    out=$("$cli" "$@" <"$input" 2>"$err")
    rc=$?
    local problems=""
    [[ $rc == "$want_rc" ]] || problems+=" exit $rc, expected $want_rc;"
    [[ $out == "$want_out" ]] || problems+=" stdout '$out', expected '$want_out';"
    if [[ -n $err_pattern ]]; then
        local patterns=() lines=() k
        mapfile -t patterns <<<"$err_pattern"
        mapfile -t lines <"$err"
        for k in "${!patterns[@]}"; do
            grep -Eq -- "${patterns[k]}" <<<"${lines[k]-}" ||
                problems+=" stderr line $((k + 1)) '${lines[k]-}' lacks /${patterns[k]}/;"
        done
        [[ ${#lines[@]} -eq ${#patterns[@]} ]] || problems+=" stderr is not ${#patterns[@]} line(s): '$(cat "$err")';"
    else
        [[ ! -s $err ]] || problems+=" unexpected stderr '$(cat "$err")';"
    fi
    rm -f "$err"
    tally "$name" "$problems"
}

# check NAME EXPECTED-EXIT EXPECTED-STDOUT STDERR-PATTERN -- ARGS...   (no standard input)
check() {
    local name=$1 want_rc=$2 want_out=$3 err_pattern=$4
    shift 5
    run_check "$name" "$want_rc" "$want_out" "$err_pattern" /dev/null "$@"
}

# io_check NAME EXPECTED-EXIT STDERR-PATTERN INPUT OUTPUT -- ARGS...
# For standard input or output that fails (a directory to read, /dev/full to write): the exit
# status and the one line on standard error.
io_check() {
    local name=$1 want_rc=$2 err_pattern=$3 input=$4 output=$5
    shift 6
    local err rc problems=""
    err=$(mktemp)
    "$cli" "$@" <"$input" >"$output" 2>"$err"
    rc=$?
    [[ $rc == "$want_rc" ]] || problems+=" exit $rc, expected $want_rc;"
    grep -Eq -- "$err_pattern" "$err" || problems+=" stderr '$(cat "$err")' lacks /$err_pattern/;"
    [[ $(wc -l <"$err") -eq 1 ]] || problems+=" stderr is not one line;"
    rm -f "$err"
    tally "$name" "$problems"
}
