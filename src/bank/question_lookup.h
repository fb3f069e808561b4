// Finding the question a stored reference names in the bank the app runs on:
// each question file read once per lookup and parsed only when its text differs
// from the last parse kept for the process (the main menu's entries check at
// every start), and the question returned only while its fingerprint still
// matches (a changed or removed question is gone).
// The stores that bring questions back (the mistakes drill, the review session)
// gather their questions through it.
#pragma once
#include <map>
#include <string>

#include "bank/question_ref.h"
#include "platform/xml/document.h"

namespace ov::bank {

// Only the question files of a bank are places a stored reference may name: a
// stored name never becomes a path of its own.
bool IsQuestionFile(const std::string& file);

struct ParsedFile;

class QuestionLookup {
public:
    // The question `ref` names when its fingerprint still matches, else null.
    xml::Node Find(const QuestionRef& ref);

private:
    std::map<std::string, const ParsedFile*> docs_;   // this lookup's files, read once each
};

}  // namespace ov::bank
