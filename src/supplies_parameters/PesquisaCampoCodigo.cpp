#include "src/supplies_parameters/PesquisaCampoCodigo.h"

#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Properties.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/C_PesquisaGlobal5.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

#include <stdexcept>

// The movement-type checks read DESCRICAO by name, so a statement given to them must select it,
// along with each column the row lists in Atributos.
const char* const ConsultaTipoMovClassificacaoOperacao =
    "Select /*PRG #4773*/ Classificacao, operacao,Descricao from zelta_mat.tipo_movimentacao \n"
    " Where codigo_tipo_movimentacao = :codigo_tipo_movimentacao ";

// The join is an inner one: a movement type without a matching especie row comes back as not
// found.
const char* const ConsultaTipoMovEspecieCusto =
    "Select /*PRG #4773*/ es.Incide_valor_custo, tm.operacao, tm.Descricao, tm.classificacao "
    "from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es \n"
    " Where es.codigo_especie = tm.codigo_especie \n"
    " And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao ";

// Needed by a row whose Atributos name atribuir_valor_zero, which the statement above does not
// select.
const char* const ConsultaTipoMovEspecieCustoValorZero =
    "Select /*PRG #4773*/ es.Incide_valor_custo, es.atribuir_valor_zero, tm.operacao, tm.Descricao, "
    "tm.classificacao from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es \n"
    " Where es.codigo_especie = tm.codigo_especie \n"
    " And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao ";

// The operation is part of the WHERE, so a code of another operation gives no row, just as an
// unknown code does. linhaExtra goes after the last condition as is, so a further condition must
// bring its own AND.
std::string ConsultaTipoMovEmFiltro(char operacao, const std::string& linhaExtra)
{
    std::string sql =
        "Select /*PRG #4773*/ tm.operacao, tm.Descricao, tm.classificacao "
        "from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es \n"
        " Where es.codigo_especie = tm.codigo_especie \n"
        " And tm.operacao = '" + std::string(1, operacao) + "' \n"
        " And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao ";
    if (!linhaExtra.empty())
        sql += "\n" + linhaExtra;
    return sql;
}

std::string ListaTipoMovimentacao(const std::string& filtro)
{
    std::string sql = "SELECT /*PRG #4773*/ codigo_tipo_movimentacao \"Código\", Descricao \"Descrição\", "
                      "especie_relacionada \"Espécie\" FROM zelta_mat.tipo_movimentacao";
    if (!filtro.empty())
        sql += " WHERE " + filtro;
    return sql;
}

// The join has already opened the WHERE, so the filter follows an AND. A filter containing OR
// needs its own parentheses, or the OR would let rows past the join condition. codigo_especie is
// in both tables and must be prefixed with tm or es.
std::string ListaTipoMovimentacaoEspecie(const std::string& filtro)
{
    std::string sql = "SELECT /*PRG #4773*/ tm.codigo_tipo_movimentacao \"Código\", tm.Descricao \"Descrição\", "
                      "tm.especie_relacionada \"Espécie\" FROM zelta_mat.tipo_movimentacao tm, zelta_mat.especie es "
                      "WHERE es.codigo_especie = tm.codigo_especie";
    if (!filtro.empty())
        sql += " AND " + filtro;
    return sql;
}

TCampoCodigo AlmoxarifadoDaEmpresa(const char* edit, const char* botao, std::string colunaCodigo,
                                   std::string colunaDescricao, std::function<std::string()> empresa)
{
    TCampoCodigo almoxarifado;
    almoxarifado.Edit = edit;
    almoxarifado.Botao = botao;
    almoxarifado.Lista = [empresa] {
        return "SELECT /*PRG #4773*/ A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" "
               "FROM ZELTA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_EMPRESA = " + empresa();
    };
    almoxarifado.Verificacao = TVerificacao::Obrigatorio;
    almoxarifado.Tabela = "ZELTA_MAT.V_ALMOXARIFADO";
    almoxarifado.Coluna = "NOME";
    almoxarifado.ColunaBusca = "CODIGO_ALMOXARIFADO";
    almoxarifado.Condicao = [empresa] { return "CODIGO_EMPRESA = " + empresa(); };
    almoxarifado.ColunaCodigo = std::move(colunaCodigo);
    almoxarifado.ColunaDescricao = std::move(colunaDescricao);
    almoxarifado.Mensagem = QT_TRANSLATE_NOOP("Dialogs", "Atenção! Almoxarifado não localizado. Por favor verifique!");
    almoxarifado.LimpaCodigo = true;
    return almoxarifado;
}

