#include "src/supplies_parameters/model/JobsParametros.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/ReadsAhead.h"
#include "platform/data/TextConversion.h"
#include "src/host/U_RotinasBanco.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>
#include <string>

bool RespostasLembradas::Confirma(const QString& pergunta)
{
    if (const auto dada = respostas_.find(pergunta); dada != respostas_.end())
        return dada->second;
    if (!podePerguntar_)
        throw PerguntaNova();
    return respostas_[pergunta] = pessoa_.Confirma(pergunta);
}

namespace {

bool Ligado(const data::Field& campo)
{
    return !campo.isNull() && campo.asFloat() == 1;
}

// A record not yet in the database: being inserted, or inserted in the cache by an
// attempt whose save was rolled back.
bool RegistroNovo(const data::Query& DataSet)
{
    return DataSet.state() == data::DataSetState::Insert || DataSet.updateStatus() == data::UpdateStatus::Inserted;
}

std::string CodigoEmpresa(data::Query& DataSet)
{
    return std::to_string(DataSet.fieldByName("CODIGO_EMPRESA").asInteger());
}

std::unique_ptr<data::Query> LeituraJobExiste(std::int64_t numero)
{
    auto consulta = std::make_unique<data::Query>();
    consulta->setSqlText("  SELECT 1 QTDE          FROM DBA_JOBS       WHERE JOB = :JOB");
    consulta->paramByName("JOB").setAsFloat(static_cast<double>(numero));
    return consulta;
}

bool JobExiste(std::int64_t numero)
{
    const auto consulta = LeituraJobExiste(numero);
    consulta->open();
    return !consulta->isEmpty();
}

void DropJob(std::int64_t numero)
{
    data::Query bloco;
    bloco.setSql({"BEGIN", "  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); ", "END;"});
    bloco.paramByName("JOB").setAsFloat(static_cast<double>(numero));
    bloco.execSqlWithNext();
}

// The job to drop or reuse is the one the row names, also after a rolled-back attempt.
void VoltaNumeroGravado(data::Field& numero)
{
    numero.setValue(numero.oldValue());
}

// Job numbers are one more than the largest existing one, as the scheduler has no sequence.
std::int64_t NovoNumeroJob()
{
    data::Query consulta;
    consulta.setSqlText("  SELECT max(JOB) maior_job         FROM DBA_JOBS    ");
    consulta.open();
    return consulta.fieldByName("maior_job").asInteger() + 1;
}

void ExecutaBloco(std::vector<std::string> linhas)
{
    data::Query bloco;
    bloco.setSql(std::move(linhas));
    bloco.execSql();
}

double Arredonda4(double hora)
{
    return std::round(hora * 10000) / 10000;
}

// The purchase-monitoring job's fixed number.
constexpr int kJobMonitoramento = 200000;

const char* const kCorpoJobReserva =
    " begin      ZELTA_MAN.PKG_PREVENTIVA_EQUIPAMENTO.GERA_REQUISICAO_RESERVADO;     COMMIT;        end;             ";

struct JobReservaCompartilhado {
    bool existe = false;
    std::int64_t numero = 0;
};

std::unique_ptr<data::Query> LeituraJobReserva()
{
    auto consulta = std::make_unique<data::Query>();
    consulta->setSqlText("  SELECT JOB JOB                        FROM DBA_JOBS ,                          "
                         "ZELTA_MAT.PARAMETRO_MATERIAIS P        WHERE JOB =   P.NUMERO_JOB_RESERVA ");
    return consulta;
}

// The reservation job is recorded by whichever company created it.
JobReservaCompartilhado BuscaJobReserva()
{
    const auto consulta = LeituraJobReserva();
    consulta->open();
    if (consulta->isEmpty())
        return {};
    return {true, consulta->fieldByName("JOB").asInteger()};
}

void CriaJobReserva(data::Query& DataSet)
{
    const data::Field& hora = DataSet.fieldByName("HR_EXECUCAO_RESERVA");
    data::Query bloco;
    bloco.setSql({"  BEGIN",
                  "     ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , :p_what); ",
                  "  END;"});
    bloco.paramByName("job").setAsFloat(DataSet.fieldByName("NUMERO_JOB_RESERVA").asFloat());
    bloco.paramByName("p_nextDate").setAsDateTime(std::floor(DataHoraServidor()) + 1 + hora.asFloat());
    bloco.paramByName("p_interval").setAsString("trunc(SYSDATE) + 1 +  " + SubstituiTexto(hora.asString(), ",", "."));
    bloco.paramByName("p_what").setAsString(kCorpoJobReserva);
    bloco.execSqlWithNext();
}

std::unique_ptr<data::Query> LeituraOutraEmpresaMonitora(data::Query& DataSet)
{
    auto consulta = std::make_unique<data::Query>();
    consulta->setSqlText("select 1 from zelta_mat.parametro_materiais where MONITORAR_PROCESSA_COMPRA = 1 and "
                         "codigo_empresa <> :codigo_empresa");
    consulta->paramByName("codigo_empresa").setAsFloat(DataSet.fieldByName("CODIGO_EMPRESA").asFloat());
    return consulta;
}

bool OutraEmpresaMonitora(data::Query& DataSet)
{
    const auto consulta = LeituraOutraEmpresaMonitora(DataSet);
    consulta->open();
    return !consulta->isEmpty();
}

// The reservation hour of the other reserving companies, asked by the record's company.
void ParametrosValidaJob(data::Query& consulta, data::Query& DataSet)
{
    consulta.paramByName("CODIGO_EMPRESA").setAsFloat(DataSet.fieldByName("CODIGO_EMPRESA").asFloat());
    consulta.paramByName("TIPO").setAsString("R");
}

// The server's clock goes with the next read, the new job's number.
std::int64_t NovoNumeroJobComRelogio(data::ReadsAhead& relogio)
{
    relogio.add(LeituraDataHoraServidor());
    return NovoNumeroJob();
}

// The next time the clock reaches the hour: today, or tomorrow once it has passed.
double PrimeiraExecucao(double hora)
{
    const double agora = DataHoraServidor();
    const double hoje = std::floor(agora) + std::fmod(hora, 1.0);
    return agora > hoje ? hoje + 1 : hoje;
}

} // namespace

