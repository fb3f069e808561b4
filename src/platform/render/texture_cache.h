// Owning handle for SDL textures and a least-recently-used map of them, used for
// laid-out texts and resized pictures. Entries beyond the count or byte budget
// are dropped oldest first.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace ov::render {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

template <typename Value>
class LruCache {
public:
    LruCache(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    // The entry for `key`, now the most recent; nullptr when absent.
    Value* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Stores `value` (replacing any entry for `key`), costing `bytes`, and evicts
    // the oldest entries beyond the budget (never the one just stored).
    Value& Put(const std::string& key, Value value, size_t bytes) {
        Erase(key);
        order_.push_front(Node{key, std::move(value), bytes});
        index_.emplace(key, order_.begin());
        bytes_ += bytes;
        EvictBeyondBudget();
        return order_.front().value;
    }

    // Changes the recorded cost of an existing entry (a texture made later).
    void SetBytes(const std::string& key, size_t bytes) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ = bytes_ - it->second->bytes + bytes;
        it->second->bytes = bytes;
        order_.splice(order_.begin(), order_, it->second);
        EvictBeyondBudget();
    }

    void Clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }
    size_t Size() const { return order_.size(); }

private:
    void EvictBeyondBudget() {
        while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
            bytes_ -= order_.back().bytes;
            index_.erase(order_.back().key);
            order_.pop_back();
        }
    }
    void Erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }

    struct Node {
        std::string key;
        Value value;
        size_t bytes;
    };
    size_t maxEntries_, maxBytes_, bytes_ = 0;
    std::list<Node> order_;
    std::unordered_map<std::string, typename std::list<Node>::iterator> index_;
};

}  // namespace ov::render
