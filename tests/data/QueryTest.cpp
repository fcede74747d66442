#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestDatabase.h"
#include "platform/data/DateTime.h"
#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/ReadsAhead.h"
#include "platform/sql/Error.h"

using namespace data;

namespace {

class QueryTest : public ::testing::TestWithParam<sql::Engine> {
protected:
    void SetUp() override
    {
        // Must precede the first execute: db is built before SetUp runs, and without a test server
        // it holds no connection.
        ZELTA_SKIP_WITHOUT_SERVER(GetParam());
        db.execute("CREATE TABLE ITEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), "
                   "PRECO NUMBER(15,2), DATA DATE, FOTO BLOB)");
        db.execute("INSERT INTO ITEM (ID, NOME, PRECO, DATA) VALUES (1, 'Parafuso', 1.5, "
                   "TO_DATE('29/02/2024','DD/MM/YYYY'))");
        db.execute("INSERT INTO ITEM (ID, NOME, PRECO) VALUES (2, 'Porca', 0.25)");
        db.execute("INSERT INTO ITEM (ID, NOME, PRECO) VALUES (3, 'Arruela', 10)");
    }

    void openItems(Query& q)
    {
        q.setSql({"SELECT ID, NOME, PRECO, DATA, FOTO", "FROM ITEM", "ORDER BY ID"});
        q.open();
    }

    // A fixture member outlives the queries local to a test, so they are gone before the database
    // closes.
    TestDatabase db{GetParam()};
};

TEST_P(QueryTest, FieldsComeByNameInAnyCaseWithTypesFromTheDeclaration)
{
    Query q;
    openItems(q);
    ASSERT_EQ(q.fieldCount(), 5u);
    EXPECT_EQ(q.fieldByName("id").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("Nome").dataType(), FieldType::String);
    EXPECT_EQ(q.fieldByName("NOME").size(), 40);
    EXPECT_EQ(q.fieldByName("PRECO").dataType(), FieldType::Float);
    EXPECT_EQ(q.fieldByName("DATA").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("FOTO").dataType(), FieldType::Blob);
    EXPECT_EQ(q.field(1).asString(), "Parafuso");
    // Text takes a decimal comma, and a date without a time prints as the day alone.
    EXPECT_EQ(q.fieldByName("PRECO").asString(), "1,5");
    EXPECT_EQ(q.fieldByName("DATA").asDateTime(), encodeDateTime({2024, 2, 29}));
    EXPECT_EQ(q.fieldByName("DATA").asString(), "29/02/2024");
    EXPECT_EQ(q.findField("NOPE"), nullptr);
    try {
        q.fieldByName("NOPE");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Campo 'NOPE' não encontrado");
    }
}

TEST_P(QueryTest, CursorMovesBothWaysWithEofAndBof)
{
    Query q;
    openItems(q);
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recNo(), 1u);
    q.next();
    q.next();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3);
    // Landing on the last row is not yet eof; it takes one more next(), which leaves recNo at 3.
    EXPECT_FALSE(q.eof());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recNo(), 3u);
    // The result is the distance really moved: from record 3 only two steps back exist, so -5
    // gives -2.
    EXPECT_EQ(q.moveBy(-5), -2);
    EXPECT_TRUE(q.bof());
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recordCount(), 3u);
    q.setRecNo(2);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Porca");
    // The two options together let "arr" find "Arruela"; without them, below, the text must match
    // in full, and a failed search leaves the cursor where it was.
    EXPECT_TRUE(q.locate("nome", {Variant("arr")}, {true, true}));
    EXPECT_EQ(q.recNo(), 3u);
    EXPECT_TRUE(q.locate("ID;NOME", {Variant(1), Variant("Parafuso")}));
    EXPECT_EQ(q.recNo(), 1u);
    EXPECT_FALSE(q.locate("NOME", {Variant("arr")}));
    EXPECT_EQ(q.recNo(), 1u);
}

TEST_P(QueryTest, EmptyResultIsBothEofAndBof)
{
    Query q;
    q.setSqlText("SELECT * FROM ITEM WHERE ID < 0");
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    // Record numbers start at 1, so 0 means no record; the fields still exist and read as null.
    EXPECT_EQ(q.recNo(), 0u);
    EXPECT_TRUE(q.fieldByName("NOME").isNull());
    EXPECT_EQ(q.fieldByName("NOME").asString(), "");
}

