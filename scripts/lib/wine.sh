# shellcheck shell=bash
# What every Wine prefix of this project has in common. WINEPREFIX names the prefix, and WINEARCH its width:
# win64 (the default) or win32.

export WINEDEBUG=${WINEDEBUG:--all}
# No offers to download .NET or a browser engine, no entries in the Linux menus, no waiting crash dialog.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="

# Debian's Wine has no preloader to reserve the addresses that Windows programs need. About one process in
# some thousands finds its randomly placed Linux heap there and fails to start. So this starts the calling script
# anew without address randomisation, where the system allows that.
restart_with_fixed_addresses() {
    local addr_no_randomize=0x40000
    if ! ((0x$(</proc/self/personality) & addr_no_randomize)) && setarch -R true 2>/dev/null; then
        exec setarch -R "$BASH" "$@"
    fi
}

# The loader that starts the programs of a width, win64 or win32. Debian keeps both in /usr/lib/wine.
wine_loader() {
    local name=wine
    [[ $1 == win64 ]] && name=wine64
    if [[ -x /usr/lib/wine/$name ]]; then
        echo "/usr/lib/wine/$name"
    else
        command -v "$name" || command -v wine
    fi
}

# Once 32-bit Wine is installed, Debian's wine command starts everything with the 32-bit loader, so that in a
# 64-bit prefix its reg, regedit and cmd are the 32-bit ones, which see another HKLM\Software. This puts a wine
# command first on PATH that starts the prefix's programs with the loader of its own width.
use_loader_of_prefix() {
    local folder=$1 loader
    loader=$(wine_loader "${WINEARCH:-win64}") || return
    mkdir -p "$folder"
    printf '#!/bin/sh\nexec %q "$@"\n' "$loader" >"$folder/wine"
    chmod +x "$folder/wine"
    export PATH=$folder:$PATH
}

create_prefix() {
    mkdir -p "$WINEPREFIX"
    env -u DISPLAY wine wineboot --init
    # Without its own copy of the fonts, a prefix draws Tahoma with a wider substitute.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Windows has this key and Wine lacks it; without it the shell gives every program the same blank icon.
    env -u DISPLAY wine reg add 'HKCR\.exe' /ve /d exefile /f
}

# Ends the programs of this prefix and no others, and returns once the registry is on disk.
stop_prefix() {
    wineserver --kill || true
    wineserver --wait
}
