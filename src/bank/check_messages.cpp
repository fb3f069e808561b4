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

std::string ParserReason(std::string_view reason, Language language) {
    static const std::pair<std::string_view, std::string_view> kTurkish[] = {
        {"Could not determine tag type", "etiketin türü anlaşılamadı"},
        {"Error parsing document declaration/processing instruction", "XML bildirimi ya da işleme yönergesi bozuk"},
        {"Error parsing comment", "açıklama <!-- --> bozuk"},
        {"Error parsing CDATA section", "CDATA bölümü bozuk"},
        {"Error parsing document type declaration", "belge türü bildirimi bozuk"},
        {"Error parsing PCDATA section", "metin bozuk"},
        {"Error parsing start element tag", "açılış etiketi bozuk"},
        {"Error parsing element attribute", "etiketin özniteliği bozuk"},
        {"Error parsing end element tag", "kapanış etiketi bozuk"},
        {"Start-end tags mismatch", "açılış ve kapanış etiketleri uyuşmuyor"},
        {"No document element found", "kök öğe yok"},
        {"Unable to append nodes: root is not an element or document", "düğümler eklenemiyor"},
        {"Could not allocate memory", "bellek yetmedi"},
        {"Internal error occurred", "iç hata"},
        {"more than one root element", "birden çok kök öğe"},
        {"text outside the root element", "kök öğenin dışında metin"},
        {"no root element", "kök öğe yok"},
        {"'&' that starts no character reference (write &amp;)", "hiçbir karakter başvurusu başlatmayan bir '&'"},
        {"a NUL character", "NUL karakteri"},
    };
    if (language != Language::Turkish) {
        // The reader's own advice for '&' is not this system's rule (a lone & can not be shown).
        if (reason == "'&' that starts no character reference (write &amp;)") return "an '&' that starts no character reference";
        return std::string(reason);
    }
    for (const auto& [english, turkish] : kTurkish) {
        if (reason == english) return std::string(turkish);
    }
    return std::string(reason);
}

bool IsStrayAngleReason(std::string_view reason) {
    return reason == "Error parsing start element tag" || reason == "Could not determine tag type";
}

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