bool EhHoraDoDia(const std::string& texto)
{
    try {
        data::textToTime(texto);
        return true;
    } catch (const data::Error&) {
        return false;
    }
}

bool EhFracaoDoDia(double fracao)
{
    return fracao >= 0 && fracao < 1;
}

// One job per company that runs a package routine daily at the record's hour.
struct JobsParametros::JobDiario {
    const char* ativo;
    const char* hora;
    const char* numero;
    const char* rotina;
    // The hour is "HH:MM" text for one job and a fraction of a day for the other.
    bool horaEmTexto;
    int passo;
};

JobsParametros::JobsParametros()
{
    Q_ValidaJob.setSql({"SELECT P.HR_EXECUCAO_RESERVA HORARIO_JOB ,",
                        "       substr(ZELTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_RESERVA),1,10)  DESC_HR_EXECUCAO_JOB",
                        " FROM ZELTA_MAT.PARAMETRO_MATERIAIS P ", "WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA ",
                        "  AND P.GERA_RESERVA_PREVENTIVA = 1", "  AND :TIPO = 'R'"});
    // Only the rows that disagree are written.
    Q_AtualizaParametrosReserva.setSql({"BEGIN", "  UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS",
                                        "     SET HR_EXECUCAO_RESERVA = :HR_EXECUCAO_RESERVA,",
                                        "         NUMERO_JOB_RESERVA = :NUMERO_JOB_RESERVA",
                                        "   WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA",
                                        "     AND GERA_RESERVA_PREVENTIVA = 1",
                                        "     AND (HR_EXECUCAO_RESERVA IS NULL OR HR_EXECUCAO_RESERVA <> :HR_EXECUCAO_RESERVA",
                                        "          OR NUMERO_JOB_RESERVA IS NULL OR NUMERO_JOB_RESERVA <> :NUMERO_JOB_RESERVA);",
                                        "END;"});
}

JobsValidacao JobsParametros::Rotinas(Modo modo, DestinoValidacao& destino, PerguntasGravacao& perguntas)
{
    modo_ = modo;
    destino_ = &destino;
    perguntas_ = &perguntas;
    Avisos.clear();
    ReescreveuOutrasEmpresas = false;
    return {[this](data::Query& registro) { AtualizaJobCancelamentoRequisicao(registro); },
            [this](data::Query& registro) { AtualizaJobPrazoEntrega(registro); },
            [this](data::Query& registro) { AtualizaJobReserva(registro); }};
}

