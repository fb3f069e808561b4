// Assets the scenes and components use: pictures by path without extension
// (relative to the picture roots, the bank's own pictures/ first), text assets by
// asset path ("bank/unite1.xml" resolves inside the bank folder), sound clips.
// Failures log one warning and return nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov {

struct Picture {
    std::string name;   // as loaded: "444", "geo/kare"
    std::string file;   // resolved file path
};
using Sprite = std::shared_ptr<const Picture>;

struct TextAsset {
    std::string path;   // asset path as written in the scene
    std::string text;   // whole content
    bool operator==(const TextAsset&) const = default;
};

struct AudioClip {
    std::string name;
    std::string file;
    double length = 0;  // seconds
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

namespace Resources {
    // The largest text asset read (a bank file is one); a larger one is refused
    // unread with a warning, so no file makes the app hold more than this as text.
    inline constexpr std::uintmax_t kMaxTextBytes = std::uintmax_t{32} << 20;

    void SetAssetRoot(const std::string& assetsDir);   // holds scenes/, pictures/, sounds/, config/, bank/
    void SetBankFolder(const std::string& bankDir);    // default <assets>/bank
    const std::string& AssetRoot();
    const std::string& BankFolder();
    std::string ScenesFolder();

    Sprite LoadPicture(const std::string& name);       // nullptr + warning when absent
    bool PictureExists(const std::string& name);
    std::optional<TextAsset> LoadText(const std::string& assetPath);
    std::string ResolveAsset(const std::string& assetPath);   // file path ("" when absent)
    AudioClipRef LoadClip(const std::string& name);    // "click" -> sounds/click.wav
    void ClearCache();
}

}  // namespace ov
