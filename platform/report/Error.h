#pragma once

#include <stdexcept>
#include <string>

namespace report {

// A report that could not be written to its output (a PDF file, a printer).
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace report
