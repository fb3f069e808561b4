// Line breaking over rich-text runs and compositing of the rendered segments.
#include "platform/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/font_cache.h"
#include "platform/render/render_log.h"
#include "platform/render/rich_text.h"

namespace ov::render {
namespace {

int PixelSize(float size) {
    return static_cast<int>(std::lround(std::clamp(size, 1.f, kMaxFontSize)));
}

int TextWidth(TTF_Font* font, const std::string& s) {
    if (s.empty() || !font) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

size_t Utf8Length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
    size_t end = std::min(s.size(), i + n);
    for (size_t k = i + 1; k < end; ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xc0) != 0x80) return k - i;
    return end - i;
}

// A piece of one run: a word part, a stretch of spaces, or a line break.
struct Piece {
    enum class Kind { Word, Space, Break } kind;
    size_t run;
    std::string text;
};

std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') {
                pieces.push_back({Piece::Kind::Break, r, {}});
                ++i;
            } else if (c == '\r') {
                ++i;
            } else if (c == ' ' || c == '\t') {
                size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
                pieces.push_back({Piece::Kind::Space, r, std::string(j - i, ' ')});
                i = j;
            } else {
                size_t j = i;
                while (j < t.size() && t[j] != '\n' && t[j] != '\r' && t[j] != ' ' && t[j] != '\t') ++j;
                pieces.push_back({Piece::Kind::Word, r, t.substr(i, j - i)});
                i = j;
            }
        }
    }
    return pieces;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, std::vector<TTF_Font*> fonts, float maxWidth,
                float lineSpacing)
        : runs_(runs), fonts_(std::move(fonts)), maxWidth_(maxWidth), lineSpacing_(lineSpacing) {}

    bool Wraps() const { return maxWidth_ > 0; }
    bool Fits(int width) const { return !Wraps() || width <= maxWidth_; }
    bool HasWord() const { return hasWord_; }

    // Width of the current line after appending `text` in run `run`.
    int WidthWith(size_t run, const std::string& text) const {
        if (!line_.segments.empty() && segRun_.back() == run) {
            const LaidSegment& last = line_.segments.back();
            return line_.width - last.width + TextWidth(fonts_[run], last.text + text);
        }
        return line_.width + TextWidth(fonts_[run], text);
    }

    // Width of the current line after appending the word pieces [begin, end),
    // measured per segment as it would be drawn.
    template <typename Pieces>
    int WidthWithWord(const Pieces& pieces, size_t begin, size_t end) const {
        int base = line_.width;
        std::string tail;
        size_t tailRun = SIZE_MAX;
        if (!line_.segments.empty()) {
            tail = line_.segments.back().text;
            tailRun = segRun_.back();
            base -= line_.segments.back().width;
        }
        for (size_t k = begin; k < end; ++k) {
            if (pieces[k].run == tailRun) {
                tail += pieces[k].text;
                continue;
            }
            if (tailRun != SIZE_MAX) base += TextWidth(fonts_[tailRun], tail);
            tail = pieces[k].text;
            tailRun = pieces[k].run;
        }
        return tailRun == SIZE_MAX ? base : base + TextWidth(fonts_[tailRun], tail);
    }

    // Without wrapping no decision needs a width, so segments are measured once
    // when the line is finished instead of after every word.
    void Append(size_t run, const std::string& text, bool isWord) {
        if (!line_.segments.empty() && segRun_.back() == run) {
            LaidSegment& last = line_.segments.back();
            last.text += text;
            if (Wraps()) {
                line_.width -= last.width;
                last.width = TextWidth(fonts_[run], last.text);
                line_.width += last.width;
            }
        } else {
            LaidSegment seg;
            seg.text = text;
            seg.font = fonts_[run];
            seg.color = runs_[run].color;
            seg.x = line_.width;
            if (Wraps()) {
                seg.width = TextWidth(fonts_[run], text);
                line_.width += seg.width;
            }
            line_.segments.push_back(std::move(seg));
            segRun_.push_back(run);
        }
        hasWord_ = hasWord_ || isWord;
        lastRun_ = run;
    }

    // Appends a word wider than any line, as many characters per line as fit.
    void AppendByCharacters(size_t run, const std::string& word) {
        size_t i = 0;
        while (i < word.size()) {
            size_t n = Utf8Length(word, i);
            std::string ch = word.substr(i, n);
            if (hasWord_ && !Fits(WidthWith(run, ch))) Finish(run);
            Append(run, ch, true);
            i += n;
        }
    }

    void Finish(size_t nextRun) {
        if (!Wraps()) {
            line_.width = 0;
            for (LaidSegment& seg : line_.segments) {
                seg.x = line_.width;
                seg.width = TextWidth(seg.font, seg.text);
                line_.width += seg.width;
            }
        }
        TrimTrailingSpaces();
        int ascent = 0, skip = 0;
        for (size_t s = 0; s < line_.segments.size(); ++s) {
            TTF_Font* f = line_.segments[s].font;
            if (!f) continue;
            ascent = std::max(ascent, TTF_FontAscent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        }
        if (skip == 0) {  // an empty line takes the height of the look it is in
            TTF_Font* f = fonts_.empty() ? nullptr : fonts_[lastRun_];
            if (f) {
                ascent = TTF_FontAscent(f);
                skip = TTF_FontLineSkip(f);
            }
        }
        line_.ascent = ascent;
        line_.y = y_;
        lastSkip_ = skip;
        y_ += static_cast<int>(std::lround(skip * lineSpacing_));
        lines_.push_back(std::move(line_));
        line_ = LaidLine{};
        segRun_.clear();
        hasWord_ = false;
        lastRun_ = nextRun;
    }

    TextLayout Take(size_t lastRun, HAlign halign) {
        Finish(lastRun);
        TextLayout layout;
        layout.halign = halign;
        for (const LaidLine& l : lines_) layout.width = std::max(layout.width, l.width);
        layout.height = lines_.back().y + lastSkip_;
        layout.lines = std::move(lines_);
        return layout;
    }

private:
    void TrimTrailingSpaces() {
        while (!line_.segments.empty()) {
            LaidSegment& last = line_.segments.back();
            size_t end = last.text.find_last_not_of(' ');
            if (end == last.text.size() - 1) return;
            line_.width -= last.width;
            if (end == std::string::npos) {
                line_.segments.pop_back();
                segRun_.pop_back();
                continue;
            }
            last.text.erase(end + 1);
            last.width = TextWidth(last.font, last.text);
            line_.width += last.width;
            return;
        }
    }

    const std::vector<TextRun>& runs_;
    std::vector<TTF_Font*> fonts_;  // per run
    float maxWidth_;
    float lineSpacing_;
    LaidLine line_;
    std::vector<size_t> segRun_;    // run of each segment of line_
    bool hasWord_ = false;
    size_t lastRun_ = 0;
    int y_ = 0;
    int lastSkip_ = 0;
    std::vector<LaidLine> lines_;
};

}  // namespace

