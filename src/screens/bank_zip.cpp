// The zip's central directory read from its end record, each entry's data found
// through its local header, inflated by the engine's deflate decoder.
#include "screens/bank_zip.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>

#include "bank/bank_files.h"
#include "bank/deneme_weights.h"
#include "bank/picture_descriptions.h"
#include "bank/solutions.h"
#include "platform/engine/inflated_size.h"

namespace fs = std::filesystem;

namespace ovelta {
namespace {

constexpr std::uint64_t kMaxZipEntries = 5000;
constexpr std::uint64_t kMaxZipTotalBytes = std::uint64_t{256} << 20;

struct ZipEntry {
    std::string name;
    unsigned method = 0, flags = 0;
    std::uint64_t packed = 0, size = 0, offset = 0;
};

unsigned ZipU16(const std::string& z, std::size_t at) {
    return static_cast<unsigned char>(z[at]) | (static_cast<unsigned>(static_cast<unsigned char>(z[at + 1])) << 8);
}
std::uint32_t ZipU32(const std::string& z, std::size_t at) { return ZipU16(z, at) | (std::uint32_t{ZipU16(z, at + 2)} << 16); }

std::string ZipSay(ov::bank::Language language, const char* english, const char* turkish) {
    return language == ov::bank::Language::Turkish ? turkish : english;
}

// The central directory, or false with `error` set.
bool ReadZipDirectory(const std::string& z, std::vector<ZipEntry>& entries, ov::bank::Language language, std::string& error) {
    const std::string broken = ZipSay(language, "not a zip file, or a damaged one", "bir zip dosyası değil ya da bozuk");
    if (z.size() < 22) return error = broken, false;
    std::size_t end = std::string::npos;
    for (std::size_t at = z.size() - 22;; --at) {
        if (ZipU32(z, at) == 0x06054b50u) {
            end = at;
            break;
        }
        if (at == 0 || z.size() - at > 22 + 0xFFFF) break;
    }
    if (end == std::string::npos) return error = broken, false;
    const std::uint64_t count = ZipU16(z, end + 10), dirSize = ZipU32(z, end + 12), dirAt = ZipU32(z, end + 16);
    if (count > kMaxZipEntries || dirAt + dirSize > end) return error = broken, false;
    for (std::size_t at = dirAt, k = 0; k < count; ++k) {
        if (at + 46 > end || ZipU32(z, at) != 0x02014b50u) return error = broken, false;
        ZipEntry e;
        e.flags = ZipU16(z, at + 8);
        e.method = ZipU16(z, at + 10);
        e.packed = ZipU32(z, at + 20);
        e.size = ZipU32(z, at + 24);
        const std::size_t nameLength = ZipU16(z, at + 28), extra = ZipU16(z, at + 30), comment = ZipU16(z, at + 32);
        e.offset = ZipU32(z, at + 42);
        if (at + 46 + nameLength > end) return error = broken, false;
        e.name = z.substr(at + 46, nameLength);
        entries.push_back(std::move(e));
        at += 46 + nameLength + extra + comment;
    }
    return true;
}

// A part of a picture's path: letters, digits, '-', '_', '.', not starting with '.'.
bool PlainZipPart(const std::string& part) {
    if (part.empty() || part.front() == '.') return false;
    for (unsigned char c : part) {
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

// Where the entry goes in the bank (relative), or "" when it is not taken.
std::string BankPlaceOf(const std::string& relative, const std::set<std::string>& bankFiles) {
    if (bankFiles.count(relative)) return relative;
    const std::string pictures = std::string(ov::bank::kPicturesFolder) + "/";
    if (relative.rfind(pictures, 0) != 0 || relative.size() < 4) return "";
    std::string ext = relative.substr(relative.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png") return "";
    for (std::size_t start = pictures.size(); start <= relative.size();) {
        const std::size_t slash = std::min(relative.find('/', start), relative.size());
        if (!PlainZipPart(relative.substr(start, slash - start))) return "";
        start = slash + 1;
    }
    return relative;
}

}  // namespace

BankZipResult UnpackBankZip(const std::string& zip, const fs::path& dir, ov::bank::Language language) {
    BankZipResult result;
    std::vector<ZipEntry> entries;
    if (!ReadZipDirectory(zip, entries, language, result.error)) return result;
    std::set<std::string> bankFiles;
    for (const std::string& name : ov::bank::AllFileNames()) bankFiles.insert(name);
    bankFiles.insert(std::string(ov::bank::kDenemeWeightsFile));
    bankFiles.insert(std::string(ov::bank::kSolutionsFile));
    bankFiles.insert(std::string(ov::bank::kPictureDescriptionsFile));
    // The bank's folder in the zip: the one holding hepsi.xml nearest the top.
    const std::string all = ov::bank::FileName(ov::bank::BankFile::AllQuestions);
    std::string prefix;
    bool found = false;
    for (const ZipEntry& e : entries) {
        const bool atTop = e.name == all;
        const bool inFolder = e.name.size() > all.size() && e.name.compare(e.name.size() - all.size() - 1, std::string::npos, "/" + all) == 0;
        if (!atTop && !inFolder) continue;
        const std::string folder = e.name.substr(0, e.name.size() - all.size());
        if (!found || folder.size() < prefix.size()) prefix = folder;
        found = true;
    }
    if (!found) {
        result.error = ZipSay(language, "holds no bank folder: there is no hepsi.xml in it",
                              "bir banka klasörü içermiyor: içinde hepsi.xml yok");
        return result;
    }
    std::uint64_t total = 0;
    std::vector<std::pair<std::string, std::string>> files;   // bank place, content
    for (const ZipEntry& e : entries) {
        if (!e.name.empty() && e.name.back() == '/') continue;   // a folder
        const std::string place =
            e.name.rfind(prefix, 0) == 0 ? BankPlaceOf(e.name.substr(prefix.size()), bankFiles) : "";
        const auto leaveOut = [&](const char* english, const char* turkish) {
            result.leftOut.push_back(e.name + ": " + ZipSay(language, english, turkish));
        };
        if (place.empty()) {
            leaveOut("left out (not a file of the bank)", "alınmadı (bankanın bir dosyası değil)");
            continue;
        }
        if (e.flags & 1u) {
            leaveOut("left out (encrypted)", "alınmadı (şifreli)");
            continue;
        }
        if (e.size > ov::bank::kMaxBankFileBytes || (total += e.size) > kMaxZipTotalBytes) {
            leaveOut("left out (larger than a bank file may be)", "alınmadı (bir banka dosyasının sınırından büyük)");
            continue;
        }
        if (e.offset + 30 > zip.size() || ZipU32(zip, e.offset) != 0x04034b50u) {
            leaveOut("left out (damaged)", "alınmadı (bozuk)");
            continue;
        }
        const std::uint64_t dataAt = e.offset + 30 + ZipU16(zip, e.offset + 26) + ZipU16(zip, e.offset + 28);
        if (dataAt + e.packed > zip.size()) {
            leaveOut("left out (damaged)", "alınmadı (bozuk)");
            continue;
        }
        std::string content;
        if (e.method == 0) {
            content = zip.substr(dataAt, e.packed);
        } else if (e.method == 8) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(zip.data() + dataAt);
            if (ov::InflateRaw(data, e.packed, e.size, content).status != ov::InflatedSize::Status::Complete) {
                leaveOut("left out (damaged)", "alınmadı (bozuk)");
                continue;
            }
        } else {
            leaveOut("left out (packed in a way the app does not read)", "alınmadı (uygulamanın okumadığı bir sıkıştırma)");
            continue;
        }
        if (content.size() != e.size) {
            leaveOut("left out (damaged)", "alınmadı (bozuk)");
            continue;
        }
        files.emplace_back(place, std::move(content));
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const auto& [place, content] : files) {
        const fs::path target = dir / place;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) {
            result.error = target.string() + ": " + ZipSay(language, "can not be written", "yazılamıyor");
            return result;
        }
        ++result.files;
    }
    result.unpacked = true;
    return result;
}

}  // namespace ovelta
