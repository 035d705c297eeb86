// A binary input stream over a file.
#pragma once

#include "engine/core/String.h"
#include "engine/io/Stream.h"

#include <cstdio>

class FileReader : public InStream {
public:
    FileReader() = default;
    FileReader(const String& path, int preload) { Open(path, preload); }
    ~FileReader() override { Close(); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    virtual int Open(const String& path, int preload);
    virtual int Close();
    int Read(void* dst, unsigned len) override;
    virtual int IsOpen() const { return m_pFile != nullptr; }

private:
    std::FILE* m_pFile = nullptr;
};
