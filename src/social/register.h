// Registers the sharing and feedback components with reflection.
#pragma once

void RegisterSocialComponents();
