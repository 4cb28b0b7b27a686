#!/usr/bin/env bash
# Measures the web service's Darad Aru Vad table read (POST /wt gid=72, ten rows) with wrk on
# loopback, next to nginx serving the same answer as a static file on the same machine, and
# prints requests per second, p99 latency and the service / nginx ratios for each number of
# connections. The two servers take turns, round after round, and each figure is the median
# of its rounds, so that other work on a shared machine weighs on both alike.
# Usage: bash bench/service_wrk.sh [build folder] [seconds per run] ["connections ..."] [rounds]
# Installs wrk and nginx-light from Debian when they are missing (as root).
set -eu
build=${1:-build}
seconds=${2:-10}
connection_counts=${3:-32 256}
rounds=${4:-3}
program="$build/service/moxaline-service"
[ -x "$program" ] || { echo "service_wrk.sh: $program is missing; build moxaline-service first" >&2; exit 1; }

missing=()
command -v wrk >/dev/null || missing+=(wrk)
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || missing+=(nginx-light)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "service_wrk.sh: run as root or install: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi
nginx=$(command -v nginx || echo /usr/sbin/nginx)

work=$(mktemp -d)
service_pid=""
nginx_pid=""
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The service on a free port, with a table of ten results.
"$program" --port 0 --data "$work/data" >"$work/service.out" 2>&1 &
service_pid=$!
for _ in $(seq 50); do
  port=$(grep -o '127.0.0.1:[0-9]*' "$work/service.out" | head -1 | cut -d: -f2 || true)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "service_wrk.sh: the service did not start" >&2; cat "$work/service.out" >&2; exit 1; }
url="http://127.0.0.1:$port"
for i in $(seq 10); do
  curl -s -o /dev/null -d "gid=72&nick=Player$i&city=Moscow&country=1-001&score=$((900 + i))&R7=M&R8=1.5&R9=4&R10=%23*" "$url/wt"
done
curl -s -d 'gid=72' "$url/wt" >"$work/table.txt"

# nginx serving that answer as a static file.
mkdir -p "$work/www" "$work/nginx"
cp "$work/table.txt" "$work/www/table.txt"
chmod 755 "$work" "$work/www"   # nginx's workers may run as another user
chmod 644 "$work/www/table.txt"
# A port below the ephemeral range that no socket uses, listening or connected.
nginx_port=$(( 18000 + RANDOM % 10000 ))
while [ -n "$(ss -Htan "( sport = :$nginx_port )")" ]; do nginx_port=$(( nginx_port + 1 )); done
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes auto;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    default_type "text/plain; charset=windows-1251";
  }
}
CONF
"$nginx" -c "$work/nginx/nginx.conf" -p "$work/nginx" &
nginx_pid=$!
for _ in $(seq 50); do
  curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/table.txt" && break
  sleep 0.1
done
curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/table.txt" || { echo "service_wrk.sh: nginx did not start" >&2; cat "$work/nginx/error.log" >&2; exit 1; }

cat >"$work/post.lua" <<'LUA'
wrk.method = "POST"
wrk.body = "gid=72"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

# Sets rps (requests per second) and p99 (milliseconds) from one wrk run.
measure() {
  local connections=$1
  shift
  wrk -t2 -c"$connections" -d"${seconds}s" --latency "$@" >"$work/wrk.out"
  if grep -q "Non-2xx" "$work/wrk.out"; then
    echo "service_wrk.sh: error answers during the run of $*" >&2
    cat "$work/wrk.out" >&2
    exit 1
  fi
  rps=$(awk '/Requests\/sec/ {print $2}' "$work/wrk.out")
  p99=$(awk '$1 == "99%" {v = $2; if (v ~ /us$/) {sub(/us/, "", v); v /= 1000} else if (v ~ /ms$/) {sub(/ms/, "", v)} else if (v ~ /s$/) {sub(/s/, "", v); v *= 1000}; print v}' "$work/wrk.out")
}

median() {
  tr ' ' '\n' | grep -v '^$' | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "table answer: $(wc -c <"$work/table.txt") bytes; wrk -t2 -d${seconds}s on loopback, $(nproc) cores, median of $rounds rounds"
printf '%-12s %-34s %12s %12s\n' "connections" "" "requests/s" "p99 (ms)"
for connections in $connection_counts; do
  service_rps="" service_p99="" nginx_rps="" nginx_p99=""
  for _ in $(seq "$rounds"); do
    measure "$connections" -s "$work/post.lua" "$url/wt"
    service_rps="$service_rps $rps" service_p99="$service_p99 $p99"
    measure "$connections" "http://127.0.0.1:$nginx_port/table.txt"
    nginx_rps="$nginx_rps $rps" nginx_p99="$nginx_p99 $p99"
  done
  s_rps=$(echo "$service_rps" | median) s_p99=$(echo "$service_p99" | median)
  n_rps=$(echo "$nginx_rps" | median) n_p99=$(echo "$nginx_p99" | median)
  printf '%-12s %-34s %12s %12s   (runs: %s / %s)\n' "-c$connections" "moxaline-service POST /wt gid=72" "$s_rps" "$s_p99" "${service_rps# }" "${service_p99# }"
  printf '%-12s %-34s %12s %12s   (runs: %s / %s)\n' "-c$connections" "nginx static file" "$n_rps" "$n_p99" "${nginx_rps# }" "${nginx_p99# }"
  awk -v c="$connections" -v s="$s_rps" -v n="$n_rps" -v sp="$s_p99" -v np="$n_p99" \
    'BEGIN { printf "-c%-11s service / nginx: %.2f of the throughput, p99 %.2f times as long\n", c, s / n, sp / np }'
done
