// The routines the scheduled jobs call, on the embedded engine (the server's are in
// ServerJobs.cpp, the same work in PL/pgSQL), and what the scheduler reads of a job.
#include "suite/Jobs.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Routines.h"
#include "suite/Clock.h"
#include "suite/RawDb.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

namespace suite {
namespace {

constexpr const char* kDeliveryNotices = "zelta_mat.pkg_ordem_compra.notificar_prazo_oc";
constexpr const char* kRequisitionCancellation = "zelta_mat.pkg_requisicao.cancelar_requisicao_automatica";
constexpr const char* kPreventiveReservations = "zelta_man.pkg_preventiva_equipamento.gera_requisicao_reservado";
constexpr const char* kPurchaseMonitoring = "zelta_mat.pkg_monitoramento_compra.monitorar";

// Lower case, without any blank: the form both patterns below read.
std::string squeezed(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
        if (!std::isspace(c))
            out += static_cast<char>(std::tolower(c));
    return out;
}

std::string alternatives(const std::vector<std::string>& names)
{
    std::string pattern;
    for (const std::string& name : names)
        pattern += (pattern.empty() ? "" : "|") + std::regex_replace(name, std::regex("\\."), "\\.");
    return pattern;
}

long long changesOf(sqlite3* db, RawStatement& statement)
{
    statement.run();
    return sqlite3_changes(db);
}

// An open order of which TEMPO_ATINGIDO_PRAZOENTREGA percent of its delivery term has
// passed gets one notice (the company's auto text).
long long notifyDeliveryDeadlines(sqlite3* db, long long company, const std::string& now)
{
    RawStatement insert(db, R"sql(
INSERT INTO ZELTA_MAT.NOTIFICACAO_SAIDA (ID_NOTIFICACAO, CODIGO_EMPRESA, ORIGEM, DOCUMENTO, ID_AUTO_TEXTO, ASSUNTO,
                                         DESTINATARIO, DATA_CRIACAO, DATA_ULTIMO_ENVIO, ENVIOS)
SELECT (SELECT COALESCE(MAX(ID_NOTIFICACAO), 0) FROM ZELTA_MAT.NOTIFICACAO_SAIDA)
           + row_number() OVER (ORDER BY O.NUMERO_ORDEM_COMPRA),
       O.CODIGO_EMPRESA, 'P', 'OC ' || O.NUMERO_ORDEM_COMPRA, P.ID_AUTO_TEXTO_PRAZO_ENTREGA, T.ASSUNTO,
       F.RAZAO_SOCIAL, ?1, ?1, 1
  FROM ZELTA_MAT.ORDEM_COMPRA O
  JOIN ZELTA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
  LEFT JOIN ZELTA.AUTO_TEXTO T ON T.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_PRAZO_ENTREGA
 WHERE O.CODIGO_EMPRESA = ?2 AND P.ENVIA_NOTIF_PRAZO_ENTREGA = 1 AND O.SITUACAO = 'A'
   AND julianday(?1) - julianday(O.DATA_EMISSAO)
       >= (julianday(O.DATA_PREVISTA_ENTREGA) - julianday(O.DATA_EMISSAO)) * COALESCE(P.TEMPO_ATINGIDO_PRAZOENTREGA, 100) / 100.0
   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTIFICACAO_SAIDA N WHERE N.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                      AND N.ORIGEM = 'P' AND N.DOCUMENTO = 'OC ' || O.NUMERO_ORDEM_COMPRA)
)sql");
    insert.bind(1, now).bind(2, static_cast<std::int64_t>(company));
    return changesOf(db, insert);
}

// The company's pending requisitions older than DIAS_REQUISICAO days are cancelled.
long long cancelPendingRequisitions(sqlite3* db, long long company, const std::string& now)
{
    RawStatement update(db, R"sql(
UPDATE ZELTA_MAT.REQUISICAO SET SITUACAO = 'C', DATA_CANCELAMENTO = ?1
 WHERE CODIGO_EMPRESA = ?2 AND SITUACAO = 'P'
   AND EXISTS (SELECT 1 FROM ZELTA_MAT.PARAMETRO_MATERIAIS P
                WHERE P.CODIGO_EMPRESA = ?2 AND P.CANCELAR_REQUISICAO_AUTOMATIC = 1 AND P.DIAS_REQUISICAO IS NOT NULL
                  AND julianday(REQUISICAO.DATA_REQUISICAO) < julianday(?1) - P.DIAS_REQUISICAO)
)sql");
    update.bind(1, now).bind(2, static_cast<std::int64_t>(company));
    return changesOf(db, update);
}

// Every company that reserves gets a reservation requisition, in its
// ALMOXARIFADO_RESERVA, for each preventive maintenance due within
// DIAS_EXECUCAO_RESERVA days that has none yet.
long long reserveForPreventives(sqlite3* db, const std::string& now)
{
    RawStatement insert(db, R"sql(
INSERT INTO ZELTA_MAT.REQUISICAO (NUMERO_REQUISICAO, CODIGO_EMPRESA, DATA_REQUISICAO, TIPO, SITUACAO,
                                  CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE, ID_PREVENTIVA)
SELECT (SELECT COALESCE(MAX(NUMERO_REQUISICAO), 0) FROM ZELTA_MAT.REQUISICAO)
           + row_number() OVER (ORDER BY M.ID_PREVENTIVA),
       M.CODIGO_EMPRESA, ?1, 'R', 'P', P.ALMOXARIFADO_RESERVA, M.CODIGO_MATERIAL, M.QUANTIDADE, M.ID_PREVENTIVA
  FROM ZELTA_MAT.PREVENTIVA_MATERIAL M
  JOIN ZELTA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA
 WHERE P.GERA_RESERVA_PREVENTIVA = 1
   AND M.DATA_PREVISTA >= date(?1)
   AND julianday(M.DATA_PREVISTA) < julianday(date(?1)) + COALESCE(P.DIAS_EXECUCAO_RESERVA, 0) + 1
   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.REQUISICAO R WHERE R.ID_PREVENTIVA = M.ID_PREVENTIVA)
)sql");
    insert.bind(1, now);
    return changesOf(db, insert);
}

