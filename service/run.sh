#!/usr/bin/env bash
# Starts the Moxaline web service on 127.0.0.1:8610 and its photo upload server (FTP,
# 127.0.0.1:8621, with the upload account the game's installed Moxaline.conf names) in the
# foreground; Ctrl+C stops both.
# Usage: bash service/run.sh <build folder> [moxaline-service options]
# The data (the store with the photos, and the upload socket) live in <build folder>/service-data
# unless --data says otherwise. The two share a secret made here for this run.
set -eu
build=${1:-build}
shift || true
here=$(cd "$(dirname "$0")" && pwd)
program="$build/service/moxaline-service"
data="$build/service-data"
for ((i = 1; i <= $#; i++)); do
  if [ "${!i}" = "--data" ]; then j=$((i + 1)); data=${!j}; fi
done
if [ ! -x "$program" ]; then
  echo "run.sh: $program is missing; build it first (make build)" >&2
  exit 1
fi
mkdir -p "$data"
chmod 700 "$data"
MOXALINE_UPLOAD_SECRET=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
export MOXALINE_UPLOAD_SECRET
socket="$data/photo-upload.sock"
for ((i = 1; i <= $#; i++)); do
  if [ "${!i}" = "--upload-socket" ]; then j=$((i + 1)); socket=${!j}; fi
done

python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyftpdlib' 2>/dev/null; then
    python=$candidate
    break
  fi
done
ftp_pid=""
# The upload account is the one the game's installed Moxaline.conf names; its password is
# kept there in hidden form and revealed here with the game's own tool.
conf="$build/Moxaline/Moxaline.conf"
hidden=$(sed -n '/^\[Photos\]/,/^\[/s/^[[:space:]]*Password[[:space:]]*=[[:space:]]*//p' "$conf" 2>/dev/null | tr -d '\r' | head -n 1)
if [ -n "$python" ] && [ -n "$hidden" ]; then
  MOXALINE_FTP_PASSWORD=$(printf '%s\n' "$hidden" | "$build/tools/hidetext/hidetext" reveal password)
  export MOXALINE_FTP_PASSWORD
  "$python" "$here/photo_ftp.py" --address 127.0.0.1 --port 8621 --user moxaline --folder "$data/ftp-scratch" \
    --service-socket "$socket" &
  ftp_pid=$!
  trap 'kill "$ftp_pid" 2>/dev/null || true' EXIT
elif [ -z "$hidden" ]; then
  echo "run.sh: no photo account password in $conf: photo uploads are off" >&2
else
  echo "run.sh: python3-pyftpdlib is missing: photo uploads are off (apt-get install python3-pyftpdlib)" >&2
fi
"$program" --data "$data" "$@"
