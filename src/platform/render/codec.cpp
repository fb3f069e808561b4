// The installed ImageCodec (ov::Codec / ov::InstallCodec) and the SDL_image PNG
// codec: encoding writes 24-bit RGB PNG into memory, decoding reads any PNG
// SDL_image can load and drops the alpha channel.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/render/byte_writer.h"
#include "platform/render/render.h"
#include "platform/render/render_log.h"

namespace ov {
namespace {

std::unique_ptr<ImageCodec>& Installed() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
}

}  // namespace

ImageCodec* Codec() { return Installed().get(); }

void InstallCodec(std::unique_ptr<ImageCodec> codec) { Installed() = std::move(codec); }

}  // namespace ov

namespace ov::render {
namespace {

class SdlCodec final : public ImageCodec {
public:
    bool EncodePng(const RgbImage& image, std::vector<uint8_t>& out) override {
        if (image.width <= 0 || image.height <= 0 ||
            image.pixels.size() != static_cast<size_t>(image.width) * image.height * 3) {
            LogWarning("codec.cpp", "EncodePng",
                       "image " + std::to_string(image.width) + "x" + std::to_string(image.height) + " with " +
                           std::to_string(image.pixels.size()) + " bytes is not a 24-bit RGB image");
            return false;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
        if (!s) {
            LogWarning("codec.cpp", "EncodePng", std::string("can not wrap the pixels: ") + SDL_GetError());
            return false;
        }
        std::vector<uint8_t> bytes;
        SDL_RWops* rw = OpenByteWriter(bytes);
        const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
        SDL_FreeSurface(s);
        if (!ok) {
            LogWarning("codec.cpp", "EncodePng", std::string("IMG_SavePNG_RW failed: ") + IMG_GetError());
            return false;
        }
        out = std::move(bytes);
        return true;
    }

    bool DecodePng(const std::string& path, RgbImage& out) override {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) {
            LogWarning("codec.cpp", "DecodePng", "can not load " + path + ": " + IMG_GetError());
            return false;
        }
        // Converting the surface (not the raw pixels) also handles paletted PNGs.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(s);
        if (!rgb) {
            LogWarning("codec.cpp", "DecodePng", "can not convert " + path + " to RGB: " + SDL_GetError());
            return false;
        }
        RgbImage image;
        image.width = rgb->w;
        image.height = rgb->h;
        image.pixels.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
        SDL_LockSurface(rgb);
        for (int y = 0; y < rgb->h; ++y)
            std::memcpy(image.pixels.data() + static_cast<size_t>(y) * rgb->w * 3,
                        static_cast<const uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch,
                        static_cast<size_t>(rgb->w) * 3);
        SDL_UnlockSurface(rgb);
        SDL_FreeSurface(rgb);
        out = std::move(image);
        return true;
    }
};

}  // namespace

void InstallSdlCodec() { InstallCodec(std::make_unique<SdlCodec>()); }

}  // namespace ov::render
