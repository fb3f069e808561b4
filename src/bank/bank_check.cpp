// The bank check over a folder: reads the files, runs each file's check, then the
// rules between files (which unit a unit file holds, the topics of the topic list
// against the konu values), and orders the findings by file and line.
#include "bank/bank_check.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "bank/bank_read.h"
#include "bank/check_internal.h"
#include "bank/deneme_weights.h"
#include "bank/picture_descriptions.h"
#include "bank/solutions.h"
#include "bank/utf8_text.h"
#include "platform/engine/bounded_file.h"
#include "platform/engine/picture_file.h"

namespace ov::bank {
namespace {

// A bank file's text; nullopt when absent or refused (leading out of the bank
// folder, not a regular file, too large, unreadable), with the refusal's finding
// added to `refused`.
std::optional<std::string> ReadFile(const std::filesystem::path& dir, const std::filesystem::path& path,
                                    const std::string& label, Language language, std::vector<Finding>& refused) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    const auto refuse = [&](std::string reason) {
        refused.push_back({Severity::Error, label, 1, std::move(reason)});
        return std::nullopt;
    };
    if (const std::string outside = LeadsOutside(path, dir); !outside.empty()) {
        return refuse(Say(language, Message::FileOutside, {outside}));
    }
    BoundedRead read = ReadFileWithin(path, kMaxBankFileBytes);
    switch (read.status) {
        case BoundedRead::Status::Read: return std::move(read.bytes);
        case BoundedRead::Status::Missing: return std::nullopt;
        case BoundedRead::Status::NotAFile: return refuse(Say(language, Message::FileNotRegular));
        case BoundedRead::Status::Unreadable: return refuse(Say(language, Message::FileUnreadable, {read.error}));
        case BoundedRead::Status::TooLarge: break;
    }
    char mib[32];
    std::snprintf(mib, sizeof mib, "%.1f", static_cast<double>(read.size) / (1 << 20));
    return refuse(Say(language, Message::FileTooLarge, {mib, std::to_string(kMaxBankFileBytes >> 20)}));
}

std::string Label(std::string_view folder, const std::string& name) {
    if (folder.empty()) return name;
    return (std::filesystem::path(folder) / name).string();
}

// Cross-file rules of unit file `unit` against the topic list.
void CheckUnitAgainstTopics(int unit, const check::QuestionFileInfo& questions, const std::string& file,
                            const check::TopicListInfo& topics, const std::string& topicFile, check::Sink& sink,
                            std::vector<int>& withoutTopics) {
    int topicCount = 0;
    for (const check::TopicInfo& topic : topics.topics) topicCount += topic.unit == unit;
    std::map<int, int> answeredPerTopic;
    int ofUnit = 0;
    const std::string unitText = std::to_string(unit);
    for (const check::QuestionInfo& q : questions.questions) {
        if (!q.unit || !q.topic) continue;
        const std::string where = sink.Say(Message::QuestionPrefix, {check::Counted(q.index)});
        if (*q.unit != unit) {
            sink.Warning(file, q.line, where + sink.Say(Message::OtherUnit, {std::to_string(*q.unit), unitText}));
            continue;
        }
        ++ofUnit;
        if (q.answered) ++answeredPerTopic[*q.topic];
        if (topics.readable && topicCount > 0 && (*q.topic < 1 || *q.topic > topicCount)) {
            sink.Warning(file, q.line,
                         where + sink.Say(Message::TopicWithoutButton,
                                          {std::to_string(*q.topic), unitText, std::to_string(topicCount)}));
        }
    }
    if (topics.readable && topicCount == 0) {
        withoutTopics.push_back(unit);   // reported once for all units, by the caller
    } else if (ofUnit == 0) {
        sink.Warning(file, questions.rootLine, sink.Say(Message::UnitWithoutQuestions, {unitText}));
    }
    for (const check::TopicInfo& topic : topics.topics) {
        if (topic.unit != unit || answeredPerTopic.count(topic.place)) continue;
        sink.Warning(topicFile, topic.line,
                     sink.Say(Message::TopicWithoutQuestions,
                              {sink.Say(Message::TopicPrefix, {check::Counted(topic.index)}), std::to_string(topic.place),
                               unitText, FileName(BankFile::Unit, unit)}));
    }
}

Message PngProblemMessage(PngProblem problem) {
    switch (problem) {
        case PngProblem::None:
        case PngProblem::CannotRead: return Message::PngCannotRead;
        case PngProblem::FileTooLarge: return Message::PngFileTooLarge;
        case PngProblem::NoSignature: return Message::PngNoSignature;
        case PngProblem::NoHeader: return Message::PngNoHeader;
        case PngProblem::HeaderChecksum: return Message::PngHeaderChecksum;
        case PngProblem::BadSize: return Message::PngBadSize;
        case PngProblem::BadFormat: return Message::PngBadFormat;
        case PngProblem::EndsEarly: return Message::PngEndsEarly;
        case PngProblem::ChunkLength: return Message::PngChunkLength;
        case PngProblem::ChunkChecksum: return Message::PngChunkChecksum;
        case PngProblem::NoImageData: return Message::PngNoImageData;
        case PngProblem::ImageDataBroken: return Message::PngImageDataBroken;
        case PngProblem::ImageDataShort: return Message::PngImageDataShort;
        case PngProblem::ImageDataTooLong: return Message::PngImageDataTooLong;
    }
    return Message::PngCannotRead;
}

// The loader's lookup of a picture name below the roots, and its PNG check.
PictureVerdict FindPicture(const std::vector<std::filesystem::path>& roots, std::string_view name, Language language) {
    PictureVerdict verdict;
    const PictureFile found = FindPictureFile(roots, name);
    switch (found.status) {
        case PictureFile::Status::Missing: verdict.status = PictureVerdict::Status::Missing; return verdict;
        case PictureFile::Status::Outside:
            verdict.status = PictureVerdict::Status::Outside;
            verdict.detail = found.realPath;
            return verdict;
        case PictureFile::Status::Found: break;
    }
    const PngCheck png = CheckPngFile(found.file);
    verdict.detail = Say(language, PngProblemMessage(png.problem));
    verdict.width = png.width;
    verdict.height = png.height;
    switch (png.fault) {
        case PngCheck::Fault::None: verdict.status = PictureVerdict::Status::Found; break;
        case PngCheck::Fault::NotPng: verdict.status = PictureVerdict::Status::NotPng; break;
        case PngCheck::Fault::Broken: verdict.status = PictureVerdict::Status::Broken; break;
        case PngCheck::Fault::TooLarge: verdict.status = PictureVerdict::Status::TooLarge; break;
    }
    return verdict;
}

}  // namespace

