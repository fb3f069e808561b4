// Layout, drawing and pointer handling of the desktop share sheet.
#include "platform/share/share_sheet_overlay.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/focus_ring.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/share/desktop_actions.h"
#include "platform/engine/theme.h"

namespace fs = std::filesystem;

namespace ov::share_sheet {

namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kPage{0.957f, 0.965f, 0.984f, 1};        // #F4F6FB
constexpr Color kPrimary{0.118f, 0.227f, 0.541f, 1};     // #1E3A8A
constexpr Color kPrimaryPressed{0.086f, 0.165f, 0.400f, 1};
constexpr Color kSecondaryFill{0.878f, 0.906f, 1, 1};    // #E0E7FF
constexpr Color kSecondaryPressed{0.780f, 0.820f, 0.960f, 1};
constexpr Color kDisabledFill{0.898f, 0.906f, 0.922f, 1};  // #E5E7EB
constexpr Color kText{0.067f, 0.094f, 0.153f, 1};        // #111827
constexpr Color kSecondary = palette::kSecondaryText;
constexpr Color kDivider{0.898f, 0.906f, 0.922f, 1};

constexpr float kSheetHeight = 1128;   // layout units

DrawCommand Label(RectF rect, std::string text, float size, Color color, bool bold, HAlign h, VAlign v,
                  bool wrap) {
    return TextCommand(rect, std::move(text), PlainStyle(size, color, bold, h, v, wrap));
}

DrawCommand PictureIn(RectF rect, const std::string& file) {
    return PictureCommand(rect, file, Color{}, 0, true);
}

// The largest size from `size` down to `smallest` at which `text` fits `rect`
// (wrapped); without a renderer to measure with, `size` itself.
float FittingSize(const std::string& text, float size, float smallest, const RectF& rect, bool bold) {
    Renderer* r = Engine::Get().renderer();
    if (!r || text.empty()) return size;
    TextStyle style;
    style.rich = false;
    style.wrap = true;
    style.bold = bold;
    for (float s = size; s > smallest; s -= std::max(1.0f, size / 18)) {
        style.size = s;
        Vec2 m = r->MeasureText(text, style, rect.w);
        if (m.x <= rect.w + 1 && m.y <= rect.h + 1) return s;
    }
    return smallest;
}

bool IsPng(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".png";
}

// "/home/me/Pictures/a.png" -> "~/Pictures/a.png" for the status line.
std::string HomeShortened(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (home && *home && path.rfind(std::string(home) + "/", 0) == 0) return "~" + path.substr(std::string(home).size());
    return path;
}

std::string FileNames(const std::vector<std::string>& files) {
    std::string out;
    for (auto& f : files) {
        if (!out.empty()) out += ", ";
        out += fs::path(f).filename().string();
    }
    return out;
}

constexpr const char* kCopyLabel = "Metni Kopyala";
constexpr const char* kSaveLabel = "Resmi Kaydet";
constexpr const char* kNoPicture = "Resim yok";

}  // namespace

std::string ShareSheetOverlay::TitleText() const { return record_.title.empty() ? "Paylaş" : record_.title; }
std::string ShareSheetOverlay::SubjectText() const { return record_.subject.empty() ? "(başlık yok)" : record_.subject; }
std::string ShareSheetOverlay::FilesText() const {
    return record_.files.empty() ? "Ek yok" : "Ek: " + FileNames(record_.files);
}

ShareSheetOverlay::~ShareSheetOverlay() { ForgetPreview(); }

ShareSheetOverlay::Layout ShareSheetOverlay::LayoutFor(int width, int height) {
    Layout l;
    float w = float(width), h = float(height);
    float s = std::max(0.1f, std::min(w / 1080.0f, h / 1920.0f));
    l.scale = s;
    float sheetH = std::min(h, kSheetHeight * s);
    float x0 = (w - 1080 * s) / 2;   // the 1080-unit content column, centred
    float y0 = h - sheetH;
    auto at = [&](float x, float y, float rw, float rh) { return RectF{x0 + x * s, y0 + y * s, rw * s, rh * s}; };
    l.sheet = RectF{0, y0, w, sheetH};
    l.title = at(48, 24, 744, 120);
    l.closeButton = at(906, 21, 126, 126);
    l.thumbnail = at(48, 192, 360, 640);
    l.subject = at(432, 192, 600, 60);
    l.text = at(432, 276, 600, 484);
    l.files = at(432, 776, 600, 56);
    l.copyButton = at(48, 852, 480, 126);
    l.saveButton = at(552, 852, 480, 126);
    l.status = at(48, 996, 984, 96);
    return l;
}

