#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <string>

namespace data {
class Query;
}

namespace ui {

enum class ColumnKind {
    Text,
    CheckBox,        // shows a box; a click writes the checked/unchecked value and posts at once
    ButtonEdit,      // text with a button inside the cell; the grid signals the button's click
    LookupDropDown,  // shows the list text of the key it stores; edited with a drop-down
};

// Drop-down columns read their choices from another query: the cell stores the key
// and shows the list field of the row with that key.
struct LookupList {
    data::Query* query = nullptr;
    std::string keyField;
    std::string listField;
};

// One column of a grid as the form declares it. Alignment left unset follows the field
// (numbers right-aligned), as the data layer decides.
struct GridColumn {
    QString name;  // the control name, so forms and tests find the column by it
    QString fieldName;
    QString caption;
    int width = 64;
    std::optional<Qt::Alignment> alignment;
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool visible = true;
    bool readOnly = false;
    ColumnKind kind = ColumnKind::Text;
    QString checkedValue = QStringLiteral("1");
    QString uncheckedValue = QStringLiteral("0");
    LookupList lookup;
    int band = -1;  // index into the grid's bands; -1 when the grid has none
};

// What other code (the listing report) reads of a column as the grid shows it now.
struct ColumnLayout {
    QString title;
    QString fieldName;
    int width = 0;  // pixels
    bool visible = true;
    Qt::Alignment alignment;
    Qt::Alignment titleAlignment;
};

struct GridBand {
    QString caption;
    bool visible = true;
};

}  // namespace ui