TEST_P(QueryTest, ParametersBindByNameAndKeepTheirValuesAcrossSqlChanges)
{
    Query q;
    q.setSql({"SELECT NOME FROM ITEM", "WHERE ID = :ID OR ID = :id + 1", "ORDER BY ID"});
    ASSERT_EQ(q.params().size(), 1u);
    // One parameter fills both places, :ID and :id, so the value 1 selects IDs 1 and 2.
    q.paramByName("Id").setAsFloat(1);
    q.open();
    EXPECT_EQ(q.recordCount(), 2u);
    q.setSql({"SELECT NOME FROM ITEM WHERE ID = :ID AND NOME LIKE :NOME"});
    q.paramByName("NOME").setAsString("Por%");
    q.paramByName("ID").setAsInteger(2);
    q.open();
    EXPECT_EQ(q.field(0).asString(), "Porca");
}

TEST_P(QueryTest, AKeyBoundAsTextFindsANumericKey)
{
    Query q; // the shape of the shared look-up routines
    q.setSql({"SELECT NOME FROM ITEM WHERE ID = :1", "AND (PRECO > 0)"});
    // The double 2.0 arrives as text and must still equal the NUMBER key 2.
    q.paramByName("1").setAsString(Variant(2.0).toText());
    q.open();
    EXPECT_EQ(q.field(0).asString(), "Porca");
    q.close();
    q.paramByName("1").setAsString("");
    q.open();
    EXPECT_TRUE(q.isEmpty()); // an empty key is NULL and matches nothing
}

TEST_P(QueryTest, MissingOrWrongParametersFailNamingTheStatement)
{
    Query q;
    q.setSqlText("SELECT NOME FROM ITEM WHERE ID = :ID");
    try {
        q.open();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Parâmetro 'ID' sem valor");
        EXPECT_NE(e.statement().find("WHERE ID = :ID"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("WHERE ID = :ID"), std::string::npos);
    }
    // A failed open leaves the query closed and reusable: the next attempt uses the same object.
    EXPECT_FALSE(q.active());
    q.paramByName("ID").setDataType(FieldType::Integer);
    // Accepted here although the type is Integer; the conversion to a number is tried at open and
    // fails there.
    q.paramByName("ID").setValue(Variant("abc"));
    try {
        q.open();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "'abc' não é um valor inteiro válido (parâmetro 'ID')");
        EXPECT_NE(e.statement().find("WHERE ID = :ID"), std::string::npos);
    }
    EXPECT_FALSE(q.active());
}

TEST_P(QueryTest, MalformedStatementsFailWithTheDriversErrorAndLeaveTheQueryClosed)
{
    Query q;
    q.setSqlText("SELEC NOME FROM ITEM");
    EXPECT_THROW(q.open(), sql::Error);
    EXPECT_FALSE(q.active());
    q.setSqlText("DELETE FROM ITEM");
    EXPECT_THROW(q.open(), Error); // opening never runs a statement without rows
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ITEM"), "3");
}

TEST_P(QueryTest, ExecSqlRunsAStatementAndCountsTheRows)
{
    Query q;
    q.setSqlText("UPDATE ITEM SET PRECO = PRECO * 2 WHERE PRECO < :LIMITE");
    q.paramByName("LIMITE").setAsFloat(5);
    q.execSql();
    // 1.5 and 0.25 lie below 5 and are doubled, 10 is not; ID 1 ends at 3.
    EXPECT_EQ(q.rowsAffected(), 2);
    EXPECT_EQ(db.scalar("SELECT PRECO FROM ITEM WHERE ID = 1"), "3");
}

