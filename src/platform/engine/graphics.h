// The drawing contract between the engine and a renderer backend. The engine turns
// the scene into a flat list of commands in display pixels (y grows downward, origin
// top-left): rectangles, pictures, labels, anti-aliased polylines (Line) and clip
// pushes and pops; a backend (render/) draws the list into a window or an offscreen
// surface, reads the frame back and encodes PNG. The engine itself never touches SDL.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ov {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const RectF&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 36;          // pixels
    Color color{0.067f, 0.094f, 0.153f, 1};
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool rich = true;         // interpret <b>, <i>, <color=..>, <size=N>
    bool wrap = true;         // word wrap at the rectangle's width
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1.0f; // multiple of the font's line height
    bool operator==(const TextStyle&) const = default;
};

struct DrawCommand {
    enum class Kind { Rect, Picture, Text, PushClip, PopClip, Line };
    Kind kind = Kind::Rect;
    RectF rect;               // display pixels (Line: the bounding box of its stroke)
    Color color;              // fill (Rect), tint (Picture), stroke (Line), unused (Text: style.color)
    float radius = 0;         // rounded corners, pixels (Rect and Picture)
    std::string picture;      // Picture: file path of a PNG
    bool preserveAspect = false;
    std::string text;         // Text
    TextStyle style;          // Text
    std::vector<Vec2> points; // Line: the polyline, display pixels
    float lineWidth = 0;      // Line: stroke width, pixels (round joins and caps)
    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// Command builders for code that draws without a scene: the platform overlays,
// render tests and benchmarks.
inline DrawCommand RectCommand(RectF rect, Color color, float radius = 0) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.rect = rect;
    c.color = color;
    c.radius = radius;
    return c;
}
inline DrawCommand PictureCommand(RectF rect, std::string file, Color tint = {}, float radius = 0,
                                  bool preserveAspect = false) {
    DrawCommand c = RectCommand(rect, tint, radius);
    c.kind = DrawCommand::Kind::Picture;
    c.picture = std::move(file);
    c.preserveAspect = preserveAspect;
    return c;
}
inline DrawCommand TextCommand(RectF rect, std::string text, TextStyle style) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = rect;
    c.text = std::move(text);
    c.style = style;
    return c;
}
inline DrawCommand PushClipCommand(RectF rect) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.rect = rect;
    return c;
}
inline DrawCommand PopClipCommand() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    return c;
}
// An anti-aliased polyline through `points` (display pixels), `width` pixels wide,
// with round joins and caps; its rect is the points' box grown by half the width.
inline DrawCommand LineCommand(std::vector<Vec2> points, Color color, float width) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.color = color;
    c.lineWidth = width;
    if (!points.empty()) {
        float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
        for (const Vec2& p : points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const float h = std::max(width, 0.f) / 2;
        c.rect = {x0 - h, y0 - h, x1 - x0 + 2 * h, y1 - y0 + 2 * h};
    }
    c.points = std::move(points);
    return c;
}
// A label style without rich-text tags, centred vertically.
inline TextStyle PlainStyle(float size, Color color, bool bold = false, HAlign halign = HAlign::Center,
                            VAlign valign = VAlign::Middle, bool wrap = false) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    s.halign = halign;
    s.valign = valign;
    s.rich = false;
    s.wrap = wrap;
    return s;
}

// A 24-bit RGB image, rows top to bottom, 3 bytes per pixel.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws a whole frame: clears to `clear`, then the commands in order.
    virtual void Draw(const DrawList& list, Color clear) = 0;
    // Shows the drawn frame (window backends); offscreen backends do nothing.
    virtual void Present() {}
    // The last drawn frame as 24-bit RGB.
    virtual RgbImage ReadFrame() = 0;
    // Size in pixels that `text` takes when drawn with `style`, wrapped at maxWidth
    // when style.wrap is set (maxWidth <= 0: no wrapping).
    virtual Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth) = 0;
    // Output size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Resize(int width, int height) = 0;
    // While `more` is set, a draw stops before a picture or a text once it
    // answers false (at least one is drawn each time), and LastDrawCut() says
    // so: a frame unseen yet can then be drawn over several calls, the fonts,
    // glyphs and pictures each call met kept for the next. Null: whole draws.
    virtual void SetDrawCut(std::function<bool()> more) { (void)more; }
    virtual bool LastDrawCut() const { return false; }
};

// PNG encoding and decoding, implemented by the render backend (install once).
struct ImageCodec {
    virtual ~ImageCodec() = default;
    virtual bool EncodePng(const RgbImage& image, std::vector<uint8_t>& out) = 0;
    virtual bool DecodePng(const std::string& path, RgbImage& out) = 0;
};
ImageCodec* Codec();
void InstallCodec(std::unique_ptr<ImageCodec> codec);

}  // namespace ov
