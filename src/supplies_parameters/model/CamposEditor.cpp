#include "src/supplies_parameters/model/CamposEditor.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <stdexcept>

namespace {

// What of a form declaration the field list needs: widgets and layouts with their
// properties, in document order.
struct No {
    QString tag;
    QString classe;
    QString nome;
    std::map<QString, QStringList> propriedades; // a text is a list of one
    std::vector<No> filhos;

    QString Propriedade(const QString& nome) const
    {
        const auto achada = propriedades.find(nome);
        return achada == propriedades.end() || achada->second.isEmpty() ? QString() : achada->second.front();
    }
};

QStringList LeValor(QXmlStreamReader& xml)
{
    QStringList textos;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"string" || xml.name() == u"cstring") // a label's buddy is a cstring
            textos << xml.readElementText();
        else if (xml.name() == u"stringlist")
            textos << LeValor(xml);
        else
            xml.skipCurrentElement();
    }
    return textos;
}

No LeNo(QXmlStreamReader& xml)
{
    No no{xml.name().toString(), xml.attributes().value(QStringLiteral("class")).toString(),
          xml.attributes().value(QStringLiteral("name")).toString(), {}, {}};
    while (xml.readNextStartElement()) {
        const auto tag = xml.name();
        if (tag == u"widget" || tag == u"layout")
            no.filhos.push_back(LeNo(xml));
        else if (tag == u"item") {
            No item = LeNo(xml);
            for (No& filho : item.filhos)
                no.filhos.push_back(std::move(filho));
        } else if (tag == u"property" || tag == u"attribute") {
            const QString nome = xml.attributes().value(QStringLiteral("name")).toString();
            no.propriedades[nome] = LeValor(xml);
        } else
            xml.skipCurrentElement();
    }
    return no;
}

struct Formulario {
    std::string classe; // the translation context of its texts
    No raiz;
};

