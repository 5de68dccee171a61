# Shared by the desktop scripts: a count of passed and failed checks, printed at the end.
passes=0
failures=0

# expect NAME COMMAND...: passes when COMMAND succeeds, otherwise shows its output.
expect() {
    local name=$1 out
    shift
    if out=$("$@" 2>&1); then
        passes=$((passes + 1))
    else
        echo "FAIL $name:"
        printf '%s\n' "$out" | head -20 | sed 's/^/    /'
        failures=$((failures + 1))
    fi
}

# fail NAME MESSAGE / pass: for checks done in the script itself.
fail() {
    echo "FAIL $1: $2"
    failures=$((failures + 1))
}
pass() { passes=$((passes + 1)); }

summary() {
    echo "$passes passed, $failures failed"
    [[ $failures -eq 0 ]]
}

# The QML modules the window loads at run time: those its files import, what they import and
# depend on in turn, and the Fusion style with its own module; one directory below the Qt QML
# folder a line.
qml_modules() {
    local qml_sources=$1 qt_qml
    qt_qml=$(qtpaths6 --query QT_INSTALL_QML)
    local -A seen=()
    local queue=()
    mapfile -t queue < <(find "$qml_sources" -name "*.qml" -exec sed -nE 's/^import ([A-Za-z][A-Za-z0-9.]*).*/\1/p' {} + | sort -u)
    queue+=(QtQuick.Controls.Fusion QtQuick.Controls.Fusion.impl)
    while [[ ${#queue[@]} -gt 0 ]]; do
        local module=${queue[0]}
        queue=("${queue[@]:1}")
        [[ -n ${seen[$module]:-} ]] && continue
        seen[$module]=1
        local qmldir="$qt_qml/${module//.//}/qmldir"
        [[ -f $qmldir ]] || continue
        echo "${module//.//}"
        mapfile -t -O "${#queue[@]}" queue < <(sed -nE 's/^(import|depends) ([A-Za-z][A-Za-z0-9.]*).*/\2/p' "$qmldir")
    done
}
