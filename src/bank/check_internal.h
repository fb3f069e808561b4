// Internal to the bank check: the finding sink, the opening steps every file
// shares, and what each file's check hands to the cross-file rules.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_check.h"
#include "platform/xml/document.h"

namespace ov::bank::check {

class Sink {
public:
    Sink(std::vector<Finding>& out, Language language) : out_(out), language_(language) {}
    Language language() const { return language_; }
    // The message in the check's language.
    std::string Say(Message message, std::initializer_list<std::string_view> args = {}) const {
        return bank::Say(language_, message, args);
    }
    void Error(const std::string& file, int line, std::string reason) { Add(Severity::Error, file, line, std::move(reason)); }
    void Warning(const std::string& file, int line, std::string reason) { Add(Severity::Warning, file, line, std::move(reason)); }
    void Note(const std::string& file, int line, std::string reason) { Add(Severity::Note, file, line, std::move(reason)); }

private:
    void Add(Severity severity, const std::string& file, int line, std::string reason) {
        out_.push_back({severity, file, line < 1 ? 1 : line, std::move(reason)});
    }
    std::vector<Finding>& out_;
    Language language_;
};

int LineOf(const xml::Node& node);                 // 1 when unknown
std::string Trimmed(std::string_view text);
std::string Quote(std::string_view text);
std::string DescribeKind(const xml::Node& node, const Sink& sink);   // "a comment", "the text \"x\"", ...
// Counting as people do: entry index 0 is question 1.
std::string Counted(int index);

// Valid UTF-8, well-formed XML, the named root, no second element of the root's
// name and no entry element outside the root. nullopt (with the errors reported)
// when the entries can not be read.
std::optional<xml::Document> OpenFile(std::string_view text, const std::string& file, std::string_view root,
                                      std::string_view entry, Sink& sink);

struct QuestionInfo {
    int index = 0;
    int line = 1;
    std::optional<int> unit;
    std::optional<int> topic;
    bool answered = false;
    // What a copy in the other file must repeat: soru, cevapA..cevapE, cevap and
    // image, each as its inner markup without the white space around it.
    std::array<std::string, 8> content;
};

struct QuestionFileInfo {
    bool readable = false;
    int rootLine = 1;
    std::vector<QuestionInfo> questions;
};

QuestionFileInfo CheckQuestionFile(std::string_view text, const std::string& file, bool allQuestions,
                                   const PictureLookup& findPicture, Sink& sink);

struct TopicInfo {
    int index = 0;
    int line = 1;
    int unit = 0;
    int place = 0;   // 1-based place among the topics of its unit
};

struct TopicListInfo {
    bool readable = false;
    std::vector<TopicInfo> topics;
};

// hepsi.xml against the unit files: a question whose copy differs (its text, an
// option, the answer or the picture) is a warning at both lines, one that only
// one side holds a warning at its own line. Copies are paired by unit, topic and
// everything else first, then by unit, topic and text, then by unit, topic and the
// rest; hepsi.xml's order is its own, and it may repeat a question word for word.
struct UnitFile {
    std::string file;
    const QuestionFileInfo* info;
};
void CheckCopies(const std::vector<UnitFile>& units, const std::string& allFile, const QuestionFileInfo& all, Sink& sink);

// deneme_agirliklari.xml (absent: nullopt) against hepsi.xml's questions
// (`allText`, null when that file could not be read).
void CheckDenemeWeights(const std::optional<std::string>& weights, const std::string& weightsFile,
                        const std::string* allText, Sink& sink);

TopicListInfo CheckTopicList(std::string_view text, const std::string& file, int topicButtons, Sink& sink);
void CheckUnitList(std::string_view text, const std::string& file, Sink& sink);

// One note at `file` (the descriptions file) when questions show pictures it
// does not describe: how many and the first few.
void NoteUndescribedPictures(const BankTexts& texts, const std::string& file, Sink& sink);

}  // namespace ov::bank::check
