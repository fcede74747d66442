/*
 * Builds the SQL script that sets up the job queue on a PostgreSQL server. The template holds the
 * functions and the trigger, and serverJobRoutines fills its placeholders with the monitoring
 * job's number, interval and body. Once installed, a row written to DBA_JOBS fires the trigger at
 * commit, which sends schedule or unschedule statements to pg_cron over dblink. Cron later calls
 * executar_job, which runs the parts of the stored body in turn and then has job_executado update
 * the dates. serverRoutines appends this script after its own, since the functions here call
 * zelta.zelta_sysdate().
 */
#include "suite/ServerJobs.h"

#include "suite/Routines.h"

// The original's job queue on pg_cron. DBA_JOBS stays the record the plug-in reads
// and the job routines write (only they may: a job runs as the login that created
// it). A deferred trigger puts each change into pg_cron as the transaction commits,
// so a save that rolls back schedules nothing. pg_cron lives in one database of the
// server (cron.database_name); the trigger reaches it through dblink, as the owner.
//
// Cron knows no first date and no clock offset: the cron line repeats the job's
// time of day (on the server's clock, the offset taken away) at its interval, and
// the job itself waits until its NEXT_DATE has come, then moves it on by the interval.
// dblink's functions answer to the owner alone: a session keeps a connection there
// as the owner, which no login may borrow.

