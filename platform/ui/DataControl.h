#pragma once

#include "platform/data/DataSource.h"

#include <QString>

#include <functional>

namespace data {
class Field;
class Variant;
}

namespace ui {

// What every data-aware control shares: the link to one field of a data source.
// The control shows the field again whenever the source says the record, its state or
// that field changed, and writes into the field what the user chose, putting the
// record into edit state first. Scrolling updates a control also while its form is
// hidden, so handlers tied to the shown value run then too.
//
// In a Designer file a data-aware control is a promoted widget whose "dataField"
// property names the column and whose optional "dataSource" property names the data
// source (the form's first one when absent); DataBinder reads them.
class DataControl : private data::DataSourceObserver {
public:
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    void bind(data::DataSource& source, const QString& fieldName);
    void unbind();
    // For controls that list the rows of a second source (the lookup combo).
    using SourceByName = std::function<data::DataSource&(const QString&)>;
    virtual void bindListSource(const SourceByName&) {}

    data::DataSource* dataSource() const { return source_; }
    const QString& fieldName() const { return fieldName_; }
    // Null while unbound, while the query is closed, or when it has no such column.
    data::Field* field() const;

protected:
    DataControl() = default;
    ~DataControl() override;

    // Reads the field (or its absence) into the control.
    virtual void showField() = 0;
    // Writes what is still being typed; runs before the record is posted.
    virtual void writePending() {}

    // Writes a value the user chose; nothing happens while there is no field.
    void write(const data::Variant& value);
    // The same for a choice (a click, a pick from a list): when the field refuses the
    // value, the control shows the field's value again before the error goes on.
    void writeChoice(const data::Variant& value);
    // Shows the field again; change signals it causes are not taken as user input.
    void refresh();
    bool showing() const { return showing_; }

private:

    void dataChanged() override { refresh(); }
    void scrolled() override { refresh(); }
    void stateChanged() override { refresh(); }
    void fieldChanged(data::Field& changed) override;
    void updateData() override { writePending(); }
    void sourceDestroyed() override { source_ = nullptr; }

    data::DataSource* source_ = nullptr;
    QString fieldName_;
    bool showing_ = false;
    bool writing_ = false;
};

} // namespace ui
