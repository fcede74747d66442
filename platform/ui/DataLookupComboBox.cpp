#include "platform/ui/DataLookupComboBox.h"

#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/Properties.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace ui {

// Hears the list source: the list is read again whenever its rows change.
class DataLookupComboBox::ListLink : public data::DataSourceObserver {
public:
    ListLink(DataLookupComboBox& combo, data::DataSource& source)
        : combo_(combo)
        , source_(&source)
    {
        source_->addObserver(*this);
    }
    ~ListLink() override
    {
        if (source_)
            source_->removeObserver(*this);
    }

    data::Query* dataSet() const { return source_ ? source_->dataSet() : nullptr; }
    void dataChanged() override { combo_.reloadList(); }
    void sourceDestroyed() override { source_ = nullptr; }

private:
    DataLookupComboBox& combo_;
    data::DataSource* source_;
};

DataLookupComboBox::DataLookupComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int index) { guard([&] { chosenByUser(index); }); });
}

DataLookupComboBox::~DataLookupComboBox() = default;

void DataLookupComboBox::setListSource(data::DataSource& source, const QString& keyField, const QString& listField)
{
    keyField_ = keyField;
    listField_ = listField;
    list_ = std::make_unique<ListLink>(*this, source);
    reloadList();
}

void DataLookupComboBox::bindListSource(const SourceByName& sourceNamed)
{
    const QString name = property("listSource").toString();
    if (!name.isEmpty())
        setListSource(sourceNamed(name), property("keyField").toString(), property("listField").toString());
}

void DataLookupComboBox::setKeyValue(const data::Variant& key)
{
    key_ = key;
    int found = -1;
    for (size_t i = 0; i < keys_.size() && found < 0 && !key.isNull(); ++i) {
        if (keys_[i].toText() == key.toText())
            found = static_cast<int>(i);
    }
    setCurrentIndex(found);
    followInList(found);
}

void DataLookupComboBox::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    showReadOnly(*this, readOnly);
}

void DataLookupComboBox::showPopup()
{
    if (!readOnly_)
        QComboBox::showPopup();
}

// Arrows, letters and the wheel would choose another row; the form still gets the keys
// that move the focus.
void DataLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    if (readOnly_) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DataLookupComboBox::wheelEvent(QWheelEvent* event)
{
    if (readOnly_) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// Qt also hides a list that is not open (when the box is disabled, for one); only a
// list that was open closes up. Qt hides the list before it applies the row picked
// there, so the close-up waits for the event loop: its handler reads the chosen key.
void DataLookupComboBox::hidePopup()
{
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen)
        QMetaObject::invokeMethod(this, &DataLookupComboBox::closeUp, Qt::QueuedConnection);
}

void DataLookupComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        emit exited();
}

void DataLookupComboBox::showField()
{
    if (fieldName().isEmpty())
        return; // not bound to a field: the key is set by code
    const data::Field* shown = field();
    setKeyValue(shown ? shown->value() : data::Variant());
}

void DataLookupComboBox::reloadList()
{
    QSignalBlocker quiet(this);
    clear();
    keys_.clear();
    data::Query* query = list_ ? list_->dataSet() : nullptr;
    if (query && query->active()) {
        const std::size_t keyColumn = query->fieldByName(toStdString(keyField_)).index();
        const std::size_t textColumn = query->fieldByName(toStdString(listField_)).index();
        const std::size_t rows = query->recordCount();
        for (std::size_t row = 0; row < rows; ++row) {
            keys_.push_back(query->valueAt(row, keyColumn));
            addItem(toQString(query->valueAt(row, textColumn).toText()));
        }
    }
    setKeyValue(key_);
}

void DataLookupComboBox::chosenByUser(int index)
{
    key_ = keys_[index];
    followInList(index);
    if (!fieldName().isEmpty())
        writeChoice(keyValue());
}

// The list query's current row is the chosen one, so code can read its other columns.
void DataLookupComboBox::followInList(int index)
{
    data::Query* query = list_ ? list_->dataSet() : nullptr;
    if (index >= 0 && query && query->active())
        query->locate(toStdString(keyField_), {keys_[index]});
}

} // namespace ui