// Writes inside a transaction that travel with the next statement run before it, in
// order; one that fails stops that statement with its own error and statement, and the
// transaction rolls back whole. Written together, they commit as one or not at all.
TEST_P(QueryTest, WritesSentWithTheNextStatementRunBeforeItAndFailAsTheirOwn)
{
    const auto setPrice = [](int id, const char* price) {
        Query q;
        q.setSqlText("UPDATE ITEM SET PRECO = TO_NUMBER(:PRECO) WHERE ID = :ID");
        q.paramByName("PRECO").setAsString(price);
        q.paramByName("ID").setAsInteger(id);
        q.execSqlWithNext();
    };
    const auto expectInvalidNumber = [&](const std::function<void()>& act) {
        try {
            act();
            ADD_FAILURE() << "no error";
        } catch (const sql::Error& e) {
            EXPECT_NE(e.message().find("ORA-01722"), std::string::npos) << e.message();
            EXPECT_EQ(e.statement(), "UPDATE ITEM SET PRECO = TO_NUMBER(:PRECO) WHERE ID = :ID\n");
        }
    };
    Database& database = db.database();
    database.startTransaction();
    setPrice(1, "7");
    setPrice(1, "8");
    EXPECT_EQ(db.scalar("SELECT PRECO FROM ITEM WHERE ID = 1"), "8");
    expectInvalidNumber([&] {
        setPrice(2, "x");
        db.scalar("SELECT PRECO FROM ITEM WHERE ID = 2");
    });
    database.rollback();
    EXPECT_EQ(db.scalar("SELECT PRECO FROM ITEM WHERE ID = 1"), "1,5");

    database.writeTogether([&] {
        setPrice(1, "7");
        setPrice(2, "9");
    });
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(db.scalar("SELECT PRECO FROM ITEM WHERE ID = 2"), "9");
    expectInvalidNumber([&] {
        database.writeTogether([&] {
            setPrice(1, "11");
            setPrice(3, "x");
        });
    });
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(db.scalar("SELECT PRECO FROM ITEM WHERE ID = 1"), "7");
}

// A query opened with the statement and values of a read ahead gets the rows it would
// read on its own, never older than a write of the session: a read that went out before
// the write is dropped, one still waiting goes out after it.
TEST_P(QueryTest, ReadsAheadGiveTheirOwnRowsAndShowTheSessionsWrites)
{
    const auto nameQuery = [](int id) {
        auto q = std::make_unique<Query>();
        q->setSqlText("SELECT NOME FROM ITEM WHERE ID = :ID");
        q->paramByName("ID").setAsInteger(id);
        return q;
    };
    const auto name = [&](int id) {
        const auto q = nameQuery(id);
        q->open();
        return q->isEmpty() ? std::string("<none>") : q->fieldByName("NOME").asString();
    };
    const auto rename = [](int id, const char* to) {
        Query q;
        q.setSqlText("UPDATE ITEM SET NOME = :NOME WHERE ID = :ID");
        q.paramByName("NOME").setAsString(to);
        q.paramByName("ID").setAsInteger(id);
        q.execSql();
    };
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside one");
        if (inTransaction)
            db.database().startTransaction();
        ReadsAhead ahead;
        ahead.add(nameQuery(1));
        ahead.add(nameQuery(2));
        ahead.add(nameQuery(4));
        EXPECT_EQ(name(2), "Porca"); // the three go out
        EXPECT_EQ(name(4), "<none>");
        rename(1, inTransaction ? "Prego" : "Rebite");
        EXPECT_EQ(name(1), inTransaction ? "Prego" : "Rebite");

        ahead.add(nameQuery(3));
        rename(3, "Bucha");
        EXPECT_EQ(name(3), "Bucha");
        EXPECT_EQ(name(3), "Bucha"); // taken once: the next one reads on its own
        if (inTransaction)
            db.database().rollback();
    }
    EXPECT_EQ(name(1), "Rebite");
}

TEST_P(QueryTest, UnknownDatabaseNameFails)
{
    // An unknown name goes unnoticed until open, where it throws; names are matched without regard
    // to case, so data_base finds Data_Base.
    Query q("Outra_Base");
    q.setSqlText("SELECT 1 FROM DUAL");
    EXPECT_THROW(q.open(), Error);
    Query lowerCase("data_base");
    lowerCase.setSqlText("SELECT NOME FROM ITEM");
    lowerCase.open();
    EXPECT_TRUE(lowerCase.active());
}

TEST_P(QueryTest, ExpressionColumnsTakeTheTypeOfTheirFirstValue)
{
    Query q;
    q.setSqlText("SELECT COUNT(*) N, MAX(NOME) M, SYSDATE \"Data\" FROM ITEM");
    q.open();
    EXPECT_EQ(q.fieldByName("N").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("M").dataType(), FieldType::String);
    EXPECT_GT(q.fieldByName("Data").asDateTime(), encodeDateTime({2020, 1, 1}));
}

