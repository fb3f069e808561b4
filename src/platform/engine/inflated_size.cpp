// The deflate decoder without output: canonical Huffman codes decoded a bit at a
// time (as zlib's reference decoder "puff" does), with zlib's own rules for what
// is invalid: an over-subscribed or (but for a single one-bit code) incomplete
// code, no end-of-block code, a repeat with nothing before it, a distance past
// the start of the output, a length or distance symbol that does not exist. As in
// zlib, the header's window size bounds nothing (distances reach 32 KiB).
#include "platform/engine/inflated_size.h"

#include <array>
#include <string>

namespace ov {
namespace {

constexpr int kMaxBits = 15;
constexpr int kMaxLiteralCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr int kFixedLiteralCodes = 288;

using Status = InflatedSize::Status;

// Input bits, least significant first; reading past the end sets `ended`.
struct Bits {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint32_t buffer = 0;
    int count = 0;
    bool ended = false;

    std::uint32_t Take(int need) {
        std::uint32_t value = buffer;
        while (count < need) {
            if (at == size) {
                ended = true;
                return 0;
            }
            value |= std::uint32_t{data[at++]} << count;
            count += 8;
        }
        buffer = value >> need;
        count -= need;
        return value & ((std::uint32_t{1} << need) - 1);
    }
    void ToByte() {
        buffer = 0;
        count = 0;
    }
};

struct Huffman {
    std::array<short, kMaxBits + 1> count{};   // codes of each length
    std::array<short, kFixedLiteralCodes> symbol{};   // symbols by code

