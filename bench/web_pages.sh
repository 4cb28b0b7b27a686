#!/usr/bin/env bash
# Measures a tournament table page (GET /web/tables/6/windows, ten rows) served by one
# moxaline-service process on SQLite against nginx serving the same bytes as a static file, at
# 32 and 256 connections (wrk, keep-alive). The rounds alternate: service and nginx at 32, then
# service and nginx at 256, then again. Prints every run's requests per second and p99 latency,
# then the medians over the rounds and the service's share of nginx's rate (the goal: 0.8 or
# more). Everything runs on 127.0.0.1 and is removed afterwards.
# Usage: bash bench/web_pages.sh [build folder] [seconds per run] [rounds]
set -eu
build=${1:-build}
seconds=${2:-10}
rounds=${3:-3}
program="$build/service/moxaline-service"
[ -x "$program" ] || { echo "web_pages.sh: $program is missing; build moxaline-service first" >&2; exit 1; }
command -v wrk >/dev/null && [ -x /usr/sbin/nginx ] || { echo "web_pages.sh: needs nginx and wrk (bash tools/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  local port=$(( 18000 + RANDOM % 10000 ))
  while [ -n "$(ss -Htan "( sport = :$port )")" ]; do port=$(( port + 1 )); done
  echo "$port"
}

# The service, with room for every benchmark connection from the one loopback client.
"$program" --port 0 --data "$work/data" --results-without-replay --connections-per-client 1000 \
  >"$work/service.out" 2>&1 &
pids+=($!)
port=""
for _ in $(seq 100); do
  port=$(grep -o '127.0.0.1:[0-9]*' "$work/service.out" | head -1 | cut -d: -f2 || true)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "web_pages.sh: the service did not start" >&2; cat "$work/service.out" >&2; exit 1; }
service="http://127.0.0.1:$port"
towns=(Moscow Tver Riga London Paris Kazan Omsk Minsk Kyiv Berlin)
for i in $(seq 10); do
  curl -s -o /dev/null -d "gid=90&nick=Player$i&city=${towns[$((i - 1))]}&country=1-0$((10 + i))&score=$((1900 + i))&R7=M&R8=1.5&R9=6&R10=%23*" "$service/wt"
done
page=/web/tables/6/windows
curl -s -o "$work/table.html" "$service$page"
size=$(stat -c %s "$work/table.html")
[ "$size" -gt 1000 ] || { echo "web_pages.sh: the table page did not come" >&2; exit 1; }

# nginx with the same bytes as a static file, under the same address, as many workers as cores.
mkdir -p "$work/nginx/root/web/tables/6"
cp "$work/table.html" "$work/nginx/root/web/tables/6/windows"
nginx_port=$(free_port)
cat >"$work/nginx/nginx.conf" <<NGINX
worker_processes auto;
error_log $work/nginx/error.log warn;
pid $work/nginx/nginx.pid;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $work/nginx/client_body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/nginx/root;
        default_type "text/html; charset=utf-8";
        add_header Content-Security-Policy "default-src 'none'; style-src 'self'; img-src 'self'; script-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'";
        add_header X-Content-Type-Options nosniff;
        add_header Cache-Control no-cache;
    }
}
NGINX
/usr/sbin/nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
pids+=($!)
static="http://127.0.0.1:$nginx_port"
for _ in $(seq 50); do curl -s -o /dev/null "$static$page" && break; sleep 0.1; done
cmp -s "$work/table.html" <(curl -s "$static$page") || { echo "web_pages.sh: nginx serves other bytes" >&2; exit 1; }

echo "table page: $size bytes; $seconds s a run, $rounds rounds"
declare -A rates
run() { # name connections url
  local out rate p99
  out=$(wrk -t2 -c"$2" -d"${seconds}s" --latency "$3$page")
  rate=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  printf '  %-8s c%-4s %10s req/s  p99 %s\n' "$1" "$2" "$rate" "$p99"
  rates[$1-$2]="${rates[$1-$2]:-} $rate"
}
for round in $(seq "$rounds"); do
  echo "round $round"
  for c in 32 256; do
    run service "$c" "$service"
    run nginx "$c" "$static"
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "medians"
for c in 32 256; do
  s=$(median <<<"${rates[service-$c]}")
  n=$(median <<<"${rates[nginx-$c]}")
  printf '  c%-4s service %10s  nginx %10s  ratio %s\n' "$c" "$s" "$n" "$(awk -v s="$s" -v n="$n" 'BEGIN {printf "%.2f", s / n}')"
done
