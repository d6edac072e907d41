#!/usr/bin/env bash
# Cold start of the game binary to its first menu frame, from a fresh data directory each run:
#   bench/startup/cold-start.sh [build-dir] [runs]
# Headless (`--headless --frames 1`) and windowed at 1280x720 under Mesa's software renderer on two cores
# (`--frames 1`, SDL's offscreen driver): the whole process from exec to exit, so the figure holds the
# scene folder's read, the platform's systems, the ad networks' start, the Menu's load and first frame, and
# the shutdown. The median of the runs is printed, with the fastest and slowest.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/default}
runs=${2:-11}
game="$build/bin/hushed-house"
[[ -x "$game" ]] || { echo "no game binary at $game: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2

milliseconds_of() { # command...
  local start end data="$work/data-$RANDOM$RANDOM"
  start=$(date +%s%N)
  "$@" --data-dir "$data" --scenes scenes --frames 1 --log-level error > /dev/null
  end=$(date +%s%N)
  rm -rf "$data"
  echo $(((end - start) / 1000000))
}

measure() { # label command...
  local label=$1 times=()
  shift
  for _ in $(seq "$runs"); do times+=("$(milliseconds_of "$@")"); done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" -v n="$runs" '
    { t[NR] = $1 }
    END { printf "%-44s median %d ms (%d-%d ms, %d runs)\n", label, t[int((n + 1) / 2)], t[1], t[n], n }'
}

measure "headless, to the first menu frame" taskset -c 0,1 "$game" --headless
measure "windowed 1280x720, software renderer, 2 cores" taskset -c 0,1 "$game" --width 1280 --height 720
