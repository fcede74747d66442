#include "platform/data/Query.h"

#include <algorithm>

#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/Error.h"
#include "platform/data/Lines.h"
#include "platform/data/SqlValue.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Statement.h"

namespace data {

namespace {

// Value lookups return references or pointers, so an absent value needs an object that outlives
// the call.
const Variant nullValue;


// Declared length of "VARCHAR2(60)" and the like; 0 when none.
int declaredSize(const std::string& declaredType)
{
    const std::size_t open = declaredType.find('(');
    if (open == std::string::npos)
        return 0;
    int size = 0;
    // Stops at the first non-digit: "NUMBER(10,2)" gives 10 and "VARCHAR2(60 CHAR)" gives 60.
    for (std::size_t i = open + 1; i < declaredType.size() && std::isdigit(static_cast<unsigned char>(declaredType[i])); ++i)
        size = size * 10 + (declaredType[i] - '0');
    return size;
}

std::string upperText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool startsWithOld(std::string_view name)
{
    // Longer than four characters, so that a field name is left once the prefix is cut.
    return name.size() > 4 && sameName(name.substr(0, 4), "OLD_");
}

// A savepoint keeps a failed apply from leaving part of its writes behind,
// inside the caller's transaction or on its own.
class ApplySavepoint {
public:
    explicit ApplySavepoint(sql::Connection& connection) : connection_(connection)
    {
        connection_.execute("SAVEPOINT DATA_APPLY_UPDATES");
    }
    // Runs the rollback when release was not reached, which is the case when an exception unwinds
    // the apply. ROLLBACK TO undoes the writes but keeps the savepoint, so it has to be released
    // as well.
    ~ApplySavepoint()
    {
        if (released_)
            return;
        try {
            connection_.execute("ROLLBACK TO SAVEPOINT DATA_APPLY_UPDATES");
            connection_.execute("RELEASE SAVEPOINT DATA_APPLY_UPDATES");
        } catch (...) {
            // The apply's own error is the one to report.
        }
    }
    void release()
    {
        connection_.execute("RELEASE SAVEPOINT DATA_APPLY_UPDATES");
        // Set after the command succeeds; if the release throws, the destructor still rolls back.
        released_ = true;
    }

private:
    sql::Connection& connection_;
    bool released_ = false;
};

} // namespace

template <class Call> void Query::notifySources(Call call)
{
    // Events dropped while controls are disabled are made up for by enableControls.
    if (disableCount_ > 0 || sources_.empty())
        return;
    // Loops over a copy, since a source may attach or detach in response and would otherwise
    // invalidate the iteration.
    for (DataSource* source : std::vector<DataSource*>(sources_))
        call(*source);
}

// A post is about to read the fields: controls hand over what is being typed,
// even while they are disabled.
void Query::notifyUpdateData()
{
    for (DataSource* source : std::vector<DataSource*>(sources_))
        source->notifyUpdateData();
}

Query::Query(std::string databaseName) : databaseName_(std::move(databaseName)) {}

Query::~Query()
{
    // No events while destroying: their owners may already be gone.
    beforeClose = afterClose = nullptr;
    close();
    dropStatement();
    for (DataSource* source : std::vector<DataSource*>(sources_))
        source->queryDestroyed();
}

void Query::setDatabaseName(std::string name)
{
    // The prepared statement belongs to the old database's connection, so it goes before the name
    // changes.
    close();
    dropStatement();
    databaseName_ = std::move(name);
}

Database& Query::database() const
{
    // Looked up by name at each call, so the database need not exist when the query is created.
    if (Database* database = Database::find(databaseName_))
        return *database;
    throw Error("Banco de dados '" + databaseName_ + "' não encontrado");
}

void Query::setSql(std::vector<std::string> lines)
{
    close();
    sql_ = std::move(lines);
    sqlChanged();
}

void Query::setSqlText(std::string_view text)
{
    setSql(splitLines(text));
}

void Query::addSql(std::string line)
{
    // Each added line rebuilds the parameters, so a parameter can be set once the line naming it
    // is in.
    close();
    sql_.push_back(std::move(line));
    sqlChanged();
}

void Query::clearSql()
{
    setSql({});
}

std::string Query::sqlText() const
{
    return joinLines(sql_);
}

void Query::sqlChanged()
{
    // The compiled statement no longer matches the text. Parameters whose names are still in the
    // new text keep their values and types.
    dropStatement();
    params_.deriveFrom(sqlText());
}

void Query::dropStatement()
{
    statement_.reset();
    // database_ is set just while this query is registered with that database, so the two are
    // undone together.
    if (database_)
        database_->unregisterQuery(*this);
    database_ = nullptr;
}

void Query::releaseDatabase()
{
    close();
    dropStatement();
}

sql::Statement& Query::prepareStatement()
{
    Database& db = database();
    // A statement is reused while the name still leads to the same Database object; changes of
    // text have already dropped it through sqlChanged. The reset rewinds it for new bindings.
    if (statement_ && database_ == &db) {
        statement_->reset();
        return *statement_;
    }
    dropStatement();
    // If preparing throws, database_ is still null and nothing has been registered.
    statement_ = std::make_unique<sql::Statement>(db.connection().prepare(sqlText()));
    database_ = &db;
    db.registerQuery(*this);
    return *statement_;
}

void Query::bindParams(sql::Statement& statement) const
{
    const std::string text = sqlText();
    // Goes by the names the statement itself reports, so an extra entry in params_ is ignored. A
    // parameter explicitly set to Null passes; one never given a value does not.
    for (const std::string& name : statement.parameterNames()) {
        const Param* param = params_.find(name);
        if (!param || !param->isBound())
            throw Error("Parâmetro '" + (param ? param->name() : name) + "' sem valor", text);
        Variant value;
        try {
            value = coerce(param->value(), param->dataType());
        } catch (const Error& e) {
            // The conversion error knows neither the parameter nor the statement, so both are
            // added here.
            throw Error(e.message() + " (parâmetro '" + param->name() + "')", text);
        }
        statement.bind(name, toSqlValue(value));
    }
}

void Query::describeColumns(const sql::Statement& statement)
{
    const auto count = static_cast<std::size_t>(statement.columnCount());
    // Same count and same names in the same order mean the same columns. Otherwise the fields are
    // rebuilt, and pointers to the old ones become invalid.
    bool sameColumns = count == fields_.size();
    for (std::size_t i = 0; sameColumns && i < count; ++i)
        sameColumns = fields_[i]->fieldName() == statement.columnName(static_cast<int>(i));
    if (sameColumns) { // keep the fields and the settings made on them
        // The type goes back to what the declaration says, so a type learnt from an earlier result
        // is learnt afresh from the new one.
        for (std::size_t i = 0; i < count; ++i)
            fields_[i]->setDataType(fieldTypeOfDeclaration(statement.columnDeclType(static_cast<int>(i))));
        return;
    }
    fields_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string declared = statement.columnDeclType(static_cast<int>(i));
        fields_.push_back(std::make_unique<Field>(*this, i, statement.columnName(static_cast<int>(i)),
                                                  fieldTypeOfDeclaration(declared),
                                                  declaredSize(declared)));
    }
}

