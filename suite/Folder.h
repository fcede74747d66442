#pragma once

#include <string>

namespace suite {

// The one message format for a folder that cannot be used.
[[noreturn]] void throwFolderError(const std::string& dir, const std::string& problem);

bool anySchemaFileExists(const std::string& dir);

} // namespace suite
