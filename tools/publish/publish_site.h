// `ovelta-bank publish`: a teacher's checked bank turned into a static folder
// that any web server can serve as an installable, offline app of its own.
// The folder is the built page (web/, assembled by the browser build) with the
// bank beside it under bank/, which the page fetches into the app's /bank
// before it starts, and with its own name, manifest id, icons in the given
// colour, service worker cache, data folder (its IndexedDB database) and tab
// lock, so that published banks and the main app on one phone never share
// results or a cache. No build tool is needed: the program and its data
// package are the built page's, unchanged.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace ov::publish {

struct PublishRequest {
    std::filesystem::path bank;   // a bank folder that passed the check
    std::filesystem::path out;    // new, empty, or written by an earlier publish
    std::filesystem::path page;   // the built page (build/web/site); empty: found beside the program
    std::string name;             // empty: from the bank folder's name
    std::string shortName;        // empty: from the name
    std::string colour = "#1E3A8A";
};

// Where the built page is when --page is not given: $OVELTA_WEB_SITE, the
// installed share/ovelta/web, or the browser build's site beside this build
// tree. Empty when none holds a page.
std::filesystem::path FindBuiltPage();

// The name's letters for ids and storage names: "Fizik 9-A" -> "fizik-9-a-<6 hex>".
std::string SiteSlug(const std::string& name);

// Writes the site; progress and the result on `out`, faults on `err`.
// Returns the exit status: 0 written, 1 refused or failed (nothing half-written
// is left as the site: the folder is assembled beside it and renamed in place).
int Publish(const PublishRequest& request, std::ostream& out, std::ostream& err);

}  // namespace ov::publish
