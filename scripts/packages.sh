# The Debian packages the game needs, and a function that installs the missing ones.
# Sourced by play.sh and test.sh.

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
    qt6-svg-dev libqt6svg6 libgl-dev)
run_packages=(fonts-liberation2 fonts-comic-neue libqt6multimedia6 qt6-qpa-plugins)
test_packages=(pulseaudio pulseaudio-utils sox espeak-ng clang-format git poppler-utils clang
    libclang-rt-14-dev)

install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing Debian packages: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
}
