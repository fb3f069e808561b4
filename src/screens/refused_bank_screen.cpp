// RefusedBankScreen: filling the card and closing.
#include "screens/refused_bank_screen.h"

#include "platform/engine/application.h"

namespace {
struct Refusal {
    std::string summary;
    std::vector<std::string> messages;
};
Refusal& refusal() {
    static Refusal r;
    return r;
}
}  // namespace

void RefusedBankScreen::SetRefusal(std::string summary, std::vector<std::string> messages) {
    refusal() = {std::move(summary), std::move(messages)};
}

void RefusedBankScreen::Start() {
    const Refusal& r = refusal();
    if (summaryText) summaryText->text = r.summary;
    if (!messagesText) return;
    std::string text;
    const std::size_t shown = std::min(r.messages.size(), static_cast<std::size_t>(std::max(shownMessages, 0)));
    for (std::size_t i = 0; i < shown; ++i) text += (i ? "\n\n" : "") + r.messages[i];
    if (r.messages.size() > shown) text += "\n\n… (+" + std::to_string(r.messages.size() - shown) + ")";
    messagesText->text = text;
}

void RefusedBankScreen::Kapat() { ov::Application::Quit(); }

void RefusedBankScreen::Describe(ov::ClassBuilder<RefusedBankScreen>& c) {
    c.field("summaryText", &RefusedBankScreen::summaryText)
        .field("messagesText", &RefusedBankScreen::messagesText)
        .field("shownMessages", &RefusedBankScreen::shownMessages);
    c.op("Kapat", &RefusedBankScreen::Kapat);
}
