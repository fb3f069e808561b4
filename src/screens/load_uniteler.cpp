// LoadUniteler: reading the unit and topic lists, the unit and topic choices and
// the wait before the ad controller takes over.
#include "screens/load_uniteler.h"

#include <filesystem>

#include "ads/google_admob_controller.h"
#include "bank/bank_files.h"
#include "bank/bank_labels.h"
#include "bank/bank_read.h"
#include "bank/test_choice.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "screens/screen_ratio_selector.h"
#include "words/terms.h"

std::shared_ptr<LoadUniteler> LoadUniteler::instance;

namespace {
std::string fileOf(const ov::TextAsset& asset) {
    return std::filesystem::path(asset.path).filename().string();
}

// The `ad` child of a list entry: the name its button shows ("" when absent).
std::string entryName(const ov::xml::Node& entry) {
    ov::xml::Node name = entry.Child(ov::bank::kNameElement);
    return name ? name.TextContent() : std::string();
}

ov::Text* buttonLabel(ov::Button& button) {
    ov::GameObject* child = button.gameObject().Find("Label");
    return child ? child->GetComponent<ov::Text>() : nullptr;
}

// The entry's name, or `fallback` (the screen's own label) when it has none.
void setButtonLabel(ov::Button& button, const std::string& text, const std::string& fallback) {
    if (ov::Text* label = buttonLabel(button)) label->text = text.empty() ? fallback : text;
}
}  // namespace

void LoadUniteler::Awake() {
    instance = self<LoadUniteler>();
}

void LoadUniteler::Start() {
    konuScreenLabels_.clear();
    for (auto& ref : konuButtons) {
        ov::Text* label = ref ? buttonLabel(*ref) : nullptr;
        konuScreenLabels_.push_back(label ? label->text : std::string());
    }
    parseXmlFile(xmlRawFileUniteler.text);
}

void LoadUniteler::parseXmlFile(std::string xmlData) {
    const std::string file = fileOf(xmlRawFileUniteler);
    ov::xml::Document doc = ov::bank::ParseBankText(xmlData, file);
    toplamUnite = static_cast<int>(ov::bank::CountUnits(doc));
    ov::xml::NodeList units = ov::bank::IndexUnits(doc);
    for (int i = 0; i < toplamUnite && i < static_cast<int>(uniteButtons.size()); ++i) {
        ov::xml::Node unit = units.At(static_cast<size_t>(i));
        if (ov::Button* button = uniteButtons[i].get()) {
            ov::Text* label = buttonLabel(*button);
            setButtonLabel(*button, entryName(unit), label ? label->text : std::string());
        }
    }
    hideUnitsWithoutTopics();
}

// A small bank may fill only some units: button i opens unit i + 1, and a unit
// without a topic in the topic list would open an empty panel, so its button is
// hidden. A topic list without any topic hides nothing (the panel then says so).
void LoadUniteler::hideUnitsWithoutTopics() {
    const std::vector<ov::bank::TopicLabel> topics = ov::bank::ReadTopicLabels(xmlRawFileKonular.text);
    if (topics.empty()) return;
    for (size_t i = 0; i < uniteButtons.size(); ++i) {
        ov::Button* button = uniteButtons[i].get();
        if (!button) continue;
        const bool hasTopics = !ov::bank::TopicsOfUnit(topics, static_cast<int>(i) + 1).empty();
        if (!hasTopics) button->gameObject().SetActive(false);
    }
}

void LoadUniteler::LoadKonu(int uniteID) {
    uniteNo = uniteID;
    secilenUnite = uniteID;
    PlayerPrefUnite();
    parseXmlKonuGoster(xmlRawFileKonular.text, uniteID);
}

