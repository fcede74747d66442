#include "src/supplies_parameters/model/ListasParametros.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Query.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Where a list is stored. The reading gives the row's key as IDENTIDADE, then `colunas`,
// then what the editor shows beside them; its parameter is the owner, DONO.
struct TabelaLista {
    ListaParametros lista;
    const char* grade;
    const char* tabela;
    const char* dono; // the record's ID_PARAMETRO_MATERIAIS or the company
    const char* identidade;
    const char* sequencia;
    std::vector<const char*> colunas;
    std::vector<std::string> leitura;
};

const std::vector<TabelaLista>& Tabelas()
{
    static const std::vector<TabelaLista> tabelas = {
        {ListaParametros::FaixasParticipantes,
         "dbgParticipantes",
         "ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
         "ID_PARAMETRO_MATERIAIS",
         "ID_PARAM_COTACAO_PARTICIPANTE",
         "ZELTA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE",
         {"VALOR_INICIAL", "VALOR_FINAL", "QUANTIDADE_PARTICIPANTE"},
         {"SELECT P.ID_PARAM_COTACAO_PARTICIPANTE IDENTIDADE, P.VALOR_INICIAL, P.VALOR_FINAL,",
          "       P.QUANTIDADE_PARTICIPANTE",
          "  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P",
          " WHERE P.ID_PARAMETRO_MATERIAIS = :DONO",
          " ORDER BY P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE"}},
        {ListaParametros::UsuariosCompras,
         "cxGrid1",
         "ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP",
         "CODIGO_EMPRESA",
         "ID_PARAMETRO_MATERIAIS_USUARIO",
         "ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO",
         {"USUARIO"},
         {"SELECT U.ID_PARAMETRO_MATERIAIS_USUARIO IDENTIDADE, U.USUARIO",
          "  FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP U",
          " WHERE U.CODIGO_EMPRESA = :DONO",
          " ORDER BY U.USUARIO"}},
        {ListaParametros::MateriaisCodigoBarras,
         "grd_MateriaisLeituraCodBarrasObrigatorio",
         "ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS",
         "CODIGO_EMPRESA",
         "ID_MATERIAL_SAIDA_CODBARRAS",
         "ZELTA_MAT.SQ_MATERIAL_SAIDA_CODBARRAS",
         {"CODIGO_MATERIAL", "TIPO_CODIGO_BARRA"},
         {"SELECT S.ID_MATERIAL_SAIDA_CODBARRAS IDENTIDADE, S.CODIGO_MATERIAL, S.TIPO_CODIGO_BARRA, M.NOME",
          "  FROM ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS S",
          "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL",
          " WHERE S.CODIGO_EMPRESA = :DONO",
          " ORDER BY S.CODIGO_MATERIAL"}},
    };
    return tabelas;
}

const TabelaLista& Tabela(ListaParametros lista)
{
    for (const TabelaLista& tabela : Tabelas())
        if (tabela.lista == lista)
            return tabela;
    throw std::logic_error("unknown list");
}

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

QString ValorDaFaixa(double valor) { return Texto(data::formatFloat(kFormatoValorFaixa, valor)); }

// The barcode types the material grid offers.
QString TipoCodigoBarra(std::int64_t tipo) { return tipo == 1 ? QStringLiteral("Prefixo 2") : QStringLiteral("Simples"); }

LinhaLista Material(std::int64_t material, std::int64_t tipo, const data::Variant& nome)
{
    LinhaLista linha{{data::Variant(static_cast<double>(material)), data::Variant(static_cast<double>(tipo))},
                     QString::number(material), TipoCodigoBarra(tipo), {}, nome};
    if (!nome.isNull())
        linha.chave += " - " + Texto(nome.toText());
    return linha;
}

bool Numero(const data::Variant& valor)
{
    return valor.type() == data::VariantType::Integer || valor.type() == data::VariantType::Float;
}

