// Asset lookup: pictures (bank pictures first, then the app's), text assets and
// sound clips, cached by name.
#include "resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "audio.h"
#include "bounded_file.h"
#include "log.h"
#include "picture_file.h"

namespace fs = std::filesystem;

namespace ov {

namespace {
// An installed program finds its assets beside itself (<bin>/../share/ovelta);
// a program in the build tree uses the source tree it was built from.
std::string defaultAssetRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path() / OVELTA_INSTALLED_ASSETS;
        if (fs::is_directory(installed / "scenes", ec)) return fs::weakly_canonical(installed, ec).string();
    }
    return OVELTA_DEFAULT_ASSETS;
}

struct ResourcesState {
    std::string assets = defaultAssetRoot();
    std::string bank;   // empty: <assets>/bank
    std::map<std::string, Sprite> pictures;
    std::map<std::string, AudioClipRef> clips;
    std::set<std::string> refused;   // pictures warned about once
    std::map<std::string, std::string> found;   // picture name -> its file, "" when absent or refused (checked once)
};
ResourcesState& state() {
    static ResourcesState s;
    return s;
}
std::string bankDir() {
    auto& s = state();
    return s.bank.empty() ? s.assets + "/bank" : s.bank;
}
// The picture's file, or "" when absent or refused. A refused picture (a link out
// of the roots, not a PNG, broken, or over the size limit) logs one warning per name.
std::string checkPicture(const std::string& name) {
    const PictureFile found = FindPictureFile({bankDir() + "/pictures", state().assets + "/pictures"}, name);
    if (found.status == PictureFile::Status::Missing) return "";
    std::string refusal;
    if (found.status == PictureFile::Status::Outside) {
        refusal = "leads outside the picture folders (to " + found.realPath + ")";
    } else {
        const PngCheck png = CheckPngFile(found.file);
        if (png.fault == PngCheck::Fault::None) return found.file.string();
        refusal = png.fault == PngCheck::Fault::TooLarge
                      ? "is " + std::to_string(png.width) + " x " + std::to_string(png.height) + " pixels, over the limit of " +
                            std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide)
                      : "is not a PNG picture the app can read: " + png.detail;
    }
    if (state().refused.insert(name).second) {
        Log::Warning("picture '" + name + "' (" + found.file.string() + ") " + refusal + "; it is not shown");
    }
    return "";
}
// The verdict of checkPicture, taken once per name: the check reads the whole file.
std::string findPicture(const std::string& name) {
    auto& found = state().found;
    if (auto it = found.find(name); it != found.end()) return it->second;
    return found[name] = checkPicture(name);
}
// WAV length from its header (PCM): data bytes / byte rate.
double wavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char hdr[12];
    if (!in.read(hdr, 12) || std::string(hdr, 4) != "RIFF" || std::string(hdr + 8, 4) != "WAVE") return 0;
    uint32_t byteRate = 0;
    char id[4];
    uint32_t size;
    while (in.read(id, 4) && in.read(reinterpret_cast<char*>(&size), 4)) {
        std::string chunk(id, 4);
        if (chunk == "fmt ") {
            std::string fmt(size, '\0');
            in.read(fmt.data(), size);
            if (size >= 12) byteRate = *reinterpret_cast<const uint32_t*>(fmt.data() + 8);
        } else if (chunk == "data") {
            return byteRate ? double(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}
}  // namespace

void Resources::SetAssetRoot(const std::string& dir) {
    state().assets = dir;
    ClearCache();
}
void Resources::SetBankFolder(const std::string& dir) {
    state().bank = dir;
    ClearCache();
}
const std::string& Resources::AssetRoot() {
    return state().assets;
}
const std::string& Resources::BankFolder() {
    static std::string cached;
    cached = bankDir();
    return cached;
}
std::string Resources::ScenesFolder() {
    return state().assets + "/scenes";
}

bool Resources::PictureExists(const std::string& name) {
    return !findPicture(name).empty();
}

Sprite Resources::LoadPicture(const std::string& name) {
    auto& cache = state().pictures;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string file = findPicture(name);
    if (file.empty()) {
        if (state().refused.count(name)) return nullptr;
        Log::Warning("picture '" + name + "' not found among the picture resources");
        return nullptr;
    }
    auto pic = std::make_shared<Picture>(Picture{name, file});
    cache[name] = pic;
    return pic;
}

std::string Resources::ResolveAsset(const std::string& assetPath) {
    if (assetPath.empty() || assetPath.find("..") != std::string::npos) return "";
    std::string file = assetPath.rfind("bank/", 0) == 0 ? bankDir() + "/" + assetPath.substr(5)
                                                        : state().assets + "/" + assetPath;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "";
    // A bank file leads nowhere outside the bank folder.
    if (assetPath.rfind("bank/", 0) == 0) {
        if (const std::string outside = LeadsOutside(file, bankDir()); !outside.empty()) {
            Log::Warning("text asset '" + assetPath + "' (" + file + ") leads outside the bank folder (to " + outside +
                         "); it is not read");
            return "";
        }
    }
    return file;
}

std::optional<TextAsset> Resources::LoadText(const std::string& assetPath) {
    std::string file = ResolveAsset(assetPath);
    if (file.empty()) {
        Log::Warning("text asset '" + assetPath + "' not found");
        return std::nullopt;
    }
    BoundedRead read = ReadFileWithin(file, kMaxTextBytes);
    switch (read.status) {
        case BoundedRead::Status::Read: return TextAsset{assetPath, std::move(read.bytes)};
        case BoundedRead::Status::TooLarge:
            Log::Warning("text asset '" + assetPath + "' (" + file + ") is " + std::to_string(read.size >> 20) +
                         " MiB, over the limit of " + std::to_string(kMaxTextBytes >> 20) + " MiB; it is not read");
            break;
        case BoundedRead::Status::NotAFile:
            Log::Warning("text asset '" + assetPath + "' (" + file + ") is not a regular file; it is not read");
            break;
        case BoundedRead::Status::Missing:
        case BoundedRead::Status::Unreadable:
            Log::Warning("text asset '" + assetPath + "' (" + file + ") cannot be read: " + read.error);
            break;
    }
    return std::nullopt;
}

AudioClipRef Resources::LoadClip(const std::string& name) {
    auto& cache = state().clips;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string file = ResolveAsset("sounds/" + name + ".wav");
    if (file.empty()) {
        Log::Warning("sound '" + name + "' not found in sounds/");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(AudioClip{name, file, wavLength(file)});
    cache[name] = clip;
    return clip;
}

void Resources::ClearCache() {
    state().pictures.clear();
    state().clips.clear();
    state().refused.clear();
    state().found.clear();
}

}  // namespace ov
