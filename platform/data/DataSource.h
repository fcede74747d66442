#pragma once

#include <vector>

namespace data {

class Field;
class Query;

// What a data-aware control hears from its data source. Every call is made on
// the thread that works the query; none may close or destroy the query.
class DataSourceObserver {
public:
    virtual ~DataSourceObserver() = default;
    // Rows, columns or the data set itself changed (open, close, insert, delete,
    // post, cancel, another query): read everything again.
    virtual void dataChanged() {}
    // The current record moved.
    virtual void scrolled() {}
    // The query's state changed (inactive, browse, edit, insert).
    virtual void stateChanged() {}
    // One field of the current record was assigned.
    virtual void fieldChanged(Field&) {}
    // A post is starting: write any text still being typed into its field.
    virtual void updateData() {}
    // The source is being destroyed: forget it (do not call it back). Forms often
    // destroy their data sources before the controls that observe them.
    virtual void sourceDestroyed() {}
};

// Links one query to the observers of data-aware controls. Observers register
// and unregister themselves; the source does not own them. While the query's
// controls are disabled only updateData reaches the observers.
class DataSource {
public:
    explicit DataSource(Query* query = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    Query* dataSet() const { return query_; }
    void setDataSet(Query* query);

    void addObserver(DataSourceObserver& observer);
    void removeObserver(DataSourceObserver& observer);

    // Called by the query.
    void notifyDataChanged();
    void notifyScrolled();
    void notifyStateChanged();
    void notifyFieldChanged(Field& field);
    void notifyUpdateData();
    void queryDestroyed();

private:
    template <class Call> void forEachObserver(Call call);

    Query* query_ = nullptr;
    std::vector<DataSourceObserver*> observers_;
};

} // namespace data
