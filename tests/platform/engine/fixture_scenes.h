// Where the engine tests' scene files live.
#pragma once
#include <string>

inline const std::string kScenes = std::string(OVELTA_TEST_DATA) + "/fixtures/scenes/";
