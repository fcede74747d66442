#include "src/supplies_parameters/model/ComparacaoParametros.h"

#include "src/framework/RestricoesSessao.h"
#include "src/supplies_parameters/model/GravacaoParametros.h"
#include "src/supplies_parameters/model/ListasCombos.h"
#include "src/supplies_parameters/model/MateriaisBRC.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/sql/Error.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <set>

namespace {

QString Traduz(const char* texto) { return QCoreApplication::translate("ComparacaoParametros", texto); }

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// Columns of one company's record only: never carried to another.
bool ColunaDaPropriaEmpresa(const std::string& coluna)
{
    static const std::set<std::string> proprias = {"ID_PARAMETRO_MATERIAIS",   "CODIGO_EMPRESA",
                                                   "NUMERO_JOB_PRAZO_ENTREGA", "NUMERO_JOB_RESERVA",
                                                   "NUMERO_JOB_CANCELAMENTO_REQ", "SENHA_INVOICECARE"};
    return proprias.contains(coluna);
}

// The editor's field of each column it edits, and the columns that only describe a code.
struct IndiceCampos {
    std::map<std::string, const CampoEditor*> porColuna;
    std::set<std::string> descricoes;
};

const IndiceCampos& Indice()
{
    static const IndiceCampos indice = [] {
        IndiceCampos montado;
        for (const CampoEditor& campo : CamposEditor()) {
            if (campo.compartilhado)
                continue;
            montado.porColuna.emplace(campo.coluna, &campo);
            montado.descricoes.insert(campo.descricoes.begin(), campo.descricoes.end());
        }
        return montado;
    }();
    return indice;
}

void LocalizaOuRecusa(RegistroParametros& registro, std::int64_t empresa)
{
    if (!registro.Q_Parametros.active())
        registro.Q_Parametros.open();
    if (!registro.Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(static_cast<double>(empresa))}))
        throw ErroComparacao(Traduz("A empresa %1 não tem parâmetros do módulo suprimentos que o usuário possa ver.")
                                 .arg(empresa));
}

// Runs `leitura` on the company's record as the editor opens it (the tolerance in its
// editing column), then leaves the record as it was read.
template <typename Leitura>
void LeComoOEditor(RegistroParametros& registro, std::int64_t empresa, Leitura leitura)
{
    LocalizaOuRecusa(registro, empresa);
    data::Query& Q_Parametros = registro.Q_Parametros;
    Q_Parametros.edit();
    try {
        CopiaToleranciaPrazoPagto(Q_Parametros);
        leitura(Q_Parametros);
    } catch (...) {
        Q_Parametros.cancel();
        throw;
    }
    Q_Parametros.cancel();
}

// The numeric code ranges of the system configuration, every company's.
std::vector<LinhaComparacao> FaixasCompartilhadas(const std::vector<const CampoEditor*>& campos)
{
    std::vector<LinhaComparacao> linhas;
    if (campos.empty())
        return linhas;
    std::string colunas;
    for (const CampoEditor* campo : campos)
        colunas += (colunas.empty() ? "" : ", ") + std::string("C.") + campo->coluna;
    data::Query configuracao;
    configuracao.setSqlText("SELECT " + colunas + " FROM ZELTA.CONFIG_ZELTA C");
    configuracao.open();
    ListasDosCombos combos;
    for (const CampoEditor* campo : campos)
        linhas.push_back({campo, campo->AbaTraduzida(), campo->LegendaTraduzida(),
                          {configuracao.eof() ? QString() : ValorMostrado(*campo, configuracao, combos)}, true, false});
    return linhas;
}

// The product line of each material group the companies' stock uses: a property of the
// group, shared by every company using it.
std::vector<LinhaComparacao> LinhasDeProduto(const std::vector<std::int64_t>& empresas, const QString& aba)
{
    data::Query grupos;
    SqlMateriaisBRC(grupos);
    std::map<std::pair<std::int64_t, std::int64_t>, LinhaComparacao> porGrupo; // family, group
    for (const std::int64_t empresa : empresas) {
        grupos.close();
        grupos.paramByName("codigo_empresa").setAsFloat(static_cast<double>(empresa));
        grupos.open();
        for (; !grupos.eof(); grupos.next()) {
            const auto chave = std::make_pair(grupos.fieldByName("CODIGO_FAMILIA").asInteger(),
                                              grupos.fieldByName("CODIGO_GRUPO").asInteger());
            QString linha = Texto(grupos.fieldByName("CODIGO_LINHA").displayText());
            if (!grupos.fieldByName("DESCRICAO_LINHA").isNull())
                linha += " - " + Texto(grupos.fieldByName("DESCRICAO_LINHA").displayText());
            const QString legenda = Traduz("Linha de produto: %1 / %2")
                                        .arg(Texto(grupos.fieldByName("DESCRICAO_FAMILIA").displayText()),
                                             Texto(grupos.fieldByName("DESCRICAO_GRUPO").displayText()));
            porGrupo.try_emplace(chave, LinhaComparacao{nullptr, aba, legenda, {linha}, true, false, {}, {}});
        }
    }
    std::vector<LinhaComparacao> linhas;
    for (auto& [chave, linha] : porGrupo)
        linhas.push_back(std::move(linha));
    return linhas;
}

