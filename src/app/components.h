// Registers every app component class with reflection, so scene files and the
// script driver can name them. Each subsystem folder provides its own
// Register<Folder>Components() in <folder>/register.h.
#pragma once

#include <vector>

namespace ovelta {
void RegisterAppComponents();
// The same registries one by one, in that order (the browser's start-up runs
// each in a task of its own).
std::vector<void (*)()> AppComponentRegistries();
}
