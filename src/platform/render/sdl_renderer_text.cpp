// SdlRenderer text: measuring and drawing labels through the text cache. A label
// is laid out and rasterised once; later frames copy its texture.
#include <cmath>
#include <cstring>

#include "platform/render/render_log.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/text_layout.h"

namespace ov::render {
namespace {

template <typename T>
void AppendRaw(std::string& key, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

// Everything the laid-out block depends on: text, style, wrap width.
std::string TextKey(const std::string& text, const TextStyle& s, float wrapWidth) {
    std::string key;
    key.reserve(text.size() + 48);
    key.append(text);
    key.push_back('\0');
    for (float f : {s.size, s.color.r, s.color.g, s.color.b, s.color.a, s.lineSpacing, wrapWidth}) AppendRaw(key, f);
    key.push_back(static_cast<char>(s.halign));
    key.push_back(static_cast<char>(s.rich | (s.bold << 1) | (s.italic << 2)));
    return key;
}

}  // namespace

SdlRenderer::TextEntry& SdlRenderer::Text(const std::string& text, const TextStyle& style, float maxWidth,
                                          bool needTexture) {
    // The wrap flag is folded into the width: without wrapping the width does not matter.
    float wrapWidth = style.wrap && maxWidth > 0 ? maxWidth : 0;
    std::string key = TextKey(text, style, wrapWidth);
    TextEntry* entry = texts_.Find(key);
    if (entry && (entry->rasterised || !needTexture)) return *entry;

    TextLayout layout = LayOutText(fonts_, text, style, wrapWidth);
    if (!entry) {
        TextEntry fresh;
        fresh.width = layout.width;
        fresh.height = layout.height;
        entry = &texts_.Put(key, std::move(fresh), key.size() + sizeof(TextEntry));
    }
    if (!needTexture) return *entry;
    entry->rasterised = true;
    int ox = 0, oy = 0;
    SDL_Surface* canvas = RasteriseText(layout, ox, oy);
    if (!canvas) return *entry;
    entry->texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas));
    entry->originX = ox;
    entry->originY = oy;
    entry->textureW = canvas->w;
    entry->textureH = canvas->h;
    SDL_FreeSurface(canvas);
    if (!entry->texture) {
        LogWarning("sdl_renderer_text.cpp", "Text", std::string("can not make a text texture: ") + SDL_GetError());
        return *entry;
    }
    SDL_SetTextureBlendMode(entry->texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry->texture.get(), SDL_ScaleModeLinear);
    // SetBytes may evict older entries; `entry` itself is the newest and stays.
    TextEntry& kept = *entry;
    texts_.SetBytes(key, key.size() + sizeof(TextEntry) + static_cast<size_t>(kept.textureW) * kept.textureH * 4);
    return kept;
}

Vec2 SdlRenderer::MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
    const TextEntry& e = Text(text, style, maxWidth, false);
    return {static_cast<float>(e.width), static_cast<float>(e.height)};
}

void SdlRenderer::DrawText(const DrawCommand& cmd) {
    if (cmd.text.empty()) return;
    const TextEntry& e = Text(cmd.text, cmd.style, cmd.rect.w, true);
    if (!e.texture) return;
    float fx = cmd.style.halign == HAlign::Left ? 0 : cmd.style.halign == HAlign::Center ? 0.5f : 1.f;
    float fy = cmd.style.valign == VAlign::Top ? 0 : cmd.style.valign == VAlign::Middle ? 0.5f : 1.f;
    int bx = static_cast<int>(std::floor(cmd.rect.x + (cmd.rect.w - e.width) * fx + 0.5f));
    int by = static_cast<int>(std::floor(cmd.rect.y + (cmd.rect.h - e.height) * fy + 0.5f));
    SDL_Rect dst{bx - e.originX, by - e.originY, e.textureW, e.textureH};
    SDL_RenderCopy(renderer_, e.texture.get(), nullptr, &dst);
}

}  // namespace ov::render
