#!/usr/bin/env bash
# Starts the Moxaline web service on 127.0.0.1:8610 and its photo upload server (FTP,
# 127.0.0.1:8621, account moxaline / zorfoto) in the foreground; Ctrl+C stops both.
# Usage: bash service/run.sh <build folder> [moxaline-service options]
# The data (store and photos) live in <build folder>/service-data unless --data says otherwise.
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
mkdir -p "$data/photos"

python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyftpdlib' 2>/dev/null; then
    python=$candidate
    break
  fi
done
ftp_pid=""
if [ -n "$python" ]; then
  "$python" "$here/photo_ftp.py" --address 127.0.0.1 --port 8621 --user moxaline --folder "$data/photos" &
  ftp_pid=$!
  trap 'kill "$ftp_pid" 2>/dev/null || true' EXIT
else
  echo "run.sh: python3-pyftpdlib is missing: photo uploads are off (apt-get install python3-pyftpdlib)" >&2
fi
"$program" --data "$data" "$@"
