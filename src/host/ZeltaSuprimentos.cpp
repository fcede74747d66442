#include "src/host/ZeltaSuprimentos.h"

#include <memory>
#include <stdexcept>

#include "src/bankslip/UDeDadosParaJSON.h"
#include "src/host/U_Biblioteca.h"
#include "src/host/U_Datamodule_Library.h"

namespace {

// Loading and unloading the library. This unit is linked after the modules, so
// its initialisation runs once theirs is done. The clean-up touches no Qt object:
// it may run as late as the process's exit, when the library cannot be unmapped.
struct CicloDeVida {
    CicloDeVida()
    {
        CriaMapasDeDados();
        Biblioteca::CarregaBiblioteca();
    }
    ~CicloDeVida() { LiberaMapasDeDados(); }
} cicloDeVida;

// dlclose may leave the library mapped (Qt keeps the records of its types), and
// loading it again then runs no initialisation: the first call after LibExit
// creates the singletons afresh.
void GaranteCarregada()
{
    if (!DataModule_Library)
        Biblioteca::CarregaBiblioteca();
}

} // namespace

extern "C" {

void DBSync(void*, void* sessao_host, void*)
{
    if (!sessao_host)
        throw std::invalid_argument("DBSync: o host não passou a sua sessão do banco de dados");
    GaranteCarregada();
    Biblioteca::DBSync(*static_cast<const std::shared_ptr<sql::Connection>*>(sessao_host));
}

void ex_F_Parametros_Materiais(void*, unsigned char modal)
{
    GaranteCarregada();
    Biblioteca::ex_F_Parametros_Materiais(modal != 0);
}

void LibExit(void)
{
    Biblioteca::LibExit();
}

} // extern "C"