// Every company that monitors gets a notice to EMAIL_DESTINATARIO for each open order
// older than QTD_HORAS_PROCESSO_COMPRA hours and each pending requisition older than
// QTD_HORAS_REQUISICAO_MATERIAL hours; with REENVIAR_MONITORAR, a notice whose
// document still waits is sent again every QTD_HORAS_REENVIO_MONITORAR hours.
long long monitorPurchases(sqlite3* db, const std::string& now)
{
    RawStatement insert(db, R"sql(
INSERT INTO ZELTA_MAT.NOTIFICACAO_SAIDA (ID_NOTIFICACAO, CODIGO_EMPRESA, ORIGEM, DOCUMENTO, ID_AUTO_TEXTO, ASSUNTO,
                                         DESTINATARIO, DATA_CRIACAO, DATA_ULTIMO_ENVIO, ENVIOS)
SELECT (SELECT COALESCE(MAX(ID_NOTIFICACAO), 0) FROM ZELTA_MAT.NOTIFICACAO_SAIDA)
           + row_number() OVER (ORDER BY A.CODIGO_EMPRESA, A.DOCUMENTO),
       A.CODIGO_EMPRESA, 'M', A.DOCUMENTO, P.ID_AUTO_TEXTO_MONITORAR, T.ASSUNTO, P.EMAIL_DESTINATARIO, ?1, ?1, 1
  FROM (SELECT CODIGO_EMPRESA, 'OC ' || NUMERO_ORDEM_COMPRA AS DOCUMENTO, DATA_EMISSAO AS DESDE, 'O' AS TIPO
          FROM ZELTA_MAT.ORDEM_COMPRA WHERE SITUACAO = 'A'
        UNION ALL
        SELECT CODIGO_EMPRESA, 'REQ ' || NUMERO_REQUISICAO, DATA_REQUISICAO, 'R'
          FROM ZELTA_MAT.REQUISICAO WHERE SITUACAO = 'P') A
  JOIN ZELTA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = A.CODIGO_EMPRESA
  LEFT JOIN ZELTA.AUTO_TEXTO T ON T.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_MONITORAR
 WHERE P.MONITORAR_PROCESSA_COMPRA = 1
   AND julianday(A.DESDE) <= julianday(?1)
       - (CASE A.TIPO WHEN 'O' THEN P.QTD_HORAS_PROCESSO_COMPRA ELSE P.QTD_HORAS_REQUISICAO_MATERIAL END) / 24.0
   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTIFICACAO_SAIDA N WHERE N.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                      AND N.ORIGEM = 'M' AND N.DOCUMENTO = A.DOCUMENTO)
)sql");
    insert.bind(1, now);
    const long long queued = changesOf(db, insert);
    RawStatement resend(db, R"sql(
UPDATE ZELTA_MAT.NOTIFICACAO_SAIDA SET ENVIOS = ENVIOS + 1, DATA_ULTIMO_ENVIO = ?1
 WHERE ORIGEM = 'M' AND DATA_CRIACAO < ?1
   AND EXISTS (SELECT 1 FROM ZELTA_MAT.PARAMETRO_MATERIAIS P
                WHERE P.CODIGO_EMPRESA = NOTIFICACAO_SAIDA.CODIGO_EMPRESA AND P.MONITORAR_PROCESSA_COMPRA = 1
                  AND P.REENVIAR_MONITORAR = 1 AND P.QTD_HORAS_REENVIO_MONITORAR > 0
                  AND julianday(NOTIFICACAO_SAIDA.DATA_ULTIMO_ENVIO) <= julianday(?1) - P.QTD_HORAS_REENVIO_MONITORAR / 24.0)
   AND (EXISTS (SELECT 1 FROM ZELTA_MAT.ORDEM_COMPRA O WHERE O.CODIGO_EMPRESA = NOTIFICACAO_SAIDA.CODIGO_EMPRESA
                   AND 'OC ' || O.NUMERO_ORDEM_COMPRA = NOTIFICACAO_SAIDA.DOCUMENTO AND O.SITUACAO = 'A')
        OR EXISTS (SELECT 1 FROM ZELTA_MAT.REQUISICAO R WHERE R.CODIGO_EMPRESA = NOTIFICACAO_SAIDA.CODIGO_EMPRESA
                      AND 'REQ ' || R.NUMERO_REQUISICAO = NOTIFICACAO_SAIDA.DOCUMENTO AND R.SITUACAO = 'P'))
)sql");
    resend.bind(1, now);
    return queued + changesOf(db, resend);
}

