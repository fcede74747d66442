#include "suite/ServerJobs.h"

#include "platform/sql/Error.h"
#include "suite/Jobs.h"
#include "suite/Routines.h"
#include "suite/ServerDb.h"

// The job queue on the server. DBA_JOBS is the one record of what runs: the job
// routines write it inside the caller's transaction, so a save that rolls back
// schedules nothing. One pg_cron entry per suite database (made when the suite is
// created) calls zelta.executar_jobs_pendentes() each minute, as the suite's owner;
// it runs every job whose NEXT_DATE has come, once, then moves NEXT_DATE on by the
// interval and logs the run.
//
// The runner never executes a job's text: it recognises the body among the calls the
// suite knows (the four job routines and their company code) and calls that routine;
// any other body is a failed run. The interval is read by zelta.periodo_job, never
// evaluated.

namespace suite {
namespace {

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
    IF dias IS NULL OR dias < 1.0 / 1440 THEN
        RAISE EXCEPTION 'Intervalo de job não suportado pelo agendador: %', intervalo;
    END IF;
    RETURN dias;
END $$;

-- The suite's clock at this instant (SYSDATE keeps the transaction's start).
CREATE FUNCTION zelta.agora_job() RETURNS timestamp(0) LANGUAGE sql VOLATILE
    AS $$ SELECT CAST(clock_timestamp()::timestamp + COALESCE(NULLIF(current_setting('zelta.clock_offset_minutes', true), ''), '0')::integer
                      * INTERVAL '1 minute' AS timestamp(0)) $$;

-- DBA_JOBS answers only to these routines. They store the body as text; nothing runs it.
CREATE FUNCTION zelta."pkg_notificacao.criar_job_notificacao"(job numeric, proxima timestamp, intervalo text, corpo text)
    RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
BEGIN
    PERFORM zelta.periodo_job(intervalo); -- refused now rather than at its first run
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

-- The routines the job bodies call. Each returns the rows it changed.

-- Delivery-deadline notices: one notice (the company's auto text) for each open
-- order of which TEMPO_ATINGIDO_PRAZOENTREGA percent of the delivery term has passed.
CREATE FUNCTION zelta_mat."pkg_ordem_compra.notificar_prazo_oc"(empresa numeric) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    agora timestamp := zelta.agora_job();
    linhas integer;
BEGIN
    INSERT INTO zelta_mat.notificacao_saida (id_notificacao, codigo_empresa, origem, documento, id_auto_texto, assunto,
                                             destinatario, data_criacao, data_ultimo_envio, envios)
    SELECT (SELECT COALESCE(MAX(id_notificacao), 0) FROM zelta_mat.notificacao_saida)
               + row_number() OVER (ORDER BY o.numero_ordem_compra),
           o.codigo_empresa, 'P', 'OC ' || o.numero_ordem_compra, p.id_auto_texto_prazo_entrega, t.assunto,
           f.razao_social, agora, agora, 1
      FROM zelta_mat.ordem_compra o
      JOIN zelta_mat.parametro_materiais p ON p.codigo_empresa = o.codigo_empresa
      JOIN zelta_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor
      LEFT JOIN zelta.auto_texto t ON t.id_auto_texto = p.id_auto_texto_prazo_entrega
     WHERE o.codigo_empresa = empresa AND p.envia_notif_prazo_entrega = 1 AND o.situacao = 'A'
       AND extract(epoch FROM agora - o.data_emissao)
           >= extract(epoch FROM o.data_prevista_entrega - o.data_emissao) * COALESCE(p.tempo_atingido_prazoentrega, 100) / 100
       AND NOT EXISTS (SELECT 1 FROM zelta_mat.notificacao_saida n WHERE n.codigo_empresa = o.codigo_empresa
                          AND n.origem = 'P' AND n.documento = 'OC ' || o.numero_ordem_compra);
    GET DIAGNOSTICS linhas = ROW_COUNT;
    RETURN linhas;
END $$;

-- Requisition cancellation: the company's pending requisitions older than DIAS_REQUISICAO days.
CREATE FUNCTION zelta_mat."pkg_requisicao.cancelar_requisicao_automatica"(empresa numeric) RETURNS integer
    LANGUAGE plpgsql AS $$
DECLARE
    agora timestamp := zelta.agora_job();
    linhas integer;
BEGIN
    UPDATE zelta_mat.requisicao r SET situacao = 'C', data_cancelamento = agora
      FROM zelta_mat.parametro_materiais p
     WHERE p.codigo_empresa = empresa AND r.codigo_empresa = empresa AND p.cancelar_requisicao_automatic = 1
       AND p.dias_requisicao IS NOT NULL AND r.situacao = 'P'
       AND r.data_requisicao < agora - p.dias_requisicao * INTERVAL '1 day';
    GET DIAGNOSTICS linhas = ROW_COUNT;
    RETURN linhas;
END $$;

-- Preventive reservations: for each company that reserves, a reservation requisition
-- in its ALMOXARIFADO_RESERVA for every preventive maintenance due within
-- DIAS_EXECUCAO_RESERVA days that has none yet.
CREATE SCHEMA zelta_man;
CREATE FUNCTION zelta_man."pkg_preventiva_equipamento.gera_requisicao_reservado"() RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    agora timestamp := zelta.agora_job();
    linhas integer;
BEGIN
    INSERT INTO zelta_mat.requisicao (numero_requisicao, codigo_empresa, data_requisicao, tipo, situacao,
                                      codigo_almoxarifado, codigo_material, quantidade, id_preventiva)
    SELECT (SELECT COALESCE(MAX(numero_requisicao), 0) FROM zelta_mat.requisicao)
               + row_number() OVER (ORDER BY m.id_preventiva),
           m.codigo_empresa, agora, 'R', 'P', p.almoxarifado_reserva, m.codigo_material, m.quantidade, m.id_preventiva
      FROM zelta_mat.preventiva_material m
      JOIN zelta_mat.parametro_materiais p ON p.codigo_empresa = m.codigo_empresa
     WHERE p.gera_reserva_preventiva = 1
       AND m.data_prevista >= date_trunc('day', agora)
       AND m.data_prevista < date_trunc('day', agora) + (COALESCE(p.dias_execucao_reserva, 0) + 1) * INTERVAL '1 day'
       AND NOT EXISTS (SELECT 1 FROM zelta_mat.requisicao r WHERE r.id_preventiva = m.id_preventiva);
    GET DIAGNOSTICS linhas = ROW_COUNT;
    RETURN linhas;
END $$;

-- Purchase monitoring: for each company that monitors, a notice to EMAIL_DESTINATARIO
-- for each open order older than QTD_HORAS_PROCESSO_COMPRA hours and each pending
-- requisition older than QTD_HORAS_REQUISICAO_MATERIAL hours; with REENVIAR_MONITORAR,
-- notices whose document is still waiting are sent again every QTD_HORAS_REENVIO_MONITORAR hours.
CREATE FUNCTION zelta_mat."pkg_monitoramento_compra.monitorar"() RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    agora timestamp := zelta.agora_job();
    novas integer;
    reenvios integer;
BEGIN
    INSERT INTO zelta_mat.notificacao_saida (id_notificacao, codigo_empresa, origem, documento, id_auto_texto, assunto,
                                             destinatario, data_criacao, data_ultimo_envio, envios)
    SELECT (SELECT COALESCE(MAX(id_notificacao), 0) FROM zelta_mat.notificacao_saida)
               + row_number() OVER (ORDER BY a.codigo_empresa, a.documento),
           a.codigo_empresa, 'M', a.documento, p.id_auto_texto_monitorar, t.assunto, p.email_destinatario, agora, agora, 1
      FROM (SELECT o.codigo_empresa, 'OC ' || o.numero_ordem_compra AS documento, o.data_emissao AS desde, 'O' AS tipo
              FROM zelta_mat.ordem_compra o WHERE o.situacao = 'A'
            UNION ALL
            SELECT r.codigo_empresa, 'REQ ' || r.numero_requisicao, r.data_requisicao, 'R'
              FROM zelta_mat.requisicao r WHERE r.situacao = 'P') a
      JOIN zelta_mat.parametro_materiais p ON p.codigo_empresa = a.codigo_empresa
      LEFT JOIN zelta.auto_texto t ON t.id_auto_texto = p.id_auto_texto_monitorar
     WHERE p.monitorar_processa_compra = 1
       AND a.desde <= agora - CASE a.tipo WHEN 'O' THEN p.qtd_horas_processo_compra
                                          ELSE p.qtd_horas_requisicao_material END * INTERVAL '1 hour'
       AND NOT EXISTS (SELECT 1 FROM zelta_mat.notificacao_saida n WHERE n.codigo_empresa = a.codigo_empresa
                          AND n.origem = 'M' AND n.documento = a.documento);
    GET DIAGNOSTICS novas = ROW_COUNT;
    UPDATE zelta_mat.notificacao_saida n SET envios = n.envios + 1, data_ultimo_envio = agora
      FROM zelta_mat.parametro_materiais p
     WHERE p.codigo_empresa = n.codigo_empresa AND n.origem = 'M' AND p.monitorar_processa_compra = 1
       AND p.reenviar_monitorar = 1 AND p.qtd_horas_reenvio_monitorar > 0
       AND n.data_ultimo_envio <= agora - p.qtd_horas_reenvio_monitorar * INTERVAL '1 hour'
       AND n.data_criacao < agora
       AND (EXISTS (SELECT 1 FROM zelta_mat.ordem_compra o WHERE o.codigo_empresa = n.codigo_empresa
                       AND 'OC ' || o.numero_ordem_compra = n.documento AND o.situacao = 'A')
            OR EXISTS (SELECT 1 FROM zelta_mat.requisicao r WHERE r.codigo_empresa = n.codigo_empresa
                          AND 'REQ ' || r.numero_requisicao = n.documento AND r.situacao = 'P'));
    GET DIAGNOSTICS reenvios = ROW_COUNT;
    RETURN novas + reenvios;
END $$;

-- Which of the suite's job calls a body is, and its company code; any other text is refused.
CREATE FUNCTION zelta.chamada_job(corpo text, OUT rotina text, OUT empresa numeric) LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    texto text := lower(regexp_replace(coalesce(corpo, ''), '\s', '', 'g'));
    partes text[];
BEGIN
    partes := regexp_match(texto, '^begin(?:zelta\.set_nls_parameters;)?(@COMPANY_ROUTINES@)\(([0-9]{1,9})\);(?:commit;)?end;?$');
    IF partes IS NULL THEN
        partes := regexp_match(texto, '^begin(?:zelta\.set_nls_parameters;)?(@SHARED_ROUTINES@)(?:\(\))?;(?:commit;)?end;?$');
    END IF;
    IF partes IS NULL THEN
        RAISE EXCEPTION 'Corpo de job não reconhecido pelo agendador: %', left(corpo, 200);
    END IF;
    rotina := partes[1];
    empresa := partes[2]::numeric;
END $$;

-- Runs every job due on the suite's clock once (an overdue one too, however long
-- ago it was due), moves its NEXT_DATE past now by its interval and logs the run.
-- A failing job rolls back its own work only. One runner at a time per database; a
-- job whose row a save holds is left for the next minute, so no save waits on a run
-- it could deadlock with. It runs with its caller's rights: only the owner may write
-- DBA_JOBS and the log.
CREATE FUNCTION zelta.executar_jobs_pendentes() RETURNS integer LANGUAGE plpgsql
    SET search_path = pg_catalog, public AS $$
DECLARE
    tarefa record;
    rotina text;
    empresa numeric;
    inicio timestamp;
    fim timestamp;
    passo interval;
    proxima timestamp;
    linhas integer;
    erro text;
    executados integer := 0;
BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('zelta.executar_jobs_pendentes'));
    FOR tarefa IN SELECT * FROM public.dba_jobs WHERE broken = 'N' AND next_date <= zelta.agora_job()
                   ORDER BY next_date, job FOR UPDATE SKIP LOCKED LOOP
        inicio := zelta.agora_job();
        rotina := NULL;
        empresa := NULL;
        passo := NULL;
        linhas := 0;
        erro := NULL;
        BEGIN
            passo := zelta.periodo_job(tarefa.interval) * INTERVAL '1 day';
            SELECT c.rotina, c.empresa INTO rotina, empresa FROM zelta.chamada_job(tarefa.what) c;
            linhas := CASE rotina
                WHEN 'zelta_mat.pkg_ordem_compra.notificar_prazo_oc'
                    THEN zelta_mat."pkg_ordem_compra.notificar_prazo_oc"(empresa)
                WHEN 'zelta_mat.pkg_requisicao.cancelar_requisicao_automatica'
                    THEN zelta_mat."pkg_requisicao.cancelar_requisicao_automatica"(empresa)
                WHEN 'zelta_man.pkg_preventiva_equipamento.gera_requisicao_reservado'
                    THEN zelta_man."pkg_preventiva_equipamento.gera_requisicao_reservado"()
                WHEN 'zelta_mat.pkg_monitoramento_compra.monitorar'
                    THEN zelta_mat."pkg_monitoramento_compra.monitorar"()
                END;
        EXCEPTION WHEN OTHERS THEN
            erro := SQLERRM;
            linhas := 0;
        END;
        fim := zelta.agora_job();
        proxima := tarefa.next_date;
        IF passo IS NOT NULL AND proxima <= fim THEN
            proxima := proxima + (floor(extract(epoch FROM fim - proxima) / extract(epoch FROM passo)) + 1) * passo;
        END IF;
        -- An interval the scheduler cannot read would bring the job back every minute.
        UPDATE public.dba_jobs SET last_date = inicio, next_date = proxima,
                                   broken = CASE WHEN passo IS NULL THEN 'Y' ELSE 'N' END
         WHERE job = tarefa.job;
        INSERT INTO public.log_execucao_job (job, codigo_empresa, inicio, fim, situacao, linhas_afetadas, mensagem_erro)
        VALUES (tarefa.job, empresa, inicio, fim, CASE WHEN erro IS NULL THEN 'OK' ELSE 'ERRO' END, linhas,
                left(erro, 4000));
        executados := executados + 1;
    END LOOP;
    RETURN executados;
