// Registers the advertising components with reflection.
#pragma once

void RegisterAdsComponents();
