# shellcheck shell=bash disable=SC2034
# Shared by the project's scripts: the packages they need, and the build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(cmake g++ make libfreetype-dev libncurses-dev libsdl2-dev libwayland-dev libx11-dev xfonts-terminus-dos)
test_packages=("${build_packages[@]}" libgmock-dev libgtest-dev tmux weston xdotool xvfb)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Make sure you have the equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 || echo "Going on with the package lists at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# build_quietly TARGET...: builds in build/, and speaks only of a first build or of a failure.
build_quietly() {
    local log
    [[ -d $root/build/bin ]] || echo "Building; the first time takes a minute." >&2
    if ! log=$(cmake -S "$root" -B "$root/build" 2>&1 &&
        cmake --build "$root/build" --parallel "$(nproc)" --target "$@" 2>&1); then
        echo "$log" >&2
        return 1
    fi
}

# build_and_test PRESET [CMAKE_OPTION...]
build_and_test() (
    cd "$root" &&
        cmake --preset "$@" &&
        cmake --build --preset "$1" --parallel "$(nproc)" &&
        ctest --preset "$1" --parallel "$(nproc)"
)
