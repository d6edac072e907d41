#!/usr/bin/env bash
# Frames per second of the windowed game under Mesa's software renderer, on two cores:
#   bench/render/windowed-fps.sh [build-dir] [width] [height] [render-scale]
# Each scene runs twice through the game binary's screenshot mode (which draws as fast as it can, unpaced),
# and the difference between a short and a long run leaves loading and start-up out of the figure. The
# chapter-sized house (a few thousand boxes under the torch) is written to a temporary folder first. The
# chapters themselves run through the console with its window, chosen as the menu chooses them: first during
# the intro's camera flight (from its second second on), then with the intro skipped as a player skips it and
# the player standing at the start; there too a short and a long run are taken apart.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/default}
width=${2:-1280}
height=${3:-720}
scale_option=()
scale_label=""
if [[ -n ${4:-} ]]; then
  scale_option=(--render-scale "$4")
  scale_label=" at scale $4"
fi
game="$build/bin/hushed-house"
[[ -x "$game" ]] || { echo "no game binary at $game: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2

# Rows of shelves of boxes in a 40 x 40 m hall, the player's torch looking down the middle.
write_house() {
  local dir=$1 id=100 first=1
  mkdir -p "$dir"
  echo '{"scenes": ["House"]}' > "$dir/build.json"
  {
    echo '{"objects": ['
    echo '{"id": 1, "name": "Player", "position": [0, 1.6, -19.5], "children": [{"id": 2, "name": "Main Camera",'
    echo ' "components": [{"type": "Camera", "farClipPlane": 60}],'
    echo ' "children": [{"id": 3, "name": "Torch", "position": [0.2, -0.2, 0], "components": [{"type": "Light", "lightType": "spot", "intensity": 3, "range": 15, "spotAngle": 60}]}]}]},'
    echo '{"id": 4, "name": "Floor", "scale": [4, 1, 4], "components": [{"type": "MeshRenderer", "mesh": "plane", "materials": [{"color": [0.15, 0.1, 0.06, 1]}]}]},'
    echo '{"id": 5, "name": "Shelves", "children": ['
    for row in $(seq -18 3 18); do
      for col in $(seq -18 1 18); do
        for level in 0 1 2 3 4 5; do
          [[ $first == 1 ]] || echo ','
          first=0
          id=$((id + 1))
          printf '{"id": %d, "name": "Box", "position": [%d, %d.4, %d], "scale": [0.8, 0.7, 0.8], "components": [{"type": "MeshRenderer", "mesh": "box", "materials": [{"color": [0.3, 0.2, 0.1, 1]}]}]}' \
            "$id" "$col" "$level" "$row"
        done
      done
    done
    echo ']}]}'
  } > "$dir/House.json"
  echo $((id - 100))
}

# Prints the wall-clock seconds and the CPU seconds (every thread, the rasteriser's included) of a command.
timed() {
  local TIMEFORMAT='%R %U %S'
  { time "$@" > /dev/null 2>&1; } 2>&1 | awk '{ print $1, $2 + $3 }'
}

seconds_for() { # scenes-dir scene frames
  timed taskset -c 0,1 "$game" --data-dir "$work" --scenes "$1" --scene "$2" --frames "$3" --width "$width" \
    --height "$height" --screenshot "$work/shot.png" --log-level error "${scale_option[@]}"
}

chapter_seconds_for() { # chapter build-index frames [skip]
  local commands="$work/chapter.txt" skip=""
  [[ -n ${4:-} ]] && skip='tap /GameCanvas/SkipBtn\nseconds 4\n'
  printf "set Menu_S.level_Selectr %d\\nload %d\\nframes 60\\n${skip}frames %d\\nquit\\n" "$1" "$2" "$3" > "$commands"
  timed taskset -c 0,1 "$game" --data-dir "$work" --scenes scenes --console "$commands" --console-window \
    --width "$width" --height "$height" --log-level error "${scale_option[@]}"
}

# The 300 frames between a short and a long run: frames per second of the wall clock, and the CPU time of a
# frame, which a machine busy with other work disturbs far less.
report() { # label short-times long-times
  read -r short_wall short_cpu <<< "$2"
  read -r long_wall long_cpu <<< "$3"
  printf '%-40s %dx%d%s, 2 cores: %.1f frames per second, %.1f ms CPU a frame\n' "$1" "$width" "$height" \
    "$scale_label" "$(awk -v s="$short_wall" -v l="$long_wall" 'BEGIN { print 300 / (l - s) }')" \
    "$(awk -v s="$short_cpu" -v l="$long_cpu" 'BEGIN { print (l - s) / 300 * 1000 }')"
}

measure_chapter() { # label chapter build-index [skip]
  local short long
  short=$(chapter_seconds_for "$2" "$3" 30 "${4:-}")
  long=$(chapter_seconds_for "$2" "$3" 330 "${4:-}")
  report "$1" "$short" "$long"
}

measure() { # label scenes-dir scene
  local short long
  short=$(seconds_for "$2" "$3" 30)
  long=$(seconds_for "$2" "$3" 330)
  report "$1" "$short" "$long"
}

boxes=$(write_house "$work/house")
measure "torch room (tests/game/render/TorchRoom)" tests/game/render/TorchRoom TorchRoom
measure "house of $boxes boxes" "$work/house" House
measure "menu (scenes/Menu)" scenes Menu
measure_chapter "chapter 1 (scenes/Levels)" 1 1
measure_chapter "chapter 2 (scenes/Levels)" 2 1
if [[ -f scenes/Chap3.json ]]; then measure_chapter "chapter 3 (scenes/Chap3)" 3 2; fi
measure_chapter "chapter 1 at its start, intro skipped" 1 1 skip
measure_chapter "chapter 2 at its start, intro skipped" 2 1 skip
if [[ -f scenes/Chap3.json ]]; then measure_chapter "chapter 3 at its start, intro skipped" 3 2 skip; fi
