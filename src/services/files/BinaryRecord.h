#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// One object of booleans and strings, as an MS-NRBF stream carries it.
struct BinaryRecord {
    struct Member {
        std::string name;
        /// A null string reads as an empty one.
        std::variant<bool, std::string> value;
    };

    std::string className;
    std::vector<Member> members;

    /// Throws when there is no such member of that type.
    template <class T>
    const T& Get(std::string_view name) const {
        return std::get<T>(Find(name).value);
    }

    std::string Serialise() const;
    /// Throws for anything but one whole object of this kind; it never reads out of bounds.
    static BinaryRecord Parse(std::string_view bytes);

private:
    const Member& Find(std::string_view name) const;
};

}  // namespace services
