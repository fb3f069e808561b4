// The UTF-8 rule the bank check, the importer and the printed findings share:
// no overlong form, no surrogate, nothing past U+10FFFF.
#pragma once
#include <cstddef>
#include <string_view>

namespace ov::bank {

// Bytes of the well-formed UTF-8 sequence starting at text[at]; 0 when the bytes
// there start none (a stray continuation byte, a cut or overlong sequence, ...).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// Offset of the first byte that breaks UTF-8, or npos.
std::size_t FindBadUtf8(std::string_view text);

}  // namespace ov::bank
