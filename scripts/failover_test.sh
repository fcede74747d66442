#!/usr/bin/env bash
# The failover test on this machine (Unix sockets only): a primary and a synchronous
# standby made with the server's own tools (pg_basebackup, synchronous_standby_names),
# the load test's sessions on the multi-host address of both; a third of the way in the
# primary is stopped hard and the standby promoted, as a failover manager would. The
# sessions carry on against the new primary, and the load test checks that every save
# reported saved is there and every other was refused or reported not completed.
#   scripts/failover_test.sh [SESSIONS] [SECONDS]      (4 and 30 unless given)
set -euo pipefail
[ -n "${FAILOVER_TRACE:-}" ] && { PS4='+ $(date +%T) '; set -x; }
cd "$(dirname "$0")/.."
sessions="${1:-4}"
seconds="${2:-30}"
source scripts/pg_cluster.sh

top=$(mktemp -d "${TMPDIR:-/tmp}/zelta_failover.XXXXXX")
chmod 755 "$top"
primary="$top/primary"
standby="$top/standby"
load_pid=""
# Every step runs, whatever the one before did (the primary is stopped already).
cleanup() {
  set +e
  [ -n "$load_pid" ] && kill "$load_pid" 2>/dev/null && wait "$load_pid" 2>/dev/null
  for dir in "$primary" "$standby"; do
    pg_cluster_running "$dir" && pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
  done
  rm -rf "$top"
}
trap cleanup EXIT

mkdir -p "$primary" "$standby"
printf "wal_level = replica\nmax_wal_senders = 4\nsynchronous_commit = on\n" | pg_cluster_init "$primary"
pg_cluster_start "$primary"
pg_cluster_create_database "$primary" zelta
ZELTA_ROLE_PASSWORD=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
export ZELTA_ROLE_PASSWORD
build/bin/zelta_suite_db create "postgresql:///zelta?host=$primary&user=postgres" --demo >/dev/null

# The standby: a copy of the primary that follows its WAL, under the name the primary waits for.
[ "$(id -u)" -eq 0 ] && chown postgres: "$standby"
pg_as_owner "$PG_BIN/pg_basebackup" -h "$primary" -U postgres -D "$standby/data" -X stream -R -c fast
echo "unix_socket_directories = '$standby'" >>"$standby/data/postgresql.conf"
# After what pg_basebackup -R wrote there, so this one counts.
echo "primary_conninfo = 'host=$primary user=postgres application_name=standby1'" >>"$standby/data/postgresql.auto.conf"
pg_cluster_start "$standby"
pg_cluster_psql "$primary" postgres <<<"ALTER SYSTEM SET synchronous_standby_names = 'standby1'; SELECT pg_reload_conf();"
for _ in $(seq 50); do
  state=$(pg_as_owner "$PG_BIN/psql" -h "$primary" -U postgres -d postgres -Atc \
    "SELECT sync_state FROM pg_stat_replication WHERE application_name = 'standby1'")
  [ "$state" = "sync" ] && break
  sleep 0.2
done
[ "$state" = "sync" ] || { echo "the standby did not become synchronous" >&2; exit 1; }
echo "A primary and a synchronous standby; the sessions on host=$primary,$standby (target_session_attrs=read-write)"

address="postgresql:///zelta?host=$primary,$standby&user=postgres"
lost_at="$top/lost_at"
build/bin/load_test "$address" --sessions "$sessions" --seconds "$seconds" --server-lost-at "$lost_at" &
load_pid=$!
sleep $((seconds / 3))
# What a crash does: the primary goes at once, its sessions with it. A failover manager
# notices and promotes the standby; here, after a second.
date +%s%3N >"$lost_at"
pg_as_owner "$PG_BIN/pg_ctl" -D "$primary/data" -m immediate -w stop >/dev/null
echo "The primary was stopped hard $((seconds / 3)) s in; promoting the standby"
sleep 1
pg_as_owner "$PG_BIN/pg_ctl" -D "$standby/data" -w promote >/dev/null
status=0
wait "$load_pid" || status=$?
load_pid=""
exit "$status"
