#pragma once

#include "platform/sql/Error.h"
#include "tests/common/TestEngines.h"

#include <functional>
#include <string>

// Helpers the suite's own tests share.
namespace suite_test {

// The message of the sql::Error the action throws, or "(no error)".
inline std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const sql::Error& error) {
        return error.message();
    }
    return "(no error)";
}

// The test server's URI for a database, logged in as `user`.
inline std::string uriAs(const test_engines::ServerDatabase& database, const std::string& user)
{
    std::string uri = database.uri();
    return uri.replace(uri.find("user=postgres"), 13, "user=" + user);
}

} // namespace suite_test
