// The own bank: its folder in the data folder, the import into it, the
// remembered choice and the switch of the running app's bank and store.
#include "screens/own_bank.h"

#include <fstream>
#include <sstream>

#include "bank/import/bank_import.h"
#include "platform/engine/bounded_file.h"
#include "screens/bank_zip.h"
#include "platform/engine/application.h"
#include "platform/engine/json_file.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"

namespace fs = std::filesystem;

namespace ovelta::own_bank {
namespace {

fs::path OwnBankRoot(const std::string& dataDir) { return fs::path(dataDir) / kFolder; }
fs::path OwnBankChoiceFile(const std::string& dataDir) { return OwnBankRoot(dataDir) / "secim.json"; }

nlohmann::json ReadOwnBankChoice(const std::string& dataDir) {
    nlohmann::json choice;
    std::string reason;
    std::error_code ec;
    if (!fs::exists(OwnBankChoiceFile(dataDir), ec)) return nlohmann::json::object();
    if (!ov::ReadJsonObjectFile(OwnBankChoiceFile(dataDir).string(), choice, reason)) {
        ov::Log::Warning(OwnBankChoiceFile(dataDir).string() + ": " + reason + "; the shipped bank is used");
        return nlohmann::json::object();
    }
    return choice;
}

// Written new beside its place and renamed in, so a stop half-way leaves the old choice.
void WriteOwnBankChoice(const std::string& dataDir, const nlohmann::json& choice) {
    const fs::path file = OwnBankChoiceFile(dataDir), fresh = file.string() + ".yeni";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << choice.dump(1) << "\n";
        if (!out.flush()) {
            ov::Log::Warning(fresh.string() + ": cannot be written; the choice of bank is not kept");
            return;
        }
    }
    fs::rename(fresh, file, ec);
    if (ec) ov::Log::Warning(file.string() + ": cannot be replaced (" + ec.message() + ")");
}

// The results of the bank opened from the file `name`: the name only picks a
// folder of hex digits, so no name reaches a path.
fs::path OwnBankResultsFolder(const std::string& dataDir, const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return OwnBankRoot(dataDir) / "sonuclar" / hex;
}

void ReplaceInOwnBankLine(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

struct OwnBankRunning {
    bool ownBank = false;
    bool bankGivenAtStart = false;
    std::string startBank;   // the bank the host started with (the shipped one, --bank DIR, a published site's)
    std::string startBankName;   // its name, when the host gave one
};
OwnBankRunning& ownBankRunning() {
    static OwnBankRunning r;
    return r;
}

void InstallOwnBankStore(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    ov::InstallPrefs(std::make_unique<ov::PreferencesStore>((folder / "prefs.sqlite").string()));
}

// What belongs to the user, not to a bank, goes along from one store to the
// other: the tutorial seen, the menu visits, the theme, the study plan.
// A zip holds at most the bank files' limits together (bank_zip.cpp) and is read whole.
constexpr std::uintmax_t kMaxOwnZipBytes = std::uintmax_t{256} << 20;

constexpr const char* kUserKeys[] = {"firstTime", "anaMenuCount", "tema", "sinavTarihi", "gunlukHedef", "denemeSuresi"};

// Runs the app on the own bank or on the one it started with, each with its
// store; the user's keys are carried over (at start only into a store lacking them).
void SwitchOwnBankStore(bool toOwn, bool overwriteUserKeys) {
    const std::string dataDir = ov::Application::PersistentDataPath();
    std::vector<std::pair<std::string, nlohmann::json>> carried;
    for (const char* key : kUserKeys) {
        const std::string kind = ov::Prefs().KindOf(key);
        if (kind == "int") carried.emplace_back(key, ov::Prefs().GetInt(key));
        else if (kind == "str") carried.emplace_back(key, ov::Prefs().GetString(key));
        else if (kind == "float") carried.emplace_back(key, ov::Prefs().GetFloat(key));
    }
    ov::Resources::SetBankFolder(toOwn ? BankFolder(dataDir).string() : ownBankRunning().startBank);
    ov::Resources::ClearCache();
    InstallOwnBankStore(toOwn ? OwnBankResultsFolder(dataDir, OpenedName(dataDir)) : fs::path(dataDir));
    for (const auto& [key, value] : carried) {
        if (!overwriteUserKeys && ov::Prefs().HasKey(key)) continue;
        if (value.is_number_integer()) ov::Prefs().SetInt(key, value.get<int>());
        else if (value.is_string()) ov::Prefs().SetString(key, value.get<std::string>());
        else ov::Prefs().SetFloat(key, value.get<float>());
    }
    ownBankRunning().ownBank = toOwn;
    ov::Log::Info(toOwn ? "own bank: the app runs on " + OpenedName(dataDir)
                        : std::string("own bank: the app runs on the bank it started with"));
}

// A zip of a bank folder instead of a question file: unpacked, then given the
// full check as an import's folder is; printed in the import's order (what
// was left out, the check's report, a summary line). Returns the exit status.
int UnpackZipAsOwnBank(const fs::path& source, const std::string& shownName, const fs::path& fresh,
                       const ov::bank::CheckOptions& check, std::ostream& out) {
    const bool turkish = check.language == ov::bank::Language::Turkish;
    const ov::BoundedRead read = ov::ReadFileWithin(source, kMaxOwnZipBytes);
    if (read.status != ov::BoundedRead::Status::Read) {
        out << shownName << ":1: error: "
            << (read.status == ov::BoundedRead::Status::TooLarge
                    ? (turkish ? "zip dosyası çok büyük" : "the zip file is too large")
                    : (turkish ? "okunamıyor" : "can not be read"))
            << "\n";
        return 1;
    }
    const BankZipResult zip = UnpackBankZip(read.bytes, fresh, check.language);
    for (const std::string& left : zip.leftOut) out << ov::bank::Printable(shownName + ":1: warning: " + left) << "\n";
    if (!zip.unpacked) {
        out << ov::bank::Printable(shownName + ":1: error: " + zip.error) << "\n";
        return 1;
    }
    const ov::bank::CheckReport report = ov::bank::CheckBank(fresh, check);
    ov::bank::PrintReport(report, fresh.string(), check.language, false, out);
    const std::string files = std::to_string(zip.files), errors = std::to_string(report.Errors()),
                      warnings = std::to_string(report.Warnings());
    out << ov::bank::Printable(turkish ? shownName + " (zip): " + files + " dosya " + fresh.string() +
                                             " içine açıldı; denetim " + errors + " hata, " + warnings + " uyarı buldu"
                                       : shownName + " (zip): " + files + " file(s) unpacked into " + fresh.string() +
                                             "; the check found " + errors + " error(s), " + warnings + " warning(s)")
        << "\n";
    return report.HasErrors() ? 1 : 0;
}

}  // namespace

fs::path BankFolder(const std::string& dataDir) { return OwnBankRoot(dataDir) / "banka"; }

std::string OpenedName(const std::string& dataDir) {
    std::error_code ec;
    if (!fs::is_directory(BankFolder(dataDir), ec)) return "";
    const nlohmann::json choice = ReadOwnBankChoice(dataDir);
    return choice.contains("ad") && choice["ad"].is_string() ? choice["ad"].get<std::string>() : "";
}

bool Chosen(const std::string& dataDir) {
    if (OpenedName(dataDir).empty()) return false;
    const nlohmann::json choice = ReadOwnBankChoice(dataDir);
    return choice.contains("acik") && choice["acik"].is_boolean() && choice["acik"].get<bool>();
}

void SetChosen(const std::string& dataDir, bool chosen) {
    nlohmann::json choice = ReadOwnBankChoice(dataDir);
    choice["acik"] = chosen;
    WriteOwnBankChoice(dataDir, choice);
}

ImportOutcome ImportFile(const fs::path& source, const std::string& shownName, const std::string& dataDir,
                         ov::bank::Language language, const std::string& shownFolder) {
    const fs::path fresh = OwnBankRoot(dataDir) / "yeni", bank = BankFolder(dataDir);
    std::error_code ec;
    fs::remove_all(fresh, ec);   // an import stopped half-way
    ov::bank::import::ImportRequest request;
    request.source = source;
    request.out = fresh;
    request.check.language = language;
    request.check.pictureRoots.push_back(ov::Resources::AssetRoot() + "/pictures");
    // The format is told by the name the user knows the file by.
    const fs::path named(shownName);
    {
        // A .txt is told by its content: the file's first lines.
        std::ifstream in(source, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        request.format = ov::bank::import::GuessFormat(named.has_extension() ? named : source, head);
    }
    std::ostringstream printed;
    std::string extension = named.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const int status = extension == ".zip" ? UnpackZipAsOwnBank(source, shownName, fresh, request.check, printed)
                                           : ov::bank::import::RunImport(request, printed);

    ImportOutcome outcome;
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) {
        ReplaceInOwnBankLine(line, fresh.string(), shownFolder.empty() ? bank.string() : shownFolder);
        ReplaceInOwnBankLine(line, source.string(), shownName);
        // A file copied in under a name of the app's own (the page's): its folder is no place the user knows.
        if (source.filename().string() != shownName)
            ReplaceInOwnBankLine(line, source.parent_path().string(),
                                 language == ov::bank::Language::Turkish ? "seçilen dosyanın klasörü"
                                                                         : "the chosen file's folder");
        if (!line.empty()) outcome.lines.push_back(line);
    }
    // The import's last line is its summary when the bank was written.
    if (status == 0 || fs::exists(fresh, ec)) {
        if (!outcome.lines.empty()) {
            outcome.summary = outcome.lines.back();
            outcome.lines.pop_back();
        }
    }
    if (status != 0) {
        fs::remove_all(fresh, ec);
        if (outcome.summary.empty())
            outcome.summary = language == ov::bank::Language::Turkish ? shownName + " içe aktarılamadı"
                                                                      : shownName + " could not be imported";
        return outcome;
    }
    const bool wasRunning = ownBankRunning().ownBank;
    fs::remove_all(bank, ec);
    fs::rename(fresh, bank, ec);
    if (ec) {
        outcome.summary = bank.string() + ": " + ec.message();
        return outcome;
    }
    nlohmann::json choice = ReadOwnBankChoice(dataDir);
    choice["ad"] = shownName;
    if (!choice.contains("acik")) choice["acik"] = false;
    WriteOwnBankChoice(dataDir, choice);
    if (wasRunning) RunOnOwnBank();   // the new file's questions and results
    outcome.imported = true;
    return outcome;
}

void RunOnOwnBank() { SwitchOwnBankStore(true, true); }

void RunOnShippedBank() { SwitchOwnBankStore(false, true); }

bool RunningOnOwnBank() { return ownBankRunning().ownBank; }

void SetBankGivenAtStart(bool given) { ownBankRunning().bankGivenAtStart = given; }

void ApplyChoiceAtStart() {
    ownBankRunning().ownBank = false;
    ownBankRunning().startBank = ov::Resources::BankFolder();
    if (ownBankRunning().bankGivenAtStart) return;
    if (Chosen(ov::Application::PersistentDataPath())) SwitchOwnBankStore(true, false);
}

void SetStartBankName(const std::string& name) { ownBankRunning().startBankName = name; }

std::string RunningBankName() {
    const OwnBankRunning& running = ownBankRunning();
    if (!running.ownBank) {
        if (!running.startBankName.empty() || !running.bankGivenAtStart) return running.startBankName;
        // A folder given at start (`--bank DIR`) is named as an opened file is: by its own name.
        const fs::path folder = fs::absolute(running.startBank).lexically_normal();   // "dir/", "." too
        return (folder.has_filename() ? folder : folder.parent_path()).filename().string();
    }
    const std::string opened = OpenedName(ov::Application::PersistentDataPath());
    const std::string stem = fs::path(opened).stem().string();
    return stem.empty() ? opened : stem;
}

}  // namespace ovelta::own_bank
