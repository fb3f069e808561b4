// BankBrand: the brand card's line set from the running bank's name.
#include "screens/bank_brand.h"

#include "screens/own_bank.h"

void BankBrand::Start() {
    const std::string name = ovelta::own_bank::RunningBankName();
    if (!subject || name.empty()) return;
    subject->richText = false;
    subject->text = name;
}

void BankBrand::Describe(ov::ClassBuilder<BankBrand>& c) { c.field("subject", &BankBrand::subject); }
