// Fuzz target for the importers: on any source text each reader and the bank
// writer must neither crash nor hang, and what the writer lays out must pass the
// bank check with no error (pictures taken as found). The first byte picks the
// format: Moodle XML, GIFT, Aiken or CSV.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bank/bank_check.h"
#include "bank/import/bank_writer.h"
#include "bank/import/source_formats.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        ov::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    using ov::bank::import::SourceFormat;
    const SourceFormat format = static_cast<SourceFormat>(data[0] % 4);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // No picture file is looked up: the folder does not exist.
    ov::bank::import::ImportedBank bank = ov::bank::import::ReadSource(format, text, "/nonexistent-import-fuzz");
    if (bank.failure) return 0;
    const ov::bank::import::BankLayout layout = ov::bank::import::LayOutBank(bank);

    ov::bank::BankTexts texts;
    for (int unit = 0; unit < ov::bank::kUnitCount; ++unit) texts.units[unit] = layout.units[unit];
    texts.allQuestions = layout.allQuestions;
    texts.unitList = layout.unitList;
    texts.topicList = layout.topicList;
    const ov::bank::CheckOptions options;
    const ov::bank::CheckReport report = ov::bank::CheckBankTexts(
        texts, "fuzz", options, [](std::string_view) { return ov::bank::PictureVerdict{}; });
    ov::Log::TakeRecorded();
    // An error here is a fault of the importer: it wrote a bank the app would refuse.
    if (report.HasErrors()) std::abort();
    return 0;
}
