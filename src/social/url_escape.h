// URL escaping of texts that go into a link: the engine's escaping (UTF-8
// bytes; a space becomes "+"; control bytes, bytes above 126 and the reserved
// characters & ; : < > = ? ' / \ ! # % + $ , { } | ^ [ ] @ " ` become "%xx" in
// lower-case hex; every other byte stays) and the mail form built on it, in
// which every "+" of the result becomes "%20".
#pragma once
#include <string>
#include <string_view>

namespace ovelta::social {

std::string EscapeUrl(std::string_view text);
// EscapeUrl, then every "+" replaced by "%20": only spaces end up as "%20",
// since a "+" of the text was already escaped as "%2b".
std::string EscapeUrlForMail(std::string_view text);

}  // namespace ovelta::social
