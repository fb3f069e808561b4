// TestCompression: nothing at screen start, nothing every frame.
#include "screens/test_compression.h"

void TestCompression::Describe(ov::ClassBuilder<TestCompression>&) {}
