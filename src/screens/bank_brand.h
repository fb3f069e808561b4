// BankBrand: the main menu's brand card names the bank the app runs on. The
// card's own text stays for the shipped bank; a published site's name or the
// opened own bank's name takes its place. The name is shown as plain text,
// never read as markup.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class BankBrand : public ov::Behaviour {
public:
    ov::Ref<ov::Text> subject;   // the card's second line

    void Start() override;

    static void Describe(ov::ClassBuilder<BankBrand>& c);
};
