// Registers every app component class with reflection, so scene files and the
// script driver can name them. Each subsystem folder provides its own
// Register<Folder>Components() in <folder>/register.h.
#pragma once

namespace ovelta {
void RegisterAppComponents();
}
