// The message table's lookup, placeholder filling and the locale rule.
#include "bank/check_messages.h"

#include <cstdlib>

namespace ov::bank {
namespace {

const MessageEntry kEntries[] = {
#define OV_BANK_MESSAGE_ENTRY(id, en, tr) {#id, en, tr},
    OV_BANK_MESSAGES(OV_BANK_MESSAGE_ENTRY)
#undef OV_BANK_MESSAGE_ENTRY
};

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    std::string_view chosen = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    return chosen.starts_with("tr") ? Language::Turkish : Language::English;
}

Language LanguageFromEnvironment() { return LanguageFromLocale(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")); }

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const std::size_t arg = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (arg < args.size()) out.append(*(args.begin() + arg));
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

std::string Say(Language language, Message message, std::initializer_list<std::string_view> args) {
    const MessageEntry& entry = kEntries[static_cast<int>(message)];
    return FillPlaceholders(language == Language::Turkish ? entry.turkish : entry.english, args);
}

const std::vector<MessageEntry>& AllMessages() {
    static const std::vector<MessageEntry> all(std::begin(kEntries), std::end(kEntries));
    return all;
}

}  // namespace ov::bank
