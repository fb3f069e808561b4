// Draws the icon by coverage: each pixel is sampled 4 x 4 times against the
// shapes of the mark on the grid of the app's icon (icon_mark.h), and written
// as a PNG through zlib.
#include "site_icon.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <iterator>

#include "icon_mark.h"

namespace ov::publish {
namespace {

struct Rgba {
    double r, g, b, a;
};

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kAccent{mark::kDiscRed / 255.0, mark::kDiscGreen / 255.0, mark::kDiscBlue / 255.0, 1};

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

bool InRoundedSquare(double x, double y, double lo, double hi, double radius) {
    double cx = std::clamp(x, lo + radius, hi - radius), cy = std::clamp(y, lo + radius, hi - radius);
    return x >= lo && x <= hi && y >= lo && y <= hi && std::hypot(x - cx, y - cy) <= radius;
}

// The colour at (x, y) of the icon's grid, painted back to front.
Rgba Paint(double x, double y, const Rgba& background, bool maskable) {
    Rgba out{0, 0, 0, 0};
    if (maskable || InRoundedSquare(x, y, mark::kSquareFrom, mark::kSquareTo, mark::kSquareRadius)) out = background;
    if (out.a == 0) return out;
    const double k = maskable ? mark::kMaskableShrink : 1.0;
    const double middle = mark::kGrid / 2;
    auto at = [k, middle](double v) { return middle + (v - middle) * k; };
    const double ring = std::hypot(x - at(mark::kRingCentre), y - at(mark::kRingCentre));
    if (std::abs(ring - mark::kRingRadius * k) <= mark::kRingWidth / 2 * k) out = kWhite;
    const double cx = at(mark::kDiscCentre), cy = at(mark::kDiscCentre);
    if (std::hypot(x - cx, y - cy) <= mark::kDiscRadius * k) {
        out = kAccent;
        const double s = mark::kCheckScale * k, half = mark::kCheckWidth / 2 * k;
        for (std::size_t i = 1; i < std::size(mark::kCheckPoints); ++i) {
            const auto& a = mark::kCheckPoints[i - 1];
            const auto& b = mark::kCheckPoints[i];
            if (SegmentDistance(x, y, cx + a[0] * s, cy + a[1] * s, cx + b[0] * s, cy + b[1] * s) <= half) out = kWhite;
        }
    }
    return out;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    PutBig32(png, uint32_t(data.size()));
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    uLong crc = crc32(0, png.data() + start, uInt(png.size() - start));
    PutBig32(png, uint32_t(crc));
}

}  // namespace

bool ParseColour(const std::string& text, Rgb& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    auto hex = [](char c) { return std::isdigit(uint8_t(c)) ? c - '0' : std::tolower(uint8_t(c)) - 'a' + 10; };
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(uint8_t(text[i]))) return false;
    out = {uint8_t(hex(text[1]) * 16 + hex(text[2])), uint8_t(hex(text[3]) * 16 + hex(text[4])),
           uint8_t(hex(text[5]) * 16 + hex(text[6]))};
    return true;
}

std::vector<uint8_t> DrawIcon(int size, Rgb colour, bool maskable) {
    const Rgba background{colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 1};
    const double unit = mark::kGrid / size;
    std::vector<uint8_t> rows;
    rows.reserve(size_t(size) * (size_t(size) * 4 + 1));
    for (int y = 0; y < size; ++y) {
        rows.push_back(0);   // filter: none
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    Rgba c = Paint((x + (sx + 0.5) / 4) * unit, (y + (sy + 0.5) / 4) * unit, background, maskable);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            auto channel = [a](double v) { return uint8_t(a > 0 ? std::lround(v / a * 255) : 0); };
            rows.insert(rows.end(), {channel(r), channel(g), channel(b), uint8_t(std::lround(a / 16 * 255))});
        }
    }
    std::vector<uint8_t> packed(compressBound(uLong(rows.size())));
    uLongf packedSize = uLongf(packed.size());
    compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), 9);
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(size));
    PutBig32(header, uint32_t(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace ov::publish