void ShareSheetOverlay::Open(const ShareRecord& record) {
    ForgetPreview();
    record_ = record;
    status_.clear();
    pressed_ = Target::None;
    focus_ = Target::None;
    original_.clear();
    for (auto& f : record_.files)
        if (IsPng(f)) {
            original_ = f;
            break;
        }
    if (!original_.empty()) {
        // The renderer caches pictures by path and the app rewrites its
        // screenshot under one name, so the sheet shows a copy of its own.
        static unsigned counter = 0;
        fs::path folder = fs::path(Application::TemporaryCachePath()) / "share-sheet";
        std::error_code ec;
        fs::create_directories(folder, ec);
        fs::path copy = folder / ("preview-" + std::to_string(++counter) + ".png");
        fs::copy_file(original_, copy, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            Log::Warning("share_sheet_overlay.cpp: Open: no preview copy of " + original_ + ": " + ec.message());
            picture_ = original_;
        } else {
            picture_ = copy.string();
        }
    }
    open_ = true;
    Engine::Get().RequestDraw();
}

void ShareSheetOverlay::Close() {
    if (!open_) return;
    open_ = false;
    pressed_ = Target::None;
    ForgetPreview();
    record_ = {};
    status_.clear();
    Engine::Get().RequestDraw();
}

void ShareSheetOverlay::ForgetPreview() {
    if (!picture_.empty() && picture_ != original_) {
        std::error_code ec;
        fs::remove(picture_, ec);
    }
    picture_.clear();
    original_.clear();
}

void ShareSheetOverlay::CopyText() {
    if (record_.text.empty()) return;
    ActionResult r = CopyTextToClipboard(record_.text);
    if (r.ok) {
        status_ = "Metin panoya kopyalandı.";
        Log::Info("share sheet: text copied to the clipboard");
    } else {
        status_ = "Metin kopyalanamadı.";
        Log::Warning(r.detail);
    }
    Engine::Get().RequestDraw();
}

void ShareSheetOverlay::SavePicture() {
    if (picture_.empty()) return;
    ActionResult r = SavePictureToPicturesFolder(picture_, fs::path(original_).filename().string());
    if (r.ok) {
        status_ = "Resim kaydedildi: " + HomeShortened(r.detail);
        Log::Info("share sheet: picture saved as " + r.detail);
    } else {
        status_ = "Resim kaydedilemedi.";
        Log::Warning(r.detail);
    }
    Engine::Get().RequestDraw();
}

void ShareSheetOverlay::AppendDraw(DrawList& list, int width, int height) {
    if (!open_) return;
    Layout l = LayoutFor(width, height);
    float s = l.scale;
    list.push_back(RectCommand(RectF{0, 0, float(width), float(height)}, kDim));
    // The card runs past the bottom edge so only its top corners are rounded.
    list.push_back(RectCommand(RectF{l.sheet.x, l.sheet.y, l.sheet.w, l.sheet.h + 48 * s}, kCard, 24 * s));
    list.push_back(Label(l.title, TitleText(), 56 * s, kText, true, HAlign::Left, VAlign::Middle, false));

    bool closeDown = pressed_ == Target::Close;
    list.push_back(RectCommand(l.closeButton, closeDown ? kPrimaryPressed : kPrimary, l.closeButton.w / 2));
    RectF icon{l.closeButton.x + 33 * s, l.closeButton.y + 33 * s, 60 * s, 60 * s};
    if (Resources::PictureExists("ui/close"))
        list.push_back(PictureIn(icon, Resources::LoadPicture("ui/close")->file));
    else
        list.push_back(Label(l.closeButton, "✕", 56 * s, kCard, true, HAlign::Center, VAlign::Middle, false));
    list.push_back(RectCommand(RectF{l.sheet.x, l.sheet.y + 168 * s, l.sheet.w, 2 * s}, kDivider));

    list.push_back(RectCommand(l.thumbnail, kPage, 24 * s));
    if (!picture_.empty()) {
        RectF inner{l.thumbnail.x + 12 * s, l.thumbnail.y + 12 * s, l.thumbnail.w - 24 * s, l.thumbnail.h - 24 * s};
        list.push_back(PictureIn(inner, picture_));
    } else {
        list.push_back(Label(l.thumbnail, kNoPicture, 36 * s, kSecondary, false, HAlign::Center, VAlign::Middle, false));
    }

    std::string subject = SubjectText();
    float subjectSize = FittingSize(subject, 40 * s, 36 * s, l.subject, true);
    list.push_back(Label(l.subject, subject, subjectSize, record_.subject.empty() ? kSecondary : kText, true,
                         HAlign::Left, VAlign::Top, true));
    float textSize = FittingSize(record_.text, 36 * s, 36 * s, l.text, false);
    list.push_back(Label(l.text, record_.text, textSize, kText, false, HAlign::Left, VAlign::Top, true));
    std::string files = FilesText();
    list.push_back(Label(l.files, files, FittingSize(files, 36 * s, 36 * s, l.files, false), kSecondary, false,
                         HAlign::Left, VAlign::Middle, false));

    auto button = [&](const RectF& r, const std::string& label, bool usable, bool primary, bool down) {
        Color fill = !usable ? kDisabledFill
                     : primary ? (down ? kPrimaryPressed : kPrimary)
                               : (down ? kSecondaryPressed : kSecondaryFill);
        Color ink = !usable ? kSecondary : primary ? kCard : kPrimary;
        list.push_back(RectCommand(r, fill, 24 * s));
        list.push_back(Label(r, label, 40 * s, ink, true, HAlign::Center, VAlign::Middle, false));
    };
    button(l.copyButton, kCopyLabel, !record_.text.empty(), true, pressed_ == Target::Copy);
    button(l.saveButton, kSaveLabel, !picture_.empty(), false, pressed_ == Target::Save);
    if (focus_ != Target::None) {
        const RectF f = focus_ == Target::Close ? l.closeButton : focus_ == Target::Copy ? l.copyButton : l.saveButton;
        AppendFocusRing(list, f, Theme::Fill(kCard), 5 * s);   // the engine's ring, on the sheet's card
    }
    if (!status_.empty())
        list.push_back(Label(l.status, status_, FittingSize(status_, 36 * s, 36 * s, l.status, false), kSecondary,
                             false, HAlign::Center, VAlign::Top, true));
}

