// What both error-report components share: the unit and topic of the report
// and the mailto link. The numbers come from the exam component while its
// screen is loaded; anywhere else (a practice test, or a screen left after an
// exam, whose registered instance still holds that exam's numbers) from the
// preferences `Unite` and `Konu` the current screen's test was started with.
#pragma once
#include <string>

namespace ovelta::social {

struct ReportNumbers {
    int unite = 0;
    int konu = 0;
};
ReportNumbers CurrentReportNumbers();

// "mailto:" + address + "?subject=" + subject + "&body=" + body, with subject
// and body already escaped by the caller; the address is written as it is.
std::string MailLink(const std::string& address, const std::string& escapedSubject,
                     const std::string& escapedBody);

}  // namespace ovelta::social
