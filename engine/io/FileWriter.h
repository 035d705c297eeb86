// A binary output stream over a file, created ("wb") or appended to.
//
// Buffered mode collects the bytes and writes a full buffer at once (large writes go straight
// through); direct mode writes every call. Every write, flush and close is checked: after the
// first failure nothing more is written and Close reports 0.
//
// A created file is written whole: the bytes go to a temporary file beside it, and Close puts
// that in place of the old file only when everything was written, flushed and synced. A failed
// or interrupted save therefore leaves the previous file as it was.
#pragma once

#include "engine/core/Stream.h"
#include "engine/core/String.h"
#include "engine/io/ByteBuffer.h"
#include "platform/Files.h"

#include <cstdio>

class FileWriter : public OutStream {
public:
    FileWriter() = default;
    FileWriter(const String& path, int bufferSize, int append) {
        FileWriter::Open(path, bufferSize, append);
    }
    ~FileWriter() override;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Buffered: len, or 0 when bytes could not be written. Direct: 1 when written, else 0.
    int Write(const void* src, unsigned len) override;
    // append 0 creates or truncates (written whole, see above), 1 appends (the file is created
    // when missing). A bufferSize below 1, or a buffer that cannot be had, selects direct mode.
    // 0 when the file cannot be opened.
    virtual int Open(const String& path, int bufferSize, int append);
    // Writes the waiting bytes and puts a created file in place. 1 when every write, flush and
    // close of the file succeeded (and when not open); 0 otherwise.
    virtual int Close();
    // Direct mode: fseek succeeded. Buffered mode refuses: 0.
    virtual int SeekCur(int n);
    virtual int SeekEnd(int n);
    virtual int SeekSet(int n);
    // Direct mode: fseek. Buffered mode: moves the fill back within the buffer (pos <= fill).
    virtual int SetPosition(unsigned pos);
    virtual int IsOpen() const { return m_bOpen; }
    // Direct mode: ftell. Buffered mode: the bytes waiting in the buffer.
    virtual int Tell() const;
    // Writes the waiting bytes and flushes the stream: 0 on success (as fflush), nonzero when
    // anything written so far failed. Not open: 0.
    virtual int Flush();

protected:
    std::FILE* m_pFile = nullptr;
    ByteBuffer m_Buffer;
    int m_nBufferSize = 0;
    int m_nFill = 0; // bytes waiting in the buffer
    int m_bOpen = 0;
    int m_bDirect = 0;
    int m_bFailed = 0;                   // a write or flush failed since Open
    plat::FileReplacement m_Replacement; // open while a created file is being written

private:
    // Writes n bytes to the file; a short write marks the writer failed.
    void WriteOut(const char* p, size_t n);
};
