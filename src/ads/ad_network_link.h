// Wiring of the simulated ad network into a host: its overlay, its clock (the
// engine's real time, so a headless host's virtual frames drive load latency),
// and its per-frame catch-up right after the engine's clock advance, so what the
// network delivers by a frame's time is handed to the main loop in that frame.
#pragma once

namespace ovelta {

// Once the engine and its overlay registry exist (a host's afterSetup): starts a
// fresh network, attaches its overlay and installs TickAdNetwork as the engine's
// after-clock hooks.
void AttachAdNetwork();
// Each frame after the clock advance (installed by AttachAdNetwork): publishes
// the engine's real time to the network and lets every task due by then finish
// (on the network thread, or here in the browser build's main-loop mode).
void TickAdNetwork();
// Before the host is torn down: releases the ad controller's handles while the
// network still exists, forgets every ad, detaches the overlay and stops the
// network thread.
void DetachAdNetwork();

}  // namespace ovelta
