#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/BlockMemory.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/RowList.h"
#include "platform/data/RowStore.h"
#include "platform/data/UpdateSQL.h"
#include "platform/data/Variant.h"

namespace sql {
class Statement;
}

namespace data {

class Database;
class DataSource;
class UpdateSQL;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// A statement on a named database and, once open, its rows with a current record.
//
// Rows are fetched as the cursor moves: opening reads one row, moving or asking
// for a record number reads up to it, and only RecordCount, Last, Append and
// ApplyUpdates read them all. Fetched rows stay in memory, packed in a RowStore,
// so the query can move both ways and a grid can read any row it has asked for;
// a row gets Variants of its own only once it is edited.
//
// Editing needs cached updates or an UpdateSQL. With cached updates, posts and
// deletes stay in the query until ApplyUpdates runs the UpdateSQL statements in
// the order the rows first changed; otherwise each post or delete runs its
// statement at once. Events run in the original platform's order; one that
// throws stops the action where it stands (EAbort does so silently).
class Query {
public:
    using Event = std::function<void(Query&)>;

    explicit Query(std::string databaseName = "Data_Base");
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const std::string& databaseName() const { return databaseName_; }
    void setDatabaseName(std::string name);
    // The database of that name; throws data::Error when there is none.
    Database& database() const;

    // The statement is its lines joined, each followed by a line break. Changing
    // it closes the query and re-derives the parameters, keeping the values of
    // names that remain.
    const std::vector<std::string>& sql() const { return sql_; }
    void setSql(std::vector<std::string> lines);
    void setSqlText(std::string_view text);
    void addSql(std::string line);
    void clearSql();
    std::string sqlText() const;

    Params& params() { return params_; }
    Param& paramByName(std::string_view name) { return params_.byName(name); }

    void open();
    // Opens the queries, each as open() does, their statements sent together where the
    // engine gains by it (a server: one round trip for all). They share one database.
    friend void openTogether(const std::vector<Query*>& queries);
    void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    // Runs a statement that returns no rows.
    void execSql();
    // The same for a write inside the database's transaction whose outcome nothing waits
    // for (rowsAffected is not asked, no one catches its own error): a server receives it
    // first in the next round trip, and the statement of that round trip reports its
    // failure, the transaction then to be rolled back. Outside a transaction, and on the
    // embedded engine, it runs at once.
    void execSqlWithNext();
    // Whether the statement yields rows (prepares it without running it).
    bool returnsRows();
    long long rowsAffected() const { return rowsAffected_; }

    std::size_t fieldCount() const { return fields_.size(); }
    Field& field(std::size_t index) { return *fields_.at(index); }
    Field* findField(std::string_view name) const;
    // Throws data::Error naming the field when there is none.
    Field& fieldByName(std::string_view name) const;

    DataSetState state() const { return state_; }
    void first();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    void last();
    // Returns how far the cursor moved.
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const { return rows_.empty(); }
    // 1-based; 0 when there is no record.
    std::size_t recNo() const { return rows_.empty() ? 0 : skipped_ + current_ + 1; }
    void setRecNo(std::size_t recNo);
    // Reads every remaining row.
    std::size_t recordCount();
    // Fields separated by ';', one value each.
    bool locate(std::string_view fieldNames, const std::vector<Variant>& values,
                LocateOptions options = {});

    // For grids: rows by 0-based number without moving the cursor.
    bool fetchUpTo(std::size_t row);
    std::size_t fetchedRowCount() const { return rows_.size(); }
    bool allRowsFetched() const { return fetchedAll_; }
    Variant valueAt(std::size_t row, std::size_t field);

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // A field was assigned since the record entered edit or insert state.
    bool modified() const { return modified_; }

    // A unidirectional query keeps only the current row: it moves forward only
    // and cannot be edited, for scans that need no more (reports, exports).
    bool uniDirectional() const { return uniDirectional_; }
    void setUniDirectional(bool uniDirectional);

    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool cached);
    UpdateSQL* updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSQL* updateObject) { updateObject_ = updateObject; }
    // Runs the cached changes inside the database's transaction (or its own
    // when none is active) and leaves the cache as it is: on failure nothing is
    // written; on success CommitUpdates clears it.
    void applyUpdates();
    // Inside the save's transaction, before anything is written: waits for its turn
    // (the update object's turn statement, for new rows too), then reads the current
    // row again with its lock statement, which keeps it locked until the transaction
    // ends, and throws data::Error when it is no longer stored as this query read it
    // (another user saved it meanwhile, or deleted it). Each step is skipped when its
    // statement is empty.
    void lockForSave();
    void commitUpdates();
    // A value this session stored into row `row` (0-based) with another statement: the
    // row shows it and takes it as read, so a later save of that row does not mistake
    // it for another user's change.
    void takeStoredValue(std::size_t row, std::string_view field, Variant value);
    // Every row back as read: inserted rows go, modified and deleted ones return.
    void cancelUpdates();
    bool updatesPending() const;
    // The current record back as read.
    void revertRecord();
    UpdateStatus updateStatus() const;

    // Counted; while disabled, data sources hear nothing but updateData.
    void disableControls() { ++disableCount_; }
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;

