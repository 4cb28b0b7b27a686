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
         usr/share/applications/io.github.moxaline.Moxaline.desktop \
         usr/share/metainfo/io.github.moxaline.Moxaline.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/moxaline.png usr/share/icons/hicolor/256x256/apps/moxaline.png \
         usr/share/man/man6/moxaline.6.gz usr/share/doc/moxaline/copyright usr/share/doc/moxaline/changelog.gz; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
for t in "${templates[@]}"; do
  [ -f "$root/usr/share/moxaline/$t" ] || fail "the package lacks the template $t"
done
file "$root/usr/share/icons/hicolor/256x256/apps/moxaline.png" | grep -q '256 x 256' || fail "the large icon is not 256 x 256"
desktop-file-validate "$root/usr/share/applications/io.github.moxaline.Moxaline.desktop" || fail "desktop entry"
grep -q '^Name\[ru\]=Моксалин$' "$root/usr/share/applications/io.github.moxaline.Moxaline.desktop" || fail "Russian name"
grep -q '^Categories=Game;BoardGame;$' "$root/usr/share/applications/io.github.moxaline.Moxaline.desktop" || fail "categories"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.moxaline.Moxaline.metainfo.xml" || fail "AppStream metadata"
desktop=$root/usr/share/applications/io.github.moxaline.Moxaline.desktop
metainfo=$root/usr/share/metainfo/io.github.moxaline.Moxaline.metainfo.xml
grep -q '^StartupWMClass=Moxaline$' "$desktop" || fail "the desktop entry does not name the window class"
grep -q '<id>io.github.moxaline.Moxaline</id>' "$metainfo" || fail "AppStream id"
grep -q '<caption>' "$metainfo" || fail "no screenshot caption in the AppStream metadata"
! grep -rq 'example' "$desktop" "$metainfo" || fail "a placeholder address in the desktop entry or the metadata"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "a placeholder home page in the package"
for r in qt6-wayland qt6-translations-l10n; do
  dpkg-deb -f "$deb" Recommends | grep -q "$r" || fail "$r is not recommended"
done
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

# On an X server the window's class is the desktop entry's StartupWMClass, and on a Wayland
# compositor (a headless Weston) the game runs natively with the desktop entry's name as app id.
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
xvfb=""; weston=""
stop_displays() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  [ -n "$weston" ] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  xvfb=""; weston=""
}
trap 'stop_displays; cleanup' EXIT
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
  # A free display number, told by the server itself.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  display=:$(head -1 "$scratch/display")
  [ "$display" != ":" ] || fail "Xvfb did not start"
  HOME=$scratch/home XDG_DATA_HOME=$scratch/data DISPLAY=$display QT_QPA_PLATFORM=xcb "$root/usr/games/moxaline" \
    >"$scratch/game.log" 2>&1 &
  game=$!
  # xwininfo shows a window's WM_CLASS as ("instance" "class").
  wait_for 'DISPLAY=$display xwininfo -root -tree | grep -q " \"$window_class\")"' \
    "no window of class $window_class on the X server"
  stop_game
  stop_displays
else
  fail "Xvfb and xwininfo are needed (tools/setup.sh installs them)"
fi
if command -v weston >/dev/null; then
  runtime=$scratch/runtime
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-moxaline --idle-time=0 \
    >"$scratch/weston.log" 2>&1 &
  weston=$!
  for _ in $(seq 50); do [ -S "$runtime/wayland-moxaline" ] && break; sleep 0.1; done
  [ -S "$runtime/wayland-moxaline" ] || { cat "$scratch/weston.log"; fail "the headless Weston did not start"; }
  HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-moxaline \
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$root/usr/games/moxaline" >"$scratch/game.log" 2>&1 &
  game=$!
  wait_for 'grep -q "set_app_id(\"io.github.moxaline.Moxaline\")" "$scratch/game.log"' \
    "no Wayland window with the app id io.github.moxaline.Moxaline"
  sleep 2
  kill -0 "$game" 2>/dev/null || { tail -20 "$scratch/game.log"; fail "the game did not keep running on Wayland"; }
  stop_game
  stop_displays