void JobsParametros::LeiturasDosJobs(Modo modo, data::Query& DataSet, data::ReadsAhead& leituras)
{
    auto validaJob = std::make_unique<data::Query>();
    validaJob->setSql(Q_ValidaJob.sql());
    ParametrosValidaJob(*validaJob, DataSet);
    leituras.add(std::move(validaJob));
    if (modo == Modo::Confere)
        return;
    for (const char* numero : {"NUMERO_JOB_CANCELAMENTO_REQ", "NUMERO_JOB_PRAZO_ENTREGA"})
        if (const data::Variant gravado = DataSet.fieldByName(numero).oldValue(); !gravado.isNull())
            leituras.add(LeituraJobExiste(gravado.toInteger()));
}

void JobsParametros::VoltaNumerosJobGravados(data::Query& DataSet)
{
    for (const char* numero : {"NUMERO_JOB_PRAZO_ENTREGA", "NUMERO_JOB_CANCELAMENTO_REQ", "NUMERO_JOB_RESERVA"})
        VoltaNumeroGravado(DataSet.fieldByName(numero));
}

// An hour that is not a time of day (cleared with its switch and never typed again, or
// 25:00) stops the save instead of scheduling the job at another hour.
bool JobsParametros::HoraValida(const data::Field& hora, bool valida, int passo)
{
    if (!valida)
        destino_->Recusa({passo, hora.fieldName(),
                          QCoreApplication::translate("TF_Parametros_Materiais", "não é uma hora válida!"),
                          CaixaValidacao::Mensagem});
    return valida;
}

void JobsParametros::AtualizaJobDiario(data::Query& DataSet, const JobDiario& job)
{
    data::Field& numero = DataSet.fieldByName(job.numero);
    VoltaNumeroGravado(numero);
    const data::Field& hora = DataSet.fieldByName(job.hora);
    const data::Field& ativo = DataSet.fieldByName(job.ativo);
    const bool alterado = RegistroNovo(DataSet) || hora.value().toText() != hora.oldValue().toText() ||
                          ativo.value().toText() != ativo.oldValue().toText();
    if (!alterado)
        return;
    const bool horaDoDia = job.horaEmTexto ? EhHoraDoDia(hora.asString()) : !hora.isNull() && EhFracaoDoDia(hora.asFloat());
    if (Ligado(ativo) && !HoraValida(hora, horaDoDia, job.passo))
        return;
    if (modo_ == Modo::Confere)
        return;
    if (!numero.isNull() && JobExiste(numero.asInteger())) {
        DropJob(numero.asInteger());
        numero.clear();
    }
    if (!Ligado(ativo))
        return;
    // A number whose job has vanished is used again.
    data::ReadsAhead relogio;
    const std::int64_t novo = numero.isNull() ? NovoNumeroJobComRelogio(relogio) : numero.asInteger();
    const double horaDoJob = job.horaEmTexto ? data::textToTime(hora.asString()) : hora.asFloat();
    data::Query bloco;
    bloco.setSql({"  BEGIN",
                  "     ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job ,     to_date( :p_primeira, "
                  "'dd-mm-yyyy hh24:mi:ss'), ' sysdate + 1', :p_what); ",
                  "  END;"});
    bloco.paramByName("job").setAsFloat(static_cast<double>(novo));
    bloco.paramByName("p_primeira").setAsString(data::formatDateTime("dd/mm/yyyy hh:nn:ss", PrimeiraExecucao(horaDoJob)));
    bloco.paramByName("p_what").setAsString(" begin   zelta.set_nls_parameters;     " + std::string(job.rotina) + "(" +
                                            CodigoEmpresa(DataSet) + ");" + "    COMMIT;       " + " end;             ");
    bloco.execSqlWithNext();
    numero.setAsInteger(novo);
}

void JobsParametros::AtualizaJobCancelamentoRequisicao(data::Query& DataSet)
{
    AtualizaJobDiario(DataSet, {"CANCELAR_REQUISICAO_AUTOMATIC", "HR_EXECUCAO_CANCELAMENTO_REQ",
                                "NUMERO_JOB_CANCELAMENTO_REQ", "zelta_mat.pkg_requisicao.cancelar_requisicao_automatica",
                                false, 24});
}

void JobsParametros::AtualizaJobPrazoEntrega(data::Query& DataSet)
{
    AtualizaJobDiario(DataSet, {"ENVIA_NOTIF_PRAZO_ENTREGA", "HR_EXECUCAO_PRAZO_ENTREGA", "NUMERO_JOB_PRAZO_ENTREGA",
                                "zelta_mat.pkg_ordem_compra.notificar_prazo_oc", true, 26});
}