void Query::open()
{
    if (active())
        return;
    sql::Statement& own = readyToOpen();
    sql::Statement* statement = nullptr;
    try {
        statement = &database_->startRead(*this, own);
    } catch (...) {
        own.reset();
        throw;
    }
    completeOpen(*statement);
}

std::string Query::readKey() const
{
    std::string key = sqlText();
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const Param& param = params_[i];
        const Variant value = param.isBound() ? coerce(param.value(), param.dataType()) : Variant();
        key += '\x1e' + param.name() + '\x1f' + std::to_string(static_cast<int>(value.type())) + '\x1f'
               + value.toText();
    }
    return key;
}

sql::Statement& Query::takeStatement(Query& ahead)
{
    Database& db = *database_;
    dropStatement();
    statement_ = std::move(ahead.statement_);
    ahead.dropStatement();
    database_ = &db;
    db.registerQuery(*this);
    return *statement_;
}

void openTogether(const std::vector<Query*>& queries)
{
    std::vector<Query*> opening;
    std::vector<sql::Statement*> statements;
    auto resetAll = [&] {
        for (sql::Statement* s : statements)
            s->reset();
    };
    try {
        for (Query* query : queries) {
            if (&query->database() != &queries.front()->database())
                throw Error("openTogether: the queries belong to different databases");
            if (query->active())
                continue;
            statements.push_back(&query->readyToOpen());
            opening.push_back(query);
        }
        if (!opening.empty())
            opening.front()->database().connection().startTogether(statements);
    } catch (...) {
        resetAll();
        throw;
    }
    for (std::size_t i = 0; i < opening.size(); ++i) {
        try {
            opening[i]->completeOpen(*statements[i]);
        } catch (...) {
            for (std::size_t rest = i + 1; rest < statements.size(); ++rest)
                statements[rest]->reset();
            throw;
        }
    }
}

sql::Statement& Query::readyToOpen()
{
    fire(beforeOpen);
    sql::Statement& statement = prepareStatement();
    try {
        bindParams(statement);
    } catch (...) {
        statement.reset();
        throw;
    }
    return statement;
}

void Query::completeOpen(sql::Statement& statement)
{
    try {
        if (statement.columnCount() == 0)
            throw Error("O comando não retorna registros", sqlText());
        describeColumns(statement);
        store_.reset(fields_.size());
        fetchedAll_ = false;
        fetchUpTo(0);
    } catch (...) {
        discardRows();
        statement.reset();
        throw;
    }
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    setState(DataSetState::Browse);
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
    fire(afterOpen);
    if (!rows_.empty())
        fire(afterScroll);
}