bool MesmoValor(const data::Variant& um, const data::Variant& outro)
{
    if (um.isNull() || outro.isNull())
        return um.isNull() && outro.isNull();
    if (Numero(um) && Numero(outro))
        return um.toFloat() == outro.toFloat();
    return um.toText() == outro.toText();
}

data::Variant Dono(const TabelaLista& tabela, const data::Variant& registro, std::int64_t empresa)
{
    if (std::string(tabela.dono) == "CODIGO_EMPRESA")
        return data::Variant(static_cast<double>(empresa));
    return registro;
}

// The rows of `linhas` that `outras` has no row like, each row of `outras` matching once.
LinhasLista SemPar(const LinhasLista& linhas, const LinhasLista& outras)
{
    std::vector<bool> usadas(outras.size(), false);
    LinhasLista sobram;
    for (const LinhaLista& linha : linhas) {
        bool achada = false;
        for (std::size_t i = 0; i < outras.size() && !achada; ++i)
            if (!usadas[i] && linha.MesmaLinha(outras[i]))
                achada = usadas[i] = true;
        if (!achada)
            sobram.push_back(linha);
    }
    return sobram;
}

} // namespace

QString LinhaLista::Texto() const
{
    return detalhe.isEmpty() ? chave : chave + " (" + detalhe + ")";
}

bool LinhaLista::MesmaLinha(const LinhaLista& outra) const
{
    return std::equal(valores.begin(), valores.end(), outra.valores.begin(), outra.valores.end(), MesmoValor);
}

bool AntesNaLista(const LinhaLista& uma, const LinhaLista& outra)
{
    for (std::size_t i = 0; i < uma.valores.size() && i < outra.valores.size(); ++i) {
        const data::Variant& a = uma.valores[i];
        const data::Variant& b = outra.valores[i];
        if (MesmoValor(a, b))
            continue;
        if (a.isNull() || b.isNull())
            return a.isNull();
        if (Numero(a) && Numero(b))
            return a.toFloat() < b.toFloat();
        return a.toText() < b.toText();
    }
    return uma.valores.size() < outra.valores.size();
}

const std::vector<ListaParametros>& TodasAsListas()
{
    static const std::vector<ListaParametros> listas = [] {
        std::vector<ListaParametros> emOrdem;
        for (const GradeEditor& grade : GradesEditor())
            for (const TabelaLista& tabela : Tabelas())
                if (grade.nome == tabela.grade)
                    emOrdem.push_back(tabela.lista);
        if (emOrdem.size() != Tabelas().size())
            throw std::logic_error("a list's grid is missing from the editor's forms");
        return emOrdem;
    }();
    return listas;
}

const GradeEditor& GradeDaLista(ListaParametros lista)
{
    const std::string nome = Tabela(lista).grade;
    for (const GradeEditor& grade : GradesEditor())
        if (grade.nome == nome)
            return grade;
    throw std::logic_error("a list's grid is missing from the editor's forms: " + nome);
}

QString ResumoDaLista(ListaParametros lista, std::size_t linhas)
{
    switch (lista) {
    case ListaParametros::FaixasParticipantes:
        return QCoreApplication::translate("ListasParametros", "%1 faixa(s)").arg(linhas);
    case ListaParametros::UsuariosCompras:
        return QCoreApplication::translate("ListasParametros", "%1 usuário(s)").arg(linhas);
    case ListaParametros::MateriaisCodigoBarras:
        return QCoreApplication::translate("ListasParametros", "%1 material(is)").arg(linhas);
    }
    return {};
}

