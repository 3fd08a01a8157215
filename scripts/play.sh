#!/usr/bin/env bash
# Installs what is missing, builds the game, lays out the game folder and starts the game there.
# The game folder keeps the score file between versions: a rebuild or `git clean` never touches it.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$source_dir/scripts/packages.sh"
install_missing_packages "${build_packages[@]}" "${run_packages[@]}"

cd "$source_dir"
cmake --preset play >/dev/null
cmake --build --preset play

game_folder=${CORVANTA_GAME_FOLDER:-${XDG_DATA_HOME:-$HOME/.local/share}/corvanta}
mkdir -p "$game_folder"
# Data files already in the game folder are the player's own and are never overwritten.
for data_file in resources/numbp2.dat resources/sounds/*.wav; do
    [ -f "$data_file" ] && cp -n "$data_file" "$game_folder/"
done

echo "Game folder: $game_folder"
cd "$game_folder"
exec "$source_dir/build/play/corvanta"