void Query::close()
{
    if (!active())
        return;
    // The rows can still be read in this event. Afterwards an unposted edit and unapplied cached
    // changes are dropped without being written.
    fire(beforeClose);
    discardRows();
    // Rewound rather than dropped, so the next open need not prepare it again.
    if (statement_)
        statement_->reset();
    setState(DataSetState::Inactive);
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
    fire(afterClose);
}

void Query::execSql()
{
    run(&sql::Statement::step);
}

void Query::execSqlWithNext()
{
    run(&sql::Statement::runWithNext);
}

template <class Step> void Query::run(Step step)
{
    close();
    sql::Statement& statement = prepareStatement();
    try {
        bindParams(statement);
        (statement.*step)();
        rowsAffected_ = statement.changes();
    } catch (...) {
        statement.reset();
        database_->wrote();
        throw;
    }
    statement.reset();
    database_->wrote();
}

bool Query::returnsRows()
{
    if (active())
        return true;
    // Prepares without running, so the parameters need no values yet.
    return prepareStatement().columnCount() > 0;
}

void Query::discardRows()
{
    rows_.clear();
    deleted_.clear();
    store_.reset(fields_.size());
    savedValues_.clear();
    skipped_ = 0;
    // Keeps fetchOne from stepping a statement that is closed; open turns it off again before the
    // first fetch.
    fetchedAll_ = true;
    current_ = 0;
    eof_ = bof_ = true;
    modified_ = false;
}

bool Query::fetchOne()
{
    if (fetchedAll_)
        return false;
    // A unidirectional query gets its first row here and later ones through moveForwardOnly.
    // Asking for a second row this way, as fetchAll does while rows remain, throws.
    if (uniDirectional_ && !rows_.empty())
        requireBidirectional();
    Row row;
    if (!stepInto(row))
        return false;
    // Order 0 marks the first result row, the one learnTypes looks at.
    if (row.fetchOrder == 0)
        learnTypes();
    rows_.push_back(std::move(row));
    return true;
}

// Reads the next result row into `row`; false at the end.
bool Query::stepInto(Row& row)
{
    if (!statement_->step()) {
        fetchedAll_ = true;
        statement_->reset(); // frees the engine's read lock
        return false;
    }
    if (uniDirectional_) // the one row kept is replaced
        store_.clear();
    // The type is asked for at each append, so a type learnt from the first row applies from the
    // second row on.
    row.fetchOrder = store_.append(*statement_, [this](std::size_t i) { return fields_[i]->dataType(); });
    return true;
}

Variant Query::rowValue(const Row& row, std::size_t field) const
{
    // The row's own copy wins over the store, which keeps what was read.
    return row.own ? row.own->values[field] : store_.value(row.fetchOrder, field);
}

// A row about to change takes its values out of the store.
Query::RowValues& Query::ownValues(Row& row)
{
    // Copied once, on the first change. The copy stays after the change is settled, so from then
    // on the store is not consulted for this row.
    if (!row.own) {
        row.own = std::make_unique<RowValues>();
        row.own->values.reserve(fields_.size());
        for (std::size_t i = 0; i < fields_.size(); ++i)
            row.own->values.push_back(store_.value(row.fetchOrder, i));
    }
    return *row.own;
}

bool Query::fetchUpTo(std::size_t row)
{
    // `row` counts from zero: with 2 rows loaded, asking for row 4 reads up to 3 more. The answer
    // is false when the result ends earlier.
    while (rows_.size() <= row && fetchOne()) {
    }
    return row < rows_.size();
}

void Query::fetchAll()
{
    while (fetchOne()) {
    }
}

// From the first row read.
void Query::learnTypes()
{
    // A Null in the first row leaves the column Unknown, and later rows are not examined.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->dataType() == FieldType::Unknown)
            fields_[i]->setDataType(fieldTypeOfValue(store_.value(0, i)));
}

Variant Query::valueAt(std::size_t row, std::size_t field)
{
    // Positions count from zero but the message counts from one. Reading a row this way does not
    // move the cursor.
    if (!fetchUpTo(row) || field >= fields_.size())
        throw Error("Registro " + std::to_string(row + 1) + " ou campo " + std::to_string(field + 1) +
                    " fora do intervalo");
    return rowValue(rows_[row], field);
}

Field* Query::findField(std::string_view name) const
{
    // With duplicate column names the first one is found.
    for (const auto& field : fields_)
        if (sameName(field->fieldName(), name))
            return field.get();
    return nullptr;
}

Field& Query::fieldByName(std::string_view name) const
{
    if (Field* field = findField(name))
        return *field;
    throw Error("Campo '" + std::string(name) + "' não encontrado");
}

