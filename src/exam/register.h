// Registers the exam mode's components (and the feedback components of the
// practice folder that the exam screen holds) with reflection.
#pragma once

void RegisterExamComponents();