int CheckReport::Errors() const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const Finding& f) { return f.severity == Severity::Error; }));
}

int CheckReport::Warnings() const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const Finding& f) { return f.severity == Severity::Warning; }));
}

int CheckReport::Notes() const { return static_cast<int>(findings.size()) - Errors() - Warnings(); }

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto escape = [&out](const char* format, unsigned value) {
        char code[8];
        std::snprintf(code, sizeof code, format, value);
        out += code;
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            escape("\\x%02X", c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            escape("\\x%02X", c);
            ++i;
            continue;
        }
        const unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
        if (c == 0xC2 && c1 < 0xA0) {
            escape("\\u%04X", c1);   // a C1 control, U+0080..U+009F
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string FormatFinding(const Finding& finding) {
    return Printable(finding.file + ":" + std::to_string(finding.line) + ": " +
                     (finding.severity == Severity::Error     ? "error: "
                                                          : finding.severity == Severity::Warning ? "warning: "
                                                                                                  : "note: ") + finding.reason);
}

CheckReport CheckBankTexts(const BankTexts& texts, std::string_view folder, const CheckOptions& options,
                           const PictureLookup& findPicture) {
    CheckReport report;
    check::Sink sink(report.findings, options.language);
    const std::string topicFile = Label(folder, FileName(BankFile::TopicList));
    const std::string unitListFile = Label(folder, FileName(BankFile::UnitList));
    const auto missing = [&](const std::string& file) {
        for (const Finding& refused : texts.refused) {
            if (refused.file == file) return report.findings.push_back(refused);
        }
        sink.Error(file, 1, sink.Say(Message::FileMissing));
    };

    check::TopicListInfo topics;
    if (texts.topicList) {
        topics = check::CheckTopicList(*texts.topicList, topicFile, options.topicButtons, sink);
    } else {
        missing(topicFile);
    }
    if (texts.unitList) {
        check::CheckUnitList(*texts.unitList, unitListFile, sink);
    } else {
        missing(unitListFile);
    }
    std::vector<int> withoutTopics;
    std::array<check::QuestionFileInfo, kUnitCount> unitInfos;
    std::vector<check::UnitFile> unitFiles;
    bool unitsReadable = true;
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const std::string file = Label(folder, FileName(BankFile::Unit, unit));
        const std::optional<std::string>& text = texts.units[unit - 1];
        if (!text) {
            missing(file);
            unitsReadable = false;
            continue;
        }
        unitInfos[unit - 1] = check::CheckQuestionFile(*text, file, false, findPicture, sink);
        const check::QuestionFileInfo& info = unitInfos[unit - 1];
        if (info.readable) CheckUnitAgainstTopics(unit, info, file, topics, topicFile, sink, withoutTopics);
        if (info.readable) unitFiles.push_back({file, &info});
    }
    if (!withoutTopics.empty()) {
        // The unit screen hides the button of a unit without topics.
        std::string units;
        for (int unit : withoutTopics) units += (units.empty() ? "" : ", ") + std::to_string(unit);
        sink.Warning(topicFile, 1, sink.Say(Message::UnitWithoutTopics, {units}));
    }
    const std::string allFile = Label(folder, FileName(BankFile::AllQuestions));
    if (texts.allQuestions) {
        const check::QuestionFileInfo all = check::CheckQuestionFile(*texts.allQuestions, allFile, true, findPicture, sink);
        // Copies are compared only when every question file could be read.
        if (all.readable && unitsReadable && unitFiles.size() == static_cast<std::size_t>(kUnitCount)) {
            check::CheckCopies(unitFiles, allFile, all, sink);
        }
        check::CheckDenemeWeights(texts.denemeWeights, Label(folder, std::string(kDenemeWeightsFile)),
                                  all.readable ? &*texts.allQuestions : nullptr, sink);
    } else {
        missing(allFile);
        check::CheckDenemeWeights(texts.denemeWeights, Label(folder, std::string(kDenemeWeightsFile)), nullptr, sink);
    }

    if (texts.solutions) {
        // An entry the app would never attach: its file and index hold no question
        // with its fingerprint.
        const std::string solutionsFile = Label(folder, std::string(kSolutionsFile));
        std::map<std::string, std::pair<xml::Document, xml::NodeList>> parsed;
        const SolutionsRead read = ReadSolutionsWithPlaces(*texts.solutions, solutionsFile);
        for (const SkippedSolution& skipped : read.skipped)
            sink.Warning(solutionsFile, skipped.place.line,
                         sink.Say(Message::SolutionSkipped,
                                  {std::to_string(skipped.place.entry), skipped.element, skipped.value}));
        const std::vector<SolutionEntry>& entries = read.entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const QuestionRef& ref = entries[i].question;
            const std::optional<std::string>* text = nullptr;
            for (int unit = 1; unit <= kUnitCount; ++unit)
                if (ref.file == FileName(BankFile::Unit, unit)) text = &texts.units[unit - 1];
            if (ref.file == FileName(BankFile::AllQuestions)) text = &texts.allQuestions;
            bool found = false;
            if (text && *text) {
                auto it = parsed.find(ref.file);
                if (it == parsed.end()) {
                    xml::Document doc = ParseBankText(**text, ref.file);
                    xml::NodeList questions = IndexQuestions(doc);
                    it = parsed.emplace(ref.file, std::make_pair(std::move(doc), std::move(questions))).first;
                }
                const xml::NodeList& questions = it->second.second;
                found = std::size_t(ref.index) < questions.Count() &&
                        Fingerprint(questions.At(std::size_t(ref.index))) == ref.fingerprint;
            }
            if (!found)
                sink.Warning(solutionsFile, read.places[i].line,
                             sink.Say(Message::SolutionNamesNoQuestion, {std::to_string(read.places[i].entry), ref.file,
                                                                         std::to_string(ref.index), ref.fingerprint}));
        }
    }

    // A companion file (solutions, weights, picture descriptions) refused unread: the app runs without
    // it, so its refusal is a warning.
    for (const Finding& refused : texts.refused) {
        for (const std::string_view name : {kSolutionsFile, kDenemeWeightsFile, kPictureDescriptionsFile}) {
            if (refused.file != Label(folder, std::string(name))) continue;
            report.findings.push_back(refused);
            report.findings.back().severity = Severity::Warning;
        }
    }

    check::NoteUndescribedPictures(texts, Label(folder, std::string(kPictureDescriptionsFile)), sink);
    SortFindings(report, folder);
    return report;
}

