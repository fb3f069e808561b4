// LoadGiris: the panel handlers, the quick tests, navigation and links, and the
// entry screen's tap.
#include "screens/load_giris.h"

#include "ads/google_admob_controller.h"
#include "bank/test_choice.h"
#include "platform/engine/application.h"
#include "platform/engine/config.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "screens/load_uniteler.h"
#include "screens/screen_ratio_selector.h"

std::shared_ptr<LoadGiris> LoadGiris::instance;

namespace {
// The selector woken last, or nullptr with a log line naming the request.
ScreenRatioSelector* selector(const char* request) {
    if (auto* s = ScreenRatioSelector::instance.get()) return s;
    ov::Log::Warning(std::string("LoadGiris.") + request + ": no ScreenRatioSelector has woken; nothing is loaded");
    return nullptr;
}
}  // namespace

void LoadGiris::Awake() {
    instance = self<LoadGiris>();
}

void LoadGiris::Update() {
    if (ov::Input::PointerDownThisFrame() && ov::SceneManager::ActiveSceneName() == "GirisScene")
        StartCoroutine(LoadHazirlikScene());
}

ov::Routine LoadGiris::LoadHazirlikScene() {
    tapScreenText->SetActive(false);
    loadingPanel->SetActive(true);
    co_await ov::WaitForSecondsRealtime{2};
    if (auto* s = selector("LoadHazirlikScene")) s->loadHazirlikScene();
}

// ---- panels -------------------------------------------------------------------

void LoadGiris::HelpPanel() {
    helpPanel->SetActive(true);
}

void LoadGiris::HelpPanelClose() {
    menuPanel->SetActive(true);
    helpPanel->SetActive(false);
}

void LoadGiris::StatPanel() {
    menuPanel->SetActive(false);
    statPanel->SetActive(true);
    fillStatTable();
}

void LoadGiris::StatPanelClose() {
    menuPanel->SetActive(true);
    statPanel->SetActive(false);
    if (ov::GameObject* table = veriTable.get()) {
        auto rows = table->children();   // a copy: destroying edits the list
        for (auto& row : rows)
            if (!row->isDestroyed()) row->Destroy();
    }
}

void LoadGiris::UnitePanel() {
    menuPanel->SetActive(false);
    unitePanel->SetActive(true);
}

void LoadGiris::UnitePanelClose() {
    menuPanel->SetActive(true);
    unitePanel->SetActive(false);
}

void LoadGiris::KonuPanel() {
    unitePanel->SetActive(false);
    konuPanel->SetActive(true);
}

void LoadGiris::KonuPanelClose() {
    unitePanel->SetActive(true);
    konuPanel->SetActive(false);
    if (LoadUniteler::instance)
        LoadUniteler::instance->backtoUnite();
    else
        ov::Log::Warning("LoadGiris.KonuPanelClose: no LoadUniteler has woken; topic buttons stay as they are");
}

void LoadGiris::SettingPanel() {
    menuPanel->SetActive(false);
    settingPanel->SetActive(true);
}

void LoadGiris::SettingPanelClose() {
    menuPanel->SetActive(true);
    settingPanel->SetActive(false);
}

void LoadGiris::openMoreApp() {
    moreAppPanel->SetActive(true);
}

void LoadGiris::closeMoreApp() {
    moreAppPanel->SetActive(false);
}

void LoadGiris::kendiSorularim() {
    ov::SceneManager::LoadScene("KendiSorularimScene");
}

// ---- quick tests --------------------------------------------------------------

void LoadGiris::startQuickTest(int questions) {
    ov::bank::WriteChoice(ov::bank::TestChoice::Mixed(questions).value());
    if (auto* s = selector("quick test")) s->loadTestScene();
}

void LoadGiris::OnSoru() { startQuickTest(10); }
void LoadGiris::YirmiSoru() { startQuickTest(20); }
void LoadGiris::OtuzSoru() { startQuickTest(30); }

// ---- navigation and links ----------------------------------------------------

void LoadGiris::mainMenu() {
    // Before any ad controller has woken there is no banner to take down.
    if (GoogleAdMobController::instance) GoogleAdMobController::instance->DestroyBannerAd();
    if (auto* s = selector("mainMenu")) s->loadHazirlikScene();
}

void LoadGiris::CloseApp() {
    ov::Application::Quit();
}

void LoadGiris::OpenMarket() {
    ov::Application::OpenURL(ov::Config::Get("links.storeDeveloperPage"));
}

void LoadGiris::OpenWebsite() {
    ov::Application::OpenURL(ov::Config::Get("links.website"));
}

void LoadGiris::OpenPrivacy() {
    ov::Application::OpenURL(ov::Config::Get("links.privacy"));
}

void LoadGiris::Describe(ov::ClassBuilder<LoadGiris>& c) {
    c.field("menuPanel", &LoadGiris::menuPanel)
        .field("helpPanel", &LoadGiris::helpPanel)
        .field("statPanel", &LoadGiris::statPanel)
        .field("unitePanel", &LoadGiris::unitePanel)
        .field("konuPanel", &LoadGiris::konuPanel)
        .field("loadingPanel", &LoadGiris::loadingPanel)
        .field("settingPanel", &LoadGiris::settingPanel)
        .field("moreAppPanel", &LoadGiris::moreAppPanel)
        .field("tapScreenText", &LoadGiris::tapScreenText)
        .field("istatistikText", &LoadGiris::istatistikText)
        .field("veriRow", &LoadGiris::veriRow)
        .field("veriTable", &LoadGiris::veriTable)
        .field("adControl", &LoadGiris::adControl);
    c.op("HelpPanel", &LoadGiris::HelpPanel)
        .op("HelpPanelClose", &LoadGiris::HelpPanelClose)
        .op("StatPanel", &LoadGiris::StatPanel)
        .op("StatPanelClose", &LoadGiris::StatPanelClose)
        .op("UnitePanel", &LoadGiris::UnitePanel)
        .op("UnitePanelClose", &LoadGiris::UnitePanelClose)
        .op("KonuPanel", &LoadGiris::KonuPanel)
        .op("KonuPanelClose", &LoadGiris::KonuPanelClose)
        .op("SettingPanel", &LoadGiris::SettingPanel)
        .op("SettingPanelClose", &LoadGiris::SettingPanelClose)
        .op("openMoreApp", &LoadGiris::openMoreApp)
        .op("closeMoreApp", &LoadGiris::closeMoreApp)
        .op("kendiSorularim", &LoadGiris::kendiSorularim)
        .op("OnSoru", &LoadGiris::OnSoru)
        .op("YirmiSoru", &LoadGiris::YirmiSoru)
        .op("OtuzSoru", &LoadGiris::OtuzSoru)
        .op("mainMenu", &LoadGiris::mainMenu)
        .op("CloseApp", &LoadGiris::CloseApp)
        .op("launchApp", &LoadGiris::launchApp)
        .op("OpenMarket", &LoadGiris::OpenMarket)
        .op("OpenWebsite", &LoadGiris::OpenWebsite)
        .op("OpenPrivacy", &LoadGiris::OpenPrivacy);
    c.instance(&LoadGiris::instance);
}
