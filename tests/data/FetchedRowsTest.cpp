/*
 * Fetches 3000 rows of varied sizes and checks that values read back intact by cursor, by row
 * number and in a forward-only scan, and that fields follow when rows shift under the cursor. The
 * table is filled by one statement and expectedRow computes the same row from its number, so the
 * two formulas must change together.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"

using namespace data;

namespace {

// Row I of ITEM, as the query must give it back.
struct Expected {
    std::int64_t id;
    std::string nome;
    double valor;
    Blob foto;
};

// Row 3 is 3, "dddd", 1.5 and three zero bytes. Multiples of 5 have an empty blob, which must not
// come back as NULL.
Expected expectedRow(int i)
{
    // Texts of every length up to past the first blocks of kept bytes.
    return {i, std::string(static_cast<std::size_t>(i % 1500 + 1), static_cast<char>('a' + i % 26)),
            i * 0.5, Blob(static_cast<std::size_t>(i % 5), 0)};
}

class FetchedRowsTest : public ::testing::Test {
protected:
    static constexpr int rowCount = 3000;

    void SetUp() override
    {
        db.execute("CREATE TABLE ITEM (ID INTEGER PRIMARY KEY, NOME VARCHAR2(2000), VALOR NUMBER, FOTO BLOB)");
        // hex turns each zero byte into the pair 00 and replace turns each pair into one letter,
        // so zeroblob(4) becomes "dddd" for row 3. The 3000 repeats rowCount.
        db.connection().prepare("INSERT INTO ITEM (ID, NOME, VALOR, FOTO) "
                                "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3000) "
                                "SELECT I, replace(hex(zeroblob(I % 1500 + 1)), '00', char(97 + I % 26)), "
                                "I * 0.5, zeroblob(I % 5) FROM N").step();
    }

    // Variants of different kinds are not equal even with the same value, so the 1.0 of row 2 must
    // come back as a float, not as an integer.
    static void expectRow(const Expected& want, const Variant& id, const Variant& nome,
                          const Variant& valor, const Variant& foto)
    {
        EXPECT_EQ(id, Variant(want.id));
        EXPECT_EQ(nome, Variant(want.nome)) << "row " << want.id;
        EXPECT_EQ(valor, Variant(want.valor));
        EXPECT_EQ(foto, Variant(want.foto));
    }

    TestDatabase db;
};

TEST_F(FetchedRowsTest, EveryValueReadsBackAsFetchedByCursorAndByRowNumber)
{
    Query q;
    q.setSqlText("SELECT ID, NOME, VALOR, FOTO FROM ITEM ORDER BY ID");
    q.open();
    int i = 1;
    for (; !q.eof(); q.next(), ++i)
        expectRow(expectedRow(i), q.field(0).value(), q.field(1).value(), q.field(2).value(),
                  q.field(3).value());
    EXPECT_EQ(i, rowCount + 1);
    // valueAt counts rows from 0, so row 0 holds ID 1. The cursor is already at the end, so these
    // reads go back to rows fetched long before.
    for (std::size_t row = 0; row < rowCount; row += 7)
        expectRow(expectedRow(static_cast<int>(row) + 1), q.valueAt(row, 0), q.valueAt(row, 1),
                  q.valueAt(row, 2), q.valueAt(row, 3));
}

TEST_F(FetchedRowsTest, AUnidirectionalScanReusesItsMemoryWithoutMixingRows)
{
    Query q;
    q.setUniDirectional(true);
    q.setSqlText("SELECT ID, NOME, VALOR, FOTO FROM ITEM ORDER BY ID");
    q.open();
    int i = 1;
    for (; !q.eof(); q.next(), ++i)
        expectRow(expectedRow(i), q.field(0).value(), q.field(1).value(), q.field(2).value(),
                  q.field(3).value());
    EXPECT_EQ(i, rowCount + 1);
}

TEST_F(FetchedRowsTest, AValueLargerThanABlockOfBytesIsKeptWhole)
{
    db.execute("UPDATE ITEM SET NOME = hex(zeroblob(1200000)) WHERE ID = 2");
    Query q;
    q.setSqlText("SELECT NOME FROM ITEM WHERE ID <= 3 ORDER BY ID");
    q.open();
    // Each zero byte gives two hex digits: 1200000 * 2 = 2400000. The neighbours are read after it
    // to show that they weren't disturbed.
    EXPECT_EQ(q.valueAt(1, 0), Variant(std::string(2400000, '0')));
    EXPECT_EQ(q.valueAt(0, 0), Variant(expectedRow(1).nome));
    EXPECT_EQ(q.valueAt(2, 0), Variant(expectedRow(3).nome));
}

TEST_F(FetchedRowsTest, TheFieldsOfARecordHoldTogetherAndFollowTheCursor)
{
    Query q;
    q.setSqlText("SELECT ID, NOME FROM ITEM ORDER BY ID");
    q.open();
    // References, not copies: reading the second field must leave the first one valid while the
    // cursor stays.
    const Variant& id = q.field(0).value();
    const Variant& nome = q.field(1).value();
    EXPECT_EQ(id, Variant(std::int64_t{1}));
    EXPECT_EQ(nome, Variant(expectedRow(1).nome));
    q.next();
    EXPECT_EQ(q.field(1).asString(), expectedRow(2).nome);
    q.prior();
    EXPECT_EQ(q.field(1).asString(), expectedRow(1).nome);

    // Reopened on other rows, row 1 is read anew.
    q.close();
    db.execute("UPDATE ITEM SET NOME = 'outro' WHERE ID = 1");
    q.open();
    EXPECT_EQ(q.field(1).asString(), "outro");
}

// The rows move under the cursor's place: an insertion and a deletion there, both undone.
TEST_F(FetchedRowsTest, TheFieldsFollowTheRowsThatComeToTheCursorsPlace)
{
    Query q;
    q.setSqlText("SELECT ID FROM ITEM WHERE ID <= 5 ORDER BY ID");
    q.setCachedUpdates(true);
    q.open();
    q.last(); // all fetched: the rows before the cursor's place move too
    q.first();
    q.next();
    EXPECT_EQ(q.field(0).value(), Variant(std::int64_t{2}));

    // The new record takes the cursor's place and pushes ID 2 down, so field(0) must now give NULL
    // instead of a value kept from before.
    q.insert();
    EXPECT_TRUE(q.field(0).value().isNull());
    q.cancel();
    EXPECT_EQ(q.field(0).value(), Variant(std::int64_t{2}));

    q.deleteRecord();
    EXPECT_EQ(q.field(0).value(), Variant(std::int64_t{3}));
    q.cancelUpdates();
    q.first();
    q.next();
    EXPECT_EQ(q.field(0).value(), Variant(std::int64_t{2}));
}

} // namespace
