#pragma once

#include <map>
#include <utility>
#include <vector>

namespace backend {

/// The fields of a JSON object in the order they were added, for the JSON library to parse and merge into.
/// Its own ordered container searches all the fields before it adds one, which is quadratic in their number.
template <class Name, class Value, class... Unused>
class OrderedFields : std::vector<std::pair<Name, Value>> {
    using List = std::vector<std::pair<Name, Value>>;

public:
    using key_type = Name;
    using key_compare = std::less<Name>;
    using List::begin, List::cbegin, List::cend, List::empty, List::end, List::max_size, List::size;
    using typename List::const_iterator, typename List::iterator, typename List::value_type;

    /// Adds the field, as null, if it is new.
    Value& operator[](const Name& name) {
        const auto [place, isNew] = places.try_emplace(name, size());
        if (isNew) List::emplace_back(name, nullptr);
        return List::at(place->second).second;
    }

    iterator find(const Name& name) {
        const auto place = places.find(name);
        return place == places.end() ? end() : begin() + place->second;
    }

    /// The library's parser does not compile without it.
    iterator erase(iterator field) {
        places.erase(field->first);
        for (auto later = field + 1; later != end(); ++later) --places[later->first];
        return List::erase(field);
    }

    void clear() { *this = {}; }

private:
    std::map<Name, std::size_t> places;
};

}  // namespace backend