const Variant& Query::currentValue(std::size_t field) const
{
    if (!active() || rows_.empty())
        return nullValue;
    // The result refers into the row or the store, so copy it before editing or moving. `field`
    // must be a valid index.
    const Row& row = rows_[current_];
    return row.own ? row.own->values[field] : store_.current(row.fetchOrder, field);
}

const Variant& Query::originalValue(std::size_t field) const
{
    if (!active() || rows_.empty() || state_ == DataSetState::Insert)
        return nullValue;
    const Row& row = rows_[current_];
    if (row.status() == UpdateStatus::Inserted)
        return nullValue;
    // Original values of a cached change come before those saved by the current edit. A field read
    // as 10, posted as 20 and now edited to 30 gives 10, the value the database had.
    if (row.own && !row.own->original.empty())
        return row.own->original[field];
    return state_ == DataSetState::Edit ? savedValues_[field] : currentValue(field);
}

void Query::assignField(Field& field, Variant value)
{
    requireEditing();
    // Both edit and beginInsert give the row its own values first, so `own` is set whenever
    // requireEditing passes.
    rows_[current_].own->values[field.index()] = std::move(value);
    modified_ = true;
    if (field.dataType() == FieldType::Blob)
        field.setModified(true);
    // The value is in place before anyone is told, and onChange comes last, so a handler can read
    // the new value or assign other fields.
    notifySources([&](DataSource& s) { s.notifyFieldChanged(field); });
    if (field.onChange)
        field.onChange(field);
}

// Navigation ------------------------------------------------------------------

void Query::first()
{
    requireActive();
    // A unidirectional query can go to its first row while it has not yet moved past it.
    if (skipped_ > 0)
        requireBidirectional();
    checkBrowseMode();
    fire(beforeScroll);
    leaveRecord();
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    notifySources([](DataSource& s) { s.notifyScrolled(); });
    fire(afterScroll);
}

void Query::last()
{
    requireActive();
    checkBrowseMode();
    fire(beforeScroll);
    leaveRecord();
    // Reads the rest of the result, since the last row is unknown until then.
    fetchAll();
    current_ = rows_.empty() ? 0 : rows_.size() - 1;
    eof_ = true;
    bof_ = rows_.empty();
    notifySources([](DataSource& s) { s.notifyScrolled(); });
    fire(afterScroll);
}

int Query::moveBy(int distance)
{
    requireActive();
    if (distance < 0)
        requireBidirectional();
    checkBrowseMode();
    fire(beforeScroll);
    int moved = 0;
    // At the end a forward move does nothing more, and likewise backward at the start. The flags
    // turn true when a move runs past an edge, not on reaching the edge row, so a loop until the
    // end still handles the last row.
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        eof_ = bof_ = false;
        moved = uniDirectional_ ? moveForwardOnly(distance) : moveWithinRows(distance);
        if (moved != 0) {
            leaveRecord();
            notifySources([](DataSource& s) { s.notifyScrolled(); });
        }
        fire(afterScroll);
    }
    return moved;
}

// Fetches as far as the move needs; stops at either end.
int Query::moveWithinRows(int distance)
{
    int moved = 0;
    // From the second of 3 rows, a move by 5 goes one row, fails to fetch a fourth, sets eof_ and
    // returns 1. A backward move returns a negative count.
    for (; moved < distance; ++moved, ++current_) {
        if (!fetchUpTo(current_ + 1)) {
            eof_ = true;
            return moved;
        }
    }
    for (; moved > distance; --moved, --current_) {
        if (current_ == 0) {
            bof_ = true;
            return moved;
        }
    }
    return moved;
}

// The one row kept is overwritten by the next.
int Query::moveForwardOnly(int distance)
{
    int moved = 0;
    for (; moved < distance; ++moved) {
        // At the end the row kept is left untouched, so the last row stays readable. fetchedAll_
        // is tested first because the finished statement has been reset and must not be stepped
        // again.
        if (fetchedAll_ || !stepInto(rows_[current_])) {
            eof_ = true;
            break;
        }
        ++skipped_;
    }
    return moved;
}

void Query::setUniDirectional(bool uniDirectional)
{
    // The two modes keep rows differently, one row against all those read, so the switch needs a
    // closed query.
    if (active())
        throw Error("Não é possível mudar UniDirectional com o conjunto de dados aberto");
    uniDirectional_ = uniDirectional;
}

void Query::requireBidirectional() const
{
    if (uniDirectional_)
        throw Error("Operação não permitida em um conjunto de dados unidirecional");
}

void Query::setRecNo(std::size_t recNo)
{
    requireActive();
    // Record numbers count from one. The row is fetched before moving, so a number past the end
    // throws with the cursor still in place.
    if (recNo == 0 || !fetchUpTo(recNo - 1))
        throw Error("Registro " + std::to_string(recNo) + " não existe");
    moveBy(static_cast<int>(recNo) - static_cast<int>(this->recNo()));
}

