#pragma once

#include <string>

namespace suite {

// The one message format for a folder that cannot be used.
[[noreturn]] void throwFolderError(const std::string& dir, const std::string& problem);

bool anySchemaFileExists(const std::string& dir);

// Refuses, with the reason, a folder that cannot be entered or is not a folder.
// False when it does not exist.
bool folderExists(const std::string& dir);

// Writable by the permission bits too: a superuser may write anything, but a folder
// someone marked read-only must not be changed behind their back.
bool isWritable(const std::string& path);

// Left in the folder while `create` works and removed when it ends well: a folder
// holding it holds an unfinished creation.
std::string creationMarkPath(const std::string& dir);

} // namespace suite
