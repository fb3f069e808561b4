// A zip of a bank folder (as a teacher's computer packs one): its bank files and
// pictures unpacked into a new folder, nothing else. The folder that holds
// hepsi.xml inside the zip is the bank; the entries taken from it are the bank's
// file names (unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml, konular.xml,
// deneme_agirliklari.xml, cozumler.xml) and pictures/…/NAME.png with plain names (letters,
// digits, '-', '_', '.', no part starting with '.'); other entries are left out
// and named. Entry names never reach a path but as one of those. Each entry is
// held to the bank's file limit, stored or deflated, unencrypted.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bank/check_messages.h"

namespace ovelta {

struct BankZipResult {
    bool unpacked = false;
    int files = 0;
    std::string error;                 // why nothing was unpacked
    std::vector<std::string> leftOut;  // entries not taken, as "NAME: reason"
};

// `zip` is the archive's bytes; `dir` a folder that does not exist yet.
BankZipResult UnpackBankZip(const std::string& zip, const std::filesystem::path& dir, ov::bank::Language language);

}  // namespace ovelta
