#!/usr/bin/env bash
# The load test on a throwaway server (Unix socket only): the demo suite in a fresh
# database, then build/bin/load_test with SESSIONS users for SECONDS seconds, and one more
# user who keeps a refusal box or the reservation question open while the others save.
#   scripts/load_test.sh [SESSIONS] [SECONDS]      (8 and 60 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
sessions="${1:-8}"
seconds="${2:-60}"
source scripts/pg_test_server.sh
trap pg_test_server_stop EXIT
pg_test_server_start
ZELTA_ROLE_PASSWORD=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
export ZELTA_ROLE_PASSWORD
build/bin/zelta_suite_db create "$ZELTA_TEST_PG" --demo >/dev/null
build/bin/load_test "$ZELTA_TEST_PG" --sessions "$sessions" --seconds "$seconds"
