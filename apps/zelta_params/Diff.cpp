#include "apps/zelta_params/Commands.h"

#include "apps/zelta_params/ToolSession.h"
#include "src/supplies_parameters/model/ComparacaoParametros.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>

namespace params {

namespace {

QJsonDocument asJson(const ComparacaoEmpresas& comparison)
{
    QJsonArray companies;
    for (std::size_t i = 0; i < comparison.empresas.size(); ++i)
        companies.append(QJsonObject{{"empresa", static_cast<qint64>(comparison.empresas[i])},
                                     {"nome", comparison.nomes[i]}});
    const auto valuesOf = [](const LinhaComparacao& row) {
        QJsonArray values;
        for (const QString& value : row.valores)
            values.append(value);
        return values;
    };
    QJsonArray differences;
    for (const LinhaComparacao& row : comparison.linhas) {
        if (!row.difere)
            continue;
        QJsonObject difference{{"aba", row.aba},
                               {"campo", row.legenda},
                               {"coluna", row.campo ? QString::fromStdString(row.campo->coluna) : QString()},
                               {"valores", valuesOf(row)}};
        QJsonArray listRows; // a list's rows that differ
        for (const LinhaComparacao& listRow : row.linhasDaLista)
            if (listRow.difere)
                listRows.append(QJsonObject{{"linha", listRow.legenda}, {"valores", valuesOf(listRow)}});
        if (row.lista)
            difference.insert("linhas", listRows);
        differences.append(difference);
    }
    return QJsonDocument(QJsonObject{{"empresas", companies}, {"diferencas", differences}});
}

void printText(const ComparacaoEmpresas& comparison)
{
    for (const LinhaComparacao& row : comparison.linhas) {
        if (!row.difere)
            continue;
        std::cout << row.aba.toStdString() << " / " << row.legenda.toStdString();
        if (row.campo)
            std::cout << " (" << row.campo->coluna << ")";
        std::cout << "\n";
        for (std::size_t i = 0; i < row.valores.size(); ++i)
            std::cout << "  " << comparison.empresas[i] << ": " << row.valores[i].toStdString() << "\n";
        for (const LinhaComparacao& listRow : row.linhasDaLista) {
            if (!listRow.difere)
                continue;
            std::cout << "  " << listRow.legenda.toStdString() << "\n";
            for (std::size_t i = 0; i < listRow.valores.size(); ++i)
                std::cout << "    " << comparison.empresas[i] << ": " << listRow.valores[i].toStdString() << "\n";
        }
    }
    std::size_t differing = 0;
    for (const LinhaComparacao& row : comparison.linhas)
        differing += row.difere ? 1 : 0;
    if (differing == 0)
        std::cout << "Os parâmetros das empresas são iguais.\n";
    else
        std::cout << differing << (differing == 1 ? " campo difere.\n" : " campos diferem.\n");
}

} // namespace

// The records side by side as the editor shows them; only the fields and lists that
// differ are listed, a list with the rows that differ. The shared settings are the same for every company and never differ.
int runDiff(const Options& options)
{
    ToolSession session(options.folder, options.user);
    for (const std::int64_t company : options.companies)
        session.useCompany(company);
    session.useCompany(options.companies.front());
    ComparacaoEmpresas comparison;
    try {
        comparison = ComparaEmpresas(options.companies);
    } catch (const ErroComparacao& error) {
        throw ToolError(error.mensagem.toStdString());
    }
    if (options.json)
        std::cout << asJson(comparison).toJson(QJsonDocument::Indented).toStdString();
    else
        printText(comparison);
    return comparison.Difere() ? 1 : 0;
}

} // namespace params
