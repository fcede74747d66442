/*
 * Keeps a two-way link with one query and fans its events out to observers. The query calls the
 * notify methods, and each passes through forEachObserver. query_ is changed before observers are
 * told, so a callback that asks for dataSet() gets the new one.
 */
#include "platform/data/DataSource.h"

#include <algorithm>

#include "platform/data/Query.h"

namespace data {

DataSource::DataSource(Query* query)
{
    setDataSet(query);
}

DataSource::~DataSource()
{
    if (query_)
        query_->detachSource(*this);
    // Emptying the member first means an observer that unregisters from sourceDestroyed changes
    // nothing under this loop.
    const std::vector<DataSourceObserver*> observers = std::move(observers_);
    for (DataSourceObserver* observer : observers)
        observer->sourceDestroyed();
}

void DataSource::setDataSet(Query* query)
{
    if (query == query_)
        return;
    if (query_)
        query_->detachSource(*this);
    query_ = query;
    if (query_)
        query_->attachSource(*this);
    forEachObserver([](DataSourceObserver& o) {
        o.stateChanged();
        o.dataChanged();
    });
}

void DataSource::addObserver(DataSourceObserver& observer)
{
    // Registering twice has no effect, so one removeObserver is enough.
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
        observers_.push_back(&observer);
}

void DataSource::removeObserver(DataSourceObserver& observer)
{
    std::erase(observers_, &observer);
}

template <class Call> void DataSource::forEachObserver(Call call)
{
    // A copy: an observer may unregister itself (or another) while notified.
    const std::vector<DataSourceObserver*> observers = observers_;
    // An observer removed earlier in the round is skipped, as it may be gone; one added during it
    // waits for the next.
    for (DataSourceObserver* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            call(*observer);
}

void DataSource::notifyDataChanged()
{
    forEachObserver([](DataSourceObserver& o) { o.dataChanged(); });
}

void DataSource::notifyScrolled()
{
    forEachObserver([](DataSourceObserver& o) { o.scrolled(); });
}

void DataSource::notifyStateChanged()
{
    forEachObserver([](DataSourceObserver& o) { o.stateChanged(); });
}

void DataSource::notifyFieldChanged(Field& field)
{
    forEachObserver([&](DataSourceObserver& o) { o.fieldChanged(field); });
}

void DataSource::notifyUpdateData()
{
    forEachObserver([](DataSourceObserver& o) { o.updateData(); });
}

void DataSource::queryDestroyed()
{
    // No detachSource here: the query is going away and must not be called back.
    query_ = nullptr;
    forEachObserver([](DataSourceObserver& o) {
        o.stateChanged();
        o.dataChanged();
    });
}

} // namespace data
