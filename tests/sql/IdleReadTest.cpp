#include "TestDatabase.h"

#include "platform/sql/Error.h"
#include "platform/ui/Language.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using sql::Value;

// The embedded files as two programs share them: this test's session reads a list
// part-way and waits; another session of the same folder saves meanwhile.
class IdleReadTest : public TestDatabase {
protected:
    void SetUp() override
    {
        TestDatabase::SetUp();
        db->execute("CREATE TABLE ZELTA.ITEM (CODIGO NUMBER PRIMARY KEY, NOME VARCHAR2(20))");
        for (int codigo = 10; codigo <= 60; codigo += 10)
            db->execute("INSERT INTO ZELTA.ITEM VALUES (" + std::to_string(codigo) + ", 'item "
                        + std::to_string(codigo) + "')");
        other = sql::Connection::openFolder(folder(), "BIA");
        // A lock left held would fail the other session's save at once instead of after seconds.
        sqlite3_busy_timeout(other->handle(), 50);
    }

    // Reads `count` rows of the list, which stays part-read.
    std::vector<long long> readSome(sql::Statement& list, int count)
    {
        std::vector<long long> codes;
        while (count-- > 0 && list.step()) codes.push_back(std::get<std::int64_t>(list.column(0)));
        return codes;
    }

    std::vector<long long> readRest(sql::Statement& list)
    {
        std::vector<long long> codes;
        while (list.step()) codes.push_back(std::get<std::int64_t>(list.column(0)));
        return codes;
    }

    void saveElsewhere(const std::string& statements)
    {
        other->begin();
        other->execute(statements);
        other->commit();
    }

    std::shared_ptr<sql::Connection> other;
};

TEST_F(IdleReadTest, APartReadListHoldsAnotherSessionsSaveBackUntilItLetsGo)
{
    sql::Statement list = db->prepare("SELECT CODIGO FROM ZELTA.ITEM ORDER BY CODIGO");
    ASSERT_EQ(readSome(list, 2), (std::vector<long long>{10, 20}));
    try {
        saveElsewhere("INSERT INTO ZELTA.ITEM VALUES (70, 'item 70')");
        FAIL() << "the part-read list let the save commit";
    } catch (const sql::Error& e) {
        EXPECT_EQ(e.kind(), sql::ErrorKind::Busy);
        EXPECT_EQ(e.message(), "Outro programa está gravando; tente novamente.");
        EXPECT_EQ(std::string(e.what()), e.message()) << "the engine's text or the statement reached the user";
        other->rollback();
    }

    db->releaseIdleReads();
    EXPECT_EQ(std::get<std::int64_t>(list.column(0)), 20) << "the row it stood on is still readable";
    saveElsewhere("INSERT INTO ZELTA.ITEM VALUES (70, 'item 70')");
    EXPECT_EQ(readRest(list), (std::vector<long long>{30, 40, 50, 60, 70}));
}

