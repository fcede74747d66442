/*
 * Checks on each engine that a query fetches rows only as far as they are asked for, and that a
 * unidirectional query holds one row and refuses to go back.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "platform/data/Error.h"

using namespace data;

namespace {

class LargeTable : public ::testing::TestWithParam<sql::Engine> {
protected:
    void SetUp() override { ZELTA_SKIP_WITHOUT_SERVER(GetParam()); }
};

TEST_P(LargeTable, OpensWithoutReadingEveryRowAndFetchesAsTheCursorMoves)
{
    // Declared before the query, so the query is destroyed first, while its session is still open.
    TestDatabase db{GetParam()};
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
    // Row indexes start at 0, so 999 is the row with ID 1000; the read fetches up to it but leaves
    // the cursor on record 100.
    EXPECT_EQ(q.valueAt(999, 0), Variant(std::int64_t{1000})); // a grid reading ahead
    EXPECT_EQ(q.fetchedRowCount(), 1000u);
    EXPECT_EQ(q.recNo(), 100u);
    // The exact count needs the end of the result, so asking for it fetches the remaining 199000
    // rows.
    EXPECT_EQ(q.recordCount(), 200000u);
    EXPECT_TRUE(q.allRowsFetched());
}

} // namespace

namespace {

using UniDirectional = LargeTable;

TEST_P(UniDirectional, KeepsOnlyTheCurrentRowAndMovesForwardOnly)
{
    TestDatabase db{GetParam()};
    db.execute("CREATE TABLE T (N INTEGER)");
    db.execute("INSERT INTO T VALUES (1)");
    db.execute("INSERT INTO T VALUES (2)");
    db.execute("INSERT INTO T VALUES (3)");
    Query q;
    q.setUniDirectional(true);
    q.setSqlText("SELECT N FROM T ORDER BY N");
    q.open();
    q.first(); // still on the first row
    std::string seen;
    for (; !q.eof(); q.next())
        seen += q.field(0).asString();
    EXPECT_EQ(seen, "123");
    EXPECT_EQ(q.recNo(), 3u);
    // At eof the cursor still stands on record 3; going back throws because rows 1 and 2 are no
    // longer held.
    EXPECT_EQ(q.fetchedRowCount(), 1u);
    EXPECT_THROW(q.prior(), Error);
    EXPECT_THROW(q.first(), Error);
    EXPECT_THROW(q.edit(), Error);
    EXPECT_THROW(q.setUniDirectional(false), Error);
}

INSTANTIATE_TEST_SUITE_P(Engines, LargeTable, ::testing::ValuesIn(test_engines::all()), test_engines::name);
INSTANTIATE_TEST_SUITE_P(Engines, UniDirectional, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
