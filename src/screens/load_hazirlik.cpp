// LoadHazirlik: the three `uniteNo` writers.
#include "screens/load_hazirlik.h"

#include "platform/engine/preferences.h"

void LoadHazirlik::OnSoru() { ov::Prefs().SetInt("uniteNo", 11); }
void LoadHazirlik::YirmiSoru() { ov::Prefs().SetInt("uniteNo", 22); }
void LoadHazirlik::OtuzSoru() { ov::Prefs().SetInt("uniteNo", 33); }

void LoadHazirlik::Describe(ov::ClassBuilder<LoadHazirlik>& c) {
    c.op("OnSoru", &LoadHazirlik::OnSoru).op("YirmiSoru", &LoadHazirlik::YirmiSoru).op("OtuzSoru", &LoadHazirlik::OtuzSoru);
}
