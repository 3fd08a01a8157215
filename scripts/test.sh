#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests twice (normal, and with address and
# undefined-behaviour sanitizers) and runs every test; exits non-zero when anything fails.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$source_dir/scripts/packages.sh"
install_missing_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"

cd "$source_dir"
# CORVANTA_JOBS caps the parallel jobs on a machine shared with other builds.
jobs=${CORVANTA_JOBS:-$(nproc)}
for preset in default sanitize; do
    echo "=== $preset build ==="
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done
