// LoadUniteler: the unit and topic browser. Counts the unit list and labels the
// unit buttons with the units' names, hiding the button of a unit the topic list
// gives no topic; a unit choice stores `Unite` and shows one
// topic button per topic of that unit, labelled with the topic's name; a topic
// choice stores `Konu`, shows the loading panel for 3 s and hands over to the ad
// controller, which opens the test screen. A topic without a name shows its
// button's own label from the screen ("Konu N"), never an earlier unit's topic;
// the topic panel's title names the chosen unit.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class LoadUniteler : public ov::Behaviour {
public:
    static std::shared_ptr<LoadUniteler> instance;   // the browser woken last

    ov::TextAsset xmlRawFileUniteler;   // the unit list
    ov::TextAsset xmlRawFileKonular;    // the topic list
    int uniteNo = 0;                    // the chosen unit, as its button passed it
    int konuNo = 0;                     // the chosen topic, as its button passed it
    int toplamUnite = 0;                // `unite` entries of the unit list
    int toplamKonu = 0;                 // `konu` entries of the topic list, at each unit choice
    int secilenUnite = 0;               // a second copy of the chosen unit
    ov::Ref<ov::GameObject> konularPanel;
    ov::Ref<ov::GameObject> unitelerPanel;
    std::vector<ov::Ref<ov::Button>> konuButtons;   // button j: the unit's j-th topic
    ov::Ref<ov::GameObject> loadingPanel;
    // Screen settings; the unit buttons receive the units' names as labels.
    int uniteIndex = 0;
    int toplamUniteKonu = 0;
    ov::Ref<ov::Button> listButton;
    std::vector<ov::Ref<ov::Button>> uniteButtons;
    ov::Ref<ov::Text> konuPanelTitle;   // "Ünite N" once a unit is chosen; optional

    void Awake() override;
    void Start() override;

    void LoadKonu(int uniteID);
    void LoadQuestions(int konuID);
    void backtoUnite();
    void PlayerPrefUnite();
    void PlayerPrefKonu();
    void Hazirlik();
    void KontrolPanelKapat();

    static void Describe(ov::ClassBuilder<LoadUniteler>& c);

private:
    std::vector<std::string> konuScreenLabels_;   // each topic button's label as the screen set it
    void parseXmlFile(std::string xmlData);
    void hideUnitsWithoutTopics();
    void parseXmlKonuGoster(std::string xmlData2, int uniteID);
    ov::Routine WaitAdLoading();
};
