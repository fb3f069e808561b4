// The shared bank writer of the importers: unit and topic numbering, the question
// files, the unit and topic lists and the pictures folder.
#include "bank/import/bank_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "bank/import/bank_text.h"
#include "bank/picture_descriptions.h"
#include "bank/solutions.h"
#include "platform/engine/class_library.h"
#include "platform/xml/document.h"

namespace ov::bank::import {
namespace {

constexpr std::string_view kDefaultName = "Genel";

// A unit or topic name as its button shows it: one line, no control characters.
std::string ButtonName(std::string_view name) {
    std::string line;
    for (char c : name) line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    const std::string trimmed = Trimmed(line);
    return trimmed.empty() ? std::string(kDefaultName) : trimmed;
}

// Names numbered by first appearance, or by value when every name is a number.
// A name's number is looked up in a map: a source may hold very many names.
class Numbering {
public:
    void See(const std::string& name) {
        if (numbers_.emplace(name, static_cast<int>(names_.size()) + 1).second) names_.push_back(name);
    }
    void Settle() {
        const bool numeric = std::all_of(names_.begin(), names_.end(),
                                         [](const std::string& n) { return TryParseInt(n).has_value(); });
        if (numeric) {
            std::stable_sort(names_.begin(), names_.end(),
                             [](const std::string& a, const std::string& b) { return *TryParseInt(a) < *TryParseInt(b); });
            for (std::size_t k = 0; k < names_.size(); ++k) numbers_[names_[k]] = static_cast<int>(k) + 1;
        }
        numeric_ = numeric && !names_.empty();
    }
    int NumberOf(const std::string& name) const { return numbers_.at(name); }
    // The label a button shows: a number alone becomes "<word> N".
    std::string Label(int number, std::string_view word) const {
        const std::string& name = names_[number - 1];
        return numeric_ ? std::string(word) + " " + std::to_string(*TryParseInt(name)) : name;
    }
    int Count() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> numbers_;   // name -> its number, 1-based
    bool numeric_ = false;
};

// The final picture names given so far, and for each cleaned stem the next
// number to try, so many pictures of one stem are named in one pass.
struct PictureNames {
    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, int> nextNumber;
};

// A picture's final name: lower-case letters, digits, '_' and '-', ending in .png, unique.
std::string PictureFileName(std::string_view written, PictureNames& names) {
    std::string_view stem = written.substr(0, written.rfind('.'));
    if (const std::size_t slash = stem.find_last_of("/\\"); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
    // Turkish letters by their plain Latin forms, so the name stays readable.
    static const std::pair<std::string_view, char> kTurkish[] = {{"ç", 'c'}, {"Ç", 'c'}, {"ğ", 'g'}, {"Ğ", 'g'},
                                                                 {"ı", 'i'}, {"İ", 'i'}, {"ö", 'o'}, {"Ö", 'o'},
                                                                 {"ş", 's'}, {"Ş", 's'}, {"ü", 'u'}, {"Ü", 'u'}};
    std::string clean;
    const auto add = [&clean](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) clean += static_cast<char>(std::tolower(u));
        else if (c == '-' || c == '_') clean += c;
        else if (!clean.empty() && clean.back() != '_') clean += '_';
    };
    for (std::size_t i = 0; i < stem.size();) {
        const auto turkish = std::find_if(std::begin(kTurkish), std::end(kTurkish),
                                          [&](const auto& pair) { return stem.substr(i).starts_with(pair.first); });
        if (turkish != std::end(kTurkish)) {
            add(turkish->second);
            i += turkish->first.size();
        } else {
            add(stem[i++]);
        }
    }
    if (clean.empty()) clean = "resim";
    std::string name = clean + ".png";
    if (names.taken.count(name)) {
        int& n = names.nextNumber.try_emplace(clean, 2).first->second;
        do {
            name = clean + "_" + std::to_string(n++) + ".png";
        } while (names.taken.count(name));
    }
    names.taken.insert(name);
    return name;
}

std::string QuestionXml(const ImportedQuestion& q, int unit, int topic) {
    static const char* const kOptions[] = {"cevapA", "cevapB", "cevapC", "cevapD", "cevapE"};
    std::string out = "  <question>\n";
    const auto element = [&out](std::string_view name, std::string_view value) {
        out += "    <" + std::string(name) + ">" + xml::EscapeText(value) + "</" + std::string(name) + ">\n";
    };
    element("unite", std::to_string(unit));
    element("konu", std::to_string(topic));
    element("soru", q.text);
    for (int k = 0; k < 5; ++k) element(kOptions[k], k < static_cast<int>(q.options.size()) ? q.options[k] : "");
    element("cevap", std::to_string(q.answer));
    element("image", q.picture);
    return out + "  </question>\n";
}

const char kHeader[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Closes up empty options; false (with a note) when the question can not stand.
bool SettleOptions(ImportedQuestion& q, ImportedBank& bank) {
    if (Trimmed(q.text).empty()) {
        bank.Skip(q.line, ImportMessage::NoText);
        return false;
    }
    if (q.answer < 1 || q.answer > static_cast<int>(q.options.size()) || Trimmed(q.options[q.answer - 1]).empty()) {
        bank.Skip(q.line, ImportMessage::AnswerNamesNoOption);
        return false;
    }
    if (const std::size_t length = CodePoints(q.text); length > kMaxQuestionTextChars) {
        bank.Skip(q.line, ImportMessage::TextTooLong, {std::to_string(length), std::to_string(kMaxQuestionTextChars)});
        return false;
    }
    for (std::size_t k = 0; k < q.options.size(); ++k) {
        if (const std::size_t length = CodePoints(q.options[k]); length > kMaxOptionChars) {
            bank.Skip(q.line, ImportMessage::OptionTooLong,
                      {std::string(1, static_cast<char>('A' + k)), std::to_string(length), std::to_string(kMaxOptionChars)});
            return false;
        }
    }
    std::vector<std::string> filled;
    int answer = 0;
    bool gap = false;   // an empty option before a filled one
    for (std::size_t k = 0; k < q.options.size(); ++k) {
        if (Trimmed(q.options[k]).empty()) continue;
        gap = gap || filled.size() < k;
        filled.push_back(q.options[k]);
        if (static_cast<int>(k) + 1 == q.answer) answer = static_cast<int>(filled.size());
    }
    if (filled.size() < 2) {
        bank.Skip(q.line, ImportMessage::TooFewOptions);
        return false;
    }
    if (filled.size() > 5) {
        bank.Skip(q.line, ImportMessage::TooManyOptions, {std::to_string(filled.size())});
        return false;
    }
    if (gap) {
        bank.Change(q.line, ImportMessage::OptionsMovedUp);
    }
    q.options = std::move(filled);
    q.answer = answer;
    return true;
}

// Writes `bytes` to a new file beside `path` and renames it over `path`: the
// rename replaces a link or a file there without writing through it, and a
// reader never sees half a file. "" when done, else why not.
std::string ReplaceFile(const std::filesystem::path& path, const std::string& bytes) {
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());   // a new file (O_EXCL), never an existing one
    if (fd < 0) return std::strerror(errno);
    std::string why;
    if (::fchmod(fd, 0644) != 0) why = std::strerror(errno);
    for (std::size_t done = 0; why.empty() && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        else done += static_cast<std::size_t>(n);
    }
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) ::unlink(temporary.c_str());
    return why;
}

}  // namespace