LinhasLista LeLista(ListaParametros lista, const data::Variant& registro, std::int64_t empresa)
{
    const TabelaLista& tabela = Tabela(lista);
    const data::Variant dono = Dono(tabela, registro, empresa);
    LinhasLista linhas;
    if (dono.isNull())
        return linhas;
    data::Query leitura;
    leitura.setSql(tabela.leitura);
    leitura.paramByName("DONO").setValue(dono);
    for (leitura.open(); !leitura.eof(); leitura.next()) {
        const auto valor = [&](const char* coluna) { return leitura.fieldByName(coluna).value(); };
        LinhaLista linha;
        switch (lista) {
        case ListaParametros::FaixasParticipantes:
            linha = LinhaFaixa(valor("VALOR_INICIAL").toFloat(), valor("VALOR_FINAL").toFloat(),
                               leitura.fieldByName("QUANTIDADE_PARTICIPANTE").asInteger());
            break;
        case ListaParametros::UsuariosCompras: linha = LinhaUsuarioCompras(Texto(valor("USUARIO").toText())); break;
        case ListaParametros::MateriaisCodigoBarras:
            linha = Material(leitura.fieldByName("CODIGO_MATERIAL").asInteger(),
                             leitura.fieldByName("TIPO_CODIGO_BARRA").asInteger(), valor("NOME"));
            break;
        }
        linha.identidade = valor("IDENTIDADE");
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

LinhaLista LinhaFaixa(double valorInicial, double valorFinal, std::int64_t participantes)
{
    return {{data::Variant(valorInicial), data::Variant(valorFinal), data::Variant(static_cast<double>(participantes))},
            QCoreApplication::translate("ListasParametros", "%1 a %2")
                .arg(ValorDaFaixa(valorInicial), ValorDaFaixa(valorFinal)),
            QCoreApplication::translate("ListasParametros", "%1 participante(s)").arg(participantes),
            {},
            {}};
}

LinhaLista LinhaUsuarioCompras(const QString& usuario)
{
    return {{data::Variant(usuario.toStdString())}, usuario, {}, {}, {}};
}

std::optional<LinhaLista> LinhaMaterialCodigoBarras(std::int64_t material, std::int64_t tipoCodigoBarra)
{
    data::Query cadastro;
    cadastro.setSqlText("SELECT M.NOME FROM ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    cadastro.paramByName("CODIGO_MATERIAL").setAsFloat(static_cast<double>(material));
    cadastro.open();
    if (cadastro.isEmpty())
        return std::nullopt;
    return Material(material, tipoCodigoBarra, cadastro.fieldByName("NOME").value());
}

DiferencaLista ComparaLista(const LinhasLista& atual, const LinhasLista& nova)
{
    return {SemPar(nova, atual), SemPar(atual, nova)};
}

void AplicaDiferenca(ListaParametros lista, const DiferencaLista& diferenca, const data::Variant& registro,
                     std::int64_t empresa)
{
    const TabelaLista& tabela = Tabela(lista);
    const data::Variant dono = Dono(tabela, registro, empresa);
    // The lost rows go first: a material comes back with another barcode type.
    data::Query remove;
    remove.setSqlText(std::string("DELETE FROM ") + tabela.tabela + " WHERE " + tabela.dono + " = :DONO AND " +
                      tabela.identidade + " = :IDENTIDADE");
    for (const LinhaLista& linha : diferenca.perde) {
        remove.paramByName("DONO").setValue(dono);
        remove.paramByName("IDENTIDADE").setValue(linha.identidade);
        remove.execSql();
    }
    std::string colunas = std::string(tabela.dono) + ", " + tabela.identidade;
    std::string valores = std::string(":DONO, ") + tabela.sequencia + ".NEXTVAL";
    for (const char* coluna : tabela.colunas) {
        colunas += std::string(", ") + coluna;
        valores += std::string(", :") + coluna;
    }
    data::Query insere;
    insere.setSqlText(std::string("INSERT INTO ") + tabela.tabela + " (" + colunas + ") VALUES (" + valores + ")");
    for (const LinhaLista& linha : diferenca.ganha) {
        insere.paramByName("DONO").setValue(dono);
        for (std::size_t i = 0; i < tabela.colunas.size(); ++i)
            insere.paramByName(tabela.colunas[i]).setValue(linha.valores.at(i));
        insere.execSql();
    }
}
