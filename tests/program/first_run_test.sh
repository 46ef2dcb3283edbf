#!/usr/bin/env bash
# scripts/prepare-first-run prepares the configuration where the program reads it: with HOME set
# to an empty folder, that folder, whatever the user database names; a second run changes nothing.
# Usage: first_run_test.sh PROGRAM SOURCE_ROOT
set -euo pipefail
program="$1"
root="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
home="$scratch/new user"
mkdir "$home"

config="$(HOME="$home" "$program" --config-folder)"
[ "$config" = "$home/wexoconfig" ] || fail "the program's configuration folder is '$config'"

HOME="$home" "$root/scripts/prepare-first-run" "$program" >/dev/null
[ -f "$home/wexoconfig/path.dat" ] || fail "no path.dat in $home/wexoconfig"
first="$(head -n 1 "$home/wexoconfig/path.dat")"
[ "$first" = "$home/Pressvane Data/"$'\r' ] || fail "path.dat names '$first'"
cmp -s "$root/data/default/settings.dat" "$home/Pressvane Data/settings.dat" || fail "no copy of the default data"
[ "$(wc -l < "$home/wexoconfig/path.dat")" -eq 16 ] || fail "path.dat is not 16 lines"

cmp -s "$root/data/config/topleft.rtf" "$home/wexoconfig/topleft.rtf" || fail "no table element snippets"

# The snippets the configuration lacks come back; one the user has is kept.
echo "the user's own" > "$home/wexoconfig/horiz.rtf"
rm "$home/wexoconfig/topleft.rtf"
before="$(cat "$home/wexoconfig/path.dat")"
HOME="$home" "$root/scripts/prepare-first-run" "$program" >/dev/null
[ "$before" = "$(cat "$home/wexoconfig/path.dat")" ] || fail "a second run rewrote path.dat"
[ ! -e "$home/Pressvane Data 2" ] || fail "a second run copied the data again"
[ -f "$home/wexoconfig/topleft.rtf" ] || fail "a missing snippet was not copied"
[ "$(cat "$home/wexoconfig/horiz.rtf")" = "the user's own" ] || fail "a snippet was overwritten"
echo "first run prepared in $home"
