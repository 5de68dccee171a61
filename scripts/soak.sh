#!/usr/bin/env bash
# Soak: the real window under a virtual display, driven for MINUTES minutes by random keys, typed
# text, clicks, drags with and without modifiers, page switches and clipboard contents (invalid
# UTF-8, binary bytes and 10 MB texts among them). Resident memory is sampled every 10 s; after
# each minute the window must answer: it copies the maximum of its number type, which is read back
# from the clipboard.
#
# Usage: scripts/soak.sh [build tree] [minutes] [seed]
# Fails on a crash, a window that stops answering, or memory that grows by 5 MB or more
# over the last 20 minutes (the second half of a shorter run): at the start of those minutes and at
# the end the window is brought to one known state through its own controls (text page cleared,
# expression emptied, history and variables deleted) and its resident memory read; what the random
# input leaves held in between (10 MB texts, a thousand history entries) is not counted as growth.
# Logs go to <build>/soak/, with screenshots of the pages after each of the two resets.
set -uo pipefail
build=${1:-build/release}
minutes=${2:-30}
seed=${3:-$$}
app="$build/app/radix"
out="$build/soak"
[ -x "$app" ] || { echo "soak: the application is not built in $build" >&2; exit 1; }
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing (make soak installs it)" >&2; exit 1; }
done
mkdir -p "$out"
rm -f "$out"/rss.tsv "$out"/actions.log "$out"/app.log
RANDOM=$seed

xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -f "$out/display" "$out/big.txt" "$out/clip.bin" "$out"/random-*.bin
}
trap cleanup EXIT

# A free display chosen by the server itself.
: >"$out/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "soak: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$out/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# Without a session bus, a bus address that does not exist: nothing starts one on the run's behalf.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || export DBUS_SESSION_BUS_ADDRESS="unix:path=$(cd "$out" && pwd)/no-bus"

# Under the sanitizers, freed memory waits in a quarantine of its own: a small one keeps the
# resident memory about what the window holds.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
QT_LOGGING_RULES="radix.pages.debug=true" QT_MESSAGE_PATTERN="%{time process} %{message}" "$app" >"$out/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
[ -n "$wid" ] || { echo "soak: the window did not appear" >&2; tail -20 "$out/app.log" >&2; exit 1; }
geometry=$(xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
read -r win_w win_h <<<"$geometry"
xdotool windowmove "$wid" 0 0 windowfocus --sync "$wid" 2>/dev/null

# Clipboard contents: xclip serves the selection from a process of its own, not a job of this shell,
# until another client takes the clipboard or the display ends. (As jobs of this shell, the owners
# that ended by themselves stayed in its job table; with process numbers coming round in minutes on
# a busy machine, a new command given an old owner's number was never seen to end, and the shell
# waited for it for ever.)
head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' '7' >"$out/big.txt"
# Random bytes come from sixteen texts made here, not from new ones at every paste: each new text
# shows characters never drawn before, and the toolkit keeps what it loads for a character it first
# draws (glyphs, a fallback font's pages, a script's line-break dictionary) for the program's life.
# That is bounded by the fonts, not by time, but fresh bytes would show it as growth in every minute.
for i in $(seq 0 15); do head -c 2048 /dev/urandom >"$out/random-$i.bin"; done
set_clipboard() {
  case $((RANDOM % 8)) in
    0) printf '\xff\xfe\xc3\x28 12\xed\xa0\x80' >"$out/clip.bin" ;;  # invalid UTF-8
    1) cp "$out/random-$((RANDOM % 16)).bin" "$out/clip.bin" ;;
    2) cp "$out/big.txt" "$out/clip.bin"; echo "big paste" >>"$out/actions.log" ;;
    3) printf '  0x%X\r\n' $((RANDOM * RANDOM)) >"$out/clip.bin" ;;
    4) printf '%d' $((RANDOM - 16384)) >"$out/clip.bin" ;;
    5) printf '1,234,567' >"$out/clip.bin" ;;
    6) printf '(%d+$x)*~%d' $RANDOM $RANDOM >"$out/clip.bin" ;;
    *) head -c $((RANDOM % 64)) /dev/urandom | base64 >"$out/clip.bin" ;;
  esac
  xclip -selection clipboard -i "$out/clip.bin" >/dev/null 2>&1
}

keys=(0 1 2 3 4 5 6 7 8 9 a b c d e f A F plus minus asterisk slash percent ampersand bar asciicircum
  asciitilde n N apostrophe semicolon dollar parenleft parenright space Tab Return BackSpace Escape Delete
  Left Right Up Down Home End F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 ctrl+c ctrl+v ctrl+x ctrl+a ctrl+z
  ctrl+Tab ctrl+shift+Tab ctrl+Next ctrl+Prior shift+F1 alt+F5 ctrl+F6 Menu)