Formulario LeFormulario(const QString& nome)
{
    QFile arquivo(QStringLiteral(":/parametros/%1.ui").arg(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::logic_error("form declaration missing from the library: " + nome.toStdString());
    QXmlStreamReader xml(&arquivo);
    Formulario formulario;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"ui")
            continue;
        if (xml.name() == u"class")
            formulario.classe = xml.readElementText().toStdString();
        else if (xml.name() == u"widget")
            formulario.raiz = LeNo(xml);
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        throw std::logic_error("form declaration " + nome.toStdString() + ": " + xml.errorString().toStdString());
    return formulario;
}

bool EhControleDeDados(const No& no) { return no.classe.startsWith(u"ui::Data") && no.classe != u"ui::DataGrid"; }

// Walks one form: a control's caption is its own text, else the label that names it
// as its buddy, else the last label before it in its layout, else its group's title.
// A label of data right after an edit, in the same layout, says what the edit's code means.
class Coleta {
public:
    Coleta(const Formulario& formulario, const std::string& contextoAba, const QString& aba,
           std::vector<CampoEditor>& campos, std::vector<GradeEditor>& grades)
        : formulario_(formulario), contextoAba_(contextoAba), aba_(aba), campos_(campos), grades_(grades)
    {
        Amigos(formulario.raiz);
        Percorre(formulario.raiz, QString(), {}, std::nullopt);
        Grades(formulario.raiz, QString());
    }

private:
    void Amigos(const No& no)
    {
        if (no.classe == u"QLabel" && !no.Propriedade("buddy").isEmpty())
            amigos_[no.Propriedade("buddy")] = no.Propriedade("text");
        for (const No& filho : no.filhos)
            Amigos(filho);
    }

    // In a line of controls, a label after a control names the next part of one setting
    // ("Suprimentos" ... "a" ...): its caption joins both. A layout nested in a cell goes
    // on with the caption and the edit of the cells before it; a group starts afresh.
    void Percorre(const No& no, QString titulo, QStringList rotulo, std::optional<std::size_t> ultimaEdicao)
    {
        if (no.classe == u"QGroupBox" && !no.Propriedade("title").trimmed().isEmpty()) {
            titulo = no.Propriedade("title").trimmed();
            rotulo.clear();
            ultimaEdicao.reset();
        }
        const bool linha = no.classe == u"QHBoxLayout";
        QString primeiroRotulo;
        bool depoisDeControle = false;
        for (const No& filho : no.filhos) {
            if (filho.classe == u"QLabel") {
                const QString texto = filho.Propriedade("text").trimmed();
                if (linha && depoisDeControle && !primeiroRotulo.isEmpty())
                    rotulo = QStringList{primeiroRotulo, texto};
                else
                    rotulo = QStringList{texto};
                if (primeiroRotulo.isEmpty())
                    primeiroRotulo = texto;
                ultimaEdicao.reset();
            } else if (EhControleDeDados(filho) && !filho.Propriedade("dataField").isEmpty()) {
                // A label after an input names the line's second input with the first
                // label ("Suprimentos" ... "a"); a value only shown does not.
                depoisDeControle = depoisDeControle || filho.classe != u"ui::DataLabel";
                if (filho.classe == u"ui::DataLabel" && ultimaEdicao) {
                    campos_[*ultimaEdicao].descricoes.push_back(filho.Propriedade("dataField").toStdString());
                    continue;
                }
                ultimaEdicao = Adiciona(filho, rotulo.isEmpty() ? QStringList{titulo} : rotulo);
                if (campos_[*ultimaEdicao].tipo != TipoCampoEditor::Texto)
                    ultimaEdicao.reset();
            } else if (filho.tag == u"layout" || filho.tag == u"widget") {
                Percorre(filho, titulo, rotulo, ultimaEdicao);
            }
        }
    }

    // A grid is named by the group or the page of a tab control around it.
    void Grades(const No& no, QString legenda)
    {
        if (no.classe == u"QGroupBox" || (no.classe == u"QWidget" && !no.Propriedade("title").isEmpty()))
            legenda = no.Propriedade("title");
        if (no.classe == u"ui::DataGrid") {
            grades_.push_back({no.nome.toStdString(), formulario_.classe, legenda, contextoAba_, aba_});
            return;
        }
        for (const No& filho : no.filhos)
            Grades(filho, legenda);
    }

    std::size_t Adiciona(const No& controle, const QStringList& vizinho)
    {
        CampoEditor campo;
        campo.coluna = controle.Propriedade("dataField").toStdString();
        campo.compartilhado = controle.Propriedade("dataSource") == u"dsCONFIG_ZELTA";
        campo.contexto = formulario_.classe;
        campo.contextoAba = contextoAba_;
        campo.aba = aba_;
        QString proprio = controle.Propriedade(controle.classe == u"ui::DataRadioGroup" ? "title" : "text");
        if (controle.classe == u"ui::DataCheckBox")
            campo.tipo = TipoCampoEditor::Marcacao;
        else if (controle.classe == u"ui::DataRadioGroup") {
            campo.tipo = TipoCampoEditor::Opcoes;
            const auto itens = controle.propriedades.find("items");
            const auto valores = controle.propriedades.find("values");
            if (itens != controle.propriedades.end() && valores != controle.propriedades.end())
                for (qsizetype i = 0; i < itens->second.size() && i < valores->second.size(); ++i)
                    campo.opcoes.emplace_back(valores->second[i], itens->second[i]);
        } else if (controle.classe == u"ui::DataLookupComboBox") {
            campo.tipo = TipoCampoEditor::Lista;
            campo.fonteLista = controle.Propriedade("listSource");
            campo.chaveLista = controle.Propriedade("keyField");
            campo.textoLista = controle.Propriedade("listField");
            proprio.clear();
        } else if (controle.classe == u"ui::DataLabel") {
            campo.tipo = TipoCampoEditor::Exibicao;
            proprio.clear();
        } else
            proprio.clear(); // an edit's text is its value
        if (const auto amigo = amigos_.find(controle.nome);
            proprio.trimmed().isEmpty() && vizinho.size() < 2 && amigo != amigos_.end())
            proprio = amigo->second;
        campo.legenda = proprio.trimmed().isEmpty() ? vizinho : QStringList{proprio.trimmed()};
        campo.legenda.removeAll(QString());
        if (campo.legenda.isEmpty())
            campo.legenda = QStringList{QString::fromStdString(campo.coluna)};
        campos_.push_back(std::move(campo));
        return campos_.size() - 1;
    }

    const Formulario& formulario_;
    std::string contextoAba_;
    QString aba_;
    std::vector<CampoEditor>& campos_;
    std::vector<GradeEditor>& grades_;
    std::map<QString, QString> amigos_;
};

// Which form fills which page of the editor, and the groups that forms place in code.
struct PaginaEditor {
    const char* pagina;
    std::vector<const char*> formularios;
};
const std::vector<PaginaEditor> kPaginas = {
    {"TabSheet1", {"Aba_Geral", "Grupo_FaixasNumericas"}},
    {"TabSheet2", {"Aba_TipoMovimentacao"}},
    {"TabSheet3", {"Aba_CustoMedio"}},
    {"TabSheet4", {"Aba_Alcada"}},
    {"tbRequisicoes", {"Aba_Requisicoes", "Grupo_CodigoBarrasSaida"}},
    {"tbNotaEnergia", {"Aba_NotaEnergia"}},
    {"tbNomativaBRC", {"Aba_NormativaBRC"}},
    {"Compra", {"Aba_Compras"}},
    {"tabDevolucao", {"Aba_Devolucao"}},
    {"TbS_DIFAL", {"Aba_DIFAL"}},
};

const No* Procura(const No& no, const QString& nome)
{
    if (no.nome == nome)
        return &no;
    for (const No& filho : no.filhos)
        if (const No* achado = Procura(filho, nome))
            return achado;
    return nullptr;
}

struct Declaracoes {
    std::vector<CampoEditor> campos;
    std::vector<GradeEditor> grades;
};

Declaracoes MontaDeclaracoes()
{
    const Formulario editor = LeFormulario(QStringLiteral("U_Parametros_Materiais_Detalhe"));
    Declaracoes declaracoes;
    for (const PaginaEditor& pagina : kPaginas) {
        const No* folha = Procura(editor.raiz, QString::fromLatin1(pagina.pagina));
        if (!folha)
            throw std::logic_error(std::string("editor page missing: ") + pagina.pagina);
        for (const char* nome : pagina.formularios)
            Coleta(LeFormulario(QString::fromLatin1(nome)), editor.classe, folha->Propriedade("title"),
                   declaracoes.campos, declaracoes.grades);
    }
    return declaracoes;
}

const Declaracoes& DoEditor()
{
    static const Declaracoes declaracoes = MontaDeclaracoes();
    return declaracoes;
}

} // namespace

QString CampoEditor::LegendaTraduzida() const
{
    QStringList partes;
    for (const QString& parte : legenda)
        partes << QCoreApplication::translate(contexto.c_str(), parte.toUtf8().constData());
    return partes.join(u' ');
}

QString CampoEditor::AbaTraduzida() const
{
    return QCoreApplication::translate(contextoAba.c_str(), aba.toUtf8().constData());
}

QString CampoEditor::TextoOpcao(const QString& valor) const
{
    for (const auto& [opcao, texto] : opcoes)
        if (opcao == valor)
            return QCoreApplication::translate(contexto.c_str(), texto.toUtf8().constData());
    return valor;
}

const std::vector<CampoEditor>& CamposEditor()
{
    return DoEditor().campos;
}

QString GradeEditor::LegendaTraduzida() const
{
    return QCoreApplication::translate(contexto.c_str(), legenda.toUtf8().constData()).trimmed();
}

QString GradeEditor::AbaTraduzida() const
{
    return QCoreApplication::translate(contextoAba.c_str(), aba.toUtf8().constData());
}

const std::vector<GradeEditor>& GradesEditor()
{
    return DoEditor().grades;
}
