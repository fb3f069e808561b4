// KendiSorularim: the chooser, the import's outcome on the card, the switch.
#include "screens/kendi_sorularim.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"

namespace {
struct ChooserState {
    KendiSorularim::FileChooser chooser;
    std::optional<ovelta::own_bank::ImportOutcome> lastOutcome;   // shown until the screen is left
};
ChooserState& chooserState() {
    static ChooserState s;
    return s;
}
std::string DataDir() { return ov::Application::PersistentDataPath(); }

// The import's lines keep the checker's "FILE:LINE: warning: reason" form; on
// the screen its one English word is said in Turkish.
std::string InTurkish(std::string line) {
    for (const auto& [word, turkish] : {std::pair{": warning: ", ": uyarı: "}, std::pair{": error: ", ": hata: "}}) {
        if (const std::size_t at = line.find(word); at != std::string::npos) {
            line.replace(at, std::string_view(word).size(), turkish);
            break;
        }
    }
    return line;
}
}  // namespace

std::shared_ptr<KendiSorularim> KendiSorularim::instance;

void KendiSorularim::SetFileChooser(FileChooser chooser) { chooserState().chooser = std::move(chooser); }

void KendiSorularim::FileChosen(const std::string& path, const std::string& shownName) {
    chooserState().lastOutcome =
        ovelta::own_bank::ImportFile(path, shownName, DataDir(), ov::bank::Language::Turkish, "Kendi Sorularım");
    ov::Log::Info("Kendi Sorularım: " + chooserState().lastOutcome->summary);
    if (instance) instance->show(&*chooserState().lastOutcome);
}

void KendiSorularim::Awake() { instance = self<KendiSorularim>(); }

void KendiSorularim::Start() {
    show(chooserState().lastOutcome ? &*chooserState().lastOutcome : nullptr);
}

void KendiSorularim::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void KendiSorularim::show(const ovelta::own_bank::ImportOutcome* outcome) {
    const std::string opened = ovelta::own_bank::OpenedName(DataDir());
    const bool onOwn = ovelta::own_bank::RunningOnOwnBank();
    if (durumText) {
        durumText->text = onOwn ? "Şu an açık: " + opened
                                : opened.empty() ? "Şu an Ovelta'nın soruları açık."
                                                 : "Şu an Ovelta'nın soruları açık. Son açılan dosya: " + opened;
    }
    if (ozetText) {
        ozetText->text = outcome ? outcome->summary
                                 : "Moodle XML, GIFT, Aiken ya da CSV dosyanızı seçin: sorular içe aktarılır, "
                                   "denetlenir ve uygulama onlarla çalışır. Sonuçlarınız Ovelta'nın sorularının "
                                   "sonuçlarından ayrı tutulur.";
    }
    if (satirlarText) {
        std::string text;
        if (outcome) {
            const std::size_t shown = std::min(outcome->lines.size(), std::size_t(std::max(shownLines, 0)));
            for (std::size_t i = 0; i < shown; ++i) text += (i ? "\n" : "") + InTurkish(outcome->lines[i]);
            if (outcome->lines.size() > shown)
                text += "\n… (+" + std::to_string(outcome->lines.size() - shown) + ")";
            if (outcome->lines.empty()) text = outcome->imported ? "Atlanan soru yok." : "";
        }
        satirlarText->text = text;
    }
    if (baslaButton) baslaButton->SetActive(!opened.empty() && (!onOwn || (outcome && outcome->imported)));
    if (donButton) donButton->SetActive(onOwn);
}

void KendiSorularim::DosyaSec() {
    ChooserState& s = chooserState();
    if (s.chooser && s.chooser()) return;
    ovelta::own_bank::ImportOutcome hint;
    hint.summary = "Bu bilgisayarda dosya seçici yok: dosyayı pencerenin üzerine bırakın ya da uygulamayı "
                   "ovelta --bank DOSYA ile açın.";
    s.lastOutcome = hint;
    show(&*s.lastOutcome);
}

void KendiSorularim::DosyaAc(const std::string& path) {
    FileChosen(path, std::filesystem::path(path).filename().string());
}

void KendiSorularim::Basla() {
    if (ovelta::own_bank::OpenedName(DataDir()).empty()) return;
    ovelta::own_bank::SetChosen(DataDir(), true);
    ovelta::own_bank::RunOnOwnBank();
    toMainMenu();
}

void KendiSorularim::OveltaSorulari() {
    ovelta::own_bank::SetChosen(DataDir(), false);
    ovelta::own_bank::RunOnShippedBank();
    toMainMenu();
}

void KendiSorularim::toMainMenu() {
    chooserState().lastOutcome.reset();
    if (ScreenRatioSelector::instance) ScreenRatioSelector::instance->loadHazirlikScene();
    else ov::Log::Warning("KendiSorularim: no ScreenRatioSelector has woken; the main menu is not loaded");
}

void KendiSorularim::Describe(ov::ClassBuilder<KendiSorularim>& c) {
    c.field("durumText", &KendiSorularim::durumText)
        .field("ozetText", &KendiSorularim::ozetText)
        .field("satirlarText", &KendiSorularim::satirlarText)
        .field("baslaButton", &KendiSorularim::baslaButton)
        .field("donButton", &KendiSorularim::donButton)
        .field("shownLines", &KendiSorularim::shownLines);
    c.op("DosyaSec", &KendiSorularim::DosyaSec)
        .op("DosyaAc", &KendiSorularim::DosyaAc)
        .op("Basla", &KendiSorularim::Basla)
        .op("OveltaSorulari", &KendiSorularim::OveltaSorulari);
    c.instance(&KendiSorularim::instance);
}
