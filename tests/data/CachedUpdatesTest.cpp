#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "platform/data/Error.h"
#include "platform/data/UpdateSQL.h"

using namespace data;

namespace {

// A parameter table edited the way the screens do: cached updates applied
// through insert, modify and delete statements with OLD_ parameters.
class CachedUpdatesTest : public ::testing::TestWithParam<sql::Engine> {
protected:
    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(GetParam());
        db.execute("CREATE TABLE PARAMETRO (ID NUMBER(10) PRIMARY KEY, EMPRESA NUMBER(10), "
                   "NOME VARCHAR2(40), VALOR NUMBER(15,2), DATA DATE)");
        db.execute("INSERT INTO PARAMETRO VALUES (1, 1, 'um', 1.5, NULL)");
        db.execute("INSERT INTO PARAMETRO VALUES (2, 2, 'dois', 2.5, NULL)");
        db.execute("INSERT INTO PARAMETRO VALUES (3, 3, 'tres', 3.5, NULL)");
        update.setSql(UpdateKind::Insert,
                      {"INSERT /*PRG #1*/", "INTO PARAMETRO (ID, EMPRESA, NOME, VALOR, DATA)",
                       "VALUES (:ID, :EMPRESA, :NOME, :VALOR, :DATA)"});
        // The set clause binds the fields' present values and the where clause the key as read.
        // All five columns are written, changed or not, so a stale copy would put back old values
        // of columns the user never touched.
        update.setSql(UpdateKind::Modify,
                      {"UPDATE PARAMETRO SET ID = :ID, EMPRESA = :EMPRESA, NOME = :NOME, "
                       "VALOR = :VALOR, DATA = :DATA",
                       " WHERE ID = :OLD_ID"});
        update.setSql(UpdateKind::Delete,
                      {"delete /*PRG #1*/ from PARAMETRO", "where", "  ID = :OLD_ID"});
        q.setSqlText("SELECT ID, EMPRESA, NOME, VALOR, DATA FROM PARAMETRO ORDER BY ID");
        q.setCachedUpdates(true);
        q.setUpdateObject(&update);
        q.open();
    }

    // Field text uses a decimal comma, the same mark that separates the fields: "1,1,um,1,5;" is
    // 1, 1, um and 1,5. A NULL gives an empty text, as in "4,4,quatro,;".
    std::string table() { return rows("SELECT ID, EMPRESA, NOME, VALOR FROM PARAMETRO ORDER BY ID"); }

    std::string rows(const std::string& statement)
    {
        Query read;
        read.setSqlText(statement);
        read.open();
        std::string text;
        for (; !read.eof(); read.next()) {
            for (std::size_t i = 0; i < read.fieldCount(); ++i)
                text += (i ? "," : "") + read.field(i).asString();
            text += ";";
        }
        return text;
    }

    // Applies inside a transaction and commits, as the editor saves.
    void save()
    {
        db.database().startTransaction();
        try {
            q.applyUpdates();
            db.database().commit();
        } catch (...) {
            db.database().rollback();
            throw;
        }
        // Reached only when the commit went through. Forgetting the pending changes any earlier
        // would lose them if the apply or the commit failed and was rolled back.
        q.commitUpdates();
    }

    // q holds the address of update, and members are destroyed in reverse order, so q must stay
    // declared after update and db.
    TestDatabase db{GetParam()};
    UpdateSQL update;
    Query q;
};

TEST_P(CachedUpdatesTest, ChangesStayInTheCacheUntilApplied)
{
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    q.append();
    q.fieldByName("ID").setAsInteger(4);
    q.fieldByName("EMPRESA").setAsInteger(4);
    q.fieldByName("NOME").setAsString("quatro");
    q.post();
    q.setRecNo(2);
    q.deleteRecord();
    EXPECT_TRUE(q.updatesPending());
    // Three rows read, one appended and one deleted: 3 + 1 - 1. The count follows the cache while
    // the table still holds its first three rows.
    EXPECT_EQ(q.recordCount(), 3u);
    EXPECT_EQ(table(), "1,1,um,1,5;2,2,dois,2,5;3,3,tres,3,5;");
    save();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(table(), "1,1,UM,1,5;3,3,tres,3,5;4,4,quatro,;");
}

TEST_P(CachedUpdatesTest, ModifyFindsTheRowByItsOldKeyEvenWhenTheKeyChanged)
{
    q.edit();
    q.fieldByName("ID").setAsInteger(10);
    q.fieldByName("VALOR").setAsFloat(9.75);
    q.post();
    // The old value stays at 1 through edit and post, since the update needs it to find the row;
    // commitUpdates then moves it on to 10.
    EXPECT_EQ(q.fieldByName("ID").oldValue(), Variant(std::int64_t{1}));
    save();
    EXPECT_EQ(table(), "2,2,dois,2,5;3,3,tres,3,5;10,1,um,9,75;");
    EXPECT_EQ(q.fieldByName("ID").oldValue(), Variant(std::int64_t{10}));
}

