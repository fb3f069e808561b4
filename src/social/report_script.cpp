// ReportScript: body, escaping and the mail link.
#include "social/report_script.h"

#include "platform/engine/application.h"
#include "social/report_mail.h"
#include "social/url_escape.h"

void ReportScript::Describe(ov::ClassBuilder<ReportScript>& c) {
    c.field("soruText", &ReportScript::soruText)
        .state("email_string", &ReportScript::email_string)
        .state("subject_string", &ReportScript::subject_string)
        .op("sendEMailToSingleRecipient", &ReportScript::sendEMailToSingleRecipient);
}

std::string ReportScript::Body(int unite, int konu, const std::string& question) {
    return "Ünite: " + std::to_string(unite) + "\nKonu: " + std::to_string(konu) + "\n" + question;
}

std::string ReportScript::EscapeURLFunction(const std::string& url) {
    return ovelta::social::EscapeUrlForMail(url);
}

void ReportScript::sendEMailToSingleRecipient() {
    auto numbers = ovelta::social::CurrentReportNumbers();
    std::string body = ovelta::social::WithSolutionFault(Body(numbers.unite, numbers.konu, soruText->text));
    StartCoroutine(ovelta::social::SendReport(
        email_string, subject_string, body,
        ovelta::social::MailLink(email_string, EscapeURLFunction(subject_string), EscapeURLFunction(body))));
}
