/*
 * Walks a form's widgets, links the data controls among them to sources looked up by name, and
 * remembers them for unbinding. Names are resolved during bind(), so the sources must be added
 * first.
 */
#include "platform/ui/DataBinder.h"

#include "platform/ui/DataControl.h"

#include <QWidget>

#include <stdexcept>

namespace ui {

DataBinder::~DataBinder()
{
    for (const QPointer<QWidget>& widget : bound_) {
        // The pointer is null when the form has already deleted the widget.
        if (widget)
            dynamic_cast<DataControl*>(widget.data())->unbind();
    }
}

void DataBinder::addSource(const QString& name, data::DataSource& source)
{
    sources_.push_back({name, &source});
}

data::DataSource& DataBinder::source(const QString& name) const
{
    if (sources_.empty())
        throw std::logic_error("no data source to bind to");
    if (name.isEmpty())
        return *sources_.front().source;
    for (const NamedSource& named : sources_) {
        if (named.name.compare(name, Qt::CaseInsensitive) == 0)
            return *named.source;
    }
    throw std::logic_error("unknown data source: " + name.toStdString());
}

void DataBinder::bind(QWidget& form)
{
    const auto sourceNamed = [this](const QString& name) -> data::DataSource& { return source(name); };
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        auto* control = dynamic_cast<DataControl*>(widget);
        if (!control)
            continue;
        const QString field = widget->property("dataField").toString();
        if (!field.isEmpty()) {
            try {
                control->bind(source(widget->property("dataSource").toString()), field);
            } catch (const std::logic_error& e) {
                // Prefixes the widget, giving for example "edit1: unknown data source: orders".
                throw std::logic_error(widget->objectName().toStdString() + ": " + e.what());
            }
        }
        // Runs even without a dataField, since a control may only list rows of another source.
        control->bindListSource(sourceNamed);
        bound_.emplace_back(widget);
    }
}

} // namespace ui
