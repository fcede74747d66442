#include "suite/SearchText.h"

#include <QString>

namespace suite {

std::string searchText(const std::string& text)
{
    static const QString accented = QString::fromUtf8(kAccented);
    static const QString plain = QString::fromUtf8(kPlain);
    QString folded = QString::fromStdString(text).toUpper();
    for (QChar& c : folded)
        if (const qsizetype at = accented.indexOf(c); at >= 0)
            c = plain[at];
    return folded.toStdString();
}

} // namespace suite
