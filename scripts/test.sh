#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout, builds the game and its tests twice
# (normal, and with address and undefined-behaviour sanitizers) and runs every test; exits
# non-zero when anything fails. The real-audio test runs in the normal build only. Then, with
# clang, the readers' fuzz targets replay their corpora and run for 60 s each (scripts/fuzz.sh).
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$source_dir/scripts/packages.sh"
install_missing_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"

cd "$source_dir"
echo "=== format check ==="
# Every tracked C++ source as .clang-format lays it out; a source tree without git checks them all.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror
fi

# CORVANTA_JOBS caps the parallel jobs on a machine shared with other builds.
jobs=${CORVANTA_JOBS:-$(nproc)}
for preset in default sanitize; do
    echo "=== $preset build ==="
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done

if command -v clang++ >/dev/null 2>&1; then
    echo "=== fuzz ==="
    bash scripts/fuzz.sh 60
else
    echo "=== fuzz: skipped, clang++ is not installed ==="
fi
