#include "src/framework/C_FiltroGlobal.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/Field.h"
#include "platform/data/TextConversion.h"
#include "platform/sql/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/framework/AspasSql.h"

#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <stdexcept>

namespace {

// The contract with title-click ordering and the lookup dialogs: the ordering follows it.
const std::string kMarcaOrderBy = "/* Clausula ORDER BY */";
// The leading blank belongs to the suffix: it separates name and direction in a list item, and its
// length is counted when the suffix is cut off or moved.
const std::string kDesc = " desc";

std::string aparado(const std::string& texto)
{
    return QString::fromStdString(texto).trimmed().toStdString();
}

// Field names often differ only at their end: a list is as wide as the longest name of
// the query, with room for its scroll bar.
void MostraNomesInteiros(QListWidget& lista, const QListWidget& todos)
{
    int nomes = 0;
    for (int i = 0; i < todos.count(); ++i)
        nomes = std::max(nomes, lista.fontMetrics().horizontalAdvance(todos.item(i)->text()));
    const int barra = lista.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &lista);
    lista.setMinimumWidth(nomes + barra + 2 * lista.frameWidth() + 8);
}

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A string list as comma text: items joined by commas, an item holding a blank, a
// comma or a double quote enclosed in double quotes (a double quote inside doubled).
std::string commaText(const QListWidget& lista)
{
    // The items NOME and DATA desc give NOME,"DATA desc". An empty item is written as a pair of
    // quotes, so that reading the text back does not lose it.
    std::string texto;
    for (int i = 0; i < lista.count(); ++i) {
        const std::string item = lista.item(i)->text().toStdString();
        const bool precisaAspas = item.empty() || item.find_first_of(" \t\",") != std::string::npos;
        if (i > 0)
            texto += ',';
        texto += precisaAspas ? NomeEntreAspas(item) : item;
    }
    return texto;
}

// The items of a comma text: commas and blanks separate them, except inside double quotes.
QStringList itensDeCommaText(const std::string& commaText)
{
    const QString texto = QString::fromStdString(commaText);
    QStringList itens;
    qsizetype p = 0;
    // A run of separators yields no empty items: A,,B gives two. An empty item comes from a pair
    // of quotes alone.
    auto separador = [&](qsizetype i) { return texto[i] == u',' || texto[i].isSpace(); };
    while (p < texto.size()) {
        if (separador(p)) {
            ++p;
            continue;
        }
        QString item;
        if (texto[p] == u'"') {
            for (++p; p < texto.size(); ++p) {
                if (texto[p] == u'"') {
                    // A doubled quote stands for one quote inside the item; a single one ends it.
                    // If no closing quote comes, the item takes the rest of the text.
                    if (p + 1 < texto.size() && texto[p + 1] == u'"')
                        ++p;
                    else
                        break;
                }
                item += texto[p];
            }
            ++p;
        } else {
            while (p < texto.size() && !separador(p))
                item += texto[p++];
        }
        itens.append(item);
    }
    return itens;
}

// A number the database reads as such; anything else typed for a field that is
// neither text nor date goes in quoted, so it cannot change the statement.
bool ehNumero(const std::string& valor)
{
    // Accepts forms such as -1.5, .5 and 1e3. A decimal comma, as in 1,5, does not match, so that
    // value is quoted.
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return numero.match(QString::fromStdString(valor)).hasMatch();
}

// What the database said about the statement, without the statement itself.
std::string mensagemDoBanco(const std::exception& erro)
{
    if (const auto* doBanco = dynamic_cast<const sql::Error*>(&erro))
        return doBanco->message();
    if (const auto* doAcesso = dynamic_cast<const data::Error*>(&erro))
        return doAcesso->message();
    return erro.what();
}

} // namespace