// The sheet in its reading order: the title, its close button, what is
// shared, the two actions, the result line (also announced).
OverlayMeaning ShareSheetOverlay::Meaning(int width, int height) const {
    if (!open_) return {};
    const Layout l = LayoutFor(width, height);
    auto text = [](std::string words) { return MirrorItem{.text = std::move(words)}; };
    auto button = [](std::string name, RectF at, bool usable) {
        return MirrorItem{.kind = MirrorItem::Kind::Button, .text = std::move(name), .disabled = !usable, .tapAt = at};
    };
    OverlayMeaning m{.dialog = TitleText()};
    m.items = {text(TitleText()), button("Kapat", l.closeButton, true), text(SubjectText())};
    if (!record_.text.empty()) m.items.push_back(text(record_.text));
    if (picture_.empty()) m.items.push_back(text(kNoPicture));
    m.items.push_back(text(FilesText()));
    m.items.push_back(button(kCopyLabel, l.copyButton, !record_.text.empty()));
    m.items.push_back(button(kSaveLabel, l.saveButton, !picture_.empty()));
    if (!status_.empty()) m.items.push_back(text(status_));
    m.status = status_;
    return m;
}

ShareSheetOverlay::Target ShareSheetOverlay::HitTest(float x, float y, int width, int height) const {
    Layout l = LayoutFor(width, height);
    if (l.closeButton.Contains(x, y)) return Target::Close;
    if (l.copyButton.Contains(x, y)) return record_.text.empty() ? Target::Sheet : Target::Copy;
    if (l.saveButton.Contains(x, y)) return picture_.empty() ? Target::Sheet : Target::Save;
    if (l.sheet.Contains(x, y)) return Target::Sheet;
    return Target::Backdrop;
}

// The sheet's controls that can be pressed, in reading order.
std::vector<ShareSheetOverlay::Target> ShareSheetOverlay::Controls() const {
    std::vector<Target> out{Target::Close};
    if (!record_.text.empty()) out.push_back(Target::Copy);
    if (!picture_.empty()) out.push_back(Target::Save);
    return out;
}

void ShareSheetOverlay::Press(Target target) {
    if (target == Target::Copy) CopyText();
    else if (target == Target::Save) SavePicture();
    else if (target == Target::Close) Close();
}

// Keys as in the dialogs: Escape closes; Tab and Shift+Tab (or the arrows) move
// the focus over the sheet's buttons; Enter and Space press the focused one,
// with nothing focused Enter closes (the answer that loses nothing).
bool ShareSheetOverlay::HandleKey(KeyPress key) {
    if (!open_) return false;
    const std::vector<Target> controls = Controls();
    auto at = std::find(controls.begin(), controls.end(), focus_);
    switch (key.key) {
        case Key::Escape: Close(); break;
        case Key::Tab: case Key::Down: case Key::Up: case Key::Left: case Key::Right: {
            const bool back = key.shift || key.key == Key::Up || key.key == Key::Left;
            const size_t n = controls.size();
            size_t i = at == controls.end() ? (back ? n - 1 : 0)
                                            : (size_t(at - controls.begin()) + (back ? n - 1 : 1)) % n;
            focus_ = controls[i];
            Engine::Get().RequestDraw();
            break;
        }
        case Key::Enter: case Key::Space:
            if (at != controls.end()) Press(focus_);
            else if (key.key == Key::Enter) Close();
            break;
        default: break;
    }
    return true;   // nothing below an open sheet takes keys
}

bool ShareSheetOverlay::HandlePointer(PointerPhase phase, float x, float y, int width, int height) {
    if (!open_) return false;
    Target hit = HitTest(x, y, width, height);
    switch (phase) {
        case PointerPhase::Down:
            pressed_ = hit;
            Engine::Get().RequestDraw();
            break;
        case PointerPhase::Move: break;
        case PointerPhase::Up: {
            Target pressed = pressed_;
            pressed_ = Target::None;
            Engine::Get().RequestDraw();
            if (pressed != hit) break;
            Press(hit == Target::Backdrop ? Target::Close : hit);
            break;
        }
        case PointerPhase::Cancel:
            pressed_ = Target::None;
            Engine::Get().RequestDraw();
            break;
    }
    return true;   // nothing below an open sheet is reachable
}

}  // namespace ov::share_sheet
