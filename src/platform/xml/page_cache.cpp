// The memory pugixml builds its trees in: large blocks (its 32 KB node pages and
// the copy of each parsed text) are kept on free lists by power-of-two size and
// handed out again, instead of going back to the C library at every document's
// end. A bank file is parsed whole on every question shown; with the C library's
// default trimming each parse faulted some 2 MB of fresh pages in and cost three
// times the parse itself. At most kCacheLimit bytes are kept; small blocks go
// straight to malloc. What the cache holds is what the largest documents used at
// once (their blocks are taken again before new ones), so it adds no new peak.
// Sanitizer builds leave pugixml on malloc, so the address
// sanitizer still sees every block's lifetime.
#include <array>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/xml/document_state.h"

namespace ov::xml {
namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);   // keeps the block aligned
constexpr std::size_t kSmallest = std::size_t{16} << 10;     // below: plain malloc
constexpr int kClasses = 48;
constexpr std::size_t kCacheLimit = std::size_t{256} << 20;

struct Cache {
    std::mutex mutex;
    std::array<std::vector<void*>, kClasses> free;
    std::size_t cachedBytes = 0;
};

Cache& TheCache() {
    static Cache* cache = new Cache;   // outlives every document, also those freed at exit
    return *cache;
}

// Power-of-two class of a block that holds `size` bytes plus the header.
int ClassOf(std::size_t size, std::size_t& capacity) {
    int c = 0;
    capacity = 1;
    while (capacity < size + kHeader) {
        capacity <<= 1;
        ++c;
    }
    return c;
}

void* Allocate(std::size_t size) {
    if (size + kHeader < kSmallest) {
        auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
        if (!block) return nullptr;
        *reinterpret_cast<int*>(block) = -1;
        return block + kHeader;
    }
    std::size_t capacity = 0;
    const int c = ClassOf(size, capacity);
    if (c >= kClasses) return nullptr;
    unsigned char* block = nullptr;
    {
        Cache& cache = TheCache();
        std::lock_guard lock(cache.mutex);
        auto& list = cache.free[std::size_t(c)];
        if (!list.empty()) {
            block = static_cast<unsigned char*>(list.back());
            list.pop_back();
            cache.cachedBytes -= capacity;
        }
    }
    if (!block) block = static_cast<unsigned char*>(std::malloc(capacity));
    if (!block) return nullptr;
    *reinterpret_cast<int*>(block) = c;
    return block + kHeader;
}

void Deallocate(void* pointer) {
    if (!pointer) return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    const int c = *reinterpret_cast<int*>(block);
    if (c >= 0) {
        const std::size_t capacity = std::size_t{1} << c;
        Cache& cache = TheCache();
        std::lock_guard lock(cache.mutex);
        if (cache.cachedBytes + capacity <= kCacheLimit) {
            cache.free[std::size_t(c)].push_back(block);
            cache.cachedBytes += capacity;
            return;
        }
    }
    std::free(block);
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OV_XML_NO_PAGE_CACHE 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OV_XML_NO_PAGE_CACHE 1
#endif

void InstallPageCache() {
#ifdef OV_XML_NO_PAGE_CACHE
    return;
#endif
    static const bool installed = [] {
        pugi::set_memory_management_functions(Allocate, Deallocate);
        return true;
    }();
    (void)installed;
}

}  // namespace ov::xml
