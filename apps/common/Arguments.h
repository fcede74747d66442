#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the command-line tools share when they read their arguments: a wrong argument
// is a UsageError, which each tool's main prints as "<tool>: <what is wrong>" followed
// by its usage on standard error, with exit status 2; --help prints the usage on
// standard output with exit status 0.
namespace tool {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool isHelp(std::string_view argument);

// True when any argument asks for help, wherever it stands.
bool helpRequested(const std::vector<std::string>& arguments);

// The whole number `text` given to `option`, within [min, max].
long long integerArgument(std::string_view option, const std::string& text, long long min, long long max);

// `text` when it is one of `accepted`.
std::string choiceArgument(std::string_view option, const std::string& text,
                                  const std::vector<std::string>& accepted);

// The value that follows `option` at arguments[index], moving index onto it.
const std::string& valueOf(const std::vector<std::string>& arguments, std::size_t& index);

[[noreturn]] void unexpected(const std::string& argument);

} // namespace tool