TEST_P(QueryTest, FieldSettingsShapeTheTextAndGuardAssignments)
{
    Query q;
    q.setCachedUpdates(true);
    openItems(q);
    Field& preco = q.fieldByName("PRECO");
    preco.setDisplayFormat(",0.00");
    // The reference taken on row 1 follows the cursor: from here it reads row 3, whose PRECO is
    // 10.
    q.setRecNo(3);
    EXPECT_EQ(preco.displayText(), "10,00");
    EXPECT_EQ(preco.text(), "10");
    EXPECT_EQ(preco.displayLabel(), "PRECO");

    EXPECT_THROW(preco.setAsFloat(1), Error); // browse state
    q.edit();
    preco.setMinValue(0);
    preco.setMaxValue(100);
    try {
        preco.setAsFloat(150);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "150 não é um valor válido para o campo 'PRECO'. O intervalo permitido é de 0 a 100");
    }
    // A refused value changes nothing, so the field keeps 10 after 150 and, below, 99.5 after
    // "abc".
    EXPECT_EQ(preco.asFloat(), 10.0);
    preco.setAsString("99,5");
    EXPECT_EQ(preco.asFloat(), 99.5);
    EXPECT_THROW(preco.setAsString("abc"), Error);
    EXPECT_EQ(preco.asFloat(), 99.5);
    // The old value is the one from before edit(), not the one before the latest assignment.
    EXPECT_EQ(preco.oldValue(), Variant(10.0));
    preco.setAsString("");
    EXPECT_TRUE(preco.isNull());

    Field& id = q.fieldByName("ID");
    EXPECT_THROW(id.setAsString("1,5"), Error);
    id.setAsString(" 12 ");
    EXPECT_EQ(id.value(), Variant(std::int64_t{12}));

    Field& nome = q.fieldByName("NOME");
    nome.setReadOnly(true);
    EXPECT_THROW(nome.setAsString("x"), Error);
    nome.setReadOnly(false);
    nome.setRequired(true);
    nome.clear();
    // clear() is allowed on a required field; the check comes at post, and the record stays in
    // edit so that it can be corrected.
    EXPECT_THROW(q.post(), Error);
    EXPECT_EQ(q.state(), DataSetState::Edit);
}

TEST_P(QueryTest, BlobFieldsCarryAModifiedFlagUntilTheRecordIsLeft)
{
    Query q;
    q.setCachedUpdates(true);
    openItems(q);
    Field& foto = q.fieldByName("FOTO");
    q.edit();
    EXPECT_FALSE(foto.modified());
    foto.setAsBlob({0x42, 0x4d});
    EXPECT_TRUE(foto.modified());
    q.post();
    // Posting lowers the flag but keeps the bytes.
    EXPECT_FALSE(foto.modified());
    EXPECT_EQ(foto.asBlob(), (Blob{0x42, 0x4d}));
    EXPECT_EQ(foto.displayText(), "(BLOB)");
}
// Bound text is a value, never SQL, whatever quotes it holds; '' is NULL as a
// literal and as a bound value.
TEST_P(QueryTest, TextReachesTheDatabaseAsAValueAndEmptyTextAsNull)
{
    // Pasted into the SQL, this text would close the literal and run the DELETE; four rows
    // afterwards show that it did not.
    const std::string hostile = "O'Brien'); DELETE FROM ITEM; --";
    Query insert;
    insert.setSqlText("INSERT INTO ITEM (ID, NOME, PRECO) VALUES (:ID, :NOME, :PRECO)");
    insert.paramByName("ID").setAsInteger(4);
    insert.paramByName("NOME").setAsString(hostile);
    insert.paramByName("PRECO").setAsString("");
    insert.execSql();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ITEM"), "4");
    EXPECT_EQ(db.scalar("SELECT NOME FROM ITEM WHERE ID = 4"), hostile);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ITEM WHERE PRECO IS NULL"), "1");
    // Holds for all four rows only if '' is null and adding it to a text leaves the text
    // unchanged.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ITEM WHERE '' IS NULL AND NOME || '' = NOME"), "4");
    EXPECT_EQ(db.scalar("SELECT 'a' || NULL || 'b' FROM ITEM WHERE ID = 1"), "ab");
}

INSTANTIATE_TEST_SUITE_P(Engines, QueryTest, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