namespace {

QString qtexto(const std::string& texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// Calling an empty std::function throws, so a row without a condition gives an empty text instead.
std::string condicao(const TCampoCodigo& campo)
{
    return campo.Condicao ? campo.Condicao() : std::string();
}

bool emEdicao(const data::Query& registro)
{
    return registro.state() == data::DataSetState::Edit || registro.state() == data::DataSetState::Insert;
}

// Stops the action with the focus in the code edit; the user has been told why.
[[noreturn]] void recusa(QWidget& edit)
{
    ui::showAndFocus(edit);
    throw data::EAbort();
}

} // namespace

PesquisaCampoCodigo::PesquisaCampoCodigo(QWidget& tela, std::function<data::Query&()> registro,
                                         std::vector<TCampoCodigo> campos)
    : QObject(&tela)
    , tela_(tela)
    , registro_(std::move(registro))
    , campos_(std::move(campos))
{
    // The handlers keep references to the elements of campos_, so the vector must be complete here
    // and must not grow or be reordered later.
    for (const TCampoCodigo& campo : campos_)
        Liga(campo);
}

void PesquisaCampoCodigo::Liga(const TCampoCodigo& campo)
{
    auto& edit = ui::component<ui::DataEdit>(tela_, campo.Edit);
    edit.onExit = [this, &campo] { Verifica(campo); };
    if (campo.TeclaF3)
        edit.installEventFilter(this);
    auto& botao = ui::component<QAbstractButton>(tela_, campo.Botao);
    ui::connectGuarded(&botao, &QAbstractButton::clicked, this, [this, &campo] { AcaoBotao(campo); });
}

// Names are compared by content, so the caller's literal need not be the same pointer; with
// duplicates the first row wins. An undeclared name is a programming error and throws logic_error,
// not the EAbort of a refusal.
const TCampoCodigo& PesquisaCampoCodigo::Campo(const char* edit) const
{
    for (const TCampoCodigo& campo : campos_)
        if (qstrcmp(campo.Edit, edit) == 0)
            return campo;
    throw std::logic_error(std::string("code field not declared: ") + edit);
}

void PesquisaCampoCodigo::Pesquisa(const char* edit)
{
    AcaoBotao(Campo(edit));
}

void PesquisaCampoCodigo::VerificaSaida(const char* edit)
{
    Verifica(Campo(edit));
}

// F3 reaches the action also while the button is disabled; the key goes on.
bool PesquisaCampoCodigo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F3)
        return false;
    // AcaoBotao can throw EAbort, and exceptions must not travel through Qt's event dispatch,
    // hence the guard around the call.
    for (const TCampoCodigo& campo : campos_)
        if (campo.TeclaF3 && watched->objectName() == QLatin1String(campo.Edit))
            ui::guard([&] { AcaoBotao(campo); });
    return false;
}

