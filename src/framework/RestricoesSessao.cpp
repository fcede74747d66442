#include "src/framework/RestricoesSessao.h"

#include "platform/data/Query.h"

void MontaConsultaRestricoes(data::Query& consulta)
{
    consulta.setSql({"SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
                     "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
                     "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL"});
}

TRestricoesSessao RestricoesDaConsulta(const data::Query& consulta)
{
    auto restringe = [&](const char* coluna) { return consulta.fieldByName(coluna).asInteger() == 1; };
    return {restringe("NO_INSERT"), restringe("NO_UPDATE"), restringe("NO_DELETE")};
}

TRestricoesSessao LeRestricoesSessao()
{
    data::Query consulta("Data_Base");
    MontaConsultaRestricoes(consulta);
    consulta.open();
    return RestricoesDaConsulta(consulta);
}
