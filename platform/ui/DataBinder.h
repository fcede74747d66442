#pragma once

#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace data {
class DataSource;
}

namespace ui {

class DataControl;

// Connects every data-aware control of a form to the form's data sources, reading the
// "dataField" and "dataSource" properties the Designer file gave each control.
// Declare the binder after the data sources it names: it unbinds the controls when it
// goes, before the sources do.
class DataBinder {
public:
    DataBinder() = default;
    ~DataBinder();
    DataBinder(const DataBinder&) = delete;
    DataBinder& operator=(const DataBinder&) = delete;

    // The first source added is the one of controls that name none.
    void addSource(const QString& name, data::DataSource& source);
    // Binds the data-aware controls found under the form; a control naming an unknown
    // source is a programming error (std::logic_error naming both).
    void bind(QWidget& form);

    data::DataSource& source(const QString& name) const;

private:
    struct NamedSource {
        QString name;
        data::DataSource* source;
    };

    std::vector<NamedSource> sources_;
    std::vector<QPointer<QWidget>> bound_;
};

} // namespace ui
