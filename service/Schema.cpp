#include "service/Schema.h"

#include "service/Database.h"

#include <string>

namespace MoxService {
namespace {

// Darad Aru Vad results: every submitted result stays; a table is all results of one game id.
constexpr const char* ResultsTable = R"(
CREATE TABLE IF NOT EXISTS results (
  id INTEGER PRIMARY KEY,
  gid INTEGER NOT NULL,
  score INTEGER NOT NULL,
  nick TEXT NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  sex TEXT NOT NULL,
  version TEXT NOT NULL,
  board INTEGER NOT NULL,
  sent_at TEXT NOT NULL DEFAULT (datetime('now')),
  rewarded_member INTEGER,
  place INTEGER);
CREATE INDEX IF NOT EXISTS results_by_rank ON results (gid, score DESC, id);
)";

// Written after the columns a store made before gets (place): the results per table and score,
// counted as they are written, so that a place is a sum over at most the scores a board can give
// instead of a count over every row; the results of a nick, for its member's card; and the
// results that may still back a reward, which a claim finds in one indexed lookup. A store made
// before fills the counts once when it opens.
constexpr const char* ResultIndexes = R"(
CREATE TABLE IF NOT EXISTS result_counts (
  gid INTEGER NOT NULL,
  score INTEGER NOT NULL,
  results INTEGER NOT NULL,
  PRIMARY KEY (gid, score));
INSERT INTO result_counts (gid, score, results)
  SELECT gid, score, count(*) FROM results WHERE NOT EXISTS (SELECT 1 FROM result_counts) GROUP BY gid, score;
CREATE INDEX IF NOT EXISTS results_by_nick ON results (nick, id);
CREATE INDEX IF NOT EXISTS results_by_claim ON results (score, place, id)
  WHERE rewarded_member IS NULL AND place <= 10;
CREATE INDEX IF NOT EXISTS zor_moves_by_address ON zor_moves (client_address, kind, made_at);
)";

// Usage counters per statistics game id.
constexpr const char* StatisticsTable = R"(
CREATE TABLE IF NOT EXISTS statistics (
  gid INTEGER PRIMARY KEY,
  starts INTEGER NOT NULL DEFAULT 0,
  unique_starts INTEGER NOT NULL DEFAULT 0,
  likes INTEGER NOT NULL DEFAULT 0,
  last_like TEXT NOT NULL DEFAULT '',
  x1 INTEGER NOT NULL DEFAULT 0, x2 INTEGER NOT NULL DEFAULT 0, x3 INTEGER NOT NULL DEFAULT 0,
  x4 INTEGER NOT NULL DEFAULT 0, x5 INTEGER NOT NULL DEFAULT 0, x6 INTEGER NOT NULL DEFAULT 0,
  x7 INTEGER NOT NULL DEFAULT 0, x8 INTEGER NOT NULL DEFAULT 0, x9 INTEGER NOT NULL DEFAULT 0,
  x10 INTEGER NOT NULL DEFAULT 0, x11 INTEGER NOT NULL DEFAULT 0, x12 INTEGER NOT NULL DEFAULT 0);
)";

// Club members, their profiles, their rating records per game and the Zors ledger.
constexpr const char* ClubTables = R"(
CREATE TABLE IF NOT EXISTS members (
  id INTEGER PRIMARY KEY,
  nick TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  city TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex TEXT NOT NULL,
  email TEXT NOT NULL,
  dater TEXT NOT NULL,
  r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,
  zors INTEGER NOT NULL DEFAULT 0 CHECK (zors >= 0),
  r05 INTEGER NOT NULL DEFAULT 0, r06 INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL DEFAULT (datetime('now')));