// Moves the direction out of the quotes that comma text puts round a name with a suffix: "NOME
// desc" becomes "NOME" desc. Each pass rewrites one occurrence, and the loop ends when no suffix
// is followed by a quote.
std::string AjustaOrdemDesc(std::string ordem)
{
    const QString procurado = QString::fromStdString(kDesc + "\"");
    for (;;) {
        const QString texto = QString::fromStdString(ordem);
        const qsizetype achado = texto.indexOf(procurado, 0, Qt::CaseInsensitive);
        if (achado < 0)
            return ordem;
        // Byte positions: the search above is on the same text in UTF-16.
        const std::size_t blank = texto.left(achado).toStdString().size();
        // In "NOME desc" the blank is at byte 5 and the closing quote at 10. Erasing the later
        // position first keeps the earlier one valid for the insert.
        ordem.erase(blank + kDesc.size(), 1);
        ordem.insert(blank, 1, '"');
    }
}

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent)
    : ui::Form(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui::connectGuarded(ui.B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(); });
    ui::connectGuarded(ui.B_Cancela, &QAbstractButton::clicked, this, [this] { reject(); });
    setDialogButtons(*ui.B_OK, *ui.B_Cancela);
    ui::connectGuarded(ui.B_adiciona, &QAbstractButton::clicked, this, [this] { B_adicionaClick(); });
    ui::connectGuarded(ui.B_Remove, &QAbstractButton::clicked, this, [this] { B_RemoveClick(); });
    ui::connectGuarded(ui.ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(); });
    ui::connectGuarded(ui.ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { B_RemoveClick(); });
    ui::connectGuarded(ui.SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(ui.SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(ui.SpeedButton12, &QAbstractButton::clicked, this, [this] { SpeedButton12Click(); });

    const struct {
        QAbstractButton* botao;
        const char* titulo;
        const char* operador;
    } comparacoes[] = {
        {ui.SpeedButton3, QT_TR_NOOP("Valor igual a"), "="},
        {ui.SpeedButton6, QT_TR_NOOP("Diferente de"), "<>"},
        {ui.SpeedButton14, QT_TR_NOOP("Menor que"), "<"},
        {ui.SpeedButton16, QT_TR_NOOP("Maior que"), ">"},
        {ui.SpeedButton13, QT_TR_NOOP("Menor ou igual a"), "<="},
        {ui.SpeedButton15, QT_TR_NOOP("Maior ou igual a"), ">="},
    };
    for (const auto& comparacao : comparacoes)
        ui::connectGuarded(comparacao.botao, &QAbstractButton::clicked, this, [this, comparacao] {
            Acrescenta(Expressao(tr(comparacao.titulo), comparacao.operador));
        });
    const struct {
        QAbstractButton* botao;
        const char* texto;
    } conectores[] = {
        {ui.SpeedButton9, " AND "},
        {ui.SpeedButton8, " OR "},
        {ui.SpeedButton4, " ( "},
        {ui.SpeedButton5, " ) "},
    };
    for (const auto& conector : conectores)
        ui::connectGuarded(conector.botao, &QAbstractButton::clicked, this,
                           [this, conector] { Acrescenta(conector.texto); });
    const struct {
        QAbstractButton* botao;
        int opcao;
    } semelhancas[] = {{ui.SpeedButton7, 1}, {ui.SpeedButton11, 2}, {ui.SpeedButton10, 3}};
    for (const auto& semelhanca : semelhancas)
        ui::connectGuarded(semelhanca.botao, &QAbstractButton::clicked, this,
                           [this, semelhanca] { Acrescenta(ExpressaoLike(semelhanca.opcao)); });
}

// Returns the composed statement, or the query's own current text when the dialog is cancelled,
// which the caller can compare to see that nothing changed. SQL_MAINTABLE, the criterion,
// CONDICAO_EXTRA and the ordering must be set before the call.
std::string TF_FiltroGlobal::Filtro(data::Query& Query, bool Oculto)
{
    MTable = &Query;
    CapturaParametros();
    ListaCampos();
    StrWhere = Criterio();
    if (Oculto) {
        // Without the dialog the same confirmation runs directly; a refused statement leaves by
        // EAbort, so no unconfirmed command is returned.
        B_OKClick();
        return ResultCommand;
    }
    if (ui::showModal(*this) == QDialog::Accepted)
        return ResultCommand;
    return Query.sqlText();
}

// Takes names, types and values from the list's query as it stands. They feed the test run and are
// returned to the caller, which sets them on the new statement.
void TF_FiltroGlobal::CapturaParametros()
{
    ParametersValues.clear();
    data::Params& parametros = MTable->params();
    for (std::size_t i = 0; i < parametros.size(); ++i)
        ParametersValues.push_back({parametros[i].name(), parametros[i].dataType(), parametros[i].value()});
}

void TF_FiltroGlobal::ListaCampos()
{
    ui.ListFieldWhere->clear();
    ui.ListFieldOrder->clear();
    for (std::size_t i = 0; i < MTable->fieldCount(); ++i) {
        const QString nome = QString::fromStdString(MTable->field(i).fieldName());
        ui.ListFieldWhere->addItem(nome);
        bool ordenado = false;
        for (int j = 0; j < ui.ListFieldOrderSelect->count() && !ordenado; ++j) {
            const QString escolhido = ui.ListFieldOrderSelect->item(j)->text();
            ordenado = mesmoNome(escolhido, nome) || mesmoNome(escolhido, nome + QString::fromStdString(kDesc));
        }
        if (!ordenado)
            ui.ListFieldOrder->addItem(nome);
    }
    ui.ListFieldWhere->sortItems();
    ui.ListFieldOrder->sortItems();
    for (QListWidget* lista : {ui.ListFieldWhere, ui.ListFieldOrder, ui.ListFieldOrderSelect})
        MostraNomesInteiros(*lista, *ui.ListFieldWhere);
}

void TF_FiltroGlobal::B_OKClick()
{
    const std::string criterio = aparado(Criterio());
    const std::string extra = aparado(CONDICAO_EXTRA);
    std::string condicao;
    // Each part gets its own brackets, so an OR in one cannot escape the other: A = 1 OR B = 2
    // with C = 3 gives (A = 1 OR B = 2) AND (C = 3). In the second branch one part is empty, so
    // joining them yields just the other.
    if (!criterio.empty() && !extra.empty())
        condicao = "(" + criterio + ") AND (" + extra + ")";
    else if (!criterio.empty() || !extra.empty())
        condicao = "(" + criterio + extra + ")";

    std::string ordem;
    // The marker goes before the ordering so that a later title click can cut the text there and
    // put its own in place.
    if (ui.ListFieldOrderSelect->count() > 0)
        ordem = kMarcaOrderBy + " order by " + AjustaOrdemDesc(aparado(OrdemCommaText()));

    const std::string envolto = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    // The test statement keeps the condition and the ordering, so a mistake in either is reported
    // before the list's own query is touched.
    const std::string teste =
        envolto + (condicao.empty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0") + ordem;
    ResultCommand = envolto + (condicao.empty() ? "" : " where " + condicao) + ordem;
    // Throws when the database refuses the test, so accept is not reached and the dialog stays
    // open with the criterion still in it.
    ConfirmaComando(teste);
    accept();
}

// Runs the statement once with the list's parameters; "1 = 0" keeps it from
// fetching a row. A statement the database refuses is the user's criterion to mend.
void TF_FiltroGlobal::ConfirmaComando(const std::string& comandoTeste)
{
    try {
        Query1.close();
        Query1.setSql({comandoTeste});
        // The statement wraps the list's initial SQL, so its parameters need values here too.
        for (const TParametroFiltro& parametro : ParametersValues) {
            data::Param& param = Query1.paramByName(parametro.Nome);
            param.setValue(parametro.Valor);
            param.setDataType(parametro.Tipo);
        }
        Query1.open();
        Query1.close();
    } catch (const data::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        Query1.close();
        ui::dialogs().error(tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")
                            + QString::fromStdString(mensagemDoBanco(erro)));
        // The user has already been told; EAbort stops the confirmation without carrying the
        // message further.
        throw data::EAbort();
    }
}

// Moves the selected field to the end of the chosen ordering, with the suffix when descending is
// ticked. Position in that list is the sort priority.
void TF_FiltroGlobal::B_adicionaClick()
{
    QListWidgetItem* item = ui.ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString direcao = ui.ckDesc->isChecked() ? QString::fromStdString(kDesc) : QString();
    ui.ListFieldOrderSelect->addItem(item->text() + direcao);
    // Deleting a QListWidgetItem also takes it out of its list, so its text has to be read first.
    delete item;
}

void TF_FiltroGlobal::B_RemoveClick()
{
    QListWidgetItem* item = ui.ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = item->text();
    // NOME desc goes back as plain NOME, the form in which ListaCampos lists the fields.
    if (nome.endsWith(QString::fromStdString(kDesc)))
        nome.chop(qsizetype(kDesc.size()));
    ui.ListFieldOrder->addItem(nome);
    ui.ListFieldOrder->sortItems();
    delete item;
}

// Returns an empty string when no field is selected. A list can keep a current item whose
// selection has been cleared, so both are checked.
std::string TF_FiltroGlobal::CampoSelecionado() const
{
    const QListWidgetItem* item = ui.ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// Asks for a value and builds one comparison on the selected field: for a text field NOME, the
// operator = and the value Ana, the result is "NOME" = 'Ana' with a leading blank. Without a field
// or a value it returns an empty string, which Acrescenta ignores.
std::string TF_FiltroGlobal::Expressao(const QString& titulo, const std::string& operador)
{
    const std::string valor = ui::dialogs().inputBox(titulo, QString(), QString()).toStdString();
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        ui::dialogs().error(tr("Selecione um campo disponível!"));
        return {};
    }
    if (valor.empty())
        return {};
    return " " + NomeEntreAspas(campo) + " " + aparado(operador) + " " + FormataValor(valor);
}

// opcao must be from 1 to 3, as it indexes the titles unchecked. The pattern is quoted as text
// whatever the field's type, without going through FormataValor.
std::string TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const std::string campo = CampoSelecionado();
    if (campo.empty())
        throw std::runtime_error(tr("Nenhum campo foi selecionado !").toStdString());
    const char* titulos[] = {QT_TR_NOOP("Iniciado por"), QT_TR_NOOP("Contendo"), QT_TR_NOOP("Finalizado por")};
    const std::string valor = ui::dialogs().inputBox(tr(titulos[opcao - 1]), QString(), QString()).toStdString();
    if (valor.empty())
        return {};
    const std::string texto = aparado(valor);
    // For Ana, option 1 gives Ana%, option 2 %Ana% and option 3 %Ana.
    const std::string padrao = opcao == 1 ? texto + "%" : opcao == 2 ? "%" + texto + "%" : "%" + texto;
    return " " + NomeEntreAspas(campo) + " like " + TextoEntreAspas(padrao);
}

void TF_FiltroGlobal::SpeedButton12Click()
{
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        ui::dialogs().error(tr("Selecione um campo disponível!"));
        return;
    }
    const std::string inicial = ui::dialogs().inputBox(tr("Valor Inicial"), QString(), QString()).toStdString();
    const std::string fim = ui::dialogs().inputBox(tr("Valor Final"), QString(), QString()).toStdString();
    // Both limits are formatted before anything is appended, so an invalid date in either leaves
    // the criterion untouched.
    const std::string de = FormataValor(inicial);
    const std::string ate = FormataValor(fim);
    Acrescenta(" " + NomeEntreAspas(campo) + " BETWEEN " + de + " AND " + ate);
}