// The pick goes into the record before it is checked, so a refused pick stays in the code column
// unless the check itself clears it.
void PesquisaCampoCodigo::AcaoBotao(const TCampoCodigo& campo)
{
    // For F3 this test is what honours a disabled control, as the key does not depend on the
    // button.
    if (campo.SoHabilitado) {
        const char* nome = campo.ControleHabilitado ? campo.ControleHabilitado : campo.Botao;
        if (!ui::component<QWidget>(tela_, nome).isEnabled())
            return;
    }
    auto& edit = ui::component<ui::DataEdit>(tela_, campo.Edit);
    if (campo.FocaAntesDaPesquisa && (campo.Verificacao != TVerificacao::TextoRotulo || ui::canFocus(edit)))
        edit.setFocus();
    const data::Variant escolha = F_PesquisaGlobal5->Open(campo.Lista(), campo.CampoResultado, campo.CampoPadrao,
                                                          campo.OperadorPadrao, pgWordSearch);
    // Without a pick the record stays as it was and no check runs.
    if (escolha.isNull())
        return;
    registro_().fieldByName(campo.ColunaCodigo).setValue(campo.CodigoNumerico ? data::Variant(escolha.toInteger())
                                                                               : escolha);
    // VerificaEscolha receives the check as a callable and decides how, or whether, it runs. The
    // callable refers to this call's variables, so it is to be used during the callback and not
    // stored.
    if (campo.VerificaEscolha)
        campo.VerificaEscolha([&] { Verifica(campo); });
    else
        Verifica(campo);
}

void PesquisaCampoCodigo::Verifica(const TCampoCodigo& campo)
{
    data::Query& registro = registro_();
    // The code is copied before Especial runs, so the check below works on this value even if the
    // callback changes the field.
    const data::Variant codigo = registro.fieldByName(campo.ColunaCodigo).value();
    if (campo.Especial)
        campo.Especial(codigo);
    auto& edit = ui::component<ui::DataEdit>(tela_, campo.Edit);
    auto descricao = [&]() -> data::Field& { return registro.fieldByName(campo.ColunaDescricao); };
    auto busca = [&](const std::string& coluna) {
        return BuscaValor(campo.Tabela, coluna, campo.ColunaBusca, condicao(campo), codigo);
    };

    switch (campo.Verificacao) {
    case TVerificacao::Especial:
        return;
    case TVerificacao::Simples:
        // An empty code leaves the description as it stands.
        if (!codigo.isNull())
            descricao().setAsString(busca(campo.Coluna).toText());
        return;
    case TVerificacao::SimplesIncondicional:
        descricao().setValue(busca(campo.Coluna));
        // A second lookup with the same code and condition; key and description belong to the same
        // row as long as the code is unique under that condition.
        if (!campo.ColunaChave.empty())
            registro.fieldByName(campo.ColunaChave).setValue(busca(campo.ColunaChaveOrigem));
        return;
    // Outside Edit and Insert nothing is looked up or written; otherwise the check is the same as
    // for Obrigatorio.
    case TVerificacao::ObrigatorioEmEdicao:
        if (!emEdicao(registro))
            return;
        [[fallthrough]];
    case TVerificacao::Obrigatorio:
    case TVerificacao::ObrigatorioComChave:
    case TVerificacao::TextoRotulo:
        VerificaObrigatorio(campo, codigo, edit);
        return;
    case TVerificacao::TipoMovimentoAtributos:
        VerificaTipoMovimentoAtributos(campo, codigo, edit);
        return;
    case TVerificacao::TipoMovimentoFiltro:
        VerificaTipoMovimentoFiltro(campo, codigo, edit);
        return;
    }
}

