#include "src/supplies_parameters/model/MateriaisBRC.h"

#include "platform/data/Query.h"

// Groups are listed when the company keeps at least one available material of them,
// in the material's own warehouse or else its family's.
void SqlMateriaisBRC(data::Query& Q_MateriaisBRC)
{
    Q_MateriaisBRC.setSql({"select f.codigo_familia , ",
                           "       f.nome descricao_familia ,",
                           "       g.codigo_grupo , ",
                           "       g.nome descricao_grupo ,",
                           "       l.codigo_linha , ",
                           "       l.descricao descricao_linha  ,",
                           "       l.sequencial_linha   ",
                           "  from  zelta_mat.grupo g",
                           "  join  zelta_mat.familia f on f.codigo_familia = g.codigo_familia",
                           "  left join zelta_ven.linha l on l.sequencial_linha = g.sequencial_linha ",
                           "  where g.ativo               = 1",
                           "    and exists (select 1",
                           "                 from zelta_mat.material m  ,",
                           "                      zelta_mat.almoxarifado al ,",
                           "                      zelta_mat.familia fa",
                           "                 where m.codigo_familia = g.codigo_familia",
                           "                   and m.codigo_grupo   = g.codigo_grupo",
                           "                   and fa.codigo_familia = m.codigo_familia",
                           "                   and m.situacao = 'D'",
                           "                   and nvl(m.codigo_almoxarifado, fa.codigo_almoxarifado)  = al.codigo_almoxarifado",
                           "                   and al.codigo_empresa      = :codigo_empresa  )",
                           "    order by f.codigo_familia , g.codigo_grupo"});
    Q_MateriaisBRC.paramByName("codigo_empresa").setDataType(data::FieldType::Float);
}
