#pragma once
// VariableNames: the names of a list of variables, for the scanner's "$name" look-up and for finding
// a variable by its name, in time that grows with the name and not with the length of the list.
// Each name is added with a key that orders the list (its position, or a stamp that only grows):
// of several names the text after "$" starts with, the one of the smallest key is the first in list
// order, and of equal names likewise.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarnix::CalcHelper {

class VariableNames {
public:
    struct Match {
        std::size_t length; // of the name
        std::uint64_t key;
    };

    // An empty name is never found.
    void Add(std::u16string_view name, std::uint64_t key);
    // Removes the name added under `key`; nothing when there is none.
    void Remove(std::u16string_view name, std::uint64_t key);
    void Clear();

    // The smallest key of the names equal to `name`.
    std::optional<std::uint64_t> Find(std::u16string_view name) const;
    // Of the names that `rest` starts with, the one of the smallest key.
    std::optional<Match> FirstPrefixOf(std::u16string_view rest) const;

private:
    // A trie: node 0 is the empty name; an edge is found by (node, next character).
    static std::uint64_t Edge(std::uint32_t node, char16_t c) { return (std::uint64_t{node} << 16) | c; }
    std::optional<std::uint32_t> NodeOf(std::u16string_view name) const;

    std::unordered_map<std::uint64_t, std::uint32_t> _edges;
    std::vector<std::vector<std::uint64_t>> _keys{1}; // per node, sorted; one entry but for equal names
};

} // namespace Tarnix::CalcHelper
