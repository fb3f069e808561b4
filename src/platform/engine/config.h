// Values of the build: ad unit IDs, the test-device identifier, the request keyword,
// the support mailbox, the store/web/privacy addresses and the short store links.
// They live in assets/config/*.json (flat objects of strings, keys joined with '.'
// for nested objects, e.g. "ads.bannerID"), never in code.
#pragma once
#include <string>

namespace ov::Config {
    // Loads every *.json of the folder; later files override earlier keys.
    // Returns false with a logged reason (file and JSON path) on a malformed file.
    bool LoadFolder(const std::string& folder);
    // The value, or "" with one warning line when the key is missing.
    std::string Get(const std::string& key);
    bool Has(const std::string& key);
    void Set(const std::string& key, const std::string& value);   // tests
    void Clear();
}
