// A dictionary stored as two lists, keys and values by position.
//
// Loading pairs the lists up to the shorter one, a later duplicate key replacing the earlier; storing
// rebuilds both lists from the dictionary, so unpaired or duplicate entries vanish at the next store.
#pragma once
#include <cstddef>
#include <map>
#include <vector>

namespace hm {

template <class K, class V>
class SerializedDictionary {
public:
    // The stored form; the game reads the dictionary.
    std::vector<K> keyData;
    std::vector<V> valueData;

    template <class F> void fields(F& f) {
        f("keyData", keyData, "the keys as stored, paired by position with valueData");
        f("valueData", valueData, "the values as stored, paired by position with keyData");
    }

    void onBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : entries_) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void onAfterDeserialize() {
        entries_.clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) entries_[keyData[i]] = valueData[i];
    }

    bool TryGetValue(const K& key, V& value) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) return false;
        value = it->second;
        return true;
    }
    bool ContainsKey(const K& key) const { return entries_.count(key) != 0; }
    void Set(const K& key, V value) { entries_[key] = std::move(value); }
    bool Remove(const K& key) { return entries_.erase(key) != 0; }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    // Entries in key order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<K, V> entries_;
};

}  // namespace hm
