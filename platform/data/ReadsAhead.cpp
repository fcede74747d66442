#include "platform/data/ReadsAhead.h"

#include <algorithm>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace data {

ReadsAhead::~ReadsAhead()
{
    for (Database* database : databases_)
        database->dropReadsAhead(this);
}

void ReadsAhead::add(std::unique_ptr<Query> query)
{
    Database& database = query->database();
    database.addReadAhead(this, std::move(query));
    if (std::find(databases_.begin(), databases_.end(), &database) == databases_.end())
        databases_.push_back(&database);
}

} // namespace data
