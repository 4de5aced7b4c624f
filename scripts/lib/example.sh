#!/usr/bin/env bash
# Shows the product at work on a throw-away desktop: scripts/desktop scripts/lib/example.sh <screenshot>
set -euo pipefail
screenshot=$1
drive_c=${WINEPREFIX:?}/drive_c
name="Good morning"
pointer_file="C:\\Work\\$name.ovx"

# Module|File|Command|Target|Window|Delay|Wait|Overwrite|Skip
items=(
    'Explorer|Reports|New Folder|C:\Work|-|00:00:00|-|-|'
    'Start|C:\windows\notepad.exe||C:\Work\|Normal|00:00:00|No|-|'
    'Active|Notepad|Active Window|Part of title|-|00:00:03|-|-|'
    'Keystroke|Text|Good morning!|Good morning!|-|00:00:00|-|-|'
    'Command|Screen capture|Window|C:\Work\Reports\note.jpg|85|00:00:01|-|Yes|'
    'End|notepad.exe|End Application|-|-|00:00:00|-|-|'
    'Explorer|C:\Work\Reports\note.jpg|Copy File|C:\Work\|-|00:00:00|-|Yes|'
    'Service|Spooler|Start|-|-|00:00:00|-|-|Skip'
)
fields=(Module File Command Target Window Delay Wait Overwrite Skip)

fail() {
    echo "The example failed: $1" >&2
    exit 1
}

wait_for() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.5
    done
}

registry_file() {
    local key='HKEY_CURRENT_USER\Software\Orvelta' field number values
    printf 'REGEDIT4\n[%s]\n"Tip"="No"\n' "$key"
    for field in "${!fields[@]}"; do
        printf '[%s\\Macros\\%s\\%s]\n' "$key" "$name" "${fields[field]}"
        for number in "${!items[@]}"; do
            IFS='|' read -r -a values <<<"${items[number]//\\/\\\\}|"
            printf '"Apps%d"="%s"\n' $((number + 1)) "${values[field]}"
        done
    done
}

# The editor writes this value as the last step of its loading.
editor_has_loaded() {
    wine reg query 'HKCU\Software\Orvelta' /v Version &>/dev/null
}

# True when the screen differs from the empty desktop and no longer changes.
screen_has_settled() {
    local before=${picture:-}
    import -window root "$screenshot"
    picture=$(identify -format '%#' "$screenshot")
    [[ $picture == "$before" && $picture != "${empty_desktop:-}" ]]
}

cp --recursive build/win64/Orvelta "$drive_c/Orvelta"
mkdir "$drive_c/Work"
printf %s "$name" >"$drive_c/Work/$name.ovx"
registry_file >"$drive_c/example.reg"
wine regedit /s 'C:\example.reg'

echo "There is no display, so here is an example on a virtual desktop."
echo "Running the macro \"$name\" with ovplay.exe: it makes a folder, starts Notepad, types into it,"
echo "photographs its window, ends it and copies the photograph."
timeout --foreground 120 wine 'C:\Orvelta\ovplay.exe' "$pointer_file" || fail "the runner did not end"
for file in Reports/note.jpg note.jpg; do
    [[ -s $drive_c/Work/$file ]] || fail "$file was not made"
    printf '    made C:\\Work\\%s (%s)\n' "${file//\//\\}" "$(identify -format '%m, %w x %h' "$drive_c/Work/$file")"
done

wait_for screen_has_settled
empty_desktop=$picture
# The first start only writes the manifest and starts the editor again, without the argument.
wine 'C:\Orvelta\Orvelta.exe' || true
wait_for editor_has_loaded
wine taskkill /f /im Orvelta.exe >/dev/null
wine reg delete 'HKCU\Software\Orvelta' /v Version /f >/dev/null

wine start 'C:\Orvelta\Orvelta.exe' "$pointer_file"
wait_for editor_has_loaded
wait_for screen_has_settled
echo "Opened the macro in the editor. Screenshot: $screenshot"
