#pragma once

#include "platform/ui/DataControl.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace ui {

// A group of radio buttons over a field: item i stores values[i] (its caption when no
// values are given), laid out in the given number of columns. A value not among them
// selects no item. itemChanged() is the click event: emitted whenever the chosen item
// changes, by a click, by code or because the record changed; a click or code has
// written the field first.
class DataRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QStringList values READ values WRITE setValues)
    Q_PROPERTY(int columns READ columns WRITE setColumns)

public:
    explicit DataRadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    // Retranslating sets the captions again; the chosen item stays.
    void setItems(const QStringList& items);
    QStringList values() const { return values_; }
    void setValues(const QStringList& values);
    int columns() const { return columns_; }
    void setColumns(int columns);

    int itemIndex() const;
    void setItemIndex(int index);
    QString value() const;

signals:
    void itemChanged(int index);

protected:
    void showField() override;

private:
    void rebuild();
    void chosenByUser(int index);  // by a click or by code
    QString valueOf(int index) const;

    QStringList items_;
    QStringList values_;
    int columns_ = 1;
    QButtonGroup* buttons_;
};

} // namespace ui
