# A throwaway PostgreSQL server for the tests: a cluster in a temporary folder,
# reachable only through a Unix socket in that folder (no TCP port), with the
# orafce extension in the test database and pg_cron preloaded.
#
# Sourced by test.sh (pg_test_server_start / pg_test_server_stop), or by hand:
#   eval "$(scripts/pg_test_server.sh start)"   # exports ZELTA_TEST_PG and ZELTA_TEST_PG_DIR
#   scripts/pg_test_server.sh stop               # stops it and removes the folder

source "$(dirname "${BASH_SOURCE[0]}")/pg_cluster.sh"

PG_TEST_DATABASE=zelta_test
# Tests copy this one for each case; nothing connects to it, so copies never wait.
PG_TEST_TEMPLATE=zelta_template

pg_test_server_start() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/zelta_pg.XXXXXX") || return 1
  # Nothing here needs to survive a crash.
  printf 'fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n' | pg_cluster_init "$dir" \
    && pg_cluster_start "$dir" || { rm -rf "$dir"; return 1; }
  export ZELTA_TEST_PG_DIR="$dir"
  export ZELTA_TEST_PG="postgresql:///$PG_TEST_DATABASE?host=$dir&user=postgres"
  pg_cluster_create_database "$dir" "$PG_TEST_TEMPLATE" && pg_cluster_create_database "$dir" "$PG_TEST_DATABASE" \
    || { pg_test_server_stop; return 1; }
}

pg_test_server_stop() {
  local dir="${1:-${ZELTA_TEST_PG_DIR:-}}"
  [ -n "$dir" ] && [ -d "$dir/data" ] || return 0
  pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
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
