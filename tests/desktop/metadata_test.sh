#!/usr/bin/env bash
# The desktop integration files as installed: the entry and the metadata pass their validators and
# agree on the id, the icons have their sizes, the manual pages name every command, option, type
# and exit status the programs' own help gives, and the bash completion completes them.
# usage: metadata_test.sh DATA-DIR BUILT-DATA-DIR RADIX-CLI PROJECT-VERSION QML-DIR
set -u
data=$1 built=$2 cli=$3 version=$4 qml=$5
source "$(dirname "$0")/checks.sh"
id=org.radixcalc.Radix
desktop="$data/$id.desktop"
metainfo="$built/$id.metainfo.xml"

expect "desktop-file-validate" desktop-file-validate "$desktop"
expect "appstreamcli validate" appstreamcli validate --no-net "$metainfo"

# The entry, the metadata and the icon name one id; the release is this version.
grep -qx "Icon=$id" "$desktop" && pass || fail "desktop icon" "Icon is not $id"
grep -qx "Exec=radix" "$desktop" && pass || fail "desktop exec" "Exec is not radix"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" && pass ||
    fail "metainfo launchable" "does not name $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" && pass || fail "metainfo release" "no release $version"
for category in Utility Calculator; do
    grep -qE "^Categories=(.*;)?$category;" "$desktop" && pass || fail "category $category" "missing"
done

# Each PNG is as wide and high as its folder says (the IHDR chunk: width and height at bytes 16-23).
for png in "$data"/icons/hicolor/*/apps/$id.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ "${w}x${h}" == "$size" ]] && pass || fail "icon $size" "is ${w}x${h}"
done
[[ $(ls "$data"/icons/hicolor/ | wc -l) -ge 9 ]] && pass || fail "icon sizes" "fewer than nine"

# The manual pages read without warnings, and say what the programs' help says.
for page in radix radix-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$built/$page.1" 2>&1 >/dev/null)
    [[ -z $warnings ]] && pass || fail "man $page" "$warnings"
done
man_text() { LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$built/$1.1" 2>/dev/null | col -b; }
cli_man=$(man_text radix-cli)
helps=$("$cli" --help; for c in eval encode decode encodings; do "$cli" "$c" --help; done)
covers() { # NAME WORD...: each WORD is in the radix-cli page
    local name=$1 word missing=()
    shift
    for word in "$@"; do grep -qF -- "$word" <<<"$cli_man" || missing+=("$word"); done
    [[ ${#missing[@]} -eq 0 ]] && pass || fail "radix-cli(1) $name" "lacks ${missing[*]}"
}
mapfile -t options < <(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$helps" | sed 's/^[ ,]//' | sort -u)
covers options "${options[@]}"
mapfile -t commands < <(sed -nE 's/^  ([a-z]+)  .*/\1/p' < <("$cli" --help) | sort -u)
[[ ${#commands[@]} -ge 5 ]] && pass || fail "commands" "read ${#commands[@]} from --help"
covers commands "${commands[@]}"
mapfile -t types < <(grep -oE '\b(Inherit|U?Int(8|16|32|64))\b' <<<"$helps" | sort -u)
covers types "${types[@]}"
# The exit statuses the help texts list, each an entry of the page's EXIT STATUS section.
statuses=$(sed -n '/^EXIT STATUS/,/^EXAMPLES/p' <<<"$cli_man")
for n in $(grep -i -A1 'exit status:' <<<"$helps" | grep -oE '(^| )[0-9]+( |,)' | tr -dc '0-9\n' | sort -u); do
    grep -qE "^ +$n( |$)" <<<"$statuses" && pass || fail "radix-cli(1) exit status $n" "not listed"
done

# The window's page lists every key of the window's shortcuts.
radix_man=$(man_text radix)
keys=$(sed -nE 's/.*sequences?: \[?("[^]]*")\]?.*/\1/p' "$qml/KeyboardShortcuts.qml" | tr ',' '\n' |
    sed -nE 's/.*"([^"]+)".*/\1/p')
missing=()
for key in $keys; do
    [[ $key == Ctrl+Backtab ]] && continue # the name X11 gives Ctrl+Shift+Tab
    [[ $key =~ ^F([0-9]+)$ ]] && (( ${BASH_REMATCH[1]} >= 1 && ${BASH_REMATCH[1]} <= 4 )) && key="F1 to F4"
    grep -qF -- "$key" <<<"$radix_man" || missing+=("$key")
done
[[ -n $keys && ${#missing[@]} -eq 0 ]] && pass || fail "radix(1) keys" "lacks ${missing[*]:-every key}"

# The completion, with bash-completion's helpers when they are installed and without them.
complete_case() { # NAME EXPECTED LINE
    local name=$1 want=$2 line=$3 with
    for with in /usr/share/bash-completion/bash_completion ""; do
        [[ -n $with && ! -f $with ]] && continue
        local got
        got=$(PATH="$(dirname "$cli"):$PATH" LC_ALL=C bash -c '
            [[ -n $1 ]] && source "$1"
            source "$2"
            read -ra COMP_WORDS <<<"$3"
            [[ $3 == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$3 COMP_POINT=${#3}
            _radix_cli
            printf "%s\n" "${COMPREPLY[@]}" | sort | head -40 | tr "\n" " "' _ "$with" "$data/completion/radix-cli" "$line")
        [[ $got == "$want" ]] && pass || fail "completion $name${with:+ (bash-completion)}" "'$line' gave '$got', expected '$want'"
    done
}
complete_case "commands" "encode encodings eval " "radix-cli e"
complete_case "program options" "--help --version " "radix-cli --"
complete_case "eval option" "--json " "radix-cli eval --j"
complete_case "eval options" "-- --help --json --type --var " "radix-cli eval --type Int8 --"
complete_case "types" "UInt16 UInt32 UInt64 UInt8 " "radix-cli eval --type U"
complete_case "code pages" "65000 65001 " "radix-cli encode --cp 6500"
complete_case "help topic" "decode " "radix-cli help d"

summary
