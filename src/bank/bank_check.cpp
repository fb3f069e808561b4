// The bank check over a folder: reads the files, runs each file's check, then the
// rules between files (which unit a unit file holds, the topics of the topic list
// against the konu values), and orders the findings by file and line.
#include "bank/bank_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "bank/check_internal.h"

namespace ov::bank {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Label(std::string_view folder, const std::string& name) {
    if (folder.empty()) return name;
    return (std::filesystem::path(folder) / name).string();
}

// Cross-file rules of unit file `unit` against the topic list.
void CheckUnitAgainstTopics(int unit, const check::QuestionFileInfo& questions, const std::string& file,
                            const check::TopicListInfo& topics, const std::string& topicFile, check::Sink& sink) {
    int topicCount = 0;
    for (const check::TopicInfo& topic : topics.topics) topicCount += topic.unit == unit;
    std::map<int, int> answeredPerTopic;
    int ofUnit = 0;
    for (const check::QuestionInfo& q : questions.questions) {
        if (!q.unit || !q.topic) continue;
        const std::string where = "question " + std::to_string(q.index) + ": ";
        if (*q.unit != unit) {
            sink.Warning(file, q.line,
                         where + "a question of unit " + std::to_string(*q.unit) + "; the readers of unit " +
                             std::to_string(unit) + " never select it");
            continue;
        }
        ++ofUnit;
        if (q.answered) ++answeredPerTopic[*q.topic];
        if (topics.readable && (*q.topic < 1 || *q.topic > topicCount)) {
            sink.Warning(file, q.line,
                         where + "topic " + std::to_string(*q.topic) + " of unit " + std::to_string(unit) +
                             " has no topic button; the topic list gives the unit " + std::to_string(topicCount) +
                             " topics");
        }
    }
    if (ofUnit == 0) {
        sink.Warning(file, questions.rootLine, "holds no question of unit " + std::to_string(unit));
    }
    for (const check::TopicInfo& topic : topics.topics) {
        if (topic.unit != unit || answeredPerTopic.count(topic.place)) continue;
        sink.Warning(topicFile, topic.line,
                     "topic " + std::to_string(topic.index) + " (topic " + std::to_string(topic.place) + " of unit " +
                         std::to_string(unit) + ") has no question with an answer in " + FileName(BankFile::Unit, unit) +
                         "; its practice test would be empty");
    }
}

}  // namespace

int CheckReport::Errors() const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const Finding& f) { return f.severity == Severity::Error; }));
}

int CheckReport::Warnings() const { return static_cast<int>(findings.size()) - Errors(); }

std::string FormatFinding(const Finding& finding) {
    return finding.file + ":" + std::to_string(finding.line) + ": " +
           (finding.severity == Severity::Error ? "error: " : "warning: ") + finding.reason;
}

CheckReport CheckBankTexts(const BankTexts& texts, std::string_view folder, const CheckOptions& options,
                           const PictureLookup& pictureExists) {
    CheckReport report;
    check::Sink sink(report.findings);
    const std::string topicFile = Label(folder, FileName(BankFile::TopicList));
    const std::string unitListFile = Label(folder, FileName(BankFile::UnitList));
    const auto missing = [&](const std::string& file) { sink.Error(file, 1, "file is missing"); };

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
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const std::string file = Label(folder, FileName(BankFile::Unit, unit));
        const std::optional<std::string>& text = texts.units[unit - 1];
        if (!text) {
            missing(file);
            continue;
        }
        const check::QuestionFileInfo info = check::CheckQuestionFile(*text, file, false, pictureExists, sink);
        if (info.readable) CheckUnitAgainstTopics(unit, info, file, topics, topicFile, sink);
    }
    const std::string allFile = Label(folder, FileName(BankFile::AllQuestions));
    if (texts.allQuestions) {
        check::CheckQuestionFile(*texts.allQuestions, allFile, true, pictureExists, sink);
    } else {
        missing(allFile);
    }

    std::map<std::string, int> order;
    for (const std::string& name : AllFileNames()) order.emplace(Label(folder, name), static_cast<int>(order.size()));
    std::stable_sort(report.findings.begin(), report.findings.end(), [&](const Finding& a, const Finding& b) {
        const int fa = order.count(a.file) ? order[a.file] : -1;
        const int fb = order.count(b.file) ? order[b.file] : -1;
        return fa != fb ? fa < fb : a.line < b.line;
    });
    return report;
}

CheckReport CheckBank(const std::filesystem::path& dir, const CheckOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        CheckReport report;
        report.findings.push_back({Severity::Error, dir.string(), 1, "bank folder not found"});
        return report;
    }
    BankTexts texts;
    for (int unit = 1; unit <= kUnitCount; ++unit) texts.units[unit - 1] = ReadFile(FilePath(dir, BankFile::Unit, unit));
    texts.allQuestions = ReadFile(FilePath(dir, BankFile::AllQuestions));
    texts.unitList = ReadFile(FilePath(dir, BankFile::UnitList));
    texts.topicList = ReadFile(FilePath(dir, BankFile::TopicList));

    std::vector<std::filesystem::path> roots{dir / kPicturesFolder};
    roots.insert(roots.end(), options.pictureRoots.begin(), options.pictureRoots.end());
    const PictureLookup exists = [roots](std::string_view image) {
        const std::filesystem::path written(image);
        std::filesystem::path stem = written;
        stem.replace_extension();
        for (const std::filesystem::path& root : roots) {
            std::error_code ignored;
            if (std::filesystem::is_regular_file(root / written, ignored)) return true;
            for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp"}) {
                std::filesystem::path candidate = root / stem;
                candidate += ext;
                if (std::filesystem::is_regular_file(candidate, ignored)) return true;
            }
        }
        return false;
    };
    return CheckBankTexts(texts, dir.string(), options, exists);
}

}  // namespace ov::bank
