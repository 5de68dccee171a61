#!/usr/bin/env bash
# Soak: the real window under a virtual display, driven for MINUTES minutes by random keys, typed
# text, clicks, drags with and without modifiers, page switches and clipboard contents (invalid
# UTF-8, binary bytes and 10 MB texts among them). Resident memory is sampled every 10 s; after
# each minute the window must answer: it copies the maximum of its number type, which is read back
# from the clipboard.
#
# Usage: scripts/soak.sh [build tree] [minutes] [seed]
# Fails on a crash, a window that stops answering, or a floor of resident memory that rises by 5 MB
# or more over the last 20 minutes (over the second half of a shorter run). Logs go to <build>/soak/.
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

xvfb_pid="" app_pid="" clip_pid=""
cleanup() {
  [ -n "$clip_pid" ] && kill "$clip_pid" 2>/dev/null
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -f "$out/display" "$out/big.txt" "$out/clip.bin"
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

QT_LOGGING_RULES="radix.pages.debug=true" "$app" >"$out/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
[ -n "$wid" ] || { echo "soak: the window did not appear" >&2; tail -20 "$out/app.log" >&2; exit 1; }
read -r win_w win_h < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
xdotool windowmove "$wid" 0 0 windowfocus --sync "$wid" 2>/dev/null

# Clipboard contents: xclip serves the selection in the foreground until the next one replaces it.
head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' '7' >"$out/big.txt"
set_clipboard() {
  [ -n "$clip_pid" ] && kill "$clip_pid" 2>/dev/null && wait "$clip_pid" 2>/dev/null
  case $((RANDOM % 8)) in
    0) printf '\xff\xfe\xc3\x28 12\xed\xa0\x80' >"$out/clip.bin" ;;  # invalid UTF-8
    1) head -c 2048 /dev/urandom >"$out/clip.bin" ;;
    2) cp "$out/big.txt" "$out/clip.bin"; echo "big paste" >>"$out/actions.log" ;;
    3) printf '  0x%X\r\n' $((RANDOM * RANDOM)) >"$out/clip.bin" ;;
    4) printf '%d' $((RANDOM - 16384)) >"$out/clip.bin" ;;
    5) printf '1,234,567' >"$out/clip.bin" ;;
    6) printf '(%d+$x)*~%d' $RANDOM $RANDOM >"$out/clip.bin" ;;
    *) head -c $((RANDOM % 64)) /dev/urandom | base64 >"$out/clip.bin" ;;
  esac
  xclip -quiet -selection clipboard -i "$out/clip.bin" >/dev/null 2>&1 &
  clip_pid=$!
}

keys=(0 1 2 3 4 5 6 7 8 9 a b c d e f A F plus minus asterisk slash percent ampersand bar asciicircum
  asciitilde n N apostrophe semicolon dollar parenleft parenright space Tab Return BackSpace Escape Delete
  Left Right Up Down Home End F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 ctrl+c ctrl+v ctrl+x ctrl+a ctrl+z
  ctrl+Tab ctrl+shift+Tab ctrl+Next ctrl+Prior shift+F1 alt+F5 ctrl+F6 Menu)
pos() { echo $((RANDOM % win_w)) $((RANDOM % win_h)); }

random_action() {
  local x y x2 y2 mod
  case $((RANDOM % 20)) in
    0|1|2|3|4|5) xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" ;;
    6) xdotool type --delay 1 "$(head -c $((RANDOM % 12 + 1)) /dev/urandom | base64 | tr -d '=/+')" ;;
    7|8|9|10) read -r x y < <(pos); xdotool mousemove --window "$wid" "$x" "$y" click $(((RANDOM % 3 == 0) ? 3 : 1)) ;;
    11|12) # a drag, sometimes holding Shift or Control at the drop
      read -r x y < <(pos); read -r x2 y2 < <(pos)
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
    17) read -r x y < <(pos); xdotool mousemove --window "$wid" "$x" "$y" click --repeat 2 1 ;;
    18) xdotool mousemove --window "$wid" $((win_w / 2)) $((win_h / 2)) click 4 click 5 ;;
    *) xdotool key --clearmodifiers Escape ;;
  esac >/dev/null 2>&1
}

# The window answers when, back on the first page, it copies the maximum of its number type. A
# popup or a page left open by the random input may swallow one attempt, so six are made, 5 s apart.
answers() {
  local sentinel="soak-$RANDOM" got attempt
  [ -n "$clip_pid" ] && kill "$clip_pid" 2>/dev/null && wait "$clip_pid" 2>/dev/null
  printf '%s' "$sentinel" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  clip_pid=$!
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
        echo "soak: the first page did not come back; a text box answered (see $out/no-first-page.png)"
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

rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$app_pid/status" 2>/dev/null; }

echo "soak: $app on $DISPLAY for $minutes min, seed $seed, window ${win_w}x${win_h}"
start=$(date +%s)
next_sample=$start
next_check=$((start + 60))
end=$((start + minutes * 60))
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
  [ "$now" -ge "$end" ] && break
  random_action
done

if [ $status -eq 0 ]; then
  # Growth over the last 20 minutes (the second half of a shorter run). The window holds whatever
  # the random input left in it, up to a hundred megabytes of pasted text at a time, so a leak shows
  # as a rising floor: the least resident memory of the window's first five minutes (a quarter of a
  # shorter window) against that of its last five. The means of its first and last minute are
  # printed beside it.
  window=$((minutes >= 30 ? 1200 : minutes * 30))
  span=$((window / 4))
  read -r floor_first floor_last mean_first mean_last < <(awk -v w="$window" -v s="$span" -v total=$((minutes * 60)) '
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
  growth=$((floor_last - floor_first))
  echo "soak: least resident memory ${floor_first} kB -> ${floor_last} kB over the last $((window / 60)) min (growth ${growth} kB); mean of the first and last minute ${mean_first} kB -> ${mean_last} kB"
  if [ "$growth" -ge 5120 ]; then
    echo "soak: resident memory grew by 5 MB or more" >&2
    status=1
  fi
fi
[ $status -eq 0 ] && echo "soak: passed" || echo "soak: FAILED (logs in $out)"
exit $status