# A random point of the window in px, py. (Set here rather than read from a process substitution:
# a soak hung with its shell waiting for a child it no longer had, after some thousand
# substitutions on a machine whose process numbers came round in minutes.)
pos() {
  px=$((RANDOM % win_w))
  py=$((RANDOM % win_h))
}

# Each action is logged with the soak's seconds, as the window's messages are with its own.
random_action() {
  local x y x2 y2 mod action=$((RANDOM % 20))
  echo "$SECONDS action $action" >>"$out/actions.log"
  case $action in
    0|1|2|3|4|5) xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" ;;
    6) xdotool type --delay 1 "$(head -c $((RANDOM % 12 + 1)) /dev/urandom | base64 | tr -d '=/+')" ;;
    7|8|9|10) pos; x=$px y=$py; xdotool mousemove --window "$wid" "$x" "$y" click $(((RANDOM % 3 == 0) ? 3 : 1)) ;;
    11|12) # a drag, sometimes holding Shift or Control at the drop
      pos; x=$px y=$py
      pos; x2=$px y2=$py
      mod=("" shift ctrl)
      mod=${mod[RANDOM % 3]}
      xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 sleep 0.05 \
        mousemove --window "$wid" $(((x + x2) / 2)) $(((y + y2) / 2)) sleep 0.05 \
        mousemove --window "$wid" "$x2" "$y2" sleep 0.05
      [ -n "$mod" ] && xdotool keydown "$mod"
      xdotool mouseup 1
      [ -n "$mod" ] && xdotool keyup "$mod"
      ;;
    13) # a swipe between pages
      y=$((win_h / 2)); xdotool mousemove --window "$wid" $((win_w - 20)) "$y" mousedown 1 \
        mousemove --window "$wid" $((win_w / 2)) "$y" mousemove --window "$wid" 20 "$y" mouseup 1 ;;
    14) xdotool key ctrl+Next ;;
    15) set_clipboard; xdotool key ctrl+v ;;
    16) set_clipboard ;;
    17) pos; x=$px y=$py; xdotool mousemove --window "$wid" "$x" "$y" click --repeat 2 1 ;;
    18) xdotool mousemove --window "$wid" $((win_w / 2)) $((win_h / 2)) click 4 click 5 ;;
    *) xdotool key --clearmodifiers Escape ;;
  esac >/dev/null 2>&1
}

# The window answers when, back on the first page, it copies the maximum of its number type. A
# popup or a page left open by the random input may swallow one attempt, so six are made, 5 s apart.
answers() {
  local sentinel="soak-$RANDOM" got attempt
  printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
  for attempt in 1 2 3 4 5 6; do
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1
    # Popups closed, the first tab of the header (68 pixels from the top), then a click on the
    # first box's text, so that no text selected elsewhere takes the copy key.
    xdotool key --clearmodifiers Escape Escape Escape >/dev/null 2>&1
    xdotool mousemove --window "$wid" $((win_w / 10)) 68 click 1 sleep 0.3 \
      mousemove --window "$wid" $((win_w / 10)) 68 click 1 sleep 0.3 \
      mousemove --window "$wid" $((win_w * 2 / 3)) 160 click 1 sleep 0.3 >/dev/null 2>&1
    xdotool key --clearmodifiers F1 F10 semicolon ctrl+c >/dev/null 2>&1
    for _ in $(seq 6); do
      got=$(timeout 2 xclip -selection clipboard -o 2>/dev/null | head -c 64)
      case "$got" in
        127|255|32767|65535|2147483647|4294967295|9223372036854775807|18446744073709551615) return 0 ;;
      esac
      sleep 0.5
    done
    # The first page did not come back and a text box has the focus: the window still answers when
    # it takes the clipboard from the sentinel, copying what the box shows after a typed marker.
    xdotool type --delay 1 "mark$sentinel" >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+a ctrl+c >/dev/null 2>&1
    for _ in $(seq 4); do
      got=$(timeout 5 xclip -selection clipboard -o 2>/dev/null | tail -c 64)
      if [ -n "$got" ] && [ "$got" != "$sentinel" ]; then
        echo "soak: the first page did not come back at ${SECONDS} s; a text box answered (see $out/no-first-page.png)"
        command -v import >/dev/null && import -window root "$out/no-first-page.png" 2>/dev/null
        return 0
      fi
      sleep 0.5
    done
  done
  echo "soak: no answer; clipboard holds '$got'" >&2
  command -v import >/dev/null && import -window root "$out/no-answer.png" 2>/dev/null
  # Where the window's threads are, when it does not answer.
  command -v gdb >/dev/null && timeout 60 gdb -p "$app_pid" -batch -ex "thread apply all bt 30" >"$out/stacks.txt" 2>&1
  return 1
}

