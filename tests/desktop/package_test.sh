#!/usr/bin/env bash
# The Debian package of the release tree: CPack builds it into a temporary folder, lintian finds
# no error in it, it depends on every QML module the window loads, and extracted into a temporary
# root its programs run: radix-cli's version and an evaluation, radix's version and its window,
# which starts on the offscreen platform, draws a frame and quits.
# usage: package_test.sh BUILD-DIR PROJECT-VERSION QML-DIR
set -u
build=$1 version=$2 qml=$3
source "$(dirname "$0")/checks.sh"
id=org.radixcalc.Radix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" 2>&1); then
    fail "cpack" "$out"
    summary
    exit 1
fi
deb=$(ls "$work"/out/radix_"$version"_*.deb 2>/dev/null | head -1)
[[ -f $deb ]] && pass || { fail "package" "no radix_${version}_*.deb"; summary; exit 1; }

errors=$(lintian --no-tag-display-limit "$deb" 2>/dev/null | grep '^E:')
[[ -z $errors ]] && pass || fail "lintian" "$errors"

# The QML modules come from packages that the package depends on.
depends=$(dpkg-deb -f "$deb" Depends)
qt_qml=$(qtpaths6 --query QT_INSTALL_QML)
modules=$(qml_modules "$qml")
[[ $modules == *QtQuick/Controls* ]] && pass || fail "QML modules" "found only: $modules"
for module in $modules; do
    owner=$(dpkg -S "$qt_qml/$module/qmldir" 2>/dev/null | head -1 | cut -d: -f1)
    if [[ -z $owner ]]; then
        fail "QML module $module" "no installed package holds it"
    elif [[ ", $depends," == *", $owner,"* || ", $depends," == *", $owner ("* ]]; then
        pass
    else
        fail "QML module $module" "package $owner is not in Depends: $depends"
    fi
done
for library in libqt6quick6 libqt6gui6 libicu; do
    [[ $depends == *$library* ]] && pass || fail "Depends $library" "missing from $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/radix usr/bin/radix-cli usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/512x512/apps/$id.png \
    usr/share/man/man1/radix.1.gz usr/share/man/man1/radix-cli.1.gz \
    usr/share/bash-completion/completions/radix-cli usr/share/doc/radix/copyright \
    usr/share/doc/radix/changelog.gz; do
    [[ -f $root/$file ]] && pass || fail "installed $file" "missing"
done

cli="$root/usr/bin/radix-cli"
[[ $("$cli" --version 2>&1) == "radix-cli $version" ]] && pass || fail "radix-cli --version" "$("$cli" --version 2>&1)"
out=$("$cli" eval --type UInt8 '0xF0 | 0x0F' 2>&1)
[[ $out == *"UINT   255"* && $out == *"BIN    11111111"* ]] && pass || fail "radix-cli eval" "$out"
[[ $(echo Hi | "$cli" encode --cp 65001 2>&1) == "48 69" ]] && pass || fail "radix-cli encode" "$(echo Hi | "$cli" encode --cp 65001 2>&1)"

radix="$root/usr/bin/radix"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$radix" --version 2>&1) == "radix $version" ]] && pass ||
    fail "radix --version" "$("$radix" --version 2>&1)"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$radix" -platform offscreen --version 2>&1) == "radix $version" ]] && pass ||
    fail "radix -platform offscreen --version" "$("$radix" -platform offscreen --version 2>&1)"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$radix" --help 2>&1)
[[ $help == *--quit-after-first-frame* && $help == *--version* ]] && pass || fail "radix --help" "$help"
# The window: a frame drawn within the time limit, then a clean exit with nothing on standard
# error but the platform's note about a missing runtime folder.
log="$work/radix.log"
HOME="$work/home" XDG_RUNTIME_DIR= QT_QPA_PLATFORM=offscreen timeout 60 "$radix" --quit-after-first-frame 2>"$log"
rc=$?
noise=$(grep -v 'XDG_RUNTIME_DIR' "$log")
[[ $rc -eq 0 && -z $noise ]] && pass || fail "radix window" "exit $rc: $(cat "$log")"
QT_QPA_PLATFORM=offscreen timeout 60 "$radix" --no-such-option >/dev/null 2>"$log"
rc=$?
[[ $rc -eq 1 ]] && grep -q "no-such-option" "$log" && pass || fail "radix unknown option" "exit $rc: $(cat "$log")"

summary
