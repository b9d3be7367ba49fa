// A bounded cache by string key that forgets the least recently used entries first.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace mavrel::engine::sdl {

// Holds at most `maxEntries` values and about `maxBytes` of their stated sizes; the entry just
// inserted is always kept, even when it alone is over the byte bound.
template <typename Value>
class LruCache {
 public:
  LruCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

  // The value under `key`, marked as just used; nullptr when absent.
  Value* Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores `value` under `key` (replacing any old one) and evicts the least recently used others.
  Value& Insert(const std::string& key, Value value, std::size_t bytes) {
    Erase(key);
    order_.push_front(Entry{key, std::move(value), bytes});
    index_[key] = order_.begin();
    bytes_ += bytes;
    while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
      Entry& last = order_.back();
      bytes_ -= last.bytes;
      index_.erase(last.key);
      order_.pop_back();
    }
    return order_.front().value;
  }

  void Erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->bytes;
    order_.erase(it->second);
    index_.erase(it);
  }

  void Clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  std::size_t Size() const { return order_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string key;
    Value value;
    std::size_t bytes;
  };
  std::size_t maxEntries_, maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace mavrel::engine::sdl
