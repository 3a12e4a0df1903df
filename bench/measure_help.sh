#!/usr/bin/env bash
# The time from F1 in the main window to the help window ("Orvandel Poker Help", at its Welcome
# topic) mapped, on a private Xvfb. Each run is a fresh game, so each F1 is the first help
# request of its process (the help engine is set up then). One extra warm-up run (not counted)
# comes first.
#
# The key press is stamped when the main window receives it (an xev watching that window's
# keyboard events), the help window when the server maps it; see x11_session.sh. The time
# from starting xdotool to the map is shown too, for reference.
#
# Usage: bench/measure_help.sh [build folder] [runs] [screenshot.png]
#   (defaults: build-measure, 11; with a file name, the last help window is saved there)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/x11_session.sh
source "$here/x11_session.sh"

build=$(cd "${1:-$here/../build-measure}" && pwd)
runs=${2:-11}
screenshot=${3:-}
need_x11_tools
need_command awk mawk
if [ -n "$screenshot" ]; then
    need_command import imagemagick
    screenshot=$(realpath -m "$screenshot")
fi
if [ ! -d "$build/ui/Help" ]; then
    echo "error: no help file in $build/ui/Help; build it with:" >&2
    echo "  cmake --build $build --target orvandel_help_file" >&2
    exit 2
fi

start_session
start_map_watch
echo "display $DISPLAY, game from $build/ui/orvandel-poker, $runs runs (+1 warm-up)"
echo "load average: $(cut -d" " -f1-3 /proc/loadavg), $(nproc) CPUs"
printf '%-4s %12s %14s   %s\n' run 'F1>help' 'xdotool>help' 'help window'
touch "$SESSION_DIR/key_to_help" "$SESSION_DIR/tool_to_help"

for ((run = 0; run <= runs; run++)); do
    program=$(copy_game "$build" "$SESSION_DIR/program-$run")
    skip=$(mapped_windows "$MAP_LOG" | wc -l)
    launch_stamped "$SESSION_DIR/start-$run" "$program"
    pid=$GAME_PID
    if ! read -r _ main_id < <(wait_for_titled_map "$MAP_LOG" "$skip" "Orvandel Poker 2.0" 15); then
        echo "error: the main window was not mapped within 15 s" >&2
        exit 1
    fi
    sleep 0.5 # the splash closes and the table settles

    watch_main_window_keys "$main_id" "$run"

    tool_stamp=$EPOCHREALTIME
    xdotool key F1
    if ! read -r help_stamp help_id < <(wait_for_titled_map "$MAP_LOG" "$skip" \
        "Orvandel Poker Help" 15); then
        echo "error: the help window was not mapped within 15 s of F1" >&2
        exit 1
    fi
    key_stamp=$(pressed_keys "$key_log" | awk '$2 == "F1" { print $1; exit }')
    if [ -z "$key_stamp" ]; then
        echo "error: the main window did not receive the F1 key press" >&2
        exit 1
    fi
    [ "$(window_pid "$help_id")" = "$pid" ] || {
        echo "error: the help window belongs to another process" >&2
        exit 1
    }
    state=$(window_state "$help_id")
    if [ -n "$screenshot" ] && ((run == runs)); then
        sleep 0.5
        import -window "$help_id" "$screenshot"
    fi
    stop_pid "$key_watch"
    stop_pid "$pid"

    key_to_help=$(elapsed_ms "$key_stamp" "$help_stamp")
    tool_to_help=$(elapsed_ms "$tool_stamp" "$help_stamp")
    label=$run
    if ((run == 0)); then
        label=warm
    else
        echo "$key_to_help" >>"$SESSION_DIR/key_to_help"
        echo "$tool_to_help" >>"$SESSION_DIR/tool_to_help"
    fi
    printf '%-4s %12s %14s   %s %s\n' "$label" "$key_to_help" "$tool_to_help" "$help_id" "$state"
done

echo
echo "F1 received -> help window mapped: $(summarize <"$SESSION_DIR/key_to_help")   target <= 300 ms"
echo "xdotool started -> help mapped:    $(summarize <"$SESSION_DIR/tool_to_help")"
[ -n "$screenshot" ] && echo "the last help window: $screenshot"
echo "(times in ms; stamps are taken from X events, no polling)"
