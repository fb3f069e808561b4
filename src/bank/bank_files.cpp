// File names, asset paths and the bank folder.
#include "bank/bank_files.h"

namespace ov::bank {

std::string FileName(BankFile kind, int unit) {
    switch (kind) {
        case BankFile::Unit: return "unite" + std::to_string(unit) + ".xml";
        case BankFile::AllQuestions: return "hepsi.xml";
        case BankFile::UnitList: return "uniteler.xml";
        case BankFile::TopicList: return "konular.xml";
    }
    return {};
}

std::vector<std::string> AllFileNames() {
    std::vector<std::string> names;
    for (int unit = 1; unit <= kUnitCount; ++unit) names.push_back(FileName(BankFile::Unit, unit));
    names.push_back(FileName(BankFile::AllQuestions));
    names.push_back(FileName(BankFile::UnitList));
    names.push_back(FileName(BankFile::TopicList));
    return names;
}

std::string AssetPath(BankFile kind, int unit) { return "bank/" + FileName(kind, unit); }

std::filesystem::path ResolveBankFolder(std::string_view bankOption, const std::filesystem::path& assetsDir) {
    if (!bankOption.empty()) return std::filesystem::path(bankOption);
    return assetsDir / "bank";
}

std::filesystem::path FilePath(const std::filesystem::path& bankDir, BankFile kind, int unit) {
    return bankDir / FileName(kind, unit);
}

}  // namespace ov::bank
