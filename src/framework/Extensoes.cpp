/*
 * Keeps one callback for the filter dialog and one for the grid listing; a new registration
 * replaces the previous one.
 */
#include "src/framework/Extensoes.h"

namespace {

TFiltroGlobal& filtroRegistrado()
{
    // Created on first use, so a registration made during another file's static initialisation
    // finds it ready.
    static TFiltroGlobal filtro;
    return filtro;
}

TListagemDaGrade& listagemRegistrada()
{
    static TListagemDaGrade listagem;
    return listagem;
}

} // namespace

void RegistraFiltroGlobal(TFiltroGlobal filtro)
{
    filtroRegistrado() = std::move(filtro);
}

const TFiltroGlobal& FiltroGlobal()
{
    return filtroRegistrado();
}

void RegistraListagemDaGrade(TListagemDaGrade listagem)
{
    listagemRegistrada() = std::move(listagem);
}

const TListagemDaGrade& ListagemDaGrade()
{
    return listagemRegistrada();
}
