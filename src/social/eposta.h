// Eposta: the second error-report component. Same fields and operation as
// ReportScript, its own subject and a body that starts with an empty line and
// a plain "Unite" label. Subject and body are URL-escaped like ReportScript's,
// so no character of a question's text can cut the body or add header fields.
#pragma once
#include <string>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/config.h"
#include "platform/engine/reflection.h"

class Eposta : public ov::Behaviour {
public:
    ov::Ref<ov::Text> soruText;   // the label with the current question's text

    void sendEMailToSingleRecipient();

    static void Describe(ov::ClassBuilder<Eposta>& c);
    // The body before escaping: "\nUnite: U\nKonu: K\n" + the question text.
    static std::string Body(int unite, int konu, const std::string& question);

private:
    std::string email_string = ov::Config::Get("mail.support");
    std::string subject_string = "Ovelta Uygulaması, Hata Bildirimi";
};
