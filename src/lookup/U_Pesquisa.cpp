#include "src/lookup/U_Pesquisa.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/AspasSql.h"

#include <QAction>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace {

std::string aparado(const std::string& texto)
{
    return QString::fromStdString(texto).trimmed().toStdString();
}

std::string minusculas(const std::string& texto)
{
    return QString::fromStdString(texto).toLower().toStdString();
}

std::string maiusculas(const std::string& texto)
{
    return QString::fromStdString(texto).toUpper().toStdString();
}

// Index of the last line holding `marca`; -1 when none does.
int ultimaLinhaCom(const std::vector<std::string>& linhas, const char* marca)
{
    // Searching from the end finds the dialog's own marker even when the caller's statement, which
    // stands before it, contains the same text.
    for (int linha = int(linhas.size()) - 1; linha >= 0; --linha)
        if (linhas[linha].find(marca) != std::string::npos)
            return linha;
    return -1;
}

// Saved values of a query's parameters, to give back after its text is replaced.
struct ValorParametro {
    std::string nome;
    data::FieldType tipo;
    data::Variant valor;
    // False for a parameter that never received a value; devolveParametros leaves such a parameter
    // alone.
    bool atribuido;
};

std::vector<ValorParametro> guardaParametros(data::Query& query)
{
    std::vector<ValorParametro> guardados;
    for (std::size_t i = 0; i < query.params().size(); ++i) {
        const data::Param& parametro = query.params()[i];
        // The values are copied, so they remain usable after setSql has replaced the statement
        // they came from.
        guardados.push_back({parametro.name(), parametro.dataType(), parametro.value(), parametro.isBound()});
    }
    return guardados;
}

void devolveParametros(data::Query& query, const std::vector<ValorParametro>& guardados)
{
    for (const ValorParametro& guardado : guardados) {
        data::Param* parametro = query.params().find(guardado.nome);
        // A parameter that the new text no longer mentions is skipped.
        if (!parametro || !guardado.atribuido)
            continue;
        parametro->setDataType(guardado.tipo);
        parametro->setValue(guardado.valor);
    }
}

std::size_t posicaoSemCaixa(const std::string& texto, const std::string& procurado)
{
    // Only the text is lowered, so the word searched for must already be in lower case.
    return minusculas(texto).find(procurado);
}

// The statement of OrdenaPorTitulo, split at its first "where" and first "order by".
struct PartesSql {
    std::string cabeca;
    std::string condicao;
    std::string ordemAnterior;
};

PartesSql separaSql(const std::string& sql)
{
    constexpr std::size_t tamanhoWhere = 5;   // "where"
    constexpr std::size_t tamanhoOrderBy = 8; // "order by"
    const std::size_t w = posicaoSemCaixa(sql, "where");
    const std::size_t o = posicaoSemCaixa(sql, "order by");
    // The statement ends with a line break, which belongs to neither part.
    const std::size_t fim = sql.empty() ? 0 : sql.size() - 1;
    auto trecho = [&sql](std::size_t de, std::size_t ate) {
        // An empty or reversed range gives an empty string, as when nothing follows the keyword.
        return de < ate ? sql.substr(de, ate - de) : std::string();
    };
    // For "SELECT * FROM T where A = 1 order by B" and its line break, w is 16, o is 28 and fim is
    // 38. The head is "SELECT * FROM T ", the condition " A = 1 " and the previous ordering "B".
    PartesSql partes;
    if (w != std::string::npos && o == std::string::npos) {
        partes.cabeca = sql.substr(0, w);
        partes.condicao = trecho(w + tamanhoWhere, fim);
    } else if (w == std::string::npos && o != std::string::npos) {
        partes.cabeca = sql.substr(0, o);
        // The extra 1 skips the space after "order by", since this part is later compared
        // untrimmed; the condition needs no such step because sqlOrdenado trims it.
        partes.ordemAnterior = trecho(o + tamanhoOrderBy + 1, fim);
    } else if (w != std::string::npos && o != std::string::npos) {
        partes.cabeca = sql.substr(0, w);
        partes.condicao = trecho(w + tamanhoWhere, o);
        partes.ordemAnterior = trecho(o + tamanhoOrderBy + 1, fim);
    } else {
        partes.cabeca = sql;
    }
    return partes;
}