CREATE TABLE IF NOT EXISTS profiles (
  member_id INTEGER PRIMARY KEY REFERENCES members (id),
  name1 TEXT NOT NULL, name2 TEXT NOT NULL, about TEXT NOT NULL, telephone TEXT NOT NULL,
  emailo TEXT NOT NULL, website TEXT NOT NULL, skype TEXT NOT NULL, ok TEXT NOT NULL,
  vk TEXT NOT NULL, telegram TEXT NOT NULL, facebook TEXT NOT NULL, twitter TEXT NOT NULL,
  instagramm TEXT NOT NULL, youtube TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS game_records (
  member_id INTEGER NOT NULL REFERENCES members (id),
  prefix TEXT NOT NULL,
  kon INTEGER NOT NULL DEFAULT 0,
  best4 INTEGER NOT NULL DEFAULT 0, best5 INTEGER NOT NULL DEFAULT 0,
  best6 INTEGER NOT NULL DEFAULT 0, best7 INTEGER NOT NULL DEFAULT 0,
  best8 INTEGER NOT NULL DEFAULT 0,
  rating REAL NOT NULL DEFAULT 0,
  r1 INTEGER NOT NULL DEFAULT 0,
  r2 TEXT NOT NULL DEFAULT '#',
  sessions INTEGER NOT NULL DEFAULT 0,
  kon_last INTEGER NOT NULL DEFAULT 0,
  result_kon INTEGER NOT NULL DEFAULT 0,
  reward_kon INTEGER NOT NULL DEFAULT 0,
  started_at_ms INTEGER NOT NULL DEFAULT 0,
  result_score INTEGER NOT NULL DEFAULT -1,
  result_board INTEGER NOT NULL DEFAULT 0,
  result_mark INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (member_id, prefix));
CREATE INDEX IF NOT EXISTS game_records_by_rating ON game_records (prefix, rating DESC, member_id);
CREATE TABLE IF NOT EXISTS zor_moves (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL,
  from_member INTEGER REFERENCES members (id),
  to_member INTEGER REFERENCES members (id),
  amount INTEGER NOT NULL,
  made_at TEXT NOT NULL DEFAULT (datetime('now')),
  client_address TEXT);
CREATE INDEX IF NOT EXISTS zor_moves_by_recipient ON zor_moves (to_member, kind, made_at);
CREATE INDEX IF NOT EXISTS zor_moves_by_sender ON zor_moves (from_member, kind, made_at);
CREATE TABLE IF NOT EXISTS zor_transfers (
  from_member INTEGER NOT NULL REFERENCES members (id),
  transfer_id TEXT NOT NULL,
  to_member INTEGER NOT NULL REFERENCES members (id),
  amount INTEGER NOT NULL,
  PRIMARY KEY (from_member, transfer_id));
)";

// Members' photos and the uploads waiting for their members' confirmation, each one per
// member, the bytes in base64.
constexpr const char* PhotoTables = R"(
CREATE TABLE IF NOT EXISTS photo_uploads (
  member_id INTEGER PRIMARY KEY REFERENCES members (id),
  digest TEXT NOT NULL,
  size INTEGER NOT NULL,
  address TEXT NOT NULL,
  uploaded_at_ms INTEGER NOT NULL,
  bytes TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS photo_uploads_by_address ON photo_uploads (address);
CREATE TABLE IF NOT EXISTS photos (
  member_id INTEGER PRIMARY KEY REFERENCES members (id),
  digest TEXT NOT NULL,
  bytes TEXT NOT NULL);
)";

// Deal tickets: the seed of each online game, given to a client address and bound to a member
// by its rated game's registration (0: to nobody), used once for a tournament result and once
// for a rated result; thrown away a day after they were given. And the rated games' replayed
// results, with the seed and moves behind each.
constexpr const char* TicketTables = R"(
CREATE TABLE IF NOT EXISTS deal_tickets (
  id TEXT PRIMARY KEY,
  seed TEXT NOT NULL,
  board INTEGER NOT NULL,
  given_ms INTEGER NOT NULL,
  client_address TEXT NOT NULL,
  member_id INTEGER NOT NULL DEFAULT 0,
  tournament_used INTEGER NOT NULL DEFAULT 0,
  rated_used INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS deal_tickets_by_address ON deal_tickets (client_address, given_ms);
CREATE INDEX IF NOT EXISTS deal_tickets_by_age ON deal_tickets (given_ms);
CREATE TABLE IF NOT EXISTS rated_games (
  member_id INTEGER NOT NULL,
  kon INTEGER NOT NULL,
  ticket TEXT NOT NULL,
  seed TEXT NOT NULL,
  board INTEGER NOT NULL,
  moves TEXT NOT NULL,
  score INTEGER NOT NULL,
  saved_at TEXT NOT NULL DEFAULT (datetime('now')),
  PRIMARY KEY (member_id, kon));
)";

// Columns added since the first stores: a store made before gets them when it opens.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* definition;
};
constexpr AddedColumn AddedColumns[] = {
    {"results", "rewarded_member", "INTEGER"},
    {"game_records", "started_at_ms", "INTEGER NOT NULL DEFAULT 0"},
    {"game_records", "result_score", "INTEGER NOT NULL DEFAULT -1"},
    {"game_records", "result_board", "INTEGER NOT NULL DEFAULT 0"},
    {"game_records", "result_mark", "INTEGER NOT NULL DEFAULT 0"},
    {"results", "place", "INTEGER"},
    {"zor_moves", "client_address", "TEXT"},
    // The replayed game behind a tournament result (empty in results written before replays),
    // and the ticket a member's registered rated game is played on.
    {"results", "ticket", "TEXT"},
    {"results", "seed", "TEXT"},
    {"results", "moves", "TEXT"},
    {"game_records", "ticket", "TEXT NOT NULL DEFAULT ''"},
};