# The known state, reached at 440x760 (the soak's window) through the window's own controls: the
# text page's two sides cleared, the expression emptied, every history entry and variable deleted
# (and, in settled_kb, the clipboard taken by another client).
reset_window() {
  local shots=$1 y
  xdotool windowfocus --sync "$wid" >/dev/null 2>&1
  xdotool key --clearmodifiers Escape Escape Escape >/dev/null 2>&1
  # Taller for the while, so that the history's buttons are in the window however many entries
  # it shows.
  xdotool windowsize "$wid" 440 900 sleep 0.5 >/dev/null 2>&1
  # Text page: a side too large to edit shows its Clear button where the box's first line is.
  xdotool mousemove --window "$wid" 220 68 click 1 sleep 0.5 \
    mousemove --window "$wid" 135 197 click 1 sleep 0.5 \
    mousemove --window "$wid" 220 300 click 1 key --clearmodifiers ctrl+a Delete sleep 0.5 \
    mousemove --window "$wid" 135 578 click 1 sleep 0.5 \
    mousemove --window "$wid" 220 700 click 1 key --clearmodifiers ctrl+a Delete sleep 0.5 >/dev/null 2>&1
  [ -n "$shots" ] && import -window root -crop 440x900+0+0 "$shots-text.png" 2>/dev/null
  # Expression page: the expression emptied, then "Clear all" under the history, which is lower
  # the more entries are shown (one to five).
  # The page is scrolled back to its top first, by the wheel over its margin, where no list is.
  xdotool mousemove --window "$wid" 308 68 click 1 sleep 0.5 \
    mousemove --window "$wid" 2 450 click --repeat 40 --delay 10 4 sleep 0.3 \
    mousemove --window "$wid" 220 115 click 1 key --clearmodifiers ctrl+a Delete sleep 0.5 >/dev/null 2>&1
  for y in 764 714 664 614 564; do
    xdotool mousemove --window "$wid" 267 "$y" click 1 sleep 0.3 >/dev/null 2>&1
  done
  xdotool mousemove --window "$wid" 220 115 click 1 key --clearmodifiers ctrl+a Delete sleep 0.3 >/dev/null 2>&1
  [ -n "$shots" ] && import -window root -crop 440x900+0+0 "$shots-expr.png" 2>/dev/null
  # Variables page: name and value emptied, then the first row's delete button until none is left.
  xdotool mousemove --window "$wid" 396 68 click 1 sleep 0.5 \
    mousemove --window "$wid" 2 450 click --repeat 40 --delay 10 4 sleep 0.3 \
    mousemove --window "$wid" 220 115 click 1 key --clearmodifiers ctrl+a Delete \
    mousemove --window "$wid" 170 159 click 1 key --clearmodifiers ctrl+a Delete sleep 0.3 \
    mousemove --window "$wid" 411 243 click --repeat 400 --delay 15 1 >/dev/null 2>&1
  [ -n "$shots" ] && import -window root -crop 440x900+0+0 "$shots-vars.png" 2>/dev/null
  xdotool mousemove --window "$wid" 44 68 click 1 sleep 0.3 windowsize "$wid" "$win_w" "$win_h" >/dev/null 2>&1
}

rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$app_pid/status" 2>/dev/null; }
# Resident memory in the known state: the least of six samples over 15 s once the window is reset,
# and the program's heap in use then (read through gdb: the sanitizer's allocator count, or glibc's
# malloc_stats, which the window prints into its log). Under the sanitizers the resident memory holds
# the sanitizer's own quarantine, shadow and caches as well, which grow with the addresses the
# program has used: there the heap in use is judged, and the resident memory printed beside it.
# Prints "resident_kB heap_kB" (heap_kB empty without gdb).
sanitized=0
ldd "$app" 2>/dev/null | grep -q libasan && sanitized=1
heap_kb() {
  command -v gdb >/dev/null || return 0
  if ((sanitized)); then
    timeout 60 gdb -p "$app_pid" -batch -ex 'p (unsigned long)__sanitizer_get_current_allocated_bytes()' 2>/dev/null |
      sed -n 's/^\$1 = \([0-9]*\)$/\1/p' | awk '{print int($1 / 1024)}'
  else
    timeout 60 gdb -p "$app_pid" -batch -ex 'call (void)malloc_stats()' >/dev/null 2>&1
    sleep 0.5
    awk '/^Total \(incl. mmap\):/ {t = 1; next} t && /^in use bytes/ {v = $NF; t = 0} END {if (v != "") print int(v / 1024)}' "$out/app.log"
  fi
}
settled_kb() {
  local least="" kb
  reset_window "$1"
  # The clipboard and the selection taken by another client: a window that owns them holds what
  # was copied (the text page's "Copy all" of a 10 MB text holds 20 MB) until then.
  printf 'soak' | xclip -selection clipboard -i >/dev/null 2>&1
  printf 'soak' | xclip -selection primary -i >/dev/null 2>&1
  for _ in 1 2 3 4 5 6; do
    sleep 2.5
    kb=$(rss_kb)
    [ -n "$kb" ] && { [ -z "$least" ] || [ "$kb" -lt "$least" ]; } && least=$kb
  done
  # What each mapping holds then, to tell the heap from fonts and the script engine's own pages.
  cat "/proc/$app_pid/smaps" >"$1-smaps.txt" 2>/dev/null
  echo "$least $(heap_kb)"
}

