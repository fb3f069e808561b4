// KendiSorularim: the screen of the main menu's "Kendi Sorularım". It opens a
// question file of the user's own through the platform's file chooser (or a
// path the driver gives), shows the import's summary and skipped items, starts
// the app on that bank, and goes back to the shipped bank. What the screen
// shows follows the own bank of the data folder (own_bank.h).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "screens/own_bank.h"

class KendiSorularim : public ov::Behaviour {
public:
    // How the platform lets the user choose a file: it starts the choice and
    // returns true, and later hands the file to FileChosen (on the main loop);
    // false when it has no chooser (the screen then says how else to open one).
    using FileChooser = std::function<bool()>;
    static void SetFileChooser(FileChooser chooser);
    // A chosen file: `path` is where it can be read, `shownName` its name to the user.
    static void FileChosen(const std::string& path, const std::string& shownName);

    ov::Ref<ov::Text> durumText;      // which bank the app runs on
    ov::Ref<ov::Text> ozetText;       // the last import's summary, or how to open a file
    ov::Ref<ov::Text> satirlarText;   // its skipped items and findings
    ov::Ref<ov::GameObject> baslaButton;   // run on the own bank
    ov::Ref<ov::GameObject> donButton;     // back to the shipped bank
    int shownLines = 8;

    static std::shared_ptr<KendiSorularim> instance;   // the screen while it is open
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DosyaSec();                        // the platform's chooser
    void DosyaAc(const std::string& path);  // a file by its path (the driver, the command line)
    void Basla();                           // run on the own bank, to the main menu
    void OveltaSorulari();                  // back to the shipped bank, to the main menu

    static void Describe(ov::ClassBuilder<KendiSorularim>& c);

private:
    void show(const ovelta::own_bank::ImportOutcome* outcome);
    void toMainMenu();
};
