// Font files and sizes for text layout.
#include "platform/render/font_cache.h"

#include <SDL_ttf.h>

#include <fstream>

#include "platform/render/render_log.h"

namespace ov::render {
namespace {

// Debian's fonts-dejavu-core location; the files of the four faces, by index
// bold * 1 + italic * 2.
constexpr const char* kFontFiles[4] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
};

}  // namespace

FontCache::FontCache() {
    if (TTF_Init() != 0)
        LogWarning("font_cache.cpp", "FontCache", std::string("TTF_Init failed: ") + TTF_GetError());
    else
        ttfReady_ = true;
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

bool FontCache::LoadFace(int face, bool quiet) {
    Face& f = faces_[face];
    if (f.tried) return !f.data.empty();
    f.tried = true;
    // Read in one piece: a character iterator over the file costs tens of
    // milliseconds in the browser build, where this is the first frame's.
    std::ifstream in(kFontFiles[face], std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
    if (size > 0) {
        f.data.resize(size_t(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(f.data.data()), size)) f.data.clear();
    }
    if (f.data.empty() && !quiet) {
        LogWarning("font_cache.cpp", "LoadFace",
                   std::string("can not read font file ") + kFontFiles[face] +
                       " (install fonts-dejavu-core)");
        return false;
    }
    return true;
}

TTF_Font* FontCache::Get(bool bold, bool italic, int pixelSize) {
    if (!ttfReady_ || pixelSize < 1) return nullptr;
    int face = (bold ? 1 : 0) + (italic ? 2 : 0);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    int file = face;
    if (italic && !LoadFace(face, /*quiet=*/true)) file = face - 2;   // slant the upright face
    if (!LoadFace(file)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(faces_[file].data.data(), static_cast<int>(faces_[file].data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font && file != face) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    if (!font) {
        LogWarning("font_cache.cpp", "Get",
                   std::string("can not open ") + kFontFiles[file] + " at " +
                       std::to_string(pixelSize) + " px: " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

void FontCache::Trim(size_t maxFonts) {
    if (fonts_.size() <= maxFonts) return;
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

}  // namespace ov::render
