// What each ship type looks like and leaves behind: its body row of the play sprite table, the
// propeller or fin sprite drawn over the body, and the bubble emitter of the types that have one.
#pragma once

#include "engine/core/Vector2.h"

// Bubbles released from a point of the ship: a burst of three every bubble interval.
struct ShipEmitter {
    Vector2 m_vOffset;          // from the ship's position, for the unmirrored ship
    float m_fHeadingLow = 0.0f; // the bubbles' headings, degrees
    float m_fHeadingHigh = 0.0f;
    int m_bShipSpeed = 1;    // 1: the ship's own speed is taken from the bubbles' speed
    float m_fSpread = 10.0f; // the bubbles' y lies within +- this of the burst point
};

struct ShipLook {
    int m_nBodyRow = 0;
    int m_nExtraRow = 0; // 0: nothing drawn over the body
    Vector2 m_vExtraOffset;
    const ShipEmitter* m_pEmitter = nullptr; // null: no bubbles
};

// The look of a type 1..47; null for any other value.
const ShipLook* GetShipLook(int type);
