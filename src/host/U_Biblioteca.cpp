#include "src/host/U_Biblioteca.h"

#include <QDateTime>
#include <QDialog>
#include <QScopeGuard>

#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/Error.h"
#include "platform/data/FormatSettings.h"
#include "platform/data/Lines.h"
#include "platform/data/Query.h"
#include "platform/data/TextConversion.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "src/host/U_Datamodule_Library.h"
#include "src/host/U_Erro.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/PesquisasGlobais.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"

QDialog* F_Parametros_Materiais = nullptr;

namespace {

// The marker the host puts before the name of every hand-off row.
constexpr const char* kMarcaSessao = "*BDE*";

// Server and workstation may differ by up to this many days (three hours).
constexpr double kDiferencaMaximaRelogio = 0.125;

double AgoraLocal()
{
    const QDateTime agora = QDateTime::currentDateTime();
    const QDate dia = agora.date();
    const QTime hora = agora.time();
    return data::encodeDateTime({dia.year(), dia.month(), dia.day(), hora.hour(), hora.minute(), hora.second(), 0});
}

bool RelogioDoServidorDivergente()
{
    const double servidor = DataHoraServidor();
    const double local = AgoraLocal();
    return servidor - kDiferencaMaximaRelogio > local || servidor + kDiferencaMaximaRelogio < local;
}

// 1 Portuguese, 2 Spanish, 3 English; anything else is Portuguese.
int IdiomaDosParametros(const data::Database& database)
{
    try {
        const std::int64_t idioma = data::textToInteger(database.paramValue("LANGUAGE"));
        return idioma >= 1 && idioma <= 3 ? static_cast<int>(idioma) : 1;
    } catch (const data::Error&) {
        return 1;
    }
}

// Clears the global before the object goes, so nothing reaches a half-freed singleton.
template <typename T>
void Libera(T*& global)
{
    T* objeto = global;
    global = nullptr;
    delete objeto;
}

} // namespace

namespace Biblioteca {

void CarregaBiblioteca()
{
    // The singletons are LibExit's to free, in their order; only other forms are adopted.
    CriaPesquisasGlobais();
    F_Erro = new TF_Erro();
    DataModule_Library = new TDataModule_Library();
    data::formatSettings().shortDateFormat = "dd/mm/yyyy";
}

void DBSync(const std::shared_ptr<sql::Connection>& sessao_host)
{
    ui::Application::instance().setExceptionHandler([](const std::exception& erro) {
        if (F_Erro)
            F_Erro->Translate(erro);
    });
    data::Database& database = DataModule_Library->Database1;
    database.close();
    database.attach(sessao_host);
    const std::string parametros = LeParametrosSessao();
    database.detach();
    database.setParamsText(parametros);
    database.attach(sessao_host);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(IdiomaDosParametros(database));
}

std::string LeParametrosSessao()
{
    data::Query query("data_base");
    query.setSqlText("select * from zelta.zelta_session where name like '*BDE*%' order by n_value");
    query.open();
    std::vector<std::string> linhas;
    for (; !query.eof(); query.next())
        linhas.push_back(SubstituiTexto(query.fieldByName("NAME").asString(), kMarcaSessao, "") + "="
                         + query.fieldByName("C_VALUE").asString());
    query.close();
    query.setSqlText("delete zelta.zelta_session where name like '*BDE*%'");
    query.execSql();
    return data::joinLines(linhas);
}

void ex_F_Parametros_Materiais(bool modal)
{
    QDialog* form = new TF_Parametros_Materiais();
    ui::Application::instance().adopt(form);
    F_Parametros_Materiais = form;
    if (!modal) {
        form->show();
        return;
    }
    const std::unique_ptr<QDialog> libera(form);
    const auto esquece = qScopeGuard([form] {
        if (F_Parametros_Materiais == form)
            F_Parametros_Materiais = nullptr;
    });
    if (RelogioDoServidorDivergente())
        ui::dialogs().warning(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Data/hora do servidor é muito diferente do computador local.")));
    else
        ui::showModal(*form);
}

void LibExit()
{
    // The QApplication is the host's and outlives the library: whatever of ours it
    // still holds goes now, before the library's code is unloaded.
    ui::Application::instance().setExceptionHandler({});
    ui::Application::instance().destroyForms();
    F_Parametros_Materiais = nullptr;
    LiberaPesquisasGlobais();
    Libera(F_Erro);
    Libera(DataModule_Library);
}

} // namespace Biblioteca