// The field's column and those of the labels beside it.
std::vector<std::string> ColunasDoCampo(const CampoEditor& campo)
{
    std::vector<std::string> colunas{campo.coluna};
    colunas.insert(colunas.end(), campo.descricoes.begin(), campo.descricoes.end());
    return colunas;
}

bool Editando(const data::Query& registro)
{
    return registro.state() == data::DataSetState::Edit || registro.state() == data::DataSetState::Insert;
}

// The company exists and the user may see it.
bool EmpresaVisivel(std::int64_t empresa)
{
    data::Query visivel;
    visivel.setSql({"SELECT E.CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA E",
                    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"});
    visivel.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(empresa));
    visivel.open();
    return !visivel.eof();
}

// How each value of a copy shows on the record: its field as the editor shows it, or
// the column itself when no tab edits it. Description columns, and the columns a field
// writes beside its own (an hour's number), go with their field.
class Mostrador {
public:
    explicit Mostrador(const ValoresCopia& copia)
    {
        std::set<std::string> colunas, comOCampo;
        for (const auto& [coluna, valor] : copia.valores) {
            colunas.insert(coluna);
            for (const std::string& gravada : ColunasGravadasPor(coluna))
                comOCampo.insert(gravada);
        }
        for (const std::string& coluna : colunas) {
            const auto campo = Indice().porColuna.find(coluna);
            if (campo != Indice().porColuna.end())
                itens_.push_back({coluna, campo->second});
            else if (!Indice().descricoes.contains(coluna) && !comOCampo.contains(coluna))
                itens_.push_back({coluna, nullptr});
        }
    }

    std::vector<QString> Mostra(const data::Query& registro) const
    {
        std::vector<QString> textos;
        for (const Item& item : itens_)
            textos.push_back(item.campo ? ValorMostrado(*item.campo, registro, combos_)
                                        : Texto(registro.fieldByName(item.coluna).displayText()));
        return textos;
    }

    std::vector<AlteracaoCampo> Alteracoes(const std::vector<QString>& antes, const std::vector<QString>& depois) const
    {
        std::vector<AlteracaoCampo> alteracoes;
        for (std::size_t i = 0; i < itens_.size(); ++i) {
            if (antes[i] == depois[i])
                continue;
            const CampoEditor* campo = itens_[i].campo;
            alteracoes.push_back({itens_[i].coluna, campo ? campo->AbaTraduzida() : QString(),
                                  campo ? campo->LegendaTraduzida() : Texto(itens_[i].coluna), antes[i], depois[i]});
        }
        return alteracoes;
    }

private:
    struct Item {
        std::string coluna;
        const CampoEditor* campo;
    };
    std::vector<Item> itens_;
    mutable ListasDosCombos combos_;
};

data::Variant ChaveDoRegistro(const data::Query& registro)
{
    return registro.fieldByName("ID_PARAMETRO_MATERIAIS").value();
}

// What each list of the copy gains and loses in the company, as stored now.
std::vector<AlteracaoLista> AlteracoesDasListas(const ListasCopia& listas, const data::Variant& chave,
                                                std::int64_t empresa)
{
    std::vector<AlteracaoLista> alteracoes;
    for (const auto& [lista, linhas] : listas) {
        DiferencaLista diferenca = ComparaLista(LeLista(lista, chave, empresa), linhas);
        if (diferenca.Vazia())
            continue;
        const GradeEditor& grade = GradeDaLista(lista);
        alteracoes.push_back({lista, grade.AbaTraduzida(), grade.LegendaTraduzida(), std::move(diferenca)});
    }
    return alteracoes;
}

// Inside the save's transaction the lists are read again, so that rows another user
// wrote meanwhile are neither lost twice nor given twice.
void GravaListas(const ListasCopia& listas, const data::Variant& chave, std::int64_t empresa)
{
    for (const auto& [lista, linhas] : listas)
        AplicaDiferenca(lista, ComparaLista(LeLista(lista, chave, empresa), linhas), chave, empresa);
}

// A row per list: its size in each company, then each row any company has.
LinhaComparacao ComparaLinhasDaLista(ListaParametros lista, const std::vector<LinhasLista>& porEmpresa)
{
    const GradeEditor& grade = GradeDaLista(lista);
    LinhaComparacao linha{nullptr, grade.AbaTraduzida(), grade.LegendaTraduzida(), {}, false, false, lista, {}};
    LinhasLista todas; // the first of each row's name
    for (const LinhasLista& linhas : porEmpresa) {
        linha.valores.push_back(ResumoDaLista(lista, linhas.size()));
        linha.difere = linha.difere || linha.valores.back() != linha.valores.front();
        for (const LinhaLista& uma : linhas)
            if (std::none_of(todas.begin(), todas.end(), [&](const LinhaLista& outra) { return outra.chave == uma.chave; }))
                todas.push_back(uma);
    }
    std::stable_sort(todas.begin(), todas.end(), AntesNaLista);
    for (const LinhaLista& modelo : todas) {
        LinhaComparacao filha{nullptr, linha.aba, modelo.chave, {}, false, false, {}, {}};
        for (const LinhasLista& linhas : porEmpresa) {
            const auto achada = std::find_if(linhas.begin(), linhas.end(),
                                             [&](const LinhaLista& uma) { return uma.chave == modelo.chave; });
            filha.valores.push_back(achada == linhas.end()   ? QString()
                                    : achada->detalhe.isEmpty() ? achada->chave
                                                                : achada->detalhe);
            filha.difere = filha.difere || filha.valores.back() != filha.valores.front();
        }
        linha.difere = linha.difere || filha.difere;
        linha.linhasDaLista.push_back(std::move(filha));
    }
    return linha;
}

// Puts `linha` after the last row of its tab.
void NoFimDaAba(std::vector<LinhaComparacao>& linhas, LinhaComparacao linha)
{
    const auto fimDaAba = std::find_if(linhas.rbegin(), linhas.rend(),
                                       [&](const LinhaComparacao& outra) { return outra.aba == linha.aba; });
    linhas.insert(fimDaAba.base(), std::move(linha));
}

// One company's turn of a copy; `registro` is left in browse state on every path.
void AplicaNaEmpresa(RegistroParametros& registro, const TRestricoesSessao& restricoes, const ValoresCopia& copia,
                     const Mostrador& mostrador, PerguntasGravacao& perguntas, bool ensaio, ResultadoCopia& resultado)
{
    const std::int64_t empresa = resultado.empresa;
    if (!EmpresaVisivel(empresa)) {
        resultado.erro = Traduz("A empresa %1 não existe ou o usuário não pode vê-la.").arg(empresa);
        return;
    }
    data::Query& Q_Parametros = registro.Q_Parametros;
    const bool existe = Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(static_cast<double>(empresa))});
    if (existe ? restricoes.NO_Update : restricoes.NO_Insert) {
        resultado.erro = existe ? Traduz("O usuário não pode alterar parâmetros do módulo suprimentos.")
                                : Traduz("O usuário não pode incluir parâmetros do módulo suprimentos.");
        return;
    }
    resultado.novoRegistro = !existe;
    ColetaAchados achados;
    try {
        if (existe)
            registro.EditaEmpresa(empresa);
        else
            registro.NovoDaEmpresa(empresa);
        CopiaToleranciaPrazoPagto(Q_Parametros);
        const std::vector<QString> antes = mostrador.Mostra(Q_Parametros);
        for (const auto& [coluna, valor] : copia.valores)
            registro.DefineValor(coluna, valor);
        if (copia.completa)
            copia.completa(Q_Parametros);
        resultado.alteracoes = mostrador.Alteracoes(antes, mostrador.Mostra(Q_Parametros));
        resultado.listas = AlteracoesDasListas(copia.listas, ChaveDoRegistro(Q_Parametros), empresa);
        if (existe && resultado.alteracoes.empty() && resultado.listas.empty()) {
            registro.Abandona();
            resultado.situacao = ResultadoCopia::Situacao::SemAlteracao;
            return;
        }
        ValidaNotificacoesReprovacao(Q_Parametros, achados);
        if (!achados.achados.empty())
            throw data::EAbort();
        GravacaoParametros gravacao;
        const GravacaoParametros::Contexto contexto{
            achados, perguntas, [&] { GravaListas(copia.listas, ChaveDoRegistro(Q_Parametros), empresa); }};
        if (ensaio) {
            gravacao.Ensaia(Q_Parametros, contexto);
            registro.Abandona();
        } else
            gravacao.Grava(Q_Parametros, contexto);
        resultado.situacao = ResultadoCopia::Situacao::Gravada;
    } catch (const data::EAbort&) {
        registro.Abandona();
        resultado.recusas = std::move(achados.achados);
        if (resultado.recusas.empty())
            resultado.erro = Traduz("Gravação abandonada numa pergunta.");
    } catch (const data::ChangedByAnotherUser& erro) { // its message says it all
        registro.Abandona();
        resultado.erro = Texto(erro.message());
    } catch (const data::Error& erro) {
        registro.Abandona();
        resultado.erro = Texto(erro.message());
        resultado.falhaDoBanco = true;
    } catch (const sql::Error& erro) {
        registro.Abandona();
        resultado.erro = Texto(erro.message());
        resultado.falhaDoBanco = true;
    } catch (const std::exception& erro) {
        registro.Abandona();
        resultado.erro = Texto(erro.what());
        resultado.falhaDoBanco = true;
    }
}

} // namespace

