// Registers the statistics subsystem's components with reflection.
#pragma once

void RegisterStatsComponents();
