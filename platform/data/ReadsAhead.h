#pragma once

#include <memory>
#include <vector>

namespace data {

class Database;
class Query;

// Queries that the code about to run will open, known now with their statements and
// values. They go out together with the first query opened on their database after
// them (a server: one round trip for all), and a query opened later with the same
// statement and the same values takes the rows read for it instead of a round trip of
// its own. Each is read when it goes out: a write run on the database after that drops
// it (it might not show the write), while one still waiting goes out after the write.
// At the end of the scope whatever was not taken is dropped.
class ReadsAhead {
public:
    ReadsAhead() = default;
    ~ReadsAhead();
    ReadsAhead(const ReadsAhead&) = delete;
    ReadsAhead& operator=(const ReadsAhead&) = delete;

    // A query with its statement and parameters set. One that cannot be prepared or
    // bound now is left out: its own open() reports why, when its code gets there.
    void add(std::unique_ptr<Query> query);

private:
    std::vector<Database*> databases_;
};

} // namespace data
