// The own bank: its folder in the data folder, the import into it, the
// remembered choice and the switch of the running app's bank and store.
#include "screens/own_bank.h"

#include <fstream>
#include <sstream>

#include "bank/import/bank_import.h"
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
    const int status = ov::bank::import::RunImport(request, printed);

    ImportOutcome outcome;
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) {
        ReplaceInOwnBankLine(line, fresh.string(), shownFolder.empty() ? bank.string() : shownFolder);
        ReplaceInOwnBankLine(line, source.string(), shownName);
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

void RunOnOwnBank() {
    const std::string dataDir = ov::Application::PersistentDataPath();
    ov::Resources::SetBankFolder(BankFolder(dataDir).string());
    ov::Resources::ClearCache();
    InstallOwnBankStore(OwnBankResultsFolder(dataDir, OpenedName(dataDir)));
    ownBankRunning().ownBank = true;
    ov::Log::Info("own bank: the app runs on " + OpenedName(dataDir));
}

void RunOnShippedBank() {
    const std::string dataDir = ov::Application::PersistentDataPath();
    ov::Resources::SetBankFolder("");
    ov::Resources::ClearCache();
    InstallOwnBankStore(dataDir);
    ownBankRunning().ownBank = false;
    ov::Log::Info("own bank: the app runs on the shipped bank");
}

bool RunningOnOwnBank() { return ownBankRunning().ownBank; }

void SetBankGivenAtStart(bool given) { ownBankRunning().bankGivenAtStart = given; }

void ApplyChoiceAtStart() {
    ownBankRunning().ownBank = false;
    if (ownBankRunning().bankGivenAtStart) return;
    if (Chosen(ov::Application::PersistentDataPath())) RunOnOwnBank();
}

}  // namespace ovelta::own_bank
