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
# Every setup runs from the start to the end (its processes stay up, as a service does); the
# rounds take turns over the setups (round 1: every setup, then round 2, ...), and a table of
# the medians over the rounds ends the report, with the write mix's share of the results-only
# rate. At the end the money invariants are checked on both stores: no balance below zero, the
# balances add up to the Zors refilled, and every balance is what the ledger moved.
# Usage: bash bench/service_scale.sh [build folder] [seconds per run] [connections] [rounds]
set -eu
build=${1:-build}
seconds=${2:-10}
connections=${3:-64}
rounds=${4:-3}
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
all_pids=()
stop_services() {
  for pid in "${all_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  all_pids=()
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

# Starts setup k: n service processes on the store (a URI, or "" for SQLite), each with a data
# folder of its own, and nginx before them; sets setup_pids[k], setup_nginx[k], setup_url[k].
setup_pids=() setup_nginx=() setup_url=() setup_ports=()
start_services() {
  local k=$1 n=$2 store=$3 data=$4 servers="" port pids=""
  for i in $(seq "$n"); do
    local folder="$data/process$k-$i" out="$work/service$k-$i.out"
    mkdir -p "$folder"
    local args=(--port 0 --data "$folder" --trusted-proxy 127.0.0.1)
    [ -n "$store" ] && args+=(--store "$store")
    "$program" "${args[@]}" >"$out" 2>&1 &
    all_pids+=($!)
    pids="$pids $!"
    port=""
    for _ in $(seq 100); do
      port=$(grep -o '127.0.0.1:[0-9]*' "$out" | head -1 | cut -d: -f2 || true)
      [ -n "$port" ] && break
      sleep 0.1
    done
    [ -n "$port" ] || { echo "service_scale.sh: a service did not start" >&2; cat "$out" >&2; exit 1; }
    servers="$servers server 127.0.0.1:$port;"
    setup_ports[$k]="${setup_ports[$k]:-} $port"
  done
  mkdir -p "$work/nginx$k"
  local proxy_port=$(( 18000 + RANDOM % 10000 ))
  while [ -n "$(ss -Htan "( sport = :$proxy_port )")" ]; do proxy_port=$(( proxy_port + 1 )); done
  # Each wrk request names a client address of its own (X-Bench-Client), as players of a club
  # come from many addresses: the per-address login limits then count each alone.
  sed -e "s|@PREFIX@|$work/nginx$k|g" -e "s|@PORT@|$proxy_port|g" -e "s|@SERVERS@|$servers|" \
      -e 's|X-Forwarded-For $remote_addr|X-Forwarded-For $http_x_bench_client|' \
      "$here/../service/deploy/nginx.conf" >"$work/nginx$k/nginx.conf"
  /usr/sbin/nginx -p "$work/nginx$k" -c "$work/nginx$k/nginx.conf" -g 'daemon off;' &
  all_pids+=($!)
  setup_pids[$k]=$pids
  setup_nginx[$k]=$!
  setup_url[$k]="http://127.0.0.1:$proxy_port"
  for _ in $(seq 50); do curl -s -o /dev/null -X POST -d 'label1=0' "${setup_url[$k]}/club" && break; sleep 0.1; done
}

# Ten results in the table and 40 members with Zors to move, once per store.
payers=40 refilled=1000000
seed() {
  local url=$3
  for i in $(seq 10); do
    curl -s -o /dev/null -d "gid=72&nick=Player$i&city=Moscow&country=1-001&score=$((900 + i))&R7=M&R8=1.5&R9=4&R10=%23*" "$url/wt"
  done
  for i in $(seq 40); do
    curl -s -o /dev/null -H "X-Bench-Client: 10.9.0.$i" -d "nick=Payer$i&pw=secret1&city=Moscow&country1=Russia&country2=1-001&sex=M&email=p@m.ru&dater=2026&R01=%23&R02=%23&R03=%23&R04=0&R05=0&R06=0" "$url/club"
    "$program" --data "$1" ${2:+--store "$2"} --refill "Payer$i" "$refilled" >/dev/null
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

# One wrk run against setup k; prints "rps p99ms unacknowledged cpu-shares" and adds
# "label|load|rps|p99|unacknowledged" to the results file.
measure() {
  local k=$1 label=$2 load=$3 script=$4 path=$5
  local s0 p0 n0 m0 s1 p1 n1 m1 hz
  hz=$(getconf CLK_TCK)
  # shellcheck disable=SC2086
  s0=$(cpu_of ${setup_pids[$k]}) p0=$(cpu_of "$postmaster") n0=$(cpu_of "${setup_nginx[$k]}") m0=$(machine_busy)
  wrk -t2 -c"$connections" -d"${seconds}s" --timeout 10s --latency -s "$script" "${setup_url[$k]}$path" >"$work/wrk.out"
  # shellcheck disable=SC2086
  s1=$(cpu_of ${setup_pids[$k]}) p1=$(cpu_of "$postmaster") n1=$(cpu_of "${setup_nginx[$k]}") m1=$(machine_busy)
  local rps p99 unack
  rps=$(awk '/Requests\/sec/ {print $2}' "$work/wrk.out")
  p99=$(awk '$1 == "99%" {v = $2; if (v ~ /us$/) {sub(/us/, "", v); v /= 1000} else if (v ~ /ms$/) {sub(/ms/, "", v)} else if (v ~ /s$/) {sub(/s/, "", v); v *= 1000}; print v}' "$work/wrk.out")
  unack=$(awk '/^unacknowledged/ {print $2}' "$work/wrk.out")
  local errors
  errors=$(awk '/Non-2xx/ {n += $4} /Socket errors/ {gsub(/,/, ""); n += $4 + $6 + $8 + $10} END {print n + 0}' "$work/wrk.out")
  unack=$(( ${unack:-0} + errors ))
  echo "$label|$load|$rps|$p99|$unack" >>"$work/results.txt"
  printf '%-24s %-12s ' "$label" "$load"
  printf '%10s %9s %8s   service %4.1f  postgres %4.1f  nginx %4.1f  host %4.1f\n' "$rps" "$p99" "$unack" \
    "$(echo "($s1 - $s0) / $hz / $seconds" | bc -l)" "$(echo "($p1 - $p0) / $hz / $seconds" | bc -l)" \
    "$(echo "($n1 - $n0) / $hz / $seconds" | bc -l)" "$(echo "($m1 - $m0) / $hz / $seconds" | bc -l)"
}

echo "wrk -t2 -c$connections -d${seconds}s --timeout 10s through nginx on loopback, $(nproc) cores; CPU in cores busy; $rounds rounds"
labels=("SQLite, 1 process" "PostgreSQL, 1 process" "PostgreSQL, 2 processes" "PostgreSQL, 3 processes")
counts=(1 1 2 3)
stores=("" "$postgres_uri" "$postgres_uri" "$postgres_uri")
datas=("$work/sqlite-data" "$work/pg-data" "$work/pg-data" "$work/pg-data")
for k in 0 1 2 3; do start_services "$k" "${counts[$k]}" "${stores[$k]}" "${datas[$k]}"; done
seed "$work/sqlite-data/process0-1" "" "${setup_url[0]}"
seed "$work/pg-data/process1-1" "$postgres_uri" "${setup_url[1]}"
# Every payer logs in once at every process, as a member does when the game starts: each
# process then remembers the password (one Argon2id check per login, not per call), and the
# rounds measure the calls that follow. The time this takes is the cold start's cost.
warm_start=$(date +%s.%N)
for k in 0 1 2 3; do
  for port in ${setup_ports[$k]}; do
    for i in $(seq "$payers"); do echo "$port $i"; done
  done
done | xargs -P 4 -n 2 sh -c 'curl -s -o /dev/null -H "X-Forwarded-For: 10.8.0.$1" -d "nick=Payer$1&&pw=secret1&&label0=0" "http://127.0.0.1:$0/club"'
echo "logins of $payers members at each of the 7 processes: $(echo "$(date +%s.%N) - $warm_start" | bc | xargs printf '%.1f') s"
: >"$work/results.txt"
for round in $(seq "$rounds"); do
  echo "round $round"
  printf '%-24s %-12s %10s %9s %8s   %s\n' setup load requests/s "p99 ms" unacked "CPU (cores)"
  for k in 0 1 2 3; do
    measure "$k" "${labels[$k]}" "table read" "$work/read.lua" /wt
    measure "$k" "${labels[$k]}" "results" "$work/results.lua" /wt
    measure "$k" "${labels[$k]}" "write mix" "$work/mix.lua" /wt
  done
done
stop_services

echo
echo "medians over $rounds rounds"
printf '%-24s %-12s %10s %9s %8s %10s\n' setup load requests/s "p99 ms" unacked "mix/results"
for k in 0 1 2 3; do
  for load in "table read" "results" "write mix"; do
    line=$(awk -F'|' -v l="${labels[$k]}" -v m="$load" '
      function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      }
      $1 == l && $2 == m { n++; r[n] = $3 + 0; p[n] = $4 + 0; u[n] = $5 + 0 }
      END { printf "%.1f %.2f %d", median(r, n), median(p, n), median(u, n) }' "$work/results.txt")
    read -r rps p99 unack <<<"$line"
    share=""
    [ "$load" = "results" ] && results_rps=$rps
    [ "$load" = "write mix" ] && share=$(echo "$rps / $results_rps" | bc -l | xargs printf '%.2f')
    printf '%-24s %-12s %10s %9s %8s %10s\n' "${labels[$k]}" "$load" "$rps" "$p99" "$unack" "$share"
  done
done

# The money invariants on both stores.
invariants="SELECT (SELECT count(*) FROM members WHERE zors < 0), (SELECT sum(zors) FROM members), \
  (SELECT count(*) FROM members m WHERE m.zors <> \
     coalesce((SELECT sum(amount) FROM zor_moves WHERE to_member = m.id), 0) - \
     coalesce((SELECT sum(amount) FROM zor_moves WHERE from_member = m.id), 0))"
echo
echo "money (negative balances | sum of balances, refilled $((payers * refilled)) | balances off the ledger):"
echo "  SQLite:     $(sqlite3 "$work/sqlite-data/process0-1/moxaline-service.sqlite" "$invariants")"
echo "  PostgreSQL: $("$pgbin/psql" -X -At -h "$work" -U moxaline -d moxaline -c "$invariants")"
