/*
 * Translates an edit mask into a Qt input mask and converts text between the box and the field.
 * The constructor parses the mask into positions_, one entry per shown character, either a literal
 * or a digit place. The other methods walk that list, so the shown text must line up with it index
 * by index. saveLiterals_ decides whether stored text carries the literals, and with it which way
 * shownText() fills the places.
 */
#include "platform/ui/EditMask.h"

#include <QStringList>

#include <stdexcept>

namespace ui {

namespace {

// These have a meaning in a Qt input mask and need a backslash to stand for themselves.
bool isQtMaskCharacter(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\").contains(c);
}

bool isUnsupportedMaskCharacter(QChar c)
{
    return QStringLiteral("LlAaCc#<>").contains(c);
}

} // namespace

EditMask::EditMask(const QString& mask)
{
    // The parts are layout, literal saving and blank character: "00/00/0000;0;_" stores digits
    // without slashes and shows "_" in empty places. Any second part other than "0" saves the
    // literals.
    const QStringList parts = mask.split(QLatin1Char(';'));
    QString layout = parts.value(0);
    if (parts.size() > 1)
        saveLiterals_ = parts[1] != QLatin1String("0");
    if (parts.size() > 2 && !parts[2].isEmpty())
        blank_ = parts[2].at(0);
    if (layout.startsWith(QLatin1Char('!'))) {
        rightAligned_ = true;
        layout.remove(0, 1);
    }
    for (int i = 0; i < layout.size(); ++i) {
        // An escaped character is taken before the unsupported check, so a backslash makes even a
        // refused letter, or a 0 or 9, a plain literal.
        const QChar c = layout[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('9'))
            positions_.append({QChar(), c == QLatin1Char('0')});
        else if (c == QLatin1Char('\\') && i + 1 < layout.size())
            positions_.append({layout[++i], false});
        else if (isUnsupportedMaskCharacter(c))
            throw std::invalid_argument("unsupported edit mask: " + mask.toStdString());
        else
            positions_.append({c, false});
    }
}

QString EditMask::inputMask() const
{
    QString qt;
    for (const Position& p : positions_) {
        // The two notations are reversed: here 0 is a required digit and 9 an optional one, while
        // Qt uses 9 for required and 0 for optional.
        if (p.literal.isNull())
            qt += p.required ? QLatin1Char('9') : QLatin1Char('0');
        else if (isQtMaskCharacter(p.literal))
            qt += QLatin1Char('\\') + p.literal;
        else
            qt += p.literal;
    }
    return qt + QLatin1Char(';') + blank_;
}

QString EditMask::fieldText(const QString& shown) const
{
    QString text;
    for (int i = 0; i < positions_.size(); ++i) {
        if (isLiteral(i)) {
            // Saved literals are added even when every digit place is blank, so an empty box under
            // "00/00/0000" gives "//".
            if (saveLiterals_)
                text += positions_[i].literal;
        } else if (i < shown.size() && shown[i] != blank_ && shown[i] != QLatin1Char(' ')) {
            text += shown[i];
        }
    }
    return text;
}

QString EditMask::shownText(const QString& fieldText) const
{
    return saveLiterals_ ? shownFromSavedLiterals(fieldText) : shownFromDigitsOnly(fieldText);
}

// The stored text carries the literals, so each piece between them fills one section.
QString EditMask::shownFromSavedLiterals(const QString& fieldText) const
{
    // Under "!99/99/0000;1;_" the stored "1/2/2020" is cut at its slashes into 1, 2 and 2020 and
    // shows as "_1/_2/2020".
    QString shown;
    int read = 0;
    int i = 0;
    while (i < positions_.size()) {
        if (isLiteral(i)) {
            shown += positions_[i].literal;
            // A literal absent from the stored text is still shown but consumes nothing, so
            // "12052020" also fills "00/00/0000", each piece then ending at its section's width.
            if (read < fieldText.size() && fieldText[read] == positions_[i].literal)
                ++read;
            ++i;
            continue;
        }
        const int end = sectionEnd(i);
        const QChar nextLiteral = end < positions_.size() ? positions_[end].literal : QChar();
        const int width = end - i;
        int pieceEnd = read;
        while (pieceEnd < fieldText.size() && pieceEnd - read < width && fieldText[pieceEnd] != nextLiteral)
            ++pieceEnd;
        const QString piece = fieldText.mid(read, pieceEnd - read);
        // Right alignment applies only to sections with an optional digit; fully required ones are
        // padded on the right.
        shown += rightAligned_ && hasOptionalDigit(i, end) ? piece.rightJustified(width, blank_)
                                                           : piece.leftJustified(width, blank_);
        read = pieceEnd;
        i = end;
    }
    return shown;
}

// The digit positions from `begin` run up to the next literal.
int EditMask::sectionEnd(int begin) const
{
    int end = begin;
    while (end < positions_.size() && !isLiteral(end))
        ++end;
    return end;
}

bool EditMask::hasOptionalDigit(int begin, int end) const
{
    for (int i = begin; i < end; ++i) {
        if (!positions_[i].required)
            return true;
    }
    return false;
}

QString EditMask::shownFromDigitsOnly(const QString& fieldText) const
{
    QString shown;
    int read = 0;
    for (int i = 0; i < positions_.size(); ++i) {
        // Digits fill the places from the left whatever the alignment: "1205" under "00/00/0000"
        // shows as "12/05/____" with "_" as the blank.
        if (isLiteral(i))
            shown += positions_[i].literal;
        else
            shown += read < fieldText.size() ? fieldText[read++] : blank_;
    }
    return shown;
}

} // namespace ui
