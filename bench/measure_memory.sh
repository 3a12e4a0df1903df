#!/usr/bin/env bash
# Peak resident memory of a game that has played a number of hands, on a private Xvfb: the game
# runs under /usr/bin/time -v, Enter is pressed twice per hand (deal, draw), then F3 leaves the
# game (a high-score entry window, if the credit earns one, is closed with its own F3, File,
# Exit). Prints "Maximum resident set size" of each run and their median.
#
# Usage: bench/measure_memory.sh [build folder] [runs] [hands] [screenshot.png]
#   (defaults: build-measure, 5, 100; with a file name, the table after the last hand of the
#   last run is saved there)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/x11_session.sh
source "$here/x11_session.sh"

build=$(cd "${1:-$here/../build-measure}" && pwd)
runs=${2:-5}
hands=${3:-100}
screenshot=${4:-}
need_x11_tools
need_command awk mawk
if [ ! -x /usr/bin/time ]; then
    echo "error: /usr/bin/time is missing; install it with: sudo apt-get install time" >&2
    exit 2
fi
if [ -n "$screenshot" ]; then
    need_command import imagemagick
    screenshot=$(realpath -m "$screenshot")
fi

start_session
start_map_watch
echo "display $DISPLAY, game from $build/ui/orvandel-poker, $runs runs of $hands hands"
echo "load average: $(cut -d" " -f1-3 /proc/loadavg), $(nproc) CPUs"
printf '%-4s %10s %8s %8s   %s\n' run 'max RSS' 'Enters' 'exit' 'windows opened while playing / on leaving'
touch "$SESSION_DIR/rss"

enters=$((2 * hands))
failed=0
for ((run = 1; run <= runs; run++)); do
    program=$(copy_game "$build" "$SESSION_DIR/program-$run")
    time_log="$SESSION_DIR/time-$run.txt"
    skip=$(mapped_windows "$MAP_LOG" | wc -l)
    launch_stamped "$SESSION_DIR/start-$run" /usr/bin/time -v -o "$time_log" "$program"
    time_pid=${GAME_PID:?}
    if ! read -r _ main_id < <(wait_for_titled_map "$MAP_LOG" "$skip" "Orvandel Poker 2.0" 15); then
        echo "error: the main window was not mapped within 15 s" >&2
        exit 1
    fi
    game_pid=$(window_pid "$main_id")
    sleep 0.5 # the splash closes and the table settles

    watch_main_window_keys "$main_id" "$run"

    # Deal and draw, in batches so that the game keeps up.
    left=$enters
    while ((left > 0)); do
        batch=$((left < 20 ? left : 20))
        keys=()
        for ((i = 0; i < batch; i++)); do keys+=(Return); done
        xdotool key --delay 25 "${keys[@]}"
        left=$((left - batch))
    done
    # Every Enter reached the window, and nothing (a "Game Over" message, say) opened meanwhile.
    for _ in $(seq 200); do
        seen=$(pressed_keys "$key_log" | awk '$2 == "Return"' | wc -l)
        ((seen >= enters)) && break
        sleep 0.05
    done
    sleep 0.5
    played_opened=$(mapped_windows "$MAP_LOG" | tail -n +"$((skip + 1))" | while read -r _ id; do
        printf '"%s" ' "$(window_title "$id")"
    done)
    if [ -n "$screenshot" ] && ((run == runs)); then
        import -window "$main_id" "$screenshot"
    fi
    stop_pid "$key_watch"

    # Leave; close the high-score entry window if one opens.
    skip=$(mapped_windows "$MAP_LOG" | wc -l)
    xdotool key F3
    leave_opened=""
    for _ in $(seq 300); do
        kill -0 "$game_pid" 2>/dev/null || break
        while read -r _ id; do
            title=$(window_title "$id")
            leave_opened+="\"$title\" "
            if [ "$title" = "Orvandel Poker High Scores" ]; then
                sleep 0.3
                # Its F3 is File, Exit. The key goes through XTEST to the focused window: with
                # --window, xdotool presses through XTEST (the window has the focus) but sends
                # the release to the window, which is gone by then, so F3 would stay held down
                # in the server and repeat into the next game.
                xdotool windowfocus --sync "$id" 2>/dev/null || true
                xdotool key F3
            fi
        done < <(mapped_windows "$MAP_LOG" | tail -n +"$((skip + 1))")
        skip=$(mapped_windows "$MAP_LOG" | wc -l)
        sleep 0.02
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "error: the game did not end after F3; windows opened: $leave_opened" >&2
        exit 1
    fi
    wait "$time_pid" || true
    rss_kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$time_log")
    status=$(sed -n 's/^[[:space:]]*Exit status: //p' "$time_log")
    rss_mb=$(awk -v k="$rss_kb" 'BEGIN { printf "%.1f", k / 1024 }')
    echo "$rss_mb" >>"$SESSION_DIR/rss"
    printf '%-4s %7s MiB %8s %8s   %s/ %s\n' "$run" "$rss_mb" "$seen" "$status" \
        "${played_opened:-none }" "${leave_opened:-none}"
    if ((seen != enters)) || [ -n "$played_opened" ]; then
        echo "warning: run $run is not a game of $hands hands: $seen of $enters Enter presses" \
            "reached the main window; windows opened while playing: ${played_opened:-none}" >&2
        failed=1
    fi
done

echo
echo "maximum resident set size after $hands hands: $(summarize <"$SESSION_DIR/rss" | sed 's/ ms/ MiB/g')   target < 80 MB"
[ -n "$screenshot" ] && echo "the table after the last hand: $screenshot"
echo "(MiB = 1024 KiB, as /usr/bin/time reports kilobytes of 1024 bytes)"
exit "$failed"
