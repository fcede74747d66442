#!/usr/bin/env bash
# Installs the packages, builds, runs every test, then checks the installed
# program and its Debian package.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages
build_all
# The tests run on the embedded files and on a throwaway PostgreSQL server,
# stopped on every way out.
source scripts/pg_test_server.sh
trap pg_test_server_stop EXIT
pg_test_server_start
echo "Every test program of the plug-in runs twice: NAME on the embedded database, NAME_postgresql on the"
echo "PostgreSQL test server at $ZELTA_TEST_PG_DIR (sql, data and suite tests hold both engines' cases)."
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
echo "The test server's log after every test: no role password may be in it"
ctest --test-dir build --output-on-failure -R '^server_log_secrets$'
echo "Load test: 8 users of one server database for 60 s"
scripts/load_test.sh 8 60
echo "Failover test: 4 users on a primary and a synchronous standby; the primary stopped hard on the way"
scripts/failover_test.sh 4 20
echo "Load test: 4 programs on one embedded folder for 10 s (the README has the 60 s figures)"
scripts/load_test.sh --embedded 4 10
scripts/check_package.sh
