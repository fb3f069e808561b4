// RefusedBankScreen: the window shown instead of the app when the start-up check
// refuses a teacher's bank. It shows where the bank is, how many errors it has and
// the first messages of the check as the checker prints them, and closes the app
// with its button. The check's outcome is handed over before the window opens.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class RefusedBankScreen : public ov::Behaviour {
public:
    // What the check found: the summary line and the messages in check order.
    static void SetRefusal(std::string summary, std::vector<std::string> messages);

    ov::Ref<ov::Text> summaryText;    // "… has 3 error(s); the app does not start on it"
    ov::Ref<ov::Text> messagesText;   // the first messages, one a line
    int shownMessages = 8;            // how many messages the card holds

    void Start() override;
    void Kapat();   // closes the app

    static void Describe(ov::ClassBuilder<RefusedBankScreen>& c);
};