echo "soak: $app on $DISPLAY for $minutes min, seed $seed, window ${win_w}x${win_h}"
start=$(date +%s)
next_sample=$start
next_check=$((start + 60))
end=$((start + minutes * 60))
# The last 20 minutes (the second half of a shorter run) are judged; the window is reset at their start.
window=$((minutes >= 30 ? 1200 : minutes * 30))
judge_from=$((end - window))
settled_first=""
status=0
while :; do
  now=$(date +%s)
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"; code=$?
    echo "soak: the application ended after $((now - start)) s with status $code" >&2
    tail -30 "$out/app.log" >&2
    app_pid=""
    status=1; break
  fi
  if [ "$now" -ge "$next_sample" ]; then
    printf '%d\t%s\n' $((now - start)) "$(rss_kb)" >>"$out/rss.tsv"
    next_sample=$((next_sample + 10))
  fi
  if [ "$now" -ge "$next_check" ]; then
    if ! answers; then status=1; break; fi
    echo "soak: minute $(((now - start) / 60)) answered, resident $(rss_kb) kB"
    next_check=$((next_check + 60))
  fi
  if [ -z "$settled_first" ] && [ "$now" -ge "$judge_from" ]; then
    settled=$(settled_kb "$out/reset-first")
    read -r settled_first heap_first <<<"$settled"
    echo "soak: reset at minute $(((now - start) / 60)): resident ${settled_first} kB${heap_first:+, heap in use ${heap_first} kB}"
  fi
  [ "$now" -ge "$end" ] && break
  random_action
done

if [ $status -eq 0 ]; then
  settled=$(settled_kb "$out/reset-last")
  read -r settled_last heap_last <<<"$settled"
  if ! kill -0 "$app_pid" 2>/dev/null || [ -z "$settled_last" ]; then
    echo "soak: the application ended during the last reset" >&2
    status=1
  fi
fi
if [ $status -eq 0 ]; then
  # Beside the judged figure, what the samples of those minutes show with whatever was held: the
  # least resident memory of their first and last quarter, and the means of their first and last minute.
  span=$((window / 4))
  stats=$(awk -v w="$window" -v s="$span" -v total=$((minutes * 60)) '
    { t[NR] = $1; r[NR] = $2 }
    END {
      from = total - w
      for (i = 1; i <= NR; ++i) {
        if (t[i] < from) continue
        if (t[i] < from + s && (lo1 == "" || r[i] < lo1)) lo1 = r[i]
        if (t[i] >= total - s && (lo2 == "" || r[i] < lo2)) lo2 = r[i]
        if (t[i] < from + 60) { a += r[i]; na++ }
        if (t[i] >= total - 60) { b += r[i]; nb++ }
      }
      printf "%d %d %d %d\n", lo1, lo2, na ? a / na : 0, nb ? b / nb : 0
    }' "$out/rss.tsv")
  read -r floor_first floor_last mean_first mean_last <<<"$stats"
  growth=$((settled_last - settled_first))
  echo "soak: resident memory in the known state ${settled_first} kB -> ${settled_last} kB over the last $((window / 60)) min (growth ${growth} kB)"
  echo "soak: with what the input held: least ${floor_first} kB -> ${floor_last} kB, mean of the first and last minute ${mean_first} kB -> ${mean_last} kB"
  echo "soak: heap in use in the known state ${heap_first:-?} kB -> ${heap_last:-?} kB (growth $((${heap_last:-0} - ${heap_first:-0})) kB)"
  if ((sanitized)); then
    if [ -z "${heap_first:-}" ] || [ -z "${heap_last:-}" ]; then
      echo "soak: the sanitizer's heap count could not be read" >&2
      status=1
    fi
    growth=$((${heap_last:-0} - ${heap_first:-0}))
    echo "soak: under the sanitizers the heap in use is judged"
  fi
  if [ "$growth" -ge 5120 ]; then
    echo "soak: memory in the known state grew by 5 MB or more" >&2
    status=1
  fi
fi
[ $status -eq 0 ] && echo "soak: passed" || echo "soak: FAILED (logs in $out)"
exit $status
