// SdlRenderer lines: a polyline's stroke coverage is rasterised once over its box
// (cut to the frame). In a window it becomes a white texture whose alpha is the
// coverage, tinted by colour and alpha modulation and blended in; offscreen the
// coverage is blended straight into the surface (SDL's modulated software blit
// costs ten times more). Both give the same pixels. Entries are cached by width,
// box size and the points relative to the box, so a line moved by whole pixels
// reuses its coverage.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/line_shape.h"
#include "platform/render/render_log.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/surface_fill.h"

namespace ov::render {
namespace {

void AppendFloat(std::string& key, float v) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof v);
}

}  // namespace

void SdlRenderer::DrawLine(const DrawCommand& cmd) {
    const Uint8 alpha = To8(cmd.color.a);
    const float width = cmd.lineWidth;
    if (alpha == 0 || cmd.points.empty() || !(width > 0) || !std::isfinite(width)) return;
    float x0 = cmd.points[0].x, y0 = cmd.points[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : cmd.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // The stroke's pixels, cut to the frame so no texture outgrows it.
    const float reach = width / 2 + 1;
    auto cut = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    const int bx0 = cut(std::floor(x0 - reach), target_.x, target_.x + target_.w);
    const int by0 = cut(std::floor(y0 - reach), target_.y, target_.y + target_.h);
    const int bx1 = cut(std::ceil(x1 + reach), target_.x, target_.x + target_.w);
    const int by1 = cut(std::ceil(y1 + reach), target_.y, target_.y + target_.h);
    const SDL_Rect box{bx0, by0, bx1 - bx0, by1 - by0};
    if (box.w <= 0 || box.h <= 0) return;

    std::vector<Vec2> local;
    local.reserve(cmd.points.size());
    std::string key;
    key.reserve(12 + cmd.points.size() * 8);
    for (float f : {width, static_cast<float>(box.w), static_cast<float>(box.h)}) AppendFloat(key, f);
    for (const Vec2& p : cmd.points) {
        local.push_back({p.x - static_cast<float>(box.x), p.y - static_cast<float>(box.y)});
        AppendFloat(key, local.back().x);
        AppendFloat(key, local.back().y);
    }
    LineEntry* entry = lines_.Find(key);
    if (!entry) {
        LineEntry fresh;
        size_t bytes = key.size() + sizeof(LineEntry);
        if (surface_) {
            fresh.mask = MakeLineMask(local, width, box.w, box.h);
            bytes += fresh.mask.size();
        } else {
            SDL_Surface* s = MakeLineSurface(local, width, box.w, box.h);
            fresh.texture.reset(s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr);
            if (s) SDL_FreeSurface(s);
            if (!fresh.texture) {
                LogWarning("sdl_renderer_line.cpp", "DrawLine",
                           std::string("can not make a line texture: ") + SDL_GetError());
                return;
            }
            SDL_SetTextureBlendMode(fresh.texture.get(), SDL_BLENDMODE_BLEND);
            bytes += static_cast<size_t>(box.w) * box.h * 4;
        }
        entry = &lines_.Put(key, std::move(fresh), bytes);
    }
    const SDL_Color c{To8(cmd.color.r), To8(cmd.color.g), To8(cmd.color.b), alpha};
    if (surface_) {
        const SDL_Rect bounds = clips_.empty() ? target_ : clips_.back();
        SDL_Rect area;
        if (!SDL_IntersectRect(&box, &bounds, &area)) return;
        SDL_RenderFlush(renderer_);  // earlier commands land first
        SDL_LockSurface(surface_);
        BlendXrgbMask(surface_, box, area, c, entry->mask.data());
        SDL_UnlockSurface(surface_);
        return;
    }
    SDL_Texture* t = entry->texture.get();
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopy(renderer_, t, nullptr, &box);
}

}  // namespace ov::render