void addMissingColumns(Connection& connection)
{
    for (const AddedColumn& added : AddedColumns) {
        bool present = false;
        {
            Query column(connection, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
            column.bindText(added.table).bindText(added.column);
            present = column.next();
        }
        if (!present)
            connection.execute((std::string("ALTER TABLE ") + added.table + " ADD COLUMN " + added.column + " "
                                + added.definition).c_str());
    }
}

// The same tables in PostgreSQL's words: 64-bit integers, double reals, identity ids and
// times as UTC text in SQLite's format.
constexpr const char* PostgresTables = R"(
CREATE TABLE IF NOT EXISTS results (
  id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  gid BIGINT NOT NULL,
  score BIGINT NOT NULL,
  nick TEXT NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  sex TEXT NOT NULL,
  version TEXT NOT NULL,
  board BIGINT NOT NULL,
  sent_at TEXT NOT NULL DEFAULT to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'),
  rewarded_member BIGINT,
  place BIGINT);
ALTER TABLE results ADD COLUMN IF NOT EXISTS place BIGINT;
CREATE INDEX IF NOT EXISTS results_by_rank ON results (gid, score DESC, id);
CREATE TABLE IF NOT EXISTS result_counts (
  gid BIGINT NOT NULL,
  score BIGINT NOT NULL,
  results BIGINT NOT NULL,
  PRIMARY KEY (gid, score));
INSERT INTO result_counts (gid, score, results)
  SELECT gid, score, count(*) FROM results WHERE NOT EXISTS (SELECT 1 FROM result_counts) GROUP BY gid, score;
CREATE INDEX IF NOT EXISTS results_by_nick ON results (nick, id);
CREATE INDEX IF NOT EXISTS results_by_claim ON results (score, place, id)
  WHERE rewarded_member IS NULL AND place <= 10;
CREATE TABLE IF NOT EXISTS statistics (
  gid BIGINT PRIMARY KEY,
  starts BIGINT NOT NULL DEFAULT 0,
  unique_starts BIGINT NOT NULL DEFAULT 0,
  likes BIGINT NOT NULL DEFAULT 0,
  last_like TEXT NOT NULL DEFAULT '',
  x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,
  x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,
  x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,
  x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS members (
  id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  nick TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  city TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex TEXT NOT NULL,
  email TEXT NOT NULL,
  dater TEXT NOT NULL,
  r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,
  zors BIGINT NOT NULL DEFAULT 0 CHECK (zors >= 0),
  r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL DEFAULT to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'));
CREATE TABLE IF NOT EXISTS profiles (
  member_id BIGINT PRIMARY KEY REFERENCES members (id),
  name1 TEXT NOT NULL, name2 TEXT NOT NULL, about TEXT NOT NULL, telephone TEXT NOT NULL,
  emailo TEXT NOT NULL, website TEXT NOT NULL, skype TEXT NOT NULL, ok TEXT NOT NULL,
  vk TEXT NOT NULL, telegram TEXT NOT NULL, facebook TEXT NOT NULL, twitter TEXT NOT NULL,
  instagramm TEXT NOT NULL, youtube TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS game_records (
  member_id BIGINT NOT NULL REFERENCES members (id),
  prefix TEXT NOT NULL,
  kon BIGINT NOT NULL DEFAULT 0,
  best4 BIGINT NOT NULL DEFAULT 0, best5 BIGINT NOT NULL DEFAULT 0,
  best6 BIGINT NOT NULL DEFAULT 0, best7 BIGINT NOT NULL DEFAULT 0,
  best8 BIGINT NOT NULL DEFAULT 0,
  rating DOUBLE PRECISION NOT NULL DEFAULT 0,
  r1 BIGINT NOT NULL DEFAULT 0,
  r2 TEXT NOT NULL DEFAULT '#',
  sessions BIGINT NOT NULL DEFAULT 0,
  kon_last BIGINT NOT NULL DEFAULT 0,
  result_kon BIGINT NOT NULL DEFAULT 0,
  reward_kon BIGINT NOT NULL DEFAULT 0,
  started_at_ms BIGINT NOT NULL DEFAULT 0,
  result_score BIGINT NOT NULL DEFAULT -1,
  result_board BIGINT NOT NULL DEFAULT 0,
  result_mark BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (member_id, prefix));
CREATE INDEX IF NOT EXISTS game_records_by_rating ON game_records (prefix, rating DESC, member_id);
CREATE TABLE IF NOT EXISTS zor_moves (
  id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  kind TEXT NOT NULL,
  from_member BIGINT REFERENCES members (id),
  to_member BIGINT REFERENCES members (id),
  amount BIGINT NOT NULL,
  made_at TEXT NOT NULL DEFAULT to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'),
  client_address TEXT);
ALTER TABLE zor_moves ADD COLUMN IF NOT EXISTS client_address TEXT;
CREATE INDEX IF NOT EXISTS zor_moves_by_recipient ON zor_moves (to_member, kind, made_at);
CREATE INDEX IF NOT EXISTS zor_moves_by_address ON zor_moves (client_address, kind, made_at);
CREATE INDEX IF NOT EXISTS zor_moves_by_sender ON zor_moves (from_member, kind, made_at);
CREATE TABLE IF NOT EXISTS photo_uploads (
  member_id BIGINT PRIMARY KEY REFERENCES members (id),
  digest TEXT NOT NULL,
  size BIGINT NOT NULL,
  address TEXT NOT NULL,
  uploaded_at_ms BIGINT NOT NULL,
  bytes TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS photo_uploads_by_address ON photo_uploads (address);
CREATE TABLE IF NOT EXISTS photos (
  member_id BIGINT PRIMARY KEY REFERENCES members (id),
  digest TEXT NOT NULL,
  bytes TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS deal_tickets (
  id TEXT PRIMARY KEY,
  seed TEXT NOT NULL,
  board BIGINT NOT NULL,
  given_ms BIGINT NOT NULL,
  client_address TEXT NOT NULL,
  member_id BIGINT NOT NULL DEFAULT 0,
  tournament_used BIGINT NOT NULL DEFAULT 0,
  rated_used BIGINT NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS deal_tickets_by_address ON deal_tickets (client_address, given_ms);
CREATE INDEX IF NOT EXISTS deal_tickets_by_age ON deal_tickets (given_ms);
CREATE TABLE IF NOT EXISTS rated_games (
  member_id BIGINT NOT NULL,
  kon BIGINT NOT NULL,
  ticket TEXT NOT NULL,
  seed TEXT NOT NULL,
  board BIGINT NOT NULL,
  moves TEXT NOT NULL,
  score BIGINT NOT NULL,
  saved_at TEXT NOT NULL DEFAULT to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'),
  PRIMARY KEY (member_id, kon));
ALTER TABLE results ADD COLUMN IF NOT EXISTS ticket TEXT;
ALTER TABLE results ADD COLUMN IF NOT EXISTS seed TEXT;
ALTER TABLE results ADD COLUMN IF NOT EXISTS moves TEXT;
ALTER TABLE game_records ADD COLUMN IF NOT EXISTS ticket TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS zor_transfers (
  from_member BIGINT NOT NULL REFERENCES members (id),
  transfer_id TEXT NOT NULL,
  to_member BIGINT NOT NULL REFERENCES members (id),
  amount BIGINT NOT NULL,
  PRIMARY KEY (from_member, transfer_id));
CREATE INDEX IF NOT EXISTS game_records_ranked ON game_records (prefix, rating) WHERE kon > 0;
CREATE TABLE IF NOT EXISTS rating_steps (
  prefix TEXT NOT NULL,
  step BIGINT NOT NULL,
  members BIGINT NOT NULL,
  PRIMARY KEY (prefix, step));
INSERT INTO rating_steps (prefix, step, members)
  SELECT prefix, floor(rating)::bigint, count(*) FROM game_records
  WHERE kon > 0 AND NOT EXISTS (SELECT 1 FROM rating_steps)
  GROUP BY prefix, floor(rating)::bigint;
)";

// The members with rated games per whole step of rating (the rating rounded down), kept
// with every rating record: a rating's place is the members of the steps above it and those of
// its own step above it, so reading it costs the same in a club of any size.
constexpr const char* SqliteRatingSteps = R"(
CREATE INDEX IF NOT EXISTS game_records_ranked ON game_records (prefix, rating) WHERE kon > 0;
CREATE TABLE IF NOT EXISTS rating_steps (
  prefix TEXT NOT NULL,
  step INTEGER NOT NULL,
  members INTEGER NOT NULL,
  PRIMARY KEY (prefix, step));
INSERT INTO rating_steps (prefix, step, members)
  SELECT prefix, CAST(rating AS INTEGER) - (rating < CAST(rating AS INTEGER)), count(*) FROM game_records
  WHERE kon > 0 AND NOT EXISTS (SELECT 1 FROM rating_steps)
  GROUP BY prefix, CAST(rating AS INTEGER) - (rating < CAST(rating AS INTEGER));
)";

} // namespace

void createPostgresTables(Connection& connection)
{
    // Processes starting together on a new store: one creates the tables, the others wait.
    connection.execute(("BEGIN; SELECT pg_advisory_xact_lock(8610); " + std::string(PostgresTables) + "COMMIT;")
                           .c_str());
}

void createSqliteTables(Connection& connection)
{
    connection.execute(ResultsTable);
    connection.execute(StatisticsTable);
    connection.execute(ClubTables);
    connection.execute(PhotoTables);
    connection.execute(TicketTables);
    addMissingColumns(connection);
    connection.execute(ResultIndexes);
    connection.execute(SqliteRatingSteps);
}

} // namespace MoxService
