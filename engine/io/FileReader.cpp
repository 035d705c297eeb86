#include "engine/io/FileReader.h"

int FileReader::Open(const String& path, int) {
    Close();
    m_pFile = std::fopen(path.GetBuffer(), "rb");
    return m_pFile != nullptr;
}

int FileReader::Close() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    return 1;
}

int FileReader::Read(void* dst, unsigned len) {
    if (!m_pFile) return 0;
    return static_cast<int>(std::fread(dst, 1, len, m_pFile));
}