std::size_t Query::recordCount()
{
    requireActive();
    // Counts by loading the whole result. A new record not yet posted is included, deleted ones
    // are not.
    fetchAll();
    return rows_.size();
}

bool Query::locate(std::string_view fieldNames, const std::vector<Variant>& values,
                   LocateOptions options)
{
    requireActive();
    checkBrowseMode();
    std::vector<Field*> fields;
    // "A;B" gives two names. The loop also runs when start equals the size, so an empty list or a
    // trailing ';' yields an empty name, which fieldByName looks up like any other.
    for (std::size_t start = 0; start <= fieldNames.size();) {
        const std::size_t end = std::min(fieldNames.find(';', start), fieldNames.size());
        fields.push_back(&fieldByName(fieldNames.substr(start, end - start)));
        start = end + 1;
    }
    if (fields.size() != values.size())
        throw Error("Locate: " + std::to_string(fields.size()) + " campos e " +
                    std::to_string(values.size()) + " valores");
    // Searches from the first row, not from the current one, reading more rows as needed. Without
    // a match the cursor stays where it is.
    for (std::size_t row = 0; fetchUpTo(row); ++row) {
        if (rowMatches(rows_[row], fields, values, options)) {
            scrollTo(row);
            return true;
        }
    }
    return false;
}

bool Query::rowMatches(const Row& row, const std::vector<Field*>& fields,
                       const std::vector<Variant>& values, LocateOptions options) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Variant have = rowValue(row, fields[i]->index());
        const Variant& want = values[i];
        // Null matches Null and nothing else.
        if (want.isNull() || have.isNull()) {
            if (want.isNull() != have.isNull())
                return false;
            continue;
        }
        const FieldType type = fields[i]->dataType();
        // Compared as floating point, so an integer 5 finds a stored 5.0. The options affect just
        // the text comparison below.
        if (type == FieldType::Integer || type == FieldType::Float) {
            if (have.toFloat() != want.toFloat())
                return false;
        } else if (type == FieldType::DateTime) {
            if (have.toDateTime() != want.toDateTime())
                return false;
        } else {
            std::string a = have.toText();
            std::string b = want.toText();
            if (options.caseInsensitive) {
                a = upperText(std::move(a));
                b = upperText(std::move(b));
            }
            // With partialKey the wanted text must be a prefix: "Sil" finds "Silva".
            if (options.partialKey ? a.compare(0, b.size(), b) != 0 : a != b)
                return false;
        }
    }
    return true;
}

void Query::scrollTo(std::size_t row)
{
    fire(beforeScroll);
    if (row != current_)
        leaveRecord();
    current_ = row;
    // Landing on a found row is not running past an edge, even if it is the first or last.
    eof_ = bof_ = false;
    notifySources([](DataSource& s) { s.notifyScrolled(); });
    fire(afterScroll);
}

void Query::restoreValues(RowValues& row, std::vector<Variant>& values)
{
    row.values = std::move(values);
    // A moved-from vector has no guaranteed content, and an empty `original` is what marks a row
    // without earlier values.
    values.clear();
}

void Query::leaveRecord()
{
    // The modified marks belong to the record being left, not to the next one.
    for (const auto& field : fields_)
        field->setModified(false);
}

// Editing ---------------------------------------------------------------------

void Query::insert()
{
    beginInsert(false);
}

void Query::append()
{
    beginInsert(true);
}

void Query::beginInsert(bool append)
{
    requireActive();
    checkBrowseMode();
    requireModifiable();
    fire(beforeInsert);
    fire(beforeScroll);
    // The rest is read first so that the new row really comes last.
    if (append)
        fetchAll();
    const std::size_t previous = current_;
    // With 3 rows and the second current, an insert goes to position 1, pushing that row down, and
    // an append goes to position 3.
    const std::size_t position = append || rows_.empty() ? rows_.size() : current_;
    Row row;
    row.own = std::make_unique<RowValues>();
    // New fields start as Null.
    row.own->values.resize(fields_.size());
    rows_.insert(position, std::move(row));
    leaveRecord();
    current_ = position;
    eof_ = bof_ = false;
    setState(DataSetState::Insert);
    try {
        fire(onNewRecord);
    } catch (...) {
        abandonInsert(previous);
        throw;
    }
    // Leaving a new record nobody touched therefore cancels it in checkBrowseMode instead of
    // posting it.
    modified_ = false; // defaults set by OnNewRecord are not a change
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
    try {
        fire(afterInsert);
    } catch (...) {
        // A record whose preparation failed is not left half made.
        abandonInsert(previous);
        throw;
    }
    fire(afterScroll);
}