END $$;
CREATE SEQUENCE public.sq_log_execucao_job OWNED BY public.log_execucao_job.id_execucao;
ALTER TABLE public.log_execucao_job ALTER COLUMN id_execucao SET DEFAULT nextval('public.sq_log_execucao_job');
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

// The routine names as a regular expression's alternatives.
std::string alternatives(const std::vector<std::string>& names)
{
    std::string pattern;
    for (const std::string& name : names)
        pattern += (pattern.empty() ? "" : "|") + replaced(name, ".", "\\.");
    return pattern;
}

} // namespace

std::string serverJobRoutines()
{
    std::string jobs = replaced(kJobs, "@MONITORING_JOB@", std::to_string(kMonitoringJob));
    jobs = replaced(jobs, "@MONITORING_INTERVAL@", literal(kMonitoringJobInterval));
    jobs = replaced(jobs, "@MONITORING_BODY@", literal(kMonitoringJobBody));
    jobs = replaced(jobs, "@COMPANY_ROUTINES@", alternatives(jobRoutinesOfCompany()));
    return replaced(jobs, "@SHARED_ROUTINES@", alternatives(sharedJobRoutines()));
}

} // namespace suite

namespace suite {
namespace {

// pg_cron keeps its entries in one database of the server (cron.database_name).
std::string cronDatabase(ServerDb& suite)
{
    const auto rows = suite.query("SELECT current_setting('cron.database_name', true)");
    if (!rows.front().front() || rows.front().front()->empty())
        throw sql::Error("o agendador pg_cron não está carregado neste servidor (shared_preload_libraries)");
    return *rows.front().front();
}

std::string runnerName(ServerDb& suite)
{
    return "zelta:" + suite.query("SELECT current_database()").front().front().value_or("");
}

} // namespace

void scheduleJobRunner(const std::string& uri, ServerDb& suite)
{
    const auto where = suite.query("SELECT current_database(), current_user");
    try {
        ServerDb cron(uri, {}, cronDatabase(suite));
        cron.query("SELECT cron.schedule_in_database($1, '* * * * *', 'SELECT zelta.executar_jobs_pendentes()', $2, $3)",
                   {runnerName(suite), where.front()[0], where.front()[1]});
    } catch (const sql::Error& error) {
        throw sql::Error("o agendador pg_cron não está disponível neste servidor: " + error.message());
    }
}

void unscheduleJobRunner(const std::string& uri, ServerDb& suite)
{
    try {
        ServerDb cron(uri, {}, cronDatabase(suite));
        cron.query("SELECT cron.unschedule(jobid) FROM cron.job WHERE jobname = $1", {runnerName(suite)});
    } catch (const sql::Error&) {
        // Without a suite the entry's runs fail and change nothing.
    }
}

} // namespace suite