ErroComparacao::ErroComparacao(const QString& texto) : std::runtime_error(texto.toStdString()), mensagem(texto) {}

bool ComparacaoEmpresas::Difere() const
{
    return std::any_of(linhas.begin(), linhas.end(), [](const LinhaComparacao& linha) { return linha.difere; });
}

namespace {

// A key as the same text whichever engine or column type holds it.
QString TextoDaChave(const data::Variant& chave)
{
    if (chave.type() == data::VariantType::Integer || chave.type() == data::VariantType::Float)
        return QString::number(chave.toFloat(), 'g', 17);
    return Texto(chave.toText());
}

} // namespace

// A key the list does not hold shows as it is stored.
QString ListasDosCombos::Texto(const CampoEditor& campo, const data::Field& chave)
{
    if (chave.isNull())
        return {};
    auto lida = lidas_.find(campo.fonteLista);
    if (lida == lidas_.end()) {
        std::map<QString, QString> textos;
        data::Query lista;
        if (SqlListaDoCombo(campo.fonteLista, lista))
            for (lista.open(); !lista.eof(); lista.next())
                textos.emplace(TextoDaChave(lista.fieldByName(campo.chaveLista.toStdString()).value()),
                               ::Texto(lista.fieldByName(campo.textoLista.toStdString()).displayText()));
        lida = lidas_.emplace(campo.fonteLista, std::move(textos)).first;
    }
    const auto texto = lida->second.find(TextoDaChave(chave.value()));
    return texto == lida->second.end() ? ::Texto(chave.displayText()) : texto->second;
}

