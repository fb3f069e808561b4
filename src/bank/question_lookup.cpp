// The question lookup: the bank's question files, parsed once each.
#include "bank/question_lookup.h"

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

xml::Node QuestionLookup::Find(const QuestionRef& ref) {
    if (!IsQuestionFile(ref.file)) return {};
    auto [it, fresh] = docs_.try_emplace(ref.file);
    if (fresh) {
        const auto text = Resources::LoadText("bank/" + ref.file);
        if (text) it->second = ParseBankText(text->text, ref.file);
    }
    if (ref.index < 0 || ref.index >= int(CountQuestions(it->second))) return {};
    const xml::Node question = EntryAt(IndexQuestions(it->second), ref.index, {ref.file, ref.index});
    return question && Fingerprint(question) == ref.fingerprint ? question : xml::Node();
}

}  // namespace ov::bank
