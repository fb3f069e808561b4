// What Emscripten 3.1.6's libc++ and musl lack and the app uses, included
// ahead of every file of the browser build (-include):
//  - std::from_chars, the shortest std::to_chars and the fixed-precision
//    std::to_chars for float and double (libc++ has only the integer forms);
//  - renameat2 with RENAME_NOREPLACE (a Linux call): the page runs one thread,
//    so "fail when the target exists, else rename" has no race.
#pragma once
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace std {
namespace emscripten_compat {
template <class T, T (*Convert)(const char*, char**)>
from_chars_result FromChars(const char* first, const char* last, T& value) {
    // from_chars takes no leading space and no '+'; strtod would.
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
        return {first, errc::invalid_argument};
    std::string copy(first, last);
    char* end = nullptr;
    errno = 0;
    T parsed = Convert(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - copy.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

// The fewest significant digits that read back as the same value.
template <class T>
to_chars_result ToChars(char* first, char* last, T value, int maxDigits) {
    char buf[64];
    int n = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        n = snprintf(buf, sizeof buf, "%.*g", digits, double(value));
        if (T(strtod(buf, nullptr)) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, errc{}};
}
}  // namespace emscripten_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return emscripten_compat::FromChars<double, strtod>(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return emscripten_compat::FromChars<float, strtof>(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return emscripten_compat::ToChars(first, last, value, 17);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return emscripten_compat::ToChars(first, last, value, 9);
}
// chars_format::fixed with a precision ("%.*f" in the C locale the page runs in).
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    char buf[400];
    int n = format == chars_format::fixed ? snprintf(buf, sizeof buf, "%.*f", precision, value)
                                          : snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (n < 0 || n >= int(sizeof buf) || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, errc{}};
}
}  // namespace std
#endif

#include <fcntl.h>
#include <stdio.h>
#include <errno.h>
#include <sys/stat.h>
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
static inline int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned flags) {
    struct stat st;
    if ((flags & RENAME_NOREPLACE) && fstatat(newdirfd, newpath, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return renameat(olddirfd, oldpath, newdirfd, newpath);
}
#endif
