/*
 * Sets up the shared Data_Base session and the texts all screens use. The constructor hooks a
 * callback to the database before anything else is done with it, and each connection then passes
 * through that callback. It turns on the role with the configured password, applies the national
 * settings and sets the company, and a failure at one step stops the later ones. SetEmpresa
 * repeats only the last step, on the session already open.
 */
#include "src/host/U_Datamodule_Library.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <dlfcn.h>

#include <cstdlib>

#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "platform/sql/RolePassword.h"
#include "platform/ui/GridLocalizer.h"
#include "platform/ui/InstallLayout.h"
#include "platform/ui/Language.h"

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The administrator's copy in the settings folder (/etc/zelta-suprimentos) wins over
// the one beside the library that holds this code.
QString CaminhoConfiguracao()
{
    // Asking for the address of this very function yields the path of the library that contains
    // it, not of the host program that loaded it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CaminhoConfiguracao), &info) == 0 || !info.dli_fname)
        throw data::Error("Não foi possível localizar a pasta da biblioteca");
    const QString pastaBiblioteca = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return ui::firstExistingFile({QDir(ui::settingsFolder()).filePath(kArquivoConfiguracao),
                                  QDir(pastaBiblioteca).filePath(kArquivoConfiguracao)});
}

// A deployment setting, read at every connect so a changed setting needs no restart.
std::string SenhaPapel()
{
    std::string senha;
    // The variable wins as soon as it exists: set but empty, it leads to the error below and the
    // file is not read.
    if (const char* ambiente = std::getenv("ZELTA_ROLE_PASSWORD"))
        senha = ambiente;
    else
        senha = QSettings(CaminhoConfiguracao(), QSettings::IniFormat)
                    .value("Data_Base/RolePassword")
                    .toString()
                    .toStdString();
    if (senha.empty())
        throw data::Error("A senha do papel ZELTA_USER não está configurada (variável ZELTA_ROLE_PASSWORD ou "
                          "RolePassword na seção [Data_Base] de "
                          + QDir(ui::settingsFolder()).filePath(kArquivoConfiguracao).toStdString() + " ou de "
                          + std::string(kArquivoConfiguracao) + " na pasta da biblioteca)");
    // The password becomes part of the SET ROLE text, so it must pass this check before it is
    // returned.
    if (!sql::isValidRolePassword(senha))
        throw data::Error("A senha configurada do papel ZELTA_USER tem caracteres inválidos: use apenas letras e "
                          "dígitos");
    return senha;
}

// Falls back to company 1 when the parameter is empty or its text is rejected as a number.
double EmpresaPadrao(const data::Database& database)
{
    const std::string valor = database.paramValue("DEFAULT COMPANY");
    if (valor.empty())
        return 1;
    try {
        return data::Variant(valor).toFloat();
    } catch (const data::Error&) {
        return 1;
    }
}

void DefineEmpresa(double codigo_empresa)
{
    data::Query query("Data_Base");
    query.setSqlText("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");
    query.paramByName("empresa").setAsFloat(codigo_empresa);
    query.execSql();
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), siLangDispatcher_Main(ui::LanguageDispatcher::instance()),
      cxLocalizer(ui::GridLocalizer::instance())
{
    setObjectName("DataModule_Library");
    siLangDispatcher_Main.setActiveLanguage(ui::Language::Portuguese);
    Database1.setParams({"DEFAULT COMPANY=1"});
    Database1.afterConnect = [this](data::Database& sender) { Database1AfterConnect(sender); };
    DataModuleCreate();
}

void TDataModule_Library::DataModuleCreate()
{
    // A missing file leaves the grid with its built-in texts.
    cxLocalizer.load(ui::gridTranslationFile(), 1);
}

void TDataModule_Library::Database1AfterConnect(data::Database& Sender)
{
    data::Query query("Data_Base");
    // SenhaPapel throws when no valid password is configured, so in that case none of the three
    // statements reaches the database.
    query.setSqlText("SET ROLE ZELTA_USER IDENTIFIED BY " + SenhaPapel());
    query.execSql();
    query.setSqlText("BEGIN ZELTA.SET_NLS_PARAMETERS; END;");
    query.execSql();
    DefineEmpresa(EmpresaPadrao(Sender));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    DefineEmpresa(codigo_empresa);
}