// The typed value as the selected field's kind reads it in a statement.
std::string TF_FiltroGlobal::FormataValor(const std::string& valor)
{
    // Looks the type up by the selected field, so callers check first that there is one.
    switch (MTable->fieldByName(CampoSelecionado()).dataType()) {
    case data::FieldType::String:
        return TextoEntreAspas(valor);
    case data::FieldType::DateTime: {
        double dia = 0;
        try {
            dia = data::textToDate(valor);
        } catch (const data::Error&) {
            ui::dialogs().error(tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
            // Abandons the whole expression once the message has been shown; nothing reaches the
            // criterion.
            throw data::EAbort();
        }
        // The date is written out again from its parsed value, so the statement does not depend on
        // how it was typed. TO_DATE accepts slashes against a mask with hyphens, because
        // punctuation need not match unless the mask asks for an exact format.
        return "TO_DATE('" + data::formatDateTime("dd/mm/yyyy", dia) + "', 'DD-MM-YYYY')";
    }
    default:
        // For a numeric field 12 goes in bare, while 12a is quoted and stays a literal.
        return valor.empty() || ehNumero(valor) ? valor : TextoEntreAspas(valor);
    }
}

// Adds to the end of the criterion, wherever the cursor is. An empty text, as from a cancelled
// input, changes nothing.
void TF_FiltroGlobal::Acrescenta(const std::string& texto)
{
    if (!texto.empty())
        ui.MemoWhere->setPlainText(ui.MemoWhere->toPlainText() + QString::fromStdString(texto));
}

// The memo's text as it stands, including what the user typed by hand; B_OKClick trims it before
// use.
std::string TF_FiltroGlobal::Criterio() const
{
    return ui.MemoWhere->toPlainText().toStdString();
}

void TF_FiltroGlobal::SetCriterio(const std::string& criterio)
{
    ui.MemoWhere->setPlainText(QString::fromStdString(criterio));
}

std::string TF_FiltroGlobal::OrdemCommaText() const
{
    return commaText(*ui.ListFieldOrderSelect);
}

// Replaces the chosen ordering, reading back what OrdemCommaText writes.
void TF_FiltroGlobal::SetOrdemCommaText(const std::string& texto)
{
    ui.ListFieldOrderSelect->clear();
    ui.ListFieldOrderSelect->addItems(itensDeCommaText(texto));
}

namespace {

// The list forms' filter: the dialog filled from the list's remembered state, used
// once and read back before it is freed.
TResultadoFiltro FiltroDaLista(data::Query& query, const TPedidoFiltro& pedido, bool Oculto)
{
    TF_FiltroGlobal F_FiltroGlobal;
    F_FiltroGlobal.SQL_MAINTABLE = pedido.SQL_MAINTABLE;
    F_FiltroGlobal.SetCriterio(pedido.Criterio);
    F_FiltroGlobal.CONDICAO_EXTRA = pedido.CONDICAO_EXTRA;
    // Set before Filtro, whose field listing leaves out the fields already chosen here.
    F_FiltroGlobal.SetOrdemCommaText(pedido.OrdemCommaText);
    TResultadoFiltro resultado;
    // If this throws, no result is returned and the list form keeps its remembered state.
    resultado.SQL = F_FiltroGlobal.Filtro(query, Oculto);
    resultado.ParametersValues = std::move(F_FiltroGlobal.ParametersValues);
    // Read back after the dialog closes, because the user may have changed the criterion and the
    // ordering in it.
    resultado.Criterio = F_FiltroGlobal.Criterio();
    resultado.OrdemCommaText = F_FiltroGlobal.OrdemCommaText();
    resultado.CONDICAO_EXTRA = F_FiltroGlobal.CONDICAO_EXTRA;
    return resultado;
}

// Registers the filter during static initialization; the comma expression exists to give the
// constant a value. Until a filter is registered, the list forms' filter command does nothing.
const bool filtroRegistrado = (RegistraFiltroGlobal(FiltroDaLista), true);

} // namespace
