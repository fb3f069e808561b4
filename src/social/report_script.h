// ReportScript: the question error report by mail. Its button opens the mail
// app with a message to the support mailbox whose body names the unit, the
// topic and the question text on screen; subject and body are URL-escaped.
#pragma once
#include <string>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/config.h"
#include "platform/engine/reflection.h"

class ReportScript : public ov::Behaviour {
public:
    ov::Ref<ov::Text> soruText;   // the label with the current question's text

    void sendEMailToSingleRecipient();

    static void Describe(ov::ClassBuilder<ReportScript>& c);
    // The body before escaping: "Ünite: U\nKonu: K\n" + the question text.
    static std::string Body(int unite, int konu, const std::string& question);

private:
    std::string EscapeURLFunction(const std::string& url);
    std::string email_string = ov::Config::Get("mail.support");
    // Verbatim: this component's subject names another of the maker's apps (Eposta's names Ovelta).
    std::string subject_string = "Morrest Uygulaması, Hata Bildirimi";
};
