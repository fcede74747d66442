#include "apps/zelta_params/Commands.h"

#include "apps/zelta_params/ConsoleQuestions.h"
#include "apps/zelta_params/FindingsTable.h"
#include "apps/zelta_params/ParameterFile.h"
#include "apps/zelta_params/RecordColumns.h"
#include "apps/zelta_params/ToolSession.h"
#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "src/framework/RestricoesSessao.h"
#include "src/supplies_parameters/model/GravacaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <iostream>

namespace params {

namespace {

void execute(data::Query& statement)
{
    statement.execSql();
}

void replaceBands(const data::Variant& recordId, const std::vector<Band>& bands)
{
    data::Query remove;
    remove.setSqlText("DELETE FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAMETRO_MATERIAIS = :ID");
    remove.paramByName("ID").setValue(recordId);
    execute(remove);
    data::Query insert;
    insert.setSql({"INSERT INTO ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                   " (ID_PARAMETRO_MATERIAIS, ID_PARAM_COTACAO_PARTICIPANTE, VALOR_INICIAL, VALOR_FINAL,",
                   "  QUANTIDADE_PARTICIPANTE)",
                   " VALUES (:ID, ZELTA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE.NEXTVAL, :VALOR_INICIAL, :VALOR_FINAL,",
                   "  :QUANTIDADE_PARTICIPANTE)"});
    for (const Band& band : bands) {
        insert.paramByName("ID").setValue(recordId);
        insert.paramByName("VALOR_INICIAL").setAsFloat(band.initialValue);
        insert.paramByName("VALOR_FINAL").setAsFloat(band.finalValue);
        insert.paramByName("QUANTIDADE_PARTICIPANTE").setAsFloat(static_cast<double>(band.participants));
        execute(insert);
    }
}

void replacePurchasingUsers(std::int64_t company, const std::vector<std::string>& users)
{
    data::Query remove;
    remove.setSqlText("DELETE zelta_mat.parametro_materiais_usuario_cp WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    remove.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    execute(remove);
    data::Query insert;
    insert.setSql({"insert into zelta_mat.parametro_materiais_usuario_cp ",
                   "(ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, CODIGO_EMPRESA)", "values ",
                   "(ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO.NEXTVAL, :USUARIO, :CODIGO_EMPRESA)"});
    for (const std::string& user : users) {
        insert.paramByName("USUARIO").setAsString(user);
        insert.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
        execute(insert);
    }
}

void replaceBarcodeMaterials(std::int64_t company, const std::vector<BarcodeMaterial>& materials)
{
    data::Query remove;
    remove.setSqlText("DELETE FROM ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    remove.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    execute(remove);
    data::Query insert;
    insert.setSql({"INSERT INTO ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS",
                   " (ID_MATERIAL_SAIDA_CODBARRAS, CODIGO_EMPRESA, CODIGO_MATERIAL, TIPO_CODIGO_BARRA)",
                   " VALUES (ZELTA_MAT.SQ_MATERIAL_SAIDA_CODBARRAS.NEXTVAL, :CODIGO_EMPRESA, :CODIGO_MATERIAL,",
                   "  :TIPO_CODIGO_BARRA)"});
    for (const BarcodeMaterial& material : materials) {
        insert.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
        insert.paramByName("CODIGO_MATERIAL").setAsFloat(static_cast<double>(material.material));
        insert.paramByName("TIPO_CODIGO_BARRA").setAsFloat(static_cast<double>(material.barcodeType));
        execute(insert);
    }
}

void writeLists(const ParameterSet& set, const data::Variant& recordId, std::int64_t company)
{
    if (set.bands)
        replaceBands(recordId, *set.bands);
    if (set.purchasingUsers)
        replacePurchasingUsers(company, *set.purchasingUsers);
    if (set.barcodeMaterials)
        replaceBarcodeMaterials(company, *set.barcodeMaterials);
}

// Puts the company's record into edit or insert state, as the list's commands do.
bool openRecord(RegistroParametros& registro, std::int64_t company, const std::string& user)
{
    if (!registro.Q_Parametros.active())
        registro.Q_Parametros.open();
    const TRestricoesSessao restricoes = LeRestricoesSessao();
    const bool exists =
        registro.Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(static_cast<double>(company))});
    if (exists ? restricoes.NO_Update : restricoes.NO_Insert)
        throw ToolError("o usuário " + user + (exists ? " não pode alterar" : " não pode incluir") +
                        " parâmetros do módulo suprimentos");
    if (exists)
        registro.EditaEmpresa(company);
    else
        registro.NovoDaEmpresa(company);
    return exists;
}

void fill(RegistroParametros& registro, const ParameterSet& set)
{
    for (const auto& [column, value] : set.columns)
        registro.DefineValor(column, value);
    refreshDescriptions(registro.Q_Parametros);
    CopiaToleranciaPrazoPagto(registro.Q_Parametros);
}

std::vector<CompanyFinding> inCompany(std::int64_t company, std::vector<AchadoValidacao> findings)
{
    std::vector<CompanyFinding> rows;
    for (AchadoValidacao& finding : findings)
        rows.push_back({company, std::move(finding)});
    return rows;
}

} // namespace

// The record goes through the editor's own save, with the console for its boxes: every
// refusal is listed, and only a record no rule refuses is written (or, with --dry-run,
// written and rolled back, jobs included).
int runImport(const Options& options)
{
    const std::int64_t company = *options.company;
    ToolSession session(options.folder, options.user);
    session.useCompany(company);
    const ParameterSet set = readParameterFile(options.file);

    ConsoleQuestions console(options.yes);
    RegistroParametros registro;
    data::Query& record = registro.Q_Parametros;
    GravacaoParametros gravacao;
    ColetaAchados findings;
    bool exists = false;
    try {
        exists = openRecord(registro, company, options.user);
        fill(registro, set);
        ValidaNotificacoesReprovacao(record, findings);
        if (!findings.achados.empty())
            throw data::EAbort();
        const GravacaoParametros::Contexto context{findings, console, [&] {
            writeLists(set, registro.Valor("ID_PARAMETRO_MATERIAIS"), company);
        }};
        if (options.dryRun)
            gravacao.Ensaia(record, context);
        else
            gravacao.Grava(record, context);
    } catch (const data::EAbort&) {
        registro.Abandona();
        if (!findings.achados.empty())
            printFindings(std::cout, inCompany(company, std::move(findings.achados)));
        else if (console.declinedQuestion())
            std::cout << "Gravação abandonada na pergunta acima.\n";
        std::cout << "Nada foi gravado.\n";
        return 1;
    } catch (const data::ChangedByAnotherUser& error) { // the message says it all; the statement does not help
        registro.Abandona();
        throw ToolError(error.message() + "\nNada foi gravado.");
    } catch (...) {
        registro.Abandona(); // an error of the engine is reported as one the save could not get past
        throw;
    }
    if (options.dryRun) {
        registro.Abandona();
        std::cout << "Nenhuma regra falhou; nada foi gravado (--dry-run).\n";
        return 0;
    }
    std::cout << "Parâmetros da empresa " << company << (exists ? " atualizados.\n" : " incluídos.\n");
    return 0;
}

} // namespace params