else
  fail "weston is needed (tools/setup.sh installs it)"
fi
echo "package $deb: files, desktop entry, metadata and dependencies checked; the game starts headless;" \
  "its window has the class $window_class on X11 and runs natively on Wayland"

# The service package's maintainer scripts, run as dpkg runs them on a system installed in a
# scratch root (DPKG_ROOT: Debian's systemd helpers then work on that root's /etc and /var and
# never on this machine's; systemd is not asked to start or stop anything).
service_deb=$(ls "$build"/moxaline-service_*.deb 2>/dev/null | head -1 || true)
[ -n "$service_deb" ] || fail "no moxaline-service_*.deb beside $deb"
sroot=$scratch/service-root
scripts=$scratch/service-control
dpkg -x "$service_deb" "$sroot"
dpkg-deb -e "$service_deb" "$scripts"
for s in postinst prerm postrm; do
  [ -x "$scripts/$s" ] || fail "the service package has no executable $s"
done
unit=moxaline-service.service
wants=$sroot/etc/systemd/system/multi-user.target.wants/$unit
mask=$sroot/etc/systemd/system/$unit
run_script() {
  DPKG_ROOT=$sroot DPKG_MAINTSCRIPT_PACKAGE=moxaline-service DPKG_MAINTSCRIPT_NAME=$1 sh -e "$scripts/$1" "${@:2}" ||
    fail "$1 $* failed"
}
# What an administrator's systemctl enable or disable does to the links and the helper's records.
helper() { DPKG_ROOT=$sroot DPKG_MAINTSCRIPT_PACKAGE=moxaline-service deb-systemd-helper "$@" >/dev/null; }
# A first installation enables the unit.
run_script postinst configure
[ -L "$wants" ] || fail "installing did not enable $unit"
# An upgrade keeps an administrator's disable, and an enabled unit stays enabled.
helper disable "$unit"
run_script postinst configure 1.4
[ ! -e "$wants" ] && [ ! -L "$wants" ] || fail "an upgrade enabled a unit the administrator had disabled"
helper enable "$unit"
run_script postinst configure 1.4
[ -L "$wants" ] || fail "an upgrade disabled $unit"
# The store the unit's StateDirectory made (DynamicUser: kept in /var/lib/private, linked).
mkdir -p "$sroot/var/lib/private/moxaline-service/photos"
touch "$sroot/var/lib/private/moxaline-service/moxaline-service.sqlite"
ln -s private/moxaline-service "$sroot/var/lib/moxaline-service"
# A removal: the files go, the unit is masked, the data stay.
run_script prerm remove
rm -f "$sroot/lib/systemd/system/$unit" "$sroot/usr/sbin/moxaline-service"
run_script postrm remove
[ "$(readlink "$mask")" = /dev/null ] || fail "a removal left $unit unmasked"
[ -f "$sroot/var/lib/moxaline-service/moxaline-service.sqlite" ] || fail "a removal took the service's data"
# A purge: the unit's links, the helper's records and the data go.
run_script postrm purge
for gone in "$wants" "$mask" "$sroot/var/lib/moxaline-service" "$sroot/var/lib/private/moxaline-service"; do
  [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "a purge left $gone"
done
left=$(find "$sroot/etc/systemd" "$sroot/var/lib/systemd" -name "*moxaline*" 2>/dev/null)
[ -z "$left" ] || fail "a purge left $left"
# Where systemd runs (not here), the scripts start, restart and stop it through deb-systemd-invoke.
grep -q 'deb-systemd-invoke start' "$scripts/postinst" && grep -q 'deb-systemd-invoke restart' "$scripts/postinst" &&
  grep -q 'deb-systemd-invoke stop' "$scripts/prerm" || fail "the scripts do not start, restart and stop the unit"
echo "package $service_deb: maintainer scripts enable, keep, mask and purge the unit and purge its data"
