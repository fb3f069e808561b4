// What every importer hands to the bank writer: the questions it could take, in
// source order, with their unit and topic names, pictures as bytes, and a note for
// every item it skipped or changed, each with its source line.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bank/import/import_messages.h"

namespace ov::bank::import {

struct ImportNote {
    int line = 1;          // source line of the item, 1-based
    bool skipped = false;  // the item is not in the bank (else it was changed)
    std::string reason;
};

struct ImportedQuestion {
    int line = 1;                      // source line where the question starts
    std::string unit;                  // unit name ("" = the default unit)
    std::string topic;                 // topic name ("" = the default topic)
    std::string text;                  // bank markup: [br], [b]..[/b], nothing else
    std::vector<std::string> options;  // plain texts, 2..5 of them, A first
    int answer = 0;                    // 1..5
    std::string picture;               // file name under pictures/ ("" = none)
    std::string pictureText;           // the picture's description from the source's alt text ("" = none)
    std::string solution;              // its worked solution, markup as `text` ("" = none)
    // Why the question is not taken (its picture could not be brought), said in
    // the bank's language; "" when nothing stands in its way.
    std::string refusal;
};

struct ImportedPicture {
    std::string name;    // "soru_3.png"
    std::string bytes;   // PNG data
};

struct ImportedBank {
    std::vector<ImportedQuestion> questions;
    std::vector<ImportedPicture> pictures;
    std::set<std::string> pictureNames;   // the names in `pictures`, each held once
    std::vector<ImportNote> notes;
    // Set when the source can not be read at all (e.g. not well-formed XML).
    std::optional<ImportNote> failure;

    // The language of every note and of the failure.
    Language language = Language::English;

    std::string Say(ImportMessage message, std::initializer_list<std::string_view> args = {}) const {
        return import::Say(language, message, args);
    }
    void Skip(int line, ImportMessage message, std::initializer_list<std::string_view> args = {}) {
        notes.push_back({line, true, Say(message, args)});
    }
    void Change(int line, ImportMessage message, std::initializer_list<std::string_view> args = {}) {
        notes.push_back({line, false, Say(message, args)});
    }
    void Fail(int line, ImportMessage message, std::initializer_list<std::string_view> args = {}) {
        failure = ImportNote{line, true, Say(message, args)};
    }
};

}  // namespace ov::bank::import
