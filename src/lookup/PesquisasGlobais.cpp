/*
 * Creates the four shared lookup dialogs and frees them in reverse order through their globals.
 * CriaPesquisasGlobais must run before a global is used, and once only between two releases,
 * because it overwrites the pointers.
 */
#include "src/lookup/PesquisasGlobais.h"

#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/C_PesquisaGlobal2.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/C_PesquisaGlobal5Report.h"

#include <memory>

namespace {

template <typename Dialogo>
void libera(Dialogo*& global)
{
    // The dialog is deleted when this pointer leaves scope; a null global deletes nothing.
    std::unique_ptr<Dialogo> dialogo(global);
    global = nullptr;
}

} // namespace

void CriaPesquisasGlobais()
{
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
}

void LiberaPesquisasGlobais()
{
    libera(F_PesquisaGlobal5Report);
    libera(F_PesquisaGlobal5);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal);
}
