#include "tests/common/ParamsDatabase.h"
#include "tests/common/ParamsToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <string>

namespace {

using Outcome = ParamsToolRun;

// zelta_params run as a user runs it, on the fixture's copy of the demo database.
class ParamsTool : public ParamsDatabase {
protected:
    // The base class must prepare the database before anyone can log in. This login serves the
    // test's own session, used by scalar and snapshot; the tool logs in by itself with the user
    // given in --user.
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        login("ZELTA");
    }

    Outcome tool(const QStringList& arguments) { return runParamsTool(arguments); }
    QString db() const { return QString::fromStdString(dir()); }
    QString file(const char* name) const { return QString::fromStdString(folder_.sub(name)); }

    // Without -o the tool prints the JSON on its standard output, from where it is parsed. If the
    // run fails, the expectation reports it and the result is an empty object.
    QJsonObject exported(int company)
    {
        const Outcome run = tool({"export", db(), "--company", QString::number(company), "--user", "ZELTA"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    }
    // WriteOnly empties an existing file first, so a shorter text leaves no rest of a longer one.
    // The file is closed when the function returns, before the tool opens it.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // EXPECT is used because a fatal assertion can only stand in a function that returns nothing.
    static QByteArray read(const QString& path)
    {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    // Company 1's file with some columns changed.
    QString fileWith(const std::function<void(QJsonObject&)>& change)
    {
        QJsonObject content = exported(1);
        QJsonObject columns = content["parametros"].toObject();
        change(columns);
        // toObject() gave a copy, so the changed columns have to be put back into the file's
        // content.
        content["parametros"] = columns;
        const QString path = file("alterado.json");
        write(path, QJsonDocument(content).toJson());
        return path;
    }

    // Every table an import writes.
    std::string snapshot()
    {
        // DBA_JOBS belongs here because saving a record can also create its jobs.
        return snapshotOf({"ZELTA_MAT.PARAMETRO_MATERIAIS", "ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                           "ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP", "ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS",
                           "DBA_JOBS"});
    }

    TempFolder folder_;
};

TEST_F(ParamsTool, ExportThenImportIntoACompanyWithoutRecordGivesTheSameFileButTheCompany)
{
    const QString one = file("empresa1.json");
    ASSERT_EQ(tool({"export", db(), "--company", "1", "-o", one, "--user", "ZELTA"}).exitCode, 0);
    ASSERT_TRUE(sql::isNull(scalar("SELECT ID_PARAMETRO_MATERIAIS FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                   "WHERE CODIGO_EMPRESA = 4")));

    const std::string before = snapshot();
    const Outcome dryRun = tool({"import", db(), one, "--company", "4", "--dry-run", "--user", "ZELTA"});
    ASSERT_EQ(dryRun.exitCode, 0) << dryRun.out << dryRun.err;
    EXPECT_EQ(snapshot(), before);
    for (const char* line : {"  Usuários: + COMPRADOR\n", "  Participantes: + 1,00 a 1.000,00 (3 participante(s))\n",
                             "  Materiais com leitura de Código de Barras Obrigatória: + 2 - "})
        EXPECT_NE(dryRun.out.find(line), std::string::npos) << line << "\n" << dryRun.out;

    const Outcome import = tool({"import", db(), one, "--company", "4", "--user", "ZELTA"});
    ASSERT_EQ(import.exitCode, 0) << import.out << import.err;
    EXPECT_NE(import.out.find("Parâmetros da empresa 4 incluídos."), std::string::npos) << import.out;

    const QString four = file("empresa4.json");
    ASSERT_EQ(tool({"export", db(), "--company", "4", "-o", four, "--user", "ZELTA"}).exitCode, 0);
    QJsonObject first = QJsonDocument::fromJson(read(one)).object();
    QJsonObject second = QJsonDocument::fromJson(read(four)).object();
    EXPECT_EQ(first["empresa"].toInt(), 1);
    EXPECT_EQ(second["empresa"].toInt(), 4);
    for (const char* company : {"empresa", "empresa (descrição)"}) {
        first.remove(company);
        second.remove(company);
    }
    EXPECT_EQ(QJsonDocument(first).toJson().toStdString(), QJsonDocument(second).toJson().toStdString());
    EXPECT_EQ(first["faixas_participantes"].toArray().size(), 2);
    EXPECT_EQ(first["usuarios_compras"].toArray().size(), 1);

    // The save ran its jobs: company 4 got its own delivery-notice job.
    const sql::Value job =
        scalar("SELECT NUMERO_JOB_PRAZO_ENTREGA FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 4");
    ASSERT_FALSE(sql::isNull(job));
    EXPECT_NE(std::get<std::int64_t>(job), 1);
    EXPECT_FALSE(sql::isNull(scalar("SELECT WHAT FROM DBA_JOBS WHERE WHAT LIKE '%notificar_prazo_oc(4)%'")));
}

TEST_F(ParamsTool, AFileBreakingThreeRulesListsThemAllAndWritesNothing)
{
    // Two of the rules concern a pair of columns: the switch has to be on and the column it
    // requires has to be empty, so both are set. The attachment size 0 is the highest value its
    // message rejects.
    const QString path = fileWith([](QJsonObject& columns) {
        columns["TAMANHO_MAXIMO_ANEXO"] = 0;
        columns["UTILIZA_NOTIFY_FOLLOW_UP"] = 1;
        columns["ID_AUTO_TEXTO_FOLLOW_UP"] = QJsonValue::Null;
        columns["GERAR_OCORRENCIA"] = 1;
        columns["ID_OCORRENCIA_DEVOLUCAO"] = QJsonValue::Null;
    });
    for (const char* company : {"2", "4"}) { // an existing record and a new one
        SCOPED_TRACE(company);
        const std::string before = snapshot();
        const Outcome run = tool({"import", db(), path, "--company", company, "--user", "ZELTA"});
        EXPECT_EQ(run.exitCode, 1);
        // All three messages have to appear, so the checks must go on after the first rule that
        // fails.
        for (const char* message : {"Auto Texto para Follow-Up não foi informado!",
                                    "Tamanho do anexo não pode ser menor ou igual a 0 Mb!",
                                    "Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo "
                                    "Ocorrência. Verifique!"})
            EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Nada foi gravado."), std::string::npos);
        EXPECT_EQ(snapshot(), before);
    }
    // The same file without changes passes for company 4, so the refusals above come from the
    // changed columns alone. A dry run reports success and still creates no record.
    const Outcome dryRun = tool({"import", db(), fileWith([](QJsonObject&) {}), "--company", "4", "--dry-run",
                             "--user", "ZELTA"});
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.out << dryRun.err;
    EXPECT_TRUE(sql::isNull(scalar("SELECT 1 FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 4")));
}

TEST_F(ParamsTool, CheckListsEveryRuleARecordBreaks)
{
    EXPECT_EQ(tool({"check", db(), "--user", "ZELTA"}).exitCode, 0);
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = 101,"
                     " UTILIZA_NOTIFY_FOLLOW_UP = 1, ID_AUTO_TEXTO_FOLLOW_UP = NULL WHERE CODIGO_EMPRESA = 2");
    const Outcome run = tool({"check", db(), "--user", "ZELTA"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("2       | 9     | ID_AUTO_TEXTO_FOLLOW_UP"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2       | 15    | TAMANHO_MAXIMO_ANEXO"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 regras falharam em 3 registros."), std::string::npos) << run.out;

    EXPECT_EQ(tool({"check", db(), "--company", "1", "--user", "ZELTA"}).exitCode, 0);

    // An agent that does not exist stops the editor's save with an error; a check
    // reports it as that step's finding and goes on with the next steps.
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_REPRESENTANTE_TIT = 999,"
                     " GERAR_OCORRENCIA = 1, ID_OCORRENCIA_DEVOLUCAO = NULL WHERE CODIGO_EMPRESA = 3");
    const Outcome one = tool({"check", db(), "--company", "3", "--user", "ZELTA"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_NE(one.out.find("3       | 17    |"), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("3       | 20    | ID_OCORRENCIA_DEVOLUCAO"), std::string::npos) << one.out;
    EXPECT_EQ(one.out.find("2       |"), std::string::npos) << one.out;

    // A table the rules read gone: nothing could be judged, which is no rule's finding.
    demo_database::runAsOwner(dir(), *session, "ALTER TABLE ZELTA_MAT.TIPO_MOVIMENTACAO RENAME TO TIPO_MOVIMENTACAO_GUARDADA");
    const Outcome broken = tool({"check", db(), "--user", "ZELTA"});
    EXPECT_EQ(broken.exitCode, 3) << broken.out << broken.err;
    EXPECT_NE(broken.err.find("zelta_params: não foi possível terminar check: "), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out.find("Passo"), std::string::npos) << broken.out;
}

TEST_F(ParamsTool, AnImportFailingInTheMiddleOfTheSaveLeavesEverythingAsItWas)
{
    const QString one = file("empresa1.json");
    ASSERT_EQ(tool({"export", db(), "--company", "1", "-o", one, "--user", "ZELTA"}).exitCode, 0);
    const std::string before = snapshot();
    // The bands are written last, after the record and its new delivery-notice job.
    auto falha = failingWrites("INSERT", "ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE", "falha forçada");
    const Outcome run = tool({"import", db(), one, "--company", "4", "--user", "ZELTA"});
    falha->remove();
    EXPECT_EQ(run.exitCode, 3); // the database stopped the save: no rule refused it
    EXPECT_NE(run.err.find("falha forçada"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nada foi gravado."), std::string::npos) << run.err;
    EXPECT_EQ(snapshot(), before);
}

// One faulty file or command line, with the exit code and message it must give.
struct BadInput {
    const char* name;
    QByteArray file;   // empty: company 1's export
    QStringList extra; // replaces the usual arguments after the file
    int exitCode;
    const char* message;
};

TEST_F(ParamsTool, BadInputNamesItsPlaceAndWritesNothing)
{
    const QByteArray good = QJsonDocument(exported(1)).toJson();
    const auto replaced = [&](const char* from, const char* to) {
        QByteArray text = good;
        EXPECT_TRUE(text.contains(from)) << from;
        return text.replace(from, to);
    };
    const BadInput cases[] = {
        {"malformed", replaced("\"versao\": 1", "\"versao\": 1,,"), {}, 1, "JSON inválido"},
        {"unknown column",
         replaced("\"ISENTA_IPI\"", "\"ISENTA_IPX\""),
         {},
         1,
         "parametros.ISENTA_IPX: coluna desconhecida"},
        {"job number",
         replaced("\"ISENTA_IPI\"", "\"NUMERO_JOB_RESERVA\""),
         {},
         1,
         "parametros.NUMERO_JOB_RESERVA: coluna que o arquivo não leva"},
        {"wrong type",
         replaced("\"DIAS_FUTUROS_ESTOQUE\": 30", "\"DIAS_FUTUROS_ESTOQUE\": \"trinta\""),
         {},
         1,
         "parametros.DIAS_FUTUROS_ESTOQUE: espera um número, encontrou um texto"},
        {"too long",
         replaced("\"PORTA_IMPRESSAO_ETIQUETAS\": \"LPT1\"", "\"PORTA_IMPRESSAO_ETIQUETAS\": \"LPT1X\""),
         {},
         1,
         "parametros.PORTA_IMPRESSAO_ETIQUETAS: texto de 5 caracteres; a coluna guarda no máximo 4"},
        {"text with a NUL",
         replaced("\"PORTA_IMPRESSAO_ETIQUETAS\": \"LPT1\"", "\"PORTA_IMPRESSAO_ETIQUETAS\": \"LP\\u0000T\""),
         {},
         1,
         "parametros.PORTA_IMPRESSAO_ETIQUETAS: o texto contém o caractere NUL (\\u0000), que o banco não guarda"},
        {"nonexistent code",
         replaced("\"REQUISICAO_SAIDA\": 5", "\"REQUISICAO_SAIDA\": 987654"),
         {},
         1,
         "parametros.REQUISICAO_SAIDA: o código 987654 não existe em ZELTA_MAT.TIPO_MOVIMENTACAO"},
        {"newer version", replaced("\"versao\": 1", "\"versao\": 2"), {}, 1, "mais nova que a deste programa (1)"},
        {"hidden company",
         good,
         {"--company", "2", "--user", "DEMO"},
         1,
         "a empresa 2 não existe ou o usuário DEMO não tem acesso a ela"},
        {"no company", good, {"--user", "ZELTA"}, 2, "import espera --company"},
        {"unknown option", good, {"--company", "4", "--force"}, 2, "opção desconhecida: --force"},
    };
    const std::string before = snapshot();
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.name);
        const QString path = file("ruim.json");
        write(path, bad.file);
        const QStringList extra = bad.extra.isEmpty() ? QStringList{"--company", "4", "--user", "ZELTA"} : bad.extra;
        const Outcome run = tool(QStringList{"import", db(), path} + extra);
        EXPECT_EQ(run.exitCode, bad.exitCode);
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
        if (bad.exitCode == 1 && bad.extra.isEmpty()) {
            EXPECT_NE(run.err.find(path.toStdString() + ":"), std::string::npos) << run.err;
        }
        EXPECT_EQ(snapshot(), before);
    }
}

// The tool saves through the editor's own save: it refuses what the editor refuses (the
// save's own check of the rejection notices too), its dry run runs the job routines'
// checks, and codes the rules judge reach the rules.
TEST_F(ParamsTool, ImportCheckAndDryRunRefuseWhatTheEditorRefuses)
{
    const std::string before = snapshot();
    const struct {
        const char* name;
        std::function<void(QJsonObject&)> change;
        std::vector<const char*> listed; // empty: nothing refused
        std::vector<const char*> absent;
    } cases[] = {
        {"rejection notice without its text",
         [](QJsonObject& c) {
             c["NOTIF_SOLICITACAO_REPROVADA"] = 1;
             c["ID_AUTO_TEXTO_SOL_REPROVADA"] = QJsonValue::Null;
         },
         {"Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!"},
         {}},
        {"delivery notices at an hour outside the day",
         [](QJsonObject& c) {
             c["ENVIA_NOTIF_PRAZO_ENTREGA"] = 1;
             c["ID_AUTO_TEXTO_PRAZO_ENTREGA"] = 6;
             c["HR_EXECUCAO_PRAZO_ENTREGA"] = "25:00";
         },
         {"HR_EXECUCAO_PRAZO_ENTREGA", "não é uma hora válida!"},
         {}},
        {"DIFAL title without an account",
         [](QJsonObject& c) {
             c["GERAR_TITULO_PAGAR_DIFAL"] = 1;
             c["CODIGO_FORNECEDOR_DIFAL"] = 1;
             c["CONTA_CONTABIL_DIFAL"] = QJsonValue::Null;
             c["PREFIXO_DOCUMENTO_DIFAL"] = QJsonValue::Null;
             c["VENCIMENTO_PROXIMO_MES_DIFAL"] = 0;
         },
         {"a Conta Contábil torna-se obrigatória!", "o Prefixo Documento torna-se obrigatória!",
          "o Vencimento no Próximo Mês torna-se obrigatório!"},
         {"não é um valor de ponto flutuante válido"}},
        {"unknown label layout, judged by the rule", [](QJsonObject& c) { c["ID_LAYOUT_ETQ_MATERIAL"] = 999; },
         {"O Layout (999) encontra-se inativo! Por favor, verifique!"},
         {"não existe em"}},
        {"unknown referenced-invoice movement, which the rule lets pass",
         [](QJsonObject& c) { c["TIPO_MOV_NOTA_REFERENCIADA"] = 99999; }, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fileWith(c.change);
        for (const bool dryRun : {true, false}) {
            QStringList arguments{"import", db(), path, "--company", "2", "--user", "ZELTA"};
            if (dryRun)
                arguments << "--dry-run";
            const Outcome run = tool(arguments);
            EXPECT_EQ(run.exitCode, c.listed.empty() ? 0 : 1) << run.out << run.err;
            for (const char* text : c.listed)
                EXPECT_NE(run.out.find(text), std::string::npos) << run.out << run.err;
            for (const char* text : c.absent)
                EXPECT_EQ(run.out.find(text) + run.err.find(text), 2 * std::string::npos) << run.out << run.err;
            if (!c.listed.empty() || dryRun)
                EXPECT_EQ(snapshot(), before);
        }
        if (!c.listed.empty()) { // the record as a user left it in the table: check finds the same
            const Outcome check = tool({"check", db(), "--company", "2", "--user", "ZELTA"});
            EXPECT_EQ(check.exitCode, 0) << "the refused import wrote nothing to check";
        }
    }
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET NOTIF_COMPRA_REPROVADA = 1,"
                     " ID_AUTOTEXTO_COMPRAREPROVADA = NULL WHERE CODIGO_EMPRESA = 2");
    const Outcome check = tool({"check", db(), "--company", "2", "--user", "ZELTA"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("2       | 0     | ID_AUTOTEXTO_COMPRAREPROVADA"), std::string::npos) << check.out;
}

} // namespace


namespace {

TEST_F(ParamsTool, DiffListsTheFieldsThatDifferAndExitsOneWhenTheyDo)
{
    const Outcome text = tool({"diff", db(), "--company", "1", "--company", "3", "--user", "ZELTA"});
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_NE(text.out.find("(GERA_RESERVA_PREVENTIVA)\n  1: Não\n  3: Sim\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("PORTA_IMPRESSAO_ETIQUETAS"), std::string::npos) << "the same in both";
    EXPECT_NE(text.out.find("Compras / Usuários\n  1: 1 usuário(s)\n  3: 0 usuário(s)\n  COMPRADOR\n    1: COMPRADOR\n"
                            "    3: \n"),
              std::string::npos)
        << text.out;

    const Outcome json = tool({"diff", db(), "--company", "1", "--company", "3", "--json", "--user", "ZELTA"});
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(document["empresas"].toArray().size(), 2);
    bool reserves = false;
    for (const QJsonValue difference : document["diferencas"].toArray()) {
        const QJsonObject row = difference.toObject();
        if (row["coluna"].toString() == "GERA_RESERVA_PREVENTIVA") {
            reserves = true;
            EXPECT_EQ(row["aba"].toString().toStdString(), "Requisições");
            EXPECT_EQ(row["valores"].toArray(), (QJsonArray{"Não", "Sim"}));
        }
    }
    EXPECT_TRUE(reserves) << json.out;

    const Outcome same = tool({"diff", db(), "--company", "2", "--company", "2", "--user", "ZELTA"});
    EXPECT_EQ(same.exitCode, 0) << same.out << same.err;
    EXPECT_EQ(tool({"diff", db(), "--company", "1", "--user", "ZELTA"}).exitCode, 2);
    EXPECT_EQ(tool({"diff", db(), "--company", "1,4", "--user", "ZELTA"}).exitCode, 1); // 4 has no record
}

TEST_F(ParamsTool, AnImportIntoThreeCompaniesSavesThoseTheRulesAcceptAndListsTheRefusal)
{
    // Returns deducted from titles need a write-off type: companies 1 and 2 have one, 3 not.
    asOwner("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_BAIXA_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 2");
    const QString path = fileWith([](QJsonObject& columns) {
        columns["ABATIMENTO_TITULO_DEVOLUCAO"] = 1;
        columns["PORTA_IMPRESSAO_ETIQUETAS"] = "LPT9"; // in the file, left out by --only
    });
    const QStringList arguments = {"import", db(), path, "--company", "1,2,3", "--only",
                                   "ABATIMENTO_TITULO_DEVOLUCAO", "--user", "ZELTA"};
    const std::string before = snapshot();

    const Outcome dryRun = tool(arguments + QStringList{"--dry-run"});
    EXPECT_EQ(dryRun.exitCode, 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_NE(dryRun.out.find("Empresa 2: nenhuma regra falhou; nada foi gravado (--dry-run).\n"
                              "  Utiliza Abatimento de Título: Não -> Sim\n"),
              std::string::npos)
        << dryRun.out;

    const std::string company3 = dump("(SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 3) R");
    const Outcome run = tool(arguments);
    EXPECT_EQ(run.exitCode, 1);
    for (const char* line : {"Parâmetros da empresa 1 atualizados.", "Parâmetros da empresa 2 atualizados.",
                             "Tipo Baixa Deve Ser Informado !", "Nada foi gravado na empresa 3."})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(dump("(SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 3) R"), company3);
    EXPECT_EQ(joined(*session, "SELECT ABATIMENTO_TITULO_DEVOLUCAO || '/' || PORTA_IMPRESSAO_ETIQUETAS "
                               "FROM ZELTA_MAT.PARAMETRO_MATERIAIS ORDER BY CODIGO_EMPRESA"),
              "1/LPT1,1/LPT1,0/LPT1");
}

} // namespace
