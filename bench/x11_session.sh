# shellcheck shell=bash
# Shared by the measure_*.sh scripts (sourced, not run): a private X server, watchers that note
# when windows are mapped and keys arrive, and a copy of the game in a folder of its own.
#
# Timing method: `xev` selects SubstructureNotify on the root window (or KeyPress on one window)
# and every line it prints is stamped with bash's $EPOCHREALTIME (microseconds) the moment it
# is read. The server reports a MapNotify the instant the window is mapped, so there is no
# polling interval; the delay from the server through xev and the pipe to the stamp is well
# under a millisecond. There is no window manager, so a mapped top-level window is viewable.
# The game's start is stamped by its own process, just before it execs the game.

set -euo pipefail

SESSION_DIR=""
XVFB_PID=""
SESSION_PIDS=() # everything started here, stopped in reverse order on exit

# Fails with the Debian package to install when a command is missing.
need_command() {
    local command=$1 package=$2
    if ! command -v "$command" >/dev/null 2>&1; then
        echo "error: '$command' is missing; install it with: sudo apt-get install $package" >&2
        exit 2
    fi
}

need_x11_tools() {
    need_command Xvfb xvfb
    need_command xev x11-utils
    need_command xprop x11-utils
    need_command xwininfo x11-utils
    need_command xdotool xdotool
    need_command stdbuf coreutils
}

# Stops a process that this script started, by its id, and reaps it.
stop_pid() {
    local pid=$1
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.02
        done
        kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

session_cleanup() {
    local i
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        stop_pid "${SESSION_PIDS[i]}"
    done
    SESSION_PIDS=()
    if [ -n "$SESSION_DIR" ] && [ -z "${KEEP_SESSION_DIR:-}" ]; then
        rm -rf "$SESSION_DIR"
    fi
}

# Starts the session: a scratch folder and an Xvfb on a display number it picks itself.
start_session() {
    SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/orvandel-measure.XXXXXX")
    trap session_cleanup EXIT
    trap 'exit 130' INT TERM
    mkdir -p "$SESSION_DIR/runtime" "$SESSION_DIR/config" "$SESSION_DIR/data"
    chmod 700 "$SESSION_DIR/runtime"

    # -displayfd: the server takes the first free display number and writes it once it
    # accepts connections.
    : >"$SESSION_DIR/display"
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$SESSION_DIR/display" \
        2>"$SESSION_DIR/xvfb.log" &
    XVFB_PID=$!
    SESSION_PIDS+=("$XVFB_PID")
    local _
    for _ in $(seq 250); do
        [ -s "$SESSION_DIR/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.02
    done
    if [ ! -s "$SESSION_DIR/display" ]; then
        echo "error: Xvfb did not start:" >&2
        cat "$SESSION_DIR/xvfb.log" >&2
        exit 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$SESSION_DIR/display")"
    export DISPLAY
    # The game's own files stay in the scratch folder.
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
    export XDG_CONFIG_HOME="$SESSION_DIR/config"
    export XDG_DATA_HOME="$SESSION_DIR/data"
    export QT_QPA_PLATFORM=xcb
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
}

# Copies the game and its help file from a build folder into a fresh program folder, so that the
# high-score file it writes beside itself starts empty in every run and never lands in the build
# folder. Prints the copied program's path.
copy_game() {
    local build=$1 into=$2
    local program="$build/ui/orvandel-poker"
    if [ ! -x "$program" ]; then
        echo "error: $program not found; build it with:" >&2
        echo "  cmake --build $build --target orvandel-poker orvandel_help_file" >&2
        exit 2
    fi
    rm -rf "$into"
    mkdir -p "$into"
    cp "$program" "$into/"
    if [ -d "$build/ui/Help" ]; then
        cp -r "$build/ui/Help" "$into/"
    fi
    echo "$into/orvandel-poker"
}

# Runs `xev` with the given arguments in the background; every line it prints goes to `log`
# behind the moment it was read. Sets WATCH_PID.
start_watch() {
    local log=$1
    shift
    local fifo
    fifo=$(mktemp -u "$SESSION_DIR/watch.XXXXXX")
    mkfifo "$fifo"
    : >"$log"
    (
        while IFS= read -r line; do
            printf '%s %s\n' "$EPOCHREALTIME" "$line"
        done <"$fifo" >"$log"
    ) &
    SESSION_PIDS+=("$!")
    stdbuf -oL xev "$@" >"$fifo" 2>/dev/null &
    WATCH_PID=$!
    SESSION_PIDS+=("$WATCH_PID")
}

# Watches the root window for top-level windows being mapped. Sets MAP_LOG.
start_map_watch() {
    MAP_LOG="$SESSION_DIR/map-$RANDOM.log"
    start_watch "$MAP_LOG" -root -event substructure
    # xev is listening once it has printed nothing yet but is alive; give it a moment to select.
    sleep 0.2
}

# The windows mapped so far, one line each: "<stamp> <window id>".
mapped_windows() {
    awk '/MapNotify event/ && /synthetic NO/ { want = 1; next }
         want { for (i = 1; i <= NF; i++) if ($i == "window") { id = $(i + 1); sub(/,$/, "", id) }
                print $1, id; want = 0 }' "$1"
}

# The key presses seen so far, one line each: "<stamp> <keysym name>".
pressed_keys() {
    awk '/KeyPress event/ { want = 2; next }
         want == 2 { want = 1; next }
         want == 1 { if (match($0, /keysym 0x[0-9a-f]+, [^)]+\)/)) {
                         s = substr($0, RSTART, RLENGTH); sub(/^keysym 0x[0-9a-f]+, /, "", s)
                         sub(/\)$/, "", s); print $1, s }
                     want = 0 }' "$1"
}