// One reservation job and one hour for every company that reserves. The job runs at
// the common hour: a save that moves the hour replaces the job, and every reserving
// company then holds the new hour and the new job's number.
void JobsParametros::AtualizaJobReserva(data::Query& DataSet)
{
    const bool novo = RegistroNovo(DataSet);
    const bool reserva = Ligado(DataSet.fieldByName("GERA_RESERVA_PREVENTIVA"));
    const data::Field& hora = DataSet.fieldByName("HR_EXECUCAO_RESERVA");
    data::Field& numero = DataSet.fieldByName("NUMERO_JOB_RESERVA");
    VoltaNumeroGravado(numero);

    // The hour the shared job runs at: the others' common hour while they reserve,
    // else this record's own.
    double horaDoJob = !novo && !hora.oldValue().isNull() ? hora.oldValue().toFloat() : 0;

    if (reserva && !HoraValida(hora, EhFracaoDoDia(hora.asFloat()), 26))
        return;
    // Nothing is written between the two reads: the shared job goes with the others' hour.
    data::ReadsAhead jobReserva;
    if (reserva && modo_ == Modo::Aplica)
        jobReserva.add(LeituraJobReserva());
    Q_ValidaJob.close();
    ParametrosValidaJob(Q_ValidaJob, DataSet);
    Q_ValidaJob.open();
    const bool outraEmpresaReserva = !Q_ValidaJob.isEmpty();
    if (!reserva) {
        // The job is kept while another company still reserves.
        if (modo_ == Modo::Aplica && numero.asInteger() != 0 && !outraEmpresaReserva) {
            DropJob(numero.asInteger());
            numero.clear();
        }
        return;
    }
    if (outraEmpresaReserva) {
        const double horaComum = Q_ValidaJob.fieldByName("HORARIO_JOB").asFloat();
        const QString pergunta =
            QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! Já existe um outro JOB cadastrado no horário: ")
            + QString::fromStdString(Q_ValidaJob.fieldByName("DESC_HR_EXECUCAO_JOB").asString())
            + QCoreApplication::translate("TF_Parametros_Materiais", "  , deseja realmente alterar o horário do JOB?");
        if (hora.asFloat() != horaComum && !perguntas_->Confirma(pergunta))
            throw data::EAbort();
        horaDoJob = horaComum;
    }
    if (modo_ == Modo::Confere)
        return;

    JobReservaCompartilhado compartilhado = BuscaJobReserva();
    if (compartilhado.existe && Arredonda4(hora.asFloat()) != Arredonda4(horaDoJob)) {
        DropJob(compartilhado.numero);
        compartilhado.existe = false;
    }
    if (compartilhado.existe) {
        numero.setAsInteger(compartilhado.numero);
    } else {
        data::ReadsAhead relogio;
        numero.setAsInteger(NovoNumeroJobComRelogio(relogio));
        CriaJobReserva(DataSet);
    }
    if (outraEmpresaReserva) {
        Q_AtualizaParametrosReserva.paramByName("CODIGO_EMPRESA").setAsFloat(DataSet.fieldByName("CODIGO_EMPRESA").asFloat());
        Q_AtualizaParametrosReserva.paramByName("HR_EXECUCAO_RESERVA").setAsFloat(hora.asFloat());
        Q_AtualizaParametrosReserva.paramByName("NUMERO_JOB_RESERVA").setAsFloat(numero.asFloat());
        Q_AtualizaParametrosReserva.execSqlWithNext();
        ReescreveuOutrasEmpresas = true;
    }
}

// Job 200000 watches purchase processes for every company: it exists while any company
// monitors them.
void JobsParametros::Q_ParametrosAfterPost(data::Query& DataSet)
{
    data::Query teste;
    teste.setSqlText("  SELECT 1              FROM DBA_JOBS      WHERE JOB = :JOB");
    teste.paramByName("JOB").setAsInteger(kJobMonitoramento);
    const bool monitora = Ligado(DataSet.fieldByName("MONITORAR_PROCESSA_COMPRA"));
    data::ReadsAhead outraEmpresa;
    if (!monitora)
        outraEmpresa.add(LeituraOutraEmpresaMonitora(DataSet));
    teste.open();
    const bool existe = !teste.isEmpty();
    if (!existe && monitora)
        ExecutaBloco({"BEGIN", "  ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO; ", "END;"});
    else if (existe && !monitora && !OutraEmpresaMonitora(DataSet))
        ExecutaBloco({"BEGIN", "  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO; ", "END;"});
    else
        return;
    Avisos.push_back(
        monitora ? QCoreApplication::translate("TF_Parametros_Materiais", "Serviço de monitoramento CRIADO com sucesso! (Job 200000)")
                 : QCoreApplication::translate("TF_Parametros_Materiais",
                                               "Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)"));
}
