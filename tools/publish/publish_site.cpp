// Assembles a published site: the built page's files copied (links and the
// shipped bank's install screenshots left out), the bank under bank/, the
// page's three own files rewritten for this bank (index.html's SITE, the
// manifest, the service worker's name and file list), icons in the teacher's
// colour, a gzip copy of every file for web/serve.py, and a marker that lets a
// later publish replace the folder. Assembled in a sibling folder and renamed
// into place.
#include "publish_site.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "site_icon.h"

namespace fs = std::filesystem;

namespace ov::publish {
namespace {

constexpr const char* kMarker = ".ovelta-yayin";   // names the bank and the time of the publish
constexpr const char* kInstallOnly = "screenshots";  // the shipped bank's pictures for the install sheet
// The page's own icon; the other icons are the install sheet's and the home
// screen's, which the browser fetches itself when it installs the site, so its
// worker does not keep them.
constexpr const char* kPageIcon = "icon-192.png";

bool KeptOffline(const fs::path& rel) {
    const std::string name = rel.filename().string();
    return name != "sw.js" && (name.rfind("icon-", 0) != 0 || name == kPageIcon);
}
constexpr int kIconSizes[] = {192, 512};

struct Failure {
    std::string what;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    if (!out.flush()) throw Failure{path.string() + ": cannot be written"};
}

std::string Gzip(const std::string& data) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw Failure{"zlib: no deflate"};
    std::string out(deflateBound(&z, uLong(data.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw Failure{"zlib: deflate did not finish"};
    return out;
}

// One replacement that must happen exactly as written: the built page is ours,
// so a missing marker means a page of another version.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to, const fs::path& file) {
    size_t at = text.find(from);
    if (at == std::string::npos) throw Failure{file.string() + ": does not hold '" + from + "' (a page of another version?)"};
    return text.replace(at, from.size(), to);
}

std::string ReplaceBetween(std::string text, const std::string& open, const std::string& close,
                           const std::string& inner, const fs::path& file) {
    size_t a = text.find(open);
    size_t b = a == std::string::npos ? a : text.find(close, a + open.size());
    if (b == std::string::npos) throw Failure{file.string() + ": does not hold " + open + "…" + close};
    return text.replace(a + open.size(), b - a - open.size(), inner);
}

std::string HtmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// JSON for inside a <script>: no "</script>" can close it early.
std::string ScriptJson(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    for (char c : text) out += c == '<' ? std::string("\\u003c") : std::string(1, c);
    return out;
}

bool IsBankFile(const fs::path& relative) {
    std::string first = relative.begin()->string();
    if (first == "pictures") return true;
    return relative.has_parent_path() == false && relative.extension() == ".xml";
}

// Regular files under `root` as paths relative to it, in a fixed order; links
// are never followed or copied.
std::vector<fs::path> RegularFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_symlink()) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return buf;
}

uint64_t Fnv(const std::string& data, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string Hex(uint64_t v, int digits) {
    static const char* kHex = "0123456789abcdef";
    std::string out(size_t(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4) out[size_t(i)] = kHex[v & 15];
    return out;
}

void CheckTarget(const fs::path& out) {
    std::error_code ec;
    auto status = fs::symlink_status(out, ec);
    if (ec || status.type() == fs::file_type::not_found) return;
    if (status.type() != fs::file_type::directory)
        throw Failure{out.string() + ": is not a folder (a link or a file); choose a new folder"};
    if (!fs::is_empty(out) && !fs::exists(out / kMarker))
        throw Failure{out.string() + ": holds files that no publish wrote; choose a new or empty folder"};
}

void WriteSite(const PublishRequest& request, const fs::path& page, const fs::path& site, std::ostream& out) {
    const std::string name = request.name;
    const std::string shortName = request.shortName;
    const std::string slug = SiteSlug(name);
    Rgb colour;
    ParseColour(request.colour, colour);

    std::vector<std::string> cached = {"./"};
    for (const fs::path& rel : RegularFiles(page)) {
        std::string file = rel.string();
        if (rel.extension() == ".gz" || rel.extension() == ".br" || *rel.begin() == kInstallOnly ||
            rel.filename() == kMarker)
            continue;
        fs::create_directories((site / rel).parent_path());
        fs::copy_file(page / rel, site / rel);
        if (KeptOffline(rel)) cached.push_back(file);
    }
    std::vector<std::string> bankFiles;
    for (const fs::path& rel : RegularFiles(request.bank)) {
        if (!IsBankFile(rel)) continue;
        fs::path target = site / "bank" / rel;
        fs::create_directories(target.parent_path());
        fs::copy_file(request.bank / rel, target);
        bankFiles.push_back("bank/" + rel.generic_string());
    }
    cached.insert(cached.end(), bankFiles.begin(), bankFiles.end());

    nlohmann::json siteJson = {{"name", name}, {"storage", "/data-" + slug}, {"lock", "ovelta-veri-" + slug},
                               {"bank", bankFiles}};
    fs::path index = site / "index.html";
    std::string html = ReadFile(index);
    html = ReplaceOnce(html, "var SITE = {};", "var SITE = " + ScriptJson(siteJson) + ";", index);
    html = ReplaceBetween(html, "<title>", "</title>", HtmlEscape(name), index);
    html = ReplaceBetween(html, "<h1>", "</h1>", HtmlEscape(name), index);
    html = ReplaceBetween(html, "<meta name=\"theme-color\" content=\"", "\"", request.colour, index);
    WriteFile(index, html);

    fs::path manifestPath = site / "manifest.webmanifest";
    nlohmann::json manifest = nlohmann::json::parse(ReadFile(manifestPath), nullptr, false);
    if (manifest.is_discarded()) throw Failure{manifestPath.string() + ": is no JSON"};
    manifest["id"] = "./?app=" + slug;
    manifest["name"] = name;
    manifest["short_name"] = shortName;
    manifest["theme_color"] = request.colour;
    manifest["background_color"] = request.colour;
    manifest.erase("screenshots");
    WriteFile(manifestPath, manifest.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");

    for (int size : kIconSizes) {
        for (bool maskable : {false, true}) {
            std::string file = std::string(maskable ? "icon-maskable-" : "icon-") + std::to_string(size) + ".png";
            auto png = DrawIcon(size, colour, maskable);
            WriteFile(site / file, std::string(png.begin(), png.end()));
        }
    }

    // The worker: its own app name (so its cache and its clean-up never touch
    // another app's), this site's files, and a build name from their contents.
    uint64_t build = Fnv(slug);
    for (const std::string& file : cached)
        if (file != "./") build = Fnv(ReadFile(site / file), Fnv(file, build));
    fs::path worker = site / "sw.js";
    std::string sw = ReadFile(worker);
    sw = ReplaceOnce(sw, "const APP = 'ovelta';", "const APP = 'ovelta-" + slug + "';", worker);
    sw = ReplaceBetween(sw, "const CACHE = APP + '/", "';", Hex(build, 16), worker);
    sw = ReplaceBetween(sw, "const FILES = ", ";\n", nlohmann::json(cached).dump(), worker);
    WriteFile(worker, sw);

    // A gzip copy of every file; the page's brotli copies stay beside the files
    // this publish left as they were (the app's), none beside those it wrote.
    for (const fs::path& rel : RegularFiles(site)) {
        const std::string data = ReadFile(site / rel);
        WriteFile(site / (rel.string() + ".gz"), Gzip(data));
        std::error_code ec;
        fs::path brotli = page / (rel.string() + ".br");
        if (fs::is_regular_file(brotli, ec) && fs::is_regular_file(page / rel, ec) && ReadFile(page / rel) == data)
            fs::copy_file(brotli, site / (rel.string() + ".br"));
    }
    WriteFile(site / kMarker, "bank: " + fs::absolute(request.bank).string() + "\ntime: " + Timestamp() + "\n");
    out << "publish: " << bankFiles.size() << " bank files of " << request.bank.string() << " as \"" << name
        << "\" (" << slug << ")\n";
}

}  // namespace

fs::path FindBuiltPage() {
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("OVELTA_WEB_SITE")) candidates.emplace_back(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        candidates.push_back(exe.parent_path() / ".." / "share" / "ovelta" / "web");
        candidates.push_back(exe.parent_path() / ".." / ".." / "web" / "site");   // build/<tree>/tools -> build/web/site
    }
    for (const fs::path& c : candidates)
        if (fs::is_regular_file(c / "index.html", ec) && fs::is_regular_file(c / "sw.js", ec))
            return fs::weakly_canonical(c, ec);
    return {};
}

std::string SiteSlug(const std::string& name) {
    static const std::pair<const char*, char> kTurkish[] = {{"ç", 'c'}, {"Ç", 'c'}, {"ğ", 'g'}, {"Ğ", 'g'},
                                                            {"ı", 'i'}, {"İ", 'i'}, {"ö", 'o'}, {"Ö", 'o'},
                                                            {"ş", 's'}, {"Ş", 's'}, {"ü", 'u'}, {"Ü", 'u'}};
    std::string slug;
    for (size_t i = 0; i < name.size() && slug.size() < 40;) {
        char c = name[i];
        bool matched = false;
        for (const auto& [letter, plain] : kTurkish) {
            std::string_view l(letter);
            if (name.compare(i, l.size(), l) == 0) {
                slug += plain;
                i += l.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (std::isalnum(static_cast<unsigned char>(c))) slug += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!slug.empty() && slug.back() != '-') slug += '-';
        ++i;
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    if (slug.empty()) slug = "banka";
    return slug + "-" + Hex(Fnv(name), 6);
}

int Publish(const PublishRequest& requestIn, std::ostream& out, std::ostream& err) {
    PublishRequest request = requestIn;
    try {
        Rgb colour;
        if (!ParseColour(request.colour, colour)) throw Failure{"--color " + request.colour + ": give #RRGGBB"};
        if (request.name.empty()) request.name = request.bank.filename().string();
        if (request.name.empty()) request.name = fs::absolute(request.bank).parent_path().filename().string();
        if (request.shortName.empty()) request.shortName = request.name.substr(0, std::min<size_t>(request.name.size(), 24));
        fs::path page = request.page.empty() ? FindBuiltPage() : request.page;
        if (page.empty() || !fs::is_regular_file(page / "index.html"))
            throw Failure{(page.empty() ? std::string("no built page was found") : page.string() + ": holds no built page") +
                          "; build it with `scripts/dev web` (or the ovelta_web target) or give --page DIR"};
        CheckTarget(request.out);
        fs::path site = request.out;
        site += ".yeni-" + std::to_string(getpid());
        fs::remove_all(site);
        fs::create_directories(site);
        try {
            WriteSite(request, page, site, out);
        } catch (...) {
            std::error_code ec;
            fs::remove_all(site, ec);
            throw;
        }
        fs::path old = request.out;
        old += ".eski-" + std::to_string(getpid());
        if (fs::exists(fs::symlink_status(request.out))) fs::rename(request.out, old);
        fs::rename(site, request.out);
        std::error_code ec;
        fs::remove_all(old, ec);
        out << "publish: the site is in " << request.out.string() << "; serve it with any static web server, e.g.\n"
            << "    python3 -m http.server --directory " << request.out.string() << " 8000\n";
        return 0;
    } catch (const Failure& f) {
        err << "ovelta-bank publish: " << f.what << "\n";
    } catch (const fs::filesystem_error& e) {
        err << "ovelta-bank publish: " << e.path1().string() << ": " << e.code().message() << "\n";
    }
    return 1;
}

}  // namespace ov::publish
