# Installs the Debian packages the build, the tests and the programs need,
# only those that are missing. Sourced by the scripts in scripts/.

TQ8_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libmodbus-dev
    fonts-arphic-uming fonts-noto-cjk
    python3-fonttools
    util-linux
    xvfb xdotool
    desktop-file-utils
)

# What scripts/fuzz needs besides: clang and its libFuzzer and sanitizer runtimes.
TQ8_FUZZ_PACKAGES=(clang libclang-rt-dev)

tq8_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

# tq8_ensure_packages PKG...: apt-get installs whatever of PKG is missing.
tq8_ensure_packages() {
    local missing
    mapfile -t missing < <(tq8_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These packages are missing and this user is not root: ${missing[*]}" >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q </dev/null
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}
