#pragma once

#include "platform/data/Variant.h"
#include "platform/ui/DataControl.h"

#include <QComboBox>

#include <vector>

namespace ui {

// A drop-down list of the rows of a list source: each row shows its listField and
// stands for its keyField. The chosen row becomes the list query's current row and,
// when a dataField is bound, its key is written there. keyValue -1 (or any key not in
// the list) selects nothing. closeUp() is emitted when the list closes, exited() when
// the focus leaves. In a Designer file "listSource", "keyField" and "listField" are
// properties beside "dataField". A read-only combo shows its choice but offers no list
// and takes no key or wheel choice.
class DataLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT

public:
    explicit DataLookupComboBox(QWidget* parent = nullptr);
    ~DataLookupComboBox() override;

    void setListSource(data::DataSource& source, const QString& keyField, const QString& listField);
    void bindListSource(const SourceByName& sourceNamed) override;

    // The key last chosen or set, also one that is not in the list.
    const data::Variant& keyValue() const { return key_; }
    void setKeyValue(const data::Variant& key);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    void showPopup() override;
    void hidePopup() override;

signals:
    void closeUp();
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showField() override;

private:
    class ListLink;

    void reloadList();
    void chosenByUser(int index);
    void followInList(int index);

    std::unique_ptr<ListLink> list_;
    QString keyField_;
    QString listField_;
    std::vector<data::Variant> keys_;
    data::Variant key_;
    bool readOnly_ = false;
};

} // namespace ui
