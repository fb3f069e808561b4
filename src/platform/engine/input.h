// Touches and the mouse for the current frame (positions in display pixels, x to
// the right, y downward), as the host delivered them before the frame.
#pragma once
#include "graphics.h"

namespace ov {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {
    int touchCount();
    Touch GetTouch(int index);
    bool GetMouseButtonDown(int button);   // went down this frame
    bool GetMouseButton(int button);       // held
    bool GetMouseButtonUp(int button);     // went up this frame
    Vec2 mousePosition();
    // The primary pointer went down this frame: the first mouse button or a touch.
    bool PointerDownThisFrame();
}

namespace Screen {
    int width();    // display pixels of the app's viewport
    int height();
}

}  // namespace ov
