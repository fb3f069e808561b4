// KendiSorularim: the chooser, the import's outcome on the card, the switch.
#include "screens/kendi_sorularim.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"

namespace {
struct KendiSorularimState {
    KendiSorularim::FileChooser chooser;
    std::optional<ovelta::own_bank::ImportOutcome> lastOutcome;   // shown until the screen is left
};
KendiSorularimState& kendiSorularimState() {
    static KendiSorularimState s;
    return s;
}
std::string OwnBankDataDir() { return ov::Application::PersistentDataPath(); }

// The import's lines keep the checker's "FILE:LINE: warning: reason" form; on
// the screen its one English word is said in Turkish.
std::string ImportLineInTurkish(std::string line) {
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

void KendiSorularim::SetFileChooser(FileChooser chooser) { kendiSorularimState().chooser = std::move(chooser); }

void KendiSorularim::FileChosen(const std::string& path, const std::string& shownName) {
    // Only the name's last part: the name the user knows the file by, never a path.
    std::string name = std::filesystem::path(shownName).filename().string();
    if (name.empty()) name = std::filesystem::path(path).filename().string();
    kendiSorularimState().lastOutcome =
        ovelta::own_bank::ImportFile(path, name, OwnBankDataDir(), ov::bank::Language::Turkish, "Kendi Sorularım");
    ov::Log::Info("Kendi Sorularım: " + kendiSorularimState().lastOutcome->summary);
    if (instance) instance->show(&*kendiSorularimState().lastOutcome);
}

void KendiSorularim::Awake() { instance = self<KendiSorularim>(); }

void KendiSorularim::Start() {
    show(kendiSorularimState().lastOutcome ? &*kendiSorularimState().lastOutcome : nullptr);
}

void KendiSorularim::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void KendiSorularim::show(const ovelta::own_bank::ImportOutcome* outcome) {
    const std::string opened = ovelta::own_bank::OpenedName(OwnBankDataDir());
    const bool onOwn = ovelta::own_bank::RunningOnOwnBank();
    if (durumText) {
        durumText->text = onOwn ? "Şu an açık: " + opened
                                : opened.empty() ? "Şu an Ovelta'nın soruları açık."
                                                 : "Şu an Ovelta'nın soruları açık. Son açılan dosya: " + opened;
    }
    if (ozetText) {
        ozetText->text = outcome ? outcome->summary
                                 : "Moodle XML, GIFT, Aiken ya da CSV dosyanızı (ya da bir banka klasörünün zip'ini) seçin: sorular içe aktarılır, "
                                   "denetlenir ve uygulama onlarla çalışır. Sonuçlarınız Ovelta'nın sorularının "
                                   "sonuçlarından ayrı tutulur.";
    }
    if (satirlarText) {
        std::string text;
        if (outcome) {
            const std::size_t shown = std::min(outcome->lines.size(), std::size_t(std::max(shownLines, 0)));
            for (std::size_t i = 0; i < shown; ++i) text += (i ? "\n" : "") + ImportLineInTurkish(outcome->lines[i]);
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
    KendiSorularimState& s = kendiSorularimState();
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
    if (ovelta::own_bank::OpenedName(OwnBankDataDir()).empty()) return;
    ovelta::own_bank::SetChosen(OwnBankDataDir(), true);
    ovelta::own_bank::RunOnOwnBank();
    toMainMenu();
}

void KendiSorularim::OveltaSorulari() {
    ovelta::own_bank::SetChosen(OwnBankDataDir(), false);
    ovelta::own_bank::RunOnShippedBank();
    toMainMenu();
}

void KendiSorularim::toMainMenu() {
    kendiSorularimState().lastOutcome.reset();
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
