/*
 * Pins down which events a query fires, in what order, and what state it is left in when a handler
 * throws. EventLog listens on both channels: the query's own handlers, logged with a capital
 * letter, and the observer calls of a data source, logged in lower case. Both go to one list, so
 * their interleaving can be compared. Updates are cached, so posts stay in memory and need no
 * update statements.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "platform/data/DataSource.h"
#include "platform/data/EAbort.h"
#include "platform/data/Error.h"

using namespace data;

namespace {

// Records every event of a query and of a data source, in order.
class EventLog : public DataSourceObserver {
public:
    // Takes over the query's handlers, replacing those already set, so a test that needs a handler
    // of its own must set it afterwards.
    explicit EventLog(Query& q) : source_(&q)
    {
        const std::pair<Query::Event Query::*, const char*> events[] = {
            {&Query::beforeOpen, "BeforeOpen"},     {&Query::afterOpen, "AfterOpen"},
            {&Query::beforeClose, "BeforeClose"},   {&Query::afterClose, "AfterClose"},
            {&Query::beforeInsert, "BeforeInsert"}, {&Query::afterInsert, "AfterInsert"},
            {&Query::onNewRecord, "OnNewRecord"},   {&Query::beforeEdit, "BeforeEdit"},
            {&Query::afterEdit, "AfterEdit"},       {&Query::beforePost, "BeforePost"},
            {&Query::afterPost, "AfterPost"},       {&Query::beforeCancel, "BeforeCancel"},
            {&Query::afterCancel, "AfterCancel"},   {&Query::beforeDelete, "BeforeDelete"},
            {&Query::afterDelete, "AfterDelete"},   {&Query::beforeScroll, "BeforeScroll"},
            {&Query::afterScroll, "AfterScroll"}};
        for (const auto& [member, name] : events)
            q.*member = [this, name = std::string(name)](Query&) { log.push_back(name); };
        source_.addObserver(*this);
    }
    ~EventLog() override { source_.removeObserver(*this); }

    // Hands over the log and leaves an empty one, so each expectation covers only what happened
    // since the last call.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    void dataChanged() override { log.push_back("data"); }
    void scrolled() override { log.push_back("scroll"); }
    void stateChanged() override { log.push_back("state"); }
    void fieldChanged(Field& f) override { log.push_back("field " + f.fieldName()); }
    void updateData() override { log.push_back("updateData"); }

    std::vector<std::string> log;

private:
    DataSource source_;
};

using Log = std::vector<std::string>;

class EventsTest : public ::testing::TestWithParam<sql::Engine> {
protected:
    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(GetParam());
        db.execute("CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME VARCHAR2(20))");
        db.execute("INSERT INTO T VALUES (1, 'um')");
        db.execute("INSERT INTO T VALUES (2, 'dois')");
        q.setSqlText("SELECT ID, NOME FROM T ORDER BY ID");
        q.setCachedUpdates(true);
    }

    TestDatabase db{GetParam()};
    Query q;
};

TEST_P(EventsTest, EachActionFiresItsEventsInTheOriginalOrder)
{
    EventLog events(q);
    q.open();
    EXPECT_EQ(events.take(), (Log{"BeforeOpen", "state", "data", "AfterOpen", "AfterScroll"}));
    q.next();
    EXPECT_EQ(events.take(), (Log{"BeforeScroll", "scroll", "AfterScroll"}));
    // With two rows, this call moves nothing but reaches the end, so AfterScroll still fires while
    // the observers hear no scroll. The call after it finds the end already reached and stops
    // after BeforeScroll.
    q.next(); // already on the last record
    EXPECT_EQ(events.take(), (Log{"BeforeScroll", "AfterScroll"}));
    q.next(); // at the end: nothing moves
    EXPECT_EQ(events.take(), (Log{"BeforeScroll"}));
    // OnNewRecord falls between state and data, so observers are told to read the record when its
    // defaults are in.
    q.insert();
    EXPECT_EQ(events.take(), (Log{"BeforeInsert", "BeforeScroll", "state", "OnNewRecord", "data",
                                  "AfterInsert", "AfterScroll"}));
    q.fieldByName("ID").setAsInteger(3);
    EXPECT_EQ(events.take(), (Log{"field ID"}));
    q.post();
    EXPECT_EQ(events.take(), (Log{"updateData", "BeforePost", "state", "data", "AfterPost"}));
    q.edit();
    EXPECT_EQ(events.take(), (Log{"BeforeEdit", "state", "AfterEdit"}));
    q.cancel();
    EXPECT_EQ(events.take(), (Log{"BeforeCancel", "state", "data", "AfterCancel"}));
    q.deleteRecord();
    EXPECT_EQ(events.take(), (Log{"BeforeDelete", "BeforeScroll", "data", "AfterDelete", "AfterScroll"}));
    q.close();
    EXPECT_EQ(events.take(), (Log{"BeforeClose", "state", "data", "AfterClose"}));
}

TEST_P(EventsTest, MovingWhileEditingPostsAChangedRecordAndCancelsAnUnchangedOne)
{
    q.open();
    q.edit();
    q.fieldByName("NOME").setAsString("UM");
    EventLog events(q);
    q.next();
    // updateData comes twice: the move first collects pending text to learn whether the record
    // changed, then post collects it again. For the unchanged record below there is no post, hence
    // only one.
    EXPECT_EQ(events.take(), (Log{"updateData", "updateData", "BeforePost", "state", "data", "AfterPost",
                                  "BeforeScroll", "scroll", "AfterScroll"}));
    EXPECT_TRUE(q.updatesPending());
    q.edit();
    events.take();
    q.prior();
    EXPECT_EQ(events.take(), (Log{"updateData", "BeforeCancel", "state", "data", "AfterCancel",
                                  "BeforeScroll", "scroll", "AfterScroll"}));
}

TEST_P(EventsTest, AnAbortInABeforeEventStopsTheActionSilently)
{
    q.open();
    q.beforePost = [](Query&) { throw EAbort(); };
    q.edit();
    q.fieldByName("NOME").setAsString("x");
    EXPECT_THROW(q.post(), EAbort);
    EXPECT_EQ(q.state(), DataSetState::Edit);
    EXPECT_FALSE(q.updatesPending());
    q.beforeInsert = [](Query&) { throw EAbort(); };
    // The handlers set so far don't stand in the way of cancel, which brings the query back to
    // Browse before the insert is tried.
    q.cancel();
    EXPECT_THROW(q.insert(), EAbort);
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_EQ(q.recordCount(), 2u);
    q.beforeDelete = [](Query&) { throw EAbort(); };
    EXPECT_THROW(q.deleteRecord(), EAbort);
    EXPECT_EQ(q.recordCount(), 2u);
}

TEST_P(EventsTest, AFailingAfterInsertLeavesNoHalfMadeRecord)
{
    q.open();
    q.setRecNo(2);
    // afterInsert runs when the new record is already in place, so the query must take it out
    // again and return to record 2.
    q.afterInsert = [](Query&) { throw Error("Sequence X não existe!"); };
    EXPECT_THROW(q.insert(), Error);
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_EQ(q.recordCount(), 2u);
    EXPECT_EQ(q.recNo(), 2u);
}

TEST_P(EventsTest, DefaultsOfOnNewRecordAreNoChangeButAfterInsertOnesAre)
{
    q.open();
    q.onNewRecord = [](Query& query) { query.fieldByName("ID").setAsInteger(9); };
    q.insert();
    EXPECT_FALSE(q.modified());
    q.cancel();
    // The same assignment moves from onNewRecord to afterInsert, where it counts as a change. The
    // difference matters on moving away: an unmodified record is cancelled, a modified one posted.
    q.afterInsert = q.onNewRecord;
    q.onNewRecord = nullptr;
    q.insert();
    EXPECT_TRUE(q.modified());
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Inserted);
    q.cancel();
    EXPECT_EQ(q.recordCount(), 2u);
}

TEST_P(EventsTest, DisabledControlsHearNothingUntilEnabledAgain)
{
    q.open();
    EventLog events(q);
    q.disableControls();
    q.disableControls();
    q.next();
    q.edit();
    q.fieldByName("NOME").setAsString("x");
    q.post();
    // Two disables need two enables. Until then the observers hear only updateData, without which
    // text still in a control would miss the post; the query's own handlers fire as usual.
    q.enableControls();
    EXPECT_EQ(events.take(), (Log{"BeforeScroll", "AfterScroll", "BeforeEdit", "AfterEdit",
                                  "updateData", "BeforePost", "AfterPost"}));
    q.enableControls();
    // One state and one data stand for the move, edit and post that were held back.
    EXPECT_EQ(events.take(), (Log{"state", "data"}));
}

TEST_P(EventsTest, EditOnAnEmptyQueryInserts)
{
    q.setSqlText("SELECT ID, NOME FROM T WHERE ID < 0");
    q.open();
    q.edit();
    EXPECT_EQ(q.state(), DataSetState::Insert);
}

TEST_P(EventsTest, ObserverPendingTextReachesTheFieldBeforePost)
{
    struct TypingControl : DataSourceObserver {
        Query* query = nullptr;
        void updateData() override { query->fieldByName("NOME").setAsString("digitado"); }
    } control;
    control.query = &q;
    DataSource source(&q);
    source.addObserver(control);
    // Runs after updateData, so a handler that checks the record already sees the text still
    // waiting in a control.
    q.beforePost = [](Query& query) { EXPECT_EQ(query.fieldByName("NOME").asString(), "digitado"); };
    q.open();
    q.edit();
    q.post();
    EXPECT_EQ(q.fieldByName("NOME").asString(), "digitado");
    EXPECT_TRUE(q.updatesPending());
    source.removeObserver(control);
}

INSTANTIATE_TEST_SUITE_P(Engines, EventsTest, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