std::string sqlOrdenado(const std::string& sql, const std::string& campo)
{
    const PartesSql partes = separaSql(sql);
    std::string novo = partes.cabeca;
    const std::string condicao = aparado(partes.condicao);
    if (!condicao.empty())
        novo += " where " + condicao;
    // The direction is remembered in the statement itself. The first click on a column writes the
    // ASC text, a second click finds exactly that text and writes DESC, and a third no longer
    // finds it and returns to ASC. Clicking another column starts at ASC.
    const bool ascendente = sql.find(" order by " + campo + " ASC /* ORDER ASC */") != std::string::npos;
    const std::string direcao = ascendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */";
    if (partes.ordemAnterior != campo)
        novo += " order by " + campo + direcao;
    return novo;
}

} // namespace

std::string TextoPesquisa(const std::string& expressao)
{
    return "ZELTA.TEXTO_PESQUISA(" + expressao + ")";
}

std::string ComparaSemCaixaNemAcentos(const std::string& sql)
{
    static const QRegularExpression comparacao(
        QStringLiteral(R"(([A-Za-z_][A-Za-z0-9_$#.]*|"[^"]+")\s+like\s+(:wordsearch)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QString texto = QString::fromStdString(sql);
    if (texto.contains(QStringLiteral("TEXTO_PESQUISA("), Qt::CaseInsensitive))
        return sql;
    texto.replace(comparacao, QStringLiteral("ZELTA.TEXTO_PESQUISA(\\1) LIKE ZELTA.TEXTO_PESQUISA(\\2)"));
    return texto.toStdString();
}

Comparacao Predicado(const std::string& operador, const std::string& valor)
{
    // Blanks around the typed text are dropped before the wildcards go on: " ana " gives "%ana%"
    // for Contendo, "ana%" for Iniciado and "%ana" for Finalizado.
    const std::string texto = aparado(valor);
    const std::string parametro = std::string(":") + ParametroPesquisa + " ";
    if (operador == "Contendo")
        return {"LIKE " + parametro, "%" + texto + "%"};
    if (operador == "Iniciado")
        return {"LIKE " + parametro, texto + "%"};
    if (operador == "Finalizado")
        return {"LIKE " + parametro, "%" + texto};
    // The other operators go into the SQL as they are, so operador must be a comparison the
    // database knows, such as "<=".
    return {operador + " " + parametro, texto};
}

CondicaoPesquisa MontaCondicao(const std::string& campo, ModoCaixa modo, const std::string& operador,
                               const std::string& texto)
{
    const std::string coluna = NomeEntreAspas(campo);
    Comparacao comparacao = Predicado(operador, texto);
    if (modo == ModoCaixa::Identico)
        return {"WHERE " + coluna + " " + comparacao.texto, comparacao.valor};
    const std::string parametro = std::string(":") + ParametroPesquisa;
    comparacao.texto.replace(comparacao.texto.find(parametro), parametro.size(), TextoPesquisa(parametro));
    return {"WHERE " + TextoPesquisa(coluna) + " " + comparacao.texto, comparacao.valor};
}

void TrocaCondicao(std::vector<std::string>& linhas, const std::vector<std::string>& condicao)
{
    // Both positions are taken before anything is erased, and the erased range starts at onde, so
    // onde is still the right place for the insertion.
    const int ordem = ultimaLinhaCom(linhas, ClausulaOrderBy);
    int onde = ultimaLinhaCom(linhas, ClausulaWhere);
    if (onde < 0)
        onde = ordem < 0 ? int(linhas.size()) : ordem;
    else if (ordem > onde)
        linhas.erase(linhas.begin() + onde, linhas.begin() + ordem);
    // The marker is written back with the condition so that the next search can find it. With the
    // condition marker at 3 and the order marker at 4, the WHERE line lands at 4 and the order
    // marker moves to 5; the next search erases 3 and 4 and inserts two lines again.
    std::vector<std::string> novas{ClausulaWhere};
    novas.insert(novas.end(), condicao.begin(), condicao.end());
    linhas.insert(linhas.begin() + onde, novas.begin(), novas.end());
}

void TrocaOrdem(std::vector<std::string>& linhas, const std::string& campo)
{
    const int ordem = ultimaLinhaCom(linhas, ClausulaOrderBy);
    // Everything from the marker to the end goes, including an ORDER BY line the dialog added at
    // opening, so nothing but the ordering may follow the marker.
    if (ordem >= 0)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    linhas.push_back(ClausulaOrderBy);
    linhas.push_back("ORDER BY " + NomeEntreAspas(campo));
}

bool TemUmaLinha(data::Query& query)
{
    // An empty result is ruled out first, so callers that confirm a lone row never do so without
    // one.
    return !query.isEmpty() && !query.fetchUpTo(1);
}

bool MesmoNome(const std::string& a, const std::string& b)
{
    return maiusculas(a) == maiusculas(b);
}

std::vector<std::string> NomesDosCampos(data::Query& query)
{
    std::vector<std::string> nomes;
    for (std::size_t i = 0; i < query.fieldCount(); ++i)
        nomes.push_back(query.field(i).fieldName());
    return nomes;
}

void MostraCampos(ui::DataGrid& grade, bool ocultaRowid)
{
    // A grid without a data source or query is left as it is.
    data::Query* query = grade.dataSource() ? grade.dataSource()->dataSet() : nullptr;
    if (!query)
        return;
    const int larguraDoCaractere = grade.fontMetrics().averageCharWidth() + 1;
    std::vector<ui::GridColumn> colunas;
    for (std::size_t i = 0; i < query->fieldCount(); ++i) {
        const data::Field& campo = query->field(i);
        const QString nome = QString::fromStdString(campo.fieldName());
        // A field that keeps its name and position reuses the existing column, so its width
        // survives a new search. The bounds test must come first, as the grid may have fewer
        // columns than the query has fields.
        const bool mesmaColuna = int(i) < grade.columnCount() && grade.column(int(i)).fieldName == nome;
        ui::GridColumn coluna = mesmaColuna ? grade.column(int(i)) : ui::GridColumn{};
        if (!mesmaColuna)
            coluna.width = std::clamp(campo.displayWidth(), 6, 50) * larguraDoCaractere;
        coluna.name = nome;
        coluna.fieldName = nome;
        coluna.caption = QString::fromStdString(campo.displayLabel());
        // ROWID is hidden rather than left out, so grid columns and query fields keep the same
        // indexes.
        coluna.visible = !(ocultaRowid && MesmoNome(campo.fieldName(), "ROWID"));
        colunas.push_back(std::move(coluna));
    }
    grade.setColumns(std::move(colunas));
}

void OrdenaPorTitulo(ui::DataGrid& grade, int coluna)
{
    data::Query* query = grade.dataSource() ? grade.dataSource()->dataSet() : nullptr;
    if (!query || coluna < 0 || coluna >= grade.columnCount())
        return;
    ui::HourglassCursor ampulheta;
    const std::string sql = query->sqlText();
    const std::vector<std::string> anterior = query->sql();
    const std::vector<ValorParametro> parametros = guardaParametros(*query);
    const std::string campo = NomeEntreAspas(grade.column(coluna).fieldName.toStdString());
    try {
        query->setSql({sqlOrdenado(sql, campo)});
        devolveParametros(*query, parametros);
        query->close();
        query->open();
    } catch (const std::exception&) {
        ui::dialogs().error(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Erro no filtro!")));
        query->setSql(anterior);
        devolveParametros(*query, parametros);
        query->close();
        query->open();
    }
}

bool EnterNaCaixaDePesquisa(QObject* watched, QEvent* event, const QWidget* caixa, QAction& pesquisa)
{
    if (watched != caixa || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return false;
    // Both event types let through above are key events, so the cast is valid.
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    // Accepting the override keeps the OK shortcut from taking the key.
    event->accept();
    // Qt sends ShortcutOverride ahead of the KeyPress for the same key; triggering on the second
    // alone runs the search once.
    if (event->type() == QEvent::KeyPress)
        pesquisa.trigger();
    return true;
}

FechaAoSair::~FechaAoSair()
{
    // Runs on every way out of the scope, exceptions included.
    query_.close();
}

void PercorreLinhas(data::Query& query, const std::function<void()>& porLinha)
{
    // Declared before volta and so destroyed after it: the cursor is back on its row before the
    // controls are enabled again.
    data::ControlsDisabled semControles(query);
    struct VoltaALinha {
        data::Query& query;
        std::size_t linha;
        // Runs while a failure may be unwinding: a row left half-edited is given up
        // and a failed return keeps the cursor where it stopped, never throwing.
        ~VoltaALinha()
        {
            try {
                if (query.state() == data::DataSetState::Edit || query.state() == data::DataSetState::Insert)
                    query.cancel();
                // Row number 0 means there was no current row to return to, and a query closed
                // meanwhile has none either.
                if (linha > 0 && query.active())
                    query.setRecNo(linha);
            } catch (const std::exception&) {
            }
        }
    } volta{query, query.recNo()};
    // The loop itself moves the cursor, so porLinha must stay on the row it is given; otherwise
    // rows would be skipped or visited twice.
    for (query.first(); !query.eof(); query.next())
        porLinha();
}
