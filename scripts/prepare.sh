# Shared by ./play and ./check: installs what is missing and builds. Sourced from the project root.

# Debian 12 packages.
packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libpango1.0-dev libcairo2-dev libdeflate-dev librsvg2-dev
    fonts-quicksand fonts-noto-core fonts-wqy-microhei
    libopenal-dev libsqlite3-dev libpugixml-dev libcurl4-openssl-dev
    libbullet-dev librecast-dev libglm-dev
    libfmt-dev libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    # For a time server on https, and for opening links.
    ca-certificates xdg-utils
)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so see to it that the counterparts of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]
build() {
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build build --target "${@:-all}"
}
