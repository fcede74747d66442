#pragma once

#include "platform/data/FieldType.h"
#include "platform/data/Query.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace params {

// A stored column of the parameter record as a file carries it.
struct StoredColumn {
    std::string name;
    data::FieldType type = data::FieldType::Unknown;
    int size = 0; // text columns: declared length; 0 when unknown
};

// The stored columns, in table order, without those that belong to one company's
// record only: its key, its company, the numbers of its jobs and the secret of the
// external invoice service, which never leaves the database.
std::vector<StoredColumn> exchangedColumns();
bool isRecordOnlyColumn(const std::string& column);

// A column holding a code of the suite, where the code lives and which of the
// record's description columns show what it means (the last one for the reader).
struct CodeColumn {
    const char* column;
    const char* table;
    const char* key;
    std::vector<std::pair<const char*, const char*>> shown; // source column, record field
};
const std::vector<CodeColumn>& codeColumns();
const CodeColumn* findCodeColumn(const std::string& column);

// The source columns of a code, in the order of `shown`; none when the code does not
// exist in its table.
std::optional<std::vector<data::Variant>> lookUpCode(const CodeColumn& code, const data::Variant& value);

// Fills the record's description columns from its codes, as the editor does when a
// code is typed.
void refreshDescriptions(data::Query& record);

} // namespace params
