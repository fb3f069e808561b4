// The import's message table: lookup and placeholder filling.
#include "bank/import/import_messages.h"

namespace ov::bank::import {
namespace {

// Turns a message id and its arguments into a finished English or Turkish sentence. The table is
// expanded from the same macro list that generates ImportMessage, so an id's number is also its
// row here. Say picks the row, then the language, and leaves the arguments to FillPlaceholders.
// QuestionCalled builds a phrase that callers pass on as an argument of a second message.
struct Entry {
    std::string_view english;
    std::string_view turkish;
};

// The views point at string literals, which live as long as the program, so no row owns or copies
// its text. Row order has to stay that of the enum. Both come from OV_IMPORT_MESSAGES, so a row
// added by hand here would shift every message after it.
const Entry kEntries[] = {
#define OV_IMPORT_MESSAGE_ENTRY(id, en, tr) {en, tr},
    OV_IMPORT_MESSAGES(OV_IMPORT_MESSAGE_ENTRY)
#undef OV_IMPORT_MESSAGE_ENTRY
};

}  // namespace

std::string Say(Language language, ImportMessage message, std::initializer_list<std::string_view> args) {
    // The index has no bounds check: it holds for the named enumerators, not for an arbitrary
    // integer cast to ImportMessage.
    const Entry& entry = kEntries[static_cast<int>(message)];
    // Every language other than Turkish falls to the English text.
    return FillPlaceholders(language == Language::Turkish ? entry.turkish : entry.english, args);
}

// An empty name gets its own message, so the result reads `question` rather than `question ""`.
// With the name Soru 3 it gives `question "Soru 3"` in English and `"Soru 3" sorusu` in Turkish.
std::string QuestionCalled(Language language, std::string_view name) {
    return name.empty() ? Say(language, ImportMessage::QuestionUnnamed)
                        : Say(language, ImportMessage::QuestionNamed, {name});
}

}  // namespace ov::bank::import
