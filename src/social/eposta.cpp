// Eposta: body, escaping and the mail link.
#include "social/eposta.h"

#include "platform/engine/application.h"
#include "social/report_mail.h"
#include "social/url_escape.h"

void Eposta::Describe(ov::ClassBuilder<Eposta>& c) {
    c.field("soruText", &Eposta::soruText)
        .state("email_string", &Eposta::email_string)
        .state("subject_string", &Eposta::subject_string)
        .op("sendEMailToSingleRecipient", &Eposta::sendEMailToSingleRecipient);
}

std::string Eposta::Body(int unite, int konu, const std::string& question) {
    return "\nUnite: " + std::to_string(unite) + "\nKonu: " + std::to_string(konu) + "\n" + question;
}

void Eposta::sendEMailToSingleRecipient() {
    auto numbers = ovelta::social::CurrentReportNumbers();
    std::string body = ovelta::social::WithSolutionFault(Body(numbers.unite, numbers.konu, soruText->text));
    StartCoroutine(ovelta::social::SendReport(
        email_string, subject_string, body,
        ovelta::social::MailLink(email_string, ovelta::social::EscapeUrlForMail(subject_string),
                                 ovelta::social::EscapeUrlForMail(body))));
}