BankLayout LayOutBank(ImportedBank& bank, const WriteOptions& options) {
    std::vector<ImportedQuestion> kept;
    for (ImportedQuestion& q : bank.questions) {
        q.unit = ButtonName(q.unit);
        q.topic = ButtonName(q.topic);
        if (!q.refusal.empty()) {
            bank.notes.push_back({q.line, true, q.refusal});
            continue;
        }
        if (SettleOptions(q, bank)) kept.push_back(q);
    }

    Numbering units;
    for (const ImportedQuestion& q : kept) units.See(q.unit);
    units.Settle();
    std::map<int, Numbering> topics;
    for (const ImportedQuestion& q : kept) topics[units.NumberOf(q.unit)].See(q.topic);
    for (auto& [unit, numbering] : topics) numbering.Settle();

    BankLayout layout;
    std::array<std::string, kUnitCount> unitBodies;
    std::string allBody;
    PictureNames takenPictures;
    std::map<std::string, std::string> pictureNames;   // imported name -> final name
    std::array<std::map<int, Solution>, kUnitCount> solutions;   // per unit file: index -> solution
    std::array<int, kUnitCount> unitQuestions{};
    std::map<std::string, std::string> descriptions;   // final picture name -> its first alt text
    for (ImportedQuestion& q : kept) {
        const int unit = units.NumberOf(q.unit);
        const int topic = topics[unit].NumberOf(q.topic);
        if (unit > kUnitCount) {
            bank.Skip(q.line, ImportMessage::TooManyUnits, {q.unit, std::to_string(unit)});
            continue;
        }
        if (topic > options.topicButtons) {
            bank.Skip(q.line, ImportMessage::TooManyTopics,
                      {q.topic, std::to_string(topic), q.unit, std::to_string(options.topicButtons)});
            continue;
        }
        if (!q.picture.empty()) {
            auto [it, added] = pictureNames.emplace(q.picture, "");
            if (added) it->second = PictureFileName(q.picture, takenPictures);
            q.picture = it->second;
        }
        const std::string xml = QuestionXml(q, unit, topic);
        // Every file is known before anything is written: none may pass the check's limit.
        constexpr std::size_t kFrame = sizeof kHeader + 32;   // the header and <questions> .. </questions>
        const bool unitFull = unitBodies[unit - 1].size() + xml.size() + kFrame > kMaxBankFileBytes;
        if (unitFull || allBody.size() + xml.size() + kFrame > kMaxBankFileBytes) {
            layout.overLimitFile = unitFull ? FileName(BankFile::Unit, unit) : FileName(BankFile::AllQuestions);
            layout.questionsThatFit = layout.questionCount;
            break;
        }
        unitBodies[unit - 1] += xml;
        if (!q.solution.empty()) solutions[unit - 1][unitQuestions[unit - 1]] = Solution{q.solution, ""};
        if (!q.picture.empty() && !q.pictureText.empty()) descriptions.emplace(q.picture, q.pictureText);
        ++unitQuestions[unit - 1];
        allBody += xml;
        ++layout.questionCount;
    }
    for (const ImportedPicture& picture : bank.pictures) {
        if (const auto it = pictureNames.find(picture.name); it != pictureNames.end()) {
            layout.pictures.push_back({it->second, picture.bytes});
        }
    }

    for (int unit = 1; unit <= kUnitCount; ++unit) {
        layout.units[unit - 1] = kHeader + std::string("<questions>\n") + unitBodies[unit - 1] + "</questions>\n";
    }
    layout.allQuestions = kHeader + std::string("<questions>\n") + allBody + "</questions>\n";
    // Solutions are keyed to the unit files; the app finds hepsi.xml's copies by fingerprint.
    std::vector<SolutionEntry> entries;
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        if (solutions[unit - 1].empty()) continue;
        std::vector<SolutionEntry> some = EntriesFor(FileName(BankFile::Unit, unit), layout.units[unit - 1], solutions[unit - 1]);
        entries.insert(entries.end(), some.begin(), some.end());
    }
    if (!entries.empty()) layout.solutions = WriteSolutions(entries);
    std::vector<PictureDescription> described;
    for (const auto& [picture, text] : descriptions) described.push_back({picture, text});
    if (!described.empty()) layout.pictureDescriptions = WritePictureDescriptions(described);
    layout.unitList = kHeader + std::string("<uniteler>\n");
    layout.topicList = kHeader + std::string("<konular>\n");
    layout.unitCount = std::min(units.Count(), kUnitCount);
    for (int unit = 1; unit <= layout.unitCount; ++unit) {
        layout.unitList += "  <unite>\n    <ad>" + xml::EscapeText(units.Label(unit, "Ünite")) + "</ad>\n    <no>" +
                           std::to_string(unit) + "</no>\n  </unite>\n";
        const Numbering& unitTopics = topics[unit];
        for (int topic = 1; topic <= std::min(unitTopics.Count(), options.topicButtons); ++topic) {
            layout.topicList += "  <konu>\n    <unite>" + std::to_string(unit) + "</unite>\n    <ad>" +
                                xml::EscapeText(unitTopics.Label(topic, "Konu")) + "</ad>\n    <no>" + std::to_string(topic) +
                                "</no>\n  </konu>\n";
            ++layout.topicCount;
        }
    }
    layout.unitList += "</uniteler>\n";
    layout.topicList += "</konular>\n";
    return layout;
}

