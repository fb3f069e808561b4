// The unit and topic of an error report, and the mailto link.
#include "social/report_mail.h"

#include "exam/load_exam.h"
#include "platform/engine/preferences.h"

namespace ovelta::social {

ReportNumbers CurrentReportNumbers() {
    if (LoadExam::instance && !LoadExam::instance->isDestroyed())
        return {LoadExam::instance->uniteNo, LoadExam::instance->konuNo};
    return {ov::Prefs().GetInt("Unite"), ov::Prefs().GetInt("Konu")};
}

std::string MailLink(const std::string& address, const std::string& escapedSubject,
                     const std::string& escapedBody) {
    return "mailto:" + address + "?subject=" + escapedSubject + "&body=" + escapedBody;
}

}  // namespace ovelta::social