TEST_P(CachedUpdatesTest, DatesTravelToTheDatabaseAndBack)
{
    q.edit();
    q.fieldByName("DATA").setAsString("29/02/2024 18:30:00");
    q.post();
    save();
    // The engine formats the date itself here, which checks the stored value apart from the
    // library's own reading; the reopened query checks that one.
    EXPECT_EQ(rows("SELECT TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI:SS') FROM PARAMETRO WHERE ID = 1"),
              "29/02/2024 18:30:00;");
    q.close();
    q.open();
    EXPECT_EQ(q.fieldByName("DATA").asString(), "29/02/2024 18:30:00");
}

TEST_P(CachedUpdatesTest, ARowChangedByOthersFailsTheApplyAndLeavesTheCacheAsItWas)
{
    q.setRecNo(3);
    q.deleteRecord(); // applies first and would succeed
    q.first();
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    db.execute("UPDATE PARAMETRO SET ID = 100 WHERE ID = 1"); // someone else
    try {
        save();
        FAIL();
    } catch (const ChangedByAnotherUser& e) { // its own kind: callers never compare the text
        EXPECT_EQ(e.message(), "O registro foi alterado ou excluído por outro usuário");
        EXPECT_NE(e.statement().find("WHERE ID = :OLD_ID"), std::string::npos);
    }
    EXPECT_EQ(table(), "2,2,dois,2,5;3,3,tres,3,5;100,1,um,1,5;") << "nothing of the apply stays";
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.recordCount(), 2u);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "UM");
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Modified);

    db.execute("UPDATE PARAMETRO SET ID = 1 WHERE ID = 100"); // put back: the same cache now applies
    save();
    EXPECT_EQ(table(), "1,1,UM,1,5;2,2,dois,2,5;");
}

// A save locks the row it edits and makes sure nobody saved it since it was read:
// the second of two users is refused instead of overwriting the first's changes.
TEST_P(CachedUpdatesTest, ASaveIsRefusedWhenTheStoredRowIsNoLongerTheOneRead)
{
    update.setLockSqlText("SELECT * FROM PARAMETRO WHERE ID = :OLD_ID FOR UPDATE");
    struct Case {
        const char* name;
        const char* meanwhile; // what another user did after the row was read
        bool refused;
    };
    for (const Case& c : {Case{"nobody", "", false},
                          Case{"another column saved", "UPDATE PARAMETRO SET VALOR = 9 WHERE ID = 1", true},
                          Case{"deleted", "DELETE FROM PARAMETRO WHERE ID = 1", true},
                          Case{"other rows only", "UPDATE PARAMETRO SET VALOR = 9 WHERE ID = 2", false}}) {
        SCOPED_TRACE(c.name);
        db.execute("DELETE FROM PARAMETRO WHERE ID = 1");
        db.execute("INSERT INTO PARAMETRO VALUES (1, 1, 'um', 1.5, NULL)");
        q.close();
        q.open();
        q.edit();
        q.fieldByName("NOME").setAsString("UM");
        if (*c.meanwhile)
            db.execute(c.meanwhile);
        db.database().startTransaction();
        try {
            q.lockForSave();
            q.post();
            q.applyUpdates();
            db.database().commit();
            q.commitUpdates();
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(db.scalar("SELECT NOME FROM PARAMETRO WHERE ID = 1"), "UM");
        } catch (const ChangedByAnotherUser& e) {
            db.database().rollback();
            EXPECT_TRUE(c.refused) << e.message();
            EXPECT_EQ(e.message(), "O registro foi alterado ou excluído por outro usuário");
            EXPECT_EQ(q.state(), DataSetState::Edit) << "the user's values stay";
            EXPECT_EQ(q.fieldByName("NOME").asString(), "UM");
            EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM PARAMETRO WHERE NOME = 'UM'"), "0") << "nothing written";
            q.cancel();
        }
    }
}

// The engines store an emptied text as NULL; the next save must not take that for
// another user's change.
TEST_P(CachedUpdatesTest, AnEmptiedTextDoesNotLookChangedToTheNextSave)
{
    update.setLockSqlText("SELECT * FROM PARAMETRO WHERE ID = :OLD_ID FOR UPDATE");
    // The query isn't reopened between the two saves. The first stores '' and the second lock
    // compares the stored row with what the query kept, so an empty text and NULL must count as
    // equal.
    for (const char* nome : {"", "de novo"}) {
        q.edit();
        q.fieldByName("NOME").setAsString(nome);
        db.database().startTransaction();
        EXPECT_NO_THROW(q.lockForSave()) << "saving '" << nome << "'";
        q.post();
        q.applyUpdates();
        db.database().commit();
        q.commitUpdates();
    }
    EXPECT_EQ(db.scalar("SELECT NOME FROM PARAMETRO WHERE ID = 1"), "de novo");
}