void PesquisaCampoCodigo::VerificaObrigatorio(const TCampoCodigo& campo, const data::Variant& codigo,
                                              ui::DataEdit& edit)
{
    data::Query& registro = registro_();
    const bool comChave = campo.Verificacao == TVerificacao::ObrigatorioComChave;
    const bool rotulo = campo.Verificacao == TVerificacao::TextoRotulo;
    auto limpa = [&] {
        if (rotulo) {
            ui::component<QLabel>(tela_, campo.Rotulo).clear();
            return;
        }
        registro.fieldByName(campo.ColunaDescricao).clear();
        if (comChave)
            registro.fieldByName(campo.ColunaChave).clear();
    };
    if (edit.text().trimmed().isEmpty()) {
        limpa();
        return;
    }

    data::Variant chave;
    data::Variant achado;
    if (comChave) {
        if (auto linha = BuscaRegistro(campo.Tabela, campo.Coluna, campo.ColunaBusca, condicao(campo), codigo)) {
            chave = data::Variant((*linha)[0].value().toFloat());
            achado = (*linha)[1].value();
        }
    } else {
        achado = BuscaValor(campo.Tabela, campo.Coluna, campo.ColunaBusca, condicao(campo), codigo);
    }

    if (achado.isNull()) {
        ui::dialogs().warning(qtexto(campo.Mensagem));
        limpa();
        if (campo.LimpaCodigo)
            registro.fieldByName(campo.ColunaCodigo).clear();
        if (rotulo)
            ui::showAndFocus(edit);
        throw data::EAbort();
    }
    if (rotulo) {
        ui::component<QLabel>(tela_, campo.Rotulo).setText(qtexto(achado.toText()));
        return;
    }
    registro.fieldByName(campo.ColunaDescricao).setValue(achado);
    if (comChave)
        registro.fieldByName(campo.ColunaChave).setValue(chave);
    if (campo.AposEncontrar)
        campo.AposEncontrar(codigo);
}

namespace {

// The code is bound as an integer under this fixed name, so the statement must contain
// :codigo_tipo_movimentacao.
void abreTipoMovimento(data::Query& consulta, const std::string& sql, const data::Variant& codigo)
{
    consulta.setSqlText(sql);
    consulta.paramByName("codigo_tipo_movimentacao").setAsInteger(codigo.toInteger());
    consulta.open();
}

} // namespace

void PesquisaCampoCodigo::VerificaTipoMovimentoAtributos(const TCampoCodigo& campo, const data::Variant& codigo,
                                                         ui::DataEdit& edit)
{
    data::Query& registro = registro_();
    if (codigo.isNull() || !emEdicao(registro))
        return;
    data::Query consulta;
    abreTipoMovimento(consulta, campo.ConsultaTipoMovimento, codigo);
    if (consulta.isEmpty()) {
        ui::dialogs().error(campo.MensagemSemRegistro.empty()
                                ? QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação!"))
                                : qtexto(campo.MensagemSemRegistro));
        recusa(edit);
    }
    for (const auto& [coluna, valor] : campo.Atributos) {
        if (consulta.fieldByName(coluna).asString() != valor) {
            ui::dialogs().error(qtexto(campo.Mensagem));
            recusa(edit);
        }
    }
    registro.fieldByName(campo.ColunaDescricao).setValue(consulta.fieldByName("DESCRICAO").value());
}

void PesquisaCampoCodigo::VerificaTipoMovimentoFiltro(const TCampoCodigo& campo, const data::Variant& codigo,
                                                      ui::DataEdit& edit)
{
    data::Query& registro = registro_();
    // With ZeroEhVazio, 0 clears the description and 7 is looked up in any record state. Without
    // it, 0 is an ordinary code and only null is empty.
    const bool vazio = campo.ZeroEhVazio ? codigo.toInteger() == 0 : codigo.isNull();
    if (vazio || (!campo.ZeroEhVazio && !emEdicao(registro))) {
        registro.fieldByName(campo.ColunaDescricao).clear();
        return;
    }
    data::Query consulta;
    abreTipoMovimento(consulta, campo.ConsultaTipoMovimento, codigo);
    // Finding a row is the whole test: the conditions are in the statement, so no attribute is
    // compared here.
    if (!consulta.isEmpty()) {
        registro.fieldByName(campo.ColunaDescricao).setValue(consulta.fieldByName("DESCRICAO").value());
        return;
    }
    ui::dialogs().error(qtexto(campo.Mensagem));
    // An edit that cannot take the focus lets the operation go on.
    if (ui::canFocus(edit))
        recusa(edit);
}
