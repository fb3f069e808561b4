// Registers the practice test's components with reflection.
#pragma once

void RegisterPracticeComponents();
