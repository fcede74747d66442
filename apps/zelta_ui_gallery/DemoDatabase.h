#pragma once

#include <memory>
#include <string>

namespace sql {
class Connection;
}

// A small database of its own for the gallery: one table with a column of every kind
// the controls show, and a list of companies for the lookup combo.
std::shared_ptr<sql::Connection> createDemoDatabase(const std::string& folder);
