#!/usr/bin/env bash
# Measures the service behind nginx (service/deploy/nginx.conf) with one, two and three
# processes on one PostgreSQL store, against one process on SQLite, in one run: the table
# read (POST /wt gid=72), tournament results alone (writes without a password) and a
# write-heavy mix (three results to one Zors transfer between members, each transfer a
# password check). Prints requests per second, p99 latency, the requests not acknowledged
# (refusals, errors, timeouts) and where the CPU time went, in cores busy: the service
# processes, PostgreSQL, nginx, and every CPU of the host (other work included: a container
# may see more of the host's CPUs busy than it may use itself).
# The PostgreSQL server is a scratch cluster on a Unix socket, durable as in service (fsync,
# synchronous_commit); as root it runs as "nobody". Everything is removed afterwards.
# Usage: bash bench/service_scale.sh [build folder] [seconds per run] [connections] [rounds]
set -eu
build=${1:-build}
seconds=${2:-10}
connections=${3:-64}
rounds=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
program="$build/service/moxaline-service"
[ -x "$program" ] || { echo "service_scale.sh: $program is missing; build moxaline-service first" >&2; exit 1; }
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$pgbin" ] && command -v wrk >/dev/null && [ -x /usr/sbin/nginx ] \
  || { echo "service_scale.sh: needs postgresql, nginx and wrk (bash tools/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
as_owner=()
[ "$(id -u)" -eq 0 ] && { chown nobody "$work"; as_owner=(runuser -u nobody --); }
service_pids=()
nginx_pid=""
stop_services() {
  for pid in "${service_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  service_pids=()
  [ -n "$nginx_pid" ] && { kill "$nginx_pid" 2>/dev/null || true; wait "$nginx_pid" 2>/dev/null || true; }
  nginx_pid=""
}
cleanup() {
  stop_services
  "${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/cluster" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

"${as_owner[@]}" "$pgbin/initdb" -D "$work/cluster" -U moxaline --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
"${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/cluster" -l "$work/postgres.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories=$work -c max_connections=300" start >/dev/null
"$pgbin/psql" -X -q -h "$work" -U moxaline -d postgres -c 'CREATE DATABASE moxaline'
postgres_uri="postgresql:///moxaline?host=$work&user=moxaline"
postmaster=$(head -1 "$work/cluster/postmaster.pid")

# Starts n service processes on the store (a URI, or "" for SQLite) and nginx before them.
start_services() {
  local n=$1 store=$2 data=$3 servers="" port
  mkdir -p "$data"
  for i in $(seq "$n"); do
    local args=(--port 0 --data "$data" --trusted-proxy 127.0.0.1)
    [ -n "$store" ] && args+=(--store "$store")
    "$program" "${args[@]}" >"$work/service$i.out" 2>&1 &
    service_pids+=($!)
    for _ in $(seq 100); do
      port=$(grep -o '127.0.0.1:[0-9]*' "$work/service$i.out" | head -1 | cut -d: -f2 || true)
      [ -n "$port" ] && break
      sleep 0.1
    done
    [ -n "$port" ] || { echo "service_scale.sh: a service did not start" >&2; cat "$work/service$i.out" >&2; exit 1; }
    servers="$servers server 127.0.0.1:$port;"
  done
  mkdir -p "$work/nginx"
  proxy_port=$(( 18000 + RANDOM % 10000 ))
  while [ -n "$(ss -Htan "( sport = :$proxy_port )")" ]; do proxy_port=$(( proxy_port + 1 )); done
  # Each wrk request names a client address of its own (X-Bench-Client), as players of a club
  # come from many addresses: the per-address login limits then count each alone.
  sed -e "s|@PREFIX@|$work/nginx|g" -e "s|@PORT@|$proxy_port|g" -e "s|@SERVERS@|$servers|" \
      -e 's|X-Forwarded-For $remote_addr|X-Forwarded-For $http_x_bench_client|' \
      "$here/../service/deploy/nginx.conf" >"$work/nginx/nginx.conf"
  /usr/sbin/nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
  nginx_pid=$!
  url="http://127.0.0.1:$proxy_port"
  for _ in $(seq 50); do curl -s -o /dev/null -X POST -d 'label1=0' "$url/club" && break; sleep 0.1; done
}

# Ten results in the table and 40 members with Zors to move, once per store.
seed() {
  for i in $(seq 10); do
    curl -s -o /dev/null -d "gid=72&nick=Player$i&city=Moscow&country=1-001&score=$((900 + i))&R7=M&R8=1.5&R9=4&R10=%23*" "$url/wt"
  done
  for i in $(seq 40); do
    curl -s -o /dev/null -H "X-Bench-Client: 10.9.0.$i" -d "nick=Payer$i&pw=secret1&city=Moscow&country1=Russia&country2=1-001&sex=M&email=p@m.ru&dater=2026&R01=%23&R02=%23&R03=%23&R04=0&R05=0&R06=0" "$url/club"
    "$program" --data "$1" ${2:+--store "$2"} --refill "Payer$i" 1000000 >/dev/null
  done
}

cat >"$work/read.lua" <<'LUA'
wrk.method = "POST"
wrk.body = "gid=72"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA
cat >"$work/results.lua" <<'LUA'
-- Tournament results; every request from a client address of its own.
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init() refused = 0; math.randomseed(os.time() + math.floor(os.clock() * 1e6)) end
function request()
  local headers = {["Content-Type"] = "application/x-www-form-urlencoded",
                   ["X-Bench-Client"] = "10." .. math.random(0, 255) .. "." .. math.random(0, 255) .. "." .. math.random(1, 254)}
  return wrk.format("POST", "/wt", headers, "gid=72&nick=Bench&city=Moscow&country=1-001&score=" ..
    math.random(0, 1995) .. "&R7=M&R8=1.5&R9=4&R10=%23*")
end
function response(status, headers, body)
  if status ~= 200 or body:sub(1, 1) ~= "$" then refused = refused + 1 end
end
function done(summary, latency, requests)
  local total = 0
  for _, t in ipairs(threads) do total = total + t:get("refused") end
  io.write("unacknowledged " .. total .. "\n")
end
LUA
cat >"$work/mix.lua" <<'LUA'
-- Three results to one transfer; every request from a client address of its own.
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init() refused = 0; math.randomseed(os.time() + math.floor(os.clock() * 1e6)) end
function request()
  local headers = {["Content-Type"] = "application/x-www-form-urlencoded",
                   ["X-Bench-Client"] = "10." .. math.random(0, 255) .. "." .. math.random(0, 255) .. "." .. math.random(1, 254)}
  if math.random(4) == 4 then
    local from, to = math.random(40), math.random(40)
    if to == from then to = to % 40 + 1 end
    return wrk.format("POST", "/club", headers,
      "nick=Payer" .. from .. "&pw=secret1&labelzortransfer=0&tonick=Payer" .. to .. "&R04=1")
  end
  return wrk.format("POST", "/wt", headers, "gid=72&nick=Bench&city=Moscow&country=1-001&score=" ..
    math.random(0, 1995) .. "&R7=M&R8=1.5&R9=4&R10=%23*")
end
function response(status, headers, body)
  if status ~= 200 or not (body:sub(1, 1) == "$" or body == "ok*") then refused = refused + 1 end
end
function done(summary, latency, requests)
  local total = 0
  for _, t in ipairs(threads) do total = total + t:get("refused") end
  io.write("unacknowledged " .. total .. "\n")
end
LUA

# CPU seconds (user + system) of a process and its children so far.
cpu_of() {
  local total=0 pid
  for pid in "$@"; do
    for p in $pid $(pgrep -P "$pid" 2>/dev/null); do
      [ -r "/proc/$p/stat" ] && total=$(( total + $(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0) ))
    done
  done
  echo "$total"
}

# Busy CPU ticks of the whole machine so far.
machine_busy() {
  awk '/^cpu / {print $2 + $3 + $4 + $7 + $8}' /proc/stat
}

# One wrk run; prints "rps p99ms unacknowledged cpu-shares".
measure() {
  local script=$1 path=$2
  local s0 p0 n0 m0 s1 p1 n1 m1 hz
  hz=$(getconf CLK_TCK)
  s0=$(cpu_of "${service_pids[@]}") p0=$(cpu_of "$postmaster") n0=$(cpu_of "$nginx_pid") m0=$(machine_busy)
  wrk -t2 -c"$connections" -d"${seconds}s" --timeout 10s --latency -s "$script" "$url$path" >"$work/wrk.out"
  s1=$(cpu_of "${service_pids[@]}") p1=$(cpu_of "$postmaster") n1=$(cpu_of "$nginx_pid") m1=$(machine_busy)
  local rps p99 unack
  rps=$(awk '/Requests\/sec/ {print $2}' "$work/wrk.out")
  p99=$(awk '$1 == "99%" {v = $2; if (v ~ /us$/) {sub(/us/, "", v); v /= 1000} else if (v ~ /ms$/) {sub(/ms/, "", v)} else if (v ~ /s$/) {sub(/s/, "", v); v *= 1000}; print v}' "$work/wrk.out")
  unack=$(awk '/^unacknowledged/ {print $2}' "$work/wrk.out")
  local errors
  errors=$(awk '/Non-2xx/ {n += $4} /Socket errors/ {gsub(/,/, ""); n += $4 + $6 + $8 + $10} END {print n + 0}' "$work/wrk.out")
  unack=$(( ${unack:-0} + errors ))
  printf '%10s %9s %8s   service %4.1f  postgres %4.1f  nginx %4.1f  host %4.1f\n' "$rps" "$p99" "$unack" \
    "$(echo "($s1 - $s0) / $hz / $seconds" | bc -l)" "$(echo "($p1 - $p0) / $hz / $seconds" | bc -l)" \
    "$(echo "($n1 - $n0) / $hz / $seconds" | bc -l)" "$(echo "($m1 - $m0) / $hz / $seconds" | bc -l)"
}

echo "wrk -t2 -c$connections -d${seconds}s --timeout 10s through nginx on loopback, $(nproc) cores; CPU in cores busy"
printf '%-24s %-12s %10s %9s %8s   %s\n' setup load requests/s "p99 ms" unacked "CPU (cores)"
run_setup() {
  local label=$1 n=$2 store=$3 data=$4 seeded=$5
  start_services "$n" "$store" "$data"
  [ "$seeded" = yes ] || seed "$data" "$store"
  for _ in $(seq "$rounds"); do
    printf '%-24s %-12s ' "$label" "table read"; measure "$work/read.lua" /wt
    printf '%-24s %-12s ' "$label" "results"; measure "$work/results.lua" /wt
    printf '%-24s %-12s ' "$label" "write mix"; measure "$work/mix.lua" /wt
  done
  stop_services
}
run_setup "SQLite, 1 process" 1 "" "$work/sqlite-data" no
run_setup "PostgreSQL, 1 process" 1 "$postgres_uri" "$work/pg-data" no
run_setup "PostgreSQL, 2 processes" 2 "$postgres_uri" "$work/pg-data" yes
run_setup "PostgreSQL, 3 processes" 3 "$postgres_uri" "$work/pg-data" yes
