// The root of the window tree: windows are deleted through it by the container that owns them.
#pragma once

class GuiObject {
public:
    GuiObject() = default;
    virtual ~GuiObject() = default;
    GuiObject(const GuiObject&) = delete;
    GuiObject& operator=(const GuiObject&) = delete;
};
