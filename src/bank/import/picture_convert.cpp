// JPEG, GIF, BMP, WebP and SVG pictures into PNG through SDL2_image, sized first.
#include "bank/import/picture_convert.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/picture_file.h"
#include "platform/render/byte_writer.h"

namespace ov::bank::import {
namespace {

unsigned PictureByte(std::string_view b, std::size_t at) { return at < b.size() ? static_cast<unsigned char>(b[at]) : 0; }
unsigned Little16(std::string_view b, std::size_t at) { return PictureByte(b, at) | PictureByte(b, at + 1) << 8; }
unsigned Big16(std::string_view b, std::size_t at) { return PictureByte(b, at) << 8 | PictureByte(b, at + 1); }

// The size a raster picture's header gives, before it is decoded.
std::optional<std::pair<long, long>> HeaderSize(std::string_view b, std::string_view kind) {
    if (kind == "GIF" && b.size() >= 10) return std::pair<long, long>{Little16(b, 6), Little16(b, 8)};
    if (kind == "BMP" && b.size() >= 26) {
        const auto int32 = [&](std::size_t at) {
            return static_cast<long>(static_cast<std::int32_t>(Little16(b, at) | Little16(b, at + 2) << 16));
        };
        return std::pair<long, long>{std::labs(int32(18)), std::labs(int32(22))};
    }
    if (kind == "WebP" && b.size() >= 30) {
        const std::string_view chunk = b.substr(12, 4);
        if (chunk == "VP8X") {
            const long w = (PictureByte(b, 24) | PictureByte(b, 25) << 8 | PictureByte(b, 26) << 16) + 1;
            const long h = (PictureByte(b, 27) | PictureByte(b, 28) << 8 | PictureByte(b, 29) << 16) + 1;
            return std::pair<long, long>{w, h};
        }
        if (chunk == "VP8L") {
            const unsigned long bits = PictureByte(b, 21) | PictureByte(b, 22) << 8 | PictureByte(b, 23) << 16 |
                                       static_cast<unsigned long>(PictureByte(b, 24)) << 24;
            return std::pair<long, long>{static_cast<long>((bits & 0x3FFF) + 1), static_cast<long>(((bits >> 14) & 0x3FFF) + 1)};
        }
        if (chunk == "VP8 ") return std::pair<long, long>{Little16(b, 26) & 0x3FFF, Little16(b, 28) & 0x3FFF};
        return std::nullopt;
    }
    if (kind == "JPEG") {
        // The first start-of-frame marker (C0..CF but C4, C8 and CC) holds the size.
        for (std::size_t at = 2; at + 9 < b.size();) {
            if (PictureByte(b, at) != 0xFF) return std::nullopt;
            const unsigned marker = PictureByte(b, at + 1);
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                return std::pair<long, long>{Big16(b, at + 7), Big16(b, at + 5)};
            }
            at += 2 + Big16(b, at + 2);
        }
    }
    return std::nullopt;
}

// A number an SVG attribute gives ("120", "120px", "12.5"); nothing for "50%" or "10cm".
std::optional<double> SvgLength(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(" " + std::string(name) + "=");
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t open = at + name.size() + 2;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
    const std::size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string value(tag.substr(open + 1, close - open - 1));
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    const std::string unit = end;
    if (end == value.c_str() || !(unit.empty() || unit == "px") || !(number > 0)) return std::nullopt;
    return number;
}

// The size an SVG is drawn at: its width and height, else its viewBox's.
std::optional<std::pair<double, double>> SvgSize(std::string_view b) {
    const std::size_t start = b.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view tag = b.substr(start, b.find('>', start) - start);
    const std::optional<double> w = SvgLength(tag, "width");
    const std::optional<double> h = SvgLength(tag, "height");
    if (w && h) return std::pair<double, double>{*w, *h};
    const std::size_t box = tag.find("viewBox=");
    if (box == std::string_view::npos || box + 9 >= tag.size()) return std::nullopt;
    double x = 0, y = 0, bw = 0, bh = 0;
    const std::string values(tag.substr(box + 9, tag.find(tag[box + 8], box + 9) - box - 9));
    if (std::sscanf(values.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &bw, &bh) != 4 || !(bw > 0) || !(bh > 0)) {
        return std::nullopt;
    }
    return std::pair<double, double>{bw, bh};
}

}  // namespace

PngConversion ConvertToPng(std::string_view bytes, std::string_view kind) {
    PngConversion result;
    const auto tooLarge = [&](long w, long h) {
        result.width = static_cast<int>(std::min<long>(w, 1L << 30));
        result.height = static_cast<int>(std::min<long>(h, 1L << 30));
        result.tooLarge = w > kMaxPictureSide || h > kMaxPictureSide;
        return result.tooLarge;
    };
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        result.error = SDL_GetError();
        return result;
    }
    SDL_Surface* picture = nullptr;
    if (kind == "SVG") {
        const std::optional<std::pair<double, double>> size = SvgSize(bytes);
        if (!size) {
            SDL_RWclose(source);
            result.error = "the SVG gives no size in pixels (width and height, or a viewBox)";
            return result;
        }
        // Drawn at its own size, or scaled down to the largest side shown.
        const double scale = std::min(1.0, kMaxPictureSide / std::max(size->first, size->second));
        const int w = std::max(1, static_cast<int>(std::lround(size->first * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(size->second * scale)));
        picture = IMG_LoadSizedSVG_RW(source, w, h);
        SDL_RWclose(source);
    } else {
        const std::optional<std::pair<long, long>> size = HeaderSize(bytes, kind);
        if (!size) {
            SDL_RWclose(source);
            result.error = "its header gives no size";
            return result;
        }
        if (tooLarge(size->first, size->second)) {
            SDL_RWclose(source);
            return result;
        }
        picture = IMG_Load_RW(source, 1);
    }
    if (!picture) {
        result.error = IMG_GetError();
        return result;
    }
    if (tooLarge(picture->w, picture->h)) {
        SDL_FreeSurface(picture);
        return result;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    if (!rgba) {
        result.error = SDL_GetError();
        return result;
    }
    std::vector<uint8_t> png;
    SDL_RWops* out = ov::render::OpenByteWriter(png);
    const bool saved = out && IMG_SavePNG_RW(rgba, out, 1) == 0;
    SDL_FreeSurface(rgba);
    if (saved) result.png.assign(png.begin(), png.end());
    else result.error = IMG_GetError();
    return result;
}

}  // namespace ov::bank::import
