#pragma once

#include <Qt>

namespace ui {

// Item data roles the grid's models answer beyond Qt's own.
enum GridRole {
    GroupRowRole = Qt::UserRole + 1,  // true on the caption row of a group
    LookupChoicesRole,                // a drop-down column's choices: lists of {key, text}
};

}  // namespace ui
