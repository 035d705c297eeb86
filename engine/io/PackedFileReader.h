// A FileReader that serves a packed file inflated in memory, or the plain file when it has no
// packed header. The packed form: "QK", "VERSION1.0", the unpacked size and the packed size n
// (little-endian 32-bit), then n bytes of a zlib stream.
//
// The sizes come from the file and are not trusted: the packed data must fit in the file and
// the unpacked size may not pass kMaxUnpackedSize, else the file is served plainly (and its
// reader then rejects it). Positions may be set anywhere; reads deliver only bytes that exist.
#pragma once

#include "engine/io/FileReader.h"

#include <cstdint>
#include <memory>

class PackedFileReader : public FileReader {
public:
    static constexpr int kHeaderSize = 20;
    static constexpr int kMaxUnpackedSize = 64 << 20;

    PackedFileReader() = default;
    explicit PackedFileReader(const String& path);
    ~PackedFileReader() override;

    int Read(void* dst, unsigned len) override;
    // 0 when the file cannot be opened, or when it is packed and does not inflate to at most
    // its stated size; 1 otherwise (packed, or served plainly).
    int Open(const String& path, int preload) override;
    int Close() override;
    int GetSize() const override;
    int SeekCur(int n) override;
    int SeekEnd(int n) override;
    int SeekSet(int n) override;
    int SetPosition(unsigned pos) override;
    int IsEof() const override;
    int IsOpen() const override;
    int Tell() const override;

    // 1 while the inflated data is served.
    int IsPacked() const { return m_bPacked; }

private:
    // Reads the packed header and data; 1 when they were there whole (then the file is closed).
    int ReadPacked();
    void FreeUnpacked();
    int MoveTo(int64_t target);

    std::unique_ptr<unsigned char[]> m_pUnpacked;
    int m_nPackedSize = 0;
    int m_nUnpackedSize = 0;
    int m_bUnpackOk = 0;
    int m_bPacked = 0;
    int m_nReadPos = 0; // may lie anywhere; reads deliver only what is inside the data
};
