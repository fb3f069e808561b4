// SdlRenderer pictures: PNG files decoded once per path into textures (the
// pixels kept beside them), tinted by colour and alpha modulation, fitted when
// the aspect is preserved, and, with rounded corners, resized from the kept
// pixels once per size into a masked texture.
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/render/render_log.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/shapes.h"

namespace ov::render {
namespace {

bool EndsWithPng(const std::string& p) {
    if (p.size() < 4) return false;
    std::string ext = p.substr(p.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png";
}

// The picture at `path`, or at `path` + ".png" when the path names a resource
// without its extension.
SDL_Surface* LoadPicture(const std::string& path, std::string& file) {
    file = path;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s && !EndsWithPng(path)) {
        file = path + ".png";
        s = IMG_Load(file.c_str());
    }
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

}  // namespace

SdlRenderer::PictureEntry& SdlRenderer::Picture(const std::string& path) {
    if (PictureEntry* e = pictures_.Find(path)) return *e;
    PictureEntry entry;
    SDL_Surface* s = LoadPicture(path, entry.file);
    size_t bytes = path.size() + sizeof(PictureEntry);
    if (!s) {
        LogWarning("sdl_renderer_picture.cpp", "Picture", "can not load picture " + path + ": " + IMG_GetError());
    } else {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, s));
        entry.width = s->w;
        entry.height = s->h;
        bytes += static_cast<size_t>(s->w) * s->h * 4 * 2;   // the texture and the kept pixels
        entry.pixels.reset(s);
        if (!entry.texture) {
            LogWarning("sdl_renderer_picture.cpp", "Picture", "can not make a texture of " + path + ": " + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        }
    }
    return pictures_.Put(path, std::move(entry), bytes);
}

SDL_Texture* SdlRenderer::RoundedPicture(const PictureEntry& picture, int width, int height, int radius) {
    std::string key = picture.file + '\0' + std::to_string(width) + 'x' + std::to_string(height) + 'r' +
                      std::to_string(radius);
    if (TexturePtr* t = roundedPictures_.Find(key)) return t->get();
    SDL_Surface* src = picture.pixels.get();
    SDL_Surface* sized = src ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    TexturePtr texture;
    if (sized && SDL_SoftStretchLinear(src, nullptr, sized, nullptr) == 0) {
        RoundSurfaceCorners(sized, radius);
        texture.reset(SDL_CreateTextureFromSurface(renderer_, sized));
    }
    if (sized) SDL_FreeSurface(sized);
    if (!texture) {
        LogWarning("sdl_renderer_picture.cpp", "RoundedPicture",
                   "can not round the corners of " + picture.file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return roundedPictures_.Put(key, std::move(texture), key.size() + static_cast<size_t>(width) * height * 4).get();
}

void SdlRenderer::DrawPicture(const DrawCommand& cmd) {
    Uint8 a = To8(cmd.color.a);
    if (a == 0 || cmd.picture.empty()) return;
    const PictureEntry& pic = Picture(cmd.picture);
    if (!pic.texture) return;
    RectF area = cmd.rect;
    if (cmd.preserveAspect && pic.width > 0 && pic.height > 0) {
        float scale = std::min(area.w / pic.width, area.h / pic.height);
        float w = pic.width * scale, h = pic.height * scale;
        area = {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
    }
    int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
    SDL_Rect dst{x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0,
                 static_cast<int>(std::lround(area.y + area.h)) - y0};
    if (dst.w <= 0 || dst.h <= 0) return;
    int radius = std::min({static_cast<int>(std::lround(cmd.radius)), dst.w / 2, dst.h / 2});
    SDL_Texture* tex = pic.texture.get();
    if (radius > 0) {
        if (SDL_Texture* rounded = RoundedPicture(pic, dst.w, dst.h, radius)) tex = rounded;
    }
    SDL_SetTextureColorMod(tex, To8(cmd.color.r), To8(cmd.color.g), To8(cmd.color.b));
    SDL_SetTextureAlphaMod(tex, a);
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
}

}  // namespace ov::render
