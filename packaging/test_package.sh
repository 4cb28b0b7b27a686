#!/usr/bin/env bash
# The built package, installed into a scratch root with dpkg -x: its files, desktop entry and
# AppStream metadata are valid, its dependencies are declared, its programs carry Debian's
# hardening, and the installed launcher starts the game headless for a player who never ran it
# (their program folder is made from the templates, byte for byte) and again for a returning
# player (the game saves its settings there, and the player's own files are kept). A player whose
# folder an earlier version laid out, with its copy of Moxaline.conf, reads the installation's
# addresses, the administrator's override in /etc/moxaline reaches every player, and the client
# tag carries the program's version. The service package's scripts make the upload secret and
# purge it, both units start as systemd would start them, a photo goes through the installed
# upload server to the installed service, and a busy port is named as such.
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
recorder=""
unit_pids=()
cleanup() {
  local status=$?
  for pid in $game $recorder "${unit_pids[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
hidetext=$build/tools/hidetext/hidetext
[ -x "$hidetext" ] || fail "$hidetext is missing (make build)"
# A loopback port that was free a moment ago.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# Debian's hardening, as hardening-check reads it: a position-independent executable, read-only
# relocations resolved at start, the stack protector, checked string and memory calls, and no
# compilers' notes.
check_hardening() {
  local program=$1 headers dynamic symbols
  headers=$(readelf -h -l -S -W "$program")
  dynamic=$(readelf -d -W "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  echo "$headers" | grep -q 'Type:[[:space:]]*DYN' && echo "$dynamic" | grep -q 'FLAGS_1.*PIE' ||
    fail "$program is not a position-independent executable"
  echo "$headers" | grep -q 'GNU_RELRO' || fail "$program has no read-only relocations (RELRO)"
  echo "$dynamic" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "$program does not bind its symbols at start (now)"
  echo "$symbols" | grep -q '__stack_chk_fail' || fail "$program has no stack protector"
  echo "$symbols" | grep -Eq ' __[a-z]+_chk(@| )' || fail "$program calls no checked (fortified) functions"
  ! echo "$headers" | grep -q '\.comment' || fail "$program keeps its .comment section"
}

root=$scratch/root
dpkg -x "$deb" "$root"
templates=(Moxaline.cl4 Moxaline.cl5 Moxaline.cl6 Moxaline.cl7 Moxaline.cl8 Moxaline.conf Moxaline.ini)
for f in usr/games/moxaline usr/libexec/moxaline/Moxaline etc/moxaline/Moxaline.conf \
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
dpkg-deb -I "$deb" conffiles | grep -qx /etc/moxaline/Moxaline.conf || fail "/etc/moxaline/Moxaline.conf is not a conffile"
check_hardening "$root/usr/libexec/moxaline/Moxaline"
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
for t in Moxaline.cl4 Moxaline.cl5 Moxaline.cl6 Moxaline.cl7 Moxaline.cl8; do
  cmp "$root/usr/share/moxaline/$t" "$folder/$t" || fail "$t differs from its template"
done
[ ! -e "$folder/Moxaline.conf" ] || fail "the launcher copied Moxaline.conf, which stays the installation's"

# A returning player: their own files stay, and the game saves its settings in their folder
# at its start (after it checked the champion tables there).
printf '; the player'"'"'s own file\r\n[About]\r\nTown=Omsk\r\n' >"$folder/Moxaline.conf"
own_conf=$(md5sum <"$folder/Moxaline.conf")
before=$(stat -c %i "$folder/Moxaline.ini")
start_game
wait_for '[ "$(stat -c %i "$folder/Moxaline.ini")" != "$before" ]' "the game did not save its settings in $folder"
stop_game
[ "$(md5sum <"$folder/Moxaline.conf")" = "$own_conf" ] || fail "the player's own Moxaline.conf was changed"

# An upgrade from 1.5, whose launcher copied Moxaline.conf into each player's folder once: this
# player's copy dates from an older version still (its client tag), names the address the service
# had before the administrator moved it, and the player changed the about window's town in it.
# The administrator names the service's new place in /etc/moxaline/Moxaline.conf: a listener here
# that records each request with its User-Agent and hands out a directory naming its statistics.
recorder_port=$(free_port)
old_port=$(free_port)
hidden() { "$hidetext" hide "$1" "$2"; }
printf 'StatPath=%s#' "$(hidden path "http://127.0.0.1:$recorder_port/stat")" >"$scratch/directory.txt"
cat >"$scratch/recorder.py" <<'PY'
import http.server, sys
port, log, directory = int(sys.argv[1]), open(sys.argv[2], "a", buffering=1), sys.argv[3]
class Recorder(http.server.BaseHTTPRequestHandler):
    def answer(self, body):
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        log.write("GET %s %s\n" % (self.path, self.headers.get("User-Agent", "")))
        self.answer(open(directory, "rb").read() if self.path == "/directory.txt" else b"")
    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        log.write("POST %s %s\n" % (self.path, self.headers.get("User-Agent", "")))
        self.answer(b"ok*")
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Recorder)
log.write("listening\n")
server.serve_forever()
PY
: >"$scratch/requests"
python3 "$scratch/recorder.py" "$recorder_port" "$scratch/requests" "$scratch/directory.txt" &
recorder=$!
for _ in $(seq 100); do grep -q '^listening' "$scratch/requests" && break; sleep 0.1; done
grep -q '^listening' "$scratch/requests" || fail "the recording listener did not start"
printf '[Service]\nDirectoryAddress=%s\n' "$(hidden path "http://127.0.0.1:$recorder_port/directory.txt")" \
  >"$root/etc/moxaline/Moxaline.conf"
upgraded=$scratch/upgraded/moxaline
mkdir -p "$upgraded"
for t in Moxaline.cl4 Moxaline.cl5 Moxaline.cl6 Moxaline.cl7 Moxaline.cl8 Moxaline.ini; do
  cp "$root/usr/share/moxaline/$t" "$upgraded/$t"
done
sed -e "s|^DirectoryAddress=.*|DirectoryAddress=$(hidden path "http://127.0.0.1:$old_port/directory.txt")|" \
  -e 's|^Town=.*|Town=Omsk|' "$root/usr/share/moxaline/Moxaline.conf" >"$upgraded/Moxaline.conf"
printf '[Service]\nClientTag=MoxalineClient/1.4 (Linux)\n' >>"$upgraded/Moxaline.conf"
cp "$upgraded/Moxaline.conf" "$scratch/players-copy"
tag="MoxalineClient/$(dpkg-deb -f "$deb" Version) (Linux)"
HOME=$scratch/home XDG_DATA_HOME=$scratch/upgraded QT_QPA_PLATFORM=offscreen "$root/usr/games/moxaline" \
  >"$scratch/game.log" 2>&1 &
game=$!
# The new installation's directory, and the first start reported to its statistics with the tag.
wait_for 'grep -q "^GET /directory.txt" "$scratch/requests"' "the upgraded player's game did not ask the installation's directory"
wait_for 'grep -q "^POST /stat" "$scratch/requests"' "the upgraded player's game did not report its start to the installation's statistics"
stop_game
grep '^POST /stat' "$scratch/requests" | grep -qF " $tag" || { cat "$scratch/requests"; fail "the client tag is not $tag"; }
cmp -s "$upgraded/Moxaline.conf.old" "$scratch/players-copy" || fail "the player's copy of Moxaline.conf was not kept aside"
grep -q '^Town=Omsk' "$upgraded/Moxaline.conf" || fail "what the player changed in their copy was lost"
! grep -q 'DirectoryAddress\|ClientTag\|Password' "$upgraded/Moxaline.conf" || fail "the player's file still holds the installation's keys"
# The administrator's override reaches a player whose folder this version laid out as well.
: >"$scratch/requests"
start_game
wait_for 'grep -q "^GET /directory.txt" "$scratch/requests"' "the override in /etc/moxaline did not reach every player"
stop_game
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=""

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
[ "$(dpkg-deb -f "$service_deb" Section)" = net ] || fail "the service package is not in Section net"
dpkg-deb -f "$service_deb" Depends | grep -q 'python3-pyftpdlib' || fail "the service package does not depend on python3-pyftpdlib"
grep -qx /etc/default/moxaline-service "$scripts/conffiles" || fail "/etc/default/moxaline-service is not a conffile"
check_hardening "$sroot/usr/sbin/moxaline-service"
upload_unit=$sroot/lib/systemd/system/moxaline-photo-upload.service
for f in "$upload_unit" "$sroot/usr/share/moxaline-service/photo_ftp.py" "$sroot/etc/default/moxaline-service"; do
  [ -f "$f" ] || fail "the service package lacks ${f#"$sroot"}"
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
# A first installation enables the unit and makes the upload secret, for root's eyes only.
run_script postinst configure
[ -L "$wants" ] || fail "installing did not enable $unit"
secret=$sroot/etc/moxaline-service/upload-secret
grep -Eqx 'MOXALINE_UPLOAD_SECRET=[0-9a-f]{48}' "$secret" || fail "installing made no upload secret"
[ "$(stat -c %a "$secret")" = 600 ] && [ "$(stat -c %a "${secret%/*}")" = 700 ] || fail "the upload secret is readable by others"
first_secret=$(md5sum <"$secret")
# An upgrade keeps an administrator's disable, and an enabled unit stays enabled.
helper disable "$unit"
run_script postinst configure 1.4
[ ! -e "$wants" ] && [ ! -L "$wants" ] || fail "an upgrade enabled a unit the administrator had disabled"
helper enable "$unit"
run_script postinst configure 1.4
[ -L "$wants" ] || fail "an upgrade disabled $unit"
[ "$(md5sum <"$secret")" = "$first_secret" ] || fail "an upgrade made a new upload secret"

# Both units started by hand as systemd starts them: their ExecStart with the environment files,
# on free ports (what an administrator sets in /etc/default/moxaline-service) and a state folder
# here. A member's photo then goes through the upload server to the service.
state=$scratch/state
mkdir -m 700 "$state"
service_port=$(free_port)
ftp_port=$(free_port)
start_unit() {
  (
    set -a
    . "$sroot/etc/default/moxaline-service"
    . "$secret"
    PORT=$service_port
    UPLOAD_PORT=$ftp_port
    set +a
    command=$(sed -n 's/^ExecStart=//p' "$sroot/lib/systemd/system/$1" |
      sed -e "s#/var/lib/moxaline-service#$state#g" -e "s#^/usr/sbin/#$sroot/usr/sbin/#" -e "s# /usr/share/# $sroot/usr/share/#")
    eval "exec $command"
  ) >"$scratch/$1.log" 2>&1 &
  unit_pids+=($!)
}
stop_units() {
  for pid in "${unit_pids[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
  done
  unit_pids=()
}
wait_for_line() {
  for _ in $(seq 100); do grep -q "$2" "$scratch/$1.log" && return 0; sleep 0.1; done
  cat "$scratch/$1.log"
  fail "$1 did not start"
}
start_unit "$unit"
wait_for_line "$unit" "listening on"
start_unit moxaline-photo-upload.service
wait_for_line moxaline-photo-upload.service "listening on"
grep -q 'photo uploads are off' "$scratch/$unit.log" && fail "the installed service takes no photos"
(set -a; . "$sroot/etc/default/moxaline-service"; set +a; python3 "$here/photo_road.py" "$service_port" "$ftp_port" "$UPLOAD_USER") ||
  fail "no photo went through the installed upload server to the installed service"
# A second service on the same port says why it cannot start, and ends with a failure.
if "$sroot/usr/sbin/moxaline-service" --address 127.0.0.1 --port "$service_port" --data "$scratch/busy" \
  >/dev/null 2>"$scratch/busy.log"; then
  fail "a service started on a busy port"
fi
grep -qF "cannot listen on 127.0.0.1:$service_port: Address already in use" "$scratch/busy.log" ||
  { cat "$scratch/busy.log"; fail "the busy port is not named as such"; }
stop_units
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
for gone in "$wants" "$mask" "$sroot/var/lib/moxaline-service" "$sroot/var/lib/private/moxaline-service" "${secret%/*}"; do
  [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "a purge left $gone"
done
left=$(find "$sroot/etc/systemd" "$sroot/var/lib/systemd" -name "*moxaline*" 2>/dev/null)
[ -z "$left" ] || fail "a purge left $left"
# Where systemd runs (not here), the scripts start, restart and stop it through deb-systemd-invoke.
grep -q 'deb-systemd-invoke start' "$scripts/postinst" && grep -q 'deb-systemd-invoke restart' "$scripts/postinst" &&
  grep -q 'deb-systemd-invoke stop' "$scripts/prerm" || fail "the scripts do not start, restart and stop the unit"
echo "package $service_deb: maintainer scripts enable, keep, mask and purge the unit and purge its data and" \
  "secret; a photo went through the installed upload server to the installed service; a busy port is named"