QString ValorMostrado(const CampoEditor& campo, const data::Query& registro, ListasDosCombos& combos)
{
    const data::Field* coluna = registro.findField(campo.coluna);
    if (!coluna)
        return {};
    switch (campo.tipo) {
    case TipoCampoEditor::Marcacao:
        return !coluna->isNull() && coluna->asString() == "1" ? Traduz("Sim") : Traduz("Não");
    case TipoCampoEditor::Opcoes: return coluna->isNull() ? QString() : campo.TextoOpcao(Texto(coluna->asString()));
    case TipoCampoEditor::Lista: return combos.Texto(campo, *coluna);
    case TipoCampoEditor::Texto:
    case TipoCampoEditor::Exibicao: break;
    }
    QString texto = Texto(coluna->displayText());
    for (const std::string& descricao : campo.descricoes)
        if (const data::Field* campoDescricao = registro.findField(descricao); campoDescricao && !campoDescricao->isNull())
            texto += (texto.isEmpty() ? "" : " - ") + Texto(campoDescricao->displayText());
    return texto;
}

bool CopiavelEntreEmpresas(const CampoEditor& campo)
{
    return campo.tipo != TipoCampoEditor::Exibicao && !campo.compartilhado && !ColunaDaPropriaEmpresa(campo.coluna);
}

