// The desktop program table: which Android package names start which desktop
// program. It is read from a JSON file in the data folder, of the form
//   {"com.example.app": ["/usr/bin/program", "arg1"]}
// and each program is later started with that argv, never through a shell.
#pragma once
#include <string>
#include <vector>

namespace ov::android {

// Replaces the table with the file's entries. A missing file leaves the table
// empty and returns true. A file that is not a JSON object returns false with a
// warning (file and reason) and leaves the table empty; an entry that is not a
// non-empty array of strings is skipped with a warning naming its JSON path.
bool LoadDesktopApps(const std::string& path);

// Maps one package (tests, hosts); an empty argv removes the mapping.
void MapDesktopApp(const std::string& package, std::vector<std::string> argv);

}  // namespace ov::android
