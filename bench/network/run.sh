#!/usr/bin/env bash
# Runs network_bench against a PostgreSQL server of its own: a cluster in a temporary
# folder with a TCP listener on 127.0.0.1 only (logins over TCP need a password), the
# Unix socket in that folder for the setup, stopped and removed at the end.
#   bench/network/run.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
source "$root/scripts/pg_test_server.sh"

dir=$(mktemp -d "${TMPDIR:-/tmp}/zelta_net.XXXXXX")
stop() { pg_test_server_stop "$dir"; rm -rf "$dir"; }
trap stop EXIT
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf "listen_addresses = '127.0.0.1'\nport = %s\nfsync = off\nsynchronous_commit = off\n" "$port" | pg_cluster_init "$dir"
printf 'local all all trust\nhost all all 127.0.0.1/32 scram-sha-256\n' >"$dir/data/pg_hba.conf"
export PGPORT="$port" # the socket file carries the port in its name
pg_cluster_start "$dir"
pg_cluster_create_database "$dir" "$PG_TEST_TEMPLATE"
export ZELTA_TEST_PG="postgresql:///postgres?host=$dir&port=$port&user=postgres" ZELTA_TEST_PG_DIR="$dir"
export ZELTA_BENCH_PG_TCP_PORT="$port"
timeout 900 "$build/bin/network_bench"
