#include <gtest/gtest.h>

#include "TestDatabase.h"

using namespace data;

namespace {

TEST(LargeTable, OpensWithoutReadingEveryRowAndFetchesAsTheCursorMoves)
{
    TestDatabase db;
    db.execute("CREATE TABLE BIG (ID INTEGER PRIMARY KEY, NOME VARCHAR2(20))");
    db.connection().prepare("INSERT INTO BIG (ID, NOME) "
                            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200000) "
                            "SELECT I, 'item ' || I FROM N").step();
    Query q;
    q.setSqlText("SELECT ID, NOME FROM BIG ORDER BY ID");
    q.open();
    EXPECT_EQ(q.fetchedRowCount(), 1u);
    EXPECT_FALSE(q.allRowsFetched());
    q.moveBy(99);
    EXPECT_EQ(q.fetchedRowCount(), 100u);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "item 100");
    EXPECT_EQ(q.valueAt(999, 0), Variant(std::int64_t{1000})); // a grid reading ahead
    EXPECT_EQ(q.fetchedRowCount(), 1000u);
    EXPECT_EQ(q.recNo(), 100u);
    EXPECT_EQ(q.recordCount(), 200000u);
    EXPECT_TRUE(q.allRowsFetched());
}

} // namespace
