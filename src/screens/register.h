// Registers the screen and navigation components with reflection.
#pragma once

void RegisterScreensComponents();
