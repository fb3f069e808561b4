// The question lookup: the bank's question files, parsed again only when their text changes.
#include "bank/question_lookup.h"

#include <map>
#include <string>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "platform/engine/resources.h"

namespace ov::bank {

bool IsQuestionFile(const std::string& file) {
    if (file == FileName(BankFile::AllQuestions)) return true;
    for (int unit = 1; unit <= kUnitCount; ++unit)
        if (file == FileName(BankFile::Unit, unit)) return true;
    return false;
}

// The last parse of each question file, with the text it was made from.
struct ParsedFile {
    std::string text;
    xml::Document doc;
    xml::NodeList questions;   // the file's question list, selected once
    int count = 0;
};

namespace {
const ParsedFile& Current(const std::string& file) {
    static std::map<std::string, ParsedFile> parsed;
    const auto loaded = Resources::LoadText("bank/" + file);
    const std::string text = loaded ? loaded->text : std::string();
    auto [it, fresh] = parsed.try_emplace(file);
    if (fresh || it->second.text != text) {
        it->second.text = text;
        it->second.doc = loaded ? ParseBankText(text, file) : xml::Document();
        it->second.questions = IndexQuestions(it->second.doc);
        it->second.count = int(CountQuestions(it->second.doc));
    }
    return it->second;
}
}  // namespace

xml::Node QuestionLookup::Find(const QuestionRef& ref) {
    if (!IsQuestionFile(ref.file)) return {};
    auto [it, fresh] = docs_.try_emplace(ref.file, nullptr);
    if (fresh) it->second = &Current(ref.file);
    const ParsedFile& file = *it->second;
    if (ref.index < 0 || ref.index >= file.count) return {};
    const xml::Node question = EntryAt(file.questions, ref.index, {ref.file, ref.index});
    return question && Fingerprint(question) == ref.fingerprint ? question : xml::Node();
}

}  // namespace ov::bank
