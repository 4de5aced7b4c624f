# shellcheck shell=bash
# Everything that building, testing and running needs, by its name in Debian 12.

# Each package, and the command or file by which it is recognised on any system.
required_packages=(
    clang:clang++
    clang-format:clang-format
    cmake:cmake
    curl:curl
    fonts-wine:/usr/share/wine/fonts/tahoma.ttf
    fp-utils:chmcmd
    g++-mingw-w64-i686-posix:i686-w64-mingw32-g++-posix
    g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix
    googletest:/usr/src/googletest/googlemock/src/gmock-all.cc
    icoutils:icotool
    imagemagick:import
    libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a
    librsvg2-bin:rsvg-convert
    libstb-dev:/usr/include/stb/stb_image_write.h
    ninja-build:ninja
    openssl:openssl
    python3:/usr/bin/python3
    python3-pyftpdlib:/usr/lib/python3/dist-packages/pyftpdlib
    wine:wine
    wine64:wineserver
    xdotool:xdotool
    xvfb:Xvfb
)

install_missing_packages() {
    local entry sign missing=() as_root=()
    for entry in "${required_packages[@]}"; do
        sign=${entry#*:}
        [[ $sign == /* && -e $sign ]] || command -v "$sign" >/dev/null || missing+=("${entry%%:*}")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! grep -qsx ID=debian /etc/os-release || ! command -v "${as_root[0]:-apt-get}" >/dev/null; then
        echo "Please install these packages (named as in Debian 12): ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