void LoadUniteler::parseXmlKonuGoster(std::string xmlData2, int uniteID) {
    unitelerPanel->SetActive(false);
    konularPanel->SetActive(true);
    if (ov::Text* title = konuPanelTitle.get()) title->text = std::string(ovelta::words::kUnit) + " " + std::to_string(uniteID);
    const std::string file = fileOf(xmlRawFileKonular);
    ov::xml::Document doc = ov::bank::ParseBankText(xmlData2, file);
    toplamKonu = static_cast<int>(ov::bank::CountTopics(doc));
    if (toplamKonu == 0) return;
    ov::xml::NodeList topics = ov::bank::IndexTopics(doc);
    size_t j = 0;
    for (int i = 0; i < toplamKonu; ++i) {
        const ov::bank::ReadPlace place{file, i, "topic"};
        ov::xml::Node topic = ov::bank::EntryAt(topics, i, place);
        if (!topic) continue;
        // An entry without a unit number was reported by the reader; it is skipped
        // and the scan goes on, so the panel always shows every well-formed topic.
        std::optional<int32_t> unit = ov::bank::TopicUnit(topic, place);
        if (!unit || *unit != uniteID) continue;
        if (j >= konuButtons.size() || !konuButtons[j]) {
            ov::bank::WarnBadInput(place, ov::bank::kTopicElement,
                                   "unit " + std::to_string(uniteID) + " has more topics than the " +
                                       std::to_string(konuButtons.size()) + " topic buttons; topic skipped");
            continue;
        }
        ov::Button& button = *konuButtons[j];
        button.gameObject().SetActive(true);
        setButtonLabel(button, entryName(topic), j < konuScreenLabels_.size() ? konuScreenLabels_[j] : std::string());
        ++j;
    }
}

void LoadUniteler::LoadQuestions(int konuID) {
    konuNo = konuID;
    PlayerPrefKonu();
    StartCoroutine(WaitAdLoading());
}

ov::Routine LoadUniteler::WaitAdLoading() {
    loadingPanel->SetActive(true);
    co_await ov::WaitForSecondsRealtime{3};
    if (GoogleAdMobController::instance) {
        GoogleAdMobController::instance->ShowInterstitialAd();
    } else if (ScreenRatioSelector::instance) {
        // No ad controller has woken: go to the test the way it would with no ad ready.
        ov::Log::Warning("LoadUniteler.WaitAdLoading: no GoogleAdMobController has woken; opening the test screen");
        ScreenRatioSelector::instance->loadTestScene();
    } else {
        ov::Log::Warning("LoadUniteler.WaitAdLoading: neither an ad controller nor a ratio selector has woken");
    }
}

void LoadUniteler::backtoUnite() {
    for (auto& button : konuButtons)
        if (ov::Button* b = button.get()) b->gameObject().SetActive(false);
}

void LoadUniteler::PlayerPrefUnite() {
    ov::bank::WriteUnite(uniteNo);
}

void LoadUniteler::PlayerPrefKonu() {
    ov::bank::WriteKonu(konuNo);
}

void LoadUniteler::Hazirlik() {
    unitelerPanel->SetActive(true);
    ov::SceneManager::LoadScene("UniteScene");
}

void LoadUniteler::KontrolPanelKapat() {}

void LoadUniteler::Describe(ov::ClassBuilder<LoadUniteler>& c) {
    c.field("xmlRawFileUniteler", &LoadUniteler::xmlRawFileUniteler)
        .field("xmlRawFileKonular", &LoadUniteler::xmlRawFileKonular)
        .field("konularPanel", &LoadUniteler::konularPanel)
        .field("unitelerPanel", &LoadUniteler::unitelerPanel)
        .field("konuButtons", &LoadUniteler::konuButtons)
        .field("loadingPanel", &LoadUniteler::loadingPanel)
        .field("uniteIndex", &LoadUniteler::uniteIndex)
        .field("toplamUniteKonu", &LoadUniteler::toplamUniteKonu)
        .field("listButton", &LoadUniteler::listButton)
        .field("uniteButtons", &LoadUniteler::uniteButtons)
        .field("konuPanelTitle", &LoadUniteler::konuPanelTitle);
    c.state("uniteNo", &LoadUniteler::uniteNo)
        .state("konuNo", &LoadUniteler::konuNo)
        .state("toplamUnite", &LoadUniteler::toplamUnite)
        .state("toplamKonu", &LoadUniteler::toplamKonu)
        .state("secilenUnite", &LoadUniteler::secilenUnite);
    c.op("LoadKonu", &LoadUniteler::LoadKonu)
        .op("LoadQuestions", &LoadUniteler::LoadQuestions)
        .op("backtoUnite", &LoadUniteler::backtoUnite)
        .op("PlayerPrefUnite", &LoadUniteler::PlayerPrefUnite)
        .op("PlayerPrefKonu", &LoadUniteler::PlayerPrefKonu)
        .op("Hazirlik", &LoadUniteler::Hazirlik)
        .op("KontrolPanelKapat", &LoadUniteler::KontrolPanelKapat);
    c.instance(&LoadUniteler::instance);
}
