// LoadGiris: the main menu. Shows and hides the menu's panels, starts the quick
// mixed tests, builds the statistics table from row templates, launches the
// maker's other apps (store page when one cannot start), opens the store, web
// and privacy pages, and, on the entry screen, turns a tap into the move to the
// main menu. Screens that offer a way home bind their home control to mainMenu.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class LoadGiris : public ov::Behaviour {
public:
    static std::shared_ptr<LoadGiris> instance;   // the main menu component woken last

    ov::Ref<ov::GameObject> menuPanel;
    ov::Ref<ov::GameObject> helpPanel;
    ov::Ref<ov::GameObject> statPanel;
    ov::Ref<ov::GameObject> unitePanel;
    ov::Ref<ov::GameObject> konuPanel;
    ov::Ref<ov::GameObject> loadingPanel;    // entry screen, and while a sibling app launches
    ov::Ref<ov::GameObject> settingPanel;
    ov::Ref<ov::GameObject> moreAppPanel;
    ov::Ref<ov::GameObject> tapScreenText;   // the tap hint of the entry screen
    ov::Ref<ov::Text> istatistikText;        // the statistics panel's message line
    std::vector<ov::Ref<ov::GameObject>> veriRow;   // row templates; the first is used
    ov::Ref<ov::GameObject> veriTable;       // receives one row per statistics record
    int adControl = 0;                       // a screen setting nothing reads

    void Awake() override;
    void Update() override;

    // Panels.
    void HelpPanel();
    void HelpPanelClose();
    void StatPanel();
    void StatPanelClose();
    void UnitePanel();
    void UnitePanelClose();
    void KonuPanel();
    void KonuPanelClose();
    void SettingPanel();
    void SettingPanelClose();
    void openMoreApp();
    void closeMoreApp();
    void kendiSorularim();   // the screen that opens a question file of the user's own

    // Quick mixed tests of 10, 20 and 30 questions.
    void OnSoru();
    void YirmiSoru();
    void OtuzSoru();

    // Navigation and links.
    void mainMenu();
    void CloseApp();
    void launchApp(int mode);
    void OpenMarket();
    void OpenWebsite();
    void OpenPrivacy();

    // The package name of a launcher mode, "" outside 1..6.
    static std::string PackageName(int mode);

    static void Describe(ov::ClassBuilder<LoadGiris>& c);

private:
    void startQuickTest(int questions);   // the mixed test of 10, 20 or 30 questions
    void fillStatTable();
    ov::Routine LoadHazirlikScene();   // the entry screen's tap: 2 s, then the main menu
    ov::Routine BekleBiraz();          // 3 s after a launch, the loading panel hides
};
