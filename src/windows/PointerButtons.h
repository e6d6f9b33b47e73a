#pragma once

// Whether the left button is down at this moment, as the window system
// knows it. The application itself hears of a release only when it is
// delivered to one of its windows; a popup menu or another program's grab
// may take it instead.
bool LeftButtonHeld();
