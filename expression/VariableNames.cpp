/*
 * Names are walked character by character through a trie whose edges share one hash map and whose
 * node numbers index the key lists. Add extends the trie, while Remove takes out just a key and
 * leaves nodes and edges until Clear. Look-ups therefore treat a node without keys as no name.
 */
#include "expression/VariableNames.h"

#include <algorithm>

namespace Tarnix::CalcHelper {

void VariableNames::Add(std::u16string_view name, std::uint64_t key) {
    if (name.empty()) return;
    std::uint32_t node = 0;
    for (const char16_t c : name) {
        // The size of _keys is the next node number, so each new edge needs its list appended at
        // once.
        const auto [it, added] = _edges.try_emplace(Edge(node, c), static_cast<std::uint32_t>(_keys.size()));
        if (added) _keys.emplace_back();
        node = it->second;
    }
    std::vector<std::uint64_t>& keys = _keys[node];
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
}

void VariableNames::Remove(std::u16string_view name, std::uint64_t key) {
    const std::optional<std::uint32_t> node = NodeOf(name);
    if (!node || *node == 0) return;
    std::vector<std::uint64_t>& keys = _keys[*node];
    const auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it != keys.end() && *it == key) keys.erase(it);
}

void VariableNames::Clear() {
    _edges.clear();
    // The root's empty list stays, so the next new node gets number 1, not 0.
    _keys.assign(1, {});
}

std::optional<std::uint32_t> VariableNames::NodeOf(std::u16string_view name) const {
    std::uint32_t node = 0;
    for (const char16_t c : name) {
        const auto it = _edges.find(Edge(node, c));
        if (it == _edges.end()) return std::nullopt;
        node = it->second;
    }
    return node;
}

std::optional<std::uint64_t> VariableNames::Find(std::u16string_view name) const {
    const std::optional<std::uint32_t> node = NodeOf(name);
    if (!node || *node == 0 || _keys[*node].empty()) return std::nullopt;
    return _keys[*node].front();
}

std::optional<VariableNames::Match> VariableNames::FirstPrefixOf(std::u16string_view rest) const {
    std::optional<Match> best;
    std::uint32_t node = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const auto it = _edges.find(Edge(node, rest[i]));
        if (it == _edges.end()) break;
        node = it->second;
        const std::vector<std::uint64_t>& keys = _keys[node];
        // The walk goes on after a hit: with "ab" under 5 and "abc" under 2, "abcd" gives length
        // 3, key 2. On equal keys the shorter name stays.
        if (!keys.empty() && (!best || keys.front() < best->key)) best = Match{i + 1, keys.front()};
    }
    return best;
}

} // namespace Tarnix::CalcHelper