namespace suite {
namespace {

// The interval becomes days, then minutes, then a cron line. SYSDATE + 1/48 is 30 minutes, so a
// first run at 14:45 gives 45 % 30 = 15 and "15-59/30 * * * *", minutes 15 and 45. SYSDATE + 6/24
// is 360 minutes and gives "45 2-23/6 * * *", hours 2, 8, 14 and 20. A null, zero or unmatched
// interval raises an error. The trigger's UPDATE list leaves out next_date, so job_executado can
// move the date without rescheduling. If a part of the body fails, the error leaves executar_job
// before job_executado, and NEXT_DATE stays as it was.
const char* const kJobs = R"sql(
-- The interval as a number of days, for the forms the suite's jobs use:
-- SYSDATE + n and TRUNC(SYSDATE) + n [+ time of day], n a number or a fraction a/b.
CREATE FUNCTION zelta.periodo_job(intervalo text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    partes text[] := regexp_match(lower(regexp_replace(coalesce(intervalo, ''), '\s', '', 'g')),
        '^(?:trunc\(sysdate\)|sysdate)\+([0-9]+(?:\.[0-9]+)?)(?:/([0-9]+(?:\.[0-9]+)?))?(?:\+[0-9]+(?:\.[0-9]+)?(?:/[0-9]+)?)?$');
    dias numeric;
BEGIN
    IF partes IS NOT NULL THEN
        dias := partes[1]::numeric / NULLIF(COALESCE(partes[2]::numeric, 1), 0);
    END IF;
    IF dias IS NULL OR dias <= 0 THEN
        RAISE EXCEPTION 'Intervalo de job não suportado pelo agendador do servidor: %', intervalo;
    END IF;
    RETURN dias;
END $$;

-- The cron line that runs every `dias` days from `primeira` (the server's clock).
CREATE FUNCTION zelta.agenda_cron(primeira timestamp, dias numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    minutos integer := round(dias * 1440);
    m integer := extract(minute FROM primeira);
    h integer := extract(hour FROM primeira);
BEGIN
    IF minutos = 1440 THEN
        RETURN m || ' ' || h || ' * * *';
    ELSIF minutos = 10080 THEN
        RETURN m || ' ' || h || ' * * ' || extract(dow FROM primeira);
    ELSIF minutos = 60 THEN
        RETURN m || ' * * * *';
    ELSIF minutos > 0 AND minutos < 60 AND 60 % minutos = 0 THEN
        RETURN (m % minutos) || '-59/' || minutos || ' * * * *';
    ELSIF minutos > 60 AND minutos < 1440 AND minutos % 60 = 0 AND 1440 % minutos = 0 THEN
        RETURN m || ' ' || (h % (minutos / 60)) || '-23/' || (minutos / 60) || ' * * *';
    END IF;
    RAISE EXCEPTION 'Intervalo de job não suportado pelo agendador do servidor: a cada % minuto(s)', minutos;
END $$;

CREATE FUNCTION zelta.nome_cron(job numeric) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT 'zelta:' || current_database() || ':' || $1 $$;

CREATE FUNCTION zelta.valor_conexao(valor text) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT '''' || replace(replace($1, '\', '\\'), '''', '\''') || '''' $$;

-- The database where pg_cron lives, through the server's own socket, as the owner.
CREATE FUNCTION zelta.conexao_cron() RETURNS text LANGUAGE sql STABLE AS $$
    SELECT 'dbname=' || zelta.valor_conexao(current_setting('cron.database_name'))
        || ' user=' || zelta.valor_conexao(current_user)
        || ' host=' || zelta.valor_conexao(COALESCE(NULLIF(split_part(current_setting('unix_socket_directories'), ',', 1), ''),
                                                    'localhost'))
        || ' port=' || current_setting('port') $$;

-- One statement in pg_cron's database. The session keeps its connection there:
-- opening one costs several times the statements a save sends. A connection the
-- server dropped is opened again, once. (Only the owner reaches dblink's functions.)
CREATE FUNCTION zelta.executa_no_cron(comando text) RETURNS void LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public AS $$
BEGIN
    IF NOT 'zelta_cron' = ANY(COALESCE(public.dblink_get_connections(), '{}')) THEN
        PERFORM public.dblink_connect('zelta_cron', zelta.conexao_cron());
    END IF;
    BEGIN
        PERFORM * FROM public.dblink('zelta_cron', comando) AS feito(resultado text);
    EXCEPTION WHEN OTHERS THEN
        PERFORM public.dblink_disconnect('zelta_cron');
        PERFORM public.dblink_connect('zelta_cron', zelta.conexao_cron());
        PERFORM * FROM public.dblink('zelta_cron', comando) AS feito(resultado text);
    END;
END $$;
REVOKE EXECUTE ON FUNCTION zelta.executa_no_cron(text) FROM PUBLIC;

CREATE FUNCTION zelta.sincroniza_cron() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public AS $$
DECLARE
    deslocamento integer := COALESCE(NULLIF(current_setting('zelta.clock_offset_minutes', true), ''), '0')::integer;
BEGIN
    IF TG_OP IN ('DELETE', 'UPDATE') THEN
        PERFORM zelta.executa_no_cron(
            format('SELECT cron.unschedule(jobid)::text FROM cron.job WHERE jobname = %L', zelta.nome_cron(OLD.job)));
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        PERFORM zelta.executa_no_cron(
            format('SELECT cron.schedule_in_database(%L, %L, %L, %L, %L)::text', zelta.nome_cron(NEW.job),
                   zelta.agenda_cron(NEW.next_date - deslocamento * INTERVAL '1 minute', zelta.periodo_job(NEW.interval)),
                   format('SELECT zelta.executar_job(%s)', NEW.job), current_database(), lower(NEW.log_user)));
    END IF;
    RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER dba_jobs_cron AFTER INSERT OR DELETE OR UPDATE OF job, interval, log_user ON public.dba_jobs
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION zelta.sincroniza_cron();

CREATE FUNCTION zelta."pkg_notificacao.criar_job_notificacao"(job numeric, proxima timestamp, intervalo text, corpo text)
    RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
BEGIN
    -- Refused now rather than when the transaction commits.
    PERFORM zelta.agenda_cron(proxima, zelta.periodo_job(intervalo));
    INSERT INTO public.dba_jobs (job, log_user, what, next_date, interval)
    VALUES (round(job), upper(session_user), corpo, proxima, intervalo);
END $$;
CREATE FUNCTION zelta."pkg_notificacao.criar_job_notificacao"(job numeric, proxima text, intervalo text, corpo text)
    RETURNS void LANGUAGE sql
    AS $$ SELECT zelta."pkg_notificacao.criar_job_notificacao"($1, $2::timestamp, $3, $4) $$;
CREATE FUNCTION zelta."pkg_notificacao.criar_job_notificacao"() RETURNS void LANGUAGE sql
    AS $$ SELECT zelta."pkg_notificacao.criar_job_notificacao"(@MONITORING_JOB@, zelta.zelta_sysdate() + INTERVAL '1 hour',
                                                               '@MONITORING_INTERVAL@', '@MONITORING_BODY@') $$;

-- Dropping a job that is already gone leaves nothing to do: a record may still
-- carry the number of a job that vanished.
CREATE FUNCTION zelta."pkg_notificacao.drop_job_notificacao"(job numeric) RETURNS void LANGUAGE sql
    SECURITY DEFINER SET search_path = pg_catalog, public
    AS $$ DELETE FROM public.dba_jobs WHERE dba_jobs.job = round($1) $$;
CREATE FUNCTION zelta."pkg_notificacao.drop_job_notificacao"() RETURNS void LANGUAGE sql
    AS $$ SELECT zelta."pkg_notificacao.drop_job_notificacao"(@MONITORING_JOB@) $$;

-- One part of a job's body ("zelta_mat.pkg_x.rotina(1)") as the server calls it.
CREATE FUNCTION zelta.chamada_job(parte text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    nomes text[] := regexp_match(parte,
        '^([A-Za-z_][A-Za-z0-9_$#]*)\.([A-Za-z_][A-Za-z0-9_$#]*)(?:\.([A-Za-z_][A-Za-z0-9_$#]*))?\s*(\(.*\))?$');
BEGIN
    IF nomes IS NULL THEN
        RAISE EXCEPTION 'Parte do job não reconhecida: %', parte;
    END IF;
    RETURN lower(nomes[1]) || '.'
        || CASE WHEN nomes[3] IS NULL THEN quote_ident(lower(nomes[2]))
                ELSE quote_ident(lower(nomes[2] || '.' || nomes[3])) END
        || COALESCE(nomes[4], '()');
END $$;

-- What cron runs, as the login that created the job, with its role: the body's
-- calls once NEXT_DATE has come, then NEXT_DATE moved past now by the interval.
CREATE FUNCTION zelta.executar_job(numero numeric) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    tarefa record;
    parte text;
    agora timestamp := zelta.zelta_sysdate();
BEGIN
    IF pg_has_role(session_user, 'zelta_user', 'MEMBER') THEN
        PERFORM set_config('role', 'zelta_user', true);
    END IF;
    SELECT * INTO tarefa FROM public.dba_jobs WHERE job = numero;
    IF NOT FOUND OR tarefa.broken = 'Y' OR tarefa.next_date > agora + INTERVAL '1 minute' THEN
        RETURN;
    END IF;
    FOR parte IN SELECT btrim(p) FROM regexp_split_to_table(
                     regexp_replace(tarefa.what, '^\s*begin\s|\send\s*;?\s*$', '', 'gi'), ';') p LOOP
        CONTINUE WHEN parte = '' OR upper(parte) IN ('COMMIT', 'NULL');
        EXECUTE 'SELECT ' || zelta.chamada_job(parte);
    END LOOP;
    PERFORM zelta.job_executado(numero);
END $$;

CREATE FUNCTION zelta.job_executado(numero numeric) RETURNS void LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, public AS $$
DECLARE
    agora timestamp := zelta.zelta_sysdate();
    proxima timestamp;
    passo interval;
BEGIN
    SELECT next_date, zelta.periodo_job(interval) * INTERVAL '1 day' INTO proxima, passo
      FROM public.dba_jobs WHERE job = numero;
    WHILE proxima <= agora LOOP
        proxima := proxima + passo;
    END LOOP;
    UPDATE public.dba_jobs SET last_date = agora, next_date = proxima WHERE job = numero;
END $$;
)sql";

// Replaces each occurrence of `from`, scanning left to right. The text is taken by value, so the
// caller's string stays untouched and the calls can be chained. `from` must not be empty: an empty
// search matches at every position, and the loop would never end.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, not at its start. This matters when `to`
    // contains `from`, as in literal(): in a'b the quote at index 1 becomes two, and the next
    // search starts at 3, on the b. Starting again at 1 would find the new quote forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    // Without a match the text comes back unchanged and no error is raised, so a placeholder
    // spelled differently here and in the template would stay in the SQL sent to the server.
    return text;
}

// Doubles single quotes so that a value can stand between quotes in SQL: it's becomes it''s. The
// surrounding quotes are not added; the template already has them. Other characters pass as they
// are, so a value bound for a $$ body must not contain $$, which would end that body early.
std::string literal(const std::string& text) { return replaced(text, "'", "''"); }

} // namespace

// The script uses plain CREATE, not CREATE OR REPLACE, so running it twice in one database fails
// on the first function. It also needs the table public.dba_jobs to exist already, because it
// attaches a trigger to it.
std::string serverJobRoutines()
{
    // The number stands bare in the SQL, so it needs no quoting. One pass fills both the routine
    // that creates the monitoring job and the one that drops it, which keeps the two on the same
    // DBA_JOBS row.
    std::string jobs = replaced(kJobs, "@MONITORING_JOB@", std::to_string(kMonitoringJob));
    // The placeholder sits inside quotes, hence literal(). The value must also have a form that
    // periodo_job accepts, such as SYSDATE + 1/24; otherwise the script still installs, but
    // creating the monitoring job raises an error.
    jobs = replaced(jobs, "@MONITORING_INTERVAL@", literal(kMonitoringJobInterval));
    // The body goes in last, so nothing in it is scanned for the other placeholders. Its parts are
    // split at semicolons when the job runs, and each must read as schema.routine or
    // schema.package.routine with optional arguments, apart from COMMIT and NULL, which are
    // skipped.
    return replaced(jobs, "@MONITORING_BODY@", literal(kMonitoringJobBody));
}

} // namespace suite
