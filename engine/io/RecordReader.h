// Reads the fixed-size little-endian fields of a binary record from any input stream, and
// remembers the first read that came up short. The file formats store their list lengths as
// counts that nothing checks: a reader walks a list only while the stream still delivers, so a
// damaged count can neither spin for billions of entries nor grow a list past what the file holds.
#pragma once

#include "engine/core/Stream.h"

#include <cstdint>

class RecordReader : public InStream {
public:
    explicit RecordReader(InStream& in) : m_In(in) {}

    // Reads until len bytes are there or the stream ends; ending first marks the reader
    // exhausted.
    int Read(void* dst, unsigned len) override;

    // A field that cannot be read whole counts as 0.
    uint32_t ReadU32();
    int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
    float ReadF32();

    // True once the stream ended before a read was complete.
    bool IsExhausted() const { return m_bExhausted; }

private:
    InStream& m_In;
    bool m_bExhausted = false;
};
