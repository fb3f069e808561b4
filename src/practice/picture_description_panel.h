// PictureDescriptionPanel: the alternative text of the question's picture
// (the bank's resim_aciklamalari.xml), read out in a panel over the question
// screens on request (the R key). It follows the screen's picture object: the
// picture it shows, open or not, is the one described; a picture the bank does
// not describe opens nothing.
#pragma once
#include <string>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class PictureDescriptionPanel : public ov::Behaviour {
public:
    ov::Ref<ov::Image> picture;       // the screen's question picture
    ov::Ref<ov::Text> body;           // the description
    ov::Ref<ov::ScrollView> scroll;   // the body's view
    ov::Ref<ov::GameObject> card;     // stretched over the panel, its height fitted to the body
    float chrome = 320;               // the card's height beside the body (title, close control)
    float margin = 336;               // the least room left above and below the card, together

    // The description of the picture the question shows, "" for none.
    std::string Description() const;
    bool IsOpen() const { return gameObject().activeSelf(); }
    void Open();    // the R key; nothing when the picture has no description
    void Close();   // its "Kapat" control and Esc

    // The panel of the active scene whose picture has a description, or null.
    static PictureDescriptionPanel* OnScreen();

    static void Describe(ov::ClassBuilder<PictureDescriptionPanel>& c);
};
