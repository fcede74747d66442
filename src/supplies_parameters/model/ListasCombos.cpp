#include "src/supplies_parameters/model/ListasCombos.h"

#include "platform/data/Query.h"

void SqlTiposLigacao(data::Query& lista)
{
    lista.setSql({"SELECT T.*", "FROM", "    ZELTA_FIS.V_TIPO_LIGACAO T", "ORDER BY T.CODIGO"});
}

void SqlGruposTensao(data::Query& lista)
{
    lista.setSql({"SELECT T.*", "FROM", "    ZELTA_FIS.V_GRUPO_TENSAO T", "ORDER BY T.CODIGO"});
}

void SqlDevolucoesFinanceiras(data::Query& lista)
{
    lista.setSql({"SELECT V.*", "  FROM ZELTA_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V"});
}

bool SqlListaDoCombo(const QString& fonte, data::Query& lista)
{
    if (fonte == u"dsTipoLigacao")
        SqlTiposLigacao(lista);
    else if (fonte == u"dsGrupoTensao")
        SqlGruposTensao(lista);
    else if (fonte == u"DS_DevolucaoFinanceiraDefault" || fonte == u"DS_DevolucaoFinanceiraDefaultMP")
        SqlDevolucoesFinanceiras(lista);
    else
        return false;
    return true;
}
