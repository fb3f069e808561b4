// Helpers of the render tests: reading pixels of a frame, counting colours, and
// writing small PNG fixtures through the SDL codec.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/graphics.h"
#include "platform/render/render.h"

namespace ov::render::test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb PixelAt(const RgbImage& img, int x, int y) {
    const uint8_t* p = img.pixels.data() + (static_cast<size_t>(y) * img.width + x) * 3;
    return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels in the rectangle [x0, x1) x [y0, y1), cut to the image, that match `pred`.
template <typename Pred>
int CountPixels(const RgbImage& img, int x0, int y0, int x1, int y1, Pred pred) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, img.width), y1 = std::min(y1, img.height);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(PixelAt(img, x, y))) ++n;
    return n;
}

inline std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("ov_render_test_" + name)).string();
}

// Writes a w x h PNG of one colour and returns its path.
inline std::string WriteSolidPng(const std::string& name, int w, int h, Rgb c) {
    InstallSdlCodec();
    RgbImage img{w, h, {}};
    for (int i = 0; i < w * h; ++i) img.pixels.insert(img.pixels.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)});
    std::vector<uint8_t> png;
    if (!Codec()->EncodePng(img, png)) return {};
    std::string path = TempPath(name + ".png");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return path;
}

inline DrawCommand RectCmd(RectF r, Color c, float radius = 0) { return RectCommand(r, c, radius); }
inline DrawCommand TextCmd(RectF r, std::string text, TextStyle style) { return TextCommand(r, std::move(text), style); }
inline DrawCommand PictureCmd(RectF r, std::string path, Color tint = {}, float radius = 0, bool keepAspect = false) {
    return PictureCommand(r, std::move(path), tint, radius, keepAspect);
}
inline DrawCommand ClipCmd(RectF r) { return PushClipCommand(r); }
inline DrawCommand PopClipCmd() { return PopClipCommand(); }

}  // namespace ov::render::test
