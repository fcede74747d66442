#!/usr/bin/env bash
# Installs the packages, builds, creates the demo database when missing and
# starts the host program on it. Extra arguments go to the host program.
#   ./run.sh            the embedded demo database in the user's data folder
#   ./run.sh --server   a PostgreSQL server of the user's own (created with the demo
#                       data on first use, left running), the host on it
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages
build_all
if [ ! -x build/bin/zelta_host ]; then
  echo "The host program is not built yet (build/bin/zelta_host is missing)." >&2
  exit 1
fi
if [ "${1:-}" != "--server" ]; then
  exec build/bin/zelta_host "$@"
fi
shift
source scripts/pg_cluster.sh
server=$(pg_user_server_folder)
pg_user_server_ready "$server" build/bin/zelta_suite_db
stop="$PG_BIN/pg_ctl -D $server/data stop"
[ "$(id -u)" -eq 0 ] && stop="runuser -u postgres -- $stop"
echo "O servidor PostgreSQL em $server continua rodando; para pará-lo: $stop"
ZELTA_ROLE_PASSWORD=$(cat "$server/role_password") exec build/bin/zelta_host --db "$(pg_user_server_uri "$server")" "$@"
