// Abstract byte streams: the string and format readers work on any of them.
#pragma once

class InStream {
public:
    virtual ~InStream() = default;
    // Reads up to len bytes into dst; returns the number of bytes delivered.
    virtual int Read(void* dst, unsigned len) = 0;
};

class OutStream {
public:
    virtual ~OutStream() = default;
    // Writes len bytes from src; returns a positive count on success and 0 on failure.
    virtual int Write(const void* src, unsigned len) = 0;
};