private:
    friend class Field;
    friend class DataSource;
    friend class Database;

    // The values of a row inserted, edited or deleted, its own from then on.
    struct RowValues {
        std::vector<Variant> values;
        std::vector<Variant> original; // as read, kept once the row changed
        UpdateStatus status = UpdateStatus::Unmodified;
        std::uint64_t changeOrder = 0; // cached changes apply in this order
    };
    struct Row {
        std::size_t fetchOrder = SIZE_MAX; // position in the result and in store_; none for inserted rows
        std::unique_ptr<RowValues> own;    // none while the row is as read

        UpdateStatus status() const { return own ? own->status : UpdateStatus::Unmodified; }
    };

    const Variant& currentValue(std::size_t field) const;
    const Variant& originalValue(std::size_t field) const;
    void assignField(Field& field, Variant value);
    void attachSource(DataSource& source);
    void detachSource(DataSource& source);
    void releaseDatabase();

    void sqlChanged();
    void dropStatement();
    sql::Statement& prepareStatement();
    sql::Statement& readyToOpen();
    void completeOpen(sql::Statement& statement);
    void bindParams(sql::Statement& statement) const;
    template <class Step> void run(Step step);
    // The statement and the values it reads with, as a read ahead is known by.
    std::string readKey() const;
    // The statement of a read ahead, sent with the same statement and values.
    sql::Statement& takeStatement(Query& ahead);
    void describeColumns(const sql::Statement& statement);
    bool fetchOne();
    bool stepInto(Row& row);
    Variant rowValue(const Row& row, std::size_t field) const;
    RowValues& ownValues(Row& row);
    int moveForwardOnly(int distance);
    int moveWithinRows(int distance);
    void requireBidirectional() const;
    void fetchAll();
    void learnTypes();
    void discardRows();

    void requireActive() const;
    void requireModifiable() const;
    void requireEditing() const;
    void checkBrowseMode();
    void checkRequiredFields() const;
    void beginInsert(bool append);
    void abandonInsert(std::size_t previous);
    void scrollTo(std::size_t row);
    void leaveRecord();
    static void restoreValues(RowValues& row, std::vector<Variant>& values);
    static void settle(RowValues& row);
    void finishEditing();
    bool rowMatches(const Row& row, const std::vector<Field*>& fields,
                    const std::vector<Variant>& values, LocateOptions options) const;

    UpdateSQL& requireUpdateObject() const;
    void writeRow(Row& row, UpdateKind kind);
    long long runUpdate(const RowValues& row, UpdateKind kind);

    void fire(const Event& event) { if (event) event(*this); }
    void setState(DataSetState state);
    template <class Call> void notifySources(Call call);
    void notifyUpdateData();

    std::string databaseName_;
    std::vector<std::string> sql_;
    Params params_;
    Database* database_ = nullptr; // set while a statement is prepared on it
    std::unique_ptr<sql::Statement> statement_;
    long long rowsAffected_ = 0;

    std::vector<std::unique_ptr<Field>> fields_;
    RowStore store_;
    // The rows' nodes share big blocks; those freed are reused by this query's later rows.
    std::pmr::unsynchronized_pool_resource rowMemory_{&blockMemoryResource()};
    RowList<Row> rows_{&rowMemory_}; // rows shown, in order
    std::vector<Row> deleted_;  // cached deletes
    std::size_t skipped_ = 0; // rows a unidirectional query has left behind
    bool fetchedAll_ = true;
    std::size_t current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    DataSetState state_ = DataSetState::Inactive;
    bool modified_ = false;
    std::vector<Variant> savedValues_; // the record before edit, for cancel
    std::uint64_t changeCounter_ = 0;

    bool uniDirectional_ = false;
    bool cachedUpdates_ = false;
    UpdateSQL* updateObject_ = nullptr;
    int disableCount_ = 0;
    std::vector<DataSource*> sources_;
};

void openTogether(const std::vector<Query*>& queries);

// Keeps a query's controls disabled for a scope; they come back on every path out of it.
class ControlsDisabled {
public:
    explicit ControlsDisabled(Query& query) : query_(query) { query_.disableControls(); }
    ~ControlsDisabled() { query_.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    Query& query_;
};

} // namespace data