TextLayout LayOutText(FontCache& fonts, const std::string& text, const TextStyle& style, float maxWidth) {
    TextLayout empty;
    empty.halign = style.halign;
    if (text.empty()) return empty;
    std::vector<TextRun> runs = ParseRichText(text, style);
    if (runs.empty()) return empty;
    std::vector<TTF_Font*> runFonts;
    for (const TextRun& r : runs) runFonts.push_back(fonts.Get(r.bold, r.italic, PixelSize(r.size)));

    float wrapWidth = style.wrap && maxWidth > 0 ? maxWidth : 0;
    LineBuilder lines(runs, runFonts, wrapWidth, style.lineSpacing > 0 ? style.lineSpacing : 1.f);
    std::vector<Piece> pieces = SplitPieces(runs);
    size_t i = 0;
    while (i < pieces.size()) {
        const Piece& p = pieces[i];
        if (p.kind == Piece::Kind::Break) {
            lines.Finish(p.run);
            ++i;
            continue;
        }
        if (p.kind == Piece::Kind::Space) {
            lines.Append(p.run, p.text, false);
            ++i;
            continue;
        }
        // A word may span several runs ("<b>Do</b>ğru"); it moves to the next line whole.
        size_t end = i;
        while (end < pieces.size() && pieces[end].kind == Piece::Kind::Word) ++end;
        auto wordWidth = [&]() { return lines.WidthWithWord(pieces, i, end); };
        if (lines.Wraps() && !lines.Fits(wordWidth()) && lines.HasWord()) lines.Finish(pieces[i].run);
        if (!lines.Wraps() || lines.Fits(wordWidth())) {
            for (size_t k = i; k < end; ++k) lines.Append(pieces[k].run, pieces[k].text, true);
        } else {
            for (size_t k = i; k < end; ++k) lines.AppendByCharacters(pieces[k].run, pieces[k].text);
        }
        i = end;
    }
    return lines.Take(pieces.empty() ? 0 : pieces.back().run, style.halign);
}

