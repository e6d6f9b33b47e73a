#pragma once

#include <functional>

class CommandGate;
class DropOpener;
class KeyCommand;
class MessageBox;
class PopupMenus;

// What the page windows' input reaches beyond the book: the key dispatcher,
// the popup menus and the open path of dropped files. Each may be missing
// until the program has built it; input that needs it then does nothing.
struct WindowLinks {
    KeyCommand* Keys = nullptr;
    PopupMenus* Popups = nullptr;
    DropOpener* Drops = nullptr;
    MessageBox* Messages = nullptr;
    // Whether the left button is down now; the window system's answer
    // (LeftButtonHeld) when missing.
    std::function<bool()> LeftButtonHeld;
    // Refuses a drop while another command waits for an answer.
    CommandGate* Gate = nullptr;
};
