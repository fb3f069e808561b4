// SdlRenderer lifecycle, the frame, rectangles, clipping and read-back; the
// factories of render.h.
#include "platform/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render.h"
#include "platform/render/render_log.h"
#include "platform/render/shapes.h"
#include "platform/render/surface_fill.h"

namespace ov::render {
namespace {

SDL_Rect ToRect(const RectF& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (!r->MakeOffscreenTarget(width, height)) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    if (!window) {
        LogWarning("sdl_renderer.cpp", "ForWindow", "no window given");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) {
        LogWarning("sdl_renderer.cpp", "ForWindow",
                   std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) {
        LogWarning("sdl_renderer.cpp", "ForWindow", std::string("can not make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return r;
}

bool SdlRenderer::MakeOffscreenTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        LogWarning("sdl_renderer.cpp", "MakeOffscreenTarget",
                   "size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive");
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        LogWarning("sdl_renderer.cpp", "MakeOffscreenTarget",
                   std::string("can not make the offscreen surface: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    return true;
}

SdlRenderer::~SdlRenderer() {
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::DropTextures() {
    texts_.Clear();
    pictures_.Clear();
    roundedPictures_.Clear();
    lines_.Clear();
    discs_.clear();
    cornerMasks_.clear();
    frame_.reset();
}

int SdlRenderer::Width() const {
    if (surface_) return surface_->w;
    if (logicalW_ > 0) return logicalW_;
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    if (surface_) return surface_->h;
    if (logicalH_ > 0) return logicalH_;
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Resize(int width, int height) {
    if (window_) {
        logicalW_ = std::max(width, 0);
        logicalH_ = std::max(height, 0);
        if (logicalW_ == 0 || logicalH_ == 0) logicalW_ = logicalH_ = 0;
        SDL_RenderSetLogicalSize(renderer_, logicalW_, logicalH_);
        return;
    }
    if (surface_ && surface_->w == width && surface_->h == height) return;
    // The software renderer is bound to its surface: a new size is a new
    // renderer, and textures belong to the old one.
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    MakeOffscreenTarget(width, height);
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
    if (!renderer_) return;
    if (window_) {
        lastList_ = list;
        lastClear_ = clear;
        if (logicalW_ > 0 && DrawIntoFrame(list, clear)) {
            fonts_.Trim(64);
            return;
        }
    }
    DrawCommands(list, clear);
    if (surface_) SDL_RenderFlush(renderer_);
    fonts_.Trim(64);
    if (discs_.size() > 64) discs_.clear();
    if (cornerMasks_.size() > 64) cornerMasks_.clear();
}

bool SdlRenderer::DrawIntoFrame(const DrawList& list, Color clear) {
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    if (!frame_ || frameW_ != logicalW_ || frameH_ != logicalH_) {
        frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, logicalW_,
                                       logicalH_));
        if (!frame_) return false;
        SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeLinear);
        frameW_ = logicalW_;
        frameH_ = logicalH_;
    }
    if (SDL_SetRenderTarget(renderer_, frame_.get()) != 0) return false;
    DrawCommands(list, clear);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    return true;
}

void SdlRenderer::Present() {
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

// How far a label's glyphs may reach beyond its rectangle, at most: every code
// point no wider than 1.5 em on one line, or each on a line of its own no taller
// than 1.5 em, plus an em for overhangs. A label with a size tag may grow past
// any such bound and is never skipped (-1).
float SdlRenderer::TextReach(const DrawCommand& cmd) {
    if (cmd.style.rich && cmd.text.find("<size") != std::string::npos) return -1;
    std::size_t points = 0, breaks = 1;
    for (unsigned char ch : cmd.text) {
        if ((ch & 0xC0) != 0x80) ++points;
        if (ch == '\n') ++breaks;
    }
    const float em = std::max(cmd.style.size, 1.f);
    const float lines = static_cast<float>(cmd.style.wrap ? points + breaks : breaks);
    const float wide = static_cast<float>(points) * 1.5f * em - cmd.rect.w;
    const float tall = lines * 1.5f * em * std::max(cmd.style.lineSpacing, 1.f) - cmd.rect.h;
    return std::max({wide, tall, 0.f}) + em;
}

// False when nothing of `rect` grown by `reach` on every side lies inside the
// current clip (or the target); reach < 0 means "may be anywhere".
bool SdlRenderer::MayShow(const RectF& rect, float reach) const {
    if (reach < 0) return true;
    const SDL_Rect& b = clips_.empty() ? target_ : clips_.back();
    return rect.x - reach < b.x + b.w && rect.x + rect.w + reach > b.x && rect.y - reach < b.y + b.h &&
           rect.y + rect.h + reach > b.y;
}

// Commands that can put no pixel inside the clip are skipped before any work (a
// table of thousands of rows in a scroll view shows a screenful). Offscreen, a
// list that starts with an opaque rectangle over the whole surface needs no clear:
// that rectangle writes every pixel the clear would.
void SdlRenderer::DrawCommands(const DrawList& list, Color clear) {
    clips_.clear();
    clipEmpty_ = false;
    target_ = {0, 0, Width(), Height()};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, To8(clear.r), To8(clear.g), To8(clear.b), 255);
    bool covered = false;
    if (surface_ && !list.empty() && list[0].kind == DrawCommand::Kind::Rect && To8(list[0].color.a) == 255 &&
        std::lround(list[0].radius) <= 0) {
        const SDL_Rect r = ToRect(list[0].rect);
        covered = r.x <= 0 && r.y <= 0 && r.x + r.w >= target_.w && r.y + r.h >= target_.h;
    }
    if (!covered) SDL_RenderClear(renderer_);
    // A cut draw reaches past where the last one stopped, so a frame that is
    // redrawn until whole gets there.
    const size_t cutFrom = lastDrawCut_ ? lastCutAt_ + 1 : 0;
    lastDrawCut_ = false;
    for (size_t at = 0; at < list.size(); ++at) {
        const DrawCommand& cmd = list[at];
        const bool costly = cmd.kind == DrawCommand::Kind::Picture || cmd.kind == DrawCommand::Kind::Text;
        if (costly && drawMore_ && at >= cutFrom && !drawMore_()) {
            lastDrawCut_ = true;
            lastCutAt_ = at;
            break;
        }
        switch (cmd.kind) {
            case DrawCommand::Kind::Rect:
                if (!clipEmpty_ && MayShow(cmd.rect, 1)) FillRect(cmd.rect, cmd.color, cmd.radius);
                break;
            case DrawCommand::Kind::Picture:
                if (!clipEmpty_ && MayShow(cmd.rect, 1)) DrawPicture(cmd);
                break;
            case DrawCommand::Kind::Text:
                if (!clipEmpty_ && MayShow(cmd.rect, TextReach(cmd))) DrawText(cmd);
                break;
            case DrawCommand::Kind::PushClip: PushClip(cmd.rect); break;
            case DrawCommand::Kind::PopClip: PopClip(); break;
            case DrawCommand::Kind::Line:
                if (!clipEmpty_ && MayShow(cmd.rect, 1)) DrawLine(cmd);
                break;
        }
    }
    if (!clips_.empty() && !lastDrawCut_ && !warnedClipBalance_) {
        warnedClipBalance_ = true;
        LogWarning("sdl_renderer.cpp", "Draw", "a draw list ends with clip rects still pushed");
    }
    clips_.clear();
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::PushClip(const RectF& rect) {
    SDL_Rect r = ToRect(rect);
    SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, Width(), Height()} : clips_.back();
    SDL_Rect both{0, 0, 0, 0};
    if (!SDL_IntersectRect(&r, &outer, &both)) both = {outer.x, outer.y, 0, 0};
    clips_.push_back(both);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        if (!warnedClipBalance_) {
            warnedClipBalance_ = true;
            LogWarning("sdl_renderer.cpp", "PopClip", "PopClip without a matching PushClip (ignored)");
        }
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& r = clips_.back();
    clipEmpty_ = r.w <= 0 || r.h <= 0;
    if (!clipEmpty_) SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderer::Disc(int radius) {
    if (auto it = discs_.find(radius); it != discs_.end()) return it->second.get();
    SDL_Surface* s = MakeDiscSurface(radius);
    TexturePtr t(s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr);
    if (s) SDL_FreeSurface(s);
    if (!t) {
        LogWarning("sdl_renderer.cpp", "Disc", std::string("can not make a corner texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return discs_.emplace(radius, std::move(t)).first->second.get();
}

void SdlRenderer::FillRect(const RectF& rect, Color color, float radius) {
    Uint8 a = To8(color.a);
    if (a == 0) return;
    SDL_Rect r = ToRect(rect);
    if (r.w <= 0 || r.h <= 0) return;
    Uint8 cr = To8(color.r), cg = To8(color.g), cb = To8(color.b);
    int rad = std::min({static_cast<int>(std::lround(radius)), r.w / 2, r.h / 2});
    if (surface_) {
        FillRectOnSurface(r, {cr, cg, cb, a}, std::max(rad, 0));
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, cr, cg, cb, a);
    SDL_Texture* disc = rad > 0 ? Disc(rad) : nullptr;
    if (!disc) {
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    // The four corners are quarters of the disc; the rest is three plain rects.
    SDL_SetTextureColorMod(disc, cr, cg, cb);
    SDL_SetTextureAlphaMod(disc, a);
    const int x1 = r.x + r.w - rad, y1 = r.y + r.h - rad;
    const SDL_Rect src[4] = {{0, 0, rad, rad}, {rad, 0, rad, rad}, {0, rad, rad, rad}, {rad, rad, rad, rad}};
    const SDL_Rect dst[4] = {{r.x, r.y, rad, rad}, {x1, r.y, rad, rad}, {r.x, y1, rad, rad}, {x1, y1, rad, rad}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, disc, &src[i], &dst[i]);
    const SDL_Rect body[3] = {{r.x + rad, r.y, r.w - 2 * rad, r.h},
                              {r.x, r.y + rad, rad, r.h - 2 * rad},
                              {x1, r.y + rad, rad, r.h - 2 * rad}};
    for (const SDL_Rect& b : body)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
}

const std::vector<uint8_t>& SdlRenderer::CornerMask(int radius) {
    auto it = cornerMasks_.find(radius);
    if (it == cornerMasks_.end()) it = cornerMasks_.emplace(radius, MakeCornerMask(radius)).first;
    return it->second;
}

void SdlRenderer::FillRectOnSurface(const SDL_Rect& r, SDL_Color c, int radius) {
    SDL_Rect bounds = clips_.empty() ? SDL_Rect{0, 0, surface_->w, surface_->h} : clips_.back();
    SDL_Rect area;
    if (!SDL_IntersectRect(&r, &bounds, &area)) return;
    SDL_RenderFlush(renderer_);  // earlier commands land first
    const std::vector<uint8_t>* mask = radius > 0 ? &CornerMask(radius) : nullptr;
    SDL_LockSurface(surface_);
    FillXrgbRect(surface_, r, area, c, radius, mask ? mask->data() : nullptr);
    SDL_UnlockSurface(surface_);
}

RgbImage SdlRenderer::ReadFrame() {
    RgbImage image;
    if (!renderer_) return image;
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w) * h * 3);
    if (surface_) {
        SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                          SDL_PIXELFORMAT_RGB24, image.pixels.data(), w * 3);
        return image;
    }
    // A window's back buffer is undefined after Present: draw the last frame again
    // into a texture of the engine's size and read that.
    TexturePtr target(SDL_RenderTargetSupported(renderer_)
                          ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)
                          : nullptr);
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) {
        LogWarning("sdl_renderer.cpp", "ReadFrame",
                   std::string("can not draw into a texture to read the frame: ") + SDL_GetError());
        return RgbImage{};
    }
    DrawCommands(lastList_, lastClear_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.pixels.data(), w * 3);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (rc != 0) {
        LogWarning("sdl_renderer.cpp", "ReadFrame", std::string("SDL_RenderReadPixels failed: ") + SDL_GetError());
        return RgbImage{};
    }
    return image;
}

std::unique_ptr<ov::Renderer> CreateOffscreenRenderer(int width, int height) {
    return SdlRenderer::Offscreen(width, height);
}

std::unique_ptr<ov::Renderer> CreateWindowRenderer(SDL_Window* window) {
    return SdlRenderer::ForWindow(window);
}

}  // namespace ov::render