// Largest side of a text texture; what lies beyond is not drawn (GPU texture
// limits start at 8192, and a runaway label must not allocate gigabytes).
constexpr int kMaxTextureSide = 8192;

SDL_Surface* RasteriseText(const TextLayout& layout, int& originX, int& originY) {
    struct Placed {
        SDL_Surface* glyphs;
        int x, y;
        Color color;
    };
    std::vector<Placed> placed;
    int minX = 0, minY = 0, maxX = layout.width, maxY = layout.height;
    const SDL_Color white{255, 255, 255, 255};
    for (const LaidLine& line : layout.lines) {
        int shift = layout.halign == HAlign::Left     ? 0
                    : layout.halign == HAlign::Center ? (layout.width - line.width) / 2
                                                      : layout.width - line.width;
        for (const LaidSegment& seg : line.segments) {
            if (!seg.font || seg.text.find_first_not_of(' ') == std::string::npos || seg.color.a <= 0 ||
                shift + seg.x >= kMaxTextureSide || line.y >= kMaxTextureSide)
                continue;
            std::string visible = seg.text;
            int room = kMaxTextureSide - (shift + seg.x);
            if (seg.width > room) {
                // Only the characters that land inside the texture are rendered.
                int extent = 0, count = 0;
                TTF_MeasureUTF8(seg.font, seg.text.c_str(), room, &extent, &count);
                size_t bytes = 0;
                for (int n = 0; n <= count && bytes < visible.size(); ++n) bytes += Utf8Length(visible, bytes);
                visible.resize(bytes);
            }
            SDL_Surface* s = TTF_RenderUTF8_Blended(seg.font, visible.c_str(), white);
            if (!s) {
                LogWarning("text_layout.cpp", "RasteriseText",
                           std::string("TTF_RenderUTF8_Blended failed: ") + TTF_GetError());
                continue;
            }
            if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                if (!c) continue;
                s = c;
            }
            int x = shift + seg.x;
            int y = line.y + line.ascent - TTF_FontAscent(seg.font);
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x + s->w);
            maxY = std::max(maxY, y + s->h);
            placed.push_back({s, x, y, seg.color});
        }
    }
    if (placed.empty()) return nullptr;
    maxX = std::min(maxX, minX + kMaxTextureSide);
    maxY = std::min(maxY, minY + kMaxTextureSide);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, maxX - minX, maxY - minY, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        LogWarning("text_layout.cpp", "RasteriseText", std::string("can not make the text surface: ") + SDL_GetError());
        for (Placed& p : placed) SDL_FreeSurface(p.glyphs);
        return nullptr;
    }
    SDL_memset(canvas->pixels, 0, static_cast<size_t>(canvas->pitch) * canvas->h);
    // Straight-alpha "over" of each segment, its glyph coverage times the run's colour.
    for (Placed& p : placed) {
        auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        uint32_t cr = to8(p.color.r), cg = to8(p.color.g), cb = to8(p.color.b), ca = to8(p.color.a);
        SDL_LockSurface(p.glyphs);
        const int rows = std::min(p.glyphs->h, canvas->h - (p.y - minY));
        const int cols = std::min(p.glyphs->w, canvas->w - (p.x - minX));
        for (int gy = 0; gy < rows; ++gy) {
            const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(p.glyphs->pixels) + gy * p.glyphs->pitch);
            uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) +
                                                        (p.y - minY + gy) * canvas->pitch) + (p.x - minX);
            for (int gx = 0; gx < cols; ++gx) {
                uint32_t sa = ((src[gx] >> 24) * ca + 127) / 255;
                if (sa == 0) continue;
                uint32_t d = dst[gx];
                uint32_t da = d >> 24;
                if (da == 0 || sa == 255) {
                    dst[gx] = (sa << 24) | (cr << 16) | (cg << 8) | cb;
                    continue;
                }
                uint32_t keep = da * (255 - sa);            // destination weight * 255
                uint32_t oa255 = sa * 255 + keep;           // out alpha * 255
                auto mix = [&](uint32_t s, uint32_t dc) { return (s * sa * 255 + dc * keep + oa255 / 2) / oa255; };
                uint32_t r = mix(cr, (d >> 16) & 0xff), g = mix(cg, (d >> 8) & 0xff), b = mix(cb, d & 0xff);
                dst[gx] = (((oa255 + 127) / 255) << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UnlockSurface(p.glyphs);
        SDL_FreeSurface(p.glyphs);
    }
    originX = -minX;
    originY = -minY;
    return canvas;
}

}  // namespace ov::render