void Query::abandonInsert(std::size_t previous)
{
    rows_.erase(current_);
    // Returns to the row that was current before, or to the last one if that position no longer
    // exists.
    current_ = rows_.empty() ? 0 : std::min(previous, rows_.size() - 1);
    eof_ = bof_ = rows_.empty();
    modified_ = false;
    setState(DataSetState::Browse);
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
}

void Query::edit()
{
    requireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    // There is no record to edit in an empty set, so a new one is started.
    if (rows_.empty()) {
        insert();
        return;
    }
    requireModifiable();
    fire(beforeEdit);
    // The whole record is saved: cancel restores it, and a direct write takes its old values from
    // it.
    savedValues_ = ownValues(rows_[current_]).values;
    modified_ = false;
    setState(DataSetState::Edit);
    fire(afterEdit);
}

void Query::post()
{
    requireActive();
    requireEditing();
    // Text still being typed arrives before beforePost, and the handler can fill in fields before
    // the required ones are checked. If a step throws, the query stays in its editing state so the
    // record can be corrected.
    notifyUpdateData();
    fire(beforePost);
    checkRequiredFields();
    Row& row = rows_[current_];
    const bool inserting = state_ == DataSetState::Insert;
    if (!cachedUpdates_) {
        // An insert is written even when untouched; an edit without changes writes nothing.
        if (inserting || modified_)
            writeRow(row, inserting ? UpdateKind::Insert : UpdateKind::Modify);
    } else if (inserting) {
        row.own->status = UpdateStatus::Inserted;
        row.own->changeOrder = ++changeCounter_;
    } else if (modified_ && row.status() == UpdateStatus::Unmodified) {
        row.own->original = savedValues_;
        row.own->status = UpdateStatus::Modified;
        row.own->changeOrder = ++changeCounter_;
    }
    finishEditing();
    fire(afterPost);
}

void Query::cancel()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    fire(beforeCancel);
    if (state_ == DataSetState::Insert) {
        rows_.erase(current_);
        // The row after the removed one becomes current, or the one before it when the removed row
        // was last.
        if (current_ >= rows_.size() && current_ > 0)
            --current_;
        eof_ = bof_ = rows_.empty();
    } else {
        restoreValues(*rows_[current_].own, savedValues_);
    }
    finishEditing();
    fire(afterCancel);
}

void Query::finishEditing()
{
    // Editing data is cleared before the state changes, so listeners told of Browse do not see a
    // pending change.
    savedValues_.clear();
    modified_ = false;
    leaveRecord();
    setState(DataSetState::Browse);
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
}

void Query::deleteRecord()
{
    requireActive();
    if (state_ == DataSetState::Insert) {
        // A record not yet posted exists nowhere else, so deleting it is just cancelling it.
        cancel();
        return;
    }
    if (rows_.empty())
        throw Error("Não é possível excluir: não há registro");
    requireModifiable();
    fire(beforeDelete);
    fire(beforeScroll);
    if (state_ == DataSetState::Edit) // the record goes as it was read
        restoreValues(*rows_[current_].own, savedValues_);
    Row& row = rows_[current_];
    if (!cachedUpdates_) {
        writeRow(row, UpdateKind::Delete);
    } else if (row.status() != UpdateStatus::Inserted) {
        RowValues& values = ownValues(row);
        values.status = UpdateStatus::Deleted;
        // A row modified earlier keeps its number, so its delete takes the place of that change in
        // the order.
        if (values.changeOrder == 0)
            values.changeOrder = ++changeCounter_;
        // The moved-from row stays in rows_ until the erase below.
        deleted_.push_back(std::move(row));
    }
    rows_.erase(current_);
    fetchUpTo(current_); // the next record takes the place
    if (current_ >= rows_.size() && current_ > 0)
        --current_;
    eof_ = bof_ = rows_.empty();
    finishEditing();
    fire(afterDelete);
    fire(afterScroll);
}

void Query::checkBrowseMode()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    // Typed text may still set modified_, so controls hand it over before the choice. A changed
    // record is posted and an unchanged one cancelled; an error in the post stops the caller's
    // move.
    notifyUpdateData();
    if (modified_)
        post();
    else
        cancel();
}

void Query::checkRequiredFields() const
{
    for (const auto& field : fields_)
        if (field->required() && field->isNull())
            throw Error("O campo '" + field->displayLabel() + "' deve ter um valor");
}

void Query::requireActive() const
{
    if (!active())
        throw Error("Não é possível executar esta operação em um conjunto de dados fechado");
}

void Query::requireModifiable() const
{
    // Cached changes can be collected without an update object, which is needed when they are
    // applied. Direct writes need it from the start.
    if (uniDirectional_ || (!cachedUpdates_ && !updateObject_))
        throw Error("Não é possível modificar um conjunto de dados somente leitura");
}