bool WriteBankFolder(const BankLayout& layout, const std::filesystem::path& dir, Language language, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::path, const std::string*>> files;
    for (int unit = 1; unit <= kUnitCount; ++unit) files.emplace_back(FilePath(dir, BankFile::Unit, unit), &layout.units[unit - 1]);
    files.emplace_back(FilePath(dir, BankFile::AllQuestions), &layout.allQuestions);
    files.emplace_back(FilePath(dir, BankFile::UnitList), &layout.unitList);
    files.emplace_back(FilePath(dir, BankFile::TopicList), &layout.topicList);
    files.emplace_back(dir / kImportMarker, &layout.marker);
    if (!layout.solutions.empty()) files.emplace_back(dir / kSolutionsFile, &layout.solutions);
    if (!layout.pictureDescriptions.empty())
        files.emplace_back(dir / kPictureDescriptionsFile, &layout.pictureDescriptions);
    for (const ImportedPicture& picture : layout.pictures) files.emplace_back(dir / kPicturesFolder / picture.name, &picture.bytes);

    // Nothing in the target is written through: pictures/ is a folder of its own
    // and every file to be replaced a regular file, else nothing is written.
    const auto refuse = [&](const fs::path& path) {
        std::error_code ec;
        const fs::path target = fs::is_symlink(fs::symlink_status(path, ec)) ? fs::read_symlink(path, ec) : path;
        error = dir.string() + ": " +
                Say(language, ImportMessage::LinkInTarget, {dir.string(), path.string(), target.string()});
        return false;
    };
    std::error_code ec;
    const fs::file_status pictures = fs::symlink_status(dir / kPicturesFolder, ec);
    if (fs::exists(pictures) && !fs::is_directory(pictures)) return refuse(dir / kPicturesFolder);
    for (const auto& [path, bytes] : files) {
        const fs::file_status status = fs::symlink_status(path, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) return refuse(path);
    }
    fs::create_directories(dir / kPicturesFolder, ec);
    if (ec) {
        error = (dir / kPicturesFolder).string() + ": " + Say(language, ImportMessage::CannotCreateFolder, {ec.message()});
        return false;
    }
    for (const auto& [path, bytes] : files) {
        if (const std::string why = ReplaceFile(path, *bytes); !why.empty()) {
            error = path.string() + ": " + Say(language, ImportMessage::CannotWriteFile) + " (" + why + ")";
            return false;
        }
    }
    // An earlier import's solutions and descriptions do not outlive its questions.
    for (const auto& [name, text] : {std::pair{kSolutionsFile, &layout.solutions},
                                     std::pair{kPictureDescriptionsFile, &layout.pictureDescriptions}})
        if (text->empty() && fs::is_regular_file(fs::symlink_status(dir / name, ec))) fs::remove(dir / name, ec);
    return true;
}

}  // namespace ov::bank::import
