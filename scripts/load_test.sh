#!/usr/bin/env bash
# The load test: the demo suite in a fresh database, then build/bin/load_test with
# SESSIONS users for SECONDS seconds, and one more user who keeps a refusal box or the
# reservation question open while the others save. On a throwaway server (Unix socket
# only), or with --embedded on one embedded folder that every session's process shares.
#   scripts/load_test.sh [--embedded] [SESSIONS] [SECONDS]      (8 and 60 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
embedded=0
if [[ "${1:-}" == "--embedded" ]]; then
  embedded=1
  shift
fi
sessions="${1:-8}"
seconds="${2:-60}"
ZELTA_ROLE_PASSWORD=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
export ZELTA_ROLE_PASSWORD
if (( embedded )); then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  build/bin/zelta_suite_db create "$folder/db" --demo >/dev/null
  build/bin/load_test "$folder/db" --sessions "$sessions" --seconds "$seconds"
  exit
fi
source scripts/pg_test_server.sh
trap pg_test_server_stop EXIT
pg_test_server_start
build/bin/zelta_suite_db create "$ZELTA_TEST_PG" --demo >/dev/null
build/bin/load_test "$ZELTA_TEST_PG" --sessions "$sessions" --seconds "$seconds"
