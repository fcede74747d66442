#pragma once

#include <memory>
#include <string>

class QDialog;

namespace sql {
class Connection;
}

// The library's life with its host: load, session hand-over, opening the
// parameter screen, exit. The exports of the loadable library forward here.

// The parameter list form most recently opened.
extern QDialog* F_Parametros_Materiais;

// The exports of the loadable library carry the same names with C linkage.
namespace Biblioteca {

// At load, after every module has initialised: the shared dialogs, the error
// dialog, the data module and the library's date format.
void CarregaBiblioteca();

// Works from now on inside the host's session, with the host's parameters and language.
void DBSync(const std::shared_ptr<sql::Connection>& sessao_host);

// The host's connection parameters as "NAME=VALUE" lines; the hand-off rows are consumed.
std::string LeParametrosSessao();

// Modal opens refuse to run when the server's clock is more than three hours off.
void ex_F_Parametros_Materiais(bool modal);

// Frees the forms still open, the shared dialogs, the error dialog and the data
// module; nothing of the library may be called after it.
void LibExit();

} // namespace Biblioteca
