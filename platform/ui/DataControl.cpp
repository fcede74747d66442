#include "platform/ui/DataControl.h"

#include "platform/data/Query.h"
#include "platform/ui/Convert.h"

#include <QAnyStringView>
#include <QScopedValueRollback>

namespace ui {

DataControl::~DataControl()
{
    unbind();
}

void DataControl::bind(data::DataSource& source, const QString& fieldName)
{
    unbind();
    source_ = &source;
    fieldName_ = fieldName;
    source.addObserver(*this);
    refresh();
}

void DataControl::unbind()
{
    if (source_)
        source_->removeObserver(*this);
    source_ = nullptr;
}

data::Field* DataControl::field() const
{
    data::Query* query = source_ ? source_->dataSet() : nullptr;
    if (!query || !query->active() || fieldName_.isEmpty())
        return nullptr;
    return query->findField(toStdString(fieldName_));
}

void DataControl::write(const data::Variant& value)
{
    data::Field* target = field();
    if (!target)
        return;
    // The control shows the value already; showing the record in between (the old
    // value, on entering edit state) would fire its change signals twice.
    QScopedValueRollback<bool> writing(writing_, true);
    if (target->query().state() == data::DataSetState::Browse)
        target->query().edit();
    target->setValue(value);
}

void DataControl::writeChoice(const data::Variant& value)
{
    try {
        write(value);
    } catch (...) {
        refresh();
        throw;
    }
}

void DataControl::refresh()
{
    if (writing_)
        return;
    QScopedValueRollback<bool> showing(showing_, true);
    showField();
}

void DataControl::fieldChanged(data::Field& changed)
{
    // Every control of a form hears every field's change: its name rules the others
    // out before the control's own field is looked up among the query's.
    const bool sameName =
        QAnyStringView::compare(fieldName_, QUtf8StringView(changed.fieldName()), Qt::CaseInsensitive) == 0;
    if (sameName && &changed == field())
        refresh();
}

} // namespace ui
