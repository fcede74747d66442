# A PostgreSQL cluster of the project's own: its files and its Unix socket in one
# folder, no TCP port, pg_cron preloaded (its jobs live in the postgres database).
# Sourced by pg_test_server.sh (the tests' throwaway server) and run.sh --server
# (the user's own server).

PG_BIN="${PG_BIN:-/usr/lib/postgresql/15/bin}"
# The functions the translation calls where the server's own answer otherwise.
PG_DIALECT_SQL="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/platform/sql/PostgresDialect.sql"

# The server refuses to run as root: root runs it as the postgres system user.
pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

# initdb in DIR/data, configured to listen only on a socket in DIR. Extra settings
# (postgresql.conf lines) come on standard input.
pg_cluster_init() {
  local dir="$1"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  pg_as_owner "$PG_BIN/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; return 1; }
  {
    cat <<CONF
listen_addresses = ''
unix_socket_directories = '$dir'
shared_preload_libraries = 'pg_cron'   # its jobs live in the postgres database
cron.use_background_workers = on        # jobs run without a connection: the server has no TCP port
max_worker_processes = 32
CONF
    cat
  } >>"$dir/data/postgresql.conf"
}

pg_cluster_start() {
  local dir="$1"
  pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w start >/dev/null \
    || { cat "$dir/server.log" >&2; return 1; }
}

pg_cluster_running() {
  pg_as_owner "$PG_BIN/pg_ctl" -D "$1/data" status >/dev/null 2>&1
}

# Runs SQL from standard input as the cluster's superuser, stopping at the first error.
pg_cluster_psql() {
  local dir="$1" database="$2"
  PGOPTIONS="-c client_min_messages=warning" \
    pg_as_owner "$PG_BIN/psql" -q -v ON_ERROR_STOP=1 -h "$dir" -U postgres -d "$database" >/dev/null
}

# pg_cron in the postgres database; DATABASE with orafce, its Oracle functions first,
# and the dialect's own functions.
pg_cluster_create_database() {
  local dir="$1" database="$2"
  {
    cat <<SQL
CREATE EXTENSION IF NOT EXISTS pg_cron;
CREATE DATABASE $database;
\\c $database
CREATE EXTENSION orafce;
ALTER DATABASE $database SET search_path = oracle, pg_catalog, public;
SQL
    cat "$PG_DIALECT_SQL"
  } | pg_cluster_psql "$dir" postgres
}

# The user's own server (run.sh --server): in the user's data folder; root's, which
# the postgres system user could not enter, under /var/lib.
pg_user_server_folder() {
  if [ "$(id -u)" -eq 0 ]; then
    echo /var/lib/zelta_host/server
  else
    echo "${XDG_DATA_HOME:-$HOME/.local/share}/zelta_host/server"
  fi
}

PG_USER_DATABASE=zelta

pg_user_server_uri() {
  echo "postgresql:///$PG_USER_DATABASE?host=$1&user=postgres"
}

# Creates the cluster on first use, starts it when it is not running, and puts the
# demo suite in it with a random role password (DIR/role_password, readable by the
# user alone) until one creation has gone through.
pg_user_server_ready() {
  local dir="$1" suite_tool="$2"
  if [ ! -d "$dir/data" ]; then
    mkdir -p "$dir" && chmod 700 "$dir" || return 1
    echo "Criando o servidor PostgreSQL em $dir"
    pg_cluster_init "$dir" </dev/null || return 1
  fi
  pg_cluster_running "$dir" || pg_cluster_start "$dir" || return 1
  [ -f "$dir/suite_created" ] && return 0
  pg_cluster_psql "$dir" postgres <<<"DROP DATABASE IF EXISTS $PG_USER_DATABASE WITH (FORCE);" || return 1
  pg_cluster_create_database "$dir" "$PG_USER_DATABASE" || return 1
  (umask 077 && head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24 >"$dir/role_password") || return 1
  ZELTA_ROLE_PASSWORD=$(cat "$dir/role_password") "$suite_tool" create "$(pg_user_server_uri "$dir")" --demo || return 1
  touch "$dir/suite_created"
}
