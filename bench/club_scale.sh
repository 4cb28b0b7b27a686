#!/usr/bin/env bash
# A club of 100,000 members with rated games and 1,000,000 tournament results, on SQLite and on
# PostgreSQL, read through one service process:
# - each read alone on one connection: the rating place (each a rating never asked before, so
#   none comes from the copy of answers), the top ten, a member's card (a member not asked
#   before, mostly) and a table's page: requests per second, p99 latency and the service's CPU
#   time per call (its user and system time over the run, divided by the calls);
# - the honest reads (the top ten, a table's rows, the club's page) on four connections, p99,
#   with the service idle and while eight connections loop the costliest read.
# The store is filled by SQL before the service opens it the second time, which counts the
# kept steps of rating and the results per score from the rows, as for a store made before.
# Usage: bash bench/club_scale.sh [build folder] [seconds per run] [members] [results]
set -eu
build=${1:-build}
seconds=${2:-10}
members=${3:-100000}
results=${4:-1000000}
program="$build/service/moxaline-service"
[ -x "$program" ] || { echo "club_scale.sh: $program is missing; build moxaline-service first" >&2; exit 1; }
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$pgbin" ] && command -v wrk >/dev/null && command -v sqlite3 >/dev/null \
  || { echo "club_scale.sh: needs postgresql, sqlite3 and wrk (bash tools/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
as_owner=()
[ "$(id -u)" -eq 0 ] && { chown nobody "$work"; as_owner=(runuser -u nobody --); }
service_pid=""
stop_service() {
  [ -n "$service_pid" ] && { kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; }
  service_pid=""
}
cleanup() {
  stop_service
  "${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/cluster" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

"${as_owner[@]}" "$pgbin/initdb" -D "$work/cluster" -U moxaline --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
"${as_owner[@]}" "$pgbin/pg_ctl" -D "$work/cluster" -l "$work/postgres.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories=$work" start >/dev/null
"$pgbin/psql" -X -q -h "$work" -U moxaline -d postgres -c 'CREATE DATABASE moxaline'
postgres_uri="postgresql:///moxaline?host=$work&user=moxaline"

# Starts the service on the store (a URI, or "" for SQLite in the data folder); sets port.
start_service() {
  local data=$1 store=$2 out="$work/service.out"
  mkdir -p "$data"
  local args=(--address 127.0.0.1 --port 0 --data "$data")
  [ -n "$store" ] && args+=(--store "$store")
  "$program" "${args[@]}" >"$out" 2>&1 &
  service_pid=$!
  for _ in $(seq 600); do
    port=$(grep -o '127\.0\.0\.1:[0-9]*' "$out" | head -1 | cut -d: -f2 || true)
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  echo "club_scale.sh: the service did not start:" >&2; cat "$out" >&2; exit 1
}

# The club and the tables, in the SQL both stores speak; $1 is the row number's generator.
fill_sql() {
  local numbers_members=$1 numbers_results=$2 random=$3
  cat <<SQL
INSERT INTO members (id, nick, password_hash, city, country1, country2, sex, email, dater, r01, r02, r03)
  SELECT i, 'm' || i, 'x', 'Town', 'Land', '1-001', 'M', 'a@b.c', '00.00.0000', '#', '#', '#' FROM $numbers_members;
INSERT INTO game_records (member_id, prefix, kon, rating)
  SELECT i, 'anymx', 1 + i % 50, 500 + ($random % 2000000) / 1000.0 FROM $numbers_members;
INSERT INTO results (gid, score, nick, country, city, sex, version, board, place)
  SELECT 72, $random % 1996, 'p' || i, '1-001', 'Town', 'M', '1.5', 4, 11 FROM $numbers_results;
DROP TABLE IF EXISTS rating_steps;
DELETE FROM result_counts;
SQL
}

cat >"$work/place.lua" <<'LUA'
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
request = function()
  return wrk.format(nil, "/club", nil,
    string.format("anymxrating=%d.%06d", math.random(500, 2500), math.random(0, 999999)))
end
LUA
cat >"$work/card.lua" <<LUA
request = function()
  return wrk.format("GET", "/web/members/m" .. math.random(1, $members))
end
LUA
cat >"$work/top.lua" <<'LUA'
wrk.method = "POST"
wrk.body = "anymxkon=0"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA
cat >"$work/honest.lua" <<'LUA'
local bodies = {{"POST", "/club", "anymxkon=0"}, {"POST", "/wt", "gid=72"}, {"GET", "/web/club", nil}}
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
request = function()
  local r = bodies[math.random(1, #bodies)]
  return wrk.format(r[1], r[2], nil, r[3])
end
LUA

cpu_ticks() { awk '{print $14 + $15}' "/proc/$service_pid/stat"; }
ticks_per_second=$(getconf CLK_TCK)

# One wrk run: requests a second, p99 (ms) and, with "cpu", the service's CPU per call (ms).
measure() {
  local name=$1 connections=$2 script=$3 path=$4 cpu=${5:-}
  local before after out calls rate p99
  before=$(cpu_ticks)
  out=$(wrk -t1 -c"$connections" -d"${seconds}s" --latency -s "$script" "http://127.0.0.1:$port$path")
  after=$(cpu_ticks)
  calls=$(echo "$out" | awk '/requests in/ {print $1}')
  rate=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
  p99=$(echo "$out" | awk '$1 == "99%" {print $2}')
  if [ -n "$cpu" ]; then
    printf '  %-34s %9s req/s  p99 %8s  CPU %.3f ms a call\n' "$name" "$rate" "$p99" \
      "$(awk -v t="$((after - before))" -v hz="$ticks_per_second" -v n="$calls" 'BEGIN {print t * 1000 / hz / n}')"
  else
    printf '  %-34s %9s req/s  p99 %8s\n' "$name" "$rate" "$p99"
  fi
}

run_store() {
  local label=$1 store=$2 data="$work/$1"
  echo "$label: $members members with rated games, $results results"
  start_service "$data" "$store"
  stop_service
  local started=$SECONDS
  if [ -z "$store" ]; then
    { echo "BEGIN;"
      fill_sql "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $members) SELECT i FROM n)" \
               "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $results) SELECT i FROM n)" \
               "abs(random())"
      echo "COMMIT;"; } | sqlite3 "$data/moxaline-service.sqlite"
  else
    fill_sql "generate_series(1, $members) AS i" "generate_series(1, $results) AS i" \
             "(random() * 2147483647)::bigint" \
      | "$pgbin/psql" -X -q -1 -h "$work" -U moxaline -d moxaline >/dev/null
    "$pgbin/psql" -X -q -h "$work" -U moxaline -d moxaline -c 'ANALYZE'
  fi
  start_service "$data" "$store"
  echo "  filled and opened in $((SECONDS - started)) s"
  measure "rating place (a new rating each)" 1 "$work/place.lua" / cpu
  measure "top ten" 1 "$work/top.lua" / cpu
  measure "member's card (page)" 1 "$work/card.lua" / cpu
  measure "table page" 1 /dev/null /web/tables/4/windows cpu
  measure "honest reads, idle" 4 "$work/honest.lua" /
  wrk -t2 -c8 -d"$((seconds + 2))s" -s "$work/place.lua" "http://127.0.0.1:$port/" >/dev/null &
  local attack=$!
  sleep 1
  measure "honest reads, 8 looping the place" 4 "$work/honest.lua" /
  wait "$attack"
  stop_service
}

run_store sqlite ""
run_store postgresql "$postgres_uri"
