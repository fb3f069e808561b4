// Clipboard and pictures-folder actions of the desktop share sheet.
#include "platform/share/desktop_actions.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ov::share_sheet {

namespace {

// Puts text on the clipboard through SDL and saves a picture under a name that is still free.
// Saving reads the whole source into memory before it touches the pictures folder, so an
// unreadable source leaves nothing behind. It then tries numbered names, up to this limit, until
// one can be created. Failures come back as an ActionResult with the reason, and the caller
// decides what to log or show.
constexpr int kMaxNameTries = 10000;

ActionResult Fail(std::string reason) { return {false, std::move(reason)}; }

// write may take fewer bytes than asked, so the loop advances by what was taken, and a call
// interrupted by a signal is repeated. After false, errno holds the cause and the file may contain
// part of the bytes.
bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// "morrest.png" -> "morrest-<n>.png" for n >= 2.
std::string NumberedName(const std::string& fileName, int n) {
    // The first try keeps the name as it is. Only the last extension is split off, so "a.tar.gz"
    // with n = 2 becomes "a.tar-2.gz".
    if (n == 1) return fileName;
    fs::path p(fileName);
    return p.stem().string() + "-" + std::to_string(n) + p.extension().string();
}

}  // namespace

ActionResult CopyTextToClipboard(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return Fail("desktop_actions.cpp: CopyTextToClipboard: no window system (SDL video is not running)");
    if (SDL_SetClipboardText(text.c_str()) != 0)
        return Fail(std::string("desktop_actions.cpp: CopyTextToClipboard: ") + SDL_GetError());
    return {true, ""};
}

std::string PicturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/Pictures";
    return "";
}

ActionResult SavePictureToPicturesFolder(const std::string& source, const std::string& fileName) {
    const char* where = "desktop_actions.cpp: SavePictureToPicturesFolder: ";
    std::string folder = PicturesFolder();
    if (folder.empty()) return Fail(std::string(where) + "neither XDG_PICTURES_DIR nor HOME is set");
    // Drops any folder part, so "x/../a.png" becomes "a.png" and the target stays directly inside
    // the pictures folder. A name ending in a slash leaves nothing and is refused.
    std::string name = fs::path(fileName).filename().string();
    if (name.empty() || name == "." || name == "..") return Fail(std::string(where) + "no file name for the picture");

    std::ifstream in(source, std::ios::binary);
    if (!in) return Fail(std::string(where) + "cannot read " + source);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(std::string(where) + "cannot read " + source);

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Fail(std::string(where) + "cannot create " + folder + ": " + ec.message());

    for (int n = 1; n <= kMaxNameTries; ++n) {
        std::string target = (fs::path(folder) / NumberedName(name, n)).string();
        // O_EXCL: the name is ours only if nobody had it, so nothing is overwritten.
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name leads to the next number; any other error ends the search with its
            // reason.
            if (errno == EEXIST) continue;
            return Fail(std::string(where) + "cannot create " + target + ": " + std::strerror(errno));
        }
        // fsync brings out delayed write errors before success is reported. errno is saved at once
        // because close and unlink can change it, and a close error counts only when the writing
        // itself went well, so the first cause is the one reported.
        bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        int saved = errno;
        if (::close(fd) != 0 && written) {
            written = false;
            saved = errno;
        }
        if (!written) {
            ::unlink(target.c_str());
            return Fail(std::string(where) + "cannot write " + target + ": " + std::strerror(saved));
        }
        return {true, target};
    }
    return Fail(std::string(where) + "every name like " + name + " is taken in " + folder);
}

}  // namespace ov::share_sheet
