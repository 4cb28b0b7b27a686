#!/usr/bin/env bash
# The built package, installed into a scratch root with dpkg -x: its files, desktop entry and
# AppStream metadata are valid, its dependencies are declared, and the installed launcher starts
# the game headless for a player who never ran it (their program folder is made from the
# templates, byte for byte) and again for a returning player (the game saves its settings there,
# and the player's own files are kept).
#
#   bash packaging/test_package.sh <build folder>     (exit 77: no package built; make package)
set -eu
build=$1
deb=$(ls "$build"/moxaline_*.deb 2>/dev/null | head -1 || true)
if [ -z "$deb" ]; then
  echo "no moxaline_*.deb in $build: make package builds it"
  exit 77
fi
scratch=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
templates=(Moxaline.cl4 Moxaline.cl5 Moxaline.cl6 Moxaline.cl7 Moxaline.cl8 Moxaline.conf Moxaline.ini)
for f in usr/games/moxaline usr/libexec/moxaline/Moxaline \
         usr/share/applications/example.moxaline.Moxaline.desktop \
         usr/share/metainfo/example.moxaline.Moxaline.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/moxaline.png usr/share/icons/hicolor/256x256/apps/moxaline.png \
         usr/share/man/man6/moxaline.6.gz usr/share/doc/moxaline/copyright usr/share/doc/moxaline/changelog.gz; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
for t in "${templates[@]}"; do
  [ -f "$root/usr/share/moxaline/$t" ] || fail "the package lacks the template $t"
done
file "$root/usr/share/icons/hicolor/256x256/apps/moxaline.png" | grep -q '256 x 256' || fail "the large icon is not 256 x 256"
desktop-file-validate "$root/usr/share/applications/example.moxaline.Moxaline.desktop" || fail "desktop entry"
grep -q '^Name\[ru\]=Моксалин$' "$root/usr/share/applications/example.moxaline.Moxaline.desktop" || fail "Russian name"
grep -q '^Categories=Game;BoardGame;$' "$root/usr/share/applications/example.moxaline.Moxaline.desktop" || fail "categories"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.moxaline.Moxaline.metainfo.xml" || fail "AppStream metadata"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6multimedia6 libcurl4 libpng16-16 libjpeg62-turbo fonts-comic-neue; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

# Starts the installed game as the player of $scratch/home; waits (at most 20 s) for condition.
start_game() {
  HOME=$scratch/home XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=offscreen "$root/usr/games/moxaline" \
    >"$scratch/game.log" 2>&1 &
  game=$!
}
wait_for() {
  for _ in $(seq 200); do
    if eval "$1"; then return 0; fi
    kill -0 "$game" 2>/dev/null || { cat "$scratch/game.log"; fail "the game ended: $2"; }
    sleep 0.1
  done
  cat "$scratch/game.log"
  fail "$2"
}
stop_game() { kill "$game"; wait "$game" 2>/dev/null || true; game=""; }

mkdir -p "$scratch/home"
folder=$scratch/data/moxaline
# A player who never ran the game: the folder is made from the templates.
start_game
wait_for '[ -f "$folder/Moxaline.ini" ]' "no program folder made in $folder"
sleep 3
kill -0 "$game" 2>/dev/null || { cat "$scratch/game.log"; fail "the game did not keep running"; }
stop_game
for t in Moxaline.cl4 Moxaline.cl5 Moxaline.cl6 Moxaline.cl7 Moxaline.cl8 Moxaline.conf; do
  cmp "$root/usr/share/moxaline/$t" "$folder/$t" || fail "$t differs from its template"
done

# A returning player: their own files stay, and the game saves its settings in their folder
# at its start (after it checked the champion tables there).
printf '; the player'"'"'s own line\r\n' >>"$folder/Moxaline.conf"
own_conf=$(md5sum <"$folder/Moxaline.conf")
before=$(stat -c %i "$folder/Moxaline.ini")
start_game
wait_for '[ "$(stat -c %i "$folder/Moxaline.ini")" != "$before" ]' "the game did not save its settings in $folder"
stop_game
[ "$(md5sum <"$folder/Moxaline.conf")" = "$own_conf" ] || fail "the launcher replaced the player's Moxaline.conf"
echo "package $deb: files, desktop entry, metadata and dependencies checked; the game starts headless"
