// Fuzz target: crafted values of the keys the statistics folder reads back (the
// mistakes list with its streaks, the topics' best rates, the test history)
// through an in-memory preferences store over a three-question bank, run under
// the undefined-behaviour sanitizer. The first lines of the input are the
// streaks of three well-formed entries (so the drill reaches them: numbers up to
// and past the int range), the rest is appended raw to every value; the first
// bytes pick the drill's answers. After the drill every streak read back is a
// count, never negative.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "bank/bank_read.h"
#include "bank/question_ref.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "stats/mistakes_store.h"
#include "stats/test_history.h"
#include "stats/topic_progress.h"

namespace {

const char* const kBank =
    "<questions>"
    "<question><unite>1</unite><konu>1</konu><soru>Bir</soru><cevap>1</cevap></question>"
    "<question><unite>1</unite><konu>1</konu><soru>İki</soru><cevap>2</cevap></question>"
    "<question><unite>1</unite><konu>2</konu><soru>Üç</soru><cevap>3</cevap></question>"
    "</questions>";

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The fingerprints of the bank's questions, as the mistakes store names them.
const std::string& FingerprintOf(int index) {
    static const auto prints = [] {
        std::vector<std::string> out;
        const ov::xml::Document doc = ov::bank::ParseBankText(kBank, "unite1.xml");
        const ov::xml::NodeList questions = ov::bank::IndexQuestions(doc);
        for (int i = 0; i < 3; ++i) out.push_back(ov::bank::Fingerprint(ov::bank::EntryAt(questions, i, {"unite1.xml", i})));
        return out;
    }();
    return prints[size_t(index)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        ov::Log::SetEcho(false);
        const auto root = std::filesystem::temp_directory_path() / ("ov-stored-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "bank");
        std::ofstream(root / "bank" / "unite1.xml") << kBank;
        ov::Resources::SetAssetRoot(root.string());
        ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
        return true;
    }();
    (void)once;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string rest = input;
    std::string mistakes;
    for (int i = 0; i < 3; ++i) {
        const size_t end = rest.find('\n');
        const std::string streak = rest.substr(0, end);
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
        mistakes += "unite1.xml|" + std::to_string(i) + "|" + FingerprintOf(i) + "|" + streak + "\n";
    }
    auto& prefs = ov::Prefs();
    prefs.DeleteAll();
    prefs.SetString(std::string(ovelta::mistakes::kKey), mistakes + rest);
    prefs.SetString(std::string(ovelta::progress::kBestKey), "1|1|" + rest);
    prefs.SetString(std::string(ovelta::progress::kSeenKey), rest);
    prefs.SetString(std::string(ovelta::history::kKey), rest);

    const ovelta::mistakes::Drill drill = ovelta::mistakes::PrepareDrill();
    for (size_t i = 0; i < std::min<size_t>(size, 6); ++i)
        ovelta::mistakes::NoteDrillAnswer(int(data[i] % 4), (data[i] & 0x80) != 0);
    for (const auto& entry : ovelta::mistakes::Read()) Require(entry.streak >= 0 && entry.index >= 0);
    Require(drill.entries.size() <= size_t(ovelta::mistakes::kDrillSize));

    ovelta::progress::NoteTopicRate(1, 1, size ? int(data[0]) : 0);
    const ovelta::progress::TopicFigures figures = ovelta::progress::Figures(1, 1);
    Require(figures.seen <= figures.questions && figures.right <= figures.seen);
    ovelta::history::Read();
    ovelta::history::NewestFirst();
    ov::Log::TakeRecorded();
    return 0;
}