// Each case: what the other session saves while the list is parked after reading 10, 20, 30.
TEST_F(IdleReadTest, AParkedListGoesOnAfterTheRowItStoodOnWhateverWasSavedMeanwhile)
{
    struct Case {
        const char* saved;
        std::vector<long long> rest;
    };
    const Case cases[] = {
        {"UPDATE ZELTA.ITEM SET NOME = 'outro' WHERE CODIGO = 50", {40, 50, 60}},
        {"INSERT INTO ZELTA.ITEM VALUES (5, 'antes'); INSERT INTO ZELTA.ITEM VALUES (35, 'depois')", {35, 40, 50, 60}},
        {"DELETE FROM ZELTA.ITEM WHERE CODIGO IN (5, 10)", {40, 50, 60}},
        {"DELETE FROM ZELTA.ITEM WHERE CODIGO = 30", {40, 50, 60}},
        {"UPDATE ZELTA.ITEM SET NOME = 'novo' WHERE CODIGO = 30", {30, 40, 50, 60}}, // shown again, changed
        {"DELETE FROM ZELTA.ITEM WHERE CODIGO > 30", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        db->execute("DELETE FROM ZELTA.ITEM");
        for (int codigo = 10; codigo <= 60; codigo += 10)
            db->execute("INSERT INTO ZELTA.ITEM VALUES (" + std::to_string(codigo) + ", 'item')");
        sql::Statement list = db->prepare("SELECT CODIGO, NOME FROM ZELTA.ITEM ORDER BY CODIGO");
        ASSERT_EQ(readSome(list, 3), (std::vector<long long>{10, 20, 30}));
        db->releaseIdleReads();
        saveElsewhere(c.saved);
        EXPECT_EQ(readRest(list), c.rest);
    }
}

TEST_F(IdleReadTest, StatementsThatDrawSequenceValuesOrRunInsideATransactionKeepTheirPlace)
{
    db->createSequence("ZELTA.SEQ_ITEM");
    sql::Statement draw = db->prepare("SELECT ZELTA.SEQ_ITEM.NEXTVAL, CODIGO FROM ZELTA.ITEM ORDER BY CODIGO");
    ASSERT_TRUE(draw.step());
    db->releaseIdleReads();
    ASSERT_TRUE(draw.step());
    EXPECT_EQ(std::get<std::int64_t>(draw.column(0)), 2) << "the statement ran again and drew again";
    draw.reset();

    db->begin();
    sql::Statement list = db->prepare("SELECT CODIGO FROM ZELTA.ITEM ORDER BY CODIGO");
    ASSERT_EQ(readSome(list, 1), std::vector<long long>{10});
    db->execute("DELETE FROM ZELTA.ITEM WHERE CODIGO = 10");
    db->releaseIdleReads(); // the transaction holds the files anyway
    EXPECT_EQ(readRest(list).size(), 5u);
    db->commit();
}

// The other session's save takes ZELTA's file, then waits for ZELTA_FIS's, which this
// session's part-read list holds, while this session starts reading ZELTA: each would
// wait for the other until the bounded wait ran out.
TEST_F(IdleReadTest, AReaderThatMeetsASaveHalfCommittedLetsGoOfWhatItHoldsAndBothGoOn)
{
    db->execute("CREATE TABLE ZELTA_FIS.OUTRA (N NUMBER); INSERT INTO ZELTA_FIS.OUTRA VALUES (1);"
                "INSERT INTO ZELTA_FIS.OUTRA VALUES (2); INSERT INTO ZELTA_FIS.OUTRA VALUES (3)");
    other = sql::Connection::openFolder(folder(), "BIA"); // waiting as every session does
    sql::Statement held = db->prepare("SELECT N FROM ZELTA_FIS.OUTRA ORDER BY N");
    ASSERT_EQ(readSome(held, 1), std::vector<long long>{1});

    std::string saveFailure;
    std::thread save([&] {
        try {
            saveElsewhere("UPDATE ZELTA.ITEM SET NOME = 'salvo' WHERE CODIGO = 10;"
                          "UPDATE ZELTA_FIS.OUTRA SET N = N + 10 WHERE N = 3");
        } catch (const sql::Error& e) {
            saveFailure = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the save now waits in its commit
    std::string name;
    try {
        sql::Statement read = db->prepare("SELECT NOME FROM ZELTA.ITEM WHERE CODIGO = 10");
        ASSERT_TRUE(read.step());
        name = textOf(read.column(0));
    } catch (const sql::Error& e) {
        ADD_FAILURE() << e.what();
    }
    save.join();
    EXPECT_EQ(saveFailure, "");
    EXPECT_EQ(name, "salvo");
    EXPECT_EQ(readRest(held), (std::vector<long long>{2, 13}));
}

TEST_F(IdleReadTest, ALockHeldPastTheWaitIsOneSentenceInTheSessionsLanguage)
{
    const std::pair<ui::Language, std::string> sentences[] = {
        {ui::Language::Spanish, "Otro programa está guardando; inténtelo de nuevo."},
        {ui::Language::English, "Another program is saving; try again."},
        {ui::Language::Portuguese, "Outro programa está gravando; tente novamente."},
    };
    db->begin();
    db->execute("UPDATE ZELTA.ITEM SET NOME = 'gravando' WHERE CODIGO = 10");
    for (const auto& [language, sentence] : sentences) {
        ui::LanguageDispatcher::instance().setActiveLanguage(language);
        try {
            saveElsewhere("UPDATE ZELTA.ITEM SET NOME = 'outro' WHERE CODIGO = 20");
            ADD_FAILURE() << "two sessions saved at once";
        } catch (const sql::Error& e) {
            EXPECT_EQ(e.kind(), sql::ErrorKind::Busy);
            EXPECT_EQ(std::string(e.what()), sentence);
            EXPECT_EQ(e.statement(), "BEGIN IMMEDIATE");
        }
    }
    db->rollback();
}

} // namespace
