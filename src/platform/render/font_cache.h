// The DejaVu Sans faces (regular, bold, oblique, bold oblique) opened once per
// pixel size. The four font files are read into memory once; every size opens
// from that memory, so no file stays open per size. Where an oblique file is
// not there (the browser build ships the upright faces only), the upright face
// is slanted by FreeType instead.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace ov::render {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face at `pixelSize` (em height in pixels); nullptr when the font file can
    // not be read (logged once per face).
    TTF_Font* Get(bool bold, bool italic, int pixelSize);
    // Closes every open size when more than `maxFonts` are open. Call it only
    // between layouts: it invalidates the pointers Get returned.
    void Trim(size_t maxFonts);

private:
    struct Face {
        std::vector<uint8_t> data;
        bool tried = false;
    };
    bool LoadFace(int face, bool quiet = false);

    bool ttfReady_ = false;
    Face faces_[4];
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (face, pixel size)
};

}  // namespace ov::render
