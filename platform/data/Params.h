#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Param.h"

namespace data {

// The parameters of a statement, in order of first use; names compare without
// regard to case. References to a Param stay valid while its name remains.
class Params {
public:
    Param& add(std::string name, FieldType dataType = FieldType::Unknown);
    Param* find(std::string_view name);
    const Param* find(std::string_view name) const;
    // Throws data::Error when there is no such parameter.
    Param& byName(std::string_view name);

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Param& operator[](std::size_t index) { return *items_[index]; }
    const Param& operator[](std::size_t index) const { return *items_[index]; }
    void clear() { items_.clear(); }

    // Makes the list the parameters named in `statement`, keeping the values and
    // types of names that were already there.
    void deriveFrom(std::string_view statement);

    // The ":NAME" markers of a statement, outside literals, quoted names and
    // comments, each name once in order of first use.
    static std::vector<std::string> namesIn(std::string_view statement);

private:
    std::vector<std::unique_ptr<Param>> items_;
};

bool sameName(std::string_view a, std::string_view b);

} // namespace data
