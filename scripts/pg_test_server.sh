# A throwaway PostgreSQL server for the tests: a cluster in a temporary folder,
# reachable only through a Unix socket in that folder (no TCP port), with the
# orafce extension in the test database and pg_cron preloaded.
#
# Sourced by test.sh (pg_test_server_start / pg_test_server_stop), or by hand:
#   eval "$(scripts/pg_test_server.sh start)"   # exports ZELTA_TEST_PG and ZELTA_TEST_PG_DIR
#   scripts/pg_test_server.sh stop               # stops it and removes the folder

PG_TEST_BIN="${PG_TEST_BIN:-/usr/lib/postgresql/15/bin}"
PG_TEST_DATABASE=zelta_test
# Tests copy this one for each case; nothing connects to it, so copies never wait.
PG_TEST_TEMPLATE=zelta_template

# The server refuses to run as root: root runs it as the postgres system user.
pg_test_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

pg_test_server_start() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/zelta_pg.XXXXXX") || return 1
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  pg_test_as_owner "$PG_TEST_BIN/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; rm -rf "$dir"; return 1; }
  cat >>"$dir/data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_directories = '$dir'
shared_preload_libraries = 'pg_cron'   # its jobs live in the postgres database
cron.use_background_workers = on        # jobs run without a connection: the server has no TCP port
max_worker_processes = 32
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
  pg_test_as_owner "$PG_TEST_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w start >/dev/null \
    || { cat "$dir/server.log" >&2; rm -rf "$dir"; return 1; }
  export ZELTA_TEST_PG_DIR="$dir"
  export ZELTA_TEST_PG="postgresql:///$PG_TEST_DATABASE?host=$dir&user=postgres"
  pg_test_as_owner "$PG_TEST_BIN/../bin/psql" -q -v ON_ERROR_STOP=1 -h "$dir" -U postgres -d postgres >/dev/null <<EOF || { pg_test_server_stop; return 1; }
CREATE DATABASE $PG_TEST_TEMPLATE;
\\c $PG_TEST_TEMPLATE
CREATE EXTENSION orafce;
ALTER DATABASE $PG_TEST_TEMPLATE SET search_path = oracle, pg_catalog, public;
\\c postgres
CREATE EXTENSION pg_cron;
CREATE DATABASE $PG_TEST_DATABASE TEMPLATE $PG_TEST_TEMPLATE;
ALTER DATABASE $PG_TEST_DATABASE SET search_path = oracle, pg_catalog, public;
EOF
}

pg_test_server_stop() {
  local dir="${1:-${ZELTA_TEST_PG_DIR:-}}"
  [ -n "$dir" ] && [ -d "$dir/data" ] || return 0
  pg_test_as_owner "$PG_TEST_BIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
  rm -rf "$dir"
  unset ZELTA_TEST_PG ZELTA_TEST_PG_DIR
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-}" in
    start)
      pg_test_server_start
      echo "export ZELTA_TEST_PG='$ZELTA_TEST_PG' ZELTA_TEST_PG_DIR='$ZELTA_TEST_PG_DIR'"
      ;;
    stop) pg_test_server_stop "${2:-}" ;;
    *) echo "usage: $0 start|stop [DIR]" >&2; exit 2 ;;
  esac
fi