void SortFindings(CheckReport& report, std::string_view folder) {
    std::map<std::string, int> order;
    for (const std::string& name : AllFileNames()) order.emplace(Label(folder, name), static_cast<int>(order.size()));
    std::stable_sort(report.findings.begin(), report.findings.end(), [&](const Finding& a, const Finding& b) {
        const int fa = order.count(a.file) ? order[a.file] : -1;
        const int fb = order.count(b.file) ? order[b.file] : -1;
        return fa != fb ? fa < fb : a.line < b.line;
    });
}

CheckReport CheckBank(const std::filesystem::path& dir, const CheckOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        CheckReport report;
        report.findings.push_back({Severity::Error, dir.string(), 1, Say(options.language, Message::FolderMissing)});
        return report;
    }
    BankTexts texts;
    const auto read = [&](BankFile kind, int unit = 0) {
        return ReadFile(dir, FilePath(dir, kind, unit), Label(dir.string(), FileName(kind, unit)), options.language,
                        texts.refused);
    };
    for (int unit = 1; unit <= kUnitCount; ++unit) texts.units[unit - 1] = read(BankFile::Unit, unit);
    texts.allQuestions = read(BankFile::AllQuestions);
    texts.unitList = read(BankFile::UnitList);
    texts.topicList = read(BankFile::TopicList);
    const auto readCompanion = [&](std::string_view name) {
        return ReadFile(dir, dir / std::string(name), Label(dir.string(), std::string(name)), options.language,
                        texts.refused);
    };
    texts.solutions = readCompanion(kSolutionsFile);
    texts.denemeWeights = readCompanion(kDenemeWeightsFile);
    texts.pictureDescriptions = readCompanion(kPictureDescriptionsFile);

    std::vector<std::filesystem::path> roots{dir / kPicturesFolder};
    roots.insert(roots.end(), options.pictureRoots.begin(), options.pictureRoots.end());
    return CheckBankTexts(texts, dir.string(), options, [roots, &options](std::string_view name) {
        return FindPicture(roots, name, options.language);
    });
}

}  // namespace ov::bank
