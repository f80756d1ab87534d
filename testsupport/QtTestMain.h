#pragma once

namespace vardel::testing {

// The offscreen screen a Qt test executable runs on; 0 x 0 leaves the platform's own.
struct TestScreen {
    int width;
    int height;
};

// Defined per executable by vardel_add_test (its SCREEN argument).
TestScreen testScreen();

}  // namespace vardel::testing
