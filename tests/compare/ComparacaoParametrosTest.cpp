#include "tests/common/ParamsDatabase.h"

#include "src/supplies_parameters/model/ComparacaoParametros.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The save's questions, answered Yes; notices are dropped.
class AnswersYes : public PerguntasGravacao {
public:
    bool Confirma(const QString&) override { return true; }
    void Informa(const QString&) override {}
};

class ComparacaoParametros : public ParamsDatabase {
protected:
    void SetUp() override
    {
        ParamsDatabase::SetUp();
        login("ZELTA"); // sees every company
    }

    static const CampoEditor& field(const std::string& column)
    {
        const auto& fields = CamposEditor();
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const CampoEditor& campo) { return campo.coluna == column; });
        if (found == fields.end())
            throw std::runtime_error("no field " + column);
        return *found;
    }
    static const LinhaComparacao* row(const ComparacaoEmpresas& comparacao, const std::string& column)
    {
        for (const LinhaComparacao& linha : comparacao.linhas)
            if (linha.campo && linha.campo->coluna == column)
                return &linha;
        return nullptr;
    }

    std::string storedRecord(int company)
    {
        return dump("(SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = " + std::to_string(company) +
                    ") R");
    }
    std::string everythingACopyWrites()
    {
        return snapshotOf({"ZELTA_MAT.PARAMETRO_MATERIAIS", "DBA_JOBS", "ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                           "ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP"});
    }

    static std::string reasons(const ResultadoCopia& result)
    {
        std::string text = result.erro.toStdString();
        for (const AchadoValidacao& refusal : result.recusas)
            text += "\n" + TextoRecusa(refusal).toStdString();
        return text;
    }

    // Company 4 gets a record: every field company 1 has that may be carried.
    void giveCompany4TheRecordOf1()
    {
        std::vector<const CampoEditor*> all;
        for (const CampoEditor& campo : CamposEditor())
            if (CopiavelEntreEmpresas(campo))
                all.push_back(&campo);
        AnswersYes yes;
        const auto results = AplicaEmEmpresas(ValoresDaEmpresa(1, all), {4}, yes, false);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(results[0].situacao, ResultadoCopia::Situacao::Gravada) << reasons(results[0]);
        ASSERT_TRUE(results[0].novoRegistro);
    }

    // Company 1 deducts returns from titles; company 2 has the write-off type that
    // needs, company 3 not.
    void prepareDeductionCopy()
    {
        asOwner("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ABATIMENTO_TITULO_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 1;"
                "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_BAIXA_DEVOLUCAO = 1 WHERE CODIGO_EMPRESA = 2");
        giveCompany4TheRecordOf1();
        asOwner("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ABATIMENTO_TITULO_DEVOLUCAO = 0 WHERE CODIGO_EMPRESA = 4");
    }
    std::vector<ResultadoCopia> copyDeduction(bool dryRun)
    {
        AnswersYes yes;
        return AplicaEmEmpresas(ValoresDaEmpresa(1, {&field("ABATIMENTO_TITULO_DEVOLUCAO")}), {2, 3, 4}, yes, dryRun);
    }
};

TEST_F(ComparacaoParametros, FieldsComeFromTheEditorsTabsWithTheirCaptions)
{
    struct Case {
        const char* column;
        const char* tab;
        const char* caption;
        TipoCampoEditor kind;
    };
    const Case cases[] = {
        {"SEQUENCIAL_CATEGORIA_DEV", "Devolução", "Categoria Saída", TipoCampoEditor::Texto},
        {"ABATIMENTO_TITULO_DEVOLUCAO", "Devolução", "Utiliza Abatimento de Título", TipoCampoEditor::Marcacao},
        {"EMPENHO_OBJETO_COMPRA_DIRETA", "Compras", "Direta", TipoCampoEditor::Opcoes},
        {"FAIXA_NUMERICA_SUPRIMENTO_FIM", "Geral", "Suprimentos a", TipoCampoEditor::Texto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const CampoEditor& campo = field(c.column);
        EXPECT_EQ(campo.AbaTraduzida().toStdString(), c.tab);
        EXPECT_EQ(campo.LegendaTraduzida().toStdString(), c.caption);
        EXPECT_EQ(campo.tipo, c.kind);
    }
    EXPECT_EQ(field("SEQUENCIAL_CATEGORIA_DEV").descricoes, std::vector<std::string>{"DESCRICAO_CATEGORIA_DEV"});
    EXPECT_EQ(field("EMPENHO_OBJETO_COMPRA_DIRETA").TextoOpcao("I").toStdString(), "Por Item");
    EXPECT_TRUE(field("FAIXA_NUMERICA_ATIVAR").compartilhado);
    EXPECT_FALSE(CopiavelEntreEmpresas(field("FAIXA_NUMERICA_ATIVAR")));
}

TEST_F(ComparacaoParametros, TwoCompaniesSideBySideWithTheirDifferencesAndTheSharedSettingsOnce)
{
    const ComparacaoEmpresas comparacao = ComparaEmpresas({1, 3});
    EXPECT_TRUE(comparacao.Difere());
    ASSERT_EQ(comparacao.nomes.size(), 2u);

    const LinhaComparacao* reserves = row(comparacao, "GERA_RESERVA_PREVENTIVA");
    ASSERT_TRUE(reserves);
    EXPECT_TRUE(reserves->difere);
    EXPECT_EQ(reserves->valores, (std::vector<QString>{"Não", "Sim"}));
    const LinhaComparacao* port = row(comparacao, "PORTA_IMPRESSAO_ETIQUETAS");
    ASSERT_TRUE(port);
    EXPECT_FALSE(port->difere);
    EXPECT_EQ(port->valores, (std::vector<QString>{"LPT1", "LPT1"}));
    const LinhaComparacao* direct = row(comparacao, "EMPENHO_OBJETO_COMPRA_DIRETA");
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->valores.front().toStdString(), "Única");

    const LinhaComparacao* ranges = row(comparacao, "FAIXA_NUMERICA_ATIVAR");
    ASSERT_TRUE(ranges);
    EXPECT_TRUE(ranges->compartilhado);
    EXPECT_EQ(ranges->valores.size(), 1u);
    EXPECT_FALSE(ranges->difere);
    int productLines = 0;
    for (const LinhaComparacao& linha : comparacao.linhas) {
        if (!linha.compartilhado)
            EXPECT_EQ(linha.valores.size(), 2u) << linha.legenda.toStdString();
        else if (linha.legenda.startsWith("Linha de produto: ")) {
            ++productLines;
            EXPECT_EQ(linha.aba.toStdString(), "Normativa BRC");
            EXPECT_EQ(linha.valores.size(), 1u);
        }
    }
    EXPECT_GT(productLines, 0);

    EXPECT_FALSE(ComparaEmpresas({2, 2}).Difere());
    EXPECT_THROW(ComparaEmpresas({1, 4}), ErroComparacao); // company 4 has no record
    EXPECT_THROW(ComparaEmpresas({1}), ErroComparacao);
}

TEST_F(ComparacaoParametros, ACopyToThreeCompaniesSavesTheTwoTheRulesAcceptAndLeavesTheRefusedOneUntouched)
{
    prepareDeductionCopy();
    const std::string company3 = storedRecord(3);
    const std::string jobs = dump("DBA_JOBS");

    const auto results = copyDeduction(false);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].empresa, 2);
    EXPECT_EQ(results[0].situacao, ResultadoCopia::Situacao::Gravada);
    EXPECT_EQ(results[2].situacao, ResultadoCopia::Situacao::Gravada);
    EXPECT_EQ(results[1].situacao, ResultadoCopia::Situacao::Recusada);
    ASSERT_EQ(results[1].recusas.size(), 1u);
    EXPECT_EQ(results[1].recusas[0].campo, "CODIGO_BAIXA_DEVOLUCAO");
    EXPECT_EQ(results[1].recusas[0].mensagem.toStdString(), "Tipo Baixa Deve Ser Informado !");

    for (const char* company : {"2", "4"})
        EXPECT_EQ(std::get<std::int64_t>(scalar("SELECT ABATIMENTO_TITULO_DEVOLUCAO FROM ZELTA_MAT.PARAMETRO_MATERIAIS "
                                                "WHERE CODIGO_EMPRESA = " + std::string(company))),
                  1)
            << company;
    EXPECT_EQ(storedRecord(3), company3);
    EXPECT_EQ(dump("DBA_JOBS"), jobs); // company 3's reservation job stays as it was
}

TEST_F(ComparacaoParametros, ADryRunListsWhatWouldChangeAndWhatIsRefusedAndWritesNothing)
{
    prepareDeductionCopy();
    const std::string before = everythingACopyWrites();

    const auto results = copyDeduction(true);

    EXPECT_EQ(everythingACopyWrites(), before);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].situacao, ResultadoCopia::Situacao::Gravada);
    ASSERT_EQ(results[0].alteracoes.size(), 1u);
    const AlteracaoCampo& change = results[0].alteracoes[0];
    EXPECT_EQ(change.legenda.toStdString(), "Utiliza Abatimento de Título");
    EXPECT_EQ(change.antes.toStdString(), "Não");
    EXPECT_EQ(change.depois.toStdString(), "Sim");
    EXPECT_EQ(results[1].situacao, ResultadoCopia::Situacao::Recusada);
    EXPECT_FALSE(results[1].recusas.empty());

    // Done for real afterwards, the same copy gives the same outcome.
    const auto saved = copyDeduction(false);
    EXPECT_EQ(saved[0].situacao, ResultadoCopia::Situacao::Gravada);
    EXPECT_EQ(copyDeduction(false)[0].situacao, ResultadoCopia::Situacao::SemAlteracao);
}

} // namespace
