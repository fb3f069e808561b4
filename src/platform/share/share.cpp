// The share sheet's state: the record of shares, whether a share opens the
// overlay, and the overlay while it is attached.
#include "platform/share/share.h"

#include <filesystem>
#include <memory>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/share/share_sheet_overlay.h"

namespace fs = std::filesystem;

namespace ov {

namespace {

constexpr int kSheetZOrder = 200;   // over the ad network's layer, under the toast

struct SheetState {
    std::vector<ShareRecord> records;
    bool presents = false;
    std::function<bool(const ShareRecord&)> systemSheet;
    std::unique_ptr<share_sheet::ShareSheetOverlay> overlay;
};

SheetState& State() {
    static SheetState state;
    return state;
}

// A bare file name: no folder part, not "." or "..", no NUL.
bool IsBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

NativeShare& NativeShare::AddFile(const std::string& path) {
    record_.files.push_back(path);
    return *this;
}

NativeShare& NativeShare::AddFile(const RgbImage& image, const std::string& fileName) {
    if (!IsBareFileName(fileName)) {
        Log::Warning("share.cpp: AddFile: '" + fileName + "' is not a bare file name; the picture is left out");
        return *this;
    }
    std::vector<uint8_t> png;
    if (image.width <= 0 || image.height <= 0 || !Codec() || !Codec()->EncodePng(image, png)) {
        Log::Warning("share.cpp: AddFile: the picture for " + fileName + " cannot be encoded; it is left out");
        return *this;
    }
    std::string path = (fs::path(Application::TemporaryCachePath()) / fileName).string();
    if (!Application::WriteFile(path, std::string(png.begin(), png.end()))) {
        Log::Warning("share.cpp: AddFile: " + path + " cannot be written; the picture is left out");
        return *this;
    }
    record_.files.push_back(path);
    return *this;
}

NativeShare& NativeShare::SetSubject(const std::string& subject) {
    record_.subject = subject;
    return *this;
}

NativeShare& NativeShare::SetText(const std::string& text) {
    record_.text = text;
    return *this;
}

NativeShare& NativeShare::SetTitle(const std::string& title) {
    record_.title = title;
    return *this;
}

void NativeShare::Share() {
    if (shared_) {
        Log::Warning("share.cpp: Share: this share was already handed to the sheet; make a new NativeShare");
        return;
    }
    shared_ = true;
    ShareRecord record = record_;
    std::erase_if(record.files, [](const std::string& f) {
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) return false;
        Log::Warning("share.cpp: Share: " + f + " does not exist; it is left out of the share");
        return true;
    });
    auto& s = State();
    s.records.push_back(record);
    Log::Info("share sheet: subject \"" + record.subject + "\", " + std::to_string(record.files.size()) + " file(s)");
    if (s.systemSheet && s.systemSheet(record)) return;
    if (s.presents && s.overlay) s.overlay->Open(record);
}

void ShareSheet::SetSystemSheet(std::function<bool(const ShareRecord&)> sheet) {
    State().systemSheet = std::move(sheet);
}

std::vector<ShareRecord> ShareSheet::TakeShares() {
    std::vector<ShareRecord> out;
    out.swap(State().records);
    return out;
}

void ShareSheet::SetPresentsSheet(bool presents) { State().presents = presents; }

bool ShareSheet::IsOpen() {
    auto& s = State();
    return s.overlay && s.overlay->IsOpen();
}

ShareRecord ShareSheet::Shown() {
    auto& s = State();
    return IsOpen() ? s.overlay->shown() : ShareRecord{};
}

void ShareSheet::Close() {
    if (auto& o = State().overlay) o->Close();
}

void AttachShareSheet() {
    auto& s = State();
    DetachShareSheet();
    s.records.clear();
    s.presents = Application::PlatformName() == "desktop" || Application::PlatformName() == "web";
    s.overlay = std::make_unique<share_sheet::ShareSheetOverlay>();
    Overlays::Register(s.overlay.get(), kSheetZOrder);
}

void DetachShareSheet() {
    auto& s = State();
    if (!s.overlay) return;
    Overlays::Unregister(s.overlay.get());
    s.overlay.reset();
}

}  // namespace ov
