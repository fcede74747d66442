#!/usr/bin/env bash
# Jobs that fall due while the server is down run once pg_cron is back, each once:
# one of each kind, run by the scheduler itself.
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
# The demo's three jobs, and company 1's requisition cancellation beside them.
sql "UPDATE zelta_mat.parametro_materiais SET cancelar_requisicao_automatic = 1, dias_requisicao = 5,
         hr_execucao_cancelamento_req = 0.5, numero_job_cancelamento_req = 3 WHERE codigo_empresa = 1;
     SELECT zelta.\"pkg_notificacao.criar_job_notificacao\"(3, date_trunc('day', zelta.zelta_sysdate())::timestamp
         + INTERVAL '1 day 12 hours', ' sysdate + 1', ' begin   zelta.set_nls_parameters;     '
         || 'zelta_mat.pkg_requisicao.cancelar_requisicao_automatica(1);    COMMIT;        end;             ')" >/dev/null
# Away from a minute's turn, so pg_cron cannot run them before the server stops:
# three days on, every job is two days overdue.
while [ "$(date +%S)" -gt 45 ]; do sleep 1; done
"$tool" clock "$uri" --offset-minutes $((3 * 24 * 60)) >/dev/null
pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
sleep 2
pg_cluster_start "$dir"
back=$(sql "SELECT to_char(zelta.zelta_sysdate(), 'YYYY-MM-DD HH24:MI:SS')")

# pg_cron runs the suite's runner at the next minutes; bounded wait.
for _ in $(seq 150); do
  [ "$(sql "SELECT COUNT(*) FROM public.log_execucao_job")" -ge 4 ] && break
  sleep 1
done
# Each job once, after the restart, with its work: a delivery notice, a cancelled
# requisition, a reservation, two monitoring notices.
runs=$(sql "SELECT job || ' ' || situacao || ' ' || linhas_afetadas || ' ' || (inicio >= '$back')
              FROM public.log_execucao_job ORDER BY job")
moved=$(sql "SELECT COUNT(*) FROM public.dba_jobs WHERE last_date >= '$back' AND next_date > zelta.zelta_sysdate()")
expected=$'1 OK 1 true\n2 OK 1 true\n3 OK 1 true\n200000 OK 2 true'
if [ "$runs" != "$expected" ] || [ "$moved" != 4 ]; then
  echo "after the restart: runs"; echo "$runs"; echo "jobs moved on: $moved (of 4)"
  "$tool" jobs "$uri"
  exit 1
fi
echo "each overdue job ran once after the restart"
