#pragma once

class QWidget;

namespace ui {

// Gives every input of a window the name a screen reader says for it: its label. A
// label beside an input (the cell to its left in a grid or form layout, the label just
// before it in a row) becomes the input's buddy; an input whose label already names
// another, or that has none, is named after that label, its group's title, its page's
// tab or its window's title. Forms run it whenever they show and after each change of language.
void nameInputsFromLabels(QWidget& window);

} // namespace ui
