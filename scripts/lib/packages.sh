# shellcheck shell=bash
# Everything that building, testing and running needs, by its name in Debian 12.

# Each package, and the command or file by which it is recognised on any system.
required_packages=(
    acl:setfacl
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
    vsftpd:/usr/sbin/vsftpd
    wine:wine
    wine64:wineserver
    xdotool:xdotool
    xvfb:Xvfb
)

# Real FTP servers for the tests beside vsftpd. Installed, they would start as system services, so their
# packages are unpacked into this folder instead, where tests/servers/real_ftp_server.py runs them.
ftp_server_packages=(proftpd-core proftpd-basic pure-ftpd pure-ftpd-common libhiredis0.14 libmemcached11
    libmemcachedutil2 libhashkit2 libpcre2-posix3)
ftp_servers_folder=build/ftp-servers

# Where that fails, says why; their tests then say that they did not run.
unpack_ftp_servers() {
    local scratch deb
    [[ $(cat "$ftp_servers_folder/packages" 2>/dev/null) != "${ftp_server_packages[*]}" ]] || return 0
    scratch=$(mktemp -d)
    # apt-get download falls back to root, with a warning, where its own user may not write the folder.
    if ! (cd "$scratch" && { apt-get download -qq "${ftp_server_packages[@]}" ||
        { "${as_root[@]}" apt-get update -qq && apt-get download -qq "${ftp_server_packages[@]}"; }; }) \
        2> >(grep -v unsandboxed >&2); then
        echo "The packages of proftpd and pure-ftpd could not be downloaded: their tests will not run." >&2
        rm -rf "$scratch"
        return 1
    fi
    for deb in "$scratch"/*.deb; do
        dpkg -x "$deb" "$scratch/unpacked"
    done
    echo "${ftp_server_packages[*]}" >"$scratch/unpacked/packages"
    rm -rf "$ftp_servers_folder"
    mkdir -p "$(dirname "$ftp_servers_folder")"
    mv "$scratch/unpacked" "$ftp_servers_folder"
    rm -rf "$scratch"
}

# The 32-bit build's tests also need 32-bit Wine, which runs only where the machine runs 32-bit programs.
wine32_package=wine32:i386
wine32_sign=/usr/lib/wine/wine

as_root=()
((EUID == 0)) || as_root=(sudo)

can_install_packages() {
    grep -qsx ID=debian /etc/os-release && command -v "${as_root[0]:-apt-get}" >/dev/null
}

install_packages() {
    echo "Installing $*"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

install_missing_packages() {
    local entry sign missing=()
    for entry in "${required_packages[@]}"; do
        sign=${entry#*:}
        [[ $sign == /* && -e $sign ]] || command -v "$sign" >/dev/null || missing+=("${entry%%:*}")
    done
    ((${#missing[@]})) || return 0

    if ! can_install_packages; then
        echo "Please install these packages (named as in Debian 12): ${missing[*]}" >&2
        return 1
    fi
    install_packages "${missing[@]}"
}

# Tried with a tiny program, since a 64-bit kernel need not run 32-bit ones, whatever its name says.
runs_32bit_programs() {
    local folder status=0
    folder=$(mktemp -d)
    cat >"$folder/exit.s" <<'END'
.globl _start
_start:
    movl $1, %eax
    xorl %ebx, %ebx
    int $0x80
END
    { as --32 -o "$folder/exit.o" "$folder/exit.s" && ld -m elf_i386 -o "$folder/exit" "$folder/exit.o" &&
        "$folder/exit"; } &>/dev/null || status=$?
    rm -rf "$folder"
    return "$status"
}

# Installs 32-bit Wine where it is missing and can be. Otherwise returns 1 and sets why_no_wine32 to the reason.
install_wine32() {
    why_no_wine32=
    if ! runs_32bit_programs; then
        why_no_wine32="this machine runs no 32-bit programs"
    elif [[ ! -x $wine32_sign ]]; then
        if ! can_install_packages; then
            why_no_wine32="please install wine32 (named as in Debian 12) to run them"
        elif ! { dpkg --print-foreign-architectures | grep -qx i386 ||
            "${as_root[@]}" dpkg --add-architecture i386; } || ! install_packages "$wine32_package"; then
            why_no_wine32="$wine32_package could not be installed"
        fi
    fi
    [[ -z $why_no_wine32 ]]
}
