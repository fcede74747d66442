#pragma once

#include <QList>
#include <QString>

namespace ui {

// An edit mask in the framework's notation, "mask;save literals;blank", for example
// "!90:00;1; ": '0' a required digit, '9' an optional digit, '\' makes the next
// character a literal, any other character is a literal; a leading '!' right-aligns
// a section's optional digits. Only digit masks are supported.
//
// What is shown and what is written, for "!90:00;1; ":
//   nothing typed   shows "  :  "  writes ":"
//   "1" typed       shows "1 :  "  writes "1:"
//   stored "9:30"   shows " 9:30"  writes "9:30"
// Blanks are never written; literals are written only when the mask saves them.
class EditMask {
public:
    explicit EditMask(const QString& mask);

    // The equivalent mask for QLineEdit::setInputMask.
    QString inputMask() const;
    QChar blank() const { return blank_; }

    // The text the field receives for what the edit shows.
    QString fieldText(const QString& shown) const;
    // What the edit shows for the field's text.
    QString shownText(const QString& fieldText) const;

private:
    struct Position {
        QChar literal; // null for a digit position
        bool required = false;
    };

    bool isLiteral(int i) const { return !positions_[i].literal.isNull(); }
    QString shownFromSavedLiterals(const QString& fieldText) const;
    QString shownFromDigitsOnly(const QString& fieldText) const;
    int sectionEnd(int begin) const;
    bool hasOptionalDigit(int begin, int end) const;

    QList<Position> positions_;
    bool rightAligned_ = false;
    bool saveLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
};

} // namespace ui