TEST_P(CachedUpdatesTest, DeletingARowSomeoneElseDeletedFails)
{
    q.setRecNo(2);
    db.execute("DELETE FROM PARAMETRO WHERE ID = 2");
    q.deleteRecord();
    EXPECT_THROW(save(), Error);
    EXPECT_TRUE(q.updatesPending());
}

TEST_P(CachedUpdatesTest, RollbackAfterApplyLeavesTheDatabaseUnchanged)
{
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    q.last();
    q.deleteRecord();
    db.database().startTransaction();
    q.applyUpdates();
    // Seen from inside the transaction the writes are there, and the rollback then removes them.
    // As commitUpdates was not called, the changes stay pending.
    EXPECT_EQ(table(), "1,1,UM,1,5;2,2,dois,2,5;");
    db.database().rollback();
    EXPECT_FALSE(db.database().inTransaction());
    EXPECT_EQ(table(), "1,1,um,1,5;2,2,dois,2,5;3,3,tres,3,5;");
    EXPECT_TRUE(q.updatesPending());
}

TEST_P(CachedUpdatesTest, CancelUpdatesRestoresTheRowsAsReadInTheirPlaces)
{
    q.setRecNo(2);
    q.deleteRecord();
    q.first();
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    q.insert();
    q.fieldByName("ID").setAsInteger(7);
    q.post();
    db.execute("DELETE FROM PARAMETRO WHERE ID = 2");
    EXPECT_THROW(save(), Error); // a failed delete ...
    q.cancelUpdates();           // ... that is cancelled puts the row back
    EXPECT_FALSE(q.updatesPending());
    std::string shown;
    for (q.first(); !q.eof(); q.next())
        shown += q.fieldByName("ID").asString() + q.fieldByName("NOME").asString() + ";";
    // Row 2 returns in second place from the cache alone: the table no longer has it. The row with
    // ID 7 is dropped and row 1 shows 'um' again.
    EXPECT_EQ(shown, "1um;2dois;3tres;");
}

TEST_P(CachedUpdatesTest, RevertRecordUndoesTheCurrentRecordOnly)
{
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    q.next();
    q.edit();
    q.fieldByName("NOME").setAsString("DOIS");
    q.post();
    q.revertRecord();
    EXPECT_EQ(q.fieldByName("NOME").asString(), "dois");
    EXPECT_TRUE(q.updatesPending());
    q.first();
    EXPECT_EQ(q.fieldByName("NOME").asString(), "UM");
}

TEST_P(CachedUpdatesTest, AnInsertedRowThatIsDeletedNeverReachesTheDatabase)
{
    q.append();
    q.fieldByName("ID").setAsInteger(5);
    q.post();
    // Deleting a record that exists only in the cache takes the insert away with it, so nothing is
    // pending and the save writes nothing.
    q.deleteRecord();
    EXPECT_FALSE(q.updatesPending());
    save();
    EXPECT_EQ(table(), "1,1,um,1,5;2,2,dois,2,5;3,3,tres,3,5;");
}

TEST_P(CachedUpdatesTest, AStatementNamingNoFieldFailsWithoutWriting)
{
    update.setSql(UpdateKind::Modify, {"UPDATE PARAMETRO SET NOME = :NOME WHERE ID = :OLD_CODIGO"});
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    EXPECT_THROW(save(), Error);
    EXPECT_EQ(table(), "1,1,um,1,5;2,2,dois,2,5;3,3,tres,3,5;");
}

TEST_P(CachedUpdatesTest, WithoutCachedUpdatesEachPostWritesAtOnce)
{
    q.close();
    q.setCachedUpdates(false);
    q.open();
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    q.post();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(table(), "1,1,UM,1,5;2,2,dois,2,5;3,3,tres,3,5;");
    q.next();
    q.deleteRecord();
    EXPECT_EQ(table(), "1,1,UM,1,5;3,3,tres,3,5;");

    // A cached query can be edited without an update object, since its changes stay in memory;
    // here each post must write, so edit() already refuses.
    q.setUpdateObject(nullptr);
    EXPECT_THROW(q.edit(), Error); // nothing to write with: read-only
}

INSTANTIATE_TEST_SUITE_P(Engines, CachedUpdatesTest, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