window_title() { xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([^)]*) = "\(.*\)"$/\1/p'; }
window_pid() { xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/^_NET_WM_PID(CARDINAL) = //p'; }
window_type() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/^.* = //p'; }
window_class() { xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p'; }
window_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: //p'; }

# How often the waits below look at the logs. It does not limit the precision, which comes from
# the stamps in the logs; it only keeps the looking from taking the CPU away from the game.
POLL_SECONDS=0.05

# Focuses the main window $1 and watches the keys it receives during run $2. Sets key_log,
# key_watch (the watcher's PID) and skip (the windows mapped so far).
watch_main_window_keys() {
    xdotool windowfocus --sync "$1"
    key_log="$SESSION_DIR/keys-$2.log"
    start_watch "$key_log" -id "$1" -event keyboard
    key_watch=$WATCH_PID
    sleep 0.3
    skip=$(mapped_windows "$MAP_LOG" | wc -l)
}

# Waits until the n-th mapped window appears in the log (or the timeout in seconds passes) and
# prints its line "<stamp> <window id>".
wait_for_map() {
    local log=$1 n=$2 timeout=${3:-10}
    local deadline=$((SECONDS + timeout)) line
    while ((SECONDS <= deadline)); do
        line=$(mapped_windows "$log" | sed -n "${n}p")
        if [ -n "$line" ]; then
            echo "$line"
            return 0
        fi
        sleep "$POLL_SECONDS"
    done
    return 1
}

# Waits for a mapped window with the given title after the first `skip` mapped windows; prints
# "<stamp> <window id>". Each window's title is read once, when it first shows in the log (the
# game names a window before it maps it).
wait_for_titled_map() {
    local log=$1 skip=$2 title=$3 timeout=${4:-10}
    local deadline=$((SECONDS + timeout)) stamp id
    while ((SECONDS <= deadline)); do
        while read -r stamp id; do
            skip=$((skip + 1))
            if [ "$(window_title "$id")" = "$title" ]; then
                echo "$stamp $id"
                return 0
            fi
        done < <(mapped_windows "$log" | tail -n +"$((skip + 1))")
        sleep "$POLL_SECONDS"
    done
    return 1
}

# Starts the program in the background; its start is stamped into `stamp_file` by the process
# itself just before it execs the program. Sets GAME_PID (the game's own id after the exec).
launch_stamped() {
    local stamp_file=$1
    shift
    (
        printf '%s\n' "$EPOCHREALTIME" >"$stamp_file"
        exec "$@"
    ) &
    GAME_PID=$!
    SESSION_PIDS+=("$GAME_PID")
}

# Milliseconds between two $EPOCHREALTIME stamps, to 0.1 ms.
elapsed_ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }

# "median X (min Y .. max Z, n=N)" of the numbers given, one a line on stdin.
summarize() {
    sort -g | awk '{ v[NR] = $1 }
        END { if (NR == 0) { print "no samples"; exit }
              m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "median %.1f ms (min %.1f .. max %.1f, n=%d)\n", m, v[1], v[NR], NR }'
}