    // Builds the code from code lengths; 0 when complete, > 0 when incomplete,
    // < 0 when over-subscribed.
    int Build(const short* length, int n) {
        count.fill(0);
        for (int s = 0; s < n; ++s) ++count[length[s]];
        if (count[0] == n) return 0;
        int left = 1;
        for (int len = 1; len <= kMaxBits; ++len) {
            left <<= 1;
            left -= count[len];
            if (left < 0) return left;
        }
        std::array<short, kMaxBits + 1> offset{};
        for (int len = 1; len < kMaxBits; ++len) offset[len + 1] = static_cast<short>(offset[len] + count[len]);
        for (int s = 0; s < n; ++s) {
            if (length[s] != 0) symbol[offset[length[s]]++] = static_cast<short>(s);
        }
        return left;
    }
    // The next symbol; -1 when the input ends, -2 for a code that is not in the table.
    int Decode(Bits& in) const {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>(in.Take(1));
            if (in.ended) return -1;
            const int n = count[len];
            if (code - n < first) return symbol[index + (code - first)];
            index += n;
            first = (first + n) << 1;
            code <<= 1;
        }
        return -2;
    }
};

constexpr short kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr short kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr short kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                     193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr short kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Counter {
    Bits in;
    std::uint64_t limit;
    std::uint64_t bytes = 0;
    std::string* out = nullptr;   // the output, when it is wanted

    Status Stored() {
        in.ToByte();
        if (in.size - in.at < 4) return Status::CutShort;
        const unsigned length = in.data[in.at] | (unsigned{in.data[in.at + 1]} << 8);
        const unsigned check = in.data[in.at + 2] | (unsigned{in.data[in.at + 3]} << 8);
        in.at += 4;
        if (length != (~check & 0xFFFFu)) return Status::Broken;
        if (bytes + length > limit) return Status::TooLong;
        if (in.size - in.at < length) {
            bytes += in.size - in.at;
            in.at = in.size;
            return Status::CutShort;
        }
        if (out) out->append(reinterpret_cast<const char*>(in.data + in.at), length);
        in.at += length;
        bytes += length;
        return Status::Complete;
    }

    Status Codes(const Huffman& literals, const Huffman& distances) {
        for (;;) {
            int symbol = literals.Decode(in);
            if (symbol == -1) return Status::CutShort;
            if (symbol < 0) return Status::Broken;
            if (symbol == 256) return Status::Complete;
            if (symbol < 256) {
                if (++bytes > limit) return Status::TooLong;
                if (out) out->push_back(static_cast<char>(symbol));
                continue;
            }
            symbol -= 257;
            if (symbol >= 29) return Status::Broken;
            const std::uint64_t length = kLengthBase[symbol] + in.Take(kLengthExtra[symbol]);
            const int code = distances.Decode(in);
            if (code == -1 || in.ended) return Status::CutShort;
            if (code < 0 || code >= kMaxDistanceCodes) return Status::Broken;
            const std::uint64_t distance = kDistanceBase[code] + in.Take(kDistanceExtra[code]);
            if (in.ended) return Status::CutShort;
            if (distance > bytes) return Status::Broken;
            bytes += length;
            if (bytes > limit) return Status::TooLong;
            if (out) {
                for (std::uint64_t k = 0; k < length; ++k) out->push_back((*out)[out->size() - distance]);
            }
        }
    }

    Status Fixed() {
        static const std::array<Huffman, 2> codes = [] {
            std::array<Huffman, 2> built;
            std::array<short, kFixedLiteralCodes> lengths{};
            for (int s = 0; s < kFixedLiteralCodes; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            built[0].Build(lengths.data(), kFixedLiteralCodes);
            std::array<short, kMaxDistanceCodes> distance{};
            distance.fill(5);
            built[1].Build(distance.data(), kMaxDistanceCodes);
            return built;
        }();
        return Codes(codes[0], codes[1]);
    }

    Status Dynamic() {
        const int literalCount = static_cast<int>(in.Take(5)) + 257;
        const int distanceCount = static_cast<int>(in.Take(5)) + 1;
        const int lengthCodeCount = static_cast<int>(in.Take(4)) + 4;
        if (in.ended) return Status::CutShort;
        if (literalCount > kMaxLiteralCodes || distanceCount > kMaxDistanceCodes) return Status::Broken;
        static constexpr short kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::array<short, kMaxLiteralCodes + kMaxDistanceCodes> lengths{};
        for (int k = 0; k < lengthCodeCount; ++k) lengths[kOrder[k]] = static_cast<short>(in.Take(3));
        if (in.ended) return Status::CutShort;
        Huffman lengthCode;
        if (lengthCode.Build(lengths.data(), 19) != 0) return Status::Broken;   // must be complete
        lengths.fill(0);
        const int total = literalCount + distanceCount;
        for (int k = 0; k < total;) {
            int symbol = lengthCode.Decode(in);
            if (symbol == -1) return Status::CutShort;
            if (symbol < 0) return Status::Broken;
            if (symbol < 16) {
                lengths[k++] = static_cast<short>(symbol);
                continue;
            }
            short repeated = 0;
            int times;
            if (symbol == 16) {
                if (k == 0) return Status::Broken;   // nothing to repeat
                repeated = lengths[k - 1];
                times = 3 + static_cast<int>(in.Take(2));
            } else if (symbol == 17) {
                times = 3 + static_cast<int>(in.Take(3));
            } else {
                times = 11 + static_cast<int>(in.Take(7));
            }
            if (in.ended) return Status::CutShort;
            if (k + times > total) return Status::Broken;
            while (times-- > 0) lengths[k++] = repeated;
        }
        if (lengths[256] == 0) return Status::Broken;   // no end-of-block code
        // An incomplete code is allowed only as a single one-bit code.
        Huffman literals, distances;
        const int literalFit = literals.Build(lengths.data(), literalCount);
        if (literalFit < 0 || (literalFit > 0 && literalCount != literals.count[0] + literals.count[1])) return Status::Broken;
        const int distanceFit = distances.Build(lengths.data() + literalCount, distanceCount);
        if (distanceFit < 0 || (distanceFit > 0 && distanceCount != distances.count[0] + distances.count[1])) {
            return Status::Broken;
        }
        return Codes(literals, distances);
    }
};

// Every block to the final one, or to the first fault.
InflatedSize RunDeflateBlocks(Counter& counter) {
    InflatedSize result;
    for (bool last = false; !last;) {
        last = counter.in.Take(1) == 1;
        const std::uint32_t type = counter.in.Take(2);
        if (counter.in.ended) {
            result.status = Status::CutShort;
            break;
        }
        result.status = type == 0 ? counter.Stored() : type == 1 ? counter.Fixed() : type == 2 ? counter.Dynamic() : Status::Broken;
        if (result.status != Status::Complete) break;
    }
    result.bytes = counter.bytes;
    return result;
}

}  // namespace

InflatedSize CountInflatedBytes(const std::uint8_t* data, std::size_t size, std::uint64_t limit) {
    InflatedSize result;
    if (size < 2) {
        result.status = Status::CutShort;
        return result;
    }
    // The zlib header: deflate, a window of at most 32 KiB, its check, no preset dictionary.
    const unsigned cmf = data[0];
    const unsigned flg = data[1];
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20) != 0) return result;
    Counter counter{Bits{data + 2, size - 2}, limit};
    return RunDeflateBlocks(counter);
}

InflatedSize InflateRaw(const std::uint8_t* data, std::size_t size, std::uint64_t limit, std::string& out) {
    out.clear();
    Counter counter{Bits{data, size}, limit};
    counter.out = &out;
    return RunDeflateBlocks(counter);
}

}  // namespace ov