void Query::requireEditing() const
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw Error("O conjunto de dados não está em modo de edição ou inserção");
}

// Cached updates --------------------------------------------------------------

void Query::setCachedUpdates(bool cached)
{
    if (cached == cachedUpdates_)
        return;
    if (active())
        throw Error("Não é possível mudar CachedUpdates com o conjunto de dados aberto");
    cachedUpdates_ = cached;
}

UpdateSQL& Query::requireUpdateObject() const
{
    if (!updateObject_)
        throw Error("Não há comandos de gravação (UpdateSQL) para este conjunto de dados");
    return *updateObject_;
}

long long Query::runUpdate(const RowValues& row, UpdateKind kind)
{
    database().wrote();
    const UpdateSQL::ValueLookup valueOf = [&](std::string_view name) -> const Variant* {
        const bool old = startsWithOld(name) && !findField(name);
        const Field* field = findField(old ? name.substr(4) : name);
        if (!field)
            return nullptr;
        const std::size_t i = field->index();
        if (!old)
            return &row.values[i];
        if (row.status == UpdateStatus::Inserted || kind == UpdateKind::Insert)
            return &nullValue;
        return row.original.empty() ? &row.values[i] : &row.original[i];
    };
    const long long changed = requireUpdateObject().execute(database().connection(), kind, valueOf);
    if (kind != UpdateKind::Insert && changed == 0)
        throw ChangedByAnotherUser(requireUpdateObject().sqlText(kind));
    return changed;
}

namespace {

bool isNumber(const Variant& v)
{
    return v.type() == VariantType::Integer || v.type() == VariantType::Float || v.type() == VariantType::Boolean;
}

// One stored value as two queries read it: a query may type a column otherwise
// (an integer field over a NUMBER column), and the engines read an empty text as
// NULL, so a field cleared to "" is stored as NULL.
bool sameStoredValue(const Variant& a, const Variant& b)
{
    const auto nothing = [](const Variant& v) {
        return v.isNull() || (v.type() == VariantType::Text && v.toText().empty());
    };
    // Null and empty text are equal to each other and differ from anything else.
    if (nothing(a) || nothing(b))
        return nothing(a) && nothing(b);
    if (a.type() == b.type())
        return a == b;
    // An Integer 5 and a Float 5.0 of the same column count as equal.
    if (isNumber(a) && isNumber(b))
        return a.toFloat() == b.toFloat();
    return a.toText() == b.toText();
}

} // namespace

void Query::lockForSave()
{
    requireActive();
    if (!updateObject_)
        return;
    if (!updateObject_->turnSqlText().empty()) {
        Query turn(databaseName_);
        turn.setSqlText(updateObject_->turnSqlText());
        turn.execSqlWithNext(); // the stored row's read, or the save's next statement, waits for it
    }
    if (updateObject_->lockSqlText().empty() || rows_.empty() || state_ == DataSetState::Insert
        || updateStatus() == UpdateStatus::Inserted)
        return;
    Query stored(databaseName_);
    stored.setSqlText(updateObject_->lockSqlText());
    for (std::size_t i = 0; i < stored.params().size(); ++i) {
        Param& param = stored.params()[i];
        const std::string_view name = param.name();
        const Field* field = findField(startsWithOld(name) ? name.substr(4) : name);
        if (!field)
            throw Error("O parâmetro :" + param.name() + " não corresponde a nenhum campo", stored.sqlText());
        param.setValue(originalValue(field->index()));
    }
    stored.open();
    const bool unchanged = !stored.isEmpty() && std::ranges::all_of(stored.fields_, [&](const auto& column) {
        const Field* field = findField(column->fieldName());
        return !field || sameStoredValue(column->value(), originalValue(field->index()));
    });
    if (!unchanged)
        throw ChangedByAnotherUser(stored.sqlText());
}

// Without cached updates a post or delete writes at once.
void Query::writeRow(Row& row, UpdateKind kind)
{
    // Works on a copy, so the row's status and originals stay as they were whether or not the
    // write succeeds.
    RowValues asRead = ownValues(row);
    if (kind == UpdateKind::Modify)
        asRead.original = savedValues_;
    // If runUpdate throws, leaving the scope undoes whatever the statement did.
    ApplySavepoint savepoint(database().connection());
    runUpdate(asRead, kind);
    savepoint.release();
}

