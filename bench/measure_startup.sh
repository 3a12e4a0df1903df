#!/usr/bin/env bash
# Start-up times of the game on a private Xvfb:
#   - process start to the splash mapped (viewable),
#   - splash mapped to the main window mapped (the splash's timer holds it for 2000 ms),
#   - splash window created to the main window mapped (the timer starts with the splash),
#   - process start to the main window mapped.
# Every run starts a fresh game from a fresh copy of the program; one extra warm-up run (not
# counted) comes first. See x11_session.sh for how the moments are taken.
#
# Usage: bench/measure_startup.sh [build folder] [runs]   (defaults: build-measure, 11)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/x11_session.sh
source "$here/x11_session.sh"

build=$(cd "${1:-$here/../build-measure}" && pwd)
runs=${2:-11}
need_x11_tools
need_command awk mawk

start_session
start_map_watch
echo "display $DISPLAY, game from $build/ui/orvandel-poker, $runs runs (+1 warm-up)"
echo "load average: $(cut -d" " -f1-3 /proc/loadavg), $(nproc) CPUs"
printf '%-4s %10s %10s %10s %10s   %s\n' run 'start>spl' 'spl>main' 'crt>main' 'start>main' 'splash state'
touch "$SESSION_DIR/to_splash" "$SESSION_DIR/splash_to_main" "$SESSION_DIR/created_to_main" \
    "$SESSION_DIR/to_main"

# The splash's CreateNotify: the last creation of a window with the splash's id before its map.
created_stamp() {
    local log=$1 id=$2
    awk -v id="$id" '/CreateNotify event/ { want = 1; next }
        want { if ($0 ~ ("window " id ",")) s = $1; want = 0 }
        END { print s }' "$log"
}

for ((run = 0; run <= runs; run++)); do
    program=$(copy_game "$build" "$SESSION_DIR/program-$run")
    skip=$(mapped_windows "$MAP_LOG" | wc -l)
    launch_stamped "$SESSION_DIR/start-$run" "$program"
    pid=$GAME_PID

    if ! read -r splash_stamp splash_id < <(wait_for_map "$MAP_LOG" "$((skip + 1))" 10); then
        echo "error: no window was mapped within 10 s" >&2
        exit 1
    fi
    # The splash has no title: it is known by its window type, its class and its process.
    splash_type=$(window_type "$splash_id")
    splash_class=$(window_class "$splash_id")
    splash_pid=$(window_pid "$splash_id")
    splash_state=$(window_state "$splash_id")
    if [ "$splash_pid" != "$pid" ] || [[ "$splash_type" != *SPLASH* ]] ||
        [[ "$splash_class" != *'"orvandel-poker"'* ]]; then
        echo "error: the first window mapped ($splash_id: type '$splash_type', process" \
            "'$splash_pid', class $splash_class) is not the game's splash" >&2
        exit 1
    fi
    if ! read -r main_stamp main_id < <(wait_for_titled_map "$MAP_LOG" "$((skip + 1))" \
        "Orvandel Poker 2.0" 10); then
        echo "error: the main window was not mapped within 10 s" >&2
        exit 1
    fi
    [ "$(window_pid "$main_id")" = "$pid" ] || {
        echo "error: the main window belongs to another process" >&2
        exit 1
    }
    create_stamp=$(created_stamp "$MAP_LOG" "$splash_id")
    start_stamp=$(cat "$SESSION_DIR/start-$run")
    stop_pid "$pid"

    to_splash=$(elapsed_ms "$start_stamp" "$splash_stamp")
    splash_to_main=$(elapsed_ms "$splash_stamp" "$main_stamp")
    created_to_main=$(elapsed_ms "$create_stamp" "$main_stamp")
    to_main=$(elapsed_ms "$start_stamp" "$main_stamp")
    label=$run
    if ((run == 0)); then
        label=warm
    else
        echo "$to_splash" >>"$SESSION_DIR/to_splash"
        echo "$splash_to_main" >>"$SESSION_DIR/splash_to_main"
        echo "$created_to_main" >>"$SESSION_DIR/created_to_main"
        echo "$to_main" >>"$SESSION_DIR/to_main"
    fi
    printf '%-4s %10s %10s %10s %10s   %s\n' "$label" "$to_splash" "$splash_to_main" \
        "$created_to_main" "$to_main" "$splash_state"
done

echo
echo "process start -> splash mapped:      $(summarize <"$SESSION_DIR/to_splash")   target <= 150 ms"
echo "splash mapped -> main window mapped: $(summarize <"$SESSION_DIR/splash_to_main")   target 2000..2100 ms"
echo "splash created -> main window mapped: $(summarize <"$SESSION_DIR/created_to_main")"
echo "process start -> main window mapped: $(summarize <"$SESSION_DIR/to_main")"
echo "(times in ms; 'created' is the splash's X window creation, which comes after its constructor"
echo " has started the timer; stamps are taken from X events, no polling)"
