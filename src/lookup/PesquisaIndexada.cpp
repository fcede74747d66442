#include "src/lookup/PesquisaIndexada.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// A column with a contained-text index, and the view that reaches it: every column of
// the table under its own name, and the column's search text (TextoPesquisa) under
// colunaBusca. Both engines have the view.
struct IndiceDeTexto {
    const char* tabela;
    const char* coluna;
    const char* visao;
    const char* colunaBusca;
};

constexpr IndiceDeTexto Indices[] = {
    {"ZELTA_MAT.MATERIAL", "NOME", "ZELTA_MAT.V_MATERIAL_PESQUISA", "NOME_PESQUISA"},
};

// A trigram index needs three characters in a row of the pattern; a shorter text is
// read by the ordinary comparison, which is as fast then.
constexpr int MenorTrechoIndexavel = 3;

// The operators the lookup turns into LIKE (Predicado).
bool usaLike(const std::string& operador) { return Predicado(operador, {}).texto.starts_with("LIKE "); }

bool temTrechoIndexavel(const std::string& texto)
{
    const QString valor = QString::fromStdString(texto).trimmed();
    int seguidos = 0;
    int maior = 0;
    for (const uint c : valor.toUcs4()) {
        seguidos = c == '%' || c == '_' ? 0 : seguidos + 1;
        maior = std::max(maior, seguidos);
    }
    return maior >= MenorTrechoIndexavel;
}

// One item of a plain column list: a column name, with or without an alias.
struct Item {
    QString coluna;
    QString nome; // the field it gives, as the engine names it
};

std::optional<Item> itemSimples(const QString& texto)
{
    static const QRegularExpression item(
        QStringLiteral(R"re(^\s*([A-Za-z_][A-Za-z0-9_$#]*)(?:\s+(?:AS\s+)?(?:"([^"]+)"|([A-Za-z_][A-Za-z0-9_$#]*)))?\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achado = item.match(texto);
    if (!achado.hasMatch())
        return std::nullopt;
    const QString coluna = achado.captured(1).toUpper();
    if (coluna == "ROWID" || coluna == "DISTINCT" || coluna == "ALL")
        return std::nullopt;
    if (achado.hasCaptured(2))
        return Item{coluna, achado.captured(2)};
    if (achado.hasCaptured(3))
        return Item{coluna, achado.captured(3).toUpper()};
    return Item{coluna, coluna};
}

// "SELECT <plain columns> FROM <table>" and nothing else: its column list.
std::optional<QString> colunasDe(const QString& comando, const char* tabela)
{
    const QRegularExpression forma(
        QStringLiteral(R"(^\s*SELECT\s+(.+?)\s+FROM\s+%1\s*$)").arg(QRegularExpression::escape(tabela)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch achado = forma.match(comando);
    if (!achado.hasMatch())
        return std::nullopt;
    return achado.captured(1);
}

// Whether the plain column list gives `campo` from the indexed column; every item
// must be plain.
bool campoDaColunaIndexada(const QString& colunas, const QString& campo, const IndiceDeTexto& indice)
{
    bool achado = false;
    for (const QString& texto : colunas.split(',')) {
        const std::optional<Item> item = itemSimples(texto);
        if (!item)
            return false;
        if (item->nome == campo && item->coluna == indice.coluna)
            achado = true;
    }
    return achado;
}

} // namespace

std::string ComandoDaPesquisa(const std::string& comando, const PesquisaDigitada& pesquisa)
{
    if (pesquisa.modo == ModoCaixa::Identico || !usaLike(pesquisa.operador) || !temTrechoIndexavel(pesquisa.texto))
        return comando;
    const QString texto = QString::fromStdString(comando);
    const QString campo = QString::fromStdString(pesquisa.campo);
    for (const IndiceDeTexto& indice : Indices) {
        const std::optional<QString> colunas = colunasDe(texto, indice.tabela);
        if (!colunas || !campoDaColunaIndexada(*colunas, campo, indice))
            continue;
        return "SELECT " + colunas->toStdString() + " FROM " + indice.visao + " WHERE " + indice.colunaBusca
               + " LIKE " + TextoPesquisa(std::string(":") + ParametroPesquisa);
    }
    return comando;
}
