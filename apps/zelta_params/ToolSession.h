#pragma once

#include "platform/data/Database.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace sql {
class Connection;
}

namespace params {

// A failure the tool reports in one line, without a stack of causes.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The session the plug-in would get from the host: the database opened as the user,
// with the user's role and company rights, behind the library's Data_Base.
class ToolSession {
public:
    ToolSession(const std::string& folder, const std::string& user);
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    const std::string& user() const { return user_; }
    data::Database& database() { return Data_Base; }

    // Makes the company the session's, as the host does. Throws ToolError when it does
    // not exist or the user may not see it.
    void useCompany(std::int64_t company);

private:
    std::string user_;
    std::shared_ptr<sql::Connection> connection_;
    data::Database Data_Base{"Data_Base"};
};

} // namespace params
