// SdlRenderer: the one drawing implementation behind both factories of render.h.
// Its target is either an offscreen surface (software renderer) or a window
// (accelerated or software). It owns every texture it makes: the text cache
// (laid-out labels, keyed by text + style + wrap width, least recently used
// dropped beyond 256 entries or 96 MB), pictures by path, pictures resized with
// rounded corners, the discs whose quarters round rectangle corners, and the
// coverage textures of lines (least recently used dropped beyond 64 or 64 MB).
// Offscreen, rectangles and lines are put straight into the surface's pixels: SDL's
// software blending of fills and small blits costs several times more, and a
// 60 % overlay over the whole screen is common. Commands that cannot reach the
// clip are skipped, and an opaque full-surface first rectangle replaces the
// clear (DrawCommands): the pixels are the same, the work a screenful.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/graphics.h"
#include "platform/render/font_cache.h"
#include "platform/render/texture_cache.h"

namespace ov::render {

// A colour channel of 0..1 as a byte: clamped, then rounded.
inline Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

class SdlRenderer final : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    ~SdlRenderer() override;

    void Draw(const DrawList& list, Color clear) override;
    void Present() override;
    RgbImage ReadFrame() override;
    Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth) override;
    int Width() const override;
    int Height() const override;
    void Resize(int width, int height) override;
    void SetDrawCut(std::function<bool()> more) override { drawMore_ = std::move(more); }
    bool LastDrawCut() const override { return lastDrawCut_; }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct PictureEntry {
        TexturePtr texture;  // empty when the file could not be loaded
        std::string file;    // the file it was loaded from
        int width = 0, height = 0;
        // The decoded pixels (ARGB), kept for the rounded copies: a file is decoded once.
        std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels;
    };
    struct TextEntry {
        int width = 0, height = 0;  // laid-out block
        bool rasterised = false;
        TexturePtr texture;         // empty until drawn, or when nothing is visible
        int originX = 0, originY = 0, textureW = 0, textureH = 0;
    };

    struct LineEntry {
        TexturePtr texture;          // window: white, alpha = coverage
        std::vector<uint8_t> mask;   // offscreen: the coverage, blended straight into the surface
    };

    SdlRenderer() = default;
    bool MakeOffscreenTarget(int width, int height);
    void DropTextures();
    void DrawCommands(const DrawList& list, Color clear);
    void FillRect(const RectF& rect, Color color, float radius);
    void FillRectOnSurface(const SDL_Rect& rect, SDL_Color color, int radius);
    const std::vector<uint8_t>& CornerMask(int radius);
    void DrawPicture(const DrawCommand& cmd);
    void DrawText(const DrawCommand& cmd);
    void DrawLine(const DrawCommand& cmd);
    static float TextReach(const DrawCommand& cmd);
    bool MayShow(const RectF& rect, float reach) const;
    void PushClip(const RectF& rect);
    void PopClip();
    void ApplyClip();
    SDL_Texture* Disc(int radius);
    PictureEntry& Picture(const std::string& path);
    SDL_Texture* RoundedPicture(const PictureEntry& picture, int width, int height, int radius);
    TextEntry& Text(const std::string& text, const TextStyle& style, float maxWidth, bool needTexture);

    SDL_Window* window_ = nullptr;    // not owned; null offscreen
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    int logicalW_ = 0, logicalH_ = 0; // window: size the engine draws at (0: the window's)
    FontCache fonts_;
    LruCache<TextEntry> texts_{256, size_t{96} << 20};
    LruCache<PictureEntry> pictures_{256, size_t{256} << 20};
    LruCache<TexturePtr> roundedPictures_{64, size_t{64} << 20};
    LruCache<LineEntry> lines_{64, size_t{64} << 20};   // by width, box size and local points
    std::unordered_map<int, TexturePtr> discs_;  // by radius
    std::unordered_map<int, std::vector<uint8_t>> cornerMasks_;  // by radius
    std::vector<SDL_Rect> clips_;                // intersected clip rects, innermost last
    bool clipEmpty_ = false;
    SDL_Rect target_{0, 0, 0, 0};                // the frame being drawn, in pixels
    bool warnedClipBalance_ = false;
    DrawList lastList_;                          // window: redrawn by ReadFrame
    // Window: the frame drawn at the engine's size, then scaled into the window
    // in one copy, so pieces that meet (a rounded rect's corners and body) meet
    // at every window size instead of each being rounded to window pixels.
    TexturePtr frame_;
    int frameW_ = 0, frameH_ = 0;
    bool DrawIntoFrame(const DrawList& list, Color clear);
    Color lastClear_;
    std::function<bool()> drawMore_;   // SetDrawCut's question; null: whole draws
    bool lastDrawCut_ = false;
    size_t lastCutAt_ = 0;             // the command a cut draw stopped before
};

}  // namespace ov::render
