#!/usr/bin/env bash
# Jobs that fall due while the server is down run once pg_cron is back, each once.
# A cluster of its own: restarting the shared test server would cut off the others.
#   job_restart_test.sh ZELTA_SUITE_DB
set -euo pipefail
tool="$1"
source "$(dirname "$0")/../../scripts/pg_cluster.sh"
[ -x "$PG_BIN/pg_ctl" ] || { echo "no PostgreSQL in $PG_BIN"; exit 77; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/zelta_restart.XXXXXX")
cleanup() {
  pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT
printf 'fsync = off\n' | pg_cluster_init "$dir"
pg_cluster_start "$dir"
pg_cluster_create_database "$dir" zelta_restart
uri="postgresql:///zelta_restart?host=$dir&user=postgres"
sql() { pg_as_owner "$PG_BIN/psql" -At -h "$dir" -U postgres -d zelta_restart -c "$1"; }

"$tool" create "$uri" --demo >/dev/null
# Away from a minute's turn, so pg_cron cannot run them before the server stops:
# three days on, every demo job is two days overdue.
while [ "$(date +%S)" -gt 45 ]; do sleep 1; done
"$tool" clock "$uri" --offset-minutes $((3 * 24 * 60)) >/dev/null
pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
sleep 2
pg_cluster_start "$dir"
back=$(sql "SELECT to_char(zelta.zelta_sysdate(), 'YYYY-MM-DD HH24:MI:SS')")

# pg_cron runs the suite's runner at the next minutes; bounded wait.
for _ in $(seq 150); do
  [ "$(sql "SELECT COUNT(*) FROM public.log_execucao_job")" -ge 3 ] && break
  sleep 1
done
runs=$(sql "SELECT job || ' ' || situacao || ' ' || (inicio >= '$back') FROM public.log_execucao_job ORDER BY job")
moved=$(sql "SELECT COUNT(*) FROM public.dba_jobs WHERE last_date >= '$back' AND next_date > zelta.zelta_sysdate()")
expected=$'1 OK true\n2 OK true\n200000 OK true'
if [ "$runs" != "$expected" ] || [ "$moved" != 3 ]; then
  echo "after the restart: runs"; echo "$runs"; echo "jobs moved on: $moved (of 3)"
  "$tool" jobs "$uri"
  exit 1
fi
echo "each overdue job ran once after the restart"
