// A binary input stream over a file, in one of three modes fixed at Open:
//  - direct: no buffer, every read goes to the file (preload 0, or a negative preload on an
//    empty file);
//  - block: a buffer of `preload` bytes, refilled as the reads move on; reads of whole blocks go
//    straight from the file into the caller's memory;
//  - whole file: a preload at least the file's size (or negative) reads the file whole at Open
//    and closes it at once.
#pragma once

#include "engine/core/Stream.h"
#include "engine/core/String.h"
#include "engine/io/ByteBuffer.h"

#include <cstdio>

class FileReader : public InStream {
public:
    FileReader() = default;
    FileReader(const String& path, int preload) { FileReader::Open(path, preload); }
    ~FileReader() override;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Reads up to len bytes; returns the bytes delivered (fewer at the end of the file).
    int Read(void* dst, unsigned len) override;
    // 0 only when the file cannot be opened (the path goes through the game-path resolver).
    virtual int Open(const String& path, int preload);
    // 1 when closed. The buffer stays allocated until the next Open or the destructor.
    virtual int Close();
    virtual int GetSize() const { return m_nLength; }
    virtual int SeekCur(int n);
    // n is zero or negative: the position becomes the file length + n.
    virtual int SeekEnd(int n);
    virtual int SeekSet(int n);
    // 1 when the position could be set. A whole-file reader asked for a position past the end
    // goes to the end and returns 0.
    virtual int SetPosition(unsigned pos);
    // 1 at (or past) the end of the file, and when closed.
    virtual int IsEof() const;
    virtual int IsOpen() const { return m_bOpen; }
    virtual int Tell() const;
    // Measures the open file (and rewinds it); 0 when it cannot be measured (a pipe).
    virtual int GetFileLength();

protected:
    std::FILE* m_pFile = nullptr; // null when closed or read whole
    ByteBuffer m_Buffer;
    int m_nBlockSize = 0;   // bytes read at Open and at each refill
    int m_nBufferPos = 0;   // file offset of the buffer's first byte
    int m_nPos = 0;         // the read position (a file offset)
    int m_nBufferCount = 0; // bytes valid in the buffer
    int m_nLength = 0;      // file length, measured at Open
    int m_bOpen = 0;
    int m_bWhole = 0;  // the whole file is in the buffer and the file is closed
    int m_bDirect = 0; // no buffer

private:
    // Reads the next block into the buffer from the file's current offset (m_nPos).
    void Refill();
};