ComparacaoEmpresas ComparaEmpresas(const std::vector<std::int64_t>& empresas)
{
    if (empresas.size() < 2)
        throw ErroComparacao(Traduz("Escolha duas ou mais empresas para comparar."));
    ComparacaoEmpresas comparacao;
    comparacao.empresas = empresas;
    std::vector<const CampoEditor*> daEmpresa;
    std::vector<const CampoEditor*> compartilhados;
    for (const CampoEditor& campo : CamposEditor())
        (campo.compartilhado ? compartilhados : daEmpresa).push_back(&campo);

    RegistroParametros registro;
    ListasDosCombos combos;
    std::vector<std::vector<QString>> valores; // per company, per field
    std::map<ListaParametros, std::vector<LinhasLista>> listas; // per list, per company
    for (const std::int64_t empresa : empresas) {
        data::Variant chave;
        LeComoOEditor(registro, empresa, [&](data::Query& Q_Parametros) {
            comparacao.nomes.push_back(Texto(Q_Parametros.fieldByName("RAZAO_SOCIAL").displayText()));
            std::vector<QString>& daLinha = valores.emplace_back();
            for (const CampoEditor* campo : daEmpresa)
                daLinha.push_back(ValorMostrado(*campo, Q_Parametros, combos));
            chave = ChaveDoRegistro(Q_Parametros);
        });
        for (const ListaParametros lista : TodasAsListas())
            listas[lista].push_back(LeLista(lista, chave, empresa));
    }

    QString abaBRC;
    for (std::size_t i = 0; i < daEmpresa.size(); ++i) {
        const CampoEditor& campo = *daEmpresa[i];
        if (!registro.Q_Parametros.findField(campo.coluna) || ColunaDaPropriaEmpresa(campo.coluna))
            continue;
        LinhaComparacao linha{&campo, campo.AbaTraduzida(), campo.LegendaTraduzida(), {}, false, false, {}, {}};
        for (const auto& daLinha : valores) {
            linha.valores.push_back(daLinha[i]);
            linha.difere = linha.difere || daLinha[i] != valores.front()[i];
        }
        comparacao.linhas.push_back(std::move(linha));
        if (campo.contexto == "Aba_NormativaBRC")
            abaBRC = comparacao.linhas.back().aba;
    }
    for (const ListaParametros lista : TodasAsListas())
        NoFimDaAba(comparacao.linhas, ComparaLinhasDaLista(lista, listas[lista]));
    // The shared settings close their tabs.
    for (LinhaComparacao& linha : FaixasCompartilhadas(compartilhados))
        NoFimDaAba(comparacao.linhas, std::move(linha));
    if (!abaBRC.isEmpty())
        for (LinhaComparacao& linha : LinhasDeProduto(empresas, abaBRC))
            NoFimDaAba(comparacao.linhas, std::move(linha));
    return comparacao;
}

ValoresCopia ValoresDaEmpresa(std::int64_t origem, const std::vector<const CampoEditor*>& campos,
                              const std::vector<ListaParametros>& listas)
{
    for (const CampoEditor* campo : campos)
        if (!CopiavelEntreEmpresas(*campo))
            throw std::invalid_argument("not carried between companies: " + campo->coluna);
    ValoresCopia copia;
    RegistroParametros registro;
    data::Variant chave;
    LeComoOEditor(registro, origem, [&](data::Query& Q_Parametros) {
        chave = ChaveDoRegistro(Q_Parametros);
        std::set<std::string> levadas;
        const auto leva = [&](const std::string& coluna) {
            if (!ColunaDaPropriaEmpresa(coluna) && Q_Parametros.findField(coluna) && levadas.insert(coluna).second)
                copia.valores.emplace_back(coluna, Q_Parametros.fieldByName(coluna).value());
        };
        for (const CampoEditor* campo : campos)
            for (const std::string& coluna : ColunasDoCampo(*campo)) {
                leva(coluna);
                for (const std::string& gravada : ColunasGravadasPor(coluna))
                    leva(gravada);
            }
    });
    for (const ListaParametros lista : listas)
        copia.listas[lista] = LeLista(lista, chave, origem);
    return copia;
}

std::vector<ResultadoCopia> AplicaEmEmpresas(const ValoresCopia& copia, const std::vector<std::int64_t>& empresas,
                                            PerguntasGravacao& perguntas, bool ensaio)
{
    RegistroParametros registro;
    registro.Q_Parametros.open();
    const TRestricoesSessao restricoes = LeRestricoesSessao();
    const Mostrador mostrador(copia);
    std::vector<ResultadoCopia> resultados;
    for (const std::int64_t empresa : empresas) {
        ResultadoCopia& resultado = resultados.emplace_back();
        resultado.empresa = empresa;
        AplicaNaEmpresa(registro, restricoes, copia, mostrador, perguntas, ensaio, resultado);
        if (Editando(registro.Q_Parametros))
            registro.Abandona();
        if (resultado.falhaDoBanco)
            break;
    }
    return resultados;
}

QString TextoRecusa(const AchadoValidacao& achado)
{
    const auto campo = Indice().porColuna.find(achado.campo);
    if (campo == Indice().porColuna.end())
        return achado.mensagem;
    return campo->second->LegendaTraduzida() + ": " + achado.mensagem;
}
