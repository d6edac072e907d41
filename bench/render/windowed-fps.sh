#!/usr/bin/env bash
# Frames per second of the windowed game under Mesa's software renderer, on two cores:
#   bench/render/windowed-fps.sh [build-dir] [width] [height] [render-scale]
# Each scene runs twice through the game binary's screenshot mode (which draws as fast as it can, unpaced),
# and the difference between a short and a long run leaves loading and start-up out of the figure. The
# chapter-sized house (a few thousand boxes under the torch) is written to a temporary folder first. The
# chapters themselves run through the console with its window, chosen as the menu chooses them, the player
# standing at the start; there too a short and a long run are taken apart.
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

seconds_for() { # scenes-dir scene frames
  local start end
  start=$(date +%s.%N)
  taskset -c 0,1 "$game" --data-dir "$work" --scenes "$1" --scene "$2" --frames "$3" --width "$width" \
    --height "$height" --screenshot "$work/shot.png" --log-level error "${scale_option[@]}" > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

chapter_seconds_for() { # chapter build-index frames
  local start end commands="$work/chapter.txt"
  printf 'set Menu_S.level_Selectr %d\nload %d\nframes 60\nframes %d\nquit\n' "$1" "$2" "$3" > "$commands"
  start=$(date +%s.%N)
  taskset -c 0,1 "$game" --data-dir "$work" --scenes scenes --console "$commands" --console-window \
    --width "$width" --height "$height" --log-level error "${scale_option[@]}" > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

frames_per_second() { # short-seconds long-seconds
  awk -v s="$1" -v l="$2" 'BEGIN { print 300 / (l - s) }'
}

measure_chapter() { # label chapter build-index
  local short long
  short=$(chapter_seconds_for "$2" "$3" 30)
  long=$(chapter_seconds_for "$2" "$3" 330)
  printf '%-40s %dx%d%s, 2 cores: %.1f frames per second\n' "$1" "$width" "$height" "$scale_label" "$(frames_per_second "$short" "$long")"
}

measure() { # label scenes-dir scene
  local short long
  short=$(seconds_for "$2" "$3" 30)
  long=$(seconds_for "$2" "$3" 330)
  printf '%-40s %dx%d%s, 2 cores: %.1f frames per second\n' "$1" "$width" "$height" "$scale_label" "$(frames_per_second "$short" "$long")"
}

boxes=$(write_house "$work/house")
measure "torch room (tests/game/render/TorchRoom)" tests/game/render/TorchRoom TorchRoom
measure "house of $boxes boxes" "$work/house" House
measure "menu (scenes/Menu)" scenes Menu
measure_chapter "chapter 1 (scenes/Levels)" 1 1
measure_chapter "chapter 2 (scenes/Levels)" 2 1
if [[ -f scenes/Chap3.json ]]; then measure_chapter "chapter 3 (scenes/Chap3)" 3 2; fi