void Query::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (!updatesPending())
        return;
    fetchAll(); // the cursor must not meet the rows written below
    std::vector<const RowValues*> changed;
    for (const Row& row : rows_)
        if (row.status() != UpdateStatus::Unmodified)
            changed.push_back(row.own.get());
    for (const Row& row : deleted_)
        changed.push_back(row.own.get());
    // Changes go out in the order they were made: deleting key 7 and then inserting a new 7 would
    // clash the other way round.
    std::sort(changed.begin(), changed.end(),
              [](const RowValues* a, const RowValues* b) { return a->changeOrder < b->changeOrder; });
    // One savepoint covers the whole batch, so a failing row undoes the ones before it.
    ApplySavepoint savepoint(database().connection());
    for (const RowValues* row : changed) {
        const UpdateKind kind = row->status == UpdateStatus::Inserted ? UpdateKind::Insert
                              : row->status == UpdateStatus::Deleted  ? UpdateKind::Delete
                                                                      : UpdateKind::Modify;
        runUpdate(*row, kind);
    }
    // The rows keep their marks, so after a rolled-back transaction the same changes can be
    // applied again. commitUpdates is what clears them.
    savepoint.release();
}

void Query::takeStoredValue(std::size_t row, std::string_view fieldName, Variant value)
{
    requireActive();
    if (!fetchUpTo(row))
        return;
    const std::size_t field = fieldByName(fieldName).index();
    RowValues& values = ownValues(rows_[row]);
    if (!values.original.empty())
        values.original[field] = value;
    if (row == current_ && state_ == DataSetState::Edit)
        savedValues_[field] = std::move(value); // what the user typed stays
    else
        values.values[field] = std::move(value);
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
}

void Query::commitUpdates()
{
    // Touches memory only. Call it once the applied changes are final, since the original values
    // are lost here.
    for (Row& row : rows_)
        if (row.own)
            settle(*row.own);
    deleted_.clear();
}

// The row's changes are written or undone: it is unmodified from now on.
void Query::settle(RowValues& row)
{
    row.original.clear();
    row.status = UpdateStatus::Unmodified;
    // Zero lets a later delete of this row take a new order number.
    row.changeOrder = 0;
}

void Query::cancelUpdates()
{
    if (!active())
        return;
    cancel();
    // Inserted rows go first: without them rows_ is in fetch order, which the binary search below
    // depends on.
    rows_.eraseIf([](const Row& row) { return row.status() == UpdateStatus::Inserted; });
    for (Row& row : rows_) {
        if (!row.own)
            continue;
        if (row.own->status == UpdateStatus::Modified)
            restoreValues(*row.own, row.own->original);
        settle(*row.own);
    }
    for (Row& row : deleted_) { // back where they were read
        // A row modified before its deletion returns with the values first read.
        if (!row.own->original.empty())
            restoreValues(*row.own, row.own->original);
        settle(*row.own);
        // With rows 0, 1 and 3 left, deleted row 2 goes back in front of 3.
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), row.fetchOrder,
                                         [](const Row& r, std::size_t order) { return r.fetchOrder < order; });
        rows_.insert(at, std::move(row));
    }
    deleted_.clear();
    if (current_ >= rows_.size())
        current_ = rows_.empty() ? 0 : rows_.size() - 1;
    eof_ = bof_ = rows_.empty();
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
}

bool Query::updatesPending() const
{
    // An edit or insert not yet posted does not count.
    return !deleted_.empty() ||
           std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& row) { return row.status() != UpdateStatus::Unmodified; });
}

void Query::revertRecord()
{
    requireActive();
    // An open edit is undone first, then the cached change of the current row. Deleted rows have
    // left rows_, so cancelUpdates is the way to get them back.
    cancel();
    if (rows_.empty())
        return;
    Row& row = rows_[current_];
    if (row.status() == UpdateStatus::Inserted) {
        rows_.erase(current_);
        if (current_ >= rows_.size() && current_ > 0)
            --current_;
        eof_ = bof_ = rows_.empty();
    } else if (row.status() == UpdateStatus::Modified) {
        restoreValues(*row.own, row.own->original);
        settle(*row.own);
    }
    notifySources([](DataSource& s) { s.notifyDataChanged(); });
}

UpdateStatus Query::updateStatus() const
{
    if (rows_.empty())
        return UpdateStatus::Unmodified;
    // A record being inserted gets its status at the post, so the state answers for it until then.
    if (state_ == DataSetState::Insert)
        return UpdateStatus::Inserted;
    return rows_[current_].status();
}

// Data sources ----------------------------------------------------------------

void Query::enableControls()
{
    // Disabling nests: after two disables the first enable lowers the count to 1 and stays silent.
    // A surplus enable is ignored.
    if (disableCount_ == 0 || --disableCount_ > 0)
        return;
    notifySources([](DataSource& s) {
        s.notifyStateChanged();
        s.notifyDataChanged();
    });
}

void Query::setState(DataSetState state)
{
    if (state == state_)
        return;
    state_ = state;
    notifySources([](DataSource& s) { s.notifyStateChanged(); });
}

void Query::attachSource(DataSource& source)
{
    // Sources are not owned; one must detach before it is destroyed.
    sources_.push_back(&source);
}

void Query::detachSource(DataSource& source)
{
    std::erase(sources_, &source);
}

} // namespace data
