// What both error-report components share: the unit and topic of the report
// and the mailto link. The numbers are those of the question on screen, its own
// `unite` and `konu` elements, from the exam or practice component whose screen
// is loaded (so a report from a mixed test names the question's real unit, not
// 11 to 13). A question whose elements cannot be read gives that component's
// chosen unit and topic; with neither screen loaded, the preferences `Unite` and
// `Konu` the last test was started with.
#pragma once
#include <string>

#include "platform/engine/routine.h"

namespace ovelta::social {

struct ReportNumbers {
    int unite = 0;
    int konu = 0;
};
ReportNumbers CurrentReportNumbers();

// The body of a report sent while the shown question's worked solution is open
// gains a last line "\nÇözümde hata": the fault is in the solution, not the
// question. Any other report's body comes back unchanged.
std::string WithSolutionFault(std::string body);

// "mailto:" + address + "?subject=" + subject + "&body=" + body, with subject
// and body already escaped by the caller; the address is written as it is.
std::string MailLink(const std::string& address, const std::string& escapedSubject,
                     const std::string& escapedBody);

// Opens the mail link; when no mail program takes it (the link fails at once or
// within a few seconds), the report's address and text come up in the share
// sheet instead, whose "Metni Kopyala" puts them on the clipboard. Run as a
// routine of the report component.
ov::Routine SendReport(std::string address, std::string subject, std::string body, std::string link);

}  // namespace ovelta::social
