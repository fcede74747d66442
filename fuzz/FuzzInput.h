#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// The input of the value-and-mask targets: one character choosing the call ('0' is
// the first), then the value, a line break and the mask. Seeds stay readable text.
struct FuzzInput {
    unsigned call = 0;
    std::string value;
    std::string mask;

    FuzzInput(const std::uint8_t* data, std::size_t size, unsigned calls)
    {
        if (size == 0) return;
        call = static_cast<unsigned char>(data[0] - '0') % calls;
        const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
        const std::size_t lineBreak = rest.find('\n');
        value = std::string(rest.substr(0, lineBreak));
        if (lineBreak != std::string_view::npos) mask = std::string(rest.substr(lineBreak + 1));
    }

    // The value as a number: its first eight bytes as they lie in memory when it has
    // exactly eight (infinities, NaNs, subnormals), else the text read in the C locale.
    double number() const
    {
        double d = 0;
        if (value.size() == sizeof d) {
            std::memcpy(&d, value.data(), sizeof d);
            return d;
        }
        return std::strtod(value.c_str(), nullptr);
    }
};
