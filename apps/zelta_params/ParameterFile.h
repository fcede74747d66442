#pragma once

#include "platform/data/Variant.h"
#include "src/supplies_parameters/model/ListasParametros.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace params {

// The file's kind, and the version this program writes; it reads this one and older ones.
inline constexpr const char* kFileFormat = "zelta_params";
constexpr int kFileVersion = 1;

// Keys a reader finds beside a code, saying what it means; an import skips them.
inline const QString kDescriptionSuffix = QStringLiteral(" (descrição)");

// What a file gives for one company's record. A list the file leaves out stays as
// the database has it; a list given replaces the company's.
struct ParameterSet {
    std::vector<std::pair<std::string, data::Variant>> columns;
    ListasCopia lists;
};

// A file that cannot be imported: each problem names its place in the file.
class FileError : public std::runtime_error {
public:
    explicit FileError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// The company's record and its lists as a file, on the session's Data_Base. The
// record must exist and be visible.
QJsonDocument exportCompany(std::int64_t company);

// Reads and checks a file against the database: its form, columns, types, lengths and
// codes. Throws FileError.
ParameterSet readParameterFile(const std::string& path);
// The same for a file's contents; `path` names the file in the problems.
ParameterSet readParameterText(const QByteArray& text, const std::string& path);

} // namespace params
