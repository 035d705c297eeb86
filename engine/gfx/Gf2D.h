// The graphics device: the back buffer on which a frame is composed, and its presentation.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

class Gf2D {
public:
    Gf2D();
    ~Gf2D();
    Gf2D(const Gf2D&) = delete;
    Gf2D& operator=(const Gf2D&) = delete;

    // Builds the back buffer from the main window's client size, halved when half is nonzero
    // (the double-size window shows a 640x480 frame).
    int Create(int half);
    int Release();
    int Clear(Color c);
    // Shows the back buffer; 0 when the frame could not be shown, which ends the program.
    int Present();

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    uint16_t* GetPixels() { return m_Pixels.data(); }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint16_t> m_Pixels;
};
