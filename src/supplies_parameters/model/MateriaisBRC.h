#pragma once

namespace data {
class Query;
}

// The material groups a company's stock uses, with the product line of each (a property
// of the group itself, shared by every company using it): the BRC tab's grid and the
// comparison of companies read the same rows. Parameter `codigo_empresa`.
void SqlMateriaisBRC(data::Query& Q_MateriaisBRC);