// A job routine called from a statement: the company code, when it takes one, as
// its only argument.
void registerJobRoutine(const std::string& routine, bool withCompany)
{
    std::string name = routine;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    sql::registerProcedure(name, withCompany ? 1 : 0, [routine, withCompany, name](sql::Connection& connection,
                                                                                    const std::vector<sql::Value>& args) {
        JobCall call{routine, {}};
        if (withCompany) {
            const auto* integer = std::get_if<std::int64_t>(&args.at(0));
            const auto* real = std::get_if<double>(&args.at(0));
            if (!integer && !(real && std::nearbyint(*real) == *real))
                throw sql::Error(name + ": código de empresa inválido");
            call.company = integer ? *integer : static_cast<long long>(*real);
        }
        return sql::Value(static_cast<std::int64_t>(
            runJobRoutine(connection.handle(), call, isoDate(serverNowDays(connection.handle())))));
    });
}

} // namespace

const std::vector<std::string>& jobRoutinesOfCompany()
{
    static const std::vector<std::string> routines = {kDeliveryNotices, kRequisitionCancellation};
    return routines;
}

const std::vector<std::string>& sharedJobRoutines()
{
    static const std::vector<std::string> routines = {kPreventiveReservations, kPurchaseMonitoring};
    return routines;
}

std::optional<JobCall> recognisedJobCall(const std::string& body)
{
    static const std::regex withCompany("^begin(?:zelta\\.set_nls_parameters;)?(" + alternatives(jobRoutinesOfCompany())
                                        + ")\\(([0-9]{1,9})\\);(?:commit;)?end;?$");
    static const std::regex shared("^begin(?:zelta\\.set_nls_parameters;)?(" + alternatives(sharedJobRoutines())
                                   + ")(?:\\(\\))?;(?:commit;)?end;?$");
    const std::string text = squeezed(body);
    std::smatch parts;
    if (std::regex_match(text, parts, withCompany))
        return JobCall{parts[1], std::stoll(parts[2])};
    if (std::regex_match(text, parts, shared))
        return JobCall{parts[1], {}};
    return std::nullopt;
}

std::optional<double> jobIntervalDays(const std::string& interval)
{
    static const std::regex form(R"re(^(?:trunc\(sysdate\)|sysdate)\+([0-9]+(?:\.[0-9]+)?)(?:/([0-9]+(?:\.[0-9]+)?))?(?:\+[0-9]+(?:\.[0-9]+)?(?:/[0-9]+)?)?$)re");
    const std::string text = squeezed(interval);
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return std::nullopt;
    const double divisor = parts[2].matched ? std::stod(parts[2]) : 1.0;
    if (divisor == 0)
        return std::nullopt;
    const double days = std::stod(parts[1]) / divisor;
    if (!(days >= 1.0 / 1440))
        return std::nullopt;
    return days;
}

std::string unsupportedIntervalMessage(const std::string& interval)
{
    return "Intervalo de job não suportado pelo agendador: " + interval;
}

long long runJobRoutine(sqlite3* db, const JobCall& call, const std::string& nowIso)
{
    if (call.routine == kDeliveryNotices && call.company)
        return notifyDeliveryDeadlines(db, *call.company, nowIso);
    if (call.routine == kRequisitionCancellation && call.company)
        return cancelPendingRequisitions(db, *call.company, nowIso);
    if (call.routine == kPreventiveReservations)
        return reserveForPreventives(db, nowIso);
    if (call.routine == kPurchaseMonitoring)
        return monitorPurchases(db, nowIso);
    throw sql::Error("Rotina de job desconhecida: " + call.routine);
}

void registerJobRoutines()
{
    for (const std::string& routine : jobRoutinesOfCompany())
        registerJobRoutine(routine, true);
    for (const std::string& routine : sharedJobRoutines())
        registerJobRoutine(routine, false);
}

} // namespace suite
